#pragma once
// The report texts of the main windows, composed from the shared state and what the
// windows show (WindowsView). They restate the last computation and compute nothing: a
// takeoff or landing case prints the entries and options the case shows (the airport line,
// the runway with its slope and condition, and the contaminant depth or specific gravity where
// the condition reads one, the weather), the enroute report the boxes and ice vanes the window
// shows. The warning, details and result texts of the request kept for the case
// (TORequestKept, LandRequestKept; EnrouteCalcText for enroute) are printed beside them only
// when that request read exactly those entries; otherwise the card says "No Data!".
//
// Texts are UTF-8 with CR LF line ends; "ºC" is written with the ordinal sign.

#include "core/appstate.h"
#include "core/storage/programfile.h"
#include "reports/report_view.h"

#include <optional>
#include <string>

namespace reports {

// The on-screen report of the window FormInUse names ("Takeoff", "Landing" for ColumnNo
// 1 to 3, or "Enroute"). No text for "WB" (see WeightBalanceReport), another name or a case
// number outside 1 to 3: the box showing the report then keeps what it had.
std::optional<std::string> ScreenReport(const AppState& s, const WindowsView& v);

// The weight-and-balance report as its file holds it, every line ended by CR LF.
std::string WeightBalanceReport(const AppState& s, const WeightBalanceView& v);

// The printed text report of the window FormInUse names: the three opening lines and, for
// a known window (and a case number 1 to 3), its report; every line ended by CR LF. It is
// printed in "Courier New" 10, one character to a column.
std::string PrintedReport(const AppState& s, const WindowsView& v);

inline constexpr const char* PrintedReportFont = "Courier New";
inline constexpr double PrintedReportFontSize = 10;
// The widest row a printed report has: the weight-and-balance table, whose aft limits start in
// column 71. Rows up to this many characters print whole, in a smaller font where the page is
// too narrow for them at PrintedReportFontSize; longer lines are prose, and break.
inline constexpr int PrintedReportRowColumns = 84;

// The file the weight-and-balance report is written to, in the program folder.
inline constexpr const char* TempReportFileName = ComposedReportFile;

}  // namespace reports
