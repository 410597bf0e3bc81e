/*
 * Places the controls of one case frame in twips, in stretches that must run in order: the case
 * head, then a configuration block, the runway-condition block and the results area. Each stretch
 * reads positions left by the ones before it. The configuration frame hangs below the airport
 * frame, the runway frame below the configuration frame, and the result boxes below the runway
 * frame. Sizes come from small tables keyed by the scheme group of the font scheme. The head drops
 * the input boxes to 8 points and returns their earlier size, and the results stretch gives that
 * size back at its end.
 */
#include "windows/presentation/landscape.h"

#include "windows/presentation/case_rows.h"
#include "windows/ui/geometry.h"

#include <QWidget>
#include <algorithm>

namespace presentation {

namespace {

// A width and height in twips; both at zero means the table gave no size.
struct Size {
    double width;
    double height;
};

struct FrameSizes {
    Size airport, weather, sid;
};

// Inner frame sizes by scheme group; the landing window's Obstacle/SID frame stays hidden
// and is only 100 high.
FrameSizes frameSizes(SchemeGroup g, MainWindow w)
{
    // Stays all zero for None, except for the landing Obstacle/SID height set below.
    FrameSizes f{};
    switch (g) {
    case SchemeGroup::LargeBold: f = {{5550, 2610}, {5600, 1850}, {6350, 1830}}; break;
    case SchemeGroup::Large: f = {{5100, 2620}, {5100, 1820}, {5900, 1850}}; break;
    case SchemeGroup::Medium: f = {{4280, 2120}, {4320, 1500}, {5100, 1530}}; break;
    case SchemeGroup::Small:
    case SchemeGroup::Original: f = {{3600, 2050}, {3600, 1470}, {4400, 1470}}; break;
    case SchemeGroup::None: break;
    }
    if (w == MainWindow::Landing) f.sid.height = 100;
    return f;
}

void setSize(ui::Control& c, const Size& s)
{
    if (s.width <= 0 && s.height <= 0) return;  // no scheme: the frame keeps its size
    c.setWidth(s.width);
    c.setHeight(s.height);
}

// The takeoff configuration block's values per scheme group.
struct ConfigValues {
    // Read by name in layoutTakeoffConfigBlock: frame heights, amounts taken off the configuration
    // width, option tops, widths and heights, and the bleed options' places.
    double H_ac, H_fl, H_ai, K_fl, K_ai, T_fl, G_ai, T_up, D_ap, W_ai, H_opt, T_b1, H_b1, T_b2, H_b2;
};

// Fills v and returns true for a scheme group. For None it returns false and leaves v as it was,
// so the caller skips the whole sized part.
bool configValues(SchemeGroup g, ConfigValues& v)
{
    switch (g) {
    case SchemeGroup::LargeBold:
        // Large Bold and Large differ only in H_opt (350 against 300). Small and Original differ
        // only in H_ac, H_fl, H_ai and T_fl.
        v = {2200, 900, 800, 2600, 800, 250, 50, 150, 70, 1800, 350, 180, 330, 500, 330};
        return true;
    case SchemeGroup::Large:
        v = {2200, 900, 800, 2600, 800, 250, 50, 150, 70, 1800, 300, 180, 330, 500, 330};
        return true;
    case SchemeGroup::Medium:
        v = {1900, 750, 750, 2100, 800, 250, 0, 120, 50, 1500, 300, 160, 330, 430, 280};
        return true;
    case SchemeGroup::Small:
        v = {1630, 680, 630, 1800, 400, 250, 0, 120, 50, 1300, 260, 180, 250, 400, 240};
        return true;
    case SchemeGroup::Original:
        v = {1670, 670, 670, 1800, 400, 240, 0, 120, 50, 1300, 260, 180, 250, 400, 240};
        return true;
    case SchemeGroup::None: break;
    }
    return false;
}

}  // namespace

void listHeightFollowsFont(ui::ComboBox& list) { list.heightFollowsFont(); }

double nonNegative(double twips) { return std::max(0.0, twips); }

int layoutCaseHead(const CaseControls& c, LayoutParams& p, const LayoutInputs& in)
{
    auto& labels = *c.labels;
    auto& boxes = *c.boxes;

    // Paging buttons side by side in the top-left corner.
    c.previous->setTop(0);
    c.next->setTop(0);
    c.previous->setLeft(0);
    // Next sits right against Previous, on the same top.
    c.next->setLeft(c.previous->left() + c.previous->width());

    // The input boxes are laid out at 8 points; the pass ends by giving them back this size.
    const int remembered = roundHalfEven(boxes(1).fontSize());
    for (int i = 1; i <= item::Count; ++i) boxes(i).setFontSize(8);

    // Set before the row heights below are worked out from p.
    p.Delta = rowStep(in.schemeFont);

    // Row styling: bordered, opaque labels; in night view the boxes go dark as well.
    for (int i = 1; i <= item::Count; ++i) {
        ui::Label& l = labels(i);
        ui::TextBox& b = boxes(i);
        l.setBorder(true);
        l.setTransparent(false);
        if (in.nightView) {
            b.setBackColor(ui::vbButtonText);
            b.setForeColor(ui::rgb(255, 255, 255));
            l.setBackColor(ui::vbButtonText);
            l.setForeColor(ui::rgb(255, 255, 255));
        } else {
            l.setBackColor(ui::rgb(255, 255, 255));
            l.setForeColor(ui::vbButtonText);
        }
    }

    const FrameSizes sizes = frameSizes(schemeGroup(in.schemeFont), in.window);
    ui::Frame& airport = *c.airportFrame;
    ui::Frame& weather = *c.weatherFrame;
    ui::Frame& sid = *c.sidFrame;
    // A frame is at least as high as its rows need; a hidden one (the landing window's
    // Obstacle/SID frame) keeps the size it is given.
    auto holdRows = [&p](ui::Frame& frame, item::Frame rows) {
        const double needed = heightForRows(rows, p);
        if (frame.visible() && frame.height() < needed) frame.setHeight(needed);
    };
    // The airport and weather frames share one top, 40 twips below the paging buttons.
    airport.setTop(c.previous->top() + c.previous->height() + 40);
    airport.setLeft(0);
    setSize(airport, sizes.airport);
    holdRows(airport, item::Frame::Airport);
    weather.setTop(c.previous->top() + c.previous->height() + 40);
    // Starts 550 twips right of the airport frame. With the Original width 3600 at left 0, that
    // gives 4150.
    weather.setLeft(airport.left() + airport.width() + 530 + 20);
    setSize(weather, sizes.weather);
    holdRows(weather, item::Frame::Weather);
    // Placed only after the weather frame has grown to its rows, so it stays 50 twips below the
    // frame's final bottom.
    sid.setTop(weather.top() + weather.height() + 50);
    // 530 twips left of the weather frame puts it 20 twips right of the airport frame's edge, at
    // 3620 in the Original trace.
    sid.setLeft(weather.left() - 530);
    setSize(sid, sizes.sid);
    holdRows(sid, item::Frame::ObstacleSid);
    // The rows go in last, into frames that already have their final size.
    layoutRows(c, p);
    return remembered;
}

void layoutTakeoffConfigBlock(const CaseControls& c, const TakeoffConfigControls& t, int delta,
                              scheme::FontScheme schemeFont)
{
    ui::Frame& config = *c.configFrame;
    ui::Frame& flaps = *t.flapsFrame;
    ui::Frame& antiIce = *t.antiIceFrame;

    // 50 twips below the airport frame as holdRows left it, which may be taller than the table
    // height.
    config.setTop(c.airportFrame->top() + c.airportFrame->height() + 50);
    config.setLeft(c.airportFrame->left());
    flaps.setLeft(200);
    antiIce.setLeft(200);

    ConfigValues v{};
    if (configValues(schemeGroup(schemeFont), v)) {
        config.setHeight(v.H_ac);
        flaps.setHeight(v.H_fl);
        antiIce.setHeight(v.H_ai);
        // Reaches to 100 twips short of the Obstacle/SID frame. In Original this is 3620 - 0 - 100
        // = 3520, which makes flaps 3520 - 1800 = 1720 wide and anti-ice 3520 - 400 = 3120 wide.
        config.setWidth(c.sidFrame->left() - config.left() - 100);
        flaps.setWidth(config.width() - v.K_fl);
        antiIce.setWidth(config.width() - v.K_ai);
        flaps.setTop(v.T_fl);
        // Original: 240 + 670 + 0 = 910.
        antiIce.setTop(flaps.top() + flaps.height() + v.G_ai);
        t.flapsUp->setTop(v.T_up);
        // One row step below the up option, less D_ap. Original: 120 + 300 - 50 = 370.
        t.flapsApproach->setTop(t.flapsUp->top() + delta - v.D_ap);
        t.antiIceOff->setTop(280);
        t.antiIceOn->setTop(280);
        t.flapsUp->setWidth(flaps.width() - 200);
        t.flapsApproach->setWidth(t.flapsUp->width());
        t.antiIceOff->setWidth(v.W_ai);
        t.antiIceOn->setWidth(v.W_ai);
        t.flapsUp->setLeft(150);
        t.flapsApproach->setLeft(150);
        t.antiIceOff->setLeft(150);
        t.antiIceOn->setLeft(t.antiIceOff->left() + t.antiIceOff->width() + 100);
        for (ui::OptionButton* o : {t.flapsUp, t.flapsApproach, t.antiIceOff, t.antiIceOn})
            o->setHeight(v.H_opt);
        t.bleedOff->setTop(v.T_b1);
        t.bleedOff->setLeft(150);
        t.bleedOff->setWidth(1000);
        t.bleedOff->setHeight(v.H_b1);
        t.bleedOn->setTop(v.T_b2);
        t.bleedOn->setLeft(150);
        t.bleedOn->setWidth(1000);
        t.bleedOn->setHeight(v.H_b2);
    }

    // The bleed-air frame follows the flaps frame as it now stands.
    ui::Frame& bleed = *t.bleedFrame;
    // Outside the if, so for None the bleed frame still follows the flaps frame's unchanged size.
    // Original: left 200 + 1720 + 100 = 2020, width 0.8 × 1720 = 1376.
    bleed.setLeft(flaps.left() + flaps.width() + 100);
    bleed.setWidth(flaps.width() * (schemeFont == scheme::LargeBold ? 0.7 : 0.8));
    bleed.setTop(flaps.top());
    bleed.setHeight(flaps.height());
}

void layoutRunwayBlock(const CaseControls& c, const LayoutParams&, scheme::FontScheme schemeFont)
{
    ui::Frame& runway = *c.runwayFrame;
    ui::ComboBox& list = *c.runwayList;
    ui::TextBox& depth = *c.depthBox;
    ui::Label& unit = *c.unitLabel;

    // Base values for every scheme. The branches below change only what differs.
    runway.setTop(4150);
    runway.setLeft(c.configFrame->left());
    runway.setWidth(c.configFrame->width());
    runway.setHeight(600);
    list.setWidth(1900);
    list.setTop(240);
    list.setLeft(100);
    list.setFontSize(8);
    depth.setTop(240);
    depth.setLeft(list.left() + list.width() + 100);
    depth.setWidth(800);
    unit.setTop(240);
    unit.setFontSize(8);
    unit.setLeft(depth.left() + depth.width() + 100);
    // Large sizes: the frame is lower and taller, and the list and unit use 10-point type with
    // tops stepped down.
    if (scheme::hasSize(schemeFont, scheme::Size::Large)) {
        runway.setTop(5250);
        runway.setHeight(700);
        list.setFontSize(10);
        list.setWidth(2100);
        list.setTop(260);
        depth.setTop(280);
        depth.setLeft(list.left() + list.width() + 100);
        unit.setTop(300);
        unit.setFontSize(10);
        unit.setLeft(depth.left() + depth.width() + 100);
    } else {
        // Repeats the base values. Only the unit top differs, 300 against the base 240.
        list.setFontSize(8);
        list.setWidth(1900);
        list.setTop(240);
        depth.setTop(240);
        depth.setLeft(list.left() + list.width() + 100);
        unit.setLeft(depth.left() + depth.width() + 100);
        unit.setTop(300);
    }
    if (scheme::hasSize(schemeFont, scheme::Size::Medium)) runway.setTop(4450);
    // Below the configuration frame, however high the rows made the frames above it.
    const double belowConfig = c.configFrame->top() + c.configFrame->height() + 25;
    // Measured after the configuration frame's height is final.
    if (runway.top() < belowConfig) runway.setTop(belowConfig);
    // A unit label that would reach past its frame (the landing window's 1000-twip
    // "Sp. Gravity" in the 3520-twip frame of the Original and Small layouts) would lose its
    // caption under the frame's edge: the depth box, which holds a specific gravity of four
    // characters there, gives up the room.
    if (unit.left() + unit.width() > runway.width()) {
        depth.setWidth(550);
        unit.setLeft(depth.left() + depth.width() + 100);
    }
    // Last, once the list's font size is final.
    listHeightFollowsFont(list);
}

void layoutResultsArea(const CaseControls& c, const LayoutInputs& in, int rememberedFontSize)
{
    ui::Frame& frame = *c.caseFrame;
    ui::Frame& runway = *c.runwayFrame;
    ui::TextBox& a = *c.resultA;
    ui::TextBox& b = *c.resultB;
    // The first result box takes the larger share of the frame, a little less on the takeoff
    // window.
    const double divisor = in.window == MainWindow::Takeoff ? 1.7 : 1.6;

    a.setLeft(20);
    a.setTop(runway.top() + runway.height() + 60);
    // A 9000-wide landing frame gives a 9000 / 1.6 - 70 = 5555 width. The second box then starts
    // at 5595 and is 9000 - 5555 - 160 = 3285 wide.
    a.setWidth(nonNegative(frame.width() / divisor - 70));
    // The boxes fill the frame's height below the runway frame, less 450. A frame too short gives
    // zero, not a negative height.
    a.setHeight(nonNegative(frame.height() - a.top() - 450));
    b.setLeft(a.left() + a.width() + 20);
    b.setTop(a.top());
    b.setWidth(nonNegative(frame.width() - a.width() - 160));
    b.setHeight(a.height());

    const SchemeGroup group = schemeGroup(in.schemeFont);
    ui::Label& w = *c.warning;
    // The warning sits 80 twips right of the runway frame, as wide as the Obstacle/SID frame.
    w.setLeft(runway.left() + runway.width() + 80);
    w.setTop(runway.top() + 70);
    w.setHeight(runway.height() - 70);
    w.setWidth(c.sidFrame->width());
    w.setAlignment(ui::AlignCenter);
    // Medium and Small start 30 twips lower and end at the same bottom.
    if (group == SchemeGroup::Medium || group == SchemeGroup::Small) {
        w.setHeight(runway.height() - 100);
        w.setTop(runway.top() + 100);
    }

    ui::TextBox& info = *c.airportLine;
    info.setLeft(w.left());
    info.setWidth(w.width());
    info.setHeight(w.height() * 0.6);
    // 0.6 of the warning's height, ending 30 twips above the warning.
    info.setTop(w.top() - info.height() - 30);

    ui::CheckBox& use = *c.useBox;
    // None keeps the box's current size.
    switch (group) {
    case SchemeGroup::LargeBold:
    case SchemeGroup::Large: use.setWidth(1100); use.setHeight(400); break;
    case SchemeGroup::Medium: use.setWidth(850); use.setHeight(300); break;
    case SchemeGroup::Small:
    case SchemeGroup::Original: use.setWidth(700); use.setHeight(230); break;
    case SchemeGroup::None: break;
    }
    ui::TextBox& weightBox = (*c.boxes)(item::Weight);
    // The Use box and Go follow the weight box, so the rows must already be placed.
    use.setTop(weightBox.top());
    use.setLeft(weightBox.left() + weightBox.width() + 50);
    c.go->setLeft(use.left() + use.width() + 100);
    c.go->setTop(weightBox.top());

    // A group's tick inside the right end of the label of the group's first row.
    for (item::Group g : {item::Group::Sid, item::Group::Obstacle}) {
        ui::CheckBox* tick = tickOf(c, g);
        // Skips a group without a tick or without a first row (0).
        if (!tick || !firstRowOf(g)) continue;
        const ui::Label& label = (*c.labels)(firstRowOf(g));
        // Inset 30 twips at top and bottom, with its right edge 25 twips inside the label's right
        // edge.
        tick->setTop(label.top() + 30);
        tick->setLeft(label.left() + label.width() - tick->width() - 25);
        tick->setHeight(label.height() - 60);
    }

    // Gives back the size layoutCaseHead remembered after it laid the boxes out at 8 points.
    for (int i = 1; i <= item::Count; ++i) (*c.boxes)(i).setFontSize(rememberedFontSize);
}

}  // namespace presentation
