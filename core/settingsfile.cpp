#include "core/settingsfile.h"

#include "core/appstate.h"
#include "core/cabin_configs.h"
#include "core/codepage.h"
#include "core/display_scheme.h"
#include "core/drawncolours.h"
#include "core/numbers.h"
#include "core/outside_text.h"
#include "core/runway_condition.h"
#include "core/saved_lines.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

namespace settings {

namespace {

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

enum class NumberRead { Ok, NotANumber, OutOfRange };

// A plain decimal number filling the whole token: [sign] digits [. digits] [E [sign] digits].
// A number beyond the range of a double is refused rather than read as some other value.
// `whole`, when given, says whether the number is whole as written: no digit but 0 stands
// after the decimal point once the exponent has moved it ("1.0" and "1E0" are whole, "15E-1"
// is not). Read from the digits, so a fraction too small for a double to keep
// ("1.0000000000000001") is still one.
NumberRead parseNumber(std::string_view s, double& out, bool* whole = nullptr)
{
    s = trimmed(s);
    if (s.empty()) return NumberRead::NotANumber;
    auto isDigit = [&](std::size_t at) { return at < s.size() && s[at] >= '0' && s[at] <= '9'; };
    std::size_t i = 0;
    if (s[i] == '+' || s[i] == '-') ++i;
    // The digits' positions, and how many of them stand before the point.
    std::string digits;
    while (isDigit(i)) digits += s[i++];
    std::size_t point = digits.size();
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (isDigit(i)) digits += s[i++];
    }
    if (digits.empty()) return NumberRead::NotANumber;
    long long exponent = 0;  // a longer exponent than a double takes is capped
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        ++i;
        const bool negative = i < s.size() && s[i] == '-';
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        if (!isDigit(i)) return NumberRead::NotANumber;
        while (isDigit(i)) exponent = std::min(exponent * 10 + (s[i++] - '0'), 100000LL);
        if (negative) exponent = -exponent;
    }
    if (i != s.size()) return NumberRead::NotANumber;
    const std::optional<double> v = ValInRange(s);
    if (!v) return NumberRead::OutOfRange;
    out = *v;
    if (whole) {
        const long long wholeDigits = static_cast<long long>(point) + exponent;
        *whole = true;
        for (std::size_t d = 0; d < digits.size(); ++d)
            if (static_cast<long long>(d) >= wholeDigits && digits[d] != '0') *whole = false;
    }
    return NumberRead::Ok;
}

bool parseBoolean(std::string_view s, bool& out)
{
    s = trimmed(s);
    if (s == "#TRUE#") { out = true; return true; }
    if (s == "#FALSE#") { out = false; return true; }
    return false;
}

bool controlByte(char c)
{
    const auto b = static_cast<unsigned char>(c);
    return b < 0x20 || b == 0x7F;
}

// A byte that shows nothing: the control characters and the bytes Windows-1252 leaves
// unassigned.
bool nonPrinting(char c)
{
    const auto b = static_cast<unsigned char>(c);
    return controlByte(c) || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
}

bool holdsControlCharacters(std::string_view s)
{
    for (char c : s)
        if (controlByte(c)) return true;
    return false;
}

// A text line: its value between double quotes, a quote inside written twice, and nothing
// after the closing quote.
bool parseQuotedText(std::string_view raw, std::string& out)
{
    const std::string_view t = trimmed(raw);
    out.clear();
    if (t.empty() || t.front() != '"') return false;
    for (std::size_t i = 1; i < t.size(); ++i) {
        if (t[i] != '"') {
            out += t[i];
        } else if (i + 1 < t.size() && t[i + 1] == '"') {
            out += '"';
            ++i;
        } else {
            return i + 1 == t.size();
        }
    }
    return false;
}

// The system colours the windows map to fixed colours (&H80000000 to &H80000018).
constexpr std::uint32_t SystemColourFirst = 0x80000000u;
constexpr std::uint32_t SystemColourLast = 0x80000018u;

// Lines 8 to 13: background and text colour of cases 1, 2 and 3.
constexpr int FirstCaseColourLine = 8;

constexpr double LowestFuelDensity = 6.3;
constexpr double HighestFuelDensity = 7.1;

// ---------------------------------------------------------------- the layout

Place flag(bool& v) { Place p; p.flag = &v; return p; }
Place integer(int& v) { Place p; p.integer = IntegerPlace::of(v); return p; }
// A code the state keeps as its own type, written as its number.
template <class Code>
    requires std::is_enum_v<Code>
Place code(Code& v)
{
    Place p;
    p.integer = IntegerPlace::of(v);
    return p;
}
// A runway condition, written as its row's settings code; the reader refuses a code no row has.
Place code(runway::Condition& v)
{
    Place p;
    p.integer = IntegerPlace::translated(
        &v, [](const void* at) { return runway::settingsCode(*static_cast<const runway::Condition*>(at)); },
        [](void* at, int n) {
            *static_cast<runway::Condition*>(at) = runway::fromSettingsCode(n).value_or(runway::NotChosen);
        });
    return p;
}
Place colour(std::int32_t& v) { Place p; p.colour = &v; return p; }
Place number(double& v) { Place p; p.number = &v; return p; }
Place text(std::string& v) { Place p; p.text = &v; return p; }
// A box whose number the program keeps beside the box's text.
Place box(double& v, std::string& boxText) { Place p; p.number = &v; p.text = &boxText; return p; }

