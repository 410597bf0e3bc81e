#pragma once
// The database-update dialog: checks the update server for a newer edition of the airport
// and runway database and installs it, or installs the edition of a CD. An edition is
// newer when its date stamp is a larger number than the installed stamp. A new edition is
// installed only when it is known to be whole (airports/edition_check.h); both files are
// replaced whole, and the installed stamp is written last.

#include "windows/ui/controls.h"
#include "windows/ui/form.h"

#include <QString>
#include <string>

// The stamp text of the edition the online update would install; kept for the whole run.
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
    ui::CommandButton CmndCancel{*this, "CmndCancel", "Cancel"};

    void CmndCheck_Click();
    void CmndUpdate_Click();
    void CmndFromCD_Click();
    void CmndCancel_Click();

    // The drive letter in upper case when the drive exists, else "NOT".
    QString ReportDriveStatus(const QString& letter) const;
    // Sets `description` to the file's name, " on Drive ", its drive and CR LF when the file
    // at `path` ("E:\DBdatumCD.txt") can be reached; else sets `errorFlag` to 1.
    void ShowFileAccessInfo(const QString& path, QString& description, int& errorFlag) const;

    // How long a transfer may receive nothing before it is ended.
    static int& TransferTimeoutMs();

private:
    void closeDialog();
    bool m_busy = false;
};
