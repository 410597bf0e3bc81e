// The controls of controls.h the pilot chooses with: command buttons, option buttons, check
// boxes and drop-down lists, and the frames that group options.
#include "windows/ui/controls.h"

#include "windows/ui/form.h"
#include "windows/ui/geometry.h"
#include "windows/ui/readers.h"
#include "windows/ui/seams.h"
#include "windows/ui/textcontrast.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// A frame draws its etched border with the caption set into the top edge.
class FrameWidget : public QWidget {
public:
    FrameWidget(Frame* owner, QWidget* parent) : QWidget(parent), m_owner(owner) {}
    void paintEvent(QPaintEvent*) override
    {
        // The background is Qt's to fill: the frame's control sets it to fill with its colour.
        if (!m_owner->border()) return;
        QPainter p(this);
        const QFontMetrics fm(font());
        const int y = m_owner->caption().isEmpty() ? 0 : fm.height() / 2;
        const QRect r(0, y, width() - 1, height() - 1 - y);
        p.setPen(QColor(128, 128, 128));
        p.drawRect(r);
        p.setPen(Qt::white);
        p.drawRect(r.adjusted(1, 1, 1, 1));
        if (!m_owner->caption().isEmpty()) {
            const QString cap = m_owner->caption();
            const int w = fm.horizontalAdvance(cap) + 4;
            QRect capRect(6, 0, w, fm.height());
            p.fillRect(capRect, palette().color(QPalette::Window));
            p.setPen(palette().color(QPalette::WindowText));
            p.drawText(capRect, Qt::AlignCenter, cap);
        }
    }

private:
    Frame* m_owner;
};

// Option buttons and check boxes as the desktop draws them, in any colours:
// - an option's circle and dot, and a check box's square and tick, take the control's text
//   colour on its background, so the selected option is the one with the dot and the ticked
//   box the one with the tick in every colour set (a white circle or square on a black panel
//   otherwise reads as the selected one);
// - the square or circle is never larger than the control, which may be as narrow as it;
// - a caption lower than its font's line keeps its descenders: the line ends at the
//   control's bottom, and the blank above the capitals is what the control cuts.
class ChoiceStyle : public QProxyStyle {
public:
    explicit ChoiceStyle(QStyle* base) : QProxyStyle(base) {}

    int pixelMetric(PixelMetric m, const QStyleOption* opt, const QWidget* w) const override
    {
        int v = QProxyStyle::pixelMetric(m, opt, w);
        const bool mark = m == PM_IndicatorWidth || m == PM_IndicatorHeight || m == PM_ExclusiveIndicatorWidth ||
                          m == PM_ExclusiveIndicatorHeight;
        if (mark && w && w->width() > 0 && w->height() > 0) v = std::min({v, w->width(), w->height()});
        return v;
    }

    QRect subElementRect(SubElement e, const QStyleOption* opt, const QWidget* w) const override
    {
        QRect r = QProxyStyle::subElementRect(e, opt, w);
        if ((e == SE_RadioButtonContents || e == SE_CheckBoxContents) && opt) {
            const int line = opt->fontMetrics.height();
            if (line > r.height()) r.setTop(r.bottom() + 1 - line);
        }
        return r;
    }

    void drawControl(ControlElement ce, const QStyleOption* opt, QPainter* p, const QWidget* w) const override
    {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(opt);
        if (!button || (ce != CE_RadioButton && ce != CE_CheckBox)) {
            QProxyStyle::drawControl(ce, opt, p, w);
            return;
        }
        // The mark and the caption where this style places them.
        const bool radio = ce == CE_RadioButton;
        QStyleOptionButton part = *button;
        part.rect = subElementRect(radio ? SE_RadioButtonIndicator : SE_CheckBoxIndicator, button, w);
        drawPrimitive(radio ? PE_IndicatorRadioButton : PE_IndicatorCheckBox, &part, p, w);
        part.rect = subElementRect(radio ? SE_RadioButtonContents : SE_CheckBoxContents, button, w);
        drawControl(radio ? CE_RadioButtonLabel : CE_CheckBoxLabel, &part, p, w);
        if (button->state & State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(*button);
            focus.rect = subElementRect(radio ? SE_RadioButtonFocusRect : SE_CheckBoxFocusRect, button, w);
            drawPrimitive(PE_FrameFocusRect, &focus, p, w);
        }
    }

