#include "windows/presentation/landing_layout.h"

#include "windows/presentation/case_rows.h"

#include <algorithm>

namespace presentation {

namespace {

// Values of the configuration block by scheme group (twips).
struct BlockValues {
    double H_ac;   // configuration frame height
    double H_vr;   // approach-speed frame height
    double H_ai;   // anti-ice frame height
    double K_ai;   // anti-ice frame: configuration frame width less this
    double T_vr;   // approach-speed frame top
    double G;      // gap between the approach-speed and anti-ice frames
    double T_v;    // approach-speed options' top
    double T_ia;   // ice-accumulation option's top
    double E;      // "Vref+10" option: "Vref" option width plus this
    double W_off;  // anti-ice "Off" width
    double W_on;   // anti-ice "On" width
    double W_ia;   // "On + Ice Accum." width
    double H_opt;  // height of the five options
};

bool blockValues(SchemeGroup g, int column, BlockValues& v)
{
    switch (g) {
    case SchemeGroup::LargeBold:
        v = {2200, 600, 1100, 800, 250, 50, 150, 650, 500, 1800, 1800, 2800, 350};
        return true;
    case SchemeGroup::Large:
        v = {2200, 600, 1100, 800, 250, 50, 150, 650, 500, 1800, 1800, 2800, 300};
        return true;
    case SchemeGroup::Medium:
        v = {1900, 450, 1000, 800, 250, 0, 120, 650, column == 1 ? 400.0 : 500.0, 1500, 1500,
             column == 3 ? 2500.0 : 2800.0, 300};
        return true;
    case SchemeGroup::Small:
        v = {1630, 450, 900, 400, 250, 0, 120, 580, 270, 1300, 1300, column == 1 ? 2000.0 : 2300.0, 260};
        return true;
    case SchemeGroup::Original:
        v = {1670, 450, 900, 400, 190, 20, 120, 580, 270, 1300, column == 1 ? 1000.0 : 1300.0,
             column == 1 ? 2000.0 : 2300.0, 260};
        return true;
    case SchemeGroup::None: break;
    }
    return false;
}

}  // namespace

void layoutLandingConfigBlock(const CaseControls& c, const LandingConfigControls& l, scheme::FontScheme schemeFont,
                              int column)
{
    ui::Frame& config = *c.configFrame;
    ui::Frame& vrefFrame = *l.vrefFrame;
    ui::Frame& antiIce = *l.antiIceFrame;

    config.setTop(c.airportFrame->top() + c.airportFrame->height() + 50);
    config.setLeft(c.airportFrame->left());
    vrefFrame.setLeft(200);
    antiIce.setLeft(200);

    BlockValues v{};
    if (!blockValues(schemeGroup(schemeFont), column, v)) return;
    config.setHeight(v.H_ac);
    vrefFrame.setHeight(v.H_vr);
    antiIce.setHeight(v.H_ai);
    config.setWidth(c.sidFrame->left() - config.left() - 100);
    vrefFrame.setWidth(config.width() - 400);
    antiIce.setWidth(config.width() - v.K_ai);
    vrefFrame.setTop(v.T_vr);
    antiIce.setTop(vrefFrame.top() + vrefFrame.height() + v.G);
    l.vref->setTop(v.T_v);
    l.vref10->setTop(l.vref->top());
    l.antiIceOff->setTop(280);
    l.antiIceOn->setTop(280);
    l.iceAccum->setTop(v.T_ia);
    l.vref->setWidth(1200);
    l.vref10->setWidth(l.vref->width() + v.E);
    l.antiIceOff->setWidth(v.W_off);
    l.antiIceOn->setWidth(v.W_on);
    l.iceAccum->setWidth(v.W_ia);
    l.vref->setLeft(150);
    l.vref10->setLeft(1600);
    l.antiIceOff->setLeft(150);
    l.antiIceOn->setLeft(l.antiIceOff->left() + l.antiIceOff->width() + 100);
    l.iceAccum->setLeft(150);
    for (ui::OptionButton* o : {l.vref, l.vref10, l.antiIceOff, l.antiIceOn, l.iceAccum}) o->setHeight(v.H_opt);
}

void layoutLengthNote(const CaseControls& c, ui::Label& note, int delta)
{
    constexpr double Margin = 30;   // twips between the note and each frame
    // The note runs from the length's row down over every row below it in its frame, as far
    // as the room beside the frame goes: a row added to the frame or taken out of it moves
    // the note's end with the frame's.
    const item::Frame frame = frameOfRow(item::RwyLength);
    int rows = 0;
    for (int k = 1; k <= item::Count; ++k)
        rows += frameOfRow(k) == frame && slotOfRow(k) >= slotOfRow(item::RwyLength);
    const ui::Frame& airport = *c.airportFrame;
    const ui::TextBox& length = (*c.boxes)(item::RwyLength);
    note.setLeft(airport.left() + airport.width() + Margin);
    note.setWidth(nonNegative(c.weatherFrame->left() - note.left() - Margin));
    note.setTop(airport.top() + length.top());
    note.setHeight(rows * delta);
    note.setFontSize(7);
    // The colours of the length's caption, as the rows were just styled for the view.
    note.setBackColor((*c.labels)(item::RwyLength).backColor());
    note.setForeColor((*c.labels)(item::RwyLength).foreColor());
}

double landingSmallHeight(std::optional<MainWindow> inUse, double screenHeightTwips)
{
    constexpr double Height = 10700;
    if (inUse == MainWindow::Takeoff) return Height;
    const double share = 0.93 * screenHeightTwips;
    if (share >= Height) return Height;
    return roundHalfEven(share);
}

double landingCappedHeight(double cap, double screenHeightTwips)
{
    return std::min(cap, 0.93 * screenHeightTwips);
}

TransferButtonPlace transferButtonPlace(SizeRoutine r)
{
    switch (r) {
    case SizeRoutine::Small: return {3000, 4300};
    case SizeRoutine::Medium: return {3200, 5700};
    case SizeRoutine::Large: return {4000, 7300};
    }
    return {3000, 4300};
}

}  // namespace presentation
