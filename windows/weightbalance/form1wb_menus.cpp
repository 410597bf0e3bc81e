// The weight-and-balance window's menus, its switches to the other main windows, its closing
// rule and the keyboard moves and filters of its boxes.
#include "windows/weightbalance/form1wb.h"

#include "core/appstate.h"
#include "core/numbers.h"
#include "windows/weightbalance/formwbconfig.h"
#include "weightbalance/wb_files.h"
#include "windows/presentation/services.h"
#include "windows/ui/seams.h"
#include "windows/ui/boxkeys.h"
#include "windows/ui/navigator.h"

#include <QEvent>
#include <QKeyEvent>
#include <QStringList>

#include <cmath>

void Form1WB::wireMenus()
{
    using ui::Secondary;
    ui::offerEntry(MnuFileSaveOutput, Secondary::SaveOutput, [] {
        SetWindowInUse(App(), MainWindow::WB);
        ui::navigator().open(Secondary::SaveOutput);
    });
    ui::offerEntry(MnuFilePrint, Secondary::PrintOptions, [this] {
        SetWindowInUse(App(), MainWindow::WB);
        ui::navigator().open(Secondary::PrintOptions);
        setEnabled(false);
    });
    MnuFileExit.onClick = [] {
        // The program's end writes the cabin loading of the window in use before the settings.
        SetWindowInUse(App(), MainWindow::WB);
        presentation::appServices().exitProgram();
    };
    mnuTakeoff.onClick = [this] { SwitchToTakeoff(); };
    mnuLanding.onClick = [this] { SwitchToLanding(); };
    mnuWBconfig.onClick = [this] { mnuWBconfig_Click(); };
    mnuEnroute.setVisible(false);
    mnuEnroute.onClick = [this] { SwitchToEnroute(); };
    MnuTotalWeight.onClick = [this] { MnuTotalWeight_Click(); };

    ui::MenuItem* configs[] = {&mnuConfig1, &mnuConfig2, &mnuConfig3, &mnuConfig4};
    for (int i = 1; i <= 4; ++i) {
        configs[i - 1]->onClick = [this, i] {
            const std::string chosen = "Config" + std::to_string(i);
            if (chosen != App().ConfigName && !keepLoadingOfCabinLeft()) return;
            App().ConfigName = chosen;
            presentation::appServices().applyConfig();
        };
        if (i > 1) configs[i - 1]->setEnabled(false);
    }
    for (ui::MenuItem* m : {&mnuOptionsFormSmall, &mnuOptionsFormSizeLarge, &mnuOptionsNiteView, &mnuOptionsDayView})
        m->setVisible(false);
    mnuOptionsFormSmall.onClick = [this] { mnuOptionsFormSmall_Click(); };
    mnuOptionsFormSizeLarge.onClick = [this] { mnuOptionsFormSizeLarge_Click(); };
    mnuOptionsNiteView.onClick = [this] { DoInvertWBcolors(); };
    mnuOptionsDayView.onClick = [this] { UndoBlackWBcolors(); };

    mnuHelpUsingWB.onClick = [] { ui::navigator().open(ui::Secondary::Help); };
    mnuHelpLicense.onClick = [] { ui::navigator().open(ui::Secondary::Licence); };
    mnuHelpAbout.onClick = [] { ui::navigator().open(ui::Secondary::About); };
}

// Another configuration chosen: the loading typed for the cabin left goes into its file first,
// as a switch to another window saves it, so that the cabin shows it again when chosen back. A
// loading its file would not read back keeps the configuration as it is, the box named; one
// the folder or the disk refuses is said, and the pilot stays or goes on without it.
bool Form1WB::keepLoadingOfCabinLeft()
{
    if (const std::optional<QString> refused = CabinWriteRefusal()) {
        ui::msgBox(*refused + QStringLiteral("\r\n\r\nThe configuration stays as it is, with your entries."),
                   ui::vbExclamation);
        return false;
    }
    const std::optional<QString> failure = WriteCurrentSettings();
    if (!failure) return true;
    return ui::msgBox(*failure + QStringLiteral("\r\n\r\nChoose the other configuration anyway? The loading on the "
                                                "screen is then not kept.\r\n(No: the configuration stays as it is, "
                                                "with your entries.)"),
                      ui::vbYesNo + ui::vbExclamation) == ui::vbYes;
}

