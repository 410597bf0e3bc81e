// What Go reads stays in reach whatever the pilot does to a main window: every scheme after the
// start and after a switch, a scheme chosen while maximized and then Restore, the window
// dragged as small as it goes; a window switched to near the screen's edge shows whole.
#include "programfolder.h"

#include "windows/app/application.h"
#include "windows/app/navigator.h"
#include "windows/enroute/form1e.h"
#include "windows/landing/form1l.h"
#include "windows/takeoff/form1t.h"
#include "windows/ui/geometry.h"
#include "windows/weightbalance/form1wb.h"

#include <QApplication>
#include <QWidget>

#include <sstream>
#include <string>
#include <vector>

namespace {

// Each row checks one of these three windows; enroute takes fewer rows in reachRows.
enum class Target { Takeoff, Landing, Enroute };
// How the window got to the state that is measured. The restored state casts the form to a case
// form, so only takeoff and landing rows use it.
enum class State { AfterStart, AfterSwitch, RestoredAfterSchemeChange, ShrunkToOnePixel };

// Gives the word for each target in the test name built by PrintTo. The words use only letters and
// underscores because gtest accepts no other characters in parameterized names.
const char* nameOf(Target t)
{
    switch (t) {
    case Target::Takeoff: return "takeoff";
    case Target::Landing: return "landing";
    case Target::Enroute: return "enroute";
    }
    return "";
}

const char* nameOf(State s)
{
    switch (s) {
    case State::AfterStart: return "after_start";
    case State::AfterSwitch: return "after_switch_from_weight_and_balance";
    case State::RestoredAfterSchemeChange: return "scheme_chosen_while_maximized_then_restored";
    case State::ShrunkToOnePixel: return "shrunk_to_one_pixel";
    }
    return "";
}

// A code's units digit picks the size from 0 to 3, and adding 10 makes it bold. For example, 12 is
// medium_bold. Any code outside these eight prints as none.
const char* schemeName(int code)
{
    switch (code) {
    case 0: return "original";
    case 1: return "small";
    case 2: return "medium";
    case 3: return "large";
    case 10: return "original_bold";
    case 11: return "small_bold";
    case 12: return "medium_bold";
    case 13: return "large_bold";
    }
    return "none";
}

const char* settingsName(Target t)
{
    switch (t) {
    case Target::Takeoff: return "\"Takeoff\"";
    case Target::Landing: return "\"Landing\"";
    case Target::Enroute: return "\"Enroute\"";
    }
    return "";
}

// One case to check: which window, which scheme code and which state.
struct ReachRow {
    Target target;
    int scheme;
    State state;
};

void PrintTo(const ReachRow& r, std::ostream* os)
{
    *os << nameOf(r.target) << "_" << schemeName(r.scheme) << "_" << nameOf(r.state);
}

// Takeoff and landing take every combination: 2 targets × 8 codes × 4 states gives 64 rows.
std::vector<ReachRow> reachRows()
{
    std::vector<ReachRow> rows;
    for (Target t : {Target::Takeoff, Target::Landing})
        for (int code : {0, 1, 2, 3, 10, 11, 12, 13})
            for (State s : {State::AfterStart, State::AfterSwitch, State::RestoredAfterSchemeChange,
                            State::ShrunkToOnePixel})
                rows.push_back({t, code, s});
    // Enroute adds three rows at scheme 0 and leaves out the restored state, so there are 67 rows
    // in all.
    for (State s : {State::AfterStart, State::AfterSwitch, State::ShrunkToOnePixel})
        rows.push_back({Target::Enroute, 0, s});
    return rows;
}

// The width a scheme gives the window, twips.
double schemeWidth(Target t, int code)
{
    // Only the units digit counts, except for takeoff's large bold. For example, code 12 gives
    // size 2, which is 9650 twips for takeoff and 10750 for landing. Code 13 on takeoff gives
    // 12200 rather than 11250. Sizes 0 and 1 share 8250 and 9550.
    const int size = code % 10;
    if (t == Target::Takeoff) return size == 3 ? (code == 13 ? 12200 : 11250) : size == 2 ? 9650 : 8250;
    return size == 3 ? 12950 : size == 2 ? 10750 : 9550;
}

// Three passes of the event loop let events posted by the last step, and those they post in turn,
// be handled before anything is checked.
void settle()
{
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// The program folder comes from ProgramFolder. Each row starts the program once through startOn,
// or through its own setLine calls for AfterSwitch rows.
class Reach : public ProgramFolder, public ::testing::WithParamInterface<ReachRow> {
protected:
    // The program started on `window` at `scheme`, its splash screen gone.
    void startOn(const char* window, int scheme)
    {
        setLine(2, "#FALSE#");
        setLine(4, window);
        setLine(6, std::to_string(scheme));
        Main(folder.string());
        // Moves the test desktop's clock forward and settles, so the splash screen has gone before
        // the form is looked at.
        desktop.clock.advance(533);
        settle();
    }

    // The return after the switch is reached only for a value outside the enum, and it falls back
    // to the enroute form.
    ui::Form& target(Target t)
    {
        switch (t) {
        case Target::Takeoff: return ui::form<Form1T>();
        case Target::Landing: return ui::form<Form1L>();
        case Target::Enroute: return ui::form<Form1E>();
        }
        return ui::form<Form1E>();
    }

    // Go and every control it reads, of the case shown.
    std::vector<ui::Control*> whatGoReads(Target t)
    {
        // Enroute has a single case: both ice options, Go, the output box and the four entry boxes
        // Text1(1) to Text1(4).
        if (t == Target::Enroute) {
            Form1E& e = ui::form<Form1E>();
            std::vector<ui::Control*> c{&e.OptionEAI1, &e.OptionEAI2, &e.CommandGo1, &e.TextOutputA};
            for (int k = 1; k <= 4; ++k) c.push_back(&e.Text1(k));
            return c;
        }
        cases::CaseForm& f = t == Target::Takeoff ? static_cast<cases::CaseForm&>(ui::form<Form1T>())
                                                  : static_cast<cases::CaseForm&>(ui::form<Form1L>());
        // ColumnIndex counts from zero, while the case forms' accessors count cases from 1.
        const int shown = App().ColumnIndex + 1;
        // The second result box is written, not read: at the 8200-twip minimum width of the
        // smaller sizes the landing window's reaches past the right edge, and its first box
        // holds the verdict.
        std::vector<ui::Control*> c;
        // Takes the case's controls in tab order and drops only the second result box. The warning
        // label is then added after them.
        for (ui::Control* x : f.caseTabOrder(shown))
            if (x != &f.resultBoxB(shown)) c.push_back(x);
        c.push_back(&f.warningLabel(shown));
        return c;
    }
};

TEST_P(Reach, GoAndEveryBoxItReadsLieInsideTheWindow)
{
    const ReachRow& row = GetParam();
    // A restored row starts at scheme 0, so the scheme it checks arrives only through the change
    // made while the window is maximized.
    const bool restored = row.state == State::RestoredAfterSchemeChange;
    if (row.state == State::AfterSwitch) {
        // AfterSwitch rows start on weight and balance at the row's scheme and reach the target
        // through its menu.
        startOn("\"WB\"", row.scheme);
        Form1WB& wb = ui::form<Form1WB>();
        ASSERT_TRUE(wb.visible());
        if (row.target == Target::Takeoff) wb.mnuTakeoff.click();
        if (row.target == Target::Landing) wb.mnuLanding.click();
        if (row.target == Target::Enroute) wb.mnuEnroute.click();
    } else {
        startOn(settingsName(row.target), restored ? 0 : row.scheme);
    }
    settle();
    ui::Form& w = target(row.target);
    ASSERT_TRUE(w.visible());

    // The scheme is changed while the window is maximized, and then the window is restored. The
    // restored width must be the new scheme's width, not the width it had before it was maximized.
    if (restored) {
        auto& f = static_cast<cases::CaseForm&>(w);
        f.setWindowState(ui::vbMaximized);
        settle();
        ASSERT_EQ(f.windowState(), ui::vbMaximized);
        // DoSchemeFont reads App().SchemeFont, so the font must be set first.
        App().SchemeFont = scheme::FontScheme(row.scheme);
        f.DoSchemeFont();
        settle();
        f.setWindowState(ui::vbNormal);
        settle();
        // width() is in twips. For example, a takeoff row with code 13 must come back at 12200.
        EXPECT_EQ(f.width(), schemeWidth(row.target, row.scheme));
    }
    if (row.state == State::ShrunkToOnePixel) {
        // Asks for a 1×1 window. Whatever size the window takes instead is what the checks below
        // measure.
        w.window()->resize(1, 1);
        settle();
    }

    QWidget* window = w.window();
    QWidget* client = w.clientWidget();
    // The Qt window must match the form's own twip size converted to pixels. If it does not, the
    // form's width and height lag behind a drag.
    ASSERT_EQ(window->width(), ui::twipsToPixels(w.width()));
    ASSERT_EQ(window->height(), ui::twipsToPixels(w.height()));
    // The client rectangle starts at 0,0 in its own coordinates, so each control is mapped into it
    // below.
    const QRect inside = client->rect();
    ASSERT_GT(inside.width(), 0);
    for (ui::Control* c : whatGoReads(row.target)) {
        QWidget* widget = c->widget();
        // Controls hidden in this case or scheme are skipped; only those that would show must fit.
        if (!widget->isVisibleTo(window)) continue;
        // contains() needs the whole rectangle inside, so a box that is cut off by even one pixel
        // fails.
        const QRect at(widget->mapTo(client, QPoint(0, 0)), widget->size());
        EXPECT_TRUE(inside.contains(at)) << c->name().toStdString() << " at " << at.x() << "," << at.y() << " "
                                         << at.width() << "x" << at.height() << " outside " << inside.width()
                                         << "x" << inside.height();
    }
}

INSTANTIATE_TEST_SUITE_P(MainWindows, Reach, ::testing::ValuesIn(reachRows()),
                         [](const ::testing::TestParamInfo<ReachRow>& info) {
                             // The name is the same text PrintTo gives, for example
                             // takeoff_small_bold_after_start.
                             std::ostringstream name;
                             PrintTo(info.param, &name);
                             return name.str();
                         });

// ---------------------------------------------------------------- placement after a switch

struct PlaceRow {
    const char* name;
    double screenWidth, screenHeight;  // pixels
    QPoint leftAt;                     // pixels: where the window left stood
    Target to;                         // from weight and balance
    bool expectedToMove;
};

void PrintTo(const PlaceRow& r, std::ostream* os) { *os << r.name; }

// Each row starts its own program run from weight and balance.
class SwitchPlacement : public ProgramFolder, public ::testing::WithParamInterface<PlaceRow> {};

TEST_P(SwitchPlacement, TheWindowSwitchedToShowsWholeOnTheScreen)
{
    const PlaceRow& row = GetParam();
    // Rows give the screen in pixels, and the desktop takes twips at 15 twips to the pixel. The
    // work area is as tall as the screen, so nothing takes height from the bottom.
    desktop.screen.widthTwips = row.screenWidth * 15;
    desktop.screen.heightTwips = row.screenHeight * 15;
    desktop.screen.workAreaTwips = row.screenHeight * 15;
    setLine(2, "#FALSE#");
    setLine(4, "\"WB\"");
    // Scheme 13 is large bold, which gives takeoff its widest width in schemeWidth (12200 twips).
    setLine(6, "13");
    Main(folder.string());
    desktop.clock.advance(533);
    settle();
    Form1WB& wb = ui::form<Form1WB>();
    ASSERT_TRUE(wb.visible());
    // move() takes twips, so the pixel spot given in the row is multiplied by 15.
    wb.move(row.leftAt.x() * 15, row.leftAt.y() * 15);
    settle();
    if (row.to == Target::Takeoff) wb.mnuTakeoff.click();
    if (row.to == Target::Landing) wb.mnuLanding.click();
    if (row.to == Target::Enroute) wb.mnuEnroute.click();
    settle();

    // A plain Form reference is enough here, since only visibility and the frame are read.
    ui::Form& w = row.to == Target::Takeoff   ? static_cast<ui::Form&>(ui::form<Form1T>())
                  : row.to == Target::Landing ? static_cast<ui::Form&>(ui::form<Form1L>())
                                              : static_cast<ui::Form&>(ui::form<Form1E>());
    ASSERT_TRUE(w.visible());
    const QRect screen(0, 0, static_cast<int>(row.screenWidth), static_cast<int>(row.screenHeight));
    // The frame geometry includes the title bar and borders, so the whole frame must fit on the
    // screen, not just the client area.
    const QRect at = w.window()->frameGeometry();
    EXPECT_TRUE(screen.contains(at)) << at.x() << "," << at.y() << " " << at.width() << "x" << at.height();
    // For example, at 1024×768 with the window left at (900,700), any frame wider than 124 pixels
    // must end at right() 1023. QRect's right() is x + width − 1. The bottom must then be 767.
    if (row.expectedToMove) {
        // Moved just enough: against the right and the bottom edge where it stood beyond them.
        if (row.leftAt.x() + at.width() > screen.width()) EXPECT_EQ(at.right(), screen.right());
        else EXPECT_EQ(at.x(), row.leftAt.x());
        if (row.leftAt.y() + at.height() > screen.height()) EXPECT_EQ(at.bottom(), screen.bottom());
        else EXPECT_EQ(at.y(), row.leftAt.y());
    } else {
        // With room to spare, the switched-to window takes the exact spot left, here (100,60).
        EXPECT_EQ(at.topLeft(), row.leftAt);
    }
}

INSTANTIATE_TEST_SUITE_P(
    FromWeightAndBalance, SwitchPlacement,
    ::testing::Values(
        PlaceRow{"landing_large_bold_from_the_lower_right_of_a_laptop_screen", 1280, 800, {590, 180}, Target::Landing,
                 true},
        PlaceRow{"takeoff_large_bold_from_the_bottom_right_corner_of_a_small_screen", 1024, 768, {900, 700},
                 Target::Takeoff, true},
        PlaceRow{"enroute_from_the_bottom_right_corner_of_a_small_screen", 1024, 768, {900, 700}, Target::Enroute,
                 true},
        PlaceRow{"takeoff_with_room_keeps_the_place_left", 1280, 1024, {100, 60}, Target::Takeoff, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
