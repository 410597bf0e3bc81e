// Each case window shows the depth (takeoff) or specific-gravity (landing) box with its label
// exactly when the case's runway condition reads it, whatever brought the window to where it
// is: a switch away and back, a weight-and-balance round trip, a hand-over, paging, a font
// scheme, night and day view, a configuration chosen, a restart. The card prints the box
// exactly when the window shows it, and a Go afterwards gives the result it gave before.
#include "wb_window_support.h"

#include "core/keptentries.h"
#include "core/runway_condition.h"
#include "reports/report_composer.h"
#include "requests/caseoutcome.h"
#include "windows/app/application.h"
#include "windows/cases/casewindows.h"
#include "windows/landing/form1l.h"
#include "windows/presentation/services.h"
#include "windows/takeoff/form1t.h"
#include "windows/ui/navigator.h"

#include <QTest>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

namespace {

struct ShownPath {
    const char* name;
    MainWindow window;
    void (*path)(MainWindow window);
};

void PrintTo(const ShownPath& p, std::ostream* os) { *os << p.name; }

// The program folder of the test running, for the restart.
std::string programFolder;

cases::CaseForm& caseForm(MainWindow w)
{
    if (w == MainWindow::Takeoff) return ui::form<Form1T>();
    return ui::form<Form1L>();
}

cases::CaseMenuBar& menus(MainWindow w)
{
    if (w == MainWindow::Takeoff) return ui::form<Form1T>();
    return ui::form<Form1L>();
}

class CaseControlsShown : public WBWindow, public ::testing::WithParamInterface<ShownPath> {
protected:
    void SetUp() override
    {
        WBWindow::SetUp();
        writeCabin({});
        start();
        programFolder = folder.string();
        App().ColumnNo = 1;
        App().ColumnIndex = 0;
    }
    void TearDown() override
    {
        ui::resetProgramEnded();
        WBWindow::TearDown();
    }

    // Case 1 of the window in use on `condition`, with a depth or gravity its request takes
    // where the condition reads one; Go pressed. Case 2 keeps another condition with a box
    // value no request would take.
    cases::CaseForm& prepare(MainWindow w, runway::Condition condition)
    {
        cases::CaseForm& f = caseForm(w);
        f.show();
        SetWindowInUse(App(), w);
        if (w == MainWindow::Takeoff) {
            Form1T& t = ui::form<Form1T>();
            t.CheckSID1.setValue(0);
            t.CheckObs1.setValue(0);
            t.OptionFlaps1.setValue(true);
        }
        const char* items[] = {"", "500", "180", "7000", "0", "0", "0", "29.92", "10", "180", "0", "0", "0", "0", "0", "12000"};
        for (int k = 1; k <= item::Count; ++k) f.inputs(1)(k).setText(items[k]);
        f.runwayList(1).setListIndex(condition);
        f.depthBox(1).setText(w == MainWindow::Takeoff ? "0.25" : "0.6");
        f.runwayList(2).setListIndex((condition + 3) % 7);
        f.goButton(1).click();
        return f;
    }

