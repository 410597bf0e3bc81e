/*
 * Decides whether a pair of airport and runway files is the edition a date stamp describes. The
 * stamp's first line gives, after its date, each file's record count and SHA-256, and at most a
 * revision; those figures are checked against the files' figures. A file's figures are its
 * non-empty lines, each counted and hashed as if followed by CR LF. A single program-wide memo
 * keeps the last verdict on the installed pair, keyed by the stamp's figures and both files'
 * identities, so an unchanged pair is not read and hashed again. CheckEdition judges an offered
 * edition in the same way, or by its record counts when its stamp gives no figures.
 */
#include "airports/edition_check.h"

#include "airports/airport_reader.h"
#include "core/storage/atomicfile.h"
#include "core/storage/sha256.h"

#include <chrono>
#include <cstdint>
#include <system_error>
#include <vector>

namespace airports {

namespace {

// Calls `onRecord` with each line that is not empty; a line ends at CR or LF.
template <typename F>
void ForEachRecordLine(std::string_view bytes, F&& onRecord)
{
    // A returned false from onRecord ends the walk; this is how IsDatabaseFile and
    // RecordWithOverlongField stop at the first bad record.
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    LineEndFinder lineEnds(bytes);
    while (p < end) {
        const char* const lineEnd = lineEnds.Next(p);
        if (lineEnd > p && !onRecord(std::string_view(p, static_cast<std::size_t>(lineEnd - p)))) return;
        // Only one line-end byte is stepped over, so CR LF leaves an empty line between them,
        // which the lineEnd > p test skips; empty lines therefore never reach onRecord or count as
        // records.
        p = lineEnd + 1;
    }
}

std::string_view Trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

std::optional<std::size_t> Count(std::string_view item)
{
    // At most twelve digits, so the largest value is 999999999999; an empty item, a sign or any
    // other character gives nothing.
    if (item.empty() || item.size() > 12) return std::nullopt;
    std::size_t n = 0;
    for (const char c : item) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + static_cast<std::size_t>(c - '0');
    }
    return n;
}

std::optional<std::string> Hash(std::string_view item)
{
    if (item.size() != 64) return std::nullopt;
    std::string hex(item);
    for (char& c : hex) {
        // Upper-case digits are lowered, so "AB…" and "ab…" give the same string and compare equal
        // as hashes.
        if (c >= 'A' && c <= 'F') c = static_cast<char>(c - 'A' + 'a');
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return std::nullopt;
    }
    return hex;
}

std::size_t RecordCount(std::string_view bytes)
{
    std::size_t n = 0;
    ForEachRecordLine(bytes, [&](std::string_view) { return ++n, true; });
    return n;
}

// Whether `now` records keep at least nine tenths of `installed`.
bool KeepsNineTenths(std::size_t now, std::size_t installed) { return 10 * now >= 9 * installed; }

}  // namespace

bool IsDatabaseFile(std::string_view bytes, DatabaseFileKind kind)
{
    // A record holds exactly this many commas and ends with one, so each field is closed by its
    // comma.
    const std::size_t fieldCount = kind == DatabaseFileKind::Airport ? 23 : 26;
    std::size_t records = 0;
    bool whole = true;
    ForEachRecordLine(bytes, [&](std::string_view line) {
        std::size_t commas = 0;
        std::size_t fieldChars = 0;
        for (const char c : line) {
            const int stored = static_cast<unsigned char>(c);
            // Bytes are stored shifted by kCodeShift: a stored byte at or below kStoredLowerBound
            // is no record byte, and the comma is found on the shifted-back value. Assigning whole
            // = false also returns false, which stops the walk.
            if (stored <= kStoredLowerBound) return whole = false;
            if (stored - kCodeShift == ',') {
                ++commas;
                fieldChars = 0;
            } else if (++fieldChars > kMaxFieldChars) {
                return whole = false;
            }
        }
        // line.back() is safe here because ForEachRecordLine passes only non-empty lines.
        if (commas != fieldCount || static_cast<unsigned char>(line.back()) - kCodeShift != ',') return whole = false;
        ++records;
        return true;
    });
    // A file of only line ends or of nothing has no record, so it is no database file.
    return whole && records > 0;
}

