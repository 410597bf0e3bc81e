/*
 * Backs the box with a QTextEdit whose document holds one block per paragraph, and converts its
 * content to and from plain text, rtf::Document runs and file bytes. text() and document() walk
 * the blocks and their fragments, and setText and setDocument rebuild them, so formats survive
 * only through runs. loadFile checks the bytes, reads them through readAs, and measures the shown
 * text before the box takes any of it. Selection positions count a paragraph end as two characters
 * (CR LF), while the document counts it as one, so docPosition and textPosition convert between
 * the two. setDocument records the document's font in m_docFontName and m_docFontSize, setText
 * clears them, and document() reads them back.
 */
#include "windows/ui/richtextbox.h"

#include "core/storage/atomicfile.h"
#include "core/codepage.h"
#include "windows/ui/geometry.h"
#include "windows/ui/paste.h"
#include "windows/ui/seams.h"
#include "windows/ui/textcontrast.h"

#include <QPalette>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>

namespace ui {

namespace {

// Paragraph ends inside a block's text (a line break within a paragraph) read as CR LF too.
QString fragmentText(const QString& t)
{
    QString s = t;
    s.replace(QChar(0x2028), QStringLiteral("\r\n"));
    return s;
}

bool isBold(const QTextCharFormat& f) { return f.fontWeight() >= QFont::DemiBold; }

// The length of the longest line, lines ending at CR or LF.
qsizetype longestLine(const QString& t)
{
    // The loop runs one step past the end so that the last line is measured too. For "ab\r\ncde"
    // the lengths are 2, 0 (between CR and LF) and 3, so the result is 3.
    qsizetype longest = 0, start = 0;
    for (qsizetype i = 0; i <= t.size(); ++i) {
        if (i < t.size() && t[i] != QLatin1Char('\r') && t[i] != QLatin1Char('\n')) continue;
        longest = std::max(longest, i - start);
        start = i + 1;
    }
    return longest;
}

// The lines (paragraphs) of a text: CR LF, a lone CR and a lone LF each end one.
qsizetype lineCount(const QString& t)
{
    // An empty text counts as one line. For "a\r\nb" the CR skips to its LF, which is counted
    // once, giving 2; "a\n" also gives 2, since the empty line after the break counts.
    qsizetype lines = 1;
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t[i] == QLatin1Char('\r') && i + 1 < t.size() && t[i + 1] == QLatin1Char('\n')) ++i;
        if (t[i] == QLatin1Char('\r') || t[i] == QLatin1Char('\n')) ++lines;
    }
    return lines;
}

// Text holds no control characters but tab, line and page breaks (and the end-of-file mark
// old editors leave).
bool notText(QChar c)
{
    const char16_t u = c.unicode();
    return (u < 0x20 && u != u'\t' && u != u'\n' && u != u'\v' && u != u'\f' && u != u'\r' && u != 0x1A) ||
           u == 0x7F;
}

bool isText(const QString& t) { return std::none_of(t.begin(), t.end(), notText); }

std::optional<QString> decode(QStringConverter::Encoding encoding, std::string_view bytes)
{
    // A stateless decoder that reports any invalid sequence through hasError, so the caller can
    // try another encoding rather than keep replacement characters.
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    QString t = decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (decoder.hasError()) return std::nullopt;
    return t;
}

}  // namespace

std::optional<QString> DecodeTextFile(std::string_view bytes)
{
    // A byte-order mark decides the encoding first. Without one, UTF-8 is tried, and Windows-1252,
    // which takes any bytes, is the fallback. Whatever the route, the control-character test
    // applies last.
    std::optional<QString> text;
    if (bytes.starts_with("\xFF\xFE")) text = decode(QStringConverter::Utf16LE, bytes.substr(2));
    else if (bytes.starts_with("\xFE\xFF")) text = decode(QStringConverter::Utf16BE, bytes.substr(2));
    else if (bytes.starts_with("\xEF\xBB\xBF")) text = decode(QStringConverter::Utf8, bytes.substr(3));
    else if (!(text = decode(QStringConverter::Utf8, bytes))) text = QString::fromStdString(Cp1252ToUtf8(bytes));
    if (!text || !isText(*text)) return std::nullopt;
    return text;
}

