#pragma once
// The system's own words for an error number, as UTF-8 text. The C library gives them in the
// language of the desktop and in its character set, which on a desktop of an older set
// (tr_TR.ISO-8859-9, say) is not UTF-8: every cause the program tells passes through here, so
// that a window shows "Böyle bir dosya ya da dizin yok", never the raw bytes.
#include <string>

// The words for err, converted from the locale's character set to UTF-8.
std::string SystemWords(int err);

// Bytes of the locale's character set as UTF-8; a byte that set does not define becomes "?".
std::string LocaleBytesToUtf8(const std::string& bytes);
