#include "windows/ui/readers.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QRadioButton>
#include <QVariant>
#include <QWidget>

#include <utility>

namespace ui {

namespace {

// The widget property that says how a reader reads the widget.
constexpr const char* ReadAs = "readAs";
enum class Reading { Option = 1, Button };

// What a reader's Press does on a widget read as a button.
class PressedByReader : public QObject {
public:
    PressedByReader(QWidget* w, std::function<void()> press) : QObject(w), m_press(std::move(press)) {}
    void press() const
    {
        if (m_press) m_press();
    }

private:
    std::function<void()> m_press;
};

class AccessibleButton : public QAccessibleWidget {
public:
    explicit AccessibleButton(QWidget* w) : QAccessibleWidget(w, QAccessible::Button) {}
    QStringList actionNames() const override
    {
        QStringList names;
        if (widget()->isEnabled()) names << pressAction();
        return names + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if (action != pressAction()) return QAccessibleWidget::doAction(action);
        if (!widget()->isEnabled()) return;
        if (const auto* p = widget()->findChild<PressedByReader*>(QString(), Qt::FindDirectChildrenOnly)) p->press();
    }
};

// An option holds one of its container's settings: choosing it clears the others, which the
// program keeps itself (Qt would group buttons by their parent widget alone, and would change
// the Tab route through them).
class AccessibleOption : public QAccessibleWidget {
public:
    explicit AccessibleOption(QRadioButton* b) : QAccessibleWidget(b, QAccessible::RadioButton) {}
    QRadioButton* button() const { return static_cast<QRadioButton*>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && button()->accessibleName().isEmpty())
            return withoutAltMarks(button()->text()).simplified();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = button()->isChecked();
        return s;
    }
    QStringList actionNames() const override
    {
        QStringList names;
        if (button()->isEnabled()) names << pressAction() << toggleAction();
        return names + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        // Chosen as a click chooses it: the option's handler runs, and choosing the option
        // already chosen keeps it.
        if (action == pressAction() || action == toggleAction()) {
            if (button()->isEnabled()) button()->click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface* readerFactory(const QString&, QObject* object)
{
    if (!object || !object->isWidgetType()) return nullptr;
    const QVariant as = object->property(ReadAs);
    if (!as.isValid()) return nullptr;
    auto* w = static_cast<QWidget*>(object);
    switch (static_cast<Reading>(as.toInt())) {
    case Reading::Option:
        if (auto* b = qobject_cast<QRadioButton*>(w)) return new AccessibleOption(b);
        return nullptr;
    case Reading::Button: return new AccessibleButton(w);
    }
    return nullptr;
}

void installReaderFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(readerFactory);
        return true;
    }();
    (void)installed;
}

// Marks the widget and forgets any reading Qt made of it before (a widget being built may be
// read already, as a check box or a filler), so that the next reader to ask gets ours.
void markReading(QWidget* w, Reading as)
{
    installReaderFactory();
    w->setProperty(ReadAs, static_cast<int>(as));
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(w);
    if (made && !dynamic_cast<AccessibleOption*>(made) && !dynamic_cast<AccessibleButton*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

}  // namespace

QString withoutAltMarks(const QString& caption)
{
    // A loop, as a regular expression compiled for every option cost a tenth of the start.
    QString own;
    own.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) ++i;
        own += caption[i];
    }
    return own;
}

void readAsOption(QRadioButton* button) { markReading(button, Reading::Option); }

void readAsButton(QWidget* widget, std::function<void()> press)
{
    new PressedByReader(widget, std::move(press));
    markReading(widget, Reading::Button);
}

}  // namespace ui