std::string EncodeTextFile(const QString& text)
{
    // When the Windows-1252 conversion loses a character, converting back differs from the UTF-8
    // and the text is written as UTF-8 instead.
    const std::string utf8 = text.toStdString();
    const std::string cp1252 = Utf8ToCp1252(utf8);
    // Windows-1252 only where its bytes read back as the text: bytes that are valid UTF-8
    // ("Ã©"), or that begin as a byte-order mark does ("ÿþ", "þÿ"), would read as another text.
    if (Cp1252ToUtf8(cp1252) == utf8 && DecodeTextFile(cp1252) == text) return cp1252;
    return utf8;
}

RichTextBox::RichTextBox(Container& parent, const QString& name)
    : Control(parent, new PastingTextEdit, name), m_edit(static_cast<QTextEdit*>(widget()))
{
    setColorsQuietly(vbWindowBackground, vbWindowText);
    m_edit->setAcceptRichText(false);  // pasted text comes in as plain text
    m_edit->setLineWrapMode(QTextEdit::WidgetWidth);
    m_edit->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Tab leaves the box, as it leaves every box: a Tab typed into a card would be saved and
    // printed, and only Shift+Tab would get out.
    m_edit->setTabChangesFocus(true);
    // This fires for every change, including those that setText, setDocument and loadFile make, so
    // onChange also runs when the program replaces the content.
    QObject::connect(m_edit, &QTextEdit::textChanged, m_edit, [this] {
        if (onChange) runGuarded(onChange);
    });
    applyColors();
}

void RichTextBox::applyColors()
{
    QPalette p = widget()->palette();
    p.setColor(QPalette::Base, toQColor(backColor()));
    // The shown text colour is foreColor moved by readableOn until it reads on the background, so
    // the colour drawn may differ from the stored one.
    p.setColor(QPalette::Text, readableOn(toQColor(foreColor()), toQColor(backColor()), readableTextContrast(font())));
    setPaletteWhereChanged(*widget(), p);
}

// ---------------------------------------------------------------- content

QString RichTextBox::text() const
{
    QString s;
    // Blocks are joined with CR LF, and no break follows the last block: one empty block gives "",
    // and two give "\r\n".
    for (QTextBlock b = m_edit->document()->begin(); b.isValid(); b = b.next()) {
        if (b != m_edit->document()->begin()) s += QStringLiteral("\r\n");
        s += fragmentText(b.text());
    }
    return s;
}

void RichTextBox::setText(const QString& t)
{
    // Dropping the document's font makes document() report the box's own font for this unformatted
    // text.
    m_docFontName.clear();
    m_docFontSize = 0;
    m_edit->document()->setDefaultFont(toQFont(font()));
    QString plain = t;
    // CR LF is replaced before lone CRs; the other order would turn each CR LF into two LFs and
    // add an empty paragraph.
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Text typed or set now must not take the format of what the box held.
    m_edit->clear();
    m_edit->setCurrentCharFormat(QTextCharFormat());
    m_edit->document()->setPlainText(plain);
    m_edit->moveCursor(QTextCursor::Start);
}

rtf::Document RichTextBox::document() const
{
    rtf::Document d;
    // With no document font recorded, the box's font name and size stand for the document's.
    d.fontName = m_docFontName.empty() ? fontName().toStdString() : m_docFontName;
    d.fontSize = m_docFontName.empty() ? fontSize() : m_docFontSize;
    for (QTextBlock b = m_edit->document()->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            if (!frag.isValid()) continue;
            const QTextCharFormat f = frag.charFormat();
            const bool bold = isBold(f);
            const Color color = f.hasProperty(QTextFormat::ForegroundBrush) ? fromQColor(f.foreground().color())
                                                                            : rtf::AutoColor;
            double size = f.hasProperty(QTextFormat::FontPointSize) ? f.fontPointSize() : 0;
            // A run at the document's own size is stored as 0, meaning "the document size". With a
            // document at 10 points, a 10-point fragment gives 0 and a 12-point one gives 12.
            if (size == d.fontSize) size = 0;
            d.append(fragmentText(frag.text()).toStdString(), bold, color, size);
        }
        if (b.next().isValid()) {
            // The paragraph end takes the format of the text before it.
            if (d.runs.empty()) d.append("\r\n");
            else d.append("\r\n", d.runs.back().bold, d.runs.back().color, d.runs.back().fontSize);
        }
    }
    return d;
}

