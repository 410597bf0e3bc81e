// What Go does with a value no atmosphere, chart or aircraft gives, in the takeoff and landing
// windows, whichever way the value came into its box: typed (through the key filter), pasted,
// read from an airport worksheet (File > Open) or from the settings file; and with a case whose
// figures include a climb that fails. No row stands beside an all-clear: a value out of its
// domain is refused with the line that names it and never reaches the computation; a failing
// climb is computed and shown in red, with the gradient named in the details.
#include "programfolder.h"

#include "airports/airport_worksheet.h"
#include "core/runway_condition.h"
#include "core/settingsfile.h"
#include "windows/app/application.h"
#include "windows/cases/caseform.h"
#include "windows/landing/form1l.h"
#include "requests/landing_request.h"
#include "windows/takeoff/form1t.h"
#include "requests/takeoff_request.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include <array>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

enum class Window { Takeoff, Landing };
enum class Way { Typed, Pasted, Worksheet, SettingsFile };

// The depth box (takeoff) among the items of a row.
constexpr int DepthBox = 0;

// Settings lines of case n's items and options.
int itemLine(Window w, int column, int item)
{
    return settings::itemLine(w == Window::Takeoff ? MainWindow::Takeoff : MainWindow::Landing, column,
                              item::fromNumber(item));
}
int sidTickLine(int column) { return 82 + 2 * (column - 1); }
int obstacleTickLine(int column) { return 83 + 2 * (column - 1); }
int takeoffConditionLine(int column) { return 73 + 2 * (column - 1); }
int depthLine(int column) { return 74 + 2 * (column - 1); }

struct Options {
    bool sidTicked = false;
    bool obstacleTicked = false;
    int runwayCondition = 0;
};

struct RefusedRow {
    const char* name;
    Window window;
    int column;
    Way way;
    std::map<int, std::string> setUp;    // items the case holds besides its base, from the settings file
    std::map<int, std::string> entered;  // the value refused (and what goes with it), entered by `way`
    std::vector<std::string> faults;  // none: the case is computed, and red with its reason
    Options options = {};
    std::function<void(cases::CaseForm&)> choose = {};  // options clicked before Go
    std::vector<std::string> boxA = {};                  // a computed row: lines box A holds
    std::vector<std::string> details = {};               // a computed row: lines the details hold
    const char* label = cases::shown::SeeDetailsMessage;  // a computed row: the red label
};

void PrintTo(const RefusedRow& r, std::ostream* os) { *os << r.name; }

// A case every column of its window computes: sea level, standard day, calm, 6000 ft of dry
// runway (index 0 unused).
const std::array<const char*, 16> takeoffBase = {"",  "0", "90", "6000", "0", "0", "0", "29.92",
                                                 "15", "0", "0", "0",    "0", "0", "0", "0"};
const std::array<const char*, 16> landingBase = {"",   "0", "360", "6000", "0", "0", "0", "29.92",
                                                 "15", "360", "0", "0",  "0",    "0", "0", "14000"};

class CaseGo : public ProgramFolder, public ::testing::WithParamInterface<RefusedRow> {
protected:
    void SetUp() override
    {
        ProgramFolder::SetUp();
        takeoffSaved = takeoff::WindowCalculator();
        landingSaved = landing::WindowCalculator();
        // The aircraft's own computation, counted: a refused request never reaches it.
        takeoff::WindowCalculator() = [this](perf::Engine& e) {
            ++computed;
            takeoffSaved(e);
        };
        landing::WindowCalculator() = [this](perf::Engine& e) {
            ++computed;
            landingSaved(e);
        };
    }
    void TearDown() override
    {
        takeoff::WindowCalculator() = takeoffSaved;
        landing::WindowCalculator() = landingSaved;
        ui::resetProgramEnded();
        ProgramFolder::TearDown();
    }

