// The weight-and-balance window's medium and small layouts, page height and scroll bar, the
// day and night colours, and the CG-envelope scales.
#include "wb_window_support.h"

#include "windows/ui/geometry.h"

#include <QApplication>
#include <QImage>
#include <QRectF>
#include <QWidget>
#include <cmath>

namespace {

using WBLayout = WBWindow;

struct StationCase {
    const char* name;
    int seats, baggs;
    double seatTop, seatHeight, baggTop, baggHeight, page;
    bool scroll;
    int scrollMax;
};

void PrintTo(const StationCase& c, std::ostream* os) { *os << c.name; }

class WBMediumLayout : public WBWindow, public ::testing::WithParamInterface<StationCase> {};

TEST_P(WBMediumLayout, FramesPageAndScrollBar)
{
    const StationCase& c = GetParam();
    Cabin cabin;
    cabin.numSeats = c.seats;
    cabin.numBaggs = c.baggs;
    writeCabin(cabin);
    Form1WB& w = start();
    EXPECT_EQ(w.width(), 10200);
    EXPECT_EQ(w.height(), 9000);
    EXPECT_DOUBLE_EQ(w.FrameLoad1.top(), c.seatTop);
    EXPECT_DOUBLE_EQ(w.FrameLoad1.height(), c.seatHeight);
    EXPECT_DOUBLE_EQ(w.FrameBags1.top(), c.baggTop);
    EXPECT_DOUBLE_EQ(w.FrameBags1.height(), c.baggHeight);
    EXPECT_DOUBLE_EQ(w.Frame1.height(), c.page);
    EXPECT_EQ(w.VScroll1.visible(), c.scroll);
    if (c.scroll) {
        EXPECT_EQ(w.VScroll1.max(), c.scrollMax);
    }
    for (int i = 1; i <= 24; ++i) EXPECT_EQ(w.TextSeat1(i).visible(), i <= c.seats) << "seat " << i;
    for (int j = 1; j <= 10; ++j) EXPECT_EQ(w.LabelBagg1(j).visible(), j <= c.baggs) << "baggage " << j;
    // The density label and list hide no station and stay on the page.
    auto rect = [](const ui::Control& k) { return QRectF(k.left(), k.top(), k.width(), k.height()); };
    for (const ui::Control* density : std::initializer_list<const ui::Control*>{&w.LabelFuelD, &w.Combo1}) {
        EXPECT_FALSE(rect(*density).intersects(rect(w.FrameBags1))) << density->name().toStdString();
        EXPECT_FALSE(rect(*density).intersects(rect(w.FrameLoad1))) << density->name().toStdString();
        EXPECT_TRUE(rect(w.Frame1).translated(0, -w.Frame1.top()).contains(rect(*density)))
            << density->name().toStdString();
    }
}

// A baggage frame that ends above the density label leaves the label and list where the
// medium layout puts them: left of the fuel frame, level with its lower part.
TEST_F(WBLayout, DensityListBesideAShortBaggageFrame)
{
    Cabin cabin;
    cabin.numSeats = 10;
    cabin.numBaggs = 3;
    writeCabin(cabin);
    Form1WB& w = start();
    const double fuelBottom = w.FrameFuel1.top() + w.FrameFuel1.height();
    EXPECT_DOUBLE_EQ(w.LabelFuelD.top(), fuelBottom - 500);
    EXPECT_DOUBLE_EQ(w.LabelFuelD.left(), w.FrameFuel1.left() - 3000);
    EXPECT_DOUBLE_EQ(w.Combo1.top(), fuelBottom - 480);
    EXPECT_DOUBLE_EQ(w.Combo1.left(), w.LabelFuelD.left() + w.LabelFuelD.width() + 20);
}

const StationCase stationCases[] = {
    {"ten_seats_four_baggs_fit_the_window", 10, 4, 1425, 3630, 5325, 1620, 8200, false, 0},
    {"fifteen_stations_leave_the_wide_gap", 11, 4, 1425, 3963, 5658, 1620, 8200, false, 0},
    {"sixteen_stations_leave_the_narrow_gap", 12, 4, 1425, 4296, 5791, 1620, 8200, false, 0},
    {"every_station_needs_the_scroll_bar", 24, 10, 1425, 8292, 9787, 3600, 13687, true, 4687},
};

INSTANTIATE_TEST_SUITE_P(Stations, WBMediumLayout, ::testing::ValuesIn(stationCases),
                         [](const ::testing::TestParamInfo<StationCase>& i) { return std::string(i.param.name); });

TEST_F(WBLayout, ScrollingLiftsThePage)
{
    Cabin cabin;
    cabin.numSeats = 24;
    cabin.numBaggs = 10;
    writeCabin(cabin);
    Form1WB& w = start();
    w.VScroll1.setValue(1000);
    EXPECT_EQ(w.Frame1.top(), -1000);
    EXPECT_EQ(w.VScroll1.max(), 5487);
}

TEST_F(WBLayout, MediumPlacesTheResultsAndFuelFrames)
{
    writeCabin({});
    Form1WB& w = start();
    EXPECT_DOUBLE_EQ(w.Frame1.width(), 10200 - 255 - 200);
    EXPECT_DOUBLE_EQ(w.FrameCGenv1.height(), 0.7 * 8200);
    EXPECT_DOUBLE_EQ(w.FrameCGenv1.width(), 9745 - 4000 - 10);
    EXPECT_DOUBLE_EQ(w.FrameWeights1.left(), 9745 - 3150 - 100);
    EXPECT_DOUBLE_EQ(w.FrameWeights1.top(), 0.7 * 8200 + 150);
    EXPECT_DOUBLE_EQ(w.FrameFuel1.left(), w.FrameWeights1.left() - 2480 - 50);
    EXPECT_EQ(w.Label1.caption(), "Takeoff Wgt.    (lb)");
    EXPECT_EQ(w.LabelFuel3.caption(), "Trip Fuel..........");
    EXPECT_DOUBLE_EQ(w.TextFuel3.top(), 810);
    EXPECT_DOUBLE_EQ(w.LabelWhatConfig.top(), w.FrameFuel1.top() + 1300 + 200);
    EXPECT_EQ(w.LabelWhatConfig.caption(), "Passenger Configuration");
    EXPECT_EQ(w.TextSeat1(1).fontName(), "Verdana");
    EXPECT_EQ(w.LabelBagg1(1).fontSize(), 9);
    EXPECT_EQ(w.LabelWarning.fontSize(), 14);
    EXPECT_EQ(App().FormMinWidth, 10200);
}

// Re-applying the layout in place (a configuration chosen, the configuration window saved or
// cancelled) gives the same window and graph every time.
TEST_F(WBLayout, ReappliedLayoutKeepsItsSize)
{
    writeCabin({});
    Form1WB& w = start();
    w.show();
    QApplication::processEvents();
    const double width = w.width();
    const double graph = w.FrameCGenv1.width();
    EXPECT_EQ(width, 10200);
    for (int round = 0; round < 3; ++round) {
        w.mnuConfig1.click();
        w.mnuWBconfig.click();
        ui::form<FormWBconfig>().CommandDone.click();
        w.mnuWBconfig.click();
        ui::form<FormWBconfig>().CommandCancel.click();
        QApplication::processEvents();
        EXPECT_EQ(w.width(), width) << "round " << round;
        EXPECT_EQ(w.window()->width(), ui::twipsToPixels(width)) << "round " << round;
        EXPECT_EQ(w.FrameCGenv1.width(), graph) << "round " << round;
    }
}

TEST_F(WBLayout, HiddenSizeEntriesSwitchLayoutAndFontScheme)
{
    writeCabin({});
    Form1WB& w = start();
    App().SchemeFont = scheme::MediumBold;
    w.TextSeat1(1).setText("170");
    w.mnuOptionsFormSmall.click();
    EXPECT_EQ(App().SchemeFont, 10);
    EXPECT_EQ(w.width(), 8600);
    EXPECT_DOUBLE_EQ(w.FrameCGenv1.height(), 5500);
    EXPECT_EQ(w.LabelFuel2.caption(), "Fuel Burned  (lb)");
    EXPECT_DOUBLE_EQ(w.Frame1.height(), 7100);  // raised to its least height
    EXPECT_FALSE(w.VScroll1.visible());
    EXPECT_EQ(w.TextSeat1(1).text(), "170");  // saved first, so the reload keeps it
    EXPECT_EQ(configLine(wb::SeatWeightLine(1)), "170");
    EXPECT_EQ(w.WBResizing, 0);
    w.mnuOptionsFormSizeLarge.click();
    EXPECT_EQ(App().SchemeFont, 12);
    EXPECT_EQ(w.width(), 10200);
}

TEST_F(WBLayout, NightAndDayColours)
{
    writeCabin({});
    Form1WB& w = start();
    w.DoInvertWBcolors();
    EXPECT_TRUE(App().NightView);
    EXPECT_EQ(w.backColor(), 0x323232);
    EXPECT_EQ(w.FrameCGenv1.backColor(), 0x808080);
    EXPECT_EQ(w.Line3.borderColor(), 0xFFFFFF);
    EXPECT_EQ(w.LineMZW.borderColor(), 0x80FFFF);
    EXPECT_EQ(w.TextSeat1(1).backColor(), 0x323232);
    EXPECT_EQ(w.LabelFuel3.foreColor(), 0xFFFFFF);
    // A layout keeps the view in force.
    w.MakeWBFormsMedium();
    EXPECT_EQ(w.TextFuel1.backColor(), 0x323232);
    w.UndoBlackWBcolors();
    EXPECT_FALSE(App().NightView);
    EXPECT_EQ(w.backColor(), 0xDBEDF4);
    EXPECT_EQ(w.TextFuel1.backColor(), 0xFFFFFF);
    EXPECT_EQ(w.LineMaxTOW.borderColor(), 0xFF);
}

// Envelope, weight lines and markers share one scale, the maximum ramp weight at 10 % of the
// height: the envelope's top edge lies on the maximum-takeoff-weight line.
TEST_F(WBLayout, EnvelopeAndLinesOnOneScale)
{
    writeCabin({});
    Form1WB& w = start();
    w.FrameCGenv1.move(0, 0, 4215, 5775);
    w.DrawEnvelop1();
    w.DrawWeightLines1();
    EXPECT_NEAR(w.Line4.x1(), 1264.5, 1e-9);
    EXPECT_NEAR(w.Line2.x1(), 3793.5, 1e-9);
    EXPECT_NEAR(w.Line1.x1(), 2483.3, 0.05);
    EXPECT_NEAR(w.Line1.y1(), 646.25, 1e-9);
    EXPECT_NEAR(w.Line5.y1(), 2846.25, 1e-9);
    EXPECT_NEAR(w.Line3.y1(), 4771.25, 1e-9);
    // The envelope closes: each edge starts where the one before it ends.
    const wbui::LineItem* edges[] = {&w.Line1, &w.Line2, &w.Line3, &w.Line4, &w.Line5};
    for (int k = 0; k < 5; ++k) {
        const wbui::LineItem* next = edges[(k + 1) % 5];
        EXPECT_NEAR(edges[k]->x2(), next->x1(), 1e-9) << k;
        EXPECT_NEAR(edges[k]->y2(), next->y1(), 1e-9) << k;
    }
    EXPECT_NEAR(w.LineMaxRampW.y1(), 577.5, 1e-9);
    EXPECT_FALSE(w.LineMaxRampW.visible());
    EXPECT_DOUBLE_EQ(w.LineMaxTOW.y1(), w.Line1.y1());
    EXPECT_NEAR(w.LineMZW.y1(), 2365.0, 1e-9);
    EXPECT_DOUBLE_EQ(w.LineMZW.x2(), 4215);
    EXPECT_EQ(w.LabelMTW.caption(), "Max. T.O./Land. Weight");
    EXPECT_DOUBLE_EQ(w.LabelMZW.top(), 2365.0 + 50);
}


// The takeoff legend symbol (a 480-twip picture at left -90) must leave the legend text (from
// left 250) and the landing symbol below it clear, in both legend layouts.
TEST_F(WBLayout, TakeoffLegendSymbolLeavesTheLegendTextClear)
{
    writeCabin({});
    Form1WB& w = start();
    for (int scheme : {10, 12}) {
        App().SchemeFont = scheme::FontScheme(scheme);
        w.DrawWeightLines1();
        QWidget* picture = w.ImageTOWcopy.widget();
        QImage image(picture->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        picture->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        const double twipsPerPixel = w.ImageTOWcopy.width() / image.width();
        const int textColumn = static_cast<int>(std::ceil((w.LabelLegend1.left() - w.ImageTOWcopy.left()) / twipsPerPixel));
        const int landingRow = static_cast<int>(std::ceil((w.ShapeLDWcopy.top() - w.ImageTOWcopy.top()) / twipsPerPixel));
        int painted = 0, underText = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                if (qAlpha(image.pixel(x, y)) == 0) continue;
                ++painted;
                if (x >= textColumn || y >= landingRow) ++underText;
            }
        EXPECT_GT(painted, 0) << "scheme " << scheme;
        EXPECT_EQ(underText, 0) << "scheme " << scheme;
    }
}

// The B.O.W. line stands at the B.O.W. its box holds, before a Go and after it; a box that holds
// no weight has no line.
TEST_F(WBLayout, BOWLineFollowsItsBox)
{
    writeCabin({});
    Form1WB& w = start();
    w.show();
    w.TextBOW.setText("10000");
    EXPECT_TRUE(w.LineBOW.visible());
    EXPECT_DOUBLE_EQ(w.LineBOW.y1(), w.graphY(10000));
    w.TextBOWarm.setText("200");
    w.CommandGo1.click();
    ASSERT_TRUE(w.LoadingComputed());
    w.TextBOW.setText("11000");
    EXPECT_DOUBLE_EQ(w.LineBOW.y1(), w.graphY(11000));
    EXPECT_DOUBLE_EQ(w.LabelBOWgr.top(), w.graphY(11000) + 50);
    w.TextBOW.setText("1:0");
    EXPECT_FALSE(w.LineBOW.visible());
    EXPECT_FALSE(w.LabelBOWgr.visible());
}

// A shape marker on the forward edge of the envelope is drawn centred on the pixel column of
// that edge, not a pixel forward of it.
TEST_F(WBLayout, MarkerOnAnEdgeIsCentredOnItsPixel)
{
    writeCabin({});
    Form1WB& w = start();
    w.show();
    w.TextBOW.setText("9250");
    w.TextBOWarm.setText("191.4");
    w.CommandGo1.click();
    ASSERT_TRUE(w.LoadingComputed());
    QApplication::processEvents();
    const int edge = ui::twipsToPixels(w.graphX(191.4));
    for (const wbui::ShapeItem* shape : {&w.Shape1, &w.Shape2}) {
        const QImage image = shape->widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRgb fill = shape->drawnFill().rgb();
        double sum = 0;
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) == fill) {
                    sum += x + 0.5;
                    ++count;
                }
        ASSERT_GT(count, 0) << shape->name().toStdString();
        // The middle of the filled pixels against the middle of the edge's column.
        EXPECT_NEAR(shape->widget()->x() + sum / count, edge + 0.5, 0.25) << shape->name().toStdString();
    }
}

}  // namespace

