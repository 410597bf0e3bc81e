// What a request of a case reads and what it shows: the entry's stored parts, the airport
// line as a request keeps it, the watch on the controls the entry is read from, and the
// result boxes a request fills.

#include "windows/cases/caseform.h"

#include "requests/casestate.h"
#include "requests/requestchecks.h"
#include "requests/takeoff_request.h"
#include "windows/ui/stdtext.h"

#include <QLineEdit>
#include <QStringList>
#include <optional>
#include <string_view>
#include <utility>

namespace cases {

namespace {

const QString airportLinePrompt = QString::fromLatin1(AirportLinePrompt);

using ui::q;

}  // namespace

runway::Condition& CaseForm::storedRunwayCondition(int column) { return RunwayConditionOf(App(), m_traits.window, column); }

double& CaseForm::storedDepthBoxValue(int column) { return DepthBoxValueOf(App(), m_traits.window, column); }

runway::Condition CaseForm::runwayCondition(int column) { return storedRunwayCondition(column); }

void CaseForm::promptAirportLine(int column)
{
    TextInfo(column).setPrompt(airportLinePrompt);
    TextInfo(column).setText(airportLinePrompt);
}

std::string CaseForm::airportLineOf(int column)
{
    const std::string line = TextInfo(column).text().toStdString();
    return line == airportLinePrompt.toStdString() ? std::string() : line;
}

// Every entry a Go of the case reads, the airport line too (the reports print the result
// under it): the controls the window's table of the entry names.
void CaseForm::watchEntries()
{
    for (int n = 1; n <= 3; ++n)
        for (ui::Control* c : watchedControls(n)) m_entries.watch(*c, n);
    // An airport line longer than its box shows its start ("KASE - Aspen..."), not its tail,
    // whenever it is written (a pick, a start, a transfer) and whenever the pilot leaves it.
    for (int n = 1; n <= 3; ++n) {
        ui::TextBox& line = TextInfo(n);
        line.addChangeWatcher([&line] { ShowLineStart(line); });
        line.withWidget([](QWidget* w) {
            if (auto* edit = qobject_cast<QLineEdit*>(w))
                QObject::connect(edit, &QLineEdit::editingFinished, edit, [edit] { edit->setCursorPosition(0); });
        });
    }
}

void CaseForm::ShowLineStart(ui::TextBox& line)
{
    line.withWidget("lineStart", [](QWidget* w) {
        if (auto* edit = qobject_cast<QLineEdit*>(w); edit && !edit->hasFocus()) edit->setCursorPosition(0);
    });
}

namespace {

// The box a fault line names by its words alone.
std::optional<int> boxNamedByWords(std::string_view line)
{
    for (const item::Traits& t : item::Table)
        if (line == t.faultLine) return t.id;
    static const std::pair<const char*, int> lines[] = {
        {"Pressure Altitude", item::FieldElev},
        {"Above 10,000 ft!", item::FieldElev},
        {"Clearway > 25% Runway", item::Clearway},
        {"Temperature Too High!", item::OAT},
        {"Temp > ISA+27 Deg. With Anti-Ice On!", item::OAT},
        {"10 Kts of Tailwind Exceeded!", item::WindSpeed},
        {"30 Kts of Headwind Exceeded!", item::WindSpeed},
        {takeoff::SidAndObstacleFault, item::SIDGradient},
        {"Contaminant Depth", 0},
        {"Contaminated Runway - Specific Gravity Out Of Range! (0.5 to 0.8)", 0},
    };
    for (const auto& [text, box] : lines)
        if (line == text) return box;
    return std::nullopt;
}

// The box each line of a fault list names: an input item, or 0 for the depth or gravity box
// of the runway condition. An item's own line names its box; a line naming no box of its own
// (the pressure altitude's) names the first box it is worked out from. The line of an empty
// box, and one that gives the figures the box takes in brackets after its words, name it as
// its own line does.
std::optional<int> boxNamedBy(std::string_view line)
{
    if (const std::optional<int> box = boxNamedByWords(line)) return box;
    const std::size_t bracket = line.rfind(" (");
    if (!line.ends_with(')') || bracket == std::string_view::npos) return std::nullopt;
    return boxNamedByWords(line.substr(0, bracket));
}

}  // namespace

void CaseForm::focusAfterGo(int column)
{
    const AppState::KeptRequest& kept = KeptRequestOf(App(), m_traits.window, column);
    auto canFocus = [](ui::Control& c) { return c.visible() && c.enabled(); };
    if (kept.faultList) {
        const QStringList lines = q(kept.shownA).split(QStringLiteral("\r\n"));
        for (const QString& line : lines) {
            const std::optional<int> box = boxNamedBy(line.toStdString());
            if (!box) continue;
            ui::TextBox& target = *box == 0 ? depthBox(column) : inputs(column)(*box);
            if (!canFocus(target)) continue;
            // Selected also where the focus already was, so that the correction replaces it.
            target.setFocus();
            target.selectAll();
            return;
        }
    }
    inputs(column)(item::FieldElev).setFocus();
}

void CaseForm::showResultBoxes(int column, const item::Texts& items, const CaseOutcome& o)
{
    for (int k = 1; k <= item::Count; ++k) inputs(column)(k).setText(q(items[k]));
    resultBoxA(column).setForeColor(o.boxAColor);
    resultBoxA(column).setText(q(o.boxA));
    resultBoxB(column).setText(q(o.boxB));
    AppState::KeptRequest& kept = KeptRequestOf(App(), m_traits.window, column);
    kept.shownA = o.boxA;
    kept.shownB = o.boxB;
    kept.faultList = o.kind == CaseOutcome::Kind::Refused;
}

}  // namespace cases
