#include "windows/takeoff/form1t.h"

#include "core/appstate.h"
#include "core/numbers.h"
#include "windows/presentation/services.h"

#include <QComboBox>

namespace {

const char* const runwayConditions[] = {"Dry Runway", "Wet Runway", "Standing Water", "Slush",
                                        "Wet Snow", "Dry Snow", "Compacted Snow"};

const char* const inputCaptions[] = {
    "Field Elevation (ft)", "Runway Heading (deg)", "Runway Length (ft)", "Stopway (ft)",
    "Clearway(ft)", "Runway Slope (%)", "Altimeter Setting", "Temperature (deg C)",
    "Wind Direction (deg)", "Wind Speed (Kts)", "", "To Altitude (msl)",
    "Obstacle True Height (ft)", "Obstacle Distance (ft)", "Weight (lb)", "Label1(16)"};

const QString airportLinePrompt = QStringLiteral("Airport Name, Location");
const QString notLimited = QStringLiteral("Weight Not Limited!");

constexpr ui::Color green = 0x8000;
constexpr ui::Color red = 0xFF;

ui::FontSpec msSansSerif(double size, bool bold)
{
    ui::FontSpec f;
    f.name = QStringLiteral("MS Sans Serif");
    f.size = size;
    f.bold = bold;
    return f;
}

// The runway-condition code a case keeps between selections.
int& storedRunwayCondition(int column)
{
    AppState& s = App();
    return column == 1 ? s.TORwyCond1[1] : column == 2 ? s.TORwyCond2[1] : s.TORwyCond3[1];
}

double storedDepth(int column)
{
    const AppState& s = App();
    return column == 1 ? s.TODepth1 : column == 2 ? s.TODepth2 : s.TODepth3;
}

QString resultHeader(int column)
{
    return QStringLiteral("TAKEOFF - %1, For  ").arg(column) + QString::fromStdString(App().AircraftIdent) +
           QStringLiteral("\r\n\r\n");
}

}  // namespace

