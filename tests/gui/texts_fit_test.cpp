// Every caption, label and header of every window shows whole in every font scheme: each text
// is measured with the metrics of the font it is drawn in, against the room its control, and
// the frames around the control, leave it. Result boxes are checked line by line.
#include "programfolder.h"

#include "windows/airports/frmarptdb.h"
#include "windows/airports/frmdbupdate.h"
#include "windows/reports/formfilesave.h"
#include "windows/reports/formprint.h"
#include "windows/weightbalance/form1wb.h"
#include "windows/weightbalance/formwbconfig.h"
#include "windows/app/application.h"
#include "windows/enroute/form1e.h"
#include "windows/landing/form1l.h"
#include "windows/landing/formdetails.h"
#include "requests/landing_request.h"
#include "windows/options/formoptions.h"
#include "windows/startup/formhelp1.h"
#include "windows/startup/formlicence.h"
#include "windows/startup/formsplash.h"
#include "windows/startup/formsplash2.h"
#include "windows/takeoff/form1t.h"

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTextBlock>
#include <QTextLayout>

#include <functional>
#include <string>

namespace {

QString pathOf(const QWidget* w)
{
    QStringList names;
    for (; w && !w->isWindow(); w = w->parentWidget())
        if (!w->objectName().isEmpty()) names.prepend(w->objectName());
    return names.join(QLatin1Char('/'));
}

// The part of a widget that its frames leave on the screen, in its own coordinates.
QRect visiblePart(const QWidget* w)
{
    QRect part = w->rect();
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        part &= QRect(w->mapFrom(p, QPoint(0, 0)), p->size());
        if (p->isWindow()) break;
    }
    return part;
}

QString rectText(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Where a label lays out its text: inside its border and margin, indented as it indents.
QRect labelTextRect(const QLabel& l)
{
    QRect r = l.contentsRect().adjusted(l.margin(), l.margin(), -l.margin(), -l.margin());
    int indent = l.indent();
    if (indent < 0 && l.frameWidth() > 0) indent = l.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - l.margin();
    if (indent > 0) {
        if (l.alignment() & Qt::AlignLeft) r.setLeft(r.left() + indent);
        if (l.alignment() & Qt::AlignRight) r.setRight(r.right() - indent);
        if (l.alignment() & Qt::AlignTop) r.setTop(r.top() + indent);
        if (l.alignment() & Qt::AlignBottom) r.setBottom(r.bottom() - indent);
    }
    return r;
}

// The texts of `window` that do not show whole, one line each: what is cut, and why. The
// multi-line boxes named in `prose` wrap their paragraphs by design.
QStringList cutTexts(QWidget* window, const QStringList& prose)
{
    QStringList cut;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window)) continue;
        const QRect room = visiblePart(w);
        // A control its frames hide entirely (a graph label beyond the graph's scale) is not
        // shown, not cut.
        if (room.isEmpty()) continue;
        const QFontMetrics fm(w->font());
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->text().isEmpty()) continue;
            const QRect box = labelTextRect(*label);
            const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
            const QRect needed = fm.boundingRect(box, flags, label->text());
            if (!(box & room).contains(needed))
                cut << QStringLiteral("%1 \"%2\": needs %3, has %4").arg(pathOf(w), label->text(), rectText(needed),
                                                                    rectText(box & room));
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            QStyleOptionButton opt;
            opt.initFrom(button);
            opt.text = button->text();
            const bool radio = qobject_cast<QRadioButton*>(w);
            const bool check = qobject_cast<QCheckBox*>(w);
            if (radio || check) {
                const QRect mark = w->style()->subElementRect(
                    radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &opt, w);
                if (!room.contains(mark))
                    cut << QStringLiteral("%1: its mark %2 lies outside %3").arg(pathOf(w), rectText(mark), rectText(room));
            }
            if (button->text().isEmpty()) continue;
            QRect text = w->style()->subElementRect(radio   ? QStyle::SE_RadioButtonContents
                                                    : check ? QStyle::SE_CheckBoxContents
                                                            : QStyle::SE_PushButtonContents,
                                                    &opt, w);
            const QString shownText = QString(button->text()).remove(QLatin1Char('&'));
            int width = fm.horizontalAdvance(shownText);
            if (!button->icon().isNull()) width += button->iconSize().width() + 4;
            // The line is centred in the control's height; what must show is its ink.
            const QFontMetricsF f(w->font());
            const double baseline = text.top() + (text.height() - f.height()) / 2 + f.ascent();
            const QRectF ink = f.tightBoundingRect(shownText).translated(0, baseline);
            text &= room;
            if (width > text.width() || ink.top() < room.top() - 0.5 || ink.bottom() > room.bottom() + 1.5)
                cut << QStringLiteral("%1 \"%2\": needs %3 wide, ink %4..%5, has %6").arg(pathOf(w), button->text())
                           .arg(width).arg(ink.top()).arg(ink.bottom()).arg(rectText(text));
        } else if (auto* box = qobject_cast<QPlainTextEdit*>(w)) {
            if (prose.contains(w->objectName())) continue;
            // A result box's line that the box breaks reads as two lines: its header as two
            // headers, a speed or a gradient with its unit on a line of its own.
            // Asking for a block's bounds lays it out, also below the box's visible part.
            for (QTextBlock b = box->document()->begin(); b.isValid(); b = b.next()) {
                box->document()->documentLayout()->blockBoundingRect(b);
                if (b.layout() && b.layout()->lineCount() > 1)
                    cut << QStringLiteral("%1: the line \"%2\" is broken").arg(pathOf(w), b.text());
            }
        } else if (!w->accessibleName().isEmpty() && QLatin1String(w->metaObject()->className()) == "QWidget" &&
                   !w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty()) {
            // A frame's caption (the name it is called by), set into its top edge from 6 px in,
            // inside its border. Other controls are called by names they do not show.
            const QString caption = w->accessibleName();
            const QRect needed(6, 0, fm.horizontalAdvance(caption) + 4, fm.height());
            if (!(w->rect().adjusted(0, 0, -2, 0) & room).contains(needed))
                cut << QStringLiteral("%1 \"%2\": needs %3, has %4").arg(pathOf(w), caption, rectText(needed),
                                                                    rectText(room));
        }
    }
    return cut;
}

