#pragma once
// The weight-and-balance window: B.O.W., seat, baggage and fuel loading of the cabin
// configuration in use, the computation with its limit checks, the CG-envelope graph, the
// small and medium layouts with day and night colours, the menus with the window switches
// and the keyboard moves of the boxes.

#include "core/stations.h"
#include "reports/report_view.h"
#include "windows/weightbalance/graphitems.h"
#include "weightbalance/wb_files.h"
#include "weightbalance/wb_request.h"
#include "windows/ui/controlarray.h"
#include "windows/ui/controls.h"
#include "windows/ui/form.h"

#include <QMetaObject>
#include <QPointF>

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The heads of the graph's three legend lines (the first as the window has always spelt it).
inline constexpr const char* LegendTakeoff = "Takoff Weight        ";
inline constexpr const char* LegendLanding = "Landing Weight      ";
inline constexpr const char* LegendZeroFuel = "Zero Fuel Weight    ";

class FileWriteError;

namespace wbui {
// The mark the row held to the tailcone maximum carries in both weight-and-balance windows
// ("≤ 1000 lb", at most): shown in place, drawn at 4.5:1 or better on `back` in every scheme and
// view, hidden when `shown` is false. It lies above the controls it covers.
QString TailconeMarkText();
void ShowTailconeMark(ui::Label& mark, bool shown, double left, double top, double width, double height,
                      ui::Color back, ui::Color fore);
// What a screen reader adds to a box's name: the note of the limit its row carries, or
// nothing.
void DescribeTailconeRow(ui::Control& box, const QString& note);
}  // namespace wbui

class Form1WB : public ui::Form {
public:
    Form1WB();
    ~Form1WB() override;
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(int& cancel) override;

    // Loading, computation and limit checks.
    void CommandGo1_Click();
    void CommandClear1_Click();
    void Combo1_Click();
    void UpdateCombo1();
    void ResetView();
    void MnuTotalWeight_Click();
    QString Combo1Text() const;  // what the density list's text part shows

    // The CG-envelope graph in FrameCGenv1.
    static constexpr double GraphMinimumContrast = 3;
    void graphReadable();
    void DrawEnvelop1();
    void DrawWeightLines1();
    // The graph's scales, for the frame's current size (twips).
    double graphX(double cg) const;
    double graphY(double weight) const;
    // The height of one legend line in the scheme in use, on this screen (twips).
    double legendLineHeight() const;
    // Where a marker's loading lies in the frame (twips): the point the marker is placed on.
    static QPointF markerPoint(const wbui::AircraftPicture& marker);
    static QPointF markerPoint(const wbui::ShapeItem& marker);
    // Where a loading's marker is drawn (twips): on its CG and weight, or, where those lie
    // beyond the frame, just outside the envelope's edge towards them; `beyond` says which.
    QPointF markerPlace(double cg, double weight, double fwdLimit, double aftLimit, bool& beyond) const;

