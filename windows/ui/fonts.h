#pragma once
// Fonts keep the face names the forms give them ("MS Sans Serif", "Courier New", ...);
// one table maps each face to an installed free font when the font is drawn.

#include <QFont>
#include <QString>

namespace ui {

struct FontSpec {
    QString name = QStringLiteral("MS Sans Serif");
    double size = 8.25;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const FontSpec&) const = default;
};

// The installed family drawn for a face name (unknown faces fall back to a sans family).
// `narrow` asks for the narrow cut of the face, where the free fonts have one: a caption
// that the layout gives less room than the free face needs keeps its face's look and fits.
QString substituteFamily(const QString& faceName, bool narrow = false);
QFont toQFont(const FontSpec& spec, bool narrow = false);

}  // namespace ui