// The start-up display while the terms of use are shown: the scheme font and the first
// case's colours.
constexpr std::int32_t StartupSchemeFont = scheme::OriginalBold;
constexpr std::int32_t StartupBackColor = 0xB3C8C5;
constexpr std::int32_t StartupForeColor = 0;

using K = Kind;
using PlaceOf = Place (*)(AppState&, int);

Row row(int first, int count, Kind kind, std::optional<MainWindow> window, PlaceOf place,
        std::optional<std::int32_t> whileTermsShown = std::nullopt)
{
    Row r;
    r.first = first;
    r.count = count;
    r.kind = kind;
    r.window = window;
    r.place = place;
    r.whileTermsShown = whileTermsShown;
    return r;
}

// A whole-number line whose values lie in a domain narrower than its range.
struct Domain {
    bool (*holds)(int value);
    const char* text;
};

Row row(int first, int count, Domain domain, std::optional<MainWindow> window, PlaceOf place,
        std::optional<std::int32_t> whileTermsShown = std::nullopt)
{
    Row r = row(first, count, Kind::Integer, window, place, whileTermsShown);
    r.inDomain = domain.holds;
    r.domainText = domain.text;
    return r;
}

// The font schemes: original, small, medium and large, each plain (0 to 3) or bold (10 to 13).
constexpr Domain SchemeFonts{[](int v) { return scheme::isFontScheme(v); }, "a font scheme (0 to 3 or 10 to 13)"};
// The windows lay out the landscape orientation only: any other code would leave a window
// without a size or layout, which the program could not show.
constexpr Domain Orientations{[](int v) { return v == scheme::Landscape; }, "an orientation the windows lay out (1)"};
// A colour the windows draw: a red-green-blue value, or one of the system colours they map.
constexpr Domain Colours{[](int v) {
                             const auto u = static_cast<std::uint32_t>(v);
                             return (v >= 0 && v <= 0xFFFFFF) || (u >= SystemColourFirst && u <= SystemColourLast);
                         },
                         "a colour (0 to 16777215, or a system colour)"};

// A case colour line (Long) taking only colours the windows draw.
Row colourRow(int line, PlaceOf place, std::optional<std::int32_t> whileTermsShown = std::nullopt)
{
    Row r = row(line, 1, Kind::Long, std::nullopt, place, whileTermsShown);
    r.inDomain = Colours.holds;
    r.domainText = Colours.text;
    return r;
}

constexpr Domain Cases{[](int v) { return CaseNumber(v).has_value(); }, "a case (1 to 3)"};
// The codes of option groups: the first option's code, the second's, (the third's).
constexpr Domain OneOrTwo{[](int v) { return v == 1 || v == 2; }, "an option (1 or 2)"};
constexpr Domain OffOrOn{[](int v) { return v == 0 || v == 1; }, "an option (0 or 1)"};
constexpr Domain OffOnOrIce{[](int v) { return v >= 0 && v <= 2; }, "an option (0 to 2)"};

// A text line that names one of a few things.
struct TextDomain {
    bool (*holds)(std::string_view value);
    const char* text;
};

Row row(int first, int count, TextDomain domain, std::optional<MainWindow> window, PlaceOf place)
{
    Row r = row(first, count, Kind::Text, window, place);
    r.textInDomain = domain.holds;
    r.domainText = domain.text;
    return r;
}

// A configuration that names no cabin file would leave the weight-and-balance window without
// stations to compute with.
constexpr TextDomain CabinConfigs{[](std::string_view v) { return IsConfigName(v); },
                                  "a cabin configuration (\"Config1\" to \"Config4\")"};

// Lines that always hold the same value, read as text and ignored.
Row fixed(int first, int count, const char* text = nullptr)
{
    Row r;
    r.first = first;
    r.count = count;
    r.fixedText = text;
    return r;
}

// The first 15 items of a case window's three cases: one block of BlockItems lines per case,
// the blocks one after the other, an item's line its number within the block. The lines after
// the blocks keep their numbers: the first layout is part of the file format, which stored
// files follow.
constexpr int FirstTakeoffItemLine = 18;
constexpr int FirstLandingItemLine = 88;
static_assert(FirstTakeoffItemLine + 3 * BlockItems == 63 && FirstLandingItemLine + 3 * BlockItems == 133);

constexpr int lineOfItem(MainWindow window, int caseNumber, int k)
{
    const bool landing = window == MainWindow::Landing;
    if (k <= BlockItems)
        return (landing ? FirstLandingItemLine : FirstTakeoffItemLine) + (caseNumber - 1) * BlockItems + (k - 1);
    return FirstLayoutLineCount + (k - BlockItems - 1) * LinesPerAddedItem + (landing ? 3 : 0) + caseNumber;
}
static_assert(lineOfItem(MainWindow::Landing, 3, item::Count) == LineCount || item::Count == BlockItems);

// The text of item K in each case of a window, line i of its row case i + 1.
template <int K>
Place takeoffItem(AppState& s, int i)
{
    return text(s.TOInputText[static_cast<std::size_t>(i + 1)][K]);
}
template <int K>
Place landingItem(AppState& s, int i)
{
    return text(s.LandInputText[static_cast<std::size_t>(i + 1)][K]);
}

