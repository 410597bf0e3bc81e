#pragma once
// The controls of the forms. Each keeps its values the way the forms read and write them
// and runs its handler when the value changes, whether the user or the code changed it.

#include "windows/ui/control.h"
#include "windows/ui/boxkeys.h"

#include <QAction>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <optional>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace ui {

using Handler = std::function<void()>;

enum Alignment : int { AlignLeft = 0, AlignRight = 1, AlignCenter = 2 };

class Label : public Control {
public:
    Label(Container& parent, const QString& name, const QString& caption = QString());
    const QString& caption() const { return m_caption; }
    void setCaption(const QString& c);   // CR LF in the caption starts a new line
    int alignment() const { return m_alignment; }
    void setAlignment(int a);
    bool transparent() const { return m_transparent; }
    void setTransparent(bool t);           // transparent background: only the text is drawn
    void setWordWrap(bool w);
    void setBorder(bool single);
    // A caption longer than the label leaves room for is drawn smaller, down to a floor, until
    // it shows whole; the control's own font stays as set.
    void setShrinkToFit(bool on);
    // With no caption the label draws nothing, not even its background: a note that says
    // nothing leaves no empty patch on the window.
    void setBlankWhenEmpty(bool on);
    // The text and border are drawn with at least this contrast on the label's background
    // (0: as set): a text colour that reads worse is drawn lighter or darker, in its own hue
    // as far as it can be. ForeColor stays as set.
    void setMinimumContrast(double ratio);
    // The colour the text is drawn in.
    QColor drawnTextColor() const;
    Handler onClick;

protected:
    QWidget* createWidget(QWidget* parent) override;
    void applyColors() override;
    QString nameForOthers() const override;

private:
    void refit();
    QString m_caption;
    int m_alignment = AlignLeft;
    bool m_transparent = false;
    bool m_wordWrap = true;
    bool m_border = false;
    bool m_shrinkToFit = false;
    bool m_blankWhenEmpty = false;
    double m_minimumContrast = 0;
};

// A single-line or multi-line text box. Setting the text runs onChange when the text
// differs from what the box held; a user's edit runs it too.
class TextBox : public Control {
public:
    TextBox(Container& parent, const QString& name, bool multiLine = false);
    const QString& text() const { return m_text; }
    void setText(const QString& t);
    bool multiLine() const { return m_multiLine; }
    // A prompt for a one-line box: while the box holds it, the box shows it greyed as a
    // placeholder and an empty line to type into, so that what is typed replaces it wherever
    // the caret was put. The text stays the prompt until then, for whoever reads it.
    void setPrompt(const QString& prompt);
    bool locked() const { return m_locked; }
    void setLocked(bool l);
    bool takesEntry() const override { return !m_locked; }
    int alignment() const { return m_alignment; }
    void setAlignment(int a);
    // The most characters a one-line box holds, whichever way text gets in (typed, pasted by
    // key, menu or middle button, an input method, or set by the program): at most
    // kMaxSavedTextChars, what a quoted line of the program's files takes; n <= 0 gives that.
    void setMaxLength(int n);
    int maxLength() const { return m_maxLength; }
    void setScrollBarVertical(bool on);
    // A vertical scroll bar that shows only while the text is longer than the box.
    void setScrollBarVerticalWhenNeeded();
    void setBorder(bool single);
    void selectAll();
    // The lines of a multi-line box that its view does not show whole (below or above its
    // scroll), and the text of a one-line box wider than the box; none for a box never drawn
    // or one hidden.
    QStringList linesOutOfView() const;
    // Twips: the height a multi-line box needs to show `lines` whole lines of its font, its
    // frame and margins included.
    double heightForLines(int lines) const;
    // Whether a one-line box shows less than its whole text (the rest then shows in a tip where
    // the pointer rests on the box).
    bool lineCutOff() const;
    // The palette's window colour a box with this field is given, from which its edge is
    // drawn: an edge that reads on the field at MinimumEdgeContrast at least.
    static QColor edgeColor(const QColor& field);
    // As the grey edge of a white box reads on it (what is typed reads on the field as any text
    // reads on its background: windows/ui/textcontrast.h).
    static constexpr double MinimumEdgeContrast = 2.0;

