#pragma once
// One harness per file reader, each checking a property of what it reads (read, write and
// read again gives the same values; a check never refuses what the writer made). A harness
// is built two ways: as the entry point of a libFuzzer program (clang, TAVRIN_LIBFUZZER), and
// into the replay driver that runs every harness over its seed corpus with any compiler.

#include <string>
#include <string_view>

namespace fuzz {

using Harness = void (*)(std::string_view input);

// Registers a harness for the replay driver; returns true so that it can start a static.
bool Register(const char* name, Harness harness);

// Reports a broken property with the input's place in the harness and aborts, which both
// libFuzzer and CTest take as a failure.
[[noreturn]] void Fail(const char* file, int line, const char* what);

// Whether a text is well-formed UTF-8: no stray or missing continuation bytes, no overlong
// form, no surrogate, nothing beyond U+10FFFF.
bool IsUtf8(std::string_view text);

// Splits an input into parts at a separator line, so one input can feed a reader that
// takes several files; missing parts are empty.
std::string_view Part(std::string_view input, int index);

}  // namespace fuzz

#define FUZZ_CHECK(condition)                                                \
    do {                                                                     \
        if (!(condition)) ::fuzz::Fail(__FILE__, __LINE__, #condition);     \
    } while (0)

#ifdef TAVRIN_LIBFUZZER
#include <cstddef>
#include <cstdint>
#define FUZZ_TARGET(name)                                                                   \
    static void FuzzOne(std::string_view input);                                            \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)       \
    {                                                                                       \
        FuzzOne(std::string_view(reinterpret_cast<const char*>(data), size));               \
        return 0;                                                                           \
    }                                                                                       \
    static void FuzzOne(std::string_view input)
#else
#define FUZZ_TARGET(name)                                                                   \
    static void FuzzOne(std::string_view input);                                            \
    [[maybe_unused]] static const bool fuzzRegistered = ::fuzz::Register(#name, FuzzOne);   \
    static void FuzzOne(std::string_view input)
#endif
