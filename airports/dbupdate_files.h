#pragma once
// The files of a database update: date stamps, the check of a new edition's database
// files, and where the update's files lie on the update server.

#include "airports/airport_reader.h"
#include "airports/edition_check.h"
#include "airports/record_codec.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace airports {

// Fixed names: on the update server and a CD the new edition's files, in the program
// folder the installed ones. No name ever comes from the server.
inline constexpr const char* kServerFolder = "/podatci/";
inline constexpr const char* kServerDateFile = "DBdatumi.txt";
inline constexpr const char* kNewAirportFile = "Osam87.ini";
inline constexpr const char* kNewRunwayFile = "Sesta87.ini";
inline constexpr const char* kCdDateFile = "DBdatumCD.txt";
inline constexpr const char* kInstalledDateFile = kInstalledStampFileName;
// The journal of an install while its files replace the installed ones.
inline constexpr const char* kInstallJournalFile = "DBupdate.jnl";

// Shown when the installed database files are not the edition their stamp describes.
inline constexpr const char* kEditionMismatchMessage =
    "Database Error! The airport and runway files are not those of the installed edition.\r\n"
    "Please update the database again.";

// Shown by a search that meets the airport file's last record cut short: the file ends
// inside it, so the file is not whole.
inline constexpr const char* kAirportRecordCutMessage =
    "Database Error! The airport file Dvbhp1.hlp is cut short: its last record is incomplete.\r\n"
    "Please update the database again.";

// Shown, in place of any verdict on the installed files, while another running copy of the
// program installs an edition in the same folder: its files are then half replaced, and
// whole again once it has finished.
inline constexpr const char* kInstallRunningMessage =
    "Another copy of the program is installing the airport database.\r\n"
    "Please search again when it has finished.";

// Shown at start-up when the installed date stamp is there but holds no date stamp (it is
// empty, or holds other bytes): the installation is damaged, and an update repairs it.
inline constexpr const char* kStampDamagedMessage =
    "Database Error! The installed date stamp DBdatumc.txt is damaged: it holds no date.\r\n"
    "Please update the database again.";

// Said at the start, and by a search, when the installed date stamp is there but cannot be
// read whole: it is larger than a stamp can be, no plain file, a link that leads nowhere, or
// the disk fails. The airport and runway files are then not used unchecked; the message names
// the cause and the stamp that puts it right.
std::string StampNotReadMessage(const std::filesystem::path& programFolder);

// Said when an installed database file is there but cannot be read: the file, the cause (the
// system's reason, or what stands there in place of a file) and what puts it right.
std::string DatabaseFileNotReadMessage(const std::filesystem::path& programFolder, const char* fileName);

// Said at the start after an install that did not end (the program was killed, the machine
// stopped) once the edition it was replacing is back in place.
inline constexpr const char* kUpdateUnfinishedMessage =
    "The last database update did not finish: the edition installed before it was put back and is in use.\r\n"
    "Please update the database again.";

// Said at the start after an install that ended with no journal in place: while it wrote the
// new files (nothing of it replaced the installed edition), or once it had installed them,
// before it had removed what it made. Which of the two it was the files left do not tell
// apart, so the message names the edition in use, of the installed stamp `installedStamp`.
std::string UpdateStoppedMessage(const std::string& installedStamp);

// Shown at start-up for an installed pair that is not whole: the mismatch message, or the
// file (the stamp among them) that could not be read and why; nothing for a whole or unchecked
// pair.
std::optional<std::string> InstalledEditionMessage(InstalledEdition edition,
                                                   const std::filesystem::path& programFolder);

// What start-up tells of the installed database, once its first window is on the screen:
// that another copy is installing an edition, that the installed stamp is damaged, or what
// InstalledEditionMessage says of the pair; nothing when all is well or cannot be told.
std::optional<std::string> InstalledDatabaseMessage(const std::filesystem::path& programFolder);

