// The weight-and-balance report: the file the save/print window shows and the printed one,
// column by column.
#include "reports/print_zones.h"
#include "reports/report_composer.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// One line made of texts placed at given columns (1-based), the gaps filled with blanks.
std::string cols(const std::vector<std::pair<int, std::string>>& items)
{
    std::string line;
    for (const auto& [column, text] : items) {
        // Items must come in rising column order, each past the text already placed. For {{1,
        // "Ramp"}, {15, " 14250 "}}, "Ramp" leaves size 4, so 14 - 4 = 10 blanks go in and " 14250
        // " starts at column 15.
        line.append(static_cast<std::size_t>(column - 1) - line.size(), ' ');
        line += text;
    }
    return line;
}

std::string lines(const std::vector<std::string>& ls)
{
    std::string t;
    // Every line, the last one too, ends in CRLF, so expected texts end with "\r\n" just as the
    // reports do.
    for (const std::string& l : ls) t += l + "\r\n";
    return t;
}

// The 35-dash separator the reports put between sections; the not-computed test also cuts the
// report head at its first occurrence.
const std::string Hyphens(35, '-');

// Wraps the weight-and-balance view in a default WindowsView, so PrintedReport gets the same view
// that WeightBalanceReport takes directly.
reports::WindowsView withWB(const reports::WeightBalanceView& wb)
{
    reports::WindowsView v;
    v.weightBalance = wb;
    return v;
}

class WeightBalanceReportTest : public ::testing::Test {
protected:
    // The stored state s and the shown view v hold different figures on purpose, as with BOW
    // 9000.3 against the box "9000.5". The expected texts then show which source each report line
    // is taken from.
    void SetUp() override
    {
        s.AircraftIdent = "9A-TVR";
        s.AircraftModel = "Tavrin 770/770i";
        s.FormInUse = "WB";
        // The comma operator chains the four assignments of each row on one line.
        s.WBRampWeight = 14250.4, s.WBRampCG = 196.04, s.WBRampFwdLimit = 190.26, s.WBRampAftLimit = 199;
        s.WBTOWeight = 14200, s.WBTOCG = 196.05, s.WBTOFwdLimit = 190.2, s.WBTOAftLimit = 199;
        s.WBLandWeight = 12000.6, s.WBLandCG = 195.5, s.WBLandFwdLimit = 189.5, s.WBLandAftLimit = 199;
        s.WBZFWeight = 11000, s.WBZFCG = 194.44, s.WBZFFwdLimit = 188, s.WBZFAftLimit = 198.5;
        s.BOW = 9000.3;
        s.BOWarm = 187.125;
        s.NumSeats = 2;
        s.NumBaggs = 1;
        s.FuelDensity = 6.7;
        // The CRLF splits this text into the two lines the file report prints between separators.
        s.SeatsBaggsText = "Seats ......... 170 lb\r\nBaggage ....... 50 lb";
        v.computed = true;
        v.warningVisible = true;
        v.bow = "9000.5";  // the boxes as shown, not the stored figures
        v.bowArm = "187.125";
        v.seats = {{"Pilot", "170"}, {"Passenger 1 A", ""}};
        v.baggs = {{"Aft Baggage Compartment", "50"}};
        // The fuel rows are listed with their entries at column 29, after the station lists.
        v.fuel = {{{"Fuel - Ramp", "1200"}, {"Taxi Fuel Burned", "50"}, {"Trip Fuel Burned", "800"}}};
    }

    AppState s;
    reports::WeightBalanceView v;
};