// ---------------------------------------------------------------- switching

// The hand-over of the weights and the saving of the loading are the navigator's.
void Form1WB::SwitchToTakeoff() { ui::navigator().switchTo(MainWindow::WB, MainWindow::Takeoff); }
void Form1WB::SwitchToLanding() { ui::navigator().switchTo(MainWindow::WB, MainWindow::Landing); }
void Form1WB::SwitchToEnroute() { ui::navigator().switchTo(MainWindow::WB, MainWindow::Enroute); }

void Form1WB::Form_Unload(int& cancel)
{
    if (!ui::navigator().mainWindowClosing(MainWindow::WB)) cancel = 1;
}

// ---------------------------------------------------------------- configuration and sizes

void Form1WB::mnuWBconfig_Click()
{
    AppState& s = App();
    // An empty box gives 0, as Go reads an empty box; a box that is not one number ("1:2") is
    // kept as text, to be put back as it was and refused by Go, not as its leading digits.
    auto take = [](const ui::TextBox& box, double& weight, std::string& text) {
        const std::string typed = box.text().toStdString();
        const std::optional<double> v = typed.empty() ? std::optional<double>(0) : wb::BoxNumber(typed);
        weight = v.value_or(0);
        text = v ? std::string() : typed;
    };
    // The snapshot is the whole loading of the cabin shown: a station not in use carries
    // nothing, so a station a Save adds starts empty, never with a load taken at an earlier
    // opening or in another cabin.
    s.TempSeatWeight.fill(0);
    s.TempBaggWeight.fill(0);
    s.TempSeatText.fill({});
    s.TempBaggText.fill({});
    m_countsAtOpening = {s.NumSeats, s.NumBaggs};
    for (int i = 1; i <= s.NumSeats && i <= MaxSeats; ++i) take(TextSeat1(i), s.TempSeatWeight[i], s.TempSeatText[i]);
    for (int j = 1; j <= s.NumBaggs && j <= MaxBaggs; ++j) take(TextBagg1(j), s.TempBaggWeight[j], s.TempBaggText[j]);
    m_typedFuel = std::array<QString, 3>{TextFuel1.text(), TextFuel2.text(), TextFuel3.text()};
    setEnabled(false);
    FormWBconfig& config = ui::form<FormWBconfig>();
    config.show();
    config.LoadWBsettings();
}

QString Form1WB::RestoreTypedLoads()
{
    const AppState& s = App();
    auto back = [](ui::TextBox& box, double weight, const std::string& text) {
        box.setText(QString::fromStdString(text.empty() ? NumText(weight) : text));
    };
    // A station in use at the opening that the counts saved leave out takes its load with it:
    // its box goes to 0 and what it held is said.
    QStringList removed;
    double removedWeight = 0;
    auto takeAway = [&removed, &removedWeight](ui::TextBox& box, const ui::Label& label, const char* kind, int k,
                                               double weight, const std::string& text) {
        box.setText("0");
        if (text.empty() && weight == 0) return;
        QString what = text.empty() ? QString::fromStdString(NumText(weight)) + " lb"
                                    : "\"" + QString::fromStdString(text) + "\" (not a number)";
        removed << "    " + label.caption() + " (" + QString::fromLatin1(kind) + " Station " + QString::number(k) +
                       "): " + what;
        if (text.empty()) removedWeight += weight;
    };
    const auto [seatsAtOpening, baggsAtOpening] = m_countsAtOpening.value_or(std::pair{0, 0});
    for (int k = 1; k <= MaxSeats; ++k) {
        if (k <= s.NumSeats) back(TextSeat1(k), s.TempSeatWeight[k], s.TempSeatText[k]);
        else if (k <= seatsAtOpening)
            takeAway(TextSeat1(k), LabelSeat1(k), "Seat", k, s.TempSeatWeight[k], s.TempSeatText[k]);
    }
    for (int k = 1; k <= MaxBaggs; ++k) {
        if (k <= s.NumBaggs) back(TextBagg1(k), s.TempBaggWeight[k], s.TempBaggText[k]);
        else if (k <= baggsAtOpening)
            takeAway(TextBagg1(k), LabelBagg1(k), "Baggage", k, s.TempBaggWeight[k], s.TempBaggText[k]);
    }
    m_countsAtOpening.reset();
    if (m_typedFuel) {
        TextFuel1.setText((*m_typedFuel)[0]);
        TextFuel2.setText((*m_typedFuel)[1]);
        TextFuel3.setText((*m_typedFuel)[2]);
        m_typedFuel.reset();
    }
    if (removed.isEmpty()) return QString();
    return QStringLiteral("The Stations No Longer in Use Took Their Loads With Them:\r\n") + removed.join("\r\n") +
           "\r\nLoad Removed: " + QString::fromStdString(NumText(removedWeight)) + " lb";
}

