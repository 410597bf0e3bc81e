/*
 * Turns the date stamps and files of an installed and an offered database edition into decisions
 * and the messages shown for them: whether an edition is offered (OfferOf), why one is refused
 * before or after its files are read, and what an install or a CD search reports. A stamp's date
 * is turned into a day count so that "too far ahead" can be tested against today plus
 * kMaxDaysAhead. Messages are built up with WithCause, which adds each cause on a new CR LF line.
 * RefusalBeforeInstalling and the path form of OfferOf read the installed stamp and check the
 * installed pair on disk; the other builders work only on the strings they are given, and Source
 * picks server or CD wording.
 */
#include "airports/update_policy.h"

#include "airports/record_codec.h"
#include "core/storage/atomicfile.h"
#include "core/storage/filereason.h"

#include <cerrno>
#include <cstdio>

namespace airports {

namespace {

namespace fs = std::filesystem;

// Days since 1970-01-01 of a proleptic Gregorian date, and back.
long DaysFromCivil(CivilDate d)
{
    // The year is counted from March, so January and February belong to the year before and the
    // leap day falls at its end; 2000-03-01 gives y 2000, era 5, yoe 0, mp 0, doy 0, doe 0, and 5
    // * 146097 - 719468 = 11017.
    const long y = d.month <= 2 ? d.year - 1 : d.year;
    // Floor division into 400-year eras, which repeat every 146097 days; subtracting 399 first
    // makes negative years round down instead of toward zero.
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    // Month index counted from March: March gives (3 + 9) % 12 = 0, February gives 11.
    const long mp = (d.month + 9) % 12;
    // (153 * mp + 2) / 5 is the number of days in the months before mp in the March-based year;
    // April (mp 1) gives 155 / 5 = 31.
    const long doy = (153 * mp + 2) / 5 + d.day - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 is the day count of 1970-01-01 from the start of era 0 (y 1969, era 4, yoe 369, doy
    // 306 gives exactly 719468), so that date maps to 0.
    return era * 146097 + doe - 719468;
}

CivilDate CivilFromDays(long z)
{
    // Reverses DaysFromCivil: shifts the count back to start at era 0 and then splits it into era,
    // year of era and day of year.
    z += 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    // Removes the leap days of the era before dividing by 365, so the last day of a leap year
    // still belongs to that year.
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // Turns the March-based index back into a calendar month: mp 10 and 11 become January and
    // February.
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February were counted in the March-based year before, so they get one year added
    // back.
    return CivilDate{static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0)), month, day};
}

// Comparing day counts orders dates correctly across month and year ends.
bool Before(CivilDate a, CivilDate b) { return DaysFromCivil(a) < DaysFromCivil(b); }

// The date of a stamp whose first item is a date (IsDateStamp).
CivilDate StampDate(const std::string& stamp)
{
    // Relies on IsDateStamp having passed: the first item is read as eight digits, year, month and
    // day, so "20261217" gives 2026-12-17.
    const std::string item = FirstItem(stamp);
    auto part = [&](std::size_t at, std::size_t size) { return std::stoi(item.substr(at, size)); };
    return CivilDate{part(0, 4), part(4, 2), part(6, 2)};
}

std::string Where(Source from) { return from == Source::Server ? "on the server" : "on the CD"; }

std::string StampOn(Source from)
{
    return from == Source::Server ? "The date stamp on the server" : "The date stamp on the CD";
}

std::string Incomplete(Source from)
{
    return from == Source::Server ? "The downloaded files are incomplete or damaged."
                                  : "The files on the CD are incomplete or damaged.";
}

std::string NotTheStamps(Source from)
{
    return from == Source::Server ? "The downloaded files do not match their date stamp."
                                  : "The files on the CD do not match their date stamp.";
}

// Why a stamp whose first item is a date gives no figures to verify the files by, `fault`
// being what ReadStampFigures finds after the date.
std::string UnverifiableStamp(const std::string& fault, Source from)
{
    // The fault text sits between the two fixed phrases, as in "The date stamp on the CD <fault>
    // The edition cannot be verified."
    return StampOn(from) + " " + fault + " The edition cannot be verified.";
}

// Why an edition whose files were read whole may not be installed, from CheckEdition's
// verdict and what ReadStampFigures finds at fault in the stamp (what the verdict
// FiguresUnreadable stands for).
std::optional<std::string> EditionRefusal(EditionCheck check, const std::string& stampFault, Source from)
{
    // Whole is the only verdict without a refusal; a file that is not a database file and one that
    // drops too many records are both reported as incomplete or damaged.
    switch (check) {
    case EditionCheck::Whole: break;
    case EditionCheck::FiguresUnreadable: return UnverifiableStamp(stampFault, from);
    case EditionCheck::FiguresDiffer: return NotTheStamps(from);
    case EditionCheck::NotADatabaseFile:
    case EditionCheck::DropsTooManyRecords: return Incomplete(from);
    }
    return std::nullopt;
}

// An edition's place in the order, as a refusal names it: "20261217", "20261217 revision 1".
std::string OrderName(const std::string& stamp)
{
    // Revision 0 adds nothing, so "20261217" names the plain edition and "20261217 revision 1" its
    // correction.
    const unsigned revision = ReadStampFigures(stamp).revision;
    return FirstItem(stamp) + (revision > 0 ? " revision " + std::to_string(revision) : std::string());
}

// Whether two stamps of one place in the order describe different files: two builds that
// claim one edition. A stamp without figures says nothing of its files, so it differs from none.
bool OtherFiles(const std::string& installedStamp, const std::string& offeredStamp)
{
    const auto installed = ReadEditionFigures(installedStamp);
    const auto offered = ReadEditionFigures(offeredStamp);
    // Both stamps must carry figures before their files can be said to differ; a missing side
    // reads as no difference.
    return installed && offered && *installed != *offered;
}

std::string OnThe(Source from) { return from == Source::Server ? "On the server" : "On the CD"; }

fs::path InstalledStampPath(const fs::path& programFolder) { return ProgramFile(programFolder, kInstalledDateFile); }

}  // namespace

