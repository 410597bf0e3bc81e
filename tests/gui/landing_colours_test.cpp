// Colours of the landing cases: the targets that take a case's pair, and the Options menu's
// colour commands (select, reset to the original colours, exchange).
#include "landing_window_support.h"

#include "windows/options/columncolors.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The background that the reset gives the shown case: column 2's stored colour and the frames,
// options and labels of case 2 are all compared with it after the reset.
constexpr ui::Color originalBack = 0xB3C8C5;
// Text boxes and the second result box are expected to keep this background after the reset
// instead of taking the case colour.
constexpr ui::Color white = 0xFFFFFF;

// The case's targets as the window lists them; controls beside them that are not among them
// keep their colours.
TEST_F(LandingWindowTest, CaseColoursGoToTheTargetsOfTheCaseAndNowhereElse)
{
    Form1L& f = load();
    // The list of controls that the window itself reports for case 2. The test compares against
    // this list, not against a list of its own.
    const std::vector<ui::Control*> targets = f.caseColorTargets(2);
    std::vector<const ui::Control*> keep;
    // The candidates mix controls of case 2 with controls of other cases (Frame0, OptionEAI3,
    // TextInfo(3)). Any candidate that is also a target is dropped, so keep holds only controls
    // the test expects to be left alone.
    for (const ui::Control* c : std::initializer_list<const ui::Control*>{
             &f.TextOutputA2, &f.TextOutputB2, &f.Text2(1), &f.Label2(15), &f.Text2(16), &f.LabelInches2,
             &f.FrameSID2, &f.CheckWeight(2), &f.LabelIdent2, &f.Combo2, &f.TextDepth2, &f.Frame0, &f.OptionEAI3,
             &f.TextInfo(3)})
        if (std::find(targets.begin(), targets.end(), c) == targets.end()) keep.push_back(c);
    // The colour pairs are captured in the same order as keep, so before[i] belongs to keep[i] in
    // the checks below.
    std::vector<std::pair<ui::Color, ui::Color>> before;
    for (const ui::Control* c : keep) before.emplace_back(c->backColor(), c->foreColor());

    // Applies the colours to case 2, with the background first and the text colour second, which
    // matches the order in which the checks read them.
    ApplyColumnColors(2, 0x00FFFF, 0x800000);

    for (ui::Control* c : targets) {
        EXPECT_EQ(c->backColor(), 0x00FFFF) << c->name().toStdString();
        EXPECT_EQ(c->foreColor(), 0x800000) << c->name().toStdString();
    }
    for (std::size_t i = 0; i < keep.size(); ++i) {
        EXPECT_EQ(keep[i]->backColor(), before[i].first) << keep[i]->name().toStdString();
        EXPECT_EQ(keep[i]->foreColor(), before[i].second) << keep[i]->name().toStdString();
    }
    // These two are checked outright, so they must take the new colours whether or not the target
    // list names them.
    EXPECT_EQ(f.Option2EAI3.backColor(), 0x00FFFF);
    EXPECT_EQ(f.Frame2VrefInc.foreColor(), 0x800000);
}

// Column 2 is made the shown case before loading, so only case 2 is recoloured. Frame2,
// LabelIdent2 and row 16 are captured beforehand because the reset must not touch them. Exactly
// one save is expected.
TEST_F(LandingWindowTest, ResetToOriginalColourRecoloursTheShownCaseAndSaves)
{
    int saves = 0;
    // The save hook only counts calls; the test then expects the reset to call it once.
    recordedSaves().onSave = [&] { ++saves; };
    App().ColumnNo = 2;
    Form1L& f = load();
    const ui::Color case3Frame = f.Frame2.backColor();
    const ui::Color identBack = f.LabelIdent2.backColor();
    const ui::Color row16Back = f.Text2(16).backColor();

    f.mnuOptionsResetColor.click();

    EXPECT_EQ(App().ColumnBackColor[2], originalBack);
    EXPECT_EQ(App().ColumnForeColor[2], 0);
    // After the reset, column 3's stored background is expected to be 0xC0C0FF.
    EXPECT_EQ(App().ColumnBackColor[3], 0xC0C0FF);
    // Every item row from 1 to item::Count is covered: the boxes turn white and the labels take
    // text colour 0.
    for (int k = 1; k <= item::Count; ++k) {
        EXPECT_EQ(f.Text2(k).backColor(), white) << k;
        EXPECT_EQ(f.Label2(k).foreColor(), 0) << k;
    }
    for (const ui::Control* c : std::initializer_list<const ui::Control*>{
             &f.Frame1, &f.FrameSID2, &f.Frame1WX, &f.FrameAirportInfo2, &f.FrameACconfig2, &f.FrameRWYcondition2,
             &f.Frame2VrefInc, &f.Frame2EAI, &f.Option2EAI1, &f.Option2EAI2, &f.Option2EAI3, &f.Option2Vref,
             &f.Option2Vref10, &f.OptionCntam2(1), &f.OptionCntam2(2), &f.LabelWarning2, &f.TextInfo(2),
             &f.CheckWeight(2), &f.LabelInches2}) {
        EXPECT_EQ(c->backColor(), originalBack) << c->name().toStdString();
        EXPECT_EQ(c->foreColor(), 0) << c->name().toStdString();
    }
    EXPECT_EQ(f.TextOutputB2.backColor(), white);
    EXPECT_EQ(f.Frame2.backColor(), case3Frame);
    EXPECT_EQ(f.LabelIdent2.backColor(), identBack);
    EXPECT_EQ(f.Text2(16).backColor(), row16Back);
    // The reset leaves night view switched off.
    EXPECT_FALSE(App().NightView);
    EXPECT_EQ(saves, 1);
}

