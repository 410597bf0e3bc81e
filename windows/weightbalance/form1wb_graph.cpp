// The CG-envelope graph: weight upwards against CG to the right, in the frame FrameCGenv1.
#include "windows/weightbalance/form1wb.h"

#include "core/appstate.h"
#include "core/numbers.h"

namespace {

// The envelope's fixed corners: aft limit, low-weight forward limit, the weight where the
// forward limit starts to slope, the CG where it meets the top, and the lowest weight drawn.
constexpr double aftLimit = 208.0;
constexpr double forwardLimit = 191.4;
constexpr double slopeStartWeight = 11800;
constexpr double topForwardCG = 199.4;
constexpr double bottomWeight = 9000;
// Both vertical scales put this weight at 85 % of the frame's height.
constexpr double scaleBaseWeight = 8800;

QString num(double v) { return QString::fromStdString(NumText(v)); }

}  // namespace

double Form1WB::graphX(double cg) const
{
    const double w = FrameCGenv1.width();
    return 0.9 * w - (aftLimit - cg) * 0.6 * w / (aftLimit - forwardLimit);
}

double Form1WB::envelopeY(double weight) const
{
    const double h = FrameCGenv1.height();
    const double top = App().MaxTOWeight;
    return 0.1 * h + (top - weight) * 0.75 * h / (top - scaleBaseWeight);
}

double Form1WB::linesY(double weight) const
{
    const double h = FrameCGenv1.height();
    const double top = App().MaxRampWeight;
    return 0.1 * h + (top - weight) * 0.75 * h / (top - scaleBaseWeight);
}

void Form1WB::DrawEnvelop1()
{
    const double mtow = App().MaxTOWeight;
    auto edge = [this](wbui::LineItem& line, double cg1, double w1, double cg2, double w2) {
        line.setPoints(graphX(cg1), envelopeY(w1), graphX(cg2), envelopeY(w2));
    };
    edge(Line1, topForwardCG, mtow, aftLimit, mtow);
    edge(Line2, aftLimit, mtow, aftLimit, bottomWeight);
    edge(Line3, aftLimit, bottomWeight, forwardLimit, bottomWeight);
    edge(Line4, forwardLimit, bottomWeight, forwardLimit, slopeStartWeight);
    edge(Line5, forwardLimit, slopeStartWeight, topForwardCG, mtow);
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
        const double y = linesY(weight);
        line.setPoints(0, y, w, y);
    };
    across(LineMaxRampW, s.MaxRampWeight);
    across(LineMaxTOW, s.MaxTOWeight);
    across(LineMLW, s.MaxLandWeight);
    across(LineMZW, s.MaxZFWeight);
    across(LineBOW, s.BOW);

    LabelMRW.setTop(LineMaxRampW.y1() - 270);
    LabelMTW.setTop(LineMaxTOW.y1() + 50);
    LabelMLW.setTop(LineMLW.y1() + 50);
    LabelMZW.setTop(LineMZW.y1() + 50);
    LabelBOWgr.setTop(LineBOW.y1() + 50);

    Image2.move(graphX(TOWpercMAC) - 240, linesY(s.WBTOWeight) - 200);
    Shape1.move(graphX(LDWpercMAC) - 46, linesY(s.WBLandWeight) - 46);
    Shape2.move(graphX(ZFWpercMAC) - 55, linesY(s.WBZFWeight) - 55);

    const bool small = scheme::smallLayout(s.SchemeFont);
    ImageTOWcopy.move(-90, h - (small ? 750 : 900));
    ShapeLDWcopy.move(90, h - (small ? 370 : 460));
    ShapeZFWcopy.move(90, h - (small ? 180 : 210));
    for (ui::Label* l : {&LabelLegend1, &LabelLegend2, &LabelLegend3}) {
        l->setHeight(small ? 250 : 270);
        l->setFontSize(small ? 8 : 10);
        l->setFontBold(!small);
        l->setLeft(250);
        l->setWidth(std::max(0.0, w - 300));
    }
    LabelLegend1.setTop(ImageTOWcopy.top() + 120);
    LabelLegend2.setTop(ShapeLDWcopy.top() - 60);
    LabelLegend3.setTop(ShapeZFWcopy.top() - 50);

    writeLegends();
    showMarkers();
    WBfresh = false;
}

// The markers stand for the loading on screen only: the start values of a loaded or cleared
// window and an earlier loading's results are no place of it.
void Form1WB::showMarkers()
{
    const bool computed = LoadingComputed();
    Image2.setVisible(computed);
    Shape1.setVisible(computed);
    Shape2.setVisible(computed);
}

void Form1WB::writeLegends()
{
    const AppState& s = App();
    auto legend = [&](const char* head, double cg, double fwd, double aft) {
        // No coordinates but those of the loading on screen: the marker start values and an
        // earlier loading's results are no CG of it.
        if (WBfresh || !LoadingComputed()) return QString::fromLatin1(head) + " - " + " in.";
        return QString::fromLatin1(head) + num(cg) + " in." + "        (" + num(RoundTenth(fwd)) + " , " +
               num(RoundTenth(aft)) + ")";
    };
    LabelLegend1.setCaption(legend(LegendTakeoff, TOWpercMAC, s.WBTOFwdLimit, s.WBTOAftLimit));
    LabelLegend2.setCaption(legend(LegendLanding, LDWpercMAC, s.WBLandFwdLimit, s.WBLandAftLimit));
    LabelLegend3.setCaption(legend(LegendZeroFuel, ZFWpercMAC, s.WBZFFwdLimit, s.WBZFAftLimit));
}
