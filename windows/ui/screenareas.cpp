/*
 * Places a window frame among screen work areas. screenAreaOf picks the area that shares the most
 * pixels with the frame, or else the area nearest the frame's middle. keptOnScreen then clamps the
 * frame's corner into that area. Sizes and squared distances are held in long long so that large
 * desktops do not overflow int.
 */
#include "windows/ui/screenareas.h"

#include <algorithm>
#include <limits>

namespace ui {

namespace {

// An empty intersection counts 0, so a frame that only touches an area's edge does not claim it.
long long overlap(const QRect& a, const QRect& b)
{
    const QRect both = a.intersected(b);
    return both.isEmpty() ? 0 : static_cast<long long>(both.width()) * both.height();
}

// How far a point lies outside a rectangle (0 inside), squared.
long long distanceSquared(const QPoint& p, const QRect& r)
{
    // dx is 0 when p.x lies between left() and right(); a point at x 5 and an area whose left edge
    // is 10 gives 5.
    const long long dx = p.x() < r.left() ? r.left() - p.x() : p.x() > r.right() ? p.x() - r.right() : 0;
    const long long dy = p.y() < r.top() ? r.top() - p.y() : p.y() > r.bottom() ? p.y() - r.bottom() : 0;
    return dx * dx + dy * dy;
}

int clampedCorner(int at, int length, int areaStart, int areaLength)
{
    // min pulls the corner back until the far edge fits; max wins when the frame is longer than
    // the area. With an area 0..1024, at 900 and length 300 gives min(900, 724) = 724; length 1200
    // gives -176, raised to 0.
    return std::max(areaStart, std::min(at, areaStart + areaLength - length));
}

}  // namespace

int screenAreaOf(const QRect& frame, const std::vector<QRect>& areas)
{
    int best = -1;
    long long bestOverlap = 0;
    for (int i = 0; i < static_cast<int>(areas.size()); ++i) {
        const long long o = overlap(frame, areas[i]);
        // A strict comparison, so on a tie the earlier area (the first screen's first) keeps the
        // frame.
        if (o > bestOverlap) {
            bestOverlap = o;
            best = i;
        }
    }
    // With no areas neither loop runs, and best stays -1.
    if (best >= 0) return best;
    // On no screen: the one nearest to the frame's middle (a frame of no size has its corner).
    const QPoint middle = frame.isEmpty() ? frame.topLeft() : frame.center();
    long long nearest = std::numeric_limits<long long>::max();
    for (int i = 0; i < static_cast<int>(areas.size()); ++i) {
        const long long d = distanceSquared(middle, areas[i]);
        if (d < nearest) {
            nearest = d;
            best = i;
        }
    }
    return best;
}

QPoint keptOnScreen(const QRect& frame, const std::vector<QRect>& areas)
{
    const int i = screenAreaOf(frame, areas);
    // -1 only when there are no areas; the frame is then left where it is.
    if (i < 0) return frame.topLeft();
    const QRect& area = areas[i];
    return QPoint(clampedCorner(frame.x(), frame.width(), area.x(), area.width()),
                  clampedCorner(frame.y(), frame.height(), area.y(), area.height()));
}

}  // namespace ui
