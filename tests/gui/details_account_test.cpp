// The takeoff Details beside a computed case below the maximum weight: whatever the label
// says, the details say what held the weight there (or that nothing did), never that the case
// has no computed result. One row per label a case below the maximum can show, each typed as
// a pilot does and read through the Details menu.
#include "options_support.h"

#include "windows/landing/formdetails.h"

#include <array>
#include <functional>
#include <ostream>
#include <string>

namespace {

constexpr ui::Color red = 0xFF;
constexpr ui::Color green = 0x8000;

struct AccountRow {
    const char* name;
    std::array<const char*, 16> items;  // items 1..15 of case 1; index 0 unused
    std::function<void(Form1T&)> options;
    const char* caption;
    ui::Color color;
    const char* maxTow;   // line 1 of box A
    const char* details;  // the Details window's whole text
};

void PrintTo(const AccountRow& r, std::ostream* os) { *os << r.name; }

class DetailsAccount : public OptionsTest, public ::testing::WithParamInterface<AccountRow> {};

TEST_P(DetailsAccount, SaysWhatHeldTheWeight)
{
    const AccountRow& row = GetParam();
    AppState& s = App();
    s.MaxTOWeight = 15000;
    s.MinTOWeight = 10000;
    s.FormInUse = "Takeoff";
    Form1T& t = takeoff();
    t.show();
    for (int k = 1; k <= item::Count; ++k) t.inputs(1)(k).setText(row.items[k]);
    // The options of an earlier row do not stay: each row chooses its own.
    t.CheckWeight(1).setValue(0);
    t.CheckObs1.setValue(0);
    t.CheckSID1.setValue(0);
    t.Combo1.setListIndex(runway::Dry);
    t.OptionFlaps1.setValue(true);
    t.Option1Bld1.setValue(true);
    t.OptionEAI1.setValue(true);
    if (row.options) row.options(t);
    t.CommandGo1.click();
    EXPECT_EQ(t.LabelWarning.caption().toStdString(), row.caption) << t.TextOutputA.text().toStdString();
    EXPECT_EQ(t.LabelWarning.foreColor(), row.color);
    EXPECT_NE(t.TextOutputA.text().toStdString().find(row.maxTow), std::string::npos) << t.TextOutputA.text().toStdString();

    t.mnuDetails.click();
    ASSERT_TRUE(ui::formVisible<FormDetails>());
    EXPECT_EQ(ui::form<FormDetails>().RTBoxDetails.text().toStdString(), std::string("TAKEOFF - 1\r\n\r\n") + row.details);
}

// KTEX runway 27: 9070 ft, heading 276, 7111 ft sloping -0.24 %; 29.92, 0 degC, calm.
constexpr std::array<const char*, 16> ktex27 = {"", "9070", "276", "7111", "0", "0", "-0.24", "29.92", "0",
                                                "270", "0", "0", "0", "0", "0", "13500"};
// 7000 ft of level runway at 1000 ft; 29.92, 15 degC, calm.
constexpr std::array<const char*, 16> lowField = {"", "1000", "270", "7000", "0", "0", "0", "29.92", "15",
                                                  "270", "0", "0", "0", "0", "0", "0"};
// 12028 ft of level runway at 9000 ft; 29.92, 20 degC, calm; 13500 lb.
constexpr std::array<const char*, 16> highWarmField = {"", "9000", "270", "12028", "0", "0", "0", "29.92", "20",
                                                       "270", "0", "0", "0", "0", "0", "13500"};

std::array<const char*, 16> withObstacle(std::array<const char*, 16> items, const char* height, const char* distance)
{
    items[13] = height;
    items[14] = distance;
    return items;
}

const AccountRow accountRows[] = {
    {"entered_weight_not_limited", ktex27, [](Form1T& t) { t.CheckWeight(1).setValue(1); }, "Weight Not Limited!",
     green, "Takeoff Weight ........ 13500 (lb)",
     "Weight is not limited\r\nTakeoff Weight is the Entered Weight (13500 lb), Below Every Limit\r\n"},
    // Slush at the least depth, read with the depth stage and its offset as a hair deeper is.
    {"slush_field_length_limited", lowField, [](Form1T& t) { t.Combo1.setListIndex(runway::Slush); },
     "Field Length Limited!", red, "Max TOW Allowed ....... 13880 (lb)",
     "Field Length Limited!\r\nField Length Limited Weight = 13880 lb\r\nRunway Length = 7000 ft\r\n"},
    // The details give the gradient the obstacle asks and the one tested against it, as box A
    // prints it: rounded down to the tenth.
    {"obstacle_limited", withObstacle(ktex27, "300", "8000"), [](Form1T& t) { t.CheckObs1.setValue(1); },
     "Obstacle/SID Limited!", red, "Max TOW Allowed ....... 11907 (lb)",
     "Obstacle/SID Limited!\r\nObstacle/SID Limited Weight = 11907 lb\r\n"
     "Obstacle True Height = 300 ft, Distance = 8000 ft\r\n"
     "Set by the Net 2nd Seg. Gradient: the Obstacle is 400 ft or Less Above the End of the T.O. Distance\r\n"
     "Net 2nd Seg. Gradient Needed = 6.8 %, Net 2nd Seg. Gradient = 6.9 %\r\n"},
    // A climb gradient below zero at the entered weight: the label sends the pilot to the
    // details, which name it.
    // The climb-limit chart allows 13500 lb here, where the first segment reads -0.8 %: the
    // weight shown is the heaviest at which every segment climbs, and the details say so.
    {"climb_limited_by_the_segment_gradients", highWarmField,
     [](Form1T& t) {
         t.OptionFlaps2.setValue(true);
         t.Option1Bld2.setValue(true);
         t.OptionEAI2.setValue(true);
         t.CheckWeight(1).setValue(1);
     },
     "Climb Limited!", red, "Max TOW Allowed ....... 12473 (lb)",
     // "Use" is ticked with 13500 lb: the details say the weight entered was not the one computed.
     "Climb Limited!\r\nClimb Limited Weight = 12473 lb\r\nEntered Weight (13500 lb) is More than Max TOW Allowed "
     "(12473 lb): the Figures are for 12473 lb, Not the Entered Weight\r\n\r\nClimb Limited Weight (12473 lb) is the "
     "Heaviest Weight "
     "with Every Segment Gradient Above 0% (the 1st Segment Gradient is 0% or Less Above It), Not the Climb-Limit "
     "Chart's\r\n"},
};

INSTANTIATE_TEST_SUITE_P(BelowTheMaximum, DetailsAccount, ::testing::ValuesIn(accountRows),
                         [](const ::testing::TestParamInfo<AccountRow>& i) { return std::string(i.param.name); });

}  // namespace
