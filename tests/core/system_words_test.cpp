// The system's words for a cause reach the program as UTF-8 whatever the desktop's character
// set: under tr_TR.ISO-8859-9 the C library gives "B\xF6yle ..." in Latin-5 bytes, which read as
// UTF-8 would show as a broken character in every window and card that tells the cause.
#include "core/storage/system_words.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <string>

namespace {

// Sets the whole locale for the test's length, then the C locale again.
class InLocale {
public:
    explicit InLocale(const char* name) : m_set(std::setlocale(LC_ALL, name) != nullptr) {}
    ~InLocale() { std::setlocale(LC_ALL, "C"); }
    bool set() const { return m_set; }

private:
    bool m_set;
};

struct DesktopRow {
    const char* name;
    const char* locale;
    int error;
    const char* words;   // as UTF-8
};
void PrintTo(const DesktopRow& r, std::ostream* os) { *os << r.name; }

class CauseWords : public ::testing::TestWithParam<DesktopRow> {};

TEST_P(CauseWords, AreUtf8Under)
{
    const DesktopRow& r = GetParam();
    const InLocale locale(r.locale);
    ASSERT_TRUE(locale.set()) << r.locale << " is not installed: tools/setup.sh tests generates it";
    EXPECT_EQ(SystemWords(r.error), r.words);
}

const DesktopRow kDesktops[] = {
    {"turkish_latin5", "tr_TR.ISO-8859-9", ENOENT, "B\xC3\xB6yle bir dosya ya da dizin yok"},
    {"turkish_utf8", "tr_TR.UTF-8", ENOENT, "B\xC3\xB6yle bir dosya ya da dizin yok"},
    {"german_utf8", "de_DE.UTF-8", EACCES, "Keine Berechtigung"},
    {"plain_c", "C", ENOSPC, "No space left on device"},
};
INSTANTIATE_TEST_SUITE_P(Desktops, CauseWords, ::testing::ValuesIn(kDesktops),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(LocaleBytes, ByteOutsideTheSetBecomesAQuestionMarkAndTheRestStays)
{
    {
        const InLocale latin5("tr_TR.ISO-8859-9");
        ASSERT_TRUE(latin5.set());
        EXPECT_EQ(LocaleBytesToUtf8("di\xFEk \xFE"), "di\xC5\x9Fk \xC5\x9F");
    }
    {
        // ASCII defines no byte above 127: each is one "?", the bytes beside it kept.
        const InLocale c("C");
        ASSERT_TRUE(c.set());
        EXPECT_EQ(LocaleBytesToUtf8("a\xE9" "b\xFF\xFE" "c"), "a?b??c");
    }
}

}  // namespace
