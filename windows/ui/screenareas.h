#pragma once
// Where a window stands among the screens of a desktop: each screen's work area (the screen
// less its task bar) as a rectangle in pixels of the desktop, the screens side by side,
// stacked, or left of and above the first one.

#include <QPoint>
#include <QRect>
#include <vector>

namespace ui {

// The work area a window's frame belongs to: the one it covers most, or, lying on none, the
// nearest one. -1 only when there is no screen.
int screenAreaOf(const QRect& frame, const std::vector<QRect>& areas);

// Where the frame's top left corner goes so that the frame lies wholly on the work area it
// belongs to, moved as little as possible; a frame larger than that area keeps its top left
// corner on it (its title bar stays on the screen). The corner is kept when there is no screen.
QPoint keptOnScreen(const QRect& frame, const std::vector<QRect>& areas);

}  // namespace ui
