#include "windows/options/formoptions.h"

#include "core/appstate.h"
#include "windows/cases/casewindows.h"
#include "windows/options/columncolors.h"
#include "windows/presentation/services.h"
#include "windows/ui/geometry.h"
#include "windows/ui/seams.h"

#include <QEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {

constexpr ui::Color blue = 0xFF0000;

constexpr int arrowPointer = 1;
constexpr int sizePointer = 5;

// Which colour variables each swatch stands for: background, text.
using ColorVar = ui::Color FormOptions::*;
struct SwatchPair {
    ColorVar back;
    ColorVar fore;
};
const SwatchPair swatchPairs[16] = {
    {nullptr, nullptr},
    {&FormOptions::Color01, &FormOptions::Color05}, {&FormOptions::Color02, &FormOptions::Color05},
    {&FormOptions::Color03, &FormOptions::Color05}, {&FormOptions::Color04, &FormOptions::Color07},
    {&FormOptions::Color05, &FormOptions::Color01}, {&FormOptions::Color06, &FormOptions::Color05},
    {&FormOptions::Color07, &FormOptions::Color05}, {&FormOptions::Color08, &FormOptions::Color01},
    {&FormOptions::Color09, &FormOptions::Color05}, {&FormOptions::Color10, &FormOptions::Color01},
    {&FormOptions::Color11, &FormOptions::Color01}, {&FormOptions::Color12, &FormOptions::Color05},
    {&FormOptions::Color13, &FormOptions::Color01}, {&FormOptions::Color14, &FormOptions::Color01},
    {&FormOptions::Color15, &FormOptions::Color05},
};

ui::FontSpec font(const char* face, double size, bool bold)
{
    ui::FontSpec f;
    f.name = QString::fromLatin1(face);
    f.size = size;
    f.bold = bold;
    return f;
}

cases::CaseColours& colours() { return cases::caseColours(); }

// The case window in use, which opened the dialog; none when FormInUse names another window.
std::optional<MainWindow> caseWindowInUse()
{
    const std::optional<MainWindow> w = WindowInUse(App());
    if (w == MainWindow::Takeoff || w == MainWindow::Landing) return w;
    return std::nullopt;
}

// The mouse on the drag surfaces moves the dialog; on Frame2 it does nothing (it must not
// reach the font frame behind it).
class DragFilter : public QObject {
public:
    DragFilter(FormOptions& dialog, std::vector<QWidget*> surfaces, QWidget* inert)
        : m_dialog(dialog), m_surfaces(std::move(surfaces)), m_inert(inert)
    {
        for (QWidget* w : m_surfaces) w->installEventFilter(this);
        m_inert->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        const QEvent::Type t = e->type();
        if (t != QEvent::MouseButtonPress && t != QEvent::MouseMove && t != QEvent::MouseButtonRelease &&
            t != QEvent::MouseButtonDblClick)
            return false;
        if (watched == m_inert) return true;
        if (std::find(m_surfaces.begin(), m_surfaces.end(), watched) == m_surfaces.end()) return false;
        const QPointF p = static_cast<QMouseEvent*>(e)->position();
        const double x = ui::pixelsToTwips(static_cast<int>(std::lround(p.x())));
        const double y = ui::pixelsToTwips(static_cast<int>(std::lround(p.y())));
        ui::runGuarded([&] {
            if (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick) m_dialog.Drag_MouseDown(x, y);
            else if (t == QEvent::MouseMove) m_dialog.Drag_MouseMove(x, y);
            else m_dialog.Drag_MouseUp();
        });
        return true;
    }

private:
    FormOptions& m_dialog;
    std::vector<QWidget*> m_surfaces;
    QWidget* m_inert;
};

}  // namespace

