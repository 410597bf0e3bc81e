// Every row of both case windows is one the pilot can see, reach and Tab to, in every font
// scheme and every case: each box stands in the frame the item table gives its item, is shown
// where the window shows that item, lies inside its frame and covers no other row, and Tab
// from the first box visits every shown box frame by frame, top to bottom within each, a
// group's tick just before the first row it opens, and the Use box before Go.
#include "core/appstate.h"
#include "core/case_items.h"
#include "services_support.h"
#include "tests/fakes/fakes.h"
#include "windows/landing/form1l.h"
#include "windows/presentation/case_rows.h"
#include "windows/takeoff/form1t.h"
#include "windows/ui/form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

enum class Window { Takeoff, Landing };

struct SchemeRow {
    Window window;
    scheme::FontScheme scheme;
    const char* schemeName;
};

std::string nameOf(const SchemeRow& r)
{
    return std::string(r.window == Window::Takeoff ? "takeoff_" : "landing_") + r.schemeName;
}

void PrintTo(const SchemeRow& r, std::ostream* os) { *os << nameOf(r); }

std::vector<SchemeRow> schemeRows()
{
    const std::pair<scheme::FontScheme, const char*> schemes[] = {
        {scheme::Original, "original"},          {scheme::Small, "small"},
        {scheme::Medium, "medium"},              {scheme::Large, "large"},
        {scheme::OriginalBold, "original_bold"}, {scheme::SmallBold, "small_bold"},
        {scheme::MediumBold, "medium_bold"},     {scheme::LargeBold, "large_bold"}};
    std::vector<SchemeRow> rows;
    for (Window w : {Window::Takeoff, Window::Landing})
        for (const auto& [code, name] : schemes) rows.push_back({w, code, name});
    return rows;
}

// The frame of case `c` an item's row stands in, by the case's own frames.
ui::Frame* frameNamed(const presentation::CaseControls& c, item::Frame f)
{
    switch (f) {
    case item::Frame::Airport: return c.airportFrame;
    case item::Frame::Weather: return c.weatherFrame;
    case item::Frame::ObstacleSid: return c.sidFrame;
    case item::Frame::Case: return c.caseFrame;
    }
    return nullptr;
}

// The landing window has no SID or obstacle rows; the takeoff window shows them while their
// boxes are ticked, as they are here.
bool windowShows(Window w, const item::Traits& t)
{
    return w == Window::Takeoff || (t.group != item::Group::Sid && t.group != item::Group::Obstacle);
}

QRect onWindow(const QWidget& w) { return {w.mapTo(w.window(), QPoint(0, 0)), w.size()}; }

// Neighbouring rows may share the line of a border (a row of the Medium and Large Bold schemes
// is taller than the row step by less than a pixel and a half); more is a row covered.
bool covers(const QRect& a, const QRect& b)
{
    const QRect both = a.intersected(b);
    return both.width() > 1 && both.height() > 1;
}

