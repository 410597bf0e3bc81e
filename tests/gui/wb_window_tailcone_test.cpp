// Which row the tailcone maximum is held on, as both weight-and-balance windows show it: the
// row the configuration has for it while the cabin's rows agree, named as it shows; a cabin
// whose rows moved the tailcone (reordered, renamed, a file copied from another cabin) is
// refused by Go and by the configuration window's Save. The configuration window's boxes
// show every character of the figures they hold.
#include "wb_window_support.h"

#include "weightbalance/wb_request.h"
#include "windows/presentation/services.h"
#include "windows/ui/colors.h"

#include <QPalette>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr ui::Color red = ui::rgb(255, 0, 0);

using Baggs = std::vector<std::pair<std::string, double>>;

const Baggs passengerBaggs{{"Aft Cabin Baggage", 315}, {"Tailcone Baggage", 355}, {"Nose Baggage", 60}};

WBWindow::Cabin cabinWith(const Baggs& baggs)
{
    WBWindow::Cabin c;
    c.seats = {{"Pilot", 129}, {"Co-Pilot", 129}};
    c.numSeats = 2;
    c.baggs = baggs;
    c.numBaggs = static_cast<int>(baggs.size());
    return c;
}

struct CabinRow {
    const char* name;
    int config;  // 1 to 4: the cabin file written and chosen
    Baggs baggs;
    std::vector<const char*> loads;  // baggage weights, off any grid
    int heldOn;                      // the row the maximum is held on; 0: Go is refused
    const char* said;                // the line of the row held over its maximum, or the refusal
    int focusedRow;                  // the baggage box the refusal gives the keyboard to
};

void PrintTo(const CabinRow& r, std::ostream* os) { *os << r.name; }

class WBTailconeCabins : public WBWindow, public ::testing::WithParamInterface<CabinRow> {};

TEST_P(WBTailconeCabins, GoHoldsTheRowTheCabinHasOrRefuses)
{
    const CabinRow& row = GetParam();
    const std::string file = "WBconfig" + std::to_string(row.config) + ".txt";
    writeCabin(cabinWith(row.baggs), file);
    Form1WB& w = start();
    w.show();
    // The cabin in use as the settings file names it (the menu offers the passenger cabin only).
    App().ConfigName = "Config" + std::to_string(row.config);
    presentation::appServices().applyConfig();
    ASSERT_EQ(App().ConfigName, "Config" + std::to_string(row.config));
    ASSERT_EQ(w.LabelBagg1(1).caption().toStdString(), row.baggs[0].first);

    // The window tells which row the maximum is held on, where it is pointed at.
    const wb::TailconePlace place = w.TailconeShown();
    const QString note = QString::fromStdString(wb::TailconeNote(place));
    EXPECT_TRUE(note.startsWith("MAX TAILCONE BAGGAGE WEIGHT  1000 lb: Baggage Station ")) << note.toStdString();
    EXPECT_EQ(w.FrameBags1.toolTip(), note);
    if (place.inUse) {
        EXPECT_TRUE(w.LabelBagg1(place.station).toolTip().endsWith(note));
    }

    // B.O.W. forward enough that the loaded tailcone leaves every CG within its limits.
    w.TextBOW.setText("9000");
    w.TextBOWarm.setText("182.5");
    w.TextSeat1(1).setText("183.7");
    for (std::size_t j = 0; j < row.loads.size(); ++j) w.TextBagg1(int(j) + 1).setText(row.loads[j]);
    const std::size_t before = desktop.dialogs.messages.size();
    w.CommandGo1.click();
    ASSERT_EQ(desktop.dialogs.messages.size(), before + 1);
    EXPECT_EQ(lastMessage(), QString::fromUtf8(row.said));
    if (!row.heldOn) {
        EXPECT_FALSE(w.LoadingComputed());
        EXPECT_EQ(w.window()->focusWidget(), w.TextBagg1(row.focusedRow).widget());
    } else {
        ASSERT_TRUE(w.LoadingComputed());
        EXPECT_EQ(w.LoadingVerdict().lines(), std::vector<std::string>{row.said});
        EXPECT_TRUE(w.LabelWarning.visible());
    }
    // The red box is the row held over its maximum, and no other.
    for (int j = 1; j <= int(row.baggs.size()); ++j)
        EXPECT_EQ(w.TextBagg1(j).foreColor() == red, j == row.heldOn) << "row " << j;
}

const char* const reorderedRefusal =
    "Check the Tailcone Baggage! Baggage Station 1 (\"Tailcone Baggage\") Reads as the Tailcone, but This Cabin "
    "Holds Baggage Station 2 (\"Aft Cabin Baggage\") to the Tailcone Maximum of 1000 lb. Put the Tailcone Baggage "
    "on Station 2 in W&B Configuration.";
