#pragma once
// The rows of a case column: one per item of the item table and a spare row after them. The
// table gives each row its frame, its slot there (its place among that frame's rows, in item
// order), its caption and its group; this model makes of them, for either case window, the
// frame that holds each row, where the layout puts it, the rows' part of the Tab order and the
// tick that opens a group. Building, laying out, colouring and walking the rows all read it,
// so an item added to the table is a row on both windows.

#include "core/case_items.h"
#include "windows/presentation/landscape.h"

#include <vector>

namespace presentation {

// The rows of a case: the items 1..item::Count, and the spare row RowCount that no window shows.
inline constexpr int RowCount = item::Count + 1;

// The frame row `number` (1..RowCount) stands in: its item's, the case frame for the spare row.
item::Frame frameOfRow(int number);
// The place of row `number` among the rows of its frame, 0 first.
int slotOfRow(int number);
// The first item of `group` in item order; 0 for a group no item has.
int firstRowOf(item::Group group);

// The control of case `c` that holds the rows of `frame`.
ui::Container& holderOf(const CaseControls& c, item::Frame frame);
// The tick that opens the rows of `group` in case `c` (the takeoff window's SID and obstacle
// boxes); null where nothing does.
ui::CheckBox* tickOf(const CaseControls& c, item::Group group);

// The rows' part of a case's Tab order: every row's box along the route (item::Route), each
// group's tick just before the group's first row.
std::vector<ui::Control*> rowTabOrder(const CaseControls& c);

// The height an inner frame (airport, weather, Obstacle/SID) needs for its rows at the row
// step p.Delta; none for the case frame, which is as large as the window.
double heightForRows(item::Frame frame, const LayoutParams& p);
// Every row at its slot in its frame, the frames standing where the layout put them: the rows
// of the case frame hang below the Obstacle/SID frame.
void layoutRows(const CaseControls& c, const LayoutParams& p);

}  // namespace presentation
