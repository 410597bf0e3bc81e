// The one judgement of a computed loading: which limits it breaks, by how much, and the texts
// every view shows of it, a figure beyond its limit to the decimals that show it beyond.
#include "core/appstate.h"
#include "core/cabin_configs.h"
#include "core/numbers.h"
#include "weightbalance/wb_files.h"
#include "weightbalance/wb_request.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <iterator>
#include <random>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Every state at 12000 lb and 200 in, inside limits of 193 and 208 in; the aircraft's maxima;
// baggage station 2 the tailcone.
AppState withinLimits()
{
    AppState s;
    s.MaxRampWeight = 15100;
    s.MaxTOWeight = 15000;
    s.MaxLandWeight = 14000;
    s.MaxZFWeight = 12500;
    s.NumBaggs = 3;
    for (double* w : {&s.WBRampWeight, &s.WBTOWeight, &s.WBLandWeight, &s.WBZFWeight}) *w = 12000;
    for (double* cg : {&s.WBRampCG, &s.WBTOCG, &s.WBLandCG, &s.WBZFCG}) *cg = 200;
    for (double* fwd : {&s.WBRampFwdLimit, &s.WBTOFwdLimit, &s.WBLandFwdLimit, &s.WBZFFwdLimit}) *fwd = 193;
    for (double* aft : {&s.WBRampAftLimit, &s.WBTOAftLimit, &s.WBLandAftLimit, &s.WBZFAftLimit}) *aft = 208;
    return s;
}

// The passenger cabin's baggage rows as installed: aft cabin, tailcone, nose.
wb::BaggageRows passengerRows()
{
    wb::BaggageRows r;
    r.inUse = 3;
    r.names[1] = "Aft Cabin Baggage", r.arms[1] = 315;
    r.names[2] = "Tailcone Baggage", r.arms[2] = 355;
    r.names[3] = "Nose Baggage", r.arms[3] = 60;
    return r;
}

std::vector<wb::Compartment> tailconeAtStation2()
{
    return wb::StatedCompartments(wb::PlaceTailcone("Config1", passengerRows()));
}

struct VerdictRow {
    const char* name;
    std::function<void(AppState&)> change;
    std::vector<std::string> lines;  // none: within every limit
    std::string goMessage;
    std::string zeroFuelWeight, zeroFuelCG, zeroFuelFwd;  // as the boxes and legend show them
};

void PrintTo(const VerdictRow& r, std::ostream* os) { *os << r.name; }

class WBVerdict : public ::testing::TestWithParam<VerdictRow> {};

TEST_P(WBVerdict, OneJudgementForMarksLinesAndMessage)
{
    const VerdictRow& row = GetParam();
    AppState s = withinLimits();
    row.change(s);
    const wb::Verdict v = wb::Judge(s, tailconeAtStation2());
    EXPECT_EQ(v.lines(), row.lines);
    EXPECT_EQ(v.withinLimits(), row.lines.empty());
    EXPECT_EQ(wb::MarksOf(v).warning(), !row.lines.empty());
    EXPECT_EQ(v.goMessage(), row.goMessage);
    EXPECT_EQ(v.zeroFuel.weightText, row.zeroFuelWeight);
    EXPECT_EQ(v.zeroFuel.cgText, row.zeroFuelCG);
    EXPECT_EQ(v.zeroFuel.fwdText, row.zeroFuelFwd);
    EXPECT_EQ(wb::MarksOf(v).zeroFuelWeight, row.zeroFuelWeight);
}

