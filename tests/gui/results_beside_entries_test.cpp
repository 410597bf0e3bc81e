// A result stands only beside the entries it was computed from. Whatever changes an entry a
// case's Go reads (typing, pasting, an option, the list, a tick, the SID unit, a worksheet, an
// airport pick, the landing window's transfer, the weight-and-balance hand-over) takes the
// case's label, result boxes and Details account off the screen and leaves the reports no
// result to print; what only redraws the window (paging, a font scheme, night view, the Go's
// own rewrites of a box, a switch and back, a restart) keeps entries and results together.
#include "wb_window_support.h"
#include "reports/report_notice.h"

#include "airports/airport_worksheet.h"
#include "requests/caseoutcome.h"
#include "requests/enroute_request.h"
#include "requests/item_bounds.h"
#include "windows/cases/casewindows.h"
#include "windows/enroute/form1e.h"
#include "windows/landing/form1l.h"
#include "windows/presentation/services.h"
#include "windows/takeoff/form1t.h"
#include "windows/ui/navigator.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include <array>
#include <string>

namespace {

QLineEdit* lineOf(ui::TextBox& box) { return static_cast<QLineEdit*>(box.widget()); }

// A click of the pilot's: the press and the release come one at a time.
void click(QWidget* w, QPoint at = QPoint())
{
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, at);
    QCoreApplication::processEvents();
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, at);
    QCoreApplication::processEvents();
}

// The pilot clicks into the box, which selects what it holds, and types over it.
void typeInto(ui::TextBox& box, const char* text)
{
    click(lineOf(box));
    QTest::keyClicks(lineOf(box), text);
}

// The pilot pastes over the whole box from the clipboard (the edit menu's Paste).
void pasteInto(ui::TextBox& box, const char* text)
{
    QApplication::clipboard()->setText(QString::fromLatin1(text));
    lineOf(box)->selectAll();
    lineOf(box)->paste();
}

// Window `w` shown, active and in use, as the pilot has it in front.
template <class F>
F& shown(MainWindow w)
{
    F& f = ui::form<F>();
    f.show();
    f.window()->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(f.window()));
    SetWindowInUse(App(), w);
    return f;
}

class ResultsBesideEntries : public WBWindow {
protected:
    void SetUp() override
    {
        WBWindow::SetUp();
        writeCabin({});
        start();
        App().ColumnNo = 1;
        App().ColumnIndex = 0;
    }
    void TearDown() override
    {
        ui::resetProgramEnded();
        WBWindow::TearDown();
    }

    // Takeoff case 1: 1000 ft, runway 360 of 6000 ft, 15 C, calm, flaps up; the altimeter
    // typed as "2992", which the Go writes as 29.92.
    static Form1T& takeoffComputed()
    {
        Form1T& f = shown<Form1T>(MainWindow::Takeoff);
        f.CheckSID1.setValue(0);
        f.CheckObs1.setValue(0);
        f.OptionFlaps1.setValue(true);
        goOnDryRunway(f, {"", "1000", "360", "6000", "0", "0", "0", "2992", "15", "360", "0", "0", "0", "0", "0", "14000"});
        return f;
    }

    // Landing case 1: sea level, runway 360 of 6000 ft, 15 C, calm, 14000 lb.
    static Form1L& landingComputed()
    {
        Form1L& f = shown<Form1L>(MainWindow::Landing);
        goOnDryRunway(f, {"", "0", "360", "6000", "0", "0", "0", "29.92", "15", "360", "0", "0", "0", "0", "0", "14000"});
        return f;
    }

    // Items 1 to 15 of case 1 typed, its runway dry, and its Go pressed.
    static void goOnDryRunway(cases::CaseForm& f, const std::array<const char*, 16>& items)
    {
        for (int k = 1; k <= item::Count; ++k) f.inputs(1)(k).setText(items[static_cast<std::size_t>(k)]);
        f.runwayList(1).setListIndex(0);
        f.goButton(1).click();
    }

