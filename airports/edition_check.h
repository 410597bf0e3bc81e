#pragma once
// Whether a new edition of the airport database is whole, before it may replace the
// installed one. A transfer can end early at a line boundary with a correct length and a
// success status, and a server can hand out a damaged file; such a file must never be
// installed, since its edition stamp would then hide the loss from every later check.
//
// The edition stamp the database builder writes carries, after the date and a comma, each
// file's record count and the SHA-256 of its records, and for a corrected edition its
// revision:
//     20260216,26665,<64 hex digits>,31478,<64 hex digits>
//     20260216,26665,<64 hex digits>,31478,<64 hex digits>,1
// The stamp's date readers take the text before the first comma, so a stamp with figures
// still reads as its date. A stamp with anything else after its date cannot be verified and
// is refused. An edition whose stamp carries no figures (a plain date) is refused when
// either file would drop more than a tenth of the installed records; installed, it is never
// called verified.

#include "airports/record_codec.h"
#include "core/storage/atomicfile.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace airports {

// Whether a database file holds whole records of its kind and nothing else: at least one
// record; every line empty or a stored record (no byte at or below the stored lower bound)
// whose fields, exactly as many as the kind has, each end with a comma and hold no more
// than kMaxFieldChars characters. A transfer cut off
// within a record, an error page or the other kind of file fails.
bool IsDatabaseFile(std::string_view bytes, DatabaseFileKind kind);

// The first record, counted from 1, with a field of more than kMaxFieldChars characters
// (longer than any the builder writes), so that such a file's refusal can say so; nothing
// when there is none.
std::optional<std::size_t> RecordWithOverlongField(std::string_view bytes);

// A database file as an edition stamp describes it: the number of records (lines that are
// not empty) and the SHA-256, in lower-case hexadecimal, of those records each followed by
// CR LF, which is the file as the builder writes it. A line end added after the last
// record, as the online update writes it, changes neither.
struct FileFigures {
    std::size_t records = 0;
    std::string sha256;
    bool operator==(const FileFigures&) const = default;
};

FileFigures FiguresOf(std::string_view bytes);

struct EditionFigures {
    FileFigures airports;
    FileFigures runways;
    bool operator==(const EditionFigures&) const = default;
};

// The figures of a stamp's first line, when it has them in the builder's form (four
// items after the date: count, hash, count, hash; blanks around an item are ignored).
std::optional<EditionFigures> ReadEditionFigures(std::string_view stampText);

// The highest revision a stamp may give.
inline constexpr unsigned kMaxRevision = 9999;

// What a stamp's first line holds after its date: nothing (a plain date, no comma), the
// builder's four figures, with or without the edition's revision after them, or something
// else. Anything after the date that is not the four figures and a revision leaves the
// edition unverifiable, and is refused rather than taken for a plain date.
struct StampFigures {
    std::optional<EditionFigures> figures;
    // Editions of one date are told apart, and put in order, by their revision: a correction
    // of an edition keeps its date and raises it. A stamp that gives none is revision 0.
    unsigned revision = 0;
    // Why what follows the date is not the figures, to follow "The date stamp ..."
    // ("holds 6 items after its date, ..."); empty when it is the figures or nothing.
    std::string fault;
};
StampFigures ReadStampFigures(std::string_view stampText);

// Records of a database file: its lines that are not empty.
std::size_t CountRecords(std::string_view bytes);

// Records of the installed database files in the program folder; a missing file has none.
struct InstalledRecords {
    std::size_t airports = 0;
    std::size_t runways = 0;
};

InstalledRecords CountInstalledRecords(const std::filesystem::path& programFolder);

// Whether the installed database files in the program folder are the edition that the
// installed stamp describes. A stamp that is missing or carries no figures cannot tell; one
// that is there but cannot be read whole may hold figures the files fail, so the files are
// not taken unchecked; a file that is missing holds no records.
enum class InstalledEdition {
    Whole,                   // both files are what the stamp's figures say
    Unchecked,               // the stamp gives no figures to check against
    StampUnreadable,         // the stamp is there but cannot be read whole (larger than a stamp can
                             // be, no plain file, a link that leads nowhere, a read that fails)
    Differs,                 // a file is not what the stamp says: damaged, or of another edition
    AirportFileUnreadable,   // the airport file is there but cannot be read
    RunwayFileUnreadable,    // the runway file is there but cannot be read
};

// Through the program's one memo (InstalledEditionChecks), which the search shares.
InstalledEdition CheckInstalledEdition(const std::filesystem::path& programFolder);

// Whether two database files' contents are those of the figures.
bool MatchesFigures(const EditionFigures& figures, std::string_view airportBytes, std::string_view runwayBytes);

// The outcome of the last check of an installed pair, kept with what it was made on: both
// files' identities (device, inode, size, time of the last change) and the stamp's figures.
// While none of them changes, the pair is not hashed again; once one does (an update or
// another copy of the program installed an edition, a file was replaced or written), it is.
// Files changed too lately to be told apart by their time (see Matches) are checked at
// every use.
class EditionCheckMemo {
public:
    // The time now in nanoseconds since 1970, as the file system counts file times;
    // nothing: the system's clock.
    using Clock = std::function<std::int64_t()>;
    explicit EditionCheckMemo(Clock now = {});

    // Whether files read under these identities hold what the figures say.
    bool Matches(const EditionFigures& figures, std::string_view airportBytes, const FileIdentity& airportFile,
                 std::string_view runwayBytes, const FileIdentity& runwayFile);
    // CheckInstalledEdition through this memo: the files are read only when it does not
    // know them.
    InstalledEdition Check(const std::filesystem::path& programFolder);

private:
    std::optional<bool> Recall(const EditionFigures& figures, const FileIdentity& airportFile,
                               const FileIdentity& runwayFile) const;

    struct Checked {
        EditionFigures figures;
        FileIdentity airportFile;
        FileIdentity runwayFile;
        bool matches = false;
    };
    Clock now_;
    std::optional<Checked> last_;
};

// The program's memo, which start-up and every search use, so the pair is hashed once per
// edition in a run.
EditionCheckMemo& InstalledEditionChecks();

// The installed stamp as the pair is checked against it: its figures when it has them, and
// whether it is there but could not be read whole (larger than a stamp can be, or no file
// that reads), so that it gives no figures to check against.
struct InstalledStamp {
    std::optional<EditionFigures> figures;
    bool unreadable = false;
};
InstalledStamp ReadInstalledStamp(const std::filesystem::path& programFolder);

enum class EditionCheck {
    Whole,
    FiguresUnreadable,     // the stamp holds something after its date that is not the figures
    NotADatabaseFile,      // a file is not whole records of its kind
    FiguresDiffer,         // a file's record count or SHA-256 is not the stamp's
    DropsTooManyRecords,   // no figures, and a file holds under nine tenths of the installed records
};

// Whether the edition of stamp text `stampText` with these two files may be installed.
EditionCheck CheckEdition(std::string_view stampText, std::string_view airportBytes, std::string_view runwayBytes,
                          const InstalledRecords& installed);

}  // namespace airports
