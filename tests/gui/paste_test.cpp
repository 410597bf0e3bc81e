// A paste never ends the program: every text box of every window takes what the clipboard
// holds when it holds no text (nothing at all, a picture only), and inserts nothing then, or
// more than a box lays out: a one-line box then takes as much as its bound holds, a multi-line
// box nothing, and each says so. The boxes are those the windows hold, found in them.
#include "programfolder.h"

#include "core/outside_text.h"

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
#include <QDropEvent>
#include <QAbstractScrollArea>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>
#include <QMenu>
#include <QAction>

#include <functional>
#include <memory>
#include <string>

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
            const std::size_t said = desktop.dialogs.messages.size();
            box->setFocus();
            // As the desktop sends Ctrl+V: the key with the control character it types.
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_V, QString(QChar(0x16)), Qt::ControlModifier);
            settle();
            ASSERT_FALSE(ui::programEnded()) << nameOf(box).toStdString();
            auto* line = qobject_cast<QLineEdit*>(box);
            const QString told =
                desktop.dialogs.messages.size() > said ? desktop.dialogs.messages.back().prompt : QString();
            if (kind == Clipboard::Huge && line && editable(box)) {
                // A one-line box takes the clipboard's first characters, as many as its bound
                // holds, says so, and is given back its text for the next paste.
                EXPECT_EQ(line->text().size(), line->maxLength()) << nameOf(box).toStdString();
                EXPECT_LE(line->maxLength(), static_cast<int>(kMaxSavedTextChars)) << nameOf(box).toStdString();
                EXPECT_TRUE(told.startsWith(QStringLiteral("Only the first")) ||
                            told.startsWith(QStringLiteral("Nothing was pasted")))
                    << nameOf(box).toStdString() << ": " << told.toStdString();
                line->selectAll();
                line->insert(before);
            } else if (kind == Clipboard::Huge && editable(box)) {
                // A multi-line box takes nothing of a text larger than it lays out, and says so.
                EXPECT_EQ(shown(box), before) << nameOf(box).toStdString();
                EXPECT_TRUE(told.startsWith(QStringLiteral("Nothing was pasted"))) << nameOf(box).toStdString();
            } else if (kind != Clipboard::Text) {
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

// What a paste into a one-line box takes: the text whole where there is room, else its first
// characters to the bound (never half a character), with a notice that says so.
struct LinePasteRow {
    const char* name;
    int offered, held, selected, most;
    bool surrogates;     // the text offered is of characters beyond U+FFFF (two code units each)
    int inserted;
    const char* notice;  // "" when the whole text is taken
};

void PrintTo(const LinePasteRow& r, std::ostream* os) { *os << r.name; }

class LinePaste : public ::testing::TestWithParam<LinePasteRow> {};

TEST_P(LinePaste, TakesWhatTheBoundLeavesRoomFor)
{
    const LinePasteRow& r = GetParam();
    const QString offered = r.surrogates ? QString::fromUcs4(std::u32string(r.offered / 2, U'\U0001F6E9').c_str())
                                         : QString(r.offered, QLatin1Char('7'));
    const ui::LinePaste p = ui::PasteIntoLine(offered, r.held, r.selected, r.most);
    EXPECT_EQ(p.inserted.size(), r.inserted);
    EXPECT_EQ(p.inserted, offered.left(r.inserted));
    EXPECT_EQ(p.notice.toStdString(), r.notice);
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, LinePaste,
    ::testing::Values(
        LinePasteRow{"fits", 3000, 0, 0, 4094, false, 3000, ""},
        LinePasteRow{"fits_exactly", 4093, 1, 0, 4094, false, 4093, ""},
        LinePasteRow{"second_paste_of_3000_is_cut", 3000, 3000, 0, 4094, false, 1094,
                     "Only the first 1094 of the 3000 characters pasted were taken: this box holds at most 4094 "
                     "characters."},
        LinePasteRow{"selection_is_replaced_and_makes_room", 3000, 4094, 4094, 4094, false, 3000, ""},
        LinePasteRow{"megabyte_into_an_empty_box", 1 << 20, 0, 0, 4094, false, 4094,
                     "Only the first 4094 of the 1048576 characters pasted were taken: this box holds at most 4094 "
                     "characters."},
        LinePasteRow{"full_box", 5, 4094, 0, 4094, false, 0,
                     "Nothing was pasted: this box holds at most 4094 characters and has no room left."},
        LinePasteRow{"pair_of_surrogates_is_not_split", 10, 0, 0, 5, true, 4,
                     "Only the first 4 of the 10 characters pasted were taken: this box holds at most 5 characters."}),
    [](const auto& info) { return std::string(info.param.name); });

// Every paste into a box (the key, the right-click menu) obeys the box's bound, and a paste cut
// or refused says so: a one-line box of the takeoff window, and the save/print window's text,
// which refuses a text larger than it lays out.
class PasteNotice : public ProgramFolder {};

TEST_F(PasteNotice, CutOrRefusedPasteIsSaid)
{
    setLine(2, "#FALSE#");
    setLine(4, "\"Takeoff\"");
    Main(folder.string());
    desktop.clock.advance(533);
    settle();
    Form1T& t = ui::form<Form1T>();
    auto* line = dynamic_cast<ui::PastingLineEdit*>(t.TextInfo(1).widget());
    ASSERT_NE(line, nullptr);
    line->setFocus();
    line->selectAll();
    const std::size_t saidBefore = desktop.dialogs.messages.size();
    QApplication::clipboard()->setText(QString(3000, QLatin1Char('A')));
    QTest::sendKeyEvent(QTest::Click, line, Qt::Key_V, QString(QChar(0x16)), Qt::ControlModifier);
    EXPECT_EQ(t.TextInfo(1).text().size(), 3000);
    const std::unique_ptr<QMenu> menu(line->contextMenu());
    for (QAction* a : menu->actions())
        if (a->objectName() == QLatin1String("paste")) a->trigger();
    EXPECT_EQ(t.TextInfo(1).text().size(), static_cast<qsizetype>(kMaxSavedTextChars));
    ASSERT_EQ(desktop.dialogs.messages.size(), saidBefore + 1) << "the first paste fitted and said nothing";
    EXPECT_EQ(desktop.dialogs.messages.back().prompt.toStdString(),
              "Only the first 1094 of the 3000 characters pasted were taken: this box holds at most 4094 characters.");

    t.MnuFileSaveOutput.click();
    settle();
    FormFileSave& save = ui::form<FormFileSave>();
    QWidget* text = save.RichTextBox1.widget();
    const QString before = shown(text);
    fill(Clipboard::Huge);
    text->setFocus();
    QTest::sendKeyEvent(QTest::Click, text, Qt::Key_V, QString(QChar(0x16)), Qt::ControlModifier);
    EXPECT_EQ(shown(text), before);
    const std::string refused =
        "Nothing was pasted: the clipboard holds 3145728 characters, more than the 2097152 this box takes.";
    EXPECT_EQ(desktop.dialogs.messages.back().prompt.toStdString(), refused);
    // The window's own Paste button says the same and inserts nothing.
    save.CommandPaste.click();
    EXPECT_EQ(shown(text), before);
    EXPECT_EQ(desktop.dialogs.messages.back().prompt.toStdString(), refused);
}

// A drop from another box meets the bound as a paste does and says a cut as a paste says it;
// what was dragged stays whole where it came from (the drop copies), also where the box takes
// nothing of it.
TEST_F(PasteNotice, CutOrRefusedDropIsSaidAndLeavesTheDraggedTextWhole)
{
    setLine(2, "#FALSE#");
    setLine(4, "\"Takeoff\"");
    Main(folder.string());
    desktop.clock.advance(533);
    settle();
    Form1T& t = ui::form<Form1T>();
    QWidget* line = t.TextInfo(1).widget();
    t.TextInfo(1).setText(QString());
    const auto drop = [](QWidget* onto, const QString& text) {
        QMimeData data;
        data.setText(text);
        // As a drag brings it: it enters the box, which takes it as the drop's target, then drops.
        QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(onto, &enter);
        QDropEvent event(QPointF(2, 2), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        event.setDropAction(Qt::MoveAction);
        QApplication::sendEvent(onto, &event);
        return event.isAccepted() ? event.dropAction() : Qt::IgnoreAction;
    };
    const std::size_t saidBefore = desktop.dialogs.messages.size();
    EXPECT_EQ(drop(line, QString(100025, QLatin1Char('D'))), Qt::CopyAction) << "a move would empty the source";
    EXPECT_EQ(t.TextInfo(1).text().size(), static_cast<qsizetype>(kMaxSavedTextChars));
    ASSERT_EQ(desktop.dialogs.messages.size(), saidBefore + 1);
    EXPECT_EQ(desktop.dialogs.messages.back().prompt.toStdString(),
              "Only the first 4094 of the 100025 characters dropped were taken: this box holds at most 4094 "
              "characters.");

    t.MnuFileSaveOutput.click();
    settle();
    FormFileSave& save = ui::form<FormFileSave>();
    QWidget* text = save.RichTextBox1.widget();
    const QString before = shown(text);
    EXPECT_EQ(drop(static_cast<QAbstractScrollArea*>(text)->viewport(), QString(3 << 20, QLatin1Char('D'))),
              Qt::IgnoreAction);
    EXPECT_EQ(shown(text), before);
    EXPECT_EQ(desktop.dialogs.messages.back().prompt.toStdString(),
              "Nothing was dropped: the text dragged holds 3145728 characters, more than the 2097152 this box "
              "takes.");
}

}  // namespace
