#include "windows/landing/form1l.h"

#include "core/appstate.h"
#include "core/numbers.h"
#include "windows/landing/landing_request.h"
#include "windows/presentation/services.h"

#include <QComboBox>

namespace {

const char* const runwayConditions[] = {"Dry Runway", "Wet Runway", "Standing Water", "Slush",
                                        "Wet Snow", "Dry Snow", "Compacted Snow"};
constexpr int SlushCode = 3;

// Captions of the sixteen input rows; the landing window enters the SID gradient in ft/nm.
const char* const inputCaptions[] = {
    "Field Elevation (ft)", "Runway Heading (deg)", "Runway Length (ft)", "Stopway (ft)",
    "Clearway(ft)", "Runway Slope (%)", "Altimeter Setting", "Temperature (deg C)",
    "Wind Direction (deg)", "Wind Speed (Kts)", "Reqired SID Gradient (ft/Nm)", "To Altitude (msl)",
    "Obstacle True Height (ft)", "Obstacle Distance (ft)", "Weight (lb)", "Label1(16)"};

const QString airportLinePrompt = QStringLiteral("Airport Name, Location");

ui::FontSpec msSansSerif(double size, bool bold)
{
    ui::FontSpec f;
    f.name = QStringLiteral("MS Sans Serif");
    f.size = size;
    f.bold = bold;
    return f;
}

int& storedRunwayCondition(int column)
{
    AppState& s = App();
    return column == 1 ? s.LandRwyCond1[1] : column == 2 ? s.LandRwyCond2[1] : s.LandRwyCond3[1];
}

double& storedGravity(int column)
{
    AppState& s = App();
    return column == 1 ? s.LandSpGravity1 : column == 2 ? s.LandSpGravity2 : s.LandSpGravity3;
}

int& storedAntiIce(int column)
{
    AppState& s = App();
    return column == 1 ? s.LandAntiIce1 : column == 2 ? s.LandAntiIce2 : s.LandAntiIce3;
}

}  // namespace

Form1L::Form1L() : ui::Form("Form1L")
{
    setCaption("Landing");
    for (int n = 1; n <= 3; ++n) {
        presentation::CaseControls c = caseControls(n);
        c.caseFrame->setBorder(false);
        for (int k = 1; k <= 16; ++k) {
            ui::Container& holder = k <= 6    ? static_cast<ui::Container&>(*c.airportFrame)
                                    : k <= 10 ? static_cast<ui::Container&>(*c.weatherFrame)
                                    : k <= 14 ? static_cast<ui::Container&>(*c.sidFrame)
                                              : static_cast<ui::Container&>(*c.caseFrame);
            labels(n).load(k, holder);
            inputs(n).load(k, holder);
        }
        TextInfo.load(n, *c.caseFrame);
        CheckWeight.load(n, *c.caseFrame, "Use");
        for (int k = 1; k <= 2; ++k) hiddenOptions(n).load(k, *c.runwayFrame).setVisible(false);
        hiddenOptions(n)(1).setValue(true);
        c = caseControls(n);

        const presentation::LandingConfigControls l = configControls(n);
        for (ui::Frame* f : {c.airportFrame, c.weatherFrame, c.sidFrame, c.configFrame, c.runwayFrame, l.antiIceFrame})
            f->setFont(msSansSerif(9.75, true));
        c.sidFrame->setVisible(false);
        for (ui::CommandButton* b : {c.previous, c.next}) {
            b->setFont(msSansSerif(9.75, false));
            b->move(0, 0, 435, 315);
        }
        clearButton(n).move(0, 0, 800, 315);
        transferButton(n).move(4300, 3000, 2715, 375);
        c.go->move(0, 0, 675, 375);
        c.runwayList->setFont(msSansSerif(8.25, true));
        c.runwayList->setWidth(1900);
        c.runwayList->ignoreTypedChoices();
        presentation::listHeightFollowsFont(*c.runwayList);
        c.depthBox->setFont(msSansSerif(8.25, true));
        c.depthBox->move(0, 0, 900, 300);
        c.unitLabel->setFont(msSansSerif(8.25, true));
        // "Sp. Gravity" is wider than its label at the Large layout's size in the plain face.
        c.unitLabel->setNarrowFace(true);
        c.unitLabel->setTransparent(true);
        c.unitLabel->move(0, 0, 1000, 255);
        c.warning->setBorder(true);
        c.warning->setWordWrap(true);
        c.airportLine->setText(airportLinePrompt);
        c.airportLine->setAlignment(ui::AlignCenter);
        c.useBox->setValue(1);
        c.useBox->setVisible(false);
        c.resultA->setLocked(true);
        c.resultB->setLocked(true);
        l.vref->setValue(true);
        l.antiIceOff->setValue(true);

        // The design places every case as the Original scheme lays it out.
        c.caseFrame->move(0, 0, 9550, 10700);
        presentation::Scheme original = presentation::schemeRoutine(0, presentation::CaseWindow::Landing);
        presentation::LayoutInputs in{presentation::CaseWindow::Landing, 0, false, 15};
        const int fontSize = presentation::layoutCaseHead(c, original.layout, in);
        presentation::layoutLandingConfigBlock(c, l, 0, n);
        presentation::layoutRunwayBlock(c, original.layout, 0);
        presentation::layoutResultsArea(c, in, fontSize);
    }
    TextOutputA.setScrollBarVertical(true);

    // The options, the lists and the specific-gravity boxes keep their case's variables.
    for (int n = 1; n <= 3; ++n) {
        const presentation::LandingConfigControls l = configControls(n);
        l.antiIceOff->onClick = [n] { storedAntiIce(n) = 0; };
        l.antiIceOn->onClick = [n] { storedAntiIce(n) = 1; };
        l.iceAccum->onClick = [n] { storedAntiIce(n) = 2; };
        runwayList(n).onClick = [this, n] { runwayListClick(n); };
        depthBox(n).onChange = [this, n] { storedGravity(n) = Val(depthBox(n).text().toStdString()); };
    }
    installBehaviour();
}