// Whether another running copy of the program is installing an edition in the program folder.
bool AnotherCopyInstalling(const std::filesystem::path& programFolder);

// The first item of a date-stamp file as a sequential read takes it: leading blanks
// skipped, ending at the first comma or line end; a value opened by a double quote ends
// at the closing quote, the quotes dropped.
std::string FirstItem(std::string_view bytes);

// Whether a date-stamp file's first item is a date written yyyymmdd, as every edition's
// stamp begins. An empty file, one of NUL bytes or other text, a date behind a byte-order
// mark or followed by other text holds no date stamp.
bool IsDateStamp(std::string_view stampBytes);

// A date-stamp file's bytes, or why they cannot be had; a file larger than a stamp can be
// (kMaxStampBytes) is not read.
enum class StampRead { Ok, Missing, Unreadable, TooLarge };
StampRead ReadStampFile(const std::filesystem::path& file, std::string& bytes);

// A stamp compared as a number: its first item when that is one number ("20250101"), nothing
// when it is not ("20250101x", "2025 0101", a page of text).
std::optional<double> StampNumber(std::string_view stamp);

// Editions stand in one order: by their date, and editions of one date by their revision
// (ReadStampFigures; none is revision 0), which a correction raises. Whether an offered
// edition comes after the installed one in it: only when both stamps' dates are one number,
// so that no edition is taken for newer, or for older, by a stamp's leading digits.
bool NewerEdition(std::string_view installedStamp, std::string_view offeredStamp);
// Whether two stamps stand at one place in that order: the same date and revision.
bool SameEditionOrder(std::string_view installedStamp, std::string_view offeredStamp);

// The address of a file of the update server: the installation's server address (a
// trailing "/" dropped) followed by "/podatci/" and the fixed file name.
std::string ServerFileUrl(const std::string& serverAddress, const char* fileName);

// Whether an answer of the update server says that the file is missing.
bool IsPageNotFound(std::string_view body);

// Installs a checked edition in the program folder: the airport file, the runway file and
// the date stamp are all written to the disk before any of them replaces the installed
// one, so a file that cannot be written (a full disk) replaces none of them and throws
// FileWriteError. A journal on the disk while the files are renamed lets the next start
// put the old edition back when the program ended in between, and a rename that fails puts
// it back at once: the database never mixes two editions, and a failure reported means
// that the installed edition is the old one. After an install whose record is damaged, the
// record and every file it names stay as they are until this install is complete. `wanted`,
// when given, is asked while the program folder's install lock is held, right before
// anything is written, so that what it reads of the installed edition (its stamp) no other
// copy can change before the install ends: false installs nothing and returns false.
bool InstallEdition(const std::filesystem::path& programFolder, const std::string& airportBytes,
                    const std::string& runwayBytes, const std::string& stampBytes,
                    const std::function<bool()>& wanted = nullptr);

// What the user can do about an install journal `owner`, another user, left in the program
// folder: an install sets it aside where the folder lets it, and where it does not, only that
// user or the administrator can remove it; a program folder of the user's own is updated
// meanwhile.
std::string AnotherUsersJournalRemedy(const std::filesystem::path& journal, const std::string& owner);

// At start-up, before the database is read: puts the old edition back in place after an
// install that did not end (the program was killed, the machine stopped), and removes the
// temporary files that writes cut short left in the program folder (none that a journal
// still there names). When the old edition could not be put back, the message for the
// pilot: what stood in the way and what was done about it; when it was put back, that the
// update did not finish (kUpdateUnfinishedMessage), and when it ended with no journal in
// place, that it was stopped and which edition is in use (UpdateStoppedMessage), each said
// once, since the journal and the temporaries are then gone. A journal that is damaged or cut
// short is followed in no part: it and every file it names stay, and the message says so
// (temporaries it does not name, of writes that ended, are removed); an install begun after
// it that did not end puts it back first, and the message is the same.
std::optional<std::string> RecoverInterruptedInstall(const std::filesystem::path& programFolder);

}  // namespace airports