    static Form1E& enrouteComputed()
    {
        Form1E& f = shown<Form1E>(MainWindow::Enroute);
        const char* items[] = {"", "9500", "-12", "29.92", "11500"};
        for (int k = 1; k <= 4; ++k) f.Text1(k).setText(items[k]);
        f.OptionEAI1.setValue(true);
        f.CommandGo1.click();
        return f;
    }

    static void compute(MainWindow w)
    {
        if (w == MainWindow::Takeoff) takeoffComputed();
        if (w == MainWindow::Landing) landingComputed();
        if (w == MainWindow::Enroute) enrouteComputed();
    }

    // Case 1 of `w` shows a computed result, Details account and kept texts included.
    static void expectResult(MainWindow w)
    {
        const AppState& s = App();
        if (w == MainWindow::Enroute) {
            EXPECT_NE(ui::form<Form1E>().TextOutputA.text().indexOf("Service Ceiling"), -1);
            EXPECT_NE(s.EnrOut.find("Service Ceiling"), std::string::npos);
            return;
        }
        cases::CaseForm& f = w == MainWindow::Takeoff ? static_cast<cases::CaseForm&>(ui::form<Form1T>())
                                                      : static_cast<cases::CaseForm&>(ui::form<Form1L>());
        const std::string& keptA = w == MainWindow::Takeoff ? s.TOOutA[1] : s.LandOutA[1];
        EXPECT_FALSE(f.warningLabel(1).caption().isEmpty());
        EXPECT_FALSE(f.resultBoxB(1).text().isEmpty());
        EXPECT_EQ(f.detailsText(1).find("No computed result"), std::string::npos) << f.detailsText(1);
        EXPECT_NE(keptA, std::string(reports::NotComputedLine) + "\r\n");
        EXPECT_FALSE(keptA.empty());
    }

    // Case 1 of `w` shows no result: the label is empty, the result boxes hold the header
    // alone, the Details say so, and the reports keep no result and the entries shown.
    static void expectNoResult(MainWindow w)
    {
        const AppState& s = App();
        const std::string noData = std::string(reports::NotComputedLine) + "\r\n";
        if (w == MainWindow::Enroute) {
            Form1E& e = ui::form<Form1E>();
            // The header Clear leaves, which a configuration chosen gives every result box too.
            EXPECT_EQ(e.TextOutputA.text().toStdString(), enroute::ClearedHeader(s.AircraftIdent));
            EXPECT_EQ(s.EnrOut, noData);
            for (int k = 1; k <= 4; ++k) EXPECT_EQ(s.EnrouteCalcText[k], e.Text1(k).text().toStdString()) << k;
            return;
        }
        const bool takeoff = w == MainWindow::Takeoff;
        cases::CaseForm& f = takeoff ? static_cast<cases::CaseForm&>(ui::form<Form1T>())
                                     : static_cast<cases::CaseForm&>(ui::form<Form1L>());
        const std::string head = takeoff ? "TAKEOFF - 1" : "LANDING - 1";
        EXPECT_EQ(f.warningLabel(1).caption(), "");
        // The header alone; a switch writes the landing window's in another case.
        EXPECT_EQ(f.resultBoxA(1).text().toUpper().toStdString(), head + ", FOR  " + s.AircraftIdent + "\r\n\r\n");
        EXPECT_EQ(f.resultBoxB(1).text(), "");
        EXPECT_EQ(f.detailsText(1), head + "\r\n\r\nNo computed result for this case.");
        EXPECT_EQ(takeoff ? s.TOOutA[1] : s.LandOutA[1], noData);
        const AppState::KeptRequest& kept = takeoff ? s.TORequestKept[1] : s.LandRequestKept[1];
        EXPECT_EQ(kept.warning, "");
        for (int k = 1; k <= item::Count; ++k) EXPECT_EQ(kept.items[k], f.inputs(1)(k).text().toStdString()) << "item " << k;
    }