    // The configuration file of the configuration in use. The save tells whether the caller
    // may go on: false, after a message, when the file could not be written (the old file
    // and everything on the screen stay for another try). A file that was not read whole is
    // never written from the window: it is kept as it is and the save goes on.
    bool SaveCurrentSettings();
    // The same without saying a failure: what the pilot is to be told, or nothing when the
    // file was written (or is not the window's to write). `fileKept`, when given, receives
    // after a failure whether the file is known to be as it was; `code`, the failure's errno
    // value (0 when none is known).
    std::optional<QString> WriteCurrentSettings(bool* fileKept = nullptr, int* code = nullptr);
    // Why the configuration file cannot be written as the window holds it (a line its reader
    // would refuse, naming the box), or nothing: a step that would write it checks this first.
    std::optional<QString> CabinWriteRefusal() const;
    // Before another configuration is chosen: the loading of the cabin in use saved to its file;
    // false when the choice is not to go on.
    bool keepLoadingOfCabinLeft();
    void LoadCurrentSettings();
    // Why the cabin in use could not be read from its file.
    enum class CabinFault {
        None,
        Incomplete,  // not read whole: a line missing or unreadable, text past the last line,
                     // or a station count no window can show
        ReadError,   // the file is there but reading it failed
        Missing,     // no such file
        NoFileName,  // the configuration in use names no cabin file
    };
    // Every reader of the configuration file reads it here. A cabin whose file is missing or
    // was not read whole (or a configuration that names no file) is said once, and until the
    // file is read whole again, or written on purpose from the configuration window, no file
    // is written from the window and Go computes nothing. Nothing is returned when no file
    // name is formed or the file cannot be read at all.
    std::optional<wb::Lines> ReadCabinFile();
    bool CabinFileUnread() const { return m_cabinFault != CabinFault::None; }
    // The configuration window wrote the file whole from what the user entered.
    void CabinFileWritten() { m_cabinFault = CabinFault::None; }
    // The message of a file that is missing or was not read whole, and of a configuration that
    // names no file.
    // `cause` says for a file not read whole which line was at fault and why.
    static QString CabinUnreadMessage(const std::filesystem::path& path, CabinFault fault,
                                      const std::string& cause = {});
    static QString NoCabinFileMessage(const std::string& configName);
    // The message for the cabin in use; empty when its file was read whole.
    QString CabinFaultMessage() const;
    // The configuration file's lines as the window holds them; nothing when the window does not
    // write the file (no file named, or one not read whole).
    std::optional<wb::LineWriter> cabinFileLines() const;
    // The cabin file could not be saved: which file, and the system's reason (which also says
    // what the file holds when a write in place could not put its old bytes back).
    static QString CabinUnsavedMessage(const std::filesystem::path& path, const FileWriteError& failure);
    // The message of a Go whose arms and weights give moments beyond the range of numbers.
    static constexpr const char* NoCGMessage = wb::NoCGMessage;
    void SwitchWBtoNewTail();
    // The station weights and fuel of a cabin file, each in its box.
    void ShowStationLoads(const wb::CabinRecord& cabin);
    // The station weights and fuel as they were typed when the configuration window opened
    // (its reading of the file shows the file's loads there meanwhile), for the stations now
    // in use; a station added since starts at 0. A loaded station in use at the opening that
    // is no longer is emptied, and what is said of it returned (empty when none was).
    QString RestoreTypedLoads();
    // The program ends (from outside, or on an error it cannot go on from) while the
    // configuration window holds the typed loads aside: they go back in their boxes, as its
    // Cancel puts them back, so that the ending save keeps them and not the file's.
    void PutTypedLoadsBackForTheEnd();
    // The window active again with the keyboard in the first seat box, as after a Go: the
    // configuration window that disabled it has closed.
    void TakeKeyboardBack();
    // A cabin file just saved by the configuration window: its B.O.W., loads and station
    // names in this window's boxes, its arms and counts in use.
    void ShowSavedCabin(const wb::CabinRecord& cabin);
    // The station counts of a cabin file in use, and the window's rows for them.
    void TakeCabinCounts(const wb::CabinRecord& cabin);
    // The rows of the stations in use shown and the others hidden, the station frames sized
    // for them, the density list kept clear of them, and the page and scroll bar: what the
    // counts decide, done whenever they change, in every window state.
    void ArrangeStations();
    // Re-reads the cabin configuration in use, sets the caption and takes the window
    // position handed over by the window switched from, then lays the window out.
    void SameAsFormLoad();
    // SameAsFormLoad, unless the window is hidden and nothing it would show has changed since
    // the last: a settings load at every switch leaves a window the pilot does not see as it
    // was, rather than setting every control of it again.
    void SameAsFormLoadWhenChanged();
    // The cabin configuration `number` (1 to 4) ticked in the Configuration menu, the others
    // not, and named by `caption` above the loading.
    void ShowConfiguration(int number, const QString& caption);

