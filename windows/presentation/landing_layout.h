#pragma once
// The landing window's own parts of the presentation: the configuration block of the
// landscape layout (approach-speed and anti-ice frames with their options), the heights of
// its size routines and the places of its transfer buttons.

#include "windows/presentation/landscape.h"

#include <string>

namespace presentation {

// The landing window's configuration block of one case.
struct LandingConfigControls {
    ui::Frame* vrefFrame = nullptr;
    ui::OptionButton* vref = nullptr;
    ui::OptionButton* vref10 = nullptr;
    ui::Frame* antiIceFrame = nullptr;
    ui::OptionButton* antiIceOff = nullptr;
    ui::OptionButton* antiIceOn = nullptr;
    ui::OptionButton* iceAccum = nullptr;
};

// Places the configuration frame of case `column` (1..3) and the block inside it, from the
// airport-information and Obstacle/SID frames that the case head placed.
void layoutLandingConfigBlock(const CaseControls& c, const LandingConfigControls& l, scheme::FontScheme schemeFont,
                              int column);

// Places the note of case `c` beside its length box (input row 3): in the room between the
// airport-information and weather frames, from the length box's top down over the rows below
// it (`delta` twips a row), at 7 points: the room is as narrow at every scheme.
void layoutLengthNote(const CaseControls& c, ui::Label& note, int delta);

// The window height of the Original and Small sizes: 10700, or 0.93 of the screen height
// (rounded, halves to even) on a screen lower than that, unless the takeoff window is in use.
double landingSmallHeight(std::optional<MainWindow> inUse, double screenHeightTwips);
// The Medium and Large heights: `cap`, or 0.93 of the screen height when that is lower.
double landingCappedHeight(double cap, double screenHeightTwips);

// Top and Left of the transfer buttons for a size routine.
struct TransferButtonPlace {
    double top;
    double left;
};
TransferButtonPlace transferButtonPlace(SizeRoutine r);

}  // namespace presentation