// The B.O.W. label keeps clear of the two-line "Max. Zero Fuel Weight" label however near the
// two weights lie, and stays at the left edge when they lie apart.
TEST_F(WBLayout, BOWLabelLeavesTheZeroFuelLabelClear)
{
    writeCabin({});
    Form1WB& w = start();
    w.FrameCGenv1.move(0, 0, 4215, 5775);
    auto overlap = [](const ui::Label& a, const ui::Label& b) {
        return a.left() < b.left() + b.width() && b.left() < a.left() + a.width() && a.top() < b.top() + b.height() &&
               b.top() < a.top() + a.height();
    };
    for (double bow : {12100.0, 12300.0, 12500.0, 12700.0, 13000.0}) {
        App().BOW = bow;
        w.DrawWeightLines1();
        EXPECT_FALSE(overlap(w.LabelBOWgr, w.LabelMZW)) << bow;
    }
    App().BOW = 9000;
    w.DrawWeightLines1();
    EXPECT_DOUBLE_EQ(w.LabelBOWgr.left(), 50);
}

// A station name longer than its row is told whole by the row's label and box.
TEST_F(WBLayout, LongStationNameIsToldWhole)
{
    Cabin cabin;
    const std::string name = "Forward facing club seat behind the cockpit bulkhead, left side, aisle";
    cabin.seats = {{name, 140}};
    writeCabin(cabin);
    Form1WB& w = start();
    EXPECT_EQ(w.LabelSeat1(1).widget()->toolTip().toStdString(), name);
    EXPECT_EQ(w.TextSeat1(1).widget()->toolTip().toStdString(), name);
}