void Form1L::Form_Load() { setUp(false); }

void Form1L::SameAsFormLoad() { setUp(true); }

// The load handler's steps; a re-initialisation also gives the input and result boxes the
// window colour and puts the focus on the first item of the shown case.
void Form1L::setUp(bool reinitialise)
{
    AppState& s = App();
    move(s.FormLeft, s.FormTop);
    UpdateCombo1();
    UpdateCombo2();
    UpdateCombo3();
    for (int n = 1; n <= 3; ++n) {
        depthBox(n).setText(QString::fromStdString(NumText(storedGravity(n))));
        const bool shown = storedRunwayCondition(n) == SlushCode;
        depthBox(n).setVisible(shown);
        gravityLabel(n).setVisible(shown);
        resultBoxA(n).setText(QString::fromStdString(landing::EmptyResultHeader(n, s.AircraftIdent)));
        resultBoxB(n).setText(QStringLiteral("\r\n"));
    }

    if (s.NightView) {
        presentation::call(presentation::displayServices().doCommandInvertBlack);
    } else {
        for (int n = 1; n <= 3; ++n) {
            showCaseColours(n, reinitialise);
            TextInfo(n).setText(airportLinePrompt);
        }
    }

    if (s.ColumnNo >= 1 && s.ColumnNo <= 3) {
        s.ColumnIndex = s.ColumnNo - 1;
        setCaption(QStringLiteral("LANDING - %1").arg(s.ColumnNo) + QString::fromStdString(s.FormTitle[s.ColumnNo]));
    }
    const int shown = s.ColumnIndex + 1;
    if (shown >= 1 && shown <= 3) {
        for (int n = 1; n <= 3; ++n) {
            if (n == shown) {
                caseFrame(n).move(0, 0);
                caseFrame(n).setVisible(true);
            } else {
                caseFrame(n).setVisible(false);
            }
        }
        inputs(shown)(1).setTabIndex(0);
    }

    DoSchemeFont();
    setWindowState(ui::vbNormal);

    for (int n = 1; n <= 3; ++n) {
        LabelNames();
        SetLabelIdent();
        placeClearButton(n);
    }
    for (int n = 1; n <= 3; ++n) {
        for (int k = 1; k <= 16; ++k) {
            inputs(n)(k).setAlignment(ui::AlignRight);
            if (k > s.LandingInputCount) {
                labels(n)(k).setVisible(false);
                inputs(n)(k).setVisible(false);
            }
        }
    }
    if (shown >= 1 && shown <= 3) {
        if (reinitialise) inputs(shown)(1).setFocus();
        else inputs(shown)(1).setTabIndex(0);
    }
    mnuOptionsSelectColor.setEnabled(static_cast<bool>(presentation::displayServices().showOptionsDialog));
}

