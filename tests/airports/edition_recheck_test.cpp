// The check of the installed pair against its stamp is kept while both files' device,
// inode, size and time and the stamp's figures stay as they were, and made again at the
// first use after any of them changes; start-up and the search share what it found. The
// record split and the hashing behind the figures are checked against their definition.
#include "airports/airport_reader.h"
#include "airports/edition_check.h"
#include "core/storage/atomicfile.h"
#include "core/storage/sha256.h"
#include "edition_stamp.h"
#include "tests/core/scratch_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>

namespace fs = std::filesystem;
using airports::DatabaseFault;
using airports::InstalledEdition;

namespace {

constexpr std::int64_t kSecond = 1'000'000'000;
// The time the memos of these tests take for now.
constexpr std::int64_t kNow = 1'800'000'000 * kSecond;

const fs::path kFixture = fs::path(TAVRIN_SOURCE_DIR) / "tests" / "fixtures" / "airports";
std::string FixtureBytes(const char* name) { return ReadFileBytes(kFixture / name).value(); }

void SetTime(const fs::path& file, std::int64_t ns)
{
    const timespec t{static_cast<time_t>(ns / kSecond), static_cast<long>(ns % kSecond)};
    const timespec times[2] = {t, t};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
}

std::int64_t TimeOf(const fs::path& file) { return IdentityOf(file).value().modifiedNs; }

// Writes over the file where it stands: the same inode.
void WriteInPlace(const fs::path& file, const std::string& bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// The file's bytes with one byte changed: damaged, the same size.
std::string Damaged(std::string bytes)
{
    bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] + 1);
    return bytes;
}

class InstalledPairFolder : public ScratchFolder {
protected:
    InstalledPairFolder() : ScratchFolder("tavrin_recheck_") {}
    void SetUp() override
    {
        ScratchFolder::SetUp();
        WriteFileAtomically(dir / "Dvbhp1.hlp", FixtureBytes("Dvbhp1.hlp"));
        WriteFileAtomically(dir / "Dvbhp2.hlp", FixtureBytes("Dvbhp2.hlp"));
        WriteFileAtomically(dir / "DBdatumc.txt",
                            EditionStamp("20250101", FixtureBytes("Dvbhp1.hlp"), FixtureBytes("Dvbhp2.hlp")) + "\r\n");
    }
    // Both files written `age` before `now`.
    void Age(std::int64_t now, std::int64_t age)
    {
        SetTime(dir / "Dvbhp1.hlp", now - age);
        SetTime(dir / "Dvbhp2.hlp", now - age);
    }
    airports::EditionCheckMemo memo{[] { return kNow; }};
};

// ---- A change of what the check was made on

enum class Change { Unseen, Size, Time, Inode, Stamp };

struct ChangeRow {
    const char* name;
    const char* file;   // the database file changed
    Change change;
    bool stillWhole;
};

void PrintTo(const ChangeRow& r, std::ostream* os) { *os << r.name; }

class ChangedPair : public InstalledPairFolder, public ::testing::WithParamInterface<ChangeRow> {};

TEST_P(ChangedPair, IsCheckedAgainAtItsNextUse)
{
    const ChangeRow& r = GetParam();
    Age(kNow, 3600 * kSecond);
    ASSERT_EQ(memo.Check(dir), InstalledEdition::Whole);   // what start-up finds and keeps

    const fs::path file = dir / r.file;
    const std::int64_t time = TimeOf(file);
    const std::string bytes = ReadFileBytes(file).value();
    switch (r.change) {
    case Change::Unseen:
        WriteInPlace(file, Damaged(bytes));
        SetTime(file, time);
        break;
    case Change::Size:
        WriteInPlace(file, bytes + FirstLines(bytes, 1));
        SetTime(file, time);
        break;
    case Change::Time:
        WriteInPlace(file, Damaged(bytes));
        SetTime(file, time + kSecond / 1000);
        break;
    case Change::Inode:
        WriteFileAtomically(dir / "replacement", Damaged(bytes));
        SetTime(dir / "replacement", time);
        fs::rename(dir / "replacement", file);
        break;
    case Change::Stamp:
        WriteFileAtomically(dir / "DBdatumc.txt",
                            EditionStamp("20250101", FixtureBytes("Dvbhp1.hlp"), FirstLines(FixtureBytes("Dvbhp2.hlp"), 3)));
        break;
    }

    airports::AirportReader reader(dir, memo);
    EXPECT_EQ(reader.FirstSearch("KTST"), r.stillWhole ? DatabaseFault::None : DatabaseFault::EditionMismatch);
    EXPECT_EQ(memo.Check(dir), r.stillWhole ? InstalledEdition::Whole : InstalledEdition::Differs);
}

