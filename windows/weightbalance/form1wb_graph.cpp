// The CG-envelope graph: weight upwards against CG to the right, in the frame FrameCGenv1.
#include "windows/weightbalance/form1wb.h"

#include "core/appstate.h"
#include "core/numbers.h"
#include "weightbalance/wb_arithmetic.h"
#include "weightbalance/wb_files.h"
#include "windows/ui/fonts.h"
#include "windows/ui/geometry.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The lowest weight of the scale, drawn at 85 % of the frame's height where the legend leaves room.
constexpr double scaleBaseWeight = 8800;
// The markers' boxes (twips) and where in each box the loading's point lies: the middle of the
// two shapes, the wings of the aircraft picture.
constexpr double pictureCentreX = 240, pictureCentreY = 200;
constexpr double shapeCentre = 55;
// Twips: the room under the legend's last line, inside the frame's border; and how far below
// its box's top the aircraft drawn as the takeoff symbol has its middle.
constexpr double LegendBottomMargin = 45;
constexpr double TakeoffSymbolMiddle = 0.41 * 480;
// Twips: the least room between the envelope's lowest edge and the legend's top (its symbol's
// or its first line's, whichever is higher).
constexpr double LegendClearance = 45;

}  // namespace

// Every mark and line of the graph reads at 3:1 or better on the graph's background, and its
// texts as any text does (4.5:1 below large print), in day and night view alike (the night's grey
// takes neither the red marks nor a grey B.O.W. line): each element is drawn on the frame's
// colour with that minimum, in its own hue as far as it can be. The colours set stay as set; only the drawing follows the background.
void Form1WB::graphReadable()
{
    const ui::Color back = FrameCGenv1.backColor();
    for (ui::Control* c : controls()) {
        if (&c->container() != static_cast<ui::Container*>(&FrameCGenv1)) continue;
        c->setBackColor(back);
        if (auto* label = dynamic_cast<ui::Label*>(c)) label->setMinimumContrast(GraphMinimumContrast);
        else if (auto* item = dynamic_cast<wbui::Readable*>(c)) {
            item->setMinimumContrast(GraphMinimumContrast);
            c->widget()->update();
        }
    }
}

double Form1WB::graphX(double cg) const
{
    const double w = FrameCGenv1.width();
    return 0.9 * w - (EnvelopeAftLimit - cg) * 0.6 * w / (EnvelopeAftLimit - EnvelopeFwdLimit);
}

// One scale for the envelope, the weight lines and the markers, the maximum ramp weight at 10 %
// of the height: a marker lies outside the drawn envelope exactly when its loading is outside
// the limits. The scale's foot (8800 lb) stands at 85 % of the height, or higher where a large
// font or a fine screen makes the legend's three lines and its aircraft symbol need more room
// than that leaves: the envelope's lowest edge, and every weight line at or above it, stays
// above the legend.
double Form1WB::graphY(double weight) const
{
    const double h = FrameCGenv1.height();
    const double top = App().MaxRampWeight;
    const double line = legendLineHeight();
    const double legendTop = h - LegendBottomMargin - 3 * line;
    const double symbolTop = legendTop + line / 2 - TakeoffSymbolMiddle;
    const double lowestEdge = std::min(legendTop, symbolTop) - LegendClearance;
    const double room = 0.1 * h + (lowestEdge - 0.1 * h) * (top - scaleBaseWeight) / (top - EnvelopeLeastWeight);
    // A frame too low for both keeps at least half its height for the envelope.
    const double foot = std::clamp(room, 0.5 * h, 0.85 * h);
    return 0.1 * h + (top - weight) * (foot - 0.1 * h) / (top - scaleBaseWeight);
}

