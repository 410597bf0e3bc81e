// Building the three cases of a case window and reaching their controls by role; the keys
// that move between the input rows.

#include "windows/cases/caseform.h"

#include "core/numbers.h"
#include "windows/cases/keycodes.h"
#include "windows/presentation/scheme_dispatch.h"
#include "windows/ui/boxkeys.h"

#include <stdexcept>

namespace cases {

CaseForm::CaseForm(const QString& name, const CaseFormTraits& traits)
    : ui::Form(name), m_traits(traits), m_details(traits.window, traits.resultHead, *this)
{
    setCaption(QString::fromLatin1(traits.designCaption));
    setWindowRole(ui::WindowRole::Main);
}

ui::FontSpec CaseForm::msSansSerif(double size, bool bold)
{
    ui::FontSpec f;
    f.name = QStringLiteral("MS Sans Serif");
    f.size = size;
    f.bold = bold;
    return f;
}

void CaseForm::buildCase(int column)
{
    presentation::CaseControls c = caseControls(column);
    c.caseFrame->setBorder(false);
    // Each row in the frame the row model gives it.
    for (int k = 1; k <= RowCount; ++k) {
        ui::Container& holder = presentation::holderOf(c, presentation::frameOfRow(k));
        labels(column).load(k, holder);
        inputs(column).load(k, holder);
    }
    TextInfo.load(column, *c.caseFrame);
    CheckWeight.load(column, *c.caseFrame, "Use");
    for (int k = 1; k <= 2; ++k) hiddenOptions(column).load(k, *c.runwayFrame).setVisible(false);
    c = caseControls(column);
    // What a screen reader calls each control: a box by the label of its row, whatever that
    // label says at the scheme shown; the rest by the role the window's table gives it.
    for (int k = 1; k <= RowCount; ++k) inputs(column)(k).nameAfter(labels(column)(k));
    c.airportLine->setAccessibleName(QStringLiteral("Airport Name, Location"));
    c.depthBox->setAccessibleName(QStringLiteral("Depth (in.)"));
    c.runwayList->setAccessibleName(QStringLiteral("Runway Condition"));
    c.resultA->setAccessibleName(QStringLiteral("Results"));
    c.resultB->setAccessibleName(QStringLiteral("Results, continued"));
    if (c.sidCheck) c.sidCheck->setAccessibleName(QStringLiteral("SID"));
    if (c.obstacleCheck) c.obstacleCheck->setAccessibleName(QStringLiteral("Obstacle"));

    for (ui::Frame* f : {c.airportFrame, c.weatherFrame, c.sidFrame, c.configFrame, c.runwayFrame})
        f->setFont(msSansSerif(9.75, true));
    for (ui::CommandButton* b : {c.previous, c.next}) {
        b->setFont(msSansSerif(9.75, false));
        b->move(0, 0, 435, 315);
    }
    // The header row's Clear button, as high as the paging buttons beside it. It empties the
    // case at once: never the focus a window opens on.
    c.clear->move(0, 0, 800, 315);
    c.clear->setDestructive(true);
    c.go->move(0, 0, 675, 375);
    c.runwayList->setFont(msSansSerif(8.25, true));
    c.runwayList->setWidth(1900);
    c.runwayList->ignoreTypedChoices();
    presentation::listHeightFollowsFont(*c.runwayList);
    c.depthBox->setFont(msSansSerif(8.25, true));
    c.depthBox->move(0, 0, 900, 300);
    c.unitLabel->setFont(msSansSerif(8.25, true));
    c.unitLabel->setTransparent(true);
    c.warning->setBorder(true);
    c.warning->setWordWrap(true);
    // Red and green on the case's own background: the pilot may pick a swatch they hardly
    // differ from, and a warning must still read.
    c.warning->setMinimumContrast(3);
    promptAirportLine(column);
    c.airportLine->setAlignment(ui::AlignCenter);
    c.useBox->setValue(1);
    c.resultA->setLocked(true);
    c.resultB->setLocked(true);
}

void CaseForm::setCaseTabOrder()
{
    std::vector<ui::Control*> order;
    for (int n = 1; n <= 3; ++n)
        for (ui::Control* c : caseTabOrder(n))
            if (c) order.push_back(c);
    ui::leadTabOrder(order);
}

void CaseForm::layOutDesign(int column, double frameWidth, double frameHeight)
{
    caseFrame(column).move(0, 0, frameWidth, frameHeight);
    presentation::LayoutParams original = presentation::schemeRoutine(scheme::Original, m_traits.window).layout;
    layOutCase(column, original, {m_traits.window, scheme::Original, false});
}

void CaseForm::installCaseHandlers()
{
    for (int n = 1; n <= 3; ++n) {
        runwayList(n).onClick = [this, n] { runwayConditionChosen(n); };
        // Only a box that is one number is stored; what the box holds otherwise ("0,4") stays
        // on screen for the Go to refuse, and the stored value stays as it was. An empty
        // takeoff depth box reads 0, which the Go raises to the least depth.
        depthBox(n).onChange = [this, n] {
            const std::string text = depthBox(n).text().toStdString();
            const bool emptyDepth = text.empty() && m_traits.window == MainWindow::Takeoff;
            if (emptyDepth || IsBoxFigure(text)) storedDepthBoxValue(n) = Val(text);
        };
        goButton(n).onClick = [this, n] { CommandGo_Click(n); };
        clearButton(n).onClick = [this, n] { CommandClear_Click(n); };
        // Every row's box takes a figure; Up, Down and Enter move along the case's route,
        // which passes over the rows hidden in this case.
        for (int k = 1; k <= RowCount; ++k) {
            auto to = [this, n, k](int key) { return [this, n, k, key] { moveFocus(n, itemAfterKey(n, k, key)); }; };
            ui::figureKeys(inputs(n)(k), {to(KeyEnter), to(KeyCodeUp), to(KeyCodeDown)});
        }
        // A landing case's kept threshold, and the note beside the length box that says it, go
        // with the length they explain, no other: a length typed is the pilot's own distance.
        // A takeoff case's goes with the end's heading (endThreshold).
        inputs(n)(thresholdFigureItem()).addChangeWatcher([this, n] {
            const std::optional<QString>& noted = m_notedFigure[caseIndex(n)];
            if (!noted || inputs(n)(thresholdFigureItem()).text() == *noted) return;
            if (m_traits.window == MainWindow::Landing) forgetEndThreshold(n);
        });
        // The airport line names the runway it was written with, no other typed over it.
        for (int k : {item::FieldElev, item::RwyHeading, item::RwyLength, item::RwySlope})
            inputs(n)(k).addChangeWatcher([this, n] { runwayFigureChanged(n); });
        // The airport line is free text, its caret where the pilot puts it.
        ui::textKeys(TextInfo(n), {}, false);
        // Enter in the depth box goes on to the weight.
        ui::figureKeys(depthBox(n), {[this, n] { moveFocus(n, item::Weight); }, nullptr, nullptr});
        for (ui::CommandButton* b : {&previousButton(n), &nextButton(n)})
            b->onClick = [this, b] { PageButton_Click(*b); };
    }
}

void CaseForm::installCaseBehaviour(CaseMenuBar& f, MainWindow self)
{
    installCaseHandlers();
    m_self = self;
    m_menus = &f;
    m_selectColour = &f.mnuOptionsSelectColor;
    using ui::Secondary;
    ui::offerEntry(f.MnuFileSaveOutput, Secondary::SaveOutput, [self] {
        SetWindowInUse(App(), self);
        ui::navigator().open(Secondary::SaveOutput);
    });
    auto airportData = [this] {
        setEnabled(false);
        ui::navigator().open(Secondary::AirportData);
    };
    ui::offerEntry(f.mnuFileDatabase, Secondary::AirportData, airportData);
    ui::offerEntry(f.mnuAirportsData, Secondary::AirportData, airportData);
    auto databaseUpdate = [] { ui::navigator().open(Secondary::DatabaseUpdate); };
    ui::offerEntry(f.mnuFileUpdate, Secondary::DatabaseUpdate, databaseUpdate);
    ui::offerEntry(f.mnuAirportsUpdate, Secondary::DatabaseUpdate, databaseUpdate);
    ui::offerEntry(f.mnuFilePrint, Secondary::PrintOptions, [this, self] {
        SetWindowInUse(App(), self);
        ui::navigator().open(Secondary::PrintOptions);
        setEnabled(false);
    });
    f.mnuFileExit.onClick = &CaseForm::exitProgram;
    f.mnuEnroute.setVisible(false);
    f.mnuEnroute.onClick = [this] { handOver(MainWindow::Enroute); };

    f.mnuOptionsFormSize.setVisible(false);
    ui::MenuItem* configs[] = {&f.mnuConfig1, &f.mnuConfig2, &f.mnuConfig3, &f.mnuConfig4};
    for (int i = 1; i <= 4; ++i) {
        configs[i - 1]->onClick = [i] { chooseConfiguration(i); };
        // Only the passenger cabin is offered; a configuration from the settings file still
        // shows its tick.
        if (i > 1) configs[i - 1]->setEnabled(false);
    }

    f.mnuOptionsResetColor.setVisible(false);
    f.mnuOptionsFonts.setVisible(false);
    f.mnuOptionsResetFont.setVisible(false);
    f.mnuOptionsSelectColor.onClick = [this] { mnuOptionsSelectColor_Click(); };
    f.mnuOptionsResetColor.onClick = [this] { mnuOptionsResetColor_Click(); };
    f.mnuFontsInvert.onClick = [this] { mnuFontsInvert_Click(); };
    const std::pair<ui::MenuItem*, scheme::FontScheme> fontEntries[] = {
        {&f.mnuOptionsSelectFontSmallRegular, scheme::Small}, {&f.mnuOptionsSelectFontSmallBold, scheme::SmallBold},
        {&f.mnuOptionsSelectFontMedRegular, scheme::Medium},  {&f.mnuOptionsSelectFontMedBold, scheme::MediumBold},
        {&f.mnuOptionsSelectFontLargeRegular, scheme::Large}, {&f.mnuOptionsSelectFontLargeBold, scheme::LargeBold},
        {&f.mnuOptionsResetFontBold, scheme::OriginalBold},   {&f.mnuOptionsResetFont, scheme::Original}};
    for (const auto& [entry, code] : fontEntries) entry->onClick = [this, code = code] { applyFontMenu(code); };

    f.mnuDetails.onClick = [this] { mnuDetails_Click(); };
    f.mnuHelpLicense.onClick = &CaseForm::showLicence;
    f.mnuHelpAbout.onClick = &CaseForm::showAbout;
    // The watch follows each control's own handler, whenever either is installed.
    watchEntries();
}

void CaseForm::moveFocus(int column, int item)
{
    if (item == 0) {
        ui::CommandButton& go = goButton(column);
        if (go.enabled() && go.visible()) go.setFocus();
        return;
    }
    if (!inputs(column).exists(item)) return;
    ui::TextBox& box = inputs(column)(item);
    if (box.enabled() && box.visible()) box.setFocus();
}

ui::Frame& CaseForm::caseFrame(int column) { return *m_cases[caseIndex(column)].caseFrame; }

ui::ControlArray<ui::TextBox>& CaseForm::inputs(int column)
{
    ui::ControlArray<ui::TextBox>* const arrays[] = {&Text1, &Text2, &Text3};
    return *arrays[caseIndex(column)];
}

ui::ControlArray<ui::Label>& CaseForm::labels(int column)
{
    ui::ControlArray<ui::Label>* const arrays[] = {&Label1, &Label2, &Label3};
    return *arrays[caseIndex(column)];
}

ui::ControlArray<ui::OptionButton>& CaseForm::hiddenOptions(int column)
{
    ui::ControlArray<ui::OptionButton>* const arrays[] = {&OptionCntam1, &OptionCntam2, &OptionCntam3};
    return *arrays[caseIndex(column)];
}

ui::ComboBox& CaseForm::runwayList(int column) { return *m_cases[caseIndex(column)].runwayList; }
ui::TextBox& CaseForm::depthBox(int column) { return *m_cases[caseIndex(column)].depthBox; }
ui::Label& CaseForm::unitLabel(int column) { return *m_cases[caseIndex(column)].unitLabel; }
ui::TextBox& CaseForm::resultBoxA(int column) { return *m_cases[caseIndex(column)].resultA; }
ui::TextBox& CaseForm::resultBoxB(int column) { return *m_cases[caseIndex(column)].resultB; }
ui::Label& CaseForm::warningLabel(int column) { return *m_cases[caseIndex(column)].warning; }
ui::Label& CaseForm::identLabel(int column) { return *m_cases[caseIndex(column)].ident; }
ui::CommandButton& CaseForm::goButton(int column) { return *m_cases[caseIndex(column)].go; }
ui::CommandButton& CaseForm::clearButton(int column) { return *m_cases[caseIndex(column)].clear; }
ui::CommandButton& CaseForm::previousButton(int column) { return *m_cases[caseIndex(column)].previous; }
ui::CommandButton& CaseForm::nextButton(int column) { return *m_cases[caseIndex(column)].next; }

presentation::CaseControls CaseForm::caseControls(int column)
{
    presentation::CaseControls c = m_cases[caseIndex(column)];
    c.labels = &labels(column);
    c.boxes = &inputs(column);
    c.airportLine = TextInfo.exists(column) ? &TextInfo(column) : nullptr;
    c.useBox = CheckWeight.exists(column) ? &CheckWeight(column) : nullptr;
    return c;
}

// A warning must not take the case's text colour: "Please See Details" in a white or black
// text colour reads as an all-clear.
void CaseForm::colourWarning(int column)
{
    using namespace shown;
    ui::Label& warning = warningLabel(column);
    warning.setForeColor(warning.caption() == QLatin1String(NotLimitedMessage) ? TextGreen : TextRed);
}

void CaseForm::emptyWarning(int column)
{
    warningLabel(column).setCaption(QString());
    colourWarning(column);
}

namespace {
CaseWindows* installedCaseWindows = nullptr;
CaseColours* installedCaseColours = nullptr;
}

CaseWindows& caseWindows()
{
    if (!installedCaseWindows) throw std::logic_error("no case windows installed");
    return *installedCaseWindows;
}

void setCaseWindows(CaseWindows* windows) { installedCaseWindows = windows; }

CaseColours& caseColours()
{
    if (!installedCaseColours) throw std::logic_error("no case colours installed");
    return *installedCaseColours;
}

void setCaseColours(CaseColours* colours) { installedCaseColours = colours; }

}  // namespace cases
