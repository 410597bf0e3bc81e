#include "windows/weightbalance/form1wb.h"

#include "core/appstate.h"
#include "core/numbers.h"
#include "windows/weightbalance/formwbconfig.h"
#include "weightbalance/wb_arithmetic.h"
#include "weightbalance/wb_files.h"
#include "weightbalance/wb_request.h"
#include "windows/ui/wholetext.h"
#include "windows/ui/navigator.h"
#include "windows/ui/paste.h"
#include "windows/ui/seams.h"
#include "windows/ui/stdtext.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <vector>

namespace {

using ui::q;
QString num(double v) { return q(NumText(v)); }
using ui::u;

constexpr ui::Color red = ui::rgb(255, 0, 0);

// The text colour of an unmarked figure in the colours in force: a mark taken away at night
// leaves white, not the day's black, on the dark boxes.
ui::Color normalText() { return App().NightView ? 0xFFFFFF : ui::vbButtonText; }
ui::Color normalEntryText() { return App().NightView ? 0xFFFFFF : 0x0; }

// Eats Enter in the density list's text part.
class EnterSwallower : public QObject {
public:
    explicit EnterSwallower(QObject* parent) : QObject(parent) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(e)->key();
        return key == Qt::Key_Return || key == Qt::Key_Enter;
    }
};

// Eats the mouse wheel over the closed density list: turning it there would choose another
// density, and throw away the results, without the pilot looking at the list.
class WheelSwallower : public QObject {
public:
    explicit WheelSwallower(QObject* parent) : QObject(parent) {}
    bool eventFilter(QObject*, QEvent* e) override { return e->type() == QEvent::Wheel; }
};

}  // namespace

Form1WB::Form1WB() : ui::Form("Form1WB")
{
    setCaption("Weight & Balance");
    setWindowRole(ui::WindowRole::Main);
    setWindowKind(ui::WindowKind::Sizable);
    Frame1.setBorder(false);
    // The page of every box and of the graph: printed whole, whatever part the window shows.
    Frame1.withWidget([](QWidget* w) { w->setProperty(ui::PrintedWholePage, true); });
    VScroll1.move(0, 80, 255, 7000);
    VScroll1.setVisible(false);
    FrameCGenv1.setBackColor(0xFFFFFF);
    FrameBOW.move(250, 500, 2900, 855);

    loadStationRows();
    setTabOrder();
    setUpBoxes();
    placeButtonsAndLabels();
    setUpGraph();
    setUpDensityList();
    wireHandlers();
    watchEntries();
}

// The seat and baggage rows, and each box named after the label of its row.
void Form1WB::loadStationRows()
{
    for (int i = 1; i <= MaxSeats; ++i) {
        LabelSeat1.load(i, FrameLoad1);
        TextSeat1.load(i, FrameLoad1);
    }
    for (int j = 1; j <= MaxBaggs; ++j) {
        LabelBagg1.load(j, FrameBags1);
        TextBagg1.load(j, FrameBags1);
    }
    // Each box is called what the label of its row says: a seat or station by the name its
    // cabin gives it.
    for (int i = 1; i <= MaxSeats; ++i) TextSeat1(i).nameAfter(LabelSeat1(i));
    for (int j = 1; j <= MaxBaggs; ++j) TextBagg1(j).nameAfter(LabelBagg1(j));
    const std::pair<ui::Control*, ui::Label*> rows[] = {
        {&TextBOW, &LabelBOW},     {&TextBOWarm, &LabelBOWarm}, {&TextFuel1, &LabelFuel1}, {&TextFuel2, &LabelFuel2},
        {&TextFuel3, &LabelFuel3}, {&Combo1, &LabelFuelD},      {&TextTOW, &Label1},       {&TextLndW, &Label2},
        {&TextZFW, &Label3}};
    for (const auto& [box, label] : rows) box->nameAfter(*label);
}

