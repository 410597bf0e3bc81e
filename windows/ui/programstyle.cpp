#include "windows/ui/programstyle.h"

#include <QPixmapCache>
#include <QProxyStyle>
#include <QStyleOption>
#include <QStyleFactory>

namespace ui {

namespace {

class ProgramStyle : public QProxyStyle {
public:
    ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_MenuBar_AltKeyNavigation || hint == SH_UnderlineShortcut) return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    // A tick without a caption (the takeoff window's SID and obstacle ticks) shows the focus
    // round its box, where the style would draw it round a caption it does not have.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element != CE_CheckBox || !(option->state & State_HasFocus)) return;
        const auto* box = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (!box || !box->text.isEmpty()) return;
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(*option);
        focus.rect = option->rect;
        proxy()->drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
    }
};

}  // namespace

QStyle* programStyle()
{
    // The style would keep each picture it draws for a control (a button's face, a list's
    // frame) under a name holding the control's palette, and every window made again has new
    // palettes. The cache lets go of a picture, but the name stays listed until a flush its
    // own timer runs half a minute after the last insertion, a timer that clearing the cache
    // stops: a pilot switching windows faster than that adds names for the whole day. Drawing
    // these few controls again costs less than the names would, so nothing is kept.
    QPixmapCache::setCacheLimit(0);
    return new ProgramStyle;
}

}  // namespace ui
