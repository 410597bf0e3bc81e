// A program folder the user shares with another user: a folder anyone may write in that keeps
// files to their owners, one of his that his group may write in, and one the user may not
// write in. After the user's program has started, the other user puts files of his beside the
// user's own, in another case of their names, as links, or wide open. What the user's program
// reads is his own file, what it writes is his with his own permissions, and what it passes
// over or takes is named with its owner.
#include "tests/support/child_text.h"
#include "core/storage/atomicfile.h"
#include "core/storage/file_owners.h"
#include "core/storage/folderlock.h"
#include "core/installation.h"
#include "core/storage/programfile.h"
#include "tests/core/scratch_folder.h"
#include "tests/support/faulty_files.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr uid_t kUser = 65534;       // the user, where the tests run as the administrator
constexpr uid_t kOtherUser = 4242;   // the other user, and his group, which the user is in

enum class Kind {
    KeptToOwners,    // anyone may write in it; each file is kept to its owner (1777, the administrator's)
    HisGroupWrites,  // the other user's, his group (the user among them) may write in it (2775)
    ReadOnly,        // the administrator's; the user may write his files, not the folder (755)
};

struct Placed {
    std::string name;
    std::string bytes;        // a link's target, for a link
    unsigned mode = 0600;
    bool link = false;
};

struct SharedFolderRow {
    const char* name;
    Kind kind;
    std::vector<Placed> users;   // the user's own, there before the start
    std::vector<Placed> his;     // put there by the other user after the start
    std::string file;            // the user's file read and written
    // What the user's program reads before and after the other user's files came, names of his
    // files, and writes ("<file> <owner> <mode>"); "<him>" stands for the other user's name.
    std::string said;
};

void PrintTo(const SharedFolderRow& r, std::ostream* os) { *os << r.name; }

class SharedProgramFolder : public ScratchFolder, public ::testing::WithParamInterface<SharedFolderRow> {
protected:
    SharedProgramFolder() : ScratchFolder("tavrin_shared_") {}
    void TearDown() override
    {
        Faults().setForeignFiles(nullptr);
        ScratchFolder::TearDown();
    }

    static bool Administrator() { return ::geteuid() == 0; }

    void place(const Placed& p, uid_t owner)
    {
        const fs::path path = folder / p.name;
        if (p.link) fs::create_symlink(p.bytes, path);
        else WriteFileAtomically(path, p.bytes);
        if (Administrator()) {
            ASSERT_EQ(::lchown(path.c_str(), owner, owner), 0);
        }
        // After the owner, which takes the set-user-ID bit away. Where the tests do not run as the
        // administrator his files are the running user's own, told as his through the seam: one
        // closed to its owner would be closed to the user too, as no file of another user is.
        if (!p.link) {
            ASSERT_EQ(::chmod(path.c_str(), Administrator() ? p.mode : (p.mode | 0600)), 0);
        }
    }

    // Runs `work` as the user with the umask 077: the user nobody in the other user's group
    // where the tests run as the administrator; elsewhere the running user, who is then told
    // the other user's files through the file system's seam.
    std::string asTheUser(const std::function<std::string()>& work)
    {
        return testsupport::TextOfAChild([&] {
            const gid_t groups[] = {kOtherUser};
            if (Administrator() &&
                (::setgroups(1, groups) != 0 || ::setgid(kUser) != 0 || ::setuid(kUser) != 0))
                ::_exit(1);
            ::umask(077);
            if (!Administrator())
                Faults().setForeignFiles([this](const fs::path& f) { return his.count(f.filename().string()) > 0; });
            return work();
        });
    }

    std::string firstLineRead(const std::string& name) const
    {
        const std::string bytes = ReadFileBytes(ProgramFolderFile(folder, name)).value_or("<nothing>");
        return bytes.substr(0, bytes.find('\r'));
    }

    fs::path folder;
    std::set<std::string> his;
};

std::string Whose(uid_t uid)
{
    if (uid == ::geteuid() || uid == kUser) return "the user's";
    return uid == 0 ? "the administrator's" : "his";
}

