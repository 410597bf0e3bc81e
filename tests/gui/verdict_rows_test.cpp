// What case 1 of the takeoff and landing windows says after Go, through the aircraft's charts:
// positive climb gradients keep the all-clear, a wet or contaminated runway is given no
// less runway than dry and a contaminated one no less than wet (takeoff and landing), bleed air
// on no less than bleed air off, the landing climb weight is one the approach
// climb allows, and the details say in plain words where a figure came from. One table over
// both windows: each row types a case as a pilot does, presses Go and reads the label, box A
// (and the case's kept text A, which the reports print) and the details window.
#include "options_support.h"

#include "windows/landing/formdetails.h"

#include <array>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr ui::Color red = 0xFF;
constexpr ui::Color green = 0x8000;

struct VerdictRow {
    std::string name;
    MainWindow window;
    std::array<const char*, 16> items;  // items 1..15 of case 1; index 0 unused
    std::function<void(cases::CaseForm&)> options;
    const char* caption;
    ui::Color color;
    std::vector<std::string> boxAHolds;
    std::vector<std::string> detailsHold;
    std::vector<std::string> detailsNever;
};

void PrintTo(const VerdictRow& r, std::ostream* os) { *os << r.name; }

class Verdicts : public OptionsTest, public ::testing::WithParamInterface<VerdictRow> {
protected:
    cases::CaseForm& computed(const VerdictRow& row)
    {
        AppState& s = App();
        s.MaxTOWeight = s.MaxLandWeight = 15000;
        s.MinTOWeight = s.MinLandWeight = 10000;
        s.FormInUse = row.window == MainWindow::Takeoff ? "Takeoff" : "Landing";
        cases::CaseForm& f = row.window == MainWindow::Takeoff ? static_cast<cases::CaseForm&>(takeoff())
                                                               : static_cast<cases::CaseForm&>(landing());
        f.show();
        for (int k = 1; k <= item::Count; ++k) f.inputs(1)(k).setText(row.items[k]);
        if (row.options) row.options(f);
        if (row.window == MainWindow::Takeoff) takeoff().CommandGo1.click();
        else landing().CommandGo1.click();
        return f;
    }
};

TEST_P(Verdicts, LabelBoxAndDetails)
{
    const VerdictRow& row = GetParam();
    cases::CaseForm& f = computed(row);
    EXPECT_EQ(f.warningLabel(1).caption().toStdString(), row.caption);
    EXPECT_EQ(f.warningLabel(1).foreColor(), row.color);
    const std::string boxA = f.resultBoxA(1).text().toStdString();
    // What the reports print: the case's kept text A.
    const std::string& kept = row.window == MainWindow::Takeoff ? App().TOOutA[1] : App().LandOutA[1];
    for (const std::string& h : row.boxAHolds) {
        EXPECT_NE(boxA.find(h), std::string::npos) << h << "\n" << boxA;
        EXPECT_NE(kept.find(h), std::string::npos) << h << "\n" << kept;
    }

    if (row.window == MainWindow::Takeoff) takeoff().mnuDetails.click();
    else landing().mnuDetails.click();
    ASSERT_TRUE(ui::formVisible<FormDetails>());
    const std::string details = ui::form<FormDetails>().RTBoxDetails.text().toStdString();
    EXPECT_EQ(details.rfind(row.window == MainWindow::Takeoff ? "TAKEOFF - 1\r\n\r\n" : "LANDING - 1\r\n\r\n", 0), 0u)
        << details;
    for (const std::string& h : row.detailsHold) EXPECT_NE(details.find(h), std::string::npos) << h << "\n" << details;
    for (const std::string& n : row.detailsNever) EXPECT_EQ(details.find(n), std::string::npos) << n << "\n" << details;
}

Form1T& asTakeoff(cases::CaseForm& f) { return static_cast<Form1T&>(f); }
Form1L& asLanding(cases::CaseForm& f) { return static_cast<Form1L&>(f); }

// Takeoff case 1 at 9000 ft on a runway of 12028 ft, 29.92, calm.
constexpr std::array<const char*, 16> highField = {"", "9000", "270", "12028", "0", "0", "0", "29.92", "10",
                                                   "270", "0", "0", "0", "0", "0", "15000"};