    // A worksheet whose runway is 3000 ft long, in the program folder.
    QString shortRunwayWorksheet()
    {
        takeoff::Worksheet w{"Short Strip, Town", "1000", "360", "3000", "0", "0", "0", "0", "0", "0", "0"};
        const std::filesystem::path file = folder / "short.a3c";
        EXPECT_TRUE(takeoff::SaveWorksheet(file, w));
        return QString::fromStdString(file.string());
    }
};

struct EntryChange {
    const char* name;
    MainWindow window;
    void (*change)(ResultsBesideEntries&);
};

void PrintTo(const EntryChange& r, std::ostream* os) { *os << r.name; }

class EntryChanged : public ResultsBesideEntries, public ::testing::WithParamInterface<EntryChange> {
public:
    // What a row reaches of the fixture.
    QString worksheet() { return shortRunwayWorksheet(); }
    ui::FakeDesktop& fakeDesktop() { return desktop; }
};

TEST_P(EntryChanged, TakesTheResultOff)
{
    const EntryChange& row = GetParam();
    compute(row.window);
    ASSERT_TRUE(desktop.dialogs.messages.empty()) << lastMessage().toStdString();
    expectResult(row.window);
    if (HasFailure()) return;
    row.change(static_cast<ResultsBesideEntries&>(*this));
    expectNoResult(row.window);
}

Form1T& takeoff() { return ui::form<Form1T>(); }
Form1L& landing() { return ui::form<Form1L>(); }
Form1E& enroute() { return ui::form<Form1E>(); }

void openWorksheet(ResultsBesideEntries& t, ui::MenuItem& open)
{
    auto& row = static_cast<EntryChanged&>(t);
    row.fakeDesktop().dialogs.fileNames = {row.worksheet()};
    open.click();
}