void Form1WB::setTabOrder()
{
    // Tab goes in reading order: the buttons along the top from the left (<<, >>, Clear, Go),
    // the B.O.W., seats and baggage down the left, the fuel and its density, then the weights
    // found. The Tab after Go lands in the B.O.W., never on Clear.
    std::vector<ui::Control*> tabOrder{&Command1, &Command2, &CommandClear1, &CommandGo1, &TextBOW, &TextBOWarm};
    for (int i = 1; i <= MaxSeats; ++i) tabOrder.push_back(&TextSeat1(i));
    for (int j = 1; j <= MaxBaggs; ++j) tabOrder.push_back(&TextBagg1(j));
    for (ui::Control* c : {&TextFuel1, &TextFuel2, &TextFuel3}) tabOrder.push_back(c);
    tabOrder.push_back(&Combo1);
    for (ui::Control* c : {&TextTOW, &TextLndW, &TextZFW}) tabOrder.push_back(c);
    int first = tabOrder.front()->tabIndex();
    for (const ui::Control* c : tabOrder) first = std::min(first, c->tabIndex());
    for (ui::Control* c : tabOrder) c->setTabIndex(first++);
}

// The boxes' alignment, and the report of the open save/print window following the loading.
void Form1WB::setUpBoxes()
{
    for (ui::TextBox* t : {&TextTOW, &TextLndW, &TextZFW}) {
        t->setLocked(true);
        t->setAlignment(ui::AlignRight);
    }
    for (ui::TextBox* t : {&TextBOW, &TextBOWarm, &TextFuel1, &TextFuel2, &TextFuel3}) t->setAlignment(ui::AlignRight);
    // Every change of the loading shown changes what the open save/print window prints, Go
    // or not: it composes its report anew (Go and Clear ask for it too).
    auto follows = [this] {
        if (visible() && WindowInUse(App()) == MainWindow::WB) ui::navigator().reportChanged();
    };
    for (ui::Control* c : std::initializer_list<ui::Control*>{&TextBOW, &TextBOWarm, &TextFuel1, &TextFuel2,
                                                              &TextFuel3, &Combo1})
        c->addChangeWatcher(follows);
    for (int i = 1; i <= MaxSeats; ++i) TextSeat1(i).addChangeWatcher(follows);
    for (int j = 1; j <= MaxBaggs; ++j) TextBagg1(j).addChangeWatcher(follows);
}

void Form1WB::placeButtonsAndLabels()
{
    CommandClear1.move(1100, 100, 900, 375);
    CommandClear1.setDestructive(true);
    CommandGo1.move(2250, 100, 900, 375);
    Command1.move(150, 100, 400, 375);
    Command2.move(600, 100, 400, 375);
    LabelWhatConfig.move(0, 0, 4000, 300);
    LabelWhatConfig.setFontBold(true);
    for (ui::Label* l : {&LabelWhatConfig, &LabelBOW, &LabelBOWarm}) l->setTransparent(true);
    // "B.O.W. Arm (in)" in the medium layout's bold face is wider than its label.
    LabelBOWarm.setNarrowFace(true);

    LabelWarning.setForeColor(red);
    LabelWarning.setFontBold(true);
    LabelWarning.setTransparent(true);
    for (ui::Label* l : {&LabelBeyondTO, &LabelBeyondLand, &LabelBeyondZF}) {
        l->setForeColor(red);
        l->setFontBold(true);
        l->setFontSize(8);
        l->setTransparent(true);
        l->move(0, 0, 1500, 250);
        l->setVisible(false);
    }
    for (ui::Label* l : {&LabelMTW, &LabelMLW, &LabelMZW, &LabelMRW, &LabelBOWgr, &LabelLegend1, &LabelLegend2,
                         &LabelLegend3})
        l->setTransparent(true);
    LabelMZW.setWordWrap(true);
    LabelBOWgr.move(50, 0, 1000, 250);
}

void Form1WB::setUpGraph()
{
    // Limit lines dotted red, the B.O.W. line dotted grey; the markers' fixed look.
    for (wbui::LineItem* l : {&LineMaxTOW, &LineMLW, &LineMZW, &LineMaxRampW}) {
        l->setDotted(true);
        l->setBorderColor(0x0000FF);
    }
    LineBOW.setDotted(true);
    LineBOW.setBorderColor(0x808080);
    for (wbui::LineItem* l : {&Line6, &Line7, &Line8, &Line9}) l->setVisible(false);
    Image2.move(0, 0, 480, 480);
    ImageTOWcopy.move(0, 0, 480, 480);
    Shape1.move(0, 0, 110, 110);
    Shape1.setFillColor(0xFF0000);
    Shape2.move(0, 0, 110, 110);
    Shape2.setFillColor(0x80FFFF);
    ShapeLDWcopy.move(0, 0, 105, 105);
    ShapeLDWcopy.setFillColor(0xFF0000);
    ShapeZFWcopy.move(0, 0, 105, 105);
    ShapeZFWcopy.setFillColor(0x80FFFF);
    graphReadable();
}

