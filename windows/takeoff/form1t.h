#pragma once
// The takeoff window: three cases (columns), each with its input boxes, flaps, anti-ice and
// bleed-air options, runway-condition list with the contaminant depth, SID and obstacle
// check boxes, airport line and result boxes. What both case windows share is CaseForm's;
// this class holds the takeoff window's own controls, its captions, colours and keys
// (form1t.cpp), its requests, worksheet files and window switches (form1t_behaviour.cpp) and
// its sizes and configuration block in the layout (form1t_presentation.cpp).

#include "windows/cases/caseform.h"
#include "windows/presentation/landscape.h"
#include "windows/takeoff/takeoff_request.h"
#include "windows/ui/controls.h"

#include <vector>

class Form1T final : public cases::CaseForm, public cases::CaseMenuBar {
public:
    Form1T();

    // ---- Case 1 (column 1)
    ui::Frame Frame0{*this, "Frame0"};
    ui::CommandButton Command1{Frame0, "Command1", "<<"};
    ui::CommandButton Command2{Frame0, "Command2", ">>"};
    ui::Label LabelIdent1{Frame0, "LabelIdent1"};
    ui::CommandButton CommandClear1{Frame0, "CommandClear1", "Clear"};
    ui::Frame FrameAirportInfo{Frame0, "FrameAirportInfo", "Airport Information:"};
    ui::Frame Frame0WX{Frame0, "Frame0WX", "Weather Info."};
    ui::Frame FrameSID{Frame0, "FrameSID", "Obstacle/SID"};
    ui::CheckBox CheckSID1{FrameSID, "CheckSID1"};
    ui::CheckBox CheckObs1{FrameSID, "CheckObs1"};
    ui::Frame FrameACconfig{Frame0, "FrameACconfig", "Aircraft Configuration"};
    ui::Frame Frame1Flaps{FrameACconfig, "Frame1Flaps"};
    ui::OptionButton OptionFlaps1{Frame1Flaps, "OptionFlaps1", "Flaps UP"};
    ui::OptionButton OptionFlaps2{Frame1Flaps, "OptionFlaps2", "Flaps APPR."};
    ui::Frame Frame1EAI{FrameACconfig, "Frame1EAI"};
    ui::OptionButton OptionEAI1{Frame1EAI, "OptionEAI1", "Off"};
    ui::OptionButton OptionEAI2{Frame1EAI, "OptionEAI2", "On"};
    ui::Frame Frame1Bld{FrameACconfig, "Frame1Bld", "A/C & Bleed Air"};
    ui::OptionButton Option1Bld1{Frame1Bld, "Option1Bld1", "Off"};
    ui::OptionButton Option1Bld2{Frame1Bld, "Option1Bld2", "On"};
    ui::Frame FrameRWYcondition{Frame0, "FrameRWYcondition", "Runway Condition"};
    ui::ComboBox Combo1{FrameRWYcondition, "Combo1"};
    ui::TextBox TextDepth1{FrameRWYcondition, "TextDepth1"};
    ui::Label LabelInches1{FrameRWYcondition, "LabelInches1", "in."};
    ui::TextBox TextOutputA{Frame0, "TextOutputA", true};
    ui::TextBox TextOutputB{Frame0, "TextOutputB", true};
    ui::Label LabelWarning{Frame0, "LabelWarning"};
    ui::CommandButton CommandGo1{Frame0, "CommandGo1", "Go"};

