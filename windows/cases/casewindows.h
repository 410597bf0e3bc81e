#pragma once
// What the windows reach of the takeoff and landing windows: the one in use as a window, the
// takeoff case the landing window copies, the case the airport data window fills, the weight
// that weight and balance hands over (CaseWindows), and the colours and font scheme the
// display options hand them (CaseColours). Both hand values: each window fills its own
// controls. The application implements them and installs them at start; asking before it did
// is a programming error (std::logic_error).

#include "core/appstate.h"
#include "core/runway_condition.h"
#include "windows/ui/colors.h"

#include <QString>
#include <array>
#include <cstddef>
#include <optional>
#include <vector>

namespace ui {
class Form;
}

namespace cases {

// The texts of a case that the airport data window fills, in this order: field elevation,
// runway heading, length and slope, the airport line, the displaced threshold in feet of
// the runway end the length was written for (empty for none; CaseForm::endThreshold), and the
// designator of the runway end picked ("27"; empty when the case holds no pick, or boxes it
// wrote were changed since).
inline constexpr std::size_t kAirportTextCount = 7;
// The airport line before the pilot or the airport database fills it.
inline constexpr const char* AirportLinePrompt = "Airport Name, Location";
using AirportTexts = std::array<QString, kAirportTextCount>;

// The SID and obstacle requirement of a takeoff case, which goes with its runway: the values
// of its two check boxes (0 clear, 1 ticked, 2 greyed) and the texts of the items they show,
// SID gradient, SID altitude, obstacle height and obstacle distance, in that order.
struct RunwayRequirement {
    int sidBox = 0;
    int obstacleBox = 0;
    std::array<QString, 4> items;
};
inline constexpr item::Id RequirementItems[] = {item::SIDGradient, item::SIDAltitude, item::ObsHeight,
                                                 item::ObsDist};

// The weather of a case, which goes with its airport: the texts of the altimeter setting, the
// temperature, the wind direction and the wind speed, in that order.
inline constexpr item::Id WeatherItems[] = {item::Altimeter, item::OAT, item::WindDir, item::WindSpeed};
using WeatherTexts = std::array<QString, 4>;

// The items a takeoff case hands to a landing case with their texts: the airport's and the
// weather's.
constexpr bool HandedToLanding(const item::Traits& t)
{
    return t.frame == item::Frame::Airport || t.frame == item::Frame::Weather;
}

// What the landing window copies of a takeoff case: the texts of the items HandedToLanding
// and of the weight with its "Use" box, the anti-ice options, the runway-condition list's
// choice, the airport line and the displaced threshold of the runway end its length was
// written for.
struct TakeoffCaseCopy {
    std::array<QString, item::Count + 1> items;  // the items HandedToLanding; element 0 unused
    QString weight;
    bool weightUsed = false;
    bool antiIceOff = false;
    bool antiIceOn = false;
    runway::Condition runwayIndex = runway::NotChosen;
    QString airportLine;
    QString endThreshold;   // feet, "" for none, "unknown"
    QString runwayEnd;      // the designator of the end picked, "" for none (CaseForm::pickedRunwayEnd)
};

class CaseWindows {
public:
    virtual ~CaseWindows() = default;

    // The case window in use as a window (created if need be), for a dialog it opens to be
    // owned by and to enable again; nullptr when another window is in use.
    virtual ui::Form* caseWindowInUse() = 0;
    // Takeoff case `column` (1..3) as the takeoff window shows it.
    virtual TakeoffCaseCopy takeoffCase(int column) = 0;
    // For the airport data window: the texts of the case in use's case ColumnNo that it fills
    // (AirportTexts). None, and nothing written, when another window is in use or no case is shown.
    virtual std::optional<AirportTexts> airportCaseInUse() = 0;
    virtual void setAirportCaseInUse(const AirportTexts& texts) = 0;
    // The SID and obstacle requirement of that case; none, and nothing written, where the
    // window in use has none (the landing window) or no case is shown.
    virtual std::optional<RunwayRequirement> requirementInUse() = 0;
    virtual void setRequirementInUse(const RunwayRequirement& requirement) = 0;
    // The weather of that case; none, and nothing written, where no case is shown.
    virtual std::optional<WeatherTexts> weatherInUse() = 0;
    virtual void setWeatherInUse(const WeatherTexts& weather) = 0;
    // Weight and balance hands its weight to case window `to`, which puts it into the weight
    // box (item 15) of case ColumnNo itself. Returns what the box held, for putting it back;
    // nothing, and nothing written, when ColumnNo names no case.
    virtual std::optional<QString> handOverWeight(MainWindow to, const QString& weight) = 0;
    // An install replaced the airport database: every case holding a runway end of it is filled
    // again from the installed edition, or its length made unknown.
    virtual void editionInstalled() {}
    // A worksheet wrote a runway into case `column` of `window`: it is held against the installed
    // database as a start holds every case, so that it computes on the installed edition's runway
    // or on none.
    virtual void runwayOpened(MainWindow window, int column)
    {
        (void)window;
        (void)column;
    }
};

CaseWindows& caseWindows();
void setCaseWindows(CaseWindows* windows);

// A background and a text colour.
struct ColourPair {
    ui::Color back = 0;
    ui::Color fore = 0;
};

// What the display options hand the takeoff or the landing window (`which`, created if need
// be): colour pairs and the font scheme, which the window puts on its own controls. Input
// rows are the item rows of the three cases; a case's colour targets are the
// controls that carry its background and text colour.
class CaseColours {
public:
    virtual ~CaseColours() = default;

    // The input rows and their captions of the three cases.
    virtual void paintInputRows(MainWindow which, ColourPair pair) = 0;
    // The colour targets and both result boxes of the three cases.
    virtual void paintCases(MainWindow which, ColourPair pair) = 0;
    // The warning label, airport line and both result boxes of the three cases.
    virtual void paintTextBoxes(MainWindow which, ColourPair pair) = 0;
    // Every warning label with a caption takes its red or green again.
    virtual void keepWarningColours(MainWindow which) = 0;
    // The takeoff window exchanges background and text colour on its input rows and case 1.
    virtual void exchangeTakeoffColours() = 0;
    // The colour targets of case `column` (1..3) take the pair.
    virtual void paintCase(MainWindow which, int column, ColourPair pair) = 0;
    // The pairs the colour targets of case `column` have, in order; and the same given back.
    virtual std::vector<ColourPair> caseColours(MainWindow which, int column) = 0;
    virtual void restoreCaseColours(MainWindow which, int column, const std::vector<ColourPair>& pairs) = 0;
    // The case panel's pair of case `column`.
    virtual ColourPair casePanelColours(MainWindow which, int column) = 0;
    // The warning label of case `column`: green for the all-clear, red for anything else.
    virtual void colourWarning(MainWindow which, int column) = 0;
    // The bleed-air frame and options of takeoff case `column` take the pair.
    virtual void paintTakeoffBleedAir(int column, ColourPair pair) = 0;
    // The font scheme SchemeFont, with its sizes and layout.
    virtual void applyFontScheme(MainWindow which) = 0;
};

CaseColours& caseColours();
void setCaseColours(CaseColours* colours);

}  // namespace cases