// A level runway of 7111 ft at 9070 ft (KTEX 27's elevation), 29.92, 0 degC, calm, 13500 lb.
constexpr std::array<const char*, 16> highSnowField = {"", "9070", "270", "7111", "0", "0", "0", "29.92", "0",
                                                "270", "0", "0", "0", "0", "0", "13500"};

std::array<const char*, 16> withItem(std::array<const char*, 16> items, int k, const char* text)
{
    items[k] = text;
    return items;
}

void compactedSnowFlapsApproachUse(cases::CaseForm& f)
{
    Form1T& t = asTakeoff(f);
    t.Combo1.setListIndex(runway::CompactedSnow);
    t.OptionFlaps2.setValue(true);
    t.Option1Bld1.setValue(true);
    t.CheckWeight(1).setValue(1);
}

// Takeoff case 1 at 3000 ft on a level runway of 3500 ft, 29.92, -10 degC, calm.
constexpr std::array<const char*, 16> shortColdField = {"", "3000", "270", "3500", "0", "0", "0", "29.92", "-10",
                                                        "270", "0", "0", "0", "0", "0", "15000"};
// Takeoff case 1 at 10000 ft, 29.92, -45 degC, 30 kt of headwind, 8000 ft of runway.
constexpr std::array<const char*, 16> coldHighHeadwind = {"", "10000", "270", "8000", "0", "0", "0", "29.92", "-45",
                                                          "270", "30", "0", "0", "0", "0", "15000"};

// Takeoff case 1 at sea level on 8000 ft of runway heading 270, 29.92, -20 degC, wind 090/10, 13500 lb.
constexpr std::array<const char*, 16> coldTailwindField = {"", "0", "270", "8000", "0", "0", "0", "29.92", "-20",
                                                           "90", "10", "0", "0", "0", "0", "13500"};

void wetFlapsUpUse(cases::CaseForm& f)
{
    Form1T& t = asTakeoff(f);
    t.Combo1.setListIndex(runway::Wet);
    t.OptionFlaps1.setValue(true);
    t.Option1Bld1.setValue(true);
    t.CheckWeight(1).setValue(1);
}

void compactedSnowFlapsApproach(cases::CaseForm& f)
{
    Form1T& t = asTakeoff(f);
    t.Combo1.setListIndex(runway::CompactedSnow);
    t.OptionFlaps2.setValue(true);
    t.Option1Bld1.setValue(true);
}

void flapsApproachBleedOn(cases::CaseForm& f)
{
    Form1T& t = asTakeoff(f);
    t.OptionFlaps2.setValue(true);
    t.Option1Bld2.setValue(true);
}

// Landing case 1: a runway of 8000 ft heading 360, 29.92.
std::array<const char*, 16> landingCase(const char* elevation, const char* oat, const char* windSpeed,
                                        const char* weight)
{
    return {"", elevation, "360", "8000", "0", "0", "0", "29.92", oat, "360", windSpeed, "0", "0", "0", "0", weight};
}

void compactedSnowAntiIceOn(cases::CaseForm& f)
{
    asLanding(f).Combo1.setListIndex(runway::CompactedSnow);
    asLanding(f).OptionEAI2.setValue(true);
}

void iceAccumulation(cases::CaseForm& f) { asLanding(f).OptionEAI3.setValue(true); }

void vrefPlus10(cases::CaseForm& f) { asLanding(f).Option1Vref10.setValue(true); }