    // ---- Case 2 (column 2)
    ui::Frame Frame1{*this, "Frame1"};
    ui::CommandButton Command3{Frame1, "Command3", "<<"};
    ui::CommandButton Command4{Frame1, "Command4", ">>"};
    ui::Label LabelIdent2{Frame1, "LabelIdent2"};
    ui::CommandButton CommandClear2{Frame1, "CommandClear2", "Clear"};
    ui::Frame FrameAirportInfo2{Frame1, "FrameAirportInfo2", "Airport Information:"};
    ui::Frame Frame1WX{Frame1, "Frame1WX", "Weather Info."};
    ui::Frame FrameSID2{Frame1, "FrameSID2", "Obstacle/SID"};
    ui::CheckBox CheckSID2{FrameSID2, "CheckSID2"};
    ui::CheckBox CheckObs2{FrameSID2, "CheckObs2"};
    ui::Frame FrameACconfig2{Frame1, "FrameACconfig2", "Aircraft Configuration"};
    ui::Frame Frame2Flaps{FrameACconfig2, "Frame2Flaps"};
    ui::OptionButton Option2Flaps1{Frame2Flaps, "Option2Flaps1", "Flaps UP"};
    ui::OptionButton Option2Flaps2{Frame2Flaps, "Option2Flaps2", "Flaps APPR."};
    ui::Frame Frame2EAI{FrameACconfig2, "Frame2EAI"};
    ui::OptionButton Option2EAI1{Frame2EAI, "Option2EAI1", "Off"};
    ui::OptionButton Option2EAI2{Frame2EAI, "Option2EAI2", "On"};
    ui::Frame Frame2Bld{FrameACconfig2, "Frame2Bld", "A/C & Bleed Air"};
    ui::OptionButton Option2Bld1{Frame2Bld, "Option2Bld1", "Off"};
    ui::OptionButton Option2Bld2{Frame2Bld, "Option2Bld2", "On"};
    ui::Frame FrameRWYcondition2{Frame1, "FrameRWYcondition2", "Runway Condition"};
    ui::ComboBox Combo2{FrameRWYcondition2, "Combo2"};
    ui::TextBox TextDepth2{FrameRWYcondition2, "TextDepth2"};
    ui::Label LabelInches2{FrameRWYcondition2, "LabelInches2", "in."};
    ui::TextBox TextOutputA2{Frame1, "TextOutputA2", true};
    ui::TextBox TextOutputB2{Frame1, "TextOutputB2", true};
    ui::Label LabelWarning2{Frame1, "LabelWarning2"};
    ui::CommandButton CommandGo2{Frame1, "CommandGo2", "Go"};

    // ---- Case 3 (column 3)
    ui::Frame Frame2{*this, "Frame2"};
    ui::CommandButton Command5{Frame2, "Command5", "<<"};
    ui::CommandButton Command6{Frame2, "Command6", ">>"};
    ui::Label LabelIdent3{Frame2, "LabelIdent3"};
    ui::CommandButton CommandClear3{Frame2, "CommandClear3", "Clear"};
    ui::Frame FrameAirportInfo3{Frame2, "FrameAirportInfo3", "Airport Information:"};
    ui::Frame Frame2WX{Frame2, "Frame2WX", "Weather Info."};
    ui::Frame FrameSID3{Frame2, "FrameSID3", "Obstacle/SID"};
    ui::CheckBox CheckSID3{FrameSID3, "CheckSID3"};
    ui::CheckBox CheckObs3{FrameSID3, "CheckObs3"};
    ui::Frame FrameACconfig3{Frame2, "FrameACconfig3", "Aircraft Configuration"};
    ui::Frame Frame3Flaps{FrameACconfig3, "Frame3Flaps"};
    ui::OptionButton Option3Flaps1{Frame3Flaps, "Option3Flaps1", "Flaps UP"};
    ui::OptionButton Option3Flaps2{Frame3Flaps, "Option3Flaps2", "Flaps APPR."};
    ui::Frame Frame3EAI{FrameACconfig3, "Frame3EAI"};
    ui::OptionButton Option3EAI1{Frame3EAI, "Option3EAI1", "Off"};
    ui::OptionButton Option3EAI2{Frame3EAI, "Option3EAI2", "On"};
    ui::Frame Frame3Bld{FrameACconfig3, "Frame3Bld", "A/C & Bleed Air"};
    ui::OptionButton Option3Bld1{Frame3Bld, "Option3Bld1", "Off"};
    ui::OptionButton Option3Bld2{Frame3Bld, "Option3Bld2", "On"};
    ui::Frame FrameRWYcondition3{Frame2, "FrameRWYcondition3", "Runway Condition"};
    ui::ComboBox Combo3{FrameRWYcondition3, "Combo3"};
    ui::TextBox TextDepth3{FrameRWYcondition3, "TextDepth3"};
    ui::Label LabelInches3{FrameRWYcondition3, "LabelInches3", "in."};
    ui::TextBox TextOutputA3{Frame2, "TextOutputA3", true};
    ui::TextBox TextOutputB3{Frame2, "TextOutputB3", true};
    ui::Label LabelWarning3{Frame2, "LabelWarning3"};
    ui::CommandButton CommandGo3{Frame2, "CommandGo3", "Go"};