void Form1WB::setUpDensityList()
{
    // The density list has a text part that shows the density in force, in the narrow face of
    // its font: beside the list's arrow, 700 twips at 96 dpi left "6.7" cut at its left.
    Combo1.setNarrowFace(true);
    Combo1.withWidget([](QWidget* w) {
        auto* combo = static_cast<QComboBox*>(w);
        combo->setLineEdit(new ui::PastingLineEdit(combo));  // editable, its paste the boxes' own
        combo->setInsertPolicy(QComboBox::NoInsert);
        // Text typed there is no choice: Enter must not pick the list item that matches it.
        if (QLineEdit* typed = combo->lineEdit()) typed->installEventFilter(new EnterSwallower(typed));
        combo->installEventFilter(new WheelSwallower(combo));
    });
    // A density typed into the text part is an entry like any other: the results leave the
    // screen while it is not the density they were computed with.
    Combo1.withWidget([this](QWidget* w) {
        QObject::connect(static_cast<QComboBox*>(w), &QComboBox::editTextChanged, w,
                         [this] { ui::runGuarded([this] { showResultsOfLoading(); }); });
    });
}

// The handlers of the buttons, the list, the scroll bar, the menus, the keys and the focus.
void Form1WB::wireHandlers()
{
    CommandGo1.onClick = [this] { CommandGo1_Click(); };
    CommandClear1.onClick = [this] { CommandClear1_Click(); };
    Combo1.onClick = [this] { Combo1_Click(); };
    VScroll1.onChange = [this] { VScroll1_Change(); };
    wireMenus();
    wireKeys();
    // A control of the page that takes the focus (moved by Enter or an arrow, put there by Go
    // or a message, or reached by Tab) is scrolled into view: typing never goes into a box
    // the pilot cannot see.
    m_focusWatch = QObject::connect(qApp, &QApplication::focusChanged, VScroll1.widget(),
                                    [this](QWidget*, QWidget* now) {
                                        ui::runGuarded([this, now] { scrollIntoView(now); });
                                    });
}

void Form1WB::watchEntries()
{
    // Every change of an entry the results were computed from takes them off the screen (and
    // an entry typed back as it was computed brings them back).
    std::vector<ui::TextBox*> entries{&TextBOW, &TextBOWarm, &TextFuel1, &TextFuel2, &TextFuel3};
    for (int i = 1; i <= MaxSeats; ++i) entries.push_back(&TextSeat1(i));
    for (int j = 1; j <= MaxBaggs; ++j) entries.push_back(&TextBagg1(j));
    for (ui::TextBox* t : entries) t->addChangeWatcher([this] { showResultsOfLoading(); });
    TextBOW.addChangeWatcher([this] { placeBOWLine(); });
    // Every box shows every character it holds, whatever is written into it and whenever its
    // widget is made.
    for (ui::TextBox* t : boxes()) ui::keepTextWhole(*t);
}

std::vector<ui::TextBox*> Form1WB::boxes()
{
    std::vector<ui::TextBox*> all{&TextBOW, &TextBOWarm};
    for (int i = 1; i <= MaxSeats; ++i) all.push_back(&TextSeat1(i));
    for (int j = 1; j <= MaxBaggs; ++j) all.push_back(&TextBagg1(j));
    for (ui::TextBox* t : {&TextFuel1, &TextFuel2, &TextFuel3, &TextTOW, &TextLndW, &TextZFW}) all.push_back(t);
    return all;
}

// A text the box cannot show whole in its face is written in the narrow cut of that face
// ("11489.04" in the B.O.W. box, a weight beyond its limit to its decimals).
void Form1WB::FitText(ui::TextBox& box) { ui::fitText(box); }

