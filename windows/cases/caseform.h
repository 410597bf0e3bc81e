#pragma once
// The form both case windows are. The takeoff and the landing window each hold three
// independent cases, shown one at a time in borderless frames, with the same input rows,
// runway-condition list, airport line, result boxes, warning label and buttons under names
// that carry the case number. This class does what is the same in both, in files named by
// part: building the cases and reaching their controls (caseform.cpp); the set-up on load
// and re-entry, paging and which controls each case shows (caseform_setup.cpp); what a
// request reads and shows (caseform_request.cpp); the kept result, Clear and its restore
// (caseform_kept.cpp); the hand-over to and from other windows and the closing rule
// (caseform_handover.cpp); what the application's procedures hand it (caseform_shown.cpp);
// the font schemes, sizes, layout and colour commands (caseform_presentation.cpp). Each
// window declares its own controls (their creation order is the tab order unless the window
// sets its own) and keeps what is its own: its configuration block, its checks, request,
// entry table and texts.

#include "core/appstate.h"
#include "core/runway_condition.h"
#include "performance/kernel/engine.h"
#include "requests/caseoutcome.h"
#include "windows/cases/casedetails.h"
#include "windows/cases/casemenus.h"
#include "windows/cases/casewindows.h"
#include "windows/cases/entrycontrols.h"
#include "windows/ui/entrywatch.h"
#include "windows/presentation/case_rows.h"
#include "windows/presentation/landscape.h"
#include "windows/presentation/schemes.h"
#include "windows/ui/controlarray.h"
#include "windows/ui/controls.h"
#include "windows/ui/form.h"
#include "windows/ui/navigator.h"

#include <QString>
#include <array>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The controls both windows give a case, by role, as a window's description of case N names
// them (see Form1T's and Form1L's): the case frame Frame<F> with its weather frame Frame<F>WX
// (F = N - 1), the paging buttons Command<PREV> and Command<NEXT> (two to a case), the frames,
// result boxes and warning label with the suffix S (none in case 1), the rest with N.
#define TAVRIN_CASE_ROLES(c, N, S, F, PREV, NEXT) \
    c.caseFrame = &Frame##F;                      \
    c.previous = &Command##PREV;                  \
    c.next = &Command##NEXT;                      \
    c.ident = &LabelIdent##N;                     \
    c.clear = &CommandClear##N;                   \
    c.airportFrame = &FrameAirportInfo##S;        \
    c.weatherFrame = &Frame##F##WX;               \
    c.sidFrame = &FrameSID##S;                    \
    c.configFrame = &FrameACconfig##S;            \
    c.runwayFrame = &FrameRWYcondition##S;        \
    c.runwayList = &Combo##N;                     \
    c.depthBox = &TextDepth##N;                   \
    c.unitLabel = &LabelInches##N;                \
    c.resultA = &TextOutputA##S;                  \
    c.resultB = &TextOutputB##S;                  \
    c.warning = &LabelWarning##S;                 \
    c.go = &CommandGo##N

namespace cases {

// The rows of input controls of a case: one per item, and a spare row after them.
using presentation::RowCount;

// What tells the two windows apart as plain values.
struct CaseFormTraits {
    MainWindow window;
    const char* designCaption;     // the window caption until a case is shown: "Takeoff"
    const char* captionHead;       // the window caption before the case number: "Takeoff - "
    const char* resultHead;        // result box A before any result: "TAKEOFF - "
    bool resultBoxesFillWidth;     // the resize handler widens the result boxes with the frame
};

class CaseForm : public ui::Form {
public:
    // The whole lines of its font a result box shows at least, on any screen: enough for the
    // header and the weight and field length beside the pressure altitude, wind and V1, VR, V2,
    // so that an all-clear never stands beside figures that cannot be read.
    static constexpr int ResultLinesShown = 6;

    void Form_Load() override;
    void Form_Resize() override;
    // A Restore (or any return to the normal state) gives the window the size its scheme
    // gives, where a scheme was applied while it was maximized.
    void Form_StateChange(int previousState) override;
    // Closing the last main window ends the program, as File > Exit does: the settings, which
    // carry the cases to the next start, are saved first.
    void Form_Unload(int& cancel) override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

