/*
 * Shared helpers for the harnesses: Fail prints the broken check with its source place and aborts,
 * IsUtf8 walks a text one encoded character at a time, and Part returns one numbered piece of an
 * input split at separator lines.
 */
#include "fuzz_target.h"

#include <cstdio>
#include <cstdlib>

namespace fuzz {

[[noreturn]] void Fail(const char* file, int line, const char* what)
{
    std::fprintf(stderr, "%s:%d: property broken: %s\n", file, line, what);
    std::abort();
}

bool IsUtf8(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (b < 0x80) {
            ++i;
            continue;
        }
        int extra = 0;
        char32_t cp = 0;
        if (b >= 0xC2 && b <= 0xDF) extra = 1, cp = b & 0x1F;
        else if (b >= 0xE0 && b <= 0xEF) extra = 2, cp = b & 0x0F;
        else if (b >= 0xF0 && b <= 0xF4) extra = 3, cp = b & 0x07;
        else return false;
        // The lead byte needs extra continuation bytes after it; a text that ends before the last
        // of them is refused.
        if (i + extra >= s.size()) return false;
        for (int k = 1; k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (c & 0x3F);
        }
        // Leads 0xC0 and 0xC1 already fail above; here three- and four-byte overlong forms and
        // values past U+10FFFF fail.
        if ((extra == 2 && cp < 0x800) || (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF))) return false;
        if (cp >= 0xD800 && cp <= 0xDFFF) return false;
        i += extra + 1;
    }
    return true;
}

std::string_view Part(std::string_view input, int index)
{
    static constexpr std::string_view separator = "\n====\n";
    for (int i = 0; i < index; ++i) {
        const std::size_t at = input.find(separator);
        if (at == std::string_view::npos) return {};
        input.remove_prefix(at + separator.size());
    }
    return input.substr(0, input.find(separator));
}

}  // namespace fuzz
