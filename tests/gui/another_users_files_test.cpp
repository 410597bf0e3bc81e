// Files another user owns where the program keeps the user's (a program folder shared with
// him, one anyone may write in): the start names them and their owner, says what that means
// and what the user can do, and takes them without a word nowhere.
#include "programfolder.h"

#include "windows/app/application.h"
#include "windows/ui/seams.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>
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
         "\r\nInstallation.ini names the aircraft identification and the server that the database update connects "
         "to." + kRemedy},
    {"settings_and_the_airport_file",
     [](const fs::path& f) {
         fs::copy_file(fs::path(TAVRIN_SOURCE_DIR) / "data" / "Dvbhp1.hlp", f / "Dvbhp1.hlp");
         GiveAway(f / "Pendo51p.ini");
         GiveAway(f / "Dvbhp1.hlp");
     },
     kHeading + "    Pendo51p.ini (<owner>)\r\n    Dvbhp1.hlp (<owner>)\r\n" + kMeaning +
         "\r\nThe airports and runways the airport window shows come from the database files named above." + kRemedy},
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

}  // namespace
