// One verdict of a computed loading behind everything the window and its switches show: the
// marks and warning, the legends, the message of Go, the card and what a switch hands over or
// says; and a switch that hands nothing over says why.
#include "wb_window_support.h"

#include "reports/report_composer.h"
#include "windows/app/navigator.h"
#include "windows/reports/formfilesave.h"
#include "windows/landing/form1l.h"
#include "windows/takeoff/form1t.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <clocale>
#include <functional>
#include <vector>

namespace {

constexpr ui::Color red = ui::rgb(255, 0, 0);

// Two pilots at 129 in, the nose baggage at 60 in and the tailcone baggage at 355 in, as the
// passenger cabin has them.
WBWindow::Cabin twoPilotsNoseAndTailcone()
{
    WBWindow::Cabin c;
    c.seats = {{"Pilot", 129}, {"Co-Pilot", 129}};
    c.baggs = {{"Nose Baggage", 60}, {"Tailcone Baggage", 355}};
    c.numSeats = 2;
    c.numBaggs = 2;
    return c;
}

struct Loading {
    const char *bow, *arm;
    std::array<const char*, 2> seats, baggs;
    std::array<const char*, 3> fuel;
};

void enter(Form1WB& w, const Loading& l)
{
    w.TextBOW.setText(l.bow);
    w.TextBOWarm.setText(l.arm);
    for (int i = 1; i <= 2; ++i) w.TextSeat1(i).setText(l.seats[i - 1]);
    for (int j = 1; j <= 2; ++j) w.TextBagg1(j).setText(l.baggs[j - 1]);
    w.TextFuel1.setText(l.fuel[0]);
    w.TextFuel2.setText(l.fuel[1]);
    w.TextFuel3.setText(l.fuel[2]);
}

struct VerdictRow {
    const char* name;
    Loading loading;
    std::vector<const char*> exceeded;  // none: within every limit, and handed over
    const char* goMessage;              // how Go's message begins: the ramp weight in its words
    const char* takeoffBox;             // the takeoff weight box after Go
    const char* zeroFuelLegend;         // the zero-fuel legend after Go
    std::vector<int> baggsMarked;       // baggage boxes in red
    const char* handedOver;             // the takeoff case's weight box after the switch
};

void PrintTo(const VerdictRow& r, std::ostream* os) { *os << r.name; }

class WBOneVerdict : public WBWindow, public ::testing::WithParamInterface<VerdictRow> {};

TEST_P(WBOneVerdict, MarksMessagesCardAndSwitchAgree)
{
    const VerdictRow& row = GetParam();
    writeCabin(twoPilotsNoseAndTailcone());
    Form1WB& w = start();
    App().ColumnNo = 1;
    ui::form<Form1T>().inputs(1)(15).setText("11111");
    w.show();
    enter(w, row.loading);
    const std::size_t before = desktop.dialogs.messages.size();
    w.CommandGo1.click();
    ASSERT_TRUE(w.LoadingComputed()) << lastMessage().toStdString();

    std::vector<std::string> lines(row.exceeded.begin(), row.exceeded.end());
    EXPECT_EQ(w.LoadingVerdict().lines(), lines);
    EXPECT_EQ(w.LabelWarning.visible(), !lines.empty());
    // Go says every limit exceeded: the ramp weight first in its own words (goMessage), then
    // every other line.
    const bool said = !lines.empty();
    ASSERT_EQ(desktop.dialogs.messages.size(), before + (said ? 1 : 0));
    if (said) {
        const std::string message = lastMessage().toStdString();
        EXPECT_EQ(message.rfind(row.goMessage, 0), 0u) << message;
        for (const std::string& line : lines) {
            if (line.starts_with("Ramp Weight ")) continue;
            EXPECT_NE(message.find(line), std::string::npos) << line;
        }
    }
    EXPECT_EQ(w.TextTOW.text(), row.takeoffBox);
    EXPECT_EQ(w.LabelLegend3.caption(), QString(LegendZeroFuel) + row.zeroFuelLegend);
    for (int j = 1; j <= 2; ++j)
        EXPECT_EQ(w.TextBagg1(j).foreColor() == red,
                  std::find(row.baggsMarked.begin(), row.baggsMarked.end(), j) != row.baggsMarked.end())
            << "baggage " << j;

    // The card says the same, line for line, under its warning.
    const std::string card = reports::WeightBalanceReport(App(), w.shownView());
    EXPECT_EQ(card.find("WARNING") != std::string::npos, !lines.empty()) << card;
    for (const std::string& line : lines) EXPECT_NE(card.find(line), std::string::npos) << line << "\n" << card;

    // The switch hands the weight over exactly when nothing is exceeded, and says what is.
    const std::size_t atSwitch = desktop.dialogs.messages.size();
    w.mnuTakeoff.click();
    ASSERT_TRUE(ui::form<Form1T>().visible());
    EXPECT_EQ(ui::form<Form1T>().inputs(1)(15).text(), row.handedOver);
    if (lines.empty()) {
        // What the takeoff weight replaced is said, nothing more.
        ASSERT_EQ(desktop.dialogs.messages.size(), atSwitch + 1);
        EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("Takeoff Case 1: the Weight 11111 lb Was Replaced by the "
                                                            "Weight Handed Over, %1 lb.")
                                                 .arg(row.handedOver)))
            << lastMessage().toStdString();
        EXPECT_FALSE(lastMessage().contains(QStringLiteral("No Weight Handed Over")));
        return;
    }
    ASSERT_EQ(desktop.dialogs.messages.size(), atSwitch + 1);
    QString expected = NotHandedOverMessage;
    for (const std::string& line : lines) expected += "\r\n" + QString::fromStdString(line);
    EXPECT_EQ(lastMessage(), expected);
}

