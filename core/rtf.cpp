/*
 * Reads rich text into a Document of formatted runs with a face name and a size, and writes such a
 * Document back as rich text. The parser walks the bytes once: braces save and restore the current
 * format, a group's first control word may make it a font table, a colour table or a skipped
 * destination, and only text in the text destination becomes runs. Write gathers the runs' colours
 * into a table, then writes a header and the runs, each run formatted unlike the document in a
 * group of its own; PlainText joins the runs' texts.
 */
#include "core/rtf.h"

#include "core/storage/asciitext.h"
#include "core/codepage.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace rtf {

// Text in the same format as the last run is added to that run, so there are only as many runs as
// format changes; empty text makes no run.
void Document::append(std::string_view text, bool bold, std::int32_t color, double size)
{
    if (text.empty()) return;
    Run r;
    r.bold = bold;
    r.color = color;
    r.fontSize = size;
    if (!runs.empty() && runs.back().sameFormat(r)) {
        runs.back().text.append(text);
        return;
    }
    r.text = std::string(text);
    runs.push_back(std::move(r));
}

// ASCII blanks may stand before the opening; a text that ends before five bytes follow them does
// not match.
bool LooksLikeRtf(std::string_view bytes)
{
    std::size_t i = 0;
    while (i < bytes.size() && IsAsciiSpace(bytes[i])) ++i;
    return bytes.substr(i, 5) == "{\\rtf";
}