    // ---- Control arrays: a label and a box for each row of a case, each in the frame the
    // row model gives it (windows/presentation/case_rows.h).
    ui::ControlArray<ui::TextBox> Text1{"Text1"};
    ui::ControlArray<ui::TextBox> Text2{"Text2"};
    ui::ControlArray<ui::TextBox> Text3{"Text3"};
    ui::ControlArray<ui::Label> Label1{"Label1"};
    ui::ControlArray<ui::Label> Label2{"Label2"};
    ui::ControlArray<ui::Label> Label3{"Label3"};
    ui::ControlArray<ui::TextBox> TextInfo{"TextInfo"};         // airport line of case n
    ui::ControlArray<ui::CheckBox> CheckWeight{"CheckWeight"};  // "Use" box of case n
    // Two option buttons per runway-condition frame, hidden and never shown.
    ui::ControlArray<ui::OptionButton> OptionCntam1{"OptionCntam1"};
    ui::ControlArray<ui::OptionButton> OptionCntam2{"OptionCntam2"};
    ui::ControlArray<ui::OptionButton> OptionCntam3{"OptionCntam3"};

    // ---- Set-up and captions
    void SameAsFormLoad();
    virtual void LabelNames() = 0;
    void SetLabelIdent();
    void UpdateCombo1();
    void UpdateCombo2();
    void UpdateCombo3();

    // ---- Buttons of a case
    virtual void CommandGo_Click(int column) = 0;
    void CommandClear_Click(int column);
    // Case n's label, result boxes and Details account go, and what it keeps for the reports
    // says it has no result, as Clear leaves them; its entries stay as they are.
    void takeResultsOff(int column);
    // Each case that keeps a result shows it again as the window showed it (label, result
    // boxes, Details) when its entries are those the result was computed from, as on a window
    // built anew after a switch; a result kept for other entries is taken off.
    void showKeptResults();
    // Every case's kept result is taken off the window and the reports (a configuration chosen).
    void takeKeptResultsOff();
    void PageButton_Click(ui::CommandButton& button);

    // ---- Presentation: font schemes, sizes, fonts, landscape layout, colour commands
    void DoSchemeFont();
    virtual void MakeFormsSmall() = 0;
    virtual void MakeFormsMedium() = 0;
    virtual void MakeFormsLarge() = 0;
    void AdjustTOfonts(const QString& MyFontName, int MyFontSize, bool MyFontBold);
    void AdjustTOboxesLandScape(presentation::LayoutParams& p);
    void AdjustTOboxesLandScape2(presentation::LayoutParams& p);
    void AdjustTOboxesLandScape3(presentation::LayoutParams& p);
    void AdjustTOboxesPortrait(presentation::LayoutParams& p);
    void mnuOptionsSelectColor_Click();
    void mnuOptionsResetColor_Click();
    void mnuFontsInvert_Click();

    // Setting the window's outer size runs the resize handler at once, nested.
    void setFormWidth(double twips);
    void setFormHeight(double twips);

    // ---- The controls of case n (1..3) by role.
    ui::Frame& caseFrame(int column);
    ui::ControlArray<ui::TextBox>& inputs(int column);
    ui::ControlArray<ui::Label>& labels(int column);
    ui::ComboBox& runwayList(int column);
    ui::TextBox& depthBox(int column);   // contaminant depth (takeoff) or specific gravity (landing)
    ui::Label& unitLabel(int column);    // the depth box's label
    ui::TextBox& resultBoxA(int column);
    ui::TextBox& resultBoxB(int column);
    ui::Label& warningLabel(int column);
    ui::Label& identLabel(int column);
    ui::CommandButton& goButton(int column);
    ui::CommandButton& clearButton(int column);
    ui::CommandButton& previousButton(int column);  // "<<"
    ui::CommandButton& nextButton(int column);      // ">>"
    ui::ControlArray<ui::OptionButton>& hiddenOptions(int column);
    presentation::CaseControls caseControls(int column);
    // The controls that carry the case's background and text colour, in colouring order.
    virtual std::vector<ui::Control*> caseColorTargets(int column) = 0;
    // The warning label's text colour: green for "Weight Not Limited!", red for any other
    // caption, whatever the case's text colour.
    void colourWarning(int column);
    // Empties the warning label of case n: its border is drawn in the text colour, and a green
    // one round an empty label would still read as the all-clear of a result now gone.
    void emptyWarning(int column);
    // The flaps, anti-ice and bleed-air controls of case n on the takeoff window; the landing
    // window has none of them (all null).
    virtual presentation::TakeoffConfigControls takeoffConfigControls(int column)
    {
        (void)column;
        return {};
    }
    // The controls of case n in the order Tab goes through them, input item 1 first.
    virtual std::vector<ui::Control*> caseTabOrder(int column) = 0;

