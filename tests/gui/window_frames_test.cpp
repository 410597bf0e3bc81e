// What the title bars and borders offer: a fixed-size dialog can be neither dragged nor maximised,
// a window that closes only through its buttons offers no close button, and an airport line
// longer than its box shows whole in a tip.
#include "programfolder.h"

#include "windows/airports/frmarptdb.h"
#include "windows/app/application.h"
#include "windows/options/formoptions.h"
#include "windows/takeoff/form1t.h"
#include "windows/ui/geometry.h"

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>

namespace {

void settle()
{
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

class WindowFrames : public ProgramFolder {
protected:
    Form1T& startOnTakeoff(int scheme = 0)
    {
        setLine(2, "#FALSE#");
        setLine(4, "\"Takeoff\"");
        setLine(6, std::to_string(scheme));
        Main(folder.string());
        desktop.clock.advance(533);
        settle();
        return ui::form<Form1T>();
    }
};

TEST_F(WindowFrames, TheOptionsDialogKeepsItsSize)
{
    Form1T& t = startOnTakeoff();
    t.mnuOptionsSelectColor.click();
    settle();
    ASSERT_TRUE(ui::formVisible<FormOptions>());
    QWidget* d = ui::form<FormOptions>().window();
    const QSize size = d->size();
    EXPECT_EQ(d->minimumSize(), size);
    EXPECT_EQ(d->maximumSize(), size);
    d->resize(79, 40);
    settle();
    EXPECT_EQ(d->size(), size) << "Save and Cancel stay in the dialog";
    EXPECT_FALSE(d->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(d->windowFlags() & Qt::WindowMaximizeButtonHint);
}

// The airport data window's title bar offers close alone, and close is Cancel: the case gets
// back the runway a pick filled in, and the window that opened it is enabled again.
TEST_F(WindowFrames, TheAirportDataWindowsCloseButtonIsItsCancel)
{
    Form1T& t = startOnTakeoff();
    const int n = App().ColumnIndex + 1;
    t.inputs(n)(3).setText("7000");
    t.mnuAirportsData.click();
    settle();
    ASSERT_TRUE(ui::formVisible<FrmArptDB>());
    QWidget* w = ui::form<FrmArptDB>().window();
    EXPECT_TRUE(w->windowFlags() & Qt::CustomizeWindowHint);
    EXPECT_TRUE(w->windowFlags() & Qt::WindowTitleHint);
    EXPECT_TRUE(w->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    // Still sizable, never narrower than its minimum.
    EXPECT_EQ(w->minimumWidth(), ui::twipsToPixels(9150));
    EXPECT_LT(w->minimumHeight(), w->height());
    t.inputs(n)(3).setText("4100");  // as a runway pick would
    w->close();
    settle();
    EXPECT_FALSE(ui::formVisible<FrmArptDB>());
    EXPECT_TRUE(t.enabled());
    EXPECT_EQ(t.inputs(n)(3).text(), QStringLiteral("7000"));
}

// A dialog the desktop minimises comes back, and so does the window that opened it: the desktop
// takes an owner off the screen with its dialog.
TEST_F(WindowFrames, TheAirportDataWindowComesBackFromAMinimise)
{
    Form1T& t = startOnTakeoff();
    t.mnuAirportsData.click();
    settle();
    ASSERT_TRUE(ui::formVisible<FrmArptDB>());
    QWidget* w = ui::form<FrmArptDB>().window();
    w->setWindowState(Qt::WindowMinimized);
    t.window()->setWindowState(Qt::WindowMinimized);  // as the desktop does with the owner
    settle();
    EXPECT_FALSE(w->windowState() & Qt::WindowMinimized);
    EXPECT_FALSE(t.window()->windowState() & Qt::WindowMinimized);
    EXPECT_TRUE(w->isVisible());
}

struct LineRow {
    const char* name;
    const char* text;
    bool cutOff;
};

void PrintTo(const LineRow& r, std::ostream* os) { *os << r.name; }

class AirportLine : public WindowFrames, public ::testing::WithParamInterface<LineRow> {};

TEST_P(AirportLine, ALineLongerThanItsBoxShowsWholeInATip)
{
    const LineRow& row = GetParam();
    Form1T& t = startOnTakeoff(10);
    const int shown = App().ColumnIndex + 1;
    ui::TextBox& line = t.TextInfo(shown);
    line.setText(row.text);
    settle();
    EXPECT_EQ(line.lineCutOff(), row.cutOff);
    QWidget* box = line.widget();
    QHelpEvent tip(QEvent::ToolTip, QPoint(5, 5), box->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(box, &tip);
    settle();
    EXPECT_EQ(QToolTip::isVisible() ? QToolTip::text() : QString(), row.cutOff ? QString(row.text) : QString());
    QToolTip::hideText();
}

INSTANTIATE_TEST_SUITE_P(
    SmallBoldScheme, AirportLine,
    ::testing::Values(LineRow{"long_name_and_location",
                              "LFPG - Paris Charles de Gaulle International Airport, Roissy-en-France, France", true},
                      LineRow{"short_line", "LDZA", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
