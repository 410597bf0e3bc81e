#pragma once
// What the windows reach of the takeoff and landing windows: either one, the one in use, the
// takeoff case the landing window copies, the case the airport data window fills, and the
// weight that weight and balance hands over. The application implements it and installs it
// at start; asking before it did is a programming error (std::logic_error).

#include "core/appstate.h"
#include "core/runway_condition.h"

#include <QString>
#include <array>
#include <optional>

namespace cases {

class CaseForm;

// What the landing window copies of a takeoff case: the texts of input items 1 to 10 and
// of the weight (item 15) with its "Use" box, the anti-ice options, the runway-condition
// list's choice and the airport line.
struct TakeoffCaseCopy {
    std::array<QString, 11> items;  // elements 1..10
    QString weight;
    bool weightUsed = false;
    bool antiIceOff = false;
    bool antiIceOn = false;
    runway::Condition runwayIndex = runway::NotChosen;
    QString airportLine;
};

class CaseWindows {
public:
    virtual ~CaseWindows() = default;

    // The takeoff or the landing window (created if need be); `which` names one of the two.
    virtual CaseForm& caseWindow(MainWindow which) = 0;
    // The case window in use (created if need be); nullptr when another window is in use.
    virtual CaseForm* caseWindowInUse() = 0;
    // Takeoff case `column` (1..3) as the takeoff window shows it.
    virtual TakeoffCaseCopy takeoffCase(int column) = 0;
    // For the airport data window: the texts of the case in use's case ColumnNo that it fills
    // (field elevation, runway heading, length and slope, airport line), read and written in
    // that order. None, and nothing written, when another window is in use or no case is shown.
    virtual std::optional<std::array<QString, 5>> airportCaseInUse() = 0;
    virtual void setAirportCaseInUse(const std::array<QString, 5>& texts) = 0;
    // Weight and balance hands its weight to case window `to`, which puts it into the weight
    // box (item 15) of case ColumnNo itself. Returns what the box held, for putting it back;
    // nothing, and nothing written, when ColumnNo names no case.
    virtual std::optional<QString> handOverWeight(MainWindow to, const QString& weight) = 0;
};

CaseWindows& caseWindows();
void setCaseWindows(CaseWindows* windows);

}  // namespace cases