    // ---- Details: the Details menu; the account of case n, the case named and what its last
    // computed request found; the results of every case set back to their headers (the set-up,
    // a configuration applied, which every switch does), whose findings go with them.
    void mnuDetails_Click();
    std::string detailsText(int column) const;
    void resultsReset();

    // ---- What other windows hand over to this window or read of it, through CaseWindows: the
    // window's boxes stay its own.
    // The weight handed over from weight and balance, put into the weight box (item 15) of case
    // ColumnNo; returns what the box held. Nothing, and nothing written, for another case number.
    std::optional<QString> TakeHandedOverWeight(const QString& weight);
    // The airport data of case n (cases::AirportTexts), read and written in that order.
    cases::AirportTexts AirportTexts(int column);
    void ShowAirportTexts(int column, const cases::AirportTexts& texts);
    // The displaced threshold (feet, "" for none, "unknown") of the runway end case n's runway
    // was written for by a pick, a transfer, a worksheet or a start that found the end again
    // (cases::CaseLength). A takeoff case keeps it while its heading box holds that end's
    // heading, a length typed over the pick included, since the threshold is the end's: with
    // another heading it is unknown, as the runway no longer is that end. A landing case's length
    // is the distance beyond it: it stays only while the length box holds the length written,
    // and an edit of the length takes it off. Clear and a case never written take it off. The
    // landing window says it in the note beside the length box; the takeoff window hands it on
    // with the whole runway to a transfer and a worksheet. A window built anew after a switch
    // has it again (storeEndThresholds, fillEndThresholds); after a restart the start finds the
    // end again in the airport database (FindPickedEndsAgain).
    QString endThreshold(int column);
    void keepEndThreshold(int column, const QString& displacedFt);
    // The note beside case n's length box; none in a window without one (takeoff).
    virtual ui::Label* lengthNote(int column)
    {
        (void)column;
        return nullptr;
    }
    // The runway of case n written whole by `write` (a pick, a worksheet, a transfer): the
    // airport line and runway figures it leaves belong together, so that a runway figure typed
    // by hand over them takes the line off (and typed back, puts it back); a takeoff length typed
    // alone keeps it, as it still names the end whose threshold the case hands on.
    void writeRunway(int column, const std::function<void()>& write);
    // The airport line and runway figures case n shows now belong together (writeRunway's end).
    void keepRunwayOfLine(int column);
    // The designator of the runway end a pick, a transfer of one or a start that found the end
    // again wrote into case n, while the boxes and the airport line it wrote hold what it wrote;
    // empty otherwise.
    QString pickedRunwayEnd(int column);
    // The end a pick wrote into takeoff case n this run, where a length has been typed over the
    // pick since and the other figures are still the end's: its airport line and designator, so
    // that an install can keep the threshold the case hands on the installed edition's. None
    // otherwise (the landing window's typed length is the pilot's own distance).
    struct EndUnderTypedLength {
        QString airportLine;
        QString designator;
    };
    std::optional<EndUnderTypedLength> endUnderTypedLength(int column);
    // Case n's length note as one line ("DTHR 1810 ft"); empty when none stands.
    std::string lengthNoteLine(int column);
    // The designator of the runway end a transfer handed on with the runway it wrote into case n,
    // kept as a pick's is, while the boxes and the airport line hold what was written.
    void keepPickedEnd(int column, const QString& designator);
    // The picks of the three cases, kept in the state across a switch and taken back.
    void storePickedEnds();
    void loadPickedEnds();

    // ---- What the application's procedures hand over: the window shows the value itself.
    // The cabin configuration `number` (1 to 4) ticked in the Configuration menu, the others not.
    void ShowConfiguration(int number);
    // Result box A of case n shows headers[n - 1]; box B and the warning label are emptied.
    void ShowResultHeaders(const std::array<QString, 3>& headers);
    // The identification label of every case.
    void ShowIdent(const QString& ident);

    // Case n's boxes and options as shown now, in the form its requests keep them: what its
    // card prints, and compares with the request whose results it would print.
    // Each window reads its own entry through its table and hands it to requestShown.
    virtual AppState::KeptRequest shownRequest(int column) = 0;
    // The controls the window's table of case n's entry names, which the entry watch watches.
    virtual std::vector<ui::Control*> watchedControls(int column) = 0;

