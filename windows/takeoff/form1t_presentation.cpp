// The takeoff window's own presentation: its window sizes, the fonts of its configuration
// block and warning labels, its configuration block in the landscape layout, and its
// controls in the colour commands of the Options menu.
#include "windows/takeoff/form1t.h"

#include "core/appstate.h"
#include "windows/presentation/scheme_dispatch.h"

#include <cmath>

using presentation::setSchemeFont;
using presentation::swapColors;
using presentation::takePair;

// ---------------------------------------------------------------- window sizes

void Form1T::MakeFormsSmall()
{
    // When sizeDeferredWhileMaximized returns true, this command stores no minimum and changes no
    // size.
    if (sizeDeferredWhileMaximized()) return;
    // The minimums are stored for every scheme, but the window is resized only when one of the
    // four small or original schemes is in landscape.
    storeMinWidth(8250);
    storeMinHeight(7800);
    if (schemeInLandscape({scheme::Small, scheme::SmallBold, scheme::Original, scheme::OriginalBold})) {
        setFormWidth(8250);
        storeMinWidth(8250);
        setFormHeight(8600);
    }
    // Each size command calls this last, after any resize it made.
    coverWindowWithFrames();
}

void Form1T::MakeFormsMedium()
{
    if (sizeDeferredWhileMaximized()) return;
    storeMinWidth(9650);
    storeMinHeight(8200);
    if (schemeInLandscape({scheme::Medium})) {
        setFormWidth(9650);
        setFormHeight(9000);
    }
    if (schemeInLandscape({scheme::MediumBold})) {
        setFormWidth(9650);
        // For MediumBold the minimum width is read back from the window after setFormWidth and
        // rounded to a whole number, instead of the constant 9650 stored above.
        storeMinWidth(static_cast<int>(std::lround(width())));
        setFormHeight(9000);
    }
    coverWindowWithFrames();
}

void Form1T::MakeFormsLarge()
{
    if (sizeDeferredWhileMaximized()) return;
    // Size and minimum are set together here. With neither Large scheme in landscape, no minimum
    // is stored at all, unlike the small and medium commands.
    if (schemeInLandscape({scheme::Large})) setSizeAndMinimum(11250, 10700, 11250, 10700);
    if (schemeInLandscape({scheme::LargeBold})) setSizeAndMinimum(12200, 10500, 12200, 10500);
    coverWindowWithFrames();
}

// ---------------------------------------------------------------- fonts and layout of case n

void Form1T::setCaseFonts(int column, const presentation::CaseFont& font)
{
    // Every option button, the text info box and the weight check take the scheme's face, size and
    // boldness. The bleed frame takes only the face name.
    auto scheme = [&font](ui::Control& c) { setSchemeFont(c, font.name, font.size, font.bold); };
    const presentation::TakeoffConfigControls t = configControls(column);
    t.bleedFrame->setFontName(font.name);
    for (ui::OptionButton* o : {t.bleedOff, t.bleedOn, t.flapsUp, t.flapsApproach, t.antiIceOff, t.antiIceOn})
        scheme(*o);
    // The warning labels keep their own face and take a size by the scheme's size.
    ui::Label& warning = warningLabel(column);
    // A size of zero or less leaves the label at its current size. Only its boldness follows the
    // scheme.
    const int warningSize = presentation::takeoffWarningFontSize(App().SchemeFont);
    warning.setFontBold(font.bold);
    warning.setFontName(QStringLiteral("MS Sans Serif"));
    if (warningSize > 0) warning.setFontSize(warningSize);
    scheme(TextInfo(column));
    scheme(CheckWeight(column));
}

void Form1T::layOutConfigBlock(const presentation::CaseControls& c, int column, int delta,
                               scheme::FontScheme schemeFont)
{
    presentation::layoutTakeoffConfigBlock(c, configControls(column), delta, schemeFont);
}

// ---------------------------------------------------------------- colour commands

std::vector<ui::Control*> Form1T::originalColourTargets(int column)
{
    // The list mixes the case's shared frames and labels with the column's flaps and anti-ice
    // controls and two of its hidden options. The bleed controls are not among them.
    const presentation::CaseControls c = caseControls(column);
    const presentation::TakeoffConfigControls t = configControls(column);
    return {c.caseFrame,    c.sidFrame,      c.weatherFrame, c.airportFrame,          c.configFrame,
            c.runwayFrame,  t.flapsFrame,    t.antiIceFrame, t.antiIceOff,            t.antiIceOn,
            t.flapsUp,      t.flapsApproach, &hiddenOptions(column)(1), &hiddenOptions(column)(2),
            c.unitLabel,    c.warning,       c.airportLine,  c.useBox};
}

void Form1T::invertConfigBlock()
{
    // In each option pair the first button is swapped before takePair is handed the second button
    // and the first.
    swapColors(OptionFlaps1);
    takePair(OptionFlaps2, OptionFlaps1);
    swapColors(Frame1Flaps);
    swapColors(Frame1EAI);
    swapColors(OptionEAI1);
    takePair(OptionEAI2, OptionEAI1);
}
