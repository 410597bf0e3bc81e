// A file that begins with a NUL byte is a save in place cut short only when the rest is what
// that write leaves: every reader of the program's text files says a cut save as such, and
// UTF-16 text or a file of no text as what it is, naming the file.
#include "reports_window_support.h"

#include "airports/airport_worksheet.h"
#include "core/codepage.h"
#include "weightbalance/wb_files.h"
#include "windows/reports/formfilesave.h"

#include <QString>

#include <string>
#include <tuple>

namespace {

enum class Reader { Settings, Cabin, CabinBackup, Worksheet, SavePrintOpen };
enum class Kind {
    Utf16LeWithMark,
    Utf16LeWithoutMark,
    Utf16BeWithMark,
    Utf16BeWithoutMark,
    Utf16LeWithoutMarkAndAByteMore,
    Binary,
    CutAfterTheMark,
    CutHalfway,
    CutBeforeTheOldTailWasCut,
    CutBeforeTheFirstByte,
};

const char* Name(Reader r)
{
    switch (r) {
    case Reader::Settings: return "Settings";
    case Reader::Cabin: return "Cabin";
    case Reader::CabinBackup: return "CabinBackup";
    case Reader::Worksheet: return "Worksheet";
    case Reader::SavePrintOpen: return "SavePrintOpen";
    }
    return "?";
}

const char* Name(Kind k)
{
    switch (k) {
    case Kind::Utf16LeWithMark: return "Utf16LeWithMark";
    case Kind::Utf16LeWithoutMark: return "Utf16LeWithoutMark";
    case Kind::Utf16BeWithMark: return "Utf16BeWithMark";
    case Kind::Utf16BeWithoutMark: return "Utf16BeWithoutMark";
    case Kind::Utf16LeWithoutMarkAndAByteMore: return "Utf16LeWithoutMarkAndAByteMore";
    case Kind::Binary: return "Binary";
    case Kind::CutAfterTheMark: return "CutAfterTheMark";
    case Kind::CutHalfway: return "CutHalfway";
    case Kind::CutBeforeTheOldTailWasCut: return "CutBeforeTheOldTailWasCut";
    case Kind::CutBeforeTheFirstByte: return "CutBeforeTheFirstByte";
    }
    return "?";
}

void PrintTo(Reader r, std::ostream* os) { *os << Name(r); }
void PrintTo(Kind k, std::ostream* os) { *os << Name(k); }

std::string Utf16(const std::string& cp1252, bool bigEndian, bool mark)
{
    std::string out = mark ? (bigEndian ? "\xFE\xFF" : "\xFF\xFE") : "";
    for (const QChar c : QString::fromStdString(Cp1252ToUtf8(cp1252))) {
        const char16_t u = c.unicode();
        const char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
        out += bigEndian ? std::string{hi, lo} : std::string{lo, hi};
    }
    return out;
}

// The bytes a write in place of `next` over `old` leaves where it is cut (core/inplace_write.cpp:
// the mark first, then the rest of the new text, then the old tail cut, the first byte last).
std::string Cut(const std::string& old, const std::string& next, Kind at)
{
    const std::string mark(1, '\0');
    switch (at) {
    case Kind::CutAfterTheMark: return mark + old.substr(1);
    case Kind::CutHalfway: {
        const std::size_t half = next.size() / 2;
        return mark + next.substr(1, half - 1) + (old.size() > half ? old.substr(half) : std::string());
    }
    case Kind::CutBeforeTheOldTailWasCut: return mark + next.substr(1) + old.substr(next.size());
    case Kind::CutBeforeTheFirstByte: return mark + next.substr(1);
    default: return {};
    }
}

class ForeignTextFiles : public WBWindow, public ::testing::WithParamInterface<std::tuple<Reader, Kind>> {
public:
    Reader reader() const { return std::get<0>(GetParam()); }
    Kind kind() const { return std::get<1>(GetParam()); }

    std::string fileName() const
    {
        switch (reader()) {
        case Reader::Settings: return "Pendo51p.ini";
        case Reader::Cabin: return "WBconfig1.txt";
        case Reader::CabinBackup: return wb::BackupFileName;
        case Reader::Worksheet: return "KDEN 34L.a3c";
        case Reader::SavePrintOpen: return "report.txt";
        }
        return {};
    }

    // A file the reader takes whole, as the program last saved it.
    std::string goodBytes() const
    {
        if (reader() == Reader::Worksheet) {
            std::string w;
            for (int n = 1; n <= takeoff::WorksheetValueCount; ++n) w += "\"" + std::to_string(n * 100) + "\"\r\n";
            return w;
        }
        if (reader() == Reader::CabinBackup) {
            std::string b;
            for (int n = 1; n <= wb::BackupLineCount; ++n) b += "\"" + std::to_string(n) + "\"\r\n";
            return b;
        }
        if (reader() == Reader::SavePrintOpen) return "TAKEOFF card\r\nField Elevation 1250 ft\r\n";
        return ReadFileBytes(folder / fileName()).value();
    }