TEST_P(SharedProgramFolder, TheUsersOwnFileIsReadAndWrittenAsHisOwn)
{
    const SharedFolderRow& r = GetParam();
    folder = dir / "program";
    fs::create_directories(folder);
    for (const Placed& p : r.users) place(p, kUser);
    if (Administrator()) {
        const bool his = r.kind == Kind::HisGroupWrites;
        ASSERT_EQ(::chown(folder.c_str(), his ? kOtherUser : 0, his ? kOtherUser : 0), 0);
    }
    const unsigned mode = r.kind == Kind::KeptToOwners ? 01777 : r.kind == Kind::HisGroupWrites ? 02775 : 0755;
    ASSERT_EQ(::chmod(folder.c_str(), mode), 0);
    ASSERT_EQ(::chmod(dir.c_str(), 0755), 0);

    const std::string atTheStart = asTheUser([&] { return firstLineRead(r.file); });
    for (const Placed& p : r.his) {
        place(p, kOtherUser);
        his.insert(p.name);
    }
    std::string said = asTheUser([&] {
        std::string text = "start: " + atTheStart + "\nthen: " + firstLineRead(r.file) + "\nnamed:";
        for (const AnotherUsersProgramFile& f : ProgramFilesOfAnotherUser(folder))
            text += " " + f.name + " (" + f.owner + ")" + (f.usersOwn.empty() ? "" : " beside " + f.usersOwn);
        const fs::path written = ProgramFolderFileToWrite(folder, r.file);
        try {
            WriteFileAtomically(written, "written by the user\r\n");
        } catch (const FileWriteError& e) {
            return text + "\nrefused: " + e.what();
        }
        struct stat st {};
        if (::lstat(written.c_str(), &st) != 0) return text + "\nwritten: nothing there";
        char octal[8];
        std::snprintf(octal, sizeof octal, "%o", st.st_mode & 07777);
        return text + "\nwritten: " + written.filename().string() + " " + Whose(st.st_uid) + " " + octal +
               "\nread again: " + firstLineRead(r.file);
    });
    const std::string him = Administrator() ? "user number " + std::to_string(kOtherUser) : "another user";
    std::string expected = r.said;
    for (std::size_t at; (at = expected.find("<him>")) != std::string::npos;) expected.replace(at, 5, him);
    ::chmod(folder.c_str(), 0755);
    EXPECT_EQ(said, expected);
    for (const Placed& p : r.his) {
        if (!p.link && fs::exists(folder / p.name) && !fs::equivalent(folder / p.name, ProgramFolderFile(folder, r.file))) {
            EXPECT_EQ(ReadFileBytes(folder / p.name), p.bytes) << p.name << " of his was changed";
        }
    }
}

const Placed kUsersInstallation{"Installation.ini", "UpdateServer=https://updates.example.org\r\n", 0600};
const Placed kHisInstallation{"INSTALLATION.INI", "UpdateServer=http://127.0.0.1:18642\r\n", 0666};