    // Every text box of the window: the B.O.W. and its arm, the seats, the baggage, the fuel and
    // the weights found.
    std::vector<ui::TextBox*> boxes();
    // The box in the face that shows its whole text: the layout's, or its narrow cut.
    static void FitText(ui::TextBox& box);

    // Layouts, colours, scrolling.
    void MakeWBFormsSmall();
    void MakeWBFormsMedium();
    void UndoBlackWBcolors();
    void DoInvertWBcolors();
    void VScroll1_Change();

    // Menus.
    void SwitchToTakeoff();
    void SwitchToLanding();
    void SwitchToEnroute();
    void mnuWBconfig_Click();
    void mnuOptionsFormSizeLarge_Click();
    void mnuOptionsFormSmall_Click();

    // Window members.
    double TOWpercMAC = 0;
    double LDWpercMAC = 0;
    double ZFWpercMAC = 0;
    bool WBfresh = true;
    int WBResizing = 0;

    // Menu bar, in the order it shows.
    ui::Menu mnuFile{*this, "mnuFile", "&File"};
    ui::MenuItem MnuFileSaveOutput{mnuFile, "MnuFileSaveOutput", "Save Ou&tput / Print"};
    ui::MenuItem MnuFilePrint{mnuFile, "MnuFilePrint", "&Print"};
    ui::MenuItem MnuFileExit{mnuFile, "MnuFileExit", "E&xit"};
    ui::MenuItem mnuTakeoff{*this, "mnuTakeoff", "&Takeoff"};
    ui::MenuItem mnuLanding{*this, "mnuLanding", "&Landing"};
    ui::MenuItem mnuWBconfig{*this, "mnuWBconfig", "W&&B &Configuration"};
    ui::MenuItem mnuEnroute{*this, "mnuEnroute", "Enroute"};
    ui::MenuItem MnuTotalWeight{*this, "MnuTotalWeight", "Total &Weight"};
    ui::Menu mnuOptions{*this, "mnuOptions", "&Options"};
    ui::MenuItem mnuConfig1{mnuOptions, "mnuConfig1", "Passenger Configuration"};
    ui::MenuItem mnuConfig2{mnuOptions, "mnuConfig2", "Cargo Configuration"};
    ui::MenuItem mnuConfig3{mnuOptions, "mnuConfig3", "Ambulance Configuration"};
    ui::MenuItem mnuConfig4{mnuOptions, "mnuConfig4", "Other Configuration"};
    ui::MenuItem mnuOptionsFormSmall{mnuOptions, "mnuOptionsFormSmall", "Form Size - SMALL"};
    ui::MenuItem mnuOptionsFormSizeLarge{mnuOptions, "mnuOptionsFormSizeLarge", "Form Size - LARGER"};
    ui::MenuItem mnuOptionsNiteView{mnuOptions, "mnuOptionsNiteView", "NightView"};
    ui::MenuItem mnuOptionsDayView{mnuOptions, "mnuOptionsDayView", "DayView"};
    ui::Menu mnuHelp{*this, "mnuHelp", "&Help"};
    ui::MenuItem mnuHelpUsingWB{mnuHelp, "mnuHelpUsingWB", "&Main Help"};
    ui::MenuItem mnuHelpLicense{mnuHelp, "mnuHelpLicense", "&View License"};
    ui::MenuItem mnuHelpAbout{mnuHelp, "mnuHelpAbout", "&About This Software"};

    // The page that holds every control, and the scroll bar beside it.
    ui::Frame Frame1{*this, "Frame1"};
    wbui::VScrollBar VScroll1{*this, "VScroll1"};

