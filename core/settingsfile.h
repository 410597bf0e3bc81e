#pragma once
// The settings file "Pendo51p.ini": 162 lines, one value a line, CR LF line ends, bytes in
// Windows-1252. Booleans are #TRUE# or #FALSE#, numbers use "." as the decimal point, texts
// stand between double quotes (a double quote inside a text is written twice).
//
// The reader checks the whole file before anything is applied: every line must be there and
// hold a value its target can take (a text line its quotes and no control characters);
// otherwise it reports the file and the line. Lines end at CR LF only, so a stray line feed
// inside a value never moves the lines after it.

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

namespace settings {

inline constexpr int LineCount = 162;
inline constexpr const char* FileName = "Pendo51p.ini";

// How a line is read.
enum class Kind {
    Boolean,       // #TRUE# / #FALSE#
    Integer,       // a whole number of the 16-bit range
    Long,          // a whole number of the 32-bit range (colours)
    Number,        // a number
    Text,          // a quoted text
    Ignored,       // read as text and ignored
    NumberText,    // a quoted text turned into a number; no number reads 0
    FuelDensity,   // a number from 6.3 to 7.1 (lb/gal), the densities the window offers
    ListIndex,     // an index of a runway-condition list: -1 (no entry) to 6
    CheckValue,    // a check-box value: 0, 1 or 2
    BoxNumber,     // a box's number, or in double quotes the box's text when it was no number
};

// The kind of line 1..162 as written. Lines 6, 8 and 9 are read as Ignored while line 2
// holds True; parse() applies that rule.
Kind lineKind(int line);

struct Value {
    std::string text;  // the text of a Text, Ignored or NumberText line (UTF-8)
    double number = 0; // Integer, Long, Number, ListIndex, CheckValue, NumberText
    bool flag = false; // Boolean
    bool quoted = false; // BoxNumber: the line holds the box's text, not a number
    int integer() const { return static_cast<int>(number); }
};

class Error : public std::runtime_error {
public:
    Error(const std::string& message, int line) : std::runtime_error(message), m_line(line) {}
    int line() const { return m_line; }  // 0 when the whole file is missing

private:
    int m_line;
};

// The 162 values of a file, line n at index n.
using Values = std::array<Value, LineCount + 1>;

// Parses and checks the whole file. fileName names the file in error messages.
Values parse(std::string_view bytes, const std::string& fileName);

// Collects the lines of a file in their order.
class Writer {
public:
    void boolean(bool v);
    void integer(long long v);
    void number(double v);
    void text(std::string_view utf8);
    int lines() const { return m_lines; }
    // The file's bytes; throws std::logic_error unless exactly 162 lines were written.
    std::string bytes() const;

private:
    void line(std::string_view s);
    std::string m_bytes;
    int m_lines = 0;
};

// Forms of single values, shared by the other one-value-per-line files.
std::string formatBoolean(bool v);
std::string formatText(std::string_view utf8);
// The text of a quoted line ("" inside stands for one quote); an unquoted line is taken
// as it stands. Returns false for an opening quote without its closing one.
bool unquote(std::string_view line, std::string& out);

}  // namespace settings
