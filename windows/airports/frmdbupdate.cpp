#include "windows/airports/frmdbupdate.h"

#include "airports/airport_reader.h"
#include "airports/dbupdate_files.h"
#include "airports/edition_check.h"
#include "windows/airports/cddrives.h"
#include "windows/airports/frmarptdb.h"
#include "windows/airports/transfer.h"
#include "core/appstate.h"
#include "core/atomicfile.h"
#include "core/codepage.h"
#include "core/filereason.h"
#include "core/installation.h"
#include "windows/ui/seams.h"

#include <QLocale>
#include <QStringList>
#include <QUrl>
#include <QWidget>
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <vector>

namespace {

namespace fs = std::filesystem;

const QString kUpdating = QStringLiteral("Updating, please wait...");
const QString kFileNotFound = QStringLiteral("File Not Found!");
const QString kNoCheckConnection = QStringLiteral("Error! Could not establish Internet connection");
const QString kNoUpdateConnection = QStringLiteral("Error! Could not establish internet connection");
const QString kNewDatabase = QStringLiteral("A new database is available for update");
const QString kUpdated = QStringLiteral("Your Database has been updated!");
const QString kNoNewOnline = QStringLiteral("There are no new updates available");
const QString kNoNewOnCd = QStringLiteral("There are no new updates available on this CD");
const QString kDeviceError = QStringLiteral("Device I/O Error!");
// What was fetched or read came whole but is no edition to install: the first line names that,
// not the connection or the device, which worked.
// A server that answered but sent nothing to use: the connection was made.
const QString kStampNotSent = QStringLiteral("Error! The update server answered, but sent no date stamp to use");
const QString kDatabaseNotSent = QStringLiteral("Error! The update server answered, but sent no database to use");
const QString kServerStampUnusable = QStringLiteral("Error! The date stamp on the update server cannot be used");
const QString kDownloadUnusable = QStringLiteral("Error! The database on the update server cannot be installed");
const QString kCdUnusable = QStringLiteral("Error! The database on the CD cannot be installed");
// Another copy's install leaves the files half replaced until it has finished; nothing is
// installed beside it.
const QString kOtherCopyInstalls = QStringLiteral(
    "Another copy of the program is installing the airport database.\r\nNothing was installed; please try again "
    "when it has finished.");

// The hourglass over the dialog while a command runs; the normal pointer again at the end,
// unless the dialog has been discarded meanwhile (the program is ending).
class Hourglass {
public:
    explicit Hourglass(ui::Form& f) : m_form(&f) { f.window()->setCursor(Qt::WaitCursor); }
    ~Hourglass() { release(); }
    void release()
    {
        if (m_form && !m_form->discarded()) m_form->window()->unsetCursor();
        m_form = nullptr;
    }
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;

private:
    ui::Form* m_form;
};

// The second line of a refused update: what went wrong, when it was not the connection.
const QString kTooLarge = QStringLiteral("The file on the server is larger than a database file can be.");
const QString kNotWritten = QStringLiteral("The new edition was not installed: ");
const QString kRepair = QStringLiteral("The installed database is damaged; its own edition is offered again.");
const QString kStampDamaged =
    QStringLiteral("The installed database is damaged: its date stamp DBdatumc.txt holds no date.");
const QString kStampAhead = QStringLiteral(
    "The installed date stamp DBdatumc.txt is dated beyond any published edition; its edition cannot be trusted.");

QString WithCause(const QString& message, const QString& cause) { return message + QStringLiteral("\r\n") + cause; }
QString WithCauseIfAny(const QString& message, const QString& cause)
{
    return cause.isEmpty() ? message : WithCause(message, cause);
}

// The date of a stamp whose first item is a date (IsDateStamp).
QDate StampDate(const std::string& stamp)
{
    const std::string item = airports::FirstItem(stamp);
    auto part = [&](std::size_t at, std::size_t size) { return std::stoi(item.substr(at, size)); };
    return QDate(part(0, 4), part(4, 2), part(6, 2));
}

// An edition as the messages name it: its date, and for a stamp with figures the first
// digits of each file's SHA-256, which tell apart two editions of one date
// ("the edition of 2026-12-12 (SHA-256 c7e8a1b2…, 6e9e0f12…)").
QString EditionName(const std::string& stamp)
{
    if (!airports::IsDateStamp(stamp)) return QStringLiteral("no edition (its date stamp holds no date)");
    QString name = QStringLiteral("the edition of ") + StampDate(stamp).toString(Qt::ISODate);
    if (const auto figures = airports::ReadEditionFigures(stamp))
        name += QStringLiteral(" (SHA-256 %1\u2026, %2\u2026)")
                    .arg(QString::fromStdString(figures->airports.sha256.substr(0, 8)),
                         QString::fromStdString(figures->runways.sha256.substr(0, 8)));
    return name;
}

// Said at Update when the server's stamp is no longer the one Check fetched.
const QString kServerEditionChanged =
    QStringLiteral("Error! The edition on the update server has changed since the Check");

QString ServerEditionChanged(const std::string& checked, const std::string& now)
{
    return QStringLiteral("The Check found %1; the server now carries %2. Nothing was downloaded; please Check "
                          "again.")
        .arg(EditionName(checked), EditionName(now));
}

// Where an offered edition comes from, as its refusals name it.
enum class Source { Server, Cd };

QString Incomplete(Source from)
{
    return from == Source::Server ? QStringLiteral("The downloaded files are incomplete or damaged.")
                                  : QStringLiteral("The files on the CD are incomplete or damaged.");
}

QString NotTheStamps(Source from)
{
    return from == Source::Server ? QStringLiteral("The downloaded files do not match their date stamp.")
                                  : QStringLiteral("The files on the CD do not match their date stamp.");
}

QString StampOn(Source from)
{
    return from == Source::Server ? QStringLiteral("The date stamp on the server")
                                  : QStringLiteral("The date stamp on the CD");
}

QString StampTooLarge(Source from) { return StampOn(from) + QStringLiteral(" is larger than a date stamp can be."); }

// Said with an edition offered by a server named by an http address: nothing vouches for
// the server, so its edition may come from anyone on the way.
const QString kOriginUnverified = QStringLiteral(
    "The update server is reached over plain http, not https: where this edition comes from cannot be verified.");

bool PlainHttpServer(const std::string& address)
{
    return QUrl(QString::fromStdString(address)).scheme().toLower() == QLatin1String("http");
}

// Said with an edition offered by a CD: what is taken for the CD is a folder, which anyone
// who may write under the removable-media mount points may have made.
QString CdOrigin(const fs::path& cd)
{
    return QStringLiteral("The files are read from %1, a folder taken for the CD; where they come from cannot be "
                          "verified.")
        .arg(QString::fromStdString(cd.string()));
}

const QString kInstallOrCancel =
    QStringLiteral("Install installs it; Cancel leaves the installed edition as it is.");

// Why a stamp whose first item is a date gives no figures to verify the files by, `fault`
// being what ReadStampFigures finds after the date.
QString UnverifiableStamp(const std::string& fault, Source from)
{
    return StampOn(from) + QStringLiteral(" ") + QString::fromStdString(fault) +
           QStringLiteral(" The edition cannot be verified.");
}

QString Where(Source from) { return from == Source::Server ? QStringLiteral("on the server") : QStringLiteral("on the CD"); }

// Why an offered stamp is no edition to install, or nothing when it is one: its first item
// is a date written yyyymmdd, not more than kMaxDaysAhead days after today (an edition
// from beyond that cannot be real, and installing it would keep every later edition from
// being offered). A page of text, a byte-order mark or any other text is no stamp, and says
// nothing about which edition is newer.
std::optional<QString> StampRefusal(const std::string& stamp, Source from)
{
    if (!airports::IsDateStamp(stamp)) return StampOn(from) + QStringLiteral(" is not a date stamp.");
    if (const auto ahead = StampTooFarAhead(stamp)) return StampOn(from) + QStringLiteral(" ") + *ahead;
    // After the date a stamp holds nothing or the edition's figures: what else it holds
    // would leave the files unverified while the stamp claims an edition.
    if (const std::string fault = airports::ReadStampFigures(stamp).fault; !fault.empty())
        return UnverifiableStamp(fault, from);
    return std::nullopt;
}

// Why an edition whose files were read whole may not be installed, from CheckEdition's
// verdict on them and what ReadStampFigures finds at fault in their stamp (what the verdict
// FiguresUnreadable stands for); nothing when it may. The second line of the refusal, under
// the first line its source gives an edition that cannot be installed.
std::optional<QString> EditionRefusal(airports::EditionCheck check, const std::string& stampFault, Source from)
{
    switch (check) {
    case airports::EditionCheck::Whole: break;
    case airports::EditionCheck::FiguresUnreadable: return UnverifiableStamp(stampFault, from);
    case airports::EditionCheck::FiguresDiffer: return NotTheStamps(from);
    case airports::EditionCheck::NotADatabaseFile:
    case airports::EditionCheck::DropsTooManyRecords: return Incomplete(from);
    }
    return std::nullopt;
}

// The refusal of an edition of stamp text `stamp` with these two files, by EditionRefusal,
// or nothing when it may be installed.
std::optional<QString> CheckedEditionRefusal(const std::string& stamp, const std::string& airportsFile,
                                             const std::string& runwaysFile,
                                             const airports::InstalledRecords& before, Source from)
{
    const airports::EditionCheck check = airports::CheckEdition(stamp, airportsFile, runwaysFile, before);
    // A field longer than any the builder writes is refused as such, not as a file cut short.
    if (check == airports::EditionCheck::NotADatabaseFile) {
        const struct {
            const char* kind;
            const char* name;
            const std::string& bytes;
        } files[] = {{"airport", airports::kNewAirportFile, airportsFile},
                     {"runway", airports::kNewRunwayFile, runwaysFile}};
        for (const auto& f : files)
            if (const auto record = airports::RecordWithOverlongField(f.bytes))
                return QStringLiteral("The %1 file %2 %3 holds in its record %4 a field longer than %5 characters, "
                                      "longer than any the database builder writes; the files are refused.")
                    .arg(QString::fromLatin1(f.kind), QString::fromLatin1(f.name), Where(from))
                    .arg(*record)
                    .arg(airports::kMaxFieldChars);
    }
    return EditionRefusal(check, airports::ReadStampFigures(stamp).fault, from);
}

// The second line after installing an edition whose stamp is a plain date: its files could
// not be verified, and how many records each holds against the edition it replaced, so that
// a loss is seen.
QString UnverifiedEdition(const std::string& airportsFile, const std::string& runwaysFile,
                          const airports::InstalledRecords& before)
{
    const QLocale english(QLocale::English);
    auto count = [&](std::size_t now, std::size_t was) {
        return QStringLiteral("%1 records (%2 before)")
            .arg(english.toString(static_cast<qulonglong>(now)), english.toString(static_cast<qulonglong>(was)));
    };
    return QStringLiteral("The edition could not be verified: its date stamp carries no record counts or "
                          "checksums. Airports: %1; runways: %2.")
        .arg(count(airports::CountRecords(airportsFile), before.airports),
             count(airports::CountRecords(runwaysFile), before.runways));
}

// The last line of an install whose source nothing vouches for.
const QString kInstalledOverHttp = QStringLiteral(
    "It was installed unverified: it came over plain http, so where it comes from could not be verified.");
const QString kInstalledFromCd = QStringLiteral(
    "It was installed unverified: it was read from a folder taken for the CD, so where it comes from could not be "
    "verified.");

// The message of an edition installed: verified against its stamp's figures, or not, and
// `origin`, when nothing vouches for where it came from, saying so.
QString Installed(const std::string& stamp, const std::string& airportsFile, const std::string& runwaysFile,
                  const airports::InstalledRecords& before, const QString& origin)
{
    QString message = kUpdated;
    if (!airports::ReadEditionFigures(stamp))
        message = WithCause(message, UnverifiedEdition(airportsFile, runwaysFile, before));
    return WithCauseIfAny(message, origin);
}

// Whether two stamps name the same edition.
bool SameEdition(const std::string& installedStamp, const std::string& offeredStamp)
{
    const std::optional<double> installed = airports::StampNumber(installedStamp);
    const std::optional<double> offered = airports::StampNumber(offeredStamp);
    return installed && offered && *installed == *offered;
}

// Whether the installed files fail the check against their own stamp: then the edition
// they should be is offered again, or the pilot could never repair them.
bool InstalledPairDamaged()
{
    const airports::InstalledEdition e = airports::CheckInstalledEdition(App().AppPath);
    return e != airports::InstalledEdition::Whole && e != airports::InstalledEdition::Unchecked;
}

using airports::StampRead;

fs::path InstalledStampPath() { return airports::ProgramFile(App().AppPath, airports::kInstalledDateFile); }

// "<what> could not be read", with the system's reason when it can be had.
QString CouldNotBeRead(const QString& what, const fs::path& file, std::size_t maxBytes)
{
    const auto why = ReadFailureReason(file, maxBytes);
    return what + QStringLiteral(" could not be read") +
           (why ? QStringLiteral(": ") + QString::fromStdString(*why) : QString()) + QStringLiteral(".");
}

QString CouldNotBeRead(const fs::path& file, std::size_t maxBytes)
{
    return CouldNotBeRead(QString::fromStdString(file.string()), file, maxBytes);
}

QString InstalledStampCause(StampRead r)
{
    const QString name = QString::fromLatin1(airports::kInstalledDateFile);
    switch (r) {
    case StampRead::Ok: break;
    case StampRead::Missing: return QStringLiteral("The installed date stamp %1 is missing.").arg(name);
    case StampRead::Unreadable:
        return CouldNotBeRead(QStringLiteral("The installed date stamp %1").arg(name), InstalledStampPath(),
                              airports::kMaxStampBytes);
    case StampRead::TooLarge:
        return QStringLiteral("The installed date stamp %1 is larger than a date stamp can be.").arg(name);
    }
    return QString();
}

// What an offered edition is to the installation: newer than the installed one; the
// installed edition again, for a pair that fails the check against its own stamp; any
// edition, for an installed stamp that holds no date and so says nothing of which edition
// is installed; or nothing to install.
enum class Offer { NotNewer, Newer, RepairPair, RepairStamp, ReplaceStampAhead, Corrected };

// Whether two stamps of the same date describe different files: a maintainer who corrects
// an edition publishes it under its date again, and only its figures tell it apart. A
// stamp without figures says nothing of its files, so it differs from none.
bool OtherFiguresOfTheSameDate(const std::string& installedStamp, const std::string& offeredStamp)
{
    const auto installed = airports::ReadEditionFigures(installedStamp);
    const auto offered = airports::ReadEditionFigures(offeredStamp);
    return installed && offered && *installed != *offered;
}

Offer OfferOf(const std::string& installedStamp, const std::string& offeredStamp)
{
    if (!airports::IsDateStamp(installedStamp)) return Offer::RepairStamp;
    // An installed stamp dated beyond any real edition would keep every real one from being
    // offered: it says nothing of which edition is newer either.
    if (StampTooFarAhead(installedStamp)) return Offer::ReplaceStampAhead;
    if (airports::NewerEdition(installedStamp, offeredStamp)) return Offer::Newer;
    if (SameEdition(installedStamp, offeredStamp)) {
        if (InstalledPairDamaged()) return Offer::RepairPair;
        if (OtherFiguresOfTheSameDate(installedStamp, offeredStamp)) return Offer::Corrected;
    }
    return Offer::NotNewer;
}

const QString kCorrected = QStringLiteral(
    "It bears the date of the installed edition, but its files differ from the installed ones: it is another "
    "edition of that date, which replaces the installed one.");

QString OfferMessage(Offer offer)
{
    switch (offer) {
    case Offer::Corrected: return WithCause(kNewDatabase, kCorrected);
    case Offer::RepairPair: return WithCause(kNewDatabase, kRepair);
    case Offer::RepairStamp: return WithCause(kNewDatabase, kStampDamaged);
    case Offer::ReplaceStampAhead: return WithCause(kNewDatabase, kStampAhead);
    case Offer::Newer:
    case Offer::NotNewer: break;
    }
    return kNewDatabase;
}

// Whether the installed edition leaves an offered one to install: the stamp read now.
bool StillOffered(const std::string& offeredStamp)
{
    std::string installed;
    return airports::ReadStampFile(InstalledStampPath(), installed) == StampRead::Ok &&
           OfferOf(installed, offeredStamp) != Offer::NotNewer;
}

// Right before an edition replaces the installed one, with the stamp installed now: why it
// may not, or nothing. Since it was offered another edition may have come in (from a CD in
// this dialog, or by another copy of the program), and an update never goes backwards.
// Asked under the install lock, so that no other copy installs between this answer and the
// install.
std::optional<QString> RefusalBeforeInstalling(const std::string& offeredStamp, Source from)
{
    std::string installed;
    const StampRead read = airports::ReadStampFile(InstalledStampPath(), installed);
    if (read != StampRead::Ok) {
        const QString first = from == Source::Server      ? kNoUpdateConnection
                              : read == StampRead::Missing ? kFileNotFound
                                                           : kDeviceError;
        return WithCause(first, InstalledStampCause(read));
    }
    if (OfferOf(installed, offeredStamp) != Offer::NotNewer) return std::nullopt;
    const QString offeredDate = QString::fromStdString(airports::FirstItem(offeredStamp));
    const QString installedDate = QString::fromStdString(airports::FirstItem(installed));
    const QString cause =
        SameEdition(installed, offeredStamp)
            ? QStringLiteral("The edition %1 (%2) is the one installed; nothing was installed.")
                  .arg(Where(from), offeredDate)
            : QStringLiteral("The installed edition (%1) is newer than the one %2 (%3); nothing was installed.")
                  .arg(installedDate, Where(from), offeredDate);
    return WithCause(from == Source::Server ? kNoNewOnline : kNoNewOnCd, cause);
}

// Why an install failed, naming the file and the system's reason, and whether the old
// edition stays; a full disk only when the system said so.
QString InstallFailure(const FileWriteError& e)
{
    const QString what = kNotWritten + QString::fromStdString(e.what()) + QStringLiteral(".");
    return e.code() == ENOSPC || e.code() == EDQUOT ? QStringLiteral("The disk is full. ") + what : what;
}

// Installs an edition unless it is no longer one to install: another copy is installing
// now, or compared with the stamp installed once the install lock is held, it is not newer
// (RefusalBeforeInstalling). The refusal, or nothing once installed; a failure to write
// throws FileWriteError.
std::optional<QString> InstallUnlessRefused(const std::string& airportsFile, const std::string& runwaysFile,
                                            const std::string& stampFile, const std::string& offeredStamp,
                                            Source from)
{
    // Said at once rather than waited for; another copy that begins meanwhile is waited for,
    // and its edition is the one compared with.
    if (airports::AnotherCopyInstalling(App().AppPath)) return kOtherCopyInstalls;
    std::optional<QString> refused;
    airports::InstallEdition(App().AppPath, airportsFile, runwaysFile, stampFile, [&] {
        refused = RefusalBeforeInstalling(offeredStamp, from);
        return !refused;
    });
    return refused;
}

// Shown first when an install could not write the edition's files, online as from a CD.
const QString kPathAccess = QStringLiteral("Path or File Access Error!");

// Why an install could not write the edition: a drive that refuses writing is named as
// such, any other failure by its cause.
QString NotInstalled(const FileWriteError& e)
{
    return (e.writeRefused() ? QStringLiteral("Your drive may be set to Read Only!\r\n") : QString()) +
           InstallFailure(e);
}

// The failures of a CD update, by the kind of the platform's file error, with their cause.
enum class CdFailure { FileNotFound, DeviceIO, Unusable, PathAccess };

struct CdError {
    CdFailure kind;
    QString cause;
};

// A database file of the CD as bytes: a missing file is "not found"; one larger than a
// database file can be is refused unread; one that cannot be read (a scratched CD, a
// failing drive) is an input/output error, with the system's reason.
std::string ReadCdUpdateFile(const fs::path& folder, const char* name)
{
    const fs::path file = airports::ProgramFile(folder, name);
    std::error_code ec;
    if (!fs::is_regular_file(file, ec))
        throw CdError{CdFailure::FileNotFound, QStringLiteral("%1 is not on the CD.").arg(QString::fromLatin1(name))};
    const auto size = fs::file_size(file, ec);
    if (!ec && size > static_cast<std::uintmax_t>(FrmDbUpdate::kMaxFileBytes))
        throw CdError{CdFailure::Unusable, QStringLiteral("%1 is larger than a database file can be.")
                                               .arg(QString::fromStdString(file.string()))};
    const auto bytes = ReadFileBytes(file, static_cast<std::size_t>(FrmDbUpdate::kMaxFileBytes));
    if (!bytes) throw CdError{CdFailure::DeviceIO, CouldNotBeRead(file, FrmDbUpdate::kMaxFileBytes)};
    return *bytes;
}

// An airport data window open beside this dialog shows what the last search read: after an
// install it searches again, on the edition installed now.
void airportWindowToInstalledEdition()
{
    if (ui::formLoaded<FrmArptDB>()) ui::form<FrmArptDB>().EditionInstalled();
}

}  // namespace