std::string report(const QStringList& lines) { return lines.join(QLatin1Char('\n')).toStdString(); }

class TextsFit : public ProgramFolder {
public:
    void SetUp() override
    {
        ProgramFolder::SetUp();
        const std::filesystem::path data = std::filesystem::path(TAVRIN_SOURCE_DIR) / "data";
        for (const auto& entry : std::filesystem::directory_iterator(data))
            if (entry.is_regular_file() && !std::filesystem::exists(folder / entry.path().filename()))
                std::filesystem::copy_file(entry.path(), folder / entry.path().filename());
        Main(folder.string());
        ASSERT_FALSE(ui::programEnded());
    }

    // Shows the form and lets the desktop lay it out, so that what is measured is what shows.
    QStringList cutIn(ui::Form& f, const QStringList& prose = {})
    {
        f.show();
        QApplication::processEvents();
        return cutTexts(f.window(), prose);
    }
};

// A case window with its three cases paged through and computed, on a runway condition that
// shows the depth box: the result texts, their headers and the warning labels showing.
template <class F>
QStringList caseWindowCut(TextsFit& t, int scheme, const char* formInUse, const char* const (&items)[16],
                          int condition, const char* depth, std::function<void(F&, int)> options = nullptr)
{
    F& f = ui::form<F>();
    App().FormInUse = formInUse;
    App().SchemeFont = scheme::FontScheme(scheme);
    f.DoSchemeFont();
    QStringList cut;
    for (int n = 1; n <= 3; ++n) {
        if (n > 1) (n == 2 ? f.Command2 : f.Command4).click();
        for (int k = 1; k <= item::Count; ++k) f.inputs(n)(k).setText(items[k]);
        f.runwayList(n).setListIndex(condition);
        f.depthBox(n).setText(depth);
        if (options) options(f, n);
        (n == 1 ? f.CommandGo1 : n == 2 ? f.CommandGo2 : f.CommandGo3).click();
        for (const QString& line : t.cutIn(f)) cut << QStringLiteral("case %1: %2").arg(n).arg(line);
    }
    return cut;
}

