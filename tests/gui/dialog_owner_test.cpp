// Every window that disables the window that opened it is a dialog of that window: the
// desktop keeps it above its disabled opener, so a click on the opener cannot bury it.
#include "reports_window_support.h"

#include "windows/airports/frmarptdb.h"
#include "windows/weightbalance/formwbconfig.h"
#include "windows/options/formoptions.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

namespace {

struct OwnedRow {
    const char* name;
    const char* opener;
    std::function<void()> open;  // the menu entry the pilot chooses
    std::function<ui::Form&()> dialog;
};
void PrintTo(const OwnedRow& r, std::ostream* os) { *os << r.name; }

class OwnedDialog : public ReportsWindowTest, public ::testing::WithParamInterface<OwnedRow> {
public:
    // The opener is the window in use, shown, and the row's menu entry is chosen in it.
    ui::Form& openTheDialogFrom(ui::Form& opener)
    {
        const OwnedRow& r = GetParam();
        App().FormInUse = r.opener;
        opener.show();
        r.open();
        return r.dialog();
    }
};

TEST_P(OwnedDialog, StaysAboveItsDisabledOpener)
{
    const OwnedRow& r = GetParam();
    ui::Form& opener = *reports::MainWindowNamed(r.opener);
    ui::Form& dialog = openTheDialogFrom(opener);
    ASSERT_TRUE(dialog.visible());
    ASSERT_FALSE(opener.enabled());
    const QWindow* handle = dialog.window()->windowHandle();
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->transientParent(), opener.window()->windowHandle());
    // Only dialog-like windows are kept above their transient parent by the desktop.
    EXPECT_TRUE(handle->type() == Qt::Dialog || handle->type() == Qt::Tool) << int(handle->type());
}

// Whichever dialog disabled it, the opener's close box does nothing until the dialog closes:
// the program goes on with both windows as they were.
TEST_P(OwnedDialog, ItsDisabledOpenerRefusesTheCloseBox)
{
    const OwnedRow& r = GetParam();
    ui::Form& opener = *reports::MainWindowNamed(r.opener);
    ui::Form& dialog = openTheDialogFrom(opener);
    ASSERT_FALSE(opener.enabled());

    EXPECT_FALSE(opener.window()->close());
    EXPECT_FALSE(ui::programEnded());
    EXPECT_TRUE(opener.visible());
    EXPECT_TRUE(dialog.visible());
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, OwnedDialog,
    ::testing::Values(
        OwnedRow{"AirportDataFromTakeoff", "Takeoff", [] { ui::form<Form1T>().mnuFileDatabase.click(); },
                 [] { return std::ref<ui::Form>(ui::form<FrmArptDB>()); }},
        OwnedRow{"AirportDataFromLanding", "Landing", [] { ui::form<Form1L>().mnuFileDatabase.click(); },
                 [] { return std::ref<ui::Form>(ui::form<FrmArptDB>()); }},
        OwnedRow{"PrintingOptionsFromLanding", "Landing", [] { ui::form<Form1L>().mnuFilePrint.click(); },
                 [] { return std::ref<ui::Form>(ui::form<FormPrint>()); }},
        OwnedRow{"PrintingOptionsFromEnroute", "Enroute", [] { ui::form<Form1E>().MnuFilePrint.click(); },
                 [] { return std::ref<ui::Form>(ui::form<FormPrint>()); }},
        OwnedRow{"OptionsFromTakeoff", "Takeoff", [] { ui::form<Form1T>().mnuOptionsSelectColor.click(); },
                 [] { return std::ref<ui::Form>(ui::form<FormOptions>()); }},
        OwnedRow{"CabinConfiguration", "WB", [] { ui::form<Form1WB>().mnuWBconfig.click(); },
                 [] { return std::ref<ui::Form>(ui::form<FormWBconfig>()); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A message of the configuration window belongs to it: the pilot closes it with Enter and
// types on, in the arm box the message names, with the W&B window still disabled behind it.
TEST_F(ReportsWindowTest, AfterAMessageOfTheConfigurationWindowTheKeysGoToTheArmBox)
{
    Form1WB& w = ui::form<Form1WB>();
    App().FormInUse = "WB";
    w.show();
    w.mnuWBconfig.click();
    FormWBconfig& c = ui::form<FormWBconfig>();
    QWidget* config = c.window();
    ASSERT_TRUE(QTest::qWaitForWindowActive(config));
    c.TextSeat1(4).setText("17.3.1");
    c.CommandDone.widget()->setFocus();

    // The desktop's own message box, closed with Enter once it is up.
    ui::setDialogs(nullptr);
    QPointer<QWidget> owner;
    QString shown;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        answer.stop();
        owner = box->parentWidget();
        shown = box->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
    answer.start(10);
    QTest::keyClick(c.CommandDone.widget(), Qt::Key_Space);
    ui::setDialogs(&desktop.dialogs);

    EXPECT_EQ(shown, "Error - Seat Arm #4");
    EXPECT_EQ(owner, config);
    // The desktop activates a window when it gets round to it, not within the call.
    EXPECT_TRUE(QTest::qWaitForWindowActive(config));
    ASSERT_EQ(QApplication::focusWidget(), c.TextSeat1(4).widget());
    QTest::keyClicks(QApplication::focusWidget(), "17.3");
    EXPECT_EQ(c.TextSeat1(4).text(), "17.3");
    EXPECT_FALSE(w.enabled());
}

}  // namespace
