// The weight-and-balance window's Go, Clear, density list and Total Weight: what is computed,
// shown, marked and refused.
#include "wb_window_support.h"

#include "windows/reports/report_snapshot.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>

#include <functional>

namespace {

struct Loading {
    const char* bow;
    const char* arm;
    const char* seat;
    const char* fuel1;
    const char* fuel2;
    const char* fuel3;
};

void enter(Form1WB& w, const Loading& l)
{
    w.TextBOW.setText(l.bow);
    w.TextBOWarm.setText(l.arm);
    w.TextSeat1(1).setText(l.seat);
    w.TextBagg1(1).setText("0");
    w.TextFuel1.setText(l.fuel1);
    w.TextFuel2.setText(l.fuel2);
    w.TextFuel3.setText(l.fuel3);
}

using WBGo = WBWindow;

TEST_F(WBGo, WorkedLoadingShowsWeightsAndLegends)
{
    writeCabin({});
    Form1WB& w = start();
    ASSERT_EQ(App().FuelDensity, 6.7);
    enter(w, {"9000", "200.0", "400", "2000", "100", "1000"});
    w.TextBagg1(1).setText("100");
    w.CommandGo1.click();

    EXPECT_TRUE(desktop.dialogs.messages.empty()) << lastMessage().toStdString();
    EXPECT_EQ(w.TextTOW.text(), "11400");
    EXPECT_EQ(w.TextLndW.text(), "10400");
    EXPECT_EQ(w.TextZFW.text(), "9500");
    EXPECT_EQ(w.LabelLegend1.caption(), "Takoff Weight        198.4 in.        (191.4 , 208)");
    EXPECT_EQ(w.LabelLegend2.caption(), "Landing Weight      198.2 in.        (191.4 , 208)");
    EXPECT_EQ(w.LabelLegend3.caption(), "Zero Fuel Weight    198.5 in.        (191.4 , 208)");
    EXPECT_FALSE(w.LabelWarning.visible());
    // The results are kept as computed; only the legends round them.
    EXPECT_NEAR(App().WBTOCG, 198.4, 0.05);
    EXPECT_NE(App().WBTOCG, 198.4);
    EXPECT_EQ(App().WBRampWeight, 11500);
    EXPECT_EQ(App().SeatsBaggsText, "Total Weight in Seats and Baggage:\r\n\r\n    Seats:            400 lb.\r\n"
                                    "    Baggage:           100 lb.\r\n    Seats + Baggage:  500 lb.");
    // The takeoff marker sits on the CG and the weight as computed.
    EXPECT_DOUBLE_EQ(Form1WB::markerPoint(w.Image2).x(), w.graphX(App().WBTOCG));
    EXPECT_DOUBLE_EQ(Form1WB::markerPoint(w.Image2).y(), w.graphY(11400));
}

struct GoCase {
    const char* name;
    Loading loading;
    const char* message;     // "" for none
    bool takeoffRed;
    bool zeroFuelLegendRed;
    bool warning;
    const char* takeoffBox;  // what the takeoff weight box shows afterwards
};

void PrintTo(const GoCase& c, std::ostream* os) { *os << c.name; }

class WBGoChecks : public WBWindow, public ::testing::WithParamInterface<GoCase> {};

TEST_P(WBGoChecks, MessagesAndMarks)
{
    const GoCase& c = GetParam();
    writeCabin({});
    Form1WB& w = start();
    enter(w, c.loading);
    w.CommandGo1.click();
    EXPECT_EQ(lastMessage().toStdString(), std::string(c.message));
    EXPECT_EQ(w.TextTOW.foreColor() == ui::rgb(255, 0, 0), c.takeoffRed);
    EXPECT_EQ(w.LabelLegend3.foreColor() == ui::rgb(255, 0, 0), c.zeroFuelLegendRed);
    EXPECT_EQ(w.LabelWarning.visible(), c.warning);
    EXPECT_EQ(w.TextTOW.text(), QString::fromLatin1(c.takeoffBox));
}

// BOW 12000 lb at 200 in: ramp fuel 3100 lb makes the ramp weight the 15100 lb maximum, a taxi
// burn of 100 lb the takeoff weight the 15000 lb maximum.
const GoCase goCases[] = {
    {"takeoff_weight_at_its_maximum_passes", {"12000", "200", "0", "3100", "100", "500"}, "", false, false, false,
     "15000"},
    {"takeoff_weight_just_above_is_marked", {"12000", "200", "0", "3100", "99.9", "500"},
     "Takeoff Weight 15000.1 lb: 0.1 lb above its maximum of 15000 lb", true, false, true,
     "15000.1"},
    {"ramp_weight_above_its_maximum_is_reported",
     {"12000", "200", "0", "3100.04", "100.04", "500"},
     "MAX. RAMP WEIGHT EXCEEDED BY 0.04 lbs\r\nCurrent Ramp Weight = 15100.04 lb!", false, false, true, "15000"},
    {"ramp_fuel_at_the_tank_maximum_passes", {"9000", "200", "0", "3611", "0", "0"}, "", false, false, false, "12611"},
    {"ramp_fuel_above_the_tank_maximum_is_refused", {"9000", "200", "0", "3612", "0", "0"},
     "Please Correct Fuel amount! (3611 lbs Max.)", false, false, false, ""},
    {"taxi_fuel_equal_to_the_ramp_fuel_passes", {"9000", "200", "0", "500", "500", "0"}, "", false, false, false,
     "9000"},
    {"taxi_fuel_above_the_ramp_fuel_is_refused", {"9000", "200", "0", "500", "501", "0"},
     "Please Correct Taxi Fuel Burned", false, false, false, ""},
    {"taxi_and_trip_above_the_ramp_fuel_are_refused", {"9000", "200", "0", "500", "100", "401"},
     "Please Correct Trip Fuel Burned", false, false, false, ""},
    {"empty_fuel_boxes_read_no_fuel", {"9000", "200", "0", "250", "", ""}, "", false, false, false, "9250"},
    // A fuel box that is not one number is refused with its own message, not read by its
    // leading digits ("2:000" would be 2 lb of fuel).
    {"ramp_fuel_with_its_unit", {"9000", "200", "0", "250lbs", "", ""}, "Please Correct Fuel amount! (3611 lbs Max.)",
     false, false, false, ""},
    {"ramp_fuel_with_a_colon", {"9000", "200", "0", "2:000", "0", "0"}, "Please Correct Fuel amount! (3611 lbs Max.)",
     false, false, false, ""},
    {"ramp_fuel_with_a_decimal_comma", {"9000", "200", "0", "129,5", "0", "0"},
     "Please Correct Fuel amount! (3611 lbs Max.)", false, false, false, ""},
    {"ramp_fuel_with_a_blank_inside", {"9000", "200", "0", "2 000", "0", "0"},
     "Please Correct Fuel amount! (3611 lbs Max.)", false, false, false, ""},
    {"taxi_fuel_with_a_semicolon", {"9000", "200", "0", "2000", "1;00", "0"}, "Please Correct Taxi Fuel Burned", false,
     false, false, ""},
    {"taxi_fuel_with_a_decimal_comma", {"9000", "200", "0", "2000", "0,4", "0"}, "Please Correct Taxi Fuel Burned",
     false, false, false, ""},
    {"trip_fuel_with_a_colon_after", {"9000", "200", "0", "2000", "100", "12:"}, "Please Correct Trip Fuel Burned",
     false, false, false, ""},
    {"trip_fuel_with_a_blank_inside", {"9000", "200", "0", "2000", "100", "29 92"}, "Please Correct Trip Fuel Burned",
     false, false, false, ""},
    {"empty_bow_box", {"", "", "0", "0", "0", "0"}, "Check BOW!", false, false, false, ""},
    {"empty_arm_box", {"9000", "", "0", "0", "0", "0"}, "Check BOW Arm!", false, false, false, ""},
    {"no_weight_at_all_computes_nothing", {"0", "200", "0", "0", "0", "0"}, "Check BOW!", false, false, false, ""},
    // The loads alone are no aircraft: a B.O.W. of 0 or less is refused whatever the seats hold.
    {"negative_bow_is_refused", {"-1000", "200", "11000", "0", "0", "0"}, "Check BOW!", false, false, false, ""},
    {"zero_bow_with_a_load_is_refused", {"0", "200", "11000", "0", "0", "0"}, "Check BOW!", false, false, false, ""},
    // (the pilot's seat alone at 140 in puts the CG far forward of every limit)
    {"small_positive_bow_computes", {"0.1", "200", "9000", "0", "0", "0"},
     "Takeoff CG 140 in.: 51.4 in. forward of its limit of 191.4 in.\r\nLanding CG 140 in.: 51.4 in. forward of its limit of 191.4 in.\r\nZero Fuel CG 140 in.: 51.4 in. forward of its limit of 191.4 in.\r\nRamp CG 140 in.: 51.4 in. forward of its limit of 191.4 in.", false, true, true, "9000"},
    {"seat_weight_that_is_no_number", {"9000", "200", "1:2", "0", "0", "0"}, "Please Correct Seat Weight #1", false,
     false, false, ""},
    {"negative_seat_weight_is_refused", {"9000", "200", "-500", "0", "0", "0"}, "Please Correct Seat Weight #1", false,
     false, false, ""},
    // 208.04 in shows as 208 but lies aft of the 208-in limit.
    {"cg_aft_of_the_limit_by_less_than_its_rounding_is_marked", {"9000", "208.04", "0", "0", "0", "0"},
     "Takeoff CG 208.04 in.: 0.04 in. aft of its limit of 208 in.\r\nLanding CG 208.04 in.: 0.04 in. aft of its limit of 208 in.\r\nZero Fuel CG 208.04 in.: 0.04 in. aft of its limit of 208 in.\r\nRamp CG 208.04 in.: 0.04 in. aft of its limit of 208 in.", false,
     true, true, "9000"},
    // One number form for every box of the program: an exponent is no number in a case box,
    // nor here.
    {"bow_with_an_exponent", {"9e3", "200", "0", "0", "0", "0"}, "Check BOW!", false, false, false, ""},
    {"bow_arm_with_an_exponent", {"9000", "2e2", "0", "0", "0", "0"}, "Check BOW Arm!", false, false, false, ""},
    {"seat_weight_with_an_exponent", {"9000", "200", "1e2", "0", "0", "0"}, "Please Correct Seat Weight #1", false,
     false, false, ""},
    {"ramp_fuel_with_an_exponent", {"9000", "200", "0", "2e3", "0", "0"},
     "Please Correct Fuel amount! (3611 lbs Max.)", false, false, false, ""},
    {"cg_a_tenth_beyond_the_aft_limit_is_marked", {"9000", "208.1", "0", "0", "0", "0"},
     "Takeoff CG 208.1 in.: 0.1 in. aft of its limit of 208 in.\r\nLanding CG 208.1 in.: 0.1 in. aft of its limit of 208 in.\r\nZero Fuel CG 208.1 in.: 0.1 in. aft of its limit of 208 in.\r\nRamp CG 208.1 in.: 0.1 in. aft of its limit of 208 in.", false, true, true,
     "9000"},
};

INSTANTIATE_TEST_SUITE_P(Loadings, WBGoChecks, ::testing::ValuesIn(goCases),
                         [](const ::testing::TestParamInfo<GoCase>& i) { return std::string(i.param.name); });

// Arms whose moments leave the range of numbers give no CG: nothing is shown as one (no "nan"
// legend, no marker at the graph's edge, no loading counted as computed), whether the arm came
// from the cabin file or the box.
TEST_F(WBGo, MomentsBeyondTheRangeOfNumbersGiveNoCG)
{
    Cabin cabin;
    cabin.bowArm = "1e308";
    cabin.seats = {{"Pilot", -1e308}};
    writeCabin(cabin);
    Form1WB& w = start();
    enter(w, {"9000", "1e308", "190", "0", "0", "0"});
    w.CommandGo1.click();
    EXPECT_EQ(lastMessage(), "Check BOW Arm!") << "the cabin file's text is read as a box's";
    EXPECT_EQ(App().SeatArm[1], -1e308) << "the file's arm line itself is a number";

    // 1e308 written out is one number; against the seat's -1e308 in. it gives no number at all.
    w.TextBOWarm.setText(QString::fromStdString("1" + std::string(308, '0')));
    w.CommandGo1.click();
    EXPECT_EQ(lastMessage(), Form1WB::NoCGMessage);
    EXPECT_FALSE(w.LoadingComputed());
    EXPECT_EQ(w.TextTOW.text(), "");
    EXPECT_FALSE(w.Image2.visible());
    for (const ui::Label* legend : {&w.LabelLegend1, &w.LabelLegend2, &w.LabelLegend3})
        EXPECT_FALSE(legend->caption().contains("nan")) << legend->caption().toStdString();
    EXPECT_FALSE(reports::ReadWindowsView().weightBalance.computed);
}

TEST_F(WBGo, ClearEmptiesTheLoadingAndItsResults)
{
    writeCabin({});
    Form1WB& w = start();
    enter(w, {"9000", "208.1", "0", "1000", "100", "200"});
    w.CommandGo1.click();
    ASSERT_TRUE(w.LabelWarning.visible());
    w.CommandClear1.click();
    EXPECT_EQ(w.TextSeat1(1).text(), "0");
    EXPECT_EQ(w.TextFuel1.text(), "0");
    EXPECT_EQ(w.TextBOW.text(), "9000");
    EXPECT_EQ(w.TextTOW.text(), "");  // no figures of the loading cleared
    EXPECT_FALSE(w.LabelWarning.visible());
    EXPECT_EQ(w.LabelLegend1.caption(), "Takoff Weight         -  in.");
    EXPECT_EQ(w.LabelLegend3.foreColor(), ui::vbButtonText);
    EXPECT_EQ(App().WBLandWeight, 14250);
    EXPECT_EQ(App().WBTOCG, 198.0);
}

// The graph's marker start values are no result: the legends show no coordinates and the
// markers are not drawn until a Go, also when the window is laid out again after loading or
// after a density change.
TEST_F(WBGo, LegendsShowNoCoordinatesBeforeAResult)
{
    writeCabin({});
    Form1WB& w = start();
    w.show();
    for (const ui::Control* marker : std::initializer_list<const ui::Control*>{&w.Image2, &w.Shape1, &w.Shape2})
        EXPECT_FALSE(marker->visible()) << marker->name().toStdString();
    w.SameAsFormLoad();
    for (const ui::Control* marker : std::initializer_list<const ui::Control*>{&w.Image2, &w.Shape1, &w.Shape2})
        EXPECT_FALSE(marker->visible()) << marker->name().toStdString();
    EXPECT_EQ(w.LabelLegend1.caption(), "Takoff Weight         -  in.");
    EXPECT_EQ(w.LabelLegend2.caption(), "Landing Weight       -  in.");
    EXPECT_EQ(w.LabelLegend3.caption(), "Zero Fuel Weight     -  in.");
    EXPECT_FALSE(reports::ReadWindowsView().weightBalance.computed);

    enter(w, {"9000", "200.0", "400", "2000", "100", "1000"});
    w.CommandGo1.click();
    EXPECT_TRUE(w.LabelLegend1.caption().endsWith(" in.        (191.4 , 208)")) << w.LabelLegend1.caption().toStdString();
    EXPECT_TRUE(w.Image2.visible());
    w.Combo1.setListIndex(8);
    w.MakeWBFormsMedium();
    EXPECT_EQ(w.LabelLegend1.caption(), "Takoff Weight         -  in.");
    EXPECT_FALSE(w.Image2.visible());
}

TEST_F(WBGo, DensityChoiceSetsTheDensityTipsAndResetsTheView)
{
    writeCabin({});
    Form1WB& w = start();
    EXPECT_EQ(w.Combo1Text(), "6.7");
    ASSERT_EQ(w.Combo1.listCount(), 9);
    EXPECT_EQ(w.Combo1.list(7), "7.0");
    enter(w, {"9000", "208.1", "0", "1000", "100", "200"});
    w.CommandGo1.click();
    ASSERT_TRUE(w.LabelWarning.visible());
    w.Combo1.setListIndex(8);
    EXPECT_EQ(App().FuelDensity, 7.1);
    EXPECT_EQ(w.TextFuel1.widget()->toolTip(), "3827 lbs Max.");
    EXPECT_FALSE(w.LabelWarning.visible());
    EXPECT_EQ(w.LabelLegend3.foreColor(), ui::vbButtonText);
    EXPECT_EQ(w.LabelLegend2.caption(), "Landing Weight       -  in.");
    EXPECT_EQ(App().WBTOCG, 35.0);
    EXPECT_EQ(App().WBLandWeight, 15000);
    EXPECT_EQ(w.TextTOW.text(), "");  // no figures of the other density's loading
}

// Typing into the list's text part changes no density by itself; Go takes a typed density
// the list offers, for the results, the fuel limit and the tips, and refuses any other text,
// so nothing is computed with a density the window does not show.
struct TypedDensityRow {
    const char* name;
    const char* typed;
    const char* message;  // "" for none
    double density;       // in force after Go
    const char* tip;
    bool computed;
};

void PrintTo(const TypedDensityRow& r, std::ostream* os) { *os << r.name; }

class WBTypedDensity : public WBWindow, public ::testing::WithParamInterface<TypedDensityRow> {};

TEST_P(WBTypedDensity, GoTakesOnlyADensityTheListOffers)
{
    const TypedDensityRow& row = GetParam();
    writeCabin({});
    Form1WB& w = start();
    w.show();
    ASSERT_EQ(App().FuelDensity, 6.7);
    // 3700 lb of ramp fuel: more than the tanks take at 6.7 lb/gal (3611 lb), not at 6.9.
    enter(w, {"9000", "200", "0", "3700", "0", "0"});

    QLineEdit* text = static_cast<QComboBox*>(w.Combo1.widget())->lineEdit();
    ASSERT_NE(text, nullptr);
    text->setFocus();
    text->selectAll();
    QTest::keyClick(text, Qt::Key_Backspace);
    QTest::keyClicks(text, row.typed);
    QTest::keyClick(text, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(App().FuelDensity, 6.7);  // typing alone chooses nothing

    w.CommandGo1.click();
    EXPECT_EQ(lastMessage(), QString::fromLatin1(row.message));
    EXPECT_EQ(App().FuelDensity, row.density);
    EXPECT_EQ(w.TextFuel1.widget()->toolTip(), row.tip);
    EXPECT_EQ(w.TextTOW.text(), row.computed ? "12700" : "");
    EXPECT_EQ(reports::ReadWindowsView().weightBalance.computed, row.computed);
}

const char* const chooseDensity = "Please Choose a Fuel Density from the List! (6.3 to 7.1 Lb/Gal)";

const TypedDensityRow typedDensityRows[] = {
    {"listed_density_is_taken", "6.9", "", 6.9, "3719 lbs Max.", true},
    {"listed_density_written_whole", "7", "", 7.0, "3773 lbs Max.", true},
    {"lighter_listed_density_sets_the_fuel_limit", "6.3", "Please Correct Fuel amount! (3396 lbs Max.)", 6.3,
     "3396 lbs Max.", false},
    {"density_between_the_listed_is_refused", "7.05", chooseDensity, 6.7, "3611 lbs Max.", false},
    {"density_beyond_the_list_is_refused", "7.2", chooseDensity, 6.7, "3611 lbs Max.", false},
    {"decimal_comma_is_refused", "6,9", chooseDensity, 6.7, "3611 lbs Max.", false},
    {"empty_text_is_refused", "", chooseDensity, 6.7, "3611 lbs Max.", false},
};

INSTANTIATE_TEST_SUITE_P(Typed, WBTypedDensity, ::testing::ValuesIn(typedDensityRows),
                         [](const ::testing::TestParamInfo<TypedDensityRow>& i) { return std::string(i.param.name); });

// The mouse wheel over the closed list turns nothing: the density and the results stay.
TEST_F(WBGo, WheelOverTheClosedDensityListChangesNothing)
{
    writeCabin({});
    Form1WB& w = start();
    w.show();
    enter(w, {"9000", "200", "0", "1000", "100", "200"});
    w.CommandGo1.click();
    ASSERT_EQ(w.TextTOW.text(), "9900");
    auto* combo = static_cast<QComboBox*>(w.Combo1.widget());
    for (int turn : {-120, 120, 120}) {
        const QPointF at(combo->width() / 2.0, combo->height() / 2.0);
        QWheelEvent wheel(at, combo->mapToGlobal(at), QPoint(), QPoint(0, turn), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(combo, &wheel);
        if (QLineEdit* text = combo->lineEdit()) QApplication::sendEvent(text, &wheel);
    }
    QApplication::processEvents();
    EXPECT_EQ(App().FuelDensity, 6.7);
    EXPECT_EQ(w.Combo1Text(), "6.7");
    EXPECT_EQ(w.TextTOW.text(), "9900");
}

// The weight boxes, their marks, the warning and the legends show figures only for the loading
// on screen: whatever takes the computed loading away takes them away, and only that.
struct ShownRow {
    const char* name;
    std::function<void(Form1WB&)> afterGo;
    bool figures;
};

void PrintTo(const ShownRow& r, std::ostream* os) { *os << r.name; }

class WBShown : public WBWindow, public ::testing::WithParamInterface<ShownRow> {};

TEST_P(WBShown, FiguresOnlyForTheLoadingOnScreen)
{
    const ShownRow& row = GetParam();
    writeCabin({});
    Form1WB& w = start();
    w.show();
    // The aft CG marks the zero-fuel legend red and shows the warning.
    enter(w, {"9000", "208.1", "0", "1000", "100", "200"});
    w.CommandGo1.click();
    ASSERT_EQ(w.TextTOW.text(), "9900");
    ASSERT_TRUE(w.LabelWarning.visible());
    row.afterGo(w);

    EXPECT_EQ(w.LoadingComputed(), row.figures);
    EXPECT_EQ(reports::ReadWindowsView().weightBalance.computed, row.figures);
    EXPECT_EQ(w.TextTOW.text(), row.figures ? "9900" : "");
    EXPECT_EQ(w.TextLndW.text(), row.figures ? "9700" : "");
    EXPECT_EQ(w.TextZFW.text(), row.figures ? "9000" : "");
    EXPECT_EQ(w.LabelWarning.visible(), row.figures);
    EXPECT_EQ(w.LabelLegend3.foreColor() == ui::rgb(255, 0, 0), row.figures);
    for (const ui::Label* legend : {&w.LabelLegend1, &w.LabelLegend2, &w.LabelLegend3})
        EXPECT_EQ(legend->caption().contains(" in.        ("), row.figures) << legend->caption().toStdString();
    EXPECT_EQ(w.Image2.visible(), row.figures);
    EXPECT_EQ(w.Shape1.visible(), row.figures);
    EXPECT_EQ(w.Shape2.visible(), row.figures);
}

const ShownRow shownRows[] = {
    {"nothing_changed_since_go", [](Form1WB&) {}, true},
    {"seat_weight_edited", [](Form1WB& w) { w.TextSeat1(1).setText("500"); }, false},
    {"edited_back_as_computed", [](Form1WB& w) {
         w.TextFuel1.setText("1500");
         w.TextFuel1.setText("1000");
     }, true},
    {"cleared", [](Form1WB& w) { w.CommandClear1.click(); }, false},
    {"density_changed", [](Form1WB& w) { w.Combo1.setListIndex(8); }, false},
    // The list's first opening closed with Escape chooses the density in force.
    {"density_list_opened_and_closed", [](Form1WB& w) { w.Combo1.setListIndex(4); }, true},
    {"density_typed", [](Form1WB& w) { static_cast<QComboBox*>(w.Combo1.widget())->setEditText("6.5"); }, false},
    {"density_in_force_typed_again", [](Form1WB& w) {
         static_cast<QComboBox*>(w.Combo1.widget())->setEditText("6.70");
     }, true},
    {"configuration_read_again", [](Form1WB& w) { w.mnuConfig1.click(); }, false},
    {"go_refused_for_an_empty_bow", [](Form1WB& w) {
         w.TextBOW.setText("");
         w.CommandGo1.click();
     }, false},
    {"go_refused_for_too_much_fuel", [](Form1WB& w) {
         w.TextFuel1.setText("5000");
         w.CommandGo1.click();
     }, false},
};

INSTANTIATE_TEST_SUITE_P(Steps, WBShown, ::testing::ValuesIn(shownRows),
                         [](const ::testing::TestParamInfo<ShownRow>& i) { return std::string(i.param.name); });

TEST_F(WBGo, TotalWeightFillsEmptyStationsInUseOnly)
{
    writeCabin({.seats = {{"Pilot", 129}, {"Co-Pilot", 129}}, .numSeats = 2});
    Form1WB& w = start();
    w.TextSeat1(1).setText("190");
    w.TextSeat1(2).setText("");
    w.TextSeat1(3).setText("");
    w.TextBagg1(1).setText("55.5");
    w.MnuTotalWeight.click();
    EXPECT_EQ(lastMessage(), "----   Total Weight in Seats and Baggage:    ----\r\n\r\n    Seats:       190 lb.\r\n\r\n"
                             "    Baggage:     55.5 lb.\r\n\r\n    Seats + Baggage:     245.5 lb.");
    EXPECT_EQ(w.TextSeat1(2).text(), "0");
    EXPECT_EQ(w.TextSeat1(3).text(), "");
}

}  // namespace