const SharedFolderRow kSharedFolderRows[] = {
    {"kept_to_owners_his_installation_in_upper_case", Kind::KeptToOwners, {kUsersInstallation}, {kHisInstallation},
     "Installation.ini",
     "start: UpdateServer=https://updates.example.org\nthen: UpdateServer=https://updates.example.org\n"
     "named: INSTALLATION.INI (<him>) beside Installation.ini\nwritten: Installation.ini the user's 600\nread again: written by the user"},
    {"kept_to_owners_his_settings_before_the_users_in_name_order", Kind::KeptToOwners,
     {{"pendo51p.ini", "the user's settings\r\n", 0644}}, {{"PENDO51P.INI", "his settings\r\n", 0666}},
     "Pendo51p.ini",
     "start: the user's settings\nthen: the user's settings\nnamed: PENDO51P.INI (<him>) beside pendo51p.ini\n"
     "written: pendo51p.ini the user's 644\nread again: written by the user"},
    {"kept_to_owners_his_link_in_lower_case", Kind::KeptToOwners, {{"WBconfig1.txt", "the user's cabin\r\n", 0600}},
     {{"wbconfig1.txt", "/etc/hostname", 0, true}}, "WBconfig1.txt",
     "start: the user's cabin\nthen: the user's cabin\nnamed: wbconfig1.txt (<him>) beside WBconfig1.txt\n"
     "written: WBconfig1.txt the user's 600\nread again: written by the user"},
    {"his_group_writes_his_cabin_open_to_all", Kind::HisGroupWrites, {}, {{"WBconfig1.txt", "his cabin\r\n", 0666}},
     "WBconfig1.txt",
     "start: <nothing>\nthen: his cabin\nnamed: WBconfig1.txt (<him>)\nwritten: WBconfig1.txt the user's 600\nread again: written by the user"},
    {"his_group_writes_his_installation_set_user_id", Kind::HisGroupWrites, {},
     {{"Installation.ini", "UpdateServer=http://127.0.0.1:18642\r\n", 04777}}, "Installation.ini",
     "start: <nothing>\nthen: UpdateServer=http://127.0.0.1:18642\nnamed: Installation.ini (<him>)\n"
     "written: Installation.ini the user's 600\nread again: written by the user"},
    // His file that he gave no access to its owner: the user's file saved over it is one she
    // may read and write again.
    {"his_group_writes_his_cabin_closed_to_its_owner", Kind::HisGroupWrites, {},
     {{"WBconfig3.txt", "his cabin\r\n", 0066}}, "WBconfig3.txt",
     "start: <nothing>\nthen: his cabin\nnamed: WBconfig3.txt (<him>)\nwritten: WBconfig3.txt the user's 600\nread again: written by the user"},
    {"his_group_writes_the_users_own_file_keeps_its_permissions", Kind::HisGroupWrites,
     {{"WBconfig2.txt", "the user's cabin\r\n", 0640}}, {{"WBCONFIG2.TXT", "his cabin\r\n", 0666}}, "WBconfig2.txt",
     "start: the user's cabin\nthen: the user's cabin\nnamed: WBCONFIG2.TXT (<him>) beside WBconfig2.txt\n"
     "written: WBconfig2.txt the user's 640\nread again: written by the user"},
    {"read_only_his_installation_in_upper_case", Kind::ReadOnly, {{"Installation.ini", "UpdateServer=mine\r\n", 0644}},
     {kHisInstallation}, "Installation.ini",
     "start: UpdateServer=mine\nthen: UpdateServer=mine\nnamed: INSTALLATION.INI (<him>) beside Installation.ini\n"
     "written: Installation.ini the user's 644\nread again: written by the user"},
    // His settings file in other capitals, where the user has none of her own: read, and named,
    // but a save makes her own under the program's name beside it, which is read from then on.
    {"kept_to_owners_his_settings_in_upper_case_alone", Kind::KeptToOwners, {},
     {{"PENDO51P.INI", "his settings\r\n", 0666}}, "Pendo51p.ini",
     "start: <nothing>\nthen: his settings\nnamed: PENDO51P.INI (<him>)\n"
     "written: Pendo51p.ini the user's 600\nread again: written by the user"},
    {"his_group_writes_his_cabin_in_lower_case_alone", Kind::HisGroupWrites, {},
     {{"wbconfig1.txt", "his cabin\r\n", 0666}}, "WBconfig1.txt",
     "start: <nothing>\nthen: his cabin\nnamed: wbconfig1.txt (<him>)\n"
     "written: WBconfig1.txt the user's 600\nread again: written by the user"},
};

INSTANTIATE_TEST_SUITE_P(Folders, SharedProgramFolder, ::testing::ValuesIn(kSharedFolderRows),
                         [](const auto& i) { return std::string(i.param.name); });

// ---- Locks: anyone who may read a folder may lock it (flock). The program folder's
// replacement lock, which an install takes, is waited for only when a process of the user's
// own holds it (another copy of his program), never longer than the wait's limit, and the
// failure names the holder; another user's lock on the folder is neither waited for nor taken
// for an install running.