CivilDate AddDays(CivilDate d, int days) { return CivilFromDays(DaysFromCivil(d) + days); }

std::string IsoDate(CivilDate d)
{
    char text[32];
    // Year padded to four digits, month and day to two, so 2026-3-5 becomes "2026-03-05".
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
    return text;
}

std::string WithCause(std::string_view message, std::string_view cause)
{
    // CR LF separates the message from its cause, so each cause starts on a line of its own in the
    // dialog.
    std::string text(message);
    text += "\r\n";
    text += cause;
    return text;
}

std::string WithCauseIfAny(std::string_view message, std::string_view cause)
{
    // An empty cause leaves the message as it is, with no trailing line break.
    return cause.empty() ? std::string(message) : WithCause(message, cause);
}

std::string GroupedCount(std::uint64_t n)
{
    const std::string digits = std::to_string(n);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before each digit that has a multiple of three digits after it: 1234567 has
        // seven digits, so commas fall before index 1 (six left) and index 4 (three left), giving
        // "1,234,567".
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return text;
}

std::string EditionName(const std::string& stamp)
{
    // Checked first because StampDate can only parse a stamp whose first item is a date.
    if (!IsDateStamp(stamp)) return "no edition (its date stamp holds no date)";
    std::string name = "the edition of " + IsoDate(StampDate(stamp));
    const StampFigures read = ReadStampFigures(stamp);
    if (read.revision > 0) name += ", revision " + std::to_string(read.revision);
    // The hash of each file as the builder wrote it, which is the file on the server and on
    // a CD; the online update adds a line end after the last record, which it does not cover.
    if (const auto& figures = read.figures)
        name += " (SHA-256 of the files as built " + figures->airports.sha256.substr(0, 8) + "\u2026, " +
                figures->runways.sha256.substr(0, 8) + "\u2026)";
    return name;
}

std::string OfferedEditions(const std::string& installedStamp, const std::string& offeredStamp, Source from)
{
    // Both editions are named in one line, the offered one after "On the server" or "On the CD".
    return "Installed: " + EditionName(installedStamp) + ". " + OnThe(from) + ": " + EditionName(offeredStamp) + ".";
}

std::string ServerEditionChanged(const std::string& checked, const std::string& now)
{
    return "The Check found " + EditionName(checked) + "; the server now carries " + EditionName(now) +
           ". Nothing was downloaded; please Check again.";
}

std::string ServerEditionChangedDuringDownload(const std::string& checked, const std::string& now)
{
    return "The server published " + EditionName(now) + " while the files of " + EditionName(checked) +
           " were downloaded, so they may be of either. Nothing was installed; please Check again.";
}