FormOptions::FormOptions() : ui::Form("FormOptions")
{
    setCaption(QStringLiteral("Options"));
    // Fixed single border without minimise, maximise or close button, and no system menu.
    setWindowKind(ui::WindowKind::FixedSingle);
    window()->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setEscapeButton(&CommandCancel);
    // The size only: the desktop places the dialog where it places new windows.
    window()->resize(ui::twipsToPixels(6105), ui::twipsToPixels(5985));

    Label4.move(150, 60, 5775, 375);
    Label4.setFont(font("MS Sans Serif", 12, true));
    FrameFonts.move(2520, 480, 3255, 1875);
    Label3.move(795, 240, 1395, 255);
    Label3.setFont(font("Verdana", 9.75, true));
    Label3.setForeColor(blue);
    const double sizeTops[] = {660, 960, 1260, 1560};
    for (int i = 0; i < 4; ++i) {
        ui::OptionButton& option = *sizeOptions()[i].option;
        option.move(150, sizeTops[i], 1335, 255);
        option.setFont(font("MS Sans Serif", 9.75, true));
        option.onClick = [this, size = sizeOptions()[i].size] { SizeOption_Click(size); };
    }
    Frame2.move(1680, 660, 1455, 975);
    Frame2.setBorder(false);
    OptionRegular.move(120, 240, 1215, 255);
    OptionBold.move(120, 540, 1215, 255);
    for (ui::OptionButton* o : {&OptionRegular, &OptionBold}) o->setFont(font("MS Sans Serif", 9.75, true));

    Frame1.move(120, 500, 2235, 1275);
    Frame1.setVisible(false);
    Label1.move(130, 220, 1935, 255);
    Label1.setFont(font("Verdana", 9.75, true));
    Label1.setForeColor(blue);
    OptionLandscape.move(420, 540, 1455, 255);
    OptionPortrait.move(420, 840, 1455, 255);
    for (ui::OptionButton* o : {&OptionLandscape, &OptionPortrait}) o->setFont(font("MS Sans Serif", 9.75, true));
    OptionLandscape.onClick = [this] { OrientationOption_Click(scheme::Landscape); };
    OptionPortrait.onClick = [this] { OrientationOption_Click(scheme::Portrait); };

    Frame3.move(120, 2520, 4320, 3135);
    Label2.move(120, 180, 2595, 315);
    Label2.setFont(font("MS Sans Serif", 9.75, true));
    Label2.setForeColor(blue);
    for (int n = 1; n <= 15; ++n) {
        m_pictures[n] = std::make_unique<options::Swatch>(Frame3, QStringLiteral("Picture%1").arg(n));
        m_pictures[n]->setWidth(800);
        m_pictures[n]->setHeight(400);
        m_pictures[n]->onClick = [this, n] { Picture_Click(n); };
    }
    // The design's fills; the button-face swatch keeps the default fill of a picture box.
    const ui::Color designFills[16] = {0,        0xFFFFFF, 0xDBEDF4, ui::vbButtonFace, 0x808080, 0,
                                       0xFAF4DA, 0xC9F9FA, 0x423F1C, 0xECECFF,        0x404080, 0x4A2B13,
                                       0x99B3C6, 0x556671, 0x0C2141, 0xB3C8C5};
    for (int n = 1; n <= 15; ++n) Picture(n).setBackColor(designFills[n]);

    CommandInvert.move(1620, 1980, 1215, 315);
    CommandInvert.setBackColor(0xA79585);
    CommandInvert.setFont(font("MS Sans Serif", 8.25, true));
    CommandCancelInvert.move(1620, 2400, 1215, 315);
    CommandCancelInvert.setBackColor(0xC9F9FA);
    CommandSave.move(4750, 3800, 975, 450);
    CommandCancel.move(4740, 4500, 975, 450);
    for (ui::CommandButton* b : {&CommandSave, &CommandCancel}) b->setFont(font("MS Sans Serif", 9.75, true));

    CommandSave.onClick = [this] { CommandSave_Click(); };
    CommandCancel.onClick = [this] { CommandCancel_Click(); };
    CommandInvert.onClick = [this] { CommandInvert_Click(); };
    CommandCancelInvert.onClick = [this] { CommandCancelInvert_Click(); };

    m_tabOrder = {&OptionOriginal, &OptionSmall, &OptionMedium, &OptionLarge, &OptionRegular, &OptionBold,
                  &OptionLandscape, &OptionPortrait};
    for (int n = 1; n <= 15; ++n) m_tabOrder.push_back(&Picture(n));
    for (ui::Control* c : {&CommandInvert, &CommandCancelInvert, &CommandSave, &CommandCancel})
        m_tabOrder.push_back(static_cast<ui::Control*>(c));
    applyTabOrder();

    m_dragFilter = std::make_unique<DragFilter>(
        *this,
        std::vector<QWidget*>{clientWidget(), Frame3.widget(), FrameFonts.widget(), Label2.widget(), Label3.widget(),
                              Label4.widget(), Frame1.widget(), Label1.widget()},
        Frame2.widget());
}

FormOptions::~FormOptions() = default;

options::Swatch& FormOptions::Picture(int n) { return *m_pictures.at(static_cast<std::size_t>(n)); }

