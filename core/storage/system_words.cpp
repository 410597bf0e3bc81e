#include "core/storage/system_words.h"

#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <langinfo.h>

std::string SystemWords(int err)
{
    char buf[256];
    // The GNU form returns the words, which may lie in buf or in a table of the library's.
    const char* words = ::strerror_r(err, buf, sizeof buf);
    return LocaleBytesToUtf8(words ? words : "");
}

std::string LocaleBytesToUtf8(const std::string& bytes)
{
    bool plain = true;
    for (const unsigned char c : bytes) plain = plain && c < 0x80;
    const char* charset = ::nl_langinfo(CODESET);
    if (plain || !charset || std::strcmp(charset, "UTF-8") == 0) return bytes;
    const iconv_t cd = ::iconv_open("UTF-8", charset);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        std::string ascii = bytes;
        for (char& c : ascii)
            if (static_cast<unsigned char>(c) >= 0x80) c = '?';
        return ascii;
    }
    std::string out;
    char chunk[256];
    std::string in = bytes;
    char* from = in.data();
    std::size_t left = in.size();
    while (left > 0) {
        char* to = chunk;
        std::size_t room = sizeof chunk;
        const std::size_t rc = ::iconv(cd, &from, &left, &to, &room);
        out.append(chunk, static_cast<std::size_t>(to - chunk));
        if (rc == static_cast<std::size_t>(-1) && errno != E2BIG) {
            // A byte the set does not define, or a sequence cut at the end: one "?" for it.
            out += '?';
            ++from;
            --left;
            ::iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    ::iconv_close(cd);
    return out;
}
