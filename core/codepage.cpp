/*
 * Converts text between Windows-1252 bytes and UTF-8, and measures UTF-8 text. Each byte maps to
 * the code point of the same value, except 0x80..0x9F, which go through the table; toByte is the
 * reverse of that map. DecodeUtf8At is the one decoder that the conversion, the counting and the
 * validity check step through. It moves the index past what it consumed, so its callers loop until
 * the index reaches the end.
 */
#include "core/codepage.h"

#include <array>
#include <cstdint>

namespace {

// Code points of the bytes 0x80..0x9F; the rest of the page equals Latin-1. The five
// unassigned bytes keep their own value.
constexpr std::array<char32_t, 32> high = {
    0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x8D,   0x017D, 0x8F,   0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178,
};

// Encodes one code point in 1 to 4 bytes according to its range; U+20AC, for example, becomes E2
// 82 AC.
void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Reverses the byte map: a code point outside 0..0x7F and 0xA0..0xFF is looked up in the table, so
// U+20AC gives 0x80 and the five unassigned bytes come back as themselves. Anything else becomes
// '?'.
char toByte(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (std::size_t i = 0; i < high.size(); ++i)
        if (high[i] == c) return static_cast<char>(0x80 + i);
    return '?';
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        const auto b = static_cast<std::uint8_t>(ch);
        appendUtf8(out, b >= 0x80 && b < 0xA0 ? high[b - 0x80] : static_cast<char32_t>(b));
    }
    return out;
}

// Needs at < bytes.size(). The lead byte is always consumed, and so is each accepted continuation
// byte, so even a failure moves at forward and a loop over the text ends.
std::optional<char32_t> DecodeUtf8At(std::string_view bytes, std::size_t& at)
{
    const auto lead = static_cast<std::uint8_t>(bytes[at++]);
    if (lead < 0x80) return lead;
    std::size_t len = 0;
    char32_t c = 0;
    // The range the first continuation byte must lie in: narrower after the leads whose
    // sequences could otherwise be overlong, a surrogate or beyond U+10FFFF.
    std::uint8_t least = 0x80, most = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) { len = 2; c = lead & 0x1F; }
    else if (lead >= 0xE0 && lead <= 0xEF) {
        len = 3;
        c = lead & 0x0F;
        if (lead == 0xE0) least = 0xA0;
        if (lead == 0xED) most = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        len = 4;
        c = lead & 0x07;
        if (lead == 0xF0) least = 0x90;
        if (lead == 0xF4) most = 0x8F;
    } else {
        return std::nullopt;   // a stray continuation byte, or a lead no character has
    }
    for (std::size_t k = 1; k < len; ++k) {
        if (at >= bytes.size()) return std::nullopt;
        const auto next = static_cast<std::uint8_t>(bytes[at]);
        if (next < least || next > most) return std::nullopt;
        // After the first continuation byte, every later one may take the full range.
        least = 0x80;
        most = 0xBF;
        c = (c << 6) | (next & 0x3F);
        ++at;
    }
    return c;
}

std::string Utf8ToCp1252(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::optional<char32_t> c = DecodeUtf8At(text, i);
        // Each failed decode gives one '?', and decoding resumes at the byte where it stopped.
        out += c ? toByte(*c) : '?';
    }
    return out;
}

std::size_t Utf8CharCount(std::string_view text)
{
    std::size_t n = 0;
    // An invalid sequence counts as one character, as in Utf8ToCp1252.
    for (std::size_t i = 0; i < text.size(); ++n) DecodeUtf8At(text, i);
    return n;
}

// False when any character has no byte in the page, or the text is not valid UTF-8, since either
// comes back as '?'.
bool KeptByCodePage(std::string_view text) { return Cp1252ToUtf8(Utf8ToCp1252(text)) == text; }

bool IsValidUtf8(std::string_view bytes)
{
    for (std::size_t i = 0; i < bytes.size();)
        if (!DecodeUtf8At(bytes, i)) return false;
    return true;
}

// Counts lead bytes without decoding. A four-byte lead (0xF0 and up) needs a surrogate pair, so F0
// 9F 98 80 counts 2.
std::size_t Utf16Length(std::string_view utf8)
{
    std::size_t n = 0;
    for (char ch : utf8) {
        const auto b = static_cast<std::uint8_t>(ch);
        if ((b & 0xC0) != 0x80) ++n;      // a character starts here
        if (b >= 0xF0) ++n;               // and needs two code units
    }
    return n;
}