std::optional<QString> StampTooFarAhead(const std::string& stamp)
{
    if (!airports::IsDateStamp(stamp)) return std::nullopt;
    // A stamp's date is the edition's date in UTC: judged by the local date, the same edition
    // at the same moment would pass in one time zone and be refused in another.
    const QDate today = ui::systemClock().now().toUTC().date();
    const QDate date = StampDate(stamp);
    if (date <= today.addDays(kMaxDaysAhead)) return std::nullopt;
    return QStringLiteral("is dated %1, more than %2 days after today (%3): no edition is published that far ahead.")
        .arg(date.toString(Qt::ISODate))
        .arg(kMaxDaysAhead)
        .arg(today.toString(Qt::ISODate));
}

std::optional<QString> InstalledStampTooFarAheadMessage(const std::filesystem::path& programFolder)
{
    std::string stamp;
    if (airports::ReadStampFile(airports::ProgramFile(programFolder, airports::kInstalledDateFile), stamp) !=
        StampRead::Ok)
        return std::nullopt;
    const auto ahead = StampTooFarAhead(stamp);
    if (!ahead) return std::nullopt;
    return QStringLiteral("Database Error! The installed date stamp %1 %2\r\nIts edition cannot be trusted; any "
                          "edition is offered in its place. Please update the database again.")
        .arg(QString::fromLatin1(airports::kInstalledDateFile), *ahead);
}

