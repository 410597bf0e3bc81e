// Files another user put in a folder the user shares with him (one anyone may write in that
// keeps files to their owners): a journal left for the next start, the second names it puts
// back, and links at the names the program writes. None of them may make the user's program
// replace, remove or write a file the other user chose.
#include "core/storage/atomicfile.h"
#include "core/storage/sha256.h"
#include "tests/core/scratch_folder.h"
#include "tests/support/faulty_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <utility>
#include <sys/wait.h>
#include <csignal>
#include <fcntl.h>
#include <cstdio>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Someone else: the administrator running the tests gives files to this user; anyone else
// has the program take them for another user's.
constexpr uid_t kOtherUser = 4242;

class ForeignFiles : public ScratchFolder {
protected:
    ForeignFiles() : ScratchFolder("tavrin_foreign_") {}
    void TearDown() override
    {
        Faults().setForeignFiles(nullptr);
        Faults().setForeignInode(std::nullopt);
        ScratchFolder::TearDown();
    }
    // The file (a link itself, not what it points at) becomes another user's.
    void giveAway(const fs::path& p)
    {
        if (::geteuid() == 0) {
            ASSERT_EQ(::lchown(p.c_str(), kOtherUser, kOtherUser), 0) << p;
            return;
        }
        foreign.insert(p.filename().string());
        Faults().setForeignFiles([this](const fs::path& f) { return foreign.count(f.filename().string()) > 0; });
    }
    void put(const std::string& name, const std::string& bytes) const { WriteFileAtomically(dir / name, bytes); }
    std::string read(const std::string& name) const { return ReadFileBytes(dir / name).value_or("<missing>"); }

    std::set<std::string> foreign;
};

// ---- The journal a start follows

// A journal as the program writes it, naming (target, new contents, old file) per entry.
std::string Journal(const std::vector<std::vector<std::string>>& entries, int form)
{
    std::string bytes = "replace " + std::to_string(form) + "\n";
    for (const auto& e : entries)
        for (const std::string& n : e) {
            const std::string name = form == 1 && !n.empty() ? "/elsewhere/" + n : n;
            bytes += std::to_string(name.size()) + ":" + name + "\n";
        }
    if (form == 3) bytes += "end " + std::to_string(entries.size()) + " " + Sha256Hex(bytes) + "\n";
    return bytes;
}

enum class Planted {
    None,
    Journal,   // the journal is another user's
    Backup,    // the second name of the old airport file is another user's
};

struct JournalRow {
    const char* name;
    std::vector<std::vector<std::string>> entries;
    int form;             // of the journal: 3 the current one, 2 and 1 the earlier ones
    Planted planted;
    Recovery expected;
    const char* cause;    // what the cause says, after the journal's or the file's name
};

void PrintTo(const JournalRow& r, std::ostream* os) { *os << r.name; }

class JournalInASharedFolder : public ForeignFiles, public ::testing::WithParamInterface<JournalRow> {};

