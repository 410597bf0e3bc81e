#include "windows/enroute/form1e.h"

#include "core/appstate.h"
#include "core/identline.h"
#include "core/keptentries.h"
#include "core/numbers.h"
#include "requests/enroute_request.h"
#include "windows/presentation/services.h"
#include "windows/ui/navigator.h"
#include "windows/ui/optioncode.h"
#include "windows/ui/seams.h"
#include "windows/ui/boxkeys.h"
#include "windows/ui/stdtext.h"

#include <QEvent>
#include <QKeyEvent>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <string_view>

namespace {

using ui::q;
using ui::u;

// Enter pressed on an option button.
class EnterKeyHook : public QObject {
public:
    EnterKeyHook(QWidget* target, std::function<void()> onEnter) : QObject(target), m_onEnter(std::move(onEnter))
    {
        target->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
        ui::runGuarded(m_onEnter);
        return true;
    }

private:
    std::function<void()> m_onEnter;
};

constexpr double designWidth = 7875;
constexpr double designHeight = 7185;
constexpr double ResultBoxHeight = 3900;

}  // namespace

Form1E::Form1E() : ui::Form("Form1E")
{
    setCaption("Enroute");
    setWindowRole(ui::WindowRole::Main);
    // The window system keeps the pilot's drags to the design size.
    setMinimumSize(designWidth, designHeight);
    move(0, 0, designWidth, designHeight);

    LabelIdent1.move(0, 0, 6855, 255);
    CommandClear1.move(6855, 0, 900, 300);
    CommandClear1.setDestructive(true);
    FrameConditions.move(120, 360, 4200, 2055);
    const char* captions[] = {"Enroute Altitude  (ft)", "OAT          (Deg. C)", "Altimeter Setting (in HG)",
                              "Weight (lb)"};
    for (int k = 1; k <= 4; ++k) {
        ui::Label& label = Label1.load(k, FrameConditions, QString::fromLatin1(captions[k - 1]));
        label.move(120, 330 + (k - 1) * 420, 2500, 255);
        ui::TextBox& box = Text1.load(k, FrameConditions);
        box.nameAfter(label);
        box.move(2700, 300 + (k - 1) * 420, 1300, 315);
        box.setTabIndex(k - 1);
    }
    Frame1EAI.move(4440, 360, 1800, 1095);
    OptionEAI1.move(150, 300, 1500, 255);
    OptionEAI2.move(150, 660, 1500, 255);
    OptionEAI1.setValue(true);
    CommandGo1.move(4440, 1560, 1800, 855);
    CommandGo1.setFont(ui::FontSpec{QStringLiteral("Courier New"), 12, true});
    TextOutputA.move(120, 2520, 7515, ResultBoxHeight);
    TextOutputA.setLocked(true);
    TextOutputA.setAccessibleName(QStringLiteral("Results"));
    TextOutputA.setScrollBarVertical(true);
    TextOutputA.setFont(ui::FontSpec{QStringLiteral("Fixedsys"), 9, false});
    TextOutputA.setBackColor(0xFFFFFF);

    installBehaviour();
}

void Form1E::Form_Load()
{
    const ui::EntryWatch::Refresh refresh(m_entries);
    const AppState& s = App();
    setCaption(q("Enroute Data" + s.FormTitle[1]));
    LabelIdent1.setWidth(width() - 1020);
    LabelIdent1.setCaption(q(IdentLine(s.AircraftIdent, s.AircraftModel)));
    CommandClear1.setTop(LabelIdent1.top());
    CommandClear1.setLeft(LabelIdent1.left() + LabelIdent1.width());
    Text1(1).setText(q(NumText(s.EnrouteAltitude)));
    Text1(2).setText(q(NumText(s.EnrouteOAT)));
    Text1(3).setText(q(NumText(s.EnrouteAltimeter)));
    Text1(4).setText(q(NumText(s.EnrouteWeight)));
    TextOutputA.setText(q(enroute::HeaderLine(s.AircraftIdent)));
}

