// The hand-over between a case window and the rest of the program: the weight and airport
// data other windows hand over, the switch to another main window, the closing rule and the
// menu entries that leave the window.

#include "windows/cases/caseform.h"

#include "windows/cases/runway_length.h"
#include "windows/presentation/services.h"

namespace cases {

std::optional<QString> CaseForm::TakeHandedOverWeight(const QString& weight)
{
    const int n = App().ColumnNo;
    if (!CaseNumber(n)) return std::nullopt;
    ui::TextBox& box = inputs(n)(item::Weight);
    QString before = box.text();
    box.setText(weight);
    return before;
}

namespace {

// The airport data window's items: elevation, heading, length, slope; then the airport line.
constexpr int airportItems[] = {item::FieldElev, item::RwyHeading, item::RwyLength, item::RwySlope};

}  // namespace

cases::AirportTexts CaseForm::AirportTexts(int column)
{
    cases::AirportTexts texts;
    for (std::size_t i = 0; i < std::size(airportItems); ++i) texts[i] = inputs(column)(airportItems[i]).text();
    texts[4] = TextInfo(column).text();
    texts[5] = endThreshold(column);
    texts[6] = pickedRunwayEnd(column);
    return texts;
}

namespace {

// The five texts of a case a pick writes: the four boxes and the airport line.
std::array<QString, 5> pickTexts(const cases::AirportTexts& texts)
{
    return {texts[0], texts[1], texts[2], texts[3], texts[4]};
}

}  // namespace

void CaseForm::ShowAirportTexts(int column, const cases::AirportTexts& texts)
{
    writeRunway(column, [&] {
        for (std::size_t i = 0; i < std::size(airportItems); ++i) inputs(column)(airportItems[i]).setText(texts[i]);
        TextInfo(column).setText(texts[4]);
    });
    // After the length, whose change takes an earlier threshold off.
    keepEndThreshold(column, texts[5]);
    m_pickedEnd[caseIndex(column)] = {texts[6], pickTexts(AirportTexts(column))};
}

QString CaseForm::pickedRunwayEnd(int column)
{
    const PickedEnd& p = m_pickedEnd[caseIndex(column)];
    if (p.designator.isEmpty()) return QString();
    cases::AirportTexts now;
    for (std::size_t i = 0; i < std::size(airportItems); ++i) now[i] = inputs(column)(airportItems[i]).text();
    now[4] = TextInfo(column).text();
    return pickTexts(now) == p.written ? p.designator : QString();
}

std::optional<CaseForm::EndUnderTypedLength> CaseForm::endUnderTypedLength(int column)
{
    if (m_traits.window != MainWindow::Takeoff) return std::nullopt;
    const PickedEnd& p = m_pickedEnd[caseIndex(column)];
    if (p.designator.isEmpty() || !m_notedFigure[caseIndex(column)]) return std::nullopt;
    const cases::AirportTexts now = AirportTexts(column);
    const bool othersTheEnds = now[0] == p.written[0] && now[1] == p.written[1] && now[3] == p.written[3];
    const QString line = QString::fromStdString(airportLineOf(column));
    if (!othersTheEnds || now[2] == p.written[2] || !(line.isEmpty() || line == p.written[4])) return std::nullopt;
    // The runway was last written by that pick, not by a worksheet or a transfer since.
    const AppState::RunwayOfLine& record = runwayOfLine(column);
    for (std::size_t i = 0; i < record.figures.size(); ++i)
        if (record.figures[i] != p.written[i].toStdString()) return std::nullopt;
    return EndUnderTypedLength{p.written[4], p.designator};
}

std::string CaseForm::lengthNoteLine(int column)
{
    // Only the landing window shows the note: a takeoff has the whole runway.
    const QString displaced = endThreshold(column);
    if (!lengthNote(column) || displaced.isEmpty()) return std::string();
    return DisplacedThresholdNote(displaced).simplified().toStdString();
}

void CaseForm::keepPickedEnd(int column, const QString& designator)
{
    cases::AirportTexts texts;
    for (std::size_t i = 0; i < std::size(airportItems); ++i) texts[i] = inputs(column)(airportItems[i]).text();
    texts[4] = TextInfo(column).text();
    m_pickedEnd[caseIndex(column)] = {designator, pickTexts(texts)};
}

void CaseForm::storePickedEnds()
{
    for (int n = 1; n <= 3; ++n) {
        const PickedEnd& p = m_pickedEnd[caseIndex(n)];
        AppState::PickedEnd& kept = (m_traits.window == MainWindow::Landing ? App().LandPickedEnd : App().TOPickedEnd)[n];
        kept.designator = p.designator.toStdString();
        for (std::size_t i = 0; i < p.written.size(); ++i) kept.written[i] = p.written[i].toStdString();
    }
}

void CaseForm::loadPickedEnds()
{
    for (int n = 1; n <= 3; ++n) {
        const AppState::PickedEnd& kept =
            (m_traits.window == MainWindow::Landing ? App().LandPickedEnd : App().TOPickedEnd)[n];
        PickedEnd& p = m_pickedEnd[caseIndex(n)];
        p.designator = QString::fromStdString(kept.designator);
        for (std::size_t i = 0; i < p.written.size(); ++i) p.written[i] = QString::fromStdString(kept.written[i]);
    }
    // What an airport line was written with is kept for the run only: after a start the case
    // shows the line and the runway figures the settings file kept together, and a figure typed
    // over them must take that line off as it did before the restart. A record this run made
    // stays as it is.
    for (int n = 1; n <= 3; ++n)
        if (runwayOfLine(n).line.empty() && !airportLineOf(n).empty()) keepRunwayOfLine(n);
}

AppState::RunwayOfLine& CaseForm::runwayOfLine(int column)
{
    AppState& s = App();
    return (m_traits.window == MainWindow::Landing ? s.LandRunwayOfLine : s.TORunwayOfLine)[caseIndex(column) + 1];
}

namespace {

std::array<std::string, 4> runwayFigures(ui::ControlArray<ui::TextBox>& items)
{
    std::array<std::string, 4> figures;
    for (std::size_t i = 0; i < std::size(airportItems); ++i) figures[i] = items(airportItems[i]).text().toStdString();
    return figures;
}

}  // namespace

void CaseForm::writeRunway(int column, const std::function<void()>& write)
{
    {
        struct Writing {
            int& count;
            explicit Writing(int& c) : count(++c) {}
            ~Writing() { --count; }
        } writing(m_writingRunway);
        write();
    }
    keepRunwayOfLine(column);
}

void CaseForm::keepRunwayOfLine(int column)
{
    runwayOfLine(column) = {airportLineOf(column), runwayFigures(inputs(column))};
}

void CaseForm::runwayFigureChanged(int column)
{
    if (m_writingRunway > 0 || m_entries.refreshing()) return;
    const AppState::RunwayOfLine written = runwayOfLine(column);
    if (written.line.empty()) return;
    const std::string line = airportLineOf(column);
    const std::array<std::string, 4> now = runwayFigures(inputs(column));
    const bool sameRunway = now == written.figures;
    // A takeoff length typed over the runway keeps the line, which still names the end whose
    // threshold the case hands on with it: a start holds the case against that end again (a
    // length no end gives is then unknown), so a transfer never takes a whole length from a
    // runway whose threshold was lost with its line.
    const bool lengthOnly = m_traits.window == MainWindow::Takeoff && now[0] == written.figures[0] &&
                            now[1] == written.figures[1] && now[3] == written.figures[3];
    if (!sameRunway && !lengthOnly && line == written.line) promptAirportLine(column);
    else if (sameRunway && line.empty()) TextInfo(column).setText(QString::fromStdString(written.line));
}

int CaseForm::thresholdFigureItem() const
{
    return m_traits.window == MainWindow::Takeoff ? item::RwyHeading : item::RwyLength;
}

QString CaseForm::endThreshold(int column)
{
    const std::size_t i = caseIndex(column);
    const std::optional<QString>& noted = m_notedFigure[i];
    if (!noted) return QString();
    if (inputs(column)(thresholdFigureItem()).text() == *noted) return m_endThreshold[i];
    // Another heading typed over the end's: which end the takeoff case's runway is used from,
    // and so its threshold, is not known.
    return m_traits.window == MainWindow::Takeoff ? QString::fromLatin1(UnknownFigure) : QString();
}

void CaseForm::keepEndThreshold(int column, const QString& displacedFt)
{
    const std::size_t i = caseIndex(column);
    m_endThreshold[i] = DisplacedFigure(displacedFt);
    m_notedFigure[i] = inputs(column)(thresholdFigureItem()).text();
    if (ui::Label* note = lengthNote(column)) note->setCaption(DisplacedThresholdNote(m_endThreshold[i]));
}

void CaseForm::forgetEndThreshold(int column)
{
    const std::size_t i = caseIndex(column);
    m_endThreshold[i].clear();
    m_notedFigure[i].reset();
    if (ui::Label* note = lengthNote(column)) note->setCaption(QString());
}

namespace {

std::array<AppState::EndThreshold, 4>& keptThresholds(AppState& s, MainWindow window)
{
    return window == MainWindow::Landing ? s.LandEndThreshold : s.TOEndThreshold;
}

}  // namespace

void CaseForm::storeEndThresholds()
{
    auto& kept = keptThresholds(App(), m_traits.window);
    for (int n = 1; n <= 3; ++n) {
        const std::optional<QString>& noted = m_notedFigure[caseIndex(n)];
        kept[n] = {m_endThreshold[caseIndex(n)].toStdString(), noted.value_or(QString()).toStdString(), noted.has_value()};
    }
}

void CaseForm::fillEndThresholds()
{
    const auto& kept = keptThresholds(App(), m_traits.window);
    for (int n = 1; n <= 3; ++n) {
        forgetEndThreshold(n);
        if (!kept[n].noted) continue;
        // Kept with the figure the box holds again, and as it was kept where the box holds another.
        keepEndThreshold(n, QString::fromStdString(kept[n].displaced));
        m_notedFigure[caseIndex(n)] = QString::fromStdString(kept[n].figure);
        if (ui::Label* note = lengthNote(n)) note->setCaption(DisplacedThresholdNote(endThreshold(n)));
    }
}

void CaseForm::handOver(MainWindow target) { ui::navigator().switchTo(m_self, target); }

// While the options dialog is open this window is disabled and waits for the dialog's buttons,
// which enable it again: closed from the desktop now, it would leave the dialog returning to
// no window and the program running with nothing on the screen.
void CaseForm::Form_QueryUnload(int& cancel, int unloadMode)
{
    if (unloadMode == ui::vbFormControlMenu && !enabled() && ui::navigator().optionsDialogOpen()) cancel = 1;
}

void CaseForm::Form_Unload(int& cancel)
{
    if (!ui::navigator().mainWindowClosing(m_self)) cancel = 1;
}

void CaseForm::exitProgram() { presentation::appServices().exitProgram(); }

void CaseForm::chooseConfiguration(int number)
{
    App().ConfigName = "Config" + std::to_string(number);
    presentation::appServices().applyConfig();
}

void CaseForm::showLicence() { ui::navigator().open(ui::Secondary::Licence); }

void CaseForm::showAbout() { ui::navigator().open(ui::Secondary::About); }

}  // namespace cases
