#include "windows/airports/frmdbupdate.h"

#include "airports/airport_reader.h"
#include "airports/dbupdate_files.h"
#include "airports/edition_check.h"
#include "airports/update_policy.h"
#include "windows/airports/cddrives.h"
#include "windows/airports/frmarptdb.h"
#include "windows/airports/transfer.h"
#include "core/appstate.h"
#include "core/storage/atomicfile.h"
#include "core/codepage.h"
#include "core/storage/filereason.h"
#include "core/installation.h"
#include "windows/ui/seams.h"
#include "windows/ui/stdtext.h"

#include <QDate>
#include <QUrl>
#include <QWidget>
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <vector>

namespace {

namespace fs = std::filesystem;

using airports::CdFailure;
using airports::Offer;
using airports::Source;
using airports::StampRead;

using ui::q;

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

// Today as the update judges a stamp's date: the installed clock's date in UTC, the time
// zone of the stamp's date, so that the same edition at the same moment passes or fails
// alike in every time zone.
airports::CivilDate Today()
{
    const QDate today = ui::systemClock().now().toUTC().date();
    return airports::CivilDate{today.year(), today.month(), today.day()};
}

QString WithCause(const QString& message, const QString& cause) { return message + QStringLiteral("\r\n") + cause; }
QString WithCauseIfAny(const QString& message, const QString& cause)
{
    return cause.isEmpty() ? message : WithCause(message, cause);
}

// Whether the update server is named by a plain http address: nothing vouches for such a
// server, so its edition may come from anyone on the way.
bool PlainHttpServer(const std::string& address)
{
    return QUrl(QString::fromStdString(address)).scheme().toLower() == QLatin1String("http");
}

// The server the last transfer was asked of, as the installation file named it then.
std::string& LastServer()
{
    static std::string server;
    return server;
}

// The program folder, whose database and installation file the dialog reads and replaces.
const std::string& ProgramFolder() { return App().AppPath; }

fs::path InstalledStampPath() { return airports::ProgramFile(ProgramFolder(), airports::kInstalledDateFile); }

Offer OfferOf(const std::string& installedStamp, const std::string& offeredStamp)
{
    return airports::OfferOf(ProgramFolder(), installedStamp, offeredStamp, Today());
}

// Whether the installed edition leaves an offered one to install: the stamp read now.
bool StillOffered(const std::string& offeredStamp)
{
    std::string installed;
    return airports::ReadStampFile(InstalledStampPath(), installed) == StampRead::Ok &&
           OfferOf(installed, offeredStamp) != Offer::NotNewer;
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
    if (airports::AnotherCopyInstalling(ProgramFolder())) return q(airports::kOtherCopyInstalls);
    std::optional<std::string> refused;
    airports::InstallEdition(ProgramFolder(), airportsFile, runwaysFile, stampFile, [&] {
        refused = airports::RefusalBeforeInstalling(ProgramFolder(), offeredStamp, from, Today());
        return !refused;
    });
    if (!refused) return std::nullopt;
    return q(*refused);
}

// A failed CD update: the kind of failure and its cause, shown by CdFailureMessage.
struct CdError {
    CdFailure kind;
    std::string cause;
};

// A database file of the CD as bytes: a missing file is "not found"; one larger than a
// database file can be is refused unread; one that cannot be read (a scratched CD, a
// failing drive) is an input/output error, with the system's reason.
std::string ReadCdUpdateFile(const fs::path& folder, const char* name)
{
    const fs::path file = airports::ProgramFile(folder, name);
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) throw CdError{CdFailure::FileNotFound, std::string(name) + " is not on the CD."};
    const auto size = fs::file_size(file, ec);
    if (!ec && size > static_cast<std::uintmax_t>(FrmDbUpdate::kMaxFileBytes))
        throw CdError{CdFailure::Unusable, file.string() + " is larger than a database file can be."};
    const auto bytes = ReadFileBytes(file, static_cast<std::size_t>(FrmDbUpdate::kMaxFileBytes));
    if (!bytes) throw CdError{CdFailure::DeviceIO, airports::CouldNotBeRead(file, FrmDbUpdate::kMaxFileBytes)};
    return *bytes;
}