const VerdictRow verdictRows[] = {
    {"within_every_limit", {"10000", "200", {"0", "0"}, {"0", "0"}, {"2000", "100", "1000"}}, {}, "", "11900",
     "200 in.        (191.4 , 208)", {}, "11900"},
    {"tailcone_at_its_maximum", {"10000", "195", {"0", "0"}, {"300", "1000"}, {"0", "0", "0"}}, {}, "", "11300",
     "205.6 in.        (191.4 , 208)", {}, "11300"},
    {"tailcone_over_its_maximum",
     {"10000", "195", {"0", "0"}, {"300", "1100"}, {"0", "0", "0"}},
     {"Tailcone Baggage 1100 lb: 100 lb above its maximum of 1000 lb"},
     "Tailcone Baggage 1100 lb: 100 lb above its maximum of 1000 lb", "11400", "206.9 in.        (191.4 , 208)", {2},
     "11111"},
    // 12400 lb at 192.89990 in against the forward limit of 192.9 in at that weight.
    {"cg_a_ten_thousandth_forward_of_its_limit",
     {"12000", "195.0299", {"200", "200"}, {"0", "0"}, {"0", "0", "0"}},
     {"Takeoff CG 192.8999 in.: 0.0001 in. forward of its limit of 192.9 in.",
      "Landing CG 192.8999 in.: 0.0001 in. forward of its limit of 192.9 in.",
      "Zero Fuel CG 192.8999 in.: 0.0001 in. forward of its limit of 192.9 in.",
      "Ramp CG 192.8999 in.: 0.0001 in. forward of its limit of 192.9 in."},
     "", "12400", "192.8999 in.        (192.9 , 208)", {}, "11111"},
    {"cg_on_its_limit", {"12000", "195.03", {"200", "200"}, {"0", "0"}, {"0", "0", "0"}}, {}, "", "12400",
     "192.9 in.        (192.9 , 208)", {}, "12400"},
    {"weights_0_04_under", {"8999.96", "200", {"0", "0"}, {"0", "0"}, {"0", "0", "0"}},
     {"Takeoff Weight 8999.96 lb: 0.04 lb below the CG envelope's least weight of 9000 lb",
      "Landing Weight 8999.96 lb: 0.04 lb below the CG envelope's least weight of 9000 lb",
      "Zero Fuel Weight 8999.96 lb: 0.04 lb below the CG envelope's least weight of 9000 lb"},
     "Takeoff Weight 8999.96 lb: 0.04 lb below the CG envelope's least weight of 9000 lb\r\n"
     "Landing Weight 8999.96 lb: 0.04 lb below the CG envelope's least weight of 9000 lb\r\n"
     "Zero Fuel Weight 8999.96 lb: 0.04 lb below the CG envelope's least weight of 9000 lb",
     "8999.96", "200 in.        (191.4 , 208)", {}, "11111"},
    // 6.7 lb/gal: 3611 lb of fuel fills the tanks. The ramp CG lies forward of its limit.
    {"ramp_cg_forward_of_its_limit", {"11489", "197.83", {"0", "0"}, {"0", "0"}, {"3611", "100", "0"}},
     {"Ramp CG 199.62 in.: 0.03 in. forward of its limit of 199.65 in."},
     "Ramp CG 199.62 in.: 0.03 in. forward of its limit of 199.65 in.", "15000", "197.8 in.        (191.4 , 208)", {},
     "11111"},
    {"weights_0_04_over", {"11489.04", "197.83", {"0", "0"}, {"0", "0"}, {"3611", "100", "0"}},
     {"Takeoff Weight 15000.04 lb: 0.04 lb above its maximum of 15000 lb",
      "Landing Weight 15000.04 lb: 0.04 lb above its maximum of 15000 lb",
      "Ramp Weight 15100.04 lb: 0.04 lb above its maximum of 15100 lb",
      "Ramp CG 199.62 in.: 0.03 in. forward of its limit of 199.65 in."},
     "MAX. RAMP WEIGHT EXCEEDED BY 0.04 lbs\r\nCurrent Ramp Weight = 15100.04 lb!\r\n",
     "15000.04", "197.8 in.        (191.4 , 208)", {}, "11111"},
    // Half a pound over reads as computed in the boxes, the messages and the card.
    {"weights_0_5_over", {"12500", "200", {"0", "0"}, {"0", "0"}, {"2600.5", "100", "0"}},
     {"Takeoff Weight 15000.5 lb: 0.5 lb above its maximum of 15000 lb",
      "Landing Weight 15000.5 lb: 0.5 lb above its maximum of 15000 lb",
      "Ramp Weight 15100.5 lb: 0.5 lb above its maximum of 15100 lb"},
     "MAX. RAMP WEIGHT EXCEEDED BY 0.5 lbs\r\nCurrent Ramp Weight = 15100.5 lb!", "15000.5",
     "200 in.        (193.2 , 208)", {}, "11111"},
    {"tailcone_0_5_over_its_maximum",
     {"10000", "195", {"0", "0"}, {"300", "1000.5"}, {"0", "0", "0"}},
     {"Tailcone Baggage 1000.5 lb: 0.5 lb above its maximum of 1000 lb"},
     "Tailcone Baggage 1000.5 lb: 0.5 lb above its maximum of 1000 lb", "11301", "205.6 in.        (191.4 , 208)", {2},
     "11111"},
};

