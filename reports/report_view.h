#pragma once
// What the reports read of the main windows' controls at the moment they are composed: the
// warning captions, the entries each case and the enroute window show, and the weight-and-
// balance window's station and fuel labels and entries. The windows fill it; the composers
// read it together with the shared state, so they need no window of their own. A card prints
// the entries shown, and the results kept in the shared state only when their request read
// exactly those entries.

#include "core/appstate.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace reports {

struct TakeoffCaseView {
    std::string warning;           // what the case's last request put on its warning label
    // The case's boxes and options as shown, in the form its requests keep them (warning and
    // details unused); none when the window is not loaded, and the kept request is printed.
    std::optional<AppState::KeptRequest> shown;
};

struct LandingCaseView {
    std::string warning;
    std::optional<AppState::KeptRequest> shown;
};

// The enroute window's boxes 1..4 as shown and its ice-vane option.
struct EnrouteView {
    std::array<std::string, 5> boxes{};
    bool extended = false;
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
    std::string bow;                       // TextBOW and TextBOWarm as shown
    std::string bowArm;
    std::vector<StationView> seats;        // element i - 1 for seat station i
    std::vector<StationView> baggs;        // element j - 1 for baggage station j
    std::array<StationView, 3> fuel{};     // LabelFuel1..3 with TextFuel1..3
    // The computed states as the window judged them: a figure beyond its limit (or one that
    // would read beyond it while it is not) to the decimals that show on which side it lies.
    // Empty texts print as the card rounds them.
    struct StateShown {
        bool weightMarked = false;
        std::string weight, cg, fwd, aft;
    };
    StateShown ramp, takeoff, landing, zeroFuel;
    // Every limit the computed loading exceeds, by how much, printed under the warning.
    std::vector<std::string> limitLines;
};

struct WindowsView {
    std::array<TakeoffCaseView, 4> takeoff{};   // elements 1..3 for cases 1..3
    std::array<LandingCaseView, 4> landing{};
    WeightBalanceView weightBalance;
    std::optional<EnrouteView> enroute;         // none when the window is not loaded
};

}  // namespace reports
