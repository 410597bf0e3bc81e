#pragma once
// The control model every form uses: positions in twips, &HBBGGRR colours, face-named
// fonts, and handlers that run when the user or the code changes a value.

#include "windows/ui/colors.h"
#include "windows/ui/fonts.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <stdexcept>
#include <utility>
#include <vector>

namespace ui {

// The text colour a control shows while disabled: grey when the control itself was disabled,
// its own text colour when only its window was.
QColor disabledTextColor(const QWidget& w, Color fore);
// Gives `w` the palette `p`, which was made from its own: where that changed none of its colours,
// the widget is left as it is. A window's controls are coloured again each time one is enabled
// or recoloured, mostly to the colours they have, and a palette set costs a resolve against the
// parent's and an event to the widget and each of its children.
void setPaletteWhereChanged(QWidget& w, const QPalette& p);

class OptionButton;
class Form;
class Control;

// Hands a form's tab order to its widgets (those created yet).
void applyTabOrder(const std::vector<Control*>& controls);
// The control first in the tab order that can take the focus now, or null.
Control* firstInTabOrder(const std::vector<Control*>& controls);
// Gives the controls of one form the tab indices 0, 1, 2 ... in the order listed, as that many
// setTabIndex calls would, the form's other controls following in their order: one pass.
void leadTabOrder(const std::vector<Control*>& first);
// Where a window's focus opens: its first entry box in the tab order that can take the focus
// now, else its first control that can and is not destructive; null when there is none.
Control* firstFocusOnOpening(const std::vector<Control*>& controls);

// A value a control cannot take (a list index outside the list, a check value above 2).
class InvalidPropertyValue : public std::runtime_error {
public:
    explicit InvalidPropertyValue(const QString& what);
};

// Something that holds controls: a form's client area or a frame. Option buttons with the
// same container form one group: selecting one deselects the others.
class Container {
public:
    virtual ~Container();
    // The widget the controls' widgets are children of (a frame creates its own for it).
    virtual QWidget* containerWidget() = 0;
    virtual Form& form() = 0;
    // Whether the container lets its controls be used (a control inside a disabled frame or
    // window is disabled too).
    virtual bool enabled() const = 0;
    const std::vector<OptionButton*>& optionButtons() const { return m_options; }

private:
    friend class OptionButton;
    std::vector<OptionButton*> m_options;
};

// A control holds its own properties (geometry, colours, font, visibility, and each kind's
// own) and creates its widget only when it is needed: when its form is shown or drawn, or
// when anything asks for the widget. The forms of the program are created and loaded hidden
// long before they are shown, some never are, and creating the widgets of four main windows
// is most of the start-up's work.
class Control {
public:
    // The widget is created when needed (createWidget).
    Control(Container& parent, const QString& name);
    // The widget is made by the caller, now; it becomes a child of the container's widget.
    Control(Container& parent, QWidget* widget, const QString& name);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const QString& name() const { return m_name; }
    // The widget, created now if it was not yet.
    QWidget* widget() const;
    // The control is about to be deleted (unloaded from its control array): the layout its
    // form owes it is done while it still exists.
    void aboutToUnload() { settleOwedLayout(); }
    // Creates the widget now when its form is already on the screen or drawn (a control loaded
    // into a control array then).
    void realizeWithForm();
    // Runs `setUp` on the widget: now when it exists, else when it is created (after the
    // control has handed it its own properties), in the order of the calls. For what a form
    // does to a widget beyond the control's properties (a tip, an event filter ...).
    void withWidget(std::function<void(QWidget*)> setUp);
    // The same for a value set again and again (a tip, a text shown): while the widget is not
    // made, a set-up under `property` replaces the one waiting under it, so a window that is
    // loaded at every switch and never shown holds one value a property, not one a switch.
    void withWidget(std::string_view property, std::function<void(QWidget*)> setUp);
    // How many set-ups wait for the widget.
    std::size_t pendingSetUps() const { return m_setUps.size(); }
    // The tip shown where the pointer rests on the control (none when empty): always shown as
    // the plain text given, whatever it holds, since it may come from a file.
    const QString& toolTip() const { return m_toolTip; }
    void setToolTip(const QString& text);
    // What a screen reader calls the control: the row or button it stands for. Empty leaves
    // the widget its own (a button's caption).
    const QString& accessibleName() const { return m_accessibleName; }
    void setAccessibleName(const QString& name);
    // The control is called what `label` says, now and after every change of its caption: a box
    // is named by the label of its row, whatever the window's scheme makes that label say.
    void nameAfter(Control& label);
    Container& container() const { return *m_container; }
    virtual void setContainer(Container& c);

    // Geometry in twips, kept exactly as set. Reading or changing the geometry, font or widget
    // of a control its form's owed layout names does that layout first (Form::oweLayout).
    double left() const
    {
        settleOwedLayout();
        return m_left;
    }
    double top() const
    {
        settleOwedLayout();
        return m_top;
    }
    double width() const
    {
        settleOwedLayout();
        return m_width;
    }
    double height() const
    {
        settleOwedLayout();
        if (m_heightWhenRead) settleHeight();
        return m_height;
    }
    void setLeft(double v);
    void setTop(double v);
    void setWidth(double v);
    void setHeight(double v);
    void move(double left, double top);
    void move(double left, double top, double width, double height);
    // Sets the height `measure` gives, measured only when the height is first read (by the
    // code, or by the widget made): a height that follows a font costs the font's loading, which
    // a window loaded hidden and never shown should not pay. The height read is the one a
    // setHeight(measure()) now would have set, so `measure` takes what it reads by value; a
    // setHeight or move meanwhile replaces it.
    void setHeightWhenRead(std::function<double()> measure);