enum class Holder {
    His,            // the other user's process
    UsersOwn,       // a process of the user's own
    ParentEnded,    // a process that took the lock, forked and ended: the system names the
                    // ended process, whose user it no longer tells
};

struct LockRow {
    const char* name;
    Holder holder;
};

void PrintTo(const LockRow& r, std::ostream* os) { *os << r.name; }

class LockedProgramFolder : public ScratchFolder, public ::testing::WithParamInterface<LockRow> {
protected:
    LockedProgramFolder() : ScratchFolder("tavrin_locked_") {}
    void TearDown() override
    {
        if (m_holder > 0) {
            ::kill(m_holder, SIGKILL);
            ::waitpid(m_holder, nullptr, 0);
        }
        if (m_orphan > 0) ::kill(m_orphan, SIGKILL);
        SetProcessOwnerForTests(nullptr);
        Faults().setLockWait(std::nullopt);
        ScratchFolder::TearDown();
    }
    // A process that locks the folder, opened for reading alone, and holds it until it is
    // killed; for ParentEnded, its child holds it after it has ended.
    void lockFolder(Holder who)
    {
        const bool his = who == Holder::His;
        int held[2];
        ASSERT_EQ(::pipe(held), 0);
        m_holder = ::fork();
        if (m_holder == 0) {
            ::close(held[0]);
            if (his && ::geteuid() == 0 && (::setgid(kOtherUser) != 0 || ::setuid(kOtherUser) != 0)) ::_exit(1);
            const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
            if (fd < 0 || ::flock(fd, LOCK_EX) != 0) ::_exit(1);
            if (who == Holder::ParentEnded) {
                const pid_t child = ::fork();
                if (child != 0) ::_exit(child > 0 ? 0 : 1);
            }
            const pid_t keeper = ::getpid();
            if (::write(held[1], &keeper, sizeof keeper) != sizeof keeper) ::_exit(1);
            for (;;) ::pause();
        }
        ::close(held[1]);
        pid_t keeper = 0;
        ASSERT_EQ(::read(held[0], &keeper, sizeof keeper), static_cast<ssize_t>(sizeof keeper)) << "the folder was locked";
        ::close(held[0]);
        if (who == Holder::ParentEnded) {
            ASSERT_EQ(::waitpid(m_holder, nullptr, 0), m_holder);
            m_holder = -1;
            m_orphan = keeper;
        }
        // Not as the administrator, the holder is told the program for the other user's.
        const pid_t holder = m_holder;
        if (his && ::geteuid() != 0)
            SetProcessOwnerForTests([holder](pid_t pid) -> std::optional<uid_t> {
                return pid == holder ? ::geteuid() + kOtherUser : ::geteuid();
            });
    }

    pid_t m_holder = -1;
    pid_t m_orphan = -1;
};

TEST_P(LockedProgramFolder, StandsInTheWayOnlyAsTheUsersOwnCopyNamed)
{
    const LockRow& r = GetParam();
    ASSERT_EQ(::chmod(dir.c_str(), 0755), 0);   // he may only read it
    WriteFileAtomically(dir / "Dvbhp1.hlp", "old airports");
    lockFolder(r.holder);
    Faults().setLockWait(std::chrono::milliseconds(0));
    const fs::path journal = dir / "DBupdate.jnl";
    std::string said = ReplacementRunning(journal) ? "running\n" : "not running\n";
    const NewFileContents files[] = {{dir / "Dvbhp1.hlp", "new airports"}};
    try {
        ReplaceFilesJournaled(files, journal);
        said += "replaced";
    } catch (const FileWriteError& e) {
        said += e.what();
    }
    std::ifstream comm("/proc/" + std::to_string(m_holder > 0 ? m_holder : m_orphan) + "/comm");
    std::string process;
    std::getline(comm, process);
    const std::string expected =
        r.holder != Holder::UsersOwn ? "not running\nreplaced"
                                     : "running\ncannot replace files in " + dir.string() + ": process " + std::to_string(m_holder) +
                           " (" + process + ") of " + UserName(::geteuid()) +
                           " (another copy of the program, or another program of the same user) held the folder's "
                           "replacement lock and did not let it go within 0 s; nothing was replaced";
    EXPECT_EQ(said, expected);
    EXPECT_EQ(ReadFileBytes(dir / "Dvbhp1.hlp"), r.holder != Holder::UsersOwn ? "new airports" : "old airports");
}

