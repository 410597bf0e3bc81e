#pragma once
// The length a runway enters a case with, whichever way it comes: a pick in the airport data
// window, Landing > Transfer Data From Takeoff Form, or an airport worksheet. A runway comes
// whole (the database's length, or the takeoff case's) with the displaced threshold of the end
// it is used from; a takeoff from that end has the whole runway, a landing on it only the
// runway beyond the threshold, and the note beside the landing case's length box says how
// that length was found.

#include "core/appstate.h"

#include <QString>

namespace cases {

// What a case's box holds for a figure the database does not give (a pick) or that cannot be
// found (a landing length), so that the box says so and Go asks the pilot for it.
inline constexpr const char* UnknownFigure = "unknown";

// What a case's length box holds for the runway `runwayLength` used from an end whose
// threshold is displaced `displacedFt` feet ("" for none, "unknown" where the end could not be
// found again after a start) in `window`: the whole runway for a takeoff; for a landing the
// runway less the threshold, and "unknown" (so that Go asks for it) when the threshold is
// unknown or not shorter than the runway, or the runway's length is not one number.
QString CaseLength(MainWindow window, const QString& runwayLength, const QString& displacedFt);

// The note beside a landing case's length box for a threshold displaced `displacedFt` feet
// (ICAO's abbreviation and the figure, on two lines in the narrow room beside the box; "unknown"
// in place of the figure for a threshold not known); empty for none.
QString DisplacedThresholdNote(const QString& displacedFt);

// A displaced threshold as a case keeps it: the figure in feet as the database or a worksheet
// gives it, "unknown" for one not known, "" when there is none or the text is no positive number.
QString DisplacedFigure(const QString& text);

}  // namespace cases