// The case's frames, options, warning label, "Use" box and airport line take the case's
// colours; a re-initialisation also gives the input and result boxes the window colour.
void Form1L::showCaseColours(int column, bool reinitialise)
{
    const AppState& s = App();
    const presentation::CaseControls c = caseControls(column);
    const presentation::LandingConfigControls l = configControls(column);
    for (ui::Control* ctl : std::initializer_list<ui::Control*>{
             c.warning, c.useBox, c.caseFrame, c.sidFrame, c.weatherFrame, c.airportFrame, c.configFrame,
             l.vrefFrame, l.antiIceFrame, c.runwayFrame, l.antiIceOff, l.antiIceOn, l.iceAccum, l.vref, l.vref10,
             &hiddenOptions(column)(1), &hiddenOptions(column)(2), c.airportLine}) {
        ctl->setBackColor(s.ColumnBackColor[column]);
        ctl->setForeColor(s.ColumnForeColor[column]);
    }
    if (!reinitialise) return;
    for (int k = 1; k <= s.TakeoffInputCount && k <= 16; ++k) {
        inputs(column)(k).setBackColor(ui::vbWindowBackground);
        inputs(column)(k).setForeColor(0);
    }
    for (ui::TextBox* box : {c.resultA, c.resultB}) {
        box->setBackColor(ui::vbWindowBackground);
        box->setForeColor(0);
    }
}

void Form1L::placeClearButton(int column)
{
    ui::CommandButton& clear = clearButton(column);
    clear.setTop(0);
    clear.setLeft(identLabel(column).left() + identLabel(column).width() + 10);
    clear.setWidth(800);
}

void Form1L::LabelNames()
{
    for (int n = 1; n <= 3; ++n) {
        for (int k = 1; k <= 16; ++k) labels(n)(k).setCaption(QString::fromLatin1(inputCaptions[k - 1]));
        hiddenOptions(n)(1).setCaption(QStringLiteral("Dry"));
        hiddenOptions(n)(2).setCaption(QStringLiteral("Wet"));
        const presentation::LandingConfigControls l = configControls(n);
        l.antiIceFrame->setCaption(QStringLiteral("Ant-Ice"));
        l.antiIceOff->setCaption(QStringLiteral("Off"));
        l.antiIceOn->setCaption(QStringLiteral("On"));
        l.iceAccum->setCaption(QStringLiteral("On + Ice Accum."));
        l.vref->setCaption(QStringLiteral("Vref"));
        l.vref10->setCaption(QStringLiteral("Vref+10"));
    }
    // Case 1 does not use the stopway and clearway: the stopway label and both clearway
    // controls are greyed.
    Label1(4).setEnabled(false);
    Label1(5).setEnabled(false);
    Text1(5).setEnabled(false);
}

void Form1L::SetLabelIdent()
{
    const AppState& s = App();
    const QString caption = QString::fromStdString(s.AircraftIdent) + QStringLiteral(", ") +
                            QString::fromStdString(s.AircraftModel) + QStringLiteral(", EU OPS (Subpart H)");
    ui::CommandButton* nextButtons[] = {&Command2, &Command4, &Command6};
    for (int n = 1; n <= 3; ++n) {
        ui::Label& ident = identLabel(n);
        ident.setFont(msSansSerif(12, true));
        ident.setLeft(nextButtons[n - 1]->left() + nextButtons[n - 1]->width() + 50);
        ident.setTop(0);
        ident.setWidth(6100);
        ident.setHeight(300);
        ident.setForeColor(n == 1 ? 0xD8FBFC : 0xC0FFFF);
        ident.setBackColor(n == 1 ? 0x403D39 : 0x808080);
        ident.setCaption(caption);
    }
}

void Form1L::fillRunwayList(ui::ComboBox& list)
{
    list.clear();  // no entry chosen; the list shows "Dry Runway" until a selection
    if (auto* box = qobject_cast<QComboBox*>(list.widget())) box->setPlaceholderText(runwayConditions[0]);
    for (const char* c : runwayConditions) list.addItem(c);
}

void Form1L::UpdateCombo1() { fillRunwayList(Combo1); }
void Form1L::UpdateCombo2() { fillRunwayList(Combo2); }
void Form1L::UpdateCombo3() { fillRunwayList(Combo3); }

// A selection stores the code; only slush is measured by its specific gravity.
void Form1L::runwayListClick(int column)
{
    const int index = runwayList(column).listIndex();
    int& code = storedRunwayCondition(column);
    if (index >= 0 && index <= 6) code = index;
    depthBox(column).setVisible(code == SlushCode);
    gravityLabel(column).setVisible(code == SlushCode);
}

// ---------------------------------------------------------------- controls by case

ui::Frame& Form1L::caseFrame(int column) { return column == 1 ? Frame0 : column == 2 ? Frame1 : Frame2; }

ui::ControlArray<ui::TextBox>& Form1L::inputs(int column)
{
    return column == 1 ? Text1 : column == 2 ? Text2 : Text3;
}

ui::ControlArray<ui::Label>& Form1L::labels(int column)
{
    return column == 1 ? Label1 : column == 2 ? Label2 : Label3;
}

