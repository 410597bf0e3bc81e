#pragma once
// Forms are single instances, created hidden the first time they are referred to
// (form<Form1T>()), when their load handler runs; unloading discards them, and the next
// reference creates and loads them afresh.

#include "windows/ui/control.h"

#include <QMargins>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QScrollArea;
class QVBoxLayout;

namespace ui {

class Timer;
class CommandButton;

enum UnloadMode : int { vbFormControlMenu = 0, vbFormCode = 1, vbAppWindows = 2, vbAppTaskManager = 3 };
enum WindowState : int { vbNormal = 0, vbMinimized = 1, vbMaximized = 2 };
enum class WindowKind {
    Sizable,         // title bar, sizable border, minimise and maximise buttons
    FixedSingle,     // title bar with only the close button, fixed size
    Borderless,      // no border, no title bar, no task-bar button
};
// What a window is to the pilot, which decides what Escape does there: a dialog (every
// secondary window) closes on it, as its Cancel or Close button or its close button would; a
// main window and a start-up screen (left only through its own buttons or timer) keep it.
enum class WindowRole { Dialog, Main, StartScreen };

class Form : public Container {
public:
    explicit Form(const QString& name);
    ~Form() override;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // Handlers; the defaults do nothing.
    virtual void Form_Load() {}
    virtual void Form_QueryUnload(int& cancel, int unloadMode) { (void)cancel; (void)unloadMode; }
    virtual void Form_Unload(int& cancel) { (void)cancel; }
    virtual void Form_Resize() {}
    virtual void Form_Activate() {}
    // The window went from `previousState` to windowState() (normal, minimised, maximised).
    virtual void Form_StateChange(int previousState) { (void)previousState; }

    const QString& name() const { return m_name; }
    // The window and its inside, with the widgets of every control: whoever draws or drives
    // the window gets it whole.
    QWidget* window();
    QWidget* clientWidget();
    QWidget* containerWidget() override { return m_client; }
    Form& form() override { return *this; }

    void show();             // modeless: visible and active; no second load
    void hide();
    bool visible() const;
    void unload(int unloadMode = vbFormCode);  // unload handlers, then discarded unless cancelled

    QString caption() const;
    void setCaption(const QString& c);

    // A form whose code never places it stands where the desktop put it, and one the pilot or
    // the desktop has moved stands where it was moved: left and top are then read from the
    // window.
    double left() const;
    double top() const;
    double width() const { return m_width; }
    double height() const { return m_height; }
    void setLeft(double v);
    void setTop(double v);
    void setWidth(double v);
    void setHeight(double v);
    void move(double left, double top);
    void move(double left, double top, double width, double height);
    double scaleWidth() const;   // inside size, twips
    double scaleHeight() const;
    // Centres the window, frame included, on the work area of the screen it is on (the screen
    // less its task bar), never above or left of that area.
    void centerOnScreen();
    // Pixels: the work area of the screen the window is on (or the nearest one).
    QRect workArea() const;
    // The frame the desktop gives the window, or the last one seen round a window before it
    // is framed.
    QMargins frameMargins() const;
    // Moves a normal window just enough that it lies wholly on the work area of the screen it
    // is on (or the nearest one), frame included; one larger than that keeps its top left
    // corner on it.
    void keepOnScreen();
    // The smallest size (twips) the pilot can give the window, which the window system is
    // told so that a drag stops there; none while maximized. A size set by code keeps to it
    // too. On a screen too small for it, the work area bounds it. A sizable window whose code
    // names none for a side is held at the size it is first shown with on that side.
    void setMinimumSize(double widthTwips, double heightTwips);
    // Off: a size set by code is kept even where it does not fit the work area (a window whose
    // own rules fit it to the screen).
    void setFitsWorkArea(bool on) { m_fitsWorkArea = on; }
    // A sizable window whose inside needs more height than the window has (twips, counted as
    // the window's height counts it, menu bar included): the inside scrolls as one page of that
    // height. 0: the inside follows the window.
    void setScrolledPageHeight(double twips);
    // Twips: the width the page's scroll bar takes from the inside while the page scrolls.
    double pageScrollBarWidth() const;