Form1T::Form1T() : ui::Form("Form1T")
{
    setCaption("Takeoff");
    for (int n = 1; n <= 3; ++n) {
        presentation::CaseControls c = caseControls(n);
        c.caseFrame->setBorder(false);

        // Rows in their frames: 1-6 airport, 7-10 weather, 11-14 Obstacle/SID, 15-16 the case.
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
        auto& hiddenOptions = n == 1 ? OptionCntam1 : n == 2 ? OptionCntam2 : OptionCntam3;
        for (int k = 1; k <= 2; ++k) hiddenOptions.load(k, *c.runwayFrame).setVisible(false);
        c = caseControls(n);

        const presentation::TakeoffConfigControls t = configControls(n);
        for (ui::Frame* f : {c.airportFrame, c.weatherFrame, c.sidFrame, c.configFrame, c.runwayFrame,
                             t.flapsFrame, t.antiIceFrame, t.bleedFrame})
            f->setFont(msSansSerif(9.75, true));
        // "A/C & Bleed Air" in the scheme's face is wider than its frame in the Original,
        // Small and Medium layouts; the face's narrow cut fits.
        t.bleedFrame->setNarrowFace(true);
        for (ui::CommandButton* b : {c.previous, c.next}) {
            b->setFont(msSansSerif(9.75, false));
            b->move(0, 0, 435, 315);
        }
        c.go->move(0, 0, 675, 375);
        c.runwayList->setFont(msSansSerif(8.25, true));
        c.runwayList->setWidth(1900);
        c.runwayList->ignoreTypedChoices();
        presentation::listHeightFollowsFont(*c.runwayList);
        c.depthBox->setFont(msSansSerif(8.25, true));
        c.depthBox->move(0, 0, 900, 300);
        c.unitLabel->setFont(msSansSerif(8.25, true));
        c.unitLabel->setTransparent(true);
        c.unitLabel->move(0, 0, n == 2 ? 360 : 420, 255);
        c.warning->setBorder(true);
        c.warning->setWordWrap(true);
        c.airportLine->setText(airportLinePrompt);
        c.airportLine->setAlignment(ui::AlignCenter);
        c.useBox->setValue(1);
        for (ui::CheckBox* b : {c.sidCheck, c.obstacleCheck}) {
            b->move(0, 0, 200, 200);
            b->setValue(1);
            // The ticks lie inside the right end of their row labels, which were made after
            // them: labels are drawn beneath the controls that take clicks.
            b->zOrderTop();
        }
        // The header row's Clear button, as high as the paging buttons beside it.
        (n == 1 ? CommandClear1 : n == 2 ? CommandClear2 : CommandClear3).move(0, 0, 800, 315);
        // A fault list can be longer than its box (sixteen faults and the header): the pilot
        // scrolls to the faults below, as in the landing and enroute windows.
        for (ui::TextBox* box : {c.resultA, c.resultB}) {
            box->setLocked(true);
            box->setScrollBarVerticalWhenNeeded();
        }
        t.flapsUp->setValue(true);
        t.antiIceOff->setValue(true);
        t.bleedOff->setValue(true);

        // The design places every case as the Original scheme lays it out.
        c.caseFrame->move(0, 0, 8250, 8600);
        presentation::Scheme original = presentation::schemeRoutine(0, presentation::CaseWindow::Takeoff);
        presentation::LayoutInputs in{presentation::CaseWindow::Takeoff, 0, false, 15};
        const int fontSize = presentation::layoutCaseHead(c, original.layout, in);
        presentation::layoutTakeoffConfigBlock(c, t, original.layout.Delta, 0);
        presentation::layoutRunwayBlock(c, original.layout, 0);
        presentation::layoutResultsArea(c, in, fontSize);
    }

    // The handlers' effects on the shared state.
    AppState& s = App();
    auto bleed = [&s](int n, int v) { return [&s, n, v] { s.TOBleed[n] = v; }; };
    Option1Bld1.onClick = bleed(1, 0);
    Option1Bld2.onClick = bleed(1, 1);
    Option2Bld1.onClick = bleed(2, 0);
    Option2Bld2.onClick = bleed(2, 1);
    Option3Bld1.onClick = bleed(3, 0);
    Option3Bld2.onClick = bleed(3, 1);
    TextDepth1.onChange = [this] { App().TODepth1 = Val(TextDepth1.text().toStdString()); };
    TextDepth2.onChange = [this] { App().TODepth2 = Val(TextDepth2.text().toStdString()); };
    TextDepth3.onChange = [this] { App().TODepth3 = Val(TextDepth3.text().toStdString()); };

    for (int n = 1; n <= 3; ++n) {
        runwayList(n).onClick = [this, n] { runwayListClick(n); };
        // Each check box opens its pair of rows; the row labels stay visible.
        sidCheck(n).onClick = [this, n] {
            const int v = sidCheck(n).value();
            if (v == 1 || v == 0) {
                inputs(n)(11).setVisible(v == 1);
                inputs(n)(12).setVisible(v == 1);
            }
        };
        obstacleCheck(n).onClick = [this, n] {
            const int v = obstacleCheck(n).value();
            if (v == 1 || v == 0) {
                inputs(n)(13).setVisible(v == 1);
                inputs(n)(14).setVisible(v == 1);
            }
        };
    }

    mnuOptionsResetColor.setVisible(false);
    mnuOptionsFonts.setVisible(false);
    mnuOptionsResetFont.setVisible(false);
    mnuOptionsSelectColor.onClick = [this] { mnuOptionsSelectColor_Click(); };
    mnuOptionsResetColor.onClick = [this] { mnuOptionsResetColor_Click(); };
    mnuFontsInvert.onClick = [this] { mnuFontsInvert_Click(); };
    mnuOptionsSelectFontSmallRegular.onClick = [this] { applyFontMenu(1); };
    mnuOptionsSelectFontSmallBold.onClick = [this] { applyFontMenu(11); };
    mnuOptionsSelectFontMedRegular.onClick = [this] { applyFontMenu(2); };
    mnuOptionsSelectFontMedBold.onClick = [this] { applyFontMenu(12); };
    mnuOptionsSelectFontLargeRegular.onClick = [this] { applyFontMenu(3); };
    mnuOptionsSelectFontLargeBold.onClick = [this] { applyFontMenu(13); };
    mnuOptionsResetFontBold.onClick = [this] { applyFontMenu(10); };
    mnuOptionsResetFont.onClick = [this] { applyFontMenu(0); };
    installBehaviour();
}