    void drawPrimitive(PrimitiveElement pe, const QStyleOption* opt, QPainter* p, const QWidget* w) const override
    {
        if (pe == PE_IndicatorCheckBox) {
            drawCheckBoxMark(opt, p);
            return;
        }
        if (pe != PE_IndicatorRadioButton) {
            QProxyStyle::drawPrimitive(pe, opt, p, w);
            return;
        }
        const QColor ink = opt->palette.color(QPalette::WindowText);
        const QRectF circle = QRectF(opt->rect).adjusted(0.5, 0.5, -0.5, -0.5);
        p->save();
        p->setRenderHint(QPainter::Antialiasing, true);
        p->setPen(QPen(ink, 1));
        p->setBrush(opt->palette.color(QPalette::Window));
        p->drawEllipse(circle);
        if (opt->state & State_On) {
            p->setPen(Qt::NoPen);
            p->setBrush(ink);
            const double r = circle.width() / 4;
            p->drawEllipse(circle.center(), r, r);
        }
        p->restore();
    }

private:
    static void drawCheckBoxMark(const QStyleOption* opt, QPainter* p)
    {
        const QColor ink = opt->palette.color(QPalette::WindowText);
        const QRectF square = QRectF(opt->rect).adjusted(0.5, 0.5, -0.5, -0.5);
        p->save();
        p->setRenderHint(QPainter::Antialiasing, true);
        p->setPen(QPen(ink, 1));
        p->setBrush(opt->palette.color(QPalette::Window));
        p->drawRect(square);
        const double s = square.width();
        if (opt->state & State_On) {
            QPen tick(ink, std::max(1.5, s / 7));
            tick.setCapStyle(Qt::RoundCap);
            tick.setJoinStyle(Qt::RoundJoin);
            p->setPen(tick);
            p->setBrush(Qt::NoBrush);
            const QPointF o = square.topLeft();
            const QPointF points[] = {o + QPointF(0.22 * s, 0.52 * s), o + QPointF(0.42 * s, 0.72 * s),
                                      o + QPointF(0.78 * s, 0.28 * s)};
            p->drawPolyline(points, 3);
        } else if (opt->state & State_NoChange) {
            QColor half = ink;
            half.setAlphaF(0.5);
            p->setPen(Qt::NoPen);
            p->setBrush(half);
            p->drawRect(square.adjusted(s / 4, s / 4, -s / 4, -s / 4));
        }
        p->restore();
    }
};

QStyle* choiceStyle()
{
    // Made once the application has its style, and kept to the end: controls refer to it.
    static QStyle* style = new ChoiceStyle(QStyleFactory::create(QApplication::style()->name()));
    return style;
}

}  // namespace

// ---------------------------------------------------------------- CommandButton

namespace {

// Enter on a focused command button presses it, as Space does: on the desktop the
// focused button is the one Enter acts on, in a main window as in a dialog.
class EnterPressesButton : public QObject {
public:
    explicit EnterPressesButton(QPushButton* b) : QObject(b) { b->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
        static_cast<QPushButton*>(watched)->click();
        return true;
    }
};

}  // namespace

CommandButton::CommandButton(Container& parent, const QString& name, const QString& caption)
    : Control(parent, name), m_caption(caption)
{
}

QWidget* CommandButton::createWidget(QWidget* parent)
{
    auto* b = new QPushButton(m_caption, parent);
    b->setAutoDefault(false);
    if (!m_picture.isNull()) {
        b->setIcon(QIcon(m_picture));
        b->setIconSize(m_picture.size());
    }
    new EnterPressesButton(b);
    QObject::connect(b, &QPushButton::clicked, b, [this] { runGuarded([this] { click(); }); });
    return b;
}

QString CommandButton::caption() const { return m_caption; }

void CommandButton::setCaption(const QString& c)
{
    m_caption = c;
    if (auto* b = static_cast<QPushButton*>(nativeWidget())) b->setText(c);
}