    // The key policy the box was given (windows/ui/boxkeys.h), and the word it last showed
    // for a refused key.
    BoxKeys keys() const { return m_keys; }
    void setKeys(BoxKeys k) { m_keys = k; }
    const QString& refusedWord() const { return m_refusedWord; }
    void setRefusedWord(const QString& w) { m_refusedWord = w; }

    Handler onChange;
    std::function<void(int& keyAscii)> onKeyPress;           // set keyAscii to 0 to drop the key
    std::function<void(int& keyCode, int shift)> onKeyDown;
    Handler onGotFocus;
    Handler onLostFocus;
    Handler onClick;

protected:
    QWidget* createWidget(QWidget* parent) override;
    void applyColors() override;

private:
    void userEdited(const QString& shown);
    bool filterKey(int qtKey, const QString& keyText, int modifiers);
    QString shownLine() const;  // what the line shows of the text: nothing for the prompt
    // A multi-line box shows `shown` as setPlainText shows it: the text, the cursor at the
    // start with nothing selected, the view at the top, nothing to undo or redo, not
    // modified. A box in that state already is left alone.
    void showPlain(const QString& shown);
    struct PlainShown {
        QString text;
        int revision;  // of the document right after: any edit since counts it up
    };
    std::optional<PlainShown> m_plainShown;
    QLineEdit* m_line = nullptr;
    QPlainTextEdit* m_plain = nullptr;
    QString m_text;
    bool m_multiLine;
    bool m_locked = false;
    int m_alignment = AlignLeft;
    int m_maxLength;              // of a one-line box; a multi-line box holds any length
    int m_scrollBarPolicy = Qt::ScrollBarAlwaysOff;  // of a multi-line box
    int m_border = -1;            // -1: the widget's own border; else single (1) or none (0)
    BoxKeys m_keys = BoxKeys::Unset;
    QString m_prompt;
    QString m_refusedWord;
};

class CommandButton : public Control {
public:
    CommandButton(Container& parent, const QString& name, const QString& caption = QString());
    QString caption() const;
    void setCaption(const QString& c);
    void setPicture(const QPixmap& p);
    void click();  // runs onClick as a press would
    Handler onClick;

protected:
    QWidget* createWidget(QWidget* parent) override;

private:
    QString m_caption;
    QPixmap m_picture;
};

// An option button: selecting it deselects the other option buttons of its container.
// Selecting it runs onClick when it was not selected before; deselecting runs nothing.
class OptionButton : public Control {
public:
    OptionButton(Container& parent, const QString& name, const QString& caption = QString());
    ~OptionButton() override;
    QString caption() const;
    void setCaption(const QString& c);
    bool value() const { return m_value; }
    void setValue(bool v);
    void setContainer(Container& c) override;
    Handler onClick;

protected:
    QWidget* createWidget(QWidget* parent) override;

private:
    friend class Container;
    void showValue();
    QString m_caption;
    bool m_value = false;
    bool m_orphan = false;  // its container is gone (destroyed first)
};

// A check box with the values 0 cleared, 1 ticked, 2 greyed. Setting a different value runs
// onClick; a user's click toggles between 0 and 1 and runs it too.
class CheckBox : public Control {
public:
    CheckBox(Container& parent, const QString& name, const QString& caption = QString());
    QString caption() const;
    void setCaption(const QString& c);
    int value() const { return m_value; }
    void setValue(int v);  // values outside 0..2 are refused with InvalidPropertyValue
    Handler onClick;

protected:
    QWidget* createWidget(QWidget* parent) override;

private:
    void showValue();
    QString m_caption;
    int m_value = 0;
};