void Form1T::Form_Load() { setUp(false); }

void Form1T::SameAsFormLoad() { setUp(true); }

// The load handler's steps; a re-initialisation keeps the warnings, recolours the input and
// result boxes, puts the focus on the first item and leaves the flaps options alone.
void Form1T::setUp(bool reinitialise)
{
    AppState& s = App();
    move(s.FormLeft, s.FormTop);
    UpdateCombo1();
    UpdateCombo2();
    UpdateCombo3();
    for (int n = 1; n <= 3; ++n) {
        depthBox(n).setText(QString::fromStdString(NumText(storedDepth(n))));
        // Until the next selection the set-up shows the depth box for codes 3 to 6.
        const bool depthShown = storedRunwayCondition(n) > 2;
        depthBox(n).setVisible(depthShown);
        unitLabel(n).setVisible(depthShown);
        resultBoxA(n).setText(resultHeader(n));
        resultBoxB(n).setText(QStringLiteral("\r\n"));
    }

    if (s.NightView) {
        presentation::call(presentation::displayServices().doCommandInvertBlack);
    } else {
        if (!reinitialise)
            for (int n = 1; n <= 3; ++n) warningLabel(n).setCaption(QString());
        for (int n = 1; n <= 3; ++n) TextInfo(n).setText(airportLinePrompt);
        for (int n = 1; n <= 3; ++n) applyDayColours(n, reinitialise);
    }

    if (s.ColumnNo >= 1 && s.ColumnNo <= 3) {
        s.ColumnIndex = s.ColumnNo - 1;
        setCaption(QStringLiteral("Takeoff - %1").arg(s.ColumnNo) +
                   QString::fromStdString(s.FormTitle[s.ColumnNo]));
    }
    for (int n = 1; n <= 3; ++n) {
        if (n == s.ColumnIndex + 1) {
            caseFrame(n).move(0, 0);
            caseFrame(n).setVisible(true);
        } else {
            caseFrame(n).setVisible(false);
        }
    }
    const int shown = s.ColumnIndex + 1;
    if (shown >= 1 && shown <= 3) inputs(shown)(1).setTabIndex(0);

    DoSchemeFont();
    setWindowState(ui::vbNormal);

    LabelNames();
    SetLabelIdent();
    ui::CommandButton* clears[] = {&CommandClear1, &CommandClear2, &CommandClear3};
    for (int n = 1; n <= 3; ++n) {
        ui::CommandButton& clear = *clears[n - 1];
        clear.setTop(0);
        clear.setLeft(identLabel(n).left() + identLabel(n).width() + 10);
        clear.setWidth(800);
    }

    for (int n = 1; n <= 3; ++n) {
        for (int k = 1; k <= 16; ++k) {
            inputs(n)(k).setAlignment(ui::AlignRight);
            if (k > s.TakeoffInputCount) {
                labels(n)(k).setVisible(false);
                inputs(n)(k).setVisible(false);
            }
        }
    }

    if (shown >= 1 && shown <= 3) {
        if (reinitialise) inputs(shown)(1).setFocus();
        else inputs(shown)(1).setTabIndex(0);
    }
    if (!reinitialise) {
        if (s.TOFlaps[1] == 1) OptionFlaps1.setValue(true);
        if (s.TOFlaps[1] == 2) OptionFlaps2.setValue(true);
    }
    mnuOptionsSelectColor.setEnabled(static_cast<bool>(presentation::displayServices().showOptionsDialog));
}

