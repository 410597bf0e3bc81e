#include "windows/ui/control.h"

#include "windows/ui/form.h"
#include "windows/ui/geometry.h"
#include "windows/ui/textcontrast.h"
#include "windows/ui/tooltip.h"

#include <QPalette>

#include <algorithm>
#include <cstddef>
#include <utility>

namespace ui {

InvalidPropertyValue::InvalidPropertyValue(const QString& what)
    : std::runtime_error("Invalid property value: " + what.toStdString())
{
}

Control::Control(Container& parent, const QString& name)
    : m_container(&parent), m_form(&parent.form()), m_name(name)
{
    m_form->addControl(this);
    m_tabIndex = static_cast<int>(m_form->controls().size()) - 1;
}

Control::Control(Container& parent, QWidget* widget, const QString& name)
    : m_container(&parent), m_form(&parent.form()), m_widget(widget), m_realized(true), m_name(name)
{
    m_form->addControl(this);
    m_tabIndex = static_cast<int>(m_form->controls().size()) - 1;
    QWidget* container = parent.containerWidget();
    if (m_widget->parentWidget() != container) m_widget->setParent(container);
    m_widget->setObjectName(name);
    fontToWidget();
    applyVisibility();
}

Control::~Control()
{
    if (m_colourSource) std::erase(m_colourSource->m_colourFollowers, this);
    for (Control* f : m_colourFollowers) f->m_colourSource = nullptr;
    if (m_nameSource) std::erase(m_nameSource->m_nameFollowers, this);
    for (Control* f : m_nameFollowers) f->m_nameSource = nullptr;
    m_form->removeControl(this);
    if (m_layoutOwed) m_form->forgetOwedLayoutOf(this);
    for (Control* c : m_form->controls())
        if (c->m_tabIndex > m_tabIndex) --c->m_tabIndex;
    // The widget may be gone already with a container deleted before this control.
    if (m_widget) delete m_widget.data();
}

QWidget* Control::createWidget(QWidget* parent) { return new QWidget(parent); }

QWidget* Control::widget() const
{
    const_cast<Control*>(this)->realize();
    return m_widget;
}

void Control::realizeWithForm()
{
    if (!m_form->realized() || m_realized) return;
    realize();
    applyTabOrder(m_form->controls());
}

void Control::realize()
{
    if (m_realized) return;
    settleOwedLayout();
    m_realized = true;
    // A frame's widget comes first: it is the parent.
    QWidget* parent = m_container->containerWidget();
    m_widget = createWidget(parent);
    m_widget->setObjectName(m_name);
    fontToWidget();
    if (!m_enabled) m_widget->setEnabled(false);
    applyColors();
    if (m_geometrySet) applyGeometry();
    applyVisibility();
    const auto setUps = std::move(m_setUps);
    m_setUps.clear();
    for (const auto& setUp : setUps) setUp.run(m_widget);
}

void Control::withWidget(std::function<void(QWidget*)> setUp) { withWidget({}, std::move(setUp)); }

void Control::withWidget(std::string_view property, std::function<void(QWidget*)> setUp)
{
    settleOwedLayout();
    if (m_realized) {
        if (m_widget) setUp(m_widget);
        return;
    }
    if (!property.empty()) {
        const auto waiting =
            std::find_if(m_setUps.begin(), m_setUps.end(), [&](const SetUp& s) { return s.property == property; });
        if (waiting != m_setUps.end()) {
            waiting->run = std::move(setUp);
            return;
        }
    }
    m_setUps.push_back({std::string(property), std::move(setUp)});
}

void Control::setToolTip(const QString& text)
{
    m_toolTip = text;
    withWidget("toolTip", [text](QWidget* w) { setPlainToolTip(w, text); });
}

void Control::setAccessibleName(const QString& name)
{
    m_accessibleName = name;
    withWidget("accessibleName", [name](QWidget* w) { w->setAccessibleName(name); });
}

void Control::nameAfter(Control& label)
{
    if (m_nameSource) std::erase(m_nameSource->m_nameFollowers, this);
    m_nameSource = &label;
    label.m_nameFollowers.push_back(this);
    setAccessibleName(label.nameForOthers());
}

void Control::renameFollowers()
{
    if (m_nameFollowers.empty()) return;
    const QString name = nameForOthers();
    for (Control* f : m_nameFollowers) f->setAccessibleName(name);
}

void Control::setContainer(Container& c)
{
    settleOwedLayout();
    m_container = &c;
    if (!m_widget) return;
    m_widget->setParent(c.containerWidget());  // which hides it
    if (m_geometrySet) applyGeometry();
    m_widget->setVisible(m_visible);
}

void Control::applyGeometry()
{
    m_widget->setGeometry(twipsToPixels(m_left), twipsToPixels(m_top), twipsToPixels(m_width),
                          twipsToPixels(height()));
}

void Control::applyVisibility()
{
    if (!m_visible) {
        m_widget->hide();
        return;
    }
    // A child widget shows with its parent; one whose parent is on the screen already, or
    // that was hidden, is shown here.
    const bool explicitlyHidden =
        m_widget->testAttribute(Qt::WA_WState_ExplicitShowHide) && m_widget->isHidden();
    const QWidget* parent = m_widget->parentWidget();
    if (m_widget->isHidden() && (explicitlyHidden || (parent && parent->isVisible()))) m_widget->show();
}

// The height is left as it is, measured or waiting to be. The other sides are read through their
// accessors, which run the layout the form owes first: a side that layout sets is kept, not
// overwritten by the one it replaced.
void Control::setLeft(double v) { place(v, top(), width()); }
void Control::setTop(double v) { place(left(), v, width()); }
void Control::setWidth(double v) { place(left(), top(), v); }
void Control::setHeight(double v) { move(left(), top(), width(), v); }
void Control::move(double left, double top) { place(left, top, width()); }

void Control::move(double left, double top, double width, double height)
{
    settleOwedLayout();
    m_heightWhenRead = nullptr;
    m_height = height;
    place(left, top, width);
}

void Control::place(double left, double top, double width)
{
    settleOwedLayout();
    m_left = left;
    m_top = top;
    m_width = width;
    m_geometrySet = true;
    if (m_widget) applyGeometry();
}

void Control::setHeightWhenRead(std::function<double()> measure)
{
    settleOwedLayout();
    // A widget made already is drawn at its height: measured now.
    if (m_widget) {
        setHeight(measure());
        return;
    }
    m_heightWhenRead = std::move(measure);
    m_geometrySet = true;
}

void Control::settleFormLayout() const { m_form->settleLayout(); }

void Control::settleHeight() const
{
    const std::function<double()> measure = std::move(m_heightWhenRead);
    m_heightWhenRead = nullptr;
    m_height = measure();
}

void Control::setVisible(bool v)
{
    m_visible = v;
    if (m_widget) applyVisibility();
}

bool Control::enabled() const
{
    if (m_widget) return m_widget->isEnabled();
    return m_enabled && m_container->enabled();
}

void Control::setEnabled(bool v)
{
    m_enabled = v;
    if (!m_widget) return;
    m_widget->setEnabled(v);
    applyColors();
}

void Control::setBackColor(Color c)
{
    m_back = c;
    if (m_widget) applyColors();
    for (Control* f : m_colourFollowers) f->setBackColor(c);
}

void Control::setForeColor(Color c)
{
    m_fore = c;
    if (m_widget) applyColors();
    for (Control* f : m_colourFollowers) f->setForeColor(c);
}

void Control::takeColoursOf(Control& source)
{
    if (m_colourSource) std::erase(m_colourSource->m_colourFollowers, this);
    m_colourSource = &source;
    source.m_colourFollowers.push_back(this);
    setBackColor(source.backColor());
    setForeColor(source.foreColor());
}

QColor disabledTextColor(const QWidget& w, Color fore)
{
    return toQColor(w.testAttribute(Qt::WA_ForceDisabled) ? vbGrayText : fore);
}

double readableTextContrast(const FontSpec& font)
{
    return font.size >= 18 || (font.bold && font.size >= 14) ? 3.0 : 4.5;
}

void setPaletteWhereChanged(QWidget& w, const QPalette& p)
{
    // Qt resolves a palette set against the one the widget inherits and keeps the roles set;
    // the same colours under the same roles set resolve to the palette it has.
    const QPalette& now = w.palette();
    if (w.testAttribute(Qt::WA_SetPalette) && p.resolveMask() == now.resolveMask() && p == now) return;
    w.setPalette(p);
}

QPalette Control::controlPalette() const
{
    QPalette p = m_widget->palette();
    const QColor back = toQColor(m_back);
    p.setColor(QPalette::Window, back);
    // A caption reads on the control whatever colours a scheme or the night view gives it: a
    // text colour too near the background is drawn just far enough toward black or white.
    const QColor text = readableOn(toQColor(m_fore), back, readableTextContrast(m_font));
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Button, back);
    p.setColor(QPalette::ButtonText, text);
    // A control disabled itself shows its text greyed; one disabled only with its window keeps
    // its look, as on the desktop.
    const QColor disabledText = disabledTextColor(*m_widget, m_fore);
    p.setColor(QPalette::Disabled, QPalette::WindowText, disabledText);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, disabledText);
    return p;
}

