// Files under the file system's faults: read errors, a full disk, a second running copy of
// the program, permissions and symbolic links.
#include "core/storage/atomicfile.h"
#include "core/installation.h"
#include "core/storage/system_words.h"
#include "tests/core/scratch_folder.h"
#include "tests/support/faulty_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <grp.h>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Reading /proc/self/mem from its start fails with an input/output error, as a scratched
// CD or a failing disk does; a link to it stands in for such a file.
constexpr const char* kReadsWithIOError = "/proc/self/mem";

class AtomicFile : public ScratchFolder {
protected:
    AtomicFile() : ScratchFolder("tavrin_atomic_") {}
    std::string read(const char* name) const { return ReadFileBytes(dir / name).value_or("<unreadable>"); }
    static unsigned modeOf(const fs::path& p)
    {
        struct stat st {};
        ::stat(p.c_str(), &st);
        return st.st_mode & 07777;
    }
};

TEST_F(AtomicFile, WriteReplacesTheWholeFile)
{
    const fs::path f = dir / "Pendo51p.ini";
    WriteFileAtomically(f, "old contents that are longer\r\n");
    WriteFileAtomically(f, "new\r\n");
    EXPECT_EQ(read("Pendo51p.ini"), "new\r\n");
    EXPECT_EQ(names(), std::vector<std::string>{"Pendo51p.ini"}) << "no temporary file left";
}

TEST_F(AtomicFile, FailedWriteLeavesTheOldFile)
{
    const fs::path f = dir / "Pendo51p.ini";
    WriteFileAtomically(f, "old\r\n");
    Faults().setDiskSpace(2);  // the disk fills up while the new contents are written
    EXPECT_THROW(WriteFileAtomically(f, "new\r\n"), FileWriteError);
    EXPECT_EQ(read("Pendo51p.ini"), "old\r\n");
    EXPECT_EQ(names(), std::vector<std::string>{"Pendo51p.ini"});
}

TEST_F(AtomicFile, FilesThatCannotBeReadGiveNothing)
{
    fs::create_symlink(kReadsWithIOError, dir / "scratched.txt");
    fs::create_directory(dir / "folder.txt");
    EXPECT_FALSE(ReadFileBytes(dir / "scratched.txt")) << "a read error of the disk";
    EXPECT_FALSE(ReadFileBytes(dir / "folder.txt"));
    EXPECT_FALSE(ReadFileBytes(dir / "missing.txt"));
}

