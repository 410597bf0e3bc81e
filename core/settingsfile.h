#pragma once
// The settings file "Pendo51p.ini": one value a line, CR LF line ends, bytes in
// Windows-1252. Booleans are #TRUE# or #FALSE#, numbers use "." as the decimal point, texts
// stand between double quotes (a double quote inside a text is written twice).
//
// The reader checks the whole file before anything is applied: every line must be there and
// hold a value its target can take (a text line its quotes and no control characters, a
// whole-number line no fraction), and nothing but empty lines may follow the last line, or
// the next save would drop it; otherwise it reports the file and the line. Lines end at CR LF
// only, so a stray line feed inside a value never moves the lines after it. A leading UTF-8
// byte-order mark is skipped.
//
// The file's first 162 lines keep their places for good: each case of the takeoff and landing
// windows has a block of 15 item lines there (lines 18 to 62 and 88 to 132), one for each of
// the first 15 items of the item table. Each item the table numbers after those has six lines
// of its own after line 162, in item order: its text in takeoff cases 1 to 3, then in landing
// cases 1 to 3. A file written before an item was added is thus the first lines of today's,
// and the reader takes it, the boxes of the items it lacks coming back empty.

#include "core/appstate.h"
#include "core/case_items.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

struct AppState;

namespace settings {

// The lines of the file's first layout, and the items each case's block there holds.
inline constexpr int FirstLayoutLineCount = 162;
inline constexpr int BlockItems = 15;
static_assert(item::Count >= BlockItems, "every case block of the file keeps a line for each of its items");
// The lines each item after the blocks' adds: one for each case of the two case windows.
inline constexpr int LinesPerAddedItem = 6;
// The lines this program writes.
inline constexpr int LineCount = FirstLayoutLineCount + LinesPerAddedItem * (item::Count - BlockItems);

// The line of item `k` of case `caseNumber` (1..3) of the takeoff or landing window.
int itemLine(MainWindow window, int caseNumber, item::Id k);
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
    ListIndex,     // a runway condition, the index of its list entry: 0 to 6
    CheckValue,    // a tick: 0 clear, 1 ticked
    BoxNumber,     // a box's number, or in double quotes the box's text when it was no number
};

// The line whose True means the terms of use are still to be accepted (`ShowAgreement`).
inline constexpr int TermsShownLine = 2;

// Where a whole-number line lives: an int, or a code the state keeps as its own type (a font
// scheme, an orientation, a runway condition). The file's number becomes the code here and
// comes back from it here, and nowhere else.
class IntegerPlace {
public:
    IntegerPlace() = default;
    template <class T>
        requires std::is_same_v<T, int> || std::is_enum_v<T>
    static IntegerPlace of(T& v)
    {
        IntegerPlace p;
        p.m_at = &v;
        p.m_get = [](const void* at) { return static_cast<int>(*static_cast<const T*>(at)); };
        p.m_set = [](void* at, int n) { *static_cast<T*>(at) = static_cast<T>(n); };
        return p;
    }
    // A value the file stores under codes of its own: `get` and `set` translate them.
    static IntegerPlace translated(void* at, int (*get)(const void*), void (*set)(void*, int))
    {
        IntegerPlace p;
        p.m_at = at;
        p.m_get = get;
        p.m_set = set;
        return p;
    }
    int get() const { return m_get(m_at); }
    void set(int v) const { m_set(m_at, v); }
    explicit operator bool() const { return m_at != nullptr; }
    // Where the value lives, to tell two places apart.
    explicit operator const void*() const { return m_at; }

private:
    void* m_at = nullptr;
    int (*m_get)(const void*) = nullptr;
    void (*m_set)(void*, int) = nullptr;
};

// Where a line lives in the shared state: one of the places is set. A line that is a box's
// number (the depth and specific-gravity boxes, the enroute boxes) has two: the number the
// program computes with and the box's text.
struct Place {
    bool* flag = nullptr;
    IntegerPlace integer;
    std::int32_t* colour = nullptr;
    double* number = nullptr;
    std::string* text = nullptr;
};

// A row of the file's layout: `count` consecutive lines alike, from line `first` on (one
// line, the block of a case's items, or an added item's lines of one window's three cases).
struct Row {
    int first = 0;
    int count = 1;
    Kind kind = Kind::Ignored;
    std::optional<MainWindow> window;  // whose controls show the lines; none for the program's own
    // Where line first + i lives; none for a line that always holds the same value.
    Place (*place)(AppState& s, int i) = nullptr;
    // What a line without a place holds: this text, or 0 when there is none.
    const char* fixedText = nullptr;
    // While the terms of use are shown the line is read as text and ignored, and its place
    // takes this start-up value instead.
    std::optional<std::int32_t> whileTermsShown;
    // The values a whole-number line may hold when only some of its range mean anything (a
    // scheme, a case, an option of a group); none: the whole range. A value outside is
    // refused as one its place cannot take, with `domainText` saying what the line holds.
    bool (*inDomain)(int value) = nullptr;
    const char* domainText = nullptr;
    // The same for a text line that names one of a few things (a cabin configuration).
    bool (*textInDomain)(std::string_view value) = nullptr;
};

