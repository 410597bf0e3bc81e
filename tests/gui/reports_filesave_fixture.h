#pragma once
// The save/print window opened from the takeoff window over a program folder.
#include "reports_window_support.h"
#include "main_windows_support.h"

#include "core/codepage.h"
#include "windows/cases/casewindows.h"
#include "tests/support/ended_process.h"
#include "tests/support/faulty_files.h"
#include "tests/support/system_words.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <clocale>
#include <functional>
#include <thread>

#include "core/storage/atomicfile.h"
#include <QString>
#include <string>

namespace reports_filesave_test {

class ReportsSaveWindow : public ReportsWindowTest {
public:
    // Opened from a main window's "Save Output / Print" entry, as the user does.
    FormFileSave& openFromTakeoff()
    {
        ui::form<Form1T>().MnuFileSaveOutput.click();
        EXPECT_EQ(App().FormInUse, "Takeoff");
        EXPECT_TRUE(ui::formVisible<FormFileSave>());
        return ui::form<FormFileSave>();
    }
    // Opened so, with "first.txt" saved as the file in use and the text edited since.
    FormFileSave& openWithEditedText()
    {
        FormFileSave& f = openFromTakeoff();
        desktop.dialogs.fileNames = {path("first.txt")};
        f.SaveAs();
        f.RichTextBox1.setText("edited report");
        desktop.dialogs.messages.clear();
        return f;
    }
    QString path(const std::string& name) const { return QString::fromStdString((folder / name).string()); }
    // The card of the case shown, as the window composes it.
    static QString cardNow()
    {
        return QString::fromStdString(reports::ScreenReport(App(), reports::ReadWindowsView()).value());
    }
    std::string bytes(const QString& p) const { return ReadFileBytes(p.toStdString()).value_or("<missing>"); }
};

}  // namespace reports_filesave_test