TEST_F(AtomicFile, ReadsEveryByteOfALargeFile)
{
    std::string bytes(200000, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
    WriteFileAtomically(dir / "big.bin", bytes);
    EXPECT_EQ(ReadFileBytes(dir / "big.bin"), bytes);
}

TEST_F(AtomicFile, AnUnreadableInstallationFileGivesNoSettings)
{
    fs::create_symlink(kReadsWithIOError, dir / InstallationFileName);
    EXPECT_EQ(ReadInstallation(dir).UpdateServer, "");
}

TEST_F(AtomicFile, AnotherCopysTemporaryFileIsLeftAlone)
{
    // A second running copy writing the same file has its own temporary file; this write
    // must neither truncate it nor rename it into place.
    WriteFileAtomically(dir / "Pendo51p.ini", "old\r\n");
    WriteFileAtomically(dir / "Pendo51p.ini.tmp", "half written by the other copy");
    WriteFileAtomically(dir / "Pendo51p.ini", "new\r\n");
    EXPECT_EQ(read("Pendo51p.ini"), "new\r\n");
    EXPECT_EQ(read("Pendo51p.ini.tmp"), "half written by the other copy");
    EXPECT_EQ(names(), (std::vector<std::string>{"Pendo51p.ini", "Pendo51p.ini.tmp"})) << "nothing left behind";
}

TEST_F(AtomicFile, TheOldFilesPermissionsAreKept)
{
    const fs::path f = dir / "WBconfig1.txt";
    WriteFileAtomically(f, "old\r\n");
    const mode_t mask = ::umask(022);
    ::umask(mask);
    EXPECT_EQ(modeOf(f), 0666u & ~mask) << "a new file as the folder's defaults make it";
    for (const unsigned mode : {0600u, 0640u, 0604u}) {
        fs::permissions(f, static_cast<fs::perms>(mode));
        WriteFileAtomically(f, "new\r\n");
        EXPECT_EQ(modeOf(f), mode);
    }
    // A read-only file is written only by the one user whom its mode does not bind; for
    // everybody else it is refused and stays as it was, mode and all.
    WriteFileAtomically(f, "old\r\n");
    fs::permissions(f, static_cast<fs::perms>(0444u));
    if (::geteuid() == 0) {
        WriteFileAtomically(f, "new\r\n");
        EXPECT_EQ(read("WBconfig1.txt"), "new\r\n");
    } else {
        EXPECT_THROW(WriteFileAtomically(f, "new\r\n"), FileWriteError);
        EXPECT_EQ(read("WBconfig1.txt"), "old\r\n");
    }
    EXPECT_EQ(modeOf(f), 0444u);
}

TEST_F(AtomicFile, ALinkIsWrittenThroughToItsFile)
{
    fs::create_directory(dir / "real");
    WriteFileAtomically(dir / "real" / "Pendo51p.ini", "old\r\n");
    fs::create_symlink("real/Pendo51p.ini", dir / "first");
    fs::create_symlink("first", dir / "Pendo51p.ini");   // a link to a link
    WriteFileAtomically(dir / "Pendo51p.ini", "new\r\n");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir / "Pendo51p.ini")));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir / "first")));
    EXPECT_EQ(read("real/Pendo51p.ini"), "new\r\n");

    fs::create_symlink("real/new.txt", dir / "dangling");
    WriteFileAtomically(dir / "dangling", "made\r\n");
    EXPECT_EQ(read("real/new.txt"), "made\r\n");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir / "dangling")));
}

struct FullDiskCase {
    const char* name;
    std::uintmax_t space;   // bytes the disk still takes
};

void PrintTo(const FullDiskCase& c, std::ostream* os) { *os << c.name; }

class FilesTogetherOnAFullDisk : public AtomicFile, public ::testing::WithParamInterface<FullDiskCase> {};

// Three files of 10, 20 and 30 bytes.
TEST_P(FilesTogetherOnAFullDisk, ReplaceNoneOfThem)
{
    for (const char* n : {"a", "b", "c"}) WriteFileAtomically(dir / n, std::string("old ") + n);
    const std::string a(10, 'A'), b(20, 'B'), c(30, 'C');
    const NewFileContents files[] = {{dir / "a", a}, {dir / "b", b}, {dir / "c", c}};
    Faults().setDiskSpace(GetParam().space);
    EXPECT_THROW(ReplaceFilesTogether(files), FileWriteError);
    EXPECT_EQ(read("a"), "old a");
    EXPECT_EQ(read("b"), "old b");
    EXPECT_EQ(read("c"), "old c");
    EXPECT_EQ(names(), (std::vector<std::string>{"a", "b", "c"})) << "no temporary file left behind";
}