double Form1WB::legendLineHeight() const
{
    const bool small = scheme::smallLayout(App().SchemeFont);
    ui::FontSpec font = LabelLegend1.font();
    font.size = small ? 8 : 10;
    font.bold = !small;
    // Every point of the graph asks for it: the font's height is measured once per font.
    struct Measured {
        ui::FontSpec font;
        bool narrow;
        qreal height;
    };
    static std::vector<Measured> heights;
    const bool narrow = LabelLegend1.narrowFace();
    auto same = [&](const Measured& m) {
        return m.narrow == narrow && m.font.name == font.name && m.font.size == font.size && m.font.bold == font.bold &&
               m.font.italic == font.italic && m.font.underline == font.underline;
    };
    auto it = std::find_if(heights.begin(), heights.end(), same);
    if (it == heights.end())
        it = heights.insert(heights.end(), {font, narrow, QFontMetricsF(ui::toQFont(font, narrow)).height()});
    return std::max(small ? 250.0 : 270.0, ui::pixelsToTwips(static_cast<int>(std::ceil(it->height)) + 1));
}

void Form1WB::DrawEnvelop1()
{
    const double mtow = App().MaxTOWeight;
    auto edge = [this](wbui::LineItem& line, double cg1, double w1, double cg2, double w2) {
        line.setPoints(graphX(cg1), graphY(w1), graphX(cg2), graphY(w2));
    };
    edge(Line1, EnvelopeTopFwdLimit, mtow, EnvelopeAftLimit, mtow);
    edge(Line2, EnvelopeAftLimit, mtow, EnvelopeAftLimit, EnvelopeLeastWeight);
    edge(Line3, EnvelopeAftLimit, EnvelopeLeastWeight, EnvelopeFwdLimit, EnvelopeLeastWeight);
    edge(Line4, EnvelopeFwdLimit, EnvelopeLeastWeight, EnvelopeFwdLimit, EnvelopeSlopeStartWeight);
    edge(Line5, EnvelopeFwdLimit, EnvelopeSlopeStartWeight, EnvelopeTopFwdLimit, mtow);
    for (wbui::LineItem* l : {&Line1, &Line2, &Line3, &Line4, &Line5, &Line6, &Line7, &Line8, &Line9})
        l->setBorderWidth(1);
}

