#pragma once
// What the database update decides and says, apart from the dialog that fetches, reads and
// shows: which offered edition to refuse and why (a stamp that is no date, one dated too far
// ahead, files that do not match their stamp), what an offer is to the installation (newer,
// a repair, a corrected edition of the same date, nothing), and every message the update
// shows, first line and cause. Each function returns its decision or its text; the dialog
// keeps the transfer, the drives and the message boxes.

#include "airports/dbupdate_files.h"
#include "airports/edition_check.h"
#include "airports/airport_reader.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class FileWriteError;

namespace airports {

// Aeronautical data is published ahead of the date it takes effect, but never by more than
// two cycles of 28 days: a stamp dated later than this after today is no edition.
inline constexpr int kMaxDaysAhead = 56;

// A calendar date; today's is the clock's date in UTC, the time zone of a stamp's date.
struct CivilDate {
    int year = 1;
    int month = 1;
    int day = 1;
    friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

// The date `days` days after `d` (before it for a negative count).
CivilDate AddDays(CivilDate d, int days);
// "2026-03-13".
std::string IsoDate(CivilDate d);

// The first lines of the update's messages.
inline constexpr char kUpdating[] = "Updating, please wait...";
inline constexpr char kFileNotFound[] = "File Not Found!";
inline constexpr char kNoCheckConnection[] = "Error! Could not establish Internet connection";
inline constexpr char kNoUpdateConnection[] = "Error! Could not establish internet connection";
inline constexpr char kNewDatabase[] = "A new database is available for update";
inline constexpr char kUpdated[] = "Your Database has been updated!";
inline constexpr char kNoNewOnline[] = "There are no new updates available";
inline constexpr char kNoNewOnCd[] = "There are no new updates available on this CD";
inline constexpr char kDeviceError[] = "Device I/O Error!";
inline constexpr char kCdNotFound[] = "CD Not Found!";
// What was fetched or read came whole but is no edition to install: the first line names
// that, not the connection or the device, which worked. A server that answered but sent
// nothing to use: the connection was made.
inline constexpr char kStampNotSent[] = "Error! The update server answered, but sent no date stamp to use";
inline constexpr char kDatabaseNotSent[] = "Error! The update server answered, but sent no database to use";
// The server was still sending when the time a transfer may take ran out: nothing it sent is used.
inline constexpr char kTransferTookTooLong[] = "Error! The transfer from the update server was stopped: it took too long";
inline constexpr char kServerStampUnusable[] = "Error! The date stamp on the update server cannot be used";
inline constexpr char kDownloadUnusable[] = "Error! The database on the update server cannot be installed";
inline constexpr char kCdUnusable[] = "Error! The database on the CD cannot be installed";
// Said when no address is known for the update server's name: the name is wrong, or no
// network is there to know it.
inline constexpr char kServerNameNotFound[] = "Error! The update server's name was not found";
// Said at Update when the server's stamp is no longer the one Check fetched.
inline constexpr char kServerEditionChanged[] = "Error! The edition on the update server has changed since the Check";
// Shown first when an install could not write the edition's files, online as from a CD.
inline constexpr char kPathAccess[] = "Path or File Access Error!";
// Another copy's install leaves the files half replaced until it has finished; nothing is
// installed beside it.
inline constexpr char kOtherCopyInstalls[] =
    "Another copy of the program is installing the airport database.\r\nNothing was installed; please try again "
    "when it has finished.";

// Second lines.
inline constexpr char kTooLarge[] = "The file on the server is larger than a database file can be.";
// Said with an edition offered by a server named by an http address: nothing vouches for
// the server, so its edition may come from anyone on the way.
inline constexpr char kOriginUnverified[] =
    "The update server is reached over plain http, not https: where this edition comes from cannot be verified.";
inline constexpr char kInstallOrCancel[] = "Install installs it; Cancel leaves the installed edition as it is.";
// The last line of an install whose source nothing vouches for.
inline constexpr char kInstalledOverHttp[] =
    "It was installed unverified: it came over plain http, so where it comes from could not be verified.";
inline constexpr char kInstalledFromCd[] =
    "It was installed unverified: it was read from a folder taken for the CD, so where it comes from could not be "
    "verified.";

// A message and the line under it that says why.
std::string WithCause(std::string_view message, std::string_view cause);
std::string WithCauseIfAny(std::string_view message, std::string_view cause);

// A count as the messages give it: 4,345,227.
std::string GroupedCount(std::uint64_t n);

// An edition as the messages name it: its date and revision, and for a stamp with figures the
// first digits of each file's SHA-256 as the builder wrote it, which tell apart two builds
// ("the edition of 2026-12-12, revision 1 (SHA-256 of the files as built c7e8a1b2…, 6e9e0f12…)").
std::string EditionName(const std::string& stamp);

// The cause under kServerEditionChanged: the edition Check found and the one there now,
// before anything was downloaded, or once the files had been.
std::string ServerEditionChanged(const std::string& checked, const std::string& now);
std::string ServerEditionChangedDuringDownload(const std::string& checked, const std::string& now);

// Where an offered edition comes from, as its refusals name it.
enum class Source { Server, Cd };

// The cause under kServerNameNotFound, for the server named `host` and the file asked for.
std::string ServerNameNotFound(const std::string& host, const char* fileName);

// "Installed: the edition of 2026-12-12 (...). On the server: the edition of 2026-12-17 (...)."
std::string OfferedEditions(const std::string& installedStamp, const std::string& offeredStamp, Source from);

// Said with an edition offered under a stamp of a date alone.
inline constexpr char kStampWithoutFigures[] =
    "Its date stamp carries no record counts or checksums: its files cannot be verified, nor known to be of one "
    "build.";

// "The date stamp on the server is larger than a date stamp can be."
std::string StampTooLarge(Source from);

// For a stamp whose first item is a date more than kMaxDaysAhead days after `today`, why it
// is no edition, to follow the stamp's name ("is dated 2026-03-13, more than 56 days after
// today (2026-01-15): ..."); else nothing.
std::optional<std::string> StampTooFarAhead(const std::string& stamp, CivilDate today);

// What the start tells of an installed date stamp dated too far ahead; nothing for any
// other stamp, or none.
std::optional<std::string> InstalledStampTooFarAheadMessage(const std::filesystem::path& programFolder,
                                                            CivilDate today);

// Why an offered stamp is no edition to install, or nothing when it is one: its first item
// is a date written yyyymmdd, not too far ahead of today, followed by nothing or by the
// edition's figures. A page of text, a byte-order mark or any other text is no stamp, and
// says nothing about which edition is newer.
std::optional<std::string> StampRefusal(const std::string& stamp, Source from, CivilDate today);

// Why an edition whose files were read whole may not be installed against its stamp
// (CheckEdition's verdict, a field longer than the builder writes named as such); nothing
// when it may. The second line of the refusal under its source's "cannot be installed".
std::optional<std::string> CheckedEditionRefusal(const std::string& stamp, const std::string& airportsFile,
                                                 const std::string& runwaysFile, const InstalledRecords& before,
                                                 Source from);

// The message of an edition installed: verified against its stamp's figures, or not (then
// how many records each file holds against the edition it replaced, so that a loss is
// seen), and `origin` (kInstalledOverHttp, kInstalledFromCd or nothing) last.
std::string Installed(const std::string& stamp, const std::string& airportsFile, const std::string& runwaysFile,
                      const InstalledRecords& before, std::string_view origin);

// What an offered edition is to the installation: newer than the installed one; the
// installed edition again, for a pair that fails the check against its own stamp; another
// edition of the installed date (its figures differ); any edition, for an installed stamp
// that holds no date or one dated too far ahead, which say nothing of which edition is
// installed; or nothing to install.
enum class Offer { NotNewer, Newer, RepairPair, RepairStamp, ReplaceStampAhead, Corrected };

// `installedPairDamaged` is asked only for an offer of the installed edition's number: it
// reads the installed files.
Offer OfferOf(const std::string& installedStamp, const std::string& offeredStamp, CivilDate today,
              const std::function<bool()>& installedPairDamaged);
// OfferOf with the installed pair of the program folder checked against its stamp.
Offer OfferOf(const std::filesystem::path& programFolder, const std::string& installedStamp,
              const std::string& offeredStamp, CivilDate today);

// The message of an offer: kNewDatabase, with why a damaged installation or a corrected
// edition of the installed date is offered.
std::string OfferMessage(Offer offer);
// What an offer says in full: OfferMessage, the editions installed and offered, and for a
// stamp of a date alone that its files cannot be verified (kStampWithoutFigures).
std::string OfferText(Offer offer, const std::string& installedStamp, const std::string& offeredStamp, Source from);

// What a Check or a CD that offers nothing to install says: its first line, the editions
// installed and offered, and, for two builds that claim one place in the order of editions
// (NewerEdition), that the offered one is no later edition.
std::string NoNewerMessage(const std::string& installedStamp, const std::string& offeredStamp, Source from);
std::string SameOrderOtherFiles(Source from);

// The installed stamp of the program folder's read: why it cannot be had ("The installed
// date stamp DBdatumc.txt is missing."), empty when it was read.
std::string InstalledStampCause(StampRead r, const std::filesystem::path& programFolder);

// "<what> could not be read", with the system's reason when it can be had.
std::string CouldNotBeRead(const std::string& what, const std::filesystem::path& file, std::size_t maxBytes);
std::string CouldNotBeRead(const std::filesystem::path& file, std::size_t maxBytes);

// The refusal of an offer that is not newer than the stamp installed (OfferOf said
// NotNewer): the same edition, another build of its place in the order, or an older one,
// with the first line of its source.
std::string NotNewerRefusal(const std::string& installedStamp, const std::string& offeredStamp, Source from);

// Right before an edition replaces the installed one, with the stamp installed now: why it
// may not, or nothing. Since it was offered another edition may have come in (from a CD, or
// by another copy of the program), and an update never goes backwards. Asked under the
// install lock, so that no other copy installs between this answer and the install.
std::optional<std::string> RefusalBeforeInstalling(const std::filesystem::path& programFolder,
                                                   const std::string& offeredStamp, Source from, CivilDate today);

// Why an install could not write the edition: a drive that refuses writing is named as
// such, a full disk only when the system said so, and the file and the system's reason.
std::string NotInstalled(const FileWriteError& e);

// Said with an edition offered by a CD: what is taken for the CD is a folder, which anyone
// who may write under the removable-media mount points may have made.
std::string CdOrigin(const std::filesystem::path& cd);

// Which folders "CD Not Found!" searched: those taken for a CD, or where they are looked for.
std::string CdFoldersSearched(const std::vector<std::filesystem::path>& searched);

// The failures of a CD update, by the kind of the platform's file error; the message is the
// kind's first line, then the cause when there is one.
enum class CdFailure { FileNotFound, DeviceIO, Unusable, PathAccess };
std::string CdFailureMessage(CdFailure kind, std::string_view cause);

}  // namespace airports