// The rows of the items after the blocks, each item's takeoff cases then its landing cases.
template <int... J>
void addedItemRows([[maybe_unused]] std::vector<Row>& rows, std::integer_sequence<int, J...>)
{
    (..., (rows.push_back(row(lineOfItem(MainWindow::Takeoff, 1, BlockItems + 1 + J), 3, Kind::Text,
                              MainWindow::Takeoff, takeoffItem<BlockItems + 1 + J>)),
           rows.push_back(row(lineOfItem(MainWindow::Landing, 1, BlockItems + 1 + J), 3, Kind::Text,
                              MainWindow::Landing, landingItem<BlockItems + 1 + J>))));
}

const Row firstLayout[] = {
    row(1, 1, K::Boolean, std::nullopt, [](AppState& s, int) { return flag(s.SettingsFlag); }),
    row(2, 1, K::Boolean, std::nullopt, [](AppState& s, int) { return flag(s.ShowAgreement); }),
    row(3, 1, Cases, std::nullopt, [](AppState& s, int) { return integer(s.ColumnNo); }),
    row(4, 1, K::Text, std::nullopt, [](AppState& s, int) { return text(s.FormInUse); }),
    row(5, 1, K::Boolean, std::nullopt, [](AppState& s, int) { return flag(s.NightView); }),
    row(6, 1, SchemeFonts, std::nullopt, [](AppState& s, int) { return code(s.SchemeFont); }, StartupSchemeFont),
    row(7, 1, Orientations, std::nullopt, [](AppState& s, int) { return code(s.SchemeForm); }),
    colourRow(8, [](AppState& s, int) { return colour(s.ColumnBackColor[1]); }, StartupBackColor),
    colourRow(9, [](AppState& s, int) { return colour(s.ColumnForeColor[1]); }, StartupForeColor),
    colourRow(10, [](AppState& s, int) { return colour(s.ColumnBackColor[2]); }),
    colourRow(11, [](AppState& s, int) { return colour(s.ColumnForeColor[2]); }),
    colourRow(12, [](AppState& s, int) { return colour(s.ColumnBackColor[3]); }),
    colourRow(13, [](AppState& s, int) { return colour(s.ColumnForeColor[3]); }),
    fixed(14, 4),  // four zeros
    row(lineOfItem(MainWindow::Takeoff, 1, item::FieldElev), BlockItems, K::Text, MainWindow::Takeoff,
        [](AppState& s, int i) { return text(s.TOInputText[1][i + 1]); }),
    row(lineOfItem(MainWindow::Takeoff, 2, item::FieldElev), BlockItems, K::Text, MainWindow::Takeoff,
        [](AppState& s, int i) { return text(s.TOInputText[2][i + 1]); }),
    row(lineOfItem(MainWindow::Takeoff, 3, item::FieldElev), BlockItems, K::Text, MainWindow::Takeoff,
        [](AppState& s, int i) { return text(s.TOInputText[3][i + 1]); }),
    row(63, 3, OneOrTwo, MainWindow::Takeoff, [](AppState& s, int i) { return integer(s.TOFlaps[i + 1]); }),
    row(66, 3, OffOrOn, MainWindow::Takeoff, [](AppState& s, int i) { return integer(s.TOIceVanes[i + 1]); }),
    fixed(69, 1, "Bleeds:"),
    row(70, 3, OffOrOn, MainWindow::Takeoff, [](AppState& s, int i) { return integer(s.TOBleed[i + 1]); }),
    row(73, 1, K::ListIndex, MainWindow::Takeoff, [](AppState& s, int) { return code(s.TORwyCond[1]); }),
    row(74, 1, K::BoxNumber, MainWindow::Takeoff, [](AppState& s, int) { return box(s.TODepth[1], s.TODepthText[1]); }),
    row(75, 1, K::ListIndex, MainWindow::Takeoff, [](AppState& s, int) { return code(s.TORwyCond[2]); }),
    row(76, 1, K::BoxNumber, MainWindow::Takeoff, [](AppState& s, int) { return box(s.TODepth[2], s.TODepthText[2]); }),
    row(77, 1, K::ListIndex, MainWindow::Takeoff, [](AppState& s, int) { return code(s.TORwyCond[3]); }),
    row(78, 1, K::BoxNumber, MainWindow::Takeoff, [](AppState& s, int) { return box(s.TODepth[3], s.TODepthText[3]); }),
    row(79, 3, K::CheckValue, MainWindow::Takeoff, [](AppState& s, int i) { return integer(s.TOUseWeight[i + 1]); }),
    row(82, 1, K::CheckValue, MainWindow::Takeoff, [](AppState& s, int) { return integer(s.TOCheckSID[1]); }),
    row(83, 1, K::CheckValue, MainWindow::Takeoff, [](AppState& s, int) { return integer(s.TOCheckObs[1]); }),
    row(84, 1, K::CheckValue, MainWindow::Takeoff, [](AppState& s, int) { return integer(s.TOCheckSID[2]); }),
    row(85, 1, K::CheckValue, MainWindow::Takeoff, [](AppState& s, int) { return integer(s.TOCheckObs[2]); }),
    row(86, 1, K::CheckValue, MainWindow::Takeoff, [](AppState& s, int) { return integer(s.TOCheckSID[3]); }),
    row(87, 1, K::CheckValue, MainWindow::Takeoff, [](AppState& s, int) { return integer(s.TOCheckObs[3]); }),
    row(lineOfItem(MainWindow::Landing, 1, item::FieldElev), BlockItems, K::Text, MainWindow::Landing,
        [](AppState& s, int i) { return text(s.LandInputText[1][i + 1]); }),
    row(lineOfItem(MainWindow::Landing, 2, item::FieldElev), BlockItems, K::Text, MainWindow::Landing,
        [](AppState& s, int i) { return text(s.LandInputText[2][i + 1]); }),
    row(lineOfItem(MainWindow::Landing, 3, item::FieldElev), BlockItems, K::Text, MainWindow::Landing,
        [](AppState& s, int i) { return text(s.LandInputText[3][i + 1]); }),
    row(133, 3, OneOrTwo, MainWindow::Landing, [](AppState& s, int i) { return integer(s.LandVrefOpt[i + 1]); }),
    fixed(136, 1, "Landing EAI"),
    row(137, 1, OffOnOrIce, MainWindow::Landing, [](AppState& s, int) { return integer(s.LandAntiIce[1]); }),
    row(138, 1, OffOnOrIce, MainWindow::Landing, [](AppState& s, int) { return integer(s.LandAntiIce[2]); }),
    row(139, 1, OffOnOrIce, MainWindow::Landing, [](AppState& s, int) { return integer(s.LandAntiIce[3]); }),
    row(140, 1, K::ListIndex, MainWindow::Landing, [](AppState& s, int) { return code(s.LandRwyCond[1]); }),
    row(141, 1, K::BoxNumber, MainWindow::Landing, [](AppState& s, int) { return box(s.LandSpGravity[1], s.LandSpGravityText[1]); }),
    row(142, 1, K::ListIndex, MainWindow::Landing, [](AppState& s, int) { return code(s.LandRwyCond[2]); }),
    row(143, 1, K::BoxNumber, MainWindow::Landing, [](AppState& s, int) { return box(s.LandSpGravity[2], s.LandSpGravityText[2]); }),
    row(144, 1, K::ListIndex, MainWindow::Landing, [](AppState& s, int) { return code(s.LandRwyCond[3]); }),
    row(145, 1, K::BoxNumber, MainWindow::Landing, [](AppState& s, int) { return box(s.LandSpGravity[3], s.LandSpGravityText[3]); }),
    // The cabin's stations: written for whoever reads the file, not read back.
    row(146, 1, K::Ignored, std::nullopt, [](AppState& s, int) { return integer(s.NumSeats); }),
    row(147, 1, K::Ignored, std::nullopt, [](AppState& s, int) { return integer(s.NumBaggs); }),
    row(148, 1, K::FuelDensity, std::nullopt, [](AppState& s, int) { return number(s.FuelDensity); }),
    row(149, 3, K::Text, MainWindow::Takeoff, [](AppState& s, int i) { return text(s.TOAirportLine[i + 1]); }),
    row(152, 3, K::Text, MainWindow::Landing, [](AppState& s, int i) { return text(s.LandAirportLine[i + 1]); }),
    row(155, 1, K::NumberText, MainWindow::Enroute, [](AppState& s, int) { return box(s.EnrouteAltitude, s.EnrouteText[1]); }),
    row(156, 1, K::NumberText, MainWindow::Enroute, [](AppState& s, int) { return box(s.EnrouteOAT, s.EnrouteText[2]); }),
    row(157, 1, K::NumberText, MainWindow::Enroute, [](AppState& s, int) { return box(s.EnrouteAltimeter, s.EnrouteText[3]); }),
    row(158, 1, OffOrOn, MainWindow::Enroute, [](AppState& s, int) { return integer(s.EnrouteIceVanes); }),
    row(159, 1, K::Text, std::nullopt, [](AppState& s, int) { return text(s.AirportSearchText); }),
    row(160, 1, K::NumberText, MainWindow::Enroute, [](AppState& s, int) { return box(s.EnrouteWeight, s.EnrouteText[4]); }),
    row(161, 1, CabinConfigs, std::nullopt, [](AppState& s, int) { return text(s.ConfigName); }),
    row(162, 1, K::Boolean, std::nullopt, [](AppState& s, int) { return flag(s.SIDGradientPercent); }),
};