void settle()
{
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

class CaseRows : public ::testing::TestWithParam<SchemeRow> {
protected:
    void SetUp() override { InstallTestServices(); }

    void TearDown() override
    {
        ui::discardAllForms();
        ui::flushUnloadedForms();
        RemoveTestServices();
    }

    // The window of the row, loaded anew on case `column` and shown.
    cases::CaseForm& shownOn(int column)
    {
        ui::discardAllForms();
        ui::flushUnloadedForms();
        QLocale::setDefault(QLocale::c());
        App() = AppState{};
        AppState& s = App();
        s.AircraftIdent = "9A-TVR";
        s.AircraftModel = "Tavrin 770/770i";
        s.FormTitle = {"", " (demo)", " (demo)", " (demo)"};
        s.ColumnNo = column;
        s.ColumnIndex = column - 1;
        s.SchemeForm = scheme::Landscape;
        s.SchemeFont = GetParam().scheme;
        s.ColumnBackColor = {0, 0xB3C8C5, 0x808000, 0xC0C0FF};
        s.ColumnForeColor = {0, 0, 0xFFFFFF, 0x400000};
        cases::CaseForm& f = GetParam().window == Window::Takeoff ? static_cast<cases::CaseForm&>(ui::form<Form1T>())
                                                                   : static_cast<cases::CaseForm&>(ui::form<Form1L>());
        f.show();
        QApplication::setActiveWindow(f.window());
        settle();
        return f;
    }

    ui::FakeDesktop desktop;
};

TEST_P(CaseRows, EveryShownRowStandsInItsFrameUncoveredAndTabVisitsThemAsShown)
{
    const Window window = GetParam().window;
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE("case " + std::to_string(n));
        cases::CaseForm& f = shownOn(n);
        const presentation::CaseControls c = f.caseControls(n);
        for (ui::CheckBox* tick : {c.sidCheck, c.obstacleCheck})
            if (tick) tick->setValue(1);
        settle();

        struct Shown {
            int item;
            QRect at;  // label and box, on the window
        };
        std::vector<Shown> shown;
        for (const item::Traits& t : item::Table) {
            SCOPED_TRACE(t.faultLine);
            const QWidget& box = *f.inputs(n)(t.id).widget();
            const QWidget& label = *f.labels(n)(t.id).widget();
            ui::Frame* frame = frameNamed(c, t.frame);
            EXPECT_EQ(box.parentWidget(), frame->containerWidget()) << "the box stands in " << box.parentWidget()->objectName().toStdString();
            EXPECT_EQ(label.parentWidget(), frame->containerWidget());
            if (!windowShows(window, t)) {
                EXPECT_FALSE(box.isVisibleTo(f.window()));
                continue;
            }
            EXPECT_TRUE(box.isVisibleTo(f.window()));
            EXPECT_TRUE(label.isVisibleTo(f.window()));
            for (const QWidget* w : {&box, &label}) {
                const QRect at = w->geometry();
                EXPECT_TRUE(w->parentWidget()->rect().contains(at))
                    << at.x() << "," << at.y() << " " << at.width() << "x" << at.height() << " outside "
                    << w->parentWidget()->width() << "x" << w->parentWidget()->height();
            }
            shown.push_back({t.id, onWindow(label).united(onWindow(box))});
        }
        for (std::size_t i = 0; i < shown.size(); ++i)
            for (std::size_t j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE(covers(shown[i].at, shown[j].at))
                    << "rows " << shown[i].item << " and " << shown[j].item << " cover each other";

        // The focus stops expected from the first box: the shown boxes that take the focus, frame
        // by frame as the window stands them and in each frame from the top, with the tick of a
        // group just before the first row it opens (0 stands for a tick, by its group's row).
        struct Stop {
            int item;
            bool tick;
            bool operator==(const Stop&) const = default;
        };
        std::vector<Stop> expected;
        for (const item::Frame frame : {item::Frame::Airport, item::Frame::Weather, item::Frame::ObstacleSid,
                                        item::Frame::Case}) {
            std::vector<std::pair<int, int>> rows;  // top on the window, item
            for (const item::Traits& t : item::Table) {
                const QWidget& box = *f.inputs(n)(t.id).widget();
                if (t.frame == frame && windowShows(window, t) && box.isEnabled())
                    rows.push_back({onWindow(box).top(), t.id});
            }
            std::sort(rows.begin(), rows.end());
            for (const auto& [top, k] : rows) {
                const item::Group g = item::traitsOf(item::fromNumber(k)).group;
                if (presentation::tickOf(c, g) && presentation::firstRowOf(g) == k) expected.push_back({k, true});
                expected.push_back({k, false});
            }
        }
        ASSERT_FALSE(expected.empty());
        const int first = expected.front().item;
        f.inputs(n)(first).setFocus();
        settle();
        QWidget* const top = f.window();
        ASSERT_EQ(top->focusWidget(), f.inputs(n)(first).widget());
        std::vector<Stop> visited{expected.front()};
        for (int press = 0; visited.size() < expected.size() && press < 3 * item::Count; ++press) {
            QTest::keyClick(top->focusWidget(), Qt::Key_Tab);
            settle();
            const QWidget* at = top->focusWidget();
            Stop stop{0, false};
            for (const item::Traits& t : item::Table) {
                if (at == f.inputs(n)(t.id).widget()) stop = {t.id, false};
                const ui::CheckBox* tick = presentation::tickOf(c, t.group);
                if (tick && at == tick->widget() && presentation::firstRowOf(t.group) == t.id) stop = {t.id, true};
            }
            if (stop.item == 0) break;
            visited.push_back(stop);
        }
        EXPECT_EQ(visited.size(), expected.size());
        for (std::size_t i = 0; i < std::min(visited.size(), expected.size()); ++i)
            EXPECT_TRUE(visited[i] == expected[i])
                << "stop " << i << ": " << (visited[i].tick ? "the tick of row " : "row ") << visited[i].item
                << " where " << (expected[i].tick ? "the tick of row " : "row ") << expected[i].item << " was expected";
        // The case is meant to count before it is computed: the Use box comes before Go.
        EXPECT_LT(c.useBox->tabIndex(), c.go->tabIndex());
    }
}

INSTANTIATE_TEST_SUITE_P(BothCaseWindows, CaseRows, ::testing::ValuesIn(schemeRows()),
                         [](const ::testing::TestParamInfo<SchemeRow>& info) { return nameOf(info.param); });

}  // namespace
