// The weight-and-balance window in every state the pilot can put it in (as laid out, maximized,
// resized small): the rows it shows are the stations Go reads, each can be brought into view,
// Go computes with the arms of the cabin shown, and the cabin file written after it holds that
// cabin's own arms.
#include "wb_window_support.h"

#include "windows/takeoff/form1t.h"
#include "windows/ui/geometry.h"

#include <QApplication>
#include <QLineEdit>
#include <QRect>
#include <QTest>
#include <QWidget>

#include <cmath>
#include <functional>
#include <string>
#include <tuple>

namespace {

enum class State { Normal, Maximized, ResizedSmall };
enum class Step { ConfigurationSwitch, CountRaised, CountLowered, MissingFile };

const char* nameOf(State s)
{
    switch (s) {
    case State::Normal: return "normal";
    case State::Maximized: return "maximized";
    case State::ResizedSmall: return "resized_small";
    }
    return "";
}

const char* nameOf(Step s)
{
    switch (s) {
    case Step::ConfigurationSwitch: return "configuration_switch";
    case Step::CountRaised: return "seat_count_raised";
    case Step::CountLowered: return "seat_count_lowered";
    case Step::MissingFile: return "missing_cabin_file";
    }
    return "";
}

void PrintTo(State s, std::ostream* os) { *os << nameOf(s); }
void PrintTo(Step s, std::ostream* os) { *os << nameOf(s); }

struct StateRow {
    State state;
    Step step;
};

std::string rowName(const StateRow& r) { return std::string(nameOf(r.state)) + "_" + nameOf(r.step); }

// The window's page, and a control's place on it in pixels.
QRect onPage(Form1WB& w, const ui::Control& c)
{
    QWidget* widget = c.widget();
    return QRect(widget->mapTo(w.Frame1.widget(), QPoint(0, 0)), widget->size());
}

class WBStates : public WBWindow {
protected:
    // As the desktop does it: the window maximized, or dragged to 680 x 380 pixels.
    void putInState(Form1WB& w, State state)
    {
        w.show();
        QApplication::processEvents();
        if (state == State::Maximized) {
            w.setWindowState(ui::vbMaximized);
            QApplication::processEvents();
            ASSERT_EQ(w.windowState(), ui::vbMaximized);
        } else if (state == State::ResizedSmall) {
            w.window()->resize(ui::twipsToPixels(10200), ui::twipsToPixels(5700));
            QApplication::processEvents();
            // The pilot's size is the window's: the page scrolls within it.
            ASSERT_EQ(w.height(), ui::pixelsToTwips(ui::twipsToPixels(5700)));
            ASSERT_TRUE(w.VScroll1.visible());
        }
    }

    // Every row Go reads is shown, inside its frame and the page, and the scroll bar reaches
    // it; no other row is shown.
    void expectRowsAreTheStationsGoReads(Form1WB& w)
    {
        const AppState& s = App();
        QWidget* window = w.window();
        const int seen = ui::twipsToPixels(w.scaleHeight());
        const int reach = seen + (w.VScroll1.visible() ? ui::twipsToPixels(w.VScroll1.max()) : 0);
        auto check = [&](ui::Label& label, ui::TextBox& box, ui::Frame& frame, bool inUse, const std::string& what) {
            EXPECT_EQ(box.widget()->isVisibleTo(window), inUse) << what;
            EXPECT_EQ(label.widget()->isVisibleTo(window), inUse) << what;
            if (!inUse) return;
            const QRect row = onPage(w, box);
            EXPECT_TRUE(onPage(w, frame).contains(row)) << what << " lies outside its frame";
            EXPECT_TRUE(w.Frame1.widget()->rect().contains(row)) << what << " lies outside the page";
            EXPECT_LE(row.bottom(), reach) << what << " cannot be scrolled into view";
        };
        for (int i = 1; i <= MaxSeats; ++i)
            check(w.LabelSeat1(i), w.TextSeat1(i), w.FrameLoad1, i <= s.NumSeats, "seat " + std::to_string(i));
        for (int j = 1; j <= MaxBaggs; ++j)
            check(w.LabelBagg1(j), w.TextBagg1(j), w.FrameBags1, j <= s.NumBaggs, "baggage " + std::to_string(j));
    }