std::optional<std::size_t> RecordWithOverlongField(std::string_view bytes)
{
    // Records are numbered from 1 in the order of non-empty lines, so the number matches
    // RecordCount's counting; unlike IsDatabaseFile, bytes below kStoredLowerBound are not checked
    // here.
    std::size_t record = 0;
    std::optional<std::size_t> found;
    ForEachRecordLine(bytes, [&](std::string_view line) {
        ++record;
        std::size_t fieldChars = 0;
        for (const char c : line) {
            if (static_cast<unsigned char>(c) - kCodeShift == ',') fieldChars = 0;
            else if (++fieldChars > kMaxFieldChars) {
                found = record;
                return false;
            }
        }
        return true;
    });
    return found;
}

FileFigures FiguresOf(std::string_view bytes)
{
    FileFigures figures;
    Sha256 hash;
    // Records that already stand in the file each followed by CR LF, as the builder writes
    // them, are hashed as they lie, in one piece; only where the file differs (another line
    // end, empty lines) is the hashed text put together record by record.
    const char* runStart = nullptr;
    const char* runEnd = nullptr;
    const char* const end = bytes.data() + bytes.size();
    // The run [runStart, runEnd) is a stretch of consecutive records each with its CR LF; it is
    // hashed in one update when it breaks and at the end.
    auto hashRun = [&] {
        if (runEnd != runStart) hash.update(std::string_view(runStart, static_cast<std::size_t>(runEnd - runStart)));
        runStart = runEnd = nullptr;
    };
    ForEachRecordLine(bytes, [&](std::string_view line) {
        ++figures.records;
        const char* const lineEnd = line.data() + line.size();
        // A record that does not begin where the run ends, after an empty line or after a record
        // with another line end, closes the run and starts a new one.
        if (line.data() != runEnd) {
            hashRun();
            runStart = line.data();
        }
        if (end - lineEnd >= 2 && lineEnd[0] == '\r' && lineEnd[1] == '\n') {
            runEnd = lineEnd + 2;
        } else {
            // Without CR LF after it the record is hashed up to its end and a CR LF is added.
            // Example: "A\r\nB\nC" hashes as "A\r\nB" + "\r\n" + "C" + "\r\n", the same text as
            // "A\r\nB\r\nC\r\n".
            runEnd = lineEnd;
            hashRun();
            hash.update("\r\n");
        }
        return true;
    });
    hashRun();
    figures.sha256 = hash.hexDigest();
    return figures;
}

std::optional<EditionFigures> ReadEditionFigures(std::string_view stampText)
{
    // The fault is dropped: a stamp with a fault, or one with no figures, gives nothing here.
    return ReadStampFigures(stampText).figures;
}