// The boxes come back as they were typed, after the load has filled them from the variables,
// so that a text the window refused is refused again.
void Form1E::fillFromState()
{
    // The entries come back with the result they belong to.
    const ui::EntryWatch::Refresh refresh(m_entries);
    const AppState& s = App();
    ui::selectByCode(s.EnrouteIceVanes, 0, {&OptionEAI1, &OptionEAI2});
    for (int k = 1; k <= 4; ++k) Text1(k).setText(q(s.EnrouteText[k]));
}

void Form1E::storeToState()
{
    AppState& s = App();
    for (int k = 1; k <= 4; ++k) s.EnrouteText[k] = u(Text1(k).text());
    s.EnrouteIceVanes = ui::codeOfSelection(s.EnrouteIceVanes, 0, {&OptionEAI1, &OptionEAI2});
}

void Form1E::ShowResultHeader(const QString& header)
{
    TextOutputA.setForeColor(enroute::TextBlack);
    TextOutputA.setText(header);
}

void Form1E::ShowIdent(const QString& ident) { LabelIdent1.setCaption(ident); }

void Form1E::installBehaviour()
{
    CommandGo1.onClick = [this] { ComputeEnroute(); };
    CommandClear1.onClick = [this] { CommandClear1_Click(); };

    // Up and Down go round the four boxes; Enter goes down them and then to the vanes option
    // chosen.
    for (int k = 1; k <= 4; ++k) {
        auto enter = [this, k] {
            if (k < 4) Text1(k + 1).setFocus();
            else if (OptionEAI1.value()) OptionEAI1.setFocus();
            else if (OptionEAI2.value()) OptionEAI2.setFocus();
        };
        ui::figureKeys(Text1(k), {enter, [this, k] { Text1(k == 1 ? 4 : k - 1).setFocus(); },
                                  [this, k] { Text1(k == 4 ? 1 : k + 1).setFocus(); }});
    }
    for (ui::OptionButton* option : {&OptionEAI1, &OptionEAI2}) {
        new EnterKeyHook(option->widget(), [this] { CommandGo1.setFocus(); });
        m_entries.watch(*option, 1);
    }
    for (int k = 1; k <= 4; ++k) m_entries.watch(Text1(k), 1);

    using ui::Secondary;
    ui::offerEntry(MnuFileSaveOutput, Secondary::SaveOutput, [] {
        SetWindowInUse(App(), MainWindow::Enroute);
        ui::navigator().open(Secondary::SaveOutput);
    });
    ui::offerEntry(MnuFilePrint, Secondary::PrintOptions, [this] {
        SetWindowInUse(App(), MainWindow::Enroute);
        ui::navigator().open(Secondary::PrintOptions);
        setEnabled(false);
    });
    MnuFileExit.onClick = [] { presentation::appServices().exitProgram(); };

    mnuTakeoff.onClick = [] { ui::navigator().switchTo(MainWindow::Enroute, MainWindow::Takeoff); };
    mnuLanding.onClick = [] { ui::navigator().switchTo(MainWindow::Enroute, MainWindow::Landing); };
    mnuEnroute.setVisible(false);
    mnuEnroute.setEnabled(false);
    mnuWB.onClick = [] { ui::navigator().switchTo(MainWindow::Enroute, MainWindow::WB); };

    mnuHelpMain.onClick = [] { ui::navigator().open(ui::Secondary::Help); };
    mnuHelpLicense.onClick = [] { ui::navigator().open(ui::Secondary::Licence); };
    mnuHelpAbout.onClick = [] { ui::navigator().open(ui::Secondary::About); };
}

// ---------------------------------------------------------------- Go and Clear

void Form1E::ComputeEnroute()
{
    // The altimeter setting the Go writes back is the one it computed with.
    const ui::EntryWatch::Refresh refresh(m_entries);
    AppState& s = App();
    TextOutputA.setText(q(enroute::HeaderLine(s.AircraftIdent)));
    enroute::Entry entry;
    entry.altitude = u(Text1(1).text());
    entry.oat = u(Text1(2).text());
    entry.altimeter = u(Text1(3).text());
    entry.weight = u(Text1(4).text());
    entry.extended = OptionEAI2.value();

    perf::Engine engine;
    const enroute::Outcome o = enroute::RequestEnroute(entry, s, engine, enroute::WindowCalculator());
    if (q(entry.altimeter) != Text1(3).text()) Text1(3).setText(q(entry.altimeter));
    TextOutputA.setForeColor(o.boxColor);
    TextOutputA.setText(q(o.box));
    s.EnrouteShownText = o.box;
    s.EnrouteFaultList = o.refused;
    shownEntryChanged();
    focusAfterGo(o.refused ? o.box : std::string());
}