const EntryChange entryChanges[] = {
    {"takeoff_runway_length_typed", MainWindow::Takeoff, [](ResultsBesideEntries&) { typeInto(takeoff().Text1(3), "3000"); }},
    {"takeoff_temperature_typed", MainWindow::Takeoff, [](ResultsBesideEntries&) { typeInto(takeoff().Text1(8), "45"); }},
    {"takeoff_temperature_pasted", MainWindow::Takeoff, [](ResultsBesideEntries&) { pasteInto(takeoff().Text1(8), "45"); }},
    {"takeoff_weight_cut", MainWindow::Takeoff, [](ResultsBesideEntries&) {
         lineOf(takeoff().Text1(15))->selectAll();
         lineOf(takeoff().Text1(15))->cut();
     }},
    {"takeoff_depth", MainWindow::Takeoff, [](ResultsBesideEntries&) { takeoff().TextDepth1.setText("0.5"); }},
    {"takeoff_flaps_approach", MainWindow::Takeoff, [](ResultsBesideEntries&) { takeoff().OptionFlaps2.setValue(true); }},
    {"takeoff_anti_ice_on", MainWindow::Takeoff, [](ResultsBesideEntries&) { takeoff().OptionEAI2.setValue(true); }},
    {"takeoff_bleed_air_on", MainWindow::Takeoff, [](ResultsBesideEntries&) { takeoff().Option1Bld2.setValue(true); }},
    {"takeoff_runway_wet", MainWindow::Takeoff, [](ResultsBesideEntries&) { takeoff().Combo1.setListIndex(1); }},
    {"takeoff_sid_ticked", MainWindow::Takeoff, [](ResultsBesideEntries&) { takeoff().CheckSID1.setValue(1); }},
    {"takeoff_obstacle_ticked", MainWindow::Takeoff, [](ResultsBesideEntries&) { takeoff().CheckObs1.setValue(1); }},
    {"takeoff_use_unticked", MainWindow::Takeoff, [](ResultsBesideEntries&) {
         auto& use = takeoff().CheckWeight(1);
         use.setValue(use.value() == 1 ? 0 : 1);
     }},
    {"takeoff_sid_unit", MainWindow::Takeoff, [](ResultsBesideEntries&) {
         (App().SIDGradientPercent ? takeoff().mnuOptionsSIDftnm : takeoff().mnuOptionsSIDperc).click();
     }},
    {"takeoff_airport_line_typed", MainWindow::Takeoff, [](ResultsBesideEntries&) { typeInto(takeoff().TextInfo(1), "x"); }},
    {"takeoff_worksheet_opened", MainWindow::Takeoff, [](ResultsBesideEntries& t) { openWorksheet(t, takeoff().mnuFileOpen); }},
    {"takeoff_airport_picked", MainWindow::Takeoff, [](ResultsBesideEntries&) {
         cases::caseWindows().setAirportCaseInUse({"1900", "070", "3000", "0.5", "Elsewhere, Town"});
     }},
    {"takeoff_weight_handed_over", MainWindow::Takeoff, [](ResultsBesideEntries&) {
         cases::caseWindows().handOverWeight(MainWindow::Takeoff, "12500");
     }},
    {"landing_runway_length_typed", MainWindow::Landing, [](ResultsBesideEntries&) { typeInto(landing().Text1(3), "3000"); }},
    {"landing_temperature_pasted", MainWindow::Landing, [](ResultsBesideEntries&) { pasteInto(landing().Text1(8), "35"); }},
    {"landing_specific_gravity", MainWindow::Landing, [](ResultsBesideEntries&) { landing().TextDepth1.setText("0.6"); }},
    {"landing_vref_plus_10", MainWindow::Landing, [](ResultsBesideEntries&) { landing().Option1Vref10.setValue(true); }},
    {"landing_anti_ice_accumulation", MainWindow::Landing, [](ResultsBesideEntries&) { landing().OptionEAI3.setValue(true); }},
    {"landing_runway_slush", MainWindow::Landing, [](ResultsBesideEntries&) { landing().Combo1.setListIndex(3); }},
    {"landing_worksheet_opened", MainWindow::Landing, [](ResultsBesideEntries& t) { openWorksheet(t, landing().mnuFileOpen); }},
    {"landing_airport_picked", MainWindow::Landing, [](ResultsBesideEntries&) {
         cases::caseWindows().setAirportCaseInUse({"1900", "070", "3000", "0.5", "Elsewhere, Town"});
     }},
    {"landing_takeoff_case_transferred", MainWindow::Landing, [](ResultsBesideEntries& t) {
         takeoff().Text1(3).setText("3000");
         t.desktop.dialogs.answers = {ui::vbYes};   // to what the transfer replaces
         landing().CmndCopyTOdata1.click();
     }},
    {"landing_weight_handed_over", MainWindow::Landing, [](ResultsBesideEntries&) {
         cases::caseWindows().handOverWeight(MainWindow::Landing, "12500");
     }},
    {"enroute_altitude_typed", MainWindow::Enroute, [](ResultsBesideEntries&) { typeInto(enroute().Text1(1), "12000"); }},
    {"enroute_temperature_pasted", MainWindow::Enroute, [](ResultsBesideEntries&) { pasteInto(enroute().Text1(2), "5"); }},
    {"enroute_ice_vanes_extended", MainWindow::Enroute, [](ResultsBesideEntries&) { enroute().OptionEAI2.setValue(true); }},
    // A configuration chosen resets every result box: the results go from the reports too.
    {"takeoff_configuration_chosen", MainWindow::Takeoff, [](ResultsBesideEntries&) { takeoff().mnuConfig1.click(); }},
    {"landing_configuration_chosen", MainWindow::Landing, [](ResultsBesideEntries&) { landing().mnuConfig1.click(); }},
    {"enroute_configuration_chosen", MainWindow::Enroute, [](ResultsBesideEntries&) {
         ui::form<Form1WB>().mnuConfig1.click();
     }},
};

INSTANTIATE_TEST_SUITE_P(Entries, EntryChanged, ::testing::ValuesIn(entryChanges),
                         [](const auto& info) { return std::string(info.param.name); });

// Every control of a case window whose change changes what case 1's request would read takes
// case 1's result off, whichever control it is: no reading of an entry escapes the watch.
struct CaseWindow {
    const char* name;
    MainWindow window;
};

void PrintTo(const CaseWindow& r, std::ostream* os) { *os << r.name; }

