#include "windows/landing/formdetails.h"

FormDetails::FormDetails() : ui::Form("FormDetails")
{
    setCaption(QStringLiteral("Details and Weight Limitations"));
    setWidth(9960);
    setHeight(5040);
    ui::FontSpec font;
    font.name = QStringLiteral("Trebuchet MS");
    font.size = 9.75;
    RTBoxDetails.setFont(font);
    RTBoxDetails.move(60, 60, 9855, 4935);
    // The text is the program's account of the last request: the pilot reads it, and may
    // select and copy it, but never changes what it says.
    RTBoxDetails.setLocked(true);
}
