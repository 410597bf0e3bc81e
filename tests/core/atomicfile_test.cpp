// Files under the file system's faults: read errors, a full disk, a second running copy of
// the program, permissions and symbolic links.
#include "core/atomicfile.h"
#include "core/installation.h"
#include "tests/core/scratch_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sys/stat.h>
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
    SetDiskSpaceForTests(2);  // the disk fills up while the new contents are written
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
    for (const unsigned mode : {0600u, 0640u, 0444u}) {
        fs::permissions(f, static_cast<fs::perms>(mode));
        WriteFileAtomically(f, "new\r\n");
        EXPECT_EQ(modeOf(f), mode);
    }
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
    SetDiskSpaceForTests(GetParam().space);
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
    SetDiskSpaceForTests(10);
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

}  // namespace