const char* const copiedRefusal =
    "Check the Tailcone Baggage! Baggage Station 2 (\"Tailcone Baggage\") Reads as the Tailcone, but This Cabin "
    "Holds Baggage Station 3 (\"Nose Baggage\") to the Tailcone Maximum of 1000 lb. Put the Tailcone Baggage on "
    "Station 3 in W&B Configuration.";

const char* const renamedRefusal =
    "Check the Tailcone Baggage! Baggage Station 1 (\"Tail Baggage\") Reads as the Tailcone by Its Arm of 354 in, "
    "but This Cabin Holds Baggage Station 2 (\"Aft Cabin Baggage\") to the Tailcone Maximum of 1000 lb. Put the "
    "Tailcone Baggage on Station 2 in W&B Configuration.";

const CabinRow cabinRows[] = {
    {"passenger_as_installed", 1, passengerBaggs, {"0", "1100.37", "0"}, 2,
     "Tailcone Baggage 1100.37 lb: 100.37 lb above its maximum of 1000 lb", 0},
    {"passenger_renamed_in_german", 1, {{"Aft Cabin Baggage", 315}, {"Heckgep\xC3\xA4" "ck", 355}, {"Nose Baggage", 60}},
     {"0", "1046.9", "0"}, 2, "Heckgep\xC3\xA4" "ck 1046.9 lb: 46.9 lb above its maximum of 1000 lb", 0},
    {"other_cabin_reordered_tailcone_loaded", 4, {{"Tailcone Baggage", 355}, {"Aft Cabin Baggage", 315}},
     {"1100.37", "0"}, 0, reorderedRefusal, 1},
    {"other_cabin_reordered_aft_cabin_loaded", 4, {{"Tailcone Baggage", 355}, {"Aft Cabin Baggage", 315}},
     {"0", "1100.37"}, 0, reorderedRefusal, 1},
    {"other_cabin_reordered_renamed_off_its_arm", 4, {{"Tail Baggage", 354}, {"Aft Cabin Baggage", 315}},
     {"1100.37", "0"}, 0, renamedRefusal, 1},
    {"passenger_file_copied_to_the_ambulance_cabin", 3, passengerBaggs, {"0", "1100.37", "0"}, 0, copiedRefusal, 2},
    {"passenger_file_copied_to_the_ambulance_cabin_nose_loaded", 3, passengerBaggs, {"0", "0", "1050.81"}, 0,
     copiedRefusal, 2},
};

INSTANTIATE_TEST_SUITE_P(Cabins, WBTailconeCabins, ::testing::ValuesIn(cabinRows),
                         [](const ::testing::TestParamInfo<CabinRow>& i) { return std::string(i.param.name); });

// The configuration window marks the row held to the maximum as the rows are typed, and its
// Save refuses a layout that moves the tailcone, naming both rows; the file stays as it was.
struct LayoutEdit {
    const char* name;
    std::function<void(FormWBconfig&)> edit;
    int heldOn;      // the row marked after the edit
    int movedTo;     // the row that reads as the tailcone instead; 0: the Save goes through
};

void PrintTo(const LayoutEdit& r, std::ostream* os) { *os << r.name; }

class WBTailconeLayoutEdits : public WBWindow, public ::testing::WithParamInterface<LayoutEdit> {};