// Standing water on takeoff shows the depth box; slush on landing the specific gravity. The
// landing cases ask for Vref+10, whose note stands under the distances of cases 1 and 2.
const char* const takeoffItems[16] = {"", "1000", "90", "6000", "0", "0", "0", "29.92", "15",
                                      "90", "5", "3.3", "3000", "0", "0", "14000"};
const char* const landingItems[16] = {"", "0", "360", "6000", "0", "0", "0", "29.92", "15",
                                      "360", "0", "0", "0", "0", "0", "14000"};

struct FitRow {
    std::string name;
    std::function<QStringList(TextsFit&)> cut;
};

void PrintTo(const FitRow& r, std::ostream* os) { *os << r.name; }

class EveryText : public TextsFit, public ::testing::WithParamInterface<FitRow> {};

TEST_P(EveryText, ShowsWhole)
{
    const QStringList cut = GetParam().cut(*this);
    EXPECT_TRUE(cut.isEmpty()) << report(cut);
}

template <class F>
std::function<QStringList(TextsFit&)> shown(std::function<void(F&)> prepare = nullptr)
{
    return [prepare](TextsFit& t) {
        F& f = ui::form<F>();
        if (prepare) prepare(f);
        return t.cutIn(f);
    };
}

std::vector<FitRow> rows()
{
    const std::pair<int, const char*> schemes[] = {{0, "Original"}, {10, "OriginalBold"}, {1, "Small"},
                                                   {11, "SmallBold"},   {2, "Medium"},  {12, "MediumBold"},
                                                   {3, "Large"},        {13, "LargeBold"}};
    std::vector<FitRow> r;
    for (const auto& [code, name] : schemes) {
        r.push_back({std::string("Takeoff") + name, [code = code](TextsFit& t) {
                         return caseWindowCut<Form1T>(t, code, "Takeoff", takeoffItems, 2, "0.12");
                     }});
        r.push_back({std::string("Landing") + name, [code = code](TextsFit& t) {
                         return caseWindowCut<Form1L>(t, code, "Landing", landingItems, 3, "0.65",
                                                      [](Form1L& f, int n) {
                                                          (n == 1 ? f.Option1Vref10 : n == 2 ? f.Option2Vref10
                                                                                             : f.Option3Vref10)
                                                              .setValue(true);
                                                      });
                     }});
    }
    r.push_back({"Enroute", shown<Form1E>()});
    // The ceiling with the ice vanes extended, and the note that it does not include them.
    r.push_back({"EnrouteExtendedIceVanes", shown<Form1E>([](Form1E& f) {
                     const char* items[] = {"", "8000", "0", "29.92", "11000"};
                     for (int k = 1; k <= 4; ++k) f.Text1(k).setText(items[k]);
                     f.OptionEAI2.setValue(true);
                     f.CommandGo1.click();
                 })});
    r.push_back({"WeightBalanceMedium", shown<Form1WB>()});
    r.push_back({"WeightBalanceConfiguration", [](TextsFit& t) {
                     ui::form<Form1WB>().show();
                     ui::form<Form1WB>().mnuWBconfig.click();
                     return t.cutIn(ui::form<FormWBconfig>());
                 }});
    r.push_back({"Options", [](TextsFit& t) {
                     App().FormInUse = "Takeoff";
                     ui::form<Form1T>().show();
                     ui::form<Form1T>().mnuOptionsSelectColor.click();
                     return t.cutIn(ui::form<FormOptions>());
                 }});
    r.push_back({"AirportData", shown<FrmArptDB>()});
    r.push_back({"DatabaseUpdate", shown<FrmDbUpdate>()});
    r.push_back({"PrintingOptions", shown<FormPrint>()});
    r.push_back({"SaveAndPrint", shown<FormFileSave>()});
    r.push_back({"Splash", shown<FormSplash>()});
    r.push_back({"About", shown<FormSplash2>()});
    r.push_back({"Help", shown<FormHelp1>()});
    // The agreement's paragraphs wrap in their box.
    r.push_back({"TermsOfUse", [](TextsFit& t) { return t.cutIn(ui::form<FormLicence>(), {"Text1"}); }});
    r.push_back({"TermsOfUseReadOnly", [](TextsFit& t) { return t.cutIn(ui::form<FormLicence2>(), {"Text1"}); }});
    r.push_back({"Details", shown<FormDetails>()});
    return r;
}