TEST_F(WeightBalanceReportTest, FileReportRoundsWeightsAndCGsAndKeepsTheArm)
{
    // Weights print to whole pounds and CGs and limits to tenths: 14250.4 gives 14250, 12000.6
    // gives 12001, 190.26 gives 190.3 and 196.05 gives 196.1. The B.O.W. row takes the view's
    // "9000.5" and "187.125" unrounded.
    EXPECT_EQ(reports::WeightBalanceReport(s, v), lines({
        "Weight & Balance, For  9A-TVR   Not certified flight-manual data",
        "",
        " ",
        "- WARNING! MAX. WEIGHT AND/OR CG LIMITS EXCEEDED! -",
        "",
        cols({{1, " "}, {15, "(Weight)"}, {29, "(C.G.)     (Fwd. CG Lim.)            (Aft CG Lim.)"}}),
        cols({{1, "Ramp"}, {15, " 14250 "}, {29, " 196 "}, {43, " 190.3 "}, {71, " 199 "}}),
        cols({{1, "Takeoff"}, {15, " 14200 "}, {29, " 196.1 "}, {43, " 190.2 "}, {71, " 199 "}}),
        cols({{1, "Landing"}, {15, " 12001 "}, {29, " 195.5 "}, {43, " 189.5 "}, {71, " 199 "}}),
        cols({{1, "Zero-Fuel"}, {15, " 11000 "}, {29, " 194.4 "}, {43, " 188 "}, {71, " 198.5 "}}),
        cols({{1, "B.O.W."}, {15, " 9000.5 "}, {29, " 187.125 "}, {71, " "}}),
        Hyphens,
        "Seats ......... 170 lb",
        "Baggage ....... 50 lb",
        " ",
        Hyphens,
        "Seat Stations and Baggage Stations (lbs):",
        "    ",
        cols({{1, "Pilot"}, {29, "170"}}),
        cols({{1, "Passenger 1 A"}, {29, ""}}),
        Hyphens,
        cols({{1, "Aft Baggage Compartment"}, {29, "50"}}),
        "    ",
        cols({{1, "Fuel - Ramp"}, {29, "1200"}}),
        cols({{1, "Taxi Fuel Burned"}, {29, "50"}}),
        cols({{1, "Trip Fuel Burned"}, {29, "800"}}),
        cols({{1, "Fuel Density (lb/Gal)  "}, {29, " 6.7 "}}),
    }));
}

// A state the window judged prints its figures as the window shows them: a CG beyond its limit
// by less than a tenth, and a weight over by a fraction of a pound, to the decimals that show
// it; the limits exceeded stand under the warning, in both reports.
TEST_F(WeightBalanceReportTest, JudgedFiguresPrintAsTheWindowShowsThem)
{
    // Rounded to tenths, the CG 192.8999 would print as 192.9, the very limit, and hide the
    // exceedance. The weight 15000.04 rounded to whole pounds would likewise look equal to a 15000
    // maximum.
    s.WBZFWeight = 12400, s.WBZFCG = 192.8999, s.WBZFFwdLimit = 192.9, s.WBZFAftLimit = 208;
    s.WBTOWeight = 15000.04;
    v.zeroFuel = {false, "12400", "192.8999", "192.9", "208"};
    v.takeoff = {true, "15000.04", "196.1", "190.2", "199"};
    v.limitLines = {"Takeoff Weight 15000.04 lb: 0.04 lb above its maximum of 15000 lb",
                    "Zero Fuel CG 192.8999 in.: 0.0001 in. forward of its limit of 192.9 in."};
    // The limit lines follow the warning line directly, then one empty line.
    const std::string warning = lines({"- WARNING! MAX. WEIGHT AND/OR CG LIMITS EXCEEDED! -", v.limitLines[0],
                                       v.limitLines[1], ""});
    const std::string zeroFuel =
        cols({{1, "Zero-Fuel"}, {15, " 12400 "}, {29, " 192.8999 "}, {43, " 192.9 "}, {71, " 208 "}}) + "\r\n";
    // Only the takeoff weight and CG are pinned here; the zero-fuel row with its limits is checked
    // in the file report alone, below.
    const std::string takeoff = cols({{1, "Takeoff"}, {15, " 15000.04 "}, {29, " 196.1 "}});
    // The same expectations run on the saved file and on the printed card.
    for (const std::string& report :
         {reports::WeightBalanceReport(s, v), reports::PrintedReport(s, withWB(v))}) {
        EXPECT_NE(report.find(warning), std::string::npos) << report;
        EXPECT_NE(report.find(takeoff), std::string::npos) << report;
    }
    EXPECT_NE(reports::WeightBalanceReport(s, v).find(zeroFuel), std::string::npos);
}