// An install killed after the database files were replaced: new files in place, the old
// ones under their second names. The program, its settings and an update's own temporary
// lie beside them.
TEST_P(JournalInASharedFolder, TouchesOnlyTheDatabaseFilesOfTheUsersOwnJournal)
{
    const JournalRow& r = GetParam();
    put("Dvbhp1.hlp", "new airports");
    put("Dvbhp2.hlp", "new runways");
    put("DBdatumc.txt", "old stamp");
    put("Dvbhp1.hlp.32767-1.tmp", "old airports");
    put("Dvbhp2.hlp.32767-3.tmp", "old runways");
    put("tavrin770", "the program");
    put("Pendo51p.ini", "the settings");
    put("tavrin770.32767-0.tmp", "another user's program");
    put("DBupdate.jnl", Journal(r.entries, r.form));
    if (r.planted == Planted::Journal) giveAway(dir / "DBupdate.jnl");
    if (r.planted == Planted::Backup) giveAway(dir / "Dvbhp1.hlp.32767-1.tmp");
    if (r.planted == Planted::None && r.expected != Recovery::Undone) giveAway(dir / "tavrin770.32767-0.tmp");
    const std::vector<std::string> before = names();

    std::string cause;
    const std::vector<fs::path> edition{dir / "Dvbhp1.hlp", dir / "Dvbhp2.hlp", dir / "DBdatumc.txt"};
    EXPECT_EQ(RecoverReplacement(dir / "DBupdate.jnl", edition, &cause), r.expected) << cause;
    EXPECT_EQ(read("tavrin770"), "the program");
    EXPECT_EQ(read("Pendo51p.ini"), "the settings");
    if (r.expected == Recovery::Undone) {
        EXPECT_EQ(read("Dvbhp1.hlp"), "old airports");
        EXPECT_EQ(read("Dvbhp2.hlp"), "old runways");
        EXPECT_FALSE(fs::exists(dir / "DBupdate.jnl"));
        return;
    }
    EXPECT_NE(cause.find(r.cause), std::string::npos) << cause;
    EXPECT_EQ(names(), before) << "nothing removed, nothing put back";
    EXPECT_EQ(read("Dvbhp1.hlp"), "new airports");
}

const std::vector<std::string> kAirports{"Dvbhp1.hlp", "Dvbhp1.hlp.32767-2.tmp", "Dvbhp1.hlp.32767-1.tmp"};
const std::vector<std::string> kRunways{"Dvbhp2.hlp", "Dvbhp2.hlp.32767-4.tmp", "Dvbhp2.hlp.32767-3.tmp"};
const std::vector<std::string> kStamp{"DBdatumc.txt", "DBdatumc.txt.32767-5.tmp", ""};
// Put back from a second name another user supplied, the program would be his file.
const std::vector<std::string> kProgram{"tavrin770", "tavrin770.32767-9.tmp", "tavrin770.32767-0.tmp"};
// With no old file named, the settings would be removed as new.
const std::vector<std::string> kSettings{"Pendo51p.ini", "Pendo51p.ini.32767-8.tmp", ""};

const JournalRow kJournalRows[] = {
    {"users_own_journal_is_followed", {kAirports, kRunways, kStamp}, 3, Planted::None, Recovery::Undone, ""},
    // Told as refused, naming the file, not as a damaged journal.
    {"naming_the_program", {kAirports, kRunways, kProgram}, 3, Planted::None, Recovery::Damaged,
     "DBupdate.jnl names tavrin770, which is no file of the database: it is refused"},
    {"naming_the_settings", {kAirports, kSettings}, 3, Planted::None, Recovery::Damaged,
     "DBupdate.jnl names Pendo51p.ini, which is no file of the database: it is refused"},
    {"naming_only_the_settings", {kSettings}, 3, Planted::None, Recovery::Damaged,
     "DBupdate.jnl names Pendo51p.ini, which is no file of the database: it is refused"},
    {"naming_a_file_in_the_folder_above", {kAirports, {"../x", "x.32767-7.tmp", ""}}, 3, Planted::None,
     Recovery::Damaged, "DBupdate.jnl names ../x, which is no file of the database: it is refused"},
    {"second_form_naming_the_program", {kAirports, kRunways, kProgram}, 2, Planted::None, Recovery::Damaged,
     "DBupdate.jnl names tavrin770, which is no file of the database: it is refused"},
    {"first_form_naming_the_settings", {kAirports, kRunways, kSettings}, 1, Planted::None, Recovery::Damaged,
     "DBupdate.jnl names Pendo51p.ini, which is no file of the database: it is refused"},
    {"journal_of_another_user", {kAirports, kRunways, kStamp}, 3, Planted::Journal, Recovery::Damaged,
     "DBupdate.jnl belongs to another user"},
    {"earlier_journal_of_another_user", {kAirports, kRunways, kStamp}, 2, Planted::Journal, Recovery::Damaged,
     "DBupdate.jnl belongs to another user"},
    {"old_file_of_another_user", {kAirports, kRunways, kStamp}, 3, Planted::Backup, Recovery::BackupMissing,
     "the copy of the old Dvbhp1.hlp (Dvbhp1.hlp.32767-1.tmp) belongs to another user"},
};