// A swatch is said by the colours it gives the case windows, as the pilot sees it: a reader
// that heard "Form Background Color 4" could not tell which to choose.
QString FormOptions::colourName(ui::Color c) const
{
    const std::pair<ColorVar, const char*> names[] = {
        {&FormOptions::Color01, "White"},      {&FormOptions::Color02, "Cream"},     {&FormOptions::Color03, "Light Grey"},
        {&FormOptions::Color04, "Grey"},  {&FormOptions::Color05, "Black"},     {&FormOptions::Color06, "Light Blue"},
        {&FormOptions::Color07, "Light Yellow"}, {&FormOptions::Color08, "Dark Teal"}, {&FormOptions::Color09, "Light Pink"},
        {&FormOptions::Color10, "Dark Red"},   {&FormOptions::Color11, "Navy Blue"}, {&FormOptions::Color12, "Tan"},
        {&FormOptions::Color13, "Grey Brown"}, {&FormOptions::Color14, "Dark Brown"}, {&FormOptions::Color15, "Grey Green"},
    };
    for (const auto& [var, name] : names)
        if (this->*var == c) return QString::fromLatin1(name);
    return QStringLiteral("#%1").arg(ui::toQColor(c).name().mid(1).toUpper());
}

void FormOptions::nameSwatches()
{
    for (int n = 1; n <= 15; ++n)
        Picture(n).setAccessibleName(colourName(swatchFore(n)) + QStringLiteral(" on ") + colourName(swatchBack(n)));
}

ui::Color FormOptions::swatchBack(int n) const { return this->*swatchPairs[n].back; }
ui::Color FormOptions::swatchFore(int n) const { return this->*swatchPairs[n].fore; }

void FormOptions::Form_Load()
{
    AppState& s = App();
    ColorChanged = false;
    // The opener is disabled while the dialog is open.
    ui::Form* opener = cases::caseWindows().caseWindowInUse();
    if (opener) setOwner(opener);

    const int column = s.ColumnNo;
    if (opener && CaseNumber(column)) {
        const cases::ColourPair panel = colours().casePanelColours(*caseWindowInUse(), column);
        DumColor = panel.back;
        DumForeColor = panel.fore;
        Label4.setCaption(
            QStringLiteral("%1 - %2 Form Options").arg(QString::fromStdString(s.FormInUse)).arg(column));
    }
    TempPozadina = DumColor;
    TempPrednja = DumForeColor;

    // Taken before the presets below can change the codes, so that Cancel restores them.
    DumSchemeForm = s.SchemeForm;
    DumSchemeFont = s.SchemeFont;

    // The options show the scheme in force, the pilot's saved one also while the terms of use
    // are shown at each start: the start-up display values are the start's alone.
    using scheme::Size;
    if (scheme::isBold(s.SchemeFont)) OptionBold.setValue(true);
    if (scheme::isFontScheme(s.SchemeFont) && !scheme::isBold(s.SchemeFont)) OptionRegular.setValue(true);
    // Each test reads the scheme afresh: a selection's click writes it back.
    if (scheme::hasSize(s.SchemeFont, Size::Original)) OptionOriginal.setValue(true);
    if (scheme::hasSize(s.SchemeFont, Size::Small)) OptionSmall.setValue(true);
    if (scheme::hasSize(s.SchemeFont, Size::Medium)) OptionMedium.setValue(true);
    if (scheme::hasSize(s.SchemeFont, Size::Large)) OptionLarge.setValue(true);
    if (s.SchemeForm == scheme::Landscape) OptionLandscape.setValue(true);
    if (s.SchemeForm == scheme::Portrait) OptionPortrait.setValue(true);

    Color01 = 0xFFFFFF;
    Color02 = 0xDBEDF4;
    Color03 = ui::vbButtonFace;
    Color04 = 0x808080;
    Color05 = 0;
    Color06 = 0xFAF4DA;
    Color07 = 0xC9F9FA;
    Color08 = 0x423F1C;
    Color09 = 0xECECFF;
    Color10 = 0x404080;
    Color11 = 0x4A2B13;
    Color12 = 0x99B3C6;
    Color13 = 0x556671;
    Color14 = 0x0C2141;
    Color15 = 0xB3C8C5;
    nameSwatches();
    for (int n = 1; n <= 15; ++n) {
        options::Swatch& p = Picture(n);
        const int row = (n - 1) / 5;
        const int place = (n - 1) % 5;
        p.move(100 + 800 * place, 500 + 400 * row);
        p.setBackColor(swatchBack(n));
    }
    for (int n = 1; n <= 15; ++n) {
        if (Picture(n).backColor() == DumColor) {
            moveToFrontOfTabOrder(&Picture(n));
            break;
        }
    }

    if (s.NightView) doCommandInvertBlack();
    else SaveColorsBeforeNite();
}

