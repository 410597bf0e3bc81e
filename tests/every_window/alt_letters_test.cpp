// A letter with Alt held that no button or menu takes types nothing, in every box, list and card
// of every window kind; a character typed with AltGr still types.
#include "takeoff_started.h"

#include "windows/app/application.h"
#include "windows/reports/formfilesave.h"
#include "windows/ui/controls.h"
#include "windows/ui/form.h"
#include "windows/ui/richtextbox.h"

#include <QApplication>
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

#include <random>
#include <set>
#include <string>

namespace {

// What the box shows, whatever kind of box it is.
QString shown(QWidget* w)
{
    if (auto* line = qobject_cast<QLineEdit*>(w)) return line->text();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) return plain->toPlainText();
    if (auto* rich = qobject_cast<QTextEdit*>(w)) return rich->toPlainText();
    if (auto* list = qobject_cast<QComboBox*>(w)) return QString::number(list->currentIndex()) + "|" + list->currentText();
    for (QWidget* inner : w->findChildren<QWidget*>()) {
        if (qobject_cast<QLineEdit*>(inner) || qobject_cast<QPlainTextEdit*>(inner) || qobject_cast<QTextEdit*>(inner))
            return shown(inner);
    }
    return QString();
}

// The widget a key typed into the control reaches: the control's own, or the editor inside it.
QWidget* keyTarget(ui::Control& c)
{
    QWidget* w = c.widget();
    if (w->focusProxy()) return w->focusProxy();
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w) ||
        qobject_cast<QComboBox*>(w))
        return w;
    for (QWidget* inner : w->findChildren<QWidget*>()) {
        if (qobject_cast<QPlainTextEdit*>(inner) || qobject_cast<QTextEdit*>(inner)) return inner;
    }
    return w;
}

void press(QWidget* w, int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(w, &down);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(w, &up);
}

// The letters and digits Alt takes in the window: its buttons', frames', labelled boxes' and menu
// bar's marked letters. Such a letter clicks its button, and Qt's click lands a moment later on the
// real clock, where it would unload the window under the test on a slow machine.
std::set<QChar> lettersTaken(QWidget* window)
{
    std::set<QChar> taken;
    auto take = [&taken](const QString& text) {
        const QKeySequence marked = QKeySequence::mnemonic(text);
        if (marked.isEmpty()) return;
        const QString key = QKeySequence(marked[0].key()).toString();
        if (key.size() == 1) taken.insert(key.at(0).toLower());
    };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (auto* b = qobject_cast<QAbstractButton*>(w)) take(b->text());
        if (auto* l = qobject_cast<QLabel*>(w); l && l->buddy()) take(l->text());
        if (auto* g = qobject_cast<QGroupBox*>(w)) take(g->title());
        if (auto* bar = qobject_cast<QMenuBar*>(w))
            for (QAction* a : bar->actions()) take(a->text());
    }
    return taken;
}

// A letter or digit from `from` that Alt does not take in the window.
QChar freeKey(std::mt19937& random, const QString& from, const std::set<QChar>& taken)
{
    for (;;) {
        const QChar c = from.at(static_cast<qsizetype>(random() % static_cast<unsigned>(from.size())));
        if (!taken.count(c)) return c;
    }
}

class AltLetters : public TakeoffStarted {};

TEST_F(AltLetters, TypeNothingInAnyBoxListOrCardOfAnyWindow)
{
    start();
    std::mt19937 random(99);
    std::set<std::string> windows;
    int boxes = 0;
    for (ui::WindowOpener open : ui::windowKinds()) {
        ui::Form& f = open();
        windows.insert(f.name().toStdString());
        f.show();
        settle();
        const std::set<QChar> taken = lettersTaken(f.window());
        for (ui::Control* c : f.controls()) {
            const bool box = dynamic_cast<ui::TextBox*>(c) || dynamic_cast<ui::RichTextBox*>(c) ||
                             dynamic_cast<ui::ComboBox*>(c);
            if (!box || !c->takesEntry() || !c->widget()->isVisibleTo(f.window())) continue;
            QWidget* w = keyTarget(*c);
            SCOPED_TRACE(f.name().toStdString() + " " + c->name().toStdString());
            w->setFocus();
            const QString before = shown(c->widget());
            // Letters off any list, in both cases, a digit and a blank, each with Alt held.
            for (int n = 0; n < 4; ++n) {
                const QChar letter = freeKey(random, QStringLiteral("abcdefghijklmnopqrstuvwxyz"), taken);
                const int key = Qt::Key_A + (letter.unicode() - 'a');
                press(w, key, Qt::AltModifier, QString(letter));
                press(w, key, Qt::AltModifier | Qt::ShiftModifier, QString(letter.toUpper()));
            }
            const QChar digit = freeKey(random, QStringLiteral("0123456789"), taken);
            press(w, Qt::Key_0 + (digit.unicode() - '0'), Qt::AltModifier, QString(digit));
            press(w, Qt::Key_Space, Qt::AltModifier, QStringLiteral(" "));
            settle();
            EXPECT_EQ(shown(c->widget()).toStdString(), before.toStdString());
            ++boxes;
        }
        f.hide();
        settle();
    }
    EXPECT_GE(boxes, 30);
    for (const char* known : {"Form1T", "Form1L", "Form1E", "Form1WB", "FormFileSave", "FrmArptDB"})
        EXPECT_TRUE(windows.count(known)) << known;
}

// AltGr characters come without Alt (X11) or with Ctrl and Alt (some keyboards): both type into
// the report card as they did, and a plain letter still types.
TEST_F(AltLetters, AltGrCharactersAndPlainLettersStillType)
{
    start();
    FormFileSave& save = ui::form<FormFileSave>();
    save.show();
    settle();
    QWidget* card = keyTarget(save.RichTextBox1);
    card->setFocus();
    const QString before = shown(save.RichTextBox1.widget());
    press(card, Qt::Key_At, Qt::NoModifier, QStringLiteral("@"));
    press(card, Qt::Key_At, Qt::GroupSwitchModifier, QStringLiteral("@"));
    press(card, Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier, QStringLiteral("@"));
    press(card, Qt::Key_E, Qt::NoModifier, QStringLiteral("e"));
    press(card, Qt::Key_E, Qt::AltModifier, QStringLiteral("e"));
    settle();
    const QString after = shown(save.RichTextBox1.widget());
    EXPECT_EQ(after.size(), before.size() + 4) << after.toStdString();
    EXPECT_TRUE(after.contains(QStringLiteral("@@@e"))) << after.toStdString();
}

}  // namespace