// A drop-down list. ListIndex -1 means "no entry chosen". Setting an index outside
// -1 .. listCount-1 is refused with InvalidPropertyValue; setting a different index runs
// onClick, and so does a user's choice.
class ComboBox : public Control {
public:
    ComboBox(Container& parent, const QString& name);
    void addItem(const QString& item);
    void removeItem(int index);
    void clear();  // empties the list; no entry chosen, no handler runs
    int listCount() const { return static_cast<int>(m_items.size()); }
    QString list(int index) const;
    int listIndex() const { return m_index; }
    void setListIndex(int index);
    QString text() const;  // the chosen entry, or empty
    // Letters and digits typed into the list go to its text line and choose no entry;
    // only a choice from the list (mouse or arrow keys) runs onClick.
    void ignoreTypedChoices();
    // The height in pixels the list asks for: its widget's, or while it has none, that of a
    // list in the same font (the height follows the font only, not the entries).
    int heightHint() const;
    // Gives the list the height its font asks for (heightHint), measured when first read.
    void heightFollowsFont();
    Handler onClick;

protected:
    QWidget* createWidget(QWidget* parent) override;
    void applyColors() override;

private:
    void showIndex();
    QComboBox* m_combo = nullptr;
    QStringList m_items;
    int m_index = -1;
    bool m_ignoreTypedChoices = false;
};

// A frame holds controls; their positions are measured from its top-left corner.
class Frame : public Control, public Container {
public:
    Frame(Container& parent, const QString& name, const QString& caption = QString());
    const QString& caption() const { return m_caption; }
    void setCaption(const QString& c);
    bool border() const { return m_border; }
    void setBorder(bool single);
    QWidget* containerWidget() override { return widget(); }
    Form& form() override { return container().form(); }
    bool enabled() const override { return Control::enabled(); }

protected:
    QWidget* createWidget(QWidget* parent) override;
    void applyColors() override;

private:
    QString m_caption;
    bool m_border = true;
};

// A timer of a form: while enabled with an interval above 0 it ticks every interval ms;
// setting the interval starts the count again. The clock seam drives it.
class Timer {
public:
    Timer(Form& form, const QString& name);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    const QString& name() const { return m_name; }
    int interval() const { return m_interval; }
    void setInterval(int ms);
    bool enabled() const { return m_enabled; }
    void setEnabled(bool e);
    void tick();  // what the clock calls: runs onTimer
    void stop();  // the form is unloaded
    QTimer& nativeTimer() { return m_native; }
    Handler onTimer;

private:
    void rearm();
    Form& m_form;
    QString m_name;
    QTimer m_native;
    int m_interval = 0;
    bool m_enabled = true;
    bool m_stopped = false;
};

class Menu;

// A menu entry: caption ("-" makes a separator), check mark, enabled, visible, onClick.
class MenuItem {
public:
    MenuItem(Menu& parent, const QString& name, const QString& caption);
    // An entry of `parent` placed just before `before`, for a window that adds an entry of its
    // own to a menu declared for several windows.
    MenuItem(Menu& parent, const MenuItem& before, const QString& name, const QString& caption);
    // An entry of the form's menu bar itself, chosen with one click (no submenu).
    MenuItem(Form& form, const QString& name, const QString& caption);
    virtual ~MenuItem();
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;
    const QString& name() const { return m_name; }
    QString caption() const;
    void setCaption(const QString& c);
    bool checked() const;
    void setChecked(bool c);
    bool enabled() const;
    void setEnabled(bool e);
    bool visible() const;
    void setVisible(bool v);
    void click();  // runs onClick as a choice from the menu would
    QAction* action() const { return m_action; }
    Handler onClick;

protected:
    MenuItem(const QString& name, QAction* action);

private:
    QString m_name;
    QPointer<QAction> m_action;
    bool m_checked = false;
};

// A menu of the form's menu bar, or a submenu of another menu.
class Menu : public MenuItem {
public:
    Menu(Form& form, const QString& name, const QString& caption);
    Menu(Menu& parent, const QString& name, const QString& caption);
    ~Menu() override;
    // The menu with every entry made so far (the entries of a form's menus are handed to them
    // with its menu bar, or when a menu is asked for).
    QMenu* menu() const;

private:
    friend class MenuItem;
    Form& m_form;
    QPointer<QMenu> m_menu;
};

}  // namespace ui
