// A runway-condition list's index against the condition it stands for, and the number the
// engine record is given for a case's condition.
#include "core/runway_condition.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct ListRow {
    const char* name;
    int listIndex;
    runway::Condition condition;
    int engineNumber;
};

void PrintTo(const ListRow& r, std::ostream* os) { *os << r.name; }

class RunwayListIndex : public ::testing::TestWithParam<ListRow> {};

TEST_P(RunwayListIndex, StandsForItsConditionAndGivesTheEngineItsNumber)
{
    const ListRow& r = GetParam();
    EXPECT_EQ(runway::fromListIndex(r.listIndex), r.condition);
    EXPECT_EQ(runway::engineNumber(r.condition), r.engineNumber);
}

INSTANTIATE_TEST_SUITE_P(
    Core, RunwayListIndex,
    ::testing::Values(ListRow{"dry", 0, runway::Dry, 0}, ListRow{"wet", 1, runway::Wet, 1},
                      ListRow{"standing_water", 2, runway::StandingWater, 2}, ListRow{"slush", 3, runway::Slush, 3},
                      ListRow{"wet_snow", 4, runway::WetSnow, 4}, ListRow{"dry_snow", 5, runway::DrySnow, 5},
                      ListRow{"compacted_snow", 6, runway::CompactedSnow, 6},
                      // A list showing no choice shows the "Dry Runway" placeholder: computed dry.
                      ListRow{"no_choice", -1, runway::NotChosen, 0},
                      ListRow{"past_the_list", 7, runway::NotChosen, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The lists are filled from Names in code order: each entry's caption is its condition's name.
TEST(RunwayListIndex, EachEntryIsCaptionedWithItsConditionsName)
{
    const char* const captions[] = {"Dry Runway", "Wet Runway", "Standing Water", "Slush",
                                    "Wet Snow",   "Dry Snow",   "Compacted Snow"};
    ASSERT_EQ(std::size(runway::Names), std::size(captions));
    for (int i = 0; i < static_cast<int>(std::size(captions)); ++i)
        EXPECT_STREQ(runway::listName(runway::fromListIndex(i)), captions[i]) << i;
}

}  // namespace
