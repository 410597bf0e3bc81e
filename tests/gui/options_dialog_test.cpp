// The options dialog: its presets, Save and Cancel, the night and day view buttons, and
// dragging it by its background.
#include "options_support.h"

#include "windows/presentation/schemes.h"
#include "windows/ui/geometry.h"

#include <QApplication>
#include <QMouseEvent>

namespace {


// The case fonts a scheme gives the takeoff window, read on one of its option buttons.
bool takeoffShowsScheme(int code)
{
    // The scheme routine is asked what it gives the takeoff window for this code, and one option
    // button stands for the whole window: its size, weight and font name must all match, so a
    // scheme that differs from the window in weight alone still reads false.
    const presentation::Scheme sc = presentation::schemeRoutine(scheme::FontScheme(code), MainWindow::Takeoff);
    const ui::OptionButton& probe = ui::form<Form1T>().Option1Bld1;
    return probe.fontSize() == sc.font.size && probe.fontBold() == sc.font.bold && probe.fontName() == sc.font.name;
}

// The captions come back in the fixed order listed here (sizes, then weights, then orientations),
// not in the order they were clicked, and an option that is not set adds nothing; a test compares
// the whole list, so this order is part of what it expects.
std::vector<std::string> selected(FormOptions& d)
{
    std::vector<std::string> names;
    for (ui::OptionButton* o : {&d.OptionOriginal, &d.OptionSmall, &d.OptionMedium, &d.OptionLarge, &d.OptionRegular,
                                &d.OptionBold, &d.OptionLandscape, &d.OptionPortrait})
        if (o->value()) names.push_back(o->caption().toStdString());
    return names;
}

struct OpeningRow {
    const char* name;
    // The codes put in the app state before the dialog opens.
    int schemeFont, schemeForm;
    bool showAgreement;
    std::vector<std::string> options;  // captions of the selected options
    // The codes the app state should hold once the dialog is open.
    int fontAfter, formAfter;
};

void PrintTo(const OpeningRow& r, std::ostream* os) { *os << r.name; }

class Opening : public OptionsTest, public ::testing::WithParamInterface<OpeningRow> {};

TEST_P(Opening, PresetsTheOptionsFromTheCodes)
{
    const OpeningRow& row = GetParam();
    App().SchemeFont = scheme::FontScheme(row.schemeFont);
    App().SchemeForm = scheme::FormOrientation(row.schemeForm);
    App().ShowAgreement = row.showAgreement;
    // Every row opens from the takeoff window, so the preset options are read as that window's.
    FormOptions& d = openFrom("Takeoff");
    EXPECT_EQ(selected(d), row.options);
    EXPECT_EQ(App().SchemeFont, row.fontAfter);
    EXPECT_EQ(App().SchemeForm, row.formAfter);
    // The dialog keeps its own copies of the codes it opened with, apart from the app state.
    EXPECT_EQ(d.DumSchemeFont, row.schemeFont);
    EXPECT_EQ(d.DumSchemeForm, row.schemeForm);
    EXPECT_FALSE(d.Frame1.visible());  // the orientation can be preset, never chosen
}

// Code 12 with form 1 selects Medium, Bold and the landscape option; 1 with 11 selects Small,
// Regular and Portrait. Code 7 with form 0 matches no preset, so no option is set and both codes
// stay as they were.
INSTANTIATE_TEST_SUITE_P(
    Codes, Opening,
    ::testing::Values(
        OpeningRow{"medium_bold_landscape", 12, 1, false, {"Medium", "Bold", "Lanscape"}, 12, 1},
        OpeningRow{"small_regular_portrait", 1, 11, false, {"Small", "Regular", "Portrait"}, 1, 11},
        OpeningRow{"terms_shown_keep_the_scheme_in_force", 2, 11, true, {"Medium", "Regular", "Portrait"}, 2, 11},
        OpeningRow{"code_of_no_scheme_selects_nothing", 7, 0, false, {}, 7, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OptionsTest, OrientationPresetAppliesTheSchemeToTheTakeoffWindowWhoeverOpened)
{
    // Both windows are loaded before the opening, so the takeoff window already shows code 0 when
    // the preset is applied.
    takeoff();  // loaded with the Original scheme
    landing();
    ASSERT_TRUE(takeoffShowsScheme(0));
    App().SchemeFont = scheme::MediumBold;
    App().SchemeForm = scheme::Landscape;
    // The dialog is opened from the landing window, yet it is the takeoff window that must show
    // code 12 afterwards.
    openFrom("Landing");
    EXPECT_TRUE(takeoffShowsScheme(12));
    EXPECT_EQ(App().SchemeFont, 12);
}

TEST_F(OptionsTest, OpeningFromALandingCaseNamesItAndKeepsItsPanelColours)
{
    // Case 2 names the caption. Each window's Frame1 is given its own distinct pair, so every
    // stored colour can be traced back to the window it came from.
    App().ColumnNo = 2;
    App().ColumnIndex = 1;
    setPair(landing().Frame1, 0x202020, 0x303030);
    setPair(takeoff().Frame1, 0x404040, 0x505050);
    FormOptions& d = openFrom("Landing");
    EXPECT_EQ(d.Label4.caption(), "Landing - 2 Form Options");
    EXPECT_EQ(d.DumColor, 0x202020);
    EXPECT_EQ(d.DumForeColor, 0x303030);
    EXPECT_EQ(d.TempPozadina, 0x404040);  // day view: the takeoff window's panel
    EXPECT_EQ(d.TempPrednja, 0x505050);
    // While the dialog is open, only the window that opened it is disabled.
    EXPECT_FALSE(landing().enabled());
    EXPECT_TRUE(takeoff().enabled());
}

TEST_F(OptionsTest, SizeClicksFollowTheWeightButAWeightAloneWaitsForSave)
{
    App().SchemeFont = scheme::SmallBold;
    FormOptions& d = openFrom("Takeoff");
    // A size click sets the code at once and keeps the weight in force: Small Bold (11) with Large
    // clicked gives 13.
    d.OptionLarge.setValue(true);
    EXPECT_EQ(App().SchemeFont, 13);
    // A weight click alone leaves the code at 13 until Save.
    d.OptionRegular.setValue(true);
    EXPECT_EQ(App().SchemeFont, 13);
    d.CommandSave.click();
    // Save joins Large with Regular into code 3.
    EXPECT_EQ(App().SchemeFont, 3);
    EXPECT_TRUE(takeoffShowsScheme(3));
}

TEST_F(OptionsTest, SizeClickWithNoWeightSelectedGivesTheBoldCode)
{
    App().SchemeFont = scheme::FontScheme(7);
    FormOptions& d = openFrom("Takeoff");
    // With code 7, no weight option is set, so the size click takes the bold code: Small gives 11.
    d.OptionSmall.setValue(true);
    EXPECT_EQ(App().SchemeFont, 11);
}

// A warning caption, and the text colour that warning label should get after Save.
struct WarningRow {
    const char* name;
    const char* caption;
    ui::Color warningText;
};

void PrintTo(const WarningRow& r, std::ostream* os) { *os << r.name; }

class SaveInDayView : public OptionsTest, public ::testing::WithParamInterface<WarningRow> {};

TEST_P(SaveInDayView, StoresThePairAppliesItAndTheSchemeAndSaves)
{
    App().ColumnNo = 2;
    App().ColumnIndex = 1;
    takeoff().LabelWarning2.setCaption(QString::fromLatin1(GetParam().caption));
    landing().LabelWarning2.setCaption(QString::fromLatin1(GetParam().caption));
    const QFont landingFont = landing().OptionEAI1.widget()->font();
    FormOptions& d = openFrom("Takeoff");
    // Swatch 8 gives the pair 0x423F1C on 0xFFFFFF.
    d.Picture(8).click();
    d.OptionMedium.setValue(true);
    d.OptionBold.setValue(true);

    d.CommandSave.click();

    // The pair is stored under case 2 (ColumnNo); the entry for case 1 keeps 0xB3C8C5.
    EXPECT_EQ(App().ColumnBackColor[2], 0x423F1C);
    EXPECT_EQ(App().ColumnForeColor[2], 0xFFFFFF);
    EXPECT_EQ(App().ColumnBackColor[1], 0xB3C8C5);
    // Only the exact caption "Weight Not Limited!" gives green text (0x8000). The other rows show
    // that the comparison is case-sensitive and that an empty caption falls to red (0xFF).
    EXPECT_PAIR(takeoff().LabelWarning2, 0x423F1C, GetParam().warningText);
    EXPECT_PAIR(landing().LabelWarning2, 0x423F1C, GetParam().warningText);  // the same rule on landing
    EXPECT_PAIR(landing().Frame1, 0x423F1C, 0xFFFFFF);
    EXPECT_EQ(App().SchemeFont, 12);
    EXPECT_TRUE(takeoffShowsScheme(12));
    // The landing window's font is compared with the one it had before the opening.
    EXPECT_EQ(landing().OptionEAI1.widget()->font(), landingFont);  // only the opener takes the scheme
    // Save writes the settings exactly once, in day view, with code 12.
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_FALSE(saves[0].NightView);
    EXPECT_EQ(saves[0].ColumnBackColor[2], 0x423F1C);
    EXPECT_EQ(saves[0].SchemeFont, 12);
    EXPECT_TRUE(takeoff().enabled());
    EXPECT_FALSE(ui::formLoaded<FormOptions>());
}

INSTANTIATE_TEST_SUITE_P(
    WarningCaption, SaveInDayView,
    ::testing::Values(WarningRow{"weight_not_limited_in_green", "Weight Not Limited!", 0x8000},
                      WarningRow{"limiting_factor_in_red", "Field Length Limited!", 0xFF},
                      WarningRow{"other_case_in_red", "weight not limited!", 0xFF},
                      WarningRow{"empty_in_red", "", 0xFF}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OptionsTest, SaveWithoutAClickStoresTheTakeoffPanelColours)
{
    App().ColumnNo = 3;
    App().ColumnIndex = 2;
    // With no swatch clicked, the pending pair is the one read from takeoff's Frame2 at opening
    // (index 2). Save stores it under case 3 and applies it to landing's Frame2.
    setPair(takeoff().Frame2, 0x0A0A0A, 0x0B0B0B);
    FormOptions& d = openFrom("Landing");
    d.CommandSave.click();
    EXPECT_EQ(App().ColumnBackColor[3], 0x0A0A0A);
    EXPECT_EQ(App().ColumnForeColor[3], 0x0B0B0B);
    EXPECT_PAIR(landing().Frame2, 0x0A0A0A, 0x0B0B0B);
    EXPECT_TRUE(landing().enabled());
}

TEST_F(OptionsTest, CancelInDayViewRestoresTheOpenersColoursAndBothCodes)
{
    App().ColumnNo = 1;
    App().SchemeFont = scheme::Medium;
    App().SchemeForm = scheme::Portrait;
    // Codes 2 and 11 come through the opening unchanged, as in the third opening row.
    App().ShowAgreement = true;  // the opening keeps the scheme in force
    Form1T& t = takeoff();
    for (ui::Control* c : t.caseColorTargets(1)) setPair(*c, 0x0C0C0C, 0x0D0D0D);
    t.LabelWarning.setCaption("Climb Limited!");
    t.LabelWarning.setForeColor(0xFF);
    FormOptions& d = openFrom("Takeoff");
    ASSERT_EQ(App().SchemeFont, 2);
    ASSERT_EQ(App().SchemeForm, 11);
    d.Picture(5).click();
    d.OptionLarge.setValue(true);

    d.CommandCancel.click();

    // The loop skips the warning label because its text keeps the red it had before the opening,
    // checked on its own below.
    for (ui::Control* c : t.caseColorTargets(1)) {  // Use box, bleed air too
        if (c == &t.LabelWarning) continue;
        EXPECT_PAIR(*c, 0x0C0C0C, 0x0D0D0D);
    }
    EXPECT_PAIR(t.LabelWarning, 0x0C0C0C, 0xFF);  // the limiting factor stays red
    EXPECT_PAIR(landing().Frame0, 0xB3C8C5, 0);  // the other window's colours come back too
    EXPECT_EQ(App().SchemeFont, 2);
    EXPECT_EQ(App().SchemeForm, 11);
    EXPECT_TRUE(takeoffShowsScheme(2));
    EXPECT_EQ(App().ColumnBackColor[1], 0xB3C8C5);
    // Cancel writes nothing and unloads the dialog.
    EXPECT_TRUE(saves.empty());
    EXPECT_TRUE(t.enabled());
    EXPECT_FALSE(ui::formLoaded<FormOptions>());
}

// The size chosen is given up in night view too: it does not come in at the next page click.
TEST_F(OptionsTest, CancelInNightViewPutsTheNightBackAndRestoresTheCodes)
{
    App().NightView = true;
    App().SchemeFont = scheme::Original;
    FormOptions& d = openFrom("Takeoff");
    d.OptionLarge.setValue(true);
    d.CommandCancel.click();
    EXPECT_EQ(App().SchemeFont, 0);
    // In night view the opening swaps the case colours; Cancel puts back black on white.
    EXPECT_PAIR(takeoff().Frame0, kBlack, kWhite);  // the exchange before opening is undone
    EXPECT_PAIR(takeoff().Text1(1), kBlack, kWhite);
    EXPECT_TRUE(saves.empty());
    EXPECT_TRUE(takeoff().enabled());
    // A page click re-applies the scheme, and it is still code 0, not the Large that was given up.
    takeoff().Command2.click();
    EXPECT_TRUE(takeoffShowsScheme(0));
}

TEST_F(OptionsTest, NightViewButtonColoursBothWindowsAndClosesWithoutSaving)
{
    App().FormInUse = "Landing";
    FormOptions& d = openFrom("Landing");
    // The night view button closes the dialog at once, with no Save.
    d.CommandInvert.click();
    EXPECT_TRUE(App().NightView);
    // A takeoff control is checked although the dialog was opened from the landing window, so both
    // windows must turn black on white.
    EXPECT_PAIR(takeoff().Frame2, kBlack, kWhite);
    EXPECT_PAIR(landing().Text2(3), kBlack, kWhite);
    EXPECT_TRUE(saves.empty());
    EXPECT_TRUE(landing().enabled());
    EXPECT_FALSE(ui::formLoaded<FormOptions>());
}

// A size chosen and not saved is given up by Night View as by Cancel: the codes and the window
// agree, and the next page click brings in no other scheme.
TEST_F(OptionsTest, NightViewAfterASizeChoiceGivesTheSizeUp)
{
    App().SchemeFont = scheme::Original;
    FormOptions& d = openFrom("Takeoff");
    d.OptionLarge.setValue(true);
    d.CommandInvert.click();
    EXPECT_EQ(App().SchemeFont, 0);
    EXPECT_TRUE(takeoffShowsScheme(0));
    takeoff().Command2.click();
    EXPECT_EQ(App().SchemeFont, 0);
    EXPECT_TRUE(takeoffShowsScheme(0));
    EXPECT_TRUE(saves.empty());
}

TEST_F(OptionsTest, DayViewButtonInDayViewDoesNothing)
{
    FormOptions& d = openFrom("Takeoff");
    // In day view the button leaves the dialog open, the opener disabled and the settings unsaved.
    d.CommandCancelInvert.click();
    EXPECT_TRUE(ui::formVisible<FormOptions>());
    EXPECT_FALSE(takeoff().enabled());
    EXPECT_TRUE(saves.empty());
}

TEST_F(OptionsTest, DayViewButtonGivesBackTheStoredDayColoursAndSaves)
{
    App().NightView = true;
    App().ColumnNo = 2;
    App().ColumnIndex = 1;
    FormOptions& d = openFrom("Takeoff");

    // The day pair applied for case 2 is the one stored in ColumnBackColor[2] and
    // ColumnForeColor[2], 0x808000 on 0xFFFFFF.
    d.CommandCancelInvert.click();

    EXPECT_FALSE(App().NightView);
    for (ui::Control* c : takeoff().caseColorTargets(2)) {
        // The second warning label is skipped because its text colour follows the warning caption,
        // as SaveInDayView checks.
        if (c == &takeoff().LabelWarning2) continue;
        EXPECT_PAIR(*c, 0x808000, 0xFFFFFF);
    }
    EXPECT_PAIR(landing().Frame1, 0x808000, 0xFFFFFF);
    EXPECT_PAIR(takeoff().Frame0, kBlack, kWhite);       // other cases keep the day base colours
    EXPECT_PAIR(takeoff().TextInfo(3), kWhite, kBlack);  // until the window shows them again
    // The bleed air controls of cases 1 and 3 take whatever pair is stored for their own case, so
    // the test reads the expectation from the app state rather than fixing it.
    for (int k : {1, 3}) {
        const presentation::TakeoffConfigControls bleed = takeoff().configControls(k);
        for (ui::Control* c : {static_cast<ui::Control*>(bleed.bleedFrame), static_cast<ui::Control*>(bleed.bleedOn)})
            EXPECT_PAIR(*c, App().ColumnBackColor[k], App().ColumnForeColor[k]);
    }
    EXPECT_EQ(App().ColumnBackColor[2], 0x808000);
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_FALSE(saves[0].NightView);
    EXPECT_FALSE(ui::formLoaded<FormOptions>());
}

// In night view the pending pair is the night colouring; storing it would lose the case's day
// colours, so Save keeps them and Day View can give them back.
TEST_F(OptionsTest, SaveInNightViewKeepsNightColoursAndTheStoredDayColours)
{
    App().NightView = true;
    App().ColumnNo = 1;
    FormOptions& d = openFrom("Takeoff");
    d.OptionMedium.setValue(true);
    d.CommandSave.click();
    EXPECT_PAIR(takeoff().Frame0, kBlack, kWhite);
    EXPECT_PAIR(takeoff().Text1(2), kBlack, kWhite);
    EXPECT_PAIR(landing().Frame0, kBlack, kWhite);
    // The stored day pair of case 1 stays 0xB3C8C5 on 0, although Medium was saved and the windows
    // stay black on white.
    EXPECT_EQ(App().ColumnBackColor[1], 0xB3C8C5);
    EXPECT_EQ(App().ColumnForeColor[1], 0);
    EXPECT_TRUE(takeoffShowsScheme(2));
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_TRUE(saves[0].NightView);
}

// The desktop's close (its button, Alt+F4) is Cancel: the choices are given up, the opener is
// enabled again, and the dialog is closed.
TEST_F(OptionsTest, TheDesktopsCloseIsCancel)
{
    App().ColumnNo = 1;
    App().SchemeFont = scheme::Medium;
    App().ShowAgreement = true;  // the opening keeps the scheme in force
    Form1T& t = takeoff();
    for (ui::Control* c : t.caseColorTargets(1)) setPair(*c, 0x0C0C0C, 0x0D0D0D);
    FormOptions& d = openFrom("Takeoff");
    d.Picture(5).click();
    d.OptionLarge.setValue(true);
    ASSERT_FALSE(t.enabled());
    // Closing the dialog's window goes through the desktop's close, not through any button of the
    // dialog.
    d.window()->close();
    EXPECT_FALSE(ui::formVisible<FormOptions>());
    EXPECT_TRUE(t.enabled());
    EXPECT_PAIR(t.Frame0, 0x0C0C0C, 0x0D0D0D);
    EXPECT_EQ(App().SchemeFont, 2);
    EXPECT_TRUE(takeoffShowsScheme(2));
    EXPECT_TRUE(saves.empty());
}

void sendMouse(QWidget* w, QEvent::Type type, QPointF at, Qt::MouseButtons held)
{
    // The event always names the left button as the one acting; the held set shows whether it is
    // down, so a release passes NoButton. Qt reports a release the same way.
    QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    // The event is delivered at once, so the dialog has already handled it when this returns.
    QApplication::sendEvent(w, &e);
}

TEST_F(OptionsTest, DraggingALabelMovesTheDialogWithThePointer)
{
    FormOptions& d = openFrom("Takeoff");
    const int startX = d.window()->x();
    const int startY = d.window()->y();
    QWidget* label = d.Label2.widget();

    sendMouse(label, QEvent::MouseButtonPress, QPointF(10, 5), Qt::LeftButton);
    // A press on the background label sets the pointer code to 5 and the cursor to the four-way
    // arrow; the release turns them back to 1 and the plain arrow.
    EXPECT_EQ(d.mousePointer(), 5);
    EXPECT_EQ(d.window()->cursor().shape(), Qt::SizeAllCursor);
    sendMouse(label, QEvent::MouseMove, QPointF(30, 5), Qt::LeftButton);  // 20 px = 300 twips at 96 dpi
    sendMouse(label, QEvent::MouseButtonRelease, QPointF(30, 5), Qt::NoButton);

    // The expectation goes through twipsToPixels: the 20 px the pointer moved are 300 twips at 96
    // dpi, which turn back into 20 px there.
    EXPECT_EQ(d.window()->x(), startX + ui::twipsToPixels(300));
    EXPECT_EQ(d.window()->y(), startY);
    EXPECT_EQ(d.mousePointer(), 1);
    EXPECT_EQ(d.window()->cursor().shape(), Qt::ArrowCursor);

    // A move without a press, or on a swatch, moves nothing.
    sendMouse(label, QEvent::MouseMove, QPointF(60, 5), Qt::NoButton);
    // After the release, a move with no button held leaves the dialog where the drag put it.
    EXPECT_EQ(d.window()->x(), startX + ui::twipsToPixels(300));
}

}  // namespace
