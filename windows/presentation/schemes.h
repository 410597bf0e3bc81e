#pragma once
// Font schemes of the two case windows (takeoff and landing): the eight size-and-weight
// combinations, what each gives the case controls, the result boxes and the landscape
// layout, and the groups the layout steps test them by.

#include "core/appstate.h"

#include <QString>

namespace presentation {

// Groups of SchemeFont codes as the layout steps test them, in this order.
enum class SchemeGroup { None, LargeBold, Large, Medium, Small, Original };
SchemeGroup schemeGroup(int schemeFont);

// The eight codes: units digit the size (0 Original, 1 Small, 2 Medium, 3 Large), plus 10 bold.
bool isSchemeCode(int schemeFont);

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
    int code = 0;
    CaseFont font;
    LayoutParams layout;
    SizeRoutine size = SizeRoutine::Small;
    ResultBoxFont results;  // used by the scheme routines only; the hidden menus leave them
};

// The scheme routine of a code (AdjustFontsOriginal .. AdjustFontsLargeBold) on a window.
// Precondition: isSchemeCode(code).
Scheme schemeRoutine(int code, MainWindow window);
// The hidden Fonts menu entry of a code; the same on both windows.
Scheme fontMenuEntry(int code);

// Row step of the landscape layout: 390 Large and Large Bold, 311 Medium, else 300.
int rowStep(int schemeFont);

// Size of the takeoff window's warning labels (14 Original and Small, 16 Medium,
// 18 Large); 0 when the code is no scheme.
int takeoffWarningFontSize(int schemeFont);

// Whole font size kept by a layout pass: nearest whole number, a half to the even neighbour.
int roundHalfEven(double value);

}  // namespace presentation