// An airport data window open beside this dialog shows what the last search read: after an
// install it searches again, on the edition installed now.
void airportWindowToInstalledEdition()
{
    if (ui::formLoaded<FrmArptDB>()) ui::form<FrmArptDB>().EditionInstalled();
    // Every other case holding an end of the edition replaced follows too.
    cases::caseWindows().editionInstalled();
}

}  // namespace

std::optional<QString> StampTooFarAhead(const std::string& stamp)
{
    const auto ahead = airports::StampTooFarAhead(stamp, Today());
    if (!ahead) return std::nullopt;
    return q(*ahead);
}

std::optional<QString> InstalledStampTooFarAheadMessage(const std::filesystem::path& programFolder)
{
    const auto message = airports::InstalledStampTooFarAheadMessage(programFolder, Today());
    if (!message) return std::nullopt;
    return q(*message);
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
    QString server = QString::fromStdString(ReadInstallation(ProgramFolder()).UpdateServer);
    if (server.size() > 80) server = server.left(80) + QStringLiteral("...");
    LabelEdition.setCaption(QStringLiteral("Installed: %1.  Update server: %2")
                                .arg(read ? q(airports::EditionName(installed)) : QStringLiteral("none"),
                                     server.isEmpty() ? QStringLiteral("none") : server));
}

void FrmDbUpdate::Form_QueryUnload(int& cancel, int)
{
    // The close box during a download is Cancel: the command ends its transfer, installs
    // nothing and closes the dialog.
    if (!m_busy) return;
    cancel = 1;
    m_cancelled = true;
}

void FrmDbUpdate::closeDialog() { unload(); }

void FrmDbUpdate::CmndCancel_Click()
{
    if (m_busy) m_cancelled = true;   // the command ends its transfer and closes the dialog
    else closeDialog();
}