std::string ServerNameNotFound(const std::string& host, const char* fileName)
{
    return "No address is known for " + host + ", the update server of the UpdateServer line of Installation.ini in "
           "the program folder (asked for " + fileName + "): the name is wrong, or this computer is not connected "
           "to the Internet.";
}

std::string StampTooLarge(Source from) { return StampOn(from) + " is larger than a date stamp can be."; }

std::optional<std::string> StampTooFarAhead(const std::string& stamp, CivilDate today)
{
    // A stamp without a date cannot be ahead; its fault is reported by other checks.
    if (!IsDateStamp(stamp)) return std::nullopt;
    const CivilDate date = StampDate(stamp);
    // A stamp dated exactly kMaxDaysAhead days after today still passes; only a later date is
    // refused.
    if (!Before(AddDays(today, kMaxDaysAhead), date)) return std::nullopt;
    return "is dated " + IsoDate(date) + ", more than " + std::to_string(kMaxDaysAhead) + " days after today (" +
           IsoDate(today) + "): no edition is published that far ahead.";
}

std::optional<std::string> InstalledStampTooFarAheadMessage(const fs::path& programFolder, CivilDate today)
{
    std::string stamp;
    // A missing, unreadable or oversized stamp gives no message here.
    if (ReadStampFile(InstalledStampPath(programFolder), stamp) != StampRead::Ok) return std::nullopt;
    const auto ahead = StampTooFarAhead(stamp, today);
    if (!ahead) return std::nullopt;
    return std::string("Database Error! The installed date stamp ") + kInstalledDateFile + " " + *ahead +
           "\r\nIts edition cannot be trusted; any edition is offered in its place. Please update the database "
           "again.";
}

std::optional<std::string> StampRefusal(const std::string& stamp, Source from, CivilDate today)
{
    // The checks run in this order: no date, then a date too far ahead, then what follows the
    // date; the first that fails gives the refusal.
    if (!IsDateStamp(stamp)) return StampOn(from) + " is not a date stamp.";
    if (const auto ahead = StampTooFarAhead(stamp, today)) return StampOn(from) + " " + *ahead;
    // After the date a stamp holds nothing or the edition's figures: what else it holds
    // would leave the files unverified while the stamp claims an edition.
    if (const std::string fault = ReadStampFigures(stamp).fault; !fault.empty())
        return UnverifiableStamp(fault, from);
    return std::nullopt;
}

std::optional<std::string> CheckedEditionRefusal(const std::string& stamp, const std::string& airportsFile,
                                                 const std::string& runwaysFile, const InstalledRecords& before,
                                                 Source from)
{
    const EditionCheck check = CheckEdition(stamp, airportsFile, runwaysFile, before);
    // A field longer than any the builder writes is refused as such, not as a file cut short.
    if (check == EditionCheck::NotADatabaseFile) {
        // Pairs each file with its kind and name so that the refusal can say which file holds the
        // overlong field.
        const struct {
            const char* kind;
            const char* name;
            const std::string& bytes;
        } files[] = {{"airport", kNewAirportFile, airportsFile}, {"runway", kNewRunwayFile, runwaysFile}};
        // The airport file is checked before the runway file, and the first overlong record found
        // gives the refusal.
        for (const auto& f : files)
            if (const auto record = RecordWithOverlongField(f.bytes))
                return "The " + std::string(f.kind) + " file " + f.name + " " + Where(from) + " holds in its record " +
                       std::to_string(*record) + " a field longer than " + std::to_string(kMaxFieldChars) +
                       " characters, longer than any the database builder writes; the files are refused.";
    }
    // Every other verdict, and a file that is not a database file but has no overlong field, gets
    // the general refusal.
    return EditionRefusal(check, ReadStampFigures(stamp).fault, from);
}

std::string Installed(const std::string& stamp, const std::string& airportsFile, const std::string& runwaysFile,
                      const InstalledRecords& before, std::string_view origin)
{
    std::string message = kUpdated;
    // A stamp without figures still installs, but the message then shows the new and former record
    // counts in place of a verification.
    if (!ReadEditionFigures(stamp)) {
        auto count = [](std::size_t now, std::size_t was) {
            return GroupedCount(now) + " records (" + GroupedCount(was) + " before)";
        };
        message = WithCause(message, "The edition could not be verified: its date stamp carries no record counts or "
                                     "checksums. Airports: " +
                                         count(CountRecords(airportsFile), before.airports) +
                                         "; runways: " + count(CountRecords(runwaysFile), before.runways) + ".");
    }
    // The origin, such as the CD text of CdOrigin, is added only when there is one.
    return WithCauseIfAny(message, origin);
}

