/*
 * Runs the database-update dialog. A check reads the update server's date stamp and, when it names
 * a newer edition, enables the update command. The update fetches both database files, has
 * CheckEdition accept them and only then installs them with the stamp; a CD update does the same
 * from the first drive holding the CD's stamp file. The stamp offered by the check is kept in
 * PendingDateStamp for the update that follows. Every server transfer goes through fetch, which
 * disables the three commands while it runs and stops when Cancel sets m_cancelled or the dialog
 * is discarded; closing the dialog meanwhile is refused.
 */
#include "airports/ui/frmdbupdate.h"

#include "airports/airport_reader.h"
#include "airports/dbupdate_files.h"
#include "airports/edition_check.h"
#include "airports/ui/cddrives.h"
#include "airports/ui/transfer.h"
#include "core/appstate.h"
#include "core/atomicfile.h"
#include "core/codepage.h"
#include "core/installation.h"
#include "windows/ui/seams.h"

#include <QWidget>
#include <filesystem>
#include <optional>

namespace {

namespace fs = std::filesystem;

// The dialog's messages; a refused update may add a second line from the causes below through
// WithCause.
const QString kUpdating = QStringLiteral("Updating, please wait...");
const QString kFileNotFound = QStringLiteral("File Not Found!");
const QString kNoCheckConnection = QStringLiteral("Error! Could not establish Internet connection");
const QString kNoUpdateConnection = QStringLiteral("Error! Could not establish internet connection");
const QString kNewDatabase = QStringLiteral("A new database is available for update");
const QString kUpdated = QStringLiteral("Your Database has been updated!");

// The hourglass over the dialog while a command runs; the normal pointer again at the end,
// unless the dialog has been discarded meanwhile (the program is ending).
class Hourglass {
public:
    explicit Hourglass(ui::Form& f) : m_form(&f) { f.window()->setCursor(Qt::WaitCursor); }
    ~Hourglass() { release(); }
    // Commands call this before their message box, so the box shows the normal pointer; since
    // m_form is then null, later calls and the destructor do nothing.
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
const QString kFutureStamp = QStringLiteral("The date stamp on the server lies too far in the future.");
const QString kIncomplete = QStringLiteral("The downloaded files are incomplete or damaged.");
const QString kNotTheStamps = QStringLiteral("The downloaded files do not match their date stamp.");
const QString kNotWritten = QStringLiteral("The database files could not be written; the disk may be full.");

// The CR LF puts the cause on its own line of the message box, under the message.
QString WithCause(const QString& message, const QString& cause) { return message + QStringLiteral("\r\n") + cause; }

// A stamp as a date written yyyymmdd: one more than a year after today cannot be a real
// edition, and installing it would keep every later edition from being offered.
bool StampFarInTheFuture(const std::string& stamp)
{
    // The limit is taken as a yyyymmdd number, year times 10000 plus month times 100 plus day, and
    // a stamp above it is refused. A stamp that is not one number gives no number and is not
    // refused here; NewerEdition then takes it for no newer edition.
    const QDate limit = ui::systemClock().now().date().addYears(1);
    const std::optional<double> number = airports::StampNumber(stamp);
    return number && *number > limit.year() * 10000.0 + limit.month() * 100.0 + limit.day();
}

// The failures of a CD update, by the kind of the platform's file error.
enum class CdFailure { FileNotFound, DeviceIO, PathAccess };

struct CdError {
    // Thrown within CmndFromCD_Click and turned into its message box by that command's catch.
    CdFailure kind;
};

// A file of the CD or of the program folder as bytes: a missing file is "not found", one
// that cannot be read (a scratched CD, a failing disk) an input/output error.
std::string ReadCdUpdateFile(const fs::path& folder, const char* name)
{
    const fs::path file = airports::ProgramFile(folder, name);
    std::error_code ec;
    // The error_code form keeps a file that cannot be reached from throwing a filesystem
    // exception; it then counts as not found, like a missing one.
    if (!fs::is_regular_file(file, ec)) throw CdError{CdFailure::FileNotFound};
    const auto bytes = ReadFileBytes(file);
    if (!bytes) throw CdError{CdFailure::DeviceIO};
    return *bytes;
}

}  // namespace

// The offered edition's stamp in UTF-8, kept between the check and the update that uses it. As a
// function-local static it outlives the dialog, so one value serves every opening of it.
std::string& PendingDateStamp()
{
    static std::string stamp;
    return stamp;
}

FrmDbUpdate::FrmDbUpdate() : ui::Form(QStringLiteral("FrmDbUpdate"))
{
    setWindowKind(ui::WindowKind::FixedSingle);
    setCaption(QStringLiteral("Database Update"));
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

    CmndCheck.onClick = [this] { CmndCheck_Click(); };
    CmndUpdate.onClick = [this] { CmndUpdate_Click(); };
    CmndFromCD.onClick = [this] { CmndFromCD_Click(); };
    CmndCancel.onClick = [this] { CmndCancel_Click(); };
}

// The update stays disabled until a check in this opening finds a newer edition.
void FrmDbUpdate::Form_Load()
{
    centerOnScreen();
    CmndUpdate.setEnabled(false);
    Label1.setCaption(QString());
}

void FrmDbUpdate::Form_QueryUnload(int& cancel, int)
{
    // While a transfer runs, the dialog cannot be closed; Cancel instead asks the transfer to
    // stop.
    if (m_busy) cancel = 1;
}

void FrmDbUpdate::closeDialog() { unload(); }

void FrmDbUpdate::CmndCancel_Click()
{
    if (m_busy) m_cancelled = true;   // the command ends its transfer and closes the dialog
    else closeDialog();
}

FrmDbUpdate::Fetched FrmDbUpdate::fetch(const char* fileName, qint64 maxBytes, std::string& body)
{
    // The server address is read from the installation at every transfer.
    const Installation inst = ReadInstallation(App().AppPath);
    ui::CommandButton* const commands[] = {&CmndCheck, &CmndUpdate, &CmndFromCD};
    // The commands' states are remembered, so an update enabled by a check is enabled again after
    // the transfer.
    bool wasEnabled[std::size(commands)];
    for (std::size_t i = 0; i < std::size(commands); ++i) {
        wasEnabled[i] = commands[i]->enabled();
        commands[i]->setEnabled(false);
    }
    m_busy = true;
    // Cleared here so that a Cancel pressed before this transfer does not stop it.
    m_cancelled = false;
    const airports::TransferLimits limits{kSilenceMs, kDeadlineMs, maxBytes};
    const airports::FetchResult r =
        airports::FetchUrl(QString::fromStdString(airports::ServerFileUrl(inst.UpdateServer, fileName)), limits,
                           [this] { return m_cancelled || discarded(); });
    m_busy = false;
    // A dialog discarded during the transfer has no commands to enable again.
    if (!discarded())
        for (std::size_t i = 0; i < std::size(commands); ++i) commands[i]->setEnabled(wasEnabled[i]);

    if (r.failure == airports::FetchFailure::Stopped) return Fetched::Stopped;
    if (r.failure == airports::FetchFailure::TooLarge) return Fetched::TooLarge;
    if (!r.answered) return Fetched::Failed;
    body = r.body.toStdString();
    // A missing-file page counts as not found whatever its status, and is tested before the
    // general failure, so a 404 reports "File Not Found!". A 200 answer with an empty body is a
    // failure.
    if (airports::IsPageNotFound(body) || r.status == 404 || r.status == 410) return Fetched::NotFound;
    if (r.status >= 400 || body.empty()) return Fetched::Failed;
    return Fetched::Ok;
}

void FrmDbUpdate::endStopped()
{
    // A discarded dialog is left alone; otherwise the Cancel that stopped the transfer is carried
    // out.
    if (discarded()) return;
    m_cancelled = false;
    closeDialog();
}

void FrmDbUpdate::CmndCheck_Click()
{
    Hourglass hourglass(*this);
    // A check that fails leaves "0" here rather than a stamp from an earlier check.
    PendingDateStamp().assign(1, '0');
    std::string serverStamp;
    const Fetched fetched = fetch(airports::kServerDateFile, kMaxStampBytes, serverStamp);
    if (fetched == Fetched::Stopped) {
        hourglass.release();
        return endStopped();
    }
    // An installed stamp that cannot be read ends the check with the same message as a failed
    // connection.
    const auto installed = ReadFileBytes(airports::ProgramFile(App().AppPath, airports::kInstalledDateFile));
    hourglass.release();
    bool close = true;
    if (fetched == Fetched::NotFound) {
        ui::msgBox(kFileNotFound);
    } else if (fetched == Fetched::TooLarge) {
        ui::msgBox(WithCause(kNoCheckConnection, kTooLarge));
    } else if (fetched == Fetched::Failed || !installed) {
        ui::msgBox(kNoCheckConnection);
    } else if (StampFarInTheFuture(serverStamp)) {
        ui::msgBox(WithCause(kNoCheckConnection, kFutureStamp));
    } else {
        // Set before the newer test. The server's body, first line and all, is kept, so the update
        // can read its figures.
        PendingDateStamp() = Cp1252ToUtf8(serverStamp);
        if (!airports::NewerEdition(*installed, serverStamp)) {
            ui::msgBox(QStringLiteral("There are no new updates available"));
        } else {
            CmndUpdate.setEnabled(true);
            ui::msgBox(kNewDatabase);
            // The dialog stays open so that the update just enabled can be pressed.
            close = false;
        }
    }
    if (close) closeDialog();
}

void FrmDbUpdate::CmndUpdate_Click()
{
    Hourglass hourglass(*this);
    Label1.setCaption(kUpdating);
    // The pointer and the label are reset before the message box, so the box appears with neither.
    auto fail = [&](const QString& message) {
        hourglass.release();
        Label1.setCaption(QString());
        ui::msgBox(message);
    };

    // Both files are fetched, and the edition is known to be whole, before either
    // replaces the installed one.
    std::string airportsText, runwaysText;
    const struct {
        const char* name;
        std::string* body;
    } files[] = {{airports::kNewAirportFile, &airportsText}, {airports::kNewRunwayFile, &runwaysText}};
    // The airport file is fetched first; any failure ends the command before the runway file is
    // asked for.
    for (const auto& f : files) {
        const Fetched fetched = fetch(f.name, kMaxFileBytes, *f.body);
        if (fetched == Fetched::Stopped) {
            // Nothing is installed; a dialog still open is closed as Cancel asked.
            hourglass.release();
            if (!discarded()) Label1.setCaption(QString());
            return endStopped();
        }
        if (fetched == Fetched::NotFound) return fail(kFileNotFound);
        if (fetched == Fetched::TooLarge) return fail(WithCause(kNoUpdateConnection, kTooLarge));
        if (fetched == Fetched::Failed) return fail(kNoUpdateConnection);
    }
    // The pending stamp goes back to the server's code page for the check. The installed record
    // counts let an edition without figures be refused when it drops too many records.
    switch (airports::CheckEdition(Utf8ToCp1252(PendingDateStamp()), airportsText, runwaysText,
                                   airports::CountInstalledRecords(App().AppPath))) {
    case airports::EditionCheck::Whole: break;
    // A count or hash that is not the stamp's is reported as a mismatch. A file that is not whole
    // records, or one that drops too many records, is reported as incomplete.
    case airports::EditionCheck::FiguresDiffer: return fail(WithCause(kNoUpdateConnection, kNotTheStamps));
    case airports::EditionCheck::NotADatabaseFile:
    case airports::EditionCheck::DropsTooManyRecords: return fail(WithCause(kNoUpdateConnection, kIncomplete));
    }
    try {
        // Each body gets a CR LF after its last line. A line end after the last record changes
        // neither count nor hash, so the installed files still match the stamp. A FileWriteError
        // leaves the old edition installed.
        airports::InstallEdition(App().AppPath, airportsText + "\r\n", runwaysText + "\r\n",
                                 Utf8ToCp1252(PendingDateStamp()) + "\r\n");
    } catch (const FileWriteError&) {
        return fail(WithCause(kNoUpdateConnection, kNotWritten));
    }
    hourglass.release();
    Label1.setCaption(QString());
    ui::msgBox(kUpdated);
}

QString FrmDbUpdate::ReportDriveStatus(const QString& letter) const
{
    const QString upper = letter.toUpper();
    // Anything but a single letter names no drive. A letter is reported, upper-cased, only when
    // the CD drive list gives a root for it that is a folder; otherwise it is "NOT".
    if (upper.size() != 1) return QStringLiteral("NOT");
    const auto root = airports::cdDrives().root(static_cast<char>(upper.at(0).unicode()));
    std::error_code ec;
    return root && fs::is_directory(*root, ec) ? upper : QStringLiteral("NOT");
}

void FrmDbUpdate::ShowFileAccessInfo(const QString& path, QString& description, int& errorFlag) const
{
    // "E:\NAME": the drive's folder and the file's name in its root.
    if (path.size() < 4 || path.mid(1, 2) != QLatin1String(":\\")) {
        // The flag is only ever set here, never cleared, so the caller starts it at 0. For
        // example, "E:\DBdatumCD.txt" names DBdatumCD.txt in drive E's root and gives
        // "DBdatumCD.txt on Drive E:".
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

void FrmDbUpdate::CmndFromCD_Click()
{
    // Set only when the CD holds no newer edition. The dialog is closed after the block below,
    // once the hourglass has been released.
    bool close = false;
    {
        Hourglass hourglass(*this);
        Label1.setCaption(kUpdating);
        auto end = [&] {
            hourglass.release();
            Label1.setCaption(QString());
        };
        try {
            // Drives are tried in this order, and the first whose root holds the CD's stamp file
            // is used.
            const char letters[] = {'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 'B', 'A'};
            QString status[std::size(letters)];
            for (std::size_t i = 0; i < std::size(letters); ++i)
                status[i] = ReportDriveStatus(QString(QChar(letters[i])));
            std::optional<fs::path> cd;
            for (std::size_t i = 0; i < std::size(letters) && !cd; ++i) {
                if (status[i] == QLatin1String("NOT")) continue;
                QString description;
                int errorFlag = 0;
                ShowFileAccessInfo(status[i] + QStringLiteral(":\\") + QString::fromLatin1(airports::kCdDateFile),
                                   description, errorFlag);
                if (errorFlag == 0) cd = airports::cdDrives().root(letters[i]);
            }
            if (!cd) {
                ui::msgBox(QStringLiteral("CD Not Found!"));
                end();
                return;
            }
            const std::string cdStampFile = ReadCdUpdateFile(*cd, airports::kCdDateFile);
            const std::string cdStamp = airports::FirstItem(cdStampFile);
            // A stamp file with an empty first item is reported as a missing file.
            if (cdStamp.empty()) throw CdError{CdFailure::FileNotFound};
            PendingDateStamp() = Cp1252ToUtf8(cdStamp);
            // A missing installed stamp file is reported as "File Not Found!".
            const std::string installed = ReadCdUpdateFile(App().AppPath, airports::kInstalledDateFile);
            if (!airports::NewerEdition(installed, cdStamp)) {
                end();
                ui::msgBox(QStringLiteral("There are no new updates available on this CD"));
                close = true;
            } else {
                ui::msgBox(kNewDatabase);
                // Both files are read, and the edition is known to be whole, before either
                // replaces the installed one; the CD's stamp file is copied last.
                const std::string airportsFile = ReadCdUpdateFile(*cd, airports::kNewAirportFile);
                const std::string runwaysFile = ReadCdUpdateFile(*cd, airports::kNewRunwayFile);
                // Given the whole stamp file, whose first line carries the figures, while
                // PendingDateStamp keeps only its first item. Any result but Whole is reported as
                // a device error.
                if (airports::CheckEdition(cdStampFile, airportsFile, runwaysFile,
                                           airports::CountInstalledRecords(App().AppPath)) !=
                    airports::EditionCheck::Whole)
                    throw CdError{CdFailure::DeviceIO};
                try {
                    // The files are installed as they were read, with no line end added; a write
                    // failure is reported as an access error.
                    airports::InstallEdition(App().AppPath, airportsFile, runwaysFile, cdStampFile);
                } catch (const FileWriteError&) {
                    throw CdError{CdFailure::PathAccess};
                }
                end();
                ui::msgBox(kUpdated);
            }
        } catch (const CdError& e) {
            switch (e.kind) {
            case CdFailure::FileNotFound: ui::msgBox(kFileNotFound); break;
            case CdFailure::DeviceIO: ui::msgBox(QStringLiteral("Device I/O Error!")); break;
            case CdFailure::PathAccess:
                ui::msgBox(QStringLiteral("Path or File Access Error!\r\nYour drive may be set to Read Only!"));
                break;
            }
            end();
        }
    }
    if (close) closeDialog();
}
