#include "windows/ui/fonts.h"

#include <array>
#include <utility>

namespace ui {

namespace {

// Face names of the forms and the free fonts that stand in for them.
constexpr std::array<std::pair<const char*, const char*>, 14> substitutes = {{
    {"MS Sans Serif", "Liberation Sans"},
    {"Microsoft Sans Serif", "Liberation Sans"},
    {"Arial", "Liberation Sans"},
    {"Tahoma", "DejaVu Sans"},
    {"Verdana", "DejaVu Sans"},
    {"System", "Liberation Sans"},
    {"Small Fonts", "DejaVu Sans"},
    {"MS Serif", "Liberation Serif"},
    {"Times New Roman", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
    {"Courier", "Liberation Mono"},
    {"Fixedsys", "DejaVu Sans Mono"},
    {"Terminal", "DejaVu Sans Mono"},
    {"Lucida Console", "DejaVu Sans Mono"},
}};

}  // namespace

QString substituteFamily(const QString& faceName)
{
    for (const auto& [face, family] : substitutes) {
        if (faceName.compare(QLatin1String(face), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(family);
    }
    return QStringLiteral("Liberation Sans");
}

QFont toQFont(const FontSpec& spec)
{
    QFont f(substituteFamily(spec.name));
    f.setPointSizeF(spec.size > 0 ? spec.size : 8.25);
    f.setBold(spec.bold);
    f.setItalic(spec.italic);
    f.setUnderline(spec.underline);
    return f;
}

}  // namespace ui
