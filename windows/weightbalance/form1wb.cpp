#include "windows/weightbalance/form1wb.h"

#include "core/appstate.h"
#include "core/numbers.h"
#include "windows/weightbalance/formwbconfig.h"
#include "weightbalance/wb_arithmetic.h"
#include "weightbalance/wb_files.h"
#include "windows/ui/seams.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>
#include <cmath>

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }
QString num(double v) { return q(NumText(v)); }
std::string u(const QString& s) { return s.toStdString(); }

constexpr ui::Color normalText = ui::vbButtonText;
constexpr ui::Color red = ui::rgb(255, 0, 0);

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

// The most ramp fuel the tanks take (539 US gal) at a density, whole pounds.
double maxRampFuel(double density) { return std::floor(density * 539 + 0.5); }

}  // namespace

Form1WB::Form1WB() : ui::Form("Form1WB")
{
    setCaption("Weight & Balance");
    setWindowKind(ui::WindowKind::Sizable);
    Frame1.setBorder(false);
    VScroll1.move(0, 80, 255, 7000);
    VScroll1.setVisible(false);
    FrameCGenv1.setBackColor(0xFFFFFF);
    FrameBOW.move(250, 500, 2900, 855);

    for (int i = 1; i <= 24; ++i) {
        LabelSeat1.load(i, FrameLoad1);
        TextSeat1.load(i, FrameLoad1);
    }
    for (int j = 1; j <= 10; ++j) {
        LabelBagg1.load(j, FrameBags1);
        TextBagg1.load(j, FrameBags1);
    }

    for (ui::TextBox* t : {&TextTOW, &TextLndW, &TextZFW}) {
        t->setLocked(true);
        t->setAlignment(ui::AlignRight);
    }
    for (ui::TextBox* t : {&TextBOW, &TextBOWarm, &TextFuel1, &TextFuel2, &TextFuel3}) t->setAlignment(ui::AlignRight);
    CommandClear1.move(1100, 100, 900, 375);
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
    for (ui::Label* l : {&LabelMTW, &LabelMLW, &LabelMZW, &LabelMRW, &LabelBOWgr, &LabelLegend1, &LabelLegend2,
                         &LabelLegend3})
        l->setTransparent(true);
    LabelMZW.setWordWrap(true);
    LabelBOWgr.move(50, 0, 1000, 250);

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

    // The density list has a text part that shows the density in force.
    Combo1.withWidget([](QWidget* w) {
        auto* combo = static_cast<QComboBox*>(w);
        combo->setEditable(true);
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

    CommandGo1.onClick = [this] { CommandGo1_Click(); };
    CommandClear1.onClick = [this] { CommandClear1_Click(); };
    Combo1.onClick = [this] { Combo1_Click(); };
    VScroll1.onChange = [this] { VScroll1_Change(); };
    wireMenus();
    wireKeys();

    // Every change of an entry the results were computed from takes them off the screen (and
    // an entry typed back as it was computed brings them back).
    std::vector<ui::TextBox*> entries{&TextBOW, &TextBOWarm, &TextFuel1, &TextFuel2, &TextFuel3};
    for (int i = 1; i <= 24; ++i) entries.push_back(&TextSeat1(i));
    for (int j = 1; j <= 10; ++j) entries.push_back(&TextBagg1(j));
    for (ui::TextBox* t : entries) {
        t->onChange = [this, earlier = t->onChange] {
            if (earlier) earlier();
            showResultsOfLoading();
        };
    }
}

void Form1WB::Form_Load()
{
    AppState& s = App();
    m_loadsOf.reset();
    SwitchWBtoNewTail();
    LabelWarning.move(100, 200);
    LabelWarning.setVisible(false);
    WBfresh = true;
    m_computedLoading.reset();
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
}

std::vector<QString> Form1WB::loadingShown() const
{
    const AppState& s = App();
    // The density as the list's text part shows it: a typed density is the one a Go would use.
    const std::optional<double> typed = wb::BoxNumber(u(Combo1Text()));
    std::vector<QString> loading{q(s.ConfigName), num(s.FuelDensity), typed ? num(*typed) : Combo1Text(),
                                 num(s.NumSeats), num(s.NumBaggs), TextBOW.text(), TextBOWarm.text()};
    for (int i = 1; i <= s.NumSeats && i <= 24; ++i) loading.push_back(TextSeat1(i).text());
    for (int j = 1; j <= s.NumBaggs && j <= 10; ++j) loading.push_back(TextBagg1(j).text());
    for (const ui::TextBox* t : {&TextFuel1, &TextFuel2, &TextFuel3}) loading.push_back(t->text());
    return loading;
}

bool Form1WB::LoadingComputed() const { return m_computedLoading && *m_computedLoading == loadingShown(); }

QString Form1WB::fuelTip() const { return num(maxRampFuel(App().FuelDensity)) + " lbs Max."; }

void Form1WB::setFuelTips()
{
    const QString tip = fuelTip();
    for (ui::Control* c : {static_cast<ui::Control*>(&LabelFuel1), static_cast<ui::Control*>(&TextFuel1)})
        c->withWidget([tip](QWidget* w) { w->setToolTip(tip); });
}

void Form1WB::markerStartValues(double cg, double landingWeight)
{
    AppState& s = App();
    s.WBTOCG[1] = cg;
    s.WBLandCG[1] = cg;
    s.WBZFCG[1] = cg;
    s.WBTOWeight[1] = s.MaxTOWeight;
    s.WBLandWeight[1] = landingWeight;
    s.WBZFWeight[1] = s.MaxZFWeight;
}

// Go steps 6 to 8: empty station boxes of the stations in use become "0", their weights are
// read and summed. A box whose text is not a number, or a negative weight (pasted), is named
// in a message and nothing is read further.
bool Form1WB::readStations(bool fillEmpty)
{
    AppState& s = App();
    if (fillEmpty) {
        for (int i = 1; i <= s.NumSeats && i <= 24; ++i)
            if (TextSeat1(i).text().isEmpty()) TextSeat1(i).setText("0");
        for (int j = 1; j <= s.NumBaggs && j <= 10; ++j)
            if (TextBagg1(j).text().isEmpty()) TextBagg1(j).setText("0");
    }
    for (int i = 1; i <= s.NumSeats && i <= 24; ++i) {
        const auto v = wb::BoxNumber(u(TextSeat1(i).text()));
        if (!v || *v < 0) {
            ui::msgBox(QStringLiteral("Please Correct Seat Weight #%1").arg(i));
            TextSeat1(i).setFocus();
            return false;
        }
        s.SeatWeight[i] = *v;
    }
    for (int j = 1; j <= s.NumBaggs && j <= 10; ++j) {
        const auto v = wb::BoxNumber(u(TextBagg1(j).text()));
        if (!v || *v < 0) {
            ui::msgBox(QStringLiteral("Please Correct Baggage Weight #%1").arg(j));
            TextBagg1(j).setFocus();
            return false;
        }
        s.BaggWeight[j] = *v;
    }
    s.TotalSeatWeight = 0;
    for (int i = 1; i <= s.NumSeats && i <= 24; ++i) s.TotalSeatWeight += s.SeatWeight[i];
    s.TotalBaggWeight = 0;
    for (int j = 1; j <= s.NumBaggs && j <= 10; ++j) s.TotalBaggWeight += s.BaggWeight[j];
    return true;
}

// A station in use whose arm line could not be read is named as the configuration window
// names a faulty arm; no CG is computed with an arm the file does not give.
bool Form1WB::armsRead()
{
    const AppState& s = App();
    for (int i = 1; i <= s.NumSeats && i <= 24; ++i)
        if (m_unreadSeatArm[i]) {
            ui::msgBox(QStringLiteral("Error - Seat Arm #%1").arg(i));
            return false;
        }
    for (int j = 1; j <= s.NumBaggs && j <= 10; ++j)
        if (m_unreadBaggArm[j]) {
            ui::msgBox(QStringLiteral("Error - Baggage Arm #%1").arg(j));
            return false;
        }
    return true;
}

void Form1WB::CommandGo1_Click()
{
    // A Go that stops at a check leaves no results of an earlier loading on the screen.
    m_computedLoading.reset();
    runGo();
    if (!m_computedLoading) showResultsOfLoading();
}

void Form1WB::runGo()
{
    // Nothing is computed for a cabin whose file could not be read: its stations, arms and
    // B.O.W. on the screen are not the aircraft's.
    if (m_cabinUnread) {
        if (const auto path = CurrentConfigFile()) ui::msgBox(CabinUnreadMessage(*path, m_cabinReadError));
        return;
    }
    AppState& s = App();
    LabelWarning.setVisible(false);
    if (TextBOW.text().isEmpty()) {
        TextBOW.setText("0");
        ui::msgBox("Check BOW!");
        return;
    }
    if (TextBOWarm.text().isEmpty()) {
        TextBOWarm.setText("0");
        ui::msgBox("Check BOW Arm!");
        return;
    }
    if (!takeTypedDensity()) return;
    for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelLegend1, &LabelLegend2, &LabelLegend3, &TextZFW,
                                                              &TextTOW, &TextLndW})
        c->setForeColor(normalText);

    // Only whole numbers are taken from these boxes; nothing is computed from other text.
    // An aircraft weighs something: a B.O.W. of 0 or less ("-1000") gives no loading to compute.
    const auto bow = wb::BoxNumber(u(TextBOW.text()));
    if (!bow || *bow <= 0) {
        ui::msgBox("Check BOW!");
        TextBOW.setFocus();
        return;
    }
    const auto arm = wb::BoxNumber(u(TextBOWarm.text()));
    if (!arm) {
        ui::msgBox("Check BOW Arm!");
        TextBOWarm.setFocus();
        return;
    }
    s.BOW = *bow;
    s.BOWarm = *arm;
    if (!readStations(true)) return;

    s.SeatsBaggsText = "Total Weight in Seats and Baggage:\r\n\r\n    Seats:            " + NumText(s.TotalSeatWeight) +
                       " lb.\r\n    Baggage:           " + NumText(s.TotalBaggWeight) +
                       " lb.\r\n    Seats + Baggage:  " + NumText(s.TotalBaggWeight + s.TotalSeatWeight) + " lb.";

    // A fuel box holds one number, or nothing for no fuel; any other text ("2:000", "12:") is
    // refused with the box's own message and nothing is stored from it.
    auto fuel = [](const ui::TextBox& box) -> std::optional<double> {
        if (box.text().isEmpty()) return 0.0;
        return wb::BoxNumber(u(box.text()));
    };
    const std::optional<double> ramp = fuel(TextFuel1);
    if (ramp) s.WBFuel[1] = *ramp;
    const double fmax = maxRampFuel(s.FuelDensity);
    if (!ramp || s.WBFuel[1] > fmax || s.WBFuel[1] < 0) {
        ui::msgBox("Please Correct Fuel amount! (" + num(fmax) + " lbs Max.)");
        TextFuel1.setFocus();
        return;
    }
    const std::optional<double> taxi = fuel(TextFuel2);
    if (taxi) s.WBFuelBurned[1] = *taxi;
    if (!taxi || s.WBFuelBurned[1] > s.WBFuel[1] || s.WBFuelBurned[1] < 0) {
        ui::msgBox("Please Correct Taxi Fuel Burned");
        TextFuel2.setFocus();
        return;
    }
    const std::optional<double> trip = fuel(TextFuel3);
    if (trip) s.WBFuelBurned[2] = *trip;
    if (!trip || s.WBFuelBurned[1] + s.WBFuelBurned[2] > s.WBFuel[1] || s.WBFuelBurned[2] < 0) {
        ui::msgBox("Please Correct Trip Fuel Burned");
        TextFuel3.setFocus();
        return;
    }

    if (!armsRead()) return;

    // With no weight at all, or arms and weights beyond any aircraft's whose moments leave
    // the range of numbers, there is no CG to compute or draw.
    if (!CalculateWB1(s)) {
        if (ZeroFuelWeight(s) > 0) {
            ui::msgBox(NoCGMessage);
            TextBOWarm.setFocus();
        } else {
            ui::msgBox("Check BOW!");
            TextBOW.setFocus();
        }
        return;
    }
    m_computedLoading = loadingShown();
    DrawWeightLines1();

    for (double* v : {&s.WBZFCG[1], &s.WBTOCG[1], &s.WBLandCG[1], &s.WBRampCG[1], &s.WBZFFwdLimit[1],
                      &s.WBTOFwdLimit[1], &s.WBLandFwdLimit[1], &s.WBZFAftLimit[1], &s.WBTOAftLimit[1],
                      &s.WBLandAftLimit[1]})
        *v = RoundTenth(*v);

    showComputedResults();
    if (s.WBRampWeight[1] > s.MaxRampWeight) {
        const double excess = RoundTenth(s.WBRampWeight[1] - s.MaxRampWeight);
        ui::msgBox("MAX. RAMP WEIGHT EXCEEDED BY " + num(excess) + " lbs\r\nCurrent Ramp Weight = " +
                   num(s.WBRampWeight[1]) + " lb!");
    }

    if (visible()) TextSeat1(1).setFocus();
}