void CommandButton::setPicture(const QPixmap& p)
{
    m_picture = p;
    if (auto* b = static_cast<QPushButton*>(nativeWidget())) {
        b->setIcon(QIcon(p));
        b->setIconSize(p.size());
    }
}

void CommandButton::click()
{
    if (onClick) onClick();
}

// ---------------------------------------------------------------- OptionButton

namespace {

// An option is said with the frame it chooses in ("Anti-Ice Off"), as two frames may hold the
// same captions; an option in a frame without a caption is said by its own caption.
void nameByFrame(OptionButton& o)
{
    const auto* frame = dynamic_cast<const Frame*>(&o.container());
    // A frame draws its caption as it is; an option's own caption may mark its Alt letter.
    QString group = frame ? frame->caption().simplified() : QString();
    if (group.endsWith(QLatin1Char(':'))) group.chop(1);
    const QString own = withoutAltMarks(o.caption());
    o.setAccessibleName(group.isEmpty() ? QString() : group + QLatin1Char(' ') + own.simplified());
}

}  // namespace

OptionButton::OptionButton(Container& parent, const QString& name, const QString& caption)
    : Control(parent, name), m_caption(caption)
{
    parent.m_options.push_back(this);
    nameByFrame(*this);
}

QWidget* OptionButton::createWidget(QWidget* parent)
{
    auto* r = new QRadioButton(m_caption, parent);
    r->setStyle(choiceStyle());
    // The program chooses among a container's options itself (setting one from code runs its
    // handler); a reader hears them as radio buttons all the same.
    r->setAutoExclusive(false);
    readAsOption(r);
    r->setChecked(m_value);
    QObject::connect(r, &QRadioButton::clicked, r, [this] {
        // A click on a selected option keeps it selected; the button must not clear itself.
        showValue();
        runGuarded([this] { setValue(true); });
    });
    return r;
}

Container::~Container()
{
    for (OptionButton* o : m_options) o->m_orphan = true;
}

OptionButton::~OptionButton()
{
    if (m_orphan) return;
    auto& v = container().m_options;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

void OptionButton::setContainer(Container& c)
{
    auto& v = container().m_options;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
    Control::setContainer(c);
    c.m_options.push_back(this);
    nameByFrame(*this);
}

QString OptionButton::caption() const { return m_caption; }

void OptionButton::setCaption(const QString& c)
{
    m_caption = c;
    if (auto* r = static_cast<QRadioButton*>(nativeWidget())) r->setText(c);
    nameByFrame(*this);
}

void OptionButton::showValue()
{
    auto* r = static_cast<QRadioButton*>(nativeWidget());
    if (!r) return;
    const QSignalBlocker block(r);
    r->setChecked(m_value);
}

void OptionButton::setValue(bool v)
{
    if (!v) {
        m_value = false;
        showValue();
        return;
    }
    const bool changed = !m_value;
    for (OptionButton* other : container().optionButtons()) {
        if (other != this && other->m_value) {
            other->m_value = false;
            other->showValue();
        }
    }
    m_value = true;
    showValue();
    if (!changed) return;
    if (onClick) onClick();
    runChangeWatchers();
}

// ---------------------------------------------------------------- CheckBox

CheckBox::CheckBox(Container& parent, const QString& name, const QString& caption)
    : Control(parent, name), m_caption(caption)
{
}

QWidget* CheckBox::createWidget(QWidget* parent)
{
    auto* c = new QCheckBox(m_caption, parent);
    c->setStyle(choiceStyle());
    c->setTristate(false);
    c->setCheckState(m_value == 0 ? Qt::Unchecked : m_value == 1 ? Qt::Checked : Qt::PartiallyChecked);
    QObject::connect(c, &QCheckBox::clicked, c, [this] { runGuarded([this] { setValue(m_value == 1 ? 0 : 1); }); });
    return c;
}

QString CheckBox::caption() const { return m_caption; }

void CheckBox::setCaption(const QString& c)
{
    m_caption = c;
    if (auto* b = static_cast<QCheckBox*>(nativeWidget())) b->setText(c);
}

void CheckBox::showValue()
{
    auto* c = static_cast<QCheckBox*>(nativeWidget());
    if (!c) return;
    const QSignalBlocker block(c);
    c->setCheckState(m_value == 0 ? Qt::Unchecked : m_value == 1 ? Qt::Checked : Qt::PartiallyChecked);
}

void CheckBox::setValue(int v)
{
    if (v < 0 || v > 2) throw InvalidPropertyValue(QStringLiteral("%1.Value = %2").arg(name()).arg(v));
    const bool changed = v != m_value;
    m_value = v;
    showValue();
    if (!changed) return;
    if (onClick) onClick();
    runChangeWatchers();
}

namespace {

class TypedKeysChooseNothing : public QObject {
public:
    explicit TypedKeysChooseNothing(QWidget* list) : QObject(list) { list->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress) return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
        return !k->text().isEmpty() && k->text().at(0).isPrint();
    }
};

}  // namespace

