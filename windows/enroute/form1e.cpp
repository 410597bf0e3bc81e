#include "windows/enroute/form1e.h"

#include "core/appstate.h"
#include "core/numbers.h"

Form1E::Form1E() : ui::Form("Form1E")
{
    setCaption("Enroute");
    for (int k = 1; k <= 4; ++k) Text1.load(k, FrameConditions);
    OptionEAI1.setValue(true);
    TextOutputA.setLocked(true);
}

void Form1E::Form_Load()
{
    const AppState& s = App();
    Text1(1).setText(QString::fromStdString(NumText(s.EnrouteAltitude)));
    Text1(2).setText(QString::fromStdString(NumText(s.EnrouteOAT)));
    Text1(3).setText(QString::fromStdString(NumText(s.EnrouteAltimeter)));
    Text1(4).setText(QString::fromStdString(NumText(s.EnrouteWeight)));
}