class EveryControlRead : public ResultsBesideEntries, public ::testing::WithParamInterface<CaseWindow> {
protected:
    // Gives `c` another value, as the pilot could; false for a control that holds none.
    static bool changeValue(ui::Control& c)
    {
        if (auto* box = dynamic_cast<ui::TextBox*>(&c)) box->setText(box->text() + "7");
        else if (auto* check = dynamic_cast<ui::CheckBox*>(&c)) check->setValue(check->value() == 1 ? 0 : 1);
        else if (auto* option = dynamic_cast<ui::OptionButton*>(&c)) {
            if (option->value()) return false;  // chosen already: another of its group is the change
            option->setValue(true);
        } else if (auto* list = dynamic_cast<ui::ComboBox*>(&c)) {
            if (list->listCount() < 2) return false;
            list->setListIndex((list->listIndex() + 1) % list->listCount());
        } else {
            return false;
        }
        return true;
    }
};

TEST_P(EveryControlRead, TakesTheResultOffWhenChanged)
{
    const MainWindow w = GetParam().window;
    const std::string noData = std::string(reports::NotComputedLine) + "\r\n";
    compute(w);
    cases::CaseForm& f = w == MainWindow::Takeoff ? static_cast<cases::CaseForm&>(takeoff()) : landing();
    const std::string& keptA = w == MainWindow::Takeoff ? App().TOOutA[1] : App().LandOutA[1];
    int read = 0;
    for (ui::Control* c : std::vector<ui::Control*>(f.controls())) {
        compute(w);
        ASSERT_NE(keptA, noData) << "before " << c->name().toStdString();
        const AppState::KeptRequest before = f.shownRequest(1);
        if (!changeValue(*c) || f.shownRequest(1) == before) continue;
        ++read;
        EXPECT_EQ(keptA, noData) << c->name().toStdString() << " changed the entry and left the result";
    }
    // The items, the airport line, the list and the options at the least.
    EXPECT_GE(read, 18);
}

const CaseWindow caseWindows[] = {{"takeoff", MainWindow::Takeoff}, {"landing", MainWindow::Landing}};

INSTANTIATE_TEST_SUITE_P(CaseWindows, EveryControlRead, ::testing::ValuesIn(caseWindows),
                         [](const auto& info) { return std::string(info.param.name); });

// A box the pilot left empty is no 0: a Go of any case of either window with every box empty
// leaves every box empty and names each one it reads as empty, and computes nothing; a
// computed result of the case is taken off, not left beside the empty boxes.
TEST_P(EveryControlRead, EmptyBoxesStayEmptyAndAreNamedByARefusedGo)
{
    const MainWindow w = GetParam().window;
    cases::CaseForm& f = w == MainWindow::Takeoff ? static_cast<cases::CaseForm&>(shown<Form1T>(w))
                                                  : static_cast<cases::CaseForm&>(shown<Form1L>(w));
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        App().ColumnNo = n;
        if (w == MainWindow::Takeoff) {
            // Every row of the case is read: SID and obstacle rows open, the weight used.
            Form1T& t = ui::form<Form1T>();
            t.sidCheck(n).setValue(1);
            t.obstacleCheck(n).setValue(1);
            t.CheckWeight(n).setValue(1);
        }
        f.runwayList(n).setListIndex(0);
        for (int k = 1; k <= item::Count; ++k) f.inputs(n)(k).setText(QString());
        f.goButton(n).click();
        QStringList named;
        for (const item::Traits& it : item::Table) {
            EXPECT_EQ(f.inputs(n)(it.id).text(), "") << it.faultLine;
            const cases::Taken taken = cases::BoundsOf(w, n, it.id, App());
            // The landing window reads neither the runway extensions nor the SID and obstacle rows;
            // no chart credits a stopway or a clearway, so an empty one is none in either window.
            const bool extension = it.id == item::Stopway || it.id == item::Clearway;
            const bool read = !extension && (w == MainWindow::Takeoff || taken.bounded() || it.id == item::Weight);
            if (read) named << QString::fromLatin1(it.faultLine) + QStringLiteral(" (box empty)");
        }
        QStringList listed = f.resultBoxA(n).text().split(QStringLiteral("\r\n"));
        ASSERT_GE(listed.size(), 2);
        EXPECT_EQ(listed.takeFirst(), "Please check the following:");
        EXPECT_EQ(listed.takeLast(), "");
        listed.sort();
        named.sort();
        EXPECT_EQ(listed, named);
        EXPECT_TRUE(f.warningLabel(n).caption().isEmpty());
    }
}

