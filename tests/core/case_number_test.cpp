// A column number read as a case: the one reading every window, request and report uses.
#include "core/appstate.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace {

struct ColumnRow {
    const char* name;
    int column;
    std::optional<int> caseNumber;
};

void PrintTo(const ColumnRow& r, std::ostream* os) { *os << r.name; }

class CaseNumberOfColumn : public ::testing::TestWithParam<ColumnRow> {};

TEST_P(CaseNumberOfColumn, NamesACaseOnlyForOneToThree)
{
    EXPECT_EQ(CaseNumber(GetParam().column), GetParam().caseNumber);
}

INSTANTIATE_TEST_SUITE_P(
    Core, CaseNumberOfColumn,
    ::testing::Values(ColumnRow{"first_case", 1, 1}, ColumnRow{"second_case", 2, 2}, ColumnRow{"third_case", 3, 3},
                      // No case is shown before the settings name one.
                      ColumnRow{"none_shown", 0, std::nullopt}, ColumnRow{"past_the_three", 4, std::nullopt},
                      ColumnRow{"negative", -1, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