TEST_P(WBTailconeLayoutEdits, MarkedAsTypedAndMovesRefused)
{
    const LayoutEdit& row = GetParam();
    writeCabin(cabinWith(passengerBaggs));
    Form1WB& w = start();
    w.show();
    const std::string before = configBytes();
    w.mnuWBconfig.click();
    FormWBconfig& c = ui::form<FormWBconfig>();
    ASSERT_TRUE(c.visible());
    row.edit(c);
    const QString note = QString::fromStdString(wb::TailconeNote(c.TailconeTyped()));
    // The row marked in text beside its arm box, its number not in the plain black, its boxes
    // telling a screen reader; no other row.
    EXPECT_TRUE(c.LabelTailcone.visible());
    EXPECT_EQ(c.LabelTailcone.caption(), QString::fromUtf8("\u2264 1000 lb"));
    EXPECT_DOUBLE_EQ(c.LabelTailcone.top(), c.TextBagg1(row.heldOn).top());
    EXPECT_GE(c.LabelTailcone.left(), c.TextBagg1(row.heldOn).left() + c.TextBagg1(row.heldOn).width());
    for (int j = 1; j <= MaxBaggs; ++j) {
        EXPECT_EQ(c.LabelBagg1(j).foreColor() != 0, j == row.heldOn) << "row " << j;
        EXPECT_EQ(c.LabelBagg1(j).toolTip().isEmpty(), j != row.heldOn) << "row " << j;
        for (ui::TextBox* t : {&c.NameBagg1(j), &c.TextBagg1(j)})
            EXPECT_EQ(t->widget()->accessibleDescription(), j == row.heldOn ? note : QString()) << "row " << j;
    }
    EXPECT_EQ(c.FrameBags1.toolTip(), note);
    EXPECT_EQ(c.LabelBaggHint.toolTip(), note);

    const std::size_t at = desktop.dialogs.messages.size();
    c.CommandDone.click();
    if (!row.movedTo) {
        EXPECT_EQ(desktop.dialogs.messages.size(), at) << lastMessage().toStdString();
        EXPECT_FALSE(ui::formLoaded<FormWBconfig>() && ui::form<FormWBconfig>().visible());
        return;
    }
    ASSERT_EQ(desktop.dialogs.messages.size(), at + 1);
    EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("Check the Tailcone Baggage! Baggage Station %1 (\"")
                                             .arg(row.movedTo)))
        << lastMessage().toStdString();
    ASSERT_TRUE(ui::formLoaded<FormWBconfig>());
    EXPECT_TRUE(c.visible());
    EXPECT_EQ(c.window()->focusWidget(), c.NameBagg1(row.movedTo).widget());
    EXPECT_EQ(configBytes(), before);
}

const LayoutEdit layoutEdits[] = {
    {"unchanged", [](FormWBconfig&) {}, 2, 0},
    {"renamed_in_german", [](FormWBconfig& c) { c.NameBagg1(2).setText(QString::fromUtf8("Heckgepäck")); }, 2, 0},
    {"arm_remeasured", [](FormWBconfig& c) { c.TextBagg1(2).setText("354.62"); }, 2, 0},
    {"rows_reordered", [](FormWBconfig& c) {
         c.NameBagg1(1).setText("Tailcone Baggage");
         c.TextBagg1(1).setText("355");
         c.NameBagg1(2).setText("Aft Cabin Baggage");
         c.TextBagg1(2).setText("315");
     }, 2, 1},
    {"reordered_in_german", [](FormWBconfig& c) {
         c.NameBagg1(1).setText(QString::fromUtf8("Heckgepäck"));
         c.TextBagg1(1).setText("355");
         c.NameBagg1(2).setText("Kabine hinten");
         c.TextBagg1(2).setText("315");
     }, 2, 1},
    {"reordered_renamed_off_its_arm", [](FormWBconfig& c) {
         c.NameBagg1(1).setText("Tail Baggage");
         c.TextBagg1(1).setText("354");
         c.NameBagg1(2).setText("Aft Cabin Baggage");
         c.TextBagg1(2).setText("315");
     }, 2, 1},
    {"nose_renamed_tail_cone", [](FormWBconfig& c) { c.NameBagg1(3).setText("TAIL CONE"); }, 2, 3},
    // The tailcone row out of use while another row is named for it.
    {"count_cut_below_the_tailcone", [](FormWBconfig& c) {
         c.Text1.setText("1");
         c.NameBagg1(1).setText("Tailcone");
     }, 2, 1},
};

INSTANTIATE_TEST_SUITE_P(Edits, WBTailconeLayoutEdits, ::testing::ValuesIn(layoutEdits),
                         [](const ::testing::TestParamInfo<LayoutEdit>& i) { return std::string(i.param.name); });

// The mark of the row held to the tailcone maximum, in both windows, in every scheme and in
// day and night view: a text the row carries (not a colour alone), drawn at 4.5:1 or better
// on what lies under it, clear of the other controls, and the row's box describes it to a
// screen reader.
struct MarkRow {
    scheme::FontScheme scheme;
    bool night;
};

void PrintTo(const MarkRow& r, std::ostream* os) { *os << "scheme_" << int(r.scheme) << (r.night ? "_night" : "_day"); }

class WBTailconeMark : public WBWindow, public ::testing::WithParamInterface<MarkRow> {};

double drawnContrast(const ui::Label& label, ui::Color under)
{
    return ui::contrastRatio(label.widget()->palette().color(QPalette::Active, QPalette::WindowText),
                             ui::toQColor(under));
}

bool overlaps(const ui::Control& a, const ui::Control& b)
{
    return a.left() < b.left() + b.width() && b.left() < a.left() + a.width() && a.top() < b.top() + b.height() &&
           b.top() < a.top() + a.height();
}