const VerdictRow verdictRows[] = {
    {"within_every_limit", [](AppState&) {}, {}, "", "12000", "200", "193"},
    {"on_every_limit", [](AppState& s) {
         s.WBZFWeight = 12500, s.WBZFCG = 193, s.WBTOWeight = 15000, s.WBRampWeight = 15100, s.WBLandCG = 208;
         s.BaggWeight[2] = 1000;
     }, {}, "", "12500", "193", "193"},
    {"zero_fuel_weight_0_04_over", [](AppState& s) { s.WBZFWeight = 12500.04; },
     {"Zero Fuel Weight 12500.04 lb: 0.04 lb above its maximum of 12500 lb"}, "Zero Fuel Weight 12500.04 lb: 0.04 lb above its maximum of 12500 lb", "12500.04", "200", "193"},
    {"zero_fuel_weight_0_04_under", [](AppState& s) { s.WBZFWeight = 8999.96; },
     {"Zero Fuel Weight 8999.96 lb: 0.04 lb below the CG envelope's least weight of 9000 lb"},
     "Zero Fuel Weight 8999.96 lb: 0.04 lb below the CG envelope's least weight of 9000 lb", "8999.96", "200", "193"},
    // A figure beyond its limit reads as computed, however much it is beyond.
    {"zero_fuel_weight_0_6_over", [](AppState& s) { s.WBZFWeight = 12500.6; },
     {"Zero Fuel Weight 12500.6 lb: 0.6 lb above its maximum of 12500 lb"}, "Zero Fuel Weight 12500.6 lb: 0.6 lb above its maximum of 12500 lb", "12500.6", "200", "193"},
    {"zero_fuel_weight_1_over", [](AppState& s) { s.WBZFWeight = 12501; },
     {"Zero Fuel Weight 12501 lb: 1 lb above its maximum of 12500 lb"}, "Zero Fuel Weight 12501 lb: 1 lb above its maximum of 12500 lb", "12501", "200", "193"},
    {"takeoff_weight_0_5_over", [](AppState& s) { s.WBTOWeight = 15000.5; },
     {"Takeoff Weight 15000.5 lb: 0.5 lb above its maximum of 15000 lb"}, "Takeoff Weight 15000.5 lb: 0.5 lb above its maximum of 15000 lb", "12000", "200", "193"},
    {"ramp_weight_0_5_over", [](AppState& s) { s.WBRampWeight = 15100.5; },
     {"Ramp Weight 15100.5 lb: 0.5 lb above its maximum of 15100 lb"},
     "MAX. RAMP WEIGHT EXCEEDED BY 0.5 lbs\r\nCurrent Ramp Weight = 15100.5 lb!", "12000", "200", "193"},
    {"zero_fuel_weight_0_5_under", [](AppState& s) { s.WBZFWeight = 8999.5; },
     {"Zero Fuel Weight 8999.5 lb: 0.5 lb below the CG envelope's least weight of 9000 lb"},
     "Zero Fuel Weight 8999.5 lb: 0.5 lb below the CG envelope's least weight of 9000 lb", "8999.5", "200", "193"},
    // A sum of typed weights carries the noise of binary fractions (10630 - 630.4).
    {"zero_fuel_weight_a_sum_0_6_over", [](AppState& s) { s.WBZFWeight = 13131.0 - 630.4; },
     {"Zero Fuel Weight 12500.6 lb: 0.6 lb above its maximum of 12500 lb"}, "Zero Fuel Weight 12500.6 lb: 0.6 lb above its maximum of 12500 lb", "12500.6", "200", "193"},
    {"takeoff_weight_0_04_over", [](AppState& s) { s.WBTOWeight = 15000.04; },
     {"Takeoff Weight 15000.04 lb: 0.04 lb above its maximum of 15000 lb"}, "Takeoff Weight 15000.04 lb: 0.04 lb above its maximum of 15000 lb", "12000", "200", "193"},
    {"ramp_weight_0_04_over", [](AppState& s) { s.WBRampWeight = 15100.04; },
     {"Ramp Weight 15100.04 lb: 0.04 lb above its maximum of 15100 lb"},
     "MAX. RAMP WEIGHT EXCEEDED BY 0.04 lbs\r\nCurrent Ramp Weight = 15100.04 lb!", "12000", "200", "193"},
    {"zero_fuel_cg_a_ten_thousandth_forward", [](AppState& s) { s.WBZFCG = 192.8999, s.WBZFFwdLimit = 192.9; },
     {"Zero Fuel CG 192.8999 in.: 0.0001 in. forward of its limit of 192.9 in."}, "Zero Fuel CG 192.8999 in.: 0.0001 in. forward of its limit of 192.9 in.", "12000", "192.8999", "192.9"},
    {"zero_fuel_cg_on_its_limit_reads_as_it", [](AppState& s) { s.WBZFCG = 195.03, s.WBZFFwdLimit = 195.03; }, {},
     "", "12000", "195", "195"},
    {"zero_fuel_cg_beyond_by_less_than_the_last_decimal", [](AppState& s) { s.WBZFCG = 192.89999; s.WBZFFwdLimit = 192.9; },
     {"Zero Fuel CG 192.8999 in.: 0.0001 in. forward of its limit of 192.9 in."}, "Zero Fuel CG 192.8999 in.: 0.0001 in. forward of its limit of 192.9 in.", "12000", "192.8999", "192.9"},
    {"landing_cg_aft", [](AppState& s) { s.WBLandCG = 208.26; },
     {"Landing CG 208.26 in.: 0.26 in. aft of its limit of 208 in."}, "Landing CG 208.26 in.: 0.26 in. aft of its limit of 208 in.", "12000", "200", "193"},
    // A quotient reads as computed at no decimals: the fewest that show it beyond.
    {"landing_cg_aft_a_quotient", [](AppState& s) { s.WBLandCG = 2498.0 / 12.0; },
     {"Landing CG 208.2 in.: 0.2 in. aft of its limit of 208 in."}, "Landing CG 208.2 in.: 0.2 in. aft of its limit of 208 in.", "12000", "200", "193"},
    {"ramp_cg_forward_of_its_limit", [](AppState& s) { s.WBRampCG = 199.616, s.WBRampFwdLimit = 199.65; },
     {"Ramp CG 199.616 in.: 0.034 in. forward of its limit of 199.65 in."},
     "Ramp CG 199.616 in.: 0.034 in. forward of its limit of 199.65 in.", "12000", "200", "193"},
    {"ramp_cg_a_quotient_forward_of_its_limit", [](AppState& s) { s.WBRampCG = 598.85 / 3, s.WBRampFwdLimit = 199.65; },
     {"Ramp CG 199.62 in.: 0.03 in. forward of its limit of 199.65 in."},
     "Ramp CG 199.62 in.: 0.03 in. forward of its limit of 199.65 in.", "12000", "200", "193"},
    {"tailcone_over_its_stated_maximum", [](AppState& s) { s.BaggWeight[1] = 500, s.BaggWeight[2] = 1100; },
     {"Tailcone Baggage 1100 lb: 100 lb above its maximum of 1000 lb"},
     "Tailcone Baggage 1100 lb: 100 lb above its maximum of 1000 lb", "12000", "200", "193"},
    {"tailcone_0_5_over", [](AppState& s) { s.BaggWeight[2] = 1000.5; },
     {"Tailcone Baggage 1000.5 lb: 0.5 lb above its maximum of 1000 lb"},
     "Tailcone Baggage 1000.5 lb: 0.5 lb above its maximum of 1000 lb", "12000", "200", "193"},
    {"tailcone_0_04_over", [](AppState& s) { s.BaggWeight[2] = 1000.04; },
     {"Tailcone Baggage 1000.04 lb: 0.04 lb above its maximum of 1000 lb"},
     "Tailcone Baggage 1000.04 lb: 0.04 lb above its maximum of 1000 lb", "12000", "200", "193"},
};

