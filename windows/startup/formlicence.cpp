#include "windows/startup/formlicence.h"

#include "core/appstate.h"
#include "windows/startup/agreement.h"
#include "windows/startup/formsplash.h"
#include "windows/ui/seams.h"

namespace {

constexpr ui::Color DialogGrey = 0xE0E0E0;
constexpr ui::Color TextBoxGrey = 0xF5F5F5;
constexpr ui::Color Navy = 0x800000;

}  // namespace

LicenceWindow::LicenceWindow(const QString& name, double dx, double dy) : ui::Form(name)
{
    Label5.move(100 - dx, 100 - dy, 1000, 300);
    Label4.move(660 - dx, 90 - dy, 4470, 330);
    Label1.move(360 - dx, 450 - dy, 5010, 645);
    Text1.move(135 - dx, 1170 - dy, 5505, 3105);
    Label2.move(195 - dx, 4380 - dy, 5300, 975);
    Label3.move(780 - dx, 5460 - dy, 4020, 555);
    Command1.move(705 - dx, 6120 - dy, 1900, 375);
    Command2.move(3045 - dx, 6120 - dy, 1900, 375);
    Check1.move(1718 - dx, 6630 - dy, 2355, 495);

    for (ui::Label* l : {&Label5, &Label4, &Label1, &Label2, &Label3}) l->setTransparent(true);
    // The notice under the agreement takes three lines of the plain face, and its label has
    // room for two.
    Label3.setNarrowFace(true);
    Label4.setCaption(makerHeading());
    Label4.setAlignment(ui::AlignCenter);
    Label4.setForeColor(Navy);
    Label4.setFont({"MS Sans Serif", 12, true});
    Label1.setAlignment(ui::AlignCenter);
    Label1.setFont({"MS Sans Serif", 12, true});
    Label2.setCaption(agreementWarning());
    Text1.setScrollBarVertical(true);
    Text1.setLocked(true);
    Text1.setAccessibleName(QStringLiteral("License agreement"));
    Text1.setBackColor(TextBoxGrey);
    Text1.setFont({"Courier New", 9.75});
}

void LicenceWindow::Form_Load()
{
    // The box receives paragraph 1, then every further piece appended to what it holds.
    const QStringList pieces = agreementPieces();
    Text1.setText(pieces.front());
    for (qsizetype i = 1; i < pieces.size(); ++i) Text1.setText(Text1.text() + pieces[i]);
    Label5.setCaption(QStringLiteral("Ver: ") + QString::fromStdString(App().AppVersion));
}

FormLicence::FormLicence() : LicenceWindow("FormLicence", 0, 0)
{
    setWindowKind(ui::WindowKind::Borderless);
    // Left only through its two buttons: a stray Escape neither accepts nor refuses.
    setWindowRole(ui::WindowRole::StartScreen);
    setCaption(QStringLiteral("License and terms of use"));  // for a screen reader: no title bar shows it
    setBackColor(DialogGrey);
    setWidth(5790);
    setHeight(7425);
    centerOnScreen();
    Check1.setBackColor(DialogGrey);

    Check1.onClick = [this] { App().ShowAgreement = Check1.value() != 1; };
    Command1.onClick = [this] {
        ui::form<FormSplash>().show();
        unload();
    };
    // Refusing ends the program at once: nothing is saved.
    Command2.onClick = [] { ui::endProgram(); };
}

void FormLicence::Form_QueryUnload(int& cancel, int unloadMode)
{
    // The dialog is left only through its two buttons.
    if (unloadMode == ui::vbFormControlMenu) cancel = 1;
}

FormLicence2::FormLicence2() : LicenceWindow("FormLicence2", 100, 90)
{
    setWindowKind(ui::WindowKind::FixedSingle);
    setCaption("License and terms of use");
    setWidth(5670);
    setHeight(8445);
    Command1.setEnabled(false);
    Command2.setEnabled(false);
    Check1.setEnabled(false);
    Command3.move(2228, 7320, 1215, 495);
    Command3.setFont({"MS Sans Serif", 9.75, true});
    Command3.onClick = [this] { unload(); };
    setEscapeButton(&Command3);
}
