#include "windows/ui/colors.h"

#include <array>

namespace ui {

namespace {

// Classic desktop colours, indexed by the low byte of a system colour.
constexpr std::array<Color, 25> classicColors = {
    rgb(212, 208, 200),  // scroll bars
    rgb(58, 110, 165),   // desktop
    rgb(10, 36, 106),    // active title bar
    rgb(128, 128, 128),  // inactive title bar
    rgb(212, 208, 200),  // menu bar
    rgb(255, 255, 255),  // window background
    rgb(0, 0, 0),        // window frame
    rgb(0, 0, 0),        // menu text
    rgb(0, 0, 0),        // window text
    rgb(255, 255, 255),  // title bar text
    rgb(212, 208, 200),  // active border
    rgb(212, 208, 200),  // inactive border
    rgb(128, 128, 128),  // application workspace
    rgb(10, 36, 106),    // highlight
    rgb(255, 255, 255),  // highlight text
    rgb(212, 208, 200),  // button face
    rgb(128, 128, 128),  // button shadow
    rgb(128, 128, 128),  // grey text
    rgb(0, 0, 0),        // button text
    rgb(212, 208, 200),  // inactive caption text
    rgb(255, 255, 255),  // 3D highlight
    rgb(64, 64, 64),     // 3D dark shadow
    rgb(212, 208, 200),  // 3D light
    rgb(0, 0, 0),        // info text
    rgb(255, 255, 225),  // info background
};

}  // namespace

bool isSystemColor(Color c) { return c < 0; }

QColor toQColor(Color c)
{
    Color v = c;
    if (isSystemColor(c)) {
        const unsigned index = static_cast<unsigned>(c) & 0xFFu;
        v = index < classicColors.size() ? classicColors[index] : 0;
    }
    return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

Color fromQColor(const QColor& q) { return rgb(q.red(), q.green(), q.blue()); }

}  // namespace ui