// Without the warning both reports go from the single blank straight to the headings, and say
// under the table that the loading is within every limit.
TEST_F(WeightBalanceReportTest, ReportWithoutWarningGoesStraightToTheHeadingsAndSaysWithinLimits)
{
    v.warningVisible = false;
    const std::string bowLine = cols({{1, "B.O.W."}, {15, " 9000.5 "}, {29, " 187.125 "}, {71, " "}});
    for (const std::string& t : {reports::WeightBalanceReport(s, v), reports::PrintedReport(s, withWB(v))}) {
        // The title's "data", an empty line and the single-blank line lead straight to the
        // headings, with no warning line and no empty line after one.
        EXPECT_NE(t.find("data\r\n\r\n \r\n" + cols({{1, " "}, {15, "(Weight)"}})), std::string::npos) << t;
        EXPECT_EQ(t.find("WARNING"), std::string::npos);
        // The within-limits sentence follows the B.O.W. row directly.
        EXPECT_NE(t.find(bowLine + "\r\nAll Weights and CGs Within Limits\r\n"), std::string::npos) << t;
    }
    // A visible warning suppresses the sentence. So does a loading that is not computed, even with
    // the warning hidden.
    v.warningVisible = true;
    for (const std::string& t : {reports::WeightBalanceReport(s, v), reports::PrintedReport(s, withWB(v))})
        EXPECT_EQ(t.find("Within Limits"), std::string::npos) << t;
    v.computed = false;
    v.warningVisible = false;
    for (const std::string& t : {reports::WeightBalanceReport(s, v), reports::PrintedReport(s, withWB(v))})
        EXPECT_EQ(t.find("Within Limits"), std::string::npos) << t;
}

// name labels the case in test names and output; caption becomes seat 1's label; entryColumn is
// the 1-based column where its entry must start.
struct CaptionCase {
    const char* name;
    std::string caption;
    int entryColumn;
};

// Makes gtest print the case name when a case fails.
void PrintTo(const CaptionCase& c, std::ostream* os) { *os << c.name; }

// Derives from the fixture, so each case starts from the SetUp loading.
class StationCaption : public WeightBalanceReportTest, public ::testing::WithParamInterface<CaptionCase> {};

// The column where the entry "77" of seat station 1 starts, in the file and on paper.
int entryColumn(const std::string& report)
{
    // Searching from "(lbs):" skips the table above; the first "77" after it is seat 1's entry,
    // since no caption case contains "77".
    const std::size_t entry = report.find("77", report.find("(lbs):"));
    // Steps past the CRLF that ends the line before, to the entry line's first character.
    const std::size_t start = report.rfind("\r\n", entry) + 2;
    return static_cast<int>(entry - start) + 1;
}

TEST_P(StationCaption, EntryStartsInItsZone)
{
    v.seats[0] = {GetParam().caption, "77"};
    EXPECT_EQ(entryColumn(reports::WeightBalanceReport(s, v)), GetParam().entryColumn);
    EXPECT_EQ(entryColumn(reports::PrintedReport(s, withWB(v))), GetParam().entryColumn);
}

// Captions of 0, 13, 14 and 27 characters leave the entry at column 29. A 28-character caption
// fills column 28, leaving no blank before column 29, so the entry moves one zone on, to 43.
INSTANTIATE_TEST_SUITE_P(Lengths, StationCaption, ::testing::Values(
    CaptionCase{"empty", "", 29},
    CaptionCase{"thirteen_characters", "Seat 1 Window", 29},
    CaptionCase{"fourteen_characters", "Seat 1 Windows", 29},
    CaptionCase{"twenty_seven_characters", "Seat 1 Window Left Side Fwd", 29},
    CaptionCase{"twenty_eight_characters", "Seat 1 Window Left Side Fwd.", 43}),
    [](const auto& info) { return std::string(info.param.name); });

