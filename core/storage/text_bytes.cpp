#include "core/storage/text_bytes.h"

#include <algorithm>
#include <cstdint>

namespace {

// A byte of text: no control character but tab, line and page breaks (and the end-of-file
// mark old editors leave), as the readers of text take it.
bool textByte(unsigned char b)
{
    return (b >= 0x20 || b == '\t' || b == '\n' || b == '\v' || b == '\f' || b == '\r' || b == 0x1A) && b != 0x7F;
}

// Whether the bytes read as UTF-16 text, the high byte first or the low: whole characters,
// halves of a character in pairs, and no control character but those text holds. A byte
// past the last pair (a line end another tool added in 8 bits) leaves it UTF-16 text.
bool readsAsUtf16(std::string_view bytes, bool bigEndian)
{
    bytes = bytes.substr(0, bytes.size() - bytes.size() % 2);
    if (bytes.empty()) return false;
    bool highHalfBefore = false;
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        const auto a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
        const std::uint16_t u = bigEndian ? static_cast<std::uint16_t>(a << 8 | b) : static_cast<std::uint16_t>(b << 8 | a);
        const bool high = u >= 0xD800 && u <= 0xDBFF, low = u >= 0xDC00 && u <= 0xDFFF;
        if (low != highHalfBefore) return false;
        highHalfBefore = high;
        if (u < 0x80 && !textByte(static_cast<unsigned char>(u))) return false;
    }
    return !highHalfBefore;
}

}  // namespace

TextBytesKind JudgeTextBytes(std::string_view bytes, Utf16Text utf16)
{
    const std::size_t nul = bytes.find('\0');
    if (nul == std::string_view::npos) return TextBytesKind::Text;
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF"))
        return utf16 == Utf16Text::WithByteOrderMark ? TextBytesKind::Text : TextBytesKind::Utf16WithMark;
    const std::string_view rest = bytes.substr(1);
    if (nul == 0 && std::all_of(rest.begin(), rest.end(), [](char c) { return c != '\0' && textByte(static_cast<unsigned char>(c)); }))
        return TextBytesKind::CutSave;
    if (readsAsUtf16(bytes, false) || readsAsUtf16(bytes, true)) return TextBytesKind::Utf16WithoutMark;
    return TextBytesKind::NotText;
}

std::optional<std::string> TextBytesRefusal(std::string_view bytes, Utf16Text utf16)
{
    const std::string foreign = "it is not a text file of this program: ";
    const std::string eightBit = "; the program reads its files as 8-bit text (Windows-1252 or UTF-8)";
    switch (JudgeTextBytes(bytes, utf16)) {
    case TextBytesKind::Text: return std::nullopt;
    case TextBytesKind::CutSave: return std::string(kCutInPlaceReason);
    case TextBytesKind::Utf16WithMark:
        return foreign + "it is UTF-16 text (it begins with the byte-order mark of UTF-16)" + eightBit;
    case TextBytesKind::Utf16WithoutMark:
        return foreign + "it reads as UTF-16 text without a byte-order mark" +
               (utf16 == Utf16Text::WithByteOrderMark
                    ? std::string("; the program reads UTF-16 only where it begins with its byte-order mark")
                    : eightBit);
    case TextBytesKind::NotText:
        return foreign + "byte " + std::to_string(bytes.find('\0') + 1) +
               " is a NUL byte, which no text holds (a program, a picture or a packed file does)";
    }
    return std::nullopt;
}
