// Files another user put in a folder the user shares with him (one anyone may write in that
// keeps files to their owners): a journal left for the next start, the second names it puts
// back, and links at the names the program writes. None of them may make the user's program
// replace, remove or write a file the other user chose.
#include "core/atomicfile.h"
#include "core/sha256.h"
#include "tests/core/scratch_folder.h"
#include "tests/support/faulty_files.h"

#include <gtest/gtest.h>

#include <filesystem>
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
    put("Dvbhp1.hlp.99999-1.tmp", "old airports");
    put("Dvbhp2.hlp.99999-3.tmp", "old runways");
    put("tavrin770", "the program");
    put("Pendo51p.ini", "the settings");
    put("tavrin770.99999-0.tmp", "another user's program");
    put("DBupdate.jnl", Journal(r.entries, r.form));
    if (r.planted == Planted::Journal) giveAway(dir / "DBupdate.jnl");
    if (r.planted == Planted::Backup) giveAway(dir / "Dvbhp1.hlp.99999-1.tmp");
    if (r.planted == Planted::None && r.expected != Recovery::Undone) giveAway(dir / "tavrin770.99999-0.tmp");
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

const std::vector<std::string> kAirports{"Dvbhp1.hlp", "Dvbhp1.hlp.99999-2.tmp", "Dvbhp1.hlp.99999-1.tmp"};
const std::vector<std::string> kRunways{"Dvbhp2.hlp", "Dvbhp2.hlp.99999-4.tmp", "Dvbhp2.hlp.99999-3.tmp"};
const std::vector<std::string> kStamp{"DBdatumc.txt", "DBdatumc.txt.99999-5.tmp", ""};
// Put back from a second name another user supplied, the program would be his file.
const std::vector<std::string> kProgram{"tavrin770", "tavrin770.99999-9.tmp", "tavrin770.99999-0.tmp"};
// With no old file named, the settings would be removed as new.
const std::vector<std::string> kSettings{"Pendo51p.ini", "Pendo51p.ini.99999-8.tmp", ""};

const JournalRow kJournalRows[] = {
    {"users_own_journal_is_followed", {kAirports, kRunways, kStamp}, 3, Planted::None, Recovery::Undone, ""},
    // Told as refused, naming the file, not as a damaged journal.
    {"naming_the_program", {kAirports, kRunways, kProgram}, 3, Planted::None, Recovery::Damaged,
     "DBupdate.jnl names tavrin770, which is no file of the database: it is refused"},
    {"naming_the_settings", {kAirports, kSettings}, 3, Planted::None, Recovery::Damaged,
     "DBupdate.jnl names Pendo51p.ini, which is no file of the database: it is refused"},
    {"naming_only_the_settings", {kSettings}, 3, Planted::None, Recovery::Damaged,
     "DBupdate.jnl names Pendo51p.ini, which is no file of the database: it is refused"},
    {"naming_a_file_in_the_folder_above", {kAirports, {"../x", "x.99999-7.tmp", ""}}, 3, Planted::None,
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
     "the copy of the old Dvbhp1.hlp (Dvbhp1.hlp.99999-1.tmp) belongs to another user"},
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

// A link that the folder's owner made is followed, as the system would follow it: he may
// replace any file there anyway.
TEST_F(ForeignFiles, LinkOfTheFoldersOwnerIsFollowed)
{
    if (::geteuid() != 0) GTEST_SKIP() << "only the administrator can give a folder away";
    const fs::path victim = dir / "target.txt";
    WriteFileAtomically(victim, "old");
    const fs::path shared = dir / "owned";
    fs::create_directories(shared);
    fs::create_symlink(victim, shared / "Pendo51p.ini");
    ASSERT_EQ(::lchown(shared.c_str(), kOtherUser, kOtherUser), 0);
    ASSERT_EQ(::lchown((shared / "Pendo51p.ini").c_str(), kOtherUser, kOtherUser), 0);
    WriteFileAtomically(shared / "Pendo51p.ini", "new");
    EXPECT_EQ(ReadFileBytes(victim), "new");
}

}  // namespace
