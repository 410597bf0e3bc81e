#include "windows/startup/formhelp1.h"

#include "core/appstate.h"
#include "core/storage/programfile.h"
#include "windows/ui/geometry.h"
#include "windows/ui/seams.h"

#include <QTextEdit>
#include <QWidget>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

struct TopicButton {
    ui::CommandButton FormHelp1::*button;
    double left;
    double width;
    const char* file;
};

const TopicButton topicButtons[] = {
    {&FormHelp1::Command1, 45, 1000, "dvbh01.hlp"},   {&FormHelp1::Command2, 1050, 1000, "dvbh02.hlp"},
    {&FormHelp1::Command3, 2055, 1000, "dvbh03.hlp"}, {&FormHelp1::Command4, 3060, 1000, "dvbh04.hlp"},
    {&FormHelp1::Command5, 4065, 1000, "dvbh05.hlp"}, {&FormHelp1::Command6, 5065, 1000, "dvbh06.hlp"},
    {&FormHelp1::Command7, 6065, 1350, "dvbh07.hlp"},
};

constexpr double MinHeight = 4000;
constexpr double MinWidth = 8450;  // the row of buttons and 200 beside it
constexpr double WrapTwips = 7660;

}  // namespace

FormHelp1::FormHelp1() : ui::Form("FormHelp1")
{
    setCaption("Help Instructions");
    setWindowKind(ui::WindowKind::Sizable);
    setEscapeButton(&CommandClose);
    // Its load handler fits it to the work area, never narrower than its row of buttons nor
    // lower than its resize handler keeps it: the window system knows that minimum.
    setFitsWorkArea(false);
    setMinimumSize(MinWidth, MinHeight);
    setWidth(8880);
    setHeight(8100);
    for (const TopicButton& t : topicButtons) {
        ui::CommandButton& b = this->*t.button;
        b.move(t.left, 0, t.width, 330);
        const char* file = t.file;
        b.onClick = [this, file] { ShowTopic(file); };
    }
    CommandClose.move(7500, 0, 750, 400);
    CommandClose.setBackColor(0xFFFFFF);
    CommandClose.onClick = [this] { unload(); };
    RTBox1.setLocked(true);
    // The window opens with the focus in the topic, its caret shown, so that the arrows and
    // PageUp and PageDown read it at once; the buttons follow it in the tab order.
    RTBox1.setTabIndex(0);
    RTBox1.editor()->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    RTBox1.setAccessibleName(QStringLiteral("Help"));
}

void FormHelp1::Form_Load()
{
    // The screen less its task bar: a window sized from the whole screen ran under the bar.
    // What must fit is the window with its title bar and border, not its inside alone.
    const QRect area = workArea();
    const QMargins frame = frameMargins();
    const double areaWidth = ui::pixelsToTwips(area.width() - frame.left() - frame.right());
    const double areaHeight = ui::pixelsToTwips(area.height() - frame.top() - frame.bottom());
    if (width() > areaWidth) {
        setWidth(0.95 * areaWidth);
        setLeft(ui::pixelsToTwips(area.left()));
    }
    if (height() > areaHeight) {
        setHeight(0.9 * areaHeight);
        setTop(ui::pixelsToTwips(area.top()));
    }
    RTBox1.setText(QString::fromLatin1(HelpNotAvailable));
    PositionRTBox1();
    ShowTopic("dvbh01.hlp");
}

void FormHelp1::Form_Resize()
{
    if (windowState() == ui::vbMinimized) return;
    // A size the user dragged becomes the window's own; a maximised one does not, nor the place
    // the window has while maximised, so that a restore brings back the window as it was.
    const QWidget* w = window();
    if (windowState() == ui::vbMaximized) {
        PositionRTBox1();
        return;
    }
    if (w && w->isVisible()) {
        double dragged = width(), draggedHeight = height();
        if (ui::twipsToPixels(dragged) != w->width()) dragged = ui::pixelsToTwips(w->width());
        if (ui::twipsToPixels(draggedHeight) != w->height()) draggedHeight = ui::pixelsToTwips(w->height());
        if (dragged != width() || draggedHeight != height()) move(left(), top(), dragged, draggedHeight);
    }
    PositionRTBox1();
    // The whole button row stays inside the window.
    const double rowWidth = CommandClose.left() + CommandClose.width() + 200;
    const bool narrow = rowWidth > width(), low = height() < MinHeight;
    if (narrow) setWidth(rowWidth);
    if (low) setHeight(MinHeight);
    // The new size may reach this handler only later, or not at all when the window is
    // already that size on the screen: the box follows it now.
    if (narrow || low) PositionRTBox1();
    RTBox1.setRightMargin(WrapTwips);
}

void FormHelp1::PositionRTBox1()
{
    // Maximised, the box fills the window the desktop gives.
    const bool maximized = windowState() == ui::vbMaximized;
    const double w = maximized ? ui::pixelsToTwips(window()->width()) : width();
    const double h = maximized ? ui::pixelsToTwips(window()->height()) : height();
    RTBox1.move(30, 500, w - 200, h - 930);
}

QString HelpNotShown(const char* fileName, const std::string& reason)
{
    return QStringLiteral(" The help topic %1 cannot be shown: %2.").arg(QString::fromLatin1(fileName),
                                                                     QString::fromStdString(reason));
}

void FormHelp1::ShowTopic(const char* fileName)
{
    const std::filesystem::path path = ProgramFolderFile(App().AppPath, fileName);
    try {
        // A topic is a few kilobytes; one far larger is refused before it is read.
        std::error_code ec;
        const std::uintmax_t size = std::filesystem::file_size(path, ec);
        if (!ec && size > MaxHelpTopicBytes)
            throw std::runtime_error("it is larger than " + std::to_string(MaxHelpTopicBytes >> 10) +
                                     " KB, and a help topic is a few KB");
        RTBox1.loadFile(path, ui::rtfRTF, MaxHelpTopicParagraphs);
    } catch (const std::exception& e) {
        // A missing, damaged or oversized topic must not end or hold the program: the box
        // says at once that it is not shown, and why.
        RTBox1.setText(HelpNotShown(fileName, e.what()));
    }
}
