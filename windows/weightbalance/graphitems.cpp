#include "windows/weightbalance/graphitems.h"

#include "windows/ui/geometry.h"
#include "windows/ui/seams.h"

#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace wbui {

QColor Readable::drawn(const ui::Control& self, ui::Color set) const
{
    const QColor c = ui::toQColor(set);
    if (m_minimumContrast <= 0) return c;
    return ui::readableOn(c, ui::toQColor(self.backColor()), m_minimumContrast);
}

// ---------------------------------------------------------------- LineItem

class LineWidget : public QWidget {
public:
    explicit LineWidget(LineItem* item) : m_item(item)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!m_item) return;
        QPainter p(this);
        QPen pen(m_item->drawnColor());
        pen.setWidth(std::max(1, m_item->m_width));
        if (m_item->m_dotted) pen.setStyle(Qt::DotLine);
        p.setPen(pen);
        // The ends where the container has them, whatever the rounding of the box.
        auto at = [this](double x, double y) { return QPoint(ui::twipsToPixels(x), ui::twipsToPixels(y)) - pos(); };
        p.drawLine(at(m_item->m_x1, m_item->m_y1), at(m_item->m_x2, m_item->m_y2));
    }

private:
    LineItem* m_item;
};

LineItem::LineItem(ui::Container& parent, const QString& name) : ui::Control(parent, new LineWidget(this), name) {}

void LineItem::setPoints(double x1, double y1, double x2, double y2)
{
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
    // The box holds the line with a margin of a few pixels all round: on a scaled desktop the
    // stroke of a line on the box's edge falls partly or wholly outside the box's clip.
    const double margin = ui::pixelsToTwips(2 + std::max(1, m_width));
    move(std::min(x1, x2) - margin, std::min(y1, y2) - margin, std::fabs(x2 - x1) + 2 * margin,
         std::fabs(y2 - y1) + 2 * margin);
    widget()->update();
}

void LineItem::setBorderColor(ui::Color c)
{
    m_color = c;
    widget()->update();
}

void LineItem::setBorderWidth(int w)
{
    m_width = w;
    setPoints(m_x1, m_y1, m_x2, m_y2);
}

void LineItem::setDotted(bool d)
{
    m_dotted = d;
    widget()->update();
}

void LineItem::applyColors() { widget()->update(); }

// ---------------------------------------------------------------- ShapeItem

class ShapeWidget : public QWidget {
public:
    explicit ShapeWidget(ShapeItem* item) : m_item(item)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(m_item->drawnOutline(), 1));
        p.setBrush(m_item->drawnFill());
        QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        if (m_item->m_kind == ShapeItem::Circle) {
            const double d = std::min(box.width(), box.height());
            box = QRectF(box.center().x() - d / 2, box.center().y() - d / 2, d, d);
        }
        // The shape's middle lies on the pixel its point in twips falls on, as a line through
        // that point is drawn: the box's own rounding would put it up to a pixel aside.
        const QPointF middle(ui::twipsToPixels(m_item->left() + m_item->width() / 2) - x() + 0.5,
                             ui::twipsToPixels(m_item->top() + m_item->height() / 2) - y() + 0.5);
        box.moveCenter(middle);
        p.drawEllipse(box);
    }

private:
    ShapeItem* m_item;
};

ShapeItem::ShapeItem(ui::Container& parent, const QString& name, Kind kind)
    : ui::Control(parent, new ShapeWidget(this), name), m_kind(kind)
{
}

void ShapeItem::setFillColor(ui::Color c)
{
    m_fill = c;
    widget()->update();
}

void ShapeItem::applyColors() { widget()->update(); }

// ---------------------------------------------------------------- AircraftPicture

namespace {

class AircraftWidget : public QWidget {
public:
    explicit AircraftWidget(const AircraftPicture* item) : m_item(item)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const double w = width(), h = height();
        auto at = [&](double x, double y) { return QPointF(x * w, y * h); };
        // Fuselage, wings and tailplane of a twin, nose up, in red with a dark outline. The
        // aircraft keeps to the middle of its box: as the legend's symbol, the box reaches 340
        // twips under the legend's text and 380 twips down to the landing symbol.
        QPainterPath path;
        path.moveTo(at(0.50, 0.10));
        path.lineTo(at(0.535, 0.18));
        path.lineTo(at(0.535, 0.36));
        path.lineTo(at(0.68, 0.41));
        path.lineTo(at(0.68, 0.45));
        path.lineTo(at(0.535, 0.44));
        path.lineTo(at(0.53, 0.62));
        path.lineTo(at(0.60, 0.66));
        path.lineTo(at(0.60, 0.69));
        path.lineTo(at(0.50, 0.72));
        path.lineTo(at(0.40, 0.69));
        path.lineTo(at(0.40, 0.66));
        path.lineTo(at(0.47, 0.62));
        path.lineTo(at(0.465, 0.44));
        path.lineTo(at(0.32, 0.45));
        path.lineTo(at(0.32, 0.41));
        path.lineTo(at(0.465, 0.36));
        path.lineTo(at(0.465, 0.18));
        path.closeSubpath();
        p.setPen(QPen(m_item->drawnOutline(), 1));
        p.setBrush(m_item->drawnBody());
        p.drawPath(path);
        // The engines on the wings.
        p.setBrush(QColor(80, 80, 80));
        p.drawRect(QRectF(at(0.385, 0.37), at(0.415, 0.45)));
        p.drawRect(QRectF(at(0.585, 0.37), at(0.615, 0.45)));
    }

private:
    const AircraftPicture* m_item;
};

}  // namespace

AircraftPicture::AircraftPicture(ui::Container& parent, const QString& name)
    : ui::Control(parent, new AircraftWidget(this), name)
{
}

void AircraftPicture::applyColors() { widget()->update(); }

// ---------------------------------------------------------------- VScrollBar

VScrollBar::VScrollBar(ui::Container& parent, const QString& name)
    : ui::Control(parent, new QScrollBar(Qt::Vertical), name)
{
    m_bar = static_cast<QScrollBar*>(widget());
    show();
    QObject::connect(m_bar, &QScrollBar::valueChanged, m_bar, [this](int v) {
        if (v == m_value) return;
        ui::runGuarded([this, v] {
            m_value = v;
            if (onChange) onChange();
        });
    });
}

void VScrollBar::show()
{
    const QSignalBlocker block(m_bar);
    m_bar->setRange(m_min, std::max(m_min, m_max));
    m_bar->setSingleStep(m_small);
    m_bar->setPageStep(m_large);
    m_bar->setValue(m_value);
}

void VScrollBar::setValue(int v)
{
    if (v < m_min || v > m_max)
        throw ui::InvalidPropertyValue(QStringLiteral("%1.Value = %2").arg(name()).arg(v));
    const bool changed = v != m_value;
    m_value = v;
    show();
    if (changed && onChange) onChange();
}

void VScrollBar::setMin(int v)
{
    m_min = v;
    if (m_value < m_min) setValue(m_min);
    show();
}

void VScrollBar::setMax(int v)
{
    m_max = v;
    if (m_value > m_max) {
        m_value = m_max;
        show();
        if (onChange) onChange();
        return;
    }
    show();
}

void VScrollBar::setSmallChange(int v)
{
    m_small = v;
    show();
}

void VScrollBar::setLargeChange(int v)
{
    m_large = v;
    show();
}

}  // namespace wbui
