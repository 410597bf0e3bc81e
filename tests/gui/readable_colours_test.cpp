// What the pilot must read reads in every colour set: a warning on each of the fifteen case
// colours, in day and night view; the "Use" box ticked or not in night view; the cabin's name
// on the weight-and-balance page at night. The options dialog is never left minimised.
#include "options_support.h"
#include "programfolder.h"

#include "windows/app/application.h"
#include "windows/ui/colors.h"
#include "windows/airports/frmarptdb.h"
#include "windows/ui/controls.h"
#include "windows/ui/richtextbox.h"
#include "windows/ui/textcontrast.h"
#include "windows/weightbalance/form1wb.h"
#include "windows/weightbalance/graphitems.h"

#include <QApplication>
#include <QImage>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

void settle()
{
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

enum class View { Day, Night };

struct WarningRow {
    const char* window;  // the window that opens the dialog, whose case 1 is coloured
    int swatch;
    View view;
};

void PrintTo(const WarningRow& r, std::ostream* os)
{
    *os << r.window << "_swatch_" << r.swatch << (r.view == View::Day ? "_day" : "_night");
}

std::vector<WarningRow> warningRows()
{
    std::vector<WarningRow> rows;
    for (const char* w : {"Takeoff", "Landing"})
        for (int n = 1; n <= 15; ++n)
            for (View v : {View::Day, View::Night}) rows.push_back({w, n, v});
    return rows;
}

class WarningContrast : public OptionsTest, public ::testing::WithParamInterface<WarningRow> {};

// As drawn: the label's text on the label's background, the red limit and the green all-clear at
// the contrast any text of their size needs; where the set colour reads already, it is drawn as set.
TEST_P(WarningContrast, EveryWarningReadsOnTheCaseColour)
{
    const WarningRow& row = GetParam();
    FormOptions& d = openFrom(row.window);
    d.Picture(row.swatch).click();
    d.CommandSave.click();
    if (row.view == View::Night) FormOptions::doCommandInvertBlack();
    settle();
    cases::CaseForm& f = std::string(row.window) == "Landing" ? static_cast<cases::CaseForm&>(landing())
                                                              : static_cast<cases::CaseForm&>(takeoff());
    ui::Label& warning = f.warningLabel(1);
    for (const char* caption : {"Field Length Limited!", "Weight Not Limited!"}) {
        SCOPED_TRACE(caption);
        warning.setCaption(QString::fromLatin1(caption));
        f.colourWarning(1);
        const QPalette drawn = warning.widget()->palette();
        const QColor text = drawn.color(QPalette::Active, QPalette::WindowText);
        const QColor back = drawn.color(QPalette::Active, QPalette::Window);
        EXPECT_EQ(back, ui::toQColor(warning.backColor()));
        EXPECT_GE(ui::contrastRatio(text, back), ui::readableTextContrast(warning.font()) - 0.005)
            << "text " << text.name().toStdString() << " on " << back.name().toStdString();
        const QColor set = ui::toQColor(warning.foreColor());
        if (ui::contrastRatio(set, back) >= ui::readableTextContrast(warning.font())) {
            EXPECT_EQ(text, set);
        }
        // Still red or green: the hue that tells the limit from the all-clear is kept.
        const bool allClear = std::string(caption) == "Weight Not Limited!";
        if (allClear) {
            EXPECT_GT(text.green(), text.red());
        } else {
            EXPECT_GT(text.red(), text.green());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(FifteenSwatches, WarningContrast, ::testing::ValuesIn(warningRows()),
                         [](const ::testing::TestParamInfo<WarningRow>& info) {
                             std::ostringstream name;
                             PrintTo(info.param, &name);
                             return name.str();
                         });

// The drawn text and background of a control as its palette gives them, and the contrast its
// font needs: a box's or list's field, a button's face, any other control's panel.
struct DrawnText {
    QColor text, back;
};

DrawnText drawnText(ui::Control& c)
{
    const QPalette p = c.widget()->palette();
    if (dynamic_cast<ui::TextBox*>(&c) || dynamic_cast<ui::ComboBox*>(&c) || dynamic_cast<ui::RichTextBox*>(&c))
        return {p.color(QPalette::Active, QPalette::Text), p.color(QPalette::Active, QPalette::Base)};
    if (dynamic_cast<ui::CommandButton*>(&c))
        return {p.color(QPalette::Active, QPalette::ButtonText), p.color(QPalette::Active, QPalette::Button)};
    return {p.color(QPalette::Active, QPalette::WindowText), p.color(QPalette::Active, QPalette::Window)};
}

struct SchemeRow {
    int swatch;
    View view;
};

void PrintTo(const SchemeRow& r, std::ostream* os) { *os << "swatch_" << r.swatch << (r.view == View::Day ? "_day" : "_night"); }

std::vector<SchemeRow> schemeRows()
{
    std::vector<SchemeRow> rows;
    for (int n = 1; n <= 15; ++n)
        for (View v : {View::Day, View::Night}) rows.push_back({n, v});
    return rows;
}

class CaptionContrast : public OptionsTest, public ::testing::WithParamInterface<SchemeRow> {};

// Every caption, label, option, box and prompt of the case windows and the airport window reads
// on its own background at 4.5:1, large text at 3:1, whatever colours the swatch and the view
// give it (swatch 4's light yellow on grey read at 3.7:1).
TEST_P(CaptionContrast, EveryTextOfTheCaseWindowsReadsOnItsBackground)
{
    const SchemeRow& row = GetParam();
    FormOptions& d = openFrom("Takeoff");
    d.Picture(row.swatch).click();
    d.CommandSave.click();
    if (row.view == View::Night) FormOptions::doCommandInvertBlack();
    settle();
    int checked = 0;
    for (ui::Form* f : {static_cast<ui::Form*>(&takeoff()), static_cast<ui::Form*>(&landing()),
                        static_cast<ui::Form*>(&ui::form<FrmArptDB>())}) {
        f->show();
        settle();
        for (ui::Control* c : f->controls()) {
            if (!c->widget()->isVisibleTo(f->window()) || dynamic_cast<wbui::Readable*>(c)) continue;
            const DrawnText d = drawnText(*c);
            const double needed = ui::readableTextContrast(c->font());
            EXPECT_GE(ui::contrastRatio(d.text, d.back), needed - 0.005)
                << f->name().toStdString() << " " << c->name().toStdString() << ": " << d.text.name().toStdString()
                << " on " << d.back.name().toStdString();
            ++checked;
        }
        // The airport window's prompt in its empty runway list, at 8 pt.
        if (auto* list = dynamic_cast<FrmArptDB*>(f)) {
            const QPalette p = list->Combo1.widget()->palette();
            EXPECT_GE(ui::contrastRatio(p.color(QPalette::Active, QPalette::PlaceholderText),
                                        p.color(QPalette::Active, QPalette::Base)),
                      4.5 - 0.005);
        }
        f->hide();
    }
    EXPECT_GT(checked, 100);
}

INSTANTIATE_TEST_SUITE_P(FifteenSwatches, CaptionContrast, ::testing::ValuesIn(schemeRows()),
                         [](const ::testing::TestParamInfo<SchemeRow>& info) {
                             std::ostringstream name;
                             PrintTo(info.param, &name);
                             return name.str();
                         });

// Pixels of the check box's square, inside its outline, nearer its text colour than its panel.
int inkInsideTheSquare(ui::CheckBox& box)
{
    QWidget* w = box.widget();
    const QImage image = w->grab().toImage();
    QStyleOptionButton opt;
    opt.initFrom(w);
    opt.rect = w->rect();
    const QRect square = w->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, w).adjusted(2, 2, -2, -2);
    const QColor ink = w->palette().color(QPalette::WindowText);
    const QColor panel = w->palette().color(QPalette::Window);
    auto distance = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
    };
    int count = 0;
    for (int y = square.top(); y <= square.bottom(); ++y)
        for (int x = square.left(); x <= square.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (distance(c, ink) < distance(c, panel)) ++count;
        }
    return count;
}

TEST_F(OptionsTest, InNightViewOnlyATickedUseBoxShowsTheTick)
{
    Form1T& t = takeoff();
    FormOptions::doCommandInvertBlack();
    t.show();
    settle();
    ui::CheckBox& use = t.CheckWeight(1);
    ASSERT_NE(ui::toQColor(use.backColor()), ui::toQColor(use.foreColor()));
    use.setValue(0);
    settle();
    EXPECT_EQ(inkInsideTheSquare(use), 0);
    use.setValue(1);
    settle();
    EXPECT_GT(inkInsideTheSquare(use), 8);
}

TEST_F(OptionsTest, TheDialogMinimisedByTheDesktopShowsAgain)
{
    FormOptions& d = openFrom("Takeoff");
    d.setWindowState(ui::vbMinimized);
    settle();
    EXPECT_EQ(d.windowState(), ui::vbNormal);
    EXPECT_TRUE(d.visible());
    EXPECT_FALSE(takeoff().enabled());
}

class NightPage : public ProgramFolder {};

TEST_F(NightPage, TheCabinNameReadsOnTheNightPage)
{
    setLine(2, "#FALSE#");
    setLine(4, "\"WB\"");
    setLine(5, "#TRUE#");
    Main(folder.string());
    desktop.clock.advance(533);
    settle();
    Form1WB& wb = ui::form<Form1WB>();
    ASSERT_TRUE(wb.visible());
    ASSERT_EQ(wb.LabelWhatConfig.caption(), "Passenger Configuration");
    const QColor text = ui::toQColor(wb.LabelWhatConfig.foreColor());
    EXPECT_GE(ui::contrastRatio(text, ui::toQColor(wb.Frame1.backColor())), 4.5);
}

}  // namespace

namespace {

// The answer for a pair of colours is the one it is whatever was asked before: asked over a grid
// of text and background colours in one order and again in the other, with both minimums, every
// answer is the same, reads at its minimum, and is the text colour itself wherever that reads.
TEST(ReadableOn, AnswersEachPairAsItWouldAloneWhateverWasAskedBefore)
{
    std::vector<QColor> colours;
    for (int r = 0; r < 256; r += 51)
        for (int g = 0; g < 256; g += 85)
            for (int b = 0; b < 256; b += 85) colours.emplace_back(r, g, b);
    struct Asked {
        QColor text, back;
        double minimum;
        QColor answer;
    };
    std::vector<Asked> asked;
    for (double minimum : {3.0, 4.5})
        for (const QColor& text : colours)
            for (const QColor& back : colours) asked.push_back({text, back, minimum, ui::readableOn(text, back, minimum)});
    for (auto a = asked.rbegin(); a != asked.rend(); ++a) {
        const QColor again = ui::readableOn(a->text, a->back, a->minimum);
        ASSERT_EQ(again, a->answer) << a->text.name().toStdString() << " on " << a->back.name().toStdString();
        EXPECT_GE(ui::contrastRatio(again, a->back), a->minimum);
        if (ui::contrastRatio(a->text, a->back) >= a->minimum) EXPECT_EQ(again, a->text);
        else EXPECT_NE(again, a->text);
    }
}

}  // namespace
