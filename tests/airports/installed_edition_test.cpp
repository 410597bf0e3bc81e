// The installed database as the reader finds it: files that report no size or hold no
// record, files that cannot be read, and a pair of files that is not the edition its
// stamp describes (damaged, or the airports of one edition with the runways of another).
#include "tests/support/child_text.h"
#include "airports/airport_reader.h"
#include "airports/dbupdate_files.h"
#include "airports/edition_check.h"
#include "core/storage/atomicfile.h"
#include "edition_stamp.h"
#include "tests/support/pipe_watch.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <sys/wait.h>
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
    {"DateStamp", "DBdatumc.txt", nullptr,
     "Database Error! The installed date stamp DBdatumc.txt cannot be read: it is a named pipe, not a file.\r\n"
     "The airport and runway files cannot be checked against it and are not used until it is put right: put the "
     "DBdatumc.txt of the data folder of the program's sources in its place, and the program checks them against "
     "that one (and says so when they need an update)."},
    {"AirportFile", "Dvbhp1.hlp", nullptr,
     "Database Error! The airport file Dvbhp1.hlp could not be read: it is a named pipe, not a file.\r\n"
     "Move it out of the program folder <folder> (it holds nothing of the database), then update the database "
     "again."},
    {"RunwayFile", "Dvbhp2.hlp", nullptr,
     "Database Error! The runway file Dvbhp2.hlp could not be read: it is a named pipe, not a file.\r\n"
     "Move it out of the program folder <folder> (it holds nothing of the database), then update the database "
     "again."},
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

// ---- A date stamp that cannot be read whole

struct UnreadStampRow {
    const char* name;
    std::function<void(const fs::path& stamp)> make;
    const char* cause;
};

void PrintTo(const UnreadStampRow& r, std::ostream* os) { *os << r.name; }

class UnreadStamp : public InstalledFolder, public ::testing::WithParamInterface<UnreadStampRow> {};

// Such a stamp may hold figures the files fail: the start says so with its cause, and the pair
// is searched only once a stamp that reads whole is in place and the files pass it.
TEST_P(UnreadStamp, IsSaidAtTheStartAndThePairIsNotSearchedUnchecked)
{
    const UnreadStampRow& r = GetParam();
    // The runway file one byte off: a stamp with figures would refuse the pair.
    const std::string damaged = kRunways.substr(0, 10) + static_cast<char>(kRunways[10] + 1) + kRunways.substr(11);
    put("Dvbhp1.hlp", kAirports);
    put("Dvbhp2.hlp", damaged);
    const std::string stamp = EditionStamp("20250101", kAirports, kRunways);
    r.make(folder / "DBdatumc.txt");
    EXPECT_EQ(airports::CheckInstalledEdition(folder), InstalledEdition::StampUnreadable);
    const std::string said = airports::InstalledDatabaseMessage(folder).value_or("<nothing>");
    EXPECT_EQ(said.substr(0, said.find("\r\n")),
              "Database Error! The installed date stamp DBdatumc.txt cannot be read: " + std::string(r.cause) + ".");
    airports::AirportReader reader(folder);
    EXPECT_EQ(reader.FirstSearch("KTST"), DatabaseFault::StampUnreadable);
    EXPECT_EQ(reader.AirportFields[8], "");

    // The remedy the message names: a stamp that reads, against which the files are checked.
    fs::remove(folder / "DBdatumc.txt");
    put("DBdatumc.txt", stamp + "\r\n");
    EXPECT_EQ(airports::CheckInstalledEdition(folder), InstalledEdition::Differs);
    EXPECT_EQ(reader.FirstSearch("KTST"), DatabaseFault::EditionMismatch);
    put("Dvbhp2.hlp", kRunways);
    EXPECT_EQ(reader.FirstSearch("KTST"), DatabaseFault::None);
}

const UnreadStampRow kUnreadStamps[] = {
    {"PaddedTo70KB",
     [](const fs::path& p) {
         WriteFileAtomically(p, EditionStamp("20250101", kAirports, kRunways) + "\r\n" + std::string(70 * 1024, ' '));
     },
     "it is larger than 64 KB, the most it may hold"},
    {"OneLineOfAMegabyte",
     [](const fs::path& p) {
         WriteFileAtomically(p, EditionStamp("20250101", kAirports, kRunways) + std::string(1 << 20, '0'));
     },
     "it is larger than 64 KB, the most it may hold"},
    {"LinkLoop",
     [](const fs::path& p) {
         fs::create_symlink(p.filename().string() + ".other", p);
         fs::create_symlink(p.filename(), p.string() + ".other");
     },
     "it is a link that leads to no file: Too many levels of symbolic links"},
    {"Folder", [](const fs::path& p) { fs::create_directory(p); }, "it is a folder, not a file"},
};

INSTANTIATE_TEST_SUITE_P(Stamps, UnreadStamp, ::testing::ValuesIn(kUnreadStamps),
                         [](const auto& i) { return std::string(i.param.name); });

// ---- A database file that is there but cannot be read

struct UnreadFileRow {
    const char* name;
    std::function<void(const fs::path& file)> make;
    const char* said;   // the start's message; <folder> and <file> stand for the paths
};