    // The B.O.W. and the weights of the rows shown add up to the zero-fuel weight Go gives.
    void expectGoAddsTheRowsShown(Form1WB& w)
    {
        double shown = wb::BoxNumber(w.TextBOW.text().toStdString()).value_or(-1);
        for (int i = 1; i <= MaxSeats; ++i)
            if (w.TextSeat1(i).widget()->isVisibleTo(w.window()))
                shown += wb::BoxNumber(w.TextSeat1(i).text().toStdString()).value_or(0);
        for (int j = 1; j <= MaxBaggs; ++j)
            if (w.TextBagg1(j).widget()->isVisibleTo(w.window()))
                shown += wb::BoxNumber(w.TextBagg1(j).text().toStdString()).value_or(0);
        EXPECT_EQ(w.TextZFW.text().toStdString(), NumText(shown));
    }

    // The arm lines of a cabin file as the program ships them.
    static std::vector<std::string> shippedArms(const std::string& file)
    {
        const auto lines = wb::ReadValueLines(std::filesystem::path(TAVRIN_SOURCE_DIR) / "data" / file, 200);
        std::vector<std::string> arms;
        for (int i = 1; i <= MaxSeats; ++i) arms.push_back(*wb::LineValue(*lines, wb::SeatArmLine(i)));
        for (int j = 1; j <= MaxBaggs; ++j) arms.push_back(*wb::LineValue(*lines, wb::BaggArmLine(j)));
        return arms;
    }
    std::vector<std::string> armsIn(const std::string& file) const
    {
        std::vector<std::string> arms;
        for (int i = 1; i <= MaxSeats; ++i) arms.push_back(configLine(wb::SeatArmLine(i), file));
        for (int j = 1; j <= MaxBaggs; ++j) arms.push_back(configLine(wb::BaggArmLine(j), file));
        return arms;
    }