namespace {

// Encodes one code point as one to four UTF-8 bytes; U+2014, for example, gives E2 80 94.
void appendUtf8(std::string& out, std::uint32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The next code point of UTF-8 text at i (advancing i); a malformed sequence reads as "?".
std::uint32_t nextCodePoint(std::string_view s, std::size_t& i) { return DecodeUtf8At(s, i).value_or(U'?'); }

constexpr std::uint32_t kReplacement = 0xFFFD;

// Control characters other than the tab are not text of a document: a file's raw line
// breaks are not, paragraphs come from \par, and the writer leaves the others out.
bool isControl(std::uint32_t c) { return c < 0x20 && c != '\t'; }

// Where the text of a group goes; a nested group starts with its parent's destination, because
// openGroup saves the state without changing it.
enum class Dest { Text, FontTable, ColorTable, Skip };

// Destinations whose contents are not text of the document.
bool skippedDestination(const std::string& word)
{
    // Words are compared exactly, case included, and count only as the first control word of a
    // group.
    static const char* const names[] = {
        "info", "stylesheet", "pict", "header", "headerl", "headerr", "headerf", "footer",
        "footerl", "footerr", "footerf", "footnote", "object", "listtable", "listoverridetable",
        "revtbl", "rsidtbl", "generator", "themedata", "colorschememapping", "latentstyles",
        "datastore", "xmlnstbl", "mmathPr", "pgdsctbl", "fldinst", "filetbl", "field"};
    for (const char* n : names)
        if (word == n) return true;
    return false;
}

// One Parser reads one input; run() moves the Document it built out of it.
class Parser {
public:
    explicit Parser(std::string_view in) : m_in(in) {}

    // Bytes after the brace that closes the outermost group are never read, and a document whose
    // groups are still open at the end of the input is refused rather than shown in part.
    Document run()
    {
        if (!LooksLikeRtf(m_in)) throw ParseError("not a rich-text document");
        while (m_pos < m_in.size() && IsAsciiSpace(m_in[m_pos])) ++m_pos;
        while (m_pos < m_in.size()) {
            const char c = m_in[m_pos++];
            if (c == '{') {
                openGroup();
            } else if (c == '}') {
                if (!closeGroup()) break;  // the document's own group is closed: the end
            } else if (c == '\\') {
                controlWord();
            } else if (c == '\r' || c == '\n') {
                // Line breaks of the file are not text.
            } else {
                byteText(static_cast<unsigned char>(c));
            }
        }
        if (m_depth > 0) throw ParseError("the rich text breaks off inside a group");
        // The face numbered by \deff, or font 0 when none was given, becomes the document's face
        // if the table defined that number.
        auto f = m_fonts.find(m_defaultFont);
        if (f != m_fonts.end()) m_doc.fontName = f->second;
        return std::move(m_doc);
    }

private:
    struct State {
        bool bold = false;
        int colorIndex = 0;
        int halfPoints = 0;  // 0: the document's size
        int uc = 1;
        Dest dest = Dest::Text;
    };

    // Entering a group ends any skipping of fallback characters, and marks that the next control
    // word may name a destination.
    void openGroup()
    {
        m_stack.push_back(m_cur);
        ++m_depth;
        m_groupStart = true;
        m_skipFallback = 0;
    }

    // Before the outer format comes back, a high surrogate still waiting becomes the replacement
    // character, and a font entry with no closing semicolon is stored. Returns false when there
    // was no group to close or the outermost one has just closed, which ends run().
    bool closeGroup()
    {
        if (m_depth == 0) return false;
        if (m_cur.dest == Dest::Text) endLoneHighSurrogate();
        if (m_cur.dest == Dest::FontTable) endFontEntry();
        m_cur = m_stack.back();
        m_stack.pop_back();
        --m_depth;
        m_groupStart = false;
        m_skipFallback = 0;
        return m_depth > 0;
    }

    // Reads a control word, its optional signed number and the one blank that may end it. The
    // number stops growing once it is 100000000 or more, so a long run of digits cannot overflow a
    // long; a minus with no digits gives no parameter.
    void controlWord()
    {
        if (m_pos >= m_in.size()) throw ParseError("the rich text breaks off after a backslash");
        const char c = m_in[m_pos];
        if (!IsAsciiAlpha(c)) {
            ++m_pos;
            controlSymbol(c);
            return;
        }
        std::string word;
        while (m_pos < m_in.size() && IsAsciiAlpha(m_in[m_pos])) word += m_in[m_pos++];
        bool hasParam = false;
        long param = 0;
        bool negative = false;
        if (m_pos < m_in.size() && m_in[m_pos] == '-') {
            negative = true;
            ++m_pos;
        }
        while (m_pos < m_in.size() && IsAsciiDigit(m_in[m_pos])) {
            hasParam = true;
            if (param < 100000000) param = param * 10 + (m_in[m_pos] - '0');
            ++m_pos;
        }
        if (negative) param = -param;
        if (m_pos < m_in.size() && m_in[m_pos] == ' ') ++m_pos;  // the delimiting blank
        const bool first = m_groupStart;
        m_groupStart = false;

        // This check comes before any destination check, so binary bytes are passed over even
        // inside skipped groups or tables; a negative count skips nothing.
        if (word == "bin") {  // binary data: skipped whole
            m_pos = std::min(m_in.size(), m_pos + static_cast<std::size_t>(std::max(0L, param)));
            return;
        }
        // Only the first control word after a brace can name a destination. Every group inside a
        // skipped one stays skipped, because it inherits the Skip destination.
        if (first && (skippedDestination(word) || m_cur.dest == Dest::Skip)) {
            m_cur.dest = Dest::Skip;
            return;
        }
        if (first && word == "fonttbl") {
            m_cur.dest = Dest::FontTable;
            return;
        }
        if (first && word == "colortbl") {
            m_cur.dest = Dest::ColorTable;
            return;
        }
        switch (m_cur.dest) {
        case Dest::Skip:
            return;
        // In the font table only \f matters: it closes the entry before it and opens the numbered
        // entry whose name the following bytes spell.
        case Dest::FontTable:
            if (word == "f") {
                endFontEntry();
                m_fontNo = static_cast<int>(param);
            }
            return;
        // A colour's parts are gathered here; the semicolon handled in byteText stores them.
        case Dest::ColorTable:
            if (word == "red") m_red = static_cast<int>(param), m_colorGiven = true;
            else if (word == "green") m_green = static_cast<int>(param), m_colorGiven = true;
            else if (word == "blue") m_blue = static_cast<int>(param), m_colorGiven = true;
            return;
        case Dest::Text:
            break;
        }
        if (m_skipFallback > 0) {
            --m_skipFallback;
            return;
        }
        // \deff is read only in the text destination, outside the tables.
        if (word == "deff") m_defaultFont = static_cast<int>(param);
        else if (word == "par" || word == "line") text("\r\n");
        else if (word == "tab") text("\t");
        else if (word == "b") m_cur.bold = !hasParam || param != 0;
        else if (word == "cf") m_cur.colorIndex = static_cast<int>(param);
        else if (word == "fs") {
            // A negative size is no size; a larger one than any a topic or a card needs is
            // read as the largest.
            if (param >= 0) fontSize(static_cast<int>(std::min<long>(param, std::lround(2 * MaxFontSize))));
        }
        else if (word == "plain") {
            m_cur.bold = false;
            m_cur.colorIndex = 0;
            m_cur.halfPoints = 0;
        } else if (word == "uc") m_cur.uc = static_cast<int>(std::max(0L, param));
        else if (word == "u") {
            if (hasParam) unicode(param);  // \u without its number names no character
        }
        else if (word == "emdash") unicodeText(0x2014);
        else if (word == "endash") unicodeText(0x2013);
        else if (word == "bullet") unicodeText(0x2022);
        else if (word == "lquote") unicodeText(0x2018);
        else if (word == "rquote") unicodeText(0x2019);
        else if (word == "ldblquote") unicodeText(0x201C);
        else if (word == "rdblquote") unicodeText(0x201D);
        // Every other control word changes nothing that this reader keeps.
    }

    void controlSymbol(char c)
    {
        const bool first = m_groupStart;
        m_groupStart = false;
        // \* marks the group as skipped only when it is the group's first control; anywhere else
        // it is ignored.
        if (c == '*') {
            if (first) m_cur.dest = Dest::Skip;
            return;
        }
        // \' with two hexadecimal digits gives one byte, read like any other byte of text, so \'e9
        // gives the same as a raw 0xE9 byte.
        if (c == '\'') {
            if (m_pos + 2 > m_in.size()) throw ParseError("the rich text breaks off inside an escape");
            const int hi = hexValue(m_in[m_pos]);
            const int lo = hexValue(m_in[m_pos + 1]);
            if (hi < 0 || lo < 0) throw ParseError("an escaped byte is not two hexadecimal digits");
            m_pos += 2;
            byteText(static_cast<unsigned char>(hi * 16 + lo));
            return;
        }
        if (c == '\\' || c == '{' || c == '}') {
            byteText(static_cast<unsigned char>(c));
            return;
        }
        // A backslash before a raw line break is a paragraph mark. It does not use up a pending
        // fallback character; while one is pending, the mark is dropped instead.
        if (c == '\r' || c == '\n') {
            if (m_cur.dest == Dest::Text && m_skipFallback == 0) text("\r\n");
            return;
        }
        // \~ is the no-break space U+00A0; \_ becomes a plain hyphen.
        if (c == '~') unicodeText(0xA0);
        else if (c == '_') unicodeText('-');
        // \- (optional hyphen), \| and \: show nothing.
    }

    // Returns -1 for a character that is no hexadecimal digit, which the caller refuses.
    static int hexValue(char c)
    {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    // Example: \fs20 at the top level before any text sets the document's size to 10 points. A
    // later {\fs20 ...} is stored as 0, the document's own size, so its runs merge with
    // unformatted ones; {\fs24 ...} gives runs of 12 points.
    void fontSize(int halfPoints)
    {
        // The first size before any text is the document's own.
        if (m_doc.fontSize == 0 && !m_textSeen && m_depth == 1) {
            m_doc.fontSize = halfPoints / 2.0;
            m_cur.halfPoints = 0;
            return;
        }
        m_cur.halfPoints = (m_doc.fontSize > 0 && halfPoints / 2.0 == m_doc.fontSize) ? 0 : halfPoints;
    }

    void unicode(long param)
    {
        // The number is a signed 16-bit code; a surrogate pair names a character beyond
        // U+FFFF. What names no character (a number beyond U+10FFFF, half of a pair
        // alone) reads as the replacement character, so the text stays valid UTF-8.
        const long code = param < 0 ? param + 65536 : param;
        const bool high = code >= 0xD800 && code <= 0xDBFF;
        const bool low = code >= 0xDC00 && code <= 0xDFFF;
        if (low && m_highSurrogate) {
            const auto second = static_cast<std::uint32_t>(code);
            const std::uint32_t cp = 0x10000 + ((m_highSurrogate - 0xD800) << 10) + (second - 0xDC00);
            m_highSurrogate = 0;
            unicodeText(cp);
        } else if (high) {
            endLoneHighSurrogate();
            m_highSurrogate = static_cast<std::uint32_t>(code);
        } else {
            unicodeText(low || code < 0 || code > 0x10FFFF ? kReplacement : static_cast<std::uint32_t>(code));
        }
        m_skipFallback = m_cur.uc;
    }

    // A first half of a pair that no second half followed.
    void endLoneHighSurrogate()
    {
        if (!m_highSurrogate) return;
        m_highSurrogate = 0;
        unicodeText(kReplacement);
    }

    void unicodeText(std::uint32_t cp)
    {
        if (isControl(cp)) return;
        std::string s;
        appendUtf8(s, cp);
        text(s);
    }

    // One byte of text in Windows-1252 (or a table's character).
    void byteText(unsigned char b)
    {
        m_groupStart = false;
        if (m_skipFallback > 0) {
            --m_skipFallback;
            return;
        }
        switch (m_cur.dest) {
        case Dest::Skip:
            return;
        case Dest::FontTable:
            if (b == ';') endFontEntry();
            else if (b >= 0x20) m_fontName += static_cast<char>(b);  // a face name has no tab either
            return;
        case Dest::ColorTable:
            if (b == ';') {
                m_colors.push_back(m_colorGiven ? RGB(m_red, m_green, m_blue) : AutoColor);
                m_red = m_green = m_blue = 0;
                m_colorGiven = false;
            }
            return;
        case Dest::Text:
            break;
        }
        if (isControl(b)) return;
        const char ch = static_cast<char>(b);
        // Bytes from 0x80 up are taken as Windows-1252 and converted to UTF-8.
        text(b < 0x80 ? std::string(1, ch) : Cp1252ToUtf8(std::string_view(&ch, 1)));
    }

    // Drops text outside the text destination. A colour index of 0, or one beyond the table, gives
    // AutoColor; the size is kept in points, 0 meaning the document's size.
    void text(std::string_view s)
    {
        if (m_cur.dest != Dest::Text) return;
        endLoneHighSurrogate();
        m_textSeen = true;
        const int idx = m_cur.colorIndex;
        const std::int32_t color = idx > 0 && idx < static_cast<int>(m_colors.size()) ? m_colors[idx] : AutoColor;
        m_doc.append(s, m_cur.bold, color, m_cur.halfPoints / 2.0);
    }

    // Stores the gathered face name under its number with ASCII blanks trimmed; when a number is
    // defined twice, the first name stays. m_fontNo of -1 means no entry is open, so a stray
    // semicolon stores nothing.
    void endFontEntry()
    {
        if (m_fontNo >= 0) {
            std::string name = m_fontName;
            while (!name.empty() && IsAsciiSpace(name.back())) name.pop_back();
            std::size_t start = 0;
            while (start < name.size() && IsAsciiSpace(name[start])) ++start;
            if (!m_fonts.count(m_fontNo)) m_fonts[m_fontNo] = Cp1252ToUtf8(name.substr(start));
        }
        m_fontNo = -1;
        m_fontName.clear();
    }

    std::string_view m_in;
    std::size_t m_pos = 0;
    Document m_doc;
    State m_cur;
    std::vector<State> m_stack;
    int m_depth = 0;
    // Set by an opening brace and cleared by the next control or byte.
    bool m_groupStart = false;
    // Set by the first text; after it \fs no longer sets the document's size.
    bool m_textSeen = false;
    int m_skipFallback = 0;
    // A high surrogate waiting for its low half, or 0 when none waits.
    std::uint32_t m_highSurrogate = 0;
    // Colour table as written; its first entry is the automatic colour, and \cf0 always is.
    std::vector<std::int32_t> m_colors;
    int m_red = 0, m_green = 0, m_blue = 0;
    bool m_colorGiven = false;
    // Font table.
    std::map<int, std::string> m_fonts;
    int m_defaultFont = 0;
    // Number of the font-table entry being read, or -1.
    int m_fontNo = -1;
    std::string m_fontName;
};

// Text of a run in RTF: the escapes, paragraphs, tabs and 8-bit characters.
void writeText(std::string& out, std::string_view utf8)
{
    std::size_t i = 0;
    while (i < utf8.size()) {
        const std::size_t at = i;
        const std::uint32_t cp = nextCodePoint(utf8, i);
        if (cp == '\r' || cp == '\n') {
            // CR LF counts as one break, so each paragraph of a parsed document comes back as one
            // \par.
            if (cp == '\r' && i < utf8.size() && utf8[i] == '\n') ++i;
            out += "\\par\r\n";
        } else if (cp == '\\' || cp == '{' || cp == '}') {
            out += '\\';
            out += static_cast<char>(cp);
        } else if (cp == '\t') {
            out += "\\tab ";
        } else if (cp >= 0x20 && cp < 0x80) {
            out += static_cast<char>(cp);
        } else {
            const std::string one = Utf8ToCp1252(utf8.substr(at, i - at));
            if (cp >= 0x80 && one.size() == 1 && one != "?") {
                static const char hex[] = "0123456789abcdef";
                const auto b = static_cast<unsigned char>(one[0]);
                out += "\\'";
                out += hex[b >> 4];
                out += hex[b & 0xF];
            } else if (cp < 0x20) {
                // Other control characters are not text of a document.
            } else if (cp >= 0x10000) {
                const std::uint32_t v = cp - 0x10000;
                out += "\\u" + std::to_string(static_cast<int>(0xD800 + (v >> 10)) - 65536) + "?";
                out += "\\u" + std::to_string(static_cast<int>(0xDC00 + (v & 0x3FF)) - 65536) + "?";
            } else {
                const int n = cp > 32767 ? static_cast<int>(cp) - 65536 : static_cast<int>(cp);
                out += "\\u" + std::to_string(n) + "?";
            }
        }
    }
}

// Sizes go out as whole half-points, rounded: 10.5 points gives \fs21.
int halfPoints(double points) { return static_cast<int>(std::lround(points * 2)); }

}  // namespace

// Malformed input comes out as a ParseError thrown while the parser runs.
Document Parse(std::string_view bytes) { return Parser(bytes).run(); }

std::string Write(const Document& doc)
{
    // Colours are numbered by first use, with AutoColor left out. Runs in red, automatic, blue and
    // red give the table [red, blue], so red is \cf1 and blue is \cf2; index 0 is the empty first
    // entry the table opens with.
    std::vector<std::int32_t> colors;
    for (const Run& r : doc.runs) {
        if (r.color == AutoColor) continue;
        bool known = false;
        for (std::int32_t c : colors) known = known || c == r.color;
        if (!known) colors.push_back(r.color);
    }
    auto colorIndex = [&colors](std::int32_t c) {
        for (std::size_t k = 0; k < colors.size(); ++k)
            if (colors[k] == c) return static_cast<int>(k) + 1;
        return 0;
    };

    // \ansicpg1252 tells readers that the \' bytes written by writeText are Windows-1252.
    std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0";
    if (!doc.fontName.empty()) {
        out += "{\\fonttbl{\\f0\\fnil\\fcharset0 ";
        writeText(out, doc.fontName);
        out += ";}}";
    }
    out += "\r\n";
    if (!colors.empty()) {
        out += "{\\colortbl ;";
        for (std::int32_t c : colors)
            out += "\\red" + std::to_string(Red(c)) + "\\green" + std::to_string(Green(c)) + "\\blue" +
                   std::to_string(Blue(c)) + ";";
        out += "}\r\n";
    }
    out += "\\viewkind4\\uc1\\pard";
    if (!doc.fontName.empty()) out += "\\f0";
    if (doc.fontSize > 0) out += "\\fs" + std::to_string(halfPoints(doc.fontSize));
    out += " ";

    // A run in another format than the document's is a group of its own, so the format in
    // force outside the groups is always the document's.
    for (const Run& r : doc.runs) {
        if (!r.bold && r.color == AutoColor && r.fontSize == 0) {
            writeText(out, r.text);
            continue;
        }
        out += "{";
        if (r.bold) out += "\\b";
        if (r.color != AutoColor) out += "\\cf" + std::to_string(colorIndex(r.color));
        if (r.fontSize != 0) out += "\\fs" + std::to_string(halfPoints(r.fontSize));
        out += " ";
        writeText(out, r.text);
        out += "}";
    }
    out += "\r\n}\r\n";
    return out;
}

// Paragraphs appear as the CR LF pairs the parser put into the text.
std::string PlainText(const Document& doc)
{
    std::string s;
    for (const Run& r : doc.runs) s += r.text;
    return s;
}

}  // namespace rtf