INSTANTIATE_TEST_SUITE_P(Loadings, WBVerdict, ::testing::ValuesIn(verdictRows),
                         [](const ::testing::TestParamInfo<VerdictRow>& i) { return std::string(i.param.name); });

// The tailcone compartment is the station each configuration has for it, as installed:
// found by its number, whatever the loadmaster names it, and only while it is in use.
class WBCompartments : public ::testing::TestWithParam<std::size_t> {};

TEST_P(WBCompartments, TheInstalledTailconeStation)
{
    const std::size_t i = GetParam();
    const std::string config(ConfigNames[i]);
    const int station = TailconeBaggageStation[i];
    const auto lines = wb::ReadValueLines(std::string(TAVRIN_SOURCE_DIR) + "/data/WBconfig" + std::to_string(i + 1) +
                                              ".txt",
                                          wb::ConfigLineCount);
    ASSERT_TRUE(lines);
    const wb::CabinRecord cabin = wb::ReadCabinRecord(*lines);
    EXPECT_EQ(cabin.baggName[station], "Tailcone Baggage");
    EXPECT_EQ(cabin.baggArm[station], "355");

    wb::BaggageRows rows;
    rows.inUse = MaxBaggs;
    for (int j = 1; j <= MaxBaggs; ++j) {
        rows.names[j] = cabin.baggName[j].value_or("");
        rows.arms[j] = wb::WholeTextNumber(cabin.baggArm[j].value_or(""));
    }
    const wb::TailconePlace place = wb::PlaceTailcone(config, rows);
    EXPECT_EQ(place.station, station);
    EXPECT_TRUE(place.held());
    // Every spare row shipped aft beside the tailcone (340 to 370 in), once put in use, lies in
    // it and shares its maximum; the aft cabin baggage (315 in) and a row at 330 in do not.
    std::vector<int> tailcone{station};
    for (int j = 1; j <= MaxBaggs; ++j)
        if (j != station && *rows.arms[j] >= 340 && *rows.arms[j] <= 370) tailcone.push_back(j);
    const std::vector<wb::Compartment> c = wb::StatedCompartments(place);
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].name.rfind("Tailcone Baggage + Baggage ", 0), 0u) << c[0].name;
    EXPECT_EQ(c[0].maxWeight, 1000);
    EXPECT_EQ(c[0].baggs, tailcone);
    rows.inUse = station;
    const std::vector<wb::Compartment> installed = wb::StatedCompartments(wb::PlaceTailcone(config, rows));
    ASSERT_EQ(installed.size(), 1u);
    EXPECT_EQ(installed[0].name, "Tailcone Baggage");
    EXPECT_EQ(installed[0].baggs, std::vector<int>{station});
    rows.inUse = station - 1;
    EXPECT_TRUE(wb::StatedCompartments(wb::PlaceTailcone(config, rows)).empty());
}