INSTANTIATE_TEST_SUITE_P(Loadings, WBOneVerdict, ::testing::ValuesIn(verdictRows),
                         [](const ::testing::TestParamInfo<VerdictRow>& i) { return std::string(i.param.name); });

// What a switch to the takeoff window hands over, or says when it hands nothing: after a Go of
// B.O.W. 9000 lb, a 190-lb pilot and 2000 lb of fuel (takeoff 11090 lb, landing 10090 lb), and
// what the pilot did since. A weight handed over in place of the one a box held (11111 lb in
// takeoff case 1, 10101 lb in landing case 1) is said, with the figure that replaced it.
struct SwitchRow {
    const char* name;
    bool go;
    std::function<void(Form1WB&)> since;
    std::string said;  // "" for nothing
    const char* takeoff;
    const char* landing;
    MainWindow to = MainWindow::Takeoff;
    const char* heldTakeoff = "11111";  // what the weight boxes held before the switch
    const char* heldLanding = "10101";
};

// What a switch says of the weights it wrote over those the boxes held, target window first.
std::string replacedLines(const char* first, const char* held1, const char* handed1, const char* second,
                          const char* held2, const char* handed2)
{
    return std::string(first) + " Case 1: the Weight " + held1 + " lb Was Replaced by the Weight Handed Over, " +
           handed1 + " lb.\r\n" + second + " Case 1: the Weight " + held2 +
           " lb Was Replaced by the Weight Handed Over, " + handed2 + " lb.";
}
const std::string replacedByTheGo = replacedLines("Takeoff", "11111", "11090", "Landing", "10101", "10090");

void PrintTo(const SwitchRow& r, std::ostream* os) { *os << r.name; }

class WBSwitchSays : public WBWindow, public ::testing::WithParamInterface<SwitchRow> {};