const VerdictRow verdictRows[] = {
    // The takeoff rows of a climb gradient at or below zero stand in the table of what Go never
    // shows green (go_never_green_test.cpp).
    {"takeoff_positive_gradients_keep_the_all_clear", MainWindow::Takeoff, withItem(highField, 1, "0"), nullptr,
     "Weight Not Limited!", green, {"Max TOW Allowed ....... 15000 (lb)"}, {"Weight is not limited"},
     {"Zero or Less", "Dry Runway"}},
    // At 9070 ft the wet runway needs more than the dry one: compacted snow gets the wet figure.
    {"takeoff_compacted_snow_gets_the_wet_field_length", MainWindow::Takeoff, highSnowField, compactedSnowFlapsApproachUse,
     "Weight Not Limited!", green, {"T.O. Field Length .....  5665 (ft)"},
     {"T.O. Field Length is the Wet Runway Field Length (Compacted Snow Chart: 4776 ft): a Contaminated Runway "
      "Never Needs Less Than a Wet One"},
     {"Max TOW Allowed is Limited", "Dry Runway Field Length"}},
    {"takeoff_compacted_snow_weight_limited_by_the_wet_runway_high", MainWindow::Takeoff,
     withItem(highSnowField, 3, "5200"), compactedSnowFlapsApproach, "Field Length Limited!", red,
     {"Max TOW Allowed ....... 10847 (lb)"},
     {"T.O. Field Length is the Wet Runway Field Length (Compacted Snow Chart: ",
      "Max TOW Allowed is Limited by the Wet Runway Field Length"},
     {}},
    // Sea level, -20 degC, 10 kt of tailwind: the wet runway's chart reads 3885 ft, the dry one 4052 ft.
    {"takeoff_wet_runway_gets_the_dry_field_length", MainWindow::Takeoff, coldTailwindField, wetFlapsUpUse,
     "Weight Not Limited!", green, {"T.O. Field Length .....  4052 (ft)"},
     {"T.O. Field Length is the Dry Runway Field Length (Wet Runway Chart: 3885 ft): a Wet or Contaminated Runway "
      "Never Needs Less Than a Dry One"},
     {"Max TOW Allowed is Limited"}},
    // A compacted-snow runway never allows more weight than a wet one: 11874 lb as on the wet
    // runway, where its own chart reads 2862 ft and once gave 15000 lb under the all-clear.
    {"takeoff_compacted_snow_weight_limited_by_the_wet_runway", MainWindow::Takeoff, shortColdField,
     compactedSnowFlapsApproach, "Field Length Limited!", red,
     {"Max TOW Allowed ....... 11874 (lb)", "T.O. Field Length .....  3500 (ft)"},
     {"T.O. Field Length is the Wet Runway Field Length (Compacted Snow Chart: 2862 ft): a Contaminated Runway "
      "Never Needs Less Than a Wet One",
      "Max TOW Allowed is Limited by the Wet Runway Field Length"},
     {"Weight is not limited", "Dry Runway"}},
    // Bleed air on never needs less runway than bleed air off: the quoted wind factors read bleed
    // on 3322 ft here, bleed off 3458 ft.
    {"takeoff_bleed_on_gets_the_bleed_off_field_length", MainWindow::Takeoff, coldHighHeadwind, flapsApproachBleedOn,
     "Weight Not Limited!", green, {"T.O. Field Length .....  3458 (ft)"},
     {"Weight is not limited",
      "T.O. Field Length is the Bleed Air Off Field Length (Bleed Air On Chart: 3322 ft): Bleed Air On Never Needs "
      "Less Runway Than Bleed Air Off"},
     {"Max TOW Allowed is Limited"}},
    // "Use" ticked with a weight above the limit: the figures are the limit's, and the window,
    // the details and the card say the weight entered was not the one computed. The wet
    // runway's field length stands beside the compacted-snow chart's speeds, and says so.
    {"takeoff_entered_weight_above_the_field_limit", MainWindow::Takeoff, withItem(shortColdField, 15, "14800"),
     compactedSnowFlapsApproachUse, "Field Length Limited!", red,
     {"Max TOW Allowed ....... 11874 (lb)", "\r\nEntered 14800 lb: above the limit,\r\nnot the weight computed.\r\n"},
     {"Entered Weight (14800 lb) is More than Max TOW Allowed (11874 lb): the Figures are for 11874 lb, Not the "
      "Entered Weight",
      "V1, VR and V2 are the Compacted Snow Chart's: the Wet Runway Sets Only the T.O. Field Length"},
     {"Takeoff Weight ...."}},
    {"takeoff_entered_weight_below_every_limit_is_not_said_above", MainWindow::Takeoff,
     withItem(shortColdField, 15, "11000"), compactedSnowFlapsApproachUse, "Weight Not Limited!", green,
     {"Takeoff Weight ........ 11000 (lb)"}, {}, {"is More than Max TOW Allowed", "above the limit"}},
    // No chart credits a stopway or a clearway: the same figures as without them, and box A
    // says so.
    {"takeoff_stopway_and_clearway_change_no_figure", MainWindow::Takeoff,
     withItem(withItem(shortColdField, 4, "2000"), 5, "800"), compactedSnowFlapsApproach, "Field Length Limited!",
     red,
     {"Max TOW Allowed ....... 11874 (lb)", "T.O. Field Length .....  3500 (ft)",
      "Stopway/clearway: no chart credits\r\nthem; they change no figure.\r\n"},
     {}, {}},
    // No chart gives the landing distances at Vref+10, which only lengthen them: "n/a", why, and
    // no all-clear on the distances at Vref.
    {"landing_vref_plus_10_distances_are_not_available", MainWindow::Landing, landingCase("710", "-8", "15", "14000"),
     vrefPlus10, "Field Length Not Checked!", red,
     {"Actual Dist. Flaps Down     n/a\r\nActual Dist. Flaps UP...... n/a", "Land. Distance ...... n/a",
      "Vref+10: no chart gives its effect,\r\nso the distances are n/a.\r\n"},
     {"Field Length Not Checked!\r\nLanding Distances at Vref+10 Are Not Known: No Chart Gives Them",
      "Landing Distances are n/a: No Chart Gives the Effect of Vref+10"},
     {"Weight is not limited"}},
    // A runway the airport database fills longer than the landing charts cover is computed at
    // their longest, which only makes the checks harder, and the window says so.
    {"landing_runway_longer_than_the_charts_is_checked_at_their_longest", MainWindow::Landing,
     withItem(landingCase("5431", "15", "0", "12000"), 3, "16000"), nullptr, "Weight Not Limited!", green,
     {"Runway taken as 15000 ft, the longest\r\nthe landing charts cover.\r\n"},
     {"Weight is not limited",
      "Runway Length (16000 ft) is Taken as 15000 ft, the Longest the Landing Charts Cover: the Runway Checks Are "
      "Harder, Never Easier"},
     {"Please check the following"}},
    // No chart gives the one-engine-inoperative distance on compacted snow: "n/a", and why.
    {"landing_compacted_snow_one_engine_line_is_not_available", MainWindow::Landing,
     landingCase("710", "-8", "15", "14000"), compactedSnowAntiIceOn, "Weight Not Limited!", green,
     {"One Engine Inoperative:\r\nLand. Distance ...... n/a"},
     {"Weight is not limited", "One Engine Inoperative Land. Distance is n/a: No Chart Gives It on Compacted Snow"},
     {}},
    {"landing_compacted_snow_gets_the_wet_distance", MainWindow::Landing, landingCase("710", "-8", "15", "14000"),
     compactedSnowAntiIceOn, "Weight Not Limited!", green, {"Actual Landing Distance .. 2670 (ft)"},
     {"Weight is not limited\r\n\r\nActual Landing Distance is the Wet Runway Distance (Compacted Snow Chart: 2467 "
      "ft): a Contaminated Runway Never Needs Less Than a Wet One",
      "Land. Distance Flaps UP is the Wet Runway Distance"},
     {}},
    {"landing_ice_accumulation_5000ft_0C_climb_weight_by_approach_gradient", MainWindow::Landing,
     landingCase("5000", "0", "0", "15000"), iceAccumulation, "Please See Details", red,
     {"Max. Wgt. by Climb Req.... 13355 (lb)"},
     {"Max. Weight by Climb Requirement (13355 lb) is Set by the Approach Climb Gradient of 1.3%, Not by the "
      "Climb-Limit Chart",
      "Landing Weight (15000 lb) is More than Max. Weight by Climb Requirement (13355 lb)"},
     {"Weight is not limited"}},
    {"landing_ice_accumulation_8000ft_minus5C_climb_weight_by_approach_gradient", MainWindow::Landing,
     landingCase("8000", "-5", "0", "15000"), iceAccumulation, "Please See Details", red,
     {"Max. Wgt. by Climb Req.... 12593 (lb)"},
     {"Max. Weight by Climb Requirement (12593 lb) is Set by the Approach Climb Gradient of 1.3%"},
     {"Weight is not limited"}},
    {"landing_ice_accumulation_10000ft_20C_no_weight_reaches_the_approach_gradient", MainWindow::Landing,
     landingCase("10000", "20", "0", "12000"), iceAccumulation, "Please See Details", red,
     {"Max. Wgt. by Climb Req.... < 10000 (lb)"},
     {"Climb Limited!\r\nNo Landing Weight Down to 10000 lb Reaches an Approach Climb Gradient of 1.3%"},
     {"Weight is not limited", "Set by the Approach Climb Gradient"}},
};

INSTANTIATE_TEST_SUITE_P(BothWindows, Verdicts, ::testing::ValuesIn(verdictRows),
                         [](const ::testing::TestParamInfo<VerdictRow>& i) { return i.param.name; });

}  // namespace