// After a refused Go the focus is in the first box the fault list names, its text selected also
// where the focus already was, so that the correction replaces it and never the altitude.
void Form1E::focusAfterGo(const std::string& faults)
{
    std::string_view rest = faults;
    while (!rest.empty()) {
        const std::size_t end = rest.find("\r\n");
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 2);
        if (const int box = enroute::BoxNamedBy(line); box > 0) {
            Text1(box).setFocus();
            Text1(box).selectAll();
            return;
        }
    }
    Text1(1).setFocus();
}

void Form1E::CommandClear1_Click()
{
    {
        const ui::EntryWatch::Refresh refresh(m_entries);
        // Left empty, not "0": the next Go names the altitude, temperature and altimeter still
        // to be typed rather than computing at 0 ft and 0 °C.
        for (int k = 1; k <= 3; ++k) Text1(k).setText(QString());
        OptionEAI1.setValue(true);
    }
    takeResultsOff();
    shownEntryChanged();
    Text1(1).setFocus();
}

// Nothing computed since the start: nothing to take off, and what is kept stays as it is.
void Form1E::entryChanged()
{
    takeKeptResultOff();
    shownEntryChanged();
}

// Whatever changed what the window shows (a Go, an edit, a Clear), the open save/print window
// composes its report anew from it.
void Form1E::shownEntryChanged()
{
    if (visible() && WindowInUse(App()) == MainWindow::Enroute) ui::navigator().reportChanged();
}

void Form1E::takeKeptResultOff()
{
    if (!App().EnrOut.empty()) takeResultsOff();
}

void Form1E::showKeptResult()
{
    const AppState& s = App();
    if (s.EnrOut.empty()) return;
    std::array<std::string, 5> boxes{};
    for (int k = 1; k <= 4; ++k) boxes[k] = u(Text1(k).text());
    if (!SameEnrouteEntries(s, boxes, OptionEAI2.value()) || s.EnrouteShownText.empty()) {
        takeResultsOff();
        return;
    }
    TextOutputA.setForeColor(s.EnrouteFaultList ? enroute::TextRed : enroute::TextBlack);
    TextOutputA.setText(q(s.EnrouteShownText));
}

void Form1E::takeResultsOff()
{
    const std::string header = enroute::ClearedHeader(App().AircraftIdent);
    // A header after a fault list is no fault: it loses the list's red.
    TextOutputA.setForeColor(enroute::TextBlack);
    TextOutputA.setText(q(header));
    App().EnrouteShownText = header;
    App().EnrouteFaultList = false;
    // A report must not print the results the window no longer shows, nor the inputs that
    // made them.
    enroute::KeepNotComputed(App());
    App().EnrouteCalcIceVanes = OptionEAI2.value() ? 1 : 0;
    for (int k = 1; k <= 4; ++k) App().EnrouteCalcText[k] = u(Text1(k).text());
}

// ---------------------------------------------------------------- switching and closing

void Form1E::Form_Resize()
{
    if (windowState() == ui::vbMinimized) return;
    adoptDesktopSize();
    // The result box ends inside the window, its scroll arrows in view, on a work area lower
    // than the design (never lower than a few lines; never higher than the design's box).
    const double room = scaleHeight() - TextOutputA.top() - 120;
    TextOutputA.setHeight(std::min(ResultBoxHeight, std::max(room, TextOutputA.heightForLines(3))));
}

void Form1E::Form_Unload(int& cancel)
{
    if (!ui::navigator().mainWindowClosing(MainWindow::Enroute)) cancel = 1;
}

reports::EnrouteView Form1E::shownView() const
{
    reports::EnrouteView v;
    for (int k = 1; k <= 4; ++k) v.boxes[static_cast<std::size_t>(k)] = Text1(k).text().toStdString();
    v.extended = OptionEAI2.value();
    return v;
}
