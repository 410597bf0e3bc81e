// The small and medium layouts of the weight-and-balance window, its day and night colours,
// the Resize handling and the scrolling of the page.
#include "windows/weightbalance/form1wb.h"

#include "core/appstate.h"
#include "core/numbers.h"
#include "windows/ui/colors.h"
#include "windows/ui/geometry.h"
#include "windows/ui/stdtext.h"

#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {

struct Layout {
    ui::FontSpec font;
    double minWidth, minHeight, width, height;
    double graphLeft;
    double rowHeight, labelWidth, boxWidth;
    double stationFrameWidth, bowFrameWidth, bowLabelHeight, bowBoxTop, bowBoxLeft;
    double weightsWidth, weightsHeight, weightLabelHeight, weightLabelWidth;
    const char* weightCaptions[3];
    double resultTops[3];
    double resultLeft, resultHeight, resultWidth;
    double fuelWidth, fuelHeight, fuelLabelWidth;
    const char* fuel2Caption;
    double fuelBoxLeft, fuelBoxWidth;
    double densityTopFromBottom, densityLeftFromFuel, densityHeight, densityWidth, comboTopFromBottom;
    double warningWidth, warningHeight;
};

const Layout smallLayout{
    {QStringLiteral("MS Sans Serif"), 8, false},
    8600, 7900, 8600, 7900,
    3000,
    285, 1900, 900,
    2900, 2600, 200, 240, 1500,
    2620, 1170, 195, 1815,
    {"Takeoff Wgt.      (lb)", "Landing Wgt.     (lb)", "Zero Fuel Wgt.   (lb)"},
    {190, 490, 800},
    1650, 285, 900,
    2350, 900, 1370,
    "Fuel Burned  (lb)",
    1400, 900,
    100, 30, 295, 1570, 40,
    3000, 330,
};

const Layout mediumLayout{
    {QStringLiteral("Verdana"), 10, true},
    10200, 8000, 10200, 9000,
    4000,
    325, 2500, 1200,
    3830, 2900, 250, 200, 1700,
    3150, 1250, 295, 2400,
    {"Takeoff Wgt.    (lb)", "Landing Wgt.   (lb)", "Zero Fuel Wgt.(lb)"},
    {190, 520, 840},
    2100, 325, 1000,
    2480, 1300, 1815,
    "Taxi Fuel..........",
    1450, 950,
    -500, -3000, 475, 1670, -480,
    3300, 400,
};

// Twips: the lowest the pilot can drag the window, whose page then scrolls.
constexpr double PilotsLowestHeight = 4000;

const Layout& layoutOf(bool medium) { return medium ? mediumLayout : smallLayout; }

double bottom(const ui::Control& c) { return c.top() + c.height(); }
double right(const ui::Control& c) { return c.left() + c.width(); }

}  // namespace

// A size set by code that changes the window raises its Resize event at once; the same size
// raises nothing.
void Form1WB::setFormWidth(double twips)
{
    if (width() == twips) return;
    markSizeRequested();
    setWidth(twips);
    Form_Resize();
}

void Form1WB::setFormHeight(double twips)
{
    if (height() == twips) return;
    markSizeRequested();
    setHeight(twips);
    Form_Resize();
}

void Form1WB::MakeWBFormsSmall() { layout(false); }
void Form1WB::MakeWBFormsMedium() { layout(true); }

void Form1WB::layout(bool medium)
{
    if (windowState() == ui::vbMaximized) return;
    m_mediumLayout = medium;
    sizeWindowAndPage(medium);
    placeStationRows(medium);
    placeBOWAndButtons(medium);
    placeWeightsAndFuel(medium);
    setLayoutFonts(medium);

    DrawEnvelop1();
    DrawWeightLines1();
    LoadCurrentSettings();
    applyColours(App().NightView);
    markResults();

    if (medium) {
        LabelWhatConfig.setTop(bottom(FrameFuel1) + 200);
        LabelWhatConfig.setLeft(FrameFuel1.left() + 300);
    }
    pageHeightAndScrollBar();
}

