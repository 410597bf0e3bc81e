#include "windows/ui/programstyle.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QStyleOption>
#include <QStyleFactory>
#include <QWidget>

#include <map>
#include <tuple>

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

    // The style reads a standard icon (a file dialog's buttons and its files' and folders'
    // pictures, a message's sign) from its pictures, every size of it, each time a dialog asks,
    // and every file and message dialog asks for a dozen. These are the same each time for a
    // direction, an icon theme and a pixel ratio, and look the same drawn the first time as
    // later: each is read once. An icon read for a style option is drawn for it, and is not
    // kept; nor are the dialog buttons' icons, which the toolkit draws a pixel different the
    // first time, as it reads a picture whose size is not its named one only then.
    QIcon standardIcon(StandardPixmap sp, const QStyleOption* option, const QWidget* widget) const override
    {
        if (option || (sp >= SP_DialogOkButton && sp <= SP_DialogNoButton))
            return QProxyStyle::standardIcon(sp, option, widget);
        const Key key{sp, QGuiApplication::layoutDirection(), widget ? widget->layoutDirection() : Qt::LayoutDirectionAuto,
                      widget ? widget->devicePixelRatioF() : qApp->devicePixelRatio(), QIcon::themeName()};
        const auto found = m_icons.find(key);
        if (found != m_icons.end()) return found->second;
        const QIcon icon = QProxyStyle::standardIcon(sp, option, widget);
        m_icons.emplace(key, icon);
        return icon;
    }

private:
    using Key = std::tuple<StandardPixmap, Qt::LayoutDirection, Qt::LayoutDirection, qreal, QString>;
    mutable std::map<Key, QIcon> m_icons;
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