namespace {

// A count of bytes as the messages give it: 4,345,227.
QString ByteCount(qint64 n) { return q(airports::GroupedCount(static_cast<std::uint64_t>(n))); }

// What of a file came before its transfer failed: "100,000 of 4,345,227 bytes of Osam87.ini".
QString Received(const airports::FetchResult& r, const char* fileName)
{
    const QString total = r.announced >= 0 ? QStringLiteral(" of ") + ByteCount(r.announced) : QString();
    return ByteCount(r.received) + total + QStringLiteral(" bytes of ") + QString::fromLatin1(fileName);
}

// A reason phrase as the server sent it, shown as its words and no more: in quotes, its blanks
// and line breaks collapsed to single blanks, control and format characters (a bell, an
// escape, a direction override) dropped, and cut at a length no phrase needs, so that no
// text of the server's reads as a line or a finding of the program's. Nothing for none.
QString ServerPhrase(const QString& reason)
{
    constexpr qsizetype kMostChars = 60;
    QString words;
    for (const QChar c : reason) {
        if (c.isSpace()) {
            if (!words.isEmpty() && !words.endsWith(u' ')) words += u' ';
        } else if (c.category() != QChar::Other_Control && c.category() != QChar::Other_Format) {
            words += c;
        }
    }
    words = words.trimmed();
    if (words.isEmpty()) return {};
    if (words.size() > kMostChars) words = words.left(kMostChars).trimmed() + QStringLiteral("...");
    return QStringLiteral(" \"") + words + u'"';
}

// How a transfer that brought nothing to use ended, for the message's second line: the
// connection was made and the server refused, or the transfer broke off or stalled, which
// the first line ("Could not establish internet connection") does not tell apart.
QString TransferCause(const airports::FetchResult& r, const char* fileName, const QString& requested)
{
    const QString file = QString::fromLatin1(fileName);
    if (r.answered) {
        const QString reason = ServerPhrase(r.reason);
        // A chunk size the library cannot read ends the answer there, as an empty answer's last
        // chunk does: which of the two came, it does not tell.
        if (r.status < 400 && r.body.isEmpty() && r.chunked)
            return QStringLiteral("The server answered %1%2 for %3 in chunks, and none that the program could read "
                                  "held anything (an empty answer, or a chunk whose size could not be read).")
                .arg(QString::number(r.status), reason, file);
        if (r.status < 400 && r.body.isEmpty())
            return QStringLiteral("The server answered %1%2 for %3, with nothing in it.").arg(QString::number(r.status), reason, file);
        return QStringLiteral("The server answered %1%2 for %3.").arg(QString::number(r.status), reason, file);
    }
    switch (r.failure) {
    case airports::FetchFailure::HostNotFound:
    case airports::FetchFailure::NoConnection:
        if (!r.proxy.isEmpty())
            return QStringLiteral("The server could not be reached for %1 through the proxy %2, which the "
                                  "environment names (http_proxy, https_proxy, no_proxy): %3. The server is the "
                                  "UpdateServer line of Installation.ini in the program folder.")
                .arg(file, r.proxy, r.reason);
        return QStringLiteral("The server could not be reached for %1: %2. The server is the UpdateServer line of "
                              "Installation.ini in the program folder.")
            .arg(file, r.reason);
    case airports::FetchFailure::Redirected: {
        if (r.redirectTarget.isEmpty())
            return QStringLiteral("The server sent %1 on to another server; the program does not follow it there.")
                .arg(file);
        // A server that moved to https sends the same address over https: the line to change
        // is the installation's, which the program never changes itself.
        const QUrl target(r.redirectTarget), asked(requested);
        if (target.scheme().toLower() == QLatin1String("https") && asked.scheme().toLower() == QLatin1String("http") &&
            target.host().compare(asked.host(), Qt::CaseInsensitive) == 0)
            return QStringLiteral("The server sent %1 on to%2, its https address; the program follows a redirect "
                                  "only to the address it asked. To take the database over https, put the "
                                  "server's https address on the UpdateServer line of Installation.ini in the "
                                  "program folder.")
                .arg(file, ServerPhrase(r.redirectTarget));
        return QStringLiteral("The server sent %1 on to%2, another server; the program does not follow it there.")
            .arg(file, ServerPhrase(r.redirectTarget));
    }
    case airports::FetchFailure::RedirectRefused:
        return QStringLiteral("The server sent %1 on to an address that is no http or https address; the program "
                              "does not follow it there.")
            .arg(file);
    case airports::FetchFailure::Unpacking:
        return QStringLiteral("The server sent %1 compressed, and it could not be unpacked (%2): %3.")
            .arg(file, Received(r, fileName), r.reason);
    case airports::FetchFailure::RedirectLoop:
        return QStringLiteral("The server sent %1 on from address to address without end.").arg(file);
    case airports::FetchFailure::NoRedirectAddress:
        return QStringLiteral("The server answered %1%2 for %3 without saying where it is.")
            .arg(QString::number(r.status), ServerPhrase(r.reason), file);
    case airports::FetchFailure::BrokenOff:
        return QStringLiteral("The transfer broke off after %1.").arg(Received(r, fileName));
    case airports::FetchFailure::TimedOut:
        return QStringLiteral("The server sent nothing for %1 s (%2).")
            .arg(QString::number(FrmDbUpdate::kSilenceMs / 1000), Received(r, fileName));
    case airports::FetchFailure::TookTooLong:
        return QStringLiteral("The transfer took longer than %1 minutes (%2).")
            .arg(QString::number(FrmDbUpdate::kDeadlineMs / 60'000), Received(r, fileName));
    case airports::FetchFailure::HeaderNotEnded:
        return QStringLiteral("The server began its answer for %1, but its header had not ended after %2 bytes (a "
                              "header takes a few hundred); nothing of it could be used.")
            .arg(file, ByteCount(r.headerBytes));
    case airports::FetchFailure::WildStatus:
        return QStringLiteral("The server answered %1 with a status no server gives (%2); nothing of it was used.")
            .arg(file, QString::number(r.status));
    case airports::FetchFailure::ClosedWithoutAnswer:
        return QStringLiteral("The server took the connection for %1 and closed it without an answer the program "
                              "could read: it sent none, or one whose status line or header is not HTTP's (%2).")
            .arg(file, r.reason);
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
    // The server is read from the installation file before every transfer, by the rule of the
    // start, and judged by the file read: the user's own file, never another user's beside it;
    // where the only one there is another user's, who could point the update at a server of his
    // at any time, no server is taken from it.
    const Installation inst = ReadInstallation(ProgramFolder());
    if (!inst.AnotherUsersFile.empty()) {
        cause = QStringLiteral("The update server is named by %1 in the program folder, which belongs to another "
                               "user, %2, who may change it at any time: the program fetches no database from a "
                               "server another user names, and nothing was fetched.\r\nPut an %3 of your own in "
                               "the program folder, or copy the program folder to a folder of your own and start "
                               "the program from there.")
                    .arg(QString::fromStdString(inst.FileRead), QString::fromStdString(inst.AnotherUsersFile),
                         QString::fromLatin1(InstallationFileName));
        return Fetched::ServerNotTaken;
    }
    LastServer() = inst.UpdateServer;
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
    const QString url = QString::fromStdString(airports::ServerFileUrl(inst.UpdateServer, fileName));
    const airports::FetchResult r = airports::FetchUrl(
        url, limits,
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
    // Data still came when the time allowed ran out: the server answered and was sending, so
    // neither a connection that failed nor a server that sent nothing is what happened.
    if (r.failure == airports::FetchFailure::TookTooLong) {
        cause = TransferCause(r, fileName, url);
        return Fetched::TookTooLong;
    }
    if (r.failure == airports::FetchFailure::HostNotFound && r.proxy.isEmpty()) {
        cause = q(airports::ServerNameNotFound(QUrl(url).host().left(100).toStdString(), fileName));
        return Fetched::NameNotFound;
    }
    if (!r.answered) {
        cause = TransferCause(r, fileName, url);
        // A server that took the connection and closed it was reached: it sent nothing to use.
        return r.responded || r.failure == airports::FetchFailure::ClosedWithoutAnswer ? Fetched::Refused
                                                                                     : Fetched::Failed;
    }
    body = r.body.toStdString();
    if (r.status >= 400 || body.empty()) cause = TransferCause(r, fileName, url);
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
    if (fetched == Fetched::ServerNotTaken) {
        ui::msgBox(cause);
    } else if (fetched == Fetched::NotFound) {
        ui::msgBox(WithCauseIfAny(q(airports::kFileNotFound), cause));
    } else if (fetched == Fetched::NameNotFound) {
        ui::msgBox(WithCause(q(airports::kServerNameNotFound), cause));
    } else if (fetched == Fetched::TooLarge) {
        // Only the stamp is fetched here.
        ui::msgBox(q(airports::WithCause(airports::kServerStampUnusable, airports::StampTooLarge(Source::Server))));
    } else if (fetched == Fetched::Failed) {
        ui::msgBox(WithCauseIfAny(q(airports::kNoCheckConnection), cause));
    } else if (fetched == Fetched::Refused) {
        ui::msgBox(WithCauseIfAny(q(airports::kStampNotSent), cause));
    } else if (fetched == Fetched::TookTooLong) {
        ui::msgBox(WithCauseIfAny(q(airports::kTransferTookTooLong), cause));
    } else if (installedRead != StampRead::Ok) {
        ui::msgBox(q(airports::WithCause(airports::kNoCheckConnection,
                                          airports::InstalledStampCause(installedRead, ProgramFolder()))));
    } else if (const auto refused = airports::StampRefusal(serverStamp, Source::Server, Today())) {
        ui::msgBox(q(airports::WithCause(airports::kServerStampUnusable, *refused)));
    } else if (airports::AnotherCopyInstalling(ProgramFolder())) {
        ui::msgBox(q(airports::kOtherCopyInstalls));
    } else {
        PendingDateStamp() = Cp1252ToUtf8(serverStamp);
        const Offer offer = OfferOf(installed, serverStamp);
        if (offer == Offer::NotNewer) {
            ui::msgBox(q(airports::NoNewerMessage(installed, serverStamp, Source::Server)));
        } else {
            CmndUpdate.setEnabled(true);
            const QString offered = q(airports::OfferText(offer, installed, serverStamp, Source::Server));
            ui::msgBox(PlainHttpServer(LastServer())
                           ? WithCause(offered, q(airports::kOriginUnverified))
                           : offered);
            close = false;
        }
    }
    if (close) closeDialog();
}

void FrmDbUpdate::CmndUpdate_Click()
{
    Hourglass hourglass(*this);
    Label1.setCaption(q(airports::kUpdating));
    auto fail = [&](const QString& message) {
        hourglass.release();
        Label1.setCaption(QString());
        ui::msgBox(message);
    };

    // The server may put another edition in place at any time: its files would then be
    // checked against a stamp they were never made for, or be of two editions. The stamp is
    // fetched again before the files, so that nothing is downloaded for an edition no longer
    // there, and after them, so that files the server replaced meanwhile are never taken for
    // damaged ones, nor installed; an edition other than the one Check offered is not taken
    // without a new Check.
    const std::string checked = Utf8ToCp1252(PendingDateStamp());
    // Why the Update cannot go on with the stamp fetched now, or nothing when it is the one
    // Check found; an empty message when the transfer was stopped.
    auto serverStampChanged = [&](bool downloaded) -> std::optional<QString> {
        std::string stampNow;
        QString cause;
        switch (fetch(airports::kServerDateFile, kMaxStampBytes, stampNow, cause)) {
        case Fetched::Ok: break;
        case Fetched::Stopped: return QString();
        case Fetched::ServerNotTaken: return cause;
        case Fetched::NotFound: return WithCauseIfAny(q(airports::kFileNotFound), cause);
        case Fetched::NameNotFound: return WithCause(q(airports::kServerNameNotFound), cause);
        case Fetched::TooLarge:
            return q(airports::WithCause(airports::kServerStampUnusable, airports::StampTooLarge(Source::Server)));
        case Fetched::Failed: return WithCauseIfAny(q(airports::kNoUpdateConnection), cause);
        case Fetched::Refused: return WithCauseIfAny(q(airports::kStampNotSent), cause);
        case Fetched::TookTooLong: return WithCauseIfAny(q(airports::kTransferTookTooLong), cause);
        }
        if (stampNow == checked) return std::nullopt;
        PendingDateStamp().assign(1, '0');
        CmndUpdate.setEnabled(false);
        return q(airports::WithCause(airports::kServerEditionChanged,
                                     downloaded ? airports::ServerEditionChangedDuringDownload(checked, stampNow)
                                                : airports::ServerEditionChanged(checked, stampNow)));
    };
    auto stopped = [&] {
        // Nothing is installed; a dialog still open is closed as Cancel asked.
        hourglass.release();
        if (!discarded()) Label1.setCaption(QString());
        endStopped();
    };
    if (const auto refused = serverStampChanged(false)) return refused->isEmpty() ? stopped() : fail(*refused);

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
        if (fetched == Fetched::Stopped) return stopped();
        if (fetched == Fetched::ServerNotTaken) return fail(cause);
        if (fetched == Fetched::NotFound) return fail(WithCauseIfAny(q(airports::kFileNotFound), cause));
        if (fetched == Fetched::NameNotFound) return fail(WithCause(q(airports::kServerNameNotFound), cause));
        if (fetched == Fetched::TooLarge) return fail(q(airports::WithCause(airports::kDownloadUnusable, airports::kTooLarge)));
        if (fetched == Fetched::Failed) return fail(WithCauseIfAny(q(airports::kNoUpdateConnection), cause));
        if (fetched == Fetched::Refused) return fail(WithCauseIfAny(q(airports::kDatabaseNotSent), cause));
        if (fetched == Fetched::TookTooLong) return fail(WithCauseIfAny(q(airports::kTransferTookTooLong), cause));
    }
    if (const auto refused = serverStampChanged(true)) return refused->isEmpty() ? stopped() : fail(*refused);
    // The server's own stamp, as Check fetched it: an edition is checked against the stamp
    // of the source it comes from, whole.
    const std::string& stamp = checked;
    const airports::InstalledRecords before = airports::CountInstalledRecords(ProgramFolder());
    if (const auto refused = airports::CheckedEditionRefusal(stamp, airportsText, runwaysText, before, Source::Server))
        return fail(q(airports::WithCause(airports::kDownloadUnusable, *refused)));
    try {
        if (const auto refused = InstallUnlessRefused(airportsText + "\r\n", runwaysText + "\r\n", stamp + "\r\n",
                                                      stamp, Source::Server)) {
            fail(*refused);
            return refreshOffer();
        }
    } catch (const FileWriteError& e) {
        // The files were fetched; what failed is the writing of them.
        return fail(q(airports::WithCause(airports::kPathAccess, airports::NotInstalled(e))));
    }
    hourglass.release();
    Label1.setCaption(QString());
    refreshOffer();
    airportWindowToInstalledEdition();
    ui::msgBox(q(airports::Installed(stamp, airportsText, runwaysText, before,
                                     PlainHttpServer(LastServer())
                                         ? airports::kInstalledOverHttp
                                         : "")));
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
        throw CdError{CdFailure::DeviceIO, airports::CouldNotBeRead(cdStampPath, airports::kMaxStampBytes)};
    case StampRead::TooLarge: throw CdError{CdFailure::Unusable, airports::StampTooLarge(Source::Cd)};
    }
    if (airports::FirstItem(cdStampFile).empty()) throw CdError{CdFailure::FileNotFound, {}};
    if (const auto refused = airports::StampRefusal(cdStampFile, Source::Cd, Today()))
        throw CdError{CdFailure::Unusable, *refused};
    return cdStampFile;
}

// The installed stamp text, which the CD's edition is compared with; one that cannot be had
// throws its CdError.
std::string ReadInstalledStampForCd()
{
    std::string installed;
    switch (const StampRead r = airports::ReadStampFile(InstalledStampPath(), installed)) {
    case StampRead::Ok: break;
    case StampRead::Missing: throw CdError{CdFailure::FileNotFound, airports::InstalledStampCause(r, ProgramFolder())};
    case StampRead::Unreadable:
    case StampRead::TooLarge: throw CdError{CdFailure::DeviceIO, airports::InstalledStampCause(r, ProgramFolder())};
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
    edition.before = airports::CountInstalledRecords(ProgramFolder());
    if (const auto refused = airports::CheckedEditionRefusal(cdStampFile, edition.airportsFile, edition.runwaysFile,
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
        throw CdError{CdFailure::PathAccess, airports::NotInstalled(e)};
    }
}

}  // namespace

void FrmDbUpdate::CmndFromCD_Click()
{
    bool close = false;
    {
        Hourglass hourglass(*this);
        Label1.setCaption(q(airports::kUpdating));
        auto end = [&] {
            hourglass.release();
            Label1.setCaption(QString());
        };
        try {
            std::vector<fs::path> searched;
            const std::optional<fs::path> cd = FindCd(*this, searched);
            if (!cd) {
                ui::msgBox(q(airports::WithCause(airports::kCdNotFound, airports::CdFoldersSearched(searched))));
                end();
                return;
            }
            const std::string cdStampFile = ReadCdStamp(*cd);
            // The CD's stamp is its own: the edition Check found on the server keeps the
            // server's stamp, which Update checks it against.
            const std::string installed = ReadInstalledStampForCd();
            if (airports::AnotherCopyInstalling(ProgramFolder())) {
                ui::msgBox(q(airports::kOtherCopyInstalls));
                end();
            } else if (const Offer offer = OfferOf(installed, cdStampFile); offer == Offer::NotNewer) {
                end();
                ui::msgBox(q(airports::NoNewerMessage(installed, cdStampFile, Source::Cd)));
                close = true;
            } else {
                // Only an edition that can be installed is offered: a CD that lacks a file or
                // whose files are not whole is refused before the pilot is asked.
                const CdEdition edition = ReadWholeCdEdition(*cd, cdStampFile);
                // Nothing vouches for the folder: the pilot decides, and Cancel (or closing the
                // box) leaves the installed edition as it is.
                if (ui::msgBox(q(airports::WithCause(
                                   airports::WithCause(airports::OfferText(offer, installed, cdStampFile, Source::Cd),
                                                       airports::CdOrigin(*cd)),
                                   airports::kInstallOrCancel)),
                               ui::vbInstallCancel) != ui::vbOK) {
                    end();
                    return;
                }
                const std::optional<QString> refused = InstallCdEdition(edition, cdStampFile);
                end();
                refreshOffer();
                if (refused) {
                    ui::msgBox(*refused);
                } else {
                    airportWindowToInstalledEdition();
                    ui::msgBox(q(airports::Installed(cdStampFile, edition.airportsFile, edition.runwaysFile, edition.before,
                                                     airports::kInstalledFromCd)));
                }
            }
        } catch (const CdError& e) {
            ui::msgBox(q(airports::CdFailureMessage(e.kind, e.cause)));
            end();
        }
    }
    if (close) closeDialog();
}
