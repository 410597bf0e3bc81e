#pragma once
// A started program (settings, cabin configurations, every main window loaded and hidden)
// with a recording printer, for the printing-options and save/print window tests.
#include "wb_window_support.h"

#include "core/storage/atomicfile.h"
#include "core/codepage.h"
#include "core/rtf.h"
#include "reports/report_composer.h"
#include "tests/support/unreachable_print_server.h"
#include "windows/reports/formfilesave.h"
#include "windows/reports/formprint.h"
#include "windows/reports/report_snapshot.h"
#include "windows/enroute/form1e.h"
#include "windows/landing/form1l.h"
#include "windows/takeoff/form1t.h"
#include "windows/ui/printer.h"

#include <QLocale>

#include <map>

using Items = std::map<int, const char*>;

// What the pilot is told before the file dialog opens.
inline const char* const NoPrintServerSaid =
    "No print server answers on this computer, so no printer can be used.\r\nThe job can be saved as a PDF file instead.";

// Types case boxes 1..15: sea level, 29.92, 15 C, no wind, 6000 ft of dry runway, 12000 lb,
// accepted by both case windows, but for the items `changed` gives.
inline void typeCase(ui::ControlArray<ui::TextBox>& boxes, const Items& changed)
{
    Items items = {{1, "0"}, {2, "360"}, {3, "6000"}, {4, "0"}, {5, "0"}, {6, "0"}, {7, "29.92"}, {8, "15"},
                   {9, "360"}, {10, "0"}, {11, "0"}, {12, "0"}, {13, "0"}, {14, "0"}, {15, "12000"}};
    for (const auto& [k, text] : changed) items[k] = text;
    for (const auto& [k, text] : items) boxes(k).setText(QString::fromLatin1(text));
}

class ReportsWindowTest : public WBWindow {
public:
    void SetUp() override
    {
        QLocale::setDefault(QLocale::c());
        WBWindow::SetUp();
        start();
        AppState& s = App();
        s.AircraftIdent = "9A-TVR";
        s.ColumnNo = 1;
        s.SchemeFont = scheme::Original;
        // Takeoff case 1 shows the entries whose results it keeps.
        Form1T& t = ui::form<Form1T>();
        t.inputs(1)(1).setText("1250");
        t.inputs(1)(8).setText("-5");
        s.TORequestKept[1] = t.shownRequest(1);
        s.TOOutA[1] = "Max TOW Allowed ........ 14200 (lb)";
        s.TOOutB[1] = "V1 ...................... 98 (kt)";
        desktop.dialogs.messages.clear();
    }
    void TearDown() override
    {
        FileTypeText().clear();
        WBWindow::TearDown();
    }

    std::vector<ui::RecordingPrinter::Job>& jobs() { return printer.printer.jobs; }

    enum class Saved { Box, PlainText, RichText };
    // The report the save/print window opens with for the main window `window` ("Takeoff",
    // "Landing", "Enroute"), or the file saved from it as plain or as rich text, read back as
    // lines.
    QStringList savedReport(const std::string& window, Saved as)
    {
        if (window == "Takeoff") ui::form<Form1T>().MnuFileSaveOutput.click();
        if (window == "Landing") ui::form<Form1L>().MnuFileSaveOutput.click();
        if (window == "Enroute") ui::form<Form1E>().MnuFileSaveOutput.click();
        FormFileSave& f = ui::form<FormFileSave>();
        QString text = f.RichTextBox1.text();
        if (as != Saved::Box) {
            const bool rich = as == Saved::RichText;
            const std::filesystem::path file = folder / (rich ? "report.rtf" : "report.txt");
            desktop.dialogs.fileNames = {QString::fromStdString(file.string())};
            desktop.dialogs.fileTypes = {rich ? 2 : 1};
            f.Command10.click();
            const std::string bytes = ReadFileBytes(file).value_or("");
            text = QString::fromStdString(rich ? rtf::PlainText(rtf::Parse(bytes)) : Cp1252ToUtf8(bytes));
        }
        f.unload();
        return text.split("\r\n");
    }
    // The lines Print AsText sends to the printer for the main window `window`.
    QStringList printedReport(const std::string& window)
    {
        const std::size_t before = jobs().size();
        if (window == "Takeoff") ui::form<Form1T>().mnuFilePrint.click();
        if (window == "Landing") ui::form<Form1L>().mnuFilePrint.click();
        if (window == "Enroute") ui::form<Form1E>().MnuFilePrint.click();
        ui::form<FormPrint>().Command1PrnText.click();
        EXPECT_EQ(jobs().size(), before + 1);
        return jobs().size() == before + 1 ? jobs().back().text.lines : QStringList();
    }
    // The four forms of a report: the save/print window's box, its .txt and .rtf files, and
    // the printed text.
    std::vector<QStringList> everyReport(const std::string& window)
    {
        return {savedReport(window, Saved::Box), savedReport(window, Saved::PlainText),
                savedReport(window, Saved::RichText), printedReport(window)};
    }

    ui::ScopedRecordingPrinter printer;
};