INSTANTIATE_TEST_SUITE_P(Configurations, WBCompartments, ::testing::Range<std::size_t>(0, ConfigNames.size()),
                         [](const ::testing::TestParamInfo<std::size_t>& i) {
                             return std::string(ConfigNames[i.param]);
                         });

TEST(WBCompartmentsOfNoConfiguration, None)
{
    const wb::TailconePlace place = wb::PlaceTailcone("Config5", passengerRows());
    EXPECT_EQ(place.station, 0);
    EXPECT_TRUE(wb::StatedCompartments(place).empty());
    EXPECT_EQ(wb::TailconeNote(place), "");
    EXPECT_EQ(wb::TailconeMovedMessage(place), "");
}

// The tailcone held to its maximum on any desktop: the station is found by its number, and
// nothing of the judgement follows the desktop's locale (a Turkish one lowers "I" to a
// dotless letter, a German one writes numbers with a decimal comma).
class WBCompartmentsUnderLocale : public ::testing::TestWithParam<const char*> {};

TEST_P(WBCompartmentsUnderLocale, TailconeOverItsMaximum)
{
    const std::string before = std::setlocale(LC_ALL, nullptr);
    // tools/setup.sh generates these locales on every machine that runs the tests.
    ASSERT_NE(std::setlocale(LC_ALL, GetParam()), nullptr) << GetParam() << " not installed; run tools/setup.sh";
    AppState s = withinLimits();
    s.BaggWeight[2] = 1050;
    const wb::Verdict v = wb::Judge(s, tailconeAtStation2());
    std::setlocale(LC_ALL, before.c_str());
    EXPECT_EQ(v.lines(), std::vector<std::string>{"Tailcone Baggage 1050 lb: 50 lb above its maximum of 1000 lb"});
}

