#pragma once
// The state of one run that every window reads and writes: identity texts, display state,
// the inputs and options of every case, the enroute inputs, the result texts, the fixed
// counts and the weight limits. One object, owned by the application (App()).
//
// Texts are UTF-8 in memory; the files hold them in Windows-1252.
// Arrays with elements 1..3 belong to cases 1..3; element 0 is never used.

#include "core/case_items.h"
#include "core/display_scheme.h"
#include "core/runway_condition.h"
#include "core/stations.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The program's four main windows; one of them is in use at a time.
enum class MainWindow { Takeoff, Landing, Enroute, WB };

using Per3 = std::array<double, 4>;
using Per3Int = std::array<int, 4>;
using Per3Text = std::array<std::string, 4>;

// The case a column number names: 1, 2 or 3; none for any other number. The one reading of a
// column as a case: a caller that must land on a case whatever the number says which one.
constexpr std::optional<int> CaseNumber(int column)
{
    return column >= 1 && column <= 3 ? std::optional<int>(column) : std::nullopt;
}

struct AppState {
    // Installation and identity
    std::string AppPath;
    std::string AppVersion;
    std::string AircraftIdent;
    std::string AircraftModel;
    std::array<std::string, 4> FormTitle{};

    // Run and display state
    bool SettingsFlag = false;
    bool ShowAgreement = false;
    int ColumnNo = 0;
    int ColumnIndex = 0;
    std::string FormInUse;  // as the settings file holds it: read through WindowInUse
    bool NightView = false;
    scheme::FontScheme SchemeFont = scheme::Original;
    scheme::FormOrientation SchemeForm{};  // none until the settings file is read
    std::array<std::int32_t, 4> ColumnBackColor{};
    std::array<std::int32_t, 4> ColumnForeColor{};
    int FormTop = 0;   // twips; any screen position
    int FormLeft = 0;
    int FormMinWidth = 0;
    int FormMinHeight = 0;
    double WBTransferWeight = 0;
    std::string ConfigName;
    bool SIDGradientPercent = false;
    std::string AirportSearchText;

    // Weight limits (set by Main only); the items of a case are item::Count
    double MaxRampWeight = 0;
    double MaxTOWeight = 0;
    double MaxLandWeight = 0;
    double MinTOWeight = 0;
    double MinLandWeight = 0;
    double MaxZFWeight = 0;

    // The inputs and options of the request whose results a case keeps (TOOutA for the
    // takeoff window, LandOutA for the landing window), taken by that request or by the
    // Clear that took its results away. The reports print these: the boxes and options as
    // they stand later, and what the other window stored for the same case number, belong to
    // no result the report prints.
    struct KeptRequest {
        item::Texts items{};  // the items as the checks left them
        bool sidTicked = false;
        bool obstacleTicked = false;
        bool sidPercent = false;       // the SID gradient was entered in percent
        bool useWeight = false;        // the takeoff "Use" box: the entered weight is used
        bool flapsUp = false;
        bool flapsApproach = false;
        bool antiIceOff = false;
        bool antiIceOn = false;
        bool antiIceAccumulation = false;
        bool bleedOff = false;
        bool bleedOn = false;
        bool vrefPlus10 = false;
        runway::Condition runwayCondition = runway::Dry;  // the runway condition it was read at
        std::string depth{};          // the depth box as read: contaminant depth (takeoff) or specific gravity (landing)
        std::string airportLine{};    // the case's airport line; empty when nothing filled it
        std::string runwayEnd{};      // the designator of the runway end picked for it ("27"), else empty
        std::string lengthNote{};     // beside a landing length: its displaced threshold ("DTHR 1810 ft"), else empty
        std::string warning{};  // what the request put on the case's warning label
        std::string details{};  // the details a "Please See Details" label sends the pilot to; else empty
        // What the window showed for the request, which it shows again when it is built anew
        // (a switch away and back) beside the same entries: the result boxes, whether box A
        // held a refused request's fault list, whether the landing label warned of a distance
        // past the runway (its own font), and the whole account the Details gave.
        std::string shownA{};
        std::string shownB{};
        bool faultList = false;
        bool distancePastRunway = false;
        std::string findings{};
        // Member by member: a member added above is compared wherever requests are.
        bool operator==(const KeptRequest&) const = default;
    };
    std::array<KeptRequest, 4> TORequestKept{};    // elements 1..3 for cases 1..3
    std::array<KeptRequest, 4> LandRequestKept{};

    // Options of the takeoff cases
    Per3Int TOFlaps{};      // 1 flaps up, 2 flaps approach
    Per3Int TOIceVanes{};   // 0 off, 1 on
    Per3Int TOBleed{};      // 0 off, 1 on
    std::array<runway::Condition, 4> TORwyCond{};  // the condition of case n's list
    Per3 TODepth{};                                // contaminant depth, in.
    Per3Int TOUseWeight{};  // 1 the entered weight is used

    // Options of the landing cases
    Per3Int LandVrefOpt{};  // 1 "Vref", 2 "Vref+10"
    Per3Int LandAntiIce{};  // 0 off, 1 on, 2 on with ice accumulation
    std::array<runway::Condition, 4> LandRwyCond{};
    Per3 LandSpGravity{};   // slush specific gravity