Offer OfferOf(const std::string& installedStamp, const std::string& offeredStamp, CivilDate today,
              const std::function<bool()>& installedPairDamaged)
{
    // The checks go in order: an installed stamp without a date, then one too far ahead, then a
    // newer edition, then a damaged pair of the same edition.
    if (!IsDateStamp(installedStamp)) return Offer::RepairStamp;
    // An installed stamp dated beyond any real edition would keep every real one from being
    // offered: it says nothing of which edition is newer either.
    if (StampTooFarAhead(installedStamp, today)) return Offer::ReplaceStampAhead;
    // A newer edition with the same date item can only be newer by its revision, so it is a
    // correction of the installed edition.
    if (NewerEdition(installedStamp, offeredStamp))
        return FirstItem(installedStamp) == FirstItem(offeredStamp) ? Offer::Corrected : Offer::Newer;
    // An edition of the installed one's place in the order is never offered as new, whatever
    // its files: a stale copy of an edition its correction replaced would otherwise undo the
    // correction. Only a damaged pair takes it, or it could not be repaired.
    if (SameEditionOrder(installedStamp, offeredStamp) && installedPairDamaged()) return Offer::RepairPair;
    return Offer::NotNewer;
}

Offer OfferOf(const fs::path& programFolder, const std::string& installedStamp, const std::string& offeredStamp,
              CivilDate today)
{
    // The files should be the edition their stamp names: a pair that fails that check is
    // offered its own edition again, or the pilot could never repair it.
    return OfferOf(installedStamp, offeredStamp, today, [&] {
        // Only a pair that was checked and found not whole counts as damaged; an unchecked pair
        // does not.
        const InstalledEdition e = CheckInstalledEdition(programFolder);
        return e != InstalledEdition::Whole && e != InstalledEdition::Unchecked;
    });
}

std::string OfferMessage(Offer offer)
{
    // Newer and NotNewer take the plain message; every other offer adds the reason on a line of
    // its own.
    switch (offer) {
    case Offer::Corrected:
        return WithCause(kNewDatabase,
                         "It bears the date of the installed edition and a higher revision: it corrects the "
                         "installed edition and replaces it.");
    case Offer::RepairPair:
        return WithCause(kNewDatabase, "The installed database is damaged; its own edition is offered again.");
    case Offer::RepairStamp:
        return WithCause(kNewDatabase,
                         "The installed database is damaged: its date stamp DBdatumc.txt holds no date.");
    case Offer::ReplaceStampAhead:
        return WithCause(kNewDatabase, "The installed date stamp DBdatumc.txt is dated beyond any published edition; "
                                       "its edition cannot be trusted.");
    case Offer::Newer:
    case Offer::NotNewer: break;
    }
    return kNewDatabase;
}

std::string CouldNotBeRead(const std::string& what, const fs::path& file, std::size_t maxBytes)
{
    // The reason is added only when ReadFailureReason finds one, giving "X could not be read:
    // reason." or "X could not be read."
    const auto why = ReadFailureReason(file, maxBytes);
    return what + " could not be read" + (why ? ": " + *why : std::string()) + ".";
}

std::string CouldNotBeRead(const fs::path& file, std::size_t maxBytes)
{
    return CouldNotBeRead(file.string(), file, maxBytes);
}

std::string InstalledStampCause(StampRead r, const fs::path& programFolder)
{
    const std::string name = kInstalledDateFile;
    // Ok gives an empty cause, as does any value outside the listed cases.
    switch (r) {
    case StampRead::Ok: break;
    case StampRead::Missing: return "The installed date stamp " + name + " is missing.";
    case StampRead::Unreadable:
        return CouldNotBeRead("The installed date stamp " + name, InstalledStampPath(programFolder), kMaxStampBytes);
    case StampRead::TooLarge: return "The installed date stamp " + name + " is larger than a date stamp can be.";
    }
    return std::string();
}

std::string OfferText(Offer offer, const std::string& installedStamp, const std::string& offeredStamp, Source from)
{
    std::string text = WithCause(OfferMessage(offer), OfferedEditions(installedStamp, offeredStamp, from));
    // A dated offered stamp without figures gets an extra line saying its files cannot be
    // verified.
    if (IsDateStamp(offeredStamp) && !ReadEditionFigures(offeredStamp)) text = WithCause(text, kStampWithoutFigures);
    return text;
}