std::string& PendingDateStamp()
{
    static std::string stamp;
    return stamp;
}

FrmDbUpdate::FrmDbUpdate() : ui::Form(QStringLiteral("FrmDbUpdate"))
{
    setWindowKind(ui::WindowKind::FixedSingle);
    setCaption(QStringLiteral("Database Update"));
    setEscapeButton(&CmndCancel);
    setWidth(6300);
    setHeight(3045);
    const ui::FontSpec regular{QStringLiteral("MS Sans Serif"), 9.75};
    const ui::FontSpec bold{QStringLiteral("MS Sans Serif"), 9.75, true};
    CmndCheck.move(1163, 120, 3975, 435);
    CmndCheck.setFont(regular);
    CmndUpdate.move(1793, 650, 2715, 435);
    CmndUpdate.setFont(bold);
    CmndFromCD.move(1950, 1500, 2400, 350);
    CmndFromCD.setFont(regular);
    Label1.move(1853, 2220, 2595, 255);
    Label1.setFont(bold);
    Label1.setForeColor(static_cast<ui::Color>(0x000080));   // dark red
    CmndCancel.move(4800, 2520, 1275, 375);
    const ui::FontSpec small{QStringLiteral("MS Sans Serif"), 8.25};
    LabelEdition.move(120, 1110, 6060, 360);
    LabelEdition.setFont(small);
    LabelEdition.setAlignment(2);   // centred
    LabelEdition.setShrinkToFit(true);
    LabelProgress.move(120, 2580, 4560, 255);
    LabelProgress.setFont(small);
    LabelProgress.setShrinkToFit(true);

    CmndCheck.onClick = [this] { CmndCheck_Click(); };
    CmndUpdate.onClick = [this] { CmndUpdate_Click(); };
    CmndFromCD.onClick = [this] { CmndFromCD_Click(); };
    CmndCancel.onClick = [this] { CmndCancel_Click(); };
}

