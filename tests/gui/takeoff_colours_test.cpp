// Colour commands of the takeoff window and the case colour pair applied to both windows.
#include "takeoff_window_support.h"

#include "windows/landing/form1l.h"
#include "windows/options/columncolors.h"

namespace {

// The back colour Reset to original gives the shown case: column 2 of App().ColumnBackColor and
// the case's frames, options and labels are checked against it below.
constexpr ui::Color originalBack = 11782341;
// The back colour the reset gives the shown case's input labels, input boxes and result boxes,
// each with a fore colour of 0.
constexpr ui::Color white = 0xFFFFFF;

// With case 2 shown, the reset recolours only case 2. Its column pair and controls get the
// original colours, while case 1's frame and a few chosen controls of case 2 keep theirs. The
// settings are saved exactly once.
TEST_F(TakeoffWindowTest, ResetToOriginalColorRecoloursTheShownCaseAndSaves)
{
    int saves = 0;
    // Starts true, so the check below proves the save ran after NightView was cleared, not just
    // that the callback was never reached.
    bool nightViewWhenSaved = true;
    recordedSaves().onSave = [&] {
        ++saves;
        nightViewWhenSaved = App().NightView;
    };
    App().ColumnNo = 2;
    Form1T& f = load();
    const ui::Color case1Back = f.Frame0.backColor();
    // Odd colours on two case-2 controls that the reset must leave out; they are checked unchanged
    // after the click.
    f.Label2(16).setBackColor(0x010203);
    f.LabelIdent2.setBackColor(0x040506);

    f.mnuOptionsResetColor.click();

    EXPECT_EQ(App().ColumnBackColor[2], originalBack);
    EXPECT_EQ(App().ColumnForeColor[2], 0);
    // The reset also writes the fixed back colours of columns 1 and 3, not only the shown column's
    // pair.
    EXPECT_EQ(App().ColumnBackColor[1], 0xB3C8C5);
    EXPECT_EQ(App().ColumnBackColor[3], 0xC0C0FF);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&f.Label2(1), &f.Text2(15), &f.TextOutputA2, &f.TextOutputB2}) {
        EXPECT_EQ(c->backColor(), white) << c->name().toStdString();
        EXPECT_EQ(c->foreColor(), 0) << c->name().toStdString();
    }
    for (ui::Control* c : std::initializer_list<ui::Control*>{&f.Frame1, &f.FrameSID2, &f.Frame2Flaps, &f.Option2EAI2,
                                                              &f.OptionCntam2(2), &f.LabelInches2, &f.LabelWarning2,
                                                              &f.TextInfo(2), &f.CheckWeight(2)}) {
        EXPECT_EQ(c->backColor(), originalBack) << c->name().toStdString();
        EXPECT_EQ(c->foreColor(), 0) << c->name().toStdString();
    }
    EXPECT_EQ(f.Frame0.backColor(), case1Back);
    EXPECT_EQ(f.Label2(16).backColor(), 0x010203);
    EXPECT_EQ(f.LabelIdent2.backColor(), 0x040506);
    EXPECT_NE(f.Frame2Bld.backColor(), originalBack);  // the bleed-air block keeps its colours
    // One save for the whole reset, taken after night view was switched off.
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(nightViewWhenSaved);
}

// In night view the reset first asks the display services to cancel the black inversion and only
// then saves. The calls vector records the order, and a reversed order fails the comparison.
TEST_F(TakeoffWindowTest, ResetToOriginalColorInNightViewFirstPutsTheDayBaseColours)
{
    std::vector<std::string> calls;
    presentation::displayServices().doCommandCancelInvertBlack = [&] { calls.push_back("day base"); };
    recordedSaves().onSave = [&] { calls.push_back("save"); };
    Form1T& f = load();
    App().NightView = true;
    f.mnuOptionsResetColor.click();
    EXPECT_EQ(calls, (std::vector<std::string>{"day base", "save"}));
    EXPECT_FALSE(App().NightView);
}