// The printed card gives every weight within its limits in whole pounds, as the window and the
// saved card show it (11581.25 printed beside 11581 shown read as two loadings).
TEST_F(WeightBalanceReportTest, PrintedReportPrintsWeightsAsShownAndSpacesTheStations)
{
    // The long fraction must still print as 14200.
    s.WBTOWeight = 14200.123456789;
    s.NumSeats = 3;
    s.NumBaggs = 3;
    v.seats.push_back({"Seat 3", "90"});
    v.baggs = {{"Nose", "10"}, {"Aft", "20"}, {"Pod", "30"}};
    // Unlike the file report, this card opens with three two-blank lines and splits the title over
    // two lines. It puts each heading in its own zone, leaves out the seats-and-baggage text, and
    // here closes each station list with a line of 12 blanks.
    EXPECT_EQ(reports::PrintedReport(s, withWB(v)), lines({
        "  ", "  ", "  ",
        "Weight & Balance, For  9A-TVR   ",
        "Not certified flight-manual data",
        "",
        " ",
        "- WARNING! MAX. WEIGHT AND/OR CG LIMITS EXCEEDED! -",
        "",
        cols({{1, " "}, {15, "(Weight)"}, {29, "(C.G.)"}, {43, "(Fwd. CG Lim.)"}, {71, "(Aft CG Lim.)"}}),
        cols({{1, "Ramp"}, {15, " 14250 "}, {29, " 196 "}, {43, " 190.3 "}, {71, " 199 "}}),
        cols({{1, "Takeoff"}, {15, " 14200 "}, {29, " 196.1 "}, {43, " 190.2 "}, {71, " 199 "}}),
        cols({{1, "Landing"}, {15, " 12001 "}, {29, " 195.5 "}, {43, " 189.5 "}, {71, " 199 "}}),
        cols({{1, "Zero-Fuel"}, {15, " 11000 "}, {29, " 194.4 "}, {43, " 188 "}, {71, " 198.5 "}}),
        cols({{1, "B.O.W."}, {15, " 9000.5 "}, {29, " 187.125 "}, {71, " "}}),
        " ",
        Hyphens,
        "Seat Stations and Baggage Stations (lbs):",
        "    ",
        cols({{1, "Pilot"}, {29, "170"}}),
        cols({{1, "Passenger 1 A"}, {29, ""}}),
        std::string(12, ' '),
        cols({{1, "Seat 3"}, {29, "90"}}),
        Hyphens,
        cols({{1, "Nose"}, {29, "10"}}),
        cols({{1, "Aft"}, {29, "20"}}),
        cols({{1, "Pod"}, {29, "30"}}),
        std::string(12, ' '),
        "    ",
        cols({{1, "Fuel - Ramp"}, {29, "1200"}}),
        cols({{1, "Taxi Fuel Burned"}, {29, "50"}}),
        cols({{1, "Trip Fuel Burned"}, {29, "800"}}),
        cols({{1, "Fuel Density (lb/Gal)  "}, {29, " 6.7 "}}),
    }));
}