StampFigures ReadStampFigures(std::string_view stampText)
{
    // Only the first line is read; its first item, the date, is not checked here.
    const std::string_view line = stampText.substr(0, stampText.find_first_of("\r\n"));
    // A stamp with a date alone is no fault: it gives neither figures nor a fault, and
    // CheckEdition then compares record counts.
    if (line.find(',') == std::string_view::npos) return {};
    std::vector<std::string_view> items;
    for (std::size_t start = 0;;) {
        const std::size_t comma = line.find(',', start);
        items.push_back(Trimmed(line.substr(start, comma == std::string_view::npos ? comma : comma - start)));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    StampFigures read;
    // Five items are the date and the four figures, six add the revision. For "20250101,12,abc"
    // there are three, and the fault says it holds 2 items after its date.
    if (items.size() != 5 && items.size() != 6) {
        const std::size_t after = items.size() - 1;
        read.fault = "holds " + std::to_string(after) + (after == 1 ? " item" : " items") +
                     " after its date, not the four figures of an edition (each file's record count and SHA-256) "
                     "and at most its revision.";
        return read;
    }
    const char* const files[] = {"airport", "runway"};
    FileFigures figures[2];
    for (int f = 0; f < 2; ++f) {
        const std::string_view count = items[static_cast<std::size_t>(1 + 2 * f)];
        const std::string_view hash = items[static_cast<std::size_t>(2 + 2 * f)];
        const auto records = Count(count);
        if (!records) {
            // At most 20 characters of the item are quoted, with "..." when it is longer, so a
            // page of text does not fill the message.
            const std::string shown(count.substr(0, 20));
            read.fault = "gives \"" + shown + (count.size() > 20 ? "...\"" : "\"") + " as the " + files[f] +
                         " file's record count, which is not a whole number.";
            return read;
        }
        const auto sha = Hash(hash);
        if (!sha) {
            read.fault = std::string("gives the ") + files[f] + " file's SHA-256 " +
                         (hash.size() != 64 ? "in " + std::to_string(hash.size()) + " characters"
                                            : std::string("with a character that is not a hexadecimal digit")) +
                         ", not in 64 hexadecimal digits.";
            return read;
        }
        figures[f] = {*records, *sha};
    }
    if (items.size() == 6) {
        const std::string_view revision = items[5];
        const auto number = Count(revision);
        if (!number || *number > kMaxRevision) {
            const std::string shown(revision.substr(0, 20));
            read.fault = "gives \"" + shown + (revision.size() > 20 ? "...\"" : "\"") +
                         " as the edition's revision, which is not a whole number from 0 to " +
                         std::to_string(kMaxRevision) + ".";
            return read;
        }
        // With five items the revision is left as StampFigures sets it.
        read.revision = static_cast<unsigned>(*number);
    }
    read.figures = EditionFigures{figures[0], figures[1]};
    return read;
}

std::size_t CountRecords(std::string_view bytes) { return RecordCount(bytes); }

InstalledRecords CountInstalledRecords(const std::filesystem::path& programFolder)
{
    auto records = [&](const char* name) -> std::size_t {
        const std::filesystem::path file = ProgramFile(programFolder, name);
        std::error_code ec;
        // A missing file, or something that is not a regular file, counts 0 records, so
        // KeepsNineTenths passes any offered file for it.
        if (!std::filesystem::is_regular_file(file, ec)) return 0;
        const auto bytes = ReadFileBuffer(file);
        return bytes ? RecordCount(bytes->bytes()) : 0;
    };
    return {records(kAirportFileName), records(kRunwayFileName)};
}

bool MatchesFigures(const EditionFigures& figures, std::string_view airportBytes, std::string_view runwayBytes)
{
    return FiguresOf(airportBytes) == figures.airports && FiguresOf(runwayBytes) == figures.runways;
}

InstalledStamp ReadInstalledStamp(const std::filesystem::path& programFolder)
{
    const std::filesystem::path file = ProgramFile(programFolder, kInstalledStampFileName);
    const auto stamp = ReadFileBytes(file, kMaxStampBytes);
    // A stamp that reads but holds no figures is not unreadable; Check takes it as Unchecked.
    if (stamp) return {ReadEditionFigures(*stamp), false};
    // A name that is there but leads nowhere (a link loop, a dangling link) is a stamp that
    // cannot be read, not a missing one.
    std::error_code ec;
    return {std::nullopt,
            std::filesystem::symlink_status(file, ec).type() != std::filesystem::file_type::not_found};
}

EditionCheckMemo::EditionCheckMemo(Clock now) : now_(std::move(now))
{
    if (!now_) {
        // With no clock given, the clock is the system clock in nanoseconds since its epoch, the
        // unit FileIdentity's modifiedNs is compared in here.
        now_ = [] {
            return static_cast<std::int64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                                 std::chrono::system_clock::now().time_since_epoch())
                                                 .count());
        };
    }
}

bool EditionCheckMemo::Matches(const EditionFigures& figures, std::string_view airportBytes,
                               const FileIdentity& airportFile, std::string_view runwayBytes,
                               const FileIdentity& runwayFile)
{
    if (const auto known = Recall(figures, airportFile, runwayFile)) return *known;
    const bool matches = MatchesFigures(figures, airportBytes, runwayBytes);
    // A file's time moves in the steps of the file system's clock (milliseconds, or two
    // seconds on some disks), so a file written again in the step it was read in may keep
    // its time and size. Only files whose time lies further back than any such step are
    // remembered; a younger one is checked again at every use until it is settled.
    constexpr std::int64_t kSettledNs = 2'000'000'000;
    // Example: with now at 10 s, a file changed at 9 s (1 s back) is not remembered, while one
    // changed at 7 s is, since 7 s <= 10 s − 2 s.
    const std::int64_t now = now_();
    auto settled = [&](const FileIdentity& f) { return f.regular && f.modifiedNs <= now - kSettledNs; };
    // Only the latest check is kept: a check of other figures or other files replaces it.
    if (settled(airportFile) && settled(runwayFile)) last_ = Checked{figures, airportFile, runwayFile, matches};
    return matches;
}

