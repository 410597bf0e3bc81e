#pragma once
// The database-update dialog: checks the update server for a newer edition of the airport
// and runway database and installs it, or installs the edition of a CD. An edition is
// newer when its date stamp is a larger number than the installed stamp, compared again
// right before it is installed, while the install lock keeps every other copy of the
// program from installing: an update never goes backwards. A damaged installation (a
// pair that fails the check against its stamp, or a stamp that holds no date) is offered an
// edition all the same, or it could never be repaired. A new edition is installed only when
// it is known to be whole (airports/edition_check.h); both files are replaced whole, and
// the installed stamp is written last.

#include "airports/update_policy.h"
#include "windows/ui/controls.h"
#include "windows/ui/form.h"

#include <QString>
#include <filesystem>
#include <optional>
#include <string>

using airports::kMaxDaysAhead;

// For a stamp whose first item is a date more than kMaxDaysAhead days after today (the
// installed clock's date in UTC, the time zone of the stamp's date), why it is no edition, to follow the stamp's name ("is dated
// 2026-03-13, more than 56 days after today (2026-01-15): ..."); else nothing.
std::optional<QString> StampTooFarAhead(const std::string& stamp);

// What the start tells of an installed date stamp dated too far ahead; nothing for any
// other stamp, or none.
std::optional<QString> InstalledStampTooFarAheadMessage(const std::filesystem::path& programFolder);

// The stamp text of the edition the online update would install, as the server gave it;
// kept for the whole run. The CD's stamp never takes its place.
std::string& PendingDateStamp();

class FrmDbUpdate : public ui::Form {
public:
    FrmDbUpdate();
    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

    ui::CommandButton CmndCheck{*this, "CmndCheck", "Check for available updates online"};
    ui::CommandButton CmndUpdate{*this, "CmndUpdate", "Update"};
    ui::CommandButton CmndFromCD{*this, "CmndFromCD", "Import files from a CD"};
    ui::Label Label1{*this, "Label1", "Updating, please wait..."};
    ui::CommandButton CmndCancel{*this, "CmndCancel", "&Cancel"};
    // The installed edition and the update server in use.
    ui::Label LabelEdition{*this, "LabelEdition"};
    // During a download, beside Cancel: the bytes received of the file's whole.
    ui::Label LabelProgress{*this, "LabelProgress"};

    void CmndCheck_Click();
    void CmndUpdate_Click();
    void CmndFromCD_Click();
    void CmndCancel_Click();

    // The drive letter in upper case when the drive exists, else "NOT".
    QString ReportDriveStatus(const QString& letter) const;
    // Sets `description` to the file's name, " on Drive ", its drive and CR LF when the file
    // at `path` ("E:\DBdatumCD.txt") can be reached; else sets `errorFlag` to 1.
    void ShowFileAccessInfo(const QString& path, QString& description, int& errorFlag) const;

    // The bounds of each transfer: how long it may receive nothing, how long it may take in
    // all, and the largest stamp and database file taken (today's files are a few MB).
    static constexpr qint64 kSilenceMs = 30'000;
    static constexpr qint64 kDeadlineMs = 10 * 60'000;
    static constexpr qint64 kMaxStampBytes = 4 * 1024;
    static constexpr qint64 kMaxFileBytes = 64 * 1024 * 1024;

private:
    // Failed: no answer came; NameNotFound: no address is known for the server's name;
    // Refused: the server answered, but with nothing to use; ServerNotTaken: the installation
    // file that names the server is another user's, and nothing was fetched (`cause` says so
    // whole).
    enum class Fetched { Ok, NotFound, NameNotFound, Failed, Refused, TooLarge, TookTooLong, Stopped, ServerNotTaken };
    // Fetches a file of the update server. Meanwhile the commands take no clicks; Cancel and
    // the close box stop the transfer, as does the end of the program.
    // `cause` receives, for a file not found or a failed transfer, what the server answered
    // or how the transfer ended, when that is known.
    Fetched fetch(const char* fileName, qint64 maxBytes, std::string& body, QString& cause);
    // After a stopped transfer: nothing more when the dialog is gone (the program is
    // ending), else the dialog closes as Cancel asked.
    void endStopped();
    // After an install, or a refusal because the installed edition is not older: Update
    // stays enabled only while the edition Check found is still one to install.
    void refreshOffer();
    // Shows the installed edition and the server in LabelEdition.
    void showEdition();
    void closeDialog();
    bool m_busy = false;
    bool m_cancelled = false;
};