INSTANTIATE_TEST_SUITE_P(Desktops, WBCompartmentsUnderLocale,
                         ::testing::Values("C", "tr_TR.UTF-8", "tr_TR.ISO-8859-9", "de_DE.UTF-8"),
                         [](const ::testing::TestParamInfo<const char*>& i) {
                             std::string n = i.param;
                             for (char& c : n)
                                 if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) c = '_';
                             return n;
                         });

// Which row the tailcone maximum is held on, for the cabins and layouts a loadmaster makes:
// the configuration's station while the rows agree with it, named as it shows; a layout that
// moved the tailcone holds no row to it (Go and Save refuse it, naming both rows).
struct LayoutRow {
    const char* name;
    const char* config;
    std::function<void(wb::BaggageRows&)> change;  // on the passenger rows
    int station;                                   // held on; 0: on none
    int movedTo;                                   // the row that reads as the tailcone instead
    const char* line;  // the limit line of 1037.29 lb on the station held ("" for none)
    std::vector<int> joined = {};  // other rows the arm puts in the tailcone, held with it
};

void PrintTo(const LayoutRow& r, std::ostream* os) { *os << r.name; }

class WBTailconeLayouts : public ::testing::TestWithParam<LayoutRow> {};

TEST_P(WBTailconeLayouts, HeldOnTheRowTheConfigurationHasOrRefused)
{
    const LayoutRow& row = GetParam();
    wb::BaggageRows rows = passengerRows();
    row.change(rows);
    const wb::TailconePlace place = wb::PlaceTailcone(row.config, rows);
    EXPECT_EQ(place.held() ? place.station : 0, row.station);
    EXPECT_EQ(place.movedTo, row.movedTo);
    EXPECT_EQ(place.joined, row.joined);
    EXPECT_EQ(wb::TailconeMovedMessage(place).empty(), row.movedTo == 0);
    // The note both windows show names the station the configuration holds to the maximum.
    EXPECT_NE(wb::TailconeNote(place).find("Baggage Station " + std::to_string(place.station)), std::string::npos);

    // Every row of the cabin loaded beyond the maximum (weights off any grid): only the row
    // held is named, as it shows.
    AppState s = withinLimits();
    s.NumBaggs = rows.inUse;
    for (int j = 1; j <= MaxBaggs; ++j) s.BaggWeight[j] = j == place.station ? 1037.29 : 1093.61;
    const wb::Verdict v = wb::Judge(s, wb::StatedCompartments(place));
    const std::vector<std::string> lines = v.lines();
    if (*row.line) {
        EXPECT_EQ(lines, std::vector<std::string>{row.line});
        std::vector<int> marked{row.station};
        marked.insert(marked.end(), row.joined.begin(), row.joined.end());
        EXPECT_EQ(wb::MarksOf(v).baggsOver, marked);
    } else {
        EXPECT_TRUE(lines.empty());
        EXPECT_TRUE(wb::MarksOf(v).baggsOver.empty());
    }
}

