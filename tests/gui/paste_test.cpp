// A paste never ends the program: every text box of every window takes what the clipboard
// holds when it holds no text (nothing at all, a picture only) or more than a box lays out,
// and inserts nothing then. The boxes are those the windows hold, found in them.
#include "programfolder.h"

#include "windows/airports/frmarptdb.h"
#include "windows/airports/frmdbupdate.h"
#include "windows/app/application.h"
#include "windows/enroute/form1e.h"
#include "windows/landing/form1l.h"
#include "windows/landing/formdetails.h"
#include "windows/options/formoptions.h"
#include "windows/reports/formfilesave.h"
#include "windows/reports/formprint.h"
#include "windows/startup/formhelp1.h"
#include "windows/startup/formlicence.h"
#include "windows/startup/formsplash2.h"
#include "windows/takeoff/form1t.h"
#include "windows/ui/paste.h"
#include "windows/ui/seams.h"
#include "windows/weightbalance/form1wb.h"
#include "windows/weightbalance/formwbconfig.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>

#include <functional>

namespace {

void settle()
{
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

enum class Clipboard { Nothing, PictureOnly, Huge, Text };

void fill(Clipboard kind)
{
    QClipboard* c = QApplication::clipboard();
    switch (kind) {
    case Clipboard::Nothing: c->clear(); break;  // no data at all: mimeData() is null
    case Clipboard::PictureOnly: {
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::red);
        c->setImage(picture);
        break;
    }
    case Clipboard::Huge: c->setText(QString(3 * 1024 * 1024, QLatin1Char('9'))); break;
    case Clipboard::Text: c->setText(QStringLiteral("12")); break;
    }
}

QString shown(QWidget* box)
{
    if (auto* l = qobject_cast<QLineEdit*>(box)) return l->text();
    if (auto* p = qobject_cast<QPlainTextEdit*>(box)) return p->toPlainText();
    return static_cast<QTextEdit*>(box)->toPlainText();
}

bool editable(QWidget* box)
{
    if (auto* l = qobject_cast<QLineEdit*>(box)) return !l->isReadOnly() && l->isEnabled();
    if (auto* p = qobject_cast<QPlainTextEdit*>(box)) return !p->isReadOnly() && p->isEnabled();
    auto* t = static_cast<QTextEdit*>(box);
    return !t->isReadOnly() && t->isEnabled();
}

// Every text box of every window loaded now.
std::vector<QWidget*> textBoxes()
{
    std::vector<QWidget*> boxes;
    for (ui::Form* f : ui::loadedForms()) {
        QWidget* w = f->window();
        if (!w) continue;
        for (QWidget* b : w->findChildren<QLineEdit*>()) boxes.push_back(b);
        for (QWidget* b : w->findChildren<QPlainTextEdit*>()) boxes.push_back(b);
        for (QWidget* b : w->findChildren<QTextEdit*>()) boxes.push_back(b);
    }
    return boxes;
}

QString nameOf(QWidget* box)
{
    QString name = box->window()->objectName() + QLatin1Char('.');
    for (QWidget* w = box; w && w != box->window(); w = w->parentWidget())
        if (!w->objectName().isEmpty()) return name + w->objectName();
    return name + QString::fromLatin1(box->metaObject()->className());
}

struct WindowRow {
    const char* name;
    const char* formInUse;              // the main window the program starts on
    std::function<void()> open;         // opens a further window from it, or nothing
};

void PrintTo(const WindowRow& r, std::ostream* os) { *os << r.name; }

const WindowRow windowRows[] = {
    {"takeoff", "Takeoff", nullptr},
    {"landing", "Landing", nullptr},
    {"enroute", "Enroute", nullptr},
    {"weight_and_balance", "WB", nullptr},
    {"weight_and_balance_configuration", "WB", [] { ui::form<Form1WB>().mnuWBconfig.click(); }},
    {"save_and_print", "Takeoff", [] { ui::form<Form1T>().MnuFileSaveOutput.click(); }},
    {"airport_data", "Takeoff", [] { ui::form<Form1T>().mnuAirportsData.click(); }},
    {"database_update", "Takeoff", [] { ui::form<Form1T>().mnuAirportsUpdate.click(); }},
    {"printing_options", "Takeoff", [] { ui::form<Form1T>().mnuFilePrint.click(); }},
    {"options", "Takeoff", [] { ui::form<Form1T>().mnuOptionsSelectColor.click(); }},
    {"help", "Takeoff", [] { ui::form<Form1T>().mnuHelpMainHelp.click(); }},
    {"terms", "Takeoff", [] { ui::form<Form1T>().mnuHelpLicense.click(); }},
    {"about", "Takeoff", [] { ui::form<Form1T>().mnuHelpAbout.click(); }},
    {"details", "Landing", [] { ui::form<Form1L>().mnuDetails.click(); }},
};

class Paste : public ProgramFolder, public ::testing::WithParamInterface<WindowRow> {};

TEST_P(Paste, EveryBoxTakesAnyClipboard)
{
    const WindowRow& row = GetParam();
    setLine(2, "#FALSE#");
    setLine(4, std::string("\"") + row.formInUse + "\"");
    Main(folder.string());
    desktop.clock.advance(533);
    settle();
    if (row.open) ui::runGuarded(row.open);
    settle();
    const std::vector<QWidget*> boxes = textBoxes();
    ASSERT_FALSE(boxes.empty());
    int pasted = 0, editableBoxes = 0;
    for (QWidget* box : boxes) {
        for (Clipboard kind : {Clipboard::Nothing, Clipboard::PictureOnly, Clipboard::Huge, Clipboard::Text}) {
            // A handler run by an earlier paste may have closed the window.
            if (!box->window()->isVisible()) break;
            fill(kind);
            const QString before = shown(box);
            box->setFocus();
            // As the desktop sends Ctrl+V: the key with the control character it types.
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_V, QString(QChar(0x16)), Qt::ControlModifier);
            settle();
            ASSERT_FALSE(ui::programEnded()) << nameOf(box).toStdString();
            if (kind != Clipboard::Text) {
                EXPECT_EQ(shown(box), before) << nameOf(box).toStdString() << " took a paste of nothing";
            } else if (editable(box)) {
                ++editableBoxes;
                if (shown(box).contains(QStringLiteral("12"))) ++pasted;
            }
        }
    }
    // Text itself still pastes where a box of the window shown takes typing.
    if (editableBoxes > 0) {
        EXPECT_GT(pasted, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, Paste, ::testing::ValuesIn(windowRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