std::string NoNewerMessage(const std::string& installedStamp, const std::string& offeredStamp, Source from)
{
    std::string text = WithCause(from == Source::Server ? kNoNewOnline : kNoNewOnCd,
                                 OfferedEditions(installedStamp, offeredStamp, from));
    // The note on different files is added only when both stamps hold one place in the order and
    // both carry figures that differ.
    if (SameEditionOrder(installedStamp, offeredStamp) && OtherFiles(installedStamp, offeredStamp))
        text = WithCause(text, SameOrderOtherFiles(from));
    return text;
}

std::string SameOrderOtherFiles(Source from)
{
    return "The edition " + Where(from) +
           " bears the date and revision of the installed one, but its files differ: an edition is installed only "
           "when it comes after the installed one, by a later date or a higher revision of its date.";
}

std::string NotNewerRefusal(const std::string& installedStamp, const std::string& offeredStamp, Source from)
{
    const std::string offered = OrderName(offeredStamp);
    // Three causes: the installed edition comes later, the two share a place in the order but have
    // other files, or they are the same edition.
    std::string cause;
    if (!SameEditionOrder(installedStamp, offeredStamp))
        cause = "The installed edition (" + OrderName(installedStamp) + ") is newer than the one " + Where(from) +
                " (" + offered + "); nothing was installed.";
    else if (OtherFiles(installedStamp, offeredStamp))
        cause = SameOrderOtherFiles(from) + " Nothing was installed.";
    else
        cause = "The edition " + Where(from) + " (" + offered + ") is the one installed; nothing was installed.";
    return WithCause(from == Source::Server ? kNoNewOnline : kNoNewOnCd, cause);
}

std::optional<std::string> RefusalBeforeInstalling(const fs::path& programFolder, const std::string& offeredStamp,
                                                   Source from, CivilDate today)
{
    std::string installed;
    const StampRead read = ReadStampFile(InstalledStampPath(programFolder), installed);
    if (read != StampRead::Ok) {
        // The server path always leads with the connection message; the CD path leads with
        // file-not-found for a missing stamp and a device error for any other read failure.
        const char* first = from == Source::Server      ? kNoUpdateConnection
                            : read == StampRead::Missing ? kFileNotFound
                                                         : kDeviceError;
        return WithCause(first, InstalledStampCause(read, programFolder));
    }
    // Any offer other than NotNewer, repairs included, lets the install go ahead.
    if (OfferOf(programFolder, installed, offeredStamp, today) != Offer::NotNewer) return std::nullopt;
    return NotNewerRefusal(installed, offeredStamp, from);
}

std::string NotInstalled(const FileWriteError& e)
{
    std::string what = std::string("The new edition was not installed: ") + e.what() + ".";
    // ENOSPC and EDQUOT are both reported as a full disk ahead of the write error.
    if (e.code() == ENOSPC || e.code() == EDQUOT) what = "The disk is full. " + what;
    const std::string remedy = WriteRemedy(e.code(), {}, true);
    return WriteRefusedHeading(e.code()) + what + (remedy.empty() ? std::string() : "\r\n" + remedy);
}

std::string CdOrigin(const fs::path& cd)
{
    return "The files are read from " + cd.string() +
           ", a folder taken for the CD; where they come from cannot be verified.";
}

std::string CdFoldersSearched(const std::vector<fs::path>& searched)
{
    // An empty list means no folder was found that could be a CD, as opposed to folders found
    // without the date file.
    if (searched.empty())
        return "No folder is taken for a CD: a CD is looked for in the folders under /media/<user> and "
               "/run/media/<user>, and in /media/cdrom and /media/cdrom0, and none is there.";
    std::string names;
    // Folder names are joined by commas, with none before the first.
    for (const fs::path& f : searched) names += (names.empty() ? "" : ", ") + f.string();
    return std::string(kCdDateFile) + " is in none of the folders taken for a CD: " + names + ".";
}

std::string CdFailureMessage(CdFailure kind, std::string_view cause)
{
    // Starts as file-not-found so that a value outside the listed kinds still gets a message.
    const char* message = kFileNotFound;
    switch (kind) {
    case CdFailure::FileNotFound: message = kFileNotFound; break;
    case CdFailure::DeviceIO: message = kDeviceError; break;
    case CdFailure::Unusable: message = kCdUnusable; break;
    case CdFailure::PathAccess: message = kPathAccess; break;
    }
    return WithCauseIfAny(message, cause);
}

}  // namespace airports