    // The settings file holds the base case, the row's set-up and options and, for a row that
    // comes from the file, its values; the program starts from it with the row's case shown.
    cases::CaseForm& start(const RefusedRow& r)
    {
        const bool takeoff = r.window == Window::Takeoff;
        setLine(4, takeoff ? "\"Takeoff\"" : "\"Landing\"");
        for (int k = 1; k <= item::Count; ++k) {
            std::string text = (takeoff ? takeoffBase : landingBase)[static_cast<std::size_t>(k)];
            if (auto it = r.setUp.find(k); it != r.setUp.end()) text = it->second;
            if (auto it = r.entered.find(k); it != r.entered.end() && r.way == Way::SettingsFile) text = it->second;
            setLine(itemLine(r.window, r.column, k), "\"" + text + "\"");
        }
        if (takeoff) {
            setLine(sidTickLine(r.column), r.options.sidTicked ? "1" : "0");
            setLine(obstacleTickLine(r.column), r.options.obstacleTicked ? "1" : "0");
            setLine(takeoffConditionLine(r.column), std::to_string(r.options.runwayCondition));
            if (auto it = r.entered.find(DepthBox); it != r.entered.end() && r.way == Way::SettingsFile)
                setLine(depthLine(r.column), it->second);
        }
        Main(folder.string());
        EXPECT_FALSE(ui::programEnded());
        cases::CaseForm& f = takeoff ? static_cast<cases::CaseForm&>(ui::form<Form1T>())
                                     : static_cast<cases::CaseForm&>(ui::form<Form1L>());
        f.show();
        f.window()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f.window()));
        while (App().ColumnNo < r.column) f.nextButton(App().ColumnNo).click();
        return f;
    }

    ui::TextBox& box(cases::CaseForm& f, int column, int item)
    {
        return item == DepthBox ? f.depthBox(column) : f.inputs(column)(item);
    }

    void enter(cases::CaseForm& f, const RefusedRow& r)
    {
        switch (r.way) {
        case Way::SettingsFile: return;
        case Way::Typed:
            for (const auto& [item, text] : r.entered) {
                ui::TextBox& b = box(f, r.column, item);
                b.setFocus();
                static_cast<QLineEdit*>(b.widget())->selectAll();
                QTest::keyClicks(b.widget(), QString::fromStdString(text));
                ASSERT_EQ(b.text().toStdString(), text) << "the key filter let the whole text through";
            }
            return;
        case Way::Pasted:
            for (const auto& [item, text] : r.entered) {
                QApplication::clipboard()->setText(QString::fromStdString(text));
                auto* line = static_cast<QLineEdit*>(box(f, r.column, item).widget());
                line->setFocus();
                line->selectAll();
                line->paste();
                ASSERT_EQ(box(f, r.column, item).text().toStdString(), text);
            }
            return;
        case Way::Worksheet: {
            // The airport line, items 1 to 6 and 11 to 14 of the case, with the row's values.
            takeoff::Worksheet w;
            w[0] = "Airport Name, Location";
            const int items[] = {1, 2, 3, 4, 5, 6, 11, 12, 13, 14};
            for (int i = 0; i < 10; ++i) {
                const int k = items[i];
                std::string text = f.inputs(r.column)(k).text().toStdString();
                if (auto it = r.entered.find(k); it != r.entered.end()) text = it->second;
                w[static_cast<std::size_t>(i + 1)] = text;
            }
            const std::filesystem::path file = folder / "runway.a3c";
            ASSERT_TRUE(takeoff::SaveWorksheet(file, w));
            desktop.dialogs.fileNames = {QString::fromStdString(file.string())};
            static_cast<Form1T&>(f).mnuFileOpen.click();
            return;
        }
        }
    }

    int computed = 0;
    takeoff::Calculator takeoffSaved;
    landing::Calculator landingSaved;
};

class GoNeverGreen : public CaseGo {};

TEST_P(GoNeverGreen, RefusedByNameOrRedWithTheReason)
{
    const RefusedRow& r = GetParam();
    cases::CaseForm& f = start(r);
    enter(f, r);
    if (r.choose) r.choose(f);
    f.goButton(r.column).click();

    if (r.faults.empty()) {
        EXPECT_EQ(computed, 1);
        EXPECT_EQ(f.warningLabel(r.column).caption().toStdString(), r.label);
        EXPECT_EQ(f.warningLabel(r.column).foreColor(), 0xFF);
        const std::string boxA = f.resultBoxA(r.column).text().toStdString();
        for (const std::string& line : r.boxA) EXPECT_NE(boxA.find(line), std::string::npos) << line << "\n" << boxA;
        const std::string details = f.detailsText(r.column);
        for (const std::string& line : r.details)
            EXPECT_NE(details.find(line), std::string::npos) << line << "\n" << details;
        EXPECT_EQ(details.find("Weight is not limited"), std::string::npos) << details;
        return;
    }

    std::string faults = "Please check the following:\r\n";
    for (const std::string& line : r.faults) faults += line + "\r\n";
    EXPECT_EQ(f.resultBoxA(r.column).text().toStdString(), faults);
    EXPECT_EQ(f.resultBoxA(r.column).foreColor(), 0xFF);
    EXPECT_EQ(f.resultBoxB(r.column).text(), "");
    EXPECT_NE(f.warningLabel(r.column).caption().toStdString(), cases::shown::NotLimitedMessage);
    EXPECT_EQ(computed, 0);
}

