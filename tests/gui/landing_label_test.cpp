// The landing warning label shows only what the case on screen computed, in red or green:
// after a refused request, a Clear or a configuration chosen it is empty, its border no longer
// the all-clear's green, and paging or an Options Save or Cancel leave its colour and the font
// Go gave it alone.
#include "options_support.h"

#include <functional>
#include <string>

namespace {

constexpr ui::Color red = 0xFF;
constexpr ui::Color green = 0x8000;

struct LabelRow {
    std::string name;
    const char* runwayLength;  // the computed request before the step
    std::function<void(Form1L&)> step;
    const char* caption;
    ui::Color color;
};

void PrintTo(const LabelRow& r, std::ostream* os) { *os << r.name; }

class LandingLabel : public OptionsTest, public ::testing::WithParamInterface<LabelRow> {
protected:
    // Case 1 computed at sea level, standard day, calm, 14000 lb.
    Form1L& computed(const char* runwayLength)
    {
        AppState& s = App();
        s.FormInUse = "Landing";
        s.MaxTOWeight = s.MaxLandWeight = 15000;
        s.MinLandWeight = 10000;
        Form1L& f = landing();
        f.show();
        const char* items[16] = {"", "0", "360", runwayLength, "0", "0", "0", "29.92", "15",
                                 "360", "0", "0", "0", "0", "0", "14000"};
        for (int k = 1; k <= item::Count; ++k) f.Text1(k).setText(items[k]);
        f.CommandGo1.click();
        return f;
    }
};

TEST_P(LandingLabel, ShowsTheCaseOnScreen)
{
    const LabelRow& row = GetParam();
    Form1L& f = computed(row.runwayLength);
    ASSERT_FALSE(f.LabelWarning.caption().isEmpty());
    const double sizeAfterGo = f.LabelWarning.fontSize();
    const bool boldAfterGo = f.LabelWarning.fontBold();
    row.step(f);
    EXPECT_EQ(App().ColumnNo, 1);
    EXPECT_EQ(f.LabelWarning.caption(), row.caption);
    EXPECT_EQ(f.LabelWarning.foreColor(), row.color);
    if (!f.LabelWarning.caption().isEmpty()) {
        EXPECT_EQ(f.LabelWarning.fontSize(), sizeAfterGo);
        EXPECT_EQ(f.LabelWarning.fontBold(), boldAfterGo);
    }
}

// A swatch with white text on a dark background.
void saveDarkSwatch(Form1L& f)
{
    f.mnuOptionsSelectColor.click();
    FormOptions& d = ui::form<FormOptions>();
    d.Picture(8).click();
    d.CommandSave.click();
    ASSERT_EQ(App().ColumnForeColor[1], 0xFFFFFF);
}

void pageForwardAndBack(Form1L& f)
{
    f.Command2.click();
    f.Command3.click();
}

const LabelRow labelRows[] = {
    {"refused_request_after_an_all_clear", "6000",
     [](Form1L& f) {
         f.Text1(3).setText("80000");
         f.CommandGo1.click();
         ASSERT_EQ(App().LandOutA[1], "Please check the following:\r\nRunway Length (1200 to 18100 ft)\r\n");
     },
     "", red},
    {"clear_after_an_all_clear", "6000", [](Form1L& f) { f.CommandClear1.click(); }, "", red},
    {"passenger_configuration_after_an_all_clear", "6000",
     [](Form1L& f) {
         f.mnuConfig1.click();
         EXPECT_EQ(f.TextOutputB.text(), "");
     },
     "", red},
    {"passenger_configuration_after_a_warning", "2000", [](Form1L& f) { f.mnuConfig1.click(); }, "", red},
    {"refused_request_after_a_warning", "2000",
     [](Form1L& f) {
         f.Text1(15).setText("9999");
         f.CommandGo1.click();
     },
     "", red},
    {"paging_forward_and_back_keeps_the_warning_red", "2000", pageForwardAndBack, "Please See Details", red},
    {"paging_forward_and_back_keeps_the_all_clear_green", "6000", pageForwardAndBack, "Weight Not Limited!", green},
    {"paging_in_night_view_keeps_the_warning_red", "2000",
     [](Form1L& f) {
         App().NightView = true;
         pageForwardAndBack(f);
     },
     "Please See Details", red},
    {"options_save_with_a_dark_swatch_keeps_the_warning_red", "2000", saveDarkSwatch, "Please See Details", red},
    {"options_save_with_a_dark_swatch_keeps_the_all_clear_green", "6000", saveDarkSwatch, "Weight Not Limited!",
     green},
    {"options_cancel_keeps_the_warning_red", "2000",
     [](Form1L& f) {
         f.mnuOptionsSelectColor.click();
         FormOptions& d = ui::form<FormOptions>();
         d.Picture(8).click();
         d.CommandCancel.click();
     },
     "Please See Details", red},
};

INSTANTIATE_TEST_SUITE_P(Steps, LandingLabel, ::testing::ValuesIn(labelRows),
                         [](const ::testing::TestParamInfo<LabelRow>& i) { return i.param.name; });

}  // namespace
