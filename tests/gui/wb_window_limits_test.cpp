// The weight-and-balance window holds the limits it shows: a CG outside by any amount is
// marked, the graph draws a marker outside its envelope exactly then, and a loading over a
// limit is not handed to the takeoff and landing windows.
#include "wb_window_support.h"

#include "windows/app/navigator.h"
#include "windows/landing/form1l.h"
#include "windows/takeoff/form1t.h"

#include <QPointF>

#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr ui::Color red = ui::rgb(255, 0, 0);

// Whether a point lies outside the envelope the graph draws: the polygon of Line1 to Line5,
// with a point on an edge (within far less than a twip) inside.
bool outsideDrawnEnvelope(const Form1WB& w, QPointF p)
{
    const std::array<const wbui::LineItem*, 5> edges{&w.Line1, &w.Line2, &w.Line3, &w.Line4, &w.Line5};
    double area = 0;
    for (const wbui::LineItem* e : edges) area += e->x1() * e->y2() - e->x2() * e->y1();
    for (const wbui::LineItem* e : edges) {
        const double dx = e->x2() - e->x1(), dy = e->y2() - e->y1();
        const double cross = dx * (p.y() - e->y1()) - dy * (p.x() - e->x1());
        // The distance from the edge's line, positive on the polygon's inner side.
        const double inward = (area > 0 ? cross : -cross) / std::hypot(dx, dy);
        if (inward < -1e-6) return true;
    }
    return false;
}

// A loading of the B.O.W. and fuel only, the stations empty, and its Go.
void goWith(Form1WB& w, const char* bow, const char* arm, const char* ramp = "0", const char* taxi = "0",
            const char* trip = "0")
{
    w.TextBOW.setText(bow);
    w.TextBOWarm.setText(arm);
    w.TextSeat1(1).setText("0");
    w.TextBagg1(1).setText("0");
    w.TextFuel1.setText(ramp);
    w.TextFuel2.setText(taxi);
    w.TextFuel3.setText(trip);
    w.CommandGo1.click();
}

// A loading of the B.O.W. alone: its weight and CG are the zero-fuel, takeoff and landing ones.
struct LimitRow {
    const char* name;
    const char* bow;
    const char* arm;
    bool cgOutside;
    bool weightMarked;
};

void PrintTo(const LimitRow& r, std::ostream* os) { *os << r.name; }

class WBLimits : public WBWindow, public ::testing::WithParamInterface<LimitRow> {};

TEST_P(WBLimits, MarkedAndDrawnOutsideExactlyWhenOutside)
{
    const LimitRow& row = GetParam();
    writeCabin({});
    Form1WB& w = start();
    goWith(w, row.bow, row.arm);

    const bool marked = row.cgOutside || row.weightMarked;
    EXPECT_EQ(w.LabelWarning.visible(), marked);
    for (const ui::Label* legend : {&w.LabelLegend1, &w.LabelLegend2, &w.LabelLegend3})
        EXPECT_EQ(legend->foreColor() == red, row.cgOutside) << legend->caption().toStdString();
    for (const ui::TextBox* box : {&w.TextTOW, &w.TextLndW, &w.TextZFW})
        EXPECT_EQ(box->foreColor() == red, row.weightMarked) << box->text().toStdString();
    EXPECT_EQ(outsideDrawnEnvelope(w, Form1WB::markerPoint(w.Image2)), marked);
    EXPECT_EQ(outsideDrawnEnvelope(w, Form1WB::markerPoint(w.Shape1)), marked);
    EXPECT_EQ(outsideDrawnEnvelope(w, Form1WB::markerPoint(w.Shape2)), marked);
}

