#pragma once
// The navigator of the program: it owns the main windows and the secondary windows their
// menus open, runs every switch between main windows with the hand-over of the position
// and of the weights, and applies the closing rule. It is the one place that knows every
// main window; the windows reach it through ui::Navigator. The application's procedures
// (ApplicationServices) and the case windows (AppCaseWindows, AppCaseColours) are installed
// beside it.

#include "core/appstate.h"
#include "windows/ui/navigator.h"

#include <set>
#include <string>

class AppNavigator : public ui::Navigator {
public:
    void switchTo(MainWindow from, MainWindow to) override;
    bool mainWindowClosing(MainWindow closing) override;
    bool optionsDialogOpen() const override;
    bool offers(ui::Secondary s) const override;
    void open(ui::Secondary s) override;
    void showDetails(MainWindow of, const std::string& text) override;
    void showDetailsIfOpen(MainWindow of, const std::string& text) override;
    void updateDetailsIfShowing(MainWindow of, const std::string& text) override;
    void reportChanged() override;
    void showMainWindowInUse() override;
    ui::Form* loadedMainWindow(MainWindow w) override;

    // What the program offers besides the main windows. Until start-up offers them, the
    // entries that open the airport, printing and saving windows stay disabled, and the
    // options dialog does not count for the closing rule.
    void offerAirportWindows(bool offered);
    void offerReportWindows(bool offered);
    void offerDisplayOptions(bool offered);

private:
    void switchFromWeightBalance(MainWindow to);
    void openViewsFollow();

    std::set<ui::Secondary> m_offered;
    bool m_optionsOffered = false;
};

// The program's navigator; installing it (with the application's services and the case
// windows) makes it the one the windows see.
AppNavigator& appNavigator();
void InstallNavigator();

// The weights a switch from weight and balance hands to the case windows, both in whole pounds,
// halves up, as the window shows them, whichever window is switched to (the other window's
// weight goes through the settings file). What the switch says of a weight is said of this one
// figure.
struct HandedWeights {
    double takeoff = 0;
    double landing = 0;
};
HandedWeights WeightsHandedOver(const AppState& s);

// What a weight-and-balance switch says of the weights it hands over that the takeoff or the
// landing window refuses at Go (outside the weights it computes), one line each; empty when
// both windows take theirs.
std::string RefusedThere(const AppState& s, const HandedWeights& handed);

// What a weight-and-balance switch says of a weight it wrote over another in case `column`
// of the takeoff or the landing window (`window`): the weight the box held and the one
// handed over; empty when the box held none (empty or 0) or the same text.
std::string WeightReplaced(MainWindow window, int column, const std::string& before, const std::string& handed);

// The head of what a switch from weight and balance says when it hands no weight over; why
// follows.
inline constexpr const char* NoWeightHandedOver = "No Weight Handed Over: ";
// The head of what a switch from weight and balance says when the loading shown exceeds a
// limit; one line for each limit follows.
inline constexpr const char* NotHandedOverMessage =
    "No Weight Handed Over: the Loading Is Outside Its Limits!\r\n";