// Deleting the controls moves the focus; nothing of this window may answer that.
Form1WB::~Form1WB() { QObject::disconnect(m_focusWatch); }

void Form1WB::Form_Load()
{
    AppState& s = App();
    m_loadsOf.reset();
    SwitchWBtoNewTail();
    LabelWarning.move(100, 200);
    LabelWarning.setVisible(false);
    WBfresh = true;
    resultsGone(ResultsGone::NotComputed);
    markerStartValues(198.0, s.MaxLandWeight - 750);
    TextBOW.setText(num(s.BOW));
    TextBOWarm.setText(num(s.BOWarm));
    for (ui::TextBox* t : {&TextFuel1, &TextFuel2, &TextFuel3}) t->setText("0");
    for (ui::TextBox* t : {&TextTOW, &TextLndW, &TextZFW}) t->setText(QString());
    // The boxes now hold no cabin's loads: the next reading of the file fills them.
    m_loadsOf.reset();
    setCaption(QStringLiteral("Weight & Balance") + q(s.FormTitle[1]));
    move(s.FormLeft, s.FormTop);
    if (scheme::isFontScheme(s.SchemeFont)) MakeWBFormsMedium();
    UpdateCombo1();
    FrameCGenv1.setCaption(QStringLiteral("CG - Envelope for ") + q(s.AircraftIdent));
    setFuelTips();
    // The load has done what a set-up does: read the new tail's cabin, set the caption and the
    // place, and laid the window out, its layout bringing the cabin's loads into the boxes. A
    // set-up asked for right after it (by the settings load that loaded the window) would
    // find what it shows unchanged. Where the layout did not run or the file was not read,
    // the boxes hold no cabin's loads and the first set-up brings them.
    if (!loadsOfAnotherCabin()) m_loadedFrom = loadedFromNow();
}

std::vector<QString> Form1WB::loadingShown() const
{
    const AppState& s = App();
    // The density as the list's text part shows it: a typed density is the one a Go would use.
    const std::optional<double> typed = wb::BoxNumber(u(Combo1Text()));
    std::vector<QString> loading{q(s.ConfigName), num(s.FuelDensity), typed ? num(*typed) : Combo1Text(),
                                 num(s.NumSeats), num(s.NumBaggs), TextBOW.text(), TextBOWarm.text()};
    for (int i = 1; i <= s.NumSeats && i <= MaxSeats; ++i) loading.push_back(TextSeat1(i).text());
    for (int j = 1; j <= s.NumBaggs && j <= MaxBaggs; ++j) loading.push_back(TextBagg1(j).text());
    for (const ui::TextBox* t : {&TextFuel1, &TextFuel2, &TextFuel3}) loading.push_back(t->text());
    return loading;
}

bool Form1WB::LoadingComputed() const { return m_computedLoading && *m_computedLoading == loadingShown(); }

wb::TailconePlace Form1WB::TailconeShown() const
{
    const AppState& s = App();
    wb::BaggageRows rows;
    rows.inUse = s.NumBaggs;
    for (int j = 1; j <= MaxBaggs; ++j) {
        rows.names[j] = u(LabelBagg1(j).caption());
        if (!m_unreadBaggArm[j]) rows.arms[j] = s.BaggArm[j];
    }
    return wb::PlaceTailcone(s.ConfigName, rows);
}

wb::Verdict Form1WB::LoadingVerdict() const
{
    return wb::Judge(App(), wb::StatedCompartments(TailconeShown()));
}

void Form1WB::resultsGone(ResultsGone why)
{
    m_computedLoading.reset();
    m_resultsGone = why;
}

std::optional<std::string> Form1WB::WhyNotComputed() const
{
    if (LoadingComputed()) return std::nullopt;
    const std::string again = " Press Go for Its Weights.";
    if (m_computedLoading) return "the Loading Was Changed After Go!" + again;
    switch (m_resultsGone) {
    case ResultsGone::NotComputed: break;
    // What Go said is not said again: the pilot has read it.
    case ResultsGone::Refused: return std::string("Go Refused the Loading! Correct It and Press Go for Its Weights.");
    case ResultsGone::Cleared: return std::string("the Loading Was Cleared!");
    case ResultsGone::DensityChanged: return "the Fuel Density Was Changed After Go!" + again;
    case ResultsGone::CabinRead: return "the Cabin Configuration Was Read Again After Go!" + again;
    }
    return "the Loading Shown Was Not Computed!" + again;
}