const Options sid{true, false, 0};
const Options obstacle{false, true, 0};
const Options bothTicks{true, true, 0};
Options runway(int condition) { return {false, false, condition}; }

const Window T = Window::Takeoff;
const Window L = Window::Landing;
using W = Way;
// Each refusal names the figures its box takes.
const std::vector<std::string> altimeter{"Altimeter Setting (25.5 to 32.5 inHg, or 860 to 1100 hPa)"};
const std::vector<std::string> windSpeed{"Wind Speed (0 to 99 Kts)"};
const std::vector<std::string> computedInRed{};

// A climb-limit chart weight at which a segment does not climb: high, warm, anti-ice on
// (takeoff); ice accumulation where no landing weight reaches the approach-climb gradient
// (landing).
const std::map<int, std::string> highField{{1, "9000"}, {3, "12028"}, {8, "10"}};
const std::map<int, std::string> highWarmFieldAt13500{{1, "9000"}, {3, "12028"}, {8, "20"}, {15, "13500"}};
const std::map<int, std::string> highHotLandingAt12000{{1, "10000"}, {8, "20"}, {15, "12000"}};
void antiIceOnCase1(cases::CaseForm& f) { static_cast<Form1T&>(f).OptionEAI2.setValue(true); }
void flapsApproachBleedAndAntiIceOnWeightUsedCase2(cases::CaseForm& f)
{
    Form1T& t = static_cast<Form1T&>(f);
    t.Option2Flaps2.setValue(true);
    t.Option2Bld2.setValue(true);
    t.Option2EAI2.setValue(true);
    t.CheckWeight(2).setValue(1);
}
void iceAccumulationCase1(cases::CaseForm& f) { static_cast<Form1L&>(f).OptionEAI3.setValue(true); }
void slushCase2(cases::CaseForm& f) { f.runwayList(2).setListIndex(*runway::listIndexOf(runway::Slush)); }

// A wind of 20 kt from 060 on runway 24 is a tailwind; a crosswind from the side of runway 9.
const std::map<int, std::string> tailwindSetUp{{1, "1000"}, {2, "240"}, {8, "20"}, {9, "060"}};
const std::map<int, std::string> crosswindSetUp{{2, "90"}, {9, "180"}};