// A refused request's fault list stands red in the result box; the header left when it is
// taken off is no fault and loses the red, whatever takes the list off.
struct FaultListGone {
    const char* name;
    MainWindow window;
    void (*takeOff)();
};

void PrintTo(const FaultListGone& r, std::ostream* os) { *os << r.name; }

class FaultListTakenOff : public ResultsBesideEntries, public ::testing::WithParamInterface<FaultListGone> {};

ui::Color resultColour(MainWindow w)
{
    if (w == MainWindow::Enroute) return enroute().TextOutputA.foreColor();
    return (w == MainWindow::Takeoff ? static_cast<cases::CaseForm&>(takeoff()) : landing()).resultBoxA(1).foreColor();
}

QString resultText(MainWindow w)
{
    if (w == MainWindow::Enroute) return enroute().TextOutputA.text();
    return (w == MainWindow::Takeoff ? static_cast<cases::CaseForm&>(takeoff()) : landing()).resultBoxA(1).text();
}

TEST_P(FaultListTakenOff, HeaderLosesTheRed)
{
    const FaultListGone& row = GetParam();
    compute(row.window);
    // A temperature no chart gives: the request is refused.
    if (row.window == MainWindow::Enroute) {
        enroute().Text1(2).setText("99");
        enroute().CommandGo1.click();
    } else {
        cases::CaseForm& f = row.window == MainWindow::Takeoff ? static_cast<cases::CaseForm&>(takeoff()) : landing();
        f.inputs(1)(8).setText("999");
        f.goButton(1).click();
    }
    ASSERT_TRUE(resultText(row.window).startsWith("Please check the following:")) << resultText(row.window).toStdString();
    ASSERT_EQ(resultColour(row.window), cases::shown::TextRed);
    row.takeOff();
    EXPECT_FALSE(resultText(row.window).contains("Please check")) << resultText(row.window).toStdString();
    EXPECT_EQ(resultColour(row.window), cases::shown::TextBlack);
}

const FaultListGone faultListsGone[] = {
    {"takeoff_edited", MainWindow::Takeoff, [] { takeoff().Text1(8).setText("15"); }},
    {"takeoff_cleared", MainWindow::Takeoff, [] { takeoff().CommandClear1.click(); }},
    {"takeoff_configuration_chosen", MainWindow::Takeoff, [] { takeoff().mnuConfig1.click(); }},
    {"landing_edited", MainWindow::Landing, [] { landing().Text1(8).setText("15"); }},
    {"landing_cleared", MainWindow::Landing, [] { landing().CommandClear1.click(); }},
    {"landing_configuration_chosen", MainWindow::Landing, [] { landing().mnuConfig1.click(); }},
    {"enroute_edited", MainWindow::Enroute, [] { enroute().Text1(2).setText("-12"); }},
    {"enroute_cleared", MainWindow::Enroute, [] { enroute().CommandClear1.click(); }},
    {"enroute_configuration_chosen", MainWindow::Enroute, [] { ui::form<Form1WB>().mnuConfig1.click(); }},
};

INSTANTIATE_TEST_SUITE_P(TakenOff, FaultListTakenOff, ::testing::ValuesIn(faultListsGone),
                         [](const auto& info) { return std::string(info.param.name); });