// The window's size and least size, the page, the graph's frame and the scroll bar.
void Form1WB::sizeWindowAndPage(bool medium)
{
    AppState& s = App();
    const Layout& L = layoutOf(medium);
    s.FormMinWidth = static_cast<int>(L.minWidth);
    s.FormMinHeight = static_cast<int>(L.minHeight);
    // The window system stops the pilot's drags at the page's width (the page scrolls up and
    // down, not sideways) and at a height that keeps a few rows of it in view; the window
    // never resizes itself during a drag.
    setMinimumSize(L.minWidth, PilotsLowestHeight);
    setFormWidth(L.width);
    setFormHeight(L.height);

    Frame1.setLeft(0);
    Frame1.setHeight(height() - 800);
    Frame1.setWidth(width() - VScroll1.width() - 200);
    // The medium layout never makes the page lower than this; the small one fits it to the
    // stations.
    m_pageFloor = medium ? Frame1.height() : 0;

    FrameCGenv1.setTop(90);
    FrameCGenv1.setHeight(medium ? 0.7 * Frame1.height() : 5500);
    FrameCGenv1.setLeft(L.graphLeft);
    FrameCGenv1.setWidth(Frame1.width() - FrameCGenv1.left() - 10);
    if (medium) FrameFuel1.setHeight(1300);

    VScroll1.setHeight(height() - 800);
    VScroll1.setLeft(Frame1.left() + Frame1.width() + 20);
    VScroll1.setSmallChange(100);
    VScroll1.setLargeChange(1000);
    VScroll1.setMin(0);
}

// The seat and baggage rows, one under the other, and their frames.
void Form1WB::placeStationRows(bool medium)
{
    const Layout& L = layoutOf(medium);
    const double h = L.rowHeight;
    auto row = [&](ui::Label& label, ui::TextBox& box, int i) {
        const double top = 200 + (i - 1) * (h + 10);
        label.setBorder(true);
        label.setBackColor(ui::vbTitleBarText);
        label.move(50, top, L.labelWidth, h);
        box.move(50 + L.labelWidth + 10, top, L.boxWidth, h);
        box.setAlignment(ui::AlignRight);
    };
    for (int i = 1; i <= MaxSeats; ++i) row(LabelSeat1(i), TextSeat1(i), i);
    for (int j = 1; j <= MaxBaggs; ++j) row(LabelBagg1(j), TextBagg1(j), j);

    FrameLoad1.setLeft(50);
    FrameLoad1.setWidth(L.stationFrameWidth);
    FrameBags1.setLeft(50);
    FrameBags1.setWidth(L.stationFrameWidth);
    sizeStationFrames();
}

// The B.O.W. and its arm, and the Clear and Go buttons.
void Form1WB::placeBOWAndButtons(bool medium)
{
    const Layout& L = layoutOf(medium);
    FrameBOW.move(250, 500, L.bowFrameWidth, 855);
    LabelBOW.move(150, 240, 1400, L.bowLabelHeight);
    LabelBOWarm.move(150, 525, 1400, L.bowLabelHeight);
    TextBOW.move(L.bowBoxLeft, L.bowBoxTop, 1000, 285);
    TextBOWarm.move(L.bowBoxLeft, 530, 1000, 285);

    CommandClear1.setTop(100);
    CommandClear1.setLeft(1100);
    CommandGo1.setTop(100);
    CommandGo1.setLeft(right(CommandClear1) + 250);
}