    bool enabled() const override;
    void setEnabled(bool e);
    // A window that disables the one that opened it stays above that window (it is shown
    // as its dialog), so a click on the disabled opener never hides it.
    void setOwner(Form* owner);
    int windowState() const;
    void setWindowState(int s);
    void setWindowKind(WindowKind k);
    // What Escape does in the window, as in a dialog: clicks its Cancel (or Close, OK) button
    // when it can be clicked, or closes the window as its close button would. Nothing unless
    // one of them is set.
    void setEscapeButton(CommandButton* b) { m_escapeButton = b; }
    void setEscapeCloses(bool on) { m_escapeCloses = on; }
    void setWindowRole(WindowRole r) { m_role = r; }
    WindowRole windowRole() const { return m_role; }

    Color backColor() const { return m_back; }
    void setBackColor(Color c);
    void setPicture(const QPixmap& p);   // drawn from the top-left corner at its own size
    const QPixmap& picture() const { return m_picture; }

    // The menu bar, created with its entries when first asked for or when the form's widgets
    // are created: a form loaded hidden keeps its menus without a bar to hold them.
    QMenuBar* menuBar();
    // A menu, or an entry chosen with one click, at the end of the menu bar (now, or when the
    // bar is created), owned by the window.
    QMenu* addMenuBarMenu(const QString& caption);
    QAction* addMenuBarAction(const QString& caption);
    // An entry at the end of one of the form's menus, or moved to stand before `before` there.
    // A menu gets its entries, in the order so made, with the menu bar or when fillMenus is
    // first called: a form loaded hidden and never shown builds none of its menus' lists.
    void addMenuEntry(QMenu* menu, QAction* entry);
    void moveMenuEntryBefore(QMenu* menu, QAction* entry, QAction* before);
    void fillMenus();

    // Layout work of a window whose widgets are not made yet (one loaded hidden and not yet
    // shown or drawn), such as sizes that follow a font's measure, which costs that font's
    // loading: it waits until its outcome could first matter, and runs then, where it would
    // read and leave everything as it would have now. That is before the widgets are made
    // (the window shown, drawn or asked for its widget), before the window's size, least
    // size, kind or page changes or its page is asked about, and before the geometry, font or
    // widget of a control in `named` is read or changed. `work` must touch no other control
    // and read nothing else that may change meanwhile. A window made runs it at once; work
    // owed already is replaced, so `work` must do all the waiting work would.
    void oweLayout(std::vector<Control*> named, std::function<void()> work);
    // Runs the layout work owed, if any.
    void settleLayout();
    // A control named by the owed work is deleted (a control array's element unloaded).
    void forgetOwedLayoutOf(Control* c);

