#include "windows/presentation/schemes.h"

#include <cmath>

namespace presentation {

using scheme::Size;

SchemeGroup schemeGroup(scheme::FontScheme s)
{
    if (s == scheme::LargeBold) return SchemeGroup::LargeBold;
    if (s == scheme::Large) return SchemeGroup::Large;
    if (scheme::hasSize(s, Size::Medium)) return SchemeGroup::Medium;
    if (scheme::hasSize(s, Size::Small)) return SchemeGroup::Small;
    if (scheme::hasSize(s, Size::Original)) return SchemeGroup::Original;
    return SchemeGroup::None;
}

int rowStep(scheme::FontScheme s)
{
    int delta = 300;
    if (scheme::hasSize(s, Size::Large)) delta = 390;
    if (scheme::hasSize(s, Size::Medium)) delta = 311;
    return delta;
}

Scheme schemeRoutine(scheme::FontScheme code, MainWindow window)
{
    const QString verdana = QStringLiteral("Verdana");
    Scheme s;
    s.code = code;
    switch (code) {
    case scheme::Original:
        s.font = {verdana, 9, false};
        s.layout = {300, 1100, 2400, 0, 0};
        s.size = SizeRoutine::Small;
        s.results = {QStringLiteral("Fixedsys"), 10, false};
        break;
    case scheme::OriginalBold:
        s.font = {verdana, 9, true};
        // The takeoff window's bold Original scheme has narrower boxes and wider labels.
        s.layout = window == MainWindow::Takeoff ? LayoutParams{300, 1000, 2500, 0, 0}
                                                 : LayoutParams{300, 1100, 2400, 0, 0};
        s.size = SizeRoutine::Small;
        s.results = {QStringLiteral("Fixedsys"), 10, false};
        break;
    case scheme::Small:
        s.font = {verdana, 8, false};
        s.layout = {300, 1100, 2400, 0, 0};
        s.size = SizeRoutine::Small;
        s.results = {QStringLiteral("Fixedsys"), 9, false};
        break;
    case scheme::SmallBold:
        s.font = {verdana, 8, true};
        s.layout = {300, 1100, 2400, 0, 0};
        s.size = SizeRoutine::Small;
        s.results = {QStringLiteral("Fixedsys"), 9, false};  // regular, though the scheme is bold
        break;
    case scheme::Medium:
        s.font = {verdana, 10, false};
        s.layout = {320, 1200, 3000, 0, 0};
        s.size = SizeRoutine::Medium;
        s.results = {QStringLiteral("Courier"), 12, false};
        break;
    case scheme::MediumBold:
        s.font = {verdana, 10, true};
        s.layout = {320, 1200, 3000, 0, 0};
        s.size = SizeRoutine::Medium;
        s.results = {QStringLiteral("Courier"), 12, true};
        break;
    case scheme::Large:
        s.font = {verdana, 14, false};
        s.layout = {380, 1200, 3800, 0, 0};
        s.size = SizeRoutine::Large;
        // The result boxes of the Large sizes are narrower than a speed or gradient line in
        // the free face at 15 points: the narrow cut keeps each line on one line.
        s.results = {QStringLiteral("Lucida Console"), 15, false, true};
        break;
    case scheme::LargeBold:
        s.font = {QStringLiteral("MS Sans Serif"), 14, true};
        s.layout = {410, 1260, 4200, 0, 0};
        s.size = SizeRoutine::Large;
        s.results = {QStringLiteral("Lucida Console"), 15, true, true};
        break;
    default:
        break;
    }
    s.layout.Delta = rowStep(code);
    return s;
}

Scheme fontMenuEntry(scheme::FontScheme code)
{
    // The menu entries share the scheme values except where they were never brought in line:
    // "Verdana" for Large Bold, box height 400 for Large, and the common Original Bold sizes.
    Scheme s = schemeRoutine(code, MainWindow::Landing);
    if (code == scheme::Large) s.layout.MyBoxHeight = 400;
    if (code == scheme::LargeBold) s.font.name = QStringLiteral("Verdana");
    s.layout.Delta = s.layout.MyBoxHeight;  // what the menus hand on; the layout sets its own
    s.results = {};
    return s;
}

int takeoffWarningFontSize(scheme::FontScheme s)
{
    if (scheme::hasSize(s, Size::Original)) return 14;
    if (scheme::hasSize(s, Size::Small)) return 14;
    if (scheme::hasSize(s, Size::Medium)) return 16;
    if (scheme::hasSize(s, Size::Large)) return 18;
    return 0;
}

int roundHalfEven(double value)
{
    const double lower = std::floor(value);
    const double diff = value - lower;
    if (diff < 0.5) return static_cast<int>(lower);
    if (diff > 0.5) return static_cast<int>(lower) + 1;
    const int l = static_cast<int>(lower);
    return l % 2 == 0 ? l : l + 1;
}

}  // namespace presentation