// The weights in whole pounds, each weight above its maximum and each CG outside its limits
// marked red, and the warning when any is.
void Form1WB::showComputedResults()
{
    const AppState& s = App();
    for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelLegend1, &LabelLegend2, &LabelLegend3, &TextZFW,
                                                              &TextTOW, &TextLndW})
        c->setForeColor(normalText);
    LabelWarning.setVisible(false);
    TextTOW.setText(num(RoundWhole(s.WBTOWeight[1])));
    TextLndW.setText(num(RoundWhole(s.WBLandWeight[1])));
    TextZFW.setText(num(RoundWhole(s.WBZFWeight[1])));

    if (s.WBTOWeight[1] > s.MaxTOWeight) {
        LabelWarning.setVisible(true);
        TextTOW.setForeColor(red);
    }
    if (s.WBLandWeight[1] > s.MaxLandWeight) {
        LabelWarning.setVisible(true);
        TextLndW.setForeColor(red);
    }
    if (s.WBZFWeight[1] > s.MaxZFWeight) {
        LabelWarning.setVisible(true);
        TextZFW.setForeColor(red);
    }
    if (s.WBRampWeight[1] > s.MaxRampWeight) LabelWarning.setVisible(true);

    // A CG that is not within its limits, a CG that is no number included, is marked.
    auto checkCG = [this](double cg, double fwd, double aft, ui::Label& legend) {
        if (!(cg >= fwd && cg <= aft)) {
            LabelWarning.setVisible(true);
            legend.setForeColor(red);
        }
    };
    checkCG(s.WBZFCG[1], s.WBZFFwdLimit[1], s.WBZFAftLimit[1], LabelLegend3);
    checkCG(s.WBTOCG[1], s.WBTOFwdLimit[1], s.WBTOAftLimit[1], LabelLegend1);
    checkCG(s.WBLandCG[1], s.WBLandFwdLimit[1], s.WBLandAftLimit[1], LabelLegend2);
}

