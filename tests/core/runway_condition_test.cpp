// Each runway condition against what it is known to be, row by row: where the lists show it,
// what the settings file stores, what the engine is given, which charts and boxes it reads.
// The rows are written out here, not worked out from the predicates they check.
#include "core/runway_condition.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace {

struct ConditionRow {
    const char* name;
    runway::Condition condition;
    const char* caption;
    int listIndex;
    int settingsCode;
    int engineNumber;
    bool contaminated;
    bool wetOrContaminated;
    bool readsDepth;
    bool readsGravity;
};

void PrintTo(const ConditionRow& r, std::ostream* os) { *os << r.name; }

const ConditionRow conditionRows[] = {
    {"dry", runway::Dry, "Dry Runway", 0, 0, 0, false, false, false, false},
    {"wet", runway::Wet, "Wet Runway", 1, 1, 1, false, true, false, false},
    {"standing_water", runway::StandingWater, "Standing Water", 2, 2, 2, true, true, true, false},
    {"slush", runway::Slush, "Slush", 3, 3, 3, true, true, true, true},
    {"wet_snow", runway::WetSnow, "Wet Snow", 4, 4, 4, true, true, true, false},
    {"dry_snow", runway::DrySnow, "Dry Snow", 5, 5, 5, true, true, true, false},
    {"compacted_snow", runway::CompactedSnow, "Compacted Snow", 6, 6, 6, true, true, false, false},
};

class RunwayCondition : public ::testing::TestWithParam<ConditionRow> {};

TEST_P(RunwayCondition, HasTheTraitsItIsKnownBy)
{
    const ConditionRow& r = GetParam();
    EXPECT_EQ(runway::fromListIndex(r.listIndex), r.condition);
    EXPECT_EQ(runway::listIndexOf(r.condition), std::optional<int>(r.listIndex));
    EXPECT_STREQ(runway::listName(r.condition), r.caption);
    EXPECT_EQ(runway::settingsCode(r.condition), r.settingsCode);
    EXPECT_EQ(runway::fromSettingsCode(r.settingsCode), std::optional<runway::Condition>(r.condition));
    EXPECT_EQ(runway::engineNumber(r.condition), r.engineNumber);
    EXPECT_EQ(runway::computedAs(r.condition), r.condition);
    EXPECT_EQ(runway::isContaminated(r.engineNumber), r.contaminated);
    EXPECT_EQ(runway::isWetOrContaminated(r.engineNumber), r.wetOrContaminated);
    EXPECT_EQ(runway::readsDepth(r.engineNumber), r.readsDepth);
    EXPECT_EQ(runway::readsGravity(r.engineNumber), r.readsGravity);
}

INSTANTIATE_TEST_SUITE_P(Core, RunwayCondition, ::testing::ValuesIn(conditionRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Every condition the program knows has its row above: one added to the table without a row
// here fails, rather than passing with traits nobody checked.
TEST(RunwayConditionTable, EveryConditionHasAnExplicitRow)
{
    ASSERT_EQ(runway::Count, static_cast<int>(std::size(conditionRows)));
    for (const runway::Traits& t : runway::Table) {
        bool found = false;
        for (const ConditionRow& r : conditionRows) found = found || r.condition == t.condition;
        EXPECT_TRUE(found) << t.listName;
    }
}

// A list showing no choice shows the "Dry Runway" placeholder: the case is computed, stored
// and printed as dry. Codes no list or file holds stand for no condition.
struct NoConditionRow {
    const char* name;
    int listIndex;
    int settingsCode;
};

void PrintTo(const NoConditionRow& r, std::ostream* os) { *os << r.name; }

class RunwayNoCondition : public ::testing::TestWithParam<NoConditionRow> {};

TEST_P(RunwayNoCondition, IsComputedAsDryAndNamesNothing)
{
    const NoConditionRow& r = GetParam();
    EXPECT_EQ(runway::fromListIndex(r.listIndex), runway::NotChosen);
    EXPECT_EQ(runway::fromSettingsCode(r.settingsCode), std::nullopt);
    EXPECT_EQ(runway::computedAs(runway::NotChosen), runway::Dry);
    EXPECT_EQ(runway::engineNumber(runway::NotChosen), 0);
    EXPECT_EQ(runway::settingsCode(runway::NotChosen), 0);
    EXPECT_EQ(runway::nameOf(runway::NotChosen), nullptr);
    EXPECT_FALSE(runway::isContaminated(r.settingsCode));
    EXPECT_FALSE(runway::isWetOrContaminated(r.settingsCode));
    EXPECT_FALSE(runway::readsDepth(r.settingsCode));
}

INSTANTIATE_TEST_SUITE_P(Core, RunwayNoCondition,
                         ::testing::Values(NoConditionRow{"no_choice", -1, -1}, NoConditionRow{"past_the_list", 7, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