    // ---- The colours the display options hand over (CaseColours), on this window's controls.
    void paintInputRows(ColourPair pair);
    void paintCases(ColourPair pair);
    void paintTextBoxes(ColourPair pair);
    void keepWarningColours();
    // Result box A of every case showing a fault list in the fault list's colour.
    void keepFaultListsRed();
    // Background and text colour change places on the input rows and on case 1's colour
    // targets and result boxes; the takeoff window's exchange (its configuration block included).
    void exchangeColours();
    void paintCase(int column, ColourPair pair);
    std::vector<ColourPair> caseColours(int column);
    void restoreCaseColours(int column, const std::vector<ColourPair>& pairs);
    ColourPair casePanelColours(int column);
    // The bleed-air frame and options of case n; the landing window has none.
    void paintBleedAir(int column, ColourPair pair);

protected:
    // Case 1..3 at 0..2 of the per-case arrays; a column that names no case is case 3, as it always was.
    static std::size_t caseIndex(int column) { return static_cast<std::size_t>(CaseNumber(column).value_or(3) - 1); }
    CaseForm(const QString& name, const CaseFormTraits& traits);

    // Takes the controls of the three cases, case 1 first, from the window's description of a
    // case: those both windows have by role (controls()) and the anti-ice frame with its
    // first two options (config()).
    template <class... Case>
    void adoptCaseControls(Case&... cases);
    // What both windows build alike in case n: its rows and arrays in their frames, and the
    // fonts and sizes of its frames, buttons, list, boxes and labels.
    void buildCase(int column);
    // The window's tab order: case 1, then case 2, then case 3, each by caseTabOrder.
    void setCaseTabOrder();
    // Places case n in a frame of the given size as the Original scheme lays it out.
    void layOutDesign(int column, double frameWidth, double frameHeight);
    // The Go, Clear and paging buttons, the keys of the input rows and depth boxes, the
    // runway-condition lists, what the depth boxes store, and the menu entries both windows
    // have; `self` is this window for the navigator and names it in use for the reports.
    void installCaseBehaviour(CaseMenuBar& f, MainWindow self);

    runway::Condition& storedRunwayCondition(int column);
    // The runway condition a request of case n is computed for: the one the case keeps, which
    // its list shows.
    runway::Condition runwayCondition(int column);
    double& storedDepthBoxValue(int column);
    // Result box A of a case that shows no results ("TAKEOFF - n, For  ident" and two line ends).
    QString emptyResultText(int column) const;
    void showCaseFrame(int column);
    void resultBoxesBlackOnWhite(int column);
    // The input rows and result boxes of a case in the window colour with black text.
    void boxesInWindowColours(int column);
    // The three case frames at the window's top left, as large as the window.
    void coverWindowWithFrames();
    // The size routines: whether the scheme is one of `schemes` in the landscape layout, and
    // a window size with its minimum.
    bool schemeInLandscape(std::initializer_list<scheme::FontScheme> schemes) const;
    void setSizeAndMinimum(double width, double height, int minWidth, int minHeight);
    // A size routine stores the window's minimum size here: in the shared state, and as this
    // window's own, the one its resize handling keeps (the shared one is also written by the
    // other main windows' layouts).
    void storeMinWidth(int twips);
    void storeMinHeight(int twips);
    // Whether a size routine leaves the window as it is because it is maximized; the scheme
    // is then applied again when the window is restored.
    bool sizeDeferredWhileMaximized();
    // Every case shows the controls its request reads and no others: the depth or gravity box
    // with its label where the case's runway condition reads it, and the rows its own choices
    // open. Decided from what the case holds, never from which handler ran last, so it runs
    // at the end of every set-up and fill and after every choice that changes it.
    void showWhatCasesRead();
    // A box that cannot take the focus (disabled or hidden) leaves it where it is; item 0 is
    // the case's Go button.
    void moveFocus(int column, int item);
    // The captions of the rows of every case; the SID gradient's row takes `sidGradientCaption`.
    void captionInputRows(const QString& sidGradientCaption);
    // The airport line of case n before the pilot or the airport database fills it.
    void promptAirportLine(int column);
    // The airport line of case n as a request keeps it: empty while it shows the prompt.
    std::string airportLineOf(int column);
    // The table of case n's entry with what both windows' entries read: every item, the
    // runway condition the case keeps (its list is watched) and the airport line.
    template <class Entry>
    EntryControls<Entry> entryTableOf(int column);
    // The anti-ice frame of every case and its "Off" and "On" options.
    void captionAntiIce(const QString& frameCaption);

