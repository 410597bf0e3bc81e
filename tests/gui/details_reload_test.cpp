// The details window beside a case window that is reloaded: a switch away and back shows the
// case's result again beside its unchanged entries, and an open Details its findings with it;
// a configuration chosen sets every result box back to its header, and an open Details then no
// longer lists the findings of the results that went. It speaks of the case window in front:
// after a switch to the other case window, of that one; a switch to weight and balance, which
// has no details, closes it, and the Details menu back there shows the case's findings again.
#include "wb_window_support.h"

#include "windows/app/navigator.h"
#include "windows/landing/form1l.h"
#include "windows/landing/formdetails.h"
#include "windows/takeoff/form1t.h"

#include <functional>

namespace {

// What the open Details show: the findings of the Go, or that the takeoff or landing case 1
// has no result; or no details window is open.
enum class Account { Found, NoTakeoffResult, NoLandingResult, Closed };

struct ReloadRow {
    const char* name;
    MainWindow window;  // the case window whose Go the Details show
    std::function<void()> away;
    std::function<void()> back;
    Account awayDetails;  // what the open Details show after `away`
    Account details;      // what they show after `back`
};

void PrintTo(const ReloadRow& r, std::ostream* os) { *os << r.name; }

class DetailsReload : public WBWindow, public ::testing::WithParamInterface<ReloadRow> {};

QString detailsShown()
{
    return ui::formVisible<FormDetails>() ? ui::form<FormDetails>().RTBoxDetails.text() : QStringLiteral("<closed>");
}

// Landing case 1 on a 3000-ft runway at 14800 lb: field length limited.
void landingGoAndDetails()
{
    Form1L& l = ui::form<Form1L>();
    l.show();
    l.SameAsFormLoad();
    const char* items[] = {"", "500", "100", "3000", "0", "0", "0", "29.92", "15", "100", "0",
                           "0", "0", "0", "0", "14800"};
    for (int k = 1; k <= item::Count; ++k) l.Text1(k).setText(items[k]);
    l.CommandGo1.click();
    l.mnuDetails.click();
    ASSERT_TRUE(ui::formVisible<FormDetails>());
    ASSERT_TRUE(detailsShown().contains("Landing Distance Available = 3000 ft")) << detailsShown().toStdString();
}

// Takeoff case 1 on a 6000-ft runway at sea level, the weight not entered: not limited.
void takeoffGoAndDetails()
{
    Form1T& t = ui::form<Form1T>();
    t.show();
    t.SameAsFormLoad();
    const char* items[] = {"", "250", "090", "6000", "0", "0", "0.4", "29.92", "15", "0", "0",
                           "0", "0", "0", "0", "13000"};
    for (int k = 1; k <= item::Count; ++k) t.Text1(k).setText(items[k]);
    t.CommandGo1.click();
    t.mnuDetails.click();
    ASSERT_TRUE(ui::formVisible<FormDetails>());
    ASSERT_EQ(detailsShown(), "TAKEOFF - 1\r\n\r\nWeight is not limited");
}

TEST_P(DetailsReload, OpenDetailsFollowTheReloadedWindow)
{
    const ReloadRow& row = GetParam();
    Main(folder.string());
    ASSERT_FALSE(ui::programEnded());
    if (row.window == MainWindow::Landing) landingGoAndDetails();
    else takeoffGoAndDetails();
    if (HasFatalFailure()) return;
    const QString found = detailsShown();
    const auto account = [&found](Account a) {
        if (a == Account::NoTakeoffResult) return QStringLiteral("TAKEOFF - 1\r\n\r\nNo computed result for this case.");
        if (a == Account::NoLandingResult) return QStringLiteral("LANDING - 1\r\n\r\nNo computed result for this case.");
        if (a == Account::Closed) return QStringLiteral("<closed>");
        return found;
    };

    row.away();
    ASSERT_TRUE(desktop.dialogs.messages.empty()) << lastMessage().toStdString();
    EXPECT_EQ(detailsShown(), account(row.awayDetails));
    row.back();
    // Weight and balance left without a Go says that it hands no weight over, and nothing else.
    if (std::string(row.name).find("weight_and_balance") != std::string::npos) {
        ASSERT_EQ(desktop.dialogs.messages.size(), 1u);
        EXPECT_TRUE(lastMessage().startsWith(NoWeightHandedOver)) << lastMessage().toStdString();
    } else {
        ASSERT_TRUE(desktop.dialogs.messages.empty()) << lastMessage().toStdString();
    }
    EXPECT_EQ(detailsShown(), account(row.details));
    // The Details menu says the same as the open window (and the findings again where none was open).
    if (row.window == MainWindow::Landing) ui::form<Form1L>().mnuDetails.click();
    else ui::form<Form1T>().mnuDetails.click();
    EXPECT_EQ(detailsShown(), account(row.details == Account::Closed ? Account::Found : row.details));
}

constexpr Account found = Account::Found;
constexpr Account noLandingResult = Account::NoLandingResult;
constexpr Account noTakeoffResult = Account::NoTakeoffResult;

const ReloadRow reloadRows[] = {
    // In front of the other case window, the Details speak of its case; back, of this one's,
    // whose result is shown again.
    {"landing_to_takeoff_and_back", MainWindow::Landing, [] { ui::form<Form1L>().mnuTakeoff.click(); },
     [] { ui::form<Form1T>().mnuLanding.click(); }, noTakeoffResult, found},
    // Weight and balance has no Details: they keep the account of the case window left.
    {"landing_to_weight_and_balance_and_back", MainWindow::Landing, [] { ui::form<Form1L>().mnuWB.click(); },
     [] { ui::form<Form1WB>().mnuLanding.click(); }, Account::Closed, Account::Closed},
    {"landing_configuration_chosen_again", MainWindow::Landing, [] { ui::form<Form1L>().mnuConfig1.click(); }, [] {},
     noLandingResult, noLandingResult},
    {"takeoff_to_landing_and_back", MainWindow::Takeoff, [] { ui::form<Form1T>().mnuLanding.click(); },
     [] { ui::form<Form1L>().mnuTakeoff.click(); }, noLandingResult, found},
    {"takeoff_to_weight_and_balance_and_back", MainWindow::Takeoff, [] { ui::form<Form1T>().mnuWB.click(); },
     [] { ui::form<Form1WB>().mnuTakeoff.click(); }, Account::Closed, Account::Closed},
    {"takeoff_configuration_chosen_again", MainWindow::Takeoff, [] { ui::form<Form1T>().mnuConfig1.click(); }, [] {},
     noTakeoffResult, noTakeoffResult},
};

INSTANTIATE_TEST_SUITE_P(Windows, DetailsReload, ::testing::ValuesIn(reloadRows),
                         [](const ::testing::TestParamInfo<ReloadRow>& i) { return std::string(i.param.name); });

}  // namespace