namespace {

// Stations 1..count of a label array and its entry boxes; a missing element reads empty.
std::vector<reports::StationView> stationsShown(const ui::ControlArray<ui::Label>& labels,
                                                const ui::ControlArray<ui::TextBox>& boxes, int count)
{
    std::vector<reports::StationView> list;
    for (int i = 1; i <= count; ++i) {
        reports::StationView st;
        if (labels.exists(i)) st.caption = labels(i).caption().toStdString();
        if (boxes.exists(i)) st.text = boxes(i).text().toStdString();
        list.push_back(st);
    }
    return list;
}

reports::StationView fuelShown(const ui::Label& label, const ui::TextBox& box)
{
    return {label.caption().toStdString(), box.text().toStdString()};
}

}  // namespace

reports::WeightBalanceView Form1WB::shownView() const
{
    const AppState& s = App();
    reports::WeightBalanceView v;
    v.computed = LoadingComputed();
    v.warningVisible = LabelWarning.visible();
    v.bow = TextBOW.text().toStdString();
    v.bowArm = TextBOWarm.text().toStdString();
    v.seats = stationsShown(LabelSeat1, TextSeat1, s.NumSeats);
    v.baggs = stationsShown(LabelBagg1, TextBagg1, s.NumBaggs);
    v.fuel = {fuelShown(LabelFuel1, TextFuel1), fuelShown(LabelFuel2, TextFuel2), fuelShown(LabelFuel3, TextFuel3)};
    if (v.computed) {
        const wb::Verdict verdict = LoadingVerdict();
        const auto shown = [](const wb::StateVerdict& st) {
            return reports::WeightBalanceView::StateShown{st.weightMarked(), st.weightText, st.cgText, st.fwdText,
                                                          st.aftText};
        };
        v.ramp = shown(verdict.ramp);
        v.takeoff = shown(verdict.takeoff);
        v.landing = shown(verdict.landing);
        v.zeroFuel = shown(verdict.zeroFuel);
        v.limitLines = verdict.lines();
    }
    return v;
}

QString Form1WB::fuelTip() const { return num(wb::MaxRampFuel(App().FuelDensity)) + " lbs Max."; }

void Form1WB::setFuelTips()
{
    const QString tip = fuelTip();
    for (ui::Control* c : {static_cast<ui::Control*>(&LabelFuel1), static_cast<ui::Control*>(&TextFuel1)})
        c->setToolTip(tip);
}

void Form1WB::markerStartValues(double cg, double landingWeight)
{
    AppState& s = App();
    s.WBTOCG = cg;
    s.WBLandCG = cg;
    s.WBZFCG = cg;
    s.WBTOWeight = s.MaxTOWeight;
    s.WBLandWeight = landingWeight;
    s.WBZFWeight = s.MaxZFWeight;
}

wb::StationEntry Form1WB::stationEntry() const
{
    wb::StationEntry e;
    for (int i = 1; i <= MaxSeats; ++i) e.seats[i] = u(TextSeat1(i).text());
    for (int j = 1; j <= MaxBaggs; ++j) e.baggs[j] = u(TextBagg1(j).text());
    return e;
}

wb::GoEntry Form1WB::goEntry() const
{
    wb::GoEntry e;
    e.cabinUnread = CabinFileUnread();
    e.cabinUnreadMessage = u(CabinFaultMessage());
    e.bow = u(TextBOW.text());
    e.bowArm = u(TextBOWarm.text());
    e.density = u(Combo1Text());
    e.stations = stationEntry();
    e.fuel = {u(TextFuel1.text()), u(TextFuel2.text()), u(TextFuel3.text())};
    for (int i = 1; i <= MaxSeats; ++i) e.seatArmUnread[i] = m_unreadSeatArm[i].has_value();
    for (int j = 1; j <= MaxBaggs; ++j) e.baggArmUnread[j] = m_unreadBaggArm[j].has_value();
    e.tailcone = TailconeShown();
    return e;
}