void FormOptions::Form_StateChange(int previousState)
{
    (void)previousState;
    if (windowState() != ui::vbMinimized) return;
    // After the desktop has finished minimising it, which a change made inside its own
    // report would undo.
    QTimer::singleShot(0, window(), [this] {
        if (windowState() == ui::vbMinimized) {
            setWindowState(ui::vbNormal);
            show();
        }
    });
}

void FormOptions::Form_QueryUnload(int& cancel, int unloadMode)
{
    // Its buttons are what enable the opener again: a close by other means would leave the
    // opener disabled for good. The desktop's close (a window manager may draw a close button
    // whatever the dialog asks, and Alt+F4 closes it anyway) is Cancel, which closes it.
    if (unloadMode == ui::vbFormCode) return;
    cancel = 1;
    if (unloadMode == ui::vbFormControlMenu) CommandCancel_Click();
}

// ---------------------------------------------------------------- options

std::array<FormOptions::SizeOption, 4> FormOptions::sizeOptions()
{
    using scheme::Size;
    return {{{&OptionOriginal, Size::Original}, {&OptionSmall, Size::Small}, {&OptionMedium, Size::Medium},
             {&OptionLarge, Size::Large}}};
}

void FormOptions::SizeOption_Click(scheme::Size size)
{
    App().SchemeFont = scheme::fontScheme(size, !OptionRegular.value());
}

void FormOptions::OrientationOption_Click(scheme::FormOrientation orientation)
{
    App().SchemeForm = orientation;
    colours().applyFontScheme(MainWindow::Takeoff);
}

void FormOptions::Picture_Click(int n)
{
    const AppState& s = App();
    if (s.NightView) return;
    TempPozadina = swatchBack(n);
    TempPrednja = swatchFore(n);
    // The preview paints the shown case of both windows; Cancel gives each back its own colours.
    if (!m_beforePreview && CaseNumber(s.ColumnNo))
        m_beforePreview = PreviewedColours{s.ColumnNo, colours().caseColours(MainWindow::Takeoff, s.ColumnNo),
                                           colours().caseColours(MainWindow::Landing, s.ColumnNo)};
    ColorChanged = true;
    ApplyColumnColors(s.ColumnNo, TempPozadina, TempPrednja);
    for (int k = 1; k <= 15; ++k) Picture(k).setBorderStyle(k == n ? options::FixedSingle : options::NoBorder);
}

// ---------------------------------------------------------------- buttons

void FormOptions::CommandSave_Click()
{
    AppState& s = App();
    const bool keepNight = s.NightView && !ColorChanged;
    if (keepNight) {
        doCommandInvertBlack();
    } else {
        // The warning labels take the pair with the other colour targets, then their own text colour.
        ApplyColumnColors(s.ColumnNo, TempPozadina, TempPrednja);
        if (CaseNumber(s.ColumnNo)) {
            colours().colourWarning(MainWindow::Takeoff, s.ColumnNo);
            // The landing warning, too, keeps its red or green in any text colour chosen.
            colours().colourWarning(MainWindow::Landing, s.ColumnNo);
        }
    }

    if (OptionLandscape.value()) s.SchemeForm = scheme::Landscape;
    if (OptionPortrait.value()) s.SchemeForm = scheme::Portrait;
    for (const SizeOption& o : sizeOptions()) {
        if (!o.option->value()) continue;
        if (OptionRegular.value()) s.SchemeFont = scheme::fontScheme(o.size, false);
        else if (OptionBold.value()) s.SchemeFont = scheme::fontScheme(o.size, true);
    }

    colours().applyFontScheme(WindowInUse(s) == MainWindow::Takeoff ? MainWindow::Takeoff : MainWindow::Landing);

    // In night view the pending pair is the night colouring, not a choice: the stored day
    // colours of the case stay as they are, so Day View can give them back.
    if (!s.NightView && CaseNumber(s.ColumnNo)) {
        s.ColumnBackColor[s.ColumnNo] = TempPozadina;
        s.ColumnForeColor[s.ColumnNo] = TempPrednja;
    }
    if (keepNight) doCommandInvertBlack();

    presentation::appServices().saveSettings();
    enableOpener();
    closeDialog();
}

