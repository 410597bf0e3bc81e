// The corpus replay driver: runs one harness over files and folders of inputs, and over the
// empty input, with any compiler. CTest runs it for every harness over its seed corpus.
//   fuzz_replay <harness> <file or folder>...
#include "fuzz_target.h"

#include "core/storage/atomicfile.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace fuzz {

namespace {

std::map<std::string, Harness>& Harnesses()
{
    static std::map<std::string, Harness> harnesses;
    return harnesses;
}

}  // namespace

bool Register(const char* name, Harness harness)
{
    Harnesses()[name] = harness;
    return true;
}

}  // namespace fuzz

int main(int argc, char** argv)
{
    namespace fs = std::filesystem;
    const auto& harnesses = fuzz::Harnesses();
    const auto it = argc > 1 ? harnesses.find(argv[1]) : harnesses.end();
    if (it == harnesses.end()) {
        std::fprintf(stderr, "usage: %s <harness> <file or folder>...\nharnesses:", argv[0]);
        for (const auto& [name, h] : harnesses) std::fprintf(stderr, " %s", name.c_str());
        std::fprintf(stderr, "\n");
        return 2;
    }
    std::vector<fs::path> inputs;
    for (int i = 2; i < argc; ++i) {
        std::error_code ec;
        if (fs::is_directory(argv[i], ec)) {
            for (const auto& e : fs::recursive_directory_iterator(argv[i], ec))
                if (e.is_regular_file()) inputs.push_back(e.path());
        } else if (fs::is_regular_file(argv[i], ec)) {
            inputs.push_back(argv[i]);
        } else {
            std::fprintf(stderr, "%s: no such input\n", argv[i]);
            return 2;
        }
    }
    std::sort(inputs.begin(), inputs.end());
    it->second("");
    for (const fs::path& input : inputs) {
        const auto bytes = ReadFileBytes(input);
        if (!bytes) {
            std::fprintf(stderr, "%s: cannot be read\n", input.c_str());
            return 2;
        }
        std::fprintf(stderr, "%s\n", input.c_str());
        it->second(*bytes);
    }
    std::printf("%s: %zu inputs and the empty one, every property held\n", argv[1], inputs.size());
    return 0;
}
