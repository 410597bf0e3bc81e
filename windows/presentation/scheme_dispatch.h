// How a font scheme reaches a case window. The takeoff and landing windows name their
// size, font and layout routines alike, so one dispatch serves both.
#pragma once

#include "core/appstate.h"
#include "windows/presentation/schemes.h"
#include "windows/ui/controls.h"

#include <QString>

namespace presentation {

void setSchemeFont(ui::Control& c, const QString& name, int size, bool bold);
// Background and text colour change places.
void swapColors(ui::Control& c);
// The control takes the pair that `swapped` has just taken.
void takePair(ui::Control& c, const ui::Control& swapped);

template <class CaseForm>
void doSchemeFont(CaseForm& f)
{
    const AppState& s = App();
    if (s.SchemeFont == 0) f.AdjustFontsOriginal();
    if (s.SchemeFont == 10) f.AdjustFontsOriginalBold();
    if (s.SchemeFont == 1) f.AdjustFontsSmallRegular();
    if (s.SchemeFont == 11) f.AdjustFontsSmallBold();
    if (s.SchemeFont == 2) f.AdjustFontsMedRegular();
    if (s.SchemeFont == 12) f.AdjustFontsMedBold();
    if (s.SchemeFont == 3) f.AdjustFontsLargeRegular();
    if (s.SchemeFont == 13) f.AdjustFontsLargeBold();
}

template <class CaseForm>
void runSizeRoutine(CaseForm& f, SizeRoutine r)
{
    switch (r) {
    case SizeRoutine::Small: f.MakeFormsSmall(); break;
    case SizeRoutine::Medium: f.MakeFormsMedium(); break;
    case SizeRoutine::Large: f.MakeFormsLarge(); break;
    }
}

template <class CaseForm>
void layOutShownCase(CaseForm& f, LayoutParams& p)
{
    const AppState& s = App();
    if (s.SchemeForm == 1) {
        if (s.ColumnNo == 1) f.AdjustTOboxesLandScape(p);
        if (s.ColumnNo == 2) f.AdjustTOboxesLandScape2(p);
        if (s.ColumnNo == 3) f.AdjustTOboxesLandScape3(p);
    } else {
        f.AdjustTOboxesPortrait(p);
    }
}

template <class CaseForm>
void applyScheme(CaseForm& f, const Scheme& sc)
{
    App().SchemeFont = sc.code;
    LayoutParams p = sc.layout;
    runSizeRoutine(f, sc.size);
    for (ui::TextBox* box : {&f.TextOutputA, &f.TextOutputB, &f.TextOutputA2, &f.TextOutputB2, &f.TextOutputA3,
                             &f.TextOutputB3})
        setSchemeFont(*box, sc.results.name, sc.results.size, sc.results.bold);
    // The Large sizes lay out first and set the case fonts afterwards.
    if (sc.size == SizeRoutine::Large) {
        layOutShownCase(f, p);
        f.AdjustTOfonts(sc.font.name, sc.font.size, sc.font.bold);
    } else {
        f.AdjustTOfonts(sc.font.name, sc.font.size, sc.font.bold);
        layOutShownCase(f, p);
    }
}

// A hidden Fonts menu entry: no result-box fonts, case fonts always before the layout.
template <class CaseForm>
void applyFontMenu(CaseForm& f, int code)
{
    const Scheme sc = fontMenuEntry(code);
    App().SchemeFont = code;
    LayoutParams p = sc.layout;
    runSizeRoutine(f, sc.size);
    f.AdjustTOfonts(sc.font.name, sc.font.size, sc.font.bold);
    if (App().SchemeForm == 1) f.AdjustTOboxesLandScape(p);
    else f.AdjustTOboxesPortrait(p);
}

}  // namespace presentation
