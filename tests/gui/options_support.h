#pragma once
// A fresh run state, the display options installed as at start-up (with the settings save
// recorded instead of written), and both case windows loaded hidden.

#include "core/appstate.h"
#include "tests/fakes/fakes.h"
#include "windows/landing/form1l.h"
#include "windows/options/formoptions.h"
#include "windows/presentation/services.h"
#include "services_support.h"
#include "windows/takeoff/form1t.h"
#include "windows/app/navigator.h"
#include "windows/ui/form.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <initializer_list>
#include <string>
#include <vector>

constexpr ui::Color kBlack = 0;
constexpr ui::Color kWhite = 0xFFFFFF;

class OptionsTest : public ::testing::Test {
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
        s.ColumnIndex = 0;
        s.FormInUse = "Takeoff";
        s.SchemeForm = scheme::Landscape;
        s.SchemeFont = scheme::Original;
        s.ColumnBackColor = {0, 0xB3C8C5, 0x808000, 0xC0C0FF};
        s.ColumnForeColor = {0, 0, 0xFFFFFF, 0x400000};
        InstallTestServices();
        m_navigator = appNavigator();
        appNavigator().offerDisplayOptions(true);
        InstallDisplayOptions();
        recordedSaves().onSave = [this] { saves.push_back(App()); };
    }

    void TearDown() override
    {
        ui::discardAllForms();
        ui::flushUnloadedForms();
        RemoveTestServices();
        appNavigator() = m_navigator;  // the navigator as the test found it
    }

    Form1T& takeoff() { return ui::form<Form1T>(); }
    Form1L& landing() { return ui::form<Form1L>(); }

    // The dialog opened the way the user opens it: Select Size and Color of the window in use.
    FormOptions& openFrom(const std::string& window)
    {
        App().FormInUse = window;
        takeoff();
        landing();
        if (window == "Landing") landing().mnuOptionsSelectColor.click();
        else takeoff().mnuOptionsSelectColor.click();
        EXPECT_TRUE(ui::formVisible<FormOptions>());
        return ui::form<FormOptions>();
    }

    static void setPair(ui::Control& c, ui::Color back, ui::Color fore)
    {
        c.setBackColor(back);
        c.setForeColor(fore);
    }

    std::vector<AppState> saves;  // the shared state at each settings save
    ui::FakeDesktop desktop;

private:
    AppNavigator m_navigator;
};

// Both colours of a control, for messages that name it.
#define EXPECT_PAIR(control, back, fore)                                                     \
    do {                                                                                     \
        EXPECT_EQ((control).backColor(), (back)) << (control).name().toStdString();          \
        EXPECT_EQ((control).foreColor(), (fore)) << (control).name().toStdString();          \
    } while (0)