INSTANTIATE_TEST_SUITE_P(Space, FilesTogetherOnAFullDisk,
                         ::testing::Values(FullDiskCase{"full_before_the_first", 0},
                                           FullDiskCase{"full_inside_the_second", 15},
                                           FullDiskCase{"room_for_all_but_the_last_byte", 59}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(AtomicFile, FilesTogetherAllReplacedWhenThereIsRoom)
{
    WriteFileAtomically(dir / "a", "old a");
    const NewFileContents files[] = {{dir / "a", "new a"}, {dir / "b", "new b"}};
    Faults().setDiskSpace(10);
    ReplaceFilesTogether(files);
    EXPECT_EQ(read("a"), "new a");
    EXPECT_EQ(read("b"), "new b");
    EXPECT_EQ(names(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(AtomicFile, AFolderWhereALaterFileBelongsReplacesNothing)
{
    WriteFileAtomically(dir / "a", "old a");
    fs::create_directory(dir / "b");
    const NewFileContents files[] = {{dir / "a", "new a"}, {dir / "b", "new b"}};
    EXPECT_THROW(ReplaceFilesTogether(files), FileWriteError);
    EXPECT_EQ(read("a"), "old a");
    EXPECT_TRUE(fs::is_directory(dir / "b"));
    EXPECT_EQ(names(), (std::vector<std::string>{"a", "b"}));
}

// ---- A folder that takes no temporary file

struct NoTemporary {
    const char* name;
    int createFails;      // errno of making the temporary beside the file
    int fileFails;        // errno of opening the file itself for writing; 0: it may be written
    long long space;      // bytes the disk still takes; -1: the disk's own room
    const char* newText;  // shorter or longer than the old one
    bool written;         // else refused with the old file whole
};

void PrintTo(const NoTemporary& r, std::ostream* os) { *os << r.name; }

class FolderTakesNoTemporary : public AtomicFile, public ::testing::WithParamInterface<NoTemporary> {
protected:
    void TearDown() override
    {
        Faults().setStepHook(nullptr);
        AtomicFile::TearDown();
    }
};

TEST_P(FolderTakesNoTemporary, AFileThatMayBeWrittenIsWrittenInPlace)
{
    const NoTemporary& r = GetParam();
    const fs::path f = dir / "Pendo51p.ini";
    const std::string old = "old settings, a line of some length\r\n";
    WriteFileAtomically(f, old);
    fs::permissions(f, static_cast<fs::perms>(0640));
    struct stat before {};
    ASSERT_EQ(::stat(f.c_str(), &before), 0);
    Faults().setStepHook([&](FileStep step, const fs::path& p) {
        if (step == FileStep::Create) return r.createFails;
        if (step == FileStep::Write && p == f) return r.fileFails;
        return 0;
    });
    if (r.space >= 0) Faults().setDiskSpace(static_cast<std::uintmax_t>(r.space));

    if (r.written) {
        ASSERT_NO_THROW(WriteFileAtomically(f, r.newText));
        EXPECT_EQ(read("Pendo51p.ini"), r.newText);
        struct stat after {};
        ASSERT_EQ(::stat(f.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino) << "the same file, written in place";
        EXPECT_EQ(after.st_mode & 07777, 0640u);
    } else {
        try {
            WriteFileAtomically(f, r.newText);
            FAIL() << "written";
        } catch (const FileWriteError& e) {
            const int said = r.space >= 0 ? ENOSPC : r.fileFails;
            EXPECT_NE(std::string(e.what()).find(SystemWords(said)), std::string::npos) << e.what();
        }
        EXPECT_EQ(read("Pendo51p.ini"), old) << "the old file whole";
    }
    EXPECT_EQ(names(), std::vector<std::string>{"Pendo51p.ini"}) << "nothing left beside it";
}

INSTANTIATE_TEST_SUITE_P(
    InPlace, FolderTakesNoTemporary,
    ::testing::Values(NoTemporary{"folder_of_another_user", EACCES, 0, -1, "new\r\n", true},
                      NoTemporary{"folder_that_forbids_new_files", EPERM, 0, -1, "new\r\n", true},
                      NoTemporary{"longer_text", EACCES, 0, -1,
                                  "new settings, a line of some length and then some more\r\n", true},
                      NoTemporary{"read_only_file_system", EROFS, EROFS, -1, "new\r\n", false},
                      NoTemporary{"file_the_user_may_not_write", EACCES, EACCES, -1, "new\r\n", false},
                      NoTemporary{"disk_without_room_for_the_longer_text", EACCES, 0, 5,
                                  "new settings, a line of some length and then some more\r\n", false},
                      NoTemporary{"shorter_text_needs_no_room", EACCES, 0, 0, "new\r\n", true}),
    [](const auto& i) { return std::string(i.param.name); });

// ---- A folder that takes the temporary file but refuses its rename
//
// A folder where others may write, that lets only a file's owner replace it (its sticky bit
// set), and a file of another user that the user may write: the temporary file is made, its
// rename refused. A plain write would work, and the file is written in place; a rename that
// fails for another reason is an error that keeps its code.
struct RefusedRename {
    const char* name;
    int error;
    bool written;
};

void PrintTo(const RefusedRename& r, std::ostream* os) { *os << r.name; }

class RenameIsRefused : public AtomicFile, public ::testing::WithParamInterface<RefusedRename> {
protected:
    void TearDown() override
    {
        Faults().setStepHook(nullptr);
        AtomicFile::TearDown();
    }
};

TEST_P(RenameIsRefused, WritesInPlaceWhereAPlainWriteWouldWorkElseKeepsTheCode)
{
    const RefusedRename& r = GetParam();
    const fs::path f = dir / "WBconfig1.txt";
    WriteFileAtomically(f, "old cabin\r\n");
    struct stat before {};
    ASSERT_EQ(::stat(f.c_str(), &before), 0);
    int renames = 0;
    Faults().setStepHook([&](FileStep step, const fs::path&) {
        if (step != FileStep::Rename) return 0;
        ++renames;
        return r.error;
    });
    std::optional<FileWriteError> error;
    try {
        WriteFileAtomically(f, "new cabin, a longer line\r\n");
    } catch (const FileWriteError& e) {
        error = e;
    }
    Faults().setStepHook(nullptr);
    EXPECT_EQ(renames, 1);
    struct stat after {};
    ASSERT_EQ(::stat(f.c_str(), &after), 0);
    if (r.written) {
        EXPECT_FALSE(error) << error->what();
        EXPECT_EQ(read("WBconfig1.txt"), "new cabin, a longer line\r\n");
        EXPECT_EQ(after.st_ino, before.st_ino) << "written in place";
    } else {
        ASSERT_TRUE(error);
        EXPECT_EQ(std::string(error->what()), "cannot replace " + f.string() + ": " + SystemWords(r.error));
        EXPECT_EQ(error->code(), r.error);
        EXPECT_EQ(read("WBconfig1.txt"), "old cabin\r\n");
    }
    EXPECT_EQ(names(), std::vector<std::string>{"WBconfig1.txt"}) << "no temporary left";
}

INSTANTIATE_TEST_SUITE_P(Errors, RenameIsRefused,
                         ::testing::Values(RefusedRename{"NotPermitted", EPERM, true},
                                           RefusedRename{"AccessDenied", EACCES, true},
                                           RefusedRename{"InputOutputError", EIO, false}),
                         [](const auto& i) { return std::string(i.param.name); });

// The same with the file system's own rule: a folder of the administrator's with its sticky
// bit, anyone may write in; a file in it of the administrator's that anyone may write. The
// write runs in a child process that gives up the administrator's rights.
TEST_F(AtomicFile, AFileInAStickyFolderThatTheUserMayWriteIsWritten)
{
    if (::geteuid() != 0) GTEST_SKIP() << "needs to switch users";
    constexpr uid_t kNobody = 65534;
    fs::permissions(dir, static_cast<fs::perms>(01777));
    const fs::path f = dir / "Report.txt";
    WriteFileAtomically(f, "old report\r\n");
    fs::permissions(f, static_cast<fs::perms>(0666));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(3);
        const fs::path temp = dir / "Report.txt.mine";
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
        if (fd < 0) ::_exit(5);
        ::close(fd);
        const bool renameRefused = ::rename(temp.c_str(), f.c_str()) != 0 && errno == EPERM;
        ::unlink(temp.c_str());
        if (!renameRefused) ::_exit(6);
        try {
            WriteFileAtomically(f, "new report\r\n");
        } catch (const FileWriteError&) {
            ::_exit(4);
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_NE(WEXITSTATUS(status), 3) << "could not become another user";
    ASSERT_NE(WEXITSTATUS(status), 5) << "the folder took no file";
    ASSERT_NE(WEXITSTATUS(status), 6) << "the folder did not refuse the rename";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "refused";
    EXPECT_EQ(read("Report.txt"), "new report\r\n");
    EXPECT_EQ(names(), std::vector<std::string>{"Report.txt"});
}

// ---- A write in place that fails at one of its steps
//
// The folder takes no temporary file, so the settings file is written in place; the file
// system takes 16 bytes a write. Whatever step fails, the old bytes are written back and
// the file is read back before it is said to be as it was; when that fails too, the error
// says what the file holds.
// MarkedOld: the old text under the mark of a write in place, which no reader takes for whole.
enum class Holds { Old, New, MarkedOld };

struct InPlaceFault {
    const char* name;
    FileStep step;
    int nth;                  // the nth such step on the file fails (from 1); 0: none
    int error;
    bool lasting;             // and every later such step on it
    bool reserveUnsupported;  // the file system cannot reserve room
    bool shorter;             // the new text is shorter than the old one, else longer
    Holds holds;
    const char* after;        // what the error says after "cannot write <file>: <reason>"
};

void PrintTo(const InPlaceFault& r, std::ostream* os) { *os << r.name; }

class InPlaceStepFails : public AtomicFile, public ::testing::WithParamInterface<InPlaceFault> {
protected:
    void TearDown() override
    {
        Faults().setStepHook(nullptr);
        Faults().setShortWrites(std::nullopt);
        AtomicFile::TearDown();
    }
};

TEST_P(InPlaceStepFails, PutsTheOldBytesBackOrSaysWhatTheFileHolds)
{
    const InPlaceFault& r = GetParam();
    const fs::path f = dir / "Pendo51p.ini";
    const std::string old = "#TRUE#\r\n#FALSE#\r\n1\r\n\"Takeoff\"\r\n#FALSE#\r\n10\r\n";
    const std::string text = r.shorter ? std::string("#TRUE#\r\n#TRUE#\r\n2\r\n")
                                       : "#TRUE#\r\n#TRUE#\r\n2\r\n\"Landing\"\r\n#FALSE#\r\n11\r\n" +
                                             std::string(40, 'x') + "\r\n";
    WriteFileAtomically(f, old);
    int seen = 0;
    bool failed = false;
    Faults().setStepHook([&](FileStep step, const fs::path& p) {
        if (step == FileStep::Create) return EACCES;   // the folder of another user
        if (p != f) return 0;
        if (step == FileStep::Reserve && r.reserveUnsupported) return EOPNOTSUPP;
        if (step != r.step || (++seen != r.nth && !(r.lasting && failed))) return 0;
        failed = true;
        return r.error;
    });
    Faults().setShortWrites(16);

    std::optional<FileWriteError> error;
    try {
        WriteFileAtomically(f, text);
    } catch (const FileWriteError& e) {
        error = e;
    }
    Faults().setStepHook(nullptr);
    Faults().setShortWrites(std::nullopt);
    EXPECT_EQ(failed, r.nth != 0) << "the step never came";
    const std::string held = r.holds == Holds::Old   ? old
                             : r.holds == Holds::New ? text
                                                     : kInPlaceWriteMark + old.substr(1);
    EXPECT_EQ(read("Pendo51p.ini"), held);
    EXPECT_EQ(fs::file_size(f), held.size()) << "no room reserved is left at its end";
    EXPECT_EQ(names(), std::vector<std::string>{"Pendo51p.ini"});
    if (r.nth == 0) {
        EXPECT_FALSE(error) << error->what();
        return;
    }
    ASSERT_TRUE(error) << "a failure reported as success";
    EXPECT_EQ(error->what(), "cannot write " + f.string() + ": " + SystemWords(r.error) + r.after);
    EXPECT_EQ(error->code(), r.error);
    EXPECT_EQ(error->fileKept(), *r.after == '\0') << "said to be as it was only when it reads back so";
}

constexpr const char* kKept = "";

const InPlaceFault kInPlaceFaults[] = {
    {"ShortWriteThenInputOutputError", FileStep::Write, 3, EIO, false, false, false, Holds::Old, kKept},
    {"FlushFails", FileStep::Flush, 1, EIO, false, false, false, Holds::Old, kKept},
    {"NoRoomToReserve", FileStep::Reserve, 1, ENOSPC, false, false, false, Holds::Old, kKept},
    {"QuotaReachedWhileReserving", FileStep::Reserve, 1, EDQUOT, false, false, false, Holds::Old, kKept},
    {"CutToTheShorterTextFails", FileStep::Truncate, 1, EIO, false, false, true, Holds::Old, kKept},
    {"ReadBackFails", FileStep::ReadBack, 1, EIO, false, false, false, Holds::Old, kKept},
    // A file system that cannot reserve room: written all the same, and a disk that fills up
    // during the write gets the old bytes back.
    {"FileSystemWithoutReservedRoom", FileStep::Write, 0, 0, false, true, false, Holds::New, kKept},
    {"DiskFullWithoutReservedRoom", FileStep::Write, 3, ENOSPC, false, true, false, Holds::Old, kKept},
    // The old bytes cannot be put back, or not be known to be back.
    {"WriteErrorThatLasts", FileStep::Write, 3, EIO, true, false, false, Holds::MarkedOld,
     "; its old contents could not be written back (Input/output error); it now holds neither its old nor its new "
     "contents"},
    {"FlushErrorThatLasts", FileStep::Flush, 1, EIO, true, false, false, Holds::MarkedOld,
     "; its old contents could not be written back (Input/output error); it now holds neither its old nor its new "
     "contents"},
    {"ReadErrorThatLasts", FileStep::ReadBack, 1, EIO, true, false, false, Holds::Old,
     "; it cannot be read back (Input/output error), so what it holds is not known"},
};

INSTANTIATE_TEST_SUITE_P(Steps, InPlaceStepFails, ::testing::ValuesIn(kInPlaceFaults),
                         [](const auto& i) { return std::string(i.param.name); });

// The same with the file system's own permissions: a folder of the administrator's that
// other users may only read, a file in it that they may write. The write runs in a child
// process that gives up the administrator's rights.
TEST_F(AtomicFile, AUserWhoMayWriteTheFileButNotItsFolderIsNotRefused)
{
    if (::geteuid() != 0) GTEST_SKIP() << "needs to switch users";
    constexpr uid_t kNobody = 65534;
    fs::permissions(dir, static_cast<fs::perms>(0755));
    const fs::path writable = dir / "WBconfig1.txt", readOnly = dir / "WBconfig2.txt";
    WriteFileAtomically(writable, "old cabin\r\n");
    WriteFileAtomically(readOnly, "old cabin\r\n");
    fs::permissions(writable, static_cast<fs::perms>(0666));
    fs::permissions(readOnly, static_cast<fs::perms>(0644));

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(3);
        int code = 0;
        try {
            WriteFileAtomically(writable, "new cabin\r\n");
        } catch (const FileWriteError&) {
            code |= 4;
        }
        try {
            WriteFileAtomically(readOnly, "new cabin\r\n");
            code |= 8;
        } catch (const FileWriteError& e) {
            if (std::string(e.what()).find(SystemWords(EACCES)) == std::string::npos) code |= 16;
        }
        ::_exit(code);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status) & 4, 0) << "the writable file was refused";
    EXPECT_EQ(WEXITSTATUS(status) & 8, 0) << "the read-only file was written";
    EXPECT_EQ(WEXITSTATUS(status) & 16, 0) << "refused with another reason than a plain write's";
    EXPECT_EQ(WEXITSTATUS(status) & 3, 0) << "could not become another user";
    EXPECT_EQ(read("WBconfig1.txt"), "new cabin\r\n");
    EXPECT_EQ(read("WBconfig2.txt"), "old cabin\r\n");
    EXPECT_EQ(names(), (std::vector<std::string>{"WBconfig1.txt", "WBconfig2.txt"}));
}

// ---- Files of the program that are no plain files

TEST_F(AtomicFile, APipeOrADeviceIsNoFileOfTheProgramAndIsRefusedAtOnce)
{
    // A pipe nobody writes: opening it to read would wait for a writer for good.
    ASSERT_EQ(::mkfifo((dir / "Pendo51p.ini").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", dir / "WBconfig1.txt");
    fs::create_symlink("/dev/null", dir / "WBconfig2.txt");
    WriteFileAtomically(dir / "WBconfig3.txt", "cabin\r\n");
    EXPECT_FALSE(ReadPlainFileBytes(dir / "Pendo51p.ini"));
    EXPECT_FALSE(ReadPlainFileBytes(dir / "WBconfig1.txt"));
    EXPECT_FALSE(ReadPlainFileBytes(dir / "WBconfig2.txt"));
    EXPECT_EQ(ReadPlainFileBytes(dir / "WBconfig3.txt"), "cabin\r\n");
    fs::create_symlink(kReadsWithIOError, dir / "scratched.txt");
    EXPECT_FALSE(ReadPlainFileBytes(dir / "scratched.txt")) << "a read error of the disk";
}

}  // namespace

namespace {

// ---- Whether a write would be refused, found without writing

enum class Refuser { Nothing, ReadOnlyDrive, FolderTakesNoNewFile, ReadOnlyFile, FullDisk };

struct RefusalRow {
    const char* name;
    bool fileThere;
    Refuser refuser;
};
void PrintTo(const RefusalRow& r, std::ostream* os) { *os << r.name; }

class WriteRefusalProbe : public AtomicFile, public ::testing::WithParamInterface<RefusalRow> {
protected:
    void TearDown() override
    {
        Faults().setStepHook(nullptr);
        AtomicFile::TearDown();
    }
};

// The probe says a write is refused exactly when the write itself is refused by the drive
// or the rights, for the user running it; a write that fails on the way is no refusal.
TEST_P(WriteRefusalProbe, AgreesWithTheWrite)
{
    const RefusalRow& r = GetParam();
    const fs::path f = dir / "Pendo51p.ini";
    if (r.fileThere) WriteFileAtomically(f, "old\r\n");
    switch (r.refuser) {
    case Refuser::Nothing: break;
    case Refuser::ReadOnlyDrive:
        Faults().setStepHook([](FileStep step, const fs::path&) {
            return step == FileStep::Create || step == FileStep::Write ? EROFS : 0;
        });
        break;
    case Refuser::FolderTakesNoNewFile:
        Faults().setStepHook([](FileStep step, const fs::path&) { return step == FileStep::Create ? EACCES : 0; });
        break;
    case Refuser::ReadOnlyFile: fs::permissions(f, fs::perms::owner_read | fs::perms::group_read); break;
    case Refuser::FullDisk: Faults().setDiskSpace(2); break;
    }

    const int refusal = WriteRefusal(f);
    bool refused = false, failed = false;
    try {
        WriteFileAtomically(f, "new contents\r\n");
    } catch (const FileWriteError& e) {
        failed = true;
        refused = e.writeRefused();
    }
    EXPECT_EQ(refusal != 0, refused) << "probe " << refusal << ", write " << (failed ? "failed" : "written");
    if (r.refuser == Refuser::FullDisk) {
        EXPECT_TRUE(failed && !refused);
    }
    if (r.refuser == Refuser::ReadOnlyDrive) {
        EXPECT_EQ(refusal, EROFS);
    }
    if (r.refuser == Refuser::Nothing) {
        EXPECT_EQ(refusal, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WriteRefusalProbe,
    ::testing::Values(RefusalRow{"writable_file", true, Refuser::Nothing},
                      RefusalRow{"new_file_in_a_writable_folder", false, Refuser::Nothing},
                      RefusalRow{"read_only_drive_file_there", true, Refuser::ReadOnlyDrive},
                      RefusalRow{"read_only_drive_new_file", false, Refuser::ReadOnlyDrive},
                      RefusalRow{"folder_takes_no_new_file_file_there", true, Refuser::FolderTakesNoNewFile},
                      RefusalRow{"folder_takes_no_new_file_new_file", false, Refuser::FolderTakesNoNewFile},
                      RefusalRow{"read_only_file_for_the_user_running", true, Refuser::ReadOnlyFile},
                      RefusalRow{"full_disk", true, Refuser::FullDisk}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
