#pragma once
// The takeoff window: three cases (columns), each with its input boxes, flaps, anti-ice and
// bleed-air options, runway-condition list with the contaminant depth, SID and obstacle
// check boxes, airport line and result boxes. What both case windows share is CaseForm's;
// this class holds the takeoff window's own controls, its captions, colours and keys
// (form1t.cpp), its requests, worksheet files and window switches (form1t_behaviour.cpp) and
// its sizes and configuration block in the layout (form1t_presentation.cpp).

#include "requests/takeoff_request.h"
#include "windows/cases/caseform.h"
#include "windows/presentation/landscape.h"
#include "windows/ui/controls.h"

#include <optional>
#include <string>
#include <vector>

namespace takeoff {

// One case of the takeoff window, N = 1..3: its controls under the names case N gives them
// (the names the settings, the layouts and the tests use; how they are spelt is told at
// TAVRIN_CASE_ROLES), in the order they are made, which is their stacking order; then its
// controls by role. A new control of a case is one line here.
#define TAVRIN_TAKEOFF_CASE(N, S, F, PREV, NEXT)                                                      \
    struct Case##N {                                                                                 \
        explicit Case##N(ui::Container& form) : caseForm##N(form) {}                                 \
        Case##N(const Case##N&) = delete;                                                            \
        Case##N& operator=(const Case##N&) = delete;                                                 \
                                                                                                     \
        ui::Container& caseForm##N;                                                                  \
        ui::Frame Frame##F{caseForm##N, "Frame" #F};                                                 \
        ui::CommandButton Command##PREV{Frame##F, "Command" #PREV, "<<"};                            \
        ui::CommandButton Command##NEXT{Frame##F, "Command" #NEXT, ">>"};                            \
        ui::Label LabelIdent##N{Frame##F, "LabelIdent" #N};                                          \
        ui::CommandButton CommandClear##N{Frame##F, "CommandClear" #N, "&Clear"};                     \
        ui::Frame FrameAirportInfo##S{Frame##F, "FrameAirportInfo" #S, "Airport Information:"};      \
        ui::Frame Frame##F##WX{Frame##F, "Frame" #F "WX", "Weather Info."};                          \
        ui::Frame FrameSID##S{Frame##F, "FrameSID" #S, "Obstacle/SID"};                              \
        ui::CheckBox CheckSID##N{FrameSID##S, "CheckSID" #N};                                        \
        ui::CheckBox CheckObs##N{FrameSID##S, "CheckObs" #N};                                        \
        ui::Frame FrameACconfig##S{Frame##F, "FrameACconfig" #S, "Aircraft Configuration"};          \
        ui::Frame Frame##N##Flaps{FrameACconfig##S, "Frame" #N "Flaps"};                             \
        ui::OptionButton Option##S##Flaps1{Frame##N##Flaps, "Option" #S "Flaps1", "Flaps UP"};       \
        ui::OptionButton Option##S##Flaps2{Frame##N##Flaps, "Option" #S "Flaps2", "Flaps APPR."};    \
        ui::Frame Frame##N##EAI{FrameACconfig##S, "Frame" #N "EAI"};                                 \
        ui::OptionButton Option##S##EAI1{Frame##N##EAI, "Option" #S "EAI1", "Off"};                  \
        ui::OptionButton Option##S##EAI2{Frame##N##EAI, "Option" #S "EAI2", "On"};                   \
        ui::Frame Frame##N##Bld{FrameACconfig##S, "Frame" #N "Bld", "A/C & Bleed Air"};              \
        ui::OptionButton Option##N##Bld1{Frame##N##Bld, "Option" #N "Bld1", "Off"};                  \
        ui::OptionButton Option##N##Bld2{Frame##N##Bld, "Option" #N "Bld2", "On"};                   \
        ui::Frame FrameRWYcondition##S{Frame##F, "FrameRWYcondition" #S, "Runway Condition"};        \
        ui::ComboBox Combo##N{FrameRWYcondition##S, "Combo" #N};                                     \
        ui::TextBox TextDepth##N{FrameRWYcondition##S, "TextDepth" #N};                              \
        ui::Label LabelInches##N{FrameRWYcondition##S, "LabelInches" #N, "in."};                     \
        ui::TextBox TextOutputA##S{Frame##F, "TextOutputA" #S, true};                                \
        ui::TextBox TextOutputB##S{Frame##F, "TextOutputB" #S, true};                                \
        ui::Label LabelWarning##S{Frame##F, "LabelWarning" #S};                                      \
        ui::CommandButton CommandGo##N{Frame##F, "CommandGo" #N, "&Go"};                              \
                                                                                                     \
        presentation::CaseControls controls()                                                        \
        {                                                                                            \
            presentation::CaseControls c;                                                            \
            TAVRIN_CASE_ROLES(c, N, S, F, PREV, NEXT);                                               \
            c.sidCheck = &CheckSID##N;                                                               \
            c.obstacleCheck = &CheckObs##N;                                                          \
            return c;                                                                                \
        }                                                                                            \
        presentation::TakeoffConfigControls config()                                                 \
        {                                                                                            \
            return {&Frame##N##Flaps, &Option##S##Flaps1, &Option##S##Flaps2,                        \
                    &Frame##N##EAI,   &Option##S##EAI1,   &Option##S##EAI2,                          \
                    &Frame##N##Bld,   &Option##N##Bld1,   &Option##N##Bld2};                         \
        }                                                                                            \
    }

TAVRIN_TAKEOFF_CASE(1, , 0, 1, 2);
TAVRIN_TAKEOFF_CASE(2, 2, 1, 3, 4);
TAVRIN_TAKEOFF_CASE(3, 3, 2, 5, 6);

#undef TAVRIN_TAKEOFF_CASE

}  // namespace takeoff

