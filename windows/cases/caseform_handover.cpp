#include "windows/cases/caseform.h"

namespace cases {

std::optional<QString> CaseForm::TakeHandedOverWeight(const QString& weight)
{
    const int n = App().ColumnNo;
    if (!CaseNumber(n)) return std::nullopt;
    ui::TextBox& box = inputs(n)(15);
    QString before = box.text();
    box.setText(weight);
    return before;
}

namespace {

// The airport data window's items: elevation, heading, length, slope; then the airport line.
constexpr int airportItems[] = {1, 2, 3, 6};

}  // namespace

std::array<QString, 5> CaseForm::AirportTexts(int column)
{
    std::array<QString, 5> texts;
    for (std::size_t i = 0; i < std::size(airportItems); ++i) texts[i] = inputs(column)(airportItems[i]).text();
    texts[4] = TextInfo(column).text();
    return texts;
}

void CaseForm::ShowAirportTexts(int column, const std::array<QString, 5>& texts)
{
    for (std::size_t i = 0; i < std::size(airportItems); ++i) inputs(column)(airportItems[i]).setText(texts[i]);
    TextInfo(column).setText(texts[4]);
}

}  // namespace cases
