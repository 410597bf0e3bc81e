// The installed database as the reader finds it: files that report no size or hold no
// record, files that cannot be read, and a pair of files that is not the edition its
// stamp describes (damaged, or the airports of one edition with the runways of another).
#include "airports/airport_reader.h"
#include "airports/edition_check.h"
#include "core/atomicfile.h"
#include "edition_stamp.h"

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

enum class Given { Whole, ThroughAPipe, Empty, LineEndsOnly, ReadError };

struct SourceRow {
    const char* name;
    Given airports;
    Given runways;
    DatabaseFault fault;
};

void PrintTo(const SourceRow& r, std::ostream* os) { *os << r.name; }

class DatabaseFileSource : public InstalledFolder, public ::testing::WithParamInterface<SourceRow> {};

// A pipe reports no size at all; its contents come from a writer that waits for the reader.
TEST_P(DatabaseFileSource, IsReadToItsEndOrReportedUnreadable)
{
    const SourceRow& r = GetParam();
    std::vector<std::thread> writers;
    std::vector<fs::path> pipes;
    // Set by a writer once all its bytes are written, before it closes the pipe: a reader
    // that read to the end has seen it.
    std::atomic<bool> written[2] = {false, false};
    for (const auto& [name, given] : {std::pair{"Dvbhp1.hlp", r.airports}, std::pair{"Dvbhp2.hlp", r.runways}}) {
        const fs::path f = folder / name;
        switch (given) {
        case Given::Whole: put(name, FixtureBytes(name)); break;
        case Given::Empty: put(name, ""); break;
        case Given::LineEndsOnly: put(name, "\r\n\r\n"); break;
        case Given::ReadError: fs::create_symlink("/proc/self/mem", f); break;
        case Given::ThroughAPipe:
            ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0);
            pipes.push_back(f);
            writers.emplace_back([f, bytes = FixtureBytes(name), &finished = written[pipes.size() - 1]] {
                const int fd = ::open(f.c_str(), O_WRONLY);
                if (fd < 0) return;
                for (std::size_t done = 0; done < bytes.size();) {
                    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
                    if (n <= 0) break;
                    done += static_cast<std::size_t>(n);
                }
                finished = true;
                ::close(fd);
            });
            break;
        }
    }
    airports::AirportReader reader(folder);
    const DatabaseFault fault = reader.FirstSearch("KTST");
    // A writer whose pipe was never read to its end is let go: its bytes are read and dropped.
    for (std::size_t i = 0; i < pipes.size(); ++i) {
        if (written[i]) continue;
        const int fd = ::open(pipes[i].c_str(), O_RDONLY);
        if (fd < 0) continue;
        char buffer[4096];
        while (::read(fd, buffer, sizeof buffer) > 0) {
        }
        ::close(fd);
    }
    for (std::thread& w : writers) w.join();

    EXPECT_EQ(fault, r.fault);
    if (r.fault == DatabaseFault::None) {
        EXPECT_FALSE(reader.AirportNotFound);
        EXPECT_EQ(reader.AirportFields[8], "Test Field");
        EXPECT_EQ(reader.RunwayCount, 2);
    }
}

const SourceRow kSources[] = {
    {"AirportFileThatReportsNoSize", Given::ThroughAPipe, Given::Whole, DatabaseFault::None},
    {"RunwayFileThatReportsNoSize", Given::Whole, Given::ThroughAPipe, DatabaseFault::None},
    {"EmptyAirportFile", Given::Empty, Given::Whole, DatabaseFault::AirportFileUnreadable},
    {"AirportFileOfLineEndsOnly", Given::LineEndsOnly, Given::Whole, DatabaseFault::AirportFileUnreadable},
    {"EmptyRunwayFile", Given::Whole, Given::Empty, DatabaseFault::RunwayFileUnreadable},
    {"AirportFileWithAReadError", Given::ReadError, Given::Whole, DatabaseFault::AirportFileUnreadable},
    {"RunwayFileWithAReadError", Given::Whole, Given::ReadError, DatabaseFault::RunwayFileUnreadable},
};

INSTANTIATE_TEST_SUITE_P(Sources, DatabaseFileSource, ::testing::ValuesIn(kSources),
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