TEST_P(WBTailconeMark, ReadsInEveryScheme)
{
    const MarkRow& row = GetParam();
    writeCabin(cabinWith(passengerBaggs));
    Form1WB& w = start();
    App().SchemeFont = row.scheme;
    w.show();
    if (scheme::smallLayout(row.scheme)) w.mnuOptionsFormSmall.click();
    else w.mnuOptionsFormSizeLarge.click();
    if (row.night) w.DoInvertWBcolors();
    const QString note = QString::fromStdString(wb::TailconeNote(w.TailconeShown()));

    ASSERT_TRUE(w.LabelTailcone.visible());
    EXPECT_EQ(w.LabelTailcone.caption(), QString::fromUtf8("\u2264 1000 lb"));
    EXPECT_EQ(w.LabelTailcone.backColor(), w.TextBagg1(2).backColor());
    EXPECT_GE(drawnContrast(w.LabelTailcone, w.LabelTailcone.backColor()), 4.5);
    // At the right end of the row's label, whose left stays; no box or other row under it.
    EXPECT_DOUBLE_EQ(w.LabelTailcone.top(), w.LabelBagg1(2).top());
    EXPECT_DOUBLE_EQ(w.LabelTailcone.left(), w.LabelBagg1(2).left() + w.LabelBagg1(2).width());
    EXPECT_DOUBLE_EQ(w.LabelBagg1(2).left(), w.LabelBagg1(1).left());
    for (int j = 1; j <= 3; ++j) {
        EXPECT_FALSE(overlaps(w.LabelTailcone, w.TextBagg1(j))) << "row " << j;
        if (j != 2) {
            EXPECT_FALSE(overlaps(w.LabelTailcone, w.LabelBagg1(j))) << "row " << j;
        }
        EXPECT_EQ(w.TextBagg1(j).widget()->accessibleDescription(), j == 2 ? note : QString()) << "row " << j;
    }

    w.mnuWBconfig.click();
    FormWBconfig& c = ui::form<FormWBconfig>();
    ASSERT_TRUE(c.visible());
    ASSERT_TRUE(c.LabelTailcone.visible());
    EXPECT_EQ(c.LabelTailcone.caption(), QString::fromUtf8("\u2264 1000 lb"));
    EXPECT_GE(drawnContrast(c.LabelTailcone, c.LabelTailcone.backColor()), 4.5);
    EXPECT_EQ(c.LabelTailcone.backColor(), c.FrameBags1.backColor());
    // The number is drawn on the baggage frame.
    EXPECT_GE(drawnContrast(c.LabelBagg1(2), c.FrameBags1.backColor()), 4.5);
    EXPECT_LE(c.LabelTailcone.left() + c.LabelTailcone.width(), c.LabelBagg1(7).left());
    for (int j = 1; j <= MaxBaggs; ++j)
        for (const ui::Control* other : std::initializer_list<const ui::Control*>{&c.LabelBagg1(j), &c.NameBagg1(j),
                                                                                   &c.TextBagg1(j)})
            EXPECT_FALSE(overlaps(c.LabelTailcone, *other)) << other->name().toStdString();
    c.CommandCancel.click();
}

std::vector<MarkRow> markRows()
{
    std::vector<MarkRow> rows;
    for (scheme::FontScheme s : scheme::All)
        for (bool night : {false, true}) rows.push_back({s, night});
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Schemes, WBTailconeMark, ::testing::ValuesIn(markRows()),
                         [](const ::testing::TestParamInfo<MarkRow>& i) {
                             return "scheme_" + std::to_string(int(i.param.scheme)) + (i.param.night ? "_night" : "_day");
                         });

// Every box of the configuration window shows every character of a figure it holds (its arm
// boxes are right-aligned: a cut text would lose its leading digits), whatever it held before.
TEST_F(WBWindow, ConfigurationBoxesShowWholeFigures)
{
    Form1WB& w = start();
    w.show();
    w.mnuWBconfig.click();
    FormWBconfig& c = ui::form<FormWBconfig>();
    ASSERT_TRUE(c.visible());
    const std::vector<ui::TextBox*> boxes = c.boxes();
    EXPECT_EQ(boxes.size(), std::size_t(4 + 2 * MaxSeats + 2 * MaxBaggs));
    for (ui::TextBox* box : boxes)
        for (const char* figure : {"207.12345", "1234.5678", "-9999.999", "0", "12"}) {
            box->setText(figure);
            EXPECT_FALSE(box->lineCutOff()) << box->name().toStdString() << " " << figure;
        }
}

}  // namespace
