// File > Exit and the close box of the last main window when the files cannot be saved: the
// pilot is told and asked whether to end without saving. Yes ends the program and writes
// nothing further; No keeps it open with every entry in place, and the next try saves. A
// file that may be written in a folder that takes no new file is saved without a question.
// A settings file that cannot be read back at a switch leaves the pilot where he was; a cabin
// file whose station counts no window can show is refused as one not read whole, and every
// cabin file the program writes itself reads back whole.
#include "typed_entry_support.h"

#include "windows/app/navigator.h"
#include "windows/ui/seams.h"
#include "tests/support/faulty_files.h"
#include "tests/support/system_words.h"

#include <cerrno>
#include <fstream>
#include <functional>
#include <sys/stat.h>

namespace {

enum class Fault {
    ReadOnlyFolder,       // neither a temporary nor the file itself may be written
    FullDisk,
    FolderOfAnotherUser,  // no temporary beside the file, but the file may be written
};

struct ExitRow {
    const char* name;
    Fault fault;
    const char* window;  // "Takeoff", "WB" or "Enroute": the last main window
    bool closeBox;       // else File > Exit
    int answer;          // to the question, when it is asked
    const char* said;    // the file the question names
};
void PrintTo(const ExitRow& r, std::ostream* os) { *os << r.name; }

class FileFaults : public TypedEntry {
public:
    void TearDown() override
    {
        Faults().setStepHook(nullptr);
        ui::resetProgramEnded();
        TypedEntry::TearDown();
    }