INSTANTIATE_TEST_SUITE_P(Journals, JournalInASharedFolder, ::testing::ValuesIn(kJournalRows),
                         [](const auto& i) { return std::string(i.param.name); });

// ---- Links at the names the program writes

struct LinkRow {
    const char* name;
    const char* file;       // the name the program writes
    bool journaled;         // written as the database files are, with the others of an edition
    bool othersLink;        // else the user's own
};

void PrintTo(const LinkRow& r, std::ostream* os) { *os << r.name; }

class LinkInASharedFolder : public ForeignFiles, public ::testing::WithParamInterface<LinkRow> {};

// Another user's link at a name the program writes points at a file of the user's: the
// write is refused with why, and neither that file nor the link changes. The user's own
// link is written through.
TEST_P(LinkInASharedFolder, IsFollowedOnlyWhenTheUserMadeIt)
{
    const LinkRow& r = GetParam();
    const fs::path home = dir / "home";
    fs::create_directories(home);
    const fs::path victim = home / ".profile";
    WriteFileAtomically(victim, "the user's profile");
    const fs::path shared = dir / "shared";
    fs::create_directories(shared);
    fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
    fs::create_symlink(victim, shared / r.file);
    if (r.othersLink) giveAway(shared / r.file);

    const std::string report = "report text";
    auto write = [&] {
        if (!r.journaled) return WriteFileAtomically(shared / r.file, report);
        const NewFileContents edition[] = {{shared / r.file, report}};
        ReplaceFilesJournaled(edition, shared / "DBupdate.jnl");
    };
    if (!r.othersLink) {
        write();
        EXPECT_EQ(ReadFileBytes(victim), report);
        EXPECT_TRUE(fs::is_symlink(shared / r.file));
        return;
    }
    try {
        write();
        ADD_FAILURE() << "written through another user's link";
    } catch (const FileWriteError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("cannot write " + (shared / r.file).string() +
                                                  ": it is a link that another user owns, which is not followed",
                                              0),
                  0u)
            << e.what();
    }
    EXPECT_EQ(ReadFileBytes(victim), "the user's profile");
    EXPECT_TRUE(fs::is_symlink(shared / r.file));
    for (const auto& e : fs::directory_iterator(shared))
        EXPECT_TRUE(e.path().filename() == r.file) << "left behind: " << e.path().filename();
}

const LinkRow kLinkRows[] = {
    {"settings", "Pendo51p.ini", false, true},
    {"cabin_configuration", "WBconfig1.txt", false, true},
    {"report_text", "TempoText.txt", false, true},
    {"cabin_backup", "newWBbackup.txt", false, true},
    {"report_saved_where_the_pilot_chose", "Report.rtf", false, true},
    {"airport_file", "Dvbhp1.hlp", true, true},
    {"runway_file", "Dvbhp2.hlp", true, true},
    {"date_stamp", "DBdatumc.txt", true, true},
    {"users_own_link_to_the_settings", "Pendo51p.ini", false, false},
};

INSTANTIATE_TEST_SUITE_P(Files, LinkInASharedFolder, ::testing::ValuesIn(kLinkRows),
                         [](const auto& i) { return std::string(i.param.name); });