    ui::Frame FrameCGenv1{Frame1, "FrameCGenv1", "CG - Envelope"};
    ui::Frame FrameBOW{Frame1, "FrameBOW", "B.O.W."};
    ui::Frame FrameLoad1{Frame1, "FrameLoad1", "Seat Loading"};
    ui::Frame FrameBags1{Frame1, "FrameBags1", "Baggage Loading"};
    ui::Frame FrameWeights1{Frame1, "FrameWeights1", "Weight:"};
    ui::Frame FrameFuel1{Frame1, "FrameFuel1", "Fuel (Pounds):"};
    ui::CommandButton CommandClear1{Frame1, "CommandClear1", "Cl&ear"};
    ui::CommandButton CommandGo1{Frame1, "CommandGo1", "&Go"};
    ui::CommandButton Command1{Frame1, "Command1", "<<"};
    ui::CommandButton Command2{Frame1, "Command2", ">>"};
    ui::Label LabelFuelD{Frame1, "LabelFuelD", "Fuel Density (Lb/Gal)"};
    ui::ComboBox Combo1{Frame1, "Combo1"};
    ui::Label LabelWhatConfig{Frame1, "LabelWhatConfig"};
    // The mark of the baggage row held to the tailcone maximum, at its label's right end.
    ui::Label LabelTailcone{FrameBags1, "LabelTailcone"};

    ui::Label LabelBOW{FrameBOW, "LabelBOW", "B.O.W.    (lb)"};
    ui::Label LabelBOWarm{FrameBOW, "LabelBOWarm", "B.O.W. Arm (in)"};
    ui::TextBox TextBOW{FrameBOW, "TextBOW"};
    ui::TextBox TextBOWarm{FrameBOW, "TextBOWarm"};

    ui::ControlArray<ui::Label> LabelSeat1{"LabelSeat1"};
    ui::ControlArray<ui::TextBox> TextSeat1{"TextSeat1"};
    ui::ControlArray<ui::Label> LabelBagg1{"LabelBagg1"};
    ui::ControlArray<ui::TextBox> TextBagg1{"TextBagg1"};

    ui::Label Label1{FrameWeights1, "Label1", "Takeoff Weight     (lb)"};
    ui::Label Label2{FrameWeights1, "Label2", "Landing Weight     (lb)"};
    ui::Label Label3{FrameWeights1, "Label3", "Zero Fuel Weight   (lb)"};
    ui::TextBox TextTOW{FrameWeights1, "TextTOW"};
    ui::TextBox TextLndW{FrameWeights1, "TextLndW"};
    ui::TextBox TextZFW{FrameWeights1, "TextZFW"};

    ui::Label LabelFuel1{FrameFuel1, "LabelFuel1", "Fuel - Ramp"};
    ui::Label LabelFuel2{FrameFuel1, "LabelFuel2", "Taxi Fuel Burned"};
    ui::Label LabelFuel3{FrameFuel1, "LabelFuel3", "Trip Fuel Burned"};
    ui::TextBox TextFuel1{FrameFuel1, "TextFuel1"};
    ui::TextBox TextFuel2{FrameFuel1, "TextFuel2"};
    ui::TextBox TextFuel3{FrameFuel1, "TextFuel3"};