TEST_P(WBSwitchSays, WhyNoWeightIsHandedOver)
{
    const SwitchRow& row = GetParam();
    writeCabin({});
    Form1WB& w = start();
    App().ColumnNo = 1;
    ui::form<Form1T>().inputs(1)(15).setText(row.heldTakeoff);
    ui::form<Form1L>().inputs(1)(15).setText(row.heldLanding);
    w.show();
    if (row.go) GoWithPilotAndFuel(w, "190");
    else w.TextSeat1(1).setText("190");
    row.since(w);
    const std::size_t before = desktop.dialogs.messages.size();
    (row.to == MainWindow::Takeoff ? w.mnuTakeoff : w.mnuLanding).click();

    ASSERT_TRUE(row.to == MainWindow::Takeoff ? ui::form<Form1T>().visible() : ui::form<Form1L>().visible());
    EXPECT_EQ(ui::form<Form1T>().inputs(1)(15).text(), row.takeoff);
    EXPECT_EQ(ui::form<Form1L>().inputs(1)(15).text(), row.landing);
    const bool said = !row.said.empty();
    ASSERT_EQ(desktop.dialogs.messages.size(), before + (said ? 1 : 0));
    if (said) {
        EXPECT_EQ(lastMessage().toStdString(), row.said);
    }
}

const SwitchRow switchRows[] = {
    {"computed", true, [](Form1WB&) {}, replacedByTheGo, "11090", "10090"},
    // Boxes that held nothing, or the weights handed over, lose nothing: nothing is said.
    {"computed_into_empty_boxes", true, [](Form1WB&) {}, "", "11090", "10090", MainWindow::Takeoff, "", "0"},
    {"computed_again", true, [](Form1WB&) {}, "", "11090", "10090", MainWindow::Takeoff, "11090", "10090"},
    {"computed_to_landing", true, [](Form1WB&) {},
     replacedLines("Landing", "10101", "10090", "Takeoff", "11111", "11090"), "11090", "10090", MainWindow::Landing},
    {"never_computed", false, [](Form1WB&) {},
     "No Weight Handed Over: the Loading Shown Was Not Computed! Press Go for Its Weights.", "11111", "10101"},
    {"edited_without_go", true, [](Form1WB& w) { w.TextFuel1.setText("2500"); },
     "No Weight Handed Over: the Loading Was Changed After Go! Press Go for Its Weights.", "11111", "10101"},
    {"edited_back_as_computed", true, [](Form1WB& w) {
         w.TextFuel1.setText("2500");
         w.TextFuel1.setText("2000");
     }, replacedByTheGo, "11090", "10090"},
    {"cleared", true, [](Form1WB& w) { w.CommandClear1.click(); }, "No Weight Handed Over: the Loading Was Cleared!",
     "11111", "10101"},
    {"refused_at_go", true, [](Form1WB& w) {
         w.TextFuel1.setText("5000");
         w.CommandGo1.click();
     }, "No Weight Handed Over: Go Refused the Loading! Correct It and Press Go for Its Weights.", "11111",
     "10101"},
    {"density_changed", true, [](Form1WB& w) {
         w.Combo1.setListIndex(0);
     }, "No Weight Handed Over: the Fuel Density Was Changed After Go! Press Go for Its Weights.", "11111", "10101"},
    // A density changed before any Go took no results away.
    {"density_changed_before_any_go", false, [](Form1WB& w) { w.Combo1.setListIndex(0); },
     "No Weight Handed Over: the Loading Shown Was Not Computed! Press Go for Its Weights.", "11111", "10101"},
    {"density_changed_after_a_clear", true, [](Form1WB& w) {
         w.CommandClear1.click();
         w.Combo1.setListIndex(0);
     }, "No Weight Handed Over: the Loading Was Cleared!", "11111", "10101"},
    // A landing weight below the least the landing window computes is handed over and said.
    {"landing_weight_the_landing_window_refuses", true, [](Form1WB& w) {
         w.TextFuel3.setText("1590");
         w.CommandGo1.click();
     }, replacedLines("Takeoff", "11111", "11090", "Landing", "10101", "9500") + "\r\n\r\n" +
            "The Landing Weight Handed Over (9500 lb) Is Below the Least Weight the Landing Window Computes (10000 lb): "
            "It Refuses That Weight at Go.", "11090", "9500"},
    // A weight that reads 10000 in whole pounds but is 9999.6 lb is handed on as it reads,
    // whichever window is switched to: one loading hands over one figure.
    {"landing_weight_9999_6_handed_on_as_shown", true, [](Form1WB& w) {
         w.TextBOW.setText("9250");
         w.TextBOWarm.setText("198.2");
         w.TextSeat1(1).setText("380");
         w.TextFuel1.setText("1000");
         w.TextFuel2.setText("0");
         w.TextFuel3.setText("630.4");
         w.CommandGo1.click();
     }, replacedLines("Takeoff", "11111", "10630", "Landing", "10101", "10000"), "10630", "10000"},
    {"takeoff_weight_9999_6_handed_on_as_shown", true, [](Form1WB& w) {
         w.TextBOW.setText("9250");
         w.TextBOWarm.setText("198.2");
         w.TextSeat1(1).setText("380");
         w.TextFuel1.setText("369.6");
         w.TextFuel2.setText("0");
         w.TextFuel3.setText("0");
         w.CommandGo1.click();
     }, replacedLines("Landing", "10101", "10000", "Takeoff", "11111", "10000"), "10000", "10000", MainWindow::Landing},
    {"takeoff_weight_9999_6_taken_in_whole_pounds", true, [](Form1WB& w) {
         w.TextBOW.setText("9250");
         w.TextBOWarm.setText("198.2");
         w.TextSeat1(1).setText("380");
         w.TextFuel1.setText("369.6");
         w.TextFuel2.setText("0");
         w.TextFuel3.setText("0");
         w.CommandGo1.click();
     }, replacedLines("Takeoff", "11111", "10000", "Landing", "10101", "10000"), "10000", "10000"},
};

