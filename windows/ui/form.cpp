#include "windows/ui/form.h"

#include "windows/ui/controls.h"
#include "windows/ui/geometry.h"
#include "windows/ui/screenareas.h"
#include "windows/ui/seams.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <QWindowStateChangeEvent>
#include <algorithm>
#include <tuple>

namespace ui {

namespace {

std::vector<Form*>& liveForms()
{
    static std::vector<Form*> forms;
    return forms;
}

std::vector<Form*>& pendingDeletes()
{
    static std::vector<Form*> forms;
    return forms;
}

int keepersAlive = 0;

void flushLater()
{
    QTimer::singleShot(0, [] { flushUnloadedForms(); });
}

// The top-level window of a form: hands close, resize and activation to the form.
class FormWindow : public QWidget {
public:
    explicit FormWindow(Form* f) : m_form(f) {}
    void closeEvent(QCloseEvent* e) override
    {
        bool close = true;
        // A close stopped by a file that could not be written keeps the window open.
        if (m_form && !m_form->discarded() && !runGuarded([&] { close = m_form->handleClose(); })) close = false;
        if (close) e->accept();
        else e->ignore();
    }
    void resizeEvent(QResizeEvent* e) override
    {
        // A spontaneous resize is the desktop's report; any other is the size the code (or the
        // toolkit for it) has just given the window.
        if (m_form && !m_form->discarded()) runGuarded([this, e] { m_form->handleResize(e->spontaneous()); });
    }
    void keyPressEvent(QKeyEvent* e) override
    {
        // Escape that no control of the window took.
        if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier && m_form && !m_form->discarded()) {
            bool done = false;
            runGuarded([&] { done = m_form->handleEscape(); });
            if (done) {
                e->accept();
                return;
            }
        }
        QWidget::keyPressEvent(e);
    }
    void moveEvent(QMoveEvent*) override
    {
        if (m_form && !m_form->discarded()) m_form->handleMove();
    }
    void changeEvent(QEvent* e) override
    {
        if (e->type() == QEvent::ActivationChange && isActiveWindow() && m_form && !m_form->discarded())
            runGuarded([this] { m_form->handleActivate(); });
        if (e->type() == QEvent::WindowStateChange && m_form && !m_form->discarded()) {
            const Qt::WindowStates old = static_cast<QWindowStateChangeEvent*>(e)->oldState();
            const int previous = old & Qt::WindowMinimized ? vbMinimized
                                 : old & Qt::WindowMaximized ? vbMaximized
                                                             : vbNormal;
            if (previous != m_form->windowState())
                runGuarded([this, previous] { m_form->handleStateChange(previous); });
        }
        QWidget::changeEvent(e);
    }
    void forget() { m_form = nullptr; }
    const Form* form() const { return m_form; }

private:
    Form* m_form;
};

// A window as a screen reader hears it: a dialog, or for a main window or a start-up screen a
// frame, named by its caption (Qt reads a plain widget as a nameless filler). The caption is said
// without the blanks that stand it in the title bar's middle.
class AccessibleWindow : public QAccessibleWidget {
public:
    explicit AccessibleWindow(FormWindow* w) : QAccessibleWidget(w) {}
    QAccessible::Role role() const override
    {
        const Form* f = static_cast<const FormWindow*>(widget())->form();
        return f && f->windowRole() == WindowRole::Dialog ? QAccessible::Dialog : QAccessible::Window;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return widget()->windowTitle().simplified();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* accessibleWindowFactory(const QString&, QObject* object)
{
    auto* w = dynamic_cast<FormWindow*>(object);
    return w ? new AccessibleWindow(w) : nullptr;
}

void readWindowsByRole()
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleWindowFactory);
        return true;
    }();
    (void)installed;
}

// The inside of a form: its background colour and picture.
class FormClient : public QWidget {
public:
    explicit FormClient(Form* f) : m_form(f) {}
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), toQColor(m_form->backColor()));
        if (!m_form->picture().isNull()) p.drawPixmap(0, 0, m_form->picture());
    }

private:
    Form* m_form;
};

