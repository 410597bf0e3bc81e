#pragma once
// The system's own words for a failed file operation, in the language the tests run in. The
// program tells a cause in the words strerror gives it, and a window test's QApplication takes
// the desktop's language: under German, "No such file or directory" is "Datei oder Verzeichnis
// nicht gefunden". An expected text is written with the C locale's words; InSystemWords puts
// each in the words the program gives now (SystemWords: the locale's words, in UTF-8 whatever
// the locale's character set).
#include "core/storage/system_words.h"

#include <QString>

#include <cerrno>
#include <cstring>
#include <locale.h>
#include <string>

inline std::string InSystemWords(std::string text)
{
    static const int errors[] = {ENOENT, EACCES, EPERM,  ENOSPC, EROFS,  EISDIR,    ENOTDIR,      EIO,
                                 ELOOP,  EEXIST, EBUSY,  EXDEV,  EDQUOT, ENOTEMPTY, ENAMETOOLONG, EFBIG};
    const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
    for (const int e : errors) {
        const std::string english = strerror_l(e, c);
        const std::string here = SystemWords(e);
        if (english == here) continue;
        for (std::size_t at = text.find(english); at != std::string::npos; at = text.find(english, at + here.size()))
            text.replace(at, english.size(), here);
    }
    freelocale(c);
    return text;
}

inline std::string InSystemWords(const char* text) { return InSystemWords(std::string(text)); }

inline QString InSystemWords(const QString& text)
{
    return QString::fromStdString(InSystemWords(text.toStdString()));
}
