#pragma once
// Font schemes of the two case windows (takeoff and landing): the eight size-and-weight
// combinations, what each gives the case controls, the result boxes and the landscape
// layout, and the groups the layout steps test them by.

#include "core/appstate.h"

#include <QString>

namespace presentation {

// Groups of font schemes as the layout steps test them, in this order: Large Bold and Large
// apart, the other sizes bold and regular alike. None for a number that is no scheme.
enum class SchemeGroup { None, LargeBold, Large, Medium, Small, Original };
SchemeGroup schemeGroup(scheme::FontScheme s);

enum class SizeRoutine { Small, Medium, Large };

// Face, size and weight of the case controls.
struct CaseFont {
    QString name;
    int size = 0;
    bool bold = false;
};

// The five layout values handed to the layout routines, twips.
struct LayoutParams {
    int MyBoxHeight = 0;
    int MyTwidth = 0;
    int MyLwidth = 0;
    int Delta = 0;
    int Separation1 = 0;
};

struct ResultBoxFont {
    QString name;
    int size = 0;
    bool bold = false;
    bool narrow = false;  // drawn in the face's narrow cut (Control::setNarrowFace)
};

struct Scheme {
    scheme::FontScheme code = scheme::Original;
    CaseFont font;
    LayoutParams layout;
    SizeRoutine size = SizeRoutine::Small;
    ResultBoxFont results;  // used by the scheme routines only; the hidden menus leave them
};

// The scheme routine of a scheme on a window: its font, layout, size routine and result fonts.
// Precondition: scheme::isFontScheme(s).
Scheme schemeRoutine(scheme::FontScheme s, MainWindow window);
// The hidden Fonts menu entry of a scheme; the same on both windows.
Scheme fontMenuEntry(scheme::FontScheme s);

// Row step of the landscape layout: 390 Large and Large Bold, 311 Medium, else 300.
int rowStep(scheme::FontScheme s);

// Size of the takeoff window's warning labels (14 Original and Small, 16 Medium,
// 18 Large); 0 for a number that is no scheme.
int takeoffWarningFontSize(scheme::FontScheme s);

// Whole font size kept by a layout pass: nearest whole number, a half to the even neighbour.
int roundHalfEven(double value);

}  // namespace presentation
