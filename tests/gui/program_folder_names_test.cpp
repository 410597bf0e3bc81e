// Every file the program opens in its folder is found whatever the case of its name's
// letters: the settings, installation, cabin and help files, read and written under the name
// they have. With HOME unset, the account's home folder stands in for it.
#include "wb_window_support.h"

#include "core/storage/atomicfile.h"
#include "core/installation.h"
#include "windows/app/application.h"
#include "windows/app/homefolder.h"
#include "windows/startup/formhelp1.h"

#include <QDir>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <pwd.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Adds helpers that rename the folder's files and look up exact file names in it.
class ProgramFolderNames : public WBWindow {
public:
    // Gives a file of the folder another case, keeping its contents.
    void rename(const char* from, const char* to) { fs::rename(folder / from, folder / to); }
    // Compares each entry's name exactly, so a file whose name differs only in case is not
    // counted.
    bool has(const char* name) const
    {
        for (const auto& e : fs::directory_iterator(folder))
            if (e.path().filename() == name) return true;
        return false;
    }
};

TEST_F(ProgramFolderNames, AreReadAndWrittenUnderTheNamesTheyHave)
{
    // Writes the cabin under an upper-case name and removes the shipped mixed-case one, so only
    // the upper-case file is left.
    writeCabin({.seats = {{"Captain", 141}}}, "WBCONFIG1.TXT");
    fs::remove(folder / "WBconfig1.txt");
    rename("Pendo51p.ini", "pendo51p.ini");
    // The same for the installation file: only the upper-case name is left.
    WriteFileAtomically(folder / "INSTALLATION.INI", "AircraftIdent=OE-FXY\r\n");
    fs::remove(folder / "Installation.ini");

    Form1WB& w = start();
    EXPECT_TRUE(desktop.dialogs.messages.empty()) << lastMessage().toStdString();
    EXPECT_EQ(App().AircraftIdent, "OE-FXY");
    EXPECT_EQ(w.LabelSeat1(1).caption(), "Captain");

    // Saving must write into the cabin and settings files under the names they have now, and
    // create no second file.
    w.TextSeat1(1).setText("170");
    EXPECT_TRUE(w.SaveCurrentSettings());
    SaveSettings();
    EXPECT_EQ(configLine(wb::SeatWeightLine(1), "WBCONFIG1.TXT"), "170");
    EXPECT_FALSE(has("WBconfig1.txt")) << "no second cabin file beside the first";
    EXPECT_FALSE(has("Pendo51p.ini")) << "no second settings file beside the first";
    EXPECT_TRUE(has("pendo51p.ini"));
}

TEST_F(ProgramFolderNames, HelpTopicsAreFoundInAnyCase)
{
    // The help file is copied under an upper-case name and asked for in lower case.
    fs::copy_file(fs::path(TAVRIN_SOURCE_DIR) / "data" / "dvbh01.hlp", folder / "DVBH01.HLP");
    start();
    FormHelp1& help = ui::form<FormHelp1>();
    help.ShowTopic("dvbh01.hlp");
    EXPECT_NE(help.RTBox1.text().toStdString(), HelpNotAvailable);
    EXPECT_FALSE(help.RTBox1.text().isEmpty());
}

// ---------------------------------------------------------------- a start with HOME unset

class HomeFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Leaves `saved` empty when HOME is unset, so TearDown can unset it again.
        if (const char* h = std::getenv("HOME")) saved = h;
    }
    void TearDown() override
    {
        // Restores HOME exactly as it was, so later tests see the same environment.
        if (saved) ::setenv("HOME", saved->c_str(), 1);
        else ::unsetenv("HOME");
    }
    std::optional<std::string> saved;
};

TEST_F(HomeFolder, UnsetOrEmptyIsTheAccountsHomeAndASetOneStays)
{
    const passwd* account = ::getpwuid(::getuid());
    ASSERT_NE(account, nullptr);
    const std::string accountHome = account->pw_dir;
    // With no usable home folder there is nothing to compare HOME against.
    if (accountHome == "/" || !fs::is_directory(accountHome)) GTEST_SKIP() << "the account has no home folder";

    // A null entry means HOME is unset; the empty string means HOME is set but empty.
    for (const char* before : {static_cast<const char*>(nullptr), ""}) {
        if (before) ::setenv("HOME", before, 1);
        else ::unsetenv("HOME");
        SettleHomeFolder();
        ASSERT_NE(std::getenv("HOME"), nullptr);
        EXPECT_EQ(std::string(std::getenv("HOME")), accountHome);
        // Qt's home path must follow the HOME that was settled.
        EXPECT_EQ(QDir::homePath().toStdString(), QDir(QString::fromStdString(accountHome)).absolutePath().toStdString());
    }
    ::setenv("HOME", "/tmp", 1);
    SettleHomeFolder();
    EXPECT_EQ(std::string(std::getenv("HOME")), "/tmp");
}

}  // namespace