// The whole layout: the first one's rows, then the added items'.
const std::vector<Row>& rowsOfFile()
{
    static const std::vector<Row> all = [] {
        std::vector<Row> r(std::begin(firstLayout), std::end(firstLayout));
        addedItemRows(r, std::make_integer_sequence<int, item::Count - BlockItems>());
        return r;
    }();
    return all;
}

const Row* rowOf(int line)
{
    for (const Row& r : rowsOfFile())
        if (line >= r.first && line < r.first + r.count) return &r;
    return nullptr;
}

// Stores one line's value where it lives.
void store(const Value& v, Kind kind, const Place& p)
{
    switch (kind) {
    case Kind::Boolean: *p.flag = v.flag; break;
    case Kind::Integer:
    case Kind::ListIndex:
    case Kind::CheckValue: p.integer.set(v.integer()); break;
    case Kind::Long: *p.colour = static_cast<std::int32_t>(v.number); break;
    case Kind::Number:
    case Kind::FuelDensity: *p.number = v.number; break;
    case Kind::Text: *p.text = v.text; break;
    case Kind::NumberText:
        // The box comes back as it was typed; its number only when the text is one number.
        if (IsOneNumber(v.text)) *p.number = v.number;
        *p.text = v.text;
        break;
    case Kind::BoxNumber:
        // A box that held no number comes back as its text while the number stays as it was.
        if (!v.quoted) {
            *p.number = v.number;
            *p.text = NumText(v.number);
        } else {
            *p.text = v.text;
        }
        break;
    case Kind::Ignored: break;
    }
}

