// The installed database as the reader finds it: files that report no size or hold no
// record, files that cannot be read, and a pair of files that is not the edition its
// stamp describes (damaged, or the airports of one edition with the runways of another).
#include "airports/airport_reader.h"
#include "airports/dbupdate_files.h"
#include "airports/edition_check.h"
#include "core/atomicfile.h"
#include "edition_stamp.h"
#include "tests/support/pipe_watch.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;
using airports::DatabaseFault;
using airports::InstalledEdition;

namespace {

const fs::path kFixture = fs::path(TAVRIN_SOURCE_DIR) / "tests" / "fixtures" / "airports";

std::string FixtureBytes(const char* name) { return ReadFileBytes(kFixture / name).value(); }

class InstalledFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (char& c : name)
            if (c == '/') c = '_';
        folder = fs::temp_directory_path() / ("tavrin_installed_" + std::to_string(::getpid()) + "_" + name);
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    void put(const char* name, const std::string& bytes) { WriteFileAtomically(folder / name, bytes); }

    fs::path folder;
};

// ---- How a database file is given

enum class Given { Whole, Pipe, Empty, LineEndsOnly, ReadError };

struct SourceRow {
    const char* name;
    Given airports;
    Given runways;
    DatabaseFault fault;
};

void PrintTo(const SourceRow& r, std::ostream* os) { *os << r.name; }

class DatabaseFileSource : public InstalledFolder, public ::testing::WithParamInterface<SourceRow> {};

// A pipe in place of a database file is no file to read: it is refused as unreadable at
// once, never waited on for a writer.
TEST_P(DatabaseFileSource, IsReadToItsEndOrReportedUnreadable)
{
    const SourceRow& r = GetParam();
    std::vector<fs::path> pipes;
    for (const auto& [name, given] : {std::pair{"Dvbhp1.hlp", r.airports}, std::pair{"Dvbhp2.hlp", r.runways}}) {
        const fs::path f = folder / name;
        switch (given) {
        case Given::Whole: put(name, FixtureBytes(name)); break;
        case Given::Empty: put(name, ""); break;
        case Given::LineEndsOnly: put(name, "\r\n\r\n"); break;
        case Given::ReadError: fs::create_symlink("/proc/self/mem", f); break;
        case Given::Pipe: pipes.push_back(f); break;
        }
    }
    const PipeWatch watch(pipes);
    airports::AirportReader reader(folder);
    const DatabaseFault fault = reader.FirstSearch("KTST");
    EXPECT_FALSE(watch.released()) << "waited for a writer";

    EXPECT_EQ(fault, r.fault);
    if (r.fault == DatabaseFault::None) {
        EXPECT_FALSE(reader.AirportNotFound);
        EXPECT_EQ(reader.AirportFields[8], "Test Field");
        EXPECT_EQ(reader.RunwayCount, 2);
    }
}

const SourceRow kSources[] = {
    {"AirportFileThatIsAPipe", Given::Pipe, Given::Whole, DatabaseFault::AirportFileUnreadable},
    {"RunwayFileThatIsAPipe", Given::Whole, Given::Pipe, DatabaseFault::RunwayFileUnreadable},
    {"EmptyAirportFile", Given::Empty, Given::Whole, DatabaseFault::AirportFileUnreadable},
    {"AirportFileOfLineEndsOnly", Given::LineEndsOnly, Given::Whole, DatabaseFault::AirportFileUnreadable},
    {"EmptyRunwayFile", Given::Whole, Given::Empty, DatabaseFault::RunwayFileUnreadable},
    {"AirportFileWithAReadError", Given::ReadError, Given::Whole, DatabaseFault::AirportFileUnreadable},
    {"RunwayFileWithAReadError", Given::Whole, Given::ReadError, DatabaseFault::RunwayFileUnreadable},
};

INSTANTIATE_TEST_SUITE_P(Sources, DatabaseFileSource, ::testing::ValuesIn(kSources),
                         [](const auto& i) { return std::string(i.param.name); });

// ---- A database file that is a pipe at the start

struct PipeAtStartRow {
    const char* name;
    const char* pipe;       // the program folder's file that is a named pipe
    const char* recovery;   // what the start-up recovery says, or none
    const char* check;      // what the start check says, or none
};

void PrintTo(const PipeAtStartRow& r, std::ostream* os) { *os << r.name; }

class PipeAtStart : public InstalledFolder, public ::testing::WithParamInterface<PipeAtStartRow> {};

// The start-up recovery and the start check return at once, and the one that meets the pipe
// names the file it cannot read.
TEST_P(PipeAtStart, IsNamedAndNeverWaitedOn)
{
    const PipeAtStartRow& r = GetParam();
    for (const char* name : {"Dvbhp1.hlp", "Dvbhp2.hlp"})
        if (std::string(name) != r.pipe) put(name, FixtureBytes(name));
    if (std::string("DBdatumc.txt") != r.pipe)
        put("DBdatumc.txt", EditionStamp("20250101", FixtureBytes("Dvbhp1.hlp"), FixtureBytes("Dvbhp2.hlp")) + "\r\n");
    const PipeWatch watch({folder / r.pipe});
    const std::optional<std::string> recovery = airports::RecoverInterruptedInstall(folder);
    const std::optional<std::string> check = airports::InstalledDatabaseMessage(folder);
    EXPECT_FALSE(watch.released()) << "waited for a writer";
    auto said = [&](const char* text) {
        std::string t = text ? text : "<nothing>";
        if (const std::size_t at = t.find("<folder>"); at != std::string::npos) t.replace(at, 8, folder.string());
        return t;
    };
    EXPECT_EQ(recovery.value_or("<nothing>"), said(r.recovery));
    EXPECT_EQ(check.value_or("<nothing>"), said(r.check));
}