    // The graph's elements.
    wbui::LineItem Line1{FrameCGenv1, "Line1"};
    wbui::LineItem Line2{FrameCGenv1, "Line2"};
    wbui::LineItem Line3{FrameCGenv1, "Line3"};
    wbui::LineItem Line4{FrameCGenv1, "Line4"};
    wbui::LineItem Line5{FrameCGenv1, "Line5"};
    wbui::LineItem Line6{FrameCGenv1, "Line6"};
    wbui::LineItem Line7{FrameCGenv1, "Line7"};
    wbui::LineItem Line8{FrameCGenv1, "Line8"};
    wbui::LineItem Line9{FrameCGenv1, "Line9"};
    wbui::LineItem LineMaxTOW{FrameCGenv1, "LineMaxTOW"};
    wbui::LineItem LineMLW{FrameCGenv1, "LineMLW"};
    wbui::LineItem LineMZW{FrameCGenv1, "LineMZW"};
    wbui::LineItem LineMaxRampW{FrameCGenv1, "LineMaxRampW"};
    wbui::LineItem LineBOW{FrameCGenv1, "LineBOW"};
    ui::Label LabelMTW{FrameCGenv1, "LabelMTW"};
    ui::Label LabelMLW{FrameCGenv1, "LabelMLW"};
    ui::Label LabelMZW{FrameCGenv1, "LabelMZW"};
    ui::Label LabelMRW{FrameCGenv1, "LabelMRW"};
    ui::Label LabelBOWgr{FrameCGenv1, "LabelBOWgr", "B.O.W."};
    wbui::AircraftPicture Image2{FrameCGenv1, "Image2"};
    wbui::ShapeItem Shape1{FrameCGenv1, "Shape1", wbui::ShapeItem::Circle};
    wbui::ShapeItem Shape2{FrameCGenv1, "Shape2", wbui::ShapeItem::Oval};
    wbui::AircraftPicture ImageTOWcopy{FrameCGenv1, "ImageTOWcopy"};
    wbui::ShapeItem ShapeLDWcopy{FrameCGenv1, "ShapeLDWcopy", wbui::ShapeItem::Circle};
    wbui::ShapeItem ShapeZFWcopy{FrameCGenv1, "ShapeZFWcopy", wbui::ShapeItem::Oval};
    ui::Label LabelLegend1{FrameCGenv1, "LabelLegend1"};
    ui::Label LabelLegend2{FrameCGenv1, "LabelLegend2"};
    ui::Label LabelLegend3{FrameCGenv1, "LabelLegend3"};
    ui::Label LabelWarning{FrameCGenv1, "LabelWarning", "Warning!"};
    // The marks of a marker drawn at the envelope's edge because its loading lies beyond the
    // frame: the CG it stands for (takeoff, landing, zero fuel).
    ui::Label LabelBeyondTO{FrameCGenv1, "LabelBeyondTO"};
    ui::Label LabelBeyondLand{FrameCGenv1, "LabelBeyondLand"};
    ui::Label LabelBeyondZF{FrameCGenv1, "LabelBeyondZF"};

    // Tips of the ramp-fuel label and box (the most fuel the tanks take at this density).
    QString fuelTip() const;

    // Whether the results in the shared state belong to the loading the window shows: a Go
    // computed it and since then no entry, density or cabin changed and no Clear or reset
    // replaced the results by the graph's marker start values. Only then are the weights
    // handed over and reported.
    bool LoadingComputed() const;
    // The results kept judged against every limit of the cabin shown; it stands for the
    // loading shown only while LoadingComputed().
    wb::Verdict LoadingVerdict() const;
    // Why the loading shown has no results, as a switch that hands nothing over says it;
    // nothing while LoadingComputed().
    std::optional<std::string> WhyNotComputed() const;
    // Where the cabin shown holds the tailcone maximum: its station, the row as the window
    // shows it, and whether the rows shown moved it.
    wb::TailconePlace TailconeShown() const;
    // The loading the window shows, as a card prints it: the stations in use with their
    // captions, the fuel lines, whether it was computed and whether the warning shows.
    reports::WeightBalanceView shownView() const;

private:
    // The entries a Go computes from, as the window shows them.
    std::vector<QString> loadingShown() const;
    // The loading of the last successful Go; none after loading, Clear and reset.
    std::optional<std::vector<QString>> m_computedLoading;
    // What took the last results away (or that there were none), while m_computedLoading is
    // none.
    enum class ResultsGone { NotComputed, Refused, Cleared, DensityChanged, CabinRead };
    ResultsGone m_resultsGone = ResultsGone::NotComputed;
    void resultsGone(ResultsGone why);
    // The cabin whose loads (B.O.W., arm, station weights, fuel) the boxes hold; none while they
    // hold the values of the window's load.
    std::optional<std::string> m_loadsOf;
    bool loadsOfAnotherCabin() const;
    // A cabin file read into a record, then shown and taken into the shared state.
    void showCabinLoads(const wb::CabinRecord& cabin);
    void showStationNames(const wb::CabinRecord& cabin);
    void takeArms(const wb::CabinRecord& cabin);
    // Names, arms, counts and, for another cabin, loads of a cabin file.
    void takeCabin(const wb::CabinRecord& cabin);
    // The fuel boxes as typed when the configuration window opened, put back when it closes.
    std::optional<std::array<QString, 3>> m_typedFuel;
    // The seat and baggage counts in use when the configuration window opened.
    std::optional<std::pair<int, int>> m_countsAtOpening;