void Control::applyColors()
{
    setPaletteWhereChanged(*m_widget, controlPalette());
    m_widget->setAutoFillBackground(true);
}

void Control::setFont(const FontSpec& f)
{
    settleOwedLayout();
    const bool large = readableTextContrast(f) != readableTextContrast(m_font);
    m_font = f;
    if (!m_widget) return;
    // A window's layout gives most controls the font they have: that costs nothing.
    if (m_widgetFont != std::pair{m_font, m_narrow}) fontToWidget();
    if (large) applyColors();  // large text reads at less contrast
}

void Control::fontToWidget()
{
    m_widget->setFont(toQFont(m_font, m_narrow));
    m_widgetFont = std::pair{m_font, m_narrow};
}

void Control::setNarrowFace(bool on)
{
    settleOwedLayout();
    m_narrow = on;
    setFont(m_font);
}

void Control::setFontName(const QString& n)
{
    settleOwedLayout();
    m_font.name = n;
    setFont(m_font);
}

void Control::setFontSize(double s)
{
    settleOwedLayout();
    m_font.size = s;
    setFont(m_font);
}

void Control::setFontBold(bool b)
{
    settleOwedLayout();
    m_font.bold = b;
    setFont(m_font);
}

void Control::setTabIndex(int i)
{
    const int last = static_cast<int>(m_form->controls().size()) - 1;
    i = std::clamp(i, 0, std::max(last, 0));
    const int old = m_tabIndex;
    for (Control* c : m_form->controls()) {
        if (c == this) continue;
        if (i < old && c->m_tabIndex >= i && c->m_tabIndex < old) ++c->m_tabIndex;
        if (i > old && c->m_tabIndex > old && c->m_tabIndex <= i) --c->m_tabIndex;
    }
    m_tabIndex = i;
    if (m_form->realized()) applyTabOrder(m_form->controls());
}