void Form1WB::DrawWeightLines1()
{
    const AppState& s = App();
    TOWpercMAC = RoundTenth(s.WBTOCG);
    LDWpercMAC = RoundTenth(s.WBLandCG);
    ZFWpercMAC = RoundTenth(s.WBZFCG);

    LabelMRW.setVisible(false);
    LineMaxRampW.setVisible(false);
    LabelMRW.setCaption("Max. Ramp Weight");
    LabelMTW.setCaption("Max. T.O./Land. Weight");
    LabelMLW.setCaption(QString());
    LabelMZW.setCaption("Max. Zero Fuel Weight");
    LabelMRW.setWidth(3000);
    LabelMTW.setWidth(3000);
    LabelMLW.setWidth(3000);
    LabelMZW.setWidth(1500);
    LabelMZW.setHeight(400);
    for (ui::Label* l : {&LabelMRW, &LabelMTW, &LabelMLW, &LabelMZW}) {
        l->setFontBold(true);
        l->setFontSize(8);
        l->setLeft(50);
        l->setForeColor(s.NightView ? ui::vbHighlightText : 0);
        if (l != &LabelMZW) l->setHeight(250);
    }
    LabelBOWgr.setFontBold(true);

    const double w = FrameCGenv1.width();
    const double h = FrameCGenv1.height();
    auto across = [&](wbui::LineItem& line, double weight) {
        const double y = graphY(weight);
        line.setPoints(0, y, w, y);
    };
    across(LineMaxRampW, s.MaxRampWeight);
    across(LineMaxTOW, s.MaxTOWeight);
    across(LineMLW, s.MaxLandWeight);
    across(LineMZW, s.MaxZFWeight);

    LabelMRW.setTop(LineMaxRampW.y1() - 270);
    LabelMTW.setTop(LineMaxTOW.y1() + 50);
    LabelMLW.setTop(LineMLW.y1() + 50);
    LabelMZW.setTop(LineMZW.y1() + 50);

    // The markers stand on the CGs and weights as computed, as the limits are checked; the
    // legends show the CGs rounded. A loading beyond the frame is drawn just outside the
    // envelope's edge towards it, and marked with the CG it stands for.
    const wb::Verdict verdict = LoadingVerdict();
    auto place = [&](ui::Control& marker, double cx, double cy, ui::Label& mark, const wb::StateVerdict& st,
                     double cg, double weight, double fwd, double aft) {
        bool beyond = false;
        const QPointF p = markerPlace(cg, weight, fwd, aft, beyond);
        marker.move(p.x() - cx, p.y() - cy);
        const QString said = beyond ? QStringLiteral("%1 CG %2 in., Beyond the Graph")
                                          .arg(QString::fromLatin1(st.name), QString::fromStdString(st.cgText))
                                    : QString();
        mark.setCaption(beyond ? QStringLiteral("%1 %2 in.").arg(cg > aft ? QStringLiteral("\u25B6") : QStringLiteral("\u25C0"),
                                                                   QString::fromStdString(st.cgText))
                               : QString());
        mark.setToolTip(said);
        mark.withWidget("accessibleName", [said](QWidget* wd) { wd->setAccessibleName(said); });
        // Beside the marker on the graph's side, within the frame.
        const double left = cg > aft ? p.x() - mark.width() : p.x();
        mark.move(std::clamp(left, 0.0, std::max(0.0, w - mark.width())),
                  std::clamp(p.y() - cy - mark.height(), 0.0, std::max(0.0, h - mark.height())));
    };
    place(Image2, pictureCentreX, pictureCentreY, LabelBeyondTO, verdict.takeoff, s.WBTOCG, s.WBTOWeight,
          s.WBTOFwdLimit, s.WBTOAftLimit);
    place(Shape1, shapeCentre, shapeCentre, LabelBeyondLand, verdict.landing, s.WBLandCG, s.WBLandWeight,
          s.WBLandFwdLimit, s.WBLandAftLimit);
    place(Shape2, shapeCentre, shapeCentre, LabelBeyondZF, verdict.zeroFuel, s.WBZFCG, s.WBZFWeight,
          s.WBZFFwdLimit, s.WBZFAftLimit);

    // The legend's three lines stand one above the other at the graph's foot, each as high as
    // its font's line on this screen (never lower than the design's 250 or 270 twips), the last
    // one inside the frame's border; each symbol stands at the middle of its line.
    const bool small = scheme::smallLayout(s.SchemeFont);
    for (ui::Label* l : {&LabelLegend1, &LabelLegend2, &LabelLegend3}) {
        l->setFontSize(small ? 8 : 10);
        l->setFontBold(!small);
    }
    const double line = legendLineHeight();
    const double legendBottom = h - LegendBottomMargin;
    ui::Label* legends[] = {&LabelLegend1, &LabelLegend2, &LabelLegend3};
    for (int k = 0; k < 3; ++k) {
        legends[k]->move(250, legendBottom - (3 - k) * line, std::max(0.0, w - 300), line);
    }
    auto middle = [&](const ui::Label& l) { return l.top() + line / 2; };
    ImageTOWcopy.move(-90, middle(LabelLegend1) - TakeoffSymbolMiddle);
    ShapeLDWcopy.move(90, middle(LabelLegend2) - ShapeLDWcopy.height() / 2);
    ShapeZFWcopy.move(90, middle(LabelLegend3) - ShapeZFWcopy.height() / 2);
    placeBOWLine();

    writeLegends();
    showMarkers();
    WBfresh = false;
}

