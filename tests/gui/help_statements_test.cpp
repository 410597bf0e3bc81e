// What the help topics say a window reads and a printout holds is what the program shows: each
// row names the sentences of a topic's source that state it and checks them against the
// windows and the printed report as the program makes them.
#include "wb_window_support.h"

#include "core/appstate.h"
#include "performance/landing/landing.h"
#include "reports/report_composer.h"
#include "requests/casestate.h"
#include "requests/enroute_request.h"
#include "requests/landing_request.h"
#include "requests/takeoff_request.h"
#include "tests/support/takeoff_run.h"
#include "windows/airports/airport_report.h"
#include "windows/app/navigator.h"
#include "windows/enroute/form1e.h"
#include "windows/landing/form1l.h"
#include "windows/takeoff/form1t.h"
#include "windows/options/formoptions.h"
#include "windows/weightbalance/formwbconfig.h"

#include <QComboBox>
#include <QTest>
#include <QApplication>
#include <QLineEdit>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Topic 0 is the README, which makes statements of the same kind.
std::string topicSource(int topic)
{
    // Topics 1 to 7 are read from tools/helpfiles/topics/dvbh0N.txt, so only single-digit topic
    // numbers name a real file. A file that cannot be opened yields an empty string, which the
    // test body rejects before it checks any statement.
    std::ifstream in(topic == 0 ? std::string(TAVRIN_SOURCE_DIR) + "/README.md"
                                : std::string(TAVRIN_SOURCE_DIR) + "/tools/helpfiles/topics/dvbh0" +
                                      std::to_string(topic) + ".txt");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// An empty part is always found, so every statement a row lists must be non-empty to check
// anything.
bool holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class HelpStatements : public WBWindow {
protected:
    // The enroute window's calculator is shared by every test, so it is swapped here and put back
    // in TearDown.
    void SetUp() override
    {
        WBWindow::SetUp();
        // Saved only after the base SetUp has run, so TearDown restores exactly what the base
        // fixture left in place.
        saved = enroute::WindowCalculator();
        // Go runs only the service-ceiling computation, so the ceilings the rows expect come from
        // that chart alone.
        enroute::WindowCalculator() = [](perf::Engine& e) { perf::DoServiceCeiling(e); };
    }
    void TearDown() override
    {
        // Restored before the base TearDown, so no later test sees the ceiling-only calculator.
        enroute::WindowCalculator() = saved;
        WBWindow::TearDown();
    }

public:
    // The enroute window's result after a Go with these entries.
    std::string enrouteGo(const char* altitude, const char* oat, const char* altimeter, const char* weight)
    {
        Form1E& f = ui::form<Form1E>();
        // The option box is ticked before the entries are typed, so every Go reads the same four
        // boxes in the same mode.
        f.OptionEAI1.setValue(true);
        f.Text1(1).setText(altitude);
        f.Text1(2).setText(oat);
        f.Text1(3).setText(altimeter);
        f.Text1(4).setText(weight);
        f.CommandGo1.click();
        // On a refused entry this is the text the window shows instead of a result; the weight row
        // relies on it naming the allowed range.
        return f.TextOutputA.text().toStdString();
    }

    std::string printed(MainWindow w)
    {
        // The printed report reads the windows as they stand, so call this right after the Go
        // whose result it should hold.
        SetWindowInUse(App(), w);
        return reports::PrintedReport(App(), ReadMainWindows());
    }

    // The weight-and-balance window after a Go with these entries; the message it gave, if any.
    std::string wbGo(const char* bow, const char* seat, const char* rampFuel)
    {
        Form1WB& w = ui::form<Form1WB>();
        // Cleared first, so lastMessage() names only what this Go said, and an empty string means
        // the entries were taken.
        desktop.dialogs.messages.clear();
        w.TextBOW.setText(bow);
        // The arm, the baggage and fuel boxes 2 and 3 are fixed; only the B.O.W., seat 1 and ramp
        // fuel vary between calls.
        w.TextBOWarm.setText("200");
        w.TextSeat1(1).setText(seat);
        w.TextBagg1(1).setText("100");
        w.TextFuel1.setText(rampFuel);
        w.TextFuel2.setText("100");
        w.TextFuel3.setText("1000");
        w.CommandGo1.click();
        return lastMessage().toStdString();
    }

private:
    // The calculator in place before SetUp, held until TearDown puts it back.
    enroute::Calculator saved;
};

struct StatementRow {
    // Becomes the gtest test name through the INSTANTIATE name generator, so it may hold only
    // letters, digits and underscores.
    const char* name;
    // 0 reads README.md; any other value reads that help topic's source file.
    int topic;
    // Each must occur verbatim in the source, line breaks and markup included, or the row fails
    // before the program starts.
    std::vector<std::string> statements;  // as the topic's source writes them
    // Runs against the freshly started program and checks that it shows what the statements say.
    std::function<void(HelpStatements&)> shown;
};

// Lets gtest print a failing row by its name instead of dumping its bytes.
void PrintTo(const StatementRow& r, std::ostream* os) { *os << r.name; }

const std::string kCeilingBasis = enroute::CeilingBasis;

// Takeoff case 2 with the Use box ticked at `weight`: the label and the first line of box A.
// These entries are limited by the field length at 11839 lb.
std::string TickedTakeoff(const char* weight)
{
    AppState s = FreshTakeoffState();
    takeoff::CaseEntry c = ValidTakeoffCase(2);
    // Items 3 and 9 share values with ValidTakeoffCase(2)'s other entries, which stay as that
    // helper sets them.
    for (auto [k, v] : {std::pair{1, "5000"}, {2, "270"}, {3, "4500"}, {6, "0"}, {8, "30"}, {9, "270"}, {10, "0"}})
        c.items[k] = v;
    c.runwayCondition = runway::Dry;
    c.antiIceOff = c.bleedOff = true;
    c.antiIceOn = c.bleedOn = false;
    c.obstacleTicked = true;
    // Items 13 and 14 give the obstacle, as in the hold-height case below, where 13 is the height
    // and 14 the distance.
    c.items[13] = "300";
    c.items[14] = "12000";
    c.useWeight = true;
    // The Use box makes this weight the one asked for; whether it is computed depends on the
    // field-length limit of 11839 lb.
    c.items[15] = weight;
    perf::Engine e;
    const takeoff::Outcome o = takeoff::RequestTakeoff(c, s, e, takeoff::WindowCalculator());
    // find returns npos when no line break follows, and substr then keeps the whole first result
    // box.
    return o.label + "|" + s.TOOutA[2].substr(0, s.TOOutA[2].find("\r\n"));
}

// A landing case on a dry runway at sea level, 12000 lb: its label and the details or text A.
std::pair<std::string, std::string> DryLanding(int column, const char* runwayLength)
{
    // A copy of the app state, so the landing request leaves the running program's state as it
    // was.
    AppState s = App();
    landing::CaseEntry c;
    c.column = column;
    // Slot 0 is unused because items count from 1; item 3 takes the runway length and item 15 the
    // 12000 lb weight.
    const char* items[16] = {"", "0", "360", runwayLength, "0", "0", "0", "29.92", "15", "360", "0", "0", "0", "0", "0",
                             "12000"};
    // Reads slots 1 to item::Count from a 16-entry array, so item::Count must not exceed 15.
    for (int k = 1; k <= item::Count; ++k) c.items[k] = items[k];
    c.gravityText = "0";
    perf::Engine e;
    const landing::Outcome o = landing::RequestLanding(c, s, e, landing::WindowCalculator());
    // A request may give no label, which becomes an empty string; case 3's verdict is read from
    // its details rather than from text A.
    return {o.label ? o.label->caption : "", column == 3 ? o.details : s.LandOutA[column]};
}

void TickedWeightAboveALimitIsNotComputed(HelpStatements&)
{
    // 11000 lb lies below the 11839 lb limit, so it is computed as typed and the first box shows
    // it as the takeoff weight.
    EXPECT_EQ(TickedTakeoff("11000"), "Weight Not Limited!|Takeoff Weight ........ 11000 (lb)");
    // 14000 lb lies above the limit, so the case is computed at 11839 lb instead and the label
    // names the field length.
    EXPECT_EQ(TickedTakeoff("14000"), "Field Length Limited!|Max TOW Allowed ....... 11839 (lb)");
}

// An obstacle typed 1000 ft above the field, 20000 ft from brake release, on a runway falling
// 0.18 %: the weight clears it only with the second segment held, and the height to hold to is
// taken above the runway at the end of the takeoff distance, which lies lower than the field,
// so it stands above the 1000 ft typed in box A, the details and the card alike, each naming
// its reference.
void HoldHeightIsAboveTheEndOfTheTakeoffDistance(HelpStatements&)
{
    AppState s = FreshTakeoffState();
    takeoff::CaseEntry c = ValidTakeoffCase(2);
    // Item 7 is the -0.18 runway slope, items 13 and 14 the 1000 ft height and 20000 ft distance,
    // and item 15 the 14700 lb ticked weight.
    const char* items[] = {"", "7630", "72", "12467", "0", "0", "-0.18", "30.12", "28", "90", "6",
                           "0", "0", "1000", "20000", "14700"};
    for (int k = 1; k <= item::Count; ++k) c.items[k] = items[k];
    c.obstacleTicked = true;
    c.useWeight = true;
    perf::Engine e;
    const takeoff::Outcome o = takeoff::RequestTakeoff(c, s, e, takeoff::WindowCalculator());
    // A fatal check: with no computed case the texts below would hold nothing to compare.
    ASSERT_EQ(o.kind, takeoff::Outcome::Kind::Computed);
    // 1008 ft is 8 ft above the 1000 ft typed, because the end of the takeoff distance lies below
    // the field on the falling runway.
    EXPECT_TRUE(holds(s.TOOutA[2], " Hold V2 and T.O. Flaps to 1008 (ft)\r\n   (Above the End of the T.O. Distance)"))
        << s.TOOutA[2];
    EXPECT_TRUE(holds(o.details, "Hold V2 and T.O. Flaps to 1008 ft Above the End of the T.O. Distance")) << o.details;
    // The card prints the details kept for the case.
    const std::string card = cases::KeptRequestOf(s, MainWindow::Takeoff, 2).details;
    // Reads the case kept in the state, not the window, so it shows what a printout takes.
    EXPECT_TRUE(holds(card, "Hold V2 and T.O. Flaps to 1008 ft Above the End of the T.O. Distance")) << card;
}

// Rows 7 and 9 share one check, as topics 2 and 4 state the same rule about a ticked weight.
const StatementRow statementRows[] = {
    {"enroute_ceiling_is_read_from_the_oat_and_the_weight_alone",
     1,
     {"read from the service-ceiling chart at the temperature in the OAT box and the weight, and from nothing else",
      "The enroute altitude and the altimeter setting are checked and printed with the result, but they do not "
      "change the ceiling.",
      "Below the ceiling the result says what it was read from"},
     [](HelpStatements& t) {
         // Low and high entries differ in altitude and altimeter but share the OAT of -10 and
         // 11000 lb, so an equal ceiling shows those two boxes leave it unchanged.
         const std::string low = t.enrouteGo("5000", "-10", "29.92", "11000");
         // Printed right after its Go, since the report reads the window as it then stands.
         const std::string lowCard = t.printed(MainWindow::Enroute);
         const std::string high = t.enrouteGo("15000", "-10", "1013", "11000");
         const std::string highCard = t.printed(MainWindow::Enroute);
         // 22776 ft must appear in both window texts and both printouts.
         const std::string ceiling = "Service Ceiling (S.E.).. 22776 (ft)\r\n";
         for (const std::string& text : {low, lowCard, high, highCard}) {
             EXPECT_TRUE(holds(text, ceiling)) << text;
             EXPECT_TRUE(holds(text, kCeilingBasis)) << text;
         }
         // The altitude entered is printed even though it leaves the ceiling unchanged.
         EXPECT_TRUE(holds(highCard, "Enroute Altitude...... 15000 ft")) << highCard;
     }},
    {"enroute_standard_day_read_at_two_heights",
     1,
     {"at 12000 lb, 17307 ft from 15 °C (the sea-level temperature) and 24445 ft from -44.4 °C (the temperature at "
      "30000 ft)",
      "and says when the ceiling is below the altitude entered"},
     [](HelpStatements& t) {
         const std::string seaLevel = t.enrouteGo("0", "15", "29.92", "12000");
         // Standard day at sea level and 12000 lb: 15 °C gives 17307 ft, which lies above the 0 ft
         // entered, so no warning follows.
         EXPECT_TRUE(holds(seaLevel, " 17307 (ft)")) << seaLevel;
         EXPECT_FALSE(holds(seaLevel, enroute::CeilingBelowAltitude)) << seaLevel;
         const std::string high = t.enrouteGo("30000", "-44.4", "29.92", "12000");
         EXPECT_TRUE(holds(high, " 24445 (ft)")) << high;
         // At 30000 ft and -44.4 °C the ceiling of 24445 ft lies below the altitude, so the
         // warning appears.
         EXPECT_TRUE(holds(high, enroute::CeilingBelowAltitude)) << high;
         // The warning also reaches the printout of that last Go.
         EXPECT_TRUE(holds(t.printed(MainWindow::Enroute), enroute::CeilingBelowAltitude));
     }},
    {"enroute_weights_the_window_takes",
     1,
     {"The weight takes 9000 to 12500 lb"},
     [](HelpStatements& t) {
         // Both ends of the range are taken: the limits are inclusive.
         for (const char* taken : {"9000", "12500"})
             EXPECT_TRUE(holds(t.enrouteGo("8000", "0", "29.92", taken), "Service Ceiling")) << taken;
         // One pound outside either end is refused with the message that names the range.
         for (const char* refused : {"8999", "12501"})
             EXPECT_TRUE(holds(t.enrouteGo("8000", "0", "29.92", refused), "Aircraft Weight (9000 lb to 12500 lb)"))
                 << refused;
     }},
    {"weight_and_balance_printout_holds_the_ramp_weight_and_the_verdict",
     5,
     {"the ramp, takeoff, landing and zero-fuel weights with their CGs",
      "the B.O.W. and its arm as their boxes show them; \"All Weights and CGs Within Limits\" under them when no limit "
      "is exceeded",
      "the fuel entries, in the column of the station loads",
      "The seat and baggage totals are not printed; the report of File > Save Output / Print gives them."},
     [](HelpStatements& t) {
         // A fatal check: an empty message means Go took the entries, and only then does the
         // printout hold a result.
         ASSERT_EQ(t.wbGo("9250", "400", "2000"), "");
         const std::string card = t.printed(MainWindow::WB);
         EXPECT_TRUE(holds(card, "B.O.W.         9250          200")) << card;
         // Ramp 11750 = B.O.W. 9250 + seat 400 + baggage 100 + ramp fuel 2000.
         EXPECT_TRUE(holds(card, "\r\nRamp           11750 ")) << card;
         // The verdict under the table, right after the B.O.W. line.
         const std::size_t bow = card.find("B.O.W.");
         // The verdict line must begin at the first line break after the B.O.W. line, i.e.
         // directly beneath it.
         EXPECT_EQ(card.find("\r\nAll Weights and CGs Within Limits\r\n"), card.find("\r\n", bow)) << card;
         // The ramp fuel stands 17 spaces after its label, in the column of the station loads.
         EXPECT_TRUE(holds(card, "\r\nFuel - Ramp" + std::string(17, ' ') + "2000\r\n")) << card;
         // The printout leaves out the seat and baggage totals.
         EXPECT_FALSE(holds(card, "Seats + Baggage")) << card;
     }},
    {"weight_and_balance_go_checks_in_the_order_said",
     4,
     {"The window first names an empty B.O.W. box, then an empty B.O.W. arm box; it then checks the fuel density, "
      "the B.O.W. and its arm, the weight on each seat and in each baggage compartment, and the fuel entries, in "
      "that order, and names the first one it cannot use."},
     [](HelpStatements& t) {
         // A density no list offers stands in the list: the empty B.O.W. is named before it.
         Form1WB& w = ui::form<Form1WB>();
         // The density list takes typed text through its line edit; the cast relies on Combo1's
         // widget being a QComboBox.
         QLineEdit* density = static_cast<QComboBox*>(w.Combo1.widget())->lineEdit();
         ASSERT_NE(density, nullptr);
         // 9.9 lies outside the 6.3 to 7.1 range the list offers.
         density->setText(QStringLiteral("9.9"));
         // An empty B.O.W. is named even with the density bad, so that check comes first.
         EXPECT_EQ(t.wbGo("", "x", "x"), "Check BOW!");
         // With a B.O.W. typed, the density is the next thing refused.
         EXPECT_EQ(t.wbGo("9000", "x", "x"), "Please Choose a Fuel Density from the List! (6.3 to 7.1 Lb/Gal)");
         density->setText(QStringLiteral("6.7"));
         // With a valid density, a B.O.W. that is present but not a number is named next.
         EXPECT_EQ(t.wbGo("x", "x", "x"), "Check BOW!");
         // B.O.W. and arm taken, the first seat is the next refusal.
         EXPECT_EQ(t.wbGo("9000", "x", "x"), "Please Correct Seat Weight #1");
         // Only once the seat is taken does the fuel entry get refused, closing the order.
         EXPECT_TRUE(t.wbGo("9000", "400", "x").starts_with("Please Correct Fuel amount!"));
     }},
    {"weight_and_balance_hands_over_no_loading_outside_its_limits",
     4,
     {"nor is one when the loading is outside its limits",
      "the switch then says \"No Weight Handed Over: the Loading Is Outside Its Limits!\" with the limits exceeded"},
     [](HelpStatements&) {
         // The constant carries a line break after the words, so the limits exceeded can follow on
         // the next line.
         EXPECT_EQ(std::string(NotHandedOverMessage), "No Weight Handed Over: the Loading Is Outside Its Limits!\r\n");
     }},
    {"takeoff_ticked_weight_above_a_limit_is_not_computed",
     2,
     {"with the **Use** box ticked the case is computed for this weight when no limit lies below it; a ticked weight "
      "above a limit is not computed: the case is computed at the highest weight allowed, which the first result box "
      "shows as \"Max TOW Allowed\", and the label names the limit."},
     TickedWeightAboveALimitIsNotComputed},
    {"takeoff_hold_height_is_above_the_end_of_the_takeoff_distance",
     2,
     {"The obstacle's height is taken above the field elevation entered, and its distance from brake release, "
      "where the takeoff run starts; a height to hold V2 and the takeoff flaps to is not: it is measured above the "
      "runway at the end of the takeoff distance"},
     HoldHeightIsAboveTheEndOfTheTakeoffDistance},
    {"weight_and_balance_hands_a_ticked_weight_over_that_a_limit_overrides",
     4,
     {"a takeoff case computes with it only when its \"Use\" box is ticked and no limit lies below it; above a "
      "limit, and with the box clear, the case finds the highest weight allowed."},
     TickedWeightAboveALimitIsNotComputed},
    {"weight_and_balance_hands_both_windows_the_weights_shown",
     4,
     {"Both windows take their weights as this window shows them, in whole pounds, whichever window you switch to."},
     [](HelpStatements& t) {
         // 10399.6 lb at takeoff, 9999.6 lb at landing.
         Form1WB& w = ui::form<Form1WB>();
         // Set before the switch; the checks below read the weight box, item 15, of column 1 in
         // both case windows.
         App().ColumnNo = 1;
         App().ColumnIndex = 0;
         w.show();
         w.TextBOW.setText("9000");
         w.TextBOWarm.setText("200");
         w.TextSeat1(1).setText("99.6");
         w.TextFuel1.setText("1400");
         w.TextFuel2.setText("100");
         w.TextFuel3.setText("400");
         // Ramp 9000 + 99.6 + 1400 = 10499.6; less 100 gives 10399.6 at takeoff, and less 400 more
         // gives 9999.6 at landing.
         w.CommandGo1.click();
         // A fatal check: a refused Go would hand nothing over.
         ASSERT_EQ(t.lastMessage(), QString());
         w.mnuTakeoff.click();
         // 9999.6 is shown rounded to the whole pound, 10000.
         EXPECT_EQ(w.TextLndW.text(), "10000");
         // The takeoff window takes 10400, the rounded figure this window shows, not 10399.6.
         EXPECT_EQ(ui::form<Form1T>().inputs(1)(15).text(), "10400");
         EXPECT_EQ(ui::form<Form1L>().inputs(1)(15).text(), "10000");
     }},
    {"options_colors_and_text_as_the_dialog_offers_them",
     1,
     {"Options > **Colors and Text** > **Select Size and Color**", "**Original**, **Small**, **Medium** or **Large**",
      "**Regular** or **Bold**", "**Form Background Color**: **Night View**", "**Day View** gives the cases back"},
     [](HelpStatements&) {
         FormOptions& f = ui::form<FormOptions>();
         // The labels are compared with the topic's words exactly as written.
         EXPECT_EQ(f.Label2.caption(), "Form Background Color");
         EXPECT_EQ(f.Label3.caption(), "Form Fonts");
         for (const ui::OptionButton* o : {&f.OptionOriginal, &f.OptionSmall, &f.OptionMedium, &f.OptionLarge,
                                           &f.OptionRegular, &f.OptionBold})
             EXPECT_NE(topicSource(1).find("**" + o->caption().toStdString() + "**"), std::string::npos)
                 << o->caption().toStdString();
         // Shown without the mark of its Alt letter.
         EXPECT_EQ(QString(f.CommandInvert.caption()).remove(QLatin1Char('&')), "Night View");
         EXPECT_EQ(QString(f.CommandCancelInvert.caption()).remove(QLatin1Char('&')), "Day View");
         // Cancel closes the dialog without applying anything.
         f.CommandCancel.click();
     }},
    {"enroute_window_is_reached_only_at_start",
     1,
     {"No menu leads to the enroute window: it opens only at start, when the settings file Pendo51p.ini names it as "
      "the window in use."},
     [](HelpStatements&) {
         // The weight-and-balance window on screen: its enroute entry is hidden, as the case windows' is.
         EXPECT_FALSE(ui::form<Form1WB>().mnuEnroute.visible());
     }},
    {"readme_case_three_checks_what_cases_1_and_2_check",
     0,
     {"it checks what cases 1 and 2 check besides, the factored and the\n  flaps-up distances (on a dry runway the "
      "dry ones), so that it never calls a runway long enough\n  that they find too short"},
     [](HelpStatements&) {
         // At 6000 ft the runway is long enough for every distance case 3 checks, dry runway
         // figures included.
         EXPECT_TRUE(holds(DryLanding(3, "6000").second,
                           "Case 3 Also Checks What Cases 1 and 2 Check, the Factored and the Flaps Up Distances of the "
                           "Dry Runway: Within the Runway\r\n"));
         // Between the wet and the dry factored flaps-up distances case 3, like case 1, finds the
         // runway too short.
         EXPECT_TRUE(holds(DryLanding(3, "4200").second, "Not Within the Runway (Field Length Limited!)\r\n"));
         // Case 1 between the dry and the wet flaps-up distances: green, the wet figure starred,
         // and the note saying it is none of the verdict's.
         const auto [label, textA] = DryLanding(1, "4300");
         // Case 1 stays green at 4300 ft, since on a dry runway only the dry figures count.
         EXPECT_EQ(label, "Weight Not Limited!");
         // The wet factored flaps-up distance of 4869 ft exceeds the 4300 ft runway, so it is
         // shown starred.
         EXPECT_TRUE(holds(textA, "Factored Dist. Flaps UP... 4869 (ft) *\r\n")) << textA;
         EXPECT_TRUE(holds(textA, "the Wet Runway's Figures Are Not Part of the Verdict on a Dry Runway")) << textA;
     }},
    {"configuration_window_keeps_every_key_and_save_refuses_by_name",
     1,
     {"The boxes of the cabin's configuration window keep every key you type too.",
      "a box that does not is refused by its name (\"Check BOW Arm!\", \"Error - Seat Arm #2\") and takes the focus, "
      "and nothing is saved."},
     [](HelpStatements& t) {
         Form1WB& w = ui::form<Form1WB>();
         w.show();
         w.mnuWBconfig.click();
         FormWBconfig& c = ui::form<FormWBconfig>();
         // Made active so that the typed keys and the focus checks land in this window.
         QApplication::setActiveWindow(c.window());
         // The configuration file's bytes before any Done, to show that a refused save writes
         // nothing.
         const std::string before = t.configBytes();
         struct Typed {
             ui::TextBox* box;
             const char* keys;
             const char* refusal;
         };
         c.Text2.setText("2");
         for (const Typed& k : {Typed{&c.TextBOWarm, "2O0,5", "Check BOW Arm!"},
                                Typed{&c.TextSeat1(2), "1a2", "Error - Seat Arm #2"}}) {
             // Emptied first, so the box holds exactly the keys typed.
             k.box->setText(QString());
             k.box->setFocus();
             QTest::keyClicks(k.box->widget(), QString::fromLatin1(k.keys));
             // Letters and commas are kept as typed, not filtered out on entry.
             EXPECT_EQ(k.box->text(), QString::fromLatin1(k.keys)) << "every key kept";
             // Cleared so lastMessage() is the refusal of this Done.
             t.desktop.dialogs.messages.clear();
             c.CommandDone.click();
             EXPECT_TRUE(t.lastMessage().startsWith(QString::fromLatin1(k.refusal))) << t.lastMessage().toStdString();
             // The refused box takes the focus.
             EXPECT_EQ(c.window()->focusWidget(), k.box->widget()) << k.refusal;
             // The file is unchanged byte for byte: nothing was saved.
             EXPECT_EQ(t.configBytes(), before) << k.refusal;
             // A valid value is put back, or the next Done would be refused for this box again
             // instead of naming the next one.
             k.box->setText("200");
         }
         // Leaves without saving, so the configuration stays as the row found it.
         c.CommandCancel.click();
     }},
    {"airport_report_says_what_the_database_lacks",
     7,
     {"the report says \"not in the database\" there"},
     [](HelpStatements&) { EXPECT_EQ(std::string(airports::NotInDatabase), "not in the database"); }},
};

// Joins the fixture's window support and enroute swap with gtest's parameter access.
class HelpStatementsHold : public HelpStatements, public ::testing::WithParamInterface<StatementRow> {};

TEST_P(HelpStatementsHold, AsTheProgramShowsThem)
{
    const StatementRow& r = GetParam();
    const std::string topic = topicSource(r.topic);
    // A fatal check: an unreadable topic yields an empty string, in which every statement would
    // simply be reported missing.
    ASSERT_FALSE(topic.empty()) << "topic " << r.topic;
    // The statements are checked in the source before the program starts; each missing one is
    // reported on its own.
    for (const std::string& s : r.statements) EXPECT_TRUE(holds(topic, s)) << "topic " << r.topic << " lacks: " << s;
    // Each row starts the program from the same cabin file, so no row depends on what an earlier
    // one left behind.
    writeCabin({});
    start();
    // Runs with the program started, so the row reads the windows as the program creates them.
    r.shown(*this);
}

// Each test takes its row's name, which gtest requires to be a valid identifier.
INSTANTIATE_TEST_SUITE_P(Topics, HelpStatementsHold, ::testing::ValuesIn(statementRows),
                         [](const ::testing::TestParamInfo<StatementRow>& i) { return std::string(i.param.name); });

}  // namespace
