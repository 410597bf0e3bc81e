#pragma once
// The landing window: three cases, each with its input boxes, approach-speed and anti-ice
// options, runway-condition list with the slush specific gravity, airport line, result boxes,
// warning label and the transfer from the takeoff window. What both case windows share is
// CaseForm's; this class holds the landing window's own controls, its captions, colours and
// keys (form1l.cpp), its requests, transfer, worksheet, details and window switches
// (form1l_behaviour.cpp) and its sizes and configuration block in the layout
// (form1l_presentation.cpp).

#include "windows/cases/caseform.h"
#include "windows/presentation/landing_layout.h"
#include "windows/landing/landing_request.h"
#include "windows/ui/controls.h"

#include <array>
#include <string>
#include <vector>

class Form1L final : public cases::CaseForm, public cases::CaseMenuBar {
public:
    Form1L();

    // ---- Case 1
    ui::Frame Frame0{*this, "Frame0"};
    ui::CommandButton Command1{Frame0, "Command1", "<<"};
    ui::CommandButton Command2{Frame0, "Command2", ">>"};
    ui::Label LabelIdent1{Frame0, "LabelIdent1"};
    ui::CommandButton CommandClear1{Frame0, "CommandClear1", "Clear"};
    ui::CommandButton CmndCopyTOdata1{Frame0, "CmndCopyTOdata1", "Transfer Data From Takeoff Form"};
    ui::Frame FrameAirportInfo{Frame0, "FrameAirportInfo", "Airport Information:"};
    ui::Frame Frame0WX{Frame0, "Frame0WX", "Weather Info."};
    ui::Frame FrameSID{Frame0, "FrameSID", "Obstacle/SID"};
    ui::Frame FrameACconfig{Frame0, "FrameACconfig", "Aircraft Configuration"};
    ui::Frame Frame1VrefInc{FrameACconfig, "Frame1VrefInc"};
    ui::OptionButton Option1Vref{Frame1VrefInc, "Option1Vref", "Vref"};
    ui::OptionButton Option1Vref10{Frame1VrefInc, "Option1Vref10", "Vref+10"};
    ui::Frame Frame1EAI{FrameACconfig, "Frame1EAI", "Ant-Ice"};
    ui::OptionButton OptionEAI1{Frame1EAI, "OptionEAI1", "Off"};
    ui::OptionButton OptionEAI2{Frame1EAI, "OptionEAI2", "On"};
    ui::OptionButton OptionEAI3{Frame1EAI, "OptionEAI3", "On + Ice Accum."};
    ui::Frame FrameRWYcondition{Frame0, "FrameRWYcondition", "Runway Condition"};
    ui::ComboBox Combo1{FrameRWYcondition, "Combo1"};
    ui::TextBox TextDepth1{FrameRWYcondition, "TextDepth1"};
    ui::Label LabelInches1{FrameRWYcondition, "LabelInches1", "Sp. Gravity"};
    ui::TextBox TextOutputA{Frame0, "TextOutputA", true};
    ui::TextBox TextOutputB{Frame0, "TextOutputB", true};
    ui::Label LabelWarning{Frame0, "LabelWarning"};
    ui::CommandButton CommandGo1{Frame0, "CommandGo1", "Go"};

    // ---- Case 2
    ui::Frame Frame1{*this, "Frame1"};
    ui::CommandButton Command3{Frame1, "Command3", "<<"};
    ui::CommandButton Command4{Frame1, "Command4", ">>"};
    ui::Label LabelIdent2{Frame1, "LabelIdent2"};
    ui::CommandButton CommandClear2{Frame1, "CommandClear2", "Clear"};
    ui::CommandButton CmndCopyTOdata2{Frame1, "CmndCopyTOdata2", "Transfer Data From Takeoff Form"};
    ui::Frame FrameAirportInfo2{Frame1, "FrameAirportInfo2", "Airport Information:"};
    ui::Frame Frame1WX{Frame1, "Frame1WX", "Weather Info."};
    ui::Frame FrameSID2{Frame1, "FrameSID2", "Obstacle/SID"};
    ui::Frame FrameACconfig2{Frame1, "FrameACconfig2", "Aircraft Configuration"};
    ui::Frame Frame2VrefInc{FrameACconfig2, "Frame2VrefInc"};
    ui::OptionButton Option2Vref{Frame2VrefInc, "Option2Vref", "Vref"};
    ui::OptionButton Option2Vref10{Frame2VrefInc, "Option2Vref10", "Vref+10"};
    ui::Frame Frame2EAI{FrameACconfig2, "Frame2EAI", "Ant-Ice"};
    ui::OptionButton Option2EAI1{Frame2EAI, "Option2EAI1", "Off"};
    ui::OptionButton Option2EAI2{Frame2EAI, "Option2EAI2", "On"};
    ui::OptionButton Option2EAI3{Frame2EAI, "Option2EAI3", "On + Ice Accum."};
    ui::Frame FrameRWYcondition2{Frame1, "FrameRWYcondition2", "Runway Condition"};
    ui::ComboBox Combo2{FrameRWYcondition2, "Combo2"};
    ui::TextBox TextDepth2{FrameRWYcondition2, "TextDepth2"};
    ui::Label LabelInches2{FrameRWYcondition2, "LabelInches2", "Sp. Gravity"};
    ui::TextBox TextOutputA2{Frame1, "TextOutputA2", true};
    ui::TextBox TextOutputB2{Frame1, "TextOutputB2", true};
    ui::Label LabelWarning2{Frame1, "LabelWarning2"};
    ui::CommandButton CommandGo2{Frame1, "CommandGo2", "Go"};