void PrintTo(const UnreadFileRow& r, std::ostream* os) { *os << r.name; }

class UnreadDatabaseFile : public InstalledFolder, public ::testing::WithParamInterface<UnreadFileRow> {};

// The start names the cause and the step that puts it right, and that step does: the files
// are the edition of their stamp again. The check runs in a process of its own, as a user other than root where
// the tests run as root, so that a file's mode keeps it out; the folder is that user's.
TEST_P(UnreadDatabaseFile, IsSaidWithItsCauseAndARemedyThatWorks)
{
    const UnreadFileRow& r = GetParam();
    constexpr uid_t kNobody = 65534;
    put("Dvbhp2.hlp", kRunways);
    put("DBdatumc.txt", EditionStamp("20250101", kAirports, kRunways) + "\r\n");
    r.make(folder / "Dvbhp1.hlp");
    // Not as root the files and folder are the user's own already, and their modes keep it out.
    if (::geteuid() == 0) {
        for (const fs::directory_entry& e : fs::directory_iterator(folder))
            ASSERT_EQ(::lchown(e.path().c_str(), kNobody, kNobody), 0);
        ASSERT_EQ(::chown(folder.c_str(), kNobody, kNobody), 0);
    }
    const std::string told = testsupport::TextOfAChild([&] {
        if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(1);
        std::string text = airports::InstalledDatabaseMessage(folder).value_or("<nothing>") + "\n";
        // The remedy said: the right to read given back; or what is no file moved away, and
        // the edition installed again by an update.
        std::error_code ec;
        if (text.find("chmod u+rw") != std::string::npos) {
            fs::permissions(folder / "Dvbhp1.hlp", fs::perms::owner_read | fs::perms::owner_write, ec);
        } else {
            if (text.find("Move it out") != std::string::npos) fs::rename(folder / "Dvbhp1.hlp", folder / "moved away", ec);
            if (text.find("Remove the link") != std::string::npos) fs::remove(folder / "Dvbhp1.hlp", ec);
            try {
                airports::InstallEdition(folder, kAirports, kRunways,
                                         EditionStamp("20250101", kAirports, kRunways) + "\r\n");
            } catch (const std::exception& e) {
                text += std::string("refused: ") + e.what();
            }
        }
        text += airports::CheckInstalledEdition(folder) == InstalledEdition::Whole ? "put right" : "not whole";
        return text;
    });
    std::string expected = r.said;
    for (const auto& [mark, path] : {std::pair{std::string("<folder>"), folder.string()},
                                     std::pair{std::string("<file>"), (folder / "Dvbhp1.hlp").string()}})
        for (std::size_t at; (at = expected.find(mark)) != std::string::npos;) expected.replace(at, mark.size(), path);
    EXPECT_EQ(told, expected + "\nput right");
}

const UnreadFileRow kUnreadFiles[] = {
    {"NoRightToReadIt",
     [](const fs::path& p) {
         WriteFileAtomically(p, kAirports);
         fs::permissions(p, fs::perms::none);
     },
     "Database Error! The airport file Dvbhp1.hlp could not be read: Permission denied.\r\nGive the user who runs "
     "the program the right to read and write it (chmod u+rw '<file>'); the program then reads it as it is."},
    {"NamedPipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
     "Database Error! The airport file Dvbhp1.hlp could not be read: it is a named pipe, not a file.\r\nMove it out "
     "of the program folder <folder> (it holds nothing of the database), then update the database again."},
    {"Folder", [](const fs::path& p) { fs::create_directory(p); },
     "Database Error! The airport file Dvbhp1.hlp could not be read: it is a folder, not a file.\r\nMove it out of "
     "the program folder <folder> (it holds nothing of the database), then update the database again."},
    {"LinkLoop", [](const fs::path& p) { fs::create_symlink(p.filename(), p); },
     "Database Error! The airport file Dvbhp1.hlp could not be read: it is a link that leads to no file: Too many "
     "levels of symbolic links.\r\nRemove the link from the program folder <folder>, then update the database again."},
    // The file it leads to keeps every user but root out, whoever runs the tests.
    {"LinkToAFileThatCannotBeRead",
     [](const fs::path& p) {
         WriteFileAtomically(p.parent_path() / "Locked", kAirports);
         fs::permissions(p.parent_path() / "Locked", fs::perms::none);
         fs::create_symlink(p.parent_path() / "Locked", p);
     },
     "Database Error! The airport file Dvbhp1.hlp could not be read: it is a link to <folder>/Locked, which cannot be "
     "read: Permission denied.\r\nRemove the link from the program folder <folder>, then update the database again."},
    {"LinkToADevice", [](const fs::path& p) { fs::create_symlink("/dev/null", p); },
     "Database Error! The airport file Dvbhp1.hlp could not be read: it is a link to a device, not a file.\r\nRemove "
     "the link from the program folder <folder>, then update the database again."},
};

INSTANTIATE_TEST_SUITE_P(Files, UnreadDatabaseFile, ::testing::ValuesIn(kUnreadFiles),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
