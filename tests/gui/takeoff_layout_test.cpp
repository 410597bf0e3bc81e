// The takeoff window's landscape layout, window sizes, resize handling and font schemes,
// checked in twips against the worked layouts.
#include "takeoff_window_support.h"

#include "windows/presentation/schemes.h"

namespace {

// A control's rectangle in twips, compared field by field with a tolerance.
struct Box {
    double left, top, width, height;
};

// Checks all four edges of a control within kTwipsTolerance. The trace puts the control's name on
// any failure so the row of a bad box can be seen.
void expectBox(const ui::Control& c, const Box& b)
{
    SCOPED_TRACE(c.name().toStdString());
    EXPECT_NEAR(c.left(), b.left, kTwipsTolerance);
    EXPECT_NEAR(c.top(), b.top, kTwipsTolerance);
    EXPECT_NEAR(c.width(), b.width, kTwipsTolerance);
    EXPECT_NEAR(c.height(), b.height, kTwipsTolerance);
}

// One font scheme's worked layout of the shown case 1, grouped as the test reads it: the input
// rows, then the inner frames, the configuration block, the runway block with the weight row, and
// the results area.
struct LayoutCase {
    const char* name;
    // Cast to scheme::FontScheme; the rows use 0, 10, 1, 2, 12, 3 and 13.
    int scheme;
    // rows
    double sixthRowTop, airportBoxLeft, weatherBoxLeft, obstacleLabelWidth, obstacleBoxLeft;
    // inner frames
    Box airport, weather, sid;
    // configuration block
    Box config, flaps, antiIce, bleed, flapsApproach, antiIceOn, bleedOn;
    // runway-condition block and the weight row
    Box runway;
    // Combo1's place and width, TextDepth1's left and LabelInches1's place. TextDepth1's width is
    // 800 in every scheme, so it is not a field.
    double listLeft, listTop, listWidth, depthLeft, unitLeft, unitTop;
    Box weightLabel, weightBox;
    // results area
    double resultTop;
    // LabelWarning, the airport line TextInfo(1) and the use box CheckWeight(1). The use box's top
    // also serves as CommandGo1's top.
    Box warning, airportLine, useBox;
    double goLeft;
    Box sidCheck;
    // Only CheckObs1's top is checked; its other edges are not worked out per scheme.
    double obstacleCheckTop;
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

// Runs on the takeoff window fixture, one row of LayoutCase per instance.
class SchemeLayout : public TakeoffWindowTest, public ::testing::WithParamInterface<LayoutCase> {};

// The scheme is set before load, so loading itself runs the layout being checked.
TEST_P(SchemeLayout, PlacesEveryControlOfTheShownCaseAsWorkedOut)
{
    const LayoutCase& w = GetParam();
    App().SchemeFont = scheme::FontScheme(w.scheme);
    Form1T& f = load();

    EXPECT_NEAR(f.Label1(6).top(), w.sixthRowTop, kTwipsTolerance);
    EXPECT_NEAR(f.Text1(6).top(), w.sixthRowTop, kTwipsTolerance);
    EXPECT_NEAR(f.Text1(1).left(), w.airportBoxLeft, kTwipsTolerance);
    EXPECT_NEAR(f.Text1(7).left(), w.weatherBoxLeft, kTwipsTolerance);
    EXPECT_NEAR(f.Label1(11).width(), w.obstacleLabelWidth, kTwipsTolerance);
    EXPECT_NEAR(f.Text1(14).left(), w.obstacleBoxLeft, kTwipsTolerance);

    expectBox(f.FrameAirportInfo, w.airport);
    expectBox(f.Frame0WX, w.weather);
    expectBox(f.FrameSID, w.sid);

    expectBox(f.FrameACconfig, w.config);
    expectBox(f.Frame1Flaps, w.flaps);
    expectBox(f.Frame1EAI, w.antiIce);
    expectBox(f.Frame1Bld, w.bleed);
    expectBox(f.OptionFlaps2, w.flapsApproach);
    expectBox(f.OptionEAI2, w.antiIceOn);
    expectBox(f.Option1Bld2, w.bleedOn);

    expectBox(f.FrameRWYcondition, w.runway);
    EXPECT_NEAR(f.Combo1.left(), w.listLeft, kTwipsTolerance);
    EXPECT_NEAR(f.Combo1.top(), w.listTop, kTwipsTolerance);
    EXPECT_NEAR(f.Combo1.width(), w.listWidth, kTwipsTolerance);
    EXPECT_NEAR(f.TextDepth1.left(), w.depthLeft, kTwipsTolerance);
    EXPECT_NEAR(f.TextDepth1.width(), 800, kTwipsTolerance);
    EXPECT_NEAR(f.LabelInches1.left(), w.unitLeft, kTwipsTolerance);
    EXPECT_NEAR(f.LabelInches1.top(), w.unitTop, kTwipsTolerance);
    expectBox(f.Label1(15), w.weightLabel);
    expectBox(f.Text1(15), w.weightBox);
    // The next row starts right under the weight label. For Original that is 3445 + 300 = 3745.
    EXPECT_NEAR(f.Label1(16).top(), w.weightLabel.top + w.weightLabel.height, kTwipsTolerance);

    EXPECT_NEAR(f.TextOutputA.top(), w.resultTop, kTwipsTolerance);
    EXPECT_NEAR(f.TextOutputB.top(), w.resultTop, kTwipsTolerance);
    expectBox(f.LabelWarning, w.warning);
    expectBox(f.TextInfo(1), w.airportLine);
    expectBox(f.CheckWeight(1), w.useBox);
    EXPECT_NEAR(f.CommandGo1.left(), w.goLeft, kTwipsTolerance);
    EXPECT_NEAR(f.CommandGo1.top(), w.useBox.top, kTwipsTolerance);
    expectBox(f.CheckSID1, w.sidCheck);
    EXPECT_NEAR(f.CheckObs1.top(), w.obstacleCheckTop, kTwipsTolerance);

    // The paging buttons head the case.
    expectBox(f.Command1, {0, 0, 435, 315});
    // Command2 sits right after Command1, at Command1's width of 435.
    expectBox(f.Command2, {435, 0, 435, 315});
}

// Original and Small differ only in the configuration block, the warning and the airport line.
// Medium and MediumBold rows are identical. The Bold rows move the input boxes right: 2550 against
// Original's 2450.
INSTANTIATE_TEST_SUITE_P(
    TakeoffWindow, SchemeLayout,
    ::testing::Values(
        LayoutCase{"Original", 0, 1720, 2450, 2470, 3200, 3250,
                   {0, 355, 3600, 2050}, {4150, 355, 3600, 1470}, {3620, 1875, 4400, 1470},
                   {0, 2455, 3520, 1670}, {200, 240, 1720, 670}, {200, 910, 3120, 670}, {2020, 240, 1376, 670},
                   {150, 370, 1520, 260}, {1550, 280, 1300, 260}, {150, 400, 1000, 240},
                   {0, 4150, 3520, 600}, 100, 240, 1900, 2100, 3000, 300,
                   {3670, 3445, 1440, 300}, {5130, 3445, 1100, 300},
                   4810, {3600, 4220, 4400, 530}, {3600, 3872, 4400, 318}, {6280, 3445, 700, 230}, 7080,
                   {3025, 250, 200, 240}, 850},
        LayoutCase{"OriginalBold", 10, 1720, 2550, 2570, 3300, 3350,
                   {0, 355, 3600, 2050}, {4150, 355, 3600, 1470}, {3620, 1875, 4400, 1470},
                   {0, 2455, 3520, 1670}, {200, 240, 1720, 670}, {200, 910, 3120, 670}, {2020, 240, 1376, 670},
                   {150, 370, 1520, 260}, {1550, 280, 1300, 260}, {150, 400, 1000, 240},
                   {0, 4150, 3520, 600}, 100, 240, 1900, 2100, 3000, 300,
                   {3670, 3445, 1500, 300}, {5190, 3445, 1000, 300},
                   4810, {3600, 4220, 4400, 530}, {3600, 3872, 4400, 318}, {6240, 3445, 700, 230}, 7040,
                   {3125, 250, 200, 240}, 850},
        LayoutCase{"Small", 1, 1720, 2450, 2470, 3200, 3250,
                   {0, 355, 3600, 2050}, {4150, 355, 3600, 1470}, {3620, 1875, 4400, 1470},
                   {0, 2455, 3520, 1630}, {200, 250, 1720, 680}, {200, 930, 3120, 630}, {2020, 250, 1376, 680},
                   {150, 370, 1520, 260}, {1550, 280, 1300, 260}, {150, 400, 1000, 240},
                   {0, 4150, 3520, 600}, 100, 240, 1900, 2100, 3000, 300,
                   {3670, 3445, 1440, 300}, {5130, 3445, 1100, 300},
                   4810, {3600, 4250, 4400, 500}, {3600, 3920, 4400, 300}, {6280, 3445, 700, 230}, 7080,
                   {3025, 250, 200, 240}, 850},
        LayoutCase{"Medium", 2, 1775, 3050, 3070, 3800, 3850,
                   {0, 355, 4280, 2120}, {4830, 355, 4320, 1500}, {4300, 1905, 5100, 1530},
                   {0, 2525, 4200, 1900}, {200, 250, 2100, 750}, {200, 1000, 3400, 750}, {2400, 250, 1680, 750},
                   {150, 381, 1900, 300}, {1750, 280, 1500, 300}, {150, 430, 1000, 280},
                   {0, 4450, 4200, 600}, 100, 240, 1900, 2100, 3000, 300,
                   {4350, 3535, 1800, 320}, {6170, 3535, 1200, 320},
                   5110, {4280, 4550, 5100, 500}, {4280, 4220, 5100, 300}, {7420, 3535, 850, 300}, 8370,
                   {3625, 250, 200, 260}, 872},
        LayoutCase{"MediumBold", 12, 1775, 3050, 3070, 3800, 3850,
                   {0, 355, 4280, 2120}, {4830, 355, 4320, 1500}, {4300, 1905, 5100, 1530},
                   {0, 2525, 4200, 1900}, {200, 250, 2100, 750}, {200, 1000, 3400, 750}, {2400, 250, 1680, 750},
                   {150, 381, 1900, 300}, {1750, 280, 1500, 300}, {150, 430, 1000, 280},
                   {0, 4450, 4200, 600}, 100, 240, 1900, 2100, 3000, 300,
                   {4350, 3535, 1800, 320}, {6170, 3535, 1200, 320},
                   5110, {4280, 4550, 5100, 500}, {4280, 4220, 5100, 300}, {7420, 3535, 850, 300}, 8370,
                   {3625, 250, 200, 260}, 872},
        LayoutCase{"Large", 3, 2170, 3850, 3870, 4600, 4650,
                   {0, 355, 5100, 2620}, {5650, 355, 5100, 1820}, {5120, 2225, 5900, 1850},
                   {0, 3025, 5020, 2200}, {200, 250, 2420, 900}, {200, 1200, 4220, 800}, {2720, 250, 1936, 900},
                   {150, 470, 2220, 300}, {2050, 280, 1800, 300}, {150, 500, 1000, 330},
                   {0, 5250, 5020, 700}, 100, 260, 2100, 2300, 3200, 300,
                   {5170, 4175, 2280, 380}, {7470, 4175, 1200, 380},
                   6010, {5100, 5320, 5900, 630}, {5100, 4912, 5900, 378}, {8720, 4175, 1100, 400}, 9920,
                   {4425, 250, 200, 320}, 1030},
        LayoutCase{"LargeBold", 13, 2170, 4250, 4270, 5000, 5050,
                   {0, 355, 5550, 2610}, {6100, 355, 5600, 1850}, {5570, 2255, 6350, 1830},
                   {0, 3015, 5470, 2200}, {200, 250, 2870, 900}, {200, 1200, 4670, 800}, {3170, 250, 2009, 900},
                   {150, 470, 2670, 350}, {2050, 280, 1800, 350}, {150, 500, 1000, 330},
                   {0, 5250, 5470, 700}, 100, 260, 2100, 2300, 3200, 300,
                   {5620, 4185, 2520, 410}, {8160, 4185, 1260, 410},
                   6010, {5550, 5320, 6350, 630}, {5550, 4912, 6350, 378}, {9470, 4185, 1100, 400}, 10670,
                   {4825, 250, 200, 350}, 1030}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

// The result boxes fill the frame below the runway-condition frame: the layout leaves 450
// twips at the bottom and 20 between the boxes, the resize handler 720 and no gap.
TEST_F(TakeoffWindowTest, ResultBoxesFollowTheWindowAfterLayoutAndAfterResize)
{
    // A fresh load is 8250 by 8600 twips. Box A is 8250 / 1.7 - 70 ≈ 4782.9 wide. B starts 20
    // further on, at ≈ 4822.9, and is 8250 - 4782.9 - 160 ≈ 3307.1 wide. Both are 8600 - 4810 -
    // 450 = 3340 high.
    Form1T& f = load();
    EXPECT_NEAR(f.width(), 8250, kTwipsTolerance);
    EXPECT_NEAR(f.height(), 8600, kTwipsTolerance);
    expectBox(f.TextOutputA, {20, 4810, 8250 / 1.7 - 70, 3340});
    expectBox(f.TextOutputB, {20 + 8250 / 1.7 - 70 + 20, 4810, 8250 - (8250 / 1.7 - 70) - 160, 3340});

    // After the resize to 9000 by 9000, A is 9000 / 1.7 - 70 ≈ 5224.1 wide. B starts at ≈ 5244.1
    // with no gap and is 9000 - 5224.1 - 100 ≈ 3675.9 wide. Both are 9000 - 4810 - 720 = 3470
    // high.
    f.setFormWidth(9000);
    f.setFormHeight(9000);
    const double aWidth = 9000 / 1.7 - 70;
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        EXPECT_NEAR(f.caseFrame(n).width(), 9000, kTwipsTolerance);
        EXPECT_NEAR(f.caseFrame(n).height(), 9000, kTwipsTolerance);
        // Every case, not only the first, gets the rest of the width for its second box.
        expectBox(f.resultBoxA(n), {20, 4810, aWidth, 9000 - 4810 - 720});
        expectBox(f.resultBoxB(n), {20 + aWidth, 4810, 9000 - aWidth - 100, 9000 - 4810 - 720});
    }
}

// A drag to dragWidth by dragHeight, the size the resize handler leaves and the minimum width it
// records.
struct ResizeCase {
    const char* name;
    int scheme;
    double dragWidth, dragHeight;
    double width, height;  // after the resize handler
    // Checked exactly, as App().FormMinWidth is an int.
    int minWidth;          // FormMinWidth it leaves
};

void PrintTo(const ResizeCase& c, std::ostream* os) { *os << c.name; }

class ResizeHandler : public TakeoffWindowTest, public ::testing::WithParamInterface<ResizeCase> {};

// After the drag, the window and the case frame Frame2 both have the size the handler settles on.
// The minimum width the handler writes is checked too.
TEST_P(ResizeHandler, HoldsTheWindowAtItsMinimumSize)
{
    const ResizeCase& r = GetParam();
    App().SchemeFont = scheme::FontScheme(r.scheme);
    Form1T& f = load();
    f.setFormWidth(r.dragWidth);
    f.setFormHeight(r.dragHeight);
    EXPECT_NEAR(f.width(), r.width, kTwipsTolerance);
    EXPECT_NEAR(f.height(), r.height, kTwipsTolerance);
    EXPECT_EQ(App().FormMinWidth, r.minWidth);
    EXPECT_NEAR(f.Frame2.width(), r.width, kTwipsTolerance);
    EXPECT_NEAR(f.Frame2.height(), r.height, kTwipsTolerance);
}

// Original holds at least 8200 wide and 7800 high, Medium 9600 wide, LargeBold 12200 wide and
// Large 10700 high. A drag above the minimum keeps its size, as 8210 and 9620 show. A width
// already above the minimum leaves that width as the recorded minimum, as Large's 11250 shows.
INSTANTIATE_TEST_SUITE_P(
    TakeoffWindow, ResizeHandler,
    ::testing::Values(
        ResizeCase{"OriginalKeepsAWidthAboveTheResizeMinimum", 0, 8210, 8000, 8210, 8000, 8200},
        ResizeCase{"OriginalNarrowerThan8200GoesBack", 0, 7000, 8600, 8200, 8600, 8200},
        ResizeCase{"OriginalLowerThan7800GoesBack", 0, 8250, 5000, 8250, 7800, 8200},
        ResizeCase{"MediumDraggedTo9000GoesBackTo9600", 2, 9000, 9000, 9600, 9000, 9600},
        ResizeCase{"MediumBoldMinimumIsReplacedBy9600", 12, 9620, 9000, 9620, 9000, 9600},
        ResizeCase{"LargeBoldNarrowerThan12200GoesBack", 13, 11000, 10500, 12200, 10500, 12200},
        ResizeCase{"LargeLowerThan10700GoesBack", 3, 11250, 9000, 11250, 10700, 11250}),
    [](const ::testing::TestParamInfo<ResizeCase>& info) { return std::string(info.param.name); });

// The scheme and orientation a size routine runs under, the window size it leaves and the minimums
// it stores.
struct SizeRoutineCase {
    const char* name;
    int scheme;
    // Cast to scheme::FormOrientation; the rows name 1 landscape and 11 portrait.
    int orientation;
    double width, height;
    int minWidth, minHeight;  // as the size routine leaves them (after the nested resizes)
};

void PrintTo(const SizeRoutineCase& c, std::ostream* os) { *os << c.name; }

class SizeRoutines : public TakeoffWindowTest, public ::testing::WithParamInterface<SizeRoutineCase> {};

// Each row picks a size routine by scheme and checks the window and all three case frames it
// leaves.
TEST_P(SizeRoutines, SizeTheWindowByScheme)
{
    const SizeRoutineCase& c = GetParam();
    Form1T& f = load();
    // A size above every minimum: the window system keeps a window at its minimum or more.
    f.move(0, 0, 9000, 9000);
    App().SchemeFont = scheme::FontScheme(c.scheme);
    App().SchemeForm = scheme::FormOrientation(c.orientation);
    App().FormMinWidth = 0;
    App().FormMinHeight = 0;
    // Schemes 3 and 13 run the Large routine and 2 and 12 the Medium one; every other scheme runs
    // Small.
    if (c.scheme == 3 || c.scheme == 13) f.MakeFormsLarge();
    else if (c.scheme == 2 || c.scheme == 12) f.MakeFormsMedium();
    else f.MakeFormsSmall();
    EXPECT_NEAR(f.width(), c.width, kTwipsTolerance);
    EXPECT_NEAR(f.height(), c.height, kTwipsTolerance);
    EXPECT_EQ(App().FormMinWidth, c.minWidth);
    EXPECT_EQ(App().FormMinHeight, c.minHeight);
    for (int n = 1; n <= 3; ++n) {
        // Every case frame sits at the origin and fills the window, not only the shown one.
        expectBox(f.caseFrame(n), {0, 0, c.width, c.height});
    }
}

// Small landscape gives 8250 by 8600 with minimums 8200 by 7800. In portrait the window keeps 9000
// by 9000, and Small still stores 8250 by 7800 while LargeBold stores no minimum at all.
INSTANTIATE_TEST_SUITE_P(
    TakeoffWindow, SizeRoutines,
    ::testing::Values(
        SizeRoutineCase{"SmallLandscapeMinimumWidthIsReplacedByTheNextResize", 11, 1, 8250, 8600, 8200, 7800},
        SizeRoutineCase{"MediumLandscape", 2, 1, 9650, 9000, 9600, 8200},
        SizeRoutineCase{"MediumBoldMinimumWidthIsReplacedByTheNextResize", 12, 1, 9650, 9000, 9600, 8200},
        SizeRoutineCase{"LargeLandscape", 3, 1, 11250, 10700, 11250, 10700},
        SizeRoutineCase{"LargeBoldLandscape", 13, 1, 12200, 10500, 12200, 10500},
        SizeRoutineCase{"PortraitKeepsTheSizeAndStretchesTheFrames", 0, 11, 9000, 9000, 8250, 7800},
        SizeRoutineCase{"LargeInPortraitStoresNoMinimum", 13, 11, 9000, 9000, 0, 0}),
    [](const ::testing::TestParamInfo<SizeRoutineCase>& info) { return std::string(info.param.name); });

// A maximised window keeps its width, FormMinWidth and frame widths through both size routines.
// The 1 and 100 set here are markers that any write would overwrite.
TEST_F(TakeoffWindowTest, SizeRoutinesLeaveAMaximisedWindowAlone)
{
    Form1T& f = load();
    f.setWindowState(ui::vbMaximized);
    const double width = f.width();
    App().SchemeFont = scheme::LargeBold;
    App().FormMinWidth = 1;
    f.Frame1.setWidth(100);
    f.MakeFormsLarge();
    f.MakeFormsSmall();
    EXPECT_EQ(f.width(), width);
    EXPECT_EQ(App().FormMinWidth, 1);
    EXPECT_EQ(f.Frame1.width(), 100);
}

// While minimised the resize handler returns at once: Frame0 keeps the 100 it was given.
TEST_F(TakeoffWindowTest, ResizeHandlerDoesNothingWhileMinimised)
{
    Form1T& f = load();
    f.setWindowState(ui::vbMinimized);
    f.Frame0.setWidth(100);
    f.setFormWidth(9500);
    EXPECT_EQ(f.Frame0.width(), 100);
}

// A window lower than its rows keeps whole result lines: the boxes keep a few lines of their
// font and the case frames reach below the window, whose page then scrolls.
TEST_F(TakeoffWindowTest, AWindowLowerThanItsRowsKeepsWholeResultLinesBelowThem)
{
    // Portrait plus Large leaves FormMinHeight at 0, so the height of 3000 below is not pushed
    // back up.
    App().SchemeForm = scheme::Portrait;  // portrait: the Large size routine stores no minimum
    App().SchemeFont = scheme::Large;
    Form1T& f = load();
    ASSERT_EQ(App().FormMinHeight, 0);
    // 3000 is below the result rows' top of 4810. Box A keeps at least ResultLinesShown lines of
    // its font, B matches A, and each case frame grows past the box and the window, so the page
    // scrolls.
    f.setFormHeight(3000);
    for (int n = 1; n <= 3; ++n) {
        const double lines = f.resultBoxA(n).heightForLines(cases::CaseForm::ResultLinesShown);
        EXPECT_GE(f.resultBoxA(n).height(), lines);
        EXPECT_EQ(f.resultBoxB(n).height(), f.resultBoxA(n).height());
        EXPECT_GE(f.caseFrame(n).height(), f.resultBoxA(n).top() + f.resultBoxA(n).height());
        EXPECT_GT(f.caseFrame(n).height(), f.height());
    }
    // At 50 the width rule would give 50 / 1.7 - 70 ≈ -40.6 for box A, yet both widths stay at
    // zero or more.
    f.setFormWidth(50);  // narrower than the widths the rule subtracts
    EXPECT_GE(f.TextOutputA.width(), 0);
    EXPECT_GE(f.TextOutputB.width(), 0);
}

// With case 2 shown under Medium, only case 2's runway frame moves to Medium's 4450. Cases 1 and 3
// stay at Original's 4150, and the result-box font still reaches case 3.
TEST_F(TakeoffWindowTest, LayoutRunsOnlyOverTheShownCase)
{
    App().ColumnNo = 2;
    App().SchemeFont = scheme::Medium;
    Form1T& f = load();
    EXPECT_NEAR(f.FrameRWYcondition2.top(), 4450, kTwipsTolerance);
    // Case 1 and 3 keep the Original layout of the design.
    EXPECT_NEAR(f.FrameRWYcondition.top(), 4150, kTwipsTolerance);
    EXPECT_NEAR(f.FrameRWYcondition3.top(), 4150, kTwipsTolerance);
    // The result boxes of every case take the scheme's font all the same.
    EXPECT_EQ(f.TextOutputB3.fontName(), "Courier");
    EXPECT_EQ(f.TextOutputB3.fontSize(), 12);

    // The case-1 routine hands a shown case 3 on to the case-3 routine.
    App().ColumnNo = 3;
    App().SchemeFont = scheme::LargeBold;
    f.FrameRWYcondition2.setTop(1);
    presentation::LayoutParams p = presentation::schemeRoutine(scheme::LargeBold, MainWindow::Takeoff).layout;
    p.Delta = 1;
    f.AdjustTOboxesLandScape(p);
    EXPECT_EQ(p.Delta, 390);
    EXPECT_NEAR(f.FrameRWYcondition3.top(), 5250, kTwipsTolerance);
    EXPECT_NEAR(f.FrameRWYcondition.top(), 4150, kTwipsTolerance);
    EXPECT_EQ(f.FrameRWYcondition2.top(), 1);
}

// Portrait, or an unknown font scheme such as 4, makes DoSchemeFont move nothing. Scheme 4 stays
// stored, the width is unchanged, and AdjustTOboxesPortrait leaves Delta at the 4 it was given.
TEST_F(TakeoffWindowTest, PortraitAndUnknownSchemesMoveNothing)
{
    Form1T& f = load();
    f.FrameAirportInfo.setTop(1234);
    f.Text1(1).setFontSize(11);

    App().SchemeForm = scheme::Portrait;
    App().SchemeFont = scheme::Medium;
    f.DoSchemeFont();
    EXPECT_EQ(f.FrameAirportInfo.top(), 1234);

    App().SchemeForm = scheme::Landscape;
    App().SchemeFont = scheme::FontScheme(4);
    const double width = f.width();
    f.DoSchemeFont();
    EXPECT_EQ(App().SchemeFont, 4);
    EXPECT_EQ(f.FrameAirportInfo.top(), 1234);
    EXPECT_EQ(f.width(), width);

    presentation::LayoutParams p{1, 2, 3, 4, 5};
    f.AdjustTOboxesPortrait(p);
    EXPECT_EQ(p.Delta, 4);
}

// The layout works at 8 points and gives the boxes the first box's former size back,
// rounded half to even; row 16 keeps its own.
TEST_F(TakeoffWindowTest, InputBoxesGetTheRememberedFontSizeBack)
{
    // The layout remembers only box 1's size and hands it to every input box, rounded half to
    // even: 9.75 gives 10, 8.5 gives 8, 9.5 gives 10 and 8.25 gives 8. Box 5's 13 is dropped, and
    // row 16's 7 is kept.
    Form1T& f = load();
    struct Row {
        double before;
        int after;
    };
    for (const Row r : {Row{9.75, 10}, Row{8.5, 8}, Row{9.5, 10}, Row{8.25, 8}}) {
        SCOPED_TRACE(r.before);
        f.Text1(1).setFontSize(r.before);
        f.Text1(5).setFontSize(13);
        f.Text1(16).setFontSize(7);
        presentation::LayoutParams p = presentation::schemeRoutine(scheme::Original, MainWindow::Takeoff).layout;
        f.AdjustTOboxesLandScape(p);
        for (int i = 1; i <= item::Count; ++i) EXPECT_EQ(f.Text1(i).fontSize(), r.after) << i;
        EXPECT_EQ(f.Text1(16).fontSize(), 7);
    }
}

// In day view the layout colours each row label white on button text and leaves the boxes'
// colours. In night view labels and boxes both get button text on white. Label 16 keeps its own
// colour in both views.
TEST_F(TakeoffWindowTest, RowStylingFollowsTheNightView)
{
    Form1T& f = load();
    f.Text1(3).setBackColor(0x123456);
    f.Label1(16).setBackColor(0x654321);
    presentation::LayoutParams p = presentation::schemeRoutine(scheme::Original, MainWindow::Takeoff).layout;
    f.AdjustTOboxesLandScape(p);
    EXPECT_EQ(f.Label1(3).backColor(), 0xFFFFFF);
    EXPECT_EQ(f.Label1(3).foreColor(), ui::vbButtonText);
    EXPECT_EQ(f.Text1(3).backColor(), 0x123456);  // day view leaves the boxes' colours

    App().NightView = true;
    f.AdjustTOboxesLandScape(p);
    for (int i : {1, 15}) {
        EXPECT_EQ(f.Label1(i).backColor(), ui::vbButtonText);
        EXPECT_EQ(f.Label1(i).foreColor(), 0xFFFFFF);
        EXPECT_EQ(f.Text1(i).backColor(), ui::vbButtonText);
        EXPECT_EQ(f.Text1(i).foreColor(), 0xFFFFFF);
    }
    EXPECT_EQ(f.Label1(16).backColor(), 0x654321);
}

// One way into a font scheme, direct or through a hidden menu entry, and the fonts and row widths
// it leaves.
struct FontCase {
    const char* name;
    int scheme;
    bool viaHiddenMenu;
    const char* caseFace;
    int caseSize;
    bool caseBold;
    int warningSize;
    const char* resultFace;  // nullptr: the result boxes keep the font they had
    int resultSize;
    bool resultBold;
    // Widths of Text1(1) and Label1(1) after the scheme is applied.
    double boxWidth, labelWidth;
};

void PrintTo(const FontCase& c, std::ostream* os) { *os << c.name; }

class SchemeFonts : public TakeoffWindowTest, public ::testing::WithParamInterface<FontCase> {};

// TextOutputA2 starts as Arial 7, so a row with no result face shows the result boxes were left
// alone. Hidden-menu rows click the entry for scheme 13, 10 or otherwise SmallBold, instead of
// calling DoSchemeFont.
TEST_P(SchemeFonts, GiveTheCaseControlsAndResultBoxesTheirFonts)
{
    const FontCase& c = GetParam();
    Form1T& f = load();
    f.TextOutputA2.setFont(ui::FontSpec{"Arial", 7, false});
    App().SchemeFont = scheme::FontScheme(c.scheme);
    if (c.viaHiddenMenu) {
        ui::MenuItem* entry = c.scheme == 13 ? &f.mnuOptionsSelectFontLargeBold
                              : c.scheme == 10 ? &f.mnuOptionsResetFontBold
                                               : &f.mnuOptionsSelectFontSmallBold;
        entry->click();
    } else {
        f.DoSchemeFont();
    }
    EXPECT_EQ(App().SchemeFont, c.scheme);
    for (ui::Control* ctl : std::initializer_list<ui::Control*>{&f.Text2(4), &f.Label3(15), &f.Option3Flaps2,
                                                                &f.OptionEAI1, &f.Option2Bld1, &f.TextInfo(3),
                                                                &f.CheckWeight(2)}) {
        SCOPED_TRACE(ctl->name().toStdString());
        EXPECT_EQ(ctl->fontName(), c.caseFace);
        EXPECT_EQ(ctl->fontSize(), c.caseSize);
        EXPECT_EQ(ctl->fontBold(), c.caseBold);
    }
    // The warning label always takes MS Sans Serif. Its size comes from the row and its boldness
    // follows the case controls.
    EXPECT_EQ(f.LabelWarning2.fontName(), "MS Sans Serif");
    EXPECT_EQ(f.LabelWarning2.fontSize(), c.warningSize);
    EXPECT_EQ(f.LabelWarning2.fontBold(), c.caseBold);
    EXPECT_EQ(f.Frame3Bld.fontName(), c.caseFace);
    EXPECT_EQ(f.Frame3Bld.fontSize(), 9.75);  // the bleed-air frames take the face only
    EXPECT_TRUE(f.Frame3Bld.fontBold());
    if (c.resultFace) {
        EXPECT_EQ(f.TextOutputA2.fontName(), c.resultFace);
        EXPECT_EQ(f.TextOutputA2.fontSize(), c.resultSize);
        EXPECT_EQ(f.TextOutputA2.fontBold(), c.resultBold);
    } else {
        EXPECT_EQ(f.TextOutputA2.fontName(), "Arial");
        EXPECT_EQ(f.TextOutputA2.fontSize(), 7);
    }
    EXPECT_NEAR(f.Text1(1).width(), c.boxWidth, kTwipsTolerance);
    EXPECT_NEAR(f.Label1(1).width(), c.labelWidth, kTwipsTolerance);
}

// The hidden menus leave the result boxes alone, and OriginalBold's hidden entry uses 1100 and
// 2400 where the direct route uses 1000 and 2500. LargeBold's direct route uses MS Sans Serif, but
// its hidden entry uses Verdana.
INSTANTIATE_TEST_SUITE_P(
    TakeoffWindow, SchemeFonts,
    ::testing::Values(
        FontCase{"OriginalBoldOnTheTakeoffWindow", 10, false, "Verdana", 9, true, 14, "Fixedsys", 10, false, 1000, 2500},
        FontCase{"HiddenOriginalBoldMenuUsesTheCommonWidths", 10, true, "Verdana", 9, true, 14, nullptr, 0, false, 1100, 2400},
        FontCase{"SmallBoldHasRegularResultBoxes", 11, false, "Verdana", 8, true, 14, "Fixedsys", 9, false, 1100, 2400},
        FontCase{"LargeBold", 13, false, "MS Sans Serif", 14, true, 18, "Lucida Console", 15, true, 1260, 4200},
        FontCase{"HiddenLargeBoldMenu", 13, true, "Verdana", 14, true, 18, nullptr, 0, false, 1260, 4200},
        FontCase{"MediumRegular", 2, false, "Verdana", 10, false, 16, "Courier", 12, false, 1200, 3000}),
    [](const ::testing::TestParamInfo<FontCase>& info) { return std::string(info.param.name); });

// The fonts, reset-colour and reset-font entries exist but are hidden, while Colors is shown. The
// fixture leaves optionsDialogOffered unset here, unlike the dialog test, so the select-colour
// entry stays disabled.
TEST_F(TakeoffWindowTest, HiddenFontMenusAreBuiltButNotShown)
{
    Form1T& f = load();
    EXPECT_FALSE(f.mnuOptionsFonts.visible());
    EXPECT_FALSE(f.mnuOptionsResetColor.visible());
    EXPECT_FALSE(f.mnuOptionsResetFont.visible());
    EXPECT_TRUE(f.mnuOptionsColors.visible());
    // The options dialog does not exist yet, so its entry is not offered.
    EXPECT_FALSE(f.mnuOptionsSelectColor.enabled());
}

}  // namespace
