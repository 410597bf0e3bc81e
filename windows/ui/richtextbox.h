#pragma once
// A rich-text box: text with bold, coloured and sized runs, loaded from and saved to rich
// text (RTF, through core/rtf) or plain text files, with a selection whose bold and colour
// can be read and set.
//
// Positions (selStart, selLength) count the characters of text(), where a paragraph end is
// CR LF, so a position found in text() selects the same characters. Files are bytes in
// Windows-1252; saving replaces the file atomically.

#include "core/outside_text.h"
#include "core/rtf.h"
#include "windows/ui/controls.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

class QTextEdit;
class QTextCursor;

namespace ui {

// File types of loadFile and saveFile. rtfPlainText: any plain-text file, decoded by
// DecodeTextFile and never taken for rich text, whatever it begins with.
enum RichTextFileType : int { rtfRTF = 0, rtfText = 1, rtfPlainText = 2 };

// A file the box does not show.
class RichTextFileError : public std::runtime_error {
public:
    enum Reason {
        Unreadable,    // missing, not a plain file, or a read that failed
        NotText,       // a binary file: control characters no text holds, or no valid UTF-16
        LineTooLong,   // a line longer than MaxShownLineChars, which the box would take minutes to lay out
        TooLarge,      // more bytes, lines or characters than the box shows at once
        SaveCut,       // what a save in place cut short left
    };
    // `cause`: what the file is, where it is known (TextBytesRefusal).
    RichTextFileError(const std::string& what, Reason reason, std::string cause = {})
        : std::runtime_error(what), m_reason(reason), m_cause(std::move(cause))
    {
    }
    Reason reason() const { return m_reason; }
    const std::string& cause() const { return m_cause; }

private:
    Reason m_reason;
    std::string m_cause;
};

// The longest line (paragraph) a file may hold for the box to show it: many times any line a
// report or a help topic holds, and short enough that a file of such lines shows in about as
// little time as one of short lines; one line of a megabyte would hold the program for minutes.
inline constexpr int MaxShownLineChars = static_cast<int>(kMaxOutsideTextChars);

// The most text a file may hold for the box to show it: lines (paragraphs) and characters.
// A megabyte of report lines fits; a file of hundreds of thousands of short paragraphs, which
// would hold the program for minutes and take hundreds of megabytes, is refused at once.
inline constexpr int MaxShownLines = 40000;
inline constexpr int MaxShownChars = 2 * 1024 * 1024;

// Why loadFile, given `type`, would refuse a file of these bytes (NotText, LineTooLong or
// TooLarge), or nothing when it shows it: what the box writes is checked by it before it is
// written.
std::optional<RichTextFileError::Reason> ShownTextRefusal(std::string_view bytes, std::optional<int> type,
                                                          int maxLines = MaxShownLines);
// The first character of a text that no text file holds (a control character such as ESC),
// which DecodeTextFile refuses; nothing when there is none.
std::optional<QChar> FirstCharacterNotText(const QString& text);

// The text of a file of unknown origin: by its byte-order mark UTF-16 (little or big end
// first) or UTF-8; without one UTF-8 where the bytes are valid UTF-8, Windows-1252
// otherwise. Nothing when it is no text: a control character other than tab, line and page
// breaks, or UTF-16 that does not decode.
std::optional<QString> DecodeTextFile(std::string_view bytes);
// The bytes a plain-text file is written with, which DecodeTextFile reads back as the text:
// Windows-1252 where it holds the text and reads back so, else UTF-8 ("Łódź", "Ω", "ÿþ").
std::string EncodeTextFile(const QString& text);
// A text from outside (a server's words, a header) cut as BoundOutsideText cuts, never
// between the two halves of a character.
QString BoundOutsideText(const QString& text);

class RichTextBox : public Control {
public:
    RichTextBox(Container& parent, const QString& name);

    // Plain text, paragraphs joined by CR LF. Setting it replaces the whole content,
    // formatting included, with unformatted text in the box's font.
    QString text() const;
    void setText(const QString& t);

    // The content as a document of runs, and as RTF bytes.
    rtf::Document document() const;
    void setDocument(const rtf::Document& doc);
    std::string textRTF() const;
    void setTextRTF(std::string_view bytes);  // throws rtf::ParseError; the content stays then

    // Replaces the content with a file. Without a type a rich-text file is read as rich text
    // and any other file as plain text decoded by DecodeTextFile; rtfPlainText reads any file
    // so; rtfText reads a plain-text file this program wrote (Windows-1252); rtfRTF refuses a
    // file that is not rich text
    // (rtf::ParseError). Only a plain file is read, never waited on (a pipe, a device): any
    // other name, a missing or unreadable file, a binary file or a line too long to show
    // throws RichTextFileError. On an error the content is unchanged.
    // `maxLines` lowers the most lines (paragraphs) shown where the box shows a kind of file
    // that never holds many (a help topic).
    void loadFile(const std::filesystem::path& path, std::optional<int> type = std::nullopt,
                  int maxLines = MaxShownLines);
    // Writes the content as rich text (rtfRTF) or as plain text (rtfText). Throws
    // FileWriteError when the file cannot be written; the old file is then untouched.
    void saveFile(const std::filesystem::path& path, int type = rtfRTF) const;

    // The selection, in characters of text().
    int selStart() const;
    void setSelStart(int start);   // clears the selection at that place
    int selLength() const;
    void setSelLength(int length); // from selStart on
    QString selText() const;
    // Bold: true when every selected character is bold (or, with nothing selected, the
    // character typed next would be). Setting it makes the selection bold or regular.
    bool selBold() const;
    void setSelBold(bool bold);
    // Colour (&HBBGGRR) of the first selected character; rtf::AutoColor for the box's own.
    Color selColor() const;
    void setSelColor(Color color);
    // Left and right indent of the paragraphs of the selection, twips.
    void setSelIndent(double twips);
    void setSelRightIndent(double twips);

    // Lines wrap this far (twips) from the left edge of the box whatever its width; 0 wraps
    // at the box's width.
    double rightMargin() const { return m_rightMargin; }
    void setRightMargin(double twips);

    bool locked() const { return m_locked; }
    bool takesEntry() const override { return !m_locked; }
    void setLocked(bool locked);

    // The editor, for printing.
    QTextEdit* editor() const { return m_edit; }

    Handler onChange;

protected:
    void applyColors() override;

private:
    int docPosition(int textPosition) const;
    int textPosition(int docPosition) const;
    QTextCursor selectionCursor() const;
    QTextEdit* m_edit;
    std::string m_docFontName;  // the font the shown document names; empty: the box's
    double m_docFontSize = 0;
    double m_rightMargin = 0;
    bool m_locked = false;
};

}  // namespace ui
