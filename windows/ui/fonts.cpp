#include "windows/ui/fonts.h"

#include <array>

namespace ui {

namespace {

struct Substitute {
    const char* face;
    const char* family;
    const char* narrowFamily;
};

// Face names of the forms and the free fonts that stand in for them. The sans faces share
// one narrow cut; the others have none in the installed fonts and keep their family, drawn
// condensed where the narrow cut is asked for.
constexpr const char* sansNarrow = "Liberation Sans Narrow";
constexpr std::array<Substitute, 14> substitutes = {{
    {"MS Sans Serif", "Liberation Sans", sansNarrow},
    {"Microsoft Sans Serif", "Liberation Sans", sansNarrow},
    {"Arial", "Liberation Sans", sansNarrow},
    {"Tahoma", "DejaVu Sans", sansNarrow},
    {"Verdana", "DejaVu Sans", sansNarrow},
    {"System", "Liberation Sans", sansNarrow},
    {"Small Fonts", "DejaVu Sans", sansNarrow},
    {"MS Serif", "Liberation Serif", "Liberation Serif"},
    {"Times New Roman", "Liberation Serif", "Liberation Serif"},
    {"Courier New", "Liberation Mono", "Liberation Mono"},
    {"Courier", "Liberation Mono", "Liberation Mono"},
    {"Fixedsys", "DejaVu Sans Mono", "DejaVu Sans Mono"},
    {"Terminal", "DejaVu Sans Mono", "DejaVu Sans Mono"},
    {"Lucida Console", "DejaVu Sans Mono", "DejaVu Sans Mono"},
}};

}  // namespace

QString substituteFamily(const QString& faceName, bool narrow)
{
    for (const Substitute& s : substitutes) {
        if (faceName.compare(QLatin1String(s.face), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(narrow ? s.narrowFamily : s.family);
    }
    return QString::fromLatin1(narrow ? sansNarrow : "Liberation Sans");
}

QFont toQFont(const FontSpec& spec, bool narrow)
{
    const QString family = substituteFamily(spec.name, narrow);
    QFont f(family);
    // A face without an installed narrow cut is drawn condensed for it.
    if (narrow && family == substituteFamily(spec.name, false)) f.setStretch(QFont::SemiCondensed);
    f.setPointSizeF(spec.size > 0 ? spec.size : 8.25);
    f.setBold(spec.bold);
    f.setItalic(spec.italic);
    f.setUnderline(spec.underline);
    return f;
}

}  // namespace ui
