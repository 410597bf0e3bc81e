// Reading a number from a very long text (a stamp file of many megabytes, a pasted box)
// must not copy the text, and reading a file must hold it once, or not at all when its size
// is past the bound: the memory a reading takes is counted by this test program's own
// operator new.
#include "core/storage/atomicfile.h"
#include "core/numbers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>
#include <new>
#include <string>

namespace {
std::atomic<bool> counting{false};
std::atomic<std::size_t> bytesAllocated{0};
}  // namespace

// The matching deletes free with free, also where a sanitizer's operator delete would
// otherwise meet memory from malloc.
[[gnu::noinline]] void* operator new(std::size_t size)
{
    if (counting) bytesAllocated += size;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr std::size_t kLong = 10u << 20;   // 10 MB

// A text of `head`, then 10 MB of `fill`, then `tail`; the 10 MB are made in the test, so
// that listing the tests builds none of them.
struct LongText {
    const char* name;
    const char* head;
    char fill;
    const char* tail;
    double value;   // what Val reads
};

void PrintTo(const LongText& c, std::ostream* os) { *os << c.name; }

class LongNumberText : public ::testing::TestWithParam<LongText> {};

TEST_P(LongNumberText, IsReadWithoutCopyingTheText)
{
    const LongText& c = GetParam();
    const std::string text = c.head + std::string(kLong, c.fill) + c.tail;
    bytesAllocated = 0;
    counting = true;
    const double v = Val(text);
    counting = false;
    EXPECT_EQ(v, c.value);
    EXPECT_LT(bytesAllocated.load(), std::size_t{64} << 10) << "bytes taken while reading a text of " << text.size();
}

const LongText kLongTexts[] = {
    {"StampFollowedByAHugeTail", "20260216,", '7', "", 20260216},
    {"HugeTailOfLetters", "42ft", 'x', "", 42},
    {"BlanksBeforeTheNumber", "", ' ', "12.5", 12.5},
    {"FractionOfMillionsOfDigits", "0.5", '0', "", 0.5},
    {"LeadingZerosOfMillionsOfDigits", "", '0', "7", 7},
    {"ExponentOfMillionsOfDigits", "1E-", '0', "2", 0.01},
    {"DigitsBeyondTheRangeOfADouble", "", '9', "", 0},
};

INSTANTIATE_TEST_SUITE_P(Texts, LongNumberText, ::testing::ValuesIn(kLongTexts),
                         [](const auto& i) { return std::string(i.param.name); });

// Digits beyond those a double's rounding looks at still decide which way it rounds.
TEST(LongNumber, DigitsFarBeyondTheKeptOnesStillRoundUp)
{
    // 2^53 + 1 lies halfway between two doubles; anything beyond it rounds up.
    EXPECT_EQ(Val("9007199254740993"), 9007199254740992.0);
    EXPECT_EQ(Val("9007199254740993." + std::string(5000, '0') + "1"), 9007199254740994.0);
    EXPECT_EQ(Val("9007199254740993" + std::string(5000, '0') + "1E-5001"), 9007199254740994.0);
}

// A file of 10 MB read as a string takes its 10 MB once; one read with a bound below its size
// is refused before anything is read into memory.
TEST(FileReadMemory, HoldsTheFileOnceOrRefusesItBySizeUnread)
{
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("tavrin_read_memory_" + std::to_string(::getpid()));
    std::filesystem::remove(file);
    {
        std::FILE* f = std::fopen(file.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(std::fwrite(std::string(kLong, 'x').data(), 1, kLong, f), kLong);
        std::fclose(f);
    }
    bytesAllocated = 0;
    counting = true;
    const std::optional<std::string> whole = ReadFileBytes(file);
    counting = false;
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->size(), kLong);
    EXPECT_LT(bytesAllocated.load(), kLong + (std::size_t{64} << 10)) << "the file held more than once";

    bytesAllocated = 0;
    counting = true;
    const bool refused = !ReadFileBytes(file, kLong - 1) && !ReadFileBuffer(file, kLong - 1);
    counting = false;
    EXPECT_TRUE(refused);
    EXPECT_LT(bytesAllocated.load(), std::size_t{64} << 10) << "read before its size refused it";
    std::filesystem::remove(file);
}

}  // namespace
