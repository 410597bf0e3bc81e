#include "windows/ui/controls.h"

#include "core/outside_text.h"
#include "windows/ui/form.h"
#include "windows/ui/geometry.h"
#include "windows/ui/paste.h"
#include "windows/ui/readers.h"
#include "windows/ui/seams.h"
#include "windows/ui/textcontrast.h"
#include "windows/ui/tooltip.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTextBlock>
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

// A frame draws its etched border with the caption set into the top edge.
class FrameWidget : public QWidget {
public:
    FrameWidget(Frame* owner, QWidget* parent) : QWidget(parent), m_owner(owner) {}
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        if (autoFillBackground()) p.fillRect(rect(), palette().color(QPalette::Window));
        if (!m_owner->border()) return;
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
    Control::applyColors();
    QWidget* w = nativeWidget();
    w->setAutoFillBackground(!m_transparent && !(m_blankWhenEmpty && m_caption.isEmpty()));
    if (m_minimumContrast > 0) {
        QPalette p = w->palette();
        p.setColor(QPalette::Active, QPalette::WindowText, drawnTextColor());
        p.setColor(QPalette::Inactive, QPalette::WindowText, drawnTextColor());
        w->setPalette(p);
    }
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
    QWidget* keyTarget = nullptr;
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
        m_plain->setPlainText(forDisplay(m_text));
        m_plain->setReadOnly(m_locked);
        if (m_border >= 0) m_plain->setFrameStyle(m_border ? (QFrame::StyledPanel | QFrame::Sunken) : QFrame::NoFrame);
        QObject::connect(m_plain, &QPlainTextEdit::textChanged, m_plain,
                         [this] { runGuarded([this] { userEdited(m_plain->toPlainText()); }); });
        keyTarget = m_plain->viewport();
        new EventHook(m_plain, keyHook);
    } else {
        m_line = new PastingLineEdit(parent);
        w = m_line;
        m_line->setFont(toQFont(font(), narrowFace()));  // before the text, as above
        m_line->setPlaceholderText(m_prompt);
        m_line->setText(shownLine());
        m_line->setCursorPosition(0);
        m_line->setReadOnly(m_locked);
        if (m_alignment != AlignLeft) m_line->setAlignment(qtAlign(m_alignment) | Qt::AlignVCenter);
        m_line->setMaxLength(m_maxLength);
        if (m_border >= 0) m_line->setFrame(m_border != 0);
        QObject::connect(m_line, &QLineEdit::textEdited, m_line,
                         [this](const QString& t) { runGuarded([this, t] { userEdited(t); }); });
        keyTarget = m_line;
        new EventHook(m_line, keyHook);
        // A line longer than the box shows whole in a tip where the pointer rests on it.
        new EventHook(m_line, [this](QEvent* e) {
            if (e->type() != QEvent::ToolTip || !m_line->toolTip().isEmpty()) return false;
            if (lineCutOff()) showPlainToolTip(static_cast<QHelpEvent*>(e)->globalPos(), m_line->text(), m_line);
            else QToolTip::hideText();
            return true;
        });
    }
    new EventHook(keyTarget, [this](QEvent* e) {
        if (e->type() == QEvent::MouseButtonRelease && onClick) runGuarded(onClick);
        return false;
    });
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
        m_plain->setPlainText(forDisplay(t));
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
    nativeWidget()->setPalette(p);
    // Scroll bars keep the desktop's colours, whatever the colours of the text.
    if (auto* plain = qobject_cast<QPlainTextEdit*>(nativeWidget())) {
        for (QScrollBar* bar : {plain->verticalScrollBar(), plain->horizontalScrollBar()}) {
            // Every role set explicitly, so that none is taken over from the text box.
            const QPalette desktop = QApplication::palette(bar);
            QPalette own;
            for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
                for (int role = 0; role < QPalette::NColorRoles; ++role)
                    if (role != QPalette::NoRole)
                        own.setColor(group, static_cast<QPalette::ColorRole>(role),
                                     desktop.color(group, static_cast<QPalette::ColorRole>(role)));
            bar->setPalette(own);
        }
    }
}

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

int ComboBox::heightHint() const
{
    if (m_combo) return m_combo->sizeHint().height();
    // Measured once per font on a list of its own, so that a window loaded hidden sizes its
    // lists by their fonts (at every font scheme) without creating their widgets.
    static QHash<QString, int> heights;
    const QFont f = toQFont(font(), narrowFace());
    const QString key = f.key();
    if (const auto it = heights.constFind(key); it != heights.cend()) return *it;
    QComboBox probe;
    probe.setFont(f);
    const int h = probe.sizeHint().height();
    heights.insert(key, h);
    return h;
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
    nativeWidget()->setPalette(p);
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
    : m_name(name), m_action(new QAction(caption, parent.menu()))
{
    if (caption == QLatin1String("-")) {
        // Some styles draw a separator's text beside its line, so it carries none.
        m_action->setText(QString());
        m_action->setSeparator(true);
    }
    m_action->setObjectName(name);
    parent.menu()->addAction(m_action);
    QObject::connect(m_action.data(), &QAction::triggered, m_action.data(), [this] {
        // A click does not move the check mark; only the code sets it.
        m_action->setChecked(m_checked);
        runGuarded([this] { click(); });
    });
}

MenuItem::MenuItem(Menu& parent, const MenuItem& before, const QString& name, const QString& caption)
    : MenuItem(parent, name, caption)
{
    parent.menu()->removeAction(m_action);
    parent.menu()->insertAction(before.action(), m_action);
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
    : MenuItem(name, form.addMenuBarMenu(caption)->menuAction())
{
    m_menu = action()->menu();
}

Menu::Menu(Menu& parent, const QString& name, const QString& caption)
    : MenuItem(name, parent.menu()->addMenu(caption)->menuAction())
{
    m_menu = action()->menu();
}

Menu::~Menu()
{
    if (m_menu) delete m_menu.data();
}

}  // namespace ui
