/*
 * Each entry is built by a member initialiser, and C++ constructs members in declaration order, so
 * m_owner is bound first, every menu exists before the items built on it, and the entries are
 * constructed in the order they are listed. Nothing is left for a window's constructor to build,
 * so a window that derives from the bar after its form gets every entry once its base classes are
 * constructed. Copying is deleted because the bar keeps its form by reference and its entries are
 * built against that one form.
 */
#pragma once
// The menu bar of the takeoff and the landing window, declared once so that what both build
// and what installCaseBehaviour wires up cannot drift apart. A window derives from it after
// its form, so the entries land on that form's menu bar; an entry only one window has is
// inserted by that window (ui::MenuItem's "before" constructor).

#include "windows/ui/controls.h"
#include "windows/ui/form.h"

namespace cases {

class CaseMenuBar {
public:
    // The form must outlive the bar, since only a reference to it is kept.
    explicit CaseMenuBar(ui::Form& owner) : m_owner(owner) {}
    CaseMenuBar(const CaseMenuBar&) = delete;
    CaseMenuBar& operator=(const CaseMenuBar&) = delete;

private:
    // Declaring any menu above this line would let that menu's initialiser read a reference not
    // yet bound.
    ui::Form& m_owner;  // first, as every entry below is built on it

public:
    // Each File item names mnuFile as its parent, so mnuFile has to be declared before all of
    // them.
    ui::Menu mnuFile{m_owner, "mnuFile", "&File"};
    ui::MenuItem mnuFileOpen{mnuFile, "mnuFileOpen", "&Open"};
    ui::MenuItem mnuFileSave{mnuFile, "mnuFileSave", "&Save As"};
    ui::MenuItem MnuFileSaveOutput{mnuFile, "MnuFileSaveOutput", "Save Ou&tput / Print"};
    ui::MenuItem mnuFileBar1{mnuFile, "mnuFileBar1", "-"};
    ui::MenuItem mnuFileDatabase{mnuFile, "mnuFileDatabase", "&Database"};
    ui::MenuItem mnuFileUpdate{mnuFile, "mnuFileUpdate", "&Update"};
    ui::MenuItem mnuFirstBar0{mnuFile, "mnuFirstBar0", "-"};
    ui::MenuItem mnuFilePrint{mnuFile, "mnuFilePrint", "&Print"};
    ui::MenuItem mnuFileBar{mnuFile, "mnuFileBar", "-"};
    ui::MenuItem mnuFileExit{mnuFile, "mnuFileExit", "E&xit"};
    // These four items are built on the owner form itself rather than on a Menu, so they are
    // commands of their own with no dropdown.
    ui::MenuItem mnuTakeoff{m_owner, "mnuTakeoff", "&Takeoff"};
    ui::MenuItem mnuLanding{m_owner, "mnuLanding", "&Landing"};
    // A single "&" marks the access key, so "&&" is needed to show a literal ampersand in "Weight
    // & Bal.".
    ui::MenuItem mnuWB{m_owner, "mnuWB", "&Weight && Bal."};
    ui::MenuItem mnuEnroute{m_owner, "mnuEnroute", "Enroute"};
    // Its items share their captions with mnuFileDatabase and mnuFileUpdate; their distinct names
    // keep the two sets apart.
    ui::Menu mnuAirports{m_owner, "mnuAirports", "&Airports"};
    ui::MenuItem mnuAirportsData{mnuAirports, "mnuAirportsData", "&Database"};
    ui::MenuItem mnuAirportsUpdate{mnuAirports, "mnuAirportsUpdate", "&Update"};
    ui::Menu mnuOptions{m_owner, "mnuOptions", "&Options"};
    ui::MenuItem mnuOptionsFormSize{mnuOptions, "mnuOptionsFormSize", "Form Si&ze"};
    ui::MenuItem mnuConfig1{mnuOptions, "mnuConfig1", "Passenger Configuration"};
    ui::MenuItem mnuConfig2{mnuOptions, "mnuConfig2", "Cargo Configuration"};
    ui::MenuItem mnuConfig3{mnuOptions, "mnuConfig3", "Ambulance Configuration"};
    ui::MenuItem mnuConfig4{mnuOptions, "mnuConfig4", "Other Configuration"};
    ui::MenuItem mnuFileBar0{mnuOptions, "mnuFileBar0", "-"};
    // A ui::Menu can take another Menu as its parent, which makes Colors and Text a submenu of
    // Options; Fonts below is built the same way.
    ui::Menu mnuOptionsColors{mnuOptions, "mnuOptionsColors", "&Colors and Text"};
    ui::MenuItem mnuOptionsSelectColor{mnuOptionsColors, "mnuOptionsSelectColor", "&Select Size and Color"};
    ui::MenuItem mnuOptionsResetColor{mnuOptionsColors, "mnuOptionsResetColor", "&Reset to Original Color"};
    ui::Menu mnuOptionsFonts{mnuOptions, "mnuOptionsFonts", "&Fonts"};
    ui::MenuItem mnuOptionsSelectFontSmallRegular{mnuOptionsFonts, "mnuOptionsSelectFontSmallRegular",
                                                  "&Select Font - SmallRegular"};
    ui::MenuItem mnuOptionsSelectFontSmallBold{mnuOptionsFonts, "mnuOptionsSelectFontSmallBold",
                                               "&Select Font - Small Bold"};
    ui::MenuItem mnuFileBar2{mnuOptionsFonts, "mnuFileBar2", "-"};
    ui::MenuItem mnuOptionsSelectFontMedRegular{mnuOptionsFonts, "mnuOptionsSelectFontMedRegular",
                                                "Select Font - Medium Regular"};
    ui::MenuItem mnuOptionsSelectFontMedBold{mnuOptionsFonts, "mnuOptionsSelectFontMedBold",
                                             "Select Font - Medium Bold"};
    ui::MenuItem mnuFileBar3{mnuOptionsFonts, "mnuFileBar3", "-"};
    ui::MenuItem mnuOptionsSelectFontLargeRegular{mnuOptionsFonts, "mnuOptionsSelectFontLargeRegular",
                                                  "Select Font - Large Regular"};
    ui::MenuItem mnuOptionsSelectFontLargeBold{mnuOptionsFonts, "mnuOptionsSelectFontLargeBold",
                                               "Select Font - Large Bold"};
    ui::MenuItem mnuFileBar4{mnuOptionsFonts, "mnuFileBar4", "-"};
    ui::MenuItem mnuOptionsResetFontBold{mnuOptionsFonts, "mnuOptionsResetFontBold",
                                         "&Reset to Original Font-Bold"};
    ui::MenuItem mnuOptionsResetFont{mnuOptionsFonts, "mnuOptionsResetFont", "&Reset to Original Font"};
    ui::MenuItem mnuFileBar5{mnuOptionsFonts, "mnuFileBar5", "-"};
    ui::MenuItem mnuFontsInvert{mnuOptionsFonts, "mnuFontsInvert", "Invert"};
    // Details is another plain item on the owner form, placed between the Options and Help menus.
    ui::MenuItem mnuDetails{m_owner, "mnuDetails", "&Details"};
    ui::Menu mnuHelp{m_owner, "mnuHelp", "&Help"};
    ui::MenuItem mnuHelpMainHelp{mnuHelp, "mnuHelpMainHelp", "&Main Help"};
    ui::MenuItem mnuHelpLicense{mnuHelp, "mnuHelpLicense", "&View License"};
    ui::MenuItem mnuHelpAbout{mnuHelp, "mnuHelpAbout", "&About This Software"};
};

}  // namespace cases