// The weights found under the graph, the fuel beside them with its density, and the warning.
void Form1WB::placeWeightsAndFuel(bool medium)
{
    const Layout& L = layoutOf(medium);
    FrameWeights1.setWidth(L.weightsWidth);
    FrameWeights1.setHeight(L.weightsHeight);
    FrameWeights1.setLeft(Frame1.width() - FrameWeights1.width() - 100);
    FrameWeights1.setTop(FrameCGenv1.height() + 150);
    ui::Label* weightLabels[] = {&Label1, &Label2, &Label3};
    ui::TextBox* resultBoxes[] = {&TextTOW, &TextLndW, &TextZFW};
    const double labelTops[] = {290, 560, 860};
    for (int k = 0; k < 3; ++k) {
        weightLabels[k]->move(50, labelTops[k], L.weightLabelWidth, L.weightLabelHeight);
        weightLabels[k]->setCaption(QString::fromLatin1(L.weightCaptions[k]));
        resultBoxes[k]->move(L.resultLeft, L.resultTops[k], L.resultWidth, L.resultHeight);
    }

    FrameFuel1.setWidth(L.fuelWidth);
    FrameFuel1.setHeight(L.fuelHeight);
    FrameFuel1.setLeft(FrameWeights1.left() - FrameFuel1.width() - 50);
    FrameFuel1.setTop(FrameWeights1.top());
    LabelFuel1.move(50, 240, L.fuelLabelWidth, 295);
    LabelFuel2.move(50, 550, L.fuelLabelWidth, 295);
    LabelFuel2.setCaption(QString::fromLatin1(L.fuel2Caption));
    TextFuel1.move(L.fuelBoxLeft, 240, L.fuelBoxWidth, 285);
    TextFuel2.move(L.fuelBoxLeft, 525, L.fuelBoxWidth, 285);
    if (medium) {
        LabelFuel3.move(50, 835, L.fuelLabelWidth, 295);
        LabelFuel3.setCaption("Trip Fuel..........");
        TextFuel3.move(L.fuelBoxLeft, 810, L.fuelBoxWidth, 285);
    }

    placeDensityList();

    LabelWarning.setWidth(L.warningWidth);
    LabelWarning.setHeight(L.warningHeight);
}

// Fonts: the layout font everywhere it applies, with the exceptions of each layout.
void Form1WB::setLayoutFonts(bool medium)
{
    const Layout& L = layoutOf(medium);
    std::vector<ui::Control*> fonted;
    for (int i = 1; i <= MaxSeats; ++i) {
        fonted.push_back(&LabelSeat1(i));
        fonted.push_back(&TextSeat1(i));
    }
    for (int j = 1; j <= MaxBaggs; ++j) {
        fonted.push_back(&LabelBagg1(j));
        fonted.push_back(&TextBagg1(j));
    }
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &LabelBOW, &LabelBOWarm, &TextBOW, &TextBOWarm, &Label1, &Label2, &Label3, &TextTOW, &TextLndW,
             &TextZFW, &LabelFuel1, &LabelFuel2, &TextFuel1, &TextFuel2, &TextFuel3, &LabelFuelD, &Combo1})
        fonted.push_back(c);
    if (medium) fonted.push_back(&LabelFuel3);
    for (ui::Control* c : fonted) c->setFont(L.font);
    for (ui::TextBox* t : boxes()) FitText(*t);
    if (medium) {
        for (int j = 1; j <= MaxBaggs; ++j) LabelBagg1(j).setFontSize(9);
        for (ui::Label* l : {&LabelFuel2, &LabelFuel3}) {
            l->setFontName(QStringLiteral("Verdana"));
            l->setFontSize(8);
        }
    }
    ui::FontSpec warning = LabelWarning.font();
    warning.name = L.font.name;
    warning.size = L.font.size + 4;
    warning.bold = true;
    LabelWarning.setFont(warning);
}

// Which rows exist is the cabin's, never the layout's: this runs whenever the counts are
// taken, also while the window is maximized (where a layout places and sizes nothing), so
// that every station Go reads has a row the pilot sees and can scroll to.
void Form1WB::ArrangeStations()
{
    const AppState& s = App();
    sizeStationFrames();
    placeDensityList();
    // A row shown now takes the colours of the view in force, as the layout gives them.
    const bool night = s.NightView;
    for (int i = 1; i <= s.NumSeats && i <= MaxSeats; ++i)
        for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelSeat1(i), &TextSeat1(i)}) {
            c->setBackColor(night ? 0x323232 : 0xFFFFFF);
            c->setForeColor(night ? 0xFFFFFF : 0x0);
        }
    for (int j = 1; j <= s.NumBaggs && j <= MaxBaggs; ++j)
        for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelBagg1(j), &TextBagg1(j)}) {
            c->setBackColor(night ? 0x323232 : 0xFFFFFF);
            c->setForeColor(night ? 0xFFFFFF : 0x0);
        }
    markTailconeRow();
    markResults();
    pageHeightAndScrollBar();
}

