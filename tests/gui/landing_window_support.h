#pragma once
// A fresh run state and a freshly loaded landing window for each test, and a valid landing
// case to start from.

#include "core/appstate.h"
#include "tests/fakes/fakes.h"
#include "tests/support/landing_run.h"
#include "windows/landing/form1l.h"
#include "windows/app/navigator.h"
#include "requests/landing_request.h"
#include "windows/presentation/services.h"
#include "services_support.h"
#include "windows/ui/form.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <string>

constexpr double kLandingTwipsTolerance = 0.01;

// The run state of the landing tests, and the window's locale and displays as a test wants them.
inline void ResetLandingWindowRun()
{
    QLocale::setDefault(QLocale::c());
    ResetLandingRun();
    presentation::displayServices() = QuietDisplayServices();
}

class LandingWindowTest : public ::testing::Test {
protected:
    // The windows the menus open are installed by the program's start-up; a test that ran it
    // earlier in the same process must not leave them installed here.
    void SetUp() override
    {
        ResetLandingWindowRun();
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
        for (int k = 1; k <= item::Count; ++k) f.inputs(column)(k).setText(QString::fromStdString(c.items[k]));
    }

    ui::FakeDesktop desktop;

private:
    AppNavigator m_navigator;
};
