#pragma once
// The landing window: three cases, each with its input boxes, approach-speed and anti-ice
// options, runway-condition list with the slush specific gravity, airport line, result boxes,
// warning label and the transfer from the takeoff window. What both case windows share is
// CaseForm's; this class holds the landing window's own controls, its captions, colours and
// keys (form1l.cpp), its requests, transfer, worksheet and window switches
// (form1l_behaviour.cpp) and its sizes and configuration block in the layout
// (form1l_presentation.cpp).

#include "requests/landing_request.h"
#include "windows/cases/caseform.h"
#include "windows/presentation/landing_layout.h"
#include "windows/ui/controls.h"

#include <array>
#include <string>
#include <vector>

namespace landing {

// One case of the landing window, N = 1..3: its controls under the names case N gives them
// (the names the settings, the layouts and the tests use; how they are spelt is told at
// TAVRIN_CASE_ROLES), in the order they are made, which is their stacking order; then its
// controls by role. A new control of a case is one line here.
#define TAVRIN_LANDING_CASE(N, S, F, PREV, NEXT)                                                            \
    struct Case##N {                                                                                       \
        explicit Case##N(ui::Container& form) : caseForm##N(form) {}                                       \
        Case##N(const Case##N&) = delete;                                                                  \
        Case##N& operator=(const Case##N&) = delete;                                                       \
                                                                                                           \
        ui::Container& caseForm##N;                                                                        \
        ui::Frame Frame##F{caseForm##N, "Frame" #F};                                                       \
        ui::CommandButton Command##PREV{Frame##F, "Command" #PREV, "<<"};                                  \
        ui::CommandButton Command##NEXT{Frame##F, "Command" #NEXT, ">>"};                                  \
        ui::Label LabelIdent##N{Frame##F, "LabelIdent" #N};                                                \
        ui::CommandButton CommandClear##N{Frame##F, "CommandClear" #N, "&Clear"};                           \
        ui::CommandButton CmndCopyTOdata##N{Frame##F, "CmndCopyTOdata" #N, "T&ransfer Data From Takeoff Form"}; \
        ui::Frame FrameAirportInfo##S{Frame##F, "FrameAirportInfo" #S, "Airport Information:"};            \
        ui::Frame Frame##F##WX{Frame##F, "Frame" #F "WX", "Weather Info."};                                \
        ui::Frame FrameSID##S{Frame##F, "FrameSID" #S, "Obstacle/SID"};                                    \
        ui::Label LabelLengthNote##N{Frame##F, "LabelLengthNote" #N};                                      \
        ui::Frame FrameACconfig##S{Frame##F, "FrameACconfig" #S, "Aircraft Configuration"};                \
        ui::Frame Frame##N##VrefInc{FrameACconfig##S, "Frame" #N "VrefInc"};                               \
        ui::OptionButton Option##N##Vref{Frame##N##VrefInc, "Option" #N "Vref", "Vref"};                  \
        ui::OptionButton Option##N##Vref10{Frame##N##VrefInc, "Option" #N "Vref10", "Vref+10"};            \
        ui::Frame Frame##N##EAI{FrameACconfig##S, "Frame" #N "EAI", "Ant-Ice"};                            \
        ui::OptionButton Option##S##EAI1{Frame##N##EAI, "Option" #S "EAI1", "Off"};                        \
        ui::OptionButton Option##S##EAI2{Frame##N##EAI, "Option" #S "EAI2", "On"};                         \
        ui::OptionButton Option##S##EAI3{Frame##N##EAI, "Option" #S "EAI3", "On + Ice Accum."};            \
        ui::Frame FrameRWYcondition##S{Frame##F, "FrameRWYcondition" #S, "Runway Condition"};              \
        ui::ComboBox Combo##N{FrameRWYcondition##S, "Combo" #N};                                           \
        ui::TextBox TextDepth##N{FrameRWYcondition##S, "TextDepth" #N};                                    \
        ui::Label LabelInches##N{FrameRWYcondition##S, "LabelInches" #N, "Sp. Gravity"};                   \
        ui::TextBox TextOutputA##S{Frame##F, "TextOutputA" #S, true};                                      \
        ui::TextBox TextOutputB##S{Frame##F, "TextOutputB" #S, true};                                      \
        ui::Label LabelWarning##S{Frame##F, "LabelWarning" #S};                                            \
        ui::CommandButton CommandGo##N{Frame##F, "CommandGo" #N, "&Go"};                                    \
                                                                                                           \
        presentation::CaseControls controls()                                                              \
        {                                                                                                  \
            presentation::CaseControls c;                                                                  \
            TAVRIN_CASE_ROLES(c, N, S, F, PREV, NEXT);                                                     \
            return c;                                                                                      \
        }                                                                                                  \
        presentation::LandingConfigControls config()                                                       \
        {                                                                                                  \
            return {&Frame##N##VrefInc, &Option##N##Vref,  &Option##N##Vref10, &Frame##N##EAI,             \
                    &Option##S##EAI1,   &Option##S##EAI2,  &Option##S##EAI3};                              \
        }                                                                                                  \
        ui::CommandButton* transferButton() { return &CmndCopyTOdata##N; }                                 \
        ui::Label* lengthNote() { return &LabelLengthNote##N; }                                            \
    }

TAVRIN_LANDING_CASE(1, , 0, 1, 2);
TAVRIN_LANDING_CASE(2, 2, 1, 3, 4);
TAVRIN_LANDING_CASE(3, 3, 2, 5, 6);

#undef TAVRIN_LANDING_CASE

}  // namespace landing

class Form1L final : public cases::CaseForm,
                     public cases::CaseMenuBar,
                     public landing::Case1,
                     public landing::Case2,
                     public landing::Case3 {
public:
    Form1L();

    // ---- Menus: the bar both case windows share (CaseMenuBar)

    // ---- Requests, transfer, worksheet and switching (form1l_behaviour.cpp)
    void CommandGo_Click(int column) override;
    void CmndCopyTOdata_Click();
    void mnuFileOpen_Click();
    AppState::KeptRequest shownRequest(int column) override;
    std::vector<ui::Control*> watchedControls(int column) override;

    // ---- Window sizes (form1l_presentation.cpp)
    void MakeFormsSmall() override;
    void MakeFormsMedium() override;
    void MakeFormsLarge() override;

    // ---- Captions, colours and the landing window's own controls of case n (form1l.cpp)
    void LabelNames() override;
    std::vector<ui::Control*> caseColorTargets(int column) override;
    std::vector<ui::Control*> caseTabOrder(int column) override;
    ui::CommandButton& transferButton(int column);
    presentation::LandingConfigControls configControls(int column);
    ui::Label* lengthNote(int column) override;

    // ---- The settings' part of the window (form1l.cpp): its input rows, options, lists,
    // specific-gravity boxes and airport lines from the shared state after a load, and into it
    // before a save.
    void fillFromState();
    void storeToState();

private:
    // The transfer of takeoff case `t` into case n: what it would replace there, said before
    // it is replaced; true when nothing would be lost or the pilot says to go on.
    bool transferAgreed(int column, const cases::TakeoffCaseCopy& t);
    void installBehaviour();
    void placeFramesAndTransferButtons(presentation::SizeRoutine r);
    void setCaseFonts(int column, const presentation::CaseFont& font) override;
    void setWarningFont(int column, const landing::WarningLabel& w, bool offChart);
    void showKeptWarning(int column, const AppState::KeptRequest& kept) override;
    void layOutConfigBlock(const presentation::CaseControls& c, int column, int delta,
                           scheme::FontScheme schemeFont) override;
    std::vector<ui::Control*> originalColourTargets(int column) override;
    void invertConfigBlock() override;
    void showCaseColours(int column, bool reinitialise);
    void showDayColoursOnLoad(bool reinitialise) override;
    void showPagedDayColours(int column) override;
    void clearOptions(int column) override;
    cases::EntryControls<landing::CaseEntry> entryTable(int column);
    landing::CaseEntry caseEntry(int column);
    void afterPaging(int column) override;
    int itemAfterKey(int column, int item, int key) override;
    std::array<presentation::LandingConfigControls, 3> m_config{};
    std::array<ui::CommandButton*, 3> m_transferButtons{};
    std::array<ui::Label*, 3> m_lengthNotes{};
};
