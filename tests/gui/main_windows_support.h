#pragma once
// The form of each main window, loading it when it is not loaded yet.
#include "core/appstate.h"
#include "windows/enroute/form1e.h"
#include "windows/landing/form1l.h"
#include "windows/takeoff/form1t.h"
#include "windows/weightbalance/form1wb.h"

inline ui::Form& mainWindow(MainWindow w)
{
    switch (w) {
    case MainWindow::Takeoff: return ui::form<Form1T>();
    case MainWindow::Landing: return ui::form<Form1L>();
    case MainWindow::Enroute: return ui::form<Form1E>();
    case MainWindow::WB: return ui::form<Form1WB>();
    }
    return ui::form<Form1T>();
}