    std::string bytesOfKind() const
    {
        const std::string old = goodBytes();
        // The save cut short wrote a shorter text: its first line's value went.
        const std::string next = old.substr(0, old.find('\n') + 1) + old.substr(old.find('\n') + 1, old.size() / 2);
        switch (kind()) {
        case Kind::Utf16LeWithMark: return Utf16(old, false, true);
        case Kind::Utf16LeWithoutMark: return Utf16(old, false, false);
        case Kind::Utf16BeWithMark: return Utf16(old, true, true);
        case Kind::Utf16BeWithoutMark: return Utf16(old, true, false);
        // A line end another tool added to the file in 8 bits.
        case Kind::Utf16LeWithoutMarkAndAByteMore: return Utf16(old, false, false) + "\n";
        case Kind::Binary: return std::string("\0\0\0\x18" "ftypmp42\0\0\0\0isom", 20) + "\x8F\x01\x02\r\n";
        default: return Cut(old, next, kind());
        }
    }

    // What the reader says of the file, or "" when it takes it.
    std::string said()
    {
        const std::filesystem::path file = folder / fileName();
        WriteFileAtomically(file, bytesOfKind());
        switch (reader()) {
        case Reader::Settings:
        case Reader::Cabin: {
            Main(folder.string());
            std::string all;
            for (const auto& m : desktop.dialogs.messages) all += m.prompt.toStdString() + "\n";
            return all;
        }
        case Reader::Worksheet: {
            std::string refusal;
            return takeoff::OpenWorksheet(file, &refusal) ? std::string() : refusal;
        }
        case Reader::SavePrintOpen: {
            Main(folder.string());
            desktop.dialogs.messages.clear();
            ui::form<Form1T>().MnuFileSaveOutput.click();
            FormFileSave& f = ui::form<FormFileSave>();
            desktop.dialogs.fileNames = {QString::fromStdString(file.string())};
            f.Open();
            if (desktop.dialogs.messages.empty()) {
                EXPECT_NE(f.RichTextBox1.text().toStdString().find("Field Elevation 1250 ft"), std::string::npos);
                return {};
            }
            return desktop.dialogs.messages.back().prompt.toStdString();
        }
        case Reader::CabinBackup: {
            start().mnuWBconfig.click();
            desktop.dialogs.messages.clear();
            desktop.dialogs.answers = {ui::vbYes};
            ui::form<FormWBconfig>().CommandRetrieve_Click();
            return desktop.dialogs.messages.empty() ? std::string() : desktop.dialogs.messages.back().prompt.toStdString();
        }
        }
        return {};
    }
};

// Each reader says a cut save where the file is what a cut write in place leaves, and UTF-16
// text or a file of no text as what it is, naming the file; Save/Print opens UTF-16 that begins
// with its byte-order mark.
TEST_P(ForeignTextFiles, AreToldAsWhatTheyAre)
{
    const std::string message = said();
    const bool opened = reader() == Reader::SavePrintOpen &&
                        (kind() == Kind::Utf16LeWithMark || kind() == Kind::Utf16BeWithMark);
    if (opened) {
        EXPECT_EQ(message, "");
        return;
    }
    ASSERT_FALSE(message.empty()) << "the file was taken";
    EXPECT_NE(message.find(fileName()), std::string::npos) << message;
    const bool cut = kind() >= Kind::CutAfterTheMark;
    EXPECT_EQ(message.find("cut before it finished") != std::string::npos, cut) << message;
    EXPECT_EQ(message.find("holds only part of that save") != std::string::npos, cut) << message;
    if (cut) return;
    EXPECT_NE(message.find("is not a text file of this program"), std::string::npos) << message;
    // The settings' entries are kept where the file only needs to be written again as 8-bit text.
    const bool utf16 = kind() != Kind::Binary;
    if (reader() == Reader::Settings) {
        EXPECT_EQ(message.find("again as Windows-1252 text") != std::string::npos, utf16) << message;
    }
    switch (kind()) {
    case Kind::Utf16LeWithMark:
    case Kind::Utf16BeWithMark:
        EXPECT_NE(message.find("UTF-16 text (it begins with the byte-order mark of UTF-16)"), std::string::npos)
            << message;
        break;
    case Kind::Utf16LeWithoutMark:
    case Kind::Utf16BeWithoutMark:
    case Kind::Utf16LeWithoutMarkAndAByteMore:
        EXPECT_NE(message.find("UTF-16 text without a byte-order mark"), std::string::npos) << message;
        break;
    default: EXPECT_NE(message.find("byte 1 is a NUL byte, which no text holds"), std::string::npos) << message;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, ForeignTextFiles,
    ::testing::Combine(::testing::Values(Reader::Settings, Reader::Cabin, Reader::CabinBackup, Reader::Worksheet,
                                         Reader::SavePrintOpen),
                       ::testing::Values(Kind::Utf16LeWithMark, Kind::Utf16LeWithoutMark, Kind::Utf16BeWithMark,
                                         Kind::Utf16BeWithoutMark, Kind::Utf16LeWithoutMarkAndAByteMore, Kind::Binary,
                                         Kind::CutAfterTheMark, Kind::CutHalfway, Kind::CutBeforeTheOldTailWasCut,
                                         Kind::CutBeforeTheFirstByte)),
    [](const auto& i) {
        return std::string(Name(std::get<0>(i.param))) + "_" + Name(std::get<1>(i.param));
    });

}  // namespace
