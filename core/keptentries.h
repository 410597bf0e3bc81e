#pragma once
// Whether the entries a window shows are those a kept request read: a result, and so a card,
// stands only beside the entries it was computed from.

#include "core/appstate.h"
#include "core/runway_condition.h"

#include <array>
#include <string>

// Two texts of a box are the same entry when they are equal or are one number of one value.
bool SameEntry(const std::string& a, const std::string& b);

// Whether a case of `window` with runway condition `condition` reads its depth box: the
// contaminant depth of a takeoff on standing water, slush, wet snow or dry snow, the specific
// gravity of a landing on slush.
bool ReadsDepthBox(runway::Condition condition, MainWindow window);

// Whether `kept` (a request of the takeoff or landing window) read exactly the entries of
// `shown`: every box, the options and ticks, the runway condition and the depth box where the
// condition reads it. The airport line is a name no check reads.
bool SameCaseEntries(const AppState::KeptRequest& shown, const AppState::KeptRequest& kept, MainWindow window);

// Whether enroute boxes 1..4 and ice vanes are those of the request or Clear whose text EnrOut
// holds, and EnrOut holds one.
bool SameEnrouteEntries(const AppState& s, const std::array<std::string, 5>& boxes, bool extended);
