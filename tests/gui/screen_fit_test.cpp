// Every main window fits the work area of the screen it is on, small, scaled or one of several:
// it opens within it, Maximize maximizes it, Go and the results stay where the pilot can bring
// them into view, and the window system knows the smallest size a drag may give it.
#include "programfolder.h"

#include "core/display_scheme.h"

#include "windows/app/application.h"
#include "windows/enroute/form1e.h"
#include "windows/landing/form1l.h"
#include "windows/takeoff/form1t.h"
#include "windows/ui/geometry.h"
#include "windows/ui/screenareas.h"
#include "windows/weightbalance/form1wb.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

#include <algorithm>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// ---------------------------------------------------------------- keeping a frame on a screen

struct KeepRow {
    const char* name;
    std::vector<QRect> areas;
    QRect frame;
    QPoint expected;  // where the frame's corner goes
};

void PrintTo(const KeepRow& r, std::ostream* os) { *os << r.name; }

class KeepOnScreen : public ::testing::TestWithParam<KeepRow> {};

TEST_P(KeepOnScreen, TheFrameEndsWhollyOnOneScreen)
{
    const KeepRow& row = GetParam();
    const QPoint at = ui::keptOnScreen(row.frame, row.areas);
    EXPECT_EQ(at, row.expected) << at.x() << "," << at.y();
    const QRect moved(at, row.frame.size());
    const bool whole = std::any_of(row.areas.begin(), row.areas.end(), [&](const QRect& a) {
        return a.contains(moved) || (a.contains(moved.topLeft()) &&
                                     (moved.width() > a.width() || moved.height() > a.height()));
    });
    EXPECT_TRUE(whole);
}

const std::vector<QRect> sideBySide{{0, 0, 1280, 1024}, {1280, 0, 1024, 768}};
const std::vector<QRect> stacked{{0, 0, 1280, 760}, {0, 800, 1280, 1024}};
const std::vector<QRect> leftOfPrimary{{0, 0, 1920, 1040}, {-1280, 0, 1280, 1024}};
const std::vector<QRect> aboveAndLeft{{0, 0, 1366, 728}, {-1024, -768, 1024, 768}};