// A letter with Alt held that no button or menu took is no typing: it lands in no box, list or
// report card (after a window closed, Alt+S put "s" into the box with the focus). AltGr
// characters arrive without the Alt modifier and type as ever; Ctrl+Alt is left alone, as some
// keyboards report AltGr that way. An open menu still takes Alt and its letter.
class AltLettersTypeNothing : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress) return false;
        const auto* k = static_cast<const QKeyEvent*>(e);
        if (!(k->modifiers() & Qt::AltModifier) || (k->modifiers() & Qt::ControlModifier)) return false;
        if (k->text().isEmpty() || !k->text().at(0).isPrint()) return false;
        for (QObject* at : {o, o->parent()})
            if (qobject_cast<QLineEdit*>(at) || qobject_cast<QPlainTextEdit*>(at) || qobject_cast<QTextEdit*>(at) ||
                qobject_cast<QComboBox*>(at) || qobject_cast<QAbstractSpinBox*>(at))
                return true;
        return false;
    }
};

void typeNoAltLetters()
{
    static QPointer<QObject> filter;
    if (filter || !qApp) return;
    filter = new AltLettersTypeNothing(qApp);
    qApp->installEventFilter(filter);
}

}  // namespace

Form::Form(const QString& name) : m_name(name)
{
    typeNoAltLetters();
    auto* w = new FormWindow(this);
    m_window = w;
    w->setObjectName(name);
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    m_layout = new QVBoxLayout(w);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_client = new FormClient(this);
    m_layout->addWidget(m_client, 1);
    readWindowsByRole();
    liveForms().push_back(this);
}

Form::~Form()
{
    auto& live = liveForms();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    if (m_window) {
        static_cast<FormWindow*>(m_window.data())->forget();
        m_window->hide();
    }
    // The controls (members of the derived form) are gone already; now the window.
    delete m_window.data();
}

QWidget* Form::window()
{
    realizeControls();
    return m_window;
}

QWidget* Form::clientWidget()
{
    realizeControls();
    return m_client;
}

void Form::addControl(Control* c)
{
    // Owed work takes the controls there are when it was owed.
    settleLayout();
    c->m_stackOrder = nextStackOrder();
    m_controls.push_back(c);
}

void Form::removeControl(Control* c)
{
    m_controls.erase(std::remove(m_controls.begin(), m_controls.end(), c), m_controls.end());
}

void Form::oweLayout(std::vector<Control*> named, std::function<void()> work)
{
    if (m_realized) {
        settleLayout();
        work();
        return;
    }
    for (Control* c : m_owedLayoutNames) c->m_layoutOwed = false;
    m_owedLayoutNames = std::move(named);
    for (Control* c : m_owedLayoutNames) c->m_layoutOwed = true;
    m_owedLayout = std::move(work);
}

void Form::settleLayout()
{
    if (!m_owedLayout) return;
    // Taken first: the work reads and changes the controls it names.
    const std::function<void()> work = std::move(m_owedLayout);
    m_owedLayout = nullptr;
    for (Control* c : m_owedLayoutNames) c->m_layoutOwed = false;
    m_owedLayoutNames.clear();
    work();
}

void Form::forgetOwedLayoutOf(Control* c) { std::erase(m_owedLayoutNames, c); }

void Form::realizeControls()
{
    settleLayout();
    if (m_realized) return;
    m_realized = true;
    if (!m_menuBarEntries.empty()) menuBar();
    fillMenus();
    // Siblings stack in the order their widgets are created or raised, the last on top: each
    // control in the order it was created or last raised, a widget made earlier raised at
    // its turn.
    std::vector<Control*> order = m_controls;
    std::stable_sort(order.begin(), order.end(),
                     [](const Control* a, const Control* b) { return a->m_stackOrder < b->m_stackOrder; });
    for (Control* c : order) {
        if (!c->m_realized) {
            c->realize();
        } else if (c->m_widget) {
            c->m_widget->raise();
        }
    }
    applyTabOrder(m_controls);
}