void RichTextBox::setDocument(const rtf::Document& doc)
{
    m_docFontName = doc.fontName;
    // No font name means no document size. A font name whose document has no positive size takes
    // the box's size.
    m_docFontSize = doc.fontName.empty() ? 0 : (doc.fontSize > 0 ? doc.fontSize : fontSize());
    if (m_docFontName.empty()) {
        m_edit->document()->setDefaultFont(toQFont(font()));
    } else {
        FontSpec spec = font();
        spec.name = QString::fromStdString(m_docFontName);
        spec.size = m_docFontSize;
        // Boldness lives in each run's format, so the default font is never bold; otherwise
        // regular runs would show as bold wherever the box's font is bold.
        spec.bold = false;
        m_edit->document()->setDefaultFont(toQFont(spec));
    }
    m_edit->clear();
    QTextCursor c(m_edit->document());
    c.setCharFormat(QTextCharFormat());
    for (const rtf::Run& r : doc.runs) {
        QTextCharFormat f;
        f.setFontWeight(r.bold ? QFont::Bold : QFont::Normal);
        if (r.color != rtf::AutoColor) f.setForeground(toQColor(r.color));
        if (r.fontSize > 0) f.setFontPointSize(r.fontSize);
        const QString t = QString::fromStdString(r.text);
        int start = 0;
        // Each CR, LF or CR LF in a run starts a new block carrying the run's format. For "a\r\nb"
        // it inserts "a", skips the LF, inserts a block, then inserts "b" at the end. An empty run
        // inserts nothing.
        for (int i = 0; i <= t.size(); ++i) {
            if (i < t.size() && t[i] != QLatin1Char('\r') && t[i] != QLatin1Char('\n')) continue;
            if (i > start) c.insertText(t.mid(start, i - start), f);
            if (i == t.size()) break;
            if (t[i] == QLatin1Char('\r') && i + 1 < t.size() && t[i + 1] == QLatin1Char('\n')) ++i;
            QTextBlockFormat bf;
            c.insertBlock(bf, f);
            start = i + 1;
        }
    }
    m_edit->moveCursor(QTextCursor::Start);
}

std::string RichTextBox::textRTF() const { return rtf::Write(document()); }

void RichTextBox::setTextRTF(std::string_view bytes) { setDocument(rtf::Parse(bytes)); }

namespace {

std::optional<RichTextFileError::Reason> shownRefusal(const QString& shown, int maxLines)
{
    if (longestLine(shown) > MaxShownLineChars) return RichTextFileError::LineTooLong;
    if (shown.size() > MaxShownChars || lineCount(shown) > std::min(maxLines, MaxShownLines))
        return RichTextFileError::TooLarge;
    return std::nullopt;
}

}  // namespace

namespace {

// A file's bytes as loadFile reads them for `type`: rich text, or plain text; neither when they
// are no text. Throws rtf::ParseError for rich text that does not parse.
struct ReadText {
    std::optional<rtf::Document> doc;
    std::optional<QString> plain;
};

ReadText readAs(std::string_view bytes, std::optional<int> type)
{
    ReadText read;
    // A given type decides alone; without one the bytes are sniffed. rtfPlainText is never rich
    // and goes through DecodeTextFile, while rtfText decodes as Windows-1252, which never fails.
    const bool rich = type ? *type == rtfRTF : rtf::LooksLikeRtf(bytes);
    if (rich) read.doc = rtf::Parse(bytes);
    else if (type == rtfText) read.plain = QString::fromStdString(Cp1252ToUtf8(bytes));
    else read.plain = DecodeTextFile(bytes);
    return read;
}

}  // namespace

std::optional<RichTextFileError::Reason> ShownTextRefusal(std::string_view bytes, std::optional<int> type, int maxLines)
{
    // Only a plain-text or untyped read accepts UTF-16 with a byte-order mark; the 8-bit types
    // refuse it, as loadFile does.
    const Utf16Text utf16 = !type || *type == rtfPlainText ? Utf16Text::WithByteOrderMark : Utf16Text::Refused;
    if (JudgeTextBytes(bytes, utf16) != TextBytesKind::Text) return RichTextFileError::NotText;
    try {
        const ReadText read = readAs(bytes, type);
        if (!read.doc && !read.plain) return RichTextFileError::NotText;
        return shownRefusal(read.doc ? QString::fromStdString(rtf::PlainText(*read.doc)) : *read.plain, maxLines);
    } catch (const rtf::ParseError&) {
        return std::nullopt;  // not a refusal for its size
    }
}

std::optional<QChar> FirstCharacterNotText(const QString& text)
{
    const auto at = std::find_if(text.begin(), text.end(), notText);
    if (at == text.end()) return std::nullopt;
    return *at;
}