// Writes one line from where it lives.
void writeLine(Writer& w, Kind kind, const Place& p)
{
    switch (kind) {
    case Kind::Boolean: w.boolean(*p.flag); break;
    case Kind::Integer:
    case Kind::ListIndex:
    case Kind::CheckValue: w.integer(p.integer.get()); break;
    case Kind::Long: w.integer(*p.colour); break;
    case Kind::Number:
    case Kind::FuelDensity: w.number(*p.number); break;
    case Kind::Text:
    case Kind::NumberText: w.text(*p.text); break;
    case Kind::BoxNumber:
        if (IsOneNumber(*p.text)) w.number(*p.number);
        else w.text(*p.text);
        break;
    case Kind::Ignored:
        if (p.integer) w.integer(p.integer.get());
        break;
    }
}

}  // namespace

std::span<const Row> layout() { return rowsOfFile(); }

int itemLine(MainWindow window, int caseNumber, item::Id k) { return lineOfItem(window, caseNumber, k); }

Kind lineKind(int line)
{
    const Row* r = rowOf(line);
    return r ? r->kind : Kind::Ignored;
}

void load(const Values& values, AppState& s, const std::function<void(MainWindow)>& reached, LoadAt at)
{
    for (const Row& r : rowsOfFile()) {
        if (r.window && reached) reached(*r.window);
        if (!r.place) continue;
        for (int i = 0; i < r.count; ++i) {
            const Place p = r.place(s, i);
            const Value& v = values[static_cast<std::size_t>(r.first + i)];
            if (v.startUpValue) {
                if (at == LoadAt::Start && p.integer) p.integer.set(*r.whileTermsShown);
                if (at == LoadAt::Start && p.colour) *p.colour = *r.whileTermsShown;
                continue;
            }
            // A text the file could not keep whole (a character outside its code page, written
            // as "?") stays as the pilot typed it while the program runs.
            if (at == LoadAt::Switch && p.text && (r.kind == Kind::Text || v.quoted || r.kind == Kind::NumberText) &&
                *p.text != v.text && Cp1252ToUtf8(Utf8ToCp1252(*p.text)) == v.text)
                continue;
            store(v, r.kind, p);
        }
    }
}

std::vector<std::string> textsNotKept(const AppState& s)
{
    AppState& state = const_cast<AppState&>(s);
    std::vector<std::string> lost;
    for (const Row& r : rowsOfFile()) {
        if (!r.place) continue;
        for (int i = 0; i < r.count; ++i) {
            const Place p = r.place(state, i);
            if (p.text && Cp1252ToUtf8(Utf8ToCp1252(*p.text)) != *p.text) lost.push_back(*p.text);
        }
    }
    return lost;
}

namespace {

// What a text line reads back as: the text as the file keeps it (its code page, a control
// character as a blank).
std::string readBack(std::string_view utf8)
{
    std::string value;
    parseQuotedText(formatText(utf8), value);
    return Cp1252ToUtf8(value);
}

// Line n of a file the reader took holds what its place held when it was written.
bool readsAsWritten(const Value& v, Kind kind, const Place& p)
{
    switch (kind) {
    case Kind::Boolean: return v.flag == *p.flag;
    case Kind::Integer:
    case Kind::ListIndex:
    case Kind::CheckValue: return v.integer() == p.integer.get();
    case Kind::Long: return static_cast<std::int32_t>(v.number) == *p.colour;
    // A number is written to fifteen digits: it reads back as the same text.
    case Kind::Number:
    case Kind::FuelDensity: return NumText(v.number) == NumText(*p.number);
    case Kind::Text:
    case Kind::NumberText: return v.text == readBack(*p.text);
    case Kind::BoxNumber:
        if (!IsOneNumber(*p.text)) return v.text == readBack(*p.text);
        return !v.quoted && NumText(v.number) == NumText(*p.number);
    case Kind::Ignored: return true;
    }
    return true;
}

// The file's reader takes the bytes and reads every line as it was written; else the write is
// refused, naming the line's box, before any file is touched.
void checkReadsBack(const std::string& bytes, const AppState& s)
{
    AppState& state = const_cast<AppState&>(s);
    auto refuse = [&bytes](int line) {
        return SavedLineRefused(SavedLineRefusal(std::string("the settings file ") + FileName, line, lineEntry(line),
                                                 LineOfBytes(bytes, line)),
                                line);
    };
    Values values;
    try {
        values = parse(bytes, FileName);
    } catch (const Error& e) {
        throw refuse(e.line());
    }
    for (const Row& r : rowsOfFile()) {
        if (!r.place) continue;
        // While the terms of use are shown the display lines are read as text and not taken.
        if (r.whileTermsShown && s.ShowAgreement) continue;
        for (int i = 0; i < r.count; ++i)
            if (!readsAsWritten(values[static_cast<std::size_t>(r.first + i)], r.kind, r.place(state, i)))
                throw refuse(r.first + i);
    }
}

}  // namespace

std::string write(const AppState& s)
{
    // The places are found through a state that may change; writing only reads them.
    AppState& state = const_cast<AppState&>(s);
    Writer w;
    for (const Row& r : rowsOfFile()) {
        for (int i = 0; i < r.count; ++i) {
            if (!r.place) {
                if (r.fixedText) w.text(r.fixedText);
                else w.integer(0);
                continue;
            }
            writeLine(w, r.kind, r.place(state, i));
        }
    }
    std::string bytes = w.bytes();
    checkReadsBack(bytes, s);
    return bytes;
}

