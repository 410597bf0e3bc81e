#pragma once
// A fresh run state and a freshly loaded takeoff window for each test.

#include "core/appstate.h"
#include "tests/fakes/fakes.h"
#include "windows/presentation/services.h"
#include "services_support.h"
#include "windows/takeoff/form1t.h"
#include "windows/ui/form.h"

#include <gtest/gtest.h>

#include <QLocale>

constexpr double kTwipsTolerance = 0.01;

class TakeoffWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale::c());
        App() = AppState{};
        AppState& s = App();
        s.AircraftIdent = "9A-TVR";
        s.AircraftModel = "Tavrin 770/770i";
        s.FormTitle = {"", " (demo)", " (demo)", " (demo)"};
        s.ColumnNo = 1;
        s.SchemeForm = scheme::Landscape;
        s.SchemeFont = scheme::Original;
        s.ColumnBackColor = {0, 0xB3C8C5, 0x808000, 0xC0C0FF};
        s.ColumnForeColor = {0, 0, 0xFFFFFF, 0x400000};
        InstallTestServices();
    }

    void TearDown() override
    {
        ui::discardAllForms();
        ui::flushUnloadedForms();
        RemoveTestServices();
    }

    // The window as it stands after its load handler.
    Form1T& load() { return ui::form<Form1T>(); }

    ui::FakeDesktop desktop;
};
