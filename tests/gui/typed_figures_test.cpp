// What the pilot types is what a box holds: no key is dropped from inside a figure ("5G8" is
// not 58, "85.5" is not 855). A text that is no number stays in its box and the Go refuses it,
// naming the box, in the takeoff, landing, enroute and weight-and-balance windows alike.
#include "wb_window_support.h"

#include "windows/enroute/form1e.h"
#include "windows/landing/form1l.h"
#include "windows/takeoff/form1t.h"

#include <QTest>

#include <array>
#include <string>
#include <vector>

namespace {

const char* const typedTexts[] = {"5G8", "5/8", "7.5", "645.5", "12000.5", "85.5", "80.5"};

struct WindowBoxes {
    const char* name;
    // Every box of the window a Go reads, as the window is after the start.
    std::vector<ui::TextBox*> (*boxes)();
};

void PrintTo(const WindowBoxes& w, std::ostream* os) { *os << w.name; }

std::vector<ui::TextBox*> caseBoxes(cases::CaseForm& f, int count)
{
    std::vector<ui::TextBox*> boxes;
    for (int n = 1; n <= 3; ++n) {
        for (int k = 1; k <= count; ++k) boxes.push_back(&f.inputs(n)(k));
        boxes.push_back(&f.depthBox(n));
    }
    return boxes;
}

const WindowBoxes windowBoxes[] = {
    {"takeoff", [] { return caseBoxes(ui::form<Form1T>(), App().TakeoffInputCount); }},
    {"landing", [] { return caseBoxes(ui::form<Form1L>(), App().LandingInputCount); }},
    {"enroute", [] {
         Form1E& e = ui::form<Form1E>();
         return std::vector<ui::TextBox*>{&e.Text1(1), &e.Text1(2), &e.Text1(3), &e.Text1(4)};
     }},
    {"weight_and_balance", [] {
         Form1WB& w = ui::form<Form1WB>();
         std::vector<ui::TextBox*> boxes{&w.TextBOW, &w.TextBOWarm, &w.TextFuel1, &w.TextFuel2, &w.TextFuel3};
         for (int i = 1; i <= App().NumSeats; ++i) boxes.push_back(&w.TextSeat1(i));
         for (int j = 1; j <= App().NumBaggs; ++j) boxes.push_back(&w.TextBagg1(j));
         return boxes;
     }},
};

// Every window started beside a cabin of three seats and two baggage areas, case 1 in use.
class ThreeSeatCabin : public WBWindow {
protected:
    void SetUp() override
    {
        WBWindow::SetUp();
        writeCabin(ThreeSeatsTwoBaggageAreas());
        start();
        App().ColumnNo = 1;
        App().ColumnIndex = 0;
    }
};

class TypedFigures : public ThreeSeatCabin, public ::testing::WithParamInterface<WindowBoxes> {};

TEST_P(TypedFigures, EveryBoxHoldsWhatWasTyped)
{
    int at = 0;
    for (ui::TextBox* box : GetParam().boxes()) {
        ++at;
        // A row the case does not use, which no one can type into.
        if (!box->visible() || !box->enabled()) continue;
        for (const char* typed : typedTexts) {
            box->setText(QString());
            QTest::keyClicks(box->widget(), QString::fromLatin1(typed));
            EXPECT_EQ(box->text(), typed) << box->name().toStdString() << ", box " << at << " of the window";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, TypedFigures, ::testing::ValuesIn(windowBoxes),
                         [](const auto& info) { return std::string(info.param.name); });

// A typed text that is no number stays and the Go names its box: no result stands for it.
struct Refusal {
    const char* name;
    MainWindow window;
    void (*fill)();  // a case or loading that computes as it stands
    ui::TextBox& (*box)();
    const char* typed;
    const char* naming;
    bool pointGroups = false;  // typed on a desktop that groups thousands with "."
};

void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }

void fillCase(cases::CaseForm& f, const std::array<const char*, 16>& items)
{
    for (int k = 1; k <= 15; ++k) f.inputs(1)(k).setText(items[static_cast<std::size_t>(k)]);
    f.runwayList(1).setListIndex(0);
}

void fillTakeoff()
{
    Form1T& t = ui::form<Form1T>();
    t.CheckSID1.setValue(0);
    t.CheckObs1.setValue(1);
    fillCase(t, {"", "500", "180", "7000", "0", "0", "0", "29.92", "10", "180", "0", "", "", "50", "7500", "12000"});
}

void fillLanding()
{
    fillCase(ui::form<Form1L>(), {"", "0", "270", "4100", "0", "0", "0", "29.92", "15", "350", "0", "0", "0", "0", "0", "12000"});
}

void fillEnroute()
{
    Form1E& e = ui::form<Form1E>();
    const char* items[] = {"", "9500", "-12", "29.92", "11500"};
    for (int k = 1; k <= 4; ++k) e.Text1(k).setText(items[k]);
}

void fillLoading()
{
    Form1WB& w = ui::form<Form1WB>();
    w.TextBOW.setText("9000");
    w.TextBOWarm.setText("200");
    for (int i = 1; i <= 3; ++i) w.TextSeat1(i).setText("170");
    w.TextBagg1(1).setText("0");
    w.TextBagg1(2).setText("0");
    w.TextFuel1.setText("2000");
    w.TextFuel2.setText("100");
    w.TextFuel3.setText("1000");
}

const Refusal refusals[] = {
    {"landing_wind_speed_gust", MainWindow::Landing, fillLanding,
     []() -> ui::TextBox& { return ui::form<Form1L>().Text1(10); }, "5G8", "Wind Speed"},
    {"landing_wind_speed_fraction", MainWindow::Landing, fillLanding,
     []() -> ui::TextBox& { return ui::form<Form1L>().Text1(10); }, "5/8", "Wind Speed"},
    {"takeoff_runway_length_decimal", MainWindow::Takeoff, fillTakeoff,
     []() -> ui::TextBox& { return ui::form<Form1T>().Text1(3); }, "2.5", "Runway Length"},
    {"takeoff_obstacle_distance_gust", MainWindow::Takeoff, fillTakeoff,
     []() -> ui::TextBox& { return ui::form<Form1T>().Text1(14); }, "75G00", "Obstacle Distance"},
    {"enroute_weight_gust", MainWindow::Enroute, fillEnroute,
     []() -> ui::TextBox& { return ui::form<Form1E>().Text1(4); }, "11G500", "Aircraft Weight"},
    {"wb_seat_3_gust", MainWindow::WB, fillLoading,
     []() -> ui::TextBox& { return ui::form<Form1WB>().TextSeat1(3); }, "85G", "Please Correct Seat Weight #3"},
    {"wb_taxi_fuel_two_points", MainWindow::WB, fillLoading,
     []() -> ui::TextBox& { return ui::form<Form1WB>().TextFuel2; }, "80.5.5", "Please Correct Taxi Fuel Burned"},
    // Where the desktop groups thousands with ".", a grouped thousand is no figure: 5.5 ft,
    // 1.5 lb or 10 ft computed for what the pilot meant as 5500, 1500 or 10000.
    {"takeoff_field_elevation_grouped", MainWindow::Takeoff, fillTakeoff,
     []() -> ui::TextBox& { return ui::form<Form1T>().Text1(1); }, "5.500", "Field Elevation", true},
    {"landing_field_elevation_grouped", MainWindow::Landing, fillLanding,
     []() -> ui::TextBox& { return ui::form<Form1L>().Text1(1); }, "5.500", "Field Elevation", true},
    {"enroute_altitude_grouped", MainWindow::Enroute, fillEnroute,
     []() -> ui::TextBox& { return ui::form<Form1E>().Text1(1); }, "10.000", "Altitude", true},
    {"wb_ramp_fuel_grouped", MainWindow::WB, fillLoading,
     []() -> ui::TextBox& { return ui::form<Form1WB>().TextFuel1; }, "1.500", "Please Correct Fuel amount", true},
    {"wb_bow_arm_grouped", MainWindow::WB, fillLoading,
     []() -> ui::TextBox& { return ui::form<Form1WB>().TextBOWarm; }, "200.000", "Check BOW Arm!", true},
};

class TypedRefusal : public ThreeSeatCabin, public ::testing::WithParamInterface<Refusal> {
protected:
    void TearDown() override
    {
        SetDesktopGroupsThousandsWithPoint(false);
        ThreeSeatCabin::TearDown();
    }
    // Go in the row's window; what the window says: a case's fault list, the enroute result
    // box, the weight-and-balance message.
    QString go(MainWindow w)
    {
        switch (w) {
        case MainWindow::Takeoff: ui::form<Form1T>().CommandGo1.click(); return ui::form<Form1T>().TextOutputA.text();
        case MainWindow::Landing: ui::form<Form1L>().CommandGo1.click(); return ui::form<Form1L>().TextOutputA.text();
        case MainWindow::Enroute: ui::form<Form1E>().CommandGo1.click(); return ui::form<Form1E>().TextOutputA.text();
        case MainWindow::WB: ui::form<Form1WB>().CommandGo1.click(); return lastMessage();
        }
        return {};
    }
};

TEST_P(TypedRefusal, StaysAndGoNamesTheBox)
{
    const Refusal& r = GetParam();
    r.fill();
    const QString computed = go(r.window);
    ASSERT_EQ(computed.indexOf(QString::fromLatin1(r.naming)), -1) << computed.toStdString();
    SetDesktopGroupsThousandsWithPoint(r.pointGroups);
    ui::TextBox& box = r.box();
    box.setText(QString());
    QTest::keyClicks(box.widget(), QString::fromLatin1(r.typed));
    ASSERT_EQ(box.text(), r.typed);
    const QString said = go(r.window);
    EXPECT_NE(said.indexOf(QString::fromLatin1(r.naming)), -1) << said.toStdString();
    EXPECT_EQ(box.text(), r.typed);
}

INSTANTIATE_TEST_SUITE_P(Boxes, TypedRefusal, ::testing::ValuesIn(refusals),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
