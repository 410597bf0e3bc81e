#pragma once
// A fresh run state and a freshly loaded landing window for each test, and a valid landing
// case to start from.

#include "core/appstate.h"
#include "tests/fakes/fakes.h"
#include "windows/landing/form1l.h"
#include "windows/app/navigator.h"
#include "windows/landing/landing_request.h"
#include "windows/presentation/services.h"
#include "services_support.h"
#include "windows/ui/form.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <array>
#include <string>

constexpr double kLandingTwipsTolerance = 0.01;

inline void ResetLandingRun()
{
    QLocale::setDefault(QLocale::c());
    App() = AppState{};
    AppState& s = App();
    s.AircraftIdent = "9A-TVR";
    s.AircraftModel = "Tavrin 770/770i";
    s.FormTitle = {"", " (demo)", " (demo)", " (demo)"};
    s.TakeoffInputCount = 15;
    s.LandingInputCount = 15;
    s.MaxTOWeight = 15000;
    s.MaxLandWeight = 15000;
    s.MinLandWeight = 10000;
    s.MinTOWeight = 10000;
    s.ColumnNo = 1;
    s.SchemeForm = scheme::Landscape;
    s.SchemeFont = scheme::Original;
    s.FormInUse = "Landing";
    s.ColumnBackColor = {0, 0xB3C8C5, 0x808000, 0xC0C0FF};
    s.ColumnForeColor = {0, 0, 0xFFFFFF, 0x400000};
    presentation::displayServices() = QuietDisplayServices();
}

// A landing case that passes every check: sea level, standard day, calm, long dry runway.
inline landing::CaseEntry ValidLandingCase(int column)
{
    landing::CaseEntry c;
    c.column = column;
    const std::array<const char*, 16> items = {"",   "0",     "360", "6000", "0", "0", "0",  "29.92", "15",
                                               "360", "0",    "0",   "0",    "0", "0", "14000"};
    for (int k = 1; k <= 15; ++k) c.items[k] = items[k];
    c.gravityText = "0";
    return c;
}

class LandingWindowTest : public ::testing::Test {
protected:
    // The windows the menus open are installed by the program's start-up; a test that ran it
    // earlier in the same process must not leave them installed here.
    void SetUp() override
    {
        ResetLandingRun();
        InstallTestServices();
        m_navigator = appNavigator();
        appNavigator() = AppNavigator{};
    }

    void TearDown() override
    {
        appNavigator() = m_navigator;
        ui::discardAllForms();
        ui::flushUnloadedForms();
        ui::resetProgramEnded();
        RemoveTestServices();
    }

    // The window as it stands after its load handler.
    Form1L& load() { return ui::form<Form1L>(); }

    // Fills the case's inputs from a valid case.
    void enterValidCase(Form1L& f, int column)
    {
        const landing::CaseEntry c = ValidLandingCase(column);
        for (int k = 1; k <= 15; ++k) f.inputs(column)(k).setText(QString::fromStdString(c.items[k]));
    }

    ui::FakeDesktop desktop;

private:
    AppNavigator m_navigator;
};