// The forward limit is 191.4 in below 11800 lb and 193.1475 in at 12499 lb on its slope; the aft
// limit 208 in. The rows 0.01 in outside show the limit's own figure rounded to 0.1 in.
const LimitRow limitRows[] = {
    {"forward_flat_on_the_limit", "9250", "191.4", false, false},
    {"forward_flat_0_01_outside", "9250", "191.39", true, false},
    {"forward_flat_0_05_outside", "9250", "191.35", true, false},
    {"forward_flat_0_09_outside", "9250", "191.31", true, false},
    {"forward_sloping_on_the_limit", "12499", "193.1475", false, false},
    {"forward_sloping_0_01_outside", "12499", "193.1375", true, false},
    {"forward_sloping_0_05_outside", "12499", "193.0975", true, false},
    {"forward_sloping_0_09_outside", "12499", "193.0575", true, false},
    {"forward_sloping_at_12500_lb_on_the_limit", "12500", "193.15", false, false},
    {"forward_sloping_at_12500_lb_0_01_outside", "12500", "193.14", true, false},
    {"aft_on_the_limit", "9250", "208", false, false},
    {"aft_0_01_outside", "9250", "208.01", true, false},
    {"aft_0_05_outside", "9250", "208.05", true, false},
    {"aft_0_09_outside", "9250", "208.09", true, false},
    {"on_the_least_weight", "9000", "200", false, false},
    {"below_the_least_weight", "8999.9", "200", false, true},
    {"above_the_maximum_takeoff_weight", "15001", "205", false, true},
    // Beyond the frame's edge: drawn just outside the envelope's edge, still outside it.
    {"aft_by_ten_inches", "9250", "218", true, false},
    {"forward_by_fifteen_inches", "9250", "176.4", true, false},
};

INSTANTIATE_TEST_SUITE_P(Loadings, WBLimits, ::testing::ValuesIn(limitRows),
                         [](const ::testing::TestParamInfo<LimitRow>& i) { return std::string(i.param.name); });

using WBLimitsSaid = WBWindow;

// A loading whose CG lies beyond the graph's frame (8.7 to 11.1 in aft) is drawn inside the
// frame at the envelope's edge it lies beyond, and marked with its CG; Go says every CG outside.
TEST_F(WBLimitsSaid, LoadingBeyondTheFrameIsDrawnAtTheEdgeAndMarked)
{
    writeCabin({});
    Form1WB& w = start();
    goWith(w, "11000", "219.1");
    EXPECT_EQ(lastMessage(), "Takeoff CG 219.1 in.: 11.1 in. aft of its limit of 208 in.\r\n"
                             "Landing CG 219.1 in.: 11.1 in. aft of its limit of 208 in.\r\n"
                             "Zero Fuel CG 219.1 in.: 11.1 in. aft of its limit of 208 in.\r\n"
                             "Ramp CG 219.1 in.: 11.1 in. aft of its limit of 208 in.");
    const double width = w.FrameCGenv1.width();
    for (QPointF p : {Form1WB::markerPoint(w.Image2), Form1WB::markerPoint(w.Shape1), Form1WB::markerPoint(w.Shape2)}) {
        EXPECT_GT(p.x(), w.Line2.x1());  // aft of the envelope's aft edge
        EXPECT_LE(p.x(), width);         // and within the frame
        EXPECT_TRUE(outsideDrawnEnvelope(w, p));
    }
    for (const ui::Label* mark : {&w.LabelBeyondTO, &w.LabelBeyondLand, &w.LabelBeyondZF}) {
        EXPECT_TRUE(mark->visible());
        EXPECT_TRUE(mark->caption().endsWith("219.1 in.")) << mark->caption().toStdString();
        EXPECT_GE(mark->left(), 0);
        EXPECT_LE(mark->left() + mark->width(), width);
    }
    EXPECT_TRUE(w.LabelWarning.toolTip().contains("Takeoff CG 219.1 in.: 11.1 in. aft of its limit of 208 in."));

    // Within the frame, no mark is needed: the marker itself lies where the loading does.
    goWith(w, "11000", "208.5");
    for (const ui::Label* mark : {&w.LabelBeyondTO, &w.LabelBeyondLand, &w.LabelBeyondZF})
        EXPECT_FALSE(mark->visible());
}

// A loading lighter than the envelope is marked and the Go says which weights lie below.
TEST_F(WBLimitsSaid, LoadingBelowTheEnvelopeIsMarkedAndSaid)
{
    writeCabin({});
    Form1WB& w = start();
    goWith(w, "8500", "200");
    EXPECT_EQ(lastMessage(), "Takeoff Weight 8500 lb: 500 lb below the CG envelope's least weight of 9000 lb\r\n"
                             "Landing Weight 8500 lb: 500 lb below the CG envelope's least weight of 9000 lb\r\n"
                             "Zero Fuel Weight 8500 lb: 500 lb below the CG envelope's least weight of 9000 lb");
    EXPECT_TRUE(w.LabelWarning.visible());
    EXPECT_EQ(w.TextZFW.foreColor(), red);
}

