#pragma once
// A database edition to install over the fixture's, and what an install or a start leaves in
// the program folder.
#include "airport_window_support.h"
#include "programfolder.h"

#include "../airports/edition_stamp.h"
#include "airports/dbupdate_files.h"
#include "airports/edition_check.h"
#include "windows/airports/cddrives.h"
#include "windows/airports/frmdbupdate.h"
#include "bench/first_paint.h"
#include "core/storage/atomicfile.h"
#include "tests/support/ended_process.h"
#include "tests/support/journal_text.h"
#include "windows/app/application.h"
#include "tests/support/faulty_files.h"
#include "tests/support/system_words.h"

#include <QCoreApplication>
#include <algorithm>
#include <csignal>
#include <functional>
#include <map>
#include <vector>
#include <sys/wait.h>

#include <filesystem>
#include <string>

namespace database_install_test {

namespace fs = std::filesystem;

inline const fs::path kFixture = fs::path(TAVRIN_SOURCE_DIR) / "tests" / "fixtures" / "airports";
inline std::string FixtureBytes(const char* name) { return ReadFileBytes(kFixture / name).value(); }

// A new edition: the fixture's airports with one airport fewer, its runways with one
// runway fewer, and a stamp that carries their figures.
inline const std::string kNewAirports = FirstLines(FixtureBytes("Dvbhp1.hlp"), 2);
inline const std::string kNewRunways = FirstLines(FixtureBytes("Dvbhp2.hlp"), 3);
inline const std::string kNewStamp = EditionStamp("20260201", kNewAirports, kNewRunways) + "\r\n";

// The edition's three files in a folder with their bytes.
inline std::map<std::string, std::string> InstalledIn(const fs::path& folder)
{
    std::map<std::string, std::string> f;
    for (const char* name : {"Dvbhp1.hlp", "Dvbhp2.hlp", "DBdatumc.txt"})
        f[name] = ReadFileBytes(folder / name).value_or("<missing>");
    return f;
}

// The install stops dead at its step n, for every n, as if the program had been killed
// there (nothing of it runs after that step); the next start then finds one edition.
struct Stop {};

// Start-up checks the installed edition once its first window has been painted: events are
// handled until that paint, and then once more for the check the paint let through.
inline void HandleEventsUntilTheFirstWindowIsPainted()
{
    bench::processEventsUntilPainted();
    QCoreApplication::processEvents();
}

enum class Left { Nothing, MixedPair, InterruptedInstall, StaleTemporary, DamagedJournal, MissingCopyOfAnOldFile,
                  UnreadableAirportFile, AirportFileALinkLoop, JournalCutAfterItsFirstEntry, JournalCutInsideItsSecondEntry,
                  JournalWithoutItsEndLine, EarlierJournalOfItsFirstEntryOnly };

// Every file of the database, an install's journal and temporaries, with its bytes.
inline std::map<std::string, std::string> DatabaseFiles(const fs::path& folder)
{
    std::map<std::string, std::string> all;
    for (const auto& e : fs::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        if (name.rfind("Dvbhp", 0) == 0 || name.rfind("DBdatumc", 0) == 0 || name.rfind("DBupdate", 0) == 0)
            all[name] = ReadFileBytes(e.path()).value_or("<unreadable>");
    }
    return all;
}

}  // namespace database_install_test
