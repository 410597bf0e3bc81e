#pragma once
// A colour swatch: a picture box without picture or text, filled with its background colour,
// with a fixed single border or none, that runs onClick when it is clicked.

#include "windows/ui/controls.h"

namespace options {

enum SwatchBorder : int { NoBorder = 0, FixedSingle = 1 };

class Swatch : public ui::Control {
public:
    Swatch(ui::Container& parent, const QString& name);
    int borderStyle() const { return m_border; }
    void setBorderStyle(int style);  // NoBorder or FixedSingle
    void click();                    // runs onClick as a click would
    ui::Handler onClick;

private:
    int m_border = FixedSingle;
};

}  // namespace options