// The texts the checks wrote ("0" into an empty box) go back into their boxes.
void Form1WB::showStationEntry(const wb::StationEntry& e)
{
    auto back = [](ui::TextBox& box, const std::string& text) {
        if (u(box.text()) != text) box.setText(q(text));
    };
    for (int i = 1; i <= MaxSeats; ++i) back(TextSeat1(i), e.seats[i]);
    for (int j = 1; j <= MaxBaggs; ++j) back(TextBagg1(j), e.baggs[j]);
}

void Form1WB::say(const wb::Said& said)
{
    if (!said.message.empty()) ui::msgBox(q(said.message));
    switch (said.focus) {
    case wb::Focus::Unchanged: return;
    case wb::Focus::BOW: TextBOW.setFocus(); return;
    case wb::Focus::BOWArm: TextBOWarm.setFocus(); return;
    case wb::Focus::Density: Combo1.setFocus(); return;
    case wb::Focus::Seat: TextSeat1(said.station).setFocus(); return;
    case wb::Focus::Bagg: TextBagg1(said.station).setFocus(); return;
    case wb::Focus::RampFuel: TextFuel1.setFocus(); return;
    case wb::Focus::TaxiFuel: TextFuel2.setFocus(); return;
    case wb::Focus::TripFuel: TextFuel3.setFocus(); return;
    case wb::Focus::FirstSeat:
        if (visible()) TextSeat1(1).setFocus();
        return;
    }
}

void Form1WB::TakeKeyboardBack()
{
    if (!visible()) return;
    show();
    TextSeat1(1).setFocus();
}

void Form1WB::CommandGo1_Click()
{
    // A Go that stops at a check leaves no results of an earlier loading on the screen.
    resultsGone(ResultsGone::Refused);
    runGo();
    if (!m_computedLoading) showResultsOfLoading();
    ui::navigator().reportChanged();
}

void Form1WB::runGo()
{
    AppState& s = App();
    wb::GoEntry entry = goEntry();
    const wb::GoOutcome o = wb::RequestGo(entry, s);

    if (o.warningHidden) LabelWarning.setVisible(false);
    if (u(TextBOW.text()) != entry.bow) TextBOW.setText(q(entry.bow));
    if (u(TextBOWarm.text()) != entry.bowArm) TextBOWarm.setText(q(entry.bowArm));
    if (o.densityTaken) setFuelTips();
    if (o.marksCleared) clearMarks();
    showStationEntry(entry.stations);

    if (o.figures) {
        // The figures are kept as computed: the limits are checked, the markers drawn and the
        // weights handed over from them; only what is shown is rounded.
        wb::StoreFigures(s, *o.figures);
        m_computedLoading = loadingShown();
        DrawWeightLines1();
        showComputedResults();
    }
    say(o.said);
}

void Form1WB::clearMarks()
{
    for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelLegend1, &LabelLegend2, &LabelLegend3, &TextZFW,
                                                              &TextTOW, &TextLndW})
        c->setForeColor(normalText());
    for (int j = 1; j <= MaxBaggs; ++j)
        if (TextBagg1(j).foreColor() == red) TextBagg1(j).setForeColor(normalEntryText());
}

// The weights (whole pounds, a marked one to the decimals that show why), each weight above
// its maximum or below the envelope, each CG outside its limits and each compartment over its
// maximum marked red, and the warning when any is.
void Form1WB::showComputedResults()
{
    const wb::Verdict verdict = LoadingVerdict();
    const wb::Marks m = wb::MarksOf(verdict);
    clearMarks();
    LabelWarning.setVisible(false);
    // The warning says in words which limits are exceeded, to a pointer and a screen reader,
    // as the Go's message and the card do.
    QString over;
    for (const std::string& line : verdict.lines()) over += (over.isEmpty() ? "" : "\n") + q(line);
    LabelWarning.setToolTip(over);
    LabelWarning.withWidget("accessibleDescription", [over](QWidget* w) { w->setAccessibleDescription(over); });
    auto weight = [](ui::TextBox& box, const std::string& text) { box.setText(q(text)); };
    weight(TextTOW, m.takeoffWeight);
    weight(TextLndW, m.landingWeight);
    weight(TextZFW, m.zeroFuelWeight);
    if (m.warning()) LabelWarning.setVisible(true);
    auto mark = [](ui::Control& c, bool marked) {
        if (marked) c.setForeColor(red);
    };
    mark(TextTOW, m.takeoffWeightOver || m.takeoffWeightUnder);
    mark(TextLndW, m.landingWeightOver || m.landingWeightUnder);
    mark(TextZFW, m.zeroFuelWeightOver || m.zeroFuelWeightUnder);
    mark(LabelLegend3, m.zeroFuelCGOutside);
    mark(LabelLegend1, m.takeoffCGOutside);
    mark(LabelLegend2, m.landingCGOutside);
    for (int j : m.baggsOver) mark(TextBagg1(j), true);
}

