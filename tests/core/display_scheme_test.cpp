// The font schemes by name against the numbers the settings file has always held for them.
#include "core/display_scheme.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using scheme::Size;

struct SchemeRow {
    const char* name;
    int fileNumber;  // line 6 of the settings file
    Size size;
    bool bold;
};

void PrintTo(const SchemeRow& r, std::ostream* os) { *os << r.name; }

class FontSchemeNumbers : public ::testing::TestWithParam<SchemeRow> {};

TEST_P(FontSchemeNumbers, SizeAndWeightGiveTheFilesNumberAndBack)
{
    const SchemeRow& r = GetParam();
    const scheme::FontScheme s = scheme::fontScheme(r.size, r.bold);
    EXPECT_EQ(static_cast<int>(s), r.fileNumber);
    EXPECT_TRUE(scheme::isFontScheme(r.fileNumber));
    EXPECT_EQ(scheme::isBold(s), r.bold);
    for (Size other : {Size::Original, Size::Small, Size::Medium, Size::Large})
        EXPECT_EQ(scheme::hasSize(s, other), other == r.size);
}

INSTANTIATE_TEST_SUITE_P(Core, FontSchemeNumbers,
                         ::testing::Values(SchemeRow{"original", 0, Size::Original, false},
                                           SchemeRow{"small", 1, Size::Small, false},
                                           SchemeRow{"medium", 2, Size::Medium, false},
                                           SchemeRow{"large", 3, Size::Large, false},
                                           SchemeRow{"original_bold", 10, Size::Original, true},
                                           SchemeRow{"small_bold", 11, Size::Small, true},
                                           SchemeRow{"medium_bold", 12, Size::Medium, true},
                                           SchemeRow{"large_bold", 13, Size::Large, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A number that is no scheme (a hand-edited value the dispatch leaves alone) has no size and
// no weight, though its units digit looks like one.
TEST(FontSchemeNumbers, ANumberThatIsNoSchemeHasNoSizeNorWeight)
{
    for (int n : {-1, 4, 9, 14, 20, 21, 110}) {
        const auto s = static_cast<scheme::FontScheme>(n);
        EXPECT_FALSE(scheme::isFontScheme(n)) << n;
        EXPECT_FALSE(scheme::isBold(s)) << n;
        for (Size size : {Size::Original, Size::Small, Size::Medium, Size::Large})
            EXPECT_FALSE(scheme::hasSize(s, size)) << n;
    }
}

}  // namespace
