// The landing window's landscape layout in twips for the worked values: the configuration
// block of every scheme group and case, the weight row, the results area and action
// controls, the window sizes and the transfer buttons; the fonts of the schemes; and the
// room of the note beside the length box.
#include "landing_window_support.h"
#include "windows/airports/frmarptdb.h"
#include "windows/cases/runway_length.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

namespace {

// A control's place and size in twips, compared within kLandingTwipsTolerance.
struct Rect {
    double left, top, width, height;
};

// Checks each of the four values on its own, so a failure names both the control and the value
// that is off.
void expectRect(const ui::Control& c, const Rect& r)
{
    EXPECT_NEAR(c.left(), r.left, kLandingTwipsTolerance) << c.name().toStdString();
    EXPECT_NEAR(c.top(), r.top, kLandingTwipsTolerance) << c.name().toStdString();
    EXPECT_NEAR(c.width(), r.width, kLandingTwipsTolerance) << c.name().toStdString();
    EXPECT_NEAR(c.height(), r.height, kLandingTwipsTolerance) << c.name().toStdString();
}

// The font scheme code, the case, and the expected rectangles of the configuration frame and of
// each control inside it.
struct BlockRow {
    const char* name;
    int schemeFont;
    int column;
    Rect config, vrefFrame, antiIceFrame, vref, vref10, off, on, accum;
};

void PrintTo(const BlockRow& r, std::ostream* os) { *os << r.name; }

class LandingConfigBlock : public LandingWindowTest, public ::testing::WithParamInterface<BlockRow> {};

// The scheme and shown case are set before load(), so the layout built while loading already uses
// them.
TEST_P(LandingConfigBlock, PlacesTheFrameAndItsOptions)
{
    const BlockRow& r = GetParam();
    App().SchemeFont = scheme::FontScheme(r.schemeFont);
    App().ColumnNo = r.column;
    Form1L& f = load();
    const presentation::LandingConfigControls l = f.configControls(r.column);
    expectRect(*f.caseControls(r.column).configFrame, r.config);
    expectRect(*l.vrefFrame, r.vrefFrame);
    expectRect(*l.antiIceFrame, r.antiIceFrame);
    expectRect(*l.vref, r.vref);
    expectRect(*l.vref10, r.vref10);
    expectRect(*l.antiIceOff, r.off);
    expectRect(*l.antiIceOn, r.on);
    expectRect(*l.iceAccum, r.accum);
}

// Codes 10 to 13 are the bold forms of 0 to 3. In small and original, only the ice accumulation
// width tells bold from plain: 2300 against 2000. Original case 1 has the narrower On option, 1000
// against 1300.
const BlockRow blockRows[] = {
    {"large_bold_case1", 13, 1, {0, 3015, 5470, 2200}, {200, 250, 5070, 600}, {200, 900, 4670, 1100},
     {150, 150, 1200, 350}, {1600, 150, 1700, 350}, {150, 280, 1800, 350}, {2050, 280, 1800, 350},
     {150, 650, 2800, 350}},
    {"large_case2", 3, 2, {0, 3025, 5020, 2200}, {200, 250, 4620, 600}, {200, 900, 4220, 1100},
     {150, 150, 1200, 300}, {1600, 150, 1700, 300}, {150, 280, 1800, 300}, {2050, 280, 1800, 300},
     {150, 650, 2800, 300}},
    {"medium_case1_narrower_vref10", 2, 1, {0, 2525, 4200, 1900}, {200, 250, 3800, 450}, {200, 700, 3400, 1000},
     {150, 120, 1200, 300}, {1600, 120, 1600, 300}, {150, 280, 1500, 300}, {1750, 280, 1500, 300},
     {150, 650, 2800, 300}},
    {"medium_bold_case3_narrower_ice_accumulation", 12, 3, {0, 2525, 4200, 1900}, {200, 250, 3800, 450},
     {200, 700, 3400, 1000}, {150, 120, 1200, 300}, {1600, 120, 1700, 300}, {150, 280, 1500, 300},
     {1750, 280, 1500, 300}, {150, 650, 2500, 300}},
    {"small_case1", 1, 1, {0, 2455, 3520, 1630}, {200, 250, 3120, 450}, {200, 700, 3120, 900},
     {150, 120, 1200, 260}, {1600, 120, 1470, 260}, {150, 280, 1300, 260}, {1550, 280, 1300, 260},
     {150, 580, 2000, 260}},
    {"small_bold_case2", 11, 2, {0, 2455, 3520, 1630}, {200, 250, 3120, 450}, {200, 700, 3120, 900},
     {150, 120, 1200, 260}, {1600, 120, 1470, 260}, {150, 280, 1300, 260}, {1550, 280, 1300, 260},
     {150, 580, 2300, 260}},
    {"original_case1_narrower_on", 0, 1, {0, 2455, 3520, 1670}, {200, 190, 3120, 450}, {200, 660, 3120, 900},
     {150, 120, 1200, 260}, {1600, 120, 1470, 260}, {150, 280, 1300, 260}, {1550, 280, 1000, 260},
     {150, 580, 2000, 260}},
    {"original_bold_case3", 10, 3, {0, 2455, 3520, 1670}, {200, 190, 3120, 450}, {200, 660, 3120, 900},
     {150, 120, 1200, 260}, {1600, 120, 1470, 260}, {150, 280, 1300, 260}, {1550, 280, 1300, 260},
     {150, 580, 2300, 260}},
};

INSTANTIATE_TEST_SUITE_P(Schemes, LandingConfigBlock, ::testing::ValuesIn(blockRows),
                         [](const ::testing::TestParamInfo<BlockRow>& i) { return std::string(i.param.name); });

// resultTop is where both result boxes start. useLeft, goLeft and weightTop place the weight row's
// check box and Go button. The rectangles give the warning label, the airport line and the runway
// condition frame.
struct AreaRow {
    const char* name;
    int schemeFont;
    double resultTop;
    Rect warning, airportLine;
    double useLeft, goLeft, weightTop;
    Rect runwayFrame;
};

void PrintTo(const AreaRow& r, std::ostream* os) { *os << r.name; }

class LandingResultsArea : public LandingWindowTest, public ::testing::WithParamInterface<AreaRow> {};

// The first result box's width follows Frame1's: with a 9600 twip frame, 9600 / 1.6 - 70 gives
// 5930. Row 16 sits one row height below row 15, and the check box and Go button share row 15's
// top.
TEST_P(LandingResultsArea, PlacesTheLowerHalfOfTheCase)
{
    const AreaRow& r = GetParam();
    App().SchemeFont = scheme::FontScheme(r.schemeFont);
    App().ColumnNo = 2;
    Form1L& f = load();
    expectRect(f.FrameRWYcondition2, r.runwayFrame);
    EXPECT_NEAR(f.TextOutputA2.top(), r.resultTop, kLandingTwipsTolerance);
    EXPECT_NEAR(f.TextOutputA2.left(), 20, kLandingTwipsTolerance);
    EXPECT_NEAR(f.TextOutputA2.width(), f.Frame1.width() / 1.6 - 70, kLandingTwipsTolerance);
    EXPECT_NEAR(f.TextOutputB2.top(), r.resultTop, kLandingTwipsTolerance);
    expectRect(f.LabelWarning2, r.warning);
    expectRect(f.TextInfo(2), r.airportLine);
    EXPECT_NEAR(f.Text2(15).top(), r.weightTop, kLandingTwipsTolerance);
    EXPECT_NEAR(f.Text2(16).top(), r.weightTop + f.Text2(16).height(), kLandingTwipsTolerance);
    EXPECT_NEAR(f.CheckWeight(2).left(), r.useLeft, kLandingTwipsTolerance);
    EXPECT_NEAR(f.CheckWeight(2).top(), r.weightTop, kLandingTwipsTolerance);
    EXPECT_NEAR(f.CommandGo2.left(), r.goLeft, kLandingTwipsTolerance);
    EXPECT_NEAR(f.CommandGo2.top(), r.weightTop, kLandingTwipsTolerance);
}

// Each runway frame has the width of the configuration frame for the same scheme: 5470, 5020, 4200
// and 3520. Original bold places everything exactly as original does.
const AreaRow areaRows[] = {
    {"large_bold", 13, 6010, {5550, 5320, 6350, 630}, {5550, 4912, 6350, 378}, 9470, 10670, 2455,
     {0, 5250, 5470, 700}},
    {"large", 3, 6010, {5100, 5320, 5900, 630}, {5100, 4912, 5900, 378}, 8720, 9920, 2425, {0, 5250, 5020, 700}},
    {"medium", 2, 5110, {4280, 4550, 5100, 500}, {4280, 4220, 5100, 300}, 7420, 8370, 2105, {0, 4450, 4200, 600}},
    {"small", 1, 4810, {3600, 4250, 4400, 500}, {3600, 3920, 4400, 300}, 6280, 7080, 2075, {0, 4150, 3520, 600}},
    {"original", 0, 4810, {3600, 4220, 4400, 530}, {3600, 3872, 4400, 318}, 6280, 7080, 2075,
     {0, 4150, 3520, 600}},
    {"original_bold_same_as_original", 10, 4810, {3600, 4220, 4400, 530}, {3600, 3872, 4400, 318}, 6280, 7080,
     2075, {0, 4150, 3520, 600}},
};

INSTANTIATE_TEST_SUITE_P(Schemes, LandingResultsArea, ::testing::ValuesIn(areaRows),
                         [](const ::testing::TestParamInfo<AreaRow>& i) { return std::string(i.param.name); });

// Case 2 is laid out again in LargeBold and takes that scheme's 2200 height. Case 3 keeps its
// earlier height, and case 1's frame keeps the original 1670.
TEST_F(LandingWindowTest, LayingOutOneCaseLeavesTheOthers)
{
    Form1L& f = load();  // case 1 in Original
    const double before = f.FrameACconfig3.height();
    App().SchemeFont = scheme::LargeBold;
    App().ColumnNo = 2;
    f.DoSchemeFont();
    EXPECT_EQ(f.FrameACconfig2.height(), 2200);
    EXPECT_EQ(f.FrameACconfig3.height(), before);
    EXPECT_EQ(f.FrameACconfig.height(), 1670);
}

// Screen height and form in use go in; the window size, the stored minimum sizes and the shared
// place of the transfer buttons come out.
struct SizeRow {
    const char* name;
    int schemeFont;
    const char* formInUse;
    double screenHeight;
    double width, height, minWidth, minHeight;
    double transferTop, transferLeft;
};

void PrintTo(const SizeRow& r, std::ostream* os) { *os << r.name; }

class LandingWindowSize : public LandingWindowTest, public ::testing::WithParamInterface<SizeRow> {};

TEST_P(LandingWindowSize, SizeMinimumAndTransferButtons)
{
    const SizeRow& r = GetParam();
    // The work area is raised to at least the screen height so that it never caps the tallest
    // sizes on its own.
    desktop.screen.heightTwips = r.screenHeight;
    // A tall screen's work area has room for the tallest sizes.
    desktop.screen.workAreaTwips = std::max(desktop.screen.workAreaTwips, r.screenHeight);
    App().SchemeFont = scheme::FontScheme(r.schemeFont);
    App().FormInUse = r.formInUse;
    Form1L& f = load();
    EXPECT_NEAR(f.width(), r.width, kLandingTwipsTolerance);
    EXPECT_NEAR(f.height(), r.height, kLandingTwipsTolerance);
    // The minimum sizes are read back from the application state and compared exactly, not within
    // the tolerance.
    EXPECT_EQ(App().FormMinWidth, r.minWidth);
    EXPECT_EQ(App().FormMinHeight, r.minHeight);
    // Frame2 is expected to fill the window exactly.
    EXPECT_EQ(f.Frame2.width(), f.width());
    EXPECT_EQ(f.Frame2.height(), f.height());
    // All three transfer buttons share one place for each scheme.
    for (ui::CommandButton* b : {&f.CmndCopyTOdata1, &f.CmndCopyTOdata2, &f.CmndCopyTOdata3}) {
        EXPECT_EQ(b->top(), r.transferTop);
        EXPECT_EQ(b->left(), r.transferLeft);
    }
}

// On a lower screen the height is 93 percent of it: 10000 gives 9300, and 11520 gives 10713.6 for
// both medium and large. On a tall screen each scheme keeps its own height. Coming from the
// takeoff window, 10700 stays even on a 9000 screen.
const SizeRow sizeRows[] = {
    // The resize handling puts 8200 and 9600 back as the minimum widths of the smaller sizes.
    {"original_on_a_tall_screen", 0, "Landing", 15000, 9550, 10700, 8200, 8450, 3000, 4300},
    {"small_on_a_low_screen_takes_93_percent", 1, "Landing", 10000, 9550, 9300, 8200, 8450, 3000, 4300},
    {"small_from_the_takeoff_window_keeps_10700", 11, "Takeoff", 9000, 9550, 10700, 8200, 8450, 3000, 4300},
    {"medium_capped_by_the_screen", 2, "Landing", 11520, 10750, 10713.6, 9600, 8700, 3200, 5700},
    {"medium_bold_on_a_tall_screen", 12, "Landing", 15000, 10750, 11000, 9600, 8700, 3200, 5700},
    {"large_capped_by_the_screen", 3, "Landing", 11520, 12950, 10713.6, 12950, 10700, 4000, 7300},
    {"large_on_a_tall_screen", 3, "Landing", 15000, 12950, 12500, 12950, 10700, 4000, 7300},
    {"large_bold_on_a_tall_screen", 13, "Landing", 15000, 12950, 13100, 12950, 9500, 4000, 7300},
};

INSTANTIATE_TEST_SUITE_P(Schemes, LandingWindowSize, ::testing::ValuesIn(sizeRows),
                         [](const ::testing::TestParamInfo<SizeRow>& i) { return std::string(i.param.name); });

// In LargeBold the case controls use MS Sans Serif 14 bold and the result box uses Lucida Console
// 15 bold. Row 16 is expected not to take size 14.
TEST_F(LandingWindowTest, SchemeFontsOfTheCaseControlsAndResultBoxes)
{
    App().SchemeFont = scheme::LargeBold;
    Form1L& f = load();
    for (const ui::Control* c : std::initializer_list<const ui::Control*>{
             &f.Option3Vref10, &f.Option2EAI3, &f.LabelWarning2, &f.TextInfo(3), &f.Label1(15), &f.Text3(15)}) {
        EXPECT_EQ(c->fontName(), "MS Sans Serif") << c->name().toStdString();
        EXPECT_EQ(c->fontSize(), 14) << c->name().toStdString();
        EXPECT_TRUE(c->fontBold()) << c->name().toStdString();
    }
    EXPECT_EQ(f.TextOutputB3.fontName(), "Lucida Console");
    EXPECT_EQ(f.TextOutputB3.fontSize(), 15);
    EXPECT_TRUE(f.TextOutputB3.fontBold());
    EXPECT_NE(f.Text1(16).fontSize(), 14);  // row 16 keeps its font

    // The hidden menu entry of the same size keeps the result boxes and uses "Verdana".
    f.mnuOptionsSelectFontSmallBold.click();
    // The menu entry sets code 11. The warning label switches to Verdana 8, while the result box
    // keeps its font name.
    EXPECT_EQ(App().SchemeFont, 11);
    EXPECT_EQ(f.LabelWarning3.fontName(), "Verdana");
    EXPECT_EQ(f.LabelWarning3.fontSize(), 8);
    EXPECT_EQ(f.TextOutputB3.fontName(), "Lucida Console");
}

// Code 4 belongs to none of the schemes: DoSchemeFont keeps the code but leaves the window width
// and the runway frame untouched.
TEST_F(LandingWindowTest, NoSchemeCodeChangesNothing)
{
    Form1L& f = load();
    const double width = f.width();
    const double top = f.FrameRWYcondition.top();
    App().SchemeFont = scheme::FontScheme(4);
    f.DoSchemeFont();
    EXPECT_EQ(App().SchemeFont, 4);
    EXPECT_EQ(f.width(), width);
    EXPECT_EQ(f.FrameRWYcondition.top(), top);
}

}  // namespace