void Form::show()
{
    realizeControls();
    // Typing goes to the first entry box until the focus is put elsewhere; a window without
    // one opens on its first control that acts on nothing at once.
    const QWidget* focus = m_window->focusWidget();
    if (!focus || !focus->isVisibleTo(m_window))
        if (Control* first = firstFocusOnOpening(m_controls)) first->widget()->setFocus(Qt::OtherFocusReason);
    if (m_owner && m_owner != m_window) {
        // A dialog window, transient for its owner: the desktop keeps it above the owner.
        if (!m_window->isVisible() && m_window->windowType() == Qt::Window)
            m_window->setWindowFlags((m_window->windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
        m_window->winId();
        m_owner->winId();
        m_window->windowHandle()->setTransientParent(m_owner->windowHandle());
    }
    // A fixed border holds the size the window has (one set on the window itself too); a
    // window without a border is sized by its code alone.
    if (m_kind != WindowKind::Sizable) m_window->setFixedSize(m_window->size());
    else if (!m_window->isVisible() && windowState() == vbNormal && (m_minWidth <= 0 || m_minHeight <= 0)) {
        // The window system is told a minimum for every window: a side the code names none for
        // keeps the size the window first shows.
        const double w = m_width > 0 ? m_width : pixelsToTwips(m_window->width());
        const double h = m_height > 0 ? m_height : pixelsToTwips(m_window->height());
        setMinimumSize(m_minWidth > 0 ? m_minWidth : w, m_minHeight > 0 ? m_minHeight : h);
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    // Wherever its code or the desktop put it, the window opens wholly on the work area.
    keepOnScreen();
}

void Form::hide() { m_window->hide(); }
bool Form::visible() const { return m_window && m_window->isVisible(); }

void Form::unload(int unloadMode)
{
    if (m_discarded) return;
    int cancel = 0;
    Form_QueryUnload(cancel, unloadMode);
    if (cancel) return;
    Form_Unload(cancel);
    if (cancel) return;
    discard();
}

bool Form::handleClose()
{
    // A window that a dialog has disabled waits for that dialog's buttons, which enable it
    // again: closed from the desktop now, it would leave the dialog returning to no window.
    if (!enabled()) return false;
    int cancel = 0;
    Form_QueryUnload(cancel, vbFormControlMenu);
    if (cancel) return false;
    Form_Unload(cancel);
    if (cancel) return false;
    discard();
    return true;
}

void Form::handleResize(bool fromDesktop)
{
    settleLayout();
    const QSize size = m_window->size();
    if (!fromDesktop) {
        // The desktop is told the size a hidden window has only as it is shown.
        if (!m_window->isVisible()) m_sizesAsked.clear();
        if (m_sizesAsked.empty() || m_sizesAsked.back() != size) m_sizesAsked.push_back(size);
        if (m_sizesAsked.size() > 16) m_sizesAsked.erase(m_sizesAsked.begin());
    } else {
        // The desktop answers each size asked of it in turn and may leave out the last answer:
        // a size it reports late, asked for and replaced since, is no size of the pilot's or
        // the desktop's own. The window is asked again for the size its code gave it last.
        const auto asked = std::find(m_sizesAsked.begin(), m_sizesAsked.end(), size);
        const bool replaced = asked != m_sizesAsked.end() && asked + 1 != m_sizesAsked.end();
        if (replaced && windowState() == vbNormal) {
            const QSize last = m_sizesAsked.back();
            m_sizesAsked.assign(1, last);
            m_window->resize(last);
            return;
        }
        m_sizesAsked.clear();
    }
    Form_Resize();
}
void Form::handleStateChange(int previousState)
{
    // Back from maximized, the form's size is again the one it had, which the desktop gives
    // back: the desktop's size, fitted to the room of a normal window, would be asked for.
    if (windowState() != vbMaximized && m_normalSize) {
        std::tie(m_width, m_height) = *m_normalSize;
        m_normalSize.reset();
    }
    applyMinimumSize();
    // A window of a fixed size or without a border, or whose code names its title-bar buttons
    // without the maximise, has no maximise; a desktop that maximises it all the same (a double
    // click on its title bar, its window menu) has it put back at once, where and as large as it
    // was.
    const Qt::WindowFlags flags = m_window->windowFlags();
    const bool noMaximise = m_kind != WindowKind::Sizable ||
                            ((flags & Qt::CustomizeWindowHint) && !(flags & Qt::WindowMaximizeButtonHint));
    if (windowState() == vbMaximized && noMaximise) {
        // The window is the form's own: while it lives, so does the form.
        QTimer::singleShot(0, m_window, [this] {
            QWidget* w = m_window;
            if (!(w->windowState() & Qt::WindowMaximized)) return;
            const QRect normal = w->normalGeometry();
            w->setWindowState(w->windowState() & ~Qt::WindowMaximized);
            // A desktop may leave the window as large as it made it: it gets back its own size
            // and place.
            if (normal.isValid()) w->setGeometry(normal);
            else sizeWindow();
        });
    }
    // A dialog offers no minimise: a desktop that minimises it anyway (from its task bar or a
    // window menu) takes the window that opened it, disabled meanwhile, off the screen with it.
    // Both come back at once.
    if (m_owner && windowState() == vbMinimized && !(m_window->windowFlags() & Qt::WindowMinimizeButtonHint)) {
        QTimer::singleShot(0, m_window, [window = m_window, owner = m_owner] {
            for (QWidget* w : {owner.data(), window.data()})
                if (w && (w->windowState() & Qt::WindowMinimized)) w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
        });
    }
    Form_StateChange(previousState);
}
void Form::handleActivate()
{
    // A desktop may tell the frame only after the last move of a window it shows: by the
    // time the window is active it is known.
    handleMove();
    Form_Activate();
}

bool Form::handleEscape()
{
    if (m_escapeButton) {
        QWidget* b = m_escapeButton->widget();
        if (!b->isVisibleTo(m_window) || !b->isEnabled()) return false;
        m_escapeButton->click();
        return true;
    }
    if (m_escapeCloses || m_role == WindowRole::Dialog) {
        m_window->close();
        return true;
    }
    return false;
}

void Form::discard()
{
    if (m_discarded) return;
    m_discarded = true;
    // A window gone is drawn no more: what was owed of its layout is dropped.
    for (Control* c : m_owedLayoutNames) c->m_layoutOwed = false;
    m_owedLayoutNames.clear();
    m_owedLayout = nullptr;
    for (Timer* t : m_timers) t->stop();
    if (m_window) m_window->hide();
    if (m_slotReset) m_slotReset();
    auto& live = liveForms();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    pendingDeletes().push_back(this);
    // Deleted from the event loop, after the handler that unloaded it has returned (when a
    // wait inside a handler processes events, only once the outermost handler has ended).
    flushLater();
}

QString Form::caption() const { return m_window->windowTitle(); }
void Form::setCaption(const QString& c) { m_window->setWindowTitle(c); }

// Only a position the code set moves the window, and only when it is set: a form sized but
// never placed is left where the desktop puts new windows (moving it to a position never set
// pinned it to 0,0), and a size set by code leaves the window where the pilot dragged it.
void Form::placeWindow()
{
    if (!m_leftSet && !m_topSet) return;
    const int x = m_leftSet ? twipsToPixels(m_left) : m_window->x();
    int y = m_topSet ? twipsToPixels(m_top) : m_window->y();
    // A frame above the desktop's top hides its title bar and menu bar, and the window can then
    // be neither moved nor used by the mouse: a position kept from such a window (or a settings
    // file that holds one) puts the frame at the top instead.
    if (const QScreen* primary = QGuiApplication::primaryScreen()) {
        const int desktopTop = primary->virtualGeometry().top();
        if (y < desktopTop) {
            y = desktopTop;
            m_top = pixelsToTwips(y);
            m_topSet = true;
        }
    }
    m_window->move(x, y);
    // The position is the outer corner, frame included. A window shown a moment ago may not
    // know its frame yet, and the move then placed its inside there: the desktop is asked to
    // put the frame's corner there instead.
    const bool framed = !(m_window->windowFlags() & Qt::FramelessWindowHint);
    m_frameCornerOwed.reset();
    if (framed && m_window->isVisible() && m_window->windowHandle() &&
        m_window->frameGeometry().topLeft() == m_window->geometry().topLeft()) {
        m_window->windowHandle()->setFramePosition(QPoint(x, y));
        // Not every desktop honours that for a window it is still framing: once the frame
        // is known, the window is moved again if its frame's corner is not where it was put.
        m_frameCornerOwed = QPoint(x, y);
    }
    // Where the window stands now (a hidden window, or a desktop that moves it where asked):
    // while it stays there, the position set is the one to read.
    m_placedAt = m_window->pos();
}

void Form::handleMove()
{
    settleLayout();
    if (m_window->frameGeometry().topLeft() == m_window->geometry().topLeft()) return;
    if (m_frameCornerOwed) {
        const QPoint corner = *m_frameCornerOwed;
        m_frameCornerOwed.reset();
        if (m_window->pos() != corner) m_window->move(corner);
        m_placedAt = m_window->pos();
    }
    // Its frame now known, or moved to another screen: the size and the minimum keep to the
    // room there.
    applyMinimumSize();
    if (windowState() == vbNormal && m_width > 0 && m_height > 0) {
        const double w = fittedWidth(m_width);
        const double h = fittedHeight(m_height);
        if (w != m_width || h != m_height) {
            m_width = w;
            m_height = h;
            sizeWindow();
        }
    }
    if (m_keepOnScreenOwed) {
        m_keepOnScreenOwed = false;
        keepOnScreen();
    }
}

void Form::sizeWindow()
{
    // A maximized window keeps the size the desktop gives it; the size set by code is the one
    // it comes back to.
    if (windowState() == vbMaximized) return;
    if (m_width > 0 && m_height > 0) {
        fitPageToWindow();
        QSize size(twipsToPixels(m_width), twipsToPixels(m_height));
        // A page that scrolls up and down in a window the pilot cannot widen keeps its whole
        // width beside the scroll bar, where the screen has room for it.
        if (m_kind == WindowKind::Borderless && m_pageScroll && twipsToPixels(m_pageHeight) > size.height() &&
            m_pageWidth <= m_width) {
            const int bar = m_pageScroll->verticalScrollBar()->sizeHint().width();
            size.setWidth(std::min(size.width() + bar, roomOnScreen().width()));
        }
        // A fixed border: the window system is told the one size, so it can be neither dragged
        // nor maximised.
        if (m_kind != WindowKind::Sizable) m_window->setFixedSize(size);
        else m_window->resize(size);
    }
    // A resize asks the desktop to keep the inside where it stands; before the frame is known
    // that is the corner just placed, and the frame would go a title bar higher (off the
    // screen at its top). The frame's corner is asked for again.
    if (m_frameCornerOwed && m_window->isVisible() && m_window->windowHandle() &&
        m_window->frameGeometry().topLeft() == m_window->geometry().topLeft())
        m_window->windowHandle()->setFramePosition(*m_frameCornerOwed);
}

// The position set by code while the window stands where it was put; once the desktop or the
// pilot has moved it, where it really is.
double Form::left() const
{
    const int x = m_window->x();
    return m_leftSet && x == m_placedAt.x() ? m_left : pixelsToTwips(x);
}

double Form::top() const
{
    const int y = m_window->y();
    return m_topSet && y == m_placedAt.y() ? m_top : pixelsToTwips(y);
}

// Setting one side keeps the other where the window stands now.
void Form::setLeft(double v)
{
    m_top = top();
    m_left = v;
    m_leftSet = true;
    placeWindow();
}

void Form::setTop(double v)
{
    m_left = left();
    m_top = v;
    m_topSet = true;
    placeWindow();
}

void Form::setWidth(double v)
{
    settleLayout();
    m_pageWidth = v;
    m_width = fittedWidth(v);
    if (m_normalSize) m_normalSize->first = m_width;  // set by code while maximized: the size to come back to
    sizeWindow();
}

void Form::setHeight(double v)
{
    settleLayout();
    m_pageHeight = v;
    m_height = fittedHeight(v);
    if (m_normalSize) m_normalSize->second = m_height;
    sizeWindow();
}

void Form::move(double left, double top)
{
    m_left = left;
    m_top = top;
    m_leftSet = m_topSet = true;
    placeWindow();
}

void Form::move(double left, double top, double width, double height)
{
    settleLayout();
    m_left = left;
    m_top = top;
    m_leftSet = m_topSet = true;
    placeWindow();
    m_pageWidth = width;
    m_pageHeight = height;
    m_width = fittedWidth(width);
    m_height = fittedHeight(height);
    if (m_normalSize) m_normalSize.emplace(m_width, m_height);
    sizeWindow();
}

double Form::scaleWidth() const { return pixelsToTwips(m_client->width()); }
double Form::scaleHeight() const { return pixelsToTwips(m_client->height()); }

void Form::centerOnScreen()
{
    // The window as it stands, a page's scroll bar beside its inside included.
    const QMargins frame = frameMargins();
    const QSize outer(m_window->width() + frame.left() + frame.right(), m_window->height() + frame.top() + frame.bottom());
    const std::vector<QRect> areas = screen().workAreas();
    const int i = screenAreaOf(QRect(QPoint(twipsToPixels(left()), twipsToPixels(top())), outer), areas);
    if (i < 0) return;
    const QRect& area = areas[static_cast<std::size_t>(i)];
    const int x = area.left() + std::max(0, (area.width() - outer.width()) / 2);
    const int y = area.top() + std::max(0, (area.height() - outer.height()) / 2);
    move(pixelsToTwips(x), pixelsToTwips(y));
}

QRect Form::workArea() const
{
    const QMargins frame = frameMargins();
    const QSize outer(m_window->width() + frame.left() + frame.right(), m_window->height() + frame.top() + frame.bottom());
    const std::vector<QRect> areas = screen().workAreas();
    const int i = screenAreaOf(QRect(QPoint(twipsToPixels(left()), twipsToPixels(top())), outer), areas);
    if (i < 0) return QRect(0, 0, twipsToPixels(screen().screenWidthTwips()), twipsToPixels(screen().workAreaHeightTwips()));
    return areas[static_cast<std::size_t>(i)];
}

void Form::makePageScroll()
{
    if (m_pageScroll) return;
    m_pageScroll = new QScrollArea(m_window);
    m_pageScroll->setFrameShape(QFrame::NoFrame);
    m_pageScroll->setWidgetResizable(true);
    // The page is no stop of its own: Tab goes from control to control, and the page scrolls to
    // the one focused; as a stop it was a nameless one a screen reader landed on.
    m_pageScroll->setFocusPolicy(Qt::NoFocus);
    // The window's own minimum bounds a drag, not the scroll bars' least size.
    m_pageScroll->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_layout->removeWidget(m_client);
    m_layout->addWidget(m_pageScroll, 1);
    m_pageScroll->setWidget(m_client);
    m_client->setProperty(PrintedWholePage, true);
}

void Form::setScrolledPageHeight(double twips)
{
    settleLayout();
    if (!m_window || m_kind != WindowKind::Sizable) return;
    if (twips <= 0 && !m_pageScroll) return;
    makePageScroll();
    const int menu = m_menuBar && m_menuBar->isVisibleTo(m_window) ? m_menuBar->sizeHint().height() : 0;
    m_client->setMinimumSize(twips > 0 ? QSize(0, twipsToPixels(twips) - menu) : QSize(0, 0));
}

double Form::pageScrollBarWidth() const
{
    const_cast<Form*>(this)->settleLayout();
    if (!m_pageScroll || m_kind != WindowKind::Sizable || m_client->minimumHeight() == 0) return 0;
    return pixelsToTwips(m_pageScroll->verticalScrollBar()->sizeHint().width());
}

void Form::fitPageToWindow()
{
    // The page: the size a window without a border was given (the pilot can neither size nor
    // move it, so nothing else brings the rest into view).
    if (!m_window || m_kind != WindowKind::Borderless) return;
    const int menu = m_menuBar && m_menuBar->isVisibleTo(m_window) ? m_menuBar->sizeHint().height() : 0;
    const QSize page(twipsToPixels(m_pageWidth), twipsToPixels(m_pageHeight) - menu);
    const QSize inside = (roomOnScreen() - QSize(0, menu)).boundedTo(QSize(twipsToPixels(m_width), twipsToPixels(m_height) - menu));
    const bool short_ = page.width() > inside.width() || page.height() > inside.height();
    if (!m_pageScroll && !short_) return;
    makePageScroll();
    // Where the work area is short of the page, the window shows what fits of it and the page
    // scrolls as a whole; elsewhere the inside follows the window.
    m_client->setMinimumSize(short_ ? page : QSize(0, 0));
}

namespace {
// The frame a desktop gives its windows, as seen round ours while they stood normal (each side
// the widest seen): a window not yet framed will have the same. A desktop may take the border
// and the resize handle off a maximized window, and tell a restored window's frame only a moment
// after the restore; a frame seen then is narrower than the one the window comes back with.
QMargins lastFrameSeen;
}  // namespace

QMargins Form::frameMargins() const
{
    const QWidget* w = m_window;
    if (w->isVisible() && w->frameGeometry() != w->geometry()) {
        const QRect outer = w->frameGeometry();
        const QRect inner = w->geometry();
        const QMargins seen(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                            outer.bottom() - inner.bottom());
        if (w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) return seen;
        lastFrameSeen = QMargins(std::max(seen.left(), lastFrameSeen.left()), std::max(seen.top(), lastFrameSeen.top()),
                                 std::max(seen.right(), lastFrameSeen.right()),
                                 std::max(seen.bottom(), lastFrameSeen.bottom()));
        return lastFrameSeen;
    }
    if (w->windowFlags() & Qt::FramelessWindowHint) return QMargins();
    return lastFrameSeen;
}

QSize Form::roomOnScreen() const
{
    const QMargins frame = frameMargins();
    const QSize frameSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    const QRect outer(QPoint(twipsToPixels(left()), twipsToPixels(top())), m_window->size() + frameSize);
    const std::vector<QRect> areas = screen().workAreas();
    const int i = screenAreaOf(outer, areas);
    if (i < 0) return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    return (areas[i].size() - frameSize).expandedTo(QSize(1, 1));
}

double Form::fittedWidth(double twips) const
{
    if (windowState() != vbNormal) return twips;
    const double w = std::max(twips, m_minWidth);
    return m_fitsWorkArea ? std::min(w, pixelsToTwips(roomOnScreen().width())) : w;
}

double Form::fittedHeight(double twips) const
{
    if (windowState() != vbNormal) return twips;
    const double h = std::max(twips, m_minHeight);
    return m_fitsWorkArea ? std::min(h, pixelsToTwips(roomOnScreen().height())) : h;
}

void Form::setMinimumSize(double widthTwips, double heightTwips)
{
    settleLayout();
    m_minWidth = widthTwips;
    m_minHeight = heightTwips;
    applyMinimumSize();
}

void Form::applyMinimumSize()
{
    fitPageToWindow();
    if (!m_window || (m_minWidth <= 0 && m_minHeight <= 0)) return;
    // A maximized window takes the size of the screen, whatever its minimum.
    if (windowState() == vbMaximized) {
        m_window->setMinimumSize(0, 0);
        return;
    }
    const QSize room = roomOnScreen();
    m_window->setMinimumSize(std::min(twipsToPixels(m_minWidth), room.width()),
                             std::min(twipsToPixels(m_minHeight), room.height()));
}

void Form::keepOnScreen()
{
    if (windowState() != vbNormal) return;
    const QWidget* w = m_window;
    const QMargins frame = frameMargins();
    // Once the desktop has framed it, the window is looked at again with its own frame.
    if (w->isVisible() && w->frameGeometry() == w->geometry() && !(w->windowFlags() & Qt::FramelessWindowHint))
        m_keepOnScreenOwed = true;
    const QRect outer(twipsToPixels(left()), twipsToPixels(top()), w->width() + frame.left() + frame.right(),
                      w->height() + frame.top() + frame.bottom());
    const QPoint at = keptOnScreen(outer, screen().workAreas());
    if (at != outer.topLeft()) move(pixelsToTwips(at.x()), pixelsToTwips(at.y()));
}

void Form::setOwner(Form* owner) { m_owner = owner ? owner->m_window : nullptr; }

bool Form::enabled() const { return m_window->isEnabled(); }
void Form::setEnabled(bool e) { m_window->setEnabled(e); }

int Form::windowState() const
{
    const Qt::WindowStates s = m_window->windowState();
    if (s & Qt::WindowMinimized) return vbMinimized;
    if (s & Qt::WindowMaximized) return vbMaximized;
    return vbNormal;
}

void Form::setWindowState(int s)
{
    m_window->setWindowState(s == vbMinimized ? Qt::WindowMinimized
                             : s == vbMaximized ? Qt::WindowMaximized
                                                : Qt::WindowNoState);
}

void Form::setWindowKind(WindowKind k)
{
    settleLayout();
    m_kind = k;
    switch (k) {
    case WindowKind::Sizable: m_window->setWindowFlags(Qt::Window); break;
    case WindowKind::FixedSingle:
        m_window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                 Qt::WindowCloseButtonHint);
        break;
    case WindowKind::Borderless:
        m_window->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
        break;
    }
}

void Form::setBackColor(Color c)
{
    m_back = c;
    m_client->update();
}

void Form::setPicture(const QPixmap& p)
{
    m_picture = p;
    m_client->update();
}

QMenuBar* Form::menuBar()
{
    settleLayout();
    fillMenus();
    if (!m_menuBar) {
        m_menuBar = new QMenuBar(m_window);
        m_menuBar->setNativeMenuBar(false);
        m_layout->setMenuBar(m_menuBar);
        for (const QPointer<QAction>& entry : m_menuBarEntries)
            if (entry) m_menuBar->addAction(entry);
        m_menuBarEntries.clear();
    }
    return m_menuBar;
}

void Form::addMenuEntry(QMenu* menu, QAction* entry)
{
    if (m_menusFilled) {
        menu->addAction(entry);
        return;
    }
    auto waiting = std::find_if(m_menuEntries.begin(), m_menuEntries.end(),
                                [menu](const auto& m) { return m.first == menu; });
    if (waiting == m_menuEntries.end()) waiting = m_menuEntries.insert(m_menuEntries.end(), {menu, {}});
    waiting->second.emplace_back(entry);
}

void Form::moveMenuEntryBefore(QMenu* menu, QAction* entry, QAction* before)
{
    if (m_menusFilled) {
        menu->removeAction(entry);
        menu->insertAction(before, entry);
        return;
    }
    for (auto& [waitingMenu, entries] : m_menuEntries) {
        if (waitingMenu != menu) continue;
        std::erase(entries, entry);
        // As insertAction: at the end when `before` is not in the menu.
        const auto at = std::find(entries.begin(), entries.end(), before);
        entries.insert(before ? at : entries.end(), entry);
    }
}

void Form::fillMenus()
{
    if (m_menusFilled) return;
    m_menusFilled = true;
    const auto waiting = std::move(m_menuEntries);
    m_menuEntries.clear();
    for (const auto& [menu, entries] : waiting) {
        if (!menu) continue;
        for (const QPointer<QAction>& entry : entries)
            if (entry) menu->addAction(entry);
    }
}

void Form::addMenuBarEntry(QAction* entry)
{
    if (m_menuBar) m_menuBar->addAction(entry);
    else m_menuBarEntries.emplace_back(entry);
}

QMenu* Form::addMenuBarMenu(const QString& caption)
{
    auto* menu = new QMenu(caption, m_window);
    addMenuBarEntry(menu->menuAction());
    return menu;
}

QAction* Form::addMenuBarAction(const QString& caption)
{
    auto* entry = new QAction(caption, m_window);
    addMenuBarEntry(entry);
    return entry;
}

void Form::registerTimer(Timer* t) { m_timers.push_back(t); }

void Form::unregisterTimer(Timer* t)
{
    m_timers.erase(std::remove(m_timers.begin(), m_timers.end(), t), m_timers.end());
}

namespace {
std::vector<WindowOpener>& kinds()
{
    static std::vector<WindowOpener> list;
    return list;
}
}  // namespace

const std::vector<WindowOpener>& windowKinds() { return kinds(); }

bool detail::listWindowKind(WindowOpener open)
{
    kinds().push_back(open);
    return true;
}

std::vector<Form*> loadedForms() { return liveForms(); }

void discardAllForms()
{
    const std::vector<Form*> forms = liveForms();
    for (Form* f : forms) f->discard();
}

void flushUnloadedForms()
{
    if (keepersAlive > 0) return;
    std::vector<Form*> forms;
    forms.swap(pendingDeletes());
    for (Form* f : forms) delete f;
}

KeepDiscardedForms::KeepDiscardedForms() { ++keepersAlive; }

KeepDiscardedForms::~KeepDiscardedForms()
{
    if (--keepersAlive == 0 && !pendingDeletes().empty()) flushLater();
}

// A hidden window's first size report comes while it is being shown, before it counts as
// visible: a mark set while it was hidden would never be cleared and would hold the code's
// size against every size the pilot drags later.
void Form::markSizeRequested() { m_sizeRequested = m_window && m_window->isVisible(); }

void Form::adoptDesktopSize()
{
    settleLayout();
    QWidget* w = m_window;
    if (!w || !w->isVisible()) return;
    if (w->width() == twipsToPixels(width()) && w->height() == twipsToPixels(height())) {
        m_sizeRequested = false;
        return;
    }
    if (m_sizeRequested) return;
    // A maximized window takes the desktop's size for its own, which its controls follow, but
    // asks the desktop for nothing: a place or size asked for now would become the one a
    // Restore comes back to.
    if (windowState() == vbMaximized) {
        if (!m_normalSize) m_normalSize.emplace(m_width, m_height);
        m_width = fittedWidth(pixelsToTwips(w->width()));
        m_height = fittedHeight(pixelsToTwips(w->height()));
        return;
    }
    move(pixelsToTwips(w->x()), pixelsToTwips(w->y()), pixelsToTwips(w->width()), pixelsToTwips(w->height()));
}

}  // namespace ui