INSTANTIATE_TEST_SUITE_P(
    ScreenLayouts, KeepOnScreen,
    ::testing::Values(
        KeepRow{"second_screen_lower_than_the_first_pulls_the_window_up_on_it", sideBySide, {1401, 319, 813, 700},
                {1401, 68}},
        KeepRow{"a_window_standing_well_on_one_screen_stays_put", sideBySide, {100, 60, 813, 700}, {100, 60}},
        KeepRow{"astride_two_screens_goes_to_the_one_it_covers_most", sideBySide, {1000, 100, 813, 700},
                {1280, 68}},
        KeepRow{"below_the_shorter_screen_goes_to_the_nearest", sideBySide, {1500, 900, 400, 300}, {1500, 468}},
        KeepRow{"beyond_every_screen_goes_to_the_nearest", sideBySide, {3000, 2000, 400, 300}, {1904, 468}},
        KeepRow{"larger_than_its_screen_keeps_the_corner_on_it", sideBySide, {1300, 10, 1100, 900}, {1280, 0}},
        KeepRow{"stacked_lower_screen_keeps_it", stacked, {100, 1500, 800, 600}, {100, 1224}},
        KeepRow{"stacked_between_the_two_goes_to_the_one_it_covers_most", stacked, {100, 700, 800, 400},
                {100, 800}},
        KeepRow{"screen_at_negative_x_keeps_a_window_there", leftOfPrimary, {-1000, 500, 813, 700},
                {-1000, 324}},
        KeepRow{"mostly_on_the_primary_goes_to_it", leftOfPrimary, {-300, 50, 813, 700}, {0, 50}},
        KeepRow{"screen_above_and_left_keeps_a_window_there", aboveAndLeft, {-900, -700, 400, 300},
                {-900, -700}},
        KeepRow{"task_bar_of_the_one_screen_is_left_free", {{0, 0, 1280, 760}}, {200, 300, 813, 700}, {200, 60}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- the main windows on small screens

enum class Target { Takeoff, Landing, Enroute, WeightAndBalance };

struct ScreenRow {
    const char* name;
    int width, height, workHeight;  // pixels as the program sees them
    double dpi;
};

const ScreenRow screens[] = {
    {"800x600", 800, 600, 560, 96},
    {"1280x680_work_area", 1280, 720, 680, 96},
    {"1366x768_at_120_dpi", 1366, 768, 728, 120},
    // 1920 x 1080 at a scale of 1.5, a task bar of 40 device pixels.
    {"1920x1080_at_scale_1_5", 1280, 720, 693, 96},
    // Too low for the entries and a few result lines: the page scrolls.
    {"1024x600_at_120_dpi_with_a_task_bar", 1024, 600, 560, 120},
    {"1024x600_with_a_task_bar", 1024, 600, 560, 96},
    {"1366x768_at_scale_1_5_with_a_task_bar", 911, 512, 485, 96},
};

struct FitRow {
    Target target;
    int scheme;
    const ScreenRow* screen;
    bool night = false;
};

const char* nameOf(Target t)
{
    switch (t) {
    case Target::Takeoff: return "takeoff";
    case Target::Landing: return "landing";
    case Target::Enroute: return "enroute";
    case Target::WeightAndBalance: return "weight_and_balance";
    }
    return "";
}

void PrintTo(const FitRow& r, std::ostream* os)
{
    *os << nameOf(r.target) << "_scheme_" << r.scheme << "_on_" << r.screen->name;
    if (r.night) *os << "_night";
}

std::vector<FitRow> fitRows()
{
    std::vector<FitRow> rows;
    for (const ScreenRow& s : screens)
        for (Target t : {Target::Takeoff, Target::Landing, Target::Enroute, Target::WeightAndBalance})
            for (int code : {10, 12, 13}) rows.push_back({t, code, &s});
    return rows;
}

// The smallest size of each window (twips), as its layouts give it.
QSizeF twipsMinimum(Target t, int code)
{
    const int size = code % 10;
    switch (t) {
    case Target::Takeoff: return size == 3 ? QSizeF(12200, 10500) : size == 2 ? QSizeF(9600, 8200) : QSizeF(8200, 7800);
    case Target::Landing: return size == 3 ? QSizeF(12950, 9500) : size == 2 ? QSizeF(9600, 8700) : QSizeF(8200, 8450);
    case Target::Enroute: return QSizeF(7875, 7185);
    // The medium layout's width, which every scheme opens with; the page scrolls at any height
    // down to 4000.
    case Target::WeightAndBalance: return QSizeF(10200, 4000);
    }
    return QSizeF();
}

void settle()
{
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

class ScreenFit : public ProgramFolder, public ::testing::WithParamInterface<FitRow> {
protected:
    void SetUp() override
    {
        ProgramFolder::SetUp();
        const ScreenRow& s = *GetParam().screen;
        desktop.screen.dpi = s.dpi;
        desktop.screen.widthTwips = s.width * 1440.0 / s.dpi;
        desktop.screen.heightTwips = s.height * 1440.0 / s.dpi;
        desktop.screen.workAreaTwips = s.workHeight * 1440.0 / s.dpi;
    }

    ui::Form& startOn(Target t, int scheme)
    {
        setLine(2, "#FALSE#");
        setLine(4, t == Target::Takeoff   ? "\"Takeoff\""
                   : t == Target::Landing ? "\"Landing\""
                   : t == Target::Enroute ? "\"Enroute\""
                                          : "\"WB\"");
        setLine(6, std::to_string(scheme));
        Main(folder.string());
        desktop.clock.advance(533);
        settle();
        switch (t) {
        case Target::Takeoff: return ui::form<Form1T>();
        case Target::Landing: return ui::form<Form1L>();
        case Target::Enroute: return ui::form<Form1E>();
        case Target::WeightAndBalance: break;
        }
        return ui::form<Form1WB>();
    }

    // Go and the result boxes, which the pilot must be able to see whole.
    std::vector<ui::Control*> goAndResults(Target t)
    {
        if (t == Target::Enroute) return {&ui::form<Form1E>().CommandGo1, &ui::form<Form1E>().TextOutputA};
        if (t == Target::WeightAndBalance) return {};
        cases::CaseForm& f = t == Target::Takeoff ? static_cast<cases::CaseForm&>(ui::form<Form1T>())
                                                  : static_cast<cases::CaseForm&>(ui::form<Form1L>());
        const int shown = App().ColumnIndex + 1;
        std::vector<ui::Control*> c = f.caseTabOrder(shown);
        c.push_back(&f.resultBoxA(shown));
        c.push_back(&f.resultBoxB(shown));
        return c;
    }

    QRect workArea() const
    {
        const ScreenRow& s = *GetParam().screen;
        return QRect(0, 0, s.width, s.workHeight);
    }

    // The window opens within the work area, Go and the results in reach.
    void expectOpensWithinTheWorkArea();
};

// A page lower than the view it lies in scrolls all the way down to its bottom.
void expectPageReachable(QWidget* client)
{
    QWidget* view = client->parentWidget();
    if (client->height() <= view->height()) return;
    const auto* area = qobject_cast<const QScrollArea*>(view->parentWidget());
    ASSERT_NE(area, nullptr) << "a page of " << client->height() << " px in a view of " << view->height() << " px";
    EXPECT_EQ(area->verticalScrollBar()->maximum(), client->height() - view->height());
}

// The graph's legend, after a Go: each line inside the graph, as high as its font's line, below
// the envelope's lowest edge and the B.O.W. line (a B.O.W. just above the envelope's least
// weight), and clear of the graph's own labels (the B.O.W. low on the graph among them); the
// legend's symbols likewise.
void expectLegendReadable(Form1WB& wb)
{
    wb.TextBOW.setText(QStringLiteral("9050"));
    wb.TextBOWarm.setText(QStringLiteral("200"));
    wb.TextSeat1(1).setText(QStringLiteral("170"));
    wb.CommandGo1.click();
    settle();
    ASSERT_TRUE(wb.LoadingComputed());
    ASSERT_TRUE(wb.LineBOW.visible());
    const QRectF graph(0, 0, wb.FrameCGenv1.width(), wb.FrameCGenv1.height());
    auto box = [](const ui::Control& c) { return QRectF(c.left(), c.top(), c.width(), c.height()); };
    double envelopeFoot = 0;
    for (const wbui::LineItem* edge : {&wb.Line1, &wb.Line2, &wb.Line3, &wb.Line4, &wb.Line5})
        envelopeFoot = std::max({envelopeFoot, edge->y1(), edge->y2()});
    // Drawn on whole pixels: a line's pixel row and the legend's first row stay apart.
    auto pixel = [](double twips) { return ui::twipsToPixels(twips); };
    const int lowestLine = pixel(std::max(envelopeFoot, wb.LineBOW.y1()));
    std::vector<const ui::Control*> legend{&wb.LabelLegend1, &wb.LabelLegend2, &wb.LabelLegend3};
    const std::vector<const ui::Control*> symbols{&wb.ImageTOWcopy, &wb.ShapeLDWcopy, &wb.ShapeZFWcopy};
    for (ui::Label* line : {&wb.LabelLegend1, &wb.LabelLegend2, &wb.LabelLegend3}) {
        QLabel* drawn = qobject_cast<QLabel*>(line->widget());
        ASSERT_NE(drawn, nullptr);
        EXPECT_GE(drawn->height(), QFontMetrics(drawn->font()).height()) << line->caption().toStdString();
    }
    legend.insert(legend.end(), symbols.begin(), symbols.end());
    for (const ui::Control* item : legend) {
        SCOPED_TRACE(item->name().toStdString());
        const QRectF at = box(*item);
        const bool symbol = std::find(symbols.begin(), symbols.end(), item) != symbols.end();
        // The takeoff symbol stands a little left of the frame by design.
        if (!symbol) {
            EXPECT_TRUE(graph.contains(at)) << at.top() << ".." << at.bottom() << " in a graph " << graph.height()
                                            << " high";
        }
        EXPECT_GT(pixel(at.top()), lowestLine)
            << "top at " << pixel(at.top()) << " px, envelope foot " << pixel(envelopeFoot) << " px, B.O.W. line "
            << pixel(wb.LineBOW.y1()) << " px";
        for (ui::Label* other : {&wb.LabelBOWgr, &wb.LabelMZW, &wb.LabelMTW, &wb.LabelMLW}) {
            if (!other->visible() || other->caption().isEmpty()) continue;
            EXPECT_FALSE(at.intersects(box(*other)))
                << other->name().toStdString() << " at " << other->top() << ".." << other->top() + other->height()
                << ", legend item at " << at.top() << ".." << at.bottom();
        }
    }
}

void ScreenFit::expectOpensWithinTheWorkArea()
{
    const FitRow& row = GetParam();
    ui::Form& w = startOn(row.target, row.scheme);
    ASSERT_TRUE(w.visible());
    QWidget* window = w.window();
    const QRect frame = window->frameGeometry();
    EXPECT_TRUE(workArea().contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                                            << frame.height();
    QWidget* client = w.clientWidget();
    for (ui::Control* c : goAndResults(row.target)) {
        QWidget* widget = c->widget();
        if (!widget->isVisibleTo(window)) continue;
        const QRect at(widget->mapTo(client, QPoint(0, 0)), widget->size());
        EXPECT_TRUE(client->rect().contains(at)) << c->name().toStdString() << " at " << at.x() << "," << at.y()
                                                 << " " << at.width() << "x" << at.height() << " outside "
                                                 << client->width() << "x" << client->height();
    }
    // A result box shows a few whole lines of its font and scrolls to the rest of its text; a
    // window too low for that scrolls its page as a whole.
    if (row.target == Target::Takeoff || row.target == Target::Landing) {
        auto& f = static_cast<cases::CaseForm&>(w);
        const int shown = App().ColumnIndex + 1;
        // The warning box lies clear of the result boxes, its bottom edge too.
        auto inClient = [client](ui::Control& c) {
            return QRect(c.widget()->mapTo(client, QPoint(0, 0)), c.widget()->size());
        };
        const QRect warning = inClient(f.warningLabel(shown));
        for (ui::TextBox* box : {&f.resultBoxA(shown), &f.resultBoxB(shown)})
            EXPECT_FALSE(warning.intersects(inClient(*box)))
                << "warning " << warning.y() << ".." << warning.bottom() << " and " << box->name().toStdString() << " "
                << inClient(*box).y() << ".." << inClient(*box).bottom();
        QStringList lines;
        for (int i = 1; i <= 20; ++i) lines << QStringLiteral("Result line %1").arg(i);
        for (ui::TextBox* box : {&f.resultBoxA(shown), &f.resultBoxB(shown)}) {
            box->setText(lines.join(QStringLiteral("\r\n")));
            settle();
            EXPECT_LE(box->linesOutOfView().size(), lines.size() - cases::CaseForm::ResultLinesShown)
                << box->name().toStdString() << " shows " << lines.size() - box->linesOutOfView().size()
                << " whole lines";
        }
    }
    expectPageReachable(client);
    if (row.target == Target::WeightAndBalance) expectLegendReadable(static_cast<Form1WB&>(w));
}

TEST_P(ScreenFit, OpensWithinTheWorkAreaWithGoAndResultsInReach) { expectOpensWithinTheWorkArea(); }

// The large regular scheme, in the windows whose layout the bold one does not share whole (the
// landing window's warning box, the graph's legend).
class LargeRegularScheme : public ScreenFit {};

TEST_P(LargeRegularScheme, OpensWithinTheWorkAreaWithGoAndResultsInReach) { expectOpensWithinTheWorkArea(); }

std::vector<FitRow> largeRegularRows()
{
    std::vector<FitRow> rows;
    for (const ScreenRow& s : screens)
        for (Target t : {Target::Landing, Target::WeightAndBalance}) rows.push_back({t, 3, &s});
    return rows;
}

INSTANTIATE_TEST_SUITE_P(SmallAndScaledScreens, LargeRegularScheme, ::testing::ValuesIn(largeRegularRows()),
                         [](const ::testing::TestParamInfo<FitRow>& info) {
                             std::ostringstream name;
                             PrintTo(info.param, &name);
                             return name.str();
                         });

// The graph's legend in every font scheme, day and night, on the netbook screen at 96 and at
// 120 dpi, where the large fonts take the legend's lines higher than the scale's usual foot.
class GraphLegendFit : public ScreenFit {};

TEST_P(GraphLegendFit, LegendLiesBelowTheEnvelopeAndClearOfItsLabels)
{
    const FitRow& row = GetParam();
    auto& wb = static_cast<Form1WB&>(startOn(row.target, row.scheme));
    ASSERT_TRUE(wb.visible());
    if (row.night) wb.DoInvertWBcolors();
    expectLegendReadable(wb);
}

std::vector<FitRow> legendRows()
{
    std::vector<FitRow> rows;
    for (const ScreenRow* s : {&screens[5], &screens[4]})
        for (int code : {0, 1, 2, 3, 10, 11, 12, 13})
            for (bool night : {false, true}) rows.push_back({Target::WeightAndBalance, code, s, night});
    return rows;
}

INSTANTIATE_TEST_SUITE_P(EveryScheme, GraphLegendFit, ::testing::ValuesIn(legendRows()),
                         [](const ::testing::TestParamInfo<FitRow>& info) {
                             std::ostringstream name;
                             PrintTo(info.param, &name);
                             return name.str();
                         });

TEST_P(ScreenFit, MaximizeMaximizesAndRestoreComesBackWithinTheWorkArea)
{
    const FitRow& row = GetParam();
    ui::Form& w = startOn(row.target, row.scheme);
    QWidget* window = w.window();
    window->showMaximized();
    settle();
    EXPECT_EQ(w.windowState(), ui::vbMaximized);
    // The desktop's own screen, which a maximized window fills, frame and all.
    EXPECT_EQ(window->frameGeometry().size(), QGuiApplication::primaryScreen()->availableGeometry().size());
    // No minimum of the window's own while maximized: only what its menu bar takes.
    EXPECT_EQ(window->minimumWidth(), 0);
    EXPECT_LE(window->minimumHeight(), window->layout()->totalMinimumSize().height());
    window->showNormal();
    settle();
    EXPECT_EQ(w.windowState(), ui::vbNormal);
    EXPECT_TRUE(workArea().contains(window->frameGeometry()));
}

TEST_P(ScreenFit, TheWindowSystemKnowsTheMinimumAndADragStopsThere)
{
    const FitRow& row = GetParam();
    ui::Form& w = startOn(row.target, row.scheme);
    QWidget* window = w.window();
    const QSizeF twips = twipsMinimum(row.target, row.scheme);
    // The room on the screen for the window's inside: the work area less the frame.
    const QSize frame = window->frameGeometry().size() - window->size();
    const QSize room = workArea().size() - frame;
    const QSize expected(std::min(ui::twipsToPixels(twips.width()), room.width()),
                         std::min(ui::twipsToPixels(twips.height()), room.height()));
    EXPECT_EQ(window->minimumSize(), expected);
    window->resize(150, 150);
    settle();
    EXPECT_EQ(window->size(), expected);
    EXPECT_EQ(window->size(), QSize(ui::twipsToPixels(w.width()), ui::twipsToPixels(w.height())));
    EXPECT_GE(window->frameGeometry().top(), workArea().top());
}

INSTANTIATE_TEST_SUITE_P(SmallAndScaledScreens, ScreenFit, ::testing::ValuesIn(fitRows()),
                         [](const ::testing::TestParamInfo<FitRow>& info) {
                             std::ostringstream name;
                             PrintTo(info.param, &name);
                             return name.str();
                         });

// The case windows on the smallest screen in every scheme, where the page's scroll bar takes
// room from the frames: every control reaching the case frame's right edge (the weather and
// Obstacle/SID frames, the warning box, the airport line) gives way to it, and takes its width
// back in a taller window.
class RightEdgeFit : public ScreenFit {};

TEST_P(RightEdgeFit, GivesWayToThePageScrollBarAndTakesItsWidthBack)
{
    const FitRow& row = GetParam();
    auto& f = static_cast<cases::CaseForm&>(startOn(row.target, row.scheme));
    const int shown = App().ColumnIndex + 1;
    QWidget* client = f.clientWidget();
    const presentation::CaseControls c = f.caseControls(shown);
    std::vector<ui::Control*> edge{c.weatherFrame, c.warning, c.airportLine};
    if (row.target == Target::Takeoff) edge.push_back(c.sidFrame);
    auto expectInside = [&](const char* when) {
        for (ui::Control* control : edge) {
            ASSERT_NE(control, nullptr);
            QWidget* widget = control->widget();
            const QRect at(widget->mapTo(client, QPoint(0, 0)), widget->size());
            EXPECT_LE(at.right(), client->width() - 1)
                << when << ": " << control->name().toStdString() << " ends at " << at.right() << ", the page at "
                << client->width() - 1;
        }
    };
    const bool scrolls = client->height() > client->parentWidget()->height();
    expectInside(scrolls ? "page scrolling" : "page whole");
    if (!scrolls) return;
    // A control that gave way ends a few pixels short of the page's edge, beside the scroll bar.
    std::vector<std::pair<ui::Control*, int>> narrowed;
    for (ui::Control* control : edge) {
        QWidget* widget = control->widget();
        if (widget->mapTo(client, QPoint(widget->width(), 0)).x() >= client->width() - 8)
            narrowed.emplace_back(control, widget->width());
    }
    if (row.target == Target::Takeoff && row.scheme == scheme::LargeBold) {
        EXPECT_FALSE(narrowed.empty());
    }
    // On a taller screen the window grows past its page: the scroll bar goes and each control
    // is as wide as its layout made it.
    desktop.screen.heightTwips = 20000;
    desktop.screen.workAreaTwips = 20000;
    f.window()->resize(f.window()->width(), ui::twipsToPixels(18000));
    settle();
    ASSERT_EQ(client->height(), client->parentWidget()->height());
    for (const auto& [control, width] : narrowed)
        EXPECT_GT(control->widget()->width(), width) << control->name().toStdString();
    expectInside("page whole");
}

std::vector<FitRow> rightEdgeRows()
{
    std::vector<FitRow> rows;
    for (Target t : {Target::Takeoff, Target::Landing})
        for (scheme::FontScheme code : scheme::All) rows.push_back({t, code, &screens[0]});
    return rows;
}

INSTANTIATE_TEST_SUITE_P(SmallestScreen, RightEdgeFit, ::testing::ValuesIn(rightEdgeRows()),
                         [](const ::testing::TestParamInfo<FitRow>& info) {
                             std::ostringstream name;
                             PrintTo(info.param, &name);
                             return name.str();
                         });

// ---------------------------------------------------------------- two monitors

class TwoMonitors : public ProgramFolder {};

// Weight and balance on the right-hand, lower screen and a switch to takeoff: the takeoff window
// opens wholly on that screen, not below it where no screen is.
TEST_F(TwoMonitors, ASwitchOnTheSecondScreenOpensTheWindowWhollyOnIt)
{
    desktop.screen.widthTwips = 1280 * 15.0;
    desktop.screen.heightTwips = 1024 * 15.0;
    desktop.screen.workAreaTwips = 1024 * 15.0;
    desktop.screen.areas = {QRect(0, 0, 1280, 1024), QRect(1280, 0, 1024, 768)};
    setLine(2, "#FALSE#");
    setLine(4, "\"WB\"");
    setLine(6, "13");
    Main(folder.string());
    desktop.clock.advance(533);
    settle();
    Form1WB& wb = ui::form<Form1WB>();
    ASSERT_TRUE(wb.visible());
    wb.move(1400 * 15.0, 500 * 15.0);
    settle();
    wb.mnuTakeoff.click();
    settle();
    Form1T& t = ui::form<Form1T>();
    ASSERT_TRUE(t.visible());
    const QRect at = t.window()->frameGeometry();
    EXPECT_TRUE(QRect(1280, 0, 1024, 768).contains(at)) << at.x() << "," << at.y() << " " << at.width() << "x"
                                                        << at.height();
}

}  // namespace