// Invert swaps back and fore colours of every case's controls. The second result box copies the
// first box's pair swapped, so two inverts give it the first box's original pair, not its own.
// Traced: A is 0x111111/0x222222, and after one invert B is 0x222222/0x111111; after two, A is
// back to 0x111111 and B is 0x111111/0x222222, where B's own 0x333333 is lost.
TEST_F(TakeoffWindowTest, InvertTwiceRestoresOwnPairsAndCopiesTheLeadersPair)
{
    App().ColumnNo = 3;
    Form1T& f = load();
    f.TextOutputA.setBackColor(0x111111);
    f.TextOutputA.setForeColor(0x222222);
    f.TextOutputB.setBackColor(0x333333);
    f.TextOutputB.setForeColor(0x444444);
    f.Text2(7).setBackColor(0x555555);
    f.Text2(7).setForeColor(0x666666);
    const ui::Color frame0Back = f.Frame0.backColor();
    const ui::Color frame0Fore = f.Frame0.foreColor();
    const ui::Color frame2Back = f.Frame2.backColor();

    // First invert: every pair swaps, and B takes A's swapped pair.
    f.mnuFontsInvert.click();
    EXPECT_EQ(f.Text2(7).backColor(), 0x666666);  // every case's input rows swap
    EXPECT_EQ(f.TextOutputB.backColor(), 0x222222);
    EXPECT_EQ(f.TextOutputB.foreColor(), 0x111111);
    EXPECT_EQ(f.Frame0.backColor(), frame0Fore);
    EXPECT_EQ(f.Frame2.backColor(), frame2Back);  // the shown case's frame does not change

    f.mnuFontsInvert.click();
    EXPECT_EQ(f.Text2(7).backColor(), 0x555555);
    EXPECT_EQ(f.TextOutputA.backColor(), 0x111111);
    EXPECT_EQ(f.TextOutputB.backColor(), 0x111111);  // the first box's former pair, not its own
    EXPECT_EQ(f.TextOutputB.foreColor(), 0x222222);
    EXPECT_EQ(f.Frame0.backColor(), frame0Back);
}

// With optionsDialogOffered set before load, the menu entry is enabled. A click shows the dialog
// and disables the takeoff window. In night view the colours are exchanged first, so the second
// click adds "exchange" before "dialog".
TEST_F(TakeoffWindowTest, SelectSizeAndColorOpensTheDialogAndDisablesTheWindow)
{
    std::vector<std::string> calls;
    presentation::displayServices().doCommandInvert = [&] { calls.push_back("exchange"); };
    presentation::displayServices().showOptionsDialog = [&] { calls.push_back("dialog"); };
    presentation::displayServices().optionsDialogOffered = true;
    Form1T& f = load();
    EXPECT_TRUE(f.mnuOptionsSelectColor.enabled());
    f.mnuOptionsSelectColor.click();
    EXPECT_EQ(calls, (std::vector<std::string>{"dialog"}));
    EXPECT_FALSE(f.enabled());

    // The window is enabled again so the second click starts from the same state as the first,
    // this time in night view.
    f.setEnabled(true);
    App().NightView = true;
    f.mnuOptionsSelectColor.click();
    EXPECT_EQ(calls, (std::vector<std::string>{"dialog", "exchange", "dialog"}));
}

// ApplyColumnColors(2, back, fore) sets the pair on exactly the 19 targets that
// caseColorTargets(2) lists. Case 2's result and input boxes and case 1's frame are left alone. On
// the landing window it reaches case-2 controls such as Frame1 and Option2EAI3, but not Frame0.
TEST_F(TakeoffWindowTest, CaseColoursGoToTheTargetsOfOneCaseOnBothWindows)
{
    Form1T& f = load();
    Form1L& landing = ui::form<Form1L>();
    const ui::Color pair[] = {0x00FFFF, 0x800000};
    f.LabelWarning2.setForeColor(0x8000);
    const ui::Color resultBack = f.TextOutputA2.backColor();
    const ui::Color inputBack = f.Text2(1).backColor();
    const ui::Color case1Back = f.Frame0.backColor();

    ApplyColumnColors(2, pair[0], pair[1]);

    const std::vector<ui::Control*> targets = f.caseColorTargets(2);
    EXPECT_EQ(targets.size(), 19u);
    for (ui::Control* c : targets) {
        EXPECT_EQ(c->backColor(), pair[0]) << c->name().toStdString();
        EXPECT_EQ(c->foreColor(), pair[1]) << c->name().toStdString();
    }
    EXPECT_EQ(f.TextOutputA2.backColor(), resultBack);
    EXPECT_EQ(f.Text2(1).backColor(), inputBack);
    EXPECT_EQ(f.Frame0.backColor(), case1Back);
    EXPECT_EQ(landing.Frame1.backColor(), pair[0]);
    EXPECT_EQ(landing.Option2EAI3.foreColor(), pair[1]);
    EXPECT_NE(landing.Frame0.backColor(), pair[0]);

    // Columns 0 and 4 lie outside 1..3, and neither recolours a case frame.
    for (int column : {0, 4}) {
        ApplyColumnColors(column, 0x123456, 0x654321);
        EXPECT_NE(f.Frame0.backColor(), 0x123456);
        EXPECT_NE(f.Frame2.backColor(), 0x123456);
    }
}

}  // namespace