std::string lineEntry(int line)
{
    const auto caseText = [](int n) { return " case " + std::to_string(n); };
    for (const auto& [window, name] :
         {std::pair{MainWindow::Takeoff, "takeoff"}, std::pair{MainWindow::Landing, "landing"}})
        for (int n = 1; n <= 3; ++n)
            for (const item::Traits& t : item::Table)
                if (lineOfItem(window, n, t.id) == line)
                    return "the box \"" + std::string(*t.caption ? t.caption : t.faultLine) + "\" of " + name +
                           caseText(n);
    switch (line) {
    case 74: case 76: case 78: return "the contaminant depth box of takeoff" + caseText((line - 72) / 2);
    case 141: case 143: case 145: return "the specific gravity box of landing" + caseText((line - 139) / 2);
    case 149: case 150: case 151: return "the airport line of takeoff" + caseText(line - 148);
    case 152: case 153: case 154: return "the airport line of landing" + caseText(line - 151);
    case 155: return "the box \"Enroute Altitude (ft)\" of the enroute window";
    case 156: return "the box \"OAT (Deg. C)\" of the enroute window";
    case 157: return "the box \"Altimeter Setting (in HG)\" of the enroute window";
    case 159: return "the search box of the airport data window";
    case 160: return "the box \"Weight (lb)\" of the enroute window";
    default: return {};
    }
}

QuoteFault unquoteLine(std::string_view line, std::string& out)
{
    line = trimmed(line);
    out.clear();
    if (line.empty() || line.front() != '"') {
        out.assign(line);
        return QuoteFault::None;
    }
    for (std::size_t i = 1; i < line.size(); ++i) {
        if (line[i] != '"') {
            out += line[i];
            continue;
        }
        if (i + 1 < line.size() && line[i + 1] == '"') {
            out += '"';
            ++i;
            continue;
        }
        // The closing quote: the value ends here, and so must the line.
        return i + 1 == line.size() ? QuoteFault::None : QuoteFault::TextAfterClosing;
    }
    return QuoteFault::Unclosed;
}

bool unquote(std::string_view line, std::string& out) { return unquoteLine(line, out) == QuoteFault::None; }

bool skipUtf8Mark(std::string_view& bytes)
{
    if (!bytes.starts_with(Utf8Mark)) return false;
    bytes.remove_prefix(Utf8Mark.size());
    return true;
}

std::string decodeText(std::string_view bytes, bool utf8)
{
    return utf8 ? Cp1252ToUtf8(Utf8ToCp1252(bytes)) : Cp1252ToUtf8(bytes);
}

std::string quoteForMessage(std::string_view s)
{
    std::string shown;
    for (char c : s.substr(0, 40)) {
        if (!nonPrinting(c)) {
            shown += Cp1252ToUtf8(std::string_view(&c, 1));
            continue;
        }
        const auto b = static_cast<unsigned char>(c);
        static const char hex[] = "0123456789ABCDEF";
        shown += "\\x";
        shown += hex[b >> 4];
        shown += hex[b & 0xF];
    }
    if (s.size() > 40) shown += "...";
    return "\"" + shown + "\"";
}

namespace {

// A file of `lines` lines holds every line of the first layout and of the items after it up
// to some item: today's file, or one written before the items after that were added.
bool wholeLineCount(int lines)
{
    return lines >= FirstLayoutLineCount && lines <= LineCount &&
           (lines - FirstLayoutLineCount) % LinesPerAddedItem == 0;
}

// The line counts a file may have, in words: "162", "162 or 168", "162, 168 or 174".
std::string lineCountsText()
{
    std::string text = std::to_string(FirstLayoutLineCount);
    for (int n = FirstLayoutLineCount + LinesPerAddedItem; n <= LineCount; n += LinesPerAddedItem)
        text += (n == LineCount ? " or " : ", ") + std::to_string(n);
    return text;
}

// The value of a whole-number display line (scheme, colour) when it holds one its row takes.
std::optional<double> displayValue(const Row& r, std::string_view raw)
{
    double v = 0;
    bool whole = false;
    if (parseNumber(raw, v, &whole) != NumberRead::Ok || !whole) return std::nullopt;
    if (v < -2147483648.0 || v > 2147483647.0) return std::nullopt;
    if (r.inDomain && !r.inDomain(static_cast<int>(v))) return std::nullopt;
    return v;
}

// The file's lines up to the last line a file holds, ended at CR LF: a lone line feed or
// carriage return stays inside its line, where the check of that line refuses it, and the
// lines after it keep their numbers. `start` is set to where the text after them begins.
std::vector<std::string_view> splitLines(std::string_view bytes, std::size_t& start)
{
    std::vector<std::string_view> lines;
    start = 0;
    while (start < bytes.size() && static_cast<int>(lines.size()) < LineCount) {
        std::size_t end = bytes.find("\r\n", start);
        const bool last = end == std::string_view::npos;
        if (last) end = bytes.size();
        lines.push_back(bytes.substr(start, end - start));
        start = last ? bytes.size() : end + 2;
    }
    return lines;
}

// Refuses a file that holds no whole layout: a line ended by a line feed (or a carriage return)
// alone runs on into the next one, so the file seems short; the line at fault is that one, not
// the last.
void refuseLinesMissing(const std::vector<std::string_view>& lines, const std::string& where)
{
    const int held = static_cast<int>(lines.size());
    if (wholeLineCount(held)) return;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::size_t end = lines[i].find_first_of("\r\n");
        if (end == std::string_view::npos) continue;
        const int n = static_cast<int>(i) + 1;
        throw Error(where + ", line " + std::to_string(n) + ": " + quoteForMessage(lines[i].substr(0, end)) +
                        " ends in a " + (lines[i][end] == '\n' ? "line feed" : "carriage return") +
                        " alone; every line must end in CR LF.",
                    n);
    }
    const int missing = held + 1;
    throw Error(where + " ends before line " + std::to_string(missing) + ": it must hold " + lineCountsText() +
                    " lines.",
                missing);
}