    // Used by the framework: the controls in the order they were created, and the creation
    // of their widgets, which a form's first showing or drawing brings about.
    void addControl(Control* c);
    void removeControl(Control* c);
    const std::vector<Control*>& controls() const { return m_controls; }
    unsigned nextStackOrder() { return ++m_stackOrder; }
    bool realized() const { return m_realized; }
    void realizeControls();
    void registerTimer(Timer* t);
    void unregisterTimer(Timer* t);
    void setSlotReset(std::function<void()> reset) { m_slotReset = std::move(reset); }
    void discard();          // hidden, forgotten and deleted soon, without handlers
    bool discarded() const { return m_discarded; }
    bool handleClose();      // the window's close button: true when it may close
    // The window took a new size: reported by the desktop, or given it by the code just now.
    void handleResize(bool fromDesktop);
    void handleActivate();
    void handleMove();       // the window moved: a frame placement still owed is made now
    void handleStateChange(int previousState);
    bool handleEscape();     // true when Escape did something here

protected:
    // A size the user dragged (or the desktop imposed) becomes the form's size; a size set
    // by code (marked with markSizeRequested) holds until the desktop has shown it.
    void adoptDesktopSize();
    // Marks a size about to be set by code on a window the desktop shows; a hidden window
    // takes the size as it is shown, so nothing is marked for it.
    void markSizeRequested();

private:
    void placeWindow();
    void sizeWindow();
    // Pixels: the largest inside the window can have on the work area it is on.
    QSize roomOnScreen() const;
    // A width or height set by code, within the minimum and the room on the screen (while the
    // window is normal).
    double fittedWidth(double twips) const;
    double fittedHeight(double twips) const;
    void applyMinimumSize();
    // A window the pilot can neither size nor move, fitted to a work area lower or narrower
    // than the size its code gave it, scrolls its inside as one page of that size.
    void fitPageToWindow();
    // The scroll area the inside is moved into when it first has to scroll as a page.
    void makePageScroll();
    void addMenuBarEntry(QAction* entry);
    QString m_name;
    QPointer<QWidget> m_window;
    QWidget* m_client = nullptr;
    QVBoxLayout* m_layout = nullptr;
    QMenuBar* m_menuBar = nullptr;
    std::vector<QPointer<QAction>> m_menuBarEntries;  // waiting for the bar
    // Each menu's entries waiting for the menu, in the order they take in it.
    std::vector<std::pair<QPointer<QMenu>, std::vector<QPointer<QAction>>>> m_menuEntries;
    bool m_menusFilled = false;
    double m_left = 0, m_top = 0, m_width = 0, m_height = 0;
    bool m_leftSet = false, m_topSet = false;
    QPointer<QWidget> m_owner;
    QPoint m_placedAt;  // pixels: where the window stood after the code last placed it
    std::optional<QPoint> m_frameCornerOwed;  // pixels: placed before the desktop framed it
    bool m_keepOnScreenOwed = false;          // kept on the screen before its frame was known
    Color m_back = vbButtonFace;
    QPixmap m_picture;
    std::vector<Timer*> m_timers;
    std::function<void()> m_slotReset;
    bool m_discarded = false;
    bool m_sizeRequested = false;
    // Pixels: the sizes the code gave the window, in turn, that the desktop has not yet reported
    // back (while hidden, the one it will be shown with).
    std::vector<QSize> m_sizesAsked;
    std::optional<std::pair<double, double>> m_normalSize;  // twips: while maximized, the size a Restore gives back
    WindowKind m_kind = WindowKind::Sizable;
    CommandButton* m_escapeButton = nullptr;
    bool m_escapeCloses = false;
    WindowRole m_role = WindowRole::Dialog;
    double m_pageWidth = 0, m_pageHeight = 0;  // twips: the size the code gave, before fitting
    QScrollArea* m_pageScroll = nullptr;
    double m_minWidth = 0, m_minHeight = 0;  // twips; none when 0
    bool m_fitsWorkArea = true;
    std::vector<Control*> m_controls;
    std::function<void()> m_owedLayout;
    std::vector<Control*> m_owedLayoutNames;
    unsigned m_stackOrder = 0;
    bool m_realized = false;
};

template <class F>
F& form();

// Every kind of window the program's code can open, each listed by the first reference to it
// in the code (form<F>()): whoever checks a rule over every window takes them from here.
// Each entry creates (or finds) its window, loaded and hidden.
using WindowOpener = Form& (*)();
const std::vector<WindowOpener>& windowKinds();

namespace detail {
template <class F>
F*& formSlot()
{
    static F* instance = nullptr;
    return instance;
}
bool listWindowKind(WindowOpener open);
template <class F>
struct WindowKindListed {
    static inline const bool listed = listWindowKind([]() -> Form& { return form<F>(); });
};
}  // namespace detail

// The single instance of F: created and loaded (hidden) at the first reference.
template <class F>
F& form()
{
    static_cast<void>(&detail::WindowKindListed<F>::listed);
    F*& slot = detail::formSlot<F>();
    if (!slot) {
        slot = new F();
        slot->setSlotReset([] { detail::formSlot<F>() = nullptr; });
        slot->Form_Load();
    }
    return *slot;
}

// Whether F exists now, without creating it.
template <class F>
bool formLoaded()
{
    return detail::formSlot<F>() != nullptr;
}

// Whether F exists and is visible, without creating it.
template <class F>
bool formVisible()
{
    return formLoaded<F>() && detail::formSlot<F>()->visible();
}

template <class F>
void unloadForm(int unloadMode = vbFormCode)
{
    if (F* f = detail::formSlot<F>()) f->unload(unloadMode);
}

// Every form still loaded, and the discarding of all of them (the end of the program).
std::vector<Form*> loadedForms();
void discardAllForms();
// Deletes discarded forms now (normally the event loop does it); nothing while a
// KeepDiscardedForms lives.
void flushUnloadedForms();

// While one lives, no discarded form is deleted: a handler, or a wait inside one that
// processes events (a transfer, a message box), may still touch its form after unloading
// it, or after another handler run meanwhile has unloaded it. The forms discarded
// meanwhile are deleted from the event loop once the outermost one has ended.
class KeepDiscardedForms {
public:
    KeepDiscardedForms();
    ~KeepDiscardedForms();
    KeepDiscardedForms(const KeepDiscardedForms&) = delete;
    KeepDiscardedForms& operator=(const KeepDiscardedForms&) = delete;
};

// The widget property of a page of controls that a window scrolls: a printed image of the
// window holds such a page whole, also where it lies beyond the window's edges.
inline constexpr const char* PrintedWholePage = "printedWholePage";

}  // namespace ui