const ChangeRow kChanges[] = {
    // Proof that the pair is not hashed again: a change the check cannot see keeps its result.
    {"ChangeThatKeepsSizeTimeAndInode", "Dvbhp2.hlp", Change::Unseen, true},
    {"RunwayFileGrewKeepingItsTime", "Dvbhp2.hlp", Change::Size, false},
    {"RunwayFileWrittenAMillisecondLater", "Dvbhp2.hlp", Change::Time, false},
    {"RunwayFileReplacedKeepingSizeAndTime", "Dvbhp2.hlp", Change::Inode, false},
    {"AirportFileWrittenAMillisecondLater", "Dvbhp1.hlp", Change::Time, false},
    {"AirportFileReplacedKeepingSizeAndTime", "Dvbhp1.hlp", Change::Inode, false},
    {"StampOfAnotherEdition", "Dvbhp2.hlp", Change::Stamp, false},
};

INSTANTIATE_TEST_SUITE_P(Changes, ChangedPair, ::testing::ValuesIn(kChanges),
                         [](const auto& i) { return std::string(i.param.name); });

// ---- Files written too lately to be told apart by their time

struct AgeRow {
    const char* name;
    std::int64_t age;   // of both files when they are checked
    bool remembered;
};

void PrintTo(const AgeRow& r, std::ostream* os) { *os << r.name; }

class FileAge : public InstalledPairFolder, public ::testing::WithParamInterface<AgeRow> {};

// A file written again within its time's step keeps its time and size: only a check made on
// files older than any such step is kept.
TEST_P(FileAge, DecidesWhetherTheCheckIsKept)
{
    Age(kNow, GetParam().age);
    ASSERT_EQ(memo.Check(dir), InstalledEdition::Whole);
    const fs::path file = dir / "Dvbhp2.hlp";
    const std::int64_t time = TimeOf(file);
    WriteInPlace(file, Damaged(ReadFileBytes(file).value()));
    SetTime(file, time);
    EXPECT_EQ(memo.Check(dir), GetParam().remembered ? InstalledEdition::Whole : InstalledEdition::Differs);
}

const AgeRow kAges[] = {
    {"WrittenThreeSecondsAgo", 3 * kSecond, true},
    {"WrittenASecondAgo", kSecond, false},
    {"WrittenJustNow", 0, false},
    {"TimeInTheFuture", -3600 * kSecond, false},
};

INSTANTIATE_TEST_SUITE_P(Ages, FileAge, ::testing::ValuesIn(kAges),
                         [](const auto& i) { return std::string(i.param.name); });

// Start-up's check and the search go through the program's one memo: the search after
// start-up does not hash the pair again.
TEST_F(InstalledPairFolder, SearchUsesWhatStartUpFound)
{
    const std::int64_t now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                 std::chrono::system_clock::now().time_since_epoch())
                                 .count();
    Age(now, 3600 * kSecond);
    ASSERT_EQ(airports::CheckInstalledEdition(dir), InstalledEdition::Whole);
    const fs::path file = dir / "Dvbhp2.hlp";
    const std::int64_t time = TimeOf(file);
    WriteInPlace(file, Damaged(ReadFileBytes(file).value()));
    SetTime(file, time);
    airports::AirportReader reader(dir);
    EXPECT_EQ(reader.FirstSearch("KTST"), DatabaseFault::None);
}

// ---- The figures of a file, whatever its line ends and wherever they fall

// A record of `length` bytes, with bytes above 127 and 14 (the lowest that is not looked at
// twice), and for some seeds one byte below 14 that ends no line.
std::string Record(std::size_t length, std::size_t seed)
{
    static const char kBytes[] = {'A', '\xff', '\x0e', '\x80', 'z', ','};
    static const char kLow[] = {'\t', '\0', '\x0b', '\x0c'};
    std::string r;
    for (std::size_t i = 0; i < length; ++i) r += kBytes[(seed + i) % sizeof kBytes];
    if (seed % 3 == 0 && length > 0) r[seed % length] = kLow[seed % sizeof kLow];
    return r;
}

TEST(FileFigures, AreThoseOfTheRecordsEachEndedByCrLf)
{
    const char* const kLineEnds[] = {"\r\n", "\n", "\r", "\n\r", "\r\n\r\n", "\n\n\n", ""};
    for (std::size_t first = 1; first <= 17; ++first) {
        for (std::size_t second = 1; second <= 9; ++second) {
            for (const char* end1 : kLineEnds) {
                if (*end1 == '\0') continue;   // two records need a line end between them
                for (const char* end2 : kLineEnds) {
                    const std::string a = Record(first, second), b = Record(second, first);
                    const std::string file = a + end1 + b + end2;
                    SCOPED_TRACE(::testing::PrintToString(file));
                    const airports::FileFigures f = airports::FiguresOf(file);
                    EXPECT_EQ(f.records, 2u);
                    EXPECT_EQ(f.sha256, Sha256Hex(a + "\r\n" + b + "\r\n"));
                }
            }
        }
    }
    EXPECT_EQ(airports::FiguresOf("\r\n\n\r").records, 0u);
    EXPECT_EQ(airports::FiguresOf("\r\n\n\r").sha256, Sha256Hex(""));
}

}  // namespace
