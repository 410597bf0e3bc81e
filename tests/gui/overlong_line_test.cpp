// A file of the user's with one line of a megabyte is refused whole where the program reads
// it: the message names the file and the line that is too long, nothing of the file is shown,
// and the file is never written back. The files are the program's own list of the user's
// files; each is read the way the program reads it.
#include "wb_window_support.h"

#include "core/storage/asciitext.h"
#include "core/storage/programfile.h"

#include <string>
#include <string_view>

namespace {

class OverlongLine : public WBWindow, public ::testing::WithParamInterface<std::string_view> {
protected:
    // Line 3 of `bytes` (lines ending at `lineEnd`) made one of a megabyte.
    static std::string withLongThirdLine(std::string bytes, const std::string& lineEnd)
    {
        std::size_t start = 0;
        for (int i = 1; i < 3; ++i) start = bytes.find(lineEnd, start) + lineEnd.size();
        const std::size_t end = bytes.find(lineEnd, start);
        return bytes.replace(start, end - start, "\"" + std::string(1 << 20, 'A') + "\"");
    }

    bool told(const std::string& text) const
    {
        for (const auto& m : desktop.dialogs.messages)
            if (m.prompt.toStdString().find(text) != std::string::npos) return true;
        return false;
    }
};

TEST_P(OverlongLine, RefusesTheFileWholeAndLeavesItAsItIs)
{
    const std::string name(GetParam());
    const std::filesystem::path file = ProgramFolderFile(folder, name);
    // The backup is the one file the shipped folder does not hold: a backup's 73 lines.
    std::string bytes = ReadFileBytes(file).value_or("");
    if (bytes.empty())
        for (int i = 0; i < wb::BackupLineCount; ++i) bytes += "\"0\"\r\n";
    const bool settingsFile = AsciiEqualIgnoringCase(name, "Pendo51p.ini");
    bytes = withLongThirdLine(bytes, settingsFile ? "\r\n" : "\n");
    WriteFileAtomically(file, bytes);

    if (settingsFile) {
        Main(folder.string());
        EXPECT_TRUE(ui::programEnded());
        EXPECT_TRUE(told("The settings file \"" + file.string() + "\", line 3 is longer than 4096 characters."));
    } else if (AsciiEqualIgnoringCase(name, "Installation.ini")) {
        start();
        EXPECT_TRUE(told("The installation file Installation.ini in the program folder cannot be read: line 3 is "
                         "longer than 4096 characters."));
        EXPECT_EQ(App().AircraftIdent, "");
    } else if (AsciiEqualIgnoringCase(name, wb::BackupFileName)) {
        start().mnuWBconfig.click();
        FormWBconfig& c = ui::form<FormWBconfig>();
        const QString before = c.NameSeat1(1).text();
        desktop.dialogs.answers = {ui::vbYes};
        c.CommandRetrieve_Click();
        EXPECT_EQ(lastMessage().toStdString(), "Unable to read the backup file " + name +
                                                   "!\r\nLine 3 is longer than 4096 characters. The file is kept as "
                                                   "it is.");
        EXPECT_EQ(c.NameSeat1(1).text(), before);
    } else {
        // A cabin file: read at the start when its configuration is the one in use.
        const auto config = wb::ConfigFileName("Config" + name.substr(std::string("WBconfig").size(), 1));
        ASSERT_TRUE(config && AsciiEqualIgnoringCase(*config, name)) << "no reader tried for " << name;
        setLine(161, "\"Config" + name.substr(std::string("WBconfig").size(), 1) + "\"");
        Form1WB& w = start();
        EXPECT_TRUE(told("Unable to read the cabin configuration file " + name +
                         "!\r\nLine 3 is longer than 4096 characters. The file is kept as it is."));
        EXPECT_TRUE(w.SaveCurrentSettings());
        for (ui::Control* c : w.controls()) {
            if (auto* box = dynamic_cast<ui::TextBox*>(c)) {
                EXPECT_LT(box->text().size(), 4096) << c->name().toStdString();
            }
        }
    }
    EXPECT_EQ(ReadFileBytes(file).value_or("(gone)"), bytes);
}

INSTANTIATE_TEST_SUITE_P(UsersFiles, OverlongLine, ::testing::ValuesIn(ProgramFolderOwnFiles()),
                         [](const ::testing::TestParamInfo<std::string_view>& info) {
                             std::string row(info.param);
                             for (char& ch : row)
                                 if (!IsAsciiDigit(ch) && !((ch | 0x20) >= 'a' && (ch | 0x20) <= 'z')) ch = '_';
                             return row;
                         });

}  // namespace