// The rows of the stations in use shown, the others hidden; the seat frame as high as its
// rows, the baggage frame below it.
void Form1WB::sizeStationFrames()
{
    const AppState& s = App();
    const double h = (m_mediumLayout ? mediumLayout : smallLayout).rowHeight;
    for (int i = 1; i <= MaxSeats; ++i) {
        LabelSeat1(i).setVisible(i <= s.NumSeats);
        TextSeat1(i).setVisible(i <= s.NumSeats);
    }
    FrameLoad1.setTop(bottom(FrameBOW) + 70);
    FrameLoad1.setHeight((h + 8) * std::max(0, s.NumSeats) + 300);
    for (int j = 1; j <= MaxBaggs; ++j) {
        LabelBagg1(j).setVisible(j <= s.NumBaggs);
        TextBagg1(j).setVisible(j <= s.NumBaggs);
    }
    FrameBags1.setTop(bottom(FrameLoad1) + (s.NumSeats + s.NumBaggs <= 15 ? 270 : 70));
    FrameBags1.setHeight((h + 5) * std::max(0, s.NumBaggs) + 300);
}

void Form1WB::placeDensityList()
{
    const bool medium = m_mediumLayout;
    const Layout& L = medium ? mediumLayout : smallLayout;
    LabelFuelD.move(FrameFuel1.left() + L.densityLeftFromFuel, bottom(FrameFuel1) + L.densityTopFromBottom,
                    L.densityWidth, L.densityHeight);
    Combo1.setTop(bottom(FrameFuel1) + L.comboTopFromBottom);
    Combo1.setWidth(700);
    Combo1.setLeft(right(LabelFuelD) + 20);
    if (Combo1.height() == 0) Combo1.setHeight(315);
    // In the medium layout the density label and list stand left of the fuel frame, over the
    // station column; a baggage frame reaching down to them would lie hidden under them, so
    // they move below the weights frame, in the column on the right.
    if (medium && bottom(FrameBags1) > LabelFuelD.top() && right(LabelFuelD) > FrameBags1.left()) {
        LabelFuelD.move(FrameWeights1.left(), bottom(FrameFuel1) + 100);
        Combo1.move(right(LabelFuelD) + 20, LabelFuelD.top() + 20);
    }
}

void Form1WB::pageHeightAndScrollBar()
{
    Frame1.setHeight(std::max(bottom(FrameBags1) + 300, m_pageFloor));
    if (Frame1.height() < 7100) Frame1.setHeight(7100);
    if (Frame1.height() - height() + 400 > 0) {
        VScroll1.setVisible(true);
        VScroll1.setHeight(height() - 800);
        VScroll1.setSmallChange(100);
        VScroll1.setLargeChange(1000);
        VScroll1.setMin(0);
        VScroll1.setMax(static_cast<int>(std::nearbyint(std::fabs(Frame1.height() - height()))));
    } else {
        Frame1.setTop(0);
        VScroll1.setVisible(false);
    }
}

void Form1WB::Form_Resize()
{
    if (windowState() == ui::vbMinimized || WBResizing == 1) return;
    adoptDesktopSize();
    // The window's minimum, which the window system knows, holds it as wide as the page: a
    // width set here again would fight the pilot's drag, and the desktop could leave the title
    // bar above the screen.
    if (Frame1.height() - height() + 400 > 0) {
        VScroll1.setVisible(true);
        VScroll1.setHeight(height() - 800);
        VScroll1.setSmallChange(100);
        VScroll1.setLargeChange(1000);
        VScroll1.setMin(0);
        VScroll1.setMax(static_cast<int>(std::nearbyint(std::fabs(Frame1.height() - height()))));
    } else {
        Frame1.setTop(0);
        VScroll1.setVisible(false);
    }
}

