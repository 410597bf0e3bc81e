#pragma once
// A small rich-text (RTF) reader and writer for the help topics and the reports: runs of
// text with bold, a colour from the colour table and a font size, paragraphs, and plain text.
//
// What it understands when reading:
//   groups { }, \par and \line (a new line), \tab, \b / \b0, \cfN with \colortbl, \fsN (half
//   points, at most MaxFontSize), \plain, \pard (ignored), \deffN with the font table (the default font's name),
//   the escapes \\ \{ \} \'xx (a Windows-1252 byte) \~ \_ \-, and \uN with \ucN.
//   Destinations it cannot show (\*, \info, \stylesheet, \pict, headers and footers, ...) are
//   skipped whole; any other control word is ignored.
// What it writes: a Windows-1252 document with one font, a colour table of the colours used,
//   each run not in the document's format as a group of its own ({\b\cf1\fs28 ...}), \par,
//   and the escapes above (\uN? for a character outside Windows-1252). Sizes are kept in half
//   points, and a run whose size is the document's own reads back as size 0.
//
// Texts in memory are UTF-8; a paragraph ends with CR LF, as everywhere in the program.
// Colours are Longs written &HBBGGRR (red in the low byte), like the controls' colours.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace rtf {

// The run takes the colour of the box that shows it.
inline constexpr std::int32_t AutoColor = -1;

// The largest font size a document is read with, in points: a topic's headings are far
// smaller, and glyphs many times the box's height cost minutes to lay out and draw.
inline constexpr double MaxFontSize = 72;

struct Run {
    std::string text;             // UTF-8; "\r\n" ends a paragraph, "\t" is a tab
    bool bold = false;
    std::int32_t color = AutoColor;
    double fontSize = 0;          // points; 0: the document's size

    bool sameFormat(const Run& o) const { return bold == o.bold && color == o.color && fontSize == o.fontSize; }
    bool operator==(const Run& o) const = default;
};

struct Document {
    std::vector<Run> runs;        // adjacent runs always differ in format; none is empty
    std::string fontName;         // the default font's face name; empty: none named
    double fontSize = 0;          // default size in points; 0: none given

    // Appends text in a format, joining it to the last run when the format is the same.
    void append(std::string_view text, bool bold = false, std::int32_t color = AutoColor, double fontSize = 0);
    bool operator==(const Document& o) const = default;
};

// A document that is not rich text, or that breaks off inside a group or an escape.
class ParseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Whether the bytes start (after blanks) with "{\rtf", as a rich-text file does.
bool LooksLikeRtf(std::string_view bytes);

// Reads an RTF document (bytes). Throws ParseError when it is not rich text or is cut off.
Document Parse(std::string_view bytes);

// Writes the document as RTF bytes (Windows-1252, lines ending CR LF).
std::string Write(const Document& doc);

// The document's characters without formatting, paragraphs joined by CR LF.
std::string PlainText(const Document& doc);

// Colour helpers for &HBBGGRR values.
inline int Red(std::int32_t c) { return c & 0xFF; }
inline int Green(std::int32_t c) { return (c >> 8) & 0xFF; }
inline int Blue(std::int32_t c) { return (c >> 16) & 0xFF; }
inline std::int32_t RGB(int r, int g, int b) { return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16); }

}  // namespace rtf