// Beside the same entries a refused request's fault list comes back after a switch as it
// stood: red, with no label.
TEST_F(ResultsBesideEntries, FaultListComesBackRedAfterASwitch)
{
    takeoffComputed().Text1(8).setText("999");
    takeoff().CommandGo1.click();
    const QString faults = takeoff().TextOutputA.text();
    ASSERT_TRUE(faults.startsWith("Please check the following:")) << faults.toStdString();
    takeoff().mnuLanding.click();
    landing().mnuTakeoff.click();
    EXPECT_EQ(takeoff().TextOutputA.text(), faults);
    EXPECT_EQ(takeoff().TextOutputA.foreColor(), cases::shown::TextRed);
    EXPECT_EQ(takeoff().LabelWarning.caption(), "");
    EXPECT_EQ(takeoff().detailsText(1), "TAKEOFF - 1\r\n\r\nNo computed result for this case.");
}

struct Redraw {
    const char* name;
    MainWindow window;
    void (*redraw)();
};

void PrintTo(const Redraw& r, std::ostream* os) { *os << r.name; }

class Redrawn : public ResultsBesideEntries, public ::testing::WithParamInterface<Redraw> {};

// The computed result, the Go's own rewrites of the boxes included, stays beside its entries.
TEST_P(Redrawn, KeepsTheResultBesideItsEntries)
{
    const Redraw& row = GetParam();
    compute(row.window);
    ASSERT_TRUE(desktop.dialogs.messages.empty()) << lastMessage().toStdString();
    row.redraw();
    expectResult(row.window);
}

void paged(cases::CaseForm& f)
{
    f.nextButton(1).click();
    f.previousButton(2).click();
}

void schemeChanged(MainWindow w)
{
    App().SchemeFont = scheme::LargeBold;
    cases::caseColours().applyFontScheme(w);
}

const Redraw redraws[] = {
    {"takeoff_go_rewrites_its_boxes", MainWindow::Takeoff, [] {
         EXPECT_EQ(takeoff().Text1(7).text(), "29.92");
         EXPECT_EQ(App().TORequestKept[1].items[7], "29.92");
     }},
    {"takeoff_paged", MainWindow::Takeoff, [] { paged(takeoff()); }},
    {"takeoff_scheme", MainWindow::Takeoff, [] { schemeChanged(MainWindow::Takeoff); }},
    {"takeoff_night_view", MainWindow::Takeoff, [] {
         App().NightView = true;
         presentation::call(presentation::displayServices().doCommandInvertBlack);
     }},
    {"takeoff_sid_unit_chosen_again", MainWindow::Takeoff, [] {
         (App().SIDGradientPercent ? takeoff().mnuOptionsSIDperc : takeoff().mnuOptionsSIDftnm).click();
     }},
    {"takeoff_weight_handed_over_unchanged", MainWindow::Takeoff, [] {
         cases::caseWindows().handOverWeight(MainWindow::Takeoff, "14000");
     }},
    {"takeoff_switched_away_and_back", MainWindow::Takeoff, [] {
         takeoff().mnuLanding.click();
         landing().mnuTakeoff.click();
     }},
    {"landing_paged", MainWindow::Landing, [] { paged(landing()); }},
    {"landing_switched_away_and_back", MainWindow::Landing, [] {
         landing().mnuWB.click();
         ui::form<Form1WB>().mnuLanding.click();
     }},
    // The window has no entry of its own for the switch back; the navigator's is the same.
    {"enroute_switched_away_and_back", MainWindow::Enroute, [] {
         enroute().mnuTakeoff.click();
         ui::navigator().switchTo(MainWindow::Takeoff, MainWindow::Enroute);
     }},
    {"landing_scheme", MainWindow::Landing, [] { schemeChanged(MainWindow::Landing); }},
    {"enroute_altimeter_rewritten", MainWindow::Enroute, [] {
         enroute().Text1(3).setText("2992");
         enroute().CommandGo1.click();
         EXPECT_EQ(enroute().Text1(3).text(), "29.92");
     }},
};

INSTANTIATE_TEST_SUITE_P(Redraws, Redrawn, ::testing::ValuesIn(redraws),
                         [](const auto& info) { return std::string(info.param.name); });