InstalledEdition EditionCheckMemo::Check(const std::filesystem::path& programFolder)
{
    const InstalledStamp stamp = ReadInstalledStamp(programFolder);
    // The stamp comes first: without a readable stamp there is nothing to check the files against.
    if (stamp.unreadable) return InstalledEdition::StampUnreadable;
    const std::optional<EditionFigures>& figures = stamp.figures;
    if (!figures) return InstalledEdition::Unchecked;
    const std::filesystem::path airportPath = ProgramFile(programFolder, kAirportFileName);
    const std::filesystem::path runwayPath = ProgramFile(programFolder, kRunwayFileName);
    const auto airportNow = IdentityOf(airportPath);
    const auto runwayNow = IdentityOf(runwayPath);
    // Identities alone are taken first, so a settled, unchanged pair gets its verdict without the
    // files being read or hashed.
    if (airportNow && runwayNow) {
        if (const auto known = Recall(*figures, *airportNow, *runwayNow))
            return *known ? InstalledEdition::Whole : InstalledEdition::Differs;
    }
    // A missing file holds no records; one that is there but cannot be read says nothing
    // about the edition, and is told as what it is.
    FileIdentity airportFile, runwayFile;
    auto contents = [&](const std::filesystem::path& file, FileIdentity& identity) -> std::optional<FileBuffer> {
        // A name that is there but leads nowhere (a link loop, a dangling link) is a file that
        // cannot be read, not a missing one.
        std::error_code ec;
        // A name that is not there reads as an empty buffer: zero records and the hash of nothing,
        // which matches only figures of an empty file.
        if (std::filesystem::symlink_status(file, ec).type() == std::filesystem::file_type::not_found)
            return FileBuffer{};
        return ReadFileBuffer(file, kMaxFileBytes, &identity);
    };
    const auto airports = contents(airportPath, airportFile);
    if (!airports) return InstalledEdition::AirportFileUnreadable;
    const auto runways = contents(runwayPath, runwayFile);
    if (!runways) return InstalledEdition::RunwayFileUnreadable;
    return Matches(*figures, airports->bytes(), airportFile, runways->bytes(), runwayFile) ? InstalledEdition::Whole
                                                                                          : InstalledEdition::Differs;
}

std::optional<bool> EditionCheckMemo::Recall(const EditionFigures& figures, const FileIdentity& airportFile,
                                             const FileIdentity& runwayFile) const
{
    // Identities that are not of regular files are never recalled, so such a pair is always read
    // again.
    if (!last_ || !airportFile.regular || !runwayFile.regular) return std::nullopt;
    if (last_->airportFile != airportFile || last_->runwayFile != runwayFile || last_->figures != figures)
        return std::nullopt;
    return last_->matches;
}

EditionCheckMemo& InstalledEditionChecks()
{
    // One memo serves every caller; it is made at the first call.
    static EditionCheckMemo memo;
    return memo;
}

InstalledEdition CheckInstalledEdition(const std::filesystem::path& programFolder)
{
    return InstalledEditionChecks().Check(programFolder);
}

EditionCheck CheckEdition(std::string_view stampText, std::string_view airportBytes, std::string_view runwayBytes,
                          const InstalledRecords& installed)
{
    const StampFigures stamp = ReadStampFigures(stampText);
    // A stamp that gives figures wrongly is not checked further; its fault is what the check
    // reports.
    if (!stamp.fault.empty()) return EditionCheck::FiguresUnreadable;
    if (!IsDatabaseFile(airportBytes, DatabaseFileKind::Airport) ||
        !IsDatabaseFile(runwayBytes, DatabaseFileKind::Runway))
        return EditionCheck::NotADatabaseFile;
    // Where the stamp gives figures they decide alone, and the record-count rule is not applied.
    if (stamp.figures) {
        if (!MatchesFigures(*stamp.figures, airportBytes, runwayBytes)) return EditionCheck::FiguresDiffer;
        return EditionCheck::Whole;
    }
    // A stamp with a date alone is accepted when each file keeps at least nine tenths of the
    // records of the installed one.
    if (!KeepsNineTenths(RecordCount(airportBytes), installed.airports) ||
        !KeepsNineTenths(RecordCount(runwayBytes), installed.runways))
        return EditionCheck::DropsTooManyRecords;
    return EditionCheck::Whole;
}

}  // namespace airports
