#include "windows/landing/formdetails.h"

FormDetails::FormDetails() : ui::Form("FormDetails")
{
    setCaption(QStringLiteral("Details and Weight Limitations"));
    setEscapeCloses(true);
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
    RTBoxDetails.setAccessibleName(QStringLiteral("Details"));
}

void FormDetails::setAccount(MainWindow of, const QString& text)
{
    m_of = of;
    RTBoxDetails.setText(text);
}

void FormDetails::refreshAccount(MainWindow of, const QString& text)
{
    if (!ui::formVisible<FormDetails>()) return;
    FormDetails& details = ui::form<FormDetails>();
    if (details.m_of == of) details.RTBoxDetails.setText(text);
}