// Line `n` of the file, as its row reads it.
struct LineRead {
    std::string_view raw;
    const Row* row;
    Kind kind;
    bool utf8;
    int n;
    const std::string& where;
    // The line refused, with what it should have been.
    Error bad(const std::string& what) const
    {
        return Error(where + ", line " + std::to_string(n) + ": " + quoteForMessage(raw) + " is not " + what + ".", n);
    }
};

// A whole number of its kind's range; a list index names a runway condition, a check value is
// 0 or 1, and a row's own domain holds.
void readWholeNumber(const LineRead& l, Value& v)
{
    bool whole = false;
    const NumberRead read = parseNumber(l.raw, v.number, &whole);
    if (read == NumberRead::OutOfRange) throw l.bad("a whole number in range");
    if (read != NumberRead::Ok || !whole) throw l.bad("a whole number");
    const double lo = l.kind == Kind::Long ? -2147483648.0 : -32768.0;
    const double hi = l.kind == Kind::Long ? 2147483647.0 : 32767.0;
    if (v.number < lo || v.number > hi) throw l.bad("a whole number in range");
    // A list with no entry chosen, or a half-ticked box, is nothing a case is computed
    // for: the window would show one thing and the Go compute another.
    if (l.kind == Kind::ListIndex && !runway::fromSettingsCode(static_cast<int>(v.number)))
        throw l.bad("a runway condition (" + std::to_string(runway::lowestSettingsCode()) + " to " +
                    std::to_string(runway::highestSettingsCode()) + ")");
    if (l.kind == Kind::CheckValue && v.number != 0 && v.number != 1) throw l.bad("a check-box value (0 or 1)");
    if ((l.kind == Kind::Integer || l.kind == Kind::Long) && l.row && l.row->inDomain &&
        !l.row->inDomain(static_cast<int>(v.number)))
        throw l.bad(l.row->domainText);
}

void readNumber(const LineRead& l, std::string_view text, Value& v)
{
    switch (parseNumber(text, v.number)) {
    case NumberRead::Ok: break;
    case NumberRead::NotANumber: throw l.bad("a number");
    case NumberRead::OutOfRange: throw l.bad("a number in range");
    }
}

// A text in double quotes without control characters, decoded into the value; the text as
// the file holds it is returned.
std::string readQuotedText(const LineRead& l, Value& v)
{
    std::string text;
    if (!parseQuotedText(l.raw, text)) throw l.bad("a text in double quotes");
    if (holdsControlCharacters(text)) throw l.bad("a text without control characters");
    v.text = decodeText(text, l.utf8);
    return text;
}

// The value of one line, as its kind reads it.
void readLine(const LineRead& l, Value& v)
{
    switch (l.kind) {
    case Kind::Boolean:
        if (!parseBoolean(l.raw, v.flag)) throw l.bad("#TRUE# or #FALSE#");
        break;
    case Kind::Integer:
    case Kind::Long:
    case Kind::ListIndex:
    case Kind::CheckValue:
        readWholeNumber(l, v);
        break;
    case Kind::BoxNumber:
        // A depth or specific-gravity box that held no number is kept as its text, so that
        // it comes back as typed instead of as the number stored before it.
        if (const std::string_view t = trimmed(l.raw); !t.empty() && t.front() == '"') {
            readQuotedText(l, v);
            v.quoted = true;
            break;
        }
        [[fallthrough]];
    case Kind::Number:
        readNumber(l, l.raw, v);
        break;
    case Kind::FuelDensity: {
        std::string text;
        if (!unquote(l.raw, text)) throw l.bad("a number");
        readNumber(l, text, v);
        // The list offers the tenths from 6.3 to 7.1, and only those are taken when typed.
        if (v.number < LowestFuelDensity || v.number > HighestFuelDensity ||
            std::abs(v.number * 10 - std::round(v.number * 10)) > 1e-9)
            throw l.bad("a fuel density the list offers (6.3, 6.4 ... 7.1 lb/gal)");
        break;
    }
    case Kind::Text:
    case Kind::NumberText: {
        const std::string text = readQuotedText(l, v);
        if (l.row && l.row->textInDomain && !l.row->textInDomain(v.text)) throw l.bad(l.row->domainText);
        if (l.kind == Kind::NumberText) {
            // The box's text comes back whatever it holds, so that a file the program
            // wrote always loads; a text that is no number in range ("1E999", "1:5", "")
            // reads 0 here and is refused by the window's Go as when it was typed.
            v.number = ValInRange(text).value_or(0);
        }
        break;
    }
    case Kind::Ignored: {
        std::string text;
        if (!unquote(l.raw, text)) throw l.bad("one value (a quoted text ends the line)");
        v.text = decodeText(text, l.utf8);
        break;
    }
    }
}