// A switch shows every case window again from the settings, each case with the result kept
// for its entries; the weight weight and balance hands over is a new entry and takes the kept
// result of the case it lands in away, in the window switched to and in the other.
TEST_F(ResultsBesideEntries, SwitchKeepsResultsUnlessTheWeightHandedOverChangesThem)
{
    landingComputed();
    Form1T& t = takeoffComputed();
    ASSERT_TRUE(desktop.dialogs.messages.empty()) << lastMessage().toStdString();
    const std::string takeoffKept = App().TOOutA[1];
    const std::string landingKept = App().LandOutA[1];

    t.mnuLanding.click();
    ui::form<Form1L>().mnuTakeoff.click();
    EXPECT_EQ(App().TOOutA[1], takeoffKept);
    EXPECT_EQ(App().LandOutA[1], landingKept);
    EXPECT_EQ(ui::form<Form1T>().Text1(3).text(), "6000");

    ui::form<Form1T>().mnuWB.click();
    Form1WB& w = ui::form<Form1WB>();
    GoWithPilotAndFuel(w, "400");
    ASSERT_TRUE(desktop.dialogs.messages.empty()) << lastMessage().toStdString();
    w.mnuTakeoff.click();

    ASSERT_EQ(ui::form<Form1T>().Text1(15).text(), "11300");
    expectNoResult(MainWindow::Takeoff);
    ASSERT_EQ(ui::form<Form1L>().Text1(15).text(), "10300");
    expectNoResult(MainWindow::Landing);
}

// The settings file keeps the entries shown; a start shows them without a result, and the
// reports keep none.
TEST_F(ResultsBesideEntries, RestartShowsTheEntriesWithoutTheResultTakenOff)
{
    Form1T& t = takeoffComputed();
    typeInto(t.Text1(3), "3000");
    t.mnuFileExit.click();
    ASSERT_TRUE(ui::programEnded());
    ui::resetProgramEnded();
    ui::discardAllForms();
    ui::flushUnloadedForms();
    App() = AppState{};

    Main(folder.string());
    ASSERT_FALSE(ui::programEnded()) << lastMessage().toStdString();
    Form1T& again = ui::form<Form1T>();
    EXPECT_EQ(again.Text1(3).text(), "3000");
    EXPECT_EQ(again.Text1(7).text(), "29.92");
    EXPECT_EQ(again.LabelWarning.caption(), "");
    EXPECT_EQ(again.TextOutputB.text().trimmed(), "");
    EXPECT_EQ(App().TOOutA[1], "");
}

// A box entered by a click selects its whole text, as one entered by Tab or Enter does:
// what is typed replaces the value. The weight-and-balance windows' boxes did not: the click
// ended after the selection and dropped it.
struct ClickedBox {
    const char* name;
    ui::TextBox& (*box)();
};

void PrintTo(const ClickedBox& r, std::ostream* os) { *os << r.name; }

class ClickedInto : public ResultsBesideEntries, public ::testing::WithParamInterface<ClickedBox> {};

TEST_P(ClickedInto, TypingReplacesTheValue)
{
    ui::TextBox& box = GetParam().box();
    box.setText("0");
    typeInto(box, "500");
    EXPECT_EQ(box.text(), "500");
    // A second click, into the box that has the focus, only places the caret.
    click(lineOf(box), QPoint(2, lineOf(box)->height() / 2));
    EXPECT_FALSE(lineOf(box)->hasSelectedText());
}

ui::TextBox& configurationBox()
{
    FormWBconfig& c = ui::form<FormWBconfig>();
    c.show();
    c.window()->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(c.window()));
    return c.TextBOW;
}

const ClickedBox clickedBoxes[] = {
    {"weight_and_balance_fuel", [] () -> ui::TextBox& { return shown<Form1WB>(MainWindow::WB).TextFuel1; }},
    {"weight_and_balance_seat", [] () -> ui::TextBox& { return shown<Form1WB>(MainWindow::WB).TextSeat1(1); }},
    {"cabin_configuration_bow", &configurationBox},
};

INSTANTIATE_TEST_SUITE_P(Boxes, ClickedInto, ::testing::ValuesIn(clickedBoxes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