// The file's layout: the rows in line order, every line 1..LineCount in exactly one row. The
// reader's checks, the load and the write all follow it.
std::span<const Row> layout();

// The kind of line 1..LineCount as written (Ignored outside). A line with a start-up value is read
// as Ignored while the terms of use are shown; parse() applies that rule.
Kind lineKind(int line);

struct Value {
    std::string text;  // the text of a Text, Ignored or NumberText line (UTF-8)
    double number = 0; // Integer, Long, Number, ListIndex, CheckValue, NumberText
    bool flag = false; // Boolean
    bool quoted = false; // BoxNumber: the line holds the box's text, not a number
    // A display line with a start-up value, read while the terms of use are shown, that holds
    // no value of its kind the windows can show: the start-up value stands in at the start.
    bool startUpValue = false;
    int integer() const { return static_cast<int>(number); }
};

class Error : public std::runtime_error {
public:
    Error(const std::string& message, int line) : std::runtime_error(message), m_line(line) {}
    int line() const { return m_line; }  // 0 when the whole file is missing

private:
    int m_line;
};

// The values of a file, line n at index n; the lines an older file lacks hold no value.
using Values = std::array<Value, LineCount + 1>;

// Parses and checks the whole file: one of LineCount lines, or one written before the last
// items were added, without their lines. fileName names the file in error messages.
Values parse(std::string_view bytes, const std::string& fileName);

// When a load runs: at the start of the program, or when a window switch reads the file again.
enum class LoadAt { Start, Switch };

// Stores every line of a checked file where the layout says it lives; a line that carries
// nothing read back (Ignored) stores nothing. `reached` runs before each row that a window
// shows, with that window, so that the window can exist before its lines are stored. The
// start-up display values apply once, at the start, and only to a display line that held
// nothing the windows can show; later loads keep the scheme and colours in force.
void load(const Values& values, AppState& s, const std::function<void(MainWindow)>& reached = {},
          LoadAt at = LoadAt::Start);

// The file's bytes from the shared state, every line as the layout says.
// The texts of the state the file cannot keep whole: those holding a character outside its
// code page, which a write turns into "?".
std::vector<std::string> textsNotKept(const AppState& s);

// Every line reads back as written, or the write throws SavedLineRefused (core/saved_lines.h)
// naming the box the line is saved from: a line too long for the reader (a text of many double
// quotes) is never written.
std::string write(const AppState& s);

// The box line n is saved from, in words ("the box \"Field Elevation (ft)\" of takeoff case 1",
// "the airport line of landing case 2"); empty for a line no box holds.
std::string lineEntry(int line);

// Collects the lines of a file in their order.
class Writer {
public:
    void boolean(bool v);
    void integer(long long v);
    void number(double v);
    void text(std::string_view utf8);
    int lines() const { return m_lines; }
    // The file's bytes; throws std::logic_error unless exactly LineCount lines were written.
    std::string bytes() const;

private:
    void line(std::string_view s);
    std::string m_bytes;
    int m_lines = 0;
};

// Forms of single values, shared by the other one-value-per-line files.
std::string formatBoolean(bool v);
std::string formatText(std::string_view utf8);

// Why a line is no one value: an opening quote without its closing one, or text after the
// closing quote, which the value would lose at the next save.
enum class QuoteFault { None, Unclosed, TextAfterClosing };
// The text of a quoted line ("" inside stands for one quote); an unquoted line is taken
// as it stands. Blanks around the line are no part of it.
QuoteFault unquoteLine(std::string_view line, std::string& out);
// The same, true when the line is one value.
bool unquote(std::string_view line, std::string& out);

// An editor that saved a file as UTF-8 may have put this mark in front of it; the texts of
// such a file are UTF-8 rather than Windows-1252. The mark is no part of the first line and
// is never written back.
inline constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";
// Removes a leading mark; true when there was one.
bool skipUtf8Mark(std::string_view& bytes);
// A text of the file as UTF-8: the bytes in Windows-1252, or in UTF-8 for a file that began
// with the mark (a character Windows-1252 has not becomes "?", as it would when written).
std::string decodeText(std::string_view bytes, bool utf8);

// The start of a line as an error message quotes it, in double quotes; a byte that shows
// nothing is written as \xNN, so that a NUL byte cannot end the message nor a line feed break it.
std::string quoteForMessage(std::string_view line);

}  // namespace settings
