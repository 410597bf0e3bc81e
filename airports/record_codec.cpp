#include "airports/record_codec.h"

#include "core/outside_text.h"

#include <algorithm>

namespace airports {

namespace {

// The stored byte of a decoded comma: the field separator.
constexpr unsigned char kStoredComma = ',' + kCodeShift;

bool Carries(unsigned char stored) { return stored > kStoredLowerBound; }

// Whether a decoded character is left out of its field.
bool Dropped(char plain, DatabaseFileKind kind)
{
    return kind == DatabaseFileKind::Runway && (plain == '\'' || plain == '\r' || plain == '\n');
}

} // namespace

bool UnscrambleRecord(std::string_view storedLine, DatabaseFileKind kind,
                      std::span<std::string> fields)
{
    for (std::string& f : fields) f.clear();
    if (fields.empty()) return false;

    // The line is decoded once into a buffer; each field is then assigned whole
    // from its part of the buffer.
    std::string decoded(storedLine.size(), '\0');
    const std::size_t last = fields.size() - 1;
    std::size_t next = 0;       // index of the field the next comma completes
    std::size_t fieldStart = 0;
    std::size_t length = 0;
    bool anyField = false;

    for (const char c : storedLine) {
        const auto stored = static_cast<unsigned char>(c);
        if (!Carries(stored)) continue;
        if (stored == kStoredComma) {
            // A field of an installed edition may be longer than any the builder writes (an
            // older or hand-made edition); what is shown of it is bounded here, where it enters.
            fields[next].assign(decoded, fieldStart, std::min(length - fieldStart, kMaxOutsideTextChars));
            fieldStart = length;
            if (next < last) ++next;
            anyField = true;
            continue;
        }
        const char plain = static_cast<char>(stored - kCodeShift);
        if (!Dropped(plain, kind)) decoded[length++] = plain;
    }
    return anyField;
}

bool StoredFieldEquals(std::string_view storedLine, DatabaseFileKind kind, int fieldNumber,
                       std::string_view plain)
{
    // The fields before the one asked for are passed over comma by comma: only a decoded
    // comma ends a field, and nothing else in them matters here.
    int completed = 0;          // commas passed
    std::size_t i = 0;
    for (; completed + 1 < fieldNumber; ++completed) {
        const std::size_t comma = storedLine.find(static_cast<char>(kStoredComma), i);
        if (comma == std::string_view::npos) return completed > 0 && plain.empty();   // a shorter record
        i = comma + 1;
    }
    std::size_t matched = 0;    // characters of the field, all equal to `plain` so far
    for (; i < storedLine.size(); ++i) {
        const auto stored = static_cast<unsigned char>(storedLine[i]);
        if (!Carries(stored)) continue;
        if (stored == kStoredComma) return matched == plain.size();
        const char decoded = static_cast<char>(stored - kCodeShift);
        if (Dropped(decoded, kind)) continue;
        if (matched < plain.size() && plain[matched] == decoded) {
            ++matched;
            continue;
        }
        // The field differs, if it is a field: text that no comma ends belongs
        // to no field, and the record then has this field empty.
        if (storedLine.find(static_cast<char>(kStoredComma), i) != std::string_view::npos) return false;
        break;
    }
    // A record with fewer fields has this one empty; a line without a comma is no record.
    return completed > 0 && plain.empty();
}

std::string_view FirstLineWithFieldOneTail(std::string_view fileBytes, std::string_view plain)
{
    if (plain.empty()) return {};
    std::string pattern;
    for (const char c : plain) pattern += static_cast<char>(static_cast<unsigned char>(c) + kCodeShift);
    pattern += static_cast<char>(kStoredComma);
    const char storedBlank = static_cast<char>(' ' + kCodeShift);
    // Looked for from the identifier on, whose first character is rarer in the file than a
    // blank; the blank before it is then checked.
    const std::string_view text = pattern;
    for (std::size_t at = fileBytes.find(text); at != std::string_view::npos; at = fileBytes.find(text, at + 1)) {
        if (at == 0 || fileBytes[at - 1] != storedBlank) continue;
        const std::size_t blank = at - 1;
        const std::size_t before = fileBytes.find_last_of("\r\n", blank);
        const std::size_t start = before == std::string_view::npos ? 0 : before + 1;
        // In field 1, and its first blank: nothing between the line's start and the blank is a
        // comma or a blank.
        const std::string_view head = fileBytes.substr(start, blank - start);
        if (head.find(static_cast<char>(kStoredComma)) != std::string_view::npos ||
            head.find(storedBlank) != std::string_view::npos)
            continue;
        const std::size_t end = fileBytes.find_first_of("\r\n", at);
        return fileBytes.substr(start, (end == std::string_view::npos ? fileBytes.size() : end) - start);
    }
    return {};
}

std::string_view LastStoredLine(std::string_view fileBytes)
{
    // Scanned from the end, so only the last line is looked at.
    std::size_t end = fileBytes.size();
    while (end > 0 && !Carries(static_cast<unsigned char>(fileBytes[end - 1]))) --end;
    if (end == 0) return {};
    const std::size_t lineEnd = fileBytes.find_first_of("\r\n", end);
    const std::size_t before = fileBytes.find_last_of("\r\n", end - 1);
    const std::size_t start = before == std::string_view::npos ? 0 : before + 1;
    return fileBytes.substr(start, (lineEnd == std::string_view::npos ? fileBytes.size() : lineEnd) - start);
}

bool IsWholeRecord(std::string_view storedLine, int fieldCount)
{
    int fields = 0;
    bool open = false;   // carried characters after the last comma
    for (const char c : storedLine) {
        const auto stored = static_cast<unsigned char>(c);
        if (!Carries(stored)) continue;
        if (stored == kStoredComma) {
            ++fields;
            open = false;
        } else {
            open = true;
        }
    }
    return !open && fields >= fieldCount;
}

} // namespace airports