const LayoutRow layoutRows[] = {
    {"passenger_as_installed", "Config1", [](wb::BaggageRows&) {}, 2, 0,
     "Tailcone Baggage 1037.29 lb: 37.29 lb above its maximum of 1000 lb"},
    {"tailcone_remeasured_off_its_arm", "Config1", [](wb::BaggageRows& r) { r.arms[2] = 356.37; }, 2, 0,
     "Tailcone Baggage 1037.29 lb: 37.29 lb above its maximum of 1000 lb"},
    // A row the arm puts in the tailcone shares its maximum, whatever it is named, beside a
    // station named for the tailcone too.
    {"another_row_at_the_tailcone_arm_beside_it", "Config1", [](wb::BaggageRows& r) { r.arms[3] = 355; }, 2, 0,
     "Tailcone Baggage + Nose Baggage 2130.9 lb: 1130.9 lb above its maximum of 1000 lb", {3}},
    {"aft_cabin_baggage_moved_to_350", "Config1", [](wb::BaggageRows& r) { r.arms[1] = 350; }, 2, 0,
     "Tailcone Baggage + Aft Cabin Baggage 2130.9 lb: 1130.9 lb above its maximum of 1000 lb", {1}},
    {"aft_cabin_baggage_at_the_edge_of_reach_aft_of_it", "Config1", [](wb::BaggageRows& r) { r.arms[1] = 335.01; },
     2, 0, "Tailcone Baggage + Aft Cabin Baggage 2130.9 lb: 1130.9 lb above its maximum of 1000 lb", {1}},
    {"aft_cabin_baggage_half_way_is_not_the_tailcone", "Config1", [](wb::BaggageRows& r) { r.arms[1] = 335; }, 2, 0,
     "Tailcone Baggage 1037.29 lb: 37.29 lb above its maximum of 1000 lb"},
    {"two_rows_beside_the_tailcone", "Config4",
     [](wb::BaggageRows& r) {
         r.inUse = 4;
         r.names[3] = "Rear", r.arms[3] = 352.6;
         r.names[4] = "Baggage 4", r.arms[4] = 360;
     }, 2, 0,
     "Tailcone Baggage + Rear + Baggage 4 3224.51 lb: 2224.51 lb above its maximum of 1000 lb", {3, 4}},
    {"renamed_in_german", "Config1", [](wb::BaggageRows& r) { r.names[2] = "Heckgep\xC3\xA4" "ck"; }, 2, 0,
     "Heckgep\xC3\xA4" "ck 1037.29 lb: 37.29 lb above its maximum of 1000 lb"},
    {"renamed_in_capitals", "Config1", [](wb::BaggageRows& r) { r.names[2] = "TAIL-CONE"; }, 2, 0,
     "TAIL-CONE 1037.29 lb: 37.29 lb above its maximum of 1000 lb"},
    {"unnamed_in_an_old_file", "Config1", [](wb::BaggageRows& r) { r.names[2] = "  "; }, 2, 0,
     "Baggage Station 2 1037.29 lb: 37.29 lb above its maximum of 1000 lb"},
    {"not_in_use", "Config1", [](wb::BaggageRows& r) { r.inUse = 1; }, 0, 0, ""},
    {"names_swapped", "Config1",
     [](wb::BaggageRows& r) { std::swap(r.names[2], r.names[3]); }, 0, 3, ""},
    {"reordered_in_the_other_cabin", "Config4",
     [](wb::BaggageRows& r) {
         r.inUse = 2;
         r.names[1] = "Tailcone Baggage", r.arms[1] = 355;
         r.names[2] = "Aft Cabin Baggage", r.arms[2] = 315;
     }, 0, 1, ""},
    {"reordered_in_german", "Config4",
     [](wb::BaggageRows& r) {
         r.inUse = 2;
         r.names[1] = "Heckgep\xC3\xA4" "ck", r.arms[1] = 355;
         r.names[2] = "Kabine hinten", r.arms[2] = 315;
     }, 0, 1, ""},
    {"passenger_file_copied_to_the_ambulance_cabin", "Config3", [](wb::BaggageRows&) {}, 0, 2, ""},
    {"passenger_file_copied_to_the_cargo_cabin", "Config2", [](wb::BaggageRows&) {}, 0, 2, ""},
    {"a_second_row_named_tailcone", "Config1", [](wb::BaggageRows& r) { r.names[1] = "Tailcone Overflow"; }, 0, 1,
     ""},
    // A name that does not say tailcone: the arm tells, within the tailcone's reach of it.
    {"renamed_and_remeasured", "Config1", [](wb::BaggageRows& r) { r.names[2] = "Tail Baggage", r.arms[2] = 354; }, 2,
     0, "Tail Baggage 1037.29 lb: 37.29 lb above its maximum of 1000 lb"},
    {"reordered_renamed_and_remeasured", "Config4",
     [](wb::BaggageRows& r) {
         r.inUse = 2;
         r.names[1] = "Tail Baggage", r.arms[1] = 354;
         r.names[2] = "Aft Cabin Baggage", r.arms[2] = 315;
     }, 0, 1, ""},
    {"copied_to_the_ambulance_cabin_renamed_and_remeasured", "Config3",
     [](wb::BaggageRows& r) { r.names[2] = "Tail Baggage", r.arms[2] = 356.41; }, 0, 2, ""},
    // Of two rows within reach, the nearer is the tailcone, not the first.
    {"the_row_nearest_the_arm", "Config4",
     [](wb::BaggageRows& r) {
         r.names[1] = "Aft Hold", r.arms[1] = 341.8;
         r.names[2] = "Aft Cabin Baggage", r.arms[2] = 315;
         r.names[3] = "Tail Baggage", r.arms[3] = 357.25;
     }, 0, 3, ""},
    // The station reads as the tailcone by its arm: another row near it shares its maximum.
    {"station_at_the_arm_another_near", "Config4",
     [](wb::BaggageRows& r) {
         r.names[2] = "Hold", r.arms[2] = 355;
         r.names[3] = "Tail Baggage", r.arms[3] = 352.6;
     }, 2, 0, "Hold + Tail Baggage 2130.9 lb: 1130.9 lb above its maximum of 1000 lb", {3}},
    // The station within reach by its arm alone, another row nearer the tailcone's arm: that
    // row is the tailcone, and the station aft cabin baggage beside it (two aft rows a
    // loadmaster makes, 340 and 355 in); holding the station would leave the tailcone unheld.
    {"station_in_reach_another_nearer", "Config4",
     [](wb::BaggageRows& r) {
         r.names[2] = "Aft Baggage 2", r.arms[2] = 340.4;
         r.names[3] = "Tail", r.arms[3] = 355;
     }, 0, 3, ""},
    {"station_in_reach_another_nearer_aft", "Config1",
     [](wb::BaggageRows& r) {
         r.names[2] = "Hold", r.arms[2] = 370.83;
         r.names[3] = "Rear", r.arms[3] = 358.17;
     }, 0, 3, ""},
};