const PipeAtStartRow kPipesAtStart[] = {
    {"Journal", "DBupdate.jnl",
     "Database Error! The record of an unfinished database update cannot be followed: cannot read "
     "<folder>/DBupdate.jnl.\r\nThe files of that update were left as they are, so the airport and runway files "
     "may be of two editions.\r\nPlease update the database again.",
     nullptr},
    {"DateStamp", "DBdatumc.txt", nullptr, airports::kStampUnreadableMessage},
    {"AirportFile", "Dvbhp1.hlp", nullptr,
     "Database Error! The airport file Dvbhp1.hlp could not be read.\r\nPlease update the database again."},
    {"RunwayFile", "Dvbhp2.hlp", nullptr,
     "Database Error! The runway file Dvbhp2.hlp could not be read.\r\nPlease update the database again."},
};

INSTANTIATE_TEST_SUITE_P(Files, PipeAtStart, ::testing::ValuesIn(kPipesAtStart),
                         [](const auto& i) { return std::string(i.param.name); });

// ---- The installed pair against its stamp

struct PairRow {
    const char* name;
    std::string airports;
    std::string runways;
    const char* stamp;   // "figures": the fixture's own figures; else the stamp's text; none: no stamp
    DatabaseFault fault;
    InstalledEdition edition;
};

void PrintTo(const PairRow& r, std::ostream* os) { *os << r.name; }

class InstalledPair : public InstalledFolder, public ::testing::WithParamInterface<PairRow> {};

TEST_P(InstalledPair, IsSearchedOnlyAsTheEditionItsStampDescribes)
{
    const PairRow& r = GetParam();
    put("Dvbhp1.hlp", r.airports);
    put("Dvbhp2.hlp", r.runways);
    if (r.stamp) {
        put("DBdatumc.txt", std::string(r.stamp) == "figures"
                                ? EditionStamp("20250101", FixtureBytes("Dvbhp1.hlp"), FixtureBytes("Dvbhp2.hlp")) + "\r\n"
                                : std::string(r.stamp));
    }
    EXPECT_EQ(airports::CheckInstalledEdition(folder), r.edition);
    airports::AirportReader reader(folder);
    EXPECT_EQ(reader.FirstSearch("KTST"), r.fault);
    if (r.fault != DatabaseFault::None) {
        EXPECT_EQ(reader.AirportFields[8], "") << "nothing of a mixed pair is shown";
        EXPECT_EQ(reader.RunwayCount, 0);
    }
}

const std::string kAirports = FixtureBytes("Dvbhp1.hlp");
const std::string kRunways = FixtureBytes("Dvbhp2.hlp");
// The same files of another edition: one record more or less.
const std::string kOtherAirports = kAirports + FirstLines(kAirports, 1);
const std::string kOtherRunways = FirstLines(kRunways, 3);

const PairRow kPairs[] = {
    {"OneEdition", kAirports, kRunways, "figures", DatabaseFault::None, InstalledEdition::Whole},
    {"OneEditionWithTheLineEndsTheOnlineUpdateAdds", kAirports + "\r\n", kRunways + "\r\n", "figures",
     DatabaseFault::None, InstalledEdition::Whole},
    {"RunwaysOfAnotherEdition", kAirports, kOtherRunways, "figures", DatabaseFault::EditionMismatch,
     InstalledEdition::Differs},
    {"AirportsOfAnotherEdition", kOtherAirports, kRunways, "figures", DatabaseFault::EditionMismatch,
     InstalledEdition::Differs},
    {"OneByteChanged", kAirports, kRunways.substr(0, 10) + static_cast<char>(kRunways[10] + 1) + kRunways.substr(11),
     "figures", DatabaseFault::EditionMismatch, InstalledEdition::Differs},
    {"StampWithoutFigures", kAirports, kOtherRunways, "20250101\r\n", DatabaseFault::None, InstalledEdition::Unchecked},
    {"NoStamp", kAirports, kOtherRunways, nullptr, DatabaseFault::None, InstalledEdition::Unchecked},
};

INSTANTIATE_TEST_SUITE_P(Pairs, InstalledPair, ::testing::ValuesIn(kPairs),
                         [](const auto& i) { return std::string(i.param.name); });

// A file that is there but cannot be read is told as unreadable, not as another edition.
TEST_F(InstalledFolder, AFileThatCannotBeReadIsToldAsUnreadable)
{
    put("DBdatumc.txt", EditionStamp("20250101", kAirports, kRunways));
    for (const auto& [name, told] : {std::pair{"Dvbhp1.hlp", InstalledEdition::AirportFileUnreadable},
                                     std::pair{"Dvbhp2.hlp", InstalledEdition::RunwayFileUnreadable}}) {
        for (const char* f : {"Dvbhp1.hlp", "Dvbhp2.hlp"}) fs::remove(folder / f);
        put("Dvbhp1.hlp", kAirports);
        put("Dvbhp2.hlp", kRunways);
        fs::remove(folder / name);
        fs::create_symlink("/proc/self/mem", folder / name);
        EXPECT_EQ(airports::CheckInstalledEdition(folder), told) << name;
    }
}

TEST_F(InstalledFolder, AMissingFileIsNotTheEditionOfAStampWithFigures)
{
    put("Dvbhp1.hlp", kAirports);
    put("DBdatumc.txt", EditionStamp("20250101", kAirports, kRunways));
    EXPECT_EQ(airports::CheckInstalledEdition(folder), InstalledEdition::Differs);
}

}  // namespace