    // Enroute inputs
    double EnrouteAltitude = 0;
    double EnrouteOAT = 0;
    double EnrouteAltimeter = 0;
    int EnrouteIceVanes = 0;  // 0 retracted, 1 extended
    double EnrouteWeight = 0;
    double EnrouteCalcWeight = 0;  // lb: the weight the last accepted enroute request used
    int EnrouteCalcIceVanes = 0;   // the ice vanes of the request whose text EnrOut holds
    // Boxes 1..4 as the request or the Clear whose text EnrOut holds left them (the altimeter
    // as the checks rewrote it): a card prints that text only beside the same entries.
    std::array<std::string, 5> EnrouteCalcText{};
    // What the result box showed for them (empty: nothing since the start) and whether it was
    // a refused request's fault list: a switch away and back shows it again beside the same
    // entries.
    std::string EnrouteShownText;
    bool EnrouteFaultList = false;

    // Result texts A and B of each case
    Per3Text TOOutA{};
    Per3Text TOOutB{};
    Per3Text LandOutA{};
    Per3Text LandOutB{};
    std::string EnrOut;
    std::string SeatsBaggsText;

    // Weight and balance
    // A cabin always has the pilot's seat and one baggage area: a cabin whose file is missing
    // starts from these, so whatever its saves write is a file the next read accepts.
    int NumSeats = 1;
    int NumBaggs = 1;
    double FuelDensity = 0;
    double BOW = 0;
    double BOWarm = 0;
    std::array<double, MaxSeats + 1> SeatArm{};     // in, stations 1..NumSeats used
    std::array<double, MaxBaggs + 1> BaggArm{};
    std::array<double, MaxSeats + 1> SeatWeight{};  // lb
    std::array<double, MaxBaggs + 1> BaggWeight{};
    double TotalSeatWeight = 0;
    double TotalBaggWeight = 0;
    double WBFuel = 0;                     // ramp fuel, lb
    std::array<double, 3> WBFuelBurned{};  // element 1: taxi, element 2: trip, lb (0 unused, as the stations)
    std::array<double, MaxSeats + 1> TempSeatWeight{};  // station weights when the configuration
    std::array<double, MaxBaggs + 1> TempBaggWeight{};  // window was opened
    // A station weight box that held no number when the configuration window was opened
    // ("1:2"): its text, put back as it was; empty for a box read as a number.
    std::array<std::string, MaxSeats + 1> TempSeatText{};
    std::array<std::string, MaxBaggs + 1> TempBaggText{};
    // The weight (lb), CG and CG limits (in) of the ramp, takeoff, landing and zero-fuel states.
    double WBRampWeight = 0, WBTOWeight = 0, WBLandWeight = 0, WBZFWeight = 0;
    double WBRampCG = 0, WBTOCG = 0, WBLandCG = 0, WBZFCG = 0;
    double WBRampFwdLimit = 0, WBTOFwdLimit = 0, WBLandFwdLimit = 0, WBZFFwdLimit = 0;
    double WBRampAftLimit = 0, WBTOAftLimit = 0, WBLandAftLimit = 0, WBZFAftLimit = 0;

    // The boxes and check boxes of the takeoff, landing and enroute windows as the settings
    // file carries them between runs and windows: each window puts its controls here just
    // before a save and takes them back just after a load.
    std::array<item::Texts, 4> TOInputText{};    // [case][item]
    std::array<item::Texts, 4> LandInputText{};
    std::array<std::string, 4> TOAirportLine{};    // the airport line of case n
    std::array<std::string, 4> LandAirportLine{};
    // The displaced threshold (feet, "unknown" or none) of the runway end takeoff or landing
    // case n's runway was written for, and the figure it goes with (the takeoff case's heading,
    // the landing case's length): the landing window's note beside the length box, and what a
    // transfer or a worksheet hands on. Taken back only beside that figure; `noted` false where
    // no runway end was written into the case. Carried between windows; after a start the
    // airport database gives it again.
    struct EndThreshold {
        std::string displaced, figure;
        bool noted = false;
    };
    std::array<EndThreshold, 4> TOEndThreshold{};
    std::array<EndThreshold, 4> LandEndThreshold{};
    // The airport line of takeoff or landing case n and the runway figures (items 1, 2, 3 and 6)
    // written with it by a pick, a worksheet, a transfer or a Cancel that put them back: a
    // runway typed by hand over them takes that line off. Carried between windows, not between
    // runs; an empty line: none written so.
    struct RunwayOfLine {
        std::string line;
        std::array<std::string, 4> figures{};
    };
    std::array<RunwayOfLine, 4> TORunwayOfLine{};
    std::array<RunwayOfLine, 4> LandRunwayOfLine{};
    // The runway end a pick of the airport data window wrote into case n, with what it wrote
    // (field elevation, heading, length, slope, airport line): it names the case's runway only
    // while those hold what was written. Carried between windows, not between runs.
    struct PickedEnd {
        std::string designator;
        std::array<std::string, 5> written{};
    };
    std::array<PickedEnd, 4> TOPickedEnd{};
    std::array<PickedEnd, 4> LandPickedEnd{};
    std::array<std::string, 4> TODepthText{};      // the depth box of case n as typed
    std::array<std::string, 4> LandSpGravityText{};
    Per3Int TOCheckSID{};   // check-box values: 0 cleared, 1 ticked, 2 greyed
    Per3Int TOCheckObs{};
    std::array<std::string, 5> EnrouteText{};      // boxes 1..4 of the enroute window
    // The texts a save has told the pilot the settings file cannot keep whole, each told once.
    std::vector<std::string> TextsToldNotKept{};
};

// The run's one state object. Tests start from a fresh one with App() = AppState{}.
AppState& App();

// The window a name of the settings file stands for ("Takeoff", "Landing", "Enroute", "WB",
// exactly); none for any other text, which a hand-edited file may hold.
std::optional<MainWindow> WindowNamed(std::string_view name);
// The window FormInUse names, and FormInUse set to a window's name.
std::optional<MainWindow> WindowInUse(const AppState& s);
void SetWindowInUse(AppState& s, MainWindow w);
