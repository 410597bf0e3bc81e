// A report prints the entries and options its window shows for the case, whatever the other
// window stored for the same case number, and the results of the case's last Go only beside
// the entries that Go read: after an entry typed or clicked without a Go it says nothing was computed for them.
// That holds for the runway it names too (airport line, slope, condition with its depth or
// specific gravity) and for the warning. The saved report (Save Output: the box, and the files
// saved from it as plain and as rich text) and the printed one (Print AsText) are checked.
#include "reports_window_support.h"
#include "reports/report_notice.h"

#include "requests/takeoff_request.h"

#include <functional>
#include <vector>

namespace {

const std::string DegC = " \xC2\xBA" "C";

void takeoffGo(const Items& items)
{
    Form1T& t = ui::form<Form1T>();
    typeCase(t.inputs(1), items);
    t.CommandGo1.click();
}

// The charts never leave a segment gradient at or below zero at the weight a takeoff shows
// (the climb-limited weight is lowered until each climbs), so the label that sends the pilot
// to the details is reached through the engine seam: the real figures, the first segment not
// climbing.
void takeoffGoWithFirstSegmentBelowZero(const Items& items)
{
    const takeoff::Calculator real = takeoff::WindowCalculator();
    takeoff::WindowCalculator() = [real](perf::Engine& e) {
        real(e);
        e.Seg1Gradient = -0.2;
    };
    takeoffGo(items);
    takeoff::WindowCalculator() = real;
}

void landingGo(const Items& items, int column = 1)
{
    Form1L& l = ui::form<Form1L>();
    typeCase(l.inputs(column), items);
    (column == 1 ? l.CommandGo1 : column == 2 ? l.CommandGo2 : l.CommandGo3).click();
}

const char* const Aspen = "KASE - Aspen-Pitkin County Airport (Sardy Field)";
const char* const Denver = "KDEN - Denver International Airport";

void enrouteGo(const char* altitude = "8000")
{
    Form1E& e = ui::form<Form1E>();
    const char* items[] = {"", altitude, "0", "29.92", "11000"};
    for (int k = 1; k <= 4; ++k) e.Text1(k).setText(QString::fromLatin1(items[k]));
    e.CommandGo1.click();
}

// The pilot leaves the window for another and comes back: the window left is closed and built
// again, with the entries the settings file kept.
void closeAndReturn(MainWindow window)
{
    const MainWindow other = window == MainWindow::Takeoff ? MainWindow::Landing : MainWindow::Takeoff;
    ui::navigator().switchTo(window, other);
    ui::navigator().switchTo(other, window);
}

// The everyday flow: landing case 1 for the destination, then takeoff case 1 for the
// departure with other figures.
const Items Destination = {{1, "5000"}, {3, "6000"}, {7, "29.92"}, {8, "15"}};
const Items Departure = {{1, "100"}, {3, "8000"}, {7, "30.12"}, {8, "25"}, {9, "270"}, {10, "10"}, {4, "500"}};

// 12028 ft at 9000 ft, 10 degC: with anti-ice on, the first segment's gradient is below zero.
const Items ClimbBelowZero = {{1, "9000"}, {3, "12028"}, {8, "10"}};

struct FlowRow {
    const char* name;
    std::function<void()> steps;
    const char* window;                 // whose report is asked for
    std::vector<std::string> shown;     // lines the report holds
    std::vector<std::string> notShown;  // lines it must not hold
    bool refused = false;               // the last request was refused
    int column = 1;                     // the case shown when the report is asked for
};
void PrintTo(const FlowRow& r, std::ostream* os) { *os << r.name; }

const FlowRow flowRows[] = {
    {"landing_report_after_a_takeoff_go_of_the_same_case_number",
     [] {
         landingGo(Destination);
         takeoffGo(Departure);
     },
     "Landing",
     {"Field Elevation...... 5000 ft", "Runway Length........ 6000 ft", "Temperature..........  15" + DegC,
      "Wind Speed...........  0 Kts"},
     // A landing case reads no stopway or clearway: its card prints neither.
     {"Field Elevation...... 100 ft", "Temperature..........  25" + DegC, "Stopway", "Clearway"}},
    {"takeoff_report_after_a_landing_go_of_the_same_case_number",
     [] {
         takeoffGo(Departure);
         landingGo(Destination);
     },
     "Takeoff",
     {"Field Elevation...... 100 ft", "Stopway .............. 500 ft", "Wind Direction.......  270 Deg"},
     {"Field Elevation...... 5000 ft"}},
    {"takeoff_inputs_typed_without_go",
     [] {
         takeoffGo(Departure);
         ui::form<Form1T>().inputs(1)(1).setText("2500");
     },
     "Takeoff", {"Field Elevation...... 2500 ft", reports::NotComputedLine},
     {"Field Elevation...... 100 ft", "---  ----"}},
    {"takeoff_flaps_approach_chosen_without_go",
     [] {
         takeoffGo(Departure);
         ui::form<Form1T>().OptionFlaps2.setValue(true);
     },
     "Takeoff", {"Flaps APPROACH", reports::NotComputedLine}, {"Flaps UP"}},
    {"takeoff_sid_box_ticked_without_go",
     [] {
         takeoffGo(Departure);
         ui::form<Form1T>().CheckSID1.setValue(1);
     },
     "Takeoff", {"SID Altitude......... 0 ft", reports::NotComputedLine}, {}},
    // No chart gives the effect of Vref+10: the card's distances read n/a, with why, and it
    // carries no all-clear.
    {"landing_vref_plus_10_distances_not_available",
     [] {
         ui::form<Form1L>().Option1Vref10.setValue(true);
         landingGo(Destination);
     },
     "Landing",
     {"Vref Increment: Vref + 10 Kts", "Actual Dist. Flaps Down     n/a", "Vref+10: no chart gives its effect,",
      "so the distances are n/a.", "Field Length Not Checked!"},
     {"Weight Not Limited!", "Weight is not limited"}},
    {"landing_vref_plus_10_chosen_without_go",
     [] {
         landingGo(Destination);
         ui::form<Form1L>().Option1Vref10.setValue(true);
     },
     "Landing", {"Vref Increment: Vref + 10 Kts", reports::NotComputedLine}, {"so the distances are n/a."}},
    {"takeoff_clear_prints_the_cleared_case",
     [] {
         ui::form<Form1T>().OptionFlaps2.setValue(true);
         takeoffGo(Departure);
         ui::form<Form1T>().CommandClear1.click();
     },
     "Takeoff", {"Field Elevation......  ft", "Flaps UP", reports::NotComputedLine},
     {"Field Elevation...... 100 ft", "Flaps APPROACH"}},
    // A switch closes the window left and builds it again with empty warning labels; the report
    // of its case still prints the figures of the last Go beside the same entries, and so the
    // warning that Go showed.
    {"landing_warning_of_the_last_go_after_the_window_was_closed",
     [] {
         landingGo({{3, "2000"}, {15, "13000"}});
         closeAndReturn(MainWindow::Landing);
     },
     "Landing", {"--- Please See Details ----"}, {"---  ----"}},
    // Cases 2 and 3 warn above 12500 lb; the printed sheet says so as the saved one does.
    {"landing_weight_warning_of_case_2",
     [] { landingGo({{3, "8000"}, {15, "13000"}}, 2); },
     "Landing", {"--- Weight > 12500 lbs! ----", "Runway Condition..... Dry Runway"}, {"---  ----"}, false, 2},
    // The runway the case shows; the results of the Go only while it is the runway the Go read.
    {"takeoff_wet_runway_slope_and_airport_of_the_go",
     [] {
         Form1T& t = ui::form<Form1T>();
         t.TextInfo(1).setText(Aspen);
         t.runwayList(1).setListIndex(1);
         takeoffGo({{1, "7820"}, {2, "332"}, {3, "8006"}, {6, "-1.75"}});
     },
     "Takeoff",
     {std::string("Airport.............. ") + Aspen, "Runway Slope.........  -1.75 %", "Runway Condition..... Wet Runway",
      "--- Field Length Limited! ----"},
     {reports::NotComputedLine}},
    {"takeoff_runway_and_slope_changed_after_the_go",
     [] {
         Form1T& t = ui::form<Form1T>();
         t.TextInfo(1).setText(Aspen);
         t.runwayList(1).setListIndex(1);
         takeoffGo({{1, "7820"}, {2, "332"}, {3, "8006"}, {6, "-1.75"}});
         t.runwayList(1).setListIndex(0);
         t.inputs(1)(6).setText("0");
         t.TextInfo(1).setText(Denver);
     },
     "Takeoff",
     {std::string("Airport.............. ") + Denver, "Runway Slope.........  0 %", "Runway Condition..... Dry Runway",
      reports::NotComputedLine},
     {std::string("Airport.............. ") + Aspen, "Runway Condition..... Wet Runway", "--- Field Length Limited! ----"}},
    {"takeoff_standing_water_depth_of_the_go",
     [] {
         Form1T& t = ui::form<Form1T>();
         t.runwayList(1).setListIndex(2);
         t.depthBox(1).setText("0.25");
         takeoffGo({});
         t.depthBox(1).setText("0.4");
         t.runwayList(1).setListIndex(5);
     },
     "Takeoff", {"Runway Condition..... Dry Snow", "Contaminant Depth.... 0.4 in", reports::NotComputedLine},
     {"Contaminant Depth.... 0.25 in", "Runway Condition..... Standing Water"}},
    // The depth the computation used: a small depth is read at the charts' least.
    {"takeoff_depth_as_the_computation_read_it",
     [] {
         ui::form<Form1T>().runwayList(1).setListIndex(4);
         ui::form<Form1T>().depthBox(1).setText("0.05");
         takeoffGo({});
     },
     "Takeoff", {"Runway Condition..... Wet Snow", "Contaminant Depth.... 0.125 in"}, {"Contaminant Depth.... 0.05 in"}},
    {"landing_slush_specific_gravity_of_the_go",
     [] {
         Form1L& l = ui::form<Form1L>();
         l.TextInfo(1).setText(Aspen);
         l.runwayList(1).setListIndex(3);
         l.depthBox(1).setText("0.65");
         landingGo({{6, "1.2"}});
         l.depthBox(1).setText("0.7");
         l.runwayList(1).setListIndex(1);
         l.inputs(1)(6).setText("0");
         l.TextInfo(1).setText(Denver);
     },
     "Landing",
     {std::string("Airport.............. ") + Denver, "Runway Slope.........  0 %", "Runway Condition..... Wet Runway",
      reports::NotComputedLine},
     {"Specific Gravity..... 0.7", "Specific Gravity..... 0.65", "Runway Condition..... Slush",
      std::string("Airport.............. ") + Aspen}},
    {"landing_wet_runway_of_the_go",
     [] {
         Form1L& l = ui::form<Form1L>();
         l.runwayList(1).setListIndex(1);
         landingGo({});
         l.runwayList(1).setListIndex(6);
     },
     "Landing", {"Runway Condition..... Compacted Snow", reports::NotComputedLine},
     {"Runway Condition..... Wet Runway", "Specific Gravity..... 0"}},
    // Clear keeps the runway condition and empties the airport line.
    {"takeoff_clear_keeps_the_condition_and_no_airport",
     [] {
         Form1T& t = ui::form<Form1T>();
         t.TextInfo(1).setText(Aspen);
         t.runwayList(1).setListIndex(1);
         takeoffGo({});
         t.CommandClear1.click();
     },
     "Takeoff", {"Airport.............. ", "Runway Condition..... Wet Runway", reports::NotComputedLine},
     {std::string("Airport.............. ") + Aspen}},
    {"takeoff_warning_of_the_last_go_after_the_window_was_closed",
     [] {
         takeoffGo({{3, "4000"}, {15, "15000"}});
         closeAndReturn(MainWindow::Takeoff);
     },
     "Takeoff", {"--- Field Length Limited! ----"}, {"---  ----", "Details:"}},
    // A label that sends the pilot to the details: the sheet carries them, also once the window
    // that showed them was closed; a Clear takes them off with the results.
    {"takeoff_please_see_details_carries_the_details",
     [] {
         ui::form<Form1T>().OptionEAI2.setValue(true);
         takeoffGoWithFirstSegmentBelowZero(ClimbBelowZero);
     },
     "Takeoff", {"--- Please See Details ----", "Details:", "1st Segment Gradient is Zero or Less (-0.2%)"}, {}},
    {"takeoff_details_of_the_last_go_after_the_window_was_closed",
     [] {
         ui::form<Form1T>().OptionEAI2.setValue(true);
         takeoffGoWithFirstSegmentBelowZero(ClimbBelowZero);
         closeAndReturn(MainWindow::Takeoff);
     },
     "Takeoff", {"--- Please See Details ----", "Details:", "1st Segment Gradient is Zero or Less (-0.2%)"}, {}},
    {"takeoff_clear_takes_the_details_off_the_sheet",
     [] {
         ui::form<Form1T>().OptionEAI2.setValue(true);
         takeoffGoWithFirstSegmentBelowZero(ClimbBelowZero);
         ui::form<Form1T>().CommandClear1.click();
     },
     "Takeoff", {reports::NotComputedLine}, {"Details:", "1st Segment Gradient is Zero or Less (-0.2%)"}},
    {"takeoff_refused_go_prints_no_earlier_warning",
     [] {
         takeoffGo({{3, "4000"}, {15, "15000"}});
         takeoffGo({{8, "999"}});
         closeAndReturn(MainWindow::Takeoff);
     },
     "Takeoff", {"Please check the following:"}, {"--- Field Length Limited! ----", "---  ----"}, true},
    {"enroute_ice_vanes_extended_without_go",
     [] {
         ui::form<Form1E>().OptionEAI1.setValue(true);
         enrouteGo();
         ui::form<Form1E>().OptionEAI2.setValue(true);
     },
     "Enroute", {"Ice Vanes Extended", reports::NotComputedLine}, {"Ice Vanes Retracted"}},
    // No chart gives the ice vanes' effect: the card's ceiling reads n/a and says why, never
    // the ceiling with the vanes retracted.
    {"enroute_ice_vanes_of_the_request",
     [] {
         ui::form<Form1E>().OptionEAI2.setValue(true);
         enrouteGo();
     },
     "Enroute",
     {"Ice Vanes Extended", "Service Ceiling (S.E.)...  n/a", "Extended ice vanes: no chart gives their",
      "effect, so the ceiling is n/a."},
     {"Ice Vanes Retracted", "MService Ceiling (S.E.).. "}},
    {"enroute_refused_altitude_prints_what_was_typed",
     [] {
         enrouteGo();
         enrouteGo("40000");
     },
     "Enroute", {"Enroute Altitude...... 40000 ft", "Altitude"}, {"Enroute Altitude...... 8000 ft"}, true},
    {"enroute_clear_prints_the_cleared_boxes",
     [] {
         enrouteGo();
         ui::form<Form1E>().CommandClear1.click();
     },
     "Enroute", {"Enroute Altitude......  ft", reports::NotComputedLine}, {"Enroute Altitude...... 8000 ft"}},
};

class ReportOfTheRequest : public ReportsWindowTest, public ::testing::WithParamInterface<FlowRow> {};

TEST_P(ReportOfTheRequest, PrintsTheInputsAndOptionsOfTheLastGo)
{
    const FlowRow& r = GetParam();
    App().ColumnNo = r.column;
    r.steps();
    App().ColumnNo = r.column;
    for (const QStringList& report : everyReport(r.window)) {
        EXPECT_EQ(report.contains("Please check the following:"), r.refused) << report.join("\n").toStdString();
        // The printed report's altimeter label is shorter; no row checks that line.
        for (const std::string& line : r.shown)
            EXPECT_TRUE(report.contains(QString::fromStdString(line))) << line << "\n" << report.join("\n").toStdString();
        for (const std::string& line : r.notShown)
            EXPECT_FALSE(report.contains(QString::fromStdString(line))) << line << "\n" << report.join("\n").toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Flows, ReportOfTheRequest, ::testing::ValuesIn(flowRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
