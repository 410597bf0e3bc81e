// Every window of the program, as the program lists them: shown on a small or scaled screen
// with a task bar, it lies wholly on the work area, the window system knows a minimum size for
// it, and a dialog closes on Escape.
#include "tests/gui/programfolder.h"

#include "windows/app/application.h"
#include "windows/ui/form.h"
#include "windows/ui/geometry.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

struct ScreenRow {
    const char* name;
    int width, height;  // pixels as the program sees them
    QRect workArea;     // the screen less its task bar
    double dpi;
};

void PrintTo(const ScreenRow& r, std::ostream* os) { *os << r.name; }

const ScreenRow screens[] = {
    {"1024x600_at_120_dpi_bar_below", 1024, 600, {0, 0, 1024, 560}, 120},
    {"1024x600_at_120_dpi_bar_above", 1024, 600, {0, 40, 1024, 560}, 120},
    // 1366 x 768 at a scale of 1.5, a task bar of 40 device pixels.
    {"1366x768_at_scale_1_5", 911, 512, {0, 0, 911, 485}, 96},
    {"800x600", 800, 600, {0, 0, 800, 560}, 96},
    {"1024x600_bar_below", 1024, 600, {0, 0, 1024, 560}, 96},
    // Lower than a window's frame and higher than its inside (a frame of 2 px a side here).
    {"work_area_between_a_windows_inside_and_its_frame", 1024, 582, {0, 0, 1024, 542}, 96},
};

void settle()
{
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

class EveryWindow : public ProgramFolder, public ::testing::WithParamInterface<ScreenRow> {
protected:
    void SetUp() override
    {
        ProgramFolder::SetUp();
        const ScreenRow& s = GetParam();
        desktop.screen.dpi = s.dpi;
        desktop.screen.widthTwips = s.width * 1440.0 / s.dpi;
        desktop.screen.heightTwips = s.height * 1440.0 / s.dpi;
        desktop.screen.workAreaTwips = s.workArea.height() * 1440.0 / s.dpi;
        desktop.screen.areas = {s.workArea};
    }
};

TEST_P(EveryWindow, LiesOnTheWorkAreaHasAMinimumAndADialogClosesOnEscape)
{
    const QRect area = GetParam().workArea;
    setLine(2, "#FALSE#");
    setLine(4, "\"Takeoff\"");
    setLine(6, "13");
    Main(folder.string());
    desktop.clock.advance(533);
    settle();

    std::set<std::string> seen;
    for (ui::WindowOpener open : ui::windowKinds()) {
        ui::Form& f = open();
        const std::string name = f.name().toStdString();
        SCOPED_TRACE(name);
        seen.insert(name);
        f.show();
        settle();
        QWidget* window = f.window();
        ASSERT_TRUE(f.visible());
        const QRect frame = window->frameGeometry();
        EXPECT_TRUE(area.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                                          << frame.height();
        EXPECT_GT(window->minimumWidth(), 0);
        EXPECT_GT(window->minimumHeight(), 0);
        // The terms of use stand in the middle of the work area; the splash and the About box
        // open where the desktop puts new windows (Windows/UnplacedWindows), inside it as above.
        if (name == "FormLicence") {
            EXPECT_LE(std::abs(frame.center().x() - area.center().x()), 1) << frame.center().x();
            EXPECT_LE(std::abs(frame.center().y() - area.center().y()), 1) << frame.center().y();
        }
        if (f.windowRole() != ui::WindowRole::Dialog) {
            f.hide();
            continue;
        }
        // A dialog that unloads on Escape is deleted with its window once the handler returns.
        const QPointer<QWidget> dialog = window;
        QTest::keyClick(window, Qt::Key_Escape);
        settle();
        EXPECT_TRUE(!dialog || !dialog->isVisible());
    }
    // The program lists its windows itself; these few are known to be among them.
    for (const char* known : {"Form1T", "Form1L", "Form1E", "Form1WB", "FormFileSave", "FormWBconfig", "FormLicence"})
        EXPECT_TRUE(seen.count(known)) << known;
}

INSTANTIATE_TEST_SUITE_P(SmallAndScaledScreens, EveryWindow, ::testing::ValuesIn(screens),
                         [](const ::testing::TestParamInfo<ScreenRow>& info) { return std::string(info.param.name); });

}  // namespace