INSTANTIATE_TEST_SUITE_P(Cabins, WBTailconeLayouts, ::testing::ValuesIn(layoutRows),
                         [](const ::testing::TestParamInfo<LayoutRow>& i) { return std::string(i.param.name); });

// Rows whose names do not say tailcone, at arms off any grid, near the tailcone's reach and
// far from it: a row is the tailcone by its arm exactly when it lies nearer the tailcone's arm
// than half the way to the aft cabin baggage, forward or aft. Where the cabin's own station
// sits there, the layout holds; where another row does, it is refused naming that row.
TEST(WBTailconeByArm, RowsOffTheGrid)
{
    std::mt19937 random(20261217);
    std::uniform_real_distribution<double> within(0.001, 0.5), anywhere(150, 560);
    const double edges[] = {wb::TailconeBaggageArm - wb::TailconeArmReach,
                            wb::TailconeBaggageArm + wb::TailconeArmReach};
    const char* const names[] = {"Tail Baggage", "Aft Hold", "Gep\xC3\xA4" "ck hinten", "  ", "Cargo 7"};
    int near = 0, far = 0;
    for (int n = 0; n < 400; ++n) {
        double arm = anywhere(random);
        if (n % 2 == 0) arm = edges[(n / 2) % 2] + ((n / 4) % 2 ? within(random) : -within(random));
        const bool inReach = std::abs(arm - wb::TailconeBaggageArm) < wb::TailconeArmReach;
        (inReach ? near : far) += 1;
        const char* name = names[n % std::size(names)];
        SCOPED_TRACE("\"" + std::string(name) + "\" at " + std::to_string(arm));

        // The cabin's station so named and placed: held, whatever the arm.
        wb::BaggageRows own = passengerRows();
        own.names[2] = name, own.arms[2] = arm;
        const wb::TailconePlace held = wb::PlaceTailcone("Config1", own);
        EXPECT_TRUE(held.held());
        EXPECT_EQ(held.stationReads, inReach);

        // The cabin's station elsewhere under another name, this row before it.
        wb::BaggageRows other;
        other.inUse = 2;
        other.names[1] = name, other.arms[1] = arm;
        other.names[2] = "Aft Cabin Baggage", other.arms[2] = 315;
        const wb::TailconePlace place = wb::PlaceTailcone("Config4", other);
        EXPECT_EQ(place.movedTo, inReach ? 1 : 0);
        EXPECT_EQ(place.held(), !inReach);
        if (inReach) {
            EXPECT_EQ(wb::TailconeMovedMessage(place),
                      "Check the Tailcone Baggage! Baggage Station 1 (\"" + place.movedName +
                          "\") Reads as the Tailcone by Its Arm of " + NumText(arm) +
                          " in, but This Cabin Holds Baggage Station 2 (\"Aft Cabin Baggage\") to the Tailcone "
                          "Maximum of 1000 lb. Put the Tailcone Baggage on Station 2 in W&B Configuration.");
        }
    }
    // Both sides of both edges were tried.
    EXPECT_GT(near, 100);
    EXPECT_GT(far, 100);
}

