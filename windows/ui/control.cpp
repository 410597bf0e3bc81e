#include "windows/ui/control.h"

#include "windows/ui/geometry.h"

#include <QPalette>

namespace ui {

InvalidPropertyValue::InvalidPropertyValue(const QString& what)
    : std::runtime_error("Invalid property value: " + what.toStdString())
{
}

Control::Control(Container& parent, QWidget* widget, const QString& name)
    : m_container(&parent), m_widget(widget), m_name(name)
{
    m_widget->setParent(parent.clientWidget());
    m_widget->setObjectName(name);
    m_widget->setFont(toQFont(m_font));
    m_widget->show();
}

Control::~Control()
{
    // The widget may be gone already with a container deleted before this control.
    if (m_widget) delete m_widget.data();
}

void Control::setContainer(Container& c)
{
    m_container = &c;
    const bool hidden = m_widget->isHidden();
    m_widget->setParent(c.clientWidget());
    m_widget->setVisible(!hidden);
    applyGeometry();
}

void Control::applyGeometry()
{
    m_widget->setGeometry(twipsToPixels(m_left), twipsToPixels(m_top), twipsToPixels(m_width),
                          twipsToPixels(m_height));
}

void Control::setLeft(double v) { m_left = v; applyGeometry(); }
void Control::setTop(double v) { m_top = v; applyGeometry(); }
void Control::setWidth(double v) { m_width = v; applyGeometry(); }
void Control::setHeight(double v) { m_height = v; applyGeometry(); }

void Control::move(double left, double top)
{
    m_left = left;
    m_top = top;
    applyGeometry();
}

void Control::move(double left, double top, double width, double height)
{
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
    applyGeometry();
}

bool Control::visible() const { return !m_widget->isHidden(); }
void Control::setVisible(bool v) { m_widget->setVisible(v); }
bool Control::enabled() const { return m_widget->isEnabled(); }
void Control::setEnabled(bool v)
{
    m_widget->setEnabled(v);
    applyColors();
}

void Control::setBackColor(Color c)
{
    m_back = c;
    applyColors();
}

void Control::setForeColor(Color c)
{
    m_fore = c;
    applyColors();
}

QColor disabledTextColor(const QWidget& w, Color fore)
{
    return toQColor(w.testAttribute(Qt::WA_ForceDisabled) ? vbGrayText : fore);
}

void Control::applyColors()
{
    QPalette p = m_widget->palette();
    p.setColor(QPalette::Window, toQColor(m_back));
    p.setColor(QPalette::WindowText, toQColor(m_fore));
    p.setColor(QPalette::Button, toQColor(m_back));
    p.setColor(QPalette::ButtonText, toQColor(m_fore));
    // A control disabled itself shows its text greyed; one disabled only with its window keeps
    // its look, as on the desktop.
    const QColor disabledText = disabledTextColor(*m_widget, m_fore);
    p.setColor(QPalette::Disabled, QPalette::WindowText, disabledText);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, disabledText);
    m_widget->setPalette(p);
    m_widget->setAutoFillBackground(true);
}

void Control::setFont(const FontSpec& f)
{
    m_font = f;
    m_widget->setFont(toQFont(m_font, m_narrow));
}

void Control::setNarrowFace(bool on)
{
    m_narrow = on;
    setFont(m_font);
}

void Control::setFontName(const QString& n) { m_font.name = n; setFont(m_font); }
void Control::setFontSize(double s) { m_font.size = s; setFont(m_font); }
void Control::setFontBold(bool b) { m_font.bold = b; setFont(m_font); }
void Control::setFontItalic(bool i) { m_font.italic = i; setFont(m_font); }

void Control::setFocus() { m_widget->setFocus(Qt::OtherFocusReason); }
void Control::zOrderTop() { m_widget->raise(); }

}  // namespace ui