void Form1WB::showResultsOfLoading()
{
    if (LoadingComputed()) {
        showComputedResults();
    } else {
        for (ui::TextBox* t : {&TextTOW, &TextLndW, &TextZFW}) t->setText(QString());
        LabelWarning.setVisible(false);
        clearMarks();
    }
    writeLegends();
    showMarkers();
}

void Form1WB::CommandClear1_Click()
{
    const AppState& s = App();
    for (int i = 1; i <= s.NumSeats && i <= MaxSeats; ++i) TextSeat1(i).setText("0");
    for (int j = 1; j <= s.NumBaggs && j <= MaxBaggs; ++j) TextBagg1(j).setText("0");
    for (ui::TextBox* t : {&TextFuel1, &TextFuel2, &TextFuel3}) t->setText("0");
    LabelWarning.setVisible(false);
    WBfresh = true;
    resultsGone(ResultsGone::Cleared);
    markerStartValues(198.0, s.MaxLandWeight - 750);
    DrawWeightLines1();
    showResultsOfLoading();
    ui::navigator().reportChanged();
}

// ---------------------------------------------------------------- density list

void Form1WB::UpdateCombo1()
{
    Combo1.clear();
    for (double item : wb::FuelDensities) Combo1.addItem(item == 7 ? QStringLiteral("7.0") : num(item));
    // No entry is chosen; the text part shows the density in force.
    const double d = App().FuelDensity;
    const QString shown = d == 7 ? QStringLiteral("7.0") : num(d);
    Combo1.withWidget("editText", [shown](QWidget* w) { static_cast<QComboBox*>(w)->setEditText(shown); });
}

QString Form1WB::Combo1Text() const { return static_cast<QComboBox*>(Combo1.widget())->currentText(); }

void Form1WB::Combo1_Click()
{
    // The list starts with no entry chosen, so its first opening can choose the density in force
    // (opening it and pressing Escape): only another density changes the loading.
    const int i = Combo1.listIndex();
    if (i < 0 || i >= static_cast<int>(wb::FuelDensities.size()) || wb::FuelDensities[i] == App().FuelDensity) return;
    App().FuelDensity = wb::FuelDensities[i];
    setFuelTips();
    ResetView();
}

void Form1WB::ResetView()
{
    AppState& s = App();
    // Only results there were are taken away: before any Go, or after one whose results are
    // gone already, what a switch says of the loading stays as it was.
    if (m_computedLoading) resultsGone(ResultsGone::DensityChanged);
    s.WBTOCG = 35.0;
    s.WBLandCG = 35.0;
    s.WBZFCG = 35.0;
    s.WBTOWeight = s.MaxTOWeight;
    s.WBLandWeight = s.MaxLandWeight;
    s.WBZFWeight = s.MaxZFWeight;
    LabelLegend1.setCaption(QString::fromLatin1(LegendTakeoff) + " - " + " in.");
    LabelLegend2.setCaption(QString::fromLatin1(LegendLanding) + " - " + " in.");
    LabelLegend3.setCaption(QString::fromLatin1(LegendZeroFuel) + " - " + " in.");
    LabelWarning.setVisible(false);
    clearMarks();
    setFuelTips();
    showResultsOfLoading();
}

void Form1WB::MnuTotalWeight_Click()
{
    wb::StationEntry entry = stationEntry();
    const std::optional<wb::Said> refused = wb::TakeStations(entry, App());
    showStationEntry(entry);
    say(refused.value_or(wb::Said{wb::TotalWeightMessage(App())}));
}
