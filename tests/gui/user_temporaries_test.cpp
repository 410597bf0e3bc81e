// Files of the user named like the program's temporaries ("<name>.<digits>-<digits>.tmp"): no
// file the program writes takes them away. A write removes only what killed writes of the very
// file it writes left beside it, wherever that file lies.
#include "reports_window_support.h"

#include "airports/dbupdate_files.h"
#include "tests/support/ended_process.h"
#include "windows/app/application.h"
#include "windows/ui/printer.h"

#include <functional>

namespace {

namespace fs = std::filesystem;

// A print server that has no printer, so a job goes to a PDF file the user names, whatever
// printers the machine running the test has.
class NoPrinterQueue final : public ui::PrintQueue {
public:
    std::optional<QString> defaultPrinter() const override { return std::nullopt; }
    void check(const QString&) const override {}
    int submit(const QString&, const QString&, const QByteArray&) const override { return 0; }
    JobState jobState(const QString&, int) const override { return {}; }
};

class UserTemporaries;

struct WriterRow {
    const char* name;
    // Writes its file in the folder given (the program folder, or one the user chose) and
    // gives the file's name there.
    std::function<std::string(UserTemporaries&, const fs::path& folder)> write;
    bool inUsersFolder;   // the user chooses where; else the program folder
    bool leftToTheStart;  // its own temporaries are judged by the start, not by the write
};
void PrintTo(const WriterRow& r, std::ostream* os) { *os << r.name; }

class UserTemporaries : public ReportsWindowTest, public ::testing::WithParamInterface<WriterRow> {
public:
    void SetUp() override
    {
        ReportsWindowTest::SetUp();
        ui::setPrintQueue(&noPrinter);
        ui::setPrinter(nullptr);
    }
    void TearDown() override
    {
        ui::setPrintQueue(nullptr);
        ReportsWindowTest::TearDown();
    }
    QString q(const fs::path& p) { return QString::fromStdString(p.string()); }

    NoPrinterQueue noPrinter;
};

TEST_P(UserTemporaries, AreNeverRemovedByAWrite)
{
    const WriterRow& r = GetParam();
    const fs::path where = r.inUsersFolder ? folder / "my documents" : folder;
    fs::create_directories(where);
    const std::string ended = std::to_string(EndedProcess());
    // The user's own: the names the issue found swept, and the same with a writer that has
    // surely ended, among them one of the name of the file written but another ending.
    const std::vector<std::string> users = {
        "budget.2025-01.tmp",          "notes.12345-0.tmp",          "flight plan.4711-3.tmp",
        "budget." + ended + "-01.tmp", "notes." + ended + "-0.tmp", "flight plan." + ended + "-3.tmp",
    };
    for (const std::string& name : users) WriteFileAtomically(where / name, "the user's " + name);

    const std::string written = r.write(*this, where);
    ASSERT_TRUE(fs::exists(where / written)) << lastMessage().toStdString();
    for (const std::string& name : users) {
        EXPECT_EQ(ReadFileBytes(where / name).value_or("<gone>"), "the user's " + name) << name;
    }

    // What a killed write of that very file left goes at its next write, unless the start
    // judges it; a twin of another file in the folder stays.
    const std::string own = written + "." + ended + "-0.tmp";
    const std::string twin = "x" + written + "." + ended + "-0.tmp";
    WriteFileAtomically(where / own, "half of it");
    WriteFileAtomically(where / twin, "the user's");
    r.write(*this, where);
    EXPECT_EQ(fs::exists(where / own), r.leftToTheStart) << own;
    EXPECT_TRUE(fs::exists(where / twin)) << twin;
}

// Every file the program writes, through the step that writes it.
INSTANTIATE_TEST_SUITE_P(
    Writers, UserTemporaries,
    ::testing::Values(
        WriterRow{"SaveAsText",
                  [](UserTemporaries& t, const fs::path& where) {
                      ui::form<Form1T>().MnuFileSaveOutput.click();
                      t.desktop.dialogs.fileNames = {t.q(where / "card.txt")};
                      t.desktop.dialogs.fileTypes = {1};
                      if (fs::exists(where / "card.txt")) t.desktop.dialogs.answers = {ui::vbYes};
                      ui::form<FormFileSave>().Command10.click();
                      return std::string("card.txt");
                  },
                  true, false},
        WriterRow{"SaveAsRichText",
                  [](UserTemporaries& t, const fs::path& where) {
                      ui::form<Form1T>().MnuFileSaveOutput.click();
                      t.desktop.dialogs.fileNames = {t.q(where / "card.rtf")};
                      t.desktop.dialogs.fileTypes = {2};
                      if (fs::exists(where / "card.rtf")) t.desktop.dialogs.answers = {ui::vbYes};
                      ui::form<FormFileSave>().Command10.click();
                      return std::string("card.rtf");
                  },
                  true, false},
        WriterRow{"PrintToPdf",
                  [](UserTemporaries& t, const fs::path& where) {
                      ui::form<Form1T>().mnuFilePrint.click();
                      t.desktop.dialogs.fileNames = {t.q(where / "card.pdf")};
                      // The notice that no printer is set up comes first, then the Replace question.
                      if (fs::exists(where / "card.pdf")) t.desktop.dialogs.answers = {ui::vbOK, ui::vbYes};
                      ui::form<FormPrint>().Command1PrnText.click();
                      return std::string("card.pdf");
                  },
                  true, false},
        WriterRow{"Worksheet",
                  [](UserTemporaries& t, const fs::path& where) {
                      t.desktop.dialogs.fileNames = {t.q(where / "LSZH.a3c")};
                      if (fs::exists(where / "LSZH.a3c")) t.desktop.dialogs.answers = {ui::vbYes};
                      ui::form<Form1T>().mnuFileSave_Click();
                      return std::string("LSZH.a3c");
                  },
                  true, false},
        WriterRow{"Settings",
                  [](UserTemporaries&, const fs::path&) {
                      SaveSettings();
                      return std::string("Pendo51p.ini");
                  },
                  false, false},
        WriterRow{"CabinFile",
                  [](UserTemporaries&, const fs::path&) {
                      EXPECT_EQ(ui::form<Form1WB>().WriteCurrentSettings(), std::nullopt);
                      return std::string("WBconfig1.txt");
                  },
                  false, false},
        WriterRow{"WeightAndBalanceCard",
                  [](UserTemporaries&, const fs::path&) {
                      ui::form<Form1WB>().MnuFileSaveOutput.click();
                      ui::form<FormFileSave>().WBspecialPrint();
                      return std::string("TempoText.txt");
                  },
                  false, false},
        WriterRow{"DatabaseInstall",
                  [](UserTemporaries&, const fs::path& where) {
                      airports::InstallEdition(where, "airports\r\n", "runways\r\n", "20260101\r\n");
                      return std::string("Dvbhp1.hlp");
                  },
                  false, true}),
    [](const ::testing::TestParamInfo<WriterRow>& info) { return std::string(info.param.name); });

}  // namespace