const RefusedRow refusedRows[] = {
    // An altimeter setting no atmosphere gives: a slip of one key (3992 for 2992, given its
    // point), a setting in neither unit; at 8000 ft they would compute a sea-level case.
    {"altimeter_slip_typed_takeoff_1", T, 1, W::Typed, {{1, "8000"}, {3, "5000"}}, {{7, "3992"}}, altimeter},
    {"altimeter_40_pasted_takeoff_2", T, 2, W::Pasted, {{1, "8000"}, {3, "5000"}}, {{7, "40"}}, altimeter},
    {"altimeter_below_the_lowest_inches_from_the_file_takeoff_3", T, 3, W::SettingsFile, {}, {{7, "25.4"}}, altimeter},
    {"altimeter_slip_typed_landing_1", L, 1, W::Typed, {{1, "8000"}, {3, "5000"}}, {{7, "3992"}}, altimeter},
    {"altimeter_above_the_highest_hectopascals_pasted_landing_2", L, 2, W::Pasted, {}, {{7, "1101"}}, altimeter},
    {"altimeter_below_the_lowest_hectopascals_from_the_file_landing_3", L, 3, W::SettingsFile, {}, {{7, "859"}},
     altimeter},
    // A wind speed below nothing (a tailwind turned into a headwind) or above what a weather
    // report gives (across the runway every component check would pass).
    {"wind_minus_20_pasted_takeoff_2", T, 2, W::Pasted, tailwindSetUp, {{10, "-20"}}, windSpeed},
    {"wind_minus_20_pasted_landing_1", L, 1, W::Pasted, tailwindSetUp, {{10, "-20"}}, windSpeed},
    {"crosswind_500_typed_takeoff_1", T, 1, W::Typed, crosswindSetUp, {{10, "500"}}, windSpeed},
    {"crosswind_99999_from_the_file_takeoff_3", T, 3, W::SettingsFile, crosswindSetUp, {{10, "99999"}}, windSpeed},
    {"crosswind_500_typed_landing_2", L, 2, W::Typed, crosswindSetUp, {{10, "500"}}, windSpeed},
    {"crosswind_100_from_the_file_landing_3", L, 3, W::SettingsFile, crosswindSetUp, {{10, "100"}}, windSpeed},
    // An obstacle below the ground, or higher than the obstacle charts go (also with the SID
    // box ticked and no SID gradient).
    {"obstacle_below_the_ground_from_the_file_takeoff_1", T, 1, W::SettingsFile, {{14, "10000"}}, {{13, "-500"}},
     {"Obstacle Height (0 to 1500 ft)"}, obstacle},
    {"obstacle_below_the_ground_from_a_worksheet_takeoff_2", T, 2, W::Worksheet, {{14, "10000"}}, {{13, "-500"}},
     {"Obstacle Height (0 to 1500 ft)"}, obstacle},
    {"obstacle_above_the_charts_with_both_ticks_typed_takeoff_1", T, 1, W::Typed, {{14, "79000"}}, {{13, "3000"}},
     {"Obstacle Height (0 to 1500 ft)"}, bothTicks},
    {"obstacle_above_the_charts_with_both_ticks_pasted_takeoff_3", T, 3, W::Pasted, {{14, "79000"}},
     {{13, "3000"}}, {"Obstacle Height (0 to 1500 ft)"}, bothTicks},
    // Lengths below nothing.
    {"negative_stopway_from_the_file_takeoff_1", T, 1, W::SettingsFile, {}, {{4, "-5000"}}, {"Stopway Length (0 to 9000 ft)"}},
    {"negative_clearway_from_a_worksheet_takeoff_2", T, 2, W::Worksheet, {}, {{5, "-1000"}}, {"Clearway (from 0 ft)"}},
    {"negative_stopway_pasted_takeoff_3", T, 3, W::Pasted, {}, {{4, "-1"}}, {"Stopway Length (0 to 16100 ft)"}},
    // An obstacle lies beyond the runway and within 80000 ft, in every case.
    {"obstacle_beyond_80000_typed_takeoff_1", T, 1, W::Typed, {{13, "100"}}, {{14, "90000"}},
     {"Obstacle Distance (from 6000 ft, the runway, to 80000 ft)"}, obstacle},
    {"obstacle_on_the_runway_from_a_worksheet_takeoff_2", T, 2, W::Worksheet, {{13, "100"}}, {{14, "4000"}},
     {"Obstacle Distance (from 6000 ft, the runway, to 80000 ft)"}, obstacle},
    {"obstacle_on_the_runway_from_the_file_takeoff_3", T, 3, W::SettingsFile, {{13, "100"}}, {{14, "5999"}},
     {"Obstacle Distance (from 6000 ft, the runway, to 80000 ft)"}, obstacle},
    // A SID that descends is named as its gradient, in every case.
    {"negative_sid_gradient_pasted_takeoff_1", T, 1, W::Pasted, {{12, "3000"}}, {{11, "-5"}}, {"SID Gradient (0 to 13.7 %)"}, sid},
    {"negative_sid_gradient_from_a_worksheet_takeoff_2", T, 2, W::Worksheet, {{12, "3000"}}, {{11, "-5"}},
     {"SID Gradient (0 to 12 %)"}, sid},
    // A SID altitude at or below the field leaves its gradient unchecked.
    {"sid_altitude_left_empty_from_the_file_takeoff_1", T, 1, W::SettingsFile, {{11, "5"}}, {{12, ""}},
     {"SID Altitude (box empty)"}, sid},
    {"sid_altitude_at_the_field_typed_takeoff_2", T, 2, W::Typed, {{1, "1000"}, {11, "5"}}, {{12, "1000"}},
     {"SID Altitude (above 1000 ft, up to 9000 ft)"}, sid},
    {"sid_altitude_at_the_field_from_a_worksheet_takeoff_3", T, 3, W::Worksheet, {{11, "5"}},
     {{1, "2000"}, {12, "2000"}}, {"SID Altitude (above 2000 ft, up to 10000 ft)"}, sid},
    // A contaminant deeper than the charts go, or below nothing.
    {"an_inch_of_standing_water_typed_takeoff_2", T, 2, W::Typed, {}, {{DepthBox, "1.0"}}, {"Contaminant Depth (0 to 0.5 in)"},
     runway(2)},
    {"two_inches_of_slush_from_the_file_takeoff_1", T, 1, W::SettingsFile, {}, {{DepthBox, "2"}},
     {"Contaminant Depth (0 to 0.5 in)"}, runway(3)},
    {"negative_depth_of_wet_snow_pasted_takeoff_3", T, 3, W::Pasted, {}, {{DepthBox, "-0.2"}},
     {"Contaminant Depth (0 to 0.5 in)"}, runway(4)},
    // The depth boxes as the shipped settings file leaves them: empty, named at Go on every
    // condition computed with a depth, never computed at the least depth nobody typed.
    {"shipped_depth_on_standing_water_takeoff_1", T, 1, W::SettingsFile, {}, {}, {"Contaminant Depth (box empty)"},
     runway(2)},
    {"shipped_depth_on_slush_takeoff_2", T, 2, W::SettingsFile, {}, {}, {"Contaminant Depth (box empty)"}, runway(3)},
    {"shipped_depth_on_wet_snow_takeoff_3", T, 3, W::SettingsFile, {}, {}, {"Contaminant Depth (box empty)"},
     runway(4)},
    {"shipped_depth_on_dry_snow_takeoff_1", T, 1, W::SettingsFile, {}, {}, {"Contaminant Depth (box empty)"},
     runway(5)},
    {"shipped_gravity_on_slush_landing_2", L, 2, W::SettingsFile, {}, {},
     {"Contaminated Runway - Specific Gravity (box empty)"}, {}, slushCase2},
    // Where the climb-limit chart's weight (or an entered one above the climb limit) has a
    // segment that does not climb, the weight shown is the heaviest at which every one does:
    // red, climb limited, and the details say the gradient set it.
    {"first_segment_set_the_climb_weight_with_anti_ice_takeoff_1", T, 1, W::Typed, highField, {}, computedInRed,
     {}, antiIceOnCase1, {"Max TOW Allowed ....... 14740 (lb)", " 1st Segment Gradient .... 0.1 (%)"},
     {"Climb Limited Weight (14740 lb) is the Heaviest Weight with Every Segment Gradient Above 0% (the 1st Segment "
      "Gradient is 0% or Less Above It)"},
     "Climb Limited!"},
    {"entered_weight_above_the_weight_that_climbs_takeoff_2", T, 2, W::Typed, highWarmFieldAt13500, {},
     computedInRed, {}, flapsApproachBleedAndAntiIceOnWeightUsedCase2,
     {"Max TOW Allowed ....... 12473 (lb)", " 1st Segment Gradient .... 0.1 (%)"},
     {"Climb Limited Weight (12473 lb) is the Heaviest Weight"}, "Climb Limited!"},
    {"no_weight_reaches_the_approach_climb_with_ice_landing_1", L, 1, W::Typed, highHotLandingAt12000, {},
     computedInRed, {}, iceAccumulationCase1, {"Max. Wgt. by Climb Req.... < 10000 (lb)"},
     {"No Landing Weight Down to 10000 lb Reaches an Approach Climb Gradient of 1.3%"}},
};

