#pragma once
// The landscape layout of one case frame of a case window, in four stretches that each
// read what the earlier ones placed: the case head, inner frames and rows (case_rows.h); the
// configuration block (one per window); the runway-condition block; the results area and
// action controls. Everything is in twips on the control model.

#include "windows/presentation/schemes.h"
#include "windows/ui/controlarray.h"
#include "windows/ui/controls.h"

namespace presentation {

// The controls of one case that the common stretches place, on either window.
struct CaseControls {
    ui::Frame* caseFrame = nullptr;
    ui::CommandButton* previous = nullptr;   // "<<"
    ui::CommandButton* next = nullptr;       // ">>"
    ui::Label* ident = nullptr;              // header label beside ">>"
    ui::CommandButton* clear = nullptr;      // "Clear", in the header row
    ui::ControlArray<ui::Label>* labels = nullptr;
    ui::ControlArray<ui::TextBox>* boxes = nullptr;
    ui::Frame* airportFrame = nullptr;
    ui::Frame* weatherFrame = nullptr;
    ui::Frame* sidFrame = nullptr;
    ui::Frame* configFrame = nullptr;
    ui::Frame* runwayFrame = nullptr;
    ui::ComboBox* runwayList = nullptr;
    ui::TextBox* depthBox = nullptr;
    ui::Label* unitLabel = nullptr;
    ui::TextBox* resultA = nullptr;
    ui::TextBox* resultB = nullptr;
    ui::Label* warning = nullptr;
    ui::TextBox* airportLine = nullptr;
    ui::CheckBox* useBox = nullptr;
    ui::CommandButton* go = nullptr;
    ui::CheckBox* sidCheck = nullptr;        // takeoff window only
    ui::CheckBox* obstacleCheck = nullptr;   // takeoff window only
};

// The takeoff window's configuration block of one case.
struct TakeoffConfigControls {
    ui::Frame* flapsFrame = nullptr;
    ui::OptionButton* flapsUp = nullptr;
    ui::OptionButton* flapsApproach = nullptr;
    ui::Frame* antiIceFrame = nullptr;
    ui::OptionButton* antiIceOff = nullptr;
    ui::OptionButton* antiIceOn = nullptr;
    ui::Frame* bleedFrame = nullptr;
    ui::OptionButton* bleedOff = nullptr;
    ui::OptionButton* bleedOn = nullptr;
};

// What every stretch reads besides the controls.
struct LayoutInputs {
    MainWindow window = MainWindow::Takeoff;
    scheme::FontScheme schemeFont = scheme::Original;
    bool nightView = false;
};

// Paging buttons, input font, row step (stored in p.Delta), the rows' day or night styling,
// the airport-information, weather and Obstacle/SID frames, and every row in its frame.
// Returns the remembered input font size that the results stretch gives back to the boxes.
int layoutCaseHead(const CaseControls& c, LayoutParams& p, const LayoutInputs& in);

// The takeoff configuration frame with its flaps, anti-ice and bleed-air frames and options.
void layoutTakeoffConfigBlock(const CaseControls& c, const TakeoffConfigControls& t, int delta,
                              scheme::FontScheme schemeFont);

// The runway-condition frame with its list, depth box and unit label, below the
// configuration frame.
void layoutRunwayBlock(const CaseControls& c, const LayoutParams& p, scheme::FontScheme schemeFont);

// Result boxes, warning label, airport line, "Use" box and Go beside the weight, the SID and
// obstacle check boxes (takeoff), and the input boxes' remembered font size.
void layoutResultsArea(const CaseControls& c, const LayoutInputs& in, int rememberedFontSize);

// A drop-down list is as high as its font makes it.
void listHeightFollowsFont(ui::ComboBox& list);

// A size that a rule works out below zero is held at zero: a frame too small for its rows
// leaves the result boxes empty rather than failing.
double nonNegative(double twips);

}  // namespace presentation