// The refusal names both rows as they show and the station to put the tailcone back on.
TEST(WBTailconeMoved, RefusalNamesBothRows)
{
    const wb::TailconePlace copied = wb::PlaceTailcone("Config3", passengerRows());
    EXPECT_EQ(wb::TailconeMovedMessage(copied),
              "Check the Tailcone Baggage! Baggage Station 2 (\"Tailcone Baggage\") Reads as the Tailcone, but This "
              "Cabin Holds Baggage Station 3 (\"Nose Baggage\") to the Tailcone Maximum of 1000 lb. Put the "
              "Tailcone Baggage on Station 3 in W&B Configuration.");
    EXPECT_EQ(wb::TailconeNote(copied), "MAX TAILCONE BAGGAGE WEIGHT  1000 lb: Baggage Station 3, \"Nose Baggage\"\n" +
                                            wb::TailconeMovedMessage(copied));
    const wb::TailconePlace cargo = wb::PlaceTailcone("Config2", passengerRows());
    EXPECT_EQ(wb::TailconeMovedMessage(cargo),
              "Check the Tailcone Baggage! Baggage Station 2 (\"Tailcone Baggage\") Reads as the Tailcone, but This "
              "Cabin Holds Baggage Station 6 to the Tailcone Maximum of 1000 lb, and Station 6 Is Not in Use. Put the "
              "Tailcone Baggage on Station 6 in W&B Configuration.");
    EXPECT_EQ(wb::TailconeNote(wb::PlaceTailcone("Config1", passengerRows())),
              "MAX TAILCONE BAGGAGE WEIGHT  1000 lb: Baggage Station 2, \"Tailcone Baggage\"");
    // Two rows named for the tailcone: the one the cabin holds is not told to move where it is.
    wb::BaggageRows twice = passengerRows();
    twice.names[1] = "Tailcone Overflow";
    EXPECT_EQ(wb::TailconeMovedMessage(wb::PlaceTailcone("Config1", twice)),
              "Check the Tailcone Baggage! Baggage Station 1 (\"Tailcone Overflow\") and Baggage Station 2 "
              "(\"Tailcone Baggage\") Both Read as the Tailcone, but This Cabin Holds Only Station 2 to the Tailcone "
              "Maximum of 1000 lb, and Station 1 to None. Rename Station 1 or Put All the Tailcone Baggage on Station 2 "
              "in W&B Configuration.");
    // The station within reach by its arm, another row nearer: that row is told, by its arm.
    wb::BaggageRows aft = passengerRows();
    aft.names[2] = "Aft Baggage 2", aft.arms[2] = 340.4;
    aft.names[3] = "Tail", aft.arms[3] = 355;
    EXPECT_EQ(wb::TailconeMovedMessage(wb::PlaceTailcone("Config4", aft)),
              "Check the Tailcone Baggage! Baggage Station 3 (\"Tail\") Reads as the Tailcone by Its Arm of 355 in, but "
              "This Cabin Holds Baggage Station 2 (\"Aft Baggage 2\") to the Tailcone Maximum of 1000 lb. Put the "
              "Tailcone Baggage on Station 2 in W&B Configuration.");
}

}  // namespace
