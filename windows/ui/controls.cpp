// The controls of controls.h that show and take text (labels, text boxes), the timers and the
// menus; the controls the pilot chooses with (buttons, options, check boxes, lists) and the
// frames that group them are in choices.cpp.
#include "windows/ui/controls.h"

#include "core/outside_text.h"
#include "windows/ui/form.h"
#include "windows/ui/geometry.h"
#include "windows/ui/paste.h"
#include "windows/ui/readers.h"
#include "windows/ui/seams.h"
#include "windows/ui/textcontrast.h"
#include "windows/ui/tooltip.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyleOptionFrame>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolTip>
#include <algorithm>
#include <cmath>

namespace ui {

namespace {

QString forDisplay(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

Qt::Alignment qtAlign(int a)
{
    switch (a) {
    case AlignRight: return Qt::AlignRight;
    case AlignCenter: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
    }
}

// Forwards one widget's events to a function; returning true swallows the event.
class EventHook : public QObject {
public:
    EventHook(QObject* target, std::function<bool(QEvent*)> f) : QObject(target), m_f(std::move(f))
    {
        target->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override { return m_f(e); }

private:
    std::function<bool(QEvent*)> m_f;
};

// The classic key code of a key event: letters upper case, Return 13, Escape 27, ...
int keyCodeOf(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_Home: return 36;
    case Qt::Key_End: return 35;
    default: break;
    }
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return 112 + (qtKey - Qt::Key_F1);
    // A key's code is its letter or digit; punctuation has none here, for "&" and "(" share
    // their values with the codes of Up and Down and would move the focus.
    if (qtKey == Qt::Key_Space || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
        return qtKey;
    return 0;
}

// A label that can draw its text smaller than its own font when the text would not fit in it.
// The font the control sets is the one it draws when the text fits.
class FittingLabel : public QLabel {
public:
    explicit FittingLabel(QWidget* parent) : QLabel(parent) {}

    void setShrinkToFit(bool on)
    {
        m_on = on;
        refit();
    }

    void refit()
    {
        if (m_fitting) return;
        m_fitting = true;
        QFont f = m_wanted;
        if (m_on) {
            constexpr double floorPoints = 6;
            while (!fits(f) && f.pointSizeF() - 0.5 >= floorPoints) f.setPointSizeF(f.pointSizeF() - 0.5);
        }
        if (font() != f) setFont(f);
        m_fitting = false;
    }

protected:
    void changeEvent(QEvent* e) override
    {
        // A font set from outside is the font wanted; the smaller ones are this label's own.
        if (e->type() == QEvent::FontChange && !m_fitting) {
            m_wanted = font();
            QLabel::changeEvent(e);
            refit();
            return;
        }
        QLabel::changeEvent(e);
    }
    void resizeEvent(QResizeEvent* e) override
    {
        QLabel::resizeEvent(e);
        refit();
    }

private:
    bool fits(const QFont& f) const
    {
        const QRect box = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
        const int flags = int(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
        return box.contains(QFontMetrics(f).boundingRect(box, flags, text()));
    }

    QFont m_wanted = font();
    bool m_on = false;
    bool m_fitting = false;
};

}  // namespace

// ---------------------------------------------------------------- Label

Label::Label(Container& parent, const QString& name, const QString& caption)
    : Control(parent, name), m_caption(caption)
{
}

QWidget* Label::createWidget(QWidget* parent)
{
    auto* l = new FittingLabel(parent);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(qtAlign(m_alignment) | Qt::AlignTop);
    l->setWordWrap(m_wordWrap);
    // The text starts at the inside of the border, as on the desktop: a bordered label would
    // otherwise indent it by half a letter at its left and top, which cuts the descenders of a
    // label as high as its font.
    l->setIndent(0);
    if (m_border) l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setText(forDisplay(m_caption));
    l->setShrinkToFit(m_shrinkToFit);
    new EventHook(l, [this](QEvent* e) {
        if (e->type() == QEvent::MouseButtonRelease && onClick) runGuarded(onClick);
        return false;
    });
    return l;
}

void Label::setCaption(const QString& c)
{
    const bool wasEmpty = m_caption.isEmpty();
    m_caption = c;
    if (auto* l = static_cast<QLabel*>(nativeWidget())) l->setText(forDisplay(c));
    if (m_blankWhenEmpty && wasEmpty != m_caption.isEmpty() && nativeWidget()) applyColors();
    refit();
    renameFollowers();
}

QString Label::nameForOthers() const
{
    // One line, as a screen reader says it: the caption's lines joined by a blank, without the
    // dots that pad it to its box.
    // Every window's labels name their boxes as the window is made: a run of two dots or more
    // becomes one blank by a plain pass over the caption, no pattern compiled or matched.
    QString name;
    if (!m_caption.contains(QLatin1String(".."))) {
        // Most captions have no padding: they are only joined to one line.
        name = m_caption.simplified();
        if (name.endsWith(QLatin1Char(':'))) name.chop(1);
        return name;
    }
    name.reserve(m_caption.size());
    for (qsizetype i = 0; i < m_caption.size();) {
        qsizetype end = i;
        while (end < m_caption.size() && m_caption[end] == QLatin1Char('.')) ++end;
        if (end - i >= 2) {
            name += QLatin1Char(' ');
            i = end;
        } else {
            name += m_caption[i];
            ++i;
        }
    }
    name = name.simplified();
    if (name.endsWith(QLatin1Char(':'))) name.chop(1);
    return name;
}

void Label::setBlankWhenEmpty(bool on)
{
    m_blankWhenEmpty = on;
    if (nativeWidget()) applyColors();
}

void Label::setAlignment(int a)
{
    m_alignment = a;
    if (auto* l = static_cast<QLabel*>(nativeWidget())) l->setAlignment(qtAlign(a) | Qt::AlignTop);
    refit();
}

void Label::setShrinkToFit(bool on)
{
    m_shrinkToFit = on;
    if (auto* l = static_cast<FittingLabel*>(nativeWidget())) l->setShrinkToFit(on);
}

void Label::refit()
{
    if (auto* l = static_cast<FittingLabel*>(nativeWidget())) l->refit();
}

void Label::setTransparent(bool t)
{
    m_transparent = t;
    if (nativeWidget()) applyColors();
}

void Label::setWordWrap(bool w)
{
    m_wordWrap = w;
    if (auto* l = static_cast<QLabel*>(nativeWidget())) l->setWordWrap(w);
    refit();
}

void Label::setBorder(bool single)
{
    m_border = single;
    if (auto* l = static_cast<QLabel*>(nativeWidget()))
        l->setFrameStyle(single ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
    refit();
}

void Label::setMinimumContrast(double ratio)
{
    m_minimumContrast = ratio;
    if (nativeWidget()) applyColors();
}

QColor Label::drawnTextColor() const
{
    return readableOn(toQColor(foreColor()), toQColor(backColor()), std::max(m_minimumContrast, readableTextContrast(font())));
}

void Label::applyColors()
{
    QWidget* w = nativeWidget();
    QPalette p = controlPalette();
    if (m_minimumContrast > 0) {
        const QColor text = drawnTextColor();
        p.setColor(QPalette::Active, QPalette::WindowText, text);
        p.setColor(QPalette::Inactive, QPalette::WindowText, text);
    }
    setPaletteWhereChanged(*w, p);
    w->setAutoFillBackground(!m_transparent && !(m_blankWhenEmpty && m_caption.isEmpty()));
}

// ---------------------------------------------------------------- TextBox

TextBox::TextBox(Container& parent, const QString& name, bool multiLine)
    : Control(parent, name), m_multiLine(multiLine), m_maxLength(static_cast<int>(kMaxSavedTextChars))
{
    setColorsQuietly(vbWindowBackground, vbWindowText);
}

double TextBox::heightForLines(int lines) const
{
    // A box not drawn yet has the frame and margins every multi-line box is given. A line is
    // laid out a whole pixel high: a fraction of the font's spacing takes one more.
    const QFontMetricsF metrics(toQFont(font(), narrowFace()));
    const int frame = m_plain ? m_plain->frameWidth() : 2;
    const int margin = m_plain ? static_cast<int>(std::ceil(m_plain->document()->documentMargin())) : 4;
    const int line = static_cast<int>(std::floor(metrics.lineSpacing())) + 1;
    return pixelsToTwips(lines * line + 2 * (frame + margin));
}

QStringList TextBox::linesOutOfView() const
{
    QStringList out;
    // A single line wider than its box (a long airport name) shows only its start.
    if (m_line && m_line->isVisibleTo(m_line->window()) && !m_line->text().trimmed().isEmpty()) {
        // The room a line box gives its text: its contents less its text margins and the two
        // pixels it keeps free on either side.
        const QRect room = m_line->contentsRect().marginsRemoved(m_line->textMargins());
        if (m_line->fontMetrics().horizontalAdvance(m_line->text()) > room.width() - 4) out << m_line->text();
        return out;
    }
    if (!m_plain || !m_plain->isVisibleTo(m_plain->window())) return out;
    const int viewHeight = m_plain->viewport()->height();
    for (QTextBlock b = m_plain->document()->begin(); b.isValid(); b = b.next()) {
        if (b.text().trimmed().isEmpty()) continue;  // a blank line shows no figure
        QTextCursor first(b);
        QTextCursor last(b);
        last.movePosition(QTextCursor::EndOfBlock);
        const QRect top = m_plain->cursorRect(first);
        const QRect bottom = m_plain->cursorRect(last);
        if (top.top() < 0 || bottom.bottom() >= viewHeight) out << b.text();
    }
    return out;
}

QWidget* TextBox::createWidget(QWidget* parent)
{
    auto keyHook = [this](QEvent* e) {
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            bool swallow = false;
            // A window's Escape (its Cancel or Close) comes before what the box does with keys.
            if (k->key() == Qt::Key_Escape && k->modifiers() == Qt::NoModifier) {
                QWidget* box = m_line ? static_cast<QWidget*>(m_line) : m_plain;
                QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                if (box && box->window() != box) QApplication::sendEvent(box->window(), &escape);
                if (box && box->window() != box && escape.isAccepted()) return true;
            }
            runGuarded([&] { swallow = filterKey(k->key(), k->text(), k->modifiers()); });
            return swallow;
        }
        if (e->type() == QEvent::FocusIn && onGotFocus) runGuarded(onGotFocus);
        if (e->type() == QEvent::FocusOut && onLostFocus) runGuarded(onLostFocus);
        return false;
    };
    QWidget* w = nullptr;
    if (m_multiLine) {
        m_plain = new PastingPlainTextEdit(parent);
        w = m_plain;
        m_plain->setVerticalScrollBarPolicy(static_cast<Qt::ScrollBarPolicy>(m_scrollBarPolicy));
        m_plain->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        // A box lays its text out in the font it has when the text arrives: given the
        // control's font first, it shapes the text once, in that font, and not first in its
        // parent's (the terms of use hold thirteen paragraphs).
        m_plain->setFont(toQFont(font(), narrowFace()));
        showPlain(forDisplay(m_text));
        m_plain->setReadOnly(m_locked);
        if (m_border >= 0) m_plain->setFrameStyle(m_border ? (QFrame::StyledPanel | QFrame::Sunken) : QFrame::NoFrame);
        QObject::connect(m_plain, &QPlainTextEdit::textChanged, m_plain,
                         [this] { runGuarded([this] { userEdited(m_plain->toPlainText()); }); });
        new EventHook(m_plain, keyHook);
        new EventHook(m_plain->viewport(), [this](QEvent* e) {
            if (e->type() == QEvent::MouseButtonRelease && onClick) runGuarded(onClick);
            return false;
        });
    } else {
        m_line = new PastingLineEdit(parent);
        w = m_line;
        m_line->setFont(toQFont(font(), narrowFace()));  // before the text, as above
        m_line->setPlaceholderText(m_prompt);
        m_line->setText(shownLine());
        m_line->setCursorPosition(0);
        m_line->setReadOnly(m_locked);
        if (m_alignment != AlignLeft) m_line->setAlignment(qtAlign(m_alignment) | Qt::AlignVCenter);
        // The line is made with the bound most boxes keep; a bound set lays the text out again.
        if (m_line->maxLength() != m_maxLength) m_line->setMaxLength(m_maxLength);
        if (m_border >= 0) m_line->setFrame(m_border != 0);
        QObject::connect(m_line, &QLineEdit::textEdited, m_line,
                         [this](const QString& t) { runGuarded([this, t] { userEdited(t); }); });
        // One hook for all the line takes: every box of a window is made each time the window is.
        new EventHook(m_line, [this, keyHook](QEvent* e) {
            switch (e->type()) {
            case QEvent::MouseButtonRelease:
                if (onClick) runGuarded(onClick);
                return false;
            case QEvent::ToolTip:
                // A line longer than the box shows whole in a tip where the pointer rests on it.
                if (!m_line->toolTip().isEmpty()) return false;
                if (lineCutOff()) showPlainToolTip(static_cast<QHelpEvent*>(e)->globalPos(), m_line->text(), m_line);
                else QToolTip::hideText();
                return true;
            default: return keyHook(e);
            }
        });
    }
    return w;
}

bool TextBox::lineCutOff() const
{
    if (!m_line) return false;
    const QStyleOptionFrame option = [this] {
        QStyleOptionFrame o;
        o.initFrom(m_line);
        o.lineWidth = m_line->hasFrame() ? m_line->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, m_line) : 0;
        return o;
    }();
    const QRect room = m_line->style()->subElementRect(QStyle::SE_LineEditContents, &option, m_line);
    return m_line->fontMetrics().horizontalAdvance(m_line->text()) > room.width() - 4;
}

bool TextBox::filterKey(int qtKey, const QString& keyText, int modifiers)
{
    if (onKeyDown) {
        int code = keyCodeOf(qtKey);
        int shift = ((modifiers & Qt::ShiftModifier) ? 1 : 0) | ((modifiers & Qt::ControlModifier) ? 2 : 0) |
                    ((modifiers & Qt::AltModifier) ? 4 : 0);
        if (code != 0) {
            onKeyDown(code, shift);
            if (code == 0) return true;
        }
    }
    if (!onKeyPress) return false;
    int ascii = 0;
    if (qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter) ascii = 13;
    else if (qtKey == Qt::Key_Backspace) ascii = 8;
    else if (qtKey == Qt::Key_Escape) ascii = 27;
    // Delete (and keypad Delete) arrives with the text U+007F on X11 and Wayland: it edits the
    // box and is no typed character for the filters to refuse.
    else if (!keyText.isEmpty() && keyText.at(0).unicode() >= 0x20 && keyText.at(0).unicode() != 0x7F)
        ascii = keyText.at(0).unicode();
    if (ascii == 0) return false;
    const int before = ascii;
    onKeyPress(ascii);
    if (ascii == 0) return true;
    if (ascii != before) {
        // The handler replaced the key: type its character instead.
        if (ascii >= 0x20) {
            const QString ch(QChar(static_cast<char16_t>(ascii)));
            if (m_line) {
                m_line->insert(ch);
                userEdited(m_line->text());
            } else {
                m_plain->insertPlainText(ch);
            }
        }
        return true;
    }
    return false;
}

void TextBox::userEdited(const QString& shown)
{
    QString t = shown;
    if (m_multiLine) t.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    if (t == m_text) return;
    m_text = t;
    if (onChange) onChange();
    runChangeWatchers();
}

void TextBox::setText(const QString& given)
{
    // A one-line box holds what its line shows: a longer text is cut at the bound, as the line
    // itself cuts it, never in the middle of a character.
    QString t = given;
    if (!m_multiLine && t.size() > m_maxLength) {
        qsizetype keep = m_maxLength;
        if (keep > 0 && t.at(keep - 1).isHighSurrogate()) --keep;
        t.truncate(keep);
    }
    const bool changed = t != m_text;
    m_text = t;
    if (m_line) {
        const QSignalBlocker block(m_line);
        m_line->setText(shownLine());
        m_line->setCursorPosition(0);
    } else if (m_plain) {
        const QSignalBlocker block(m_plain);
        showPlain(forDisplay(t));
    }
    if (!changed) return;
    if (onChange) onChange();
    runChangeWatchers();
}

void TextBox::setPrompt(const QString& prompt)
{
    m_prompt = prompt;
    if (!m_line) return;
    const QSignalBlocker block(m_line);
    m_line->setPlaceholderText(prompt);
    m_line->setText(shownLine());
}

// The result boxes are given the same headers by a window's load and again by its set-up;
// a box that shows the text as setPlainText would leave it is not laid out again.
void TextBox::showPlain(const QString& shown)
{
    const QTextDocument* doc = m_plain->document();
    const QTextCursor cursor = m_plain->textCursor();
    const bool asSetPlainTextLeavesIt = m_plainShown && m_plainShown->revision == doc->revision() &&
                                        m_plainShown->text == shown && cursor.position() == 0 && cursor.anchor() == 0 &&
                                        m_plain->verticalScrollBar()->value() == 0 &&
                                        m_plain->horizontalScrollBar()->value() == 0 && !doc->isUndoAvailable() &&
                                        !doc->isRedoAvailable() && !doc->isModified();
    if (asSetPlainTextLeavesIt) return;
    m_plain->setPlainText(shown);
    m_plainShown = PlainShown{shown, doc->revision()};
}

QString TextBox::shownLine() const { return !m_prompt.isEmpty() && m_text == m_prompt ? QString() : m_text; }

void TextBox::setLocked(bool l)
{
    m_locked = l;
    if (m_line) m_line->setReadOnly(l);
    else if (m_plain) m_plain->setReadOnly(l);
}

void TextBox::setAlignment(int a)
{
    m_alignment = a;
    if (m_line) m_line->setAlignment(qtAlign(a) | Qt::AlignVCenter);
}

void TextBox::setMaxLength(int n)
{
    m_maxLength = n > 0 ? std::min(n, static_cast<int>(kMaxSavedTextChars)) : static_cast<int>(kMaxSavedTextChars);
    if (m_line) m_line->setMaxLength(m_maxLength);
}

void TextBox::setScrollBarVertical(bool on)
{
    m_scrollBarPolicy = on ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    if (m_plain) m_plain->setVerticalScrollBarPolicy(static_cast<Qt::ScrollBarPolicy>(m_scrollBarPolicy));
}

void TextBox::setScrollBarVerticalWhenNeeded()
{
    m_scrollBarPolicy = Qt::ScrollBarAsNeeded;
    if (m_plain) m_plain->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void TextBox::setBorder(bool single)
{
    m_border = single ? 1 : 0;
    if (m_line) m_line->setFrame(single);
    else if (m_plain) m_plain->setFrameStyle(single ? (QFrame::StyledPanel | QFrame::Sunken) : QFrame::NoFrame);
}

void TextBox::selectAll()
{
    widget();
    if (m_line) m_line->selectAll();
    else m_plain->selectAll();
}

namespace {

// `desktop` with every role set explicitly, so that a widget given it takes none over from its
// parent. Made again only when the desktop's palette is another: one palette is kept.
QPalette everyRoleOf(const QPalette& desktop)
{
    static qint64 madeFrom = 0;
    static QPalette own;
    if (madeFrom != 0 && madeFrom == desktop.cacheKey()) return own;
    QPalette made;
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            if (role != QPalette::NoRole)
                made.setColor(group, static_cast<QPalette::ColorRole>(role),
                              desktop.color(group, static_cast<QPalette::ColorRole>(role)));
    own = made;
    madeFrom = desktop.cacheKey();
    return own;
}

}  // namespace

QColor TextBox::edgeColor(const QColor& field)
{
    // The edge is drawn a shade darker than the palette's window colour: the window colour is
    // the field's own where that edge stands out from the field, else white or black, whichever
    // edge stands out more. A box then shows its edge on any background, also where the field
    // has the colour of what surrounds it (a black box on the black night-view window).
    constexpr int EdgeShade = 140;
    if (contrastRatio(field.darker(EdgeShade), field) >= MinimumEdgeContrast) return field;
    const QColor white(255, 255, 255), black(0, 0, 0);
    return contrastRatio(white.darker(EdgeShade), field) >= contrastRatio(black.darker(EdgeShade), field) ? white
                                                                                                        : black;
}

void TextBox::applyColors()
{
    QPalette p = nativeWidget()->palette();
    const QColor field = toQColor(backColor());
    p.setColor(QPalette::Base, field);
    // What the pilot types reads on the field whatever colours a scheme gives the box.
    const QColor text = readableOn(toQColor(foreColor()), field, readableTextContrast(font()));
    p.setColor(QPalette::Text, text);
    // A prompt shows greyed, halfway between the text and the field, and still reads on it (the
    // desktop's own grey is lost on a night field).
    const QColor halfway((text.red() + field.red()) / 2, (text.green() + field.green()) / 2,
                         (text.blue() + field.blue()) / 2);
    p.setColor(QPalette::PlaceholderText, readableOn(halfway, field, readableTextContrast(font())));
    p.setColor(QPalette::Window, edgeColor(field));
    p.setColor(QPalette::WindowText, toQColor(foreColor()));
    p.setColor(QPalette::Disabled, QPalette::Text, disabledTextColor(*nativeWidget(), foreColor()));
    p.setColor(QPalette::Disabled, QPalette::WindowText, disabledTextColor(*nativeWidget(), foreColor()));
    setPaletteWhereChanged(*nativeWidget(), p);
    // Scroll bars keep the desktop's colours, whatever the colours of the text.
    if (auto* plain = qobject_cast<QPlainTextEdit*>(nativeWidget())) {
        for (QScrollBar* bar : {plain->verticalScrollBar(), plain->horizontalScrollBar()}) {
            setPaletteWhereChanged(*bar, everyRoleOf(QApplication::palette(bar)));
        }
    }
}

// ---------------------------------------------------------------- Timer

Timer::Timer(Form& form, const QString& name) : m_form(form), m_name(name)
{
    m_native.setSingleShot(false);
    QObject::connect(&m_native, &QTimer::timeout, &m_native, [this] { runGuarded([this] { tick(); }); });
    m_form.registerTimer(this);
}

Timer::~Timer()
{
    systemClock().disarm(*this);
    m_form.unregisterTimer(this);
}

void Timer::setInterval(int ms)
{
    m_interval = ms;
    rearm();
}

void Timer::setEnabled(bool e)
{
    m_enabled = e;
    rearm();
}

void Timer::stop()
{
    m_stopped = true;
    systemClock().disarm(*this);
}

void Timer::rearm()
{
    if (m_enabled && m_interval > 0 && !m_stopped) systemClock().arm(*this, m_interval);
    else systemClock().disarm(*this);
}

void Timer::tick()
{
    if (m_stopped || !m_enabled || m_interval <= 0) return;
    if (onTimer) onTimer();
}

// ---------------------------------------------------------------- menus

MenuItem::MenuItem(Menu& parent, const QString& name, const QString& caption)
    : m_name(name), m_action(new QAction(caption, parent.m_menu))
{
    if (caption == QLatin1String("-")) {
        // Some styles draw a separator's text beside its line, so it carries none.
        m_action->setText(QString());
        m_action->setSeparator(true);
    }
    m_action->setObjectName(name);
    parent.m_form.addMenuEntry(parent.m_menu, m_action);
    QObject::connect(m_action.data(), &QAction::triggered, m_action.data(), [this] {
        // A click does not move the check mark; only the code sets it.
        m_action->setChecked(m_checked);
        runGuarded([this] { click(); });
    });
}

MenuItem::MenuItem(Menu& parent, const MenuItem& before, const QString& name, const QString& caption)
    : MenuItem(parent, name, caption)
{
    parent.m_form.moveMenuEntryBefore(parent.m_menu, m_action, before.action());
}

MenuItem::MenuItem(Form& form, const QString& name, const QString& caption)
    : m_name(name), m_action(form.addMenuBarAction(caption))
{
    m_action->setObjectName(name);
    QObject::connect(m_action.data(), &QAction::triggered, m_action.data(), [this] {
        m_action->setChecked(m_checked);
        runGuarded([this] { click(); });
    });
}

MenuItem::MenuItem(const QString& name, QAction* action) : m_name(name), m_action(action)
{
    m_action->setObjectName(name);
}

MenuItem::~MenuItem()
{
    if (m_action) delete m_action.data();
}

QString MenuItem::caption() const { return m_action->text(); }
void MenuItem::setCaption(const QString& c) { m_action->setText(c); }
bool MenuItem::checked() const { return m_checked; }

void MenuItem::setChecked(bool c)
{
    m_checked = c;
    m_action->setCheckable(true);
    m_action->setChecked(c);
}

bool MenuItem::enabled() const { return m_action->isEnabled(); }
void MenuItem::setEnabled(bool e) { m_action->setEnabled(e); }
bool MenuItem::visible() const { return m_action->isVisible(); }
void MenuItem::setVisible(bool v) { m_action->setVisible(v); }

void MenuItem::click()
{
    if (onClick) onClick();
}

Menu::Menu(Form& form, const QString& name, const QString& caption)
    : MenuItem(name, form.addMenuBarMenu(caption)->menuAction()), m_form(form)
{
    m_menu = action()->menu();
}

namespace {

// A submenu, an entry of `parent` as QMenu::addMenu makes it.
QMenu* submenu(Form& form, QMenu* parent, const QString& caption)
{
    auto* menu = new QMenu(caption, parent);
    form.addMenuEntry(parent, menu->menuAction());
    return menu;
}

}  // namespace

Menu::Menu(Menu& parent, const QString& name, const QString& caption)
    : MenuItem(name, submenu(parent.m_form, parent.m_menu, caption)->menuAction()), m_form(parent.m_form)
{
    m_menu = action()->menu();
}

QMenu* Menu::menu() const
{
    m_form.fillMenus();
    return m_menu;
}

Menu::~Menu()
{
    if (m_menu) delete m_menu.data();
}

}  // namespace ui