void Form1WB::showResultsOfLoading()
{
    if (LoadingComputed()) {
        showComputedResults();
    } else {
        for (ui::TextBox* t : {&TextTOW, &TextLndW, &TextZFW}) t->setText(QString());
        LabelWarning.setVisible(false);
        for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelLegend1, &LabelLegend2, &LabelLegend3,
                                                                  &TextZFW, &TextTOW, &TextLndW})
            c->setForeColor(normalText);
    }
    writeLegends();
    showMarkers();
}

void Form1WB::CommandClear1_Click()
{
    const AppState& s = App();
    for (int i = 1; i <= s.NumSeats && i <= 24; ++i) TextSeat1(i).setText("0");
    for (int j = 1; j <= s.NumBaggs && j <= 10; ++j) TextBagg1(j).setText("0");
    for (ui::TextBox* t : {&TextFuel1, &TextFuel2, &TextFuel3}) t->setText("0");
    LabelWarning.setVisible(false);
    WBfresh = true;
    m_computedLoading.reset();
    markerStartValues(198.0, s.MaxLandWeight - 750);
    DrawWeightLines1();
    showResultsOfLoading();
}

// ---------------------------------------------------------------- density list

namespace {
constexpr double densities[] = {6.3, 6.4, 6.5, 6.6, 6.7, 6.8, 6.9, 7.0, 7.1};
}

