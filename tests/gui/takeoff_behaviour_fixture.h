#pragma once
// The takeoff window over a program folder, its engine giving fixed results or none, for the
// tests that drive it as a pilot does.
#include "programfolder.h"
#include "reports/report_notice.h"
#include "tests/support/system_words.h"

#include "airports/airport_worksheet.h"

#include "windows/app/application.h"
#include "windows/presentation/services.h"
#include "windows/enroute/form1e.h"
#include "windows/landing/form1l.h"
#include "windows/landing/formdetails.h"
#include "windows/options/formoptions.h"
#include "windows/weightbalance/form1wb.h"

#include <limits>
#include "windows/startup/formsplash2.h"
#include "windows/takeoff/form1t.h"
#include "core/runway_condition.h"
#include "requests/takeoff_request.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTest>

#include <functional>

namespace takeoff_behaviour_test {

// Engine results of a field-length-limited flaps-up case.
inline void fixedResults(perf::Engine& e)
{
    e.FieldLimitedWeight = 14250.3;
    e.ClimbLimitedWeight = e.TireLimitedWeight = e.BrakeLimitedWeight = e.ObsLimitedWeight = 15000;
    e.Weight = e.FieldLimitedWeight;
    e.TOFieldLength = 5311.2;
    e.Seg1Gradient = 1.04;
    e.NetSeg2Gradient = 2.96;
    e.Seg3Gradient = 1.5;
    e.StaticTOPower = 97.26;
    e.V1 = 103.4;
    e.VR = 104.6;
    e.V2 = 109.1;
    e.V35 = e.V2 + 6;
    e.Vfr = e.V2 + 9;
    e.Vref = 101;
}

class TakeoffWindow : public ProgramFolder {
protected:
    void SetUp() override
    {
        ProgramFolder::SetUp();
        Main(folder.string());
        ASSERT_FALSE(ui::programEnded());
        calls = 0;
        takeoff::WindowCalculator() = [this](perf::Engine& e) {
            ++calls;
            fixedResults(e);
        };
    }
    void TearDown() override
    {
        takeoff::WindowCalculator() = saved;
        ui::resetProgramEnded();
        ProgramFolder::TearDown();
    }

    // The takeoff window shown and active, as after the splash screen.
    Form1T& shown()
    {
        Form1T& f = ui::form<Form1T>();
        f.show();
        f.window()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f.window()));
        return f;
    }

    // A dry-runway case typed into case n: sea level, 6000 ft, 15 C, calm.
    static void typeCase(Form1T& f, int n)
    {
        const char* items[] = {"", "250", "090", "6000", "0", "0", "0.4", "29.92", "15", "0", "0",
                               "0", "0", "0", "0", "13000"};
        for (int k = 1; k <= item::Count; ++k) f.inputs(n)(k).setText(items[k]);
    }

    // Case 1 typed and computed by an engine whose field limit is no lower than the others:
    // the weight is not limited.
    static void computeNotLimited(Form1T& f)
    {
        typeCase(f, 1);
        takeoff::WindowCalculator() = [](perf::Engine& e) {
            fixedResults(e);
            e.FieldLimitedWeight = e.Weight = 15000;
        };
        f.CommandGo1.click();
    }

    static bool focused(const ui::Control& c) { return QApplication::focusWidget() == c.widget(); }

    int calls = 0;
    takeoff::Calculator saved = takeoff::WindowCalculator();
};

}  // namespace takeoff_behaviour_test
