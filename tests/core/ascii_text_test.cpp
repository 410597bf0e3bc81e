// Letters, digits, blanks and case of the ASCII range the same on every desktop, and no other
// classification or case mapping of the C library anywhere in the program.
#include "core/storage/asciitext.h"

#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Desktops whose locale changes what the C library calls a letter or its case: a Turkish one
// lowers "I" to a dotless letter, a single-byte one takes "é" for a letter.
class AsciiTextUnderLocale : public ::testing::TestWithParam<const char*> {};

TEST_P(AsciiTextUnderLocale, SameAsInTheCLocale)
{
    const std::string before = std::setlocale(LC_ALL, nullptr);
    // tools/setup.sh generates these locales on every machine that runs the tests.
    ASSERT_NE(std::setlocale(LC_ALL, GetParam()), nullptr) << GetParam() << " not installed; run tools/setup.sh";
    const std::string lower = AsciiLower("TAILCONE BAGGAGE, WBCONFIG1.TXT");
    const std::string upper = AsciiUpper("tailcone baggage, wbconfig1.txt");
    const bool same = AsciiEqualIgnoringCase("WBCONFIG1.TXT", "wbconfig1.txt");
    const std::string latin1 = AsciiUpper("\xE9\xFD\xDD i\xC4\xB1");  // é ý Ý and UTF-8 ı kept
    bool classes = true;
    for (int b = 0; b < 256; ++b) {
        const char c = static_cast<char>(b);
        const bool ascii = b < 128;
        classes = classes && IsAsciiAlpha(c) == (ascii && ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z'))) &&
                  IsAsciiDigit(c) == (b >= '0' && b <= '9') &&
                  IsAsciiSpace(c) == (b == ' ' || (b >= 9 && b <= 13));
    }
    std::setlocale(LC_ALL, before.c_str());
    EXPECT_EQ(lower, "tailcone baggage, wbconfig1.txt");
    EXPECT_EQ(upper, "TAILCONE BAGGAGE, WBCONFIG1.TXT");
    EXPECT_TRUE(same);
    EXPECT_EQ(latin1, "\xE9\xFD\xDD I\xC4\xB1");
    EXPECT_TRUE(classes);
}

INSTANTIATE_TEST_SUITE_P(Desktops, AsciiTextUnderLocale,
                         ::testing::Values("C", "tr_TR.UTF-8", "tr_TR.ISO-8859-9", "de_DE.UTF-8"),
                         [](const ::testing::TestParamInfo<const char*>& i) {
                             std::string n = i.param;
                             for (char& c : n)
                                 if (!IsAsciiAlpha(c) && !IsAsciiDigit(c)) c = '_';
                             return n;
                         });

// Every source file of the program compares and reads names, keys and formats through the
// helpers above: none calls a classification or case mapping that follows the locale.
TEST(NoLocaleDependentText, InAnySourceOfTheProgram)
{
    namespace fs = std::filesystem;
    const std::regex call(
        R"((^|[^A-Za-z0-9_])(std::|::)?(tolower|toupper|towlower|towupper|isalpha|isalnum|isdigit|isxdigit|isspace|isblank|isupper|islower|ispunct|isprint|isgraph|iscntrl|strcasecmp|strncasecmp|strcoll|strxfrm|wcscoll|stricmp|_stricmp)\s*\()"
        R"(|localeAwareCompare|QLocale::system\(\)|std::locale\()");
    // The one question put to the desktop: whether it groups thousands with a point, asked only
    // so that a figure such a desktop would read otherwise is refused, never read its way.
    const std::regex askedOnlyToRefuse(R"(SetDesktopGroupsThousandsWithPoint\(QLocale::system\(\)\.groupSeparator\(\))");
    std::vector<std::string> found;
    int files = 0;
    for (const char* folder : {"core", "weightbalance", "airports", "reports", "requests", "performance", "windows"}) {
        const fs::path root = fs::path(TAVRIN_SOURCE_DIR) / folder;
        ASSERT_TRUE(fs::is_directory(root)) << root;
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(root)) {
            const std::string ext = e.path().extension().string();
            if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            ++files;
            std::ifstream in(e.path());
            std::string line;
            for (int n = 1; std::getline(in, line); ++n)
                if (std::regex_search(line, call) && !std::regex_search(line, askedOnlyToRefuse))
                    found.push_back(fs::relative(e.path(), TAVRIN_SOURCE_DIR).string() + ":" + std::to_string(n) + ": " +
                                    line);
        }
    }
    EXPECT_GT(files, 100);
    EXPECT_EQ(found, std::vector<std::string>{});
}

}  // namespace