    // What case n's last request found, kept with the results it shows; empty when it computed
    // nothing. An open details window on this window's case follows.
    void keepDetails(int column, const std::string& findings);
    // The focus after a Go of case n: in the first box its fault list names (a box that cannot
    // take the focus passes it on to the next one named), else in the first box of the case,
    // so that the correction typed for what the list names goes into that box.
    void focusAfterGo(int column);
    // The case shown changed: the open views of it follow.
    void shownCaseChanged();

    // Runs a request of the entry read of case `entry.column`: empties its result boxes, lets
    // `request` check and compute, writes the rows back as the checks left them and shows the
    // result boxes. The window then shows its label.
    template <class Entry, class Outcome, class Calculator>
    Outcome runRequest(Entry& entry, Outcome (*request)(Entry&, AppState&, perf::Engine&, const Calculator&),
                       const Calculator& calc);
    // The request a window's `entry` of case `entry.column`, as read, stands for, by the
    // RequestOf of the entry's own request code.
    template <class Entry>
    AppState::KeptRequest requestShown(Entry entry);

    // The kept thresholds of the three cases into the shared state before a switch, and back
    // beside the lengths they were kept with after one (the lengths filled first).
    void storeEndThresholds();
    void fillEndThresholds();

    // While it lives, the window writes its own entries (set-up, settings, a Go's rewrites,
    // Clear): no result is taken off for them.
    ui::EntryWatch::Refresh refreshingEntries() { return ui::EntryWatch::Refresh(m_entries); }

    // The switch to another main window, run by the navigator. Nothing of this window may be
    // touched after it.
    void handOver(MainWindow target);

    static ui::FontSpec msSansSerif(double size, bool bold);

    // ---- What each window does its own way.
    // The rows of case n a window shows or hides by the case's own choices (the takeoff
    // window's SID and obstacle rows by their ticks); the depth box is CaseForm's.
    virtual void showRowsCaseReads(int column) { (void)column; }
    // Set-up in day view: the case colours, warning labels and airport lines.
    virtual void showDayColoursOnLoad(bool reinitialise) = 0;
    // Paging to case n in day view.
    virtual void showPagedDayColours(int column) = 0;
    virtual void afterPaging(int column) { (void)column; }
    virtual void afterSetUp(bool reinitialise) { (void)reinitialise; }
    // The warning label of case n shows the kept request's warning again: what a window adds
    // to its caption and colour (the landing window's font).
    virtual void showKeptWarning(int column, const AppState::KeptRequest& kept)
    {
        (void)column;
        (void)kept;
    }
    // A scheme sets every case's fonts: a warning showing a kept request's text takes the
    // font that request gave it again (after paging and the options dialog too).
    void keptWarningFontsAgain();
    // The options Clear resets in case n.
    virtual void clearOptions(int column) = 0;
    // Where `key` (KeyCodeUp, KeyCodeDown or KeyEnter) moves the focus from item i of case n.
    virtual int itemAfterKey(int column, int item, int key) = 0;
    virtual void setCaseFonts(int column, const presentation::CaseFont& font) = 0;
    virtual void layOutConfigBlock(const presentation::CaseControls& c, int column, int delta,
                                   scheme::FontScheme schemeFont) = 0;
    // Besides the input rows and result boxes, what Reset to Original Color gives the original colours.
    virtual std::vector<ui::Control*> originalColourTargets(int column) = 0;
    // Invert: case 1's configuration block.
    virtual void invertConfigBlock() = 0;

private:
    void setUp(bool reinitialise);
    void placeClearButton(int column);
    void hideSpareRows(int column);
    void showDepthBox(int column, bool shown);
    void runwayConditionChosen(int column);
    void fillRunwayList(int column);
    void showResultBoxes(int column, const item::Texts& items, const CaseOutcome& o);
    // Box A of case n in the colour of results: a header is never a fault list's red.
    void resultHeaderColour(int column);
    void applyScheme(scheme::FontScheme s);
    void applyFontMenu(scheme::FontScheme code);
    void runSizeRoutine(presentation::SizeRoutine r);
    void layOutShownCase(presentation::LayoutParams& p);
    // Case n laid out for the scheme in use, or for `in`.
    void layOutCase(int column, presentation::LayoutParams& p);
    void layOutCase(int column, presentation::LayoutParams& p, const presentation::LayoutInputs& in);
    void fitResultBoxes();
    void keepResultLinesReadable();
    void fitResultLines();
    // The load handler has run: the result boxes hold the fonts the window shows.
    bool m_loaded = false;
    // The width a control reaching the case frame's right edge was given by its layout, and the
    // width a page scroll bar narrowed it to, so that a wider window gives the layout's width
    // back; by case, then by control as keepResultLinesReadable lists them.
    struct GivenWay {
        double wanted = 0;
        double narrowed = -100;
    };
    static constexpr int RightEdgeControls = 4;
    std::array<std::array<GivenWay, RightEdgeControls>, 4> m_givenWay{};
    void installCaseHandlers();
    void watchEntries();
    // A one-line box shows the start of its text while the pilot is not in it.
    static void ShowLineStart(ui::TextBox& line);
    void entryChanged(int column);
    // The airport line and runway figures of case n last written together.
    AppState::RunwayOfLine& runwayOfLine(int column);
    // A runway figure of case n changed: typed by hand away from the runway its airport line
    // was written with, the line no longer names it and is taken off; typed back, it returns.
    void runwayFigureChanged(int column);
    static void exitProgram();
    static void chooseConfiguration(int number);
    static void showLicence();
    static void showAbout();

