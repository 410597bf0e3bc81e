#pragma once
// What the reports read of the main windows' controls at the moment they are composed: the
// options selected, the check boxes ticked, the warning captions, and the weight-and-balance
// window's station and fuel labels and entries. The windows fill it; the composers read
// it together with the shared state, so they need no window of their own.

#include <array>
#include <string>
#include <vector>

namespace reports {

struct TakeoffCaseView {
    bool sidTicked = false;        // CheckSIDn
    bool obstacleTicked = false;   // CheckObsn
    bool flapsUp = false;          // OptionFlaps1 / Option2Flaps1 / Option3Flaps1
    bool flapsApproach = false;
    bool antiIceOff = false;       // OptionEAI1 / Option2EAI1 / Option3EAI1
    bool antiIceOn = false;
    bool bleedOff = false;         // Option1Bld1 / Option2Bld1 / Option3Bld1
    bool bleedOn = false;
    std::string warning;           // caption of the case's warning label
};

struct LandingCaseView {
    bool vref = false;             // Option1Vref / Option2Vref / Option3Vref
    bool vrefPlus10 = false;       // Option1Vref10 / ...
    bool antiIceOff = false;       // OptionEAI1 / Option2EAI1 / Option3EAI1
    bool antiIceOn = false;
    bool antiIceAccumulation = false;  // OptionEAI3 / ...
    std::string warning;
};

struct EnrouteView {
    bool vanesRetracted = false;   // OptionEAI1 of the enroute window
    bool vanesExtended = false;
};

// A station or fuel line: the label's caption and the entry box's text.
struct StationView {
    std::string caption;
    std::string text;
};

struct WeightBalanceView {
    // The results in the shared state are those of the loading the window shows: a Go has
    // computed it and nothing was changed, cleared or reset since.
    bool computed = false;
    bool warningVisible = false;           // LabelWarning shown
    std::vector<StationView> seats;        // element i - 1 for seat station i
    std::vector<StationView> baggs;        // element j - 1 for baggage station j
    std::array<StationView, 3> fuel{};     // LabelFuel1..3 with TextFuel1..3
};

struct WindowsView {
    std::array<TakeoffCaseView, 4> takeoff{};   // elements 1..3 for cases 1..3
    std::array<LandingCaseView, 4> landing{};
    EnrouteView enroute;
    WeightBalanceView weightBalance;
};

}  // namespace reports
