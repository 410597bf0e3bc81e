#pragma once
// An airport database edition (two data files and their stamp) replaced as one in a folder of
// its own for each test, and the states a replacement killed on the way leaves.
#include "core/storage/atomicfile.h"
#include "core/storage/system_words.h"
#include "tests/core/scratch_folder.h"
#include "tests/support/ended_process.h"
#include "tests/support/journal_text.h"
#include "tests/support/faulty_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <grp.h>
#include <map>
#include <set>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <string>

namespace fs = std::filesystem;

namespace journal_test {

struct Edition {
    std::string airports, runways, stamp;
};

inline const Edition kOld{"old airports\r\n", "old runways\r\n", "20250101\r\n"};
inline const Edition kNew{std::string(3000, 'A') + "\r\n", std::string(5000, 'R') + "\r\n", "20270101,2,x\r\n"};
inline const std::vector<std::string> kEditionFiles{"DBdatumc.txt", "Dvbhp1.hlp", "Dvbhp2.hlp"};
// What a replacement committed after a damaged journal leaves: the damaged journal set aside.
inline const std::vector<std::string> kEditionFilesAndTheDamagedJournal{"DBdatumc.txt", "DBupdate.jnl.old",
                                                                        "Dvbhp1.hlp", "Dvbhp2.hlp"};

class Folder : public ScratchFolder {
protected:
    Folder() : ScratchFolder("tavrin_journal_") {}
    void TearDown() override
    {
        Faults().setStepHook(nullptr);
        ScratchFolder::TearDown();
    }
    std::string read(const std::string& name) const { return ReadFileBytes(dir / name).value_or("<missing>"); }
    fs::path journal() const { return dir / "DBupdate.jnl"; }

    void writeEdition(const Edition& e)
    {
        WriteFileAtomically(dir / "Dvbhp1.hlp", e.airports);
        WriteFileAtomically(dir / "Dvbhp2.hlp", e.runways);
        WriteFileAtomically(dir / "DBdatumc.txt", e.stamp);
    }
    void install(const Edition& e)
    {
        const NewFileContents files[] = {
            {dir / "Dvbhp1.hlp", e.airports}, {dir / "Dvbhp2.hlp", e.runways}, {dir / "DBdatumc.txt", e.stamp}};
        ReplaceFilesJournaled(files, journal());
    }
    bool holds(const Edition& e) const
    {
        return read("Dvbhp1.hlp") == e.airports && read("Dvbhp2.hlp") == e.runways && read("DBdatumc.txt") == e.stamp;
    }
    // The files an install replaces, in its order.
    static std::vector<fs::path> filesIn(const fs::path& folder)
    {
        return {folder / "Dvbhp1.hlp", folder / "Dvbhp2.hlp", folder / "DBdatumc.txt"};
    }
    Recovery recover(std::string* cause = nullptr) const { return RecoverReplacement(journal(), filesIn(dir), cause); }
    // What the program does at start-up.
    Recovery startUp() const
    {
        const Recovery r = recover();
        if (r == Recovery::Nothing || r == Recovery::Undone) RemoveStaleTemporaries(dir);
        if (r == Recovery::Damaged || r == Recovery::BackupMissing) RemoveStaleTemporariesNotNamedBy(journal(), filesIn(dir));
        return r;
    }

};

// ---- A step of the replacement fails

// An install killed just before it renames the new contents onto `killedAt`: the files
// before it in the journal are new, it and those after it old, the journal and the old
// files' second names in the folder.
inline void CrashBeforeRenaming(const fs::path& folder, const std::string& killedAt, const Edition& edition = kNew)
{
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Faults().setStepHook([&](FileStep s, const fs::path& p) {
            if (s == FileStep::Rename && p.filename() == killedAt) ::raise(SIGKILL);
            return 0;
        });
        const NewFileContents files[] = {{folder / "Dvbhp1.hlp", edition.airports},
                                         {folder / "Dvbhp2.hlp", edition.runways},
                                         {folder / "DBdatumc.txt", edition.stamp}};
        ReplaceFilesJournaled(files, folder / "DBupdate.jnl");
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
}

// Killed before its second rename: the airport file new, the runway file and the stamp old.
inline void CrashBeforeSecondRename(const fs::path& folder)
{
    CrashBeforeRenaming(folder, "Dvbhp2.hlp");
    ASSERT_EQ(ReadFileBytes(folder / "Dvbhp1.hlp"), kNew.airports);
}

// Every name in a folder with its bytes.
inline std::map<std::string, std::string> Contents(const fs::path& folder)
{
    std::map<std::string, std::string> all;
    for (const auto& e : fs::directory_iterator(folder))
        all[e.path().filename().string()] = ReadFileBytes(e.path()).value_or("<unreadable>");
    return all;
}

}  // namespace journal_test