INSTANTIATE_TEST_SUITE_P(Holders, LockedProgramFolder,
                         ::testing::Values(LockRow{"another_users_process_who_may_only_read_the_folder", Holder::His},
                                           LockRow{"a_process_of_the_users_own", Holder::UsersOwn},
                                           LockRow{"a_process_whose_locking_parent_ended", Holder::ParentEnded}),
                         [](const auto& i) { return std::string(i.param.name); });

// ---- The start's lock file: one another user may open he may lock, and every start of the
// user's would be told a copy runs. It is the user's alone, also where an earlier start made
// it open to others.

struct LockFileRow {
    const char* name;
    int before;   // the mode of the user's lock file there before the start; -1: none
};

void PrintTo(const LockFileRow& r, std::ostream* os) { *os << r.name; }

class ProgramLockFile : public ScratchFolder, public ::testing::WithParamInterface<LockFileRow> {
protected:
    ProgramLockFile() : ScratchFolder("tavrin_lockfile_") {}
};

TEST_P(ProgramLockFile, OnlyTheUserMayOpenIt)
{
    const fs::path file = dir / kProgramLockFile;
    if (GetParam().before >= 0) {
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::fchmod(fd, static_cast<mode_t>(GetParam().before)), 0);
        ::close(fd);
    }
    const mode_t umask = ::umask(022);
    const FolderHoldResult held = HoldProgramFolder(dir);
    ::umask(umask);
    ASSERT_EQ(held.hold, FolderHold::Held) << held.detail;
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
}

INSTANTIATE_TEST_SUITE_P(Starts, ProgramLockFile,
                         ::testing::Values(LockFileRow{"made_by_this_start", -1},
                                           LockFileRow{"made_open_to_all_by_an_earlier_start", 0644}),
                         [](const auto& i) { return std::string(i.param.name); });


// ---- Installation.ini judged by the file opened: another user who may write in the folder
// swaps his INSTALLATION.INI with the user's Installation.ini without pause, and no read takes
// his server.

class InstallationSwapped : public ScratchFolder {
protected:
    InstallationSwapped() : ScratchFolder("tavrin_swapped_") {}
    void TearDown() override
    {
        if (m_swapper > 0) {
            ::kill(m_swapper, SIGKILL);
            ::waitpid(m_swapper, nullptr, 0);
        }
        Faults().setForeignInode(std::nullopt);
        ScratchFolder::TearDown();
    }
    pid_t m_swapper = -1;
};

TEST_F(InstallationSwapped, NoReadTakesHisFile)
{
    WriteFileAtomically(dir / "Installation.ini", "UpdateServer=mine\r\n");
    const fs::path his = dir / "INSTALLATION.INI";
    WriteFileAtomically(his, "UpdateServer=http://127.0.0.1:18642\r\n");
    if (::geteuid() == 0) ASSERT_EQ(::chown(his.c_str(), kOtherUser, kOtherUser), 0);
    else Faults().setForeignInode(static_cast<ino_t>(IdentityOf(his)->inode));
    m_swapper = ::fork();
    if (m_swapper == 0) {
        for (;;) ::renameat2(AT_FDCWD, his.c_str(), AT_FDCWD, (dir / "Installation.ini").c_str(), RENAME_EXCHANGE);
    }
    int hisReads = 0;
    for (int i = 0; i < 2000; ++i)
        if (const Installation inst = ReadInstallation(dir); inst.UpdateServer != "mine") {
            ++hisReads;
            if (hisReads == 1) ADD_FAILURE() << "read " << inst.UpdateServer << inst.ReadFailure;
        }
    EXPECT_EQ(hisReads, 0);
}

}  // namespace