INSTANTIATE_TEST_SUITE_P(Switches, WBSwitchSays, ::testing::ValuesIn(switchRows),
                         [](const ::testing::TestParamInfo<SwitchRow>& i) { return std::string(i.param.name); });

// At night every box and legend Go writes reads white on the dark boxes, or red where marked,
// and a change of view keeps the marks.
struct NightRow {
    const char* name;
    Loading loading;
    bool weightsRed;  // takeoff and landing weights over their maximum
    bool legendsRed;  // every CG forward of its limit
};

void PrintTo(const NightRow& r, std::ostream* os) { *os << r.name; }

class WBNightMarks : public WBWindow, public ::testing::WithParamInterface<NightRow> {};

TEST_P(WBNightMarks, WhiteUnlessMarked)
{
    const NightRow& row = GetParam();
    writeCabin(twoPilotsNoseAndTailcone());
    Form1WB& w = start();
    w.show();
    w.DoInvertWBcolors();
    const auto expectColours = [&w](bool weightsRed, bool legendsRed, ui::Color normal, const char* when) {
        for (const ui::Control* c : std::initializer_list<const ui::Control*>{&w.TextTOW, &w.TextLndW})
            EXPECT_EQ(c->foreColor(), weightsRed ? red : normal) << when;
        EXPECT_EQ(w.TextZFW.foreColor(), normal) << when;
        for (const ui::Control* c : std::initializer_list<const ui::Control*>{&w.LabelLegend1, &w.LabelLegend2,
                                                                              &w.LabelLegend3})
            EXPECT_EQ(c->foreColor(), legendsRed ? red : normal) << when;
    };
    // A marked loading first, so that its marks are taken away by the row's Go.
    enter(w, {"11489.04", "197.83", {"0", "0"}, {"0", "0"}, {"3611", "100", "0"}});
    w.CommandGo1.click();
    enter(w, row.loading);
    w.CommandGo1.click();
    ASSERT_TRUE(w.LoadingComputed());
    expectColours(row.weightsRed, row.legendsRed, 0xFFFFFF, "at night");
    w.UndoBlackWBcolors();
    expectColours(row.weightsRed, row.legendsRed, ui::vbButtonText, "by day");
    w.DoInvertWBcolors();
    expectColours(row.weightsRed, row.legendsRed, 0xFFFFFF, "at night again");
}

const NightRow nightRows[] = {
    {"within_every_limit", {"10000", "200", {"190", "190"}, {"0", "0"}, {"2000", "100", "1000"}}, false, false},
    {"weights_over", {"12000", "205", {"0", "0"}, {"0", "0"}, {"3050.04", "50", "0"}}, true, false},
    {"cgs_forward", {"12000", "195.0299", {"200", "200"}, {"0", "0"}, {"0", "0", "0"}}, false, true},
};

INSTANTIATE_TEST_SUITE_P(Loadings, WBNightMarks, ::testing::ValuesIn(nightRows),
                         [](const ::testing::TestParamInfo<NightRow>& i) { return std::string(i.param.name); });