void Form1WB::VScroll1_Change()
{
    VScroll1.setSmallChange(100);
    VScroll1.setLargeChange(1000);
    VScroll1.setMin(0);
    VScroll1.setMax(static_cast<int>(std::nearbyint(Frame1.height() - height() + 800)));
    Frame1.setTop(-VScroll1.value());
    // The pilot's scrolling leaves the focus on "<<"; a scroll that brings the focused box
    // into view leaves it in that box.
    if (!m_scrollingToFocus) Command1.setFocus();
}

void Form1WB::scrollIntoView(QWidget* focused)
{
    if (!focused || !VScroll1.visible() || windowState() == ui::vbMinimized) return;
    // Only a control of this window's page; "<<" is where the pilot's own scrolling puts the
    // focus, and bringing it into view would undo that scrolling.
    QWidget* scrollBar = VScroll1.widget();
    if (focused->window() != scrollBar->window()) return;
    QWidget* page = Frame1.widget();
    if (!page->isAncestorOf(focused) || focused == Command1.widget() || Command1.widget()->isAncestorOf(focused))
        return;
    const double top = ui::pixelsToTwips(focused->mapTo(page, QPoint(0, 0)).y());
    const double boxHeight = ui::pixelsToTwips(focused->height());
    const double seen = scaleHeight();
    const double first = -Frame1.top();
    double wanted = first;
    if (top < first) wanted = top;
    else if (top + boxHeight > first + seen) wanted = top + boxHeight - seen;
    if (wanted == first) return;
    const int value = std::max(0, static_cast<int>(std::ceil(wanted)));
    // The range the pilot's first scroll gives (Change), and at least what the box needs.
    VScroll1.setMax(std::max({VScroll1.max(), value,
                              static_cast<int>(std::nearbyint(Frame1.height() - height() + 800))}));
    m_scrollingToFocus = true;
    VScroll1.setValue(value);
    Frame1.setTop(-value);
    m_scrollingToFocus = false;
}

// ---------------------------------------------------------------- colours

void Form1WB::UndoBlackWBcolors()
{
    applyColours(false);
    App().NightView = false;
    markResults();
}

void Form1WB::DoInvertWBcolors()
{
    applyColours(true);
    App().NightView = true;
    markResults();
}

// The row held to the tailcone maximum carries the mark at the right end of its label, which
// gives the mark its room and draws a long name smaller to show it whole; the row's box tells
// a screen reader, and the row and the baggage frame tell it when pointed at.
void Form1WB::markTailconeRow()
{
    const AppState& s = App();
    const wb::TailconePlace tailcone = TailconeShown();
    const QString note = ui::q(wb::TailconeNote(tailcone));
    const double labelWidth = (m_mediumLayout ? mediumLayout : smallLayout).labelWidth;
    const double markWidth = m_mediumLayout ? 900 : 750;
    int marked = 0;
    for (int j = 1; j <= MaxBaggs; ++j) {
        const bool held = j == tailcone.station && tailcone.held() && j <= s.NumBaggs;
        // A row whose arm puts it in the tailcone shares the maximum: it tells so too.
        const bool shares = tailcone.holds(j) && j <= s.NumBaggs;
        if (held) marked = j;
        ui::Label& label = LabelBagg1(j);
        label.setWidth(held ? labelWidth - markWidth : labelWidth);
        label.setShrinkToFit(held);
        const QString name = label.caption();
        label.setToolTip((j == tailcone.station || shares) && !note.isEmpty() ? name + "\n" + note : name);
        wbui::DescribeTailconeRow(TextBagg1(j), shares ? note : QString());
    }
    FrameBags1.setToolTip(note);
    LabelTailcone.setFont({m_mediumLayout ? QStringLiteral("Verdana") : QStringLiteral("MS Sans Serif"), 8, true});
    // Drawn on the colour the row's box has in the view in force (a view being set has set
    // the boxes before it is recorded): a light red on a dark box, a dark red on a light one.
    const ui::Label& row = LabelBagg1(marked ? marked : 1);
    const ui::Color back = TextBagg1(marked ? marked : 1).backColor();
    const bool dark = ui::contrastRatio(ui::toQColor(back), QColor(Qt::black)) < 4.5;
    wbui::ShowTailconeMark(LabelTailcone, marked != 0, row.left() + row.width(), row.top(), markWidth, row.height(),
                           back, dark ? 0x8080FF : 0x0000C0);
    LabelTailcone.setBorder(true);
}