void Form1WB::UpdateCombo1()
{
    Combo1.clear();
    for (double item : densities) Combo1.addItem(item == 7 ? QStringLiteral("7.0") : num(item));
    // No entry is chosen; the text part shows the density in force.
    const double d = App().FuelDensity;
    const QString shown = d == 7 ? QStringLiteral("7.0") : num(d);
    Combo1.withWidget([shown](QWidget* w) { static_cast<QComboBox*>(w)->setEditText(shown); });
}

QString Form1WB::Combo1Text() const { return static_cast<QComboBox*>(Combo1.widget())->currentText(); }

// The density Go computes with is the one the list's text part shows: a density typed there is
// taken when the list offers it (or it is the density in force); any other text is refused, so
// that the results, the fuel limit and the report never use a density the window does not show.
bool Form1WB::takeTypedDensity()
{
    AppState& s = App();
    const std::optional<double> typed = wb::BoxNumber(u(Combo1Text()));
    if (typed && *typed == s.FuelDensity) return true;
    if (!typed || std::find(std::begin(densities), std::end(densities), *typed) == std::end(densities)) {
        ui::msgBox("Please Choose a Fuel Density from the List! (6.3 to 7.1 Lb/Gal)");
        Combo1.setFocus();
        return false;
    }
    s.FuelDensity = *typed;
    setFuelTips();
    return true;
}