INSTANTIATE_TEST_SUITE_P(WindowsAndSchemes, EveryText, ::testing::ValuesIn(rows()),
                         [](const auto& info) { return info.param.name; });

// The landing window in every scheme: a warning of two lines shows both whole, and a result box
// whose text is longer than the box shows a scroll bar, in every case.
struct SchemeRow {
    int code;
    std::string name;
};

void PrintTo(const SchemeRow& r, std::ostream* os) { *os << r.name; }

class LandingScheme : public TextsFit, public ::testing::WithParamInterface<SchemeRow> {
protected:
    Form1L& landingIn(int scheme)
    {
        Form1L& f = ui::form<Form1L>();
        App().FormInUse = "Landing";
        App().SchemeFont = scheme::FontScheme(scheme);
        f.DoSchemeFont();
        f.show();
        return f;
    }
    static void compute(Form1L& f, int n, const char* runwayLength, const char* weight)
    {
        for (int k = 1; k <= item::Count; ++k) f.inputs(n)(k).setText(landingItems[k]);
        f.inputs(n)(3).setText(runwayLength);
        f.inputs(n)(15).setText(weight);
        f.runwayList(n).setListIndex(0);
        f.goButton(n).click();
        QApplication::processEvents();
    }
};

TEST_P(LandingScheme, TwoLineWarningShowsWhole)
{
    Form1L& f = landingIn(GetParam().code);
    f.Command2.click();
    f.Command4.click();
    // Case 3's own distances, which the aircraft's charts leave unset, pass, and so do the dry
    // distances it checks as cases 1 and 2 do: the weight and the runway-length warnings then
    // share the label.
    const landing::Calculator saved = landing::WindowCalculator();
    landing::WindowCalculator() = [saved](perf::Engine& e) {
        saved(e);
        e.Over50RevVref10 = e.Over50NoRevVref10 = 1000;
        e.DryLandDist = e.DryLandDistFlapsUp = 1000;
    };
    compute(f, 3, "2000", "13000");
    landing::WindowCalculator() = saved;
    ASSERT_EQ(f.LabelWarning3.caption(), "Weight > 12500 lbs!\r\nLand. Dist. Exceeds Rwy. Length!");
    const QStringList cut = cutIn(f);
    EXPECT_TRUE(cut.isEmpty()) << report(cut);
}

TEST_P(LandingScheme, LongResultBoxShowsItsScrollBar)
{
    Form1L& f = landingIn(GetParam().code);
    QStringList hidden;
    for (int n = 1; n <= 3; ++n) {
        if (n > 1) (n == 2 ? f.Command2 : f.Command4).click();
        compute(f, n, "6000", "12000");
        for (ui::TextBox* box : {&f.resultBoxA(n), &f.resultBoxB(n)}) {
            auto* edit = qobject_cast<QPlainTextEdit*>(box->widget());
            ASSERT_NE(edit, nullptr);
            // Lines below the box with no scroll bar to reach them.
            const QScrollBar* bar = edit->verticalScrollBar();
            if (bar->maximum() > 0 && !bar->isVisibleTo(f.window()))
                hidden << QStringLiteral("case %1 %2: %3 lines hidden").arg(n).arg(box->name()).arg(bar->maximum());
        }
    }
    EXPECT_TRUE(hidden.isEmpty()) << report(hidden);
}

INSTANTIATE_TEST_SUITE_P(Schemes, LandingScheme,
                         ::testing::Values(SchemeRow{0, "Original"}, SchemeRow{10, "OriginalBold"},
                                           SchemeRow{1, "Small"}, SchemeRow{11, "SmallBold"},
                                           SchemeRow{2, "Medium"}, SchemeRow{12, "MediumBold"},
                                           SchemeRow{3, "Large"}, SchemeRow{13, "LargeBold"}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