    // ---- Menus: the bar both case windows share (CaseMenuBar), with the SID-gradient unit
    // between the cabin configurations and the colours
    ui::MenuItem mnuFileBar00{mnuOptions, mnuFileBar0, "mnuFileBar00", "-"};
    ui::MenuItem mnuOptionsSIDperc{mnuOptions, mnuFileBar0, "mnuOptionsSIDperc", "SID Gradient (%)"};
    ui::MenuItem mnuOptionsSIDftnm{mnuOptions, mnuFileBar0, "mnuOptionsSIDftnm", "SID Gradient (ft/nm)"};

    // ---- Requests, worksheet files and switching (form1t_behaviour.cpp)
    void CommandGo_Click(int column) override;
    void mnuFileOpen_Click();
    void mnuFileSave_Click();
    void mnuDetails_Click();

    // The text of the Details menu for case n: the case named, then what its last computed
    // request found.
    std::string detailsText(int column) const;
    // The result boxes of every case were set back to their headers (a configuration applied,
    // which every switch does): the details kept with the results go with them.
    void resultsReset();

    // ---- Captions, colours and the takeoff window's own controls of case n (form1t.cpp)
    void LabelNames() override;
    std::vector<ui::Control*> caseColorTargets(int column) override;
    std::vector<ui::Control*> caseTabOrder(int column) override;
    ui::CheckBox& sidCheck(int column);
    ui::CheckBox& obstacleCheck(int column);
    presentation::TakeoffConfigControls configControls(int column);
    presentation::TakeoffConfigControls takeoffConfigControls(int column) override { return configControls(column); }

    // ---- The settings' part of the window (form1t.cpp): its input rows, options, lists,
    // depth boxes, check boxes and airport lines from the shared state after a load, and into
    // it before a save.
    void fillFromState();
    void storeToState();

    // ---- Window sizes (form1t_presentation.cpp)
    void MakeFormsSmall() override;
    void MakeFormsMedium() override;
    void MakeFormsLarge() override;

private:
    void installBehaviour();
    void applyDayColours(int column, bool keepBleedAirAndUnit);
    bool depthBoxShownOnLoad(runway::Condition condition) override;
    bool depthBoxShownOnChoice(runway::Condition condition) override;
    void showDayColoursOnLoad(bool reinitialise) override;
    void showPagedDayColours(int column) override;
    void afterPaging(int column) override;
    void afterSetUp(bool reinitialise) override;
    void clearOptions(int column) override;
    void keepClearedRequest(int column, const std::array<std::string, 16>& items) override;
    takeoff::CaseEntry caseEntry(int column);
    int itemAfterKey(int column, int item, int key) override;
    void setCaseFonts(int column, const presentation::CaseFont& font) override;
    void layOutConfigBlock(const presentation::CaseControls& c, int column, int delta,
                           scheme::FontScheme schemeFont) override;
    std::vector<ui::Control*> originalColourTargets(int column) override;
    void invertConfigBlock() override;
    // The details of case n's last request, kept with the results the case shows; an open
    // details window follows the case on screen.
    void keepDetails(int column, const std::string& details);
    void showDetailsIfOpen();

    std::array<std::string, 4> m_caseDetails{};  // index 1..3
};
