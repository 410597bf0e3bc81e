#include "requests/item_bounds.h"

namespace cases {

Taken BoundsOf(MainWindow window, int column, item::Id k, const AppState& s)
{
    const ItemBounds& row = (window == MainWindow::Landing ? LandingBounds : TakeoffBounds)[k - 1];
    const int c = CaseNumber(column).value_or(column < 1 ? 1 : 3) - 1;
    const double leastWeight = window == MainWindow::Landing ? s.MinLandWeight : s.MinTOWeight;
    switch (row.from) {
    case BoundsFrom::None:
        break;
    case BoundsFrom::Fixed:
        return {row.byCase[c], row.alsoTaken};
    case BoundsFrom::GradientOption:
        return {s.SIDGradientPercent ? row.byCase[c] : row.ftPerNm[c], row.alsoTaken};
    case BoundsFrom::AircraftWeights:
        return {{leastWeight, s.MaxTOWeight}, row.alsoTaken};
    }
    return {{-Unbounded, Unbounded}, {}};
}

}  // namespace cases