// A drop-down list as a screen reader reads it: called by the row it stands in, its chosen entry
// its value. Qt's own reading of a list on Linux gives the entry as its name, and a list would
// be heard as "6.7" or "Dry" with nothing to say what it chooses.
namespace {

class ListWidget : public QComboBox {
public:
    using QComboBox::QComboBox;
};

class AccessibleList : public QAccessibleWidget {
public:
    explicit AccessibleList(ListWidget* w) : QAccessibleWidget(w, QAccessible::ComboBox) {}
    QComboBox* list() const { return static_cast<QComboBox*>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value) return list()->currentText();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = list()->view()->isVisible();
        return s;
    }
    // The open list's entries and, where the list takes typing, its text line, as Qt's own
    // reading gives them.
    int childCount() const override { return list()->lineEdit() ? 2 : 1; }
    // Each is named as the list is: an unnamed text line would be heard as "edit text" alone.
    QAccessibleInterface* child(int index) const override
    {
        QWidget* part = index == 0 ? static_cast<QWidget*>(list()->view()) : index == 1 ? list()->lineEdit() : nullptr;
        if (!part) return nullptr;
        if (part->accessibleName() != list()->accessibleName()) part->setAccessibleName(list()->accessibleName());
        return QAccessible::queryAccessibleInterface(part);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child) return -1;
        if (child->object() == list()->view()) return 0;
        return list()->lineEdit() && child->object() == list()->lineEdit() ? 1 : -1;
    }
    QStringList actionNames() const override
    {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if (action == showMenuAction() || action == pressAction()) list()->showPopup();
        else QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface* accessibleListFactory(const QString&, QObject* object)
{
    auto* list = dynamic_cast<ListWidget*>(object);
    return list ? new AccessibleList(list) : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- ComboBox

ComboBox::ComboBox(Container& parent, const QString& name) : Control(parent, name)
{
    setColorsQuietly(vbWindowBackground, vbWindowText);
}

QWidget* ComboBox::createWidget(QWidget* parent)
{
    static const bool readByRow = [] {
        QAccessible::installFactory(accessibleListFactory);
        return true;
    }();
    (void)readByRow;
    m_combo = new ListWidget(parent);
    m_combo->setEditable(false);
    m_combo->addItems(m_items);
    m_combo->setCurrentIndex(m_index);
    QObject::connect(m_combo, &QComboBox::activated, m_combo, [this](int i) { runGuarded([this, i] { setListIndex(i); }); });
    if (m_ignoreTypedChoices) new TypedKeysChooseNothing(m_combo);
    return m_combo;
}

void ComboBox::showIndex()
{
    if (!m_combo) return;
    const QSignalBlocker block(m_combo);
    m_combo->setCurrentIndex(m_index);
}

void ComboBox::addItem(const QString& item)
{
    m_items << item;
    if (!m_combo) return;
    const QSignalBlocker block(m_combo);
    m_combo->addItem(item);
    m_combo->setCurrentIndex(m_index);
}

void ComboBox::removeItem(int index)
{
    if (index < 0 || index >= listCount())
        throw InvalidPropertyValue(QStringLiteral("%1.RemoveItem %2").arg(name()).arg(index));
    m_items.removeAt(index);
    if (m_index == index) m_index = -1;
    else if (m_index > index) --m_index;
    if (!m_combo) return;
    const QSignalBlocker block(m_combo);
    m_combo->removeItem(index);
    m_combo->setCurrentIndex(m_index);
}

void ComboBox::clear()
{
    m_items.clear();
    m_index = -1;
    if (!m_combo) return;
    const QSignalBlocker block(m_combo);
    m_combo->clear();
}

QString ComboBox::list(int index) const
{
    return index >= 0 && index < listCount() ? m_items.at(index) : QString();
}

void ComboBox::setListIndex(int index)
{
    if (index < -1 || index >= listCount())
        throw InvalidPropertyValue(QStringLiteral("%1.ListIndex = %2").arg(name()).arg(index));
    const bool changed = index != m_index;
    m_index = index;
    showIndex();
    if (!changed) return;
    if (onClick) onClick();
    runChangeWatchers();
}


void ComboBox::ignoreTypedChoices()
{
    m_ignoreTypedChoices = true;
    if (m_combo) new TypedKeysChooseNothing(m_combo);
}

QString ComboBox::text() const { return list(m_index); }

namespace {

// The height of a list without its widget: measured once per font on a list of its own, so
// that a window loaded hidden sizes its lists by their fonts (at every font scheme) without
// creating their widgets.
int listHeightInFont(const QFont& f)
{
    static QHash<QString, int> heights;
    const QString key = f.key();
    if (const auto it = heights.constFind(key); it != heights.cend()) return *it;
    QComboBox probe;
    probe.setFont(f);
    const int h = probe.sizeHint().height();
    heights.insert(key, h);
    return h;
}

}  // namespace

int ComboBox::heightHint() const
{
    if (m_combo) return m_combo->sizeHint().height();
    return listHeightInFont(toQFont(font(), narrowFace()));
}

void ComboBox::heightFollowsFont()
{
    if (m_combo) {
        setHeight(pixelsToTwips(m_combo->sizeHint().height()));
        return;
    }
    // The font and the screen's scale as they are now: a font set later leaves the height to the
    // next call, and a scale changed before the first read (a window loaded hidden at start and
    // first shown after the desktop's text size changed) keeps the twips measured here would
    // have given, as every other control keeps the twips its load set.
    setHeightWhenRead([f = toQFont(font(), narrowFace()), dpi = screen().logicalDpi()] {
        return pixelsToTwips(listHeightInFont(f), dpi);
    });
}

void ComboBox::applyColors()
{
    QPalette p = nativeWidget()->palette();
    const QColor field = toQColor(backColor());
    const QColor text = readableOn(toQColor(foreColor()), field, readableTextContrast(font()));
    p.setColor(QPalette::Base, field);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, field);
    p.setColor(QPalette::ButtonText, text);
    // A prompt ("Select Runway") shows greyed, and reads on the field all the same.
    const QColor halfway((text.red() + field.red()) / 2, (text.green() + field.green()) / 2,
                         (text.blue() + field.blue()) / 2);
    p.setColor(QPalette::PlaceholderText, readableOn(halfway, field, readableTextContrast(font())));
    setPaletteWhereChanged(*nativeWidget(), p);
}

// ---------------------------------------------------------------- Frame

Frame::Frame(Container& parent, const QString& name, const QString& caption)
    : Control(parent, name), m_caption(caption)
{
}

QWidget* Frame::createWidget(QWidget* parent)
{
    auto* w = new FrameWidget(this, parent);
    w->setAccessibleName(m_caption);
    return w;
}

void Frame::setCaption(const QString& c)
{
    m_caption = c;
    if (QWidget* w = nativeWidget()) {
        w->setAccessibleName(c);
        w->update();
    }
    for (OptionButton* o : optionButtons()) nameByFrame(*o);
}

void Frame::setBorder(bool single)
{
    m_border = single;
    if (nativeWidget()) nativeWidget()->update();
}

void Frame::applyColors()
{
    Control::applyColors();
    nativeWidget()->update();
}

}  // namespace ui