// Before a Go, after a Clear, a density change or an edit, the shared results are marker start
// values or another loading's: the reports say so instead of printing them, and list the
// entries the window shows.
TEST_F(WeightBalanceReportTest, LoadingNotComputedHasNoResults)
{
    v.computed = false;
    // These stale figures, and the "400 lb" text below, each appear nowhere else in the loading,
    // so the checks further down can look for their absence.
    s.WBTOWeight = 15000, s.WBTOCG = 198, s.WBLandWeight = 14250, s.WBZFWeight = 12500;
    s.SeatsBaggsText = "    Seats:            400 lb.";
    v.seats = {{"Pilot", "0"}, {"Passenger 1 A", "0"}};
    v.bowArm = "";  // an entry shown empty is printed empty
    // The two empty items add nothing: the {71, " "} item pads the line to column 70 by itself.
    const std::string bowLine = cols({{1, "B.O.W."}, {15, " 9000.5 "}, {29, ""}, {43, ""}, {71, " "}});
    const std::string file = reports::WeightBalanceReport(s, v);
    // Only the head before the first separator is compared. The message stands in place of the
    // warning and the table, followed by the B.O.W. row and the single-blank line.
    EXPECT_EQ(file.substr(0, file.find(Hyphens)), lines({
        "Weight & Balance, For  9A-TVR   Not certified flight-manual data",
        "",
        " ",
        "No computed loading: press Go for the weights and CGs.",
        bowLine,
        " ",
    }));
    const std::string printed = reports::PrintedReport(s, withWB(v));
    EXPECT_EQ(printed.substr(0, printed.find(Hyphens)), lines({
        "  ", "  ", "  ",
        "Weight & Balance, For  9A-TVR   ",
        "Not certified flight-manual data",
        "",
        " ",
        "No computed loading: press Go for the weights and CGs.",
        bowLine,
        " ",
    }));
    for (const std::string& t : {file, printed}) {
        for (const char* figure : {"15000", "14250", "12500", "198", "400 lb", "WARNING"})
            EXPECT_EQ(t.find(figure), std::string::npos) << figure << " in\n" << t;
        // The station and fuel entries the window shows are still listed.
        EXPECT_NE(t.find(cols({{1, "Pilot"}, {29, "0"}})), std::string::npos) << t;
        EXPECT_NE(t.find(cols({{1, "Trip Fuel Burned"}, {29, "800"}})), std::string::npos) << t;
    }
}

// ------------------------------------------------------------------ print zones

struct ZoneCase {
    const char* name;
    // The expected line for the items, without its closing CRLF.
    std::vector<std::string> items;   // "#n" is the number n, "" an empty item
    std::string expected;
};

void PrintTo(const ZoneCase& c, std::ostream* os) { *os << c.name; }

// Zones start every 14 columns, at 1, 15, 29, 43 and so on. An item goes to the next zone start
// that leaves at least one blank after the text before it.
class PrintZones : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(PrintZones, ItemsStartAtTheNextZone)
{
    reports::ZoneWriter w;
    for (const std::string& item : GetParam().items) {
        // An item beginning with "#" is parsed with stod and written through number(); any other
        // item goes through text().
        if (item.rfind("#", 0) == 0) w.number(std::stod(item.substr(1)));
        else w.text(item);
    }
    // endLine closes the line with CRLF, which the expected text lacks and so gets appended.
    w.endLine();
    EXPECT_EQ(w.str(), GetParam().expected + "\r\n");
}

// A number gets a leading blank unless it is negative, plus a trailing blank: " 5 " ends at column
// 3, so "-3.5 " starts at 15. After a CRLF inside an item, "xy" counts from column 1, and "z"
// lands at 15. The two-byte sign counts as one column, so that item ends at column 14 and "x"
// skips to 29.
INSTANTIATE_TEST_SUITE_P(Items, PrintZones, ::testing::Values(
    ZoneCase{"item_ending_in_column_13_goes_on_at_15", {"1234567890123", "x"}, "1234567890123 x"},
    ZoneCase{"item_ending_in_column_14_skips_to_29", {"12345678901234", "x"}, cols({{1, "12345678901234"}, {29, "x"}})},
    ZoneCase{"empty_item_takes_its_zone_step", {"a", "", "b"}, cols({{1, "a"}, {29, "b"}})},
    ZoneCase{"numbers_carry_sign_blank_and_trailing_blank", {"#5", "#-3.5", "#0.25"}, cols({{1, " 5 "}, {15, "-3.5 "}, {29, " 0.25 "}})},
    ZoneCase{"line_break_inside_an_item_restarts_the_columns", {"abcdefghijklmnopq\r\nxy", "z"}, "abcdefghijklmnopq\r\nxy            z"},
    ZoneCase{"ordinal_sign_takes_one_column", {"12 \xC2\xBA" "C678901234", "x"}, "12 \xC2\xBA" "C678901234" + std::string(14, ' ') + "x"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