// A save/print window left open shows the card of the loading as Go and Clear leave it; a text
// typed there stays.
TEST_F(WBWindow, OpenSaveWindowFollowsGoAndClear)
{
    writeCabin(twoPilotsNoseAndTailcone());
    Form1WB& w = start();
    w.show();
    w.MnuFileSaveOutput.click();
    FormFileSave& f = ui::form<FormFileSave>();
    ASSERT_TRUE(f.visible());
    const auto card = [&f] { return f.RichTextBox1.text().toStdString(); };
    EXPECT_NE(card().find("No computed loading"), std::string::npos) << card();
    enter(w, {"10000", "195", {"0", "0"}, {"300", "1100"}, {"0", "0", "0"}});
    w.CommandGo1.click();
    EXPECT_EQ(card().find("No computed loading"), std::string::npos) << card();
    EXPECT_NE(card().find("Tailcone Baggage 1100 lb: 100 lb above its maximum of 1000 lb"), std::string::npos)
        << card();
    w.CommandClear1.click();
    EXPECT_NE(card().find("No computed loading"), std::string::npos) << card();
    f.RichTextBox1.setText("Notes of the pilot");
    w.CommandGo1.click();
    EXPECT_EQ(card(), "Notes of the pilot");
}

// Every mark, line and text of the graph reads at 3:1 or better on the graph's background in
// day and night view, the red marks of a loading outside its limits and the B.O.W. line among
// them: the elements are those the graph frame holds, of whatever kind, listed from the window.
class WBGraphContrast : public WBWindow, public ::testing::WithParamInterface<bool> {};

// The body of a mark (the takeoff aircraft, the landing dot) reads at 3:1 on the graph, in the
// hue of the colour it was given: a red mark stays red, a blue one blue.
void expectReadableMark(const QString& name, const QColor& drawn, const QColor& set, const QColor& back)
{
    EXPECT_GE(ui::contrastRatio(drawn, back), 3.0)
        << name.toStdString() << " filled " << drawn.name().toStdString() << " on " << back.name().toStdString();
    const int hueApart = std::abs(drawn.hslHue() - set.hslHue());
    EXPECT_LE(std::min(hueApart, 360 - hueApart), 20)
        << name.toStdString() << " filled " << drawn.name().toStdString() << " for " << set.name().toStdString();
}

TEST_P(WBGraphContrast, EveryElementReadsAtThreeToOne)
{
    const bool night = GetParam();
    writeCabin(twoPilotsNoseAndTailcone());
    Form1WB& w = start();
    w.show();
    if (night) w.DoInvertWBcolors();
    else w.UndoBlackWBcolors();
    // Every CG forward of its limit, and the B.O.W. line inside the graph.
    enter(w, {"12000", "195.0299", {"200", "200"}, {"0", "0"}, {"0", "0", "0"}});
    w.CommandGo1.click();
    ASSERT_TRUE(w.LoadingComputed()) << lastMessage().toStdString();
    ASSERT_TRUE(w.LabelWarning.visible());
    ASSERT_EQ(w.LabelLegend1.foreColor(), red);
    const QColor back = ui::toQColor(w.FrameCGenv1.backColor());
    EXPECT_EQ(back, night ? QColor(0x80, 0x80, 0x80) : QColor(0xFF, 0xFF, 0xFF));
    int checked = 0;
    for (ui::Control* c : w.controls()) {
        if (&c->container() != static_cast<ui::Container*>(&w.FrameCGenv1) || !c->visible()) continue;
        QColor drawn;
        if (auto* label = dynamic_cast<ui::Label*>(c)) {
            if (label->caption().isEmpty()) continue;
            drawn = label->drawnTextColor();
        } else if (auto* line = dynamic_cast<wbui::LineItem*>(c)) {
            drawn = line->drawnColor();
        } else if (auto* shape = dynamic_cast<wbui::ShapeItem*>(c)) {
            drawn = shape->drawnOutline();
            expectReadableMark(c->name(), shape->drawnFill(), ui::toQColor(shape->fillColor()), back);
        } else if (auto* picture = dynamic_cast<wbui::AircraftPicture*>(c)) {
            drawn = picture->drawnOutline();
            expectReadableMark(c->name(), picture->drawnBody(), QColor(230, 30, 30), back);
        } else {
            ADD_FAILURE() << c->name().toStdString() << ": an element of the graph of no kind this test knows";
            continue;
        }
        ++checked;
        EXPECT_GE(ui::contrastRatio(drawn, back), 3.0)
            << c->name().toStdString() << " drawn " << drawn.name().toStdString() << " on " << back.name().toStdString();
    }
    EXPECT_GE(checked, 20);
}

