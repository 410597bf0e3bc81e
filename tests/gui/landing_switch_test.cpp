// Leaving the landing window for another main window: the order of the settings save, the
// window position handed over, the window named in use, and the landing cases carried
// through the settings file.
#include "programfolder.h"

#include "windows/weightbalance/form1wb.h"
#include "windows/enroute/form1e.h"
#include "windows/app/application.h"
#include "windows/landing/form1l.h"
#include "windows/takeoff/form1t.h"

namespace {

class LandingSwitch : public ProgramFolder {
protected:
    Form1L& start()
    {
        Main(folder.string());
        EXPECT_FALSE(ui::programEnded());
        App().FormInUse = "Landing";
        App().ColumnIndex = 1;
        App().ColumnNo = 2;
        Form1L& l = ui::form<Form1L>();
        l.show();
        l.SameAsFormLoad();
        l.move(1500, 900);
        return l;
    }
    // Line n (1..162) of the settings file.
    std::string line(int n) const
    {
        const std::string bytes = settingsBytes();
        std::size_t start = 0;
        for (int i = 1; i < n; ++i) start = bytes.find("\r\n", start) + 2;
        return bytes.substr(start, bytes.find("\r\n", start) - start);
    }
};

TEST_F(LandingSwitch, ToWeightAndBalanceSavesWithWeightAndBalanceInUse)
{
    Form1L& l = start();
    l.Text2(3).setText("7100");
    l.mnuWB.click();
    EXPECT_EQ(line(4), "\"WB\"");
    EXPECT_EQ(line(3), "2");
    EXPECT_EQ(App().FormInUse, "WB");
    EXPECT_EQ(App().FormTop, 900);
    EXPECT_EQ(App().FormLeft, 1500);
    EXPECT_TRUE(ui::formVisible<Form1WB>());
    EXPECT_EQ(ui::form<Form1WB>().top(), 900);
    EXPECT_EQ(ui::form<Form1WB>().left(), 1500);
    // The settings load re-created the landing window, hidden, with the case carried over.
    ASSERT_TRUE(ui::formLoaded<Form1L>());
    EXPECT_FALSE(ui::formVisible<Form1L>());
    EXPECT_EQ(ui::form<Form1L>().Text2(3).text(), "7100");
}

// Closed by its close box as the last main window, the landing window saves before the program
// ends: the next start opens it with the cases typed since.
TEST_F(LandingSwitch, ClosedLastItSavesItsCasesForTheNextStart)
{
    Form1L& l = start();
    l.Text2(3).setText("7100");
    ASSERT_TRUE(l.window()->close());
    EXPECT_TRUE(ui::programEnded());
    ui::resetProgramEnded();
    ui::flushUnloadedForms();
    App() = AppState{};
    Main(folder.string());
    EXPECT_EQ(App().FormInUse, "Landing");
    EXPECT_EQ(ui::form<Form1L>().Text2(3).text(), "7100");
}

TEST_F(LandingSwitch, ToTakeoffPlacesItWhereTheLandingWindowStood)
{
    Form1L& l = start();
    l.mnuTakeoff.click();
    EXPECT_EQ(App().FormInUse, "Takeoff");
    EXPECT_EQ(line(4), "\"Takeoff\"");
    Form1T& t = ui::form<Form1T>();
    EXPECT_TRUE(t.visible());
    EXPECT_EQ(t.top(), 900);
    EXPECT_EQ(t.left(), 1500);
    EXPECT_EQ(App().ColumnNo, 2);
    EXPECT_FALSE(ui::formVisible<Form1L>());
}

// The hidden Enroute entry names its target before the save, as every switch does.
TEST_F(LandingSwitch, ToEnrouteSavesWithTheEnrouteWindowInUse)
{
    Form1L& l = start();
    l.mnuEnroute.click();
    EXPECT_EQ(line(4), "\"Enroute\"");
    EXPECT_EQ(App().FormInUse, "Enroute");
    EXPECT_TRUE(ui::formVisible<Form1E>());
    EXPECT_EQ(ui::form<Form1E>().top(), 900);
    EXPECT_EQ(ui::form<Form1E>().left(), 1500);
    EXPECT_FALSE(ui::formVisible<Form1L>());
}

TEST_F(LandingSwitch, ExitSavesTheSettingsAndEnds)
{
    Form1L& l = start();
    l.Text1(1).setText("1234");
    l.mnuFileExit.click();
    EXPECT_TRUE(ui::programEnded());
    EXPECT_EQ(line(88), "\"1234\"");
    ui::resetProgramEnded();
}

}  // namespace