void FrmDbUpdate::Form_Load()
{
    centerOnScreen();
    CmndUpdate.setEnabled(false);
    Label1.setCaption(QString());
    showEdition();
}

void FrmDbUpdate::showEdition()
{
    std::string installed;
    const bool read = airports::ReadStampFile(InstalledStampPath(), installed) == StampRead::Ok;
    // The address comes from the installation file: shown in part when it is long.
    QString server = QString::fromStdString(ReadInstallation(App().AppPath).UpdateServer);
    if (server.size() > 80) server = server.left(80) + QStringLiteral("...");
    LabelEdition.setCaption(QStringLiteral("Installed: %1.  Update server: %2")
                                .arg(read ? EditionName(installed) : QStringLiteral("none"),
                                     server.isEmpty() ? QStringLiteral("none") : server));
}

void FrmDbUpdate::Form_QueryUnload(int& cancel, int)
{
    if (m_busy) cancel = 1;
}

void FrmDbUpdate::closeDialog() { unload(); }

void FrmDbUpdate::CmndCancel_Click()
{
    if (m_busy) m_cancelled = true;   // the command ends its transfer and closes the dialog
    else closeDialog();
}

namespace {

// A count of bytes as the messages give it: 4,345,227.
QString ByteCount(qint64 n) { return QLocale(QLocale::English).toString(n); }

// What of a file came before its transfer failed: "100,000 of 4,345,227 bytes of Osam87.ini".
QString Received(const airports::FetchResult& r, const char* fileName)
{
    const QString total = r.announced >= 0 ? QStringLiteral(" of ") + ByteCount(r.announced) : QString();
    return ByteCount(r.received) + total + QStringLiteral(" bytes of ") + QString::fromLatin1(fileName);
}

// How a transfer that brought nothing to use ended, for the message's second line: the
// connection was made and the server refused, or the transfer broke off or stalled, which
// the first line ("Could not establish internet connection") does not tell apart.
QString TransferCause(const airports::FetchResult& r, const char* fileName)
{
    const QString file = QString::fromLatin1(fileName);
    if (r.answered) {
        const QString reason = r.reason.isEmpty() ? QString() : QStringLiteral(" ") + r.reason;
        if (r.status < 400 && r.body.isEmpty())
            return QStringLiteral("The server answered %1%2 for %3, with nothing in it.").arg(r.status).arg(reason, file);
        return QStringLiteral("The server answered %1%2 for %3.").arg(r.status).arg(reason, file);
    }
    switch (r.failure) {
    case airports::FetchFailure::NoConnection:
        if (!r.proxy.isEmpty())
            return QStringLiteral("The server could not be reached for %1 through the proxy %2, which the "
                                  "environment names (http_proxy, https_proxy, no_proxy): %3. The server is the "
                                  "UpdateServer line of Installation.ini in the program folder.")
                .arg(file, r.proxy, r.reason);
        return QStringLiteral("The server could not be reached for %1: %2. The server is the UpdateServer line of "
                              "Installation.ini in the program folder.")
            .arg(file, r.reason);
    case airports::FetchFailure::Redirected:
        return QStringLiteral("The server sent %1 on to another server; the program does not follow it there.").arg(file);
    case airports::FetchFailure::RedirectRefused:
        return QStringLiteral("The server sent %1 on to an address that is no http or https address; the program "
                              "does not follow it there.")
            .arg(file);
    case airports::FetchFailure::Unpacking:
        return QStringLiteral("The server sent %1 compressed, and unpacking it was refused (%2): %3.")
            .arg(file, Received(r, fileName), r.reason);
    case airports::FetchFailure::RedirectLoop:
        return QStringLiteral("The server sent %1 on from address to address without end.").arg(file);
    case airports::FetchFailure::NoRedirectAddress:
        return QStringLiteral("The server answered %1%2 for %3 without saying where it is.")
            .arg(r.status)
            .arg(r.reason.isEmpty() ? QString() : QStringLiteral(" ") + r.reason, file);
    case airports::FetchFailure::BrokenOff:
        return QStringLiteral("The transfer broke off after %1.").arg(Received(r, fileName));
    case airports::FetchFailure::TimedOut:
        return QStringLiteral("The server sent nothing for %1 s (%2).")
            .arg(FrmDbUpdate::kSilenceMs / 1000)
            .arg(Received(r, fileName));
    case airports::FetchFailure::TookTooLong:
        return QStringLiteral("The transfer took longer than %1 minutes (%2).")
            .arg(FrmDbUpdate::kDeadlineMs / 60'000)
            .arg(Received(r, fileName));
    case airports::FetchFailure::None:
    case airports::FetchFailure::TooLarge:
    case airports::FetchFailure::Stopped: break;
    }
    return QString();
}

}  // namespace

FrmDbUpdate::Fetched FrmDbUpdate::fetch(const char* fileName, qint64 maxBytes, std::string& body, QString& cause)
{
    cause.clear();
    const Installation inst = ReadInstallation(App().AppPath);
    ui::CommandButton* const commands[] = {&CmndCheck, &CmndUpdate, &CmndFromCD};
    bool wasEnabled[std::size(commands)];
    for (std::size_t i = 0; i < std::size(commands); ++i) {
        wasEnabled[i] = commands[i]->enabled();
        commands[i]->setEnabled(false);
    }
    m_busy = true;
    m_cancelled = false;
    const airports::TransferLimits limits{kSilenceMs, kDeadlineMs, maxBytes};
    const QString name = QString::fromLatin1(fileName);
    const airports::FetchResult r = airports::FetchUrl(
        QString::fromStdString(airports::ServerFileUrl(inst.UpdateServer, fileName)), limits,
        [this] { return m_cancelled || discarded(); },
        [this, &name](qint64 received, qint64 announced) {
            if (discarded()) return;
            LabelProgress.setCaption(
                QStringLiteral("%1: %2%3 bytes received")
                    .arg(name, ByteCount(received),
                         announced >= 0 ? QStringLiteral(" of ") + ByteCount(announced) : QString()));
        });
    m_busy = false;
    if (!discarded()) LabelProgress.setCaption(QString());
    if (!discarded())
        for (std::size_t i = 0; i < std::size(commands); ++i) commands[i]->setEnabled(wasEnabled[i]);

    if (r.failure == airports::FetchFailure::Stopped) return Fetched::Stopped;
    if (r.failure == airports::FetchFailure::TooLarge) return Fetched::TooLarge;
    if (!r.answered) {
        cause = TransferCause(r, fileName);
        return r.responded ? Fetched::Refused : Fetched::Failed;
    }
    body = r.body.toStdString();
    if (r.status >= 400 || body.empty()) cause = TransferCause(r, fileName);
    if (airports::IsPageNotFound(body) || r.status == 404 || r.status == 410) return Fetched::NotFound;
    if (r.status >= 400 || body.empty()) return Fetched::Refused;
    return Fetched::Ok;
}

void FrmDbUpdate::endStopped()
{
    if (discarded()) return;
    m_cancelled = false;
    closeDialog();
}

void FrmDbUpdate::CmndCheck_Click()
{
    Hourglass hourglass(*this);
    PendingDateStamp().assign(1, '0');
    std::string serverStamp;
    QString cause;
    const Fetched fetched = fetch(airports::kServerDateFile, kMaxStampBytes, serverStamp, cause);
    if (fetched == Fetched::Stopped) {
        hourglass.release();
        return endStopped();
    }
    std::string installed;
    const StampRead installedRead = airports::ReadStampFile(InstalledStampPath(), installed);
    hourglass.release();
    bool close = true;
    if (fetched == Fetched::NotFound) {
        ui::msgBox(WithCauseIfAny(kFileNotFound, cause));
    } else if (fetched == Fetched::TooLarge) {
        // Only the stamp is fetched here.
        ui::msgBox(WithCause(kServerStampUnusable, StampTooLarge(Source::Server)));
    } else if (fetched == Fetched::Failed) {
        ui::msgBox(WithCauseIfAny(kNoCheckConnection, cause));
    } else if (fetched == Fetched::Refused) {
        ui::msgBox(WithCauseIfAny(kStampNotSent, cause));
    } else if (installedRead != StampRead::Ok) {
        ui::msgBox(WithCause(kNoCheckConnection, InstalledStampCause(installedRead)));
    } else if (const auto refused = StampRefusal(serverStamp, Source::Server)) {
        ui::msgBox(WithCause(kServerStampUnusable, *refused));
    } else if (airports::AnotherCopyInstalling(App().AppPath)) {
        ui::msgBox(kOtherCopyInstalls);
    } else {
        PendingDateStamp() = Cp1252ToUtf8(serverStamp);
        const Offer offer = OfferOf(installed, serverStamp);
        const QString editions = QStringLiteral("Installed: %1. On the server: %2.")
                                     .arg(EditionName(installed), EditionName(serverStamp));
        if (offer == Offer::NotNewer) {
            ui::msgBox(WithCause(kNoNewOnline, editions));
        } else {
            CmndUpdate.setEnabled(true);
            const QString offered = WithCause(OfferMessage(offer), editions);
            ui::msgBox(PlainHttpServer(ReadInstallation(App().AppPath).UpdateServer)
                           ? WithCause(offered, kOriginUnverified)
                           : offered);
            close = false;
        }
    }
    if (close) closeDialog();
}

void FrmDbUpdate::CmndUpdate_Click()
{
    Hourglass hourglass(*this);
    Label1.setCaption(kUpdating);
    auto fail = [&](const QString& message) {
        hourglass.release();
        Label1.setCaption(QString());
        ui::msgBox(message);
    };

    // The server may have put another edition in place since the Check: its files would
    // then be checked against a stamp they were never made for. The stamp is fetched again,
    // and an edition other than the one Check offered is not taken without a new Check.
    {
        std::string stampNow;
        QString cause;
        const Fetched fetched = fetch(airports::kServerDateFile, kMaxStampBytes, stampNow, cause);
        if (fetched == Fetched::Stopped) {
            hourglass.release();
            if (!discarded()) Label1.setCaption(QString());
            return endStopped();
        }
        if (fetched == Fetched::NotFound) return fail(WithCauseIfAny(kFileNotFound, cause));
        if (fetched == Fetched::TooLarge)
            return fail(WithCause(kServerStampUnusable, StampTooLarge(Source::Server)));
        if (fetched == Fetched::Failed) return fail(WithCauseIfAny(kNoUpdateConnection, cause));
        if (fetched == Fetched::Refused) return fail(WithCauseIfAny(kStampNotSent, cause));
        const std::string checked = Utf8ToCp1252(PendingDateStamp());
        if (stampNow != checked) {
            PendingDateStamp().assign(1, '0');
            CmndUpdate.setEnabled(false);
            return fail(WithCause(kServerEditionChanged, ServerEditionChanged(checked, stampNow)));
        }
    }

    // Both files are fetched, and the edition is known to be whole, before either
    // replaces the installed one.
    std::string airportsText, runwaysText;
    const struct {
        const char* name;
        std::string* body;
    } files[] = {{airports::kNewAirportFile, &airportsText}, {airports::kNewRunwayFile, &runwaysText}};
    for (const auto& f : files) {
        QString cause;
        const Fetched fetched = fetch(f.name, kMaxFileBytes, *f.body, cause);
        if (fetched == Fetched::Stopped) {
            // Nothing is installed; a dialog still open is closed as Cancel asked.
            hourglass.release();
            if (!discarded()) Label1.setCaption(QString());
            return endStopped();
        }
        if (fetched == Fetched::NotFound) return fail(WithCauseIfAny(kFileNotFound, cause));
        if (fetched == Fetched::TooLarge) return fail(WithCause(kDownloadUnusable, kTooLarge));
        if (fetched == Fetched::Failed) return fail(WithCauseIfAny(kNoUpdateConnection, cause));
        if (fetched == Fetched::Refused) return fail(WithCauseIfAny(kDatabaseNotSent, cause));
    }
    // The server's own stamp, as Check fetched it: an edition is checked against the stamp
    // of the source it comes from, whole.
    const std::string stamp = Utf8ToCp1252(PendingDateStamp());
    const airports::InstalledRecords before = airports::CountInstalledRecords(App().AppPath);
    if (const auto refused = CheckedEditionRefusal(stamp, airportsText, runwaysText, before, Source::Server))
        return fail(WithCause(kDownloadUnusable, *refused));
    try {
        if (const auto refused = InstallUnlessRefused(airportsText + "\r\n", runwaysText + "\r\n", stamp + "\r\n",
                                                      stamp, Source::Server)) {
            fail(*refused);
            return refreshOffer();
        }
    } catch (const FileWriteError& e) {
        // The files were fetched; what failed is the writing of them.
        return fail(WithCause(kPathAccess, NotInstalled(e)));
    }
    hourglass.release();
    Label1.setCaption(QString());
    refreshOffer();
    airportWindowToInstalledEdition();
    ui::msgBox(Installed(stamp, airportsText, runwaysText, before,
                         PlainHttpServer(ReadInstallation(App().AppPath).UpdateServer) ? kInstalledOverHttp
                                                                                       : QString()));
}

void FrmDbUpdate::refreshOffer()
{
    showEdition();
    // The edition Check found stays offered only while it is still one to install.
    if (CmndUpdate.enabled() && !StillOffered(Utf8ToCp1252(PendingDateStamp()))) CmndUpdate.setEnabled(false);
}

QString FrmDbUpdate::ReportDriveStatus(const QString& letter) const
{
    const QString upper = letter.toUpper();
    if (upper.size() != 1) return QStringLiteral("NOT");
    const auto root = airports::cdDrives().root(static_cast<char>(upper.at(0).unicode()));
    std::error_code ec;
    return root && fs::is_directory(*root, ec) ? upper : QStringLiteral("NOT");
}

void FrmDbUpdate::ShowFileAccessInfo(const QString& path, QString& description, int& errorFlag) const
{
    // "E:\NAME": the drive's folder and the file's name in its root.
    if (path.size() < 4 || path.mid(1, 2) != QLatin1String(":\\")) {
        errorFlag = 1;
        return;
    }
    const QString drive = path.left(1).toUpper();
    const auto root = airports::cdDrives().root(static_cast<char>(drive.at(0).unicode()));
    std::error_code ec;
    if (!root) {
        errorFlag = 1;
        return;
    }
    const fs::path file = airports::ProgramFile(*root, path.mid(3).toStdString());
    if (!fs::is_regular_file(file, ec)) {
        errorFlag = 1;
        return;
    }
    description = QString::fromStdString(file.filename().string()) + QStringLiteral(" on Drive ") + drive +
                  QStringLiteral(":\r\n");
}

namespace {

// The folder of the first drive, in the order searched, that holds the CD's date stamp;
// `searched` receives the folders of the drives that are there, in that order.
std::optional<fs::path> FindCd(const FrmDbUpdate& dialog, std::vector<fs::path>& searched)
{
    const char letters[] = {'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 'B', 'A'};
    QString status[std::size(letters)];
    for (std::size_t i = 0; i < std::size(letters); ++i)
        status[i] = dialog.ReportDriveStatus(QString(QChar(letters[i])));
    std::optional<fs::path> cd;
    for (std::size_t i = 0; i < std::size(letters) && !cd; ++i) {
        if (status[i] == QLatin1String("NOT")) continue;
        if (const auto root = airports::cdDrives().root(letters[i])) searched.push_back(*root);
        QString description;
        int errorFlag = 0;
        dialog.ShowFileAccessInfo(status[i] + QStringLiteral(":\\") + QString::fromLatin1(airports::kCdDateFile),
                                  description, errorFlag);
        if (errorFlag == 0) cd = airports::cdDrives().root(letters[i]);
    }
    return cd;
}

// Which folders "CD Not Found!" searched: those taken for a CD, or where they are looked for.
QString CdFoldersSearched(const std::vector<fs::path>& searched)
{
    if (searched.empty())
        return QStringLiteral("No folder is taken for a CD: a CD is looked for in the folders under /media/<user> and "
                              "/run/media/<user>, and in /media/cdrom and /media/cdrom0, and none is there.");
    QStringList names;
    for (const fs::path& f : searched) names << QString::fromStdString(f.string());
    return QStringLiteral("%1 is in none of the folders taken for a CD: %2.")
        .arg(QString::fromLatin1(airports::kCdDateFile), names.join(QStringLiteral(", ")));
}

// The CD's stamp text, once it is a stamp to compare: one missing, unreadable, larger than
// a stamp can be, empty or refused (StampRefusal) throws its CdError.
std::string ReadCdStamp(const fs::path& cd)
{
    const fs::path cdStampPath = airports::ProgramFile(cd, airports::kCdDateFile);
    std::string cdStampFile;
    switch (airports::ReadStampFile(cdStampPath, cdStampFile)) {
    case StampRead::Ok: break;
    case StampRead::Missing: throw CdError{CdFailure::FileNotFound, {}};
    case StampRead::Unreadable:
        throw CdError{CdFailure::DeviceIO, CouldNotBeRead(cdStampPath, airports::kMaxStampBytes)};
    case StampRead::TooLarge: throw CdError{CdFailure::Unusable, StampTooLarge(Source::Cd)};
    }
    if (airports::FirstItem(cdStampFile).empty()) throw CdError{CdFailure::FileNotFound, {}};
    if (const auto refused = StampRefusal(cdStampFile, Source::Cd)) throw CdError{CdFailure::Unusable, *refused};
    return cdStampFile;
}

// The installed stamp text, which the CD's edition is compared with; one that cannot be had
// throws its CdError.
std::string ReadInstalledStampForCd()
{
    std::string installed;
    switch (const StampRead r = airports::ReadStampFile(InstalledStampPath(), installed)) {
    case StampRead::Ok: break;
    case StampRead::Missing: throw CdError{CdFailure::FileNotFound, InstalledStampCause(r)};
    case StampRead::Unreadable:
    case StampRead::TooLarge: throw CdError{CdFailure::DeviceIO, InstalledStampCause(r)};
    }
    return installed;
}

// The database files of a CD's edition, and the records installed before it.
struct CdEdition {
    std::string airportsFile;
    std::string runwaysFile;
    airports::InstalledRecords before;
};

// Both database files of the CD, read and known to be whole against the CD's stamp before
// either replaces the installed one; a file that cannot be read or an edition refused
// (CheckedEditionRefusal) throws its CdError.
CdEdition ReadWholeCdEdition(const fs::path& cd, const std::string& cdStampFile)
{
    CdEdition edition;
    edition.airportsFile = ReadCdUpdateFile(cd, airports::kNewAirportFile);
    edition.runwaysFile = ReadCdUpdateFile(cd, airports::kNewRunwayFile);
    edition.before = airports::CountInstalledRecords(App().AppPath);
    if (const auto refused = CheckedEditionRefusal(cdStampFile, edition.airportsFile, edition.runwaysFile,
                                                   edition.before, Source::Cd))
        throw CdError{CdFailure::Unusable, *refused};
    return edition;
}

// Installs the CD's edition, its stamp file copied last, unless it is refused
// (InstallUnlessRefused): the refusal, or nothing once installed. A failure to write throws
// its CdError.
std::optional<QString> InstallCdEdition(const CdEdition& edition, const std::string& cdStampFile)
{
    try {
        return InstallUnlessRefused(edition.airportsFile, edition.runwaysFile, cdStampFile, cdStampFile, Source::Cd);
    } catch (const FileWriteError& e) {
        throw CdError{CdFailure::PathAccess, NotInstalled(e)};
    }
}

// The message of a failed CD update: the kind of failure, then its cause when there is one.
QString CdFailureMessage(const CdError& e)
{
    QString message;
    switch (e.kind) {
    case CdFailure::FileNotFound: message = kFileNotFound; break;
    case CdFailure::DeviceIO: message = kDeviceError; break;
    case CdFailure::Unusable: message = kCdUnusable; break;
    case CdFailure::PathAccess: message = kPathAccess; break;
    }
    return e.cause.isEmpty() ? message : WithCause(message, e.cause);
}

}  // namespace

void FrmDbUpdate::CmndFromCD_Click()
{
    bool close = false;
    {
        Hourglass hourglass(*this);
        Label1.setCaption(kUpdating);
        auto end = [&] {
            hourglass.release();
            Label1.setCaption(QString());
        };
        try {
            std::vector<fs::path> searched;
            const std::optional<fs::path> cd = FindCd(*this, searched);
            if (!cd) {
                ui::msgBox(WithCause(QStringLiteral("CD Not Found!"), CdFoldersSearched(searched)));
                end();
                return;
            }
            const std::string cdStampFile = ReadCdStamp(*cd);
            // The CD's stamp is its own: the edition Check found on the server keeps the
            // server's stamp, which Update checks it against.
            const std::string installed = ReadInstalledStampForCd();
            if (airports::AnotherCopyInstalling(App().AppPath)) {
                ui::msgBox(kOtherCopyInstalls);
                end();
            } else if (const Offer offer = OfferOf(installed, cdStampFile); offer == Offer::NotNewer) {
                end();
                ui::msgBox(kNoNewOnCd);
                close = true;
            } else {
                // Nothing vouches for the folder: the pilot decides, and Cancel (or closing the
                // box) leaves the installed edition as it is.
                if (ui::msgBox(WithCause(WithCause(OfferMessage(offer), CdOrigin(*cd)), kInstallOrCancel),
                               ui::vbInstallCancel) != ui::vbOK) {
                    end();
                    return;
                }
                const CdEdition edition = ReadWholeCdEdition(*cd, cdStampFile);
                const std::optional<QString> refused = InstallCdEdition(edition, cdStampFile);
                end();
                refreshOffer();
                if (refused) {
                    ui::msgBox(*refused);
                } else {
                    airportWindowToInstalledEdition();
                    ui::msgBox(Installed(cdStampFile, edition.airportsFile, edition.runwaysFile, edition.before,
                                         kInstalledFromCd));
                }
            }
        } catch (const CdError& e) {
            ui::msgBox(CdFailureMessage(e));
            end();
        }
    }
    if (close) closeDialog();
}