    // ---- Case 3
    ui::Frame Frame2{*this, "Frame2"};
    ui::CommandButton Command5{Frame2, "Command5", "<<"};
    ui::CommandButton Command6{Frame2, "Command6", ">>"};
    ui::Label LabelIdent3{Frame2, "LabelIdent3"};
    ui::CommandButton CommandClear3{Frame2, "CommandClear3", "Clear"};
    ui::CommandButton CmndCopyTOdata3{Frame2, "CmndCopyTOdata3", "Transfer Data From Takeoff Form"};
    ui::Frame FrameAirportInfo3{Frame2, "FrameAirportInfo3", "Airport Information:"};
    ui::Frame Frame2WX{Frame2, "Frame2WX", "Weather Info."};
    ui::Frame FrameSID3{Frame2, "FrameSID3", "Obstacle/SID"};
    ui::Frame FrameACconfig3{Frame2, "FrameACconfig3", "Aircraft Configuration"};
    ui::Frame Frame3VrefInc{FrameACconfig3, "Frame3VrefInc"};
    ui::OptionButton Option3Vref{Frame3VrefInc, "Option3Vref", "Vref"};
    ui::OptionButton Option3Vref10{Frame3VrefInc, "Option3Vref10", "Vref+10"};
    ui::Frame Frame3EAI{FrameACconfig3, "Frame3EAI", "Ant-Ice"};
    ui::OptionButton Option3EAI1{Frame3EAI, "Option3EAI1", "Off"};
    ui::OptionButton Option3EAI2{Frame3EAI, "Option3EAI2", "On"};
    ui::OptionButton Option3EAI3{Frame3EAI, "Option3EAI3", "On + Ice Accum."};
    ui::Frame FrameRWYcondition3{Frame2, "FrameRWYcondition3", "Runway Condition"};
    ui::ComboBox Combo3{FrameRWYcondition3, "Combo3"};
    ui::TextBox TextDepth3{FrameRWYcondition3, "TextDepth3"};
    ui::Label LabelInches3{FrameRWYcondition3, "LabelInches3", "Sp. Gravity"};
    ui::TextBox TextOutputA3{Frame2, "TextOutputA3", true};
    ui::TextBox TextOutputB3{Frame2, "TextOutputB3", true};
    ui::Label LabelWarning3{Frame2, "LabelWarning3"};
    ui::CommandButton CommandGo3{Frame2, "CommandGo3", "Go"};

    // ---- Menus: the bar both case windows share (CaseMenuBar)

    // ---- Requests, transfer, worksheet, details and switching (form1l_behaviour.cpp)
    void CommandGo_Click(int column) override;
    void CmndCopyTOdata_Click();
    void mnuFileOpen_Click();
    void mnuDetails_Click();

    // ---- Window sizes (form1l_presentation.cpp)
    void MakeFormsSmall() override;
    void MakeFormsMedium() override;
    void MakeFormsLarge() override;

    // The text of the Details menu for case n: the case named, then what its last computed
    // request found.
    QString detailsText(int column) const;
    // The result boxes of every case were set back to their headers (the set-up on load and
    // on re-entry, a configuration applied): the details kept with the results go with them,
    // and an open details window with this window's account says so.
    void resultsReset();

    // ---- Captions, colours and the landing window's own controls of case n (form1l.cpp)
    void LabelNames() override;
    std::vector<ui::Control*> caseColorTargets(int column) override;
    std::vector<ui::Control*> caseTabOrder(int column) override;
    ui::CommandButton& transferButton(int column);
    presentation::LandingConfigControls configControls(int column);

    // ---- The settings' part of the window (form1l.cpp): its input rows, options, lists,
    // specific-gravity boxes and airport lines from the shared state after a load, and into it
    // before a save.
    void fillFromState();
    void storeToState();

private:
    void installBehaviour();
    void placeFramesAndTransferButtons(presentation::SizeRoutine r);
    void setCaseFonts(int column, const presentation::CaseFont& font) override;
    void layOutConfigBlock(const presentation::CaseControls& c, int column, int delta,
                           scheme::FontScheme schemeFont) override;
    std::vector<ui::Control*> originalColourTargets(int column) override;
    void invertConfigBlock() override;
    bool depthBoxShownOnLoad(runway::Condition condition) override;
    bool depthBoxShownOnChoice(runway::Condition condition) override;
    void showCaseColours(int column, bool reinitialise);
    void showDayColoursOnLoad(bool reinitialise) override;
    void showPagedDayColours(int column) override;
    void clearOptions(int column) override;
    void keepClearedRequest(int column, const std::array<std::string, 16>& items) override;
    landing::CaseEntry caseEntry(int column);
    void afterPaging(int column) override;
    void afterSetUp(bool reinitialise) override;
    int itemAfterKey(int column, int item, int key) override;
    // The details of case n's last request, kept with the results the case shows; an open
    // details window follows them.
    void keepDetails(int column, const std::string& details);
    void showDetailsIfOpen();

    std::array<std::string, 4> m_caseDetails{};  // index 1..3
};