void Form1WB::PutTypedLoadsBackForTheEnd()
{
    if (!m_countsAtOpening && !m_typedFuel) return;
    RestoreTypedLoads();
}

void Form1WB::mnuOptionsFormSizeLarge_Click()
{
    // The new layout reads the loading back from the file.
    if (!SaveCurrentSettings()) return;
    AppState& s = App();
    using scheme::Size;
    const scheme::FontScheme sf = s.SchemeFont;
    if (scheme::largeLayout(sf)) return;
    WBResizing = 1;
    if (scheme::smallLayout(sf))
        s.SchemeFont = scheme::fontScheme(Size::Medium, scheme::isBold(sf));
    MakeWBFormsMedium();
    WBResizing = 0;
}

void Form1WB::mnuOptionsFormSmall_Click()
{
    // The new layout reads the loading back from the file.
    if (!SaveCurrentSettings()) return;
    AppState& s = App();
    using scheme::Size;
    const scheme::FontScheme sf = s.SchemeFont;
    if (scheme::smallLayout(sf)) return;
    WBResizing = 1;
    if (scheme::largeLayout(sf))
        s.SchemeFont = scheme::fontScheme(Size::Original, scheme::isBold(sf));
    MakeWBFormsSmall();
    WBResizing = 0;
}

// ---------------------------------------------------------------- keyboard

void Form1WB::wireKeys()
{
    auto hook = [](ui::TextBox& box, std::function<void()> enter, std::function<void()> up,
                   std::function<void()> down) { ui::figureKeys(box, {std::move(enter), std::move(up), std::move(down)}); };
    auto focus = [](ui::TextBox* box) {
        return [box] { box->setFocus(); };
    };
    hook(TextBOW, focus(&TextBOWarm), nullptr, nullptr);
    hook(TextBOWarm, [this] { TextSeat1(1).setFocus(); }, nullptr, nullptr);

    // A move to a station that does not exist is ignored.
    auto seat = [this](int i) {
        return [this, i] {
            if (TextSeat1.exists(i)) TextSeat1(i).setFocus();
        };
    };
    auto bagg = [this](int j) {
        return [this, j] {
            if (TextBagg1.exists(j)) TextBagg1(j).setFocus();
        };
    };
    for (int i = 1; i <= MaxSeats; ++i) {
        auto next = [this, i, seat] {
            if (i == App().NumSeats) TextBagg1(1).setFocus();
            else seat(i + 1)();
        };
        hook(TextSeat1(i), next, i > 1 ? std::function<void()>(seat(i - 1)) : nullptr, next);
    }
    for (int j = 1; j <= MaxBaggs; ++j) {
        auto next = [this, j, bagg] {
            if (j == App().NumBaggs) TextFuel1.setFocus();
            else bagg(j + 1)();
        };
        auto previous = [j, bagg, seat] {
            if (j == 1) seat(App().NumSeats)();
            else bagg(j - 1)();
        };
        hook(TextBagg1(j), next, previous, next);
    }
    hook(TextFuel1, focus(&TextFuel2), [bagg] { bagg(App().NumBaggs)(); }, focus(&TextFuel2));
    hook(TextFuel2, focus(&TextFuel3), focus(&TextFuel1), focus(&TextFuel3));
    hook(TextFuel3, [this] { CommandGo1.setFocus(); }, focus(&TextFuel2), nullptr);
}