void FormOptions::CommandCancel_Click()
{
    AppState& s = App();
    if (!s.NightView && CaseNumber(s.ColumnNo)) {
        // A preview painted the shown case of both windows: each gets back what it had.
        if (m_beforePreview) {
            colours().restoreCaseColours(MainWindow::Takeoff, m_beforePreview->column, m_beforePreview->takeoff);
            colours().restoreCaseColours(MainWindow::Landing, m_beforePreview->column, m_beforePreview->landing);
        }
        if (const std::optional<MainWindow> opener = caseWindowInUse()) {
            if (!m_beforePreview) colours().paintCase(*opener, s.ColumnNo, {DumColor, DumForeColor});
            // A red limiting factor must not turn the panel's text colour.
            colours().colourWarning(*opener, s.ColumnNo);
        }
    }
    // The size and orientation chosen are given up in night view too; otherwise they would
    // come in at the next page click and be saved.
    s.SchemeForm = DumSchemeForm;
    s.SchemeFont = DumSchemeFont;
    colours().applyFontScheme(MainWindow::Takeoff);
    if (s.NightView) doCommandInvertBlack();
    enableOpener();
    closeDialog();
}

void FormOptions::CommandInvert_Click()
{
    AppState& s = App();
    // A size chosen without Save is given up, as Cancel gives it up: it would otherwise stand
    // in the codes without being applied, come in at the next page click and be saved.
    if (s.SchemeFont != DumSchemeFont || s.SchemeForm != DumSchemeForm) {
        s.SchemeForm = DumSchemeForm;
        s.SchemeFont = DumSchemeFont;
        colours().applyFontScheme(MainWindow::Takeoff);
    }
    doCommandInvertBlack();
    s.NightView = true;
    enableOpener();
    closeDialog();
}

void FormOptions::CommandCancelInvert_Click()
{
    AppState& s = App();
    if (!s.NightView) return;
    s.NightView = false;
    doCommandCancelInvertBlack();
    if (CaseNumber(s.ColumnIndex + 1)) {
        TempPozadina = s.ColumnBackColor[s.ColumnIndex + 1];
        TempPrednja = s.ColumnForeColor[s.ColumnIndex + 1];
    }
    for (int k = 1; k <= 3; ++k) colours().paintTakeoffBleedAir(k, {s.ColumnBackColor[k], s.ColumnForeColor[k]});
    CommandSave_Click();
}

void FormOptions::enableOpener()
{
    if (ui::Form* opener = cases::caseWindows().caseWindowInUse()) opener->setEnabled(true);
}

void FormOptions::closeDialog() { unload(ui::vbFormCode); }

// ---------------------------------------------------------------- drag to move

void FormOptions::Drag_MouseDown(double x, double y)
{
    XX = static_cast<int>(std::lround(x));
    YY = static_cast<int>(std::lround(y));
    Dn = true;
    setMousePointer(sizePointer);
}

void FormOptions::Drag_MouseMove(double x, double y)
{
    const double left = std::round(ui::pixelsToTwips(window()->x()));
    const double top = std::round(ui::pixelsToTwips(window()->y()));
    if (Dn) move(x - XX + left, y - YY + top);
}

void FormOptions::Drag_MouseUp()
{
    Dn = false;
    setMousePointer(arrowPointer);
}

void FormOptions::setMousePointer(int code)
{
    m_mousePointer = code;
    if (code == sizePointer) window()->setCursor(Qt::SizeAllCursor);
    else window()->setCursor(Qt::ArrowCursor);
}

// ---------------------------------------------------------------- tab order

void FormOptions::moveToFrontOfTabOrder(ui::Control* c)
{
    auto it = std::find(m_tabOrder.begin(), m_tabOrder.end(), c);
    if (it == m_tabOrder.end()) return;
    m_tabOrder.erase(it);
    m_tabOrder.insert(m_tabOrder.begin(), c);
    applyTabOrder();
}

void FormOptions::applyTabOrder()
{
    for (std::size_t i = 0; i < m_tabOrder.size(); ++i) {
        m_tabOrder[i]->setTabIndex(static_cast<int>(i));
        if (i > 0) QWidget::setTabOrder(m_tabOrder[i - 1]->widget(), m_tabOrder[i]->widget());
    }
}