void Form1T::applyDayColours(int column, bool reinitialise)
{
    const AppState& s = App();
    const ui::Color back = s.ColumnBackColor[column];
    const ui::Color fore = s.ColumnForeColor[column];
    const presentation::TakeoffConfigControls t = configControls(column);
    ui::Label& warning = warningLabel(column);
    for (ui::Control* c : caseColorTargets(column)) {
        if (c == &warning) continue;
        // A re-initialisation leaves the bleed-air block and the unit label as they are.
        if (reinitialise && (c == t.bleedFrame || c == t.bleedOff || c == t.bleedOn || c == &unitLabel(column)))
            continue;
        c->setBackColor(back);
        c->setForeColor(fore);
    }
    warning.setBackColor(back);
    warning.setForeColor(warning.caption() == notLimited ? green : red);
    if (reinitialise) {
        for (int k = 1; k <= s.TakeoffInputCount; ++k) {
            inputs(column)(k).setBackColor(ui::vbWindowBackground);
            inputs(column)(k).setForeColor(0);
        }
        for (ui::TextBox* box : {&resultBoxA(column), &resultBoxB(column)}) {
            box->setBackColor(ui::vbWindowBackground);
            box->setForeColor(0);
        }
    }
}

void Form1T::LabelNames()
{
    const QString sidCaption = App().SIDGradientPercent ? QStringLiteral("Reqired SID Gradient (%)")
                                                        : QStringLiteral("Reqired SID Gradient (ft/Nm)");
    for (int n = 1; n <= 3; ++n) {
        for (int k = 1; k <= 16; ++k)
            labels(n)(k).setCaption(k == 11 ? sidCaption : QString::fromLatin1(inputCaptions[k - 1]));
        const presentation::TakeoffConfigControls t = configControls(n);
        t.antiIceFrame->setCaption(QStringLiteral("Anti-Ice"));
        t.antiIceOff->setCaption(QStringLiteral("Off"));
        t.antiIceOn->setCaption(QStringLiteral("On"));
        t.flapsUp->setCaption(QStringLiteral("Flaps UP"));
        t.flapsApproach->setCaption(QStringLiteral("Flaps APPR."));
    }
}

void Form1T::SetLabelIdent()
{
    const AppState& s = App();
    const QString caption = QString::fromStdString(s.AircraftIdent) + QStringLiteral(", ") +
                            QString::fromStdString(s.AircraftModel) + QStringLiteral(", EU OPS (Subpart H)");
    ui::CommandButton* nextButtons[] = {&Command2, &Command4, &Command6};
    for (int n = 1; n <= 3; ++n) {
        ui::Label& ident = identLabel(n);
        ident.setCaption(caption);
        ident.setFont(msSansSerif(12, true));
        ident.setTop(0);
        ident.setWidth(6100);
        ident.setHeight(300);
        ident.setLeft(nextButtons[n - 1]->left() + nextButtons[n - 1]->width() + 50);
        ident.setBackColor(n == 1 ? 0x403D39 : 0x808080);
        ident.setForeColor(n == 1 ? 0xD8FBFC : 0xC0FFFF);
    }
}

void Form1T::fillRunwayList(ui::ComboBox& list)
{
    list.clear();  // no entry chosen; the list shows "Dry Runway" until a selection
    if (auto* box = qobject_cast<QComboBox*>(list.widget())) box->setPlaceholderText(runwayConditions[0]);
    for (const char* c : runwayConditions) list.addItem(c);
}

void Form1T::UpdateCombo1() { fillRunwayList(Combo1); }
void Form1T::UpdateCombo2() { fillRunwayList(Combo2); }
void Form1T::UpdateCombo3() { fillRunwayList(Combo3); }

// A selection stores the code and shows the depth box for the contaminants measured by
// depth (standing water, slush, wet and dry snow).
void Form1T::runwayListClick(int column)
{
    const int index = runwayList(column).listIndex();
    int& code = storedRunwayCondition(column);
    if (index >= 0 && index <= 6) code = index;
    const bool shown = code >= 2;
    depthBox(column).setVisible(shown);
    unitLabel(column).setVisible(shown);
    if (code == 6) {
        depthBox(column).setVisible(false);
        unitLabel(column).setVisible(false);
    }
}

// ---------------------------------------------------------------- controls by case

ui::Frame& Form1T::caseFrame(int column) { return column == 1 ? Frame0 : column == 2 ? Frame1 : Frame2; }