// A link that the folder's owner made is not followed either: he may replace any file of his
// folder, but his link would lead the user's write (a Save As into his folder) to a file of
// the user's that he cannot touch himself.
TEST_F(ForeignFiles, LinkOfTheFoldersOwnerIsNotFollowedOverTheUsersFile)
{
    const fs::path victim = dir / "notes.txt";
    WriteFileAtomically(victim, "the user's notes");
    const fs::path shared = dir / "owned";
    fs::create_directories(shared);
    fs::create_symlink(victim, shared / "report.txt");
    if (::geteuid() == 0) {
        ASSERT_EQ(::lchown(shared.c_str(), kOtherUser, kOtherUser), 0);
    }
    giveAway(shared / "report.txt");
    try {
        WriteFileAtomically(shared / "report.txt", "the report");
        ADD_FAILURE() << "written through the folder owner's link";
    } catch (const FileWriteError& e) {
        EXPECT_NE(std::string(e.what()).find("a link that another user owns, which is not followed"), std::string::npos)
            << e.what();
    }
    EXPECT_EQ(ReadFileBytes(victim), "the user's notes");
    EXPECT_TRUE(fs::is_symlink(shared / "report.txt"));
}

// ---- As the user meets it: written by a process of his own

// What a write of the user's threw, or "" when it wrote. The write runs in a process of its
// own as the user (nobody, where the tests run as the administrator, so that the system
// refuses him as it refuses a user); `meanwhile`, when given, is what the other user does
// right before the write opens the file, while the write waits.
std::string WrittenByTheUser(const fs::path& file, const std::string& bytes, const std::function<void()>& meanwhile,
                             bool renameRefused, int times = 1)
{
    // The user must reach the file whatever the umask made of the folders on the way (0700
    // under umask 077); passing through them grants him nothing in them.
    if (::geteuid() == 0) {
        const fs::path top = fs::temp_directory_path();
        for (fs::path p = file.parent_path(); p != top && p.has_relative_path(); p = p.parent_path())
            fs::permissions(p, fs::perms::group_exec | fs::perms::others_exec, fs::perm_options::add);
    }
    int stopped[2], resumed[2], said[2];
    if (::pipe(stopped) != 0 || ::pipe(resumed) != 0 || ::pipe(said) != 0) return "<no pipe>";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(stopped[0]);
        ::close(resumed[1]);
        ::close(said[0]);
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(1);
        bool waited = false;
        Faults().setStepHook([&](FileStep step, const fs::path& p) -> int {
            // Where the tests do not run as the administrator, the folder's refusal to rename
            // over another user's file is the hook's.
            if (renameRefused && step == FileStep::Rename && p == file) return EPERM;
            if (meanwhile && step == FileStep::Write && p == file && !std::exchange(waited, true)) {
                char c = 'w';
                if (::write(stopped[1], &c, 1) != 1 || ::read(resumed[0], &c, 1) != 1) ::_exit(1);
            }
            return 0;
        });
        std::string what;
        if (times == 1) {
            try {
                WriteFileAtomically(file, bytes);
            } catch (const FileWriteError& e) {
                what = std::string("!") + e.what();
            }
        } else {
            // Many writes: only those that neither wrote nor were refused for what stood at the
            // name are told.
            for (int i = 0; i < times; ++i) {
                try {
                    WriteFileAtomically(file, "settings " + std::to_string(i));
                } catch (const FileWriteError& e) {
                    const std::string why = e.what();
                    if (why.find("a link that another user owns") == std::string::npos &&
                        why.find("was replaced by another file or a link") == std::string::npos)
                        what += "!" + why + "\n";
                }
            }
        }
        // The parent reads the answer only once the pipe that would have said "stopped" is
        // closed: closed first, a long answer cannot fill its pipe while the parent waits.
        ::close(stopped[1]);
        ::close(resumed[0]);
        if (::write(said[1], what.data(), what.size()) != static_cast<ssize_t>(what.size())) ::_exit(1);
        ::_exit(0);
    }
    ::close(stopped[1]);
    ::close(resumed[0]);
    ::close(said[1]);
    char c = 0;
    if (::read(stopped[0], &c, 1) == 1) {
        meanwhile();
        if (::write(resumed[1], &c, 1) != 1) return "<no resume>";
    }
    std::string text;
    char buf[512];
    for (ssize_t n; (n = ::read(said[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<std::size_t>(n));
    for (int fd : {stopped[0], resumed[1], said[0]}) ::close(fd);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "<the write's process failed>";
    return text.empty() ? "" : text.substr(1);
}

// The user's files as the user, where the tests run as the administrator.
void GiveToTheUser(const fs::path& p)
{
    if (::geteuid() == 0) {
        ASSERT_EQ(::lchown(p.c_str(), 65534, 65534), 0) << p;
    }
}

// A file the user writes in place (his folder takes no new file, so it is written in place),
// swapped by the other user between the look and the open: what is then at its name is never
// written, neither a file of the user's a link leads to nor a file of the other user's.
struct SwapRow {
    const char* name;
    bool link;        // swapped for a link to a file of the user's; else for a file of the other user's
};
void PrintTo(const SwapRow& r, std::ostream* os) { *os << r.name; }

class SwappedBeforeTheOpen : public ForeignFiles, public ::testing::WithParamInterface<SwapRow> {};

TEST_P(SwappedBeforeTheOpen, WritesNothingOfWhatTookItsPlace)
{
    const SwapRow& r = GetParam();
    const fs::path home = dir / "home";
    fs::create_directories(home);
    GiveToTheUser(home);
    const fs::path notes = home / "notes.txt";
    WriteFileAtomically(notes, "the user's notes");
    GiveToTheUser(notes);
    const fs::path program = dir / "program";
    fs::create_directories(program);
    const fs::path settings = program / "Pendo51p.ini";
    WriteFileAtomically(settings, "old settings");
    GiveToTheUser(settings);
    // The user may not write in his program folder: the write goes in place.
    fs::permissions(program, fs::perms::owner_write, fs::perm_options::remove);
    const auto swap = [&] {
        fs::permissions(program, fs::perms::owner_write, fs::perm_options::add);
        const fs::path planted = program / "planted";
        if (r.link) fs::create_symlink(notes, planted);
        else {
            // One the user may read and write, as the other user's files there are, whatever
            // the umask made of it.
            WriteFileAtomically(planted, "the other user's file");
            fs::permissions(planted,
                            fs::perms::others_read | fs::perms::others_write | fs::perms::group_read |
                                fs::perms::group_write,
                            fs::perm_options::add);
        }
        if (::geteuid() == 0) {
            ASSERT_EQ(::lchown(planted.c_str(), kOtherUser, kOtherUser), 0);
        }
        fs::rename(planted, settings);
        fs::permissions(program, fs::perms::owner_write, fs::perm_options::remove);
    };
    const std::string said = WrittenByTheUser(settings, "new settings", swap, false);
    fs::permissions(program, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(said, "cannot write " + settings.string() +
                        ": it was replaced by another file or a link while it was being written (by another user or "
                        "program); nothing was written");
    EXPECT_EQ(ReadFileBytes(notes), "the user's notes");
    EXPECT_EQ(fs::is_symlink(settings), r.link);
    if (!r.link) {
        EXPECT_EQ(ReadFileBytes(settings), "the other user's file");
    }
}

INSTANTIATE_TEST_SUITE_P(Swaps, SwappedBeforeTheOpen,
                         ::testing::Values(SwapRow{"for_a_link_to_a_file_of_the_users", true},
                                           SwapRow{"for_a_file_of_the_other_users", false}),
                         [](const auto& i) { return std::string(i.param.name); });

// Unswapped, the same write goes in place.
TEST_F(ForeignFiles, FileOfTheUsersInAFolderHeMayNotWriteIsWrittenInPlace)
{
    const fs::path program = dir / "program";
    fs::create_directories(program);
    const fs::path settings = program / "Pendo51p.ini";
    WriteFileAtomically(settings, "old settings");
    GiveToTheUser(settings);
    fs::permissions(program, fs::perms::owner_write, fs::perm_options::remove);
    const std::string said = WrittenByTheUser(settings, "new settings", nullptr, false);
    fs::permissions(program, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(said, "");
    EXPECT_EQ(ReadFileBytes(settings), "new settings");
}

// The same as a real race: another user exchanges the user's settings file and a link of his
// to the user's notes at once, over and over, while the user writes the settings in place a
// couple of thousand times. Every write goes into the settings file or is refused; none
// reaches the notes, through a link judged or read at any moment.
TEST_F(ForeignFiles, SettingsExchangedForALinkWhileTheyAreWrittenNeverLeadToTheLinkedFile)
{
    const fs::path home = dir / "home";
    fs::create_directories(home);
    GiveToTheUser(home);
    const fs::path notes = home / "notes.txt";
    WriteFileAtomically(notes, "the user's notes");
    GiveToTheUser(notes);
    const fs::path program = dir / "program";
    fs::create_directories(program);
    const fs::path settings = program / "Pendo51p.ini";
    WriteFileAtomically(settings, "old settings");
    GiveToTheUser(settings);
    const fs::path link = program / "link";
    fs::create_symlink(notes, link);
    if (::geteuid() == 0) {
        // His folder, which the user may not write in: the settings are written in place.
        ASSERT_EQ(::lchown(program.c_str(), kOtherUser, kOtherUser), 0);
        ASSERT_EQ(::lchown(link.c_str(), kOtherUser, kOtherUser), 0);
    } else {
        // The link is his whatever name it stands at, as an owner goes with the file.
        struct stat st {};
        ASSERT_EQ(::lstat(link.c_str(), &st), 0);
        Faults().setForeignInode(st.st_ino);
    }
    const pid_t other = ::fork();
    if (other == 0) {
        if (::geteuid() == 0 && (::setgid(kOtherUser) != 0 || ::setuid(kOtherUser) != 0)) ::_exit(1);
        for (;;) ::renameat2(AT_FDCWD, settings.c_str(), AT_FDCWD, link.c_str(), RENAME_EXCHANGE);
    }
    const std::string said = WrittenByTheUser(settings, "", nullptr, ::geteuid() != 0, 2000);
    ::kill(other, SIGKILL);
    ::waitpid(other, nullptr, 0);
    EXPECT_EQ(said, "");
    EXPECT_EQ(ReadFileBytes(notes), "the user's notes");
}

// Another user's file at the name of one of the user's files, in a folder anyone may write in
// that keeps files to their owners: the user may not replace it, and writing into it would
// leave his data in a file the other user may change at any time. It is not written, and the
// refusal says whose it is.
struct AnotherUsersFileRow {
    const char* name;
    const char* file;
};
void PrintTo(const AnotherUsersFileRow& r, std::ostream* os) { *os << r.name; }

class AnotherUsersFileInASharedFolder : public ForeignFiles, public ::testing::WithParamInterface<AnotherUsersFileRow> {};

TEST_P(AnotherUsersFileInASharedFolder, IsNotWrittenInto)
{
    const AnotherUsersFileRow& r = GetParam();
    const fs::path shared = dir / "shared";
    fs::create_directories(shared);
    fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
    const fs::path file = shared / r.file;
    WriteFileAtomically(file, "the other user's text");
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
    giveAway(file);
    const std::string said = WrittenByTheUser(file, "the user's text", nullptr, ::geteuid() != 0);
    const std::string owner = ::geteuid() == 0 ? "user number " + std::to_string(kOtherUser) : "another user";
    EXPECT_EQ(said, "cannot write " + file.string() + ": it belongs to another user, " + owner +
                        ", who may change it at any time; nothing of yours is written into it");
    EXPECT_EQ(ReadFileBytes(file), "the other user's text");
    for (const auto& e : fs::directory_iterator(shared))
        EXPECT_EQ(e.path().filename(), r.file) << "left behind: " << e.path().filename();
}

INSTANTIATE_TEST_SUITE_P(Files, AnotherUsersFileInASharedFolder,
                         ::testing::Values(AnotherUsersFileRow{"settings", "Pendo51p.ini"},
                                           AnotherUsersFileRow{"cabin_configuration", "WBconfig1.txt"},
                                           AnotherUsersFileRow{"report_saved_where_the_pilot_chose", "card.txt"}),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
