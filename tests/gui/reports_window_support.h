#pragma once
// A started program (settings, cabin configurations, every main window loaded and hidden)
// with a recording printer, for the printing-options and save/print window tests.
#include "wb_window_support.h"

#include "reports/report_composer.h"
#include "windows/reports/formfilesave.h"
#include "windows/reports/formprint.h"
#include "windows/reports/report_snapshot.h"
#include "windows/enroute/form1e.h"
#include "windows/landing/form1l.h"
#include "windows/takeoff/form1t.h"
#include "windows/ui/printer.h"

#include <QLocale>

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
        s.TORequestKept[1].items[1] = "1250";
        s.TORequestKept[1].items[8] = "-5";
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

    ui::ScopedRecordingPrinter printer;
};