ui::ControlArray<ui::TextBox>& Form1T::inputs(int column)
{
    return column == 1 ? Text1 : column == 2 ? Text2 : Text3;
}

ui::ControlArray<ui::Label>& Form1T::labels(int column)
{
    return column == 1 ? Label1 : column == 2 ? Label2 : Label3;
}

ui::ComboBox& Form1T::runwayList(int column)
{
    return column == 1 ? Combo1 : column == 2 ? Combo2 : Combo3;
}

ui::TextBox& Form1T::depthBox(int column)
{
    return column == 1 ? TextDepth1 : column == 2 ? TextDepth2 : TextDepth3;
}

ui::Label& Form1T::unitLabel(int column)
{
    return column == 1 ? LabelInches1 : column == 2 ? LabelInches2 : LabelInches3;
}

ui::TextBox& Form1T::resultBoxA(int column)
{
    return column == 1 ? TextOutputA : column == 2 ? TextOutputA2 : TextOutputA3;
}

ui::TextBox& Form1T::resultBoxB(int column)
{
    return column == 1 ? TextOutputB : column == 2 ? TextOutputB2 : TextOutputB3;
}

ui::Label& Form1T::warningLabel(int column)
{
    return column == 1 ? LabelWarning : column == 2 ? LabelWarning2 : LabelWarning3;
}

ui::Label& Form1T::identLabel(int column)
{
    return column == 1 ? LabelIdent1 : column == 2 ? LabelIdent2 : LabelIdent3;
}

ui::CheckBox& Form1T::sidCheck(int column)
{
    return column == 1 ? CheckSID1 : column == 2 ? CheckSID2 : CheckSID3;
}

ui::CheckBox& Form1T::obstacleCheck(int column)
{
    return column == 1 ? CheckObs1 : column == 2 ? CheckObs2 : CheckObs3;
}

presentation::CaseControls Form1T::caseControls(int column)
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
    c.unitLabel = &unitLabel(column);
    c.resultA = &resultBoxA(column);
    c.resultB = &resultBoxB(column);
    c.warning = &warningLabel(column);
    c.airportLine = TextInfo.exists(column) ? &TextInfo(column) : nullptr;
    c.useBox = CheckWeight.exists(column) ? &CheckWeight(column) : nullptr;
    c.go = column == 1 ? &CommandGo1 : column == 2 ? &CommandGo2 : &CommandGo3;
    c.sidCheck = &sidCheck(column);
    c.obstacleCheck = &obstacleCheck(column);
    return c;
}

presentation::TakeoffConfigControls Form1T::configControls(int column)
{
    presentation::TakeoffConfigControls t;
    if (column == 1) {
        t = {&Frame1Flaps, &OptionFlaps1, &OptionFlaps2, &Frame1EAI, &OptionEAI1, &OptionEAI2,
             &Frame1Bld, &Option1Bld1, &Option1Bld2};
    } else if (column == 2) {
        t = {&Frame2Flaps, &Option2Flaps1, &Option2Flaps2, &Frame2EAI, &Option2EAI1, &Option2EAI2,
             &Frame2Bld, &Option2Bld1, &Option2Bld2};
    } else {
        t = {&Frame3Flaps, &Option3Flaps1, &Option3Flaps2, &Frame3EAI, &Option3EAI1, &Option3EAI2,
             &Frame3Bld, &Option3Bld1, &Option3Bld2};
    }
    return t;
}

std::vector<ui::Control*> Form1T::caseColorTargets(int column)
{
    const presentation::CaseControls c = caseControls(column);
    const presentation::TakeoffConfigControls t = configControls(column);
    return {t.bleedFrame,    t.bleedOff,      t.bleedOn,     c.caseFrame,     c.sidFrame,
            c.weatherFrame,  c.airportFrame,  c.configFrame, c.runwayFrame,   t.flapsFrame,
            t.antiIceFrame,  t.antiIceOff,    t.antiIceOn,   t.flapsUp,       t.flapsApproach,
            c.unitLabel,     c.warning,       c.airportLine, c.useBox};
}
