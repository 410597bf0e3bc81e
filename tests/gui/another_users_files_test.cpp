// Files another user owns where the program keeps the user's (a program folder shared with
// him, one anyone may write in): the start names them and their owner, says what that means
// and what the user can do, and takes them without a word nowhere.
#include "programfolder.h"

#include "core/storage/atomicfile.h"
#include "core/appstate.h"
#include "windows/airports/frmdbupdate.h"
#include "windows/app/application.h"
#include "windows/ui/seams.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <csignal>
#include <fcntl.h>
#include <stdio.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr uid_t kOtherUser = 4242;
const QString kHeading = QStringLiteral("These files of the program folder belong to another user, who may change them "
                                        "at any time:\r\n");

struct StartRow {
    const char* name;
    std::function<void(const fs::path& folder)> plant;   // what of the other user's stands there
    QString said;                                         // the message; empty: none is said
};
void PrintTo(const StartRow& r, std::ostream* os) { *os << r.name; }

// Not as root, the files given away are named to the program through its fault seam; a row
// gives away only its own.
std::vector<std::string>& Given()
{
    static std::vector<std::string> given;
    return given;
}

class FilesOfAnotherUser : public ProgramFolder, public ::testing::WithParamInterface<StartRow> {
protected:
    void TearDown() override
    {
        Faults().setForeignFiles(nullptr);
        Given().clear();
        ProgramFolder::TearDown();
    }
};

// The file (a link itself, not what it points at) becomes the other user's.
void GiveAway(const fs::path& p)
{
    if (::geteuid() == 0) {
        ASSERT_EQ(::lchown(p.c_str(), kOtherUser, kOtherUser), 0) << p;
        return;
    }
    Given().push_back(p.filename().string());
    Faults().setForeignFiles([](const fs::path& f) {
        return std::find(Given().begin(), Given().end(), f.filename().string()) != Given().end();
    });
}

QString Owner() { return ::geteuid() == 0 ? QStringLiteral("user number 4242") : QStringLiteral("another user"); }

const QString kMeaning = QStringLiteral(
    "\r\nThe program uses them as they are. It writes nothing into another user's file: where this folder lets you "
    "replace one, a save replaces it with a file of your own; where it does not (a folder anyone may write in that "
    "keeps each file to its owner), what you change in it is not saved, and the save says so.");
const QString kOtherCapitals = QStringLiteral(
    "\r\nA save of a file named above in other capitals than the program's writes a file of your own under the "
    "program's name beside it, which is read from then on.");
const QString kRemedy = QStringLiteral("\r\n\r\nTo work with files of your own only, copy the program folder to a "
                                       "folder that only you may write in and start the program from there.");

TEST_P(FilesOfAnotherUser, AreNamedAtTheStart)
{
    const StartRow& r = GetParam();
    setLine(2, "#FALSE#");
    r.plant(folder);
    Main(folder.string());
    QStringList said;
    for (const auto& m : desktop.dialogs.messages)
        if (m.prompt.startsWith(kHeading)) said << m.prompt;
    EXPECT_EQ(said, r.said.isEmpty() ? QStringList() : QStringList{QString(r.said).replace("<owner>", Owner())});
    EXPECT_FALSE(ui::programEnded());
}

const StartRow kStartRows[] = {
    {"none", [](const fs::path&) {}, {}},
    {"cabin_file", [](const fs::path& f) { GiveAway(f / "WBconfig1.txt"); },
     kHeading + "    WBconfig1.txt (<owner>)\r\n" + kMeaning + kRemedy},
    // The update server's address is his to choose: said.
    {"installation_file", [](const fs::path& f) { GiveAway(f / "Installation.ini"); },
     kHeading + "    Installation.ini (<owner>)\r\n" + kMeaning +
         "\r\nInstallation.ini names the aircraft identification and the server of the database update, which "
         "takes no server from another user's file." + kRemedy},
    {"settings_and_the_airport_file",
     [](const fs::path& f) {
         fs::copy_file(fs::path(TAVRIN_SOURCE_DIR) / "data" / "Dvbhp1.hlp", f / "Dvbhp1.hlp");
         GiveAway(f / "Pendo51p.ini");
         GiveAway(f / "Dvbhp1.hlp");
     },
     kHeading + "    Pendo51p.ini (<owner>)\r\n    Dvbhp1.hlp (<owner>)\r\n" + kMeaning +
         "\r\nThe airports and runways the airport window shows come from the database files named above." + kRemedy},
    // His settings file in other capitals, where the user has none of her own.
    {"settings_in_other_capitals",
     [](const fs::path& f) {
         fs::rename(f / "Pendo51p.ini", f / "PENDO51P.INI");
         GiveAway(f / "PENDO51P.INI");
     },
     kHeading + "    PENDO51P.INI (<owner>)\r\n" + kMeaning + kOtherCapitals + kRemedy},
    // The user's own link leads to a file of the other user's: that file is read, and named.
    {"users_link_to_a_cabin_file_of_his",
     [](const fs::path& f) {
         fs::create_directories(f / "his");
         fs::rename(f / "WBconfig2.txt", f / "his" / "WBconfig2.txt");
         fs::create_symlink(f / "his" / "WBconfig2.txt", f / "WBconfig2.txt");
         GiveAway(f / "his" / "WBconfig2.txt");
     },
     kHeading + "    WBconfig2.txt (<owner>)\r\n" + kMeaning + kRemedy},
};

INSTANTIATE_TEST_SUITE_P(Start, FilesOfAnotherUser, ::testing::ValuesIn(kStartRows),
                         [](const auto& i) { return std::string(i.param.name); });

