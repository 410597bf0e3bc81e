/*
 * Backs the swatch with a frame that turns a left-button press and release inside it, or Space or
 * Enter while it has focus, into Swatch::click, which runs onClick when set. The constructor makes
 * it Tab-focusable, bordered and button-face coloured.
 */
#include "windows/options/swatch.h"

#include "windows/ui/readers.h"
#include "windows/ui/seams.h"

#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace options {

namespace {

// A press and a release of the left button inside the swatch make a click, and so do Space and
// Enter while it has the focus, which a ring inside its border shows on any colour.
class SwatchWidget : public QFrame {
public:
    explicit SwatchWidget(Swatch* owner) : m_owner(owner) {}

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QFrame::paintEvent(e);
        if (!hasFocus()) return;
        QPainter p(this);
        // Inset so the one-pixel ring, drawn one pixel past the rectangle's right and bottom
        // edges, stays inside the contents.
        const QRect ring = contentsRect().adjusted(1, 1, -2, -2);
        p.setPen(QPen(Qt::white, 1));
        p.drawRect(ring);
        p.setPen(QPen(Qt::black, 1, Qt::DashLine));
        p.drawRect(ring);
    }
    void focusInEvent(QFocusEvent* e) override
    {
        QFrame::focusInEvent(e);
        // Repaints so the focus ring shows or goes at once.
        update();
    }
    void focusOutEvent(QFocusEvent* e) override
    {
        QFrame::focusOutEvent(e);
        update();
    }
    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            // Accepted, the key goes no further to the parent.
            e->accept();
            ui::runGuarded([this] { m_owner->click(); });
            return;
        }
        QFrame::keyPressEvent(e);
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        // A press of any other button disarms the click.
        m_pressed = e->button() == Qt::LeftButton;
        e->accept();
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        // A release outside the swatch, after dragging off it, makes no click.
        const bool click = m_pressed && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
        m_pressed = false;
        e->accept();
        if (click) ui::runGuarded([this] { m_owner->click(); });
    }

private:
    Swatch* m_owner;
    bool m_pressed = false;
};

}  // namespace

Swatch::Swatch(ui::Container& parent, const QString& name) : ui::Control(parent, new SwatchWidget(this), name)
{
    // Tab reaches it; a mouse press does not give it focus.
    widget()->setFocusPolicy(Qt::TabFocus);
    ui::readAsButton(widget(), [this] { ui::runGuarded([this] { click(); }); });
    setBorderStyle(FixedSingle);
    setBackColor(ui::vbButtonFace);
}

void Swatch::setBorderStyle(int style)
{
    // Any style but NoBorder counts as FixedSingle, so 2 gives the single border.
    m_border = style == NoBorder ? NoBorder : FixedSingle;
    auto* f = static_cast<QFrame*>(widget());
    if (m_border == FixedSingle) {
        f->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        f->setLineWidth(1);
    } else {
        f->setFrameStyle(QFrame::NoFrame);
    }
}

void Swatch::click()
{
    if (onClick) onClick();
}

}  // namespace options