class Form1T final : public cases::CaseForm,
                     public cases::CaseMenuBar,
                     public takeoff::Case1,
                     public takeoff::Case2,
                     public takeoff::Case3 {
public:
    Form1T();

    // ---- Menus: the bar both case windows share (CaseMenuBar), with the SID-gradient unit
    // between the cabin configurations and the colours
    ui::MenuItem mnuFileBar00{mnuOptions, mnuFileBar0, "mnuFileBar00", "-"};
    ui::MenuItem mnuOptionsSIDperc{mnuOptions, mnuFileBar0, "mnuOptionsSIDperc", "SID Gradient (%)"};
    ui::MenuItem mnuOptionsSIDftnm{mnuOptions, mnuFileBar0, "mnuOptionsSIDftnm", "SID Gradient (ft/nm)"};

    // ---- Requests, worksheet files and switching (form1t_behaviour.cpp)
    void CommandGo_Click(int column) override;
    AppState::KeptRequest shownRequest(int column) override;
    std::vector<ui::Control*> watchedControls(int column) override;
    void mnuFileOpen_Click();
    void mnuFileSave_Click();

    // ---- Captions, colours and the takeoff window's own controls of case n (form1t.cpp)
    void LabelNames() override;
    std::vector<ui::Control*> caseColorTargets(int column) override;
    std::vector<ui::Control*> caseTabOrder(int column) override;
    ui::CheckBox& sidCheck(int column);
    ui::CheckBox& obstacleCheck(int column);
    presentation::TakeoffConfigControls configControls(int column);
    // What the landing window copies of case n.
    cases::TakeoffCaseCopy CaseCopy(int column);
    // The SID and obstacle requirement of case n, read and written (the airport data window).
    cases::RunwayRequirement Requirement(int column);
    void ShowRequirement(int column, const cases::RunwayRequirement& requirement);
    presentation::TakeoffConfigControls takeoffConfigControls(int column) override { return configControls(column); }

    // ---- The settings' part of the window (form1t.cpp): its input rows, options, lists,
    // depth boxes, check boxes and airport lines from the shared state after a load, and into
    // it before a save.
    void fillFromState();
    void storeToState();
    // The SID-gradient unit (percent or ft/nm) ticked in the Options menu and named in the
    // caption of item 11 of every case.
    void ShowSIDUnit(bool percent);

    // ---- Window sizes (form1t_presentation.cpp)
    void MakeFormsSmall() override;
    void MakeFormsMedium() override;
    void MakeFormsLarge() override;

private:
    void installBehaviour();
    void chooseSIDUnit(bool percent);
    void applyDayColours(int column, bool keepBleedAirAndUnit);
    void showRowsCaseReads(int column) override;
    void showDayColoursOnLoad(bool reinitialise) override;
    void showPagedDayColours(int column) override;
    void afterPaging(int column) override;
    void afterSetUp(bool reinitialise) override;
    void clearOptions(int column) override;
    cases::EntryControls<takeoff::CaseEntry> entryTable(int column);
    takeoff::CaseEntry caseEntry(int column);
    int itemAfterKey(int column, int item, int key) override;
    void setCaseFonts(int column, const presentation::CaseFont& font) override;
    void layOutConfigBlock(const presentation::CaseControls& c, int column, int delta,
                           scheme::FontScheme schemeFont) override;
    std::vector<ui::Control*> originalColourTargets(int column) override;
    void invertConfigBlock() override;
    std::array<presentation::TakeoffConfigControls, 3> m_config{};
    // What a unit switch converted in each case: the figure typed, its unit and the converted
    // text shown, so that switching back while the box still shows that text gives the
    // figure typed rather than a twice-rounded one.
    struct SidConverted {
        std::string typed;
        bool typedPercent = false;
        std::string shown;
    };
    std::array<std::optional<SidConverted>, 3> m_sidConverted{};
};