namespace {

// The note a landing pick writes beside the length box shows whole beside it, between the
// airport-information and weather frames, at every font scheme.
class LandingLengthNote : public LandingWindowTest, public ::testing::WithParamInterface<scheme::FontScheme> {};

// Maps the widget's origin into its top-level window, so controls inside different frames can be
// compared in one set of pixels.
QRect Bounds(const ui::Control& c)
{
    const QWidget* w = c.widget();
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

TEST_P(LandingLengthNote, ShowsWholeBesideTheLengthBox)
{
    App().SchemeFont = GetParam();
    App().ColumnNo = 2;
    Form1L& f = load();
    f.show();
    ui::Label& note = *f.lengthNote(2);
    // A threshold displaced as far as the longest runway of the landing charts.
    note.setCaption(cases::DisplacedThresholdNote(QStringLiteral("14999")));
    // Processes events so the new caption's layout has been applied before the geometry is read.
    QCoreApplication::processEvents();

    const QRect shown = Bounds(note);
    const QRect length = Bounds(f.Text2(3));
    EXPECT_NEAR(shown.top(), length.top(), 1) << "pixels, as each rounds its own place";
    EXPECT_GT(shown.left(), length.right());
    EXPECT_FALSE(shown.intersects(Bounds(f.FrameAirportInfo2)));
    EXPECT_FALSE(shown.intersects(Bounds(f.Frame1WX)));
    // It runs down beside every row below the length's in the airport frame, whichever rows
    // the frame holds, and ends inside the frame's height.
    int lastRowBottom = length.bottom();
    // Starts from the length box and keeps the lowest bottom among the rows that the airport frame
    // holds.
    for (int k = 1; k <= item::Count; ++k)
        if (f.FrameAirportInfo2.widget()->isAncestorOf(f.Text2(k).widget()))
            lastRowBottom = std::max(lastRowBottom, Bounds(f.Text2(k)).bottom());
    EXPECT_GE(shown.bottom() + 1, lastRowBottom - 1) << "pixels, each rounded apart: the note ends above the frame's "
                                                        "last row";
    EXPECT_LE(shown.bottom(), Bounds(f.FrameAirportInfo2).bottom());

    // contentsRect is the label's room without its margins. The word-wrapped bounding rectangle of
    // the text within that room must fit inside it.
    const auto* label = static_cast<const QLabel*>(note.widget());
    const QRect room = label->contentsRect();
    const QRect text = QFontMetrics(label->font()).boundingRect(room, int(label->alignment()) | Qt::TextWordWrap,
                                                                label->text());
    EXPECT_TRUE(room.contains(text)) << "the text needs " << text.width() << " x " << text.height() << " px in "
                                     << room.width() << " x " << room.height() << " px, at "
                                     << label->font().pointSizeF() << " pt";
}

// The code modulo 10 picks the size and isBold adds "_bold": 12 gives "medium_bold".
std::string SchemeRowName(const ::testing::TestParamInfo<scheme::FontScheme>& i)
{
    static const char* const sizes[] = {"original", "small", "medium", "large"};
    return std::string(sizes[i.param % 10]) + (scheme::isBold(i.param) ? "_bold" : "");
}

// One test per scheme in scheme::All, each named by SchemeRowName.
INSTANTIATE_TEST_SUITE_P(Schemes, LandingLengthNote, ::testing::ValuesIn(scheme::All), SchemeRowName);

}  // namespace