QString wbui::TailconeMarkText()
{
    return QStringLiteral("\u2264 %1 lb").arg(ui::q(NumText(wb::TailconeBaggageMax)));
}

void wbui::ShowTailconeMark(ui::Label& mark, bool shown, double left, double top, double width, double height,
                            ui::Color back, ui::Color fore)
{
    mark.setCaption(TailconeMarkText());
    mark.setAlignment(ui::AlignRight);
    mark.setWordWrap(false);
    mark.setShrinkToFit(true);
    mark.setBackColor(back);
    mark.setForeColor(fore);
    mark.setMinimumContrast(4.5);
    mark.move(left, top, width, height);
    mark.setVisible(shown);
    mark.withWidget("raise", [](QWidget* w) { w->raise(); });
}

void wbui::DescribeTailconeRow(ui::Control& box, const QString& note)
{
    box.withWidget("accessibleDescription", [note](QWidget* w) { w->setAccessibleDescription(note); });
}

// The colours of a view set every box's text colour: the marks of the results shown go back on.
void Form1WB::markResults()
{
    if (LoadingComputed()) showComputedResults();
}

void Form1WB::applyColours(bool night)
{
    const AppState& s = App();
    const ui::Color page = night ? 0x323232 : 0xDBEDF4;
    const ui::Color box = night ? 0x323232 : 0xFFFFFF;
    const ui::Color text = night ? 0xFFFFFF : 0x0;
    setBackColor(page);
    Frame1.setBackColor(page);
    FrameCGenv1.setBackColor(night ? 0x808080 : 0xFFFFFF);
    FrameCGenv1.setForeColor(text);
    for (ui::Label* l : {&LabelMRW, &LabelMTW, &LabelMLW, &LabelMZW, &LabelLegend1, &LabelLegend2, &LabelLegend3,
                         &LabelWhatConfig})
        l->setForeColor(text);
    for (wbui::LineItem* l : {&Line1, &Line2, &Line3, &Line4, &Line5, &Line6, &Line7, &Line8, &Line9})
        l->setBorderColor(text);
    for (wbui::LineItem* l : {&LineMaxTOW, &LineMaxRampW, &LineMLW, &LineMZW})
        l->setBorderColor(night ? 0x80FFFF : 0xFF);
    auto frame = [&](ui::Frame& f) {
        f.setBackColor(page);
        f.setForeColor(text);
    };
    auto boxed = [&](ui::Control& c) {
        c.setBackColor(box);
        c.setForeColor(text);
    };
    frame(FrameBOW);
    LabelBOW.setForeColor(text);
    LabelBOWarm.setForeColor(text);
    boxed(TextBOW);
    boxed(TextBOWarm);
    frame(FrameLoad1);
    for (int i = 1; i <= s.NumSeats && i <= MaxSeats; ++i) {
        boxed(LabelSeat1(i));
        boxed(TextSeat1(i));
    }
    frame(FrameBags1);
    for (int j = 1; j <= s.NumBaggs && j <= MaxBaggs; ++j) {
        boxed(LabelBagg1(j));
        boxed(TextBagg1(j));
    }
    frame(FrameFuel1);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelFuel1, &LabelFuel2, &LabelFuel3, &TextFuel1,
                                                              &TextFuel2, &TextFuel3, &LabelFuelD, &Combo1})
        boxed(*c);
    frame(FrameWeights1);
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&Label1, &Label2, &Label3, &TextTOW, &TextLndW, &TextZFW})
        boxed(*c);
    graphReadable();
    markTailconeRow();
}
