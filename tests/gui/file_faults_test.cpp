// Files that cannot be written or read: a full disk while switching windows, closing or
// exiting; a cabin file that cannot be read at start-up; Save As on a full disk. Nothing the
// user typed or stored is lost, and every failure is said.
#include "reports_window_support.h"
#include "typed_entry_support.h"

#include "windows/app/navigator.h"
#include "windows/ui/seams.h"
#include "tests/support/faulty_files.h"
#include "tests/support/system_words.h"

#include <cerrno>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <sys/stat.h>

namespace {

// ---------------------------------------------------------------- writes that fail

struct WriteFault {
    const char* name;
    const char* window;  // "Takeoff", "WB" or "Enroute": the window in use
    const char* action;  // "landing", "takeoff", "exit" or "close"
    bool cabinOnly;      // the disk has room for the settings file, not for the cabin file
                         // (otherwise for neither; the one written first fails)
    const char* said;    // what the message names
};
void PrintTo(const WriteFault& r, std::ostream* os) { *os << r.name; }

class FailedWrite : public TypedEntry, public ::testing::WithParamInterface<WriteFault> {
public:
    void TearDown() override
    {
        ui::resetProgramEnded();
        TypedEntry::TearDown();
    }

    // The user's choice, through the desktop's own path (menu action, close box).
    void act(const std::string& w, const std::string& action)
    {
        if (action == "close") {
            window(w).window()->close();
            return;
        }
        ui::MenuItem* item = nullptr;
        if (w == "Takeoff") item = action == "landing" ? &ui::form<Form1T>().mnuLanding : &ui::form<Form1T>().mnuFileExit;
        if (w == "WB") item = action == "takeoff" ? &ui::form<Form1WB>().mnuTakeoff : &ui::form<Form1WB>().MnuFileExit;
        if (w == "Enroute") item = action == "takeoff" ? &ui::form<Form1E>().mnuTakeoff : &ui::form<Form1E>().MnuFileExit;
        ASSERT_NE(item, nullptr);
        item->action()->trigger();
    }
};

TEST_P(FailedWrite, IsSaidAndTheProgramGoesOnWithTheEntriesUntilTheNextTry)
{
    const WriteFault& r = GetParam();
    writeThreeSeatCabin();
    const QString typed = r.window == std::string("Enroute") ? "14000" : r.window == std::string("WB") ? "170" : "1234";
    startAndType(r.window, typed);
    const std::string settingsBefore = settingsBytes();
    const std::string cabinBefore = configBytes();
    desktop.dialogs.messages.clear();

    Faults().setDiskSpace(r.cabinOnly ? settingsBefore.size() + 100 : 100);
    act(r.window, r.action);

    EXPECT_FALSE(ui::programEnded());
    EXPECT_TRUE(window(r.window).visible());
    EXPECT_EQ(typedBox(r.window).text(), typed);
    EXPECT_EQ(App().FormInUse, r.window);
    if (!r.cabinOnly) {
        EXPECT_EQ(settingsBytes(), settingsBefore);
    }
    EXPECT_EQ(configBytes(), cabinBefore);
    ASSERT_EQ(desktop.dialogs.messages.size(), 1u);
    EXPECT_TRUE(lastMessage().contains(r.said)) << lastMessage().toStdString();
    for (const std::string other : {"Takeoff", "WB", "Enroute"}) {
        if (other == r.window) continue;
        EXPECT_FALSE(window(other).visible()) << other;
    }

    // With room on the disk again the same choice goes through and keeps what was typed.
    Faults().setDiskSpace(std::nullopt);
    act(r.window, r.action);
    if (r.action == std::string("exit") || r.action == std::string("close")) {
        EXPECT_TRUE(ui::programEnded());
        ui::resetProgramEnded();
        ui::flushUnloadedForms();
        App() = AppState{};
        start();
    } else {
        EXPECT_FALSE(ui::programEnded());
        EXPECT_FALSE(window(r.window).visible());
    }
    EXPECT_EQ(typedBox(r.window).text(), typed);
}

INSTANTIATE_TEST_SUITE_P(
    FullDisk, FailedWrite,
    ::testing::Values(
        WriteFault{"takeoff_exit", "Takeoff", "exit", false, "Pendo51p.ini"},
        WriteFault{"takeoff_close_box", "Takeoff", "close", false, "Pendo51p.ini"},
        WriteFault{"enroute_exit", "Enroute", "exit", false, "Pendo51p.ini"},
        WriteFault{"wb_exit_cabin_full", "WB", "exit", false, "Unable to save the cabin configuration file WBconfig1.txt!"},
        WriteFault{"wb_close_box_cabin_full", "WB", "close", false, "Unable to save the cabin configuration file WBconfig1.txt!"}),
    [](const auto& info) { return std::string(info.param.name); });

// A switch on a full disk goes on, as on a folder that refuses writes: what cannot be saved is
// said once, the entries stay held, and the way back brings them again.
struct SwitchFault {
    const char* name;
    const char* window;  // the window in use
    const char* to;      // the window switched to
    bool cabinFits;      // the disk has room for the cabin file, which a switch from weight and
                         // balance writes first, and not for the settings file after it
    const char* said;
};
void PrintTo(const SwitchFault& r, std::ostream* os) { *os << r.name; }

class FullDiskSwitch : public TypedEntry, public ::testing::WithParamInterface<SwitchFault> {
public:
    void TearDown() override
    {
        ui::resetProgramEnded();
        TypedEntry::TearDown();
    }
    static void switchTo(const std::string& from, const std::string& to)
    {
        ui::MenuItem* item = nullptr;
        if (from == "Takeoff") item = to == "Landing" ? &ui::form<Form1T>().mnuLanding : to == "WB" ? &ui::form<Form1T>().mnuWB : &ui::form<Form1T>().mnuEnroute;
        if (from == "Landing") item = &ui::form<Form1L>().mnuTakeoff;
        if (from == "WB") item = &ui::form<Form1WB>().mnuTakeoff;
        if (from == "Enroute") item = to == "Takeoff" ? &ui::form<Form1E>().mnuTakeoff : &ui::form<Form1E>().mnuWB;
        ASSERT_NE(item, nullptr);
        item->action()->trigger();
    }
};

TEST_P(FullDiskSwitch, GoesOnSayingOnceWhatCannotBeSavedAndEveryLoadingLost)
{
    const SwitchFault& r = GetParam();
    writeThreeSeatCabin();
    const QString typed = r.window == std::string("Enroute") ? "14000" : r.window == std::string("WB") ? "170" : "1234";
    startAndType(r.window, typed);
    const std::string settingsBefore = settingsBytes();
    const std::string cabinBefore = configBytes();
    desktop.dialogs.messages.clear();

    Faults().setDiskSpace(r.cabinFits ? cabinBefore.size() + 100 : 100);
    // What cannot be saved, among what a switch says (weight and balance says what it hands
    // over): the settings, once a run, and a loading of weight and balance, at every switch
    // that loses it.
    const auto notSaved = [this](const char* what) {
        QStringList said;
        for (const auto& m : desktop.dialogs.messages)
            if (m.prompt.contains(InSystemWords(QStringLiteral("No space left on device"))) &&
                m.prompt.contains(QString::fromLatin1(what)))
                said << m.prompt;
        return said;
    };
    const char* settingsLost = "not kept for the next start";
    const char* loadingLost = "loading was not saved, and is lost once its window is left";
    const bool loadingLosable = r.window == std::string("WB") && !r.cabinFits;
    switchTo(r.window, r.to);
    EXPECT_FALSE(ui::programEnded());
    EXPECT_TRUE(window(r.to).visible()) << "the switch went on";
    EXPECT_FALSE(window(r.window).visible());
    EXPECT_EQ(App().FormInUse, r.to);
    EXPECT_EQ(settingsBytes(), settingsBefore);
    // The loading is kept where the cabin file fits: it is written before the settings.
    if (r.cabinFits) EXPECT_NE(configBytes(), cabinBefore);
    else EXPECT_EQ(configBytes(), cabinBefore);
    ASSERT_EQ(notSaved(settingsLost).size(), 1) << lastMessage().toStdString();
    ASSERT_EQ(notSaved(loadingLost).size(), loadingLosable ? 1 : 0) << lastMessage().toStdString();
    const QString said = loadingLosable ? notSaved(loadingLost)[0] : notSaved(settingsLost)[0];
    EXPECT_TRUE(said.contains(InSystemWords(QString::fromUtf8(r.said)))) << said.toStdString();
    // What the pilot can do about it.
    const QString remedy = QStringLiteral("Free space on the drive that holds ") + QString::fromStdString(App().AppPath) +
                           QStringLiteral(", then try again.");
    for (const char* what : {settingsLost, loadingLost})
        for (const QString& m : notSaved(what)) EXPECT_TRUE(m.endsWith(remedy)) << m.toStdString();

    // Back again on the same full disk: nothing more is said of the settings. The entry is
    // there, held with the settings; a loading of weight and balance is not, as the message said.
    switchTo(r.to, r.window);
    EXPECT_TRUE(window(r.window).visible());
    EXPECT_EQ(notSaved(settingsLost).size(), 1);
    if (r.window != std::string("WB")) {
        EXPECT_EQ(typedBox(r.window).text(), typed);
    } else {
        typedBox(r.window).setText(typed);
        // A loading typed again and lost at the next switch (the first cabin file took the room
        // that was left) is said again.
        switchTo(r.window, r.to);
        EXPECT_EQ(notSaved(settingsLost).size(), 1);
        EXPECT_EQ(notSaved(loadingLost).size(), loadingLosable ? 2 : 1);
        switchTo(r.to, r.window);
        typedBox(r.window).setText(typed);
    }

    // With room again a switch keeps it in the file.
    Faults().setDiskSpace(std::nullopt);
    switchTo(r.window, r.to);
    EXPECT_TRUE(window(r.to).visible());
    if (r.window == std::string("WB")) {
        EXPECT_NE(configBytes(), cabinBefore);
    } else {
        EXPECT_NE(settingsBytes(), settingsBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(
    FullDisk, FullDiskSwitch,
    ::testing::Values(
        SwitchFault{"takeoff_to_landing", "Takeoff", "Landing", false, "Pendo51p.ini"},
        SwitchFault{"takeoff_to_weight_and_balance", "Takeoff", "WB", false, "Pendo51p.ini"},
        SwitchFault{"enroute_to_takeoff", "Enroute", "Takeoff", false, "Pendo51p.ini"},
        SwitchFault{"wb_to_takeoff_room_for_the_cabin_only", "WB", "Takeoff", true, "Pendo51p.ini"},
        SwitchFault{"wb_to_takeoff_no_room", "WB", "Takeoff", false,
                    "Unable to save the cabin configuration file WBconfig1.txt!"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FailedWrite, ConfigurationSavedOnAFullDiskStaysOnTheScreenForAnotherSave)
{
    writeCabin({});
    Form1WB& w = start();
    w.show();
    w.mnuWBconfig.click();
    FormWBconfig& c = ui::form<FormWBconfig>();
    c.NameSeat1(1).setText("Captain");
    c.TextSeat1(1).setText("141");
    const std::string before = configBytes();
    desktop.dialogs.messages.clear();

    Faults().setDiskSpace(100);
    ui::runGuarded([&c] { c.CommandDone.click(); });  // as the desktop runs a click
    EXPECT_FALSE(ui::programEnded());
    ASSERT_TRUE(ui::formVisible<FormWBconfig>());
    EXPECT_EQ(c.NameSeat1(1).text(), "Captain");
    EXPECT_FALSE(w.enabled()) << "the configuration window is still the one in use";
    EXPECT_DOUBLE_EQ(App().SeatArm[1], 140) << "the arms in use are the file's";
    EXPECT_EQ(configBytes(), before);
    EXPECT_EQ(desktop.dialogs.messages.size(), 1u);
    EXPECT_EQ(lastMessage().toStdString(), "Unable to save the cabin configuration file WBconfig1.txt!\r\ncannot write " +
                                               InSystemWords((folder / "WBconfig1.txt").string() + ": No space left on device"));

    Faults().setDiskSpace(std::nullopt);
    ui::runGuarded([&c] { c.CommandDone.click(); });
    EXPECT_FALSE(ui::formLoaded<FormWBconfig>());
    EXPECT_EQ(configLine(wb::SeatNameLine(1)), "Captain");
    EXPECT_DOUBLE_EQ(App().SeatArm[1], 141);
}

TEST_F(FailedWrite, AFaultTheProgramCannotGoOnFromSavesWhatItCanFirst)
{
    writeCabin({});
    Form1WB& w = start();
    w.show();
    ui::form<Form1T>().Text1(1).setText("1234");
    w.TextSeat1(1).setText("170");
    ui::runGuarded([] { throw std::logic_error("list index out of range"); });
    EXPECT_TRUE(ui::programEnded());
    EXPECT_EQ(lastMessage(), "list index out of range");
    EXPECT_EQ(configLine(wb::SeatWeightLine(1)), "170");
    EXPECT_NE(settingsBytes().find("\"1234\""), std::string::npos);
}

// ---------------------------------------------------------------- a cabin file not read whole

struct UnreadCabin {
    const char* name;
    const char* fault;  // "read_error", "short", "open_quote", "extra_line", "long_tail" or "text_after_quote"
    const char* said;
};
void PrintTo(const UnreadCabin& r, std::ostream* os) { *os << r.name; }

class CabinNotReadWhole : public WBWindow, public ::testing::WithParamInterface<UnreadCabin> {
public:
    void TearDown() override
    {
        ui::resetProgramEnded();
        WBWindow::TearDown();
    }
};

TEST_P(CabinNotReadWhole, IsSaidKeptUntouchedAndRefusesGoUntilSavedOnPurpose)
{
    const UnreadCabin& r = GetParam();
    const std::filesystem::path file = folder / "WBconfig1.txt";
    std::string bytes = configBytes();
    if (r.fault == std::string("read_error")) {
        // Reading /proc/self/mem from its start fails as a failing disk does.
        std::filesystem::remove(file);
        std::filesystem::create_symlink("/proc/self/mem", file);
    } else if (r.fault == std::string("short")) {
        WriteFileAtomically(file, bytes.substr(0, bytes.size() / 2));
    } else if (r.fault == std::string("extra_line")) {
        WriteFileAtomically(file, bytes + "\"extra\"\r\n");
    } else if (r.fault == std::string("long_tail")) {
        // Ten megabytes of anything after the last line, a line end among them.
        std::string tail(10 << 20, 'x');
        tail[5] = '\n';
        WriteFileAtomically(file, bytes + "\r\n" + tail);
    } else if (r.fault == std::string("text_after_quote")) {
        WriteFileAtomically(file, "\"9250\"xyz" + bytes.substr(bytes.find("\r\n")));
    } else {
        // The first seat name's closing quote is lost.
        std::size_t start = 0;
        for (int n = 1; n < wb::SeatNameLine(1); ++n) start = bytes.find("\r\n", start) + 2;
        bytes.erase(bytes.find("\r\n", start) - 1, 1);
        WriteFileAtomically(file, bytes);
    }
    const auto contents = [&] { return std::filesystem::is_symlink(file) ? std::string("link") : configBytes(); };
    const std::string before = contents();

    Form1WB& w = start();
    w.show();
    App().FormInUse = "WB";
    ASSERT_EQ(desktop.dialogs.messages.size(), 1u) << "said at start-up";
    EXPECT_TRUE(lastMessage().contains(r.said)) << lastMessage().toStdString();
    EXPECT_TRUE(lastMessage().contains("WBconfig1.txt")) << lastMessage().toStdString();

    w.TextBOW.setText("9000");
    w.TextBOWarm.setText("200");
    w.TextSeat1(1).setText("170");
    w.CommandGo1.click();
    EXPECT_EQ(desktop.dialogs.messages.size(), 2u);
    EXPECT_TRUE(lastMessage().contains(r.said)) << "Go refused with the message";
    EXPECT_FALSE(w.LoadingComputed());

    // Switching away and back, then Exit: the file is never written from the window, and
    // the user is not told of it again at every switch; the switch says only that it hands
    // no weight over.
    w.mnuTakeoff.action()->trigger();
    ASSERT_TRUE(ui::formVisible<Form1T>());
    EXPECT_EQ(contents(), before);
    ASSERT_EQ(desktop.dialogs.messages.size(), 3u);
    EXPECT_TRUE(lastMessage().startsWith(NoWeightHandedOver)) << lastMessage().toStdString();
    EXPECT_FALSE(lastMessage().contains(r.said)) << lastMessage().toStdString();
    ui::form<Form1T>().mnuWB.action()->trigger();
    ASSERT_TRUE(ui::formVisible<Form1WB>());
    ui::form<Form1WB>().MnuFileExit.action()->trigger();
    EXPECT_TRUE(ui::programEnded());
    EXPECT_EQ(contents(), before);
    EXPECT_EQ(desktop.dialogs.messages.size(), 3u);
    if (r.fault == std::string("read_error")) return;  // a link to /proc/self/mem cannot be replaced

    // The next run: a configuration entered and saved on purpose replaces the file, and Go
    // computes again.
    ui::resetProgramEnded();
    ui::flushUnloadedForms();
    App() = AppState{};
    Form1WB& again = start();
    again.show();
    again.CommandGo1.click();
    EXPECT_FALSE(again.LoadingComputed());
    again.mnuWBconfig.click();
    FormWBconfig& c = ui::form<FormWBconfig>();
    c.TextBOW.setText("9000");
    c.TextBOWarm.setText("200");
    c.Text2.setText("1");
    c.Text1.setText("1");
    c.NameSeat1(1).setText("Pilot");
    c.TextSeat1(1).setText("140");
    c.NameBagg1(1).setText("Aft Cabin");
    c.TextBagg1(1).setText("300");
    c.CommandDone.click();
    EXPECT_EQ(configLine(wb::LineBOW), "9000");
    EXPECT_EQ(configLine(wb::SeatNameLine(1)), "Pilot");
    EXPECT_EQ(configLine(wb::LineNumBaggs), "1");
    again.TextSeat1(1).setText("170");
    again.CommandGo1.click();
    EXPECT_TRUE(again.LoadingComputed()) << lastMessage().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    AtStartUp, CabinNotReadWhole,
    ::testing::Values(UnreadCabin{"read_error", "read_error", "Device I/O Error!"},
                      UnreadCabin{"cut_short", "short", "Unable to read the cabin configuration file"},
                      UnreadCabin{"line_with_an_open_quote", "open_quote",
                                  "Unable to read the cabin configuration file WBconfig1.txt!\r\nLine 27: "
                                  "\"\"Pilot\" has no closing quote. The file is kept as it is."},
                      UnreadCabin{"a_line_past_the_last", "extra_line",
                                  "!\r\nLine 110: \"\"extra\"\" lies past the last line (109). The file is kept"},
                      UnreadCabin{"ten_megabytes_past_the_last_line", "long_tail",
                                  "!\r\nLine 111: \"xxxxx\" lies past the last line (109). The file is kept"},
                      UnreadCabin{"text_after_a_closing_quote", "text_after_quote",
                                  "!\r\nLine 1: \"\"9250\"xyz\" has text after its closing quote. The file is "
                                  "kept"}),
    [](const auto& info) { return std::string(info.param.name); });

// Something in the cabin file's place that is no file to read is said as what it is, never
// as a failing device.
struct NoCabinFile {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
    const char* said;
};
void PrintTo(const NoCabinFile& r, std::ostream* os) { *os << r.name; }

class CabinNoPlainFile : public WBWindow, public ::testing::WithParamInterface<NoCabinFile> {
public:
    void TearDown() override
    {
        ui::resetProgramEnded();
        WBWindow::TearDown();
    }
};

TEST_P(CabinNoPlainFile, IsSaidAsWhatStandsThere)
{
    const std::filesystem::path file = folder / "WBconfig1.txt";
    std::filesystem::remove(file);
    GetParam().make(file);
    Form1WB& w = start();
    w.show();
    ASSERT_EQ(desktop.dialogs.messages.size(), 1u);
    EXPECT_EQ(lastMessage().toStdString(), std::string("Unable to read the cabin configuration file WBconfig1.txt!\r\n"
                                                       "It cannot be read: ") +
                                               InSystemWords(GetParam().said) +
                                               ". The file is kept as it is. Enter the configuration under W&B "
                                               "Configuration and save it to use this cabin.");
}

INSTANTIATE_TEST_SUITE_P(
    AtStartUp, CabinNoPlainFile,
    ::testing::Values(
        NoCabinFile{"named_pipe", [](const std::filesystem::path& p) { ::mkfifo(p.c_str(), 0600); }, "it is not a plain file"},
        NoCabinFile{"folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); },
                    "it is not a plain file"},
        NoCabinFile{"device", [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/zero", p); },
                    "it is not a plain file"},
        NoCabinFile{"link_loop", [](const std::filesystem::path& p) { std::filesystem::create_symlink(p, p); },
                    "Too many levels of symbolic links"}),
    [](const auto& info) { return std::string(info.param.name); });

// Empty lines after the last line, or the byte-order mark an editor saving as UTF-8 puts in
// front, hold nothing a save would lose: the file is read (its texts then as UTF-8), and Exit
// writes it back without them.
struct ReadCabin {
    const char* name;
    const char* mark;  // in front of the file
    const char* tail;  // after its last line
    const char* copilot;  // line 28 as the file holds it
};
void PrintTo(const ReadCabin& r, std::ostream* os) { *os << r.name; }

class CabinReadWhole : public WBWindow, public ::testing::WithParamInterface<ReadCabin> {
public:
    void TearDown() override
    {
        ui::resetProgramEnded();
        WBWindow::TearDown();
    }
};

TEST_P(CabinReadWhole, IsTakenAndWrittenBackWithoutWhatLiesBesideItsLines)
{
    const ReadCabin& r = GetParam();
    std::string bytes = configBytes();
    const std::size_t copilot = bytes.find("\"Co-Pilot\"");
    ASSERT_NE(copilot, std::string::npos);
    WriteFileAtomically(folder / "WBconfig1.txt", r.mark + bytes.substr(0, copilot) + r.copilot +
                                                       bytes.substr(copilot + 10) + r.tail);
    const std::string expected = bytes.replace(copilot, 10, "\"Co-Pilot \xE9\"");

    Form1WB& w = start();
    w.show();
    App().FormInUse = "WB";
    EXPECT_TRUE(desktop.dialogs.messages.empty()) << lastMessage().toStdString();
    EXPECT_EQ(w.TextBOW.text(), "9250");
    EXPECT_EQ(w.LabelSeat1(2).caption(), QString::fromUtf8("Co-Pilot \xC3\xA9"));
    w.MnuFileExit.action()->trigger();
    EXPECT_TRUE(ui::programEnded());
    EXPECT_EQ(configBytes(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    AtStartUp, CabinReadWhole,
    ::testing::Values(ReadCabin{"empty_lines_after_the_last", "", "\r\n\r\n  \r\n\n", "\"Co-Pilot \xE9\""},
                      ReadCabin{"utf8_byte_order_mark", "\xEF\xBB\xBF", "", "\"Co-Pilot \xC3\xA9\""}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- Save As that cannot write

// Why the file was not written is said as the system says it; the drive is called read-only
// only when the system refused the write as such.
enum class WriteCause { DiskFull, NoSuchFolder, ReadOnlyDrive };

struct SaveAsFault {
    const char* name;
    const char* window;  // "worksheet" or "report"
    const char* file;
    bool existing;       // a file of that name is there already
    WriteCause cause = WriteCause::DiskFull;
};
void PrintTo(const SaveAsFault& r, std::ostream* os) { *os << r.name; }

class SaveAsThatCannotWrite : public ReportsWindowTest, public ::testing::WithParamInterface<SaveAsFault> {
public:
    void TearDown() override
    {
        Faults().setStepHook(nullptr);
        ReportsWindowTest::TearDown();
    }
};

TEST_P(SaveAsThatCannotWrite, SaysWhyAndKeepsTheOldFile)
{
    const SaveAsFault& r = GetParam();
    namespace fs = std::filesystem;
    const fs::path file = (r.cause == WriteCause::NoSuchFolder ? folder / "no such folder" : folder) / r.file;
    if (r.existing) WriteFileAtomically(file, "old contents\r\n");
    const std::string before = ReadFileBytes(file).value_or("<missing>");
    desktop.dialogs.fileNames = {QString::fromStdString(file.string())};
    // The save window and the worksheet's Save As replace a file that is there only when the
    // user says so.
    const bool asked = r.existing;
    if (asked) desktop.dialogs.answers = {ui::vbYes};
    switch (r.cause) {
    case WriteCause::DiskFull: Faults().setDiskSpace(10); break;
    case WriteCause::NoSuchFolder: break;
    case WriteCause::ReadOnlyDrive:
        // Neither a new file beside it nor the file itself takes a byte.
        Faults().setStepHook([file](FileStep step, const fs::path& p) {
            const bool its = p.string().rfind(file.string(), 0) == 0;
            return its && (step == FileStep::Create || step == FileStep::Write) ? EROFS : 0;
        });
        break;
    }
    if (r.window == std::string("worksheet")) {
        Form1T& t = ui::form<Form1T>();
        t.show();
        t.mnuFileSave.action()->trigger();
    } else {
        ui::form<Form1T>().MnuFileSaveOutput.click();
        ui::form<FormFileSave>().Command10.click();
        EXPECT_EQ(ui::form<FormFileSave>().panel1(), "") << "no file in use is shown";
    }
    const char* reason = r.cause == WriteCause::DiskFull       ? "No space left on device"
                         : r.cause == WriteCause::NoSuchFolder ? "No such file or directory"
                                                               : "Read-only file system";
    // The cause is the real one, and what the pilot can do about it follows.
    const std::string remedy = r.cause == WriteCause::DiskFull
                                   ? "\r\nFree space on the drive that holds " + file.parent_path().string() +
                                         ", then try again."
                               : r.cause == WriteCause::ReadOnlyDrive ? "\r\nChoose a folder you may write in."
                                                                      : "";
    const std::string said =
        std::string("Path or File Access Error!\r\n") +
        (r.cause == WriteCause::ReadOnlyDrive ? "Your drive is set to Read Only!\r\n" : "") +
        "The file was not saved: cannot write " + file.string() + ": " + reason + "." + remedy;
    EXPECT_EQ(desktop.dialogs.messages.size(), asked ? 2u : 1u);
    EXPECT_EQ(lastMessage().toStdString(), InSystemWords(said));
    EXPECT_EQ(ReadFileBytes(file).value_or("<missing>"), before);
    EXPECT_FALSE(ui::programEnded());
}

INSTANTIATE_TEST_SUITE_P(
    Files, SaveAsThatCannotWrite,
    ::testing::Values(SaveAsFault{"new_worksheet", "worksheet", "strip.a3c", false},
                      SaveAsFault{"worksheet_over_an_old_one", "worksheet", "strip.a3c", true},
                      SaveAsFault{"plain_text_report", "report", "report.txt", false},
                      SaveAsFault{"rich_text_report_over_an_old_one", "report", "report.rtf", true},
                      SaveAsFault{"worksheet_into_a_folder_that_does_not_exist", "worksheet", "strip.a3c", false,
                                  WriteCause::NoSuchFolder},
                      SaveAsFault{"report_into_a_folder_that_does_not_exist", "report", "report.txt", false,
                                  WriteCause::NoSuchFolder},
                      SaveAsFault{"worksheet_over_an_old_one_on_a_read_only_drive", "worksheet", "strip.a3c", true,
                                  WriteCause::ReadOnlyDrive},
                      SaveAsFault{"rich_text_report_on_a_read_only_drive", "report", "report.rtf", false,
                                  WriteCause::ReadOnlyDrive}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- a cabin file that cannot be saved

// The cabin file's save names the file and the system's reason, from the window's Exit and
// from the configuration window's Save alike.
struct CabinSaveFault {
    const char* name;
    bool configurationWindow;   // else File > Exit of the weight-and-balance window
    int error;                  // as the file system refuses the new file
};
void PrintTo(const CabinSaveFault& r, std::ostream* os) { *os << r.name; }

class CabinSaveThatCannotWrite : public TypedEntry, public ::testing::WithParamInterface<CabinSaveFault> {
public:
    void TearDown() override
    {
        Faults().setStepHook(nullptr);
        ui::resetProgramEnded();
        TypedEntry::TearDown();
    }
};

TEST_P(CabinSaveThatCannotWrite, SaysWhy)
{
    namespace fs = std::filesystem;
    const CabinSaveFault& r = GetParam();
    writeThreeSeatCabin();
    Form1WB& w = start();
    App().FormInUse = "WB";
    w.show();
    w.TextSeat1(1).setText("170");
    const std::string before = configBytes();
    desktop.dialogs.messages.clear();
    const fs::path cabin = folder / "WBconfig1.txt";
    Faults().setStepHook([&](FileStep step, const fs::path& p) {
        const bool its = p.string().rfind(cabin.string(), 0) == 0;
        return its && (step == FileStep::Create || step == FileStep::Write) ? r.error : 0;
    });
    if (r.configurationWindow) {
        w.mnuWBconfig.click();
        ui::runGuarded([] { ui::form<FormWBconfig>().CommandDone.click(); });
    } else {
        desktop.dialogs.answers = {ui::vbNo};   // stays, to try again
        w.MnuFileExit.action()->trigger();
    }
    Faults().setStepHook(nullptr);
    ASSERT_FALSE(desktop.dialogs.messages.empty());
    const std::string said = "Unable to save the cabin configuration file WBconfig1.txt!\r\ncannot write " +
                             cabin.string() + ": " + SystemWords(r.error);
    EXPECT_EQ(desktop.dialogs.messages.front().prompt.toStdString().substr(0, said.size()), said);
    EXPECT_EQ(configBytes(), before);
    EXPECT_FALSE(ui::programEnded());
}

INSTANTIATE_TEST_SUITE_P(Causes, CabinSaveThatCannotWrite,
                         ::testing::Values(CabinSaveFault{"exit_on_a_full_disk", false, ENOSPC},
                                           CabinSaveFault{"exit_on_a_read_only_drive", false, EROFS},
                                           CabinSaveFault{"configuration_save_on_a_full_disk", true, ENOSPC},
                                           CabinSaveFault{"configuration_save_on_a_read_only_drive", true, EROFS}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
