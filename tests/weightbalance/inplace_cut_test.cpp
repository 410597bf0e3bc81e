// The settings file and each cabin file written in place (their folder takes no new file), longer
// or shorter than before, and ended at every step of the write, one byte a write call: the next
// start reads the old file or the new one, or refuses the file and says that its save was cut
// short; never a mix of the two, nor the old one cut, read as a whole file.
#include "core/storage/atomicfile.h"
#include "core/storage/filereason.h"
#include "core/settingsfile.h"
#include "weightbalance/wb_files.h"
#include "tests/support/faulty_files.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

namespace fs = std::filesystem;

namespace {

struct KeptFile {
    const char* name;
    const char* from;  // a line of the shipped file ...
    const char* to;    // ... and what the new text has in its place, longer, as a typed loading
    bool settings;     // else a cabin file
    // The save goes the other way, from the longer text back to the shipped one: what is left
    // of the old file past the new text's end is cut off too.
    bool shortens = false;
};

std::string RowName(const KeptFile& f)
{
    const std::string name(f.name);
    return name.substr(0, name.find('.')) + (f.shortens ? "Shortened" : "");
}

void PrintTo(const KeptFile& f, std::ostream* os) { *os << RowName(f); }

std::string Shipped(const char* name) { return ReadFileBytes(fs::path(TAVRIN_SOURCE_DIR) / "data" / name).value(); }

std::string Changed(std::string text, const std::string& from, const std::string& to, int times)
{
    std::size_t at = 0;
    for (int i = 0; i < times; ++i) {
        at = text.find("\n" + from + "\r", at);
        if (at == std::string::npos) break;
        text.replace(at + 1, from.size(), to);
        at += to.size();
    }
    return text;
}

class CutInPlace : public ::testing::TestWithParam<KeptFile> {
protected:
    void SetUp() override
    {
        // Every step flushes to the disk: a folder in memory, where there is one this user may
        // write, spares the hundreds of steps the wait for the disk.
        const std::string name = "tavrin_inplace_cut_" + std::to_string(::getpid()) + "_" + RowName(GetParam());
        std::error_code ec;
        dir = fs::path("/dev/shm") / name;
        fs::remove_all(dir, ec);
        if (!fs::create_directory(dir, ec)) {
            dir = fs::temp_directory_path() / name;
            fs::remove_all(dir);
            fs::create_directories(dir);
        }
    }
    void TearDown() override { fs::remove_all(dir); }

    // Whether the file's text is taken whole by its reader at the next start.
    bool readsWhole(const std::string& bytes) const
    {
        if (GetParam().settings) {
            try {
                settings::parse(bytes, GetParam().name);
                return true;
            } catch (const settings::Error&) {
                return false;
            }
        }
        return !wb::CabinFileFault(wb::ParseValueFile(bytes, wb::ConfigLineCount));
    }

    fs::path dir;
};

TEST_P(CutInPlace, TheNextStartReadsTheOldOrTheNewFileOrSaysTheSaveWasCut)
{
    const KeptFile& k = GetParam();
    const fs::path file = dir / k.name;
    // Longer lines early on: a cut mix of the two would hold other figures at other lines.
    std::string old = Shipped(k.name);
    std::string now = Changed(old, k.from, k.to, 3);
    if (k.shortens) std::swap(old, now);
    ASSERT_NE(now, old);
    ASSERT_TRUE(readsWhole(old));
    ASSERT_TRUE(readsWhole(now));

    // The writer runs in a process of its own and is held before each step of the file's
    // while this one reads the file as the next start would. Ended there, the writer would
    // leave the disk as it stands: in place the write holds the file open and no lock, and
    // nothing of it lives on in the process. Holding it reads every such end in one write,
    // where a writer started again for each end would repeat every step before it.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << old;
    int held[2];     // the writer says it is held before a step
    int goingOn[2];  // this process lets it go on
    ASSERT_EQ(::pipe(held), 0);
    ASSERT_EQ(::pipe(goingOn), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(held[0]);
        ::close(goingOn[1]);
        Faults().setShortWrites(1);
        Faults().setStepHook([&](FileStep s, const fs::path& p) {
            if (s == FileStep::Create) return EACCES;  // the folder takes no new file
            char c = 's';
            if (p == file && (::write(held[1], &c, 1) != 1 || ::read(goingOn[0], &c, 1) != 1)) ::_exit(3);
            return 0;
        });
        // A write that fails ends the writer here: thrown on, it would run the rest of the
        // test program in this copy of it.
        try {
            WriteFileAtomically(file, now);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "the write failed: %s\n", e.what());
            ::_exit(4);
        }
        ::_exit(0);
    }
    ::close(held[1]);
    ::close(goingOn[0]);
    int cutsRefused = 0;
    int steps = 0;
    char c = 0;
    while (::read(held[0], &c, 1) == 1) {
        const std::optional<std::string> read = ReadPlainFileBytes(file);
        if (read) {
            EXPECT_TRUE(*read == old || *read == now) << "ended at step " << steps << ", read as whole:\n" << *read;
        } else {
            ++cutsRefused;
            EXPECT_EQ(ReadFailureReason(file, kMaxFileBytes, true), std::string(kCutInPlaceReason))
                << "step " << steps;
        }
        ++steps;
        if (::write(goingOn[1], &c, 1) != 1) break;
    }
    ::close(held[0]);
    ::close(goingOn[1]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the write ended after " << steps << " steps, " << (WIFEXITED(status) ? "with status " : "by signal ")
        << (WIFEXITED(status) ? WEXITSTATUS(status) : WTERMSIG(status));
    EXPECT_EQ(ReadPlainFileBytes(file), now);
    // One byte a write: every byte of the new text is a step at which the write may end.
    EXPECT_GE(cutsRefused, static_cast<int>(now.size()) - 1);
}

INSTANTIATE_TEST_SUITE_P(KeptFiles, CutInPlace,
                         ::testing::Values(KeptFile{"Pendo51p.ini", "0", "2222", true},
                                           KeptFile{"WBconfig1.txt", "\"0\"", "\"2000\"", false},
                                           KeptFile{"WBconfig2.txt", "\"0\"", "\"2000\"", false},
                                           KeptFile{"WBconfig3.txt", "\"0\"", "\"2000\"", false},
                                           KeptFile{"WBconfig4.txt", "\"0\"", "\"2000\"", false},
                                           KeptFile{"Pendo51p.ini", "0", "2222", true, true},
                                           KeptFile{"WBconfig1.txt", "\"0\"", "\"2000\"", false, true}),
                         [](const auto& i) { return RowName(i.param); });

}  // namespace