    // The anti-ice frame and its first two options, which both windows name alike.
    struct AntiIceControls {
        ui::Frame* frame = nullptr;
        ui::OptionButton* off = nullptr;
        ui::OptionButton* on = nullptr;
    };

    CaseFormTraits m_traits;
    std::array<QString, 3> m_endThreshold{};  // each case's kept threshold (endThreshold)
    // The figure it was kept with (the takeoff heading, the landing length); none where no
    // runway end was written into the case.
    std::array<std::optional<QString>, 3> m_notedFigure{};
    // The item whose figure a kept threshold goes with in this window.
    int thresholdFigureItem() const;
    // Case n's kept threshold taken off (Clear, a landing length edited).
    void forgetEndThreshold(int column);
    int m_writingRunway = 0;   // a writeRunway runs
    // The runway end each case's last pick wrote, and the five texts it wrote (AirportTexts
    // 0 to 4).
    struct PickedEnd {
        QString designator;
        std::array<QString, 5> written{};
    };
    std::array<PickedEnd, 3> m_pickedEnd{};
    int m_minWidth = 0;   // this window's minimum size, twips
    int m_minHeight = 0;
    bool m_sizeOwed = false;
    CaseDetails m_details;
    ui::EntryWatch m_entries{[this](int column) { entryChanged(column); }};
    std::array<presentation::CaseControls, 3> m_cases{};
    std::array<AntiIceControls, 3> m_antiIce{};
    MainWindow m_self = MainWindow::Takeoff;
    CaseMenuBar* m_menus = nullptr;
    ui::MenuItem* m_selectColour = nullptr;
};

template <class... Case>
void CaseForm::adoptCaseControls(Case&... cases)
{
    static_assert(sizeof...(Case) == 3, "a case window holds three cases");
    std::size_t i = 0;
    ((m_cases[i] = cases.controls(),
      m_antiIce[i] = {cases.config().antiIceFrame, cases.config().antiIceOff, cases.config().antiIceOn}, ++i),
     ...);
}

template <class Entry, class Outcome, class Calculator>
Outcome CaseForm::runRequest(Entry& entry, Outcome (*request)(Entry&, AppState&, perf::Engine&, const Calculator&),
                             const Calculator& calc)
{
    const int n = entry.column;
    resultBoxA(n).setText(QString());
    resultBoxB(n).setText(QString());
    perf::Engine engine;
    const Outcome o = request(entry, App(), engine, calc);
    showResultBoxes(n, entry.items, o);
    return o;
}

template <class Entry>
EntryControls<Entry> CaseForm::entryTableOf(int column)
{
    EntryControls<Entry> table(column);
    table.items(&Entry::items, inputs(column));
    table.read(runwayList(column), [this, column](Entry& e) { e.runwayCondition = runwayCondition(column); });
    table.read(TextInfo(column), [this, column](Entry& e) {
        e.airportLine = airportLineOf(column);
        e.runwayEnd = pickedRunwayEnd(column).toStdString();
        e.lengthNote = lengthNoteLine(column);
    });
    return table;
}

template <class Entry>
AppState::KeptRequest CaseForm::requestShown(Entry entry)
{
    // A takeoff request also reads the state (the SID gradient's unit); a landing request reads
    // its entry alone.
    if constexpr (requires { RequestOf(entry, App()); })
        return RequestOf(entry, App());
    else
        return RequestOf(entry);
}

}  // namespace cases
