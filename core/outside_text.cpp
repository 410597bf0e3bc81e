#include "core/outside_text.h"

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

std::string_view BoundOutsideBytes(std::string_view bytes) { return bytes.substr(0, kMaxOutsideTextChars); }