    void startAgain()
    {
        ui::resetProgramEnded();
        ui::discardAllForms();
        ui::flushUnloadedForms();
        App() = AppState{};
        setLine(4, "\"WB\"");
        desktop.dialogs.messages.clear();
    }
};

class WBWindowStates : public WBStates, public ::testing::WithParamInterface<std::tuple<State, Step>> {};

// Hand-worked zero-fuel figures of the shipped passenger cabin (B.O.W. 9250 lb at 198.2 in,
// pilot and co-pilot 190 lb each at 129 in):
// - 500 lb of aft cabin baggage at 315 in: 10130 lb, 2039870 / 10130 = 201.37 in;
// - 400 lb in seat 12 at 300 in: 10030 lb, 2002370 / 10030 = 199.64 in;
// - the pilots alone (1000 lb typed in seat 9, no longer in use): 9630 lb, 1882370 / 9630 = 195.47 in.
TEST_P(WBWindowStates, RowsShownAreTheStationsGoReadsWithTheCabinsOwnArms)
{
    const StateRow row{std::get<0>(GetParam()), std::get<1>(GetParam())};
    setLine(4, "\"WB\"");
    if (row.step == Step::ConfigurationSwitch) setLine(161, "\"Config2\"");
    if (row.step == Step::MissingFile) std::filesystem::remove(folder / "WBconfig1.txt");
    const std::string cargo = configBytes("WBconfig2.txt");
    Form1WB& w = start();
    putInState(w, row.state);

    const char* zfw = nullptr;
    double cg = 0;
    switch (row.step) {
    case Step::ConfigurationSwitch:
        ASSERT_EQ(w.LabelBagg1(1).caption(), "Cargo Zone A");
        w.mnuConfig1.click();
        ASSERT_EQ(w.LabelBagg1(1).caption(), "Aft Cabin Baggage");
        EXPECT_EQ(w.TextBOW.text(), "9250");
        w.TextBagg1(1).setText("500");
        zfw = "10130";
        cg = 201.4;
        break;
    case Step::CountRaised:
        w.mnuWBconfig.click();
        ui::form<FormWBconfig>().Text2.setText("12");
        ui::form<FormWBconfig>().CommandDone.click();
        ASSERT_EQ(App().NumSeats, 12);
        w.TextSeat1(12).setText("400");
        zfw = "10030";
        cg = 199.6;
        break;
    case Step::CountLowered:
        w.TextSeat1(9).setText("1000");
        w.mnuWBconfig.click();
        ui::form<FormWBconfig>().Text2.setText("8");
        ui::form<FormWBconfig>().CommandDone.click();
        ASSERT_EQ(App().NumSeats, 8);
        zfw = "9630";
        cg = 195.5;
        break;
    case Step::MissingFile: {
        // Said at start, as a file that cannot be read is.
        ASSERT_EQ(desktop.dialogs.messages.size(), 1u);
        EXPECT_EQ(lastMessage(), "Unable to read the cabin configuration file WBconfig1.txt!\r\nThe file is missing. "
                                 "Enter the configuration under W&B Configuration and save it to use this cabin.");
        break;
    }
    }
    QApplication::processEvents();
    if (row.state == State::Maximized) {
        EXPECT_EQ(w.windowState(), ui::vbMaximized);
    }
    expectRowsAreTheStationsGoReads(w);

    w.CommandGo1.click();
    if (row.step == Step::MissingFile) {
        // Refused as for a file that cannot be read: no station nobody entered is computed.
        EXPECT_TRUE(lastMessage().startsWith("Unable to read the cabin configuration file WBconfig1.txt!"));
        EXPECT_EQ(w.TextZFW.text(), "");
        EXPECT_FALSE(w.LoadingComputed());
    } else {
        ASSERT_TRUE(w.LoadingComputed()) << lastMessage().toStdString();
        EXPECT_EQ(w.TextZFW.text(), zfw);
        EXPECT_DOUBLE_EQ(RoundTenth(App().WBZFCG), cg);
        expectGoAddsTheRowsShown(w);
    }
    if (row.step == Step::CountRaised || row.step == Step::CountLowered) {
        EXPECT_EQ(armsIn("WBconfig1.txt"), shippedArms("WBconfig1.txt")) << "after the configuration's Save";
    }

    // Leaving the window writes the loading; maximized, the pilot ends the program instead.
    if (row.state == State::Maximized) {
        w.MnuFileExit.click();
        ASSERT_TRUE(ui::programEnded());
    } else {
        w.mnuTakeoff.click();
        ASSERT_TRUE(ui::form<Form1T>().visible());
    }
    EXPECT_EQ(configBytes("WBconfig2.txt"), cargo) << "the cabin left keeps its file";
    if (row.step == Step::MissingFile) {
        EXPECT_FALSE(std::filesystem::exists(folder / "WBconfig1.txt")) << "no cabin nobody entered is written";
    } else {
        EXPECT_EQ(armsIn("WBconfig1.txt"), shippedArms("WBconfig1.txt"));
    }

    // Started again, the cabin computes as before.
    startAgain();
    Form1WB& again = start();
    again.show();
    again.CommandGo1.click();
    if (row.step == Step::MissingFile) {
        EXPECT_EQ(again.TextZFW.text(), "");
        EXPECT_FALSE(again.LoadingComputed());
    } else {
        EXPECT_EQ(again.TextZFW.text(), zfw);
        EXPECT_DOUBLE_EQ(RoundTenth(App().WBZFCG), cg);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Steps, WBWindowStates,
    ::testing::Combine(::testing::Values(State::Normal, State::Maximized, State::ResizedSmall),
                       ::testing::Values(Step::ConfigurationSwitch, Step::CountRaised, Step::CountLowered,
                                         Step::MissingFile)),
    [](const auto& i) { return rowName({std::get<0>(i.param), std::get<1>(i.param)}); });

// The pilot's size is the window's, also when it is the first size he gives the window after
// it was shown: the page scrolls within it, and every station, the fuel, the buttons and the
// results can be brought into view.
struct ResizeRow {
    const char* name;
    int seats, baggs;  // 0: the shipped passenger cabin
    int heightPixels;
};

void PrintTo(const ResizeRow& r, std::ostream* os) { *os << r.name; }

class WBResized : public WBStates, public ::testing::WithParamInterface<ResizeRow> {};

TEST_P(WBResized, PageScrollsWithinThePilotsSize)
{
    const ResizeRow& r = GetParam();
    if (r.seats) {
        Cabin cabin;
        cabin.numSeats = r.seats;
        cabin.numBaggs = r.baggs;
        writeCabin(cabin);
    }
    Form1WB& w = start();
    w.show();
    QApplication::processEvents();
    w.window()->resize(ui::twipsToPixels(10200), r.heightPixels);
    QApplication::processEvents();
    EXPECT_EQ(w.height(), ui::pixelsToTwips(r.heightPixels));
    ASSERT_TRUE(w.VScroll1.visible());
    EXPECT_EQ(w.VScroll1.max(), static_cast<int>(std::nearbyint(w.Frame1.height() - w.height())));
    const int reach = ui::twipsToPixels(w.scaleHeight()) + ui::twipsToPixels(w.VScroll1.max());
    std::vector<const ui::Control*> controls{&w.TextBOW, &w.TextFuel1, &w.TextFuel2, &w.TextFuel3, &w.Combo1,
                                             &w.CommandGo1, &w.TextTOW, &w.TextLndW, &w.TextZFW};
    for (int i = 1; i <= App().NumSeats; ++i) controls.push_back(&w.TextSeat1(i));
    for (int j = 1; j <= App().NumBaggs; ++j) controls.push_back(&w.TextBagg1(j));
    for (const ui::Control* c : controls) EXPECT_LE(onPage(w, *c).bottom(), reach) << c->name().toStdString();
    expectRowsAreTheStationsGoReads(w);
}

const ResizeRow resizeRows[] = {
    {"shipped_cabin_380_pixels_high", 0, 0, 380},
    {"every_station_400_pixels_high", 24, 10, 400},
};

INSTANTIATE_TEST_SUITE_P(Sizes, WBResized, ::testing::ValuesIn(resizeRows),
                         [](const ::testing::TestParamInfo<ResizeRow>& i) { return std::string(i.param.name); });

// A box that takes the focus is scrolled into view: typing never goes into a box the pilot
// cannot see. The pilot's own scrolling leaves the focus on "<<", where it stays.
TEST_F(WBStates, FocusedBoxIsScrolledIntoView)
{
    Cabin cabin;
    cabin.numSeats = 24;
    cabin.numBaggs = 10;
    writeCabin(cabin);
    Form1WB& w = start();
    w.show();
    QApplication::processEvents();
    w.window()->resize(ui::twipsToPixels(10200), 400);
    QApplication::setActiveWindow(w.window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.window()));
    auto inView = [&w](const ui::Control& c) {
        const QRect r = onPage(w, c);
        const int first = ui::twipsToPixels(-w.Frame1.top());
        return r.top() >= first - 1 && r.bottom() <= first + ui::twipsToPixels(w.scaleHeight()) + 1;
    };
    auto focused = [] { return QApplication::focusWidget(); };

    w.TextSeat1(21).setFocus();
    EXPECT_TRUE(inView(w.TextSeat1(21)));
    QTest::keyClick(w.TextSeat1(21).widget(), Qt::Key_Return);
    ASSERT_EQ(focused(), w.TextSeat1(22).widget());
    EXPECT_TRUE(inView(w.TextSeat1(22))) << "page top " << w.Frame1.top();
    QTest::keyClick(w.TextSeat1(24).widget(), Qt::Key_Return);
    ASSERT_EQ(focused(), w.TextBagg1(1).widget());
    EXPECT_TRUE(inView(w.TextBagg1(1))) << "page top " << w.Frame1.top();

    // Go puts the focus into the first seat, at the top of the page.
    w.TextSeat1(1).setText("190");
    w.VScroll1.setValue(w.VScroll1.max());
    EXPECT_EQ(focused(), w.Command1.widget()) << "scrolling by the pilot";
    EXPECT_EQ(w.Frame1.top(), -w.VScroll1.max()) << "and the page stays where he scrolled it";
    ASSERT_FALSE(inView(w.TextSeat1(1)));
    w.CommandGo1.click();
    ASSERT_TRUE(w.LoadingComputed()) << lastMessage().toStdString();
    ASSERT_EQ(focused(), w.TextSeat1(1).widget());
    EXPECT_TRUE(inView(w.TextSeat1(1))) << "page top " << w.Frame1.top();
    EXPECT_EQ(-w.Frame1.top(), w.VScroll1.value()) << "the scroll bar shows where the page is";
    QTest::keyClicks(w.TextSeat1(1).widget(), "200");
    EXPECT_EQ(w.TextSeat1(1).text(), "200") << "typed into the box the pilot sees";
}

}  // namespace
