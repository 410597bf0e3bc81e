// The fifteen colour swatches of the options dialog and the pair each gives the shown case.
#include "options_support.h"

#include <QApplication>
#include <QMouseEvent>

namespace {

// n is the swatch index from 1 to 15. left and top are its expected position. back and fore are
// the pair a click should make pending.
struct SwatchRow {
    const char* name;
    int n;
    double left, top;
    ui::Color back, fore;
};

void PrintTo(const SwatchRow& r, std::ostream* os) { *os << r.name; }

class SwatchPair : public OptionsTest, public ::testing::WithParamInterface<SwatchRow> {};

// With case 2 shown, checks swatch n's place, size and colour. Clicking it should preview its pair
// on case 2's targets in both windows, leaving case 1, landing's Frame2 and the result box as they
// were.
TEST_P(SwatchPair, ColoursTheShownCaseOfBothWindowsOnly)
{
    const SwatchRow& row = GetParam();
    // ColumnNo 2 with ColumnIndex 1, so case 2's targets are the ones expected to take the swatch
    // pair.
    App().ColumnNo = 2;
    App().ColumnIndex = 1;
    FormOptions& d = openFrom("Landing");
    options::Swatch& swatch = d.Picture(row.n);
    EXPECT_DOUBLE_EQ(swatch.left(), row.left);
    EXPECT_DOUBLE_EQ(swatch.top(), row.top);
    EXPECT_DOUBLE_EQ(swatch.width(), 800);
    EXPECT_DOUBLE_EQ(swatch.height(), 400);
    EXPECT_EQ(swatch.backColor(), row.back);
    // Snapshots taken before the click, so the later checks show that these controls were not
    // touched.
    const ui::Color case1 = takeoff().Frame0.backColor();
    const ui::Color case3 = landing().Frame2.backColor();
    const ui::Color resultBox = takeoff().TextOutputA2.backColor();

    // The click is expected to set the pending pair and ColorChanged as well as recolour the
    // targets.
    swatch.click();

    EXPECT_EQ(d.TempPozadina, row.back);
    EXPECT_EQ(d.TempPrednja, row.fore);
    EXPECT_TRUE(d.ColorChanged);
    for (ui::Control* c : takeoff().caseColorTargets(2)) EXPECT_PAIR(*c, row.back, row.fore);
    for (ui::Control* c : landing().caseColorTargets(2)) EXPECT_PAIR(*c, row.back, row.fore);
    EXPECT_EQ(takeoff().Frame0.backColor(), case1);
    EXPECT_EQ(landing().Frame2.backColor(), case3);
    EXPECT_EQ(takeoff().TextOutputA2.backColor(), resultBox);
    // The choice is only previewed: the stored pair changes with Save.
    EXPECT_EQ(App().ColumnBackColor[2], 0x808000);
}

// The table puts five swatches to a row, 800 apart, starting at 100; rows are 400 apart, starting
// at 500. Swatch 8 is the third in row two, so left = 100 + 2 × 800 = 1700 and top = 500 + 400 =
// 900. At 800 × 400 each, neighbours touch.
INSTANTIATE_TEST_SUITE_P(
    FifteenSwatches, SwatchPair,
    ::testing::Values(SwatchRow{"white_black_text", 1, 100, 500, 0xFFFFFF, 0},
                      SwatchRow{"cream_black_text", 2, 900, 500, 0xDBEDF4, 0},
                      // The system button face itself is kept, not the colour it stands for.
                      SwatchRow{"button_face_black_text", 3, 1700, 500, static_cast<ui::Color>(0x8000000F), 0},
                      SwatchRow{"grey_pale_yellow_text", 4, 2500, 500, 0x808080, 0xC9F9FA},
                      SwatchRow{"black_white_text", 5, 3300, 500, 0, 0xFFFFFF},
                      SwatchRow{"pale_blue_black_text", 6, 100, 900, 0xFAF4DA, 0},
                      SwatchRow{"pale_yellow_black_text", 7, 900, 900, 0xC9F9FA, 0},
                      SwatchRow{"dark_teal_white_text", 8, 1700, 900, 0x423F1C, 0xFFFFFF},
                      SwatchRow{"pale_pink_black_text", 9, 2500, 900, 0xECECFF, 0},
                      SwatchRow{"brown_white_text", 10, 3300, 900, 0x404080, 0xFFFFFF},
                      SwatchRow{"navy_white_text", 11, 100, 1300, 0x4A2B13, 0xFFFFFF},
                      SwatchRow{"tan_black_text", 12, 900, 1300, 0x99B3C6, 0},
                      SwatchRow{"slate_white_text", 13, 1700, 1300, 0x556671, 0xFFFFFF},
                      SwatchRow{"dark_brown_white_text", 14, 2500, 1300, 0x0C2141, 0xFFFFFF},
                      SwatchRow{"original_sage_black_text", 15, 3300, 1300, 0xB3C8C5, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Cancel gives both windows back the colours the preview found, whichever window opened the
// dialog: the other window's case (its bleed-air block too) must not stay in the preview.
struct CancelRow {
    // swatches lists the indices clicked, in order, before Cancel.
    const char* name;
    const char* opener;
    std::vector<int> swatches;  // clicked in this order
};

void PrintTo(const CancelRow& r, std::ostream* os) { *os << r.name; }

class SwatchCancel : public OptionsTest, public ::testing::WithParamInterface<CancelRow> {};

// Gives the takeoff bleed-air frame and its on option colours unlike the case pair, and snapshots
// every case 2 target of both windows. It then previews swatches and cancels, expecting each
// target back at its snapshot.
TEST_P(SwatchCancel, BothWindowsGetTheirColoursBack)
{
    const CancelRow& row = GetParam();
    App().ColumnNo = 2;
    App().ColumnIndex = 1;
    // Loads both windows before the snapshot, so both windows' targets have colours to record.
    takeoff();
    landing();
    // The takeoff bleed-air block and the landing frames in colours of their own.
    const presentation::TakeoffConfigControls bleed = takeoff().configControls(2);
    setPair(*bleed.bleedFrame, 0x123456, 0x654321);
    setPair(*bleed.bleedOn, 0x223344, 0x443322);
    std::vector<std::pair<ui::Color, ui::Color>> before;
    std::vector<ui::Control*> targets = takeoff().caseColorTargets(2);
    for (ui::Control* c : landing().caseColorTargets(2)) targets.push_back(c);
    for (ui::Control* c : targets) before.emplace_back(c->backColor(), c->foreColor());

    FormOptions& d = openFrom(row.opener);
    for (int n : row.swatches) d.Picture(n).click();
    // Confirms the preview reached the bleed-air frame; without it, the restore check could pass
    // with nothing to undo.
    ASSERT_EQ(bleed.bleedFrame->backColor(), d.TempPozadina);
    d.CommandCancel.click();

    // targets and before were filled in the same loop order, so index i pairs each control with
    // its own snapshot.
    for (std::size_t i = 0; i < targets.size(); ++i) EXPECT_PAIR(*targets[i], before[i].first, before[i].second);
}

// The {8, 5} row shows Cancel returns the colours from before the first preview, not those of
// swatch 8.
INSTANTIATE_TEST_SUITE_P(
    Openers, SwatchCancel,
    ::testing::Values(CancelRow{"black_from_landing", "Landing", {5}},
                      CancelRow{"black_from_takeoff", "Takeoff", {5}},
                      CancelRow{"two_swatches_from_landing", "Landing", {8, 5}}),
    [](const auto& info) { return std::string(info.param.name); });

// Returns, in ascending order, the indices of the swatches drawn with a FixedSingle border.
std::vector<int> bordered(FormOptions& d)
{
    std::vector<int> with;
    for (int n = 1; n <= 15; ++n)
        if (d.Picture(n).borderStyle() == options::FixedSingle) with.push_back(n);
    return with;
}

// All 15 swatches are bordered when the dialog opens. After each click only the clicked one is.
// After swatch 10 the pending pair is its table pair (0x404080, 0xFFFFFF).
TEST_F(OptionsTest, OnlyTheLastClickedSwatchKeepsItsBorderAndItsPairIsPending)
{
    FormOptions& d = openFrom("Takeoff");
    EXPECT_EQ(bordered(d).size(), 15u);
    d.Picture(7).click();
    EXPECT_EQ(bordered(d), std::vector<int>{7});
    d.Picture(1).click();
    EXPECT_EQ(bordered(d), std::vector<int>{1});
    d.Picture(10).click();
    EXPECT_EQ(bordered(d), std::vector<int>{10});
    EXPECT_EQ(d.TempPozadina, 0x404080);
    EXPECT_EQ(d.TempPrednja, 0xFFFFFF);
}

// With night view on when the dialog opens, a swatch click must change nothing: all borders stay,
// the pending pair and ColorChanged are untouched, and the panels keep their night colours.
TEST_F(OptionsTest, SwatchesDoNothingInNightView)
{
    App().NightView = true;
    FormOptions& d = openFrom("Takeoff");
    const ui::Color pendingBack = d.TempPozadina;
    const ui::Color pendingFore = d.TempPrednja;

    d.Picture(15).click();

    EXPECT_EQ(bordered(d).size(), 15u);
    EXPECT_EQ(d.TempPozadina, pendingBack);
    EXPECT_EQ(d.TempPrednja, pendingFore);
    EXPECT_FALSE(d.ColorChanged);
    EXPECT_PAIR(takeoff().Frame1, kBlack, kWhite);
    EXPECT_PAIR(landing().Frame0, kBlack, kWhite);
}

// Sends a real left press and release at (5, 5) through Qt's event delivery. Takeoff's Frame0, for
// the case SetUp shows, should take swatch 8's background, 0x423F1C.
TEST_F(OptionsTest, AClickWithTheMouseIsAClick)
{
    FormOptions& d = openFrom("Takeoff");
    QWidget* w = d.Picture(8).widget();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
    EXPECT_EQ(takeoff().Frame0.backColor(), 0x423F1C);
}

// panel is the colour given to the shown case's frame before opening. first is the swatch expected
// at tab index 0.
struct TabRow {
    const char* name;
    ui::Color panel;
    int first;  // swatch put first in the tab order, 0 for none
};

void PrintTo(const TabRow& r, std::ostream* os) { *os << r.name; }

class SwatchTabOrder : public OptionsTest, public ::testing::WithParamInterface<TabRow> {};

// When the shown case's colour matches a swatch, that swatch comes first in the tab order and
// OptionOriginal moves to index 1. When no swatch matches, OptionOriginal is first and no swatch
// has index 0.
TEST_P(SwatchTabOrder, TheSwatchOfTheShownCasesColourComesFirst)
{
    takeoff().Frame0.setBackColor(GetParam().panel);
    FormOptions& d = openFrom("Takeoff");
    ui::Control* first = d.tabOrder().front();
    if (GetParam().first == 0) {
        EXPECT_EQ(first, &d.OptionOriginal);
        for (int n = 1; n <= 15; ++n) EXPECT_NE(d.Picture(n).tabIndex(), 0);
    } else {
        EXPECT_EQ(first, &d.Picture(GetParam().first));
        EXPECT_EQ(d.Picture(GetParam().first).tabIndex(), 0);
        EXPECT_EQ(d.OptionOriginal.tabIndex(), 1);
    }
}

// The button-face row compares the system colour value itself. 0x123456 matches no swatch in the
// table.
INSTANTIATE_TEST_SUITE_P(
    OpeningColour, SwatchTabOrder,
    ::testing::Values(TabRow{"original_sage", 0xB3C8C5, 15}, TabRow{"white", 0xFFFFFF, 1},
                      TabRow{"button_face", static_cast<ui::Color>(0x8000000F), 3},
                      TabRow{"colour_of_no_swatch", 0x123456, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