void RichTextBox::loadFile(const std::filesystem::path& path, std::optional<int> type, int maxLines)
{
    const std::optional<std::string> bytes = ReadFileBytes(path);
    // Every check runs before setDocument or setText, so a throw here, or an rtf::ParseError from
    // readAs, leaves the content as it was.
    if (!bytes) throw RichTextFileError("The file " + path.string() + " cannot be read", RichTextFileError::Unreadable);
    // A plain-text file may be UTF-16 with its byte-order mark; rich text and the program's
    // own reports are 8-bit text.
    const Utf16Text utf16 = !type || *type == rtfPlainText ? Utf16Text::WithByteOrderMark : Utf16Text::Refused;
    if (const std::optional<std::string> refused = TextBytesRefusal(*bytes, utf16))
        throw RichTextFileError("The file " + path.string() + " cannot be read: " + *refused,
                                JudgeTextBytes(*bytes, utf16) == TextBytesKind::CutSave ? RichTextFileError::SaveCut
                                                                                         : RichTextFileError::NotText,
                                *refused);
    const ReadText read = readAs(*bytes, type);
    const std::optional<rtf::Document>& doc = read.doc;
    const std::optional<QString>& plain = read.plain;
    if (!doc && !plain) throw RichTextFileError("The file " + path.string() + " is not text", RichTextFileError::NotText);
    // Checked before the box takes the text: laying out one long line takes time that grows
    // far faster than its length.
    const QString shown = doc ? QString::fromStdString(rtf::PlainText(*doc)) : *plain;
    if (const std::optional<RichTextFileError::Reason> refused = shownRefusal(shown, maxLines)) {
        if (*refused == RichTextFileError::LineTooLong)
            throw RichTextFileError("The file " + path.string() + " has a line too long to show", *refused);
        throw RichTextFileError("The file " + path.string() + " holds more text than the box shows at once", *refused);
    }
    if (doc) setDocument(*doc);
    else setText(*plain);
}

QString BoundOutsideText(const QString& text)
{
    // A text of at most `most` code units holds at most `most` characters and is returned at once.
    const auto most = static_cast<qsizetype>(kMaxOutsideTextChars);
    if (text.size() <= most) return text;
    qsizetype chars = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (!text[i].isLowSurrogate() && chars++ == most) return text.left(i);
    return text;
}

void RichTextBox::saveFile(const std::filesystem::path& path, int type) const
{
    // Only rtfText writes plain text; any other type writes RTF.
    if (type == rtfText) WriteFileAtomically(path, EncodeTextFile(text()));
    else WriteFileAtomically(path, textRTF());
}

// ---------------------------------------------------------------- selection

int RichTextBox::docPosition(int t) const
{
    // A worked case for "ab\r\ncd": the first block has length 2 without its separator. t = 3
    // (between CR and LF) satisfies 3 <= 0 + 2 + 1 and maps to 2, the paragraph's end. t = 4 moves
    // on to the second block, starting at text position 4, and maps to document position 3.
    int extra = 0;  // LFs of the CR LF paragraph ends before this block
    for (QTextBlock b = m_edit->document()->begin(); b.isValid(); b = b.next()) {
        const int start = b.position() + extra;
        const int length = b.length() - 1;
        // The last block takes any larger t, and the clamp pins it to that block's end.
        if (t <= start + length + 1 || !b.next().isValid()) return b.position() + std::clamp(t - start, 0, length);
        ++extra;
    }
    return 0;
}

int RichTextBox::textPosition(int d) const
{
    int extra = 0;
    for (QTextBlock b = m_edit->document()->begin(); b.isValid(); b = b.next()) {
        // b.length() includes the block's separator, so a document position on the separator stays
        // in its block. Each earlier block adds one character for the LF of its CR LF: d = 3 in
        // "ab\r\ncd" gives 4.
        if (d < b.position() + b.length() || !b.next().isValid()) return d + extra;
        ++extra;
    }
    return d;
}

QTextCursor RichTextBox::selectionCursor() const { return m_edit->textCursor(); }

int RichTextBox::selStart() const { return textPosition(selectionCursor().selectionStart()); }

int RichTextBox::selLength() const
{
    const QTextCursor c = selectionCursor();
    return textPosition(c.selectionEnd()) - textPosition(c.selectionStart());
}

void RichTextBox::setSelStart(int start)
{
    QTextCursor c = m_edit->textCursor();
    c.setPosition(docPosition(std::max(0, start)));
    m_edit->setTextCursor(c);
}