void leadTabOrder(const std::vector<Control*>& first)
{
    if (first.empty()) return;
    Form* form = first.front()->m_form;
    const std::vector<Control*>& all = form->controls();
    std::vector<char> listed(all.size(), 0);
    for (const Control* c : first) {
        const auto at = std::find(all.begin(), all.end(), c);
        // A control named twice or of another form is placed one call at a time, as before.
        if (c->m_form != form || at == all.end() || listed[static_cast<std::size_t>(at - all.begin())]) {
            for (std::size_t k = 0; k < first.size(); ++k) first[k]->setTabIndex(static_cast<int>(k));
            return;
        }
        listed[static_cast<std::size_t>(at - all.begin())] = 1;
    }
    std::vector<Control*> rest;
    for (std::size_t k = 0; k < all.size(); ++k)
        if (!listed[k]) rest.push_back(all[k]);
    std::stable_sort(rest.begin(), rest.end(),
                     [](const Control* a, const Control* b) { return a->m_tabIndex < b->m_tabIndex; });
    int index = 0;
    for (Control* c : first) c->m_tabIndex = index++;
    for (Control* c : rest) c->m_tabIndex = index++;
    if (form->realized()) applyTabOrder(all);
}

void applyTabOrder(const std::vector<Control*>& controls)
{
    std::vector<Control*> order = controls;
    std::stable_sort(order.begin(), order.end(),
                     [](const Control* a, const Control* b) { return a->tabIndex() < b->tabIndex(); });
    // Only widgets that take the focus can be chained; labels and frames are passed over.
    QWidget* previous = nullptr;
    for (const Control* c : order) {
        if (!c->realized()) continue;
        QWidget* w = c->nativeWidget();
        if (!w || w->focusPolicy() == Qt::NoFocus) continue;
        if (previous) QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

Control* firstInTabOrder(const std::vector<Control*>& controls)
{
    Control* first = nullptr;
    for (Control* c : controls) {
        const QWidget* w = c->nativeWidget();
        if (!w || !(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() || !w->isVisibleTo(w->window())) continue;
        if (!first || c->tabIndex() < first->tabIndex()) first = c;
    }
    return first;
}

Control* firstFocusOnOpening(const std::vector<Control*>& controls)
{
    Control* entry = nullptr;
    Control* harmless = nullptr;
    for (Control* c : controls) {
        const QWidget* w = c->nativeWidget();
        if (!w || !(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() || !w->isVisibleTo(w->window())) continue;
        if (c->takesEntry() && (!entry || c->tabIndex() < entry->tabIndex())) entry = c;
        if (!c->destructive() && (!harmless || c->tabIndex() < harmless->tabIndex())) harmless = c;
    }
    return entry ? entry : harmless;
}

void Control::setFocus() { widget()->setFocus(Qt::OtherFocusReason); }

void Control::zOrderTop()
{
    m_stackOrder = m_form->nextStackOrder();
    if (m_widget) m_widget->raise();
}

void Control::addChangeWatcher(std::function<void()> watcher) { m_changeWatchers.push_back(std::move(watcher)); }

// By index: a watcher may add another, which runs too.
void Control::runChangeWatchers()
{
    for (std::size_t i = 0; i < m_changeWatchers.size(); ++i) {
        const std::function<void()> watcher = m_changeWatchers[i];
        watcher();
    }
}

}  // namespace ui