// The weight handed to the case shown, or none: each limit the loading exceeds keeps the weights
// the takeoff and landing windows hold, and the switch names it.
struct HandOverRow {
    const char* name;
    const char *bow, *arm, *ramp, *taxi, *trip;
    std::vector<const char*> exceeded;  // none: the loading is handed over
    const char* takeoff;
    const char* landing;
};

void PrintTo(const HandOverRow& r, std::ostream* os) { *os << r.name; }

class WBLimitsHandOver : public WBWindow, public ::testing::WithParamInterface<HandOverRow> {};

TEST_P(WBLimitsHandOver, OnlyALoadingWithinItsLimits)
{
    const HandOverRow& row = GetParam();
    writeCabin({});
    Form1WB& w = start();
    App().ColumnNo = 2;
    App().ColumnIndex = 1;
    ui::form<Form1T>().inputs(2)(15).setText("11111");
    ui::form<Form1L>().inputs(2)(15).setText("10101");
    w.show();
    goWith(w, row.bow, row.arm, row.ramp, row.taxi, row.trip);
    const std::size_t saidAtGo = desktop.dialogs.messages.size();
    EXPECT_EQ(w.LabelWarning.visible(), !row.exceeded.empty());
    w.mnuTakeoff.click();

    EXPECT_TRUE(ui::form<Form1T>().visible());
    EXPECT_EQ(ui::form<Form1T>().inputs(2)(15).text(), row.takeoff);
    EXPECT_EQ(ui::form<Form1L>().inputs(2)(15).text(), row.landing);
    if (row.exceeded.empty()) {
        // What the weights replaced is said, nothing more.
        ASSERT_EQ(desktop.dialogs.messages.size(), saidAtGo + 1);
        EXPECT_EQ(lastMessage(), QStringLiteral("Takeoff Case 2: the Weight 11111 lb Was Replaced by the Weight Handed "
                                                "Over, %1 lb.\r\nLanding Case 2: the Weight 10101 lb Was Replaced by "
                                                "the Weight Handed Over, %2 lb.")
                                     .arg(row.takeoff, row.landing));
        return;
    }
    ASSERT_EQ(desktop.dialogs.messages.size(), saidAtGo + 1);
    QString expected = NotHandedOverMessage;
    for (const char* line : row.exceeded) expected += QString("\r\n") + line;
    EXPECT_EQ(lastMessage(), expected) << lastMessage().toStdString();
}

// B.O.W. 12000 lb at 205 in takes 3100 lb of fuel up to the 15100-lb ramp maximum with the CGs
// well inside the envelope.
const HandOverRow handOverRows[] = {
    {"within_all_limits", "12000", "205", "3000", "100", "1000", {}, "14900", "13900"},
    {"zero_fuel_weight_over", "12600", "205", "2000", "100", "1000",
     {"Zero Fuel Weight 12600 lb: 100 lb above its maximum of 12500 lb"}, "11111", "10101"},
    {"ramp_weight_over", "12000", "205", "3101", "101", "1000",
     {"Ramp Weight 15101 lb: 1 lb above its maximum of 15100 lb"}, "11111", "10101"},
    {"takeoff_weight_over", "12000", "205", "3100", "99.9", "1000",
     {"Takeoff Weight 15000.1 lb: 0.1 lb above its maximum of 15000 lb"}, "11111", "10101"},
    {"landing_weight_over", "12000", "205", "3050", "0", "0",
     {"Takeoff Weight 15050 lb: 50 lb above its maximum of 15000 lb",
      "Landing Weight 15050 lb: 50 lb above its maximum of 15000 lb"},
     "11111", "10101"},
    {"cg_outside_by_less_than_its_shown_figure", "9250", "191.35", "0", "0", "0",
     {"Takeoff CG 191.35 in.: 0.05 in. forward of its limit of 191.4 in.",
      "Landing CG 191.35 in.: 0.05 in. forward of its limit of 191.4 in.",
      "Zero Fuel CG 191.35 in.: 0.05 in. forward of its limit of 191.4 in.",
      "Ramp CG 191.35 in.: 0.05 in. forward of its limit of 191.4 in."},
     "11111", "10101"},
};

INSTANTIATE_TEST_SUITE_P(Loadings, WBLimitsHandOver, ::testing::ValuesIn(handOverRows),
                         [](const ::testing::TestParamInfo<HandOverRow>& i) { return std::string(i.param.name); });

}  // namespace
