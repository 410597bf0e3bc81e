#pragma once
// The takeoff and landing windows as the other windows reach them. Each window reads and
// writes its own boxes; this only finds the window.

#include "windows/cases/casewindows.h"

class AppCaseWindows : public cases::CaseWindows {
public:
    cases::CaseForm& caseWindow(MainWindow which) override;
    cases::CaseForm* caseWindowInUse() override;
    cases::TakeoffCaseCopy takeoffCase(int column) override;
    std::optional<std::array<QString, 5>> airportCaseInUse() override;
    void setAirportCaseInUse(const std::array<QString, 5>& texts) override;
    std::optional<QString> handOverWeight(MainWindow to, const QString& weight) override;
};

AppCaseWindows& appCaseWindows();
