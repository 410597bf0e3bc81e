// A program folder whose files the user cannot write (a drive set to read only): every
// switch between the main windows goes on with the settings held, the start says that
// changes will not be kept, and the pilot is told once, not at every switch.
#include "typed_entry_support.h"

#include "windows/ui/seams.h"
#include "tests/support/faulty_files.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>

namespace {

struct SwitchRow {
    const char* name;
    const char* from;  // "Takeoff", "WB" or "Enroute"
    const char* to;    // "Takeoff", "Landing", "WB" or "Enroute"
    bool fromStart;    // read only since the start, else since after it
};
void PrintTo(const SwitchRow& r, std::ostream* os) { *os << r.name; }

constexpr const char* NotKept = "not kept for the next start";

class UnwritableFolder : public TypedEntry, public ::testing::WithParamInterface<SwitchRow> {
public:
    void TearDown() override
    {
        Faults().setStepHook(nullptr);
        ui::resetProgramEnded();
        TypedEntry::TearDown();
    }
    static void makeReadOnly()
    {
        Faults().setStepHook([](FileStep step, const std::filesystem::path&) {
            return step == FileStep::Create || step == FileStep::Write ? EROFS : 0;
        });
    }
    // The menu entry of window `from` that switches to `to`, chosen as the pilot chooses it.
    static void go(const std::string& from, const std::string& to)
    {
        ui::MenuItem* item = nullptr;
        if (from == "WB") {
            Form1WB& f = ui::form<Form1WB>();
            item = to == "Takeoff" ? &f.mnuTakeoff : to == "Landing" ? &f.mnuLanding : &f.mnuEnroute;
        } else if (from == "Enroute") {
            Form1E& f = ui::form<Form1E>();
            item = to == "Takeoff" ? &f.mnuTakeoff : to == "Landing" ? &f.mnuLanding : &f.mnuWB;
        } else {
            cases::CaseMenuBar& f = from == "Takeoff" ? static_cast<cases::CaseMenuBar&>(ui::form<Form1T>())
                                                    : static_cast<cases::CaseMenuBar&>(ui::form<Form1L>());
            item = to == "Takeoff" ? &f.mnuTakeoff : to == "Landing" ? &f.mnuLanding : to == "WB" ? &f.mnuWB : &f.mnuEnroute;
        }
        item->action()->trigger();
    }
    // The messages about the folder, leaving out what a switch from weight and balance says of
    // the weights it hands over, which is the same whether the folder can be written or not.
    static bool aboutTheFolder(const ui::ScriptedDialogs::Shown& m)
    {
        return !m.prompt.startsWith(QStringLiteral("No Weight Handed Over"));
    }
    std::size_t folderMessages() const
    {
        const auto& m = desktop.dialogs.messages;
        return static_cast<std::size_t>(std::count_if(m.begin(), m.end(), aboutTheFolder));
    }
    QString lastFolderMessage() const
    {
        const auto& m = desktop.dialogs.messages;
        const auto last = std::find_if(m.rbegin(), m.rend(), aboutTheFolder);
        return last == m.rend() ? QString() : last->prompt;
    }
};

// The settings are said once a run; a loading of weight and balance that a switch cannot save
// is said at that switch, for it is lost.
TEST_P(UnwritableFolder, EverySwitchGoesOnAndThePilotIsToldOnce)
{
    const SwitchRow& r = GetParam();
    writeThreeSeatCabin();
    const std::string settingsBefore = settingsBytes();
    const std::string cabinBefore = configBytes();
    const QString typed = r.from == std::string("WB") ? "170" : r.from == std::string("Takeoff") ? "1234" : "11500";
    if (r.fromStart) makeReadOnly();
    startAndType(r.from, typed);
    if (r.fromStart) {
        ASSERT_EQ(desktop.dialogs.messages.size(), 1u) << "the start says so";
        EXPECT_TRUE(lastMessage().contains("Pendo51p.ini")) << lastMessage().toStdString();
        EXPECT_TRUE(lastMessage().contains(NotKept)) << lastMessage().toStdString();
    } else {
        EXPECT_TRUE(desktop.dialogs.messages.empty()) << lastMessage().toStdString();
        makeReadOnly();
    }

    go(r.from, r.to);
    EXPECT_FALSE(ui::programEnded());
    EXPECT_TRUE(window(r.to).visible()) << "the switch went on";
    EXPECT_FALSE(window(r.from).visible());
    EXPECT_EQ(App().FormInUse, r.to);
    const std::size_t loadingLost = r.from == std::string("WB") ? 1u : 0u;
    ASSERT_EQ(folderMessages(), 1u + loadingLost) << "told once: " << lastFolderMessage().toStdString();
    // The settings' word comes at the start or with the first switch; a loading's, at its switch.
    EXPECT_TRUE(lastFolderMessage().contains(r.fromStart && loadingLost ? "loading was not saved" : NotKept))
        << lastFolderMessage().toStdString();
    // What the pilot can do about it.
    EXPECT_TRUE(lastFolderMessage().endsWith(
        "Copy the program folder to a folder you may write in, and start the program from there."))
        << lastFolderMessage().toStdString();

    // And back: no further word of the settings (a loading left unsaved aside), and what was
    // typed in a case window is still there.
    go(r.to, r.from);
    EXPECT_TRUE(window(r.from).visible());
    EXPECT_EQ(App().FormInUse, r.from);
    if (r.from != std::string("WB")) {
        EXPECT_EQ(typedBox(r.from).text(), typed);
    }
    const std::size_t lostOnTheWayBack = r.to == std::string("WB") ? 1u : 0u;
    EXPECT_EQ(folderMessages(), 1u + loadingLost + lostOnTheWayBack) << lastFolderMessage().toStdString();
    EXPECT_EQ(settingsBytes(), settingsBefore);
    EXPECT_EQ(configBytes(), cabinBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Switches, UnwritableFolder,
    ::testing::Values(SwitchRow{"takeoff_to_landing", "Takeoff", "Landing", true},
                      SwitchRow{"takeoff_to_weight_and_balance", "Takeoff", "WB", true},
                      SwitchRow{"takeoff_to_enroute", "Takeoff", "Enroute", true},
                      SwitchRow{"takeoff_to_landing_read_only_after_the_start", "Takeoff", "Landing", false},
                      SwitchRow{"weight_and_balance_to_takeoff", "WB", "Takeoff", true},
                      SwitchRow{"weight_and_balance_to_enroute_read_only_after_the_start", "WB", "Enroute", false},
                      SwitchRow{"enroute_to_takeoff_read_only_after_the_start", "Enroute", "Takeoff", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
