#pragma once
// A throw-away program folder holding the small test database, a fresh run state with the
// takeoff window in use, and the desktop stand-ins, for the airport data window's tests.

#include "windows/airports/frmarptdb.h"
#include "core/appstate.h"
#include "tests/fakes/fakes.h"
#include "windows/landing/form1l.h"
#include "windows/presentation/services.h"
#include "services_support.h"
#include "windows/takeoff/form1t.h"
#include "windows/app/navigator.h"
#include "windows/ui/form.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <filesystem>
#include <string>
#include <unistd.h>

class AirportWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        namespace fs = std::filesystem;
        QLocale::setDefault(QLocale::c());
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        folder = fs::temp_directory_path() / ("tavrin_arpt_" + std::to_string(::getpid()) + "_" + name);
        fs::remove_all(folder);
        fs::create_directories(folder);
        const fs::path fixture = fs::path(TAVRIN_SOURCE_DIR) / "tests" / "fixtures" / "airports";
        for (const char* f : {"Dvbhp1.hlp", "Dvbhp2.hlp", "DBdatumc.txt"}) fs::copy_file(fixture / f, folder / f);

        App() = AppState{};
        AppState& s = App();
        s.AppPath = folder.string();
        s.AircraftIdent = "9A-TVR";
        s.AircraftModel = "Tavrin 770/770i";
        s.FormTitle = {"", " (demo)", " (demo)", " (demo)"};
        s.ColumnNo = 1;
        // As every start reads them from the settings file; an Exit writes them back.
        s.FuelDensity = 6.7;
        s.ConfigName = "Config1";
        s.SchemeForm = scheme::Landscape;
        s.SchemeFont = scheme::Original;
        s.FormInUse = "Takeoff";
        s.ColumnBackColor = {0, 0xB3C8C5, 0x808000, 0xC0C0FF};
        s.ColumnForeColor = {0, 0, 0xFFFFFF, 0x400000};
        InstallTestServices();
        appNavigator().offerAirportWindows(true);
    }

    void TearDown() override
    {
        ui::discardAllForms();
        ui::flushUnloadedForms();
        ui::resetProgramEnded();
        RemoveTestServices();
        // Other windows' tests build the takeoff and landing windows without these entries.
        appNavigator().offerAirportWindows(false);
        std::filesystem::remove_all(folder);
        App() = AppState{};
    }

    // The airport data window opened from the Airports menu of the window in use.
    FrmArptDB& openFromMenu()
    {
        if (App().FormInUse == "Landing") {
            Form1L& f = ui::form<Form1L>();
            f.show();
            f.mnuAirportsData.click();
        } else {
            Form1T& f = ui::form<Form1T>();
            f.show();
            f.mnuAirportsData.click();
        }
        return ui::form<FrmArptDB>();
    }

    FrmArptDB& search(const QString& identifier)
    {
        FrmArptDB& w = ui::formLoaded<FrmArptDB>() ? ui::form<FrmArptDB>() : openFromMenu();
        w.Text1.setText(identifier);
        w.CmndFind.click();
        return w;
    }

    std::filesystem::path folder;
    ui::FakeDesktop desktop;
};
