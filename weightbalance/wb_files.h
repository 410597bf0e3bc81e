#pragma once
// The cabin-configuration files "WBconfig1.txt" .. "WBconfig4.txt" (109 lines) and the
// backup file "newWBbackup.txt" (72 lines) of the program folder: one value a line, CR LF
// line ends, bytes in Windows-1252. Texts stand between double quotes (a double quote
// inside a text is written twice, so it reads back as part of its one value); arms may
// also stand unquoted as plain numbers, station counts as whole numbers.

#include "core/stations.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wb {

inline constexpr const char* BackupFileName = "newWBbackup.txt";

// Line numbers of the configuration file: the B.O.W. and its arm; the weight, the name and the
// arm of every seat station, then of every baggage area; the three fuel entries; the counts.
inline constexpr int LineBOW = 1;
inline constexpr int LineBOWarm = 2;
constexpr int SeatWeightLine(int i) { return LineBOWarm + i; }
constexpr int SeatNameLine(int i) { return SeatWeightLine(MaxSeats) + i; }
constexpr int SeatArmLine(int i) { return SeatNameLine(MaxSeats) + i; }
constexpr int BaggWeightLine(int j) { return SeatArmLine(MaxSeats) + j; }
constexpr int BaggNameLine(int j) { return BaggWeightLine(MaxBaggs) + j; }
constexpr int BaggArmLine(int j) { return BaggNameLine(MaxBaggs) + j; }
constexpr int FuelLine(int k) { return BaggArmLine(MaxBaggs) + k; }
inline constexpr int LineNumSeats = FuelLine(3) + 1;
inline constexpr int LineNumBaggs = LineNumSeats + 1;
inline constexpr int ConfigLineCount = LineNumBaggs;

// Line numbers of the backup file: the B.O.W. and its arm, the counts, then the name of every
// seat station, their arms, the name of every baggage area and their arms.
inline constexpr int BackupBOW = 1;
inline constexpr int BackupBOWarm = 2;
inline constexpr int BackupNumSeats = 3;
inline constexpr int BackupNumBaggs = 4;
constexpr int BackupSeatNameLine(int i) { return BackupNumBaggs + i; }
constexpr int BackupSeatArmLine(int i) { return BackupSeatNameLine(MaxSeats) + i; }
constexpr int BackupBaggNameLine(int j) { return BackupSeatArmLine(MaxSeats) + j; }
constexpr int BackupBaggArmLine(int j) { return BackupBaggNameLine(MaxBaggs) + j; }
inline constexpr int BackupLineCount = BackupBaggArmLine(MaxBaggs);

// "WBconfig1.txt" for "Config1" .. "WBconfig4.txt" for "Config4"; nothing for any other name.
std::optional<std::string> ConfigFileName(std::string_view configName);

// The values of a file, line n at index n (index 0 unused). A line that cannot be read (a
// quote that is never closed, or text after the closing one) holds no value. Only the lines
// the file has are returned, at most maxLines; nothing when the file is missing or cannot be
// read. A leading UTF-8 byte-order mark is skipped, and the texts are then read as UTF-8.
using Lines = std::vector<std::optional<std::string>>;
std::optional<Lines> ReadValueLines(const std::filesystem::path& path, int maxLines);
// The same for a file's bytes.
Lines ParseValueLines(std::string_view bytes, int maxLines);

// A file of `lineCount` value lines as read: its lines and, when it was not read whole, the
// first line at fault and why, in words for the user ("Line 110: "x" lies past the last line
// (109)."). It is read whole when it has every line, each one value, and nothing but empty
// lines after the last; anything else would be lost when the file is written again.
struct ValueFile {
    Lines lines;
    int faultLine = 0;
    std::string fault;
    // A line longer than any the program writes or shows (kMaxOutsideTextChars): no line of
    // the file is taken, `lines` holds none.
    bool refusedWhole = false;
};
std::optional<ValueFile> ReadValueFile(const std::filesystem::path& path, int lineCount);
ValueFile ParseValueFile(std::string_view bytes, int lineCount);

// Why a configuration file cannot be taken as its cabin's, or nothing: the file was not read
// whole, or a station count is none the window can show.
std::optional<std::string> CabinFileFault(const ValueFile& file);

// The value of line n, when the file has it and it could be read.
const std::string* LineValue(const Lines& lines, int n);

// A cabin file as the weight-and-balance window takes it: each value is absent when its line
// is missing or could not be read; a station count is absent unless it is a whole number of
// the stations the window has, from 1.
struct CabinRecord {
    std::optional<std::string> bow, bowArm;
    std::array<std::optional<std::string>, MaxSeats + 1> seatWeight, seatName, seatArm;  // index 0 unused
    std::array<std::optional<std::string>, MaxBaggs + 1> baggWeight, baggName, baggArm;
    std::array<std::optional<std::string>, 3> fuel;  // ramp fuel, taxi fuel burned, trip fuel burned
    std::optional<int> numSeats, numBaggs;
};
CabinRecord ReadCabinRecord(const Lines& lines);

// The entry a line of a cabin file or of the backup file is saved from, in words ("the weight
// box of seat station 3"); empty for none.
std::string CabinLineEntry(int line);
std::string BackupLineEntry(int line);

// Encoded lines, collected in order and written as one file.
class LineWriter {
public:
    // `entryOf` names the box each line is saved from, for a refusal (CabinLineEntry,
    // BackupLineEntry); none: the line is named by its number.
    explicit LineWriter(std::string (*entryOf)(int line) = nullptr) : m_entryOf(entryOf) {}
    void text(std::string_view utf8);    // quoted
    void number(double v);               // unquoted, "." as the decimal point
    void count(int v);                   // unquoted whole number
    int lines() const { return m_lines; }
    const std::string& bytes() const { return m_bytes; }
    // Whether the file's reader takes the bytes whole and reads every line as written; the
    // message of the refusal (naming `fileName` and the line's box) when it does not.
    std::optional<std::string> refusal(const std::string& fileName) const;
    // Replaces the file whole once its bytes read back (else throws SavedLineRefused, the file
    // untouched); throws FileWriteError and leaves the old file when the write fails.
    void writeTo(const std::filesystem::path& path) const;

private:
    void line(std::string bytes, std::string readBack);
    std::string (*m_entryOf)(int line);
    std::string m_bytes;
    std::vector<std::string> m_readBack;  // what each line reads back as
    int m_lines = 0;
};

// Number rules of the configuration files and windows.
// Leading number: leading blanks skipped, an optional sign, digits with at most one "."; the
// first other character ends it; no digit gives 0 ("137.5" 137.5, "12,5" 12, "1-2" 1).
double LeadingNumber(std::string_view text);
// Whole text: the text (blanks around it aside) must be one decimal number with "." as the
// decimal point ("137.5", "-2", "1e3"); anything else is no number.
std::optional<double> WholeTextNumber(std::string_view text);
// Station counts: the whole text as a number, taken to the nearest whole number with a half
// going to the even one ("2.5" 2, "3.5" 4).
std::optional<int> WholeNumber(std::string_view text);

// What the windows' boxes hold is read as every box of the program is: one number, an
// optional sign, digits and at most one "." ("137.5", "-2"); "1e3", "12,5" or "" is none.
// On a desktop that groups thousands with ".", a text that reads there as a grouped thousand
// ("1.500") is none either (IsBoxFigure). (The whole-text rule above also reads the forms a
// file may hold, "1E+20" among them.)
std::optional<double> BoxNumber(std::string_view text);
// A count box: its number taken to the nearest whole number, a half going to the even one.
std::optional<int> BoxWholeNumber(std::string_view text);

}  // namespace wb