// The save hook records whether night view is still on when it runs. The expected sequence "day"
// then "save by day" proves that the day colours were put back before the save.
TEST_F(LandingWindowTest, ResetInNightViewFirstPutsTheDayColoursBack)
{
    std::vector<std::string> calls;
    presentation::displayServices().doCommandCancelInvertBlack = [&] { calls.push_back("day"); };
    recordedSaves().onSave = [&] {
        calls.push_back(App().NightView ? "save at night" : "save by day");
    };
    App().NightView = true;
    Form1L& f = load();
    f.mnuOptionsResetColor.click();
    EXPECT_EQ(calls, (std::vector<std::string>{"day", "save by day"}));
}

// The exchange swaps each background and text colour. Option1Vref10 takes Option1Vref's pair
// rather than its own: 0x222222 after one exchange and 0x111111 after two. OptionEAI2 and
// OptionEAI3 likewise follow OptionEAI1's pair. Text3(7) swaps its own pair. FrameACconfig2 is
// back to its colour after two exchanges.
TEST_F(LandingWindowTest, InvertTwiceGivesBackTheSwappedPairs)
{
    Form1L& f = load();
    f.Option1Vref.setBackColor(0x111111);
    f.Option1Vref.setForeColor(0x222222);
    f.Option1Vref10.setBackColor(0x333333);
    f.OptionEAI1.setBackColor(0x444444);
    f.OptionEAI1.setForeColor(0x555555);
    f.Text3(7).setBackColor(0x666666);
    f.Text3(7).setForeColor(0x777777);
    const ui::Color frame2 = f.FrameACconfig2.backColor();

    f.mnuFontsInvert.click();
    EXPECT_EQ(f.Option1Vref.backColor(), 0x222222);
    EXPECT_EQ(f.Option1Vref10.backColor(), 0x222222);
    EXPECT_EQ(f.OptionEAI3.backColor(), 0x555555);
    EXPECT_EQ(f.OptionEAI3.foreColor(), 0x444444);
    EXPECT_EQ(f.Text3(7).backColor(), 0x777777);

    f.mnuFontsInvert.click();
    EXPECT_EQ(f.Option1Vref.backColor(), 0x111111);
    EXPECT_EQ(f.Option1Vref.foreColor(), 0x222222);
    EXPECT_EQ(f.Option1Vref10.backColor(), 0x111111);  // the first option's pair, not its own
    EXPECT_EQ(f.OptionEAI2.backColor(), 0x444444);
    EXPECT_EQ(f.OptionEAI3.foreColor(), 0x555555);
    EXPECT_EQ(f.Text3(7).backColor(), 0x666666);
    EXPECT_EQ(f.FrameACconfig2.backColor(), frame2);
}

// The first click only shows the dialog and disables the window. After re-enabling the window and
// turning night view on, the second click runs the exchange before the dialog, which gives the
// expected "dialog", "exchange", "dialog".
TEST_F(LandingWindowTest, SelectSizeAndColourOpensTheDialogAndDisablesTheWindow)
{
    std::vector<std::string> calls;
    presentation::displayServices().showOptionsDialog = [&] { calls.push_back("dialog"); };
    presentation::displayServices().optionsDialogOffered = true;
    presentation::displayServices().doCommandInvert = [&] { calls.push_back("exchange"); };
    Form1L& f = load();
    ASSERT_TRUE(f.mnuOptionsSelectColor.enabled());
    f.mnuOptionsSelectColor.click();
    EXPECT_FALSE(f.enabled());
    // Re-enabled by hand so that the second click reaches the menu handler.
    f.setEnabled(true);
    App().NightView = true;
    f.mnuOptionsSelectColor.click();
    EXPECT_EQ(calls, (std::vector<std::string>{"dialog", "exchange", "dialog"}));
}

}  // namespace
