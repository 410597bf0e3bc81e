// Typing into a takeoff case: where Up, Down and Enter move the focus while the SID and
// obstacle rows are shown or hidden.
#include "windows/takeoff/takeoff_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using takeoff::RowsShown;

// One focus case: from item `from` with the rows given, the item each of Up, Down and Enter
// reaches.
struct MoveRow {
    const char* name;
    RowsShown rows;
    int from;
    int up, down, enter;  // enter 0: the Go button
};

// Lets gtest name a failing row by its name rather than by its bytes.
void PrintTo(const MoveRow& r, std::ostream* os) { *os << r.name; }

class TakeoffFocusMoves : public ::testing::TestWithParam<MoveRow> {};

TEST_P(TakeoffFocusMoves, SkipHiddenRows)
{
    const MoveRow& r = GetParam();
    // The 15 is the item count, so Up from 1 wraps to 15 and Down from 15 wraps to 1.
    EXPECT_EQ(takeoff::ItemAbove(r.from, r.rows, 15), r.up);
    EXPECT_EQ(takeoff::ItemBelow(r.from, r.rows, 15), r.down);
    EXPECT_EQ(takeoff::ItemAfterEnter(r.from, r.rows, 15), r.enter);
}

// The first flag shows the SID rows (items 11 and 12), the second the obstacle rows (13 and 14).
const RowsShown allRows{true, true};
const RowsShown obstacleRowsOnly{false, true};
const RowsShown noRows{false, false};

// For example, with both hidden, Down from 10 skips 11 to 14 and lands on 15.
const MoveRow moveRows[] = {
    {"first_item_wraps_up_to_the_weight", allRows, 1, 15, 2, 2},
    {"weight_wraps_down_to_first_and_enter_goes_to_go", allRows, 15, 14, 1, 0},
    {"all_rows_shown_from_item_10", allRows, 10, 9, 11, 11},
    {"sid_rows_hidden_from_item_10", obstacleRowsOnly, 10, 9, 13, 13},
    {"sid_rows_hidden_from_item_13", obstacleRowsOnly, 13, 10, 14, 14},
    {"both_hidden_from_item_10", noRows, 10, 9, 15, 15},
    {"both_hidden_from_the_weight", noRows, 15, 10, 1, 0},
};

// Each row's name becomes the test name, so names must be unique identifiers.
INSTANTIATE_TEST_SUITE_P(Moves, TakeoffFocusMoves, ::testing::ValuesIn(moveRows),
                         [](const ::testing::TestParamInfo<MoveRow>& i) { return std::string(i.param.name); });

}  // namespace
