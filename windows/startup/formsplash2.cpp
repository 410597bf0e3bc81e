#include "windows/startup/formsplash2.h"

#include "core/appstate.h"
#include "windows/startup/formsplash.h"
#include "windows/ui/seams.h"

FormSplash2::FormSplash2() : ui::Form("FormSplash2")
{
    setWindowKind(ui::WindowKind::Borderless);
    // No title bar shows it: a screen reader names the window by it.
    setCaption(QStringLiteral("About"));
    setEscapeButton(&CommandOK);
    Label1.setTransparent(true);
    Label1.setFont({"MS Sans Serif", 12, true});
    Label1.setWidth(4575);
    for (ui::Label* l : {&Label2, &LabelTailNumber}) {
        l->setTransparent(true);
        l->setFont({"MS Sans Serif", 9.75, true});
        l->setWidth(4575);
    }
    LabelTailNumber.setForeColor(0x0000FF);
    CommandOK.setWidth(795);
    CommandOK.setHeight(315);
    CommandOK.onClick = [this] {
        unload();
        // A main window closed while the About box was open left the program running; with
        // no window of its own left on the screen, the program ends here.
        if (!anotherWindowVisible()) ui::endProgram();
    };
}

bool FormSplash2::anotherWindowVisible()
{
    // The help viewer and the read-only terms do not keep the program running.
    for (ui::Form* f : ui::loadedForms()) {
        if (f != this && f->visible() && f->name() != QLatin1String("FormHelp1") &&
            f->name() != QLatin1String("FormLicence2"))
            return true;
    }
    return false;
}

void FormSplash2::Form_Load()
{
    const AppState& s = App();
    setWidth(7200);
    setHeight(7200);
    loadSplashPicture(*this);
    CommandOK.move(5400, 6150);
    Label1.setCaption(QStringLiteral("\u00A9 2026 Ondrell"));
    Label1.move(1520, 280);
    Label1.setHeight(450);
    Label2.setCaption(QStringLiteral("Ver.  ") + QString::fromStdString(s.AppVersion));
    Label2.move(300, 750);
    Label2.setHeight(350);
    LabelTailNumber.setCaption(QString::fromStdString(s.AircraftIdent) + "\r\n");
    LabelTailNumber.move(300, Label2.top() + 300);
    LabelTailNumber.setHeight(700);
}