    void expectShownAsRead(MainWindow w)
    {
        cases::CaseForm& f = caseForm(w);
        for (int n = 1; n <= 3; ++n) {
            const bool reads = ReadsDepthBox(runway::Condition(f.runwayList(n).listIndex()), w);
            EXPECT_EQ(f.depthBox(n).visible(), reads) << "case " << n;
            EXPECT_EQ(f.unitLabel(n).visible(), reads) << "case " << n;
        }
    }
};

// The shown window's card for case 1.
std::string card(MainWindow w)
{
    SetWindowInUse(App(), w);
    App().ColumnNo = 1;
    App().ColumnIndex = 0;
    return reports::ScreenReport(App(), ReadMainWindows()).value_or("");
}

TEST_P(CaseControlsShown, DepthBoxFollowsTheConditionAndGoRestoresTheResult)
{
    const ShownPath& p = GetParam();
    for (int c = 0; c < runway::Count; ++c) {
        const runway::Condition condition = runway::fromListIndex(c);
        SCOPED_TRACE(runway::listName(condition));
        cases::CaseForm& before = prepare(p.window, condition);
        const QString result = before.resultBoxA(1).text() + before.resultBoxB(1).text();
        const QString label = before.warningLabel(1).caption();

        p.path(p.window);

        cases::CaseForm& f = caseForm(p.window);
        ASSERT_EQ(f.runwayList(1).listIndex(), c);
        expectShownAsRead(p.window);
        const std::string printed = card(p.window);
        const char* boxLine = p.window == MainWindow::Takeoff ? "Contaminant Depth...." : "Specific Gravity.....";
        EXPECT_EQ(printed.find(boxLine) != std::string::npos, f.depthBox(1).visible()) << printed;

        f.goButton(1).click();
        EXPECT_EQ(f.resultBoxA(1).text() + f.resultBoxB(1).text(), result);
        EXPECT_EQ(f.warningLabel(1).caption(), label);
        // Choosing the condition again changes nothing shown.
        f.runwayList(1).setListIndex(runway::Dry);
        f.runwayList(1).setListIndex(condition);
        expectShownAsRead(p.window);
    }
}

MainWindow other(MainWindow w) { return w == MainWindow::Takeoff ? MainWindow::Landing : MainWindow::Takeoff; }

void switchedAndBack(MainWindow w)
{
    ui::navigator().switchTo(w, other(w));
    ui::navigator().switchTo(other(w), w);
}

void wbRoundTrip(MainWindow w)
{
    ui::navigator().switchTo(w, MainWindow::WB);
    ui::navigator().switchTo(MainWindow::WB, w);
}

void handedOver(MainWindow w)
{
    ui::navigator().switchTo(w, MainWindow::WB);
    cases::caseWindows().handOverWeight(w, "12000");
    ui::navigator().switchTo(MainWindow::WB, w);
}

void paged(MainWindow w)
{
    cases::CaseForm& f = caseForm(w);
    f.nextButton(1).click();
    f.nextButton(2).click();
    f.previousButton(3).click();
    f.previousButton(2).click();
}

void schemeChanged(MainWindow w)
{
    App().SchemeFont = scheme::LargeBold;
    cases::caseColours().applyFontScheme(w);
}

void nightAndDay(MainWindow)
{
    App().NightView = true;
    presentation::call(presentation::displayServices().doCommandInvertBlack);
    App().NightView = false;
    presentation::call(presentation::displayServices().doCommandCancelInvertBlack);
}

void configurationChosen(MainWindow w) { menus(w).mnuConfig2.click(); }

void restarted(MainWindow w)
{
    menus(w).mnuFileExit.click();
    ASSERT_TRUE(ui::programEnded());
    ui::resetProgramEnded();
    ui::discardAllForms();
    ui::flushUnloadedForms();
    App() = AppState{};
    Main(programFolder);
}

const ShownPath shownPaths[] = {
    {"takeoff_switched_to_landing_and_back", MainWindow::Takeoff, switchedAndBack},
    {"takeoff_wb_round_trip", MainWindow::Takeoff, wbRoundTrip},
    {"takeoff_weight_handed_over", MainWindow::Takeoff, handedOver},
    {"takeoff_paged", MainWindow::Takeoff, paged},
    {"takeoff_scheme_changed", MainWindow::Takeoff, schemeChanged},
    {"takeoff_night_and_day_view", MainWindow::Takeoff, nightAndDay},
    {"takeoff_configuration_chosen", MainWindow::Takeoff, configurationChosen},
    {"landing_switched_to_takeoff_and_back", MainWindow::Landing, switchedAndBack},
    {"landing_wb_round_trip", MainWindow::Landing, wbRoundTrip},
    {"landing_weight_handed_over", MainWindow::Landing, handedOver},
    {"landing_paged", MainWindow::Landing, paged},
    {"landing_scheme_changed", MainWindow::Landing, schemeChanged},
    {"landing_night_and_day_view", MainWindow::Landing, nightAndDay},
    {"landing_configuration_chosen", MainWindow::Landing, configurationChosen},
    {"takeoff_restart", MainWindow::Takeoff, restarted},
    {"landing_restart", MainWindow::Landing, restarted},
};

INSTANTIATE_TEST_SUITE_P(Paths, CaseControlsShown, ::testing::ValuesIn(shownPaths),
                         [](const auto& info) { return std::string(info.param.name); });

class FaultListColour : public CaseControlsShown {};

// Case 2 refused (a runway of 100 ft): its fault list is red, and stays red whatever redraws
// the window.
TEST_P(FaultListColour, StaysRed)
{
    const ShownPath& p = GetParam();
    cases::CaseForm& f = caseForm(p.window);
    f.show();
    SetWindowInUse(App(), p.window);
    f.nextButton(1).click();
    const char* items[] = {"", "500", "180", "100", "0", "0", "0", "29.92", "10", "180", "0", "0", "0", "0", "0", "12000"};
    for (int k = 1; k <= item::Count; ++k) f.inputs(2)(k).setText(items[k]);
    f.goButton(2).click();
    ASSERT_TRUE(f.resultBoxA(2).text().startsWith("Please check the following:")) << f.resultBoxA(2).text().toStdString();
    ASSERT_EQ(f.resultBoxA(2).foreColor(), cases::shown::TextRed);
    p.path(p.window);
    cases::CaseForm& after = caseForm(p.window);
    ASSERT_TRUE(after.resultBoxA(2).text().startsWith("Please check the following:"));
    EXPECT_EQ(after.resultBoxA(2).foreColor(), cases::shown::TextRed);
}

void pagedOnAndBack(MainWindow w)
{
    caseForm(w).nextButton(2).click();
    caseForm(w).previousButton(3).click();
}

void nightView(MainWindow)
{
    App().NightView = true;
    presentation::call(presentation::displayServices().doCommandInvertBlack);
}

const ShownPath faultListPaths[] = {
    {"takeoff_paged_on_and_back", MainWindow::Takeoff, pagedOnAndBack},
    {"takeoff_night_view", MainWindow::Takeoff, nightView},
    {"takeoff_night_and_day_view", MainWindow::Takeoff, nightAndDay},
    {"takeoff_switched_away_and_back", MainWindow::Takeoff, switchedAndBack},
    {"landing_paged_on_and_back", MainWindow::Landing, pagedOnAndBack},
    {"landing_night_view", MainWindow::Landing, nightView},
    {"landing_night_and_day_view", MainWindow::Landing, nightAndDay},
};

// A switch keeps the airport line as typed, with the result beside it; the settings file,
// which cannot keep every character, is no reason to change it. The pilot is told once.
TEST_F(CaseControlsShown, SwitchKeepsAnAirportLineTheFileCannotHold)
{
    const QString line = QString::fromUtf8("Brno \"Turany\" \u0165\u010D \u03A9");
    cases::CaseForm& f = prepare(MainWindow::Landing, runway::Dry);
    f.TextInfo(1).setText(line);
    f.goButton(1).click();
    const QString result = f.resultBoxA(1).text();
    ASSERT_FALSE(f.warningLabel(1).caption().isEmpty());
    const std::size_t before = desktop.dialogs.messages.size();
    switchedAndBack(MainWindow::Landing);
    cases::CaseForm& back = caseForm(MainWindow::Landing);
    EXPECT_EQ(back.TextInfo(1).text(), line);
    EXPECT_EQ(back.resultBoxA(1).text(), result);
    EXPECT_FALSE(back.warningLabel(1).caption().isEmpty());
    ASSERT_EQ(desktop.dialogs.messages.size(), before + 1);
    EXPECT_NE(desktop.dialogs.messages.back().prompt.indexOf(line), -1) << desktop.dialogs.messages.back().prompt.toStdString();
    switchedAndBack(MainWindow::Landing);
    EXPECT_EQ(caseForm(MainWindow::Landing).TextInfo(1).text(), line);
    EXPECT_EQ(desktop.dialogs.messages.size(), before + 1);
}

// The note a landing pick on an end with a displaced threshold leaves beside the length box
// comes back with its length on every path that builds the window anew within a run, takes
// the caption's colours there, and still goes with the first edit of the length. A restart
// reads the settings file, which holds no note.
class LengthNoteShown : public CaseControlsShown {};

TEST_P(LengthNoteShown, ComesBackWithItsLength)
{
    const ShownPath& p = GetParam();
    const QString note = QStringLiteral("DTHR\r\n3740 ft");
    cases::CaseForm& f = prepare(p.window, runway::Dry);
    f.inputs(2)(item::RwyLength).setText("2232");
    f.keepEndThreshold(2, QStringLiteral("3740"));
    ASSERT_EQ(f.lengthNote(2)->caption(), note);
    p.path(p.window);
    cases::CaseForm& after = caseForm(p.window);
    ASSERT_EQ(after.inputs(2)(item::RwyLength).text(), "2232");
    const bool restart = p.path == restarted;
    EXPECT_EQ(after.lengthNote(2)->caption(), restart ? QString() : note);
    EXPECT_EQ(after.lengthNote(2)->foreColor(), after.labels(2)(item::RwyLength).foreColor());
    EXPECT_EQ(after.lengthNote(2)->backColor(), after.labels(2)(item::RwyLength).backColor());
    EXPECT_EQ(after.lengthNote(2)->widget()->autoFillBackground(), !restart) << "a note draws its background";
    after.inputs(2)(item::RwyLength).setText("2200");
    EXPECT_EQ(after.lengthNote(2)->caption(), QString());
    // No note leaves no empty patch of the caption's background beside the box.
    EXPECT_FALSE(after.lengthNote(2)->widget()->autoFillBackground());
}

// The landing window's paths of both lists, each once.
std::vector<ShownPath> landingPaths()
{
    std::vector<ShownPath> paths;
    for (const auto& list : {std::span<const ShownPath>(shownPaths), std::span<const ShownPath>(faultListPaths)})
        for (const ShownPath& p : list)
            if (p.window == MainWindow::Landing &&
                std::none_of(paths.begin(), paths.end(), [&](const ShownPath& q) { return q.path == p.path; }))
                paths.push_back(p);
    return paths;
}

INSTANTIATE_TEST_SUITE_P(Paths, LengthNoteShown, ::testing::ValuesIn(landingPaths()),
                         [](const auto& info) { return std::string(info.param.name); });

// A takeoff case filled by a pick of an end with a displaced threshold keeps the threshold
// with the whole length, for a transfer into a landing case, on every path that builds the
// window anew within a run. The threshold is the end's: a length typed over keeps it while the
// heading is still the end's, another heading makes it unknown. A restart of a case without an
// airport line has none.
class TakeoffEndThresholdKept : public CaseControlsShown {};

TEST_P(TakeoffEndThresholdKept, ComesBackWithTheEndsHeading)
{
    const ShownPath& p = GetParam();
    cases::CaseForm& f = prepare(p.window, runway::Dry);
    f.inputs(2)(item::RwyHeading).setText("225");
    f.inputs(2)(item::RwyLength).setText("5972");
    f.keepEndThreshold(2, QStringLiteral("3740"));
    ASSERT_EQ(cases::caseWindows().takeoffCase(2).endThreshold, QStringLiteral("3740"));
    p.path(p.window);
    cases::CaseForm& after = caseForm(p.window);
    ASSERT_EQ(after.inputs(2)(item::RwyLength).text(), "5972");
    const QString kept = p.path == restarted ? QString() : QStringLiteral("3740");
    EXPECT_EQ(cases::caseWindows().takeoffCase(2).endThreshold, kept);
    after.inputs(2)(item::RwyLength).setText("5900");
    EXPECT_EQ(cases::caseWindows().takeoffCase(2).endThreshold, kept);
    after.inputs(2)(item::RwyHeading).setText("45");
    EXPECT_EQ(cases::caseWindows().takeoffCase(2).endThreshold, kept.isEmpty() ? QString() : QStringLiteral("unknown"));
    after.inputs(2)(item::RwyHeading).setText("225");
    EXPECT_EQ(cases::caseWindows().takeoffCase(2).endThreshold, kept);
}

std::vector<ShownPath> takeoffPaths()
{
    std::vector<ShownPath> paths;
    for (const ShownPath& p : shownPaths)
        if (p.window == MainWindow::Takeoff) paths.push_back(p);
    return paths;
}

INSTANTIATE_TEST_SUITE_P(Paths, TakeoffEndThresholdKept, ::testing::ValuesIn(takeoffPaths()),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Paths, FaultListColour, ::testing::ValuesIn(faultListPaths),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