INSTANTIATE_TEST_SUITE_P(Rows, GoNeverGreen, ::testing::ValuesIn(refusedRows),
                         [](const ::testing::TestParamInfo<RefusedRow>& i) { return std::string(i.param.name); });

// The base case of the table is computed in every case of both windows: each row is refused for
// its own value alone.
class GoBaseCase : public CaseGo {};

TEST_P(GoBaseCase, IsComputed)
{
    const RefusedRow& r = GetParam();
    cases::CaseForm& f = start(r);
    f.goButton(r.column).click();
    EXPECT_EQ(computed, 1);
    EXPECT_EQ(f.resultBoxA(r.column).text().toStdString().find("Please check"), std::string::npos)
        << f.resultBoxA(r.column).text().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, GoBaseCase,
                         ::testing::Values(RefusedRow{"takeoff_1", T, 1, W::SettingsFile, {}, {}, {}},
                                           RefusedRow{"takeoff_2", T, 2, W::SettingsFile, {}, {}, {}},
                                           RefusedRow{"takeoff_3", T, 3, W::SettingsFile, {}, {}, {}},
                                           RefusedRow{"landing_1", L, 1, W::SettingsFile, {}, {}, {}},
                                           RefusedRow{"landing_2", L, 2, W::SettingsFile, {}, {}, {}},
                                           RefusedRow{"landing_3", L, 3, W::SettingsFile, {}, {}, {}}),
                         [](const ::testing::TestParamInfo<RefusedRow>& i) { return std::string(i.param.name); });

}  // namespace
