// What reaches the disk when the program is ended from outside (a log-out, a shutdown) and in
// what order a switch writes its two files, so that an end at any moment leaves what the
// windows showed.
#include "wb_window_support.h"

#include "core/settingsfile.h"
#include "weightbalance/wb_files.h"
#include "windows/app/application.h"
#include "windows/landing/form1l.h"
#include "windows/takeoff/form1t.h"

#include <QCoreApplication>

#include <csignal>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class EndingSaves : public WBWindow {
public:
    // Sends the program a signal, as a log-out, a closed terminal or Ctrl+C there does, and
    // lets the event loop take it.
    void terminate(int signal = SIGTERM)
    {
        SaveAndEndOnTerminate();
        ASSERT_EQ(::raise(signal), 0);
        for (int i = 0; i < 100 && !ui::programEnded(); ++i) QCoreApplication::processEvents();
    }
};

struct EndFromOutside {
    const char* name;
    int signal;  // 0: the event loop stopped by the desktop's session, not by the program
};

void PrintTo(const EndFromOutside& e, std::ostream* os) { *os << e.name; }

class EveryEndFromOutside : public EndingSaves, public ::testing::WithParamInterface<EndFromOutside> {
public:
    void end()
    {
        if (GetParam().signal != 0) {
            terminate(GetParam().signal);
            return;
        }
        SaveAndEndOnTerminate();
        SaveBeforeAnEndFromOutside();
    }
};

// The case typed since the last switch is saved, as File > Exit saves it, and the program ends.
TEST_P(EveryEndFromOutside, SavesTheEntriesAsFileExitDoes)
{
    start();
    ASSERT_EQ(settingsBytes().find("2468"), std::string::npos);
    Form1T& t = ui::form<Form1T>();
    t.show();
    t.inputs(1)(1).setText("2468");
    end();
    if (GetParam().signal != 0) {
        EXPECT_TRUE(ui::programEnded());
    }
    EXPECT_NE(settingsBytes().find("2468"), std::string::npos) << "the field elevation typed was not saved";
}

// The configuration window shows the file's loads in the loading's boxes while it is open and
// holds the typed ones aside: those are what is saved.
TEST_P(EveryEndFromOutside, SavesTheLoadingTheConfigurationWindowHoldsAside)
{
    writeCabin({});
    Form1WB& w = start();
    w.show();
    w.TextSeat1(1).setText("187");
    w.TextFuel1.setText("2000");
    w.mnuWBconfig_Click();
    ASSERT_TRUE(ui::formLoaded<FormWBconfig>());
    ASSERT_NE(w.TextSeat1(1).text(), "187") << "the window no longer holds the loads aside";
    end();
    EXPECT_EQ(configLine(wb::SeatWeightLine(1)), "187");
    EXPECT_EQ(configLine(wb::FuelLine(1)), "2000");
}

INSTANTIATE_TEST_SUITE_P(Ends, EveryEndFromOutside,
                         ::testing::Values(EndFromOutside{"Sigterm", SIGTERM}, EndFromOutside{"Sighup", SIGHUP},
                                           EndFromOutside{"Sigint", SIGINT},
                                           EndFromOutside{"EventLoopStoppedByTheSession", 0}),
                         [](const auto& i) { return std::string(i.param.name); });

// With weight and balance in front, its loading is saved to the cabin file too.
TEST_F(EndingSaves, ASigtermSavesTheLoadingOfWeightAndBalance)
{
    writeCabin({});
    Form1WB& w = start();
    w.show();
    w.TextSeat1(1).setText("187");
    terminate();
    EXPECT_TRUE(ui::programEnded());
    EXPECT_EQ(configLine(wb::SeatWeightLine(1)), "187");
}

// Leaving weight and balance writes the cabin file before the settings, which carry the weights
// of its loading into the case windows: a program ended between the two writes opens weight
// and balance again with the loading it shows, never a case window with a weight of a loading
// it does not show.
TEST_F(EndingSaves, ASwitchFromWeightAndBalanceWritesTheCabinFirst)
{
    for (const bool toTakeoff : {true, false}) {
        writeCabin({});
        Form1WB& w = start();
        App().ColumnNo = 1;
        App().ColumnIndex = 0;
        w.show();
        GoWithPilotAndFuel(w, "400");
        ASSERT_TRUE(desktop.dialogs.messages.empty()) << lastMessage().toStdString();
        std::vector<std::string> written;
        Faults().setStepHook([&](FileStep step, const fs::path& p) {
            if (step == FileStep::Rename) written.push_back(p.filename().string());
            return 0;
        });
        if (toTakeoff) w.mnuTakeoff.click();
        else w.mnuLanding.click();
        Faults().setStepHook(nullptr);
        const std::vector<std::string> expected = {"WBconfig1.txt", "Pendo51p.ini"};
        EXPECT_EQ(written, expected) << (toTakeoff ? "to takeoff" : "to landing");
        ui::discardAllForms();
        ui::flushUnloadedForms();
        App() = AppState{};
    }
}

}  // namespace
