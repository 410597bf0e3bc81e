#include "windows/startup/formsplash.h"

#include "core/appstate.h"
#include "core/storage/programfile.h"
#include "windows/ui/filegate.h"
#include "windows/ui/navigator.h"

#include <QEvent>
#include <QObject>

#include <filesystem>

namespace {

const char* const PictureFile = "OndrellSplash.jpg";

// The splash's ticks open the main window and unload the splash: only a splash on the screen
// counts them, so one loaded hidden (by whoever looks at every window) never closes under it.
class TicksWhileShown : public QObject {
public:
    TicksWhileShown(ui::Form& splash, ui::Timer& timer) : QObject(splash.window()), m_splash(splash), m_timer(timer)
    {
        splash.window()->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        // A splash discarded has its timer stopped, and may be gone but for its window.
        const bool shownOrHidden = e->type() == QEvent::Show || e->type() == QEvent::Hide;
        if (shownOrHidden && !e->spontaneous() && !m_splash.discarded()) m_timer.setEnabled(e->type() == QEvent::Show);
        return false;
    }

private:
    ui::Form& m_splash;
    ui::Timer& m_timer;
};

}  // namespace

void loadSplashPicture(ui::Form& form)
{
    const auto path = ProgramFolderFile(App().AppPath, PictureFile);
    const QPixmap picture = ui::LoadPicture(path, "JPG");
    if (!picture.isNull()) form.setPicture(picture);
}

FormSplash::FormSplash() : ui::Form("FormSplash")
{
    setWindowKind(ui::WindowKind::Borderless);
    setWindowRole(ui::WindowRole::StartScreen);  // it closes when it has opened the main window
    setCaption(QStringLiteral("Starting"));        // for a screen reader: no title bar shows it
    for (ui::Label* l : {&Label2, &LabelTailNumber}) {
        l->setTransparent(true);
        l->setFont({"MS Sans Serif", 9.75, true});
        l->setWidth(4575);
    }
    LabelTailNumber.setForeColor(0x0000FF);
    Timer1.setInterval(900);
    Timer1.onTimer = [this] { Timer1_Timer(); };
    Timer1.setEnabled(false);
}

void FormSplash::Form_Load()
{
    const AppState& s = App();
    setWidth(7200);
    setHeight(7200);
    Label2.setCaption(QStringLiteral("Ver.  ") + QString::fromStdString(s.AppVersion));
    Label2.move(300, 750);
    Label2.setHeight(350);
    LabelTailNumber.setCaption(QString::fromStdString(s.AircraftIdent) + "\r\n");
    LabelTailNumber.move(300, Label2.top() + 300);
    LabelTailNumber.setHeight(700);
    loadSplashPicture(*this);
    Timer1.setInterval(200);
    new TicksWhileShown(*this, Timer1);
}

void FormSplash::Timer1_Timer()
{
    const AppState& s = App();
    Timer1.setInterval(s.ShowAgreement ? 1000 : 333);
    TickFlag = !TickFlag;
    if (TickFlag) return;

    ui::navigator().showMainWindowInUse();
    unload();
}