ui::ComboBox& Form1L::runwayList(int column) { return column == 1 ? Combo1 : column == 2 ? Combo2 : Combo3; }

ui::TextBox& Form1L::depthBox(int column)
{
    return column == 1 ? TextDepth1 : column == 2 ? TextDepth2 : TextDepth3;
}

ui::Label& Form1L::gravityLabel(int column)
{
    return column == 1 ? LabelInches1 : column == 2 ? LabelInches2 : LabelInches3;
}

ui::TextBox& Form1L::resultBoxA(int column)
{
    return column == 1 ? TextOutputA : column == 2 ? TextOutputA2 : TextOutputA3;
}

ui::TextBox& Form1L::resultBoxB(int column)
{
    return column == 1 ? TextOutputB : column == 2 ? TextOutputB2 : TextOutputB3;
}

ui::Label& Form1L::warningLabel(int column)
{
    return column == 1 ? LabelWarning : column == 2 ? LabelWarning2 : LabelWarning3;
}

ui::Label& Form1L::identLabel(int column)
{
    return column == 1 ? LabelIdent1 : column == 2 ? LabelIdent2 : LabelIdent3;
}

ui::CommandButton& Form1L::goButton(int column)
{
    return column == 1 ? CommandGo1 : column == 2 ? CommandGo2 : CommandGo3;
}

ui::CommandButton& Form1L::clearButton(int column)
{
    return column == 1 ? CommandClear1 : column == 2 ? CommandClear2 : CommandClear3;
}

ui::CommandButton& Form1L::transferButton(int column)
{
    return column == 1 ? CmndCopyTOdata1 : column == 2 ? CmndCopyTOdata2 : CmndCopyTOdata3;
}

ui::ControlArray<ui::OptionButton>& Form1L::hiddenOptions(int column)
{
    return column == 1 ? OptionCntam1 : column == 2 ? OptionCntam2 : OptionCntam3;
}

presentation::CaseControls Form1L::caseControls(int column)
{
    presentation::CaseControls c;
    c.caseFrame = &caseFrame(column);
    c.previous = column == 1 ? &Command1 : column == 2 ? &Command3 : &Command5;
    c.next = column == 1 ? &Command2 : column == 2 ? &Command4 : &Command6;
    c.labels = &labels(column);
    c.boxes = &inputs(column);
    c.airportFrame = column == 1 ? &FrameAirportInfo : column == 2 ? &FrameAirportInfo2 : &FrameAirportInfo3;
    c.weatherFrame = column == 1 ? &Frame0WX : column == 2 ? &Frame1WX : &Frame2WX;
    c.sidFrame = column == 1 ? &FrameSID : column == 2 ? &FrameSID2 : &FrameSID3;
    c.configFrame = column == 1 ? &FrameACconfig : column == 2 ? &FrameACconfig2 : &FrameACconfig3;
    c.runwayFrame = column == 1 ? &FrameRWYcondition : column == 2 ? &FrameRWYcondition2 : &FrameRWYcondition3;
    c.runwayList = &runwayList(column);
    c.depthBox = &depthBox(column);
    c.unitLabel = &gravityLabel(column);
    c.resultA = &resultBoxA(column);
    c.resultB = &resultBoxB(column);
    c.warning = &warningLabel(column);
    c.airportLine = TextInfo.exists(column) ? &TextInfo(column) : nullptr;
    c.useBox = CheckWeight.exists(column) ? &CheckWeight(column) : nullptr;
    c.go = &goButton(column);
    return c;
}

presentation::LandingConfigControls Form1L::configControls(int column)
{
    if (column == 1)
        return {&Frame1VrefInc, &Option1Vref, &Option1Vref10, &Frame1EAI, &OptionEAI1, &OptionEAI2, &OptionEAI3};
    if (column == 2)
        return {&Frame2VrefInc, &Option2Vref, &Option2Vref10, &Frame2EAI, &Option2EAI1, &Option2EAI2, &Option2EAI3};
    return {&Frame3VrefInc, &Option3Vref, &Option3Vref10, &Frame3EAI, &Option3EAI1, &Option3EAI2, &Option3EAI3};
}

std::vector<ui::Control*> Form1L::caseColorTargets(int column)
{
    const presentation::CaseControls c = caseControls(column);
    const presentation::LandingConfigControls l = configControls(column);
    return {c.caseFrame,  c.weatherFrame, c.airportFrame, c.configFrame, c.runwayFrame, l.vrefFrame, l.antiIceFrame,
            l.antiIceOff, l.antiIceOn,    l.iceAccum,     l.vref,        l.vref10,      c.warning,   c.airportLine};
}