void RichTextBox::setSelLength(int length)
{
    // The anchor goes back to the selection's start, so the selection keeps its start and is given
    // `length` characters from there.
    const int start = selStart();
    QTextCursor c = m_edit->textCursor();
    c.setPosition(docPosition(start));
    c.setPosition(docPosition(start + std::max(0, length)), QTextCursor::KeepAnchor);
    m_edit->setTextCursor(c);
}

QString RichTextBox::selText() const { return text().mid(selStart(), selLength()); }

bool RichTextBox::selBold() const
{
    const QTextCursor c = selectionCursor();
    if (!c.hasSelection()) return isBold(c.charFormat());
    QTextCursor probe(m_edit->document());
    for (int p = c.selectionStart(); p < c.selectionEnd(); ++p) {
        // A cursor's charFormat is that of the character before it, so the probe stands at p + 1
        // to read the character at p. Paragraph separators are skipped, since they carry no shown
        // text.
        probe.setPosition(p + 1);
        if (m_edit->document()->characterAt(p) == QChar::ParagraphSeparator) continue;
        if (!isBold(probe.charFormat())) return false;
    }
    return true;
}

void RichTextBox::setSelBold(bool bold)
{
    QTextCharFormat f;
    f.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    // This formats the selection when there is one, and otherwise the text typed next.
    m_edit->mergeCurrentCharFormat(f);
}

Color RichTextBox::selColor() const
{
    const QTextCursor c = selectionCursor();
    QTextCursor probe(m_edit->document());
    // Again one past the character read, for the same reason as in selBold.
    probe.setPosition(c.hasSelection() ? c.selectionStart() + 1 : c.position());
    const QTextCharFormat f = probe.charFormat();
    return f.hasProperty(QTextFormat::ForegroundBrush) ? fromQColor(f.foreground().color()) : rtf::AutoColor;
}

void RichTextBox::setSelColor(Color color)
{
    // AutoColor means the format holds no foreground at all. Merging cannot remove a property, so
    // that case is handled below, piece by piece.
    if (color != rtf::AutoColor) {
        QTextCharFormat f;
        f.setForeground(toQColor(color));
        m_edit->mergeCurrentCharFormat(f);
        return;
    }
    // Back to the box's own colour: the colour is taken off each selected piece, whose
    // other formats stay.
    const QTextCursor sel = m_edit->textCursor();
    if (!sel.hasSelection()) {
        QTextCharFormat f = m_edit->currentCharFormat();
        f.clearForeground();
        m_edit->setCurrentCharFormat(f);
        return;
    }
    for (QTextBlock b = m_edit->document()->findBlock(sel.selectionStart()); b.isValid(); b = b.next()) {
        if (b.position() >= sel.selectionEnd()) break;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            // Only the part of each fragment inside the selection is rewritten, so fragments the
            // selection only partly covers keep their colour outside it.
            const int from = std::max(frag.position(), sel.selectionStart());
            const int to = std::min(frag.position() + frag.length(), sel.selectionEnd());
            if (from >= to) continue;
            QTextCursor c(m_edit->document());
            c.setPosition(from);
            c.setPosition(to, QTextCursor::KeepAnchor);
            QTextCharFormat f = frag.charFormat();
            f.clearForeground();
            c.setCharFormat(f);
        }
    }
}

void RichTextBox::setSelIndent(double twips)
{
    QTextBlockFormat f;
    f.setLeftMargin(twipsToPixels(twips));
    m_edit->textCursor().mergeBlockFormat(f);
}

void RichTextBox::setSelRightIndent(double twips)
{
    QTextBlockFormat f;
    f.setRightMargin(twipsToPixels(twips));
    m_edit->textCursor().mergeBlockFormat(f);
}

// ---------------------------------------------------------------- display

void RichTextBox::setRightMargin(double twips)
{
    m_rightMargin = twips;
    if (twips > 0) {
        // With a fixed pixel width, lines wrap at that distance whatever the box's width.
        m_edit->setLineWrapMode(QTextEdit::FixedPixelWidth);
        m_edit->setLineWrapColumnOrWidth(twipsToPixels(twips));
    } else {
        m_edit->setLineWrapMode(QTextEdit::WidgetWidth);
    }
}

void RichTextBox::setLocked(bool locked)
{
    m_locked = locked;
    // Read-only still allows selecting and copying, and takesEntry reports the lock to the
    // container.
    m_edit->setReadOnly(locked);
}

}  // namespace ui