// Past the last line only empty lines may follow: anything else would be lost at the next
// save, so a file holding more than its lines is one the program did not write.
void refuseTextPastTheLastLine(std::string_view tail, const std::string& where)
{
    const std::size_t at = tail.find_first_not_of(" \t\r\n");
    if (at == std::string_view::npos) return;
    int n = LineCount + 1;
    std::size_t lineStart = 0;
    for (std::size_t end = tail.find("\r\n"); end < at; end = tail.find("\r\n", lineStart)) {
        ++n;
        lineStart = end + 2;
    }
    const std::string_view line = tail.substr(lineStart, tail.find("\r\n", lineStart) - lineStart);
    throw Error(where + ", line " + std::to_string(n) + ": " + quoteForMessage(line) + " lies past the last line (" +
                    std::to_string(LineCount) + "); the file must end there.",
                n);
}

// Each case's text colour on its background (lines 8 and 9, 10 and 11, 12 and 13): a pair that
// does not read would take every caption of the case off the window. While the terms of use
// are shown the first case opens in its start-up colours, whatever the lines hold.
void refuseCaseColoursThatDoNotRead(const Values& values, const std::vector<std::string_view>& lines,
                                    bool showAgreement, const std::string& where)
{
    for (int back = FirstCaseColourLine; back < FirstCaseColourLine + 6; back += 2) {
        const int fore = back + 1;
        const Row* r = rowOf(back);
        if (showAgreement && r && r->whileTermsShown) continue;
        auto stored = [&](int n) {
            return static_cast<std::int32_t>(static_cast<std::int64_t>(values[static_cast<std::size_t>(n)].number));
        };
        const double ratio = colours::contrastRatio(colours::drawnRgb(stored(back)), colours::drawnRgb(stored(fore)));
        if (ratio < colours::CaseTextContrast) {
            // Tenths, written whatever the desktop's locale.
            const long tenths = std::lround(std::floor(ratio * 10));
            const std::string shown = std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
            const std::string needed = std::to_string(std::lround(colours::CaseTextContrast));
            throw Error(where + ", line " + std::to_string(fore) + ": " +
                            quoteForMessage(lines[static_cast<std::size_t>(fore - 1)]) +
                            " is not a text colour that reads on the case's background on line " +
                            std::to_string(back) + " (" + quoteForMessage(lines[static_cast<std::size_t>(back - 1)]) +
                            "): the contrast is " + shown + ":1, at least " + needed + ":1 is needed.",
                        fore);
        }
    }
}

}  // namespace

Values parse(std::string_view bytes, const std::string& fileName)
{
    // Text past the last line is refused below as such, however long.
    if (const std::optional<std::size_t> n = FirstOverlongLine(bytes, "\r\n"); n && *n <= LineCount)
        throw Error("The settings file \"" + fileName + "\", " + OverlongLineText(*n) + ".", static_cast<int>(*n));
    const bool utf8 = skipUtf8Mark(bytes);
    std::size_t start = 0;
    std::vector<std::string_view> lines = splitLines(bytes, start);
    const std::string where = "The settings file \"" + fileName + "\"";
    // A file written before the last items were added ends after the lines of an item; blank
    // lines after it are none of the file's.
    if (bytes.find_first_not_of(" \t\r\n", start) == std::string_view::npos)
        while (static_cast<int>(lines.size()) > FirstLayoutLineCount &&
               lines.back().find_first_not_of(" \t\r\n") == std::string_view::npos)
            lines.pop_back();
    refuseLinesMissing(lines, where);

    Values values;
    bool showAgreement = false;
    const int held = static_cast<int>(lines.size());
    for (int n = 1; n <= held; ++n) {
        const std::string_view raw = lines[static_cast<std::size_t>(n - 1)];
        Value& v = values[static_cast<std::size_t>(n)];
        const Row* row = rowOf(n);
        Kind kind = row ? row->kind : Kind::Ignored;
        if (showAgreement && row && row->whileTermsShown) kind = Kind::Ignored;
        readLine(LineRead{raw, row, kind, utf8, n, where}, v);
        // While the terms of use are shown, a display line is read as text and not refused; a
        // value the windows can show is still the pilot's saved one, kept as written.
        if (showAgreement && row && row->whileTermsShown) {
            const std::optional<double> shown = displayValue(*row, raw);
            v.number = shown.value_or(0);
            v.startUpValue = !shown;
        }
        if (n == TermsShownLine) showAgreement = v.flag;
    }
    refuseTextPastTheLastLine(bytes.substr(start), where);
    refuseCaseColoursThatDoNotRead(values, lines, showAgreement, where);
    return values;
}

std::string formatBoolean(bool v) { return v ? "#TRUE#" : "#FALSE#"; }

std::string formatText(std::string_view utf8)
{
    std::string out = "\"";
    for (char c : Utf8ToCp1252(utf8)) {
        if (c == '"') out += '"';
        // A line break or another control character inside a text would split its line or be
        // refused on reading; it is written as a blank.
        out += controlByte(c) ? ' ' : c;
    }
    out += '"';
    return out;
}

void Writer::line(std::string_view s)
{
    m_bytes.append(s);
    m_bytes.append("\r\n");
    ++m_lines;
}

void Writer::boolean(bool v) { line(formatBoolean(v)); }
void Writer::integer(long long v) { line(std::to_string(v)); }
void Writer::number(double v) { line(NumText(v)); }
void Writer::text(std::string_view utf8) { line(formatText(utf8)); }

std::string Writer::bytes() const
{
    if (m_lines != LineCount)
        throw std::logic_error("settings file of " + std::to_string(m_lines) + " lines");
    return m_bytes;
}

}  // namespace settings
