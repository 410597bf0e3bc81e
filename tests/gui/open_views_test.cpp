// Every open view of a case follows its window: the save/print window's card and the details
// window show the case on screen after each Go, edit, Clear and switch, never an earlier one,
// and the status bar names no file the card no longer is.
#include "main_windows_support.h"
#include "reports_window_support.h"

#include "windows/landing/formdetails.h"
#include "windows/ui/navigator.h"

#include <QApplication>
#include <QTest>

#include <functional>
#include <string>

namespace {

// The card the program composes now for the window in use, as the save/print window shows it.
QString composedCard()
{
    const AppState& s = App();
    if (WindowInUse(s) == MainWindow::WB)
        return QString::fromStdString(reports::WeightBalanceReport(s, reports::ReadWindowsView().weightBalance));
    return QString::fromStdString(reports::ScreenReport(s, reports::ReadWindowsView()).value_or(""));
}

QString cardShown() { return ui::form<FormFileSave>().RichTextBox1.text(); }

// The lines of a card, without the blanks a rich text box may add or drop at line ends.
QStringList lines(QString card)
{
    card.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList out;
    for (const QString& l : card.split(QLatin1Char('\n'))) out << l.trimmed();
    while (!out.isEmpty() && out.back().isEmpty()) out.removeLast();
    return out;
}

struct ViewRow {
    const char* name;
    MainWindow window;
    std::function<void()> fill;   // a case or loading that computes
    std::function<void()> go;
    std::function<void()> edit;   // an entry changed, no Go
    std::function<void()> clear;
    MainWindow switchTo;
};

void PrintTo(const ViewRow& r, std::ostream* os) { *os << r.name; }

const ViewRow viewRows[] = {
    {"takeoff", MainWindow::Takeoff, [] { typeCase(ui::form<Form1T>().inputs(1), {}); },
     [] { ui::form<Form1T>().CommandGo1.click(); }, [] { ui::form<Form1T>().inputs(1)(8).setText("30"); },
     [] { ui::form<Form1T>().CommandClear1.click(); }, MainWindow::WB},
    {"landing", MainWindow::Landing, [] { typeCase(ui::form<Form1L>().inputs(1), {}); },
     [] { ui::form<Form1L>().CommandGo1.click(); }, [] { ui::form<Form1L>().inputs(1)(8).setText("30"); },
     [] { ui::form<Form1L>().CommandClear1.click(); }, MainWindow::Enroute},
    {"enroute", MainWindow::Enroute,
     [] {
         Form1E& e = ui::form<Form1E>();
         const char* items[] = {"", "9500", "-12", "29.92", "11500"};
         for (int k = 1; k <= 4; ++k) e.Text1(k).setText(items[k]);
     },
     [] { ui::form<Form1E>().CommandGo1.click(); }, [] { ui::form<Form1E>().Text1(2).setText("-20"); },
     [] { ui::form<Form1E>().CommandClear1.click(); }, MainWindow::Takeoff},
    {"weight_and_balance", MainWindow::WB,
     [] {
         Form1WB& w = ui::form<Form1WB>();
         w.TextBOW.setText("9000");
         w.TextBOWarm.setText("200");
         w.TextSeat1(1).setText("190");
         w.TextFuel1.setText("2000");
         w.TextFuel2.setText("100");
         w.TextFuel3.setText("1000");
     },
     [] { ui::form<Form1WB>().CommandGo1.click(); }, [] { ui::form<Form1WB>().TextFuel1.setText("2500"); },
     [] { ui::form<Form1WB>().CommandClear1.click(); }, MainWindow::Takeoff},
};

class OpenViews : public ReportsWindowTest, public ::testing::WithParamInterface<ViewRow> {
protected:
    void SetUp() override
    {
        ReportsWindowTest::SetUp();
        const ViewRow& r = GetParam();
        SetWindowInUse(App(), r.window);
        mainWindow(r.window).show();
        QApplication::processEvents();
        r.fill();
    }
};

TEST_P(OpenViews, SaveWindowFollowsEveryGoEditClearAndSwitch)
{
    const ViewRow& r = GetParam();
    r.go();
    ui::navigator().open(ui::Secondary::SaveOutput);
    FormFileSave& f = ui::form<FormFileSave>();
    ASSERT_TRUE(f.visible());
    // Saved as a file: the status bar names it while the card is that file.
    const std::filesystem::path file = folder / "card.txt";
    desktop.dialogs.fileNames = {QString::fromStdString(file.string())};
    desktop.dialogs.fileTypes = {1};
    f.Command10.click();
    ASSERT_NE(f.Panel1.caption().indexOf(QStringLiteral("card.txt")), -1) << f.Panel1.caption().toStdString();

    const std::pair<const char*, std::function<void()>> steps[] = {
        {"an edit", r.edit}, {"a Go", r.go}, {"a Clear", r.clear}, {"a Go after the Clear", [&] { r.fill(); r.go(); }}};
    for (const auto& [what, step] : steps) {
        const QString before = cardShown();
        step();
        EXPECT_EQ(lines(cardShown()), lines(composedCard())) << "after " << what;
        EXPECT_NE(cardShown(), before) << "after " << what;
        EXPECT_EQ(f.Panel1.caption().indexOf(QStringLiteral("card.txt")), -1)
            << "after " << what << ": " << f.Panel1.caption().toStdString();
    }
    ui::navigator().switchTo(r.window, r.switchTo);
    QApplication::processEvents();
    ASSERT_EQ(WindowInUse(App()), r.switchTo);
    ASSERT_TRUE(ui::formVisible<FormFileSave>());
    EXPECT_EQ(lines(cardShown()), lines(composedCard())) << "after the switch";
}

INSTANTIATE_TEST_SUITE_P(Windows, OpenViews, ::testing::ValuesIn(viewRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The details window speaks of the case on screen: a Go's findings, none after an edit or a
// Clear, and it is gone after a switch to a window that has no details.
class OpenDetails : public OpenViews {};

TEST_P(OpenDetails, FollowsEveryGoEditClearAndSwitch)
{
    const ViewRow& r = GetParam();
    r.go();
    if (r.window == MainWindow::Takeoff) ui::form<Form1T>().mnuDetails.click();
    else ui::form<Form1L>().mnuDetails.click();
    ASSERT_TRUE(ui::formVisible<FormDetails>());
    auto account = [] { return ui::form<FormDetails>().RTBoxDetails.text(); };
    const QString none = QStringLiteral("No computed result for this case.");
    const QString computed = account();
    ASSERT_EQ(computed.indexOf(none), -1) << computed.toStdString();
    r.edit();
    EXPECT_NE(account().indexOf(none), -1) << "after an edit: " << account().toStdString();
    r.go();
    EXPECT_EQ(account().indexOf(none), -1) << "after a Go: " << account().toStdString();
    r.clear();
    EXPECT_NE(account().indexOf(none), -1) << "after a Clear: " << account().toStdString();
    r.fill();
    r.go();
    ui::navigator().switchTo(r.window, r.switchTo);
    QApplication::processEvents();
    ASSERT_EQ(WindowInUse(App()), r.switchTo);
    EXPECT_FALSE(ui::formVisible<FormDetails>()) << "the details of the window left stay open";
}

INSTANTIATE_TEST_SUITE_P(CaseWindows, OpenDetails, ::testing::ValuesIn(viewRows, viewRows + 2),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