INSTANTIATE_TEST_SUITE_P(Views, WBGraphContrast, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) { return std::string(i.param ? "night" : "day"); });

// Every box of the window shows every character of a figure it holds, in both layouts and
// whatever was shown in it before: the boxes are the window's own list of them.
class WBBoxesShowWholeFigures : public WBWindow, public ::testing::WithParamInterface<bool> {};

TEST_P(WBBoxesShowWholeFigures, InEveryBox)
{
    const bool medium = GetParam();
    writeCabin(twoPilotsNoseAndTailcone());
    Form1WB& w = start();
    w.show();
    if (medium) w.MakeWBFormsMedium();
    else w.MakeWBFormsSmall();
    const std::vector<ui::TextBox*> boxes = w.boxes();
    EXPECT_EQ(boxes.size(), std::size_t(2 + MaxSeats + MaxBaggs + 6));
    for (ui::TextBox* box : boxes) {
        for (const char* figure : {"11489.04", "208.0001", "15000.04", "-9999.999", "0", "12"}) {
            box->setText(figure);
            EXPECT_FALSE(box->lineCutOff()) << box->name().toStdString() << " " << figure;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, WBBoxesShowWholeFigures, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) { return std::string(i.param ? "medium" : "small"); });

// The tailcone compartment is the station the configuration has for it, whatever the
// loadmaster calls it and whatever the desktop's language: its maximum holds, and the line
// names the row as it shows.
struct RenamedTailconeRow {
    const char* name;
    const char* stationName;  // UTF-8
    const char* locale;
};

void PrintTo(const RenamedTailconeRow& r, std::ostream* os) { *os << r.name; }

class WBTailconeRenamed : public WBWindow, public ::testing::WithParamInterface<RenamedTailconeRow> {};

TEST_P(WBTailconeRenamed, HeldToItsMaximum)
{
    const RenamedTailconeRow& row = GetParam();
    const std::string before = std::setlocale(LC_ALL, nullptr);
    // tools/setup.sh generates these locales on every machine that runs the tests.
    ASSERT_NE(std::setlocale(LC_ALL, row.locale), nullptr) << row.locale << " not installed; run tools/setup.sh";
    WBWindow::Cabin cabin = twoPilotsNoseAndTailcone();
    cabin.baggs[1].first = row.stationName;
    writeCabin(cabin);
    Form1WB& w = start();
    w.show();
    EXPECT_EQ(w.LabelBagg1(2).caption(), QString::fromUtf8(row.stationName));
    enter(w, {"10000", "195", {"0", "0"}, {"300", "1050"}, {"0", "0", "0"}});
    w.CommandGo1.click();
    const std::vector<std::string> lines = w.LoadingVerdict().lines();
    const bool marked = w.TextBagg1(2).foreColor() == red;
    const QString said = lastMessage();
    std::setlocale(LC_ALL, before.c_str());
    // The line names the row as the window shows it.
    const std::string line = std::string(row.stationName) + " 1050 lb: 50 lb above its maximum of 1000 lb";
    EXPECT_EQ(lines, std::vector<std::string>{line});
    EXPECT_TRUE(marked);
    EXPECT_EQ(said, QString::fromStdString(line));
}

INSTANTIATE_TEST_SUITE_P(Names, WBTailconeRenamed, ::testing::Values(
    RenamedTailconeRow{"as_installed", "Tailcone Baggage", "C"},
    RenamedTailconeRow{"tail_cone", "Tail Cone Baggage", "C"},
    RenamedTailconeRow{"capitals_on_a_turkish_desktop", "TAILCONE BAGGAGE", "tr_TR.UTF-8"},
    RenamedTailconeRow{"capitals_on_a_turkish_single_byte_desktop", "TAILCONE BAGGAGE", "tr_TR.ISO-8859-9"},
    RenamedTailconeRow{"german_on_a_german_desktop", "Heckgep\xC3\xA4" "ck", "de_DE.UTF-8"}),
    [](const ::testing::TestParamInfo<RenamedTailconeRow>& i) { return std::string(i.param.name); });

}  // namespace
