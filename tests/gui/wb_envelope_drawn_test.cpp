// The envelope is drawn whole on a scaled desktop: each of its edges leaves pixels of its colour
// along its whole length, whatever the device-pixel ratio.
#include "wb_window_support.h"

#include "windows/ui/colors.h"
#include "windows/ui/geometry.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <cmath>

namespace {

struct RatioRow {
    const char* name;
    double ratio;
};

void PrintTo(const RatioRow& r, std::ostream* os) { *os << r.name; }

class EnvelopeDrawn : public WBWindow, public ::testing::WithParamInterface<RatioRow> {};

// How many device pixels of `colour` lie within one pixel of the line from a to b (device
// pixels), sampled along it: a line drawn whole has one at every sample.
int samplesOnLine(const QImage& img, QPointF a, QPointF b, QRgb colour, int samples)
{
    int hits = 0;
    for (int k = 1; k < samples; ++k) {  // the ends are shared with the next edge
        const QPointF at = a + (b - a) * (double(k) / samples);
        bool hit = false;
        for (int dx = -1; dx <= 1 && !hit; ++dx)
            for (int dy = -1; dy <= 1 && !hit; ++dy) {
                const int x = int(std::floor(at.x())) + dx, y = int(std::floor(at.y())) + dy;
                if (img.rect().contains(x, y) && (img.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) hit = true;
            }
        if (hit) ++hits;
    }
    return hits;
}

TEST_P(EnvelopeDrawn, EveryEdgeShowsAlongItsLength)
{
    // A B.O.W. off the envelope's edges: its dotted line, drawn at the B.O.W. the box holds,
    // would otherwise lie over the bottom edge (9000 lb).
    Cabin cabin;
    cabin.bow = "9600";
    writeCabin(cabin);
    Form1WB& w = start();
    w.show();
    w.DrawEnvelop1();
    w.DrawWeightLines1();
    QWidget* frame = w.FrameCGenv1.widget();
    const double ratio = GetParam().ratio;
    QImage img((QSizeF(frame->size()) * ratio).toSize(), QImage::Format_RGB32);
    img.setDevicePixelRatio(ratio);
    img.fill(Qt::magenta);
    {
        QPainter p(&img);
        frame->render(&p);
    }
    // Device pixels of a point in twips inside the frame.
    auto device = [&](double x, double y) {
        return QPointF(ui::twipsToPixels(x) * ratio + ratio / 2, ui::twipsToPixels(y) * ratio + ratio / 2);
    };
    const struct {
        const char* edge;
        const wbui::LineItem* line;
    } edges[] = {{"top", &w.Line1},       {"aft limit", &w.Line2},   {"bottom", &w.Line3},
                 {"forward limit", &w.Line4}, {"forward slope", &w.Line5}};
    for (const auto& e : edges) {
        const QRgb colour = ui::toQColor(e.line->borderColor()).rgb();
        const QPointF a = device(e.line->x1(), e.line->y1());
        const QPointF b = device(e.line->x2(), e.line->y2());
        const int samples = 20;
        // The top edge lies under the dotted maximum-weight line, which leaves half of it.
        const int wanted = e.line == &w.Line1 ? samples / 3 : samples - 1;
        EXPECT_GE(samplesOnLine(img, a, b, colour, samples), wanted) << e.edge;
    }
}

INSTANTIATE_TEST_SUITE_P(DevicePixelRatios, EnvelopeDrawn,
                         ::testing::Values(RatioRow{"ratio_1", 1.0}, RatioRow{"ratio_1_25", 1.25},
                                           RatioRow{"ratio_1_5", 1.5}, RatioRow{"ratio_1_75", 1.75}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