// His settings file in other capitals is the only one: the start reads it, and a save writes
// the user's own under the program's name, leaving his as it is; the next read takes hers.
TEST_F(FilesOfAnotherUser, ASaveOverHisSettingsInOtherCapitalsMakesTheUsersOwn)
{
    setLine(2, "#FALSE#");
    fs::rename(folder / "Pendo51p.ini", folder / "PENDO51P.INI");
    const std::string his = ReadFileBytes(folder / "PENDO51P.INI").value_or("<none>");
    GiveAway(folder / "PENDO51P.INI");
    Main(folder.string());
    ASSERT_FALSE(ui::programEnded());
    App().AirportSearchText = "KDEN";
    SaveSettings();
    EXPECT_EQ(ReadFileBytes(folder / "PENDO51P.INI"), his) << "his file is left as it was";
    struct stat st {};
    ASSERT_EQ(::lstat((folder / "Pendo51p.ini").c_str(), &st), 0) << "the user's own is written";
    EXPECT_EQ(st.st_uid, ::geteuid());
    EXPECT_EQ(SettingsFilePath(), (folder / "Pendo51p.ini").string());
    EXPECT_NE(ReadFileBytes(folder / "Pendo51p.ini").value_or("").find("\"KDEN\""), std::string::npos);
}

class HisInstallationFile : public ProgramFolder {
protected:
    void TearDown() override
    {
        Faults().setForeignFiles(nullptr);
        Given().clear();
        ProgramFolder::TearDown();
    }
    void plant(const std::string& name)
    {
        WriteFileAtomically(folder / name, "AircraftIdent=HIS\r\nUpdateServer=http://127.0.0.1:18642\r\n");
        GiveAway(folder / name);
    }
    QStringList messages() const
    {
        QStringList shown;
        for (const auto& m : desktop.dialogs.messages) shown << m.prompt;
        return shown;
    }
};

// His file in another case of the name, which comes first in name order, beside the user's
// own: the user's is read, and his is said not to be.
TEST_F(HisInstallationFile, BesideTheUsersOwnIsNotRead)
{
    setLine(2, "#FALSE#");
    plant("INSTALLATION.INI");
    Main(folder.string());
    EXPECT_EQ(messages(), QStringList{QStringLiteral(
                              "These files of the program folder belong to another user and are not read:\r\n"
                              "    INSTALLATION.INI (%1), beside your Installation.ini\r\n\r\nEach has the name of a "
                              "file of yours in another case of its letters. The program reads and saves your own "
                              "file, and never takes another user's in its place, whenever he puts it there.")
                                          .arg(Owner())});
    EXPECT_EQ(App().AircraftIdent, "OK-TVR");
}

// Where his is the only installation file, the update fetches nothing from the server it
// names, and says why.
TEST_F(HisInstallationFile, AloneNamesNoServerAnUpdateConnectsTo)
{
    setLine(2, "#FALSE#");
    fs::remove(folder / "Installation.ini");
    plant("Installation.ini");
    Main(folder.string());
    desktop.dialogs.messages.clear();
    FrmDbUpdate& update = ui::form<FrmDbUpdate>();
    update.show();
    update.CmndCheck.click();
    EXPECT_EQ(messages(), QStringList{QStringLiteral(
                              "The update server is named by Installation.ini in the program folder, which belongs to "
                              "another user, %1, who may change it at any time: the program fetches no database from "
                              "a server another user names, and nothing was fetched.\r\nPut an Installation.ini of "
                              "your own in the program folder, or copy the program folder to a folder of your own and "
                              "start the program from there.")
                                          .arg(Owner())});
    EXPECT_FALSE(update.CmndUpdate.enabled());
}

// The user's Installation.ini and his INSTALLATION.INI swapped without pause while the update
// checks again and again: each check takes the server of the user's file, as judged by the file
// it read, and neither refuses it as his nor asks his server (an ftp address, refused at once
// in words of its own).
TEST_F(HisInstallationFile, SwappedWithTheUsersEachCheckTakesTheUsersServer)
{
    setLine(2, "#FALSE#");
    Main(folder.string());
    const fs::path users = folder / "Installation.ini", his = folder / "INSTALLATION.INI";
    WriteFileAtomically(users, "AircraftIdent=OK-TVR\r\nUpdateServer=http://127.0.0.1:1\r\n");
    WriteFileAtomically(his, "AircraftIdent=HIS\r\nUpdateServer=ftp://127.0.0.1/\r\n");
    if (::geteuid() == 0) ASSERT_EQ(::chown(his.c_str(), kOtherUser, kOtherUser), 0);
    else Faults().setForeignInode(static_cast<ino_t>(IdentityOf(his)->inode));
    const pid_t swapper = ::fork();
    if (swapper == 0) {
        for (;;) ::renameat2(AT_FDCWD, his.c_str(), AT_FDCWD, users.c_str(), RENAME_EXCHANGE);
    }
    desktop.dialogs.messages.clear();
    constexpr int kChecks = 300;
    for (int i = 0; i < kChecks; ++i) {
        FrmDbUpdate& update = ui::form<FrmDbUpdate>();
        update.show();
        update.CmndCheck.click();
    }
    ::kill(swapper, SIGKILL);
    ::waitpid(swapper, nullptr, 0);
    Faults().setForeignInode(std::nullopt);
    int his_ = 0;
    QString first;
    for (const QString& m : messages())
        if (m.contains(QStringLiteral("belongs to another user")) || m.contains(QStringLiteral("not an http or https"))) {
            if (his_++ == 0) first = m;
        }
    EXPECT_EQ(messages().size(), kChecks);
    EXPECT_EQ(his_, 0) << first.toStdString();
}

}  // namespace