// The B.O.W. line stands at the B.O.W. the box holds, as typed, not at the last Go's: a box that
// holds no weight has no line.
void Form1WB::placeBOWLine()
{
    const std::optional<double> typed = wb::BoxNumber(TextBOW.text().toStdString());
    const bool shown = typed && *typed > 0;
    LineBOW.setVisible(shown);
    LabelBOWgr.setVisible(shown);
    if (!shown) return;
    const double y = graphY(*typed);
    LineBOW.setPoints(0, y, FrameCGenv1.width(), y);
    LabelBOWgr.setTop(y + 50);
    // A B.O.W. low on the graph: its label stands above the legend and its symbol, not over them.
    const double legendTop = std::min(LabelLegend1.top(), ImageTOWcopy.top());
    if (LabelLegend1.height() > 0 && LabelBOWgr.top() + LabelBOWgr.height() > legendTop &&
        legendTop - LabelBOWgr.height() >= 0)
        LabelBOWgr.setTop(legendTop - LabelBOWgr.height());
    // The B.O.W. near the maximum zero-fuel weight: its label goes beside that two-line label,
    // not over it.
    const bool besideMZW = LabelBOWgr.top() < LabelMZW.top() + LabelMZW.height() &&
                           LabelMZW.top() < LabelBOWgr.top() + LabelBOWgr.height();
    LabelBOWgr.setLeft(besideMZW ? LabelMZW.left() + LabelMZW.width() + 50 : 50);
}

// The markers stand for the loading on screen only: the start values of a loaded or cleared
// window and an earlier loading's results are no place of it.
void Form1WB::showMarkers()
{
    const bool computed = LoadingComputed();
    Image2.setVisible(computed);
    Shape1.setVisible(computed);
    Shape2.setVisible(computed);
    for (ui::Label* mark : {&LabelBeyondTO, &LabelBeyondLand, &LabelBeyondZF})
        mark->setVisible(computed && !mark->caption().isEmpty());
}

QPointF Form1WB::markerPlace(double cg, double weight, double fwdLimit, double aftLimit, bool& beyond) const
{
    const double w = FrameCGenv1.width();
    const double h = FrameCGenv1.height();
    const double x = graphX(cg), y = graphY(weight);
    beyond = !(x >= 0 && x <= w && y >= 0 && y <= h);
    if (!beyond) return {x, y};
    // Just outside the edge the loading lies beyond, so that the marker still lies outside the
    // envelope exactly when the window warns; a weight beyond the frame's height at the edge
    // of the scale the frame shows.
    constexpr double outside = 2 * shapeCentre;
    double px = x;
    if (cg > aftLimit) px = graphX(aftLimit) + outside;
    else if (cg < fwdLimit) px = graphX(fwdLimit) - outside;
    px = std::clamp(px, 0.0, w);
    const double py = std::clamp(y, 0.0, h);
    return {px, py};
}

void Form1WB::writeLegends()
{
    // No coordinates but those of the loading on screen: the marker start values and an
    // earlier loading's results are no CG of it. A CG is written as the verdict shows it, to
    // the decimals that show on which side of its limits it lies.
    // Every keystroke in a load box comes here: the loading is judged only when its CGs are written.
    const bool shown = !WBfresh && LoadingComputed();
    if (!shown) {
        for (auto [label, head] : {std::pair{&LabelLegend1, LegendTakeoff}, std::pair{&LabelLegend2, LegendLanding},
                                   std::pair{&LabelLegend3, LegendZeroFuel}})
            label->setCaption(QString::fromLatin1(head) + " - " + " in.");
        return;
    }
    const wb::Verdict v = LoadingVerdict();
    auto legend = [&](const char* head, const wb::StateVerdict& st) {
        return QString::fromLatin1(head) + QString::fromStdString(st.cgText) + " in." + "        (" +
               QString::fromStdString(st.fwdText) + " , " + QString::fromStdString(st.aftText) + ")";
    };
    LabelLegend1.setCaption(legend(LegendTakeoff, v.takeoff));
    LabelLegend2.setCaption(legend(LegendLanding, v.landing));
    LabelLegend3.setCaption(legend(LegendZeroFuel, v.zeroFuel));
}

QPointF Form1WB::markerPoint(const wbui::AircraftPicture& marker)
{
    return {marker.left() + pictureCentreX, marker.top() + pictureCentreY};
}

QPointF Form1WB::markerPoint(const wbui::ShapeItem& marker)
{
    return {marker.left() + shapeCentre, marker.top() + shapeCentre};
}