void Form1WB::Combo1_Click()
{
    // The list starts with no entry chosen, so its first opening can choose the density in force
    // (opening it and pressing Escape): only another density changes the loading.
    const int i = Combo1.listIndex();
    if (i < 0 || i >= 9 || densities[i] == App().FuelDensity) return;
    App().FuelDensity = densities[i];
    setFuelTips();
    ResetView();
}

void Form1WB::ResetView()
{
    AppState& s = App();
    m_computedLoading.reset();
    s.WBTOCG[1] = 35.0;
    s.WBLandCG[1] = 35.0;
    s.WBZFCG[1] = 35.0;
    s.WBTOWeight[1] = s.MaxTOWeight;
    s.WBLandWeight[1] = s.MaxLandWeight;
    s.WBZFWeight[1] = s.MaxZFWeight;
    LabelLegend1.setCaption(QString::fromLatin1(LegendTakeoff) + " - " + " in.");
    LabelLegend2.setCaption(QString::fromLatin1(LegendLanding) + " - " + " in.");
    LabelLegend3.setCaption(QString::fromLatin1(LegendZeroFuel) + " - " + " in.");
    LabelWarning.setVisible(false);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelLegend1, &LabelLegend2, &LabelLegend3, &TextZFW,
                                                              &TextTOW, &TextLndW})
        c->setForeColor(normalText);
    setFuelTips();
    showResultsOfLoading();
}

void Form1WB::MnuTotalWeight_Click()
{
    const AppState& s = App();
    if (!readStations(true)) return;
    ui::msgBox("----   Total Weight in Seats and Baggage:    ----\r\n\r\n    Seats:       " + num(s.TotalSeatWeight) +
               " lb.\r\n\r\n    Baggage:     " + num(s.TotalBaggWeight) + " lb.\r\n\r\n    Seats + Baggage:     " +
               num(s.TotalBaggWeight + s.TotalSeatWeight) + " lb.");
}
