#pragma once
// The scrambled record format of the airport and runway files.
//
// Each character of a record is stored as the byte of its Windows-1252 code
// raised by kCodeShift; reading lowers every stored byte by the same shift. A
// stored byte at or below kStoredLowerBound carries no character and is
// dropped, so line ends and any stray plain text between records are ignored.
// The database builder (tools/airportdb/writer.js) stores printable ASCII only,
// 32..126, which lands on bytes 158..252: never a line end, comma, double
// quote or end-of-file mark, never an undefined Windows-1252 code point, and
// always above the bound. Both numbers belong to the data files and must stay
// the same on both sides.
//
// After unscrambling, a record is a row of fields, each ended by a comma.

#include <cstddef>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

namespace airports {

inline constexpr int kCodeShift = 126;
inline constexpr int kStoredLowerBound = 157;
// The most characters the builder writes in one field (the longest airport name it has met
// is 90); an edition with a longer one is not installed. Belongs to the data files too.
inline constexpr std::size_t kMaxFieldChars = 255;

enum class DatabaseFileKind { Airport, Runway };

// Unscrambles one stored line into `fields` (the record's fields 1..n in
// fields[0..n-1]; n = 23 for the airport file, 26 for the runway file). Every
// field is cleared first, so a short record never shows fields of the record
// before it. Fields beyond the last are stored again under the last, which thus
// ends up holding the record's final field. Text after the line's last comma
// belongs to no field and is dropped. In the runway file a decoded apostrophe,
// carriage return or line feed is left out of its field. Returns whether the
// line gave any field at all (an empty line is no record).
bool UnscrambleRecord(std::string_view storedLine, DatabaseFileKind kind,
                      std::span<std::string> fields);

// Whether field `fieldNumber` (below the record's last) of the record on one
// stored line, as UnscrambleRecord would give it, equals `plain`: "" when the
// record has fewer fields; false when the line is no record. Decodes no further
// than the field and builds no string, so a search compares each record's key
// in place.
bool StoredFieldEquals(std::string_view storedLine, DatabaseFileKind kind, int fieldNumber,
                       std::string_view plain);

// The first stored line of a file whose field 1 ends in a blank and `plain` (not empty) as
// the builder writes it, every character carried ("small_airport K00S" for "K00S"); empty
// when no line has it. The stored text " K00S," is looked for in the file's bytes at once,
// which takes far fewer steps than reading the file line by line, and each place found is
// checked to lie in field 1 after its first blank.
std::string_view FirstLineWithFieldOneTail(std::string_view fileBytes, std::string_view plain);

// The stored line of a file's last record: the line that holds the file's last byte
// carrying a character; empty when no byte of the file carries one. A file cut short
// ends inside this record.
std::string_view LastStoredLine(std::string_view fileBytes);

// Whether a stored line holds a whole record of `fieldCount` fields: every character it
// carries belongs to a field ended by its comma, and it has at least `fieldCount`
// fields. A record that the end of its file cuts off fails this, wherever the cut falls.
bool IsWholeRecord(std::string_view storedLine, int fieldCount);

// The line ends of a file's bytes, found front to back: Next(from) gives the first CR or
// LF at or after `from`. Each of the two is looked for with memchr, which takes many bytes
// a step, and the place found is kept until the scan passes it, so that a file with one
// kind of line end looks for the other once.
class LineEndFinder {
public:
    explicit LineEndFinder(std::string_view bytes)
        : end_(bytes.data() + bytes.size()), cr_(Find(bytes.data(), '\r')), lf_(Find(bytes.data(), '\n'))
    {
    }

    // `from` lies within the bytes, at or after the place asked for before.
    const char* Next(const char* from)
    {
        if (cr_ < from) cr_ = Find(from, '\r');
        if (lf_ < from) lf_ = Find(from, '\n');
        return cr_ < lf_ ? cr_ : lf_;
    }

private:
    const char* Find(const char* from, char c) const
    {
        if (from == end_) return end_;
        const void* at = std::memchr(from, c, static_cast<std::size_t>(end_ - from));
        return at != nullptr ? static_cast<const char*>(at) : end_;
    }

    const char* end_;
    const char* cr_;
    const char* lf_;
};

} // namespace airports
