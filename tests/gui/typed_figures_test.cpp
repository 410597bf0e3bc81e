// What the pilot types is what a box holds: no key is dropped from inside a figure ("5G8" is
// not 58, "85.5" is not 855). A text that is no number stays in its box and the Go refuses it,
// naming the box, in the takeoff, landing, enroute and weight-and-balance windows alike.
#include "wb_window_support.h"

#include "windows/enroute/form1e.h"
#include "windows/landing/form1l.h"
#include "windows/takeoff/form1t.h"

#include <QLocale>
#include <QTest>

#include <array>
#include <clocale>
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
    {"takeoff", [] { return caseBoxes(ui::form<Form1T>(), item::Count); }},
    {"landing", [] { return caseBoxes(ui::form<Form1L>(), item::Count); }},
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
    for (int k = 1; k <= item::Count; ++k) f.inputs(1)(k).setText(items[static_cast<std::size_t>(k)]);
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
    // Where the desktop groups thousands with ".", a grouped thousand typed is no figure: 5.5 ft,
    // 1.5 lb or 10 ft computed for what the pilot meant as 5500, 1500 or 10000. The refusal
    // says why, not that the figure is beyond a limit.
    {"takeoff_field_elevation_grouped", MainWindow::Takeoff, fillTakeoff,
     []() -> ui::TextBox& { return ui::form<Form1T>().Text1(1); }, "5.500",
     "Field Elevation (\"5.500\" may mean 5500 on this desktop, where \".\" groups thousands: type 5500, or 5.5000 for "
     "5.5.)",
     true},
    {"landing_field_elevation_grouped", MainWindow::Landing, fillLanding,
     []() -> ui::TextBox& { return ui::form<Form1L>().Text1(1); }, "5.500", "Field Elevation (\"5.500\" may mean 5500",
     true},
    {"enroute_altitude_grouped", MainWindow::Enroute, fillEnroute,
     []() -> ui::TextBox& { return ui::form<Form1E>().Text1(1); }, "10.000", "Altitude (\"10.000\" may mean 10000",
     true},
    {"wb_ramp_fuel_grouped", MainWindow::WB, fillLoading,
     []() -> ui::TextBox& { return ui::form<Form1WB>().TextFuel1; }, "1.500",
     "Please Correct Fuel amount!\r\n\"1.500\" may mean 1500 on this desktop", true},
    {"wb_bow_arm_grouped", MainWindow::WB, fillLoading,
     []() -> ui::TextBox& { return ui::form<Form1WB>().TextBOWarm; }, "200.000",
     "Check BOW Arm!\r\n\"200.000\" may mean 200000 on this desktop", true},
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

// The figures of the program's own files read the same on every desktop: a cabin file with
// three decimals ("198.125", written with "." as the decimal point) computes on a desktop that
// groups thousands with "." as on any other, and a configuration Save that only renames a
// station takes the arms the file gave. Only what the pilot types there is refused as a grouped
// thousand.
class CabinFileFigures : public WBWindow, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        WBWindow::SetUp();
        // The desktop's format as the program's start finds it, its C library and Qt's default
        // locale as a German desktop sets them.
        const bool german = std::string(GetParam()) == "de_DE";
        before = std::setlocale(LC_ALL, nullptr);
        if (german) {
            ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "de_DE.UTF-8 not installed; run tools/setup.sh";
            QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
        }
        SetDesktopGroupsThousandsWithPoint(german && QLocale(QStringLiteral("de_DE")).groupSeparator() == QLatin1String("."));
    }
    void TearDown() override
    {
        SetDesktopGroupsThousandsWithPoint(false);
        QLocale::setDefault(QLocale::c());
        std::setlocale(LC_ALL, before.c_str());
        WBWindow::TearDown();
    }
    std::string before;
};

TEST_P(CabinFileFigures, ReadTheSameOnEveryDesktop)
{
    Cabin cabin;
    cabin.bowArm = "198.125";
    cabin.seats = {{"Pilot", 173.125}, {"Copilot", 173.125}, {"Seat 3", 201.375}};
    cabin.numSeats = 3;
    writeCabin(cabin);
    Form1WB& w = start();
    w.show();
    for (int i = 1; i <= 3; ++i) w.TextSeat1(i).setText("210.5");
    w.TextBagg1(1).setText("0");
    w.TextFuel1.setText("0");
    w.TextFuel2.setText("0");
    w.TextFuel3.setText("0");
    w.CommandGo1.click();
    EXPECT_TRUE(desktop.dialogs.messages.empty()) << lastMessage().toStdString();
    EXPECT_EQ(w.TextTOW.text(), "9632");
    EXPECT_EQ(App().BOWarm, 198.125);

    // Seat 3 renamed: the arms shown are the file's, and the Save takes them.
    w.mnuWBconfig.click();
    FormWBconfig& c = ui::form<FormWBconfig>();
    EXPECT_EQ(c.TextBOWarm.text(), "198.125");
    EXPECT_EQ(c.TextSeat1(1).text(), "173.125");
    c.NameSeat1(3).setText("Seat 3 (aft facing)");
    c.CommandDone.click();
    EXPECT_TRUE(desktop.dialogs.messages.empty()) << lastMessage().toStdString();
    EXPECT_EQ(configLine(wb::SeatNameLine(3)), "Seat 3 (aft facing)");
    EXPECT_EQ(App().SeatArm[1], 173.125);
    EXPECT_EQ(App().SeatArm[3], 201.375);

    // Typed here, the same text is refused as what it may mean.
    ui::form<Form1WB>().TextFuel1.setText(QString());
    QTest::keyClicks(ui::form<Form1WB>().TextFuel1.widget(), QStringLiteral("1.500"));
    ui::form<Form1WB>().CommandGo1.click();
    if (std::string(GetParam()) == "de_DE") {
        EXPECT_EQ(lastMessage().toStdString(), "Please Correct Fuel amount!\r\n\"1.500\" may mean 1500 on this desktop, "
                                               "where \".\" groups thousands: type 1500, or 1.5000 for 1.5.");
    } else {
        EXPECT_TRUE(desktop.dialogs.messages.empty()) << lastMessage().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Desktops, CabinFileFigures, ::testing::Values("C", "de_DE"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
