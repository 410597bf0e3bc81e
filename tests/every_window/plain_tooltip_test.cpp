// A tip shows the characters it is given, whatever they are: set on any control of any window
// the program lists, or a box's own line too long for it, a tip holding markup ("<b>x</b>", a
// picture's tag) shows as that text, neither laid out as type or a picture nor fetching
// anything.
#include "tests/gui/programfolder.h"

#include "windows/app/application.h"
#include "windows/ui/control.h"
#include "windows/ui/controls.h"
#include "windows/ui/form.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>

#include <string>

namespace {

struct TipRow {
    const char* name;
    const char* text;
};

void PrintTo(const TipRow& r, std::ostream* os) { *os << r.name; }

const TipRow tips[] = {
    {"bold_tag", "<b>x</b>"},
    {"picture_tag", "<img src=\"file:///etc/hostname\" width=400 height=400>"},
    {"whole_page_with_blanks", "<html><body>SEAT  1 &amp; <i>2</i></body></html>"},
    {"entity_only", "&lt;x&gt; 1 &amp; 2"},
};

void settle()
{
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// The characters the tip on the screen shows, read as its label reads them.
QString shownTip()
{
    if (!QToolTip::isVisible()) return QStringLiteral("(no tip)");
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* label = qobject_cast<QLabel*>(w);
        if (!label || label->objectName() != QLatin1String("qtooltip_label") || !label->isVisible()) continue;
        const bool rich = label->textFormat() == Qt::RichText ||
                          (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
        if (!rich) return label->text();
        QTextDocument shown;
        shown.setHtml(label->text());
        return shown.toPlainText().replace(QChar::Nbsp, QLatin1Char(' '));
    }
    return QStringLiteral("(no tip label)");
}

class PlainTip : public ProgramFolder, public ::testing::WithParamInterface<TipRow> {};

TEST_P(PlainTip, ShowsOnEveryControlAsTheTextItIs)
{
    const QString text = QString::fromUtf8(GetParam().text);
    setLine(2, "#FALSE#");
    setLine(4, "\"Takeoff\"");
    Main(folder.string());
    desktop.clock.advance(533);
    settle();

    int shownOn = 0, linesShown = 0;
    for (ui::WindowOpener open : ui::windowKinds()) {
        ui::Form& f = open();
        SCOPED_TRACE(f.name().toStdString());
        f.show();
        settle();
        for (ui::Control* c : f.controls()) {
            c->setToolTip(text);
            QWidget* w = c->widget();
            if (!w || !w->isVisible()) continue;
            SCOPED_TRACE(c->name().toStdString());
            QHelpEvent tip(QEvent::ToolTip, QPoint(1, 1), w->mapToGlobal(QPoint(1, 1)));
            QApplication::sendEvent(w, &tip);
            EXPECT_EQ(shownTip().toStdString(), text.toStdString());
            QToolTip::hideText();
            ++shownOn;
            // A line longer than its box shows whole in a tip of its own.
            auto* box = dynamic_cast<ui::TextBox*>(c);
            if (!box || box->multiLine()) continue;
            c->setToolTip(QString());
            box->setText(text + QString(300, QLatin1Char('W')));
            if (!box->lineCutOff()) continue;
            QHelpEvent lineTip(QEvent::ToolTip, QPoint(1, 1), w->mapToGlobal(QPoint(1, 1)));
            QApplication::sendEvent(w, &lineTip);
            EXPECT_EQ(shownTip().toStdString(), box->text().toStdString());
            QToolTip::hideText();
            ++linesShown;
        }
        f.hide();
        settle();
    }
    EXPECT_GT(shownOn, 0);
    EXPECT_GT(linesShown, 0);
}

INSTANTIATE_TEST_SUITE_P(MarkupInTips, PlainTip, ::testing::ValuesIn(tips),
                         [](const ::testing::TestParamInfo<TipRow>& info) { return std::string(info.param.name); });

}  // namespace
