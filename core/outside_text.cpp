#include "core/outside_text.h"

#include "core/codepage.h"

#include <algorithm>

std::string BoundOutsideText(std::string_view utf8)
{
    std::size_t chars = 0;
    const std::size_t most = std::min(utf8.size(), kMaxOutsideTextChars * 4);
    for (std::size_t i = 0; i < most; ++i)
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80 && chars++ == kMaxOutsideTextChars)
            return std::string(utf8.substr(0, i));
    if (most == utf8.size()) return std::string(utf8);
    // Cut at the byte bound: back to the start of the character it falls in.
    std::size_t end = most;
    while (end > 0 && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) --end;
    if (end == 0) end = most;   // no character starts in it: bytes of no text
    return std::string(utf8.substr(0, end));
}

std::optional<std::size_t> FirstOverlongLine(std::string_view bytes, std::string_view lineEnd)
{
    constexpr std::string_view mark = "\xEF\xBB\xBF";
    const bool utf8 = bytes.substr(0, mark.size()) == mark;
    if (utf8) bytes.remove_prefix(mark.size());
    std::size_t line = 1;
    for (;;) {
        const std::size_t end = bytes.find(lineEnd);
        std::string_view text = bytes.substr(0, end);
        // A line ended by a line feed may end in CR LF: the carriage return is no character of it.
        if (lineEnd == "\n" && !text.empty() && text.back() == '\r') text.remove_suffix(1);
        // A line no longer in bytes than the bound holds no more characters than that.
        if (text.size() > kMaxOutsideTextChars) {
            std::size_t chars = text.size();
            if (utf8) chars = Utf8CharCount(text);
            if (chars > kMaxOutsideTextChars) return line;
        }
        if (end == std::string_view::npos) return std::nullopt;
        bytes.remove_prefix(end + lineEnd.size());
        ++line;
    }
}

std::string OverlongLineText(std::size_t line)
{
    return "line " + std::to_string(line) + " is longer than " + std::to_string(kMaxOutsideTextChars) + " characters";
}