    // The control's own visibility setting (true also while its form is hidden).
    bool visible() const { return m_visible; }
    void setVisible(bool v);
    // Whether the control can be used: its own setting and its container's.
    bool enabled() const;
    void setEnabled(bool v);

    Color backColor() const { return m_back; }
    Color foreColor() const { return m_fore; }
    void setBackColor(Color c);
    void setForeColor(Color c);
    // The control shows `source`'s colours from now on: those it has and each it is given,
    // however it is given them (a view, a scheme, a reset). A control follows one source.
    void takeColoursOf(Control& source);

    const FontSpec& font() const
    {
        settleOwedLayout();
        return m_font;
    }
    void setFont(const FontSpec& f);
    QString fontName() const { return font().name; }
    double fontSize() const { return font().size; }
    bool fontBold() const { return font().bold; }
    void setFontName(const QString& n);
    void setFontSize(double s);
    void setFontBold(bool b);
    // Draws the text in the narrow cut of the control's face, whatever face, size and weight
    // it is given later: for captions the layout gives less room than the free face needs.
    bool narrowFace() const
    {
        settleOwedLayout();
        return m_narrow;
    }
    void setNarrowFace(bool on);

    // The control's place in its form's tab order, 0 first. Controls come in the order they
    // were created; giving one an index moves it there and the others up or down by one, so
    // the indices stay 0 to count - 1. The focus moves by Tab in this order, and a window
    // shown for the first time puts it on the first control that can take it.
    int tabIndex() const { return m_tabIndex; }
    void setTabIndex(int i);
    void setFocus();
    // A box the pilot types an entry into: a window opens with the focus in its first one.
    virtual bool takesEntry() const { return false; }
    // A control whose press acts at once on what the pilot entered or on the printer (Clear,
    // New, Print Screen): it never takes the focus when its window opens, so that a key
    // pressed by habit cannot wipe a case or print.
    bool destructive() const { return m_destructive; }
    void setDestructive(bool on) { m_destructive = on; }

    void zOrderTop();

    // Runs `watcher` each time the control's value changes (a box's text, an option chosen, a
    // check box's value, a list's choice), after the control's own handler (onChange or
    // onClick). A handler is one slot that the next assignment replaces; a watcher stays,
    // whatever handler is assigned before or after it. Watchers run in the order added.
    void addChangeWatcher(std::function<void()> watcher);

protected:
    // The control's value changed and its own handler has run: the watchers follow.
    void runChangeWatchers();
    // The control's widget, a child of `parent`, with the control's own properties of its kind
    // (caption, text, value ...) and its handlers; the shared properties follow. Controls that
    // hand their widget to the constructor never have it called.
    virtual QWidget* createWidget(QWidget* parent);
    // Applies colours; controls whose widgets use other palette roles override it. Called only
    // once the widget exists.
    virtual void applyColors();
    // The widget's palette with the control's colours: its background, its text readable on it
    // and the text a disabled control shows.
    QPalette controlPalette() const;
    void setColorsQuietly(Color back, Color fore) { m_back = back; m_fore = fore; }
    // The name the control gives those named after it (a label's caption); none by default.
    virtual QString nameForOthers() const { return QString(); }
    // What nameForOthers() says changed: the controls named after this one follow.
    void renameFollowers();
    // The widget if it exists yet, else null: what a setter hands its value to.
    QWidget* nativeWidget() const { return m_widget; }
    bool realized() const { return m_realized; }

private:
    friend class Form;
    friend void applyTabOrder(const std::vector<Control*>& controls);
    friend Control* firstInTabOrder(const std::vector<Control*>& controls);
    friend void leadTabOrder(const std::vector<Control*>& first);
    friend Control* firstFocusOnOpening(const std::vector<Control*>& controls);
    void realize();
    void applyGeometry();
    void applyVisibility();
    void settleHeight() const;
    void place(double left, double top, double width);
    void settleOwedLayout() const
    {
        if (m_layoutOwed) settleFormLayout();
    }
    void settleFormLayout() const;
    // The widget takes the control's font, face and narrow cut; what it took is kept.
    void fontToWidget();

    Container* m_container;
    Form* m_form;
    QPointer<QWidget> m_widget;
    bool m_realized = false;
    unsigned m_stackOrder = 0;  // later on top: creation, then each zOrderTop
    QString m_name;
    double m_left = 0, m_top = 0, m_width = 0;
    mutable double m_height = 0;
    mutable std::function<double()> m_heightWhenRead;
    bool m_geometrySet = false;
    bool m_layoutOwed = false;  // named by its form's owed layout
    Color m_back = vbButtonFace;
    Color m_fore = vbButtonText;
    FontSpec m_font;
    bool m_narrow = false;
    // The font and cut the widget was last given: given them again, it would resolve the same
    // font against its parent's and keep it.
    std::optional<std::pair<FontSpec, bool>> m_widgetFont;
    int m_tabIndex = 0;
    bool m_destructive = false;
    QString m_toolTip;
    bool m_visible = true;
    bool m_enabled = true;
    struct SetUp {
        std::string property;  // empty: run once, whatever follows
        std::function<void(QWidget*)> run;
    };
    std::vector<SetUp> m_setUps;  // waiting for the widget
    std::vector<std::function<void()>> m_changeWatchers;
    Control* m_colourSource = nullptr;
    std::vector<Control*> m_colourFollowers;
    QString m_accessibleName;
    Control* m_nameSource = nullptr;
    std::vector<Control*> m_nameFollowers;
};

}  // namespace ui