    // The pilot's choice, through the desktop's own path.
    static void leave(const std::string& w, bool closeBox)
    {
        if (closeBox) {
            window(w).window()->close();
            return;
        }
        ui::MenuItem& exit = w == "Takeoff" ? ui::form<Form1T>().mnuFileExit
                             : w == "WB"    ? ui::form<Form1WB>().MnuFileExit
                                            : ui::form<Form1E>().MnuFileExit;
        exit.action()->trigger();
    }
    static void breakTheDisk(Fault f)
    {
        switch (f) {
        case Fault::ReadOnlyFolder:
            Faults().setStepHook([](FileStep step, const std::filesystem::path&) {
                return step == FileStep::Create || step == FileStep::Write ? EROFS : 0;
            });
            break;
        case Fault::FullDisk: Faults().setDiskSpace(100); break;
        case Fault::FolderOfAnotherUser:
            Faults().setStepHook([](FileStep step, const std::filesystem::path&) {
                return step == FileStep::Create ? EACCES : 0;
            });
            break;
        }
    }
    static void mendTheDisk()
    {
        Faults().setStepHook(nullptr);
        Faults().setDiskSpace(std::nullopt);
    }
    // Whether the files hold what was typed.
    bool saved(const std::string& w, const QString& typed) const
    {
        if (w == "WB") return configLine(wb::SeatWeightLine(3)) == typed.toStdString();
        return settingsBytes().find("\"" + typed.toStdString() + "\"") != std::string::npos;
    }
};

class ExitOnAFailedSave : public FileFaults, public ::testing::WithParamInterface<ExitRow> {};

TEST_P(ExitOnAFailedSave, EndsOnThePilotsWordOrStaysWithEveryEntry)
{
    const ExitRow& r = GetParam();
    writeThreeSeatCabin();
    const QString typed = r.window == std::string("WB") ? "170" : r.window == std::string("Takeoff") ? "1234" : "11500";
    startAndType(r.window, typed);
    const std::string settingsBefore = settingsBytes();
    const std::string cabinBefore = configBytes();
    desktop.dialogs.messages.clear();
    desktop.dialogs.answers = {r.answer};

    breakTheDisk(r.fault);
    leave(r.window, r.closeBox);

    if (r.fault == Fault::FolderOfAnotherUser) {
        EXPECT_TRUE(desktop.dialogs.messages.empty()) << lastMessage().toStdString();
        EXPECT_TRUE(ui::programEnded());
        EXPECT_TRUE(saved(r.window, typed));
        return;
    }
    ASSERT_EQ(desktop.dialogs.messages.size(), 1u);
    const ui::ScriptedDialogs::Shown& asked = desktop.dialogs.messages.front();
    EXPECT_TRUE(asked.prompt.contains(r.said)) << asked.prompt.toStdString();
    EXPECT_TRUE(asked.prompt.contains("End the program without saving?")) << asked.prompt.toStdString();
    EXPECT_EQ(asked.style, ui::vbYesNo + ui::vbExclamation);
    EXPECT_EQ(settingsBytes(), settingsBefore) << "nothing further is written";
    EXPECT_EQ(configBytes(), cabinBefore);
    if (r.answer == ui::vbYes) {
        EXPECT_TRUE(ui::programEnded());
        return;
    }
    EXPECT_FALSE(ui::programEnded());
    EXPECT_TRUE(window(r.window).visible());
    EXPECT_EQ(typedBox(r.window).text(), typed);
    EXPECT_EQ(App().FormInUse, r.window);

    // The next try, with the disk mended, saves and ends.
    mendTheDisk();
    leave(r.window, r.closeBox);
    EXPECT_TRUE(ui::programEnded());
    EXPECT_TRUE(saved(r.window, typed));
    EXPECT_EQ(desktop.dialogs.messages.size(), 1u);
}

constexpr int Yes = ui::vbYes, No = ui::vbNo;
constexpr const char* Settings = "Pendo51p.ini";
constexpr const char* CabinFile = "Unable to save the cabin configuration file WBconfig1.txt!";

INSTANTIATE_TEST_SUITE_P(
    Saves, ExitOnAFailedSave,
    ::testing::Values(
        ExitRow{"read_only_folder_exit_yes", Fault::ReadOnlyFolder, "Takeoff", false, Yes, Settings},
        ExitRow{"read_only_folder_exit_no", Fault::ReadOnlyFolder, "Takeoff", false, No, Settings},
        ExitRow{"read_only_folder_close_box_yes", Fault::ReadOnlyFolder, "Takeoff", true, Yes, Settings},
        ExitRow{"read_only_folder_close_box_no", Fault::ReadOnlyFolder, "Takeoff", true, No, Settings},
        ExitRow{"full_disk_exit_yes", Fault::FullDisk, "Takeoff", false, Yes, Settings},
        ExitRow{"full_disk_exit_no", Fault::FullDisk, "Takeoff", false, No, Settings},
        ExitRow{"full_disk_close_box_yes", Fault::FullDisk, "Takeoff", true, Yes, Settings},
        ExitRow{"full_disk_close_box_no", Fault::FullDisk, "Takeoff", true, No, Settings},
        ExitRow{"folder_of_another_user_exit_yes", Fault::FolderOfAnotherUser, "Takeoff", false, Yes, Settings},
        ExitRow{"folder_of_another_user_exit_no", Fault::FolderOfAnotherUser, "Takeoff", false, No, Settings},
        ExitRow{"folder_of_another_user_close_box_yes", Fault::FolderOfAnotherUser, "Takeoff", true, Yes, Settings},
        ExitRow{"folder_of_another_user_close_box_no", Fault::FolderOfAnotherUser, "Takeoff", true, No, Settings},
        ExitRow{"enroute_full_disk_exit_yes", Fault::FullDisk, "Enroute", false, Yes, Settings},
        ExitRow{"enroute_read_only_folder_close_box_no", Fault::ReadOnlyFolder, "Enroute", true, No, Settings},
        ExitRow{"cabin_full_disk_exit_yes", Fault::FullDisk, "WB", false, Yes, CabinFile},
        ExitRow{"cabin_full_disk_exit_no", Fault::FullDisk, "WB", false, No, CabinFile},
        ExitRow{"cabin_read_only_folder_close_box_yes", Fault::ReadOnlyFolder, "WB", true, Yes, CabinFile},
        ExitRow{"cabin_read_only_folder_close_box_no", Fault::ReadOnlyFolder, "WB", true, No, CabinFile},
        ExitRow{"cabin_folder_of_another_user_exit", Fault::FolderOfAnotherUser, "WB", false, No, CabinFile}),
    [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------- a write in place that fails at Exit
//
// The folder belongs to another user and takes no new file, the file itself may be written,
// so the save writes it in place; the disk takes at most 256 bytes a write. A step fails
// once, or goes on failing so that the old bytes cannot be put back or be known to be back:
// the question says the file is left as it was only when it reads back so, else what it
// holds.

struct InPlaceExitRow {
    const char* name;
    const char* window;   // "Takeoff" (the settings file) or "WB" (the cabin file first)
    const char* file;     // the file whose step fails
    FileStep step;
    int nth;              // the nth such step on the file fails (from 1)
    bool lasting;         // and every later one
    bool closeBox;
    const char* prompt;   // before the question; "<folder>" stands for the program folder
};
void PrintTo(const InPlaceExitRow& r, std::ostream* os) { *os << r.name; }

class InPlaceSaveFailsAtExit : public FileFaults, public ::testing::WithParamInterface<InPlaceExitRow> {
public:
    void TearDown() override
    {
        Faults().setShortWrites(std::nullopt);
        FileFaults::TearDown();
    }
};

TEST_P(InPlaceSaveFailsAtExit, SaysWhatTheFileHoldsAndLetsThePilotChoose)
{
    namespace fs = std::filesystem;
    const InPlaceExitRow& r = GetParam();
    writeThreeSeatCabin();
    const QString typed = r.window == std::string("WB") ? "170" : "1234";
    startAndType(r.window, typed);
    const fs::path failing = folder / r.file;
    const std::string before = ReadFileBytes(failing).value_or("<missing>");
    desktop.dialogs.messages.clear();
    desktop.dialogs.answers = {ui::vbNo};

    int seen = 0;
    bool failed = false;
    Faults().setStepHook([&](FileStep step, const fs::path& p) {
        if (step == FileStep::Create) return EACCES;
        if (p != failing || step != r.step || (++seen != r.nth && !(r.lasting && failed))) return 0;
        failed = true;
        return EIO;
    });
    Faults().setShortWrites(256);
    leave(r.window, r.closeBox);
    Faults().setStepHook(nullptr);
    Faults().setShortWrites(std::nullopt);
    ASSERT_TRUE(failed) << "the step never came";

    ASSERT_EQ(desktop.dialogs.messages.size(), 1u);
    QString prompt = QString::fromLatin1(r.prompt) +
                     "End the program without saving?\r\n(No: the program stays open with your entries on the screen.)";
    prompt.replace(QStringLiteral("<folder>"), QString::fromStdString(folder.string()));
    EXPECT_EQ(desktop.dialogs.messages.front().prompt.toStdString(), InSystemWords(prompt.toStdString()));
    const std::string after = ReadFileBytes(failing).value_or("<missing>");
    const bool headWritten = prompt.contains("neither its old nor its new contents");
    if (!headWritten) {
        EXPECT_EQ(after, before);
    } else {
        EXPECT_EQ(after.size(), before.size()) << "no room reserved is left at its end";
        EXPECT_EQ(after.substr(256), before.substr(256));
        // Marked as cut short, so that no start takes it for a whole file.
        EXPECT_TRUE(CutWhileWrittenInPlace(after));
        EXPECT_FALSE(ReadPlainFileBytes(failing));
    }
    EXPECT_FALSE(ui::programEnded());
    EXPECT_EQ(typedBox(r.window).text(), typed);

    // The next try, the disk mended, saves and ends.
    leave(r.window, r.closeBox);
    EXPECT_TRUE(ui::programEnded());
    EXPECT_TRUE(saved(r.window, typed));
    if (headWritten) {
        EXPECT_TRUE(ReadPlainFileBytes(failing)) << "whole again";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Steps, InPlaceSaveFailsAtExit,
    ::testing::Values(
        InPlaceExitRow{"short_write_then_input_output_error", "Takeoff", "Pendo51p.ini", FileStep::Write, 3, false,
                       false,
                       "cannot write <folder>/Pendo51p.ini: Input/output error\r\n\r\nThe file is left as it "
                       "was. "},
        InPlaceExitRow{"flush_fails_close_box", "Takeoff", "Pendo51p.ini", FileStep::Flush, 1, false, true,
                       "cannot write <folder>/Pendo51p.ini: Input/output error\r\n\r\nThe file is left as it "
                       "was. "},
        InPlaceExitRow{"write_error_that_lasts", "Takeoff", "Pendo51p.ini", FileStep::Write, 3, true, false,
                       "cannot write <folder>/Pendo51p.ini: Input/output error; its old contents could not be "
                       "written back (Input/output error); it now holds neither its old nor its new "
                       "contents\r\n\r\n"},
        InPlaceExitRow{"cabin_read_error_that_lasts", "WB", "WBconfig1.txt", FileStep::ReadBack, 1, true, false,
                       "Unable to save the cabin configuration file WBconfig1.txt!\r\ncannot write "
                       "<folder>/WBconfig1.txt: Input/output error; it cannot be read back (Input/output error), so "
                       "what it holds is not known\r\n\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- a read that fails at a switch

struct SwitchRow {
    const char* name;
    const char* from;  // "Takeoff", "WB" or "Enroute"
    const char* to;    // the window its menu entry switches to
};
void PrintTo(const SwitchRow& r, std::ostream* os) { *os << r.name; }

class ReadFailsAtASwitch : public FileFaults, public ::testing::WithParamInterface<SwitchRow> {};

TEST_P(ReadFailsAtASwitch, LeavesThePilotInHisWindowWithEveryEntryUntilTheNextSwitch)
{
    const SwitchRow& r = GetParam();
    writeCabin({});
    const QString typed = r.from == std::string("WB") ? "170" : r.from == std::string("Takeoff") ? "1234" : "11500";
    startAndType(r.from, typed);
    desktop.dialogs.messages.clear();

    // Once the saved file is in place, reading it fails as on a failing disk: the file is
    // put aside and a name that reads with an input/output error takes its place.
    namespace fs = std::filesystem;
    const fs::path kept = folder / "kept.ini";
    bool saved = false, swapped = false;
    Faults().setStepHook([&](FileStep step, const fs::path& p) {
        if (step == FileStep::Rename && p == settingsPath()) saved = true;
        if (step == FileStep::Flush && p == folder && saved && !swapped) {
            swapped = true;
            fs::rename(settingsPath(), kept);
            fs::create_symlink("/proc/self/mem", settingsPath());
        }
        return 0;
    });
    const auto go = [&] {
        ui::MenuItem& entry = r.from == std::string("Takeoff") ? ui::form<Form1T>().mnuLanding
                              : r.from == std::string("WB")    ? ui::form<Form1WB>().mnuTakeoff
                                                               : ui::form<Form1E>().mnuTakeoff;
        entry.action()->trigger();
    };
    go();
    Faults().setStepHook(nullptr);
    ASSERT_TRUE(swapped);

    EXPECT_FALSE(ui::programEnded());
    EXPECT_TRUE(window(r.from).visible());
    EXPECT_FALSE(window(r.to).visible());
    EXPECT_EQ(typedBox(r.from).text(), typed);
    EXPECT_EQ(App().FormInUse, r.from);
    ASSERT_EQ(desktop.dialogs.messages.size(), 1u);
    EXPECT_TRUE(lastMessage().contains("cannot be read")) << lastMessage().toStdString();
    EXPECT_TRUE(lastMessage().contains("Pendo51p.ini")) << lastMessage().toStdString();

    // The disk reads again: the next switch goes through.
    fs::remove(settingsPath());
    fs::rename(kept, settingsPath());
    go();
    EXPECT_FALSE(ui::programEnded());
    EXPECT_TRUE(window(r.to).visible());
    EXPECT_FALSE(window(r.from).visible());
    EXPECT_EQ(App().FormInUse, r.to);
    // Weight and balance, with no loading computed, says that it hands no weight over.
    const bool fromWB = r.from == std::string("WB");
    EXPECT_EQ(desktop.dialogs.messages.size(), fromWB ? 2u : 1u);
    if (fromWB) {
        EXPECT_TRUE(lastMessage().startsWith(NoWeightHandedOver)) << lastMessage().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Switches, ReadFailsAtASwitch,
                         ::testing::Values(SwitchRow{"takeoff_to_landing", "Takeoff", "Landing"},
                                           SwitchRow{"enroute_to_takeoff", "Enroute", "Takeoff"},
                                           SwitchRow{"weight_and_balance_to_takeoff", "WB", "Takeoff"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Why the settings could not be read back is said as the system says it, or as the limit
// the file passes.
enum class ReadCause { InputOutputError, Missing, Pipe, TooLarge };

struct ReadCauseRow {
    const char* name;
    ReadCause cause;
    const char* reason;
};
void PrintTo(const ReadCauseRow& r, std::ostream* os) { *os << r.name; }

class SettingsReadAtASwitch : public FileFaults, public ::testing::WithParamInterface<ReadCauseRow> {};

TEST_P(SettingsReadAtASwitch, SaysWhyItCannotBeRead)
{
    namespace fs = std::filesystem;
    const ReadCauseRow& r = GetParam();
    writeCabin({});
    startAndType("Takeoff", "1234");
    desktop.dialogs.messages.clear();
    // Once the saved file is in place, it is put aside and the fault takes its place.
    const fs::path kept = folder / "kept.ini";
    bool swapped = false;
    Faults().setStepHook([&](FileStep step, const fs::path& p) {
        if (step != FileStep::Flush || p != folder || swapped) return 0;
        swapped = true;
        fs::rename(settingsPath(), kept);
        switch (r.cause) {
        case ReadCause::InputOutputError: fs::create_symlink("/proc/self/mem", settingsPath()); break;
        case ReadCause::Missing: break;
        case ReadCause::Pipe: ::mkfifo(settingsPath().c_str(), 0600); break;
        case ReadCause::TooLarge:
            fs::copy_file(kept, settingsPath());
            fs::resize_file(settingsPath(), (std::uintmax_t{64} << 20) + 1);
            break;
        }
        return 0;
    });
    ui::form<Form1T>().mnuLanding.action()->trigger();
    Faults().setStepHook(nullptr);
    ASSERT_TRUE(swapped);
    EXPECT_TRUE(ui::formVisible<Form1T>());
    ASSERT_EQ(desktop.dialogs.messages.size(), 1u);
    EXPECT_EQ(lastMessage().toStdString(), "The settings file \"" + settingsPath().string() + "\" cannot be read: " +
                                               InSystemWords(r.reason) +
                                               ".\r\n\r\nThe window stays as it is, with your entries; the next "
                                               "switch tries again.");
}

INSTANTIATE_TEST_SUITE_P(
    Causes, SettingsReadAtASwitch,
    ::testing::Values(ReadCauseRow{"input_output_error", ReadCause::InputOutputError, "Input/output error"},
                      ReadCauseRow{"file_gone", ReadCause::Missing, "No such file or directory"},
                      ReadCauseRow{"a_pipe_in_its_place", ReadCause::Pipe, "it is not a plain file"},
                      ReadCauseRow{"larger_than_a_file_of_the_program_may_be", ReadCause::TooLarge,
                                   "it is larger than 64 MB, the most it may hold"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- cabin station counts

struct CountRow {
    const char* name;
    int seats;
    int baggs;
    bool read;  // else refused as a file not read whole
};
void PrintTo(const CountRow& r, std::ostream* os) { *os << r.name; }

class CabinCounts : public FileFaults, public ::testing::WithParamInterface<CountRow> {};

TEST_P(CabinCounts, OutsideTheStationsOfTheWindowAreRefused)
{
    const CountRow& r = GetParam();
    Cabin cabin;
    cabin.seats = {{"Pilot", 140}, {"Copilot", 140}};
    cabin.numSeats = r.seats;
    cabin.numBaggs = r.baggs;
    writeCabin(cabin);
    const std::string before = configBytes();
    Form1WB& w = start();
    App().FormInUse = "WB";
    w.show();
    w.TextSeat1(1).setText("190");
    w.CommandGo1.click();
    if (r.read) {
        EXPECT_TRUE(desktop.dialogs.messages.empty()) << lastMessage().toStdString();
        EXPECT_EQ(App().NumSeats, r.seats);
        EXPECT_EQ(App().NumBaggs, r.baggs);
        EXPECT_TRUE(w.LoadingComputed());
        return;
    }
    ASSERT_FALSE(desktop.dialogs.messages.empty());
    EXPECT_TRUE(desktop.dialogs.messages.front().prompt.contains(
        "Unable to read the cabin configuration file WBconfig1.txt!"))
        << desktop.dialogs.messages.front().prompt.toStdString();
    EXPECT_FALSE(w.LoadingComputed()) << "no weight without the pilot's seat";
    w.MnuFileExit.action()->trigger();
    EXPECT_TRUE(ui::programEnded());
    EXPECT_EQ(configBytes(), before) << "kept as it is";
}

INSTANTIATE_TEST_SUITE_P(Counts, CabinCounts,
                         ::testing::Values(CountRow{"one_seat_one_area", 1, 1, true},
                                           CountRow{"all_stations", 24, 10, true},
                                           CountRow{"no_seats", 0, 1, false},
                                           CountRow{"seats_beyond_24", 25, 1, false},
                                           CountRow{"no_baggage_area", 2, 0, false},
                                           CountRow{"baggage_areas_beyond_10", 2, 11, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- every cabin file written reads back

// W&B Configuration opened from the window and saved with these seat and baggage counts typed.
void SaveConfigurationWithCounts(Form1WB& w, const char* seats, const char* baggs)
{
    w.mnuWBconfig.action()->trigger();
    FormWBconfig& c = ui::form<FormWBconfig>();
    c.TextBOW.setText("9000");
    c.TextBOWarm.setText("200");
    // The stations the counts put in use are named and placed: Save refuses them empty.
    c.NameSeat1(1).setText("Pilot");
    c.TextSeat1(1).setText("129");
    c.NameBagg1(1).setText("Nose Baggage");
    c.TextBagg1(1).setText("60");
    c.Text2.setText(seats);
    c.Text1.setText(baggs);
    c.CommandDone_Click();
}

// A cabin whose file is missing is written only by the configuration window's Save, from what
// the pilot entered there: the next start must read that file whole, and its next save must
// give the same text. The window's own saves (leaving it, ending, another layout) write no
// file for it: they would store a cabin nobody entered, which the next start would compute
// with.
struct WrittenCabinRow {
    const char* name;
    const char* config;                     // the cabin in use when the file is written
    std::function<void(Form1WB&)> write;    // the path that writes it, or that must not
    bool written = true;
};
void PrintTo(const WrittenCabinRow& r, std::ostream* os) { *os << r.name; }

class WrittenCabin : public FileFaults, public ::testing::WithParamInterface<WrittenCabinRow> {};

TEST_P(WrittenCabin, ReadsBackWholeAtTheNextStart)
{
    const WrittenCabinRow& r = GetParam();
    const std::string file = "WBconfig" + std::string(r.config).substr(6) + ".txt";
    std::filesystem::remove(folder / file);
    Form1WB& w = start();
    App().FormInUse = "WB";
    w.show();
    r.write(w);
    if (!r.written) {
        EXPECT_FALSE(std::filesystem::exists(folder / file)) << "a cabin nobody entered was written";
        return;
    }
    ASSERT_TRUE(std::filesystem::exists(folder / file)) << "the path wrote no cabin file";
    const std::string written = configBytes(file);

    ui::resetProgramEnded();
    ui::discardAllForms();
    ui::flushUnloadedForms();
    App() = AppState{};
    setLine(161, "\"" + std::string(r.config) + "\"");
    desktop.dialogs.messages.clear();
    Form1WB& again = start();
    EXPECT_FALSE(again.CabinFileUnread());
    for (const auto& m : desktop.dialogs.messages)
        EXPECT_FALSE(m.prompt.contains("Unable to read the cabin configuration file")) << m.prompt.toStdString();
    EXPECT_EQ(std::to_string(App().NumSeats), configLine(wb::LineNumSeats, file));
    EXPECT_EQ(std::to_string(App().NumBaggs), configLine(wb::LineNumBaggs, file));
    ASSERT_TRUE(again.SaveCurrentSettings());
    EXPECT_EQ(configBytes(file), written) << "read and written again, the file keeps its text";
}

INSTANTIATE_TEST_SUITE_P(
    Paths, WrittenCabin,
    ::testing::Values(
        WrittenCabinRow{"missing_file_then_exit", "Config1", [](Form1WB& w) { w.MnuFileExit.action()->trigger(); },
                        false},
        WrittenCabinRow{"missing_file_then_close_box", "Config1", [](Form1WB& w) { w.window()->close(); }, false},
        WrittenCabinRow{"missing_file_then_switch_to_takeoff", "Config1",
                        [](Form1WB& w) { w.mnuTakeoff.action()->trigger(); }, false},
        WrittenCabinRow{"missing_file_then_switch_to_enroute", "Config1",
                        [](Form1WB& w) { w.mnuEnroute.click(); }, false},
        WrittenCabinRow{"missing_file_then_larger_form", "Config1",
                        [](Form1WB& w) { w.mnuOptionsFormSizeLarge.click(); }, false},
        WrittenCabinRow{"missing_file_then_smaller_form", "Config1",
                        [](Form1WB& w) { w.mnuOptionsFormSmall.click(); }, false},
        WrittenCabinRow{"missing_file_then_configuration_saved_with_empty_counts", "Config1",
                        [](Form1WB& w) { SaveConfigurationWithCounts(w, "", ""); }},
        WrittenCabinRow{"missing_file_then_configuration_saved_with_counts_0", "Config1",
                        [](Form1WB& w) { SaveConfigurationWithCounts(w, "0", "0"); }},
        WrittenCabinRow{"another_cabin_missing_then_exit", "Config2",
                        [](Form1WB& w) {
                            w.mnuConfig2.click();
                            ui::form<Form1WB>().MnuFileExit.action()->trigger();
                            (void)w;
                        },
                        false}),
    [](const auto& info) { return std::string(info.param.name); });

// The configuration window reads its saved file back to lay the window out; a file damaged
// from outside in between (its seat count 0) is said, and the counts just saved stay in use.
TEST_F(FileFaults, ConfigurationSaveReadsNoCountTheWindowCannotShow)
{
    writeCabin({});
    Form1WB& w = start();
    App().FormInUse = "WB";
    w.show();
    w.mnuWBconfig.click();
    FormWBconfig& c = ui::form<FormWBconfig>();
    c.Text2.setText("3");
    desktop.dialogs.messages.clear();
    namespace fs = std::filesystem;
    bool damaged = false;
    Faults().setStepHook([&](FileStep step, const fs::path& p) {
        if (step == FileStep::Flush && p == folder && !damaged && fs::exists(folder / "WBconfig1.txt")) {
            damaged = true;
            std::string bytes = configBytes();
            const std::string tail = "\r\n3\r\n1\r\n";
            EXPECT_EQ(bytes.substr(bytes.size() - tail.size()), tail);
            bytes.replace(bytes.size() - tail.size(), tail.size(), "\r\n0\r\n1\r\n");
            std::ofstream(folder / "WBconfig1.txt", std::ios::binary | std::ios::trunc) << bytes;
        }
        return 0;
    });
    c.CommandDone_Click();
    Faults().setStepHook(nullptr);
    ASSERT_TRUE(damaged);
    EXPECT_EQ(App().NumSeats, 3);
    EXPECT_TRUE(w.TextSeat1(3).visible());
    ASSERT_FALSE(desktop.dialogs.messages.empty());
    EXPECT_TRUE(desktop.dialogs.messages.front().prompt.contains(
        "Unable to read the cabin configuration file WBconfig1.txt!"))
        << desktop.dialogs.messages.front().prompt.toStdString();
    EXPECT_EQ(configLine(wb::LineNumSeats), "0") << "kept as it is";
}

}  // namespace