    // What the last set-up (SameAsFormLoad, or the load itself where it read the cabin's
    // loads) read and showed: the cabin file, the shared values it reads and sets, the
    // caption, the place and the font scheme.
    struct LoadedFrom {
        std::optional<std::string> file, bytes;
        std::string configName, title;
        int left = 0, top = 0, state = 0, schemeFont = 0, numSeats = 0, numBaggs = 0;
        std::array<double, MaxSeats + 1> seatArm{};
        std::array<double, MaxBaggs + 1> baggArm{};
        bool configWindowLoaded = false;
        bool operator==(const LoadedFrom&) const = default;
    };
    LoadedFrom loadedFromNow() const;
    std::optional<LoadedFrom> m_loadedFrom;

    CabinFault m_cabinFault = CabinFault::None;
    std::string m_cabinFaultCause;  // of a file not read whole: its first line at fault and why
    // A reading of the cabin file that the configuration window, created by this window's
    // re-reading, takes instead of reading the file again.
    std::optional<std::optional<wb::Lines>> m_heldReading;
    // Set while SameAsFormLoad runs: the reading stays held past the new tail's reading.
    bool m_keepReadingForSetUp = false;

    // Arm lines of the configuration file that are not one number ("129,5"), by station: no
    // arm is taken from them, Go refuses a station in use that has one, and the file keeps
    // the text when it is written again.
    std::array<std::optional<std::string>, MaxSeats + 1> m_unreadSeatArm;
    std::array<std::optional<std::string>, MaxBaggs + 1> m_unreadBaggArm;

    void setFuelTips();
    // The weight boxes, their marks, the warning and the legends for the loading on screen:
    // the results of its Go, or no figures at all when it was not computed.
    void showResultsOfLoading();
    void showComputedResults();  // the weight boxes and marks of the results kept
    void writeLegends();
    void showMarkers();
    void placeBOWLine();
    // The Go: the boxes read into an entry, the request, the outcome shown.
    void runGo();
    wb::GoEntry goEntry() const;
    wb::StationEntry stationEntry() const;
    void showStationEntry(const wb::StationEntry& entry);
    // A message and where the focus goes after it.
    void say(const wb::Said& said);
    // The weight boxes and legends in the normal text colour.
    void clearMarks();
    void markerStartValues(double cg, double landingWeight);
    void layout(bool medium);
    // The steps of a layout, in order.
    void sizeWindowAndPage(bool medium);
    void placeStationRows(bool medium);
    void placeBOWAndButtons(bool medium);
    void placeWeightsAndFuel(bool medium);
    void setLayoutFonts(bool medium);
    void sizeStationFrames();
    void placeDensityList();
    void pageHeightAndScrollBar();
    // A control inside the page that takes the focus is scrolled into view.
    void scrollIntoView(QWidget* focused);
    bool m_mediumLayout = true;  // the layout last applied
    double m_pageFloor = 0;      // the least page height the last layout left (twips)
    bool m_scrollingToFocus = false;
    // The watch on the application's focus, ended before the controls it reaches go.
    QMetaObject::Connection m_focusWatch;
    void applyColours(bool night);
    void markResults();
    // The row held to the tailcone maximum marked as it shows, in the view in force.
    void markTailconeRow();
    void setFormWidth(double twips);
    void setFormHeight(double twips);
    void wireKeys();
    void wireMenus();
    // The steps of the constructor, in order.
    void loadStationRows();
    void setTabOrder();
    void setUpBoxes();
    void placeButtonsAndLabels();
    void setUpGraph();
    void setUpDensityList();
    void wireHandlers();
    void watchEntries();
};

