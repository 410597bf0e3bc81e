/*
 * Declares two adapters that meet the cases-layer interfaces with the application's real windows,
 * and the accessors that give out one shared instance of each. Other code holds the interface
 * types and reaches the forms through these objects.
 */
#pragma once
// The takeoff and landing windows as the other windows reach them. Each window reads and
// writes its own boxes and paints its own controls; these only find the window.

#include "windows/cases/casewindows.h"

// Locates the window and case in use for the airport, requirement and weather data, copies takeoff
// cases, and hands weight between windows. It also passes database installs and opened runways on
// to the search for picked runway ends.
class AppCaseWindows : public cases::CaseWindows {
public:
    ui::Form* caseWindowInUse() override;
    cases::TakeoffCaseCopy takeoffCase(int column) override;
    std::optional<cases::AirportTexts> airportCaseInUse() override;
    void setAirportCaseInUse(const cases::AirportTexts& texts) override;
    std::optional<cases::RunwayRequirement> requirementInUse() override;
    void setRequirementInUse(const cases::RunwayRequirement& requirement) override;
    std::optional<cases::WeatherTexts> weatherInUse() override;
    void setWeatherInUse(const cases::WeatherTexts& weather) override;
    std::optional<QString> handOverWeight(MainWindow to, const QString& weight) override;
    void editionInstalled() override;
    void runwayOpened(MainWindow window, int column) override;
};

// Gives back the same object on every call.
AppCaseWindows& appCaseWindows();

// Each call names the window whose colours or font change; only takeoff and landing are accepted,
// others throw.
class AppCaseColours : public cases::CaseColours {
public:
    void paintInputRows(MainWindow which, cases::ColourPair pair) override;
    void paintCases(MainWindow which, cases::ColourPair pair) override;
    void paintTextBoxes(MainWindow which, cases::ColourPair pair) override;
    void keepWarningColours(MainWindow which) override;
    void exchangeTakeoffColours() override;
    void paintCase(MainWindow which, int column, cases::ColourPair pair) override;
    std::vector<cases::ColourPair> caseColours(MainWindow which, int column) override;
    void restoreCaseColours(MainWindow which, int column, const std::vector<cases::ColourPair>& pairs) override;
    cases::ColourPair casePanelColours(MainWindow which, int column) override;
    void colourWarning(MainWindow which, int column) override;
    void paintTakeoffBleedAir(int column, cases::ColourPair pair) override;
    void applyFontScheme(MainWindow which) override;
};

AppCaseColours& appCaseColours();
