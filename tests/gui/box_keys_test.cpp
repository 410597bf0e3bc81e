// One key policy for every input box of every window: a box that holds a figure keeps every
// key typed ("2O7" stays 2O7, never 27) for its Go or Save to refuse by name; the boxes of
// free text are the names and airport lines; the airport identifier refuses a key it does not
// take with a word. The windows are those the program opens, the boxes those each window
// holds, found by walking its controls.
#include "typing_support.h"
#include "wb_window_support.h"

#include "windows/airports/frmarptdb.h"
#include "windows/enroute/form1e.h"
#include "windows/landing/form1l.h"
#include "windows/reports/formprint.h"
#include "windows/takeoff/form1t.h"
#include "windows/ui/boxkeys.h"
#include "windows/ui/controls.h"

#include <QApplication>

#include <set>
#include <string>
#include <vector>

namespace {

class EveryWindow : public WBWindow {
protected:
    void SetUp() override
    {
        WBWindow::SetUp();
        writeCabin(ThreeSeatsTwoBaggageAreas());
        start();
        // The start loads the main windows; the secondary ones with boxes open from their menus.
        ui::form<Form1T>().show();
        ui::form<Form1T>().mnuAirportsData.click();
        ui::form<Form1T>().mnuFilePrint.click();
        ui::form<Form1WB>().mnuWBconfig.click();
    }
    void TearDown() override
    {
        SetDesktopGroupsThousandsWithPoint(false);
        WBWindow::TearDown();
    }

    // Every box of every window loaded that takes keys (a locked box takes none).
    static std::vector<std::pair<ui::Form*, ui::TextBox*>> inputBoxes()
    {
        std::vector<std::pair<ui::Form*, ui::TextBox*>> boxes;
        for (ui::Form* f : ui::loadedForms())
            for (ui::Control* c : f->controls())
                if (auto* box = dynamic_cast<ui::TextBox*>(c); box && !box->locked()) boxes.emplace_back(f, box);
        return boxes;
    }
    static std::string where(const ui::Form& f, const ui::TextBox& box)
    {
        return f.name().toStdString() + "." + box.name().toStdString();
    }
};

// The boxes of free text, by window and name: every other box a window holds is a figure.
const std::set<std::string> textBoxNames{"Form1T.TextInfo", "Form1L.TextInfo", "FormWBconfig.NameSeat1",
                                         "FormWBconfig.NameBagg1"};
const std::set<std::string> codeBoxNames{"FrmArptDB.Text1"};

TEST_F(EveryWindow, EveryBoxTakesKeysByItsKind)
{
    std::set<std::string> windows;
    int figures = 0;
    for (auto [f, box] : inputBoxes()) {
        // An element of a control array is named "Name(index)".
        const std::string name = f->name().toStdString() + "." + box->name().section(QLatin1Char('('), 0, 0).toStdString();
        windows.insert(f->name().toStdString());
        const ui::BoxKeys expected = textBoxNames.count(name) ? ui::BoxKeys::Text
                                     : codeBoxNames.count(name) ? ui::BoxKeys::Code
                                                                : ui::BoxKeys::Figure;
        EXPECT_EQ(static_cast<int>(box->keys()), static_cast<int>(expected)) << where(*f, *box);
        if (box->keys() == ui::BoxKeys::Figure) ++figures;
    }
    // The windows with boxes are all there: the case windows, enroute, weight and balance and
    // its configuration, the airport data.
    for (const char* w : {"Form1T", "Form1L", "Form1E", "Form1WB", "FormWBconfig", "FrmArptDB"})
        EXPECT_EQ(windows.count(w), 1u) << w;
    EXPECT_GT(figures, 0);
}

// Every item's box in every case of both case windows takes figures.
TEST_F(EveryWindow, CaseItemBoxesTakeFigures)
{
    for (cases::CaseForm* f : {static_cast<cases::CaseForm*>(&ui::form<Form1T>()),
                               static_cast<cases::CaseForm*>(&ui::form<Form1L>())})
        for (int n = 1; n <= 3; ++n)
            for (const item::Traits& t : item::Table) {
                const ui::TextBox& box = f->inputs(n)(t.id);
                EXPECT_EQ(static_cast<int>(box.keys()), static_cast<int>(ui::BoxKeys::Figure)) << where(*f, box) << " " << t.faultLine;
            }
}

// What the pilot types into a figure box, slips and grouped thousands among it.
struct Typed {
    const char* name;
    const char16_t* text;
    bool pointGroups;  // on a desktop that groups thousands with "."
};

void PrintTo(const Typed& t, std::ostream* os) { *os << t.name; }

class FigureBoxKeepsWhatIsTyped : public EveryWindow, public ::testing::WithParamInterface<Typed> {};

TEST_P(FigureBoxKeepsWhatIsTyped, InEveryWindow)
{
    const Typed& t = GetParam();
    SetDesktopGroupsThousandsWithPoint(t.pointGroups);
    const QString typed = QString::fromUtf16(t.text);
    // The secondary windows opened disable their openers: typing reaches every window here.
    for (ui::Form* f : ui::loadedForms()) f->setEnabled(true);
    for (auto [f, box] : inputBoxes()) {
        // A box its case does not use (landing case 1's clearway) takes no keys at all.
        if (box->keys() != ui::BoxKeys::Figure || !box->enabled()) continue;
        box->setText(QString());
        typeKeys(box->widget(), typed);
        EXPECT_EQ(box->text(), typed) << where(*f, *box);
        EXPECT_TRUE(ui::refusedKeyWord(*box).isEmpty()) << where(*f, *box);
    }
}

const Typed typedRows[] = {
    {"letter_o_for_zero", u"2O7", false},
    {"letter_o_in_a_count", u"1O", false},
    {"minus_before_a_weight", u"-9250", false},
    {"minus_after_a_count", u"3-", false},
    {"gust", u"5G8", false},
    {"decimals", u"85.5", false},
    {"turkish_capital_i", u"1\u01302", false},
    {"grouped_thousand", u"5.500", true},
};

INSTANTIATE_TEST_SUITE_P(Keys, FigureBoxKeepsWhatIsTyped, ::testing::ValuesIn(typedRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The configuration window keeps a slip as typed and its Save refuses the box by its name:
// nothing is written.
struct ConfigRefusal {
    const char* name;
    ui::TextBox& (*box)();
    const char* typed;
    const char* message;
};

void PrintTo(const ConfigRefusal& r, std::ostream* os) { *os << r.name; }

class ConfigurationSave : public EveryWindow, public ::testing::WithParamInterface<ConfigRefusal> {};

TEST_P(ConfigurationSave, RefusesTheSlipByName)
{
    const ConfigRefusal& r = GetParam();
    FormWBconfig& c = ui::form<FormWBconfig>();
    const std::string before = configBytes();
    ui::TextBox& box = r.box();
    box.setText(QString());
    typeKeys(box.widget(), QString::fromLatin1(r.typed));
    ASSERT_EQ(box.text(), r.typed);
    c.CommandDone.click();
    EXPECT_EQ(lastMessage(), r.message);
    EXPECT_EQ(box.text(), r.typed);
    EXPECT_EQ(configBytes(), before);
}

const ConfigRefusal configRefusals[] = {
    {"seat_arm_letter_o", [] () -> ui::TextBox& { return ui::form<FormWBconfig>().TextSeat1(3); }, "2O7",
     "Error - Seat Arm #3"},
    {"seat_count_letter_o", [] () -> ui::TextBox& { return ui::form<FormWBconfig>().Text2; }, "1O",
     "Error - Number of Seats"},
    {"baggage_count_minus_after", [] () -> ui::TextBox& { return ui::form<FormWBconfig>().Text1; }, "3-",
     "Error - Number of Baggage Areas"},
    {"bow_negative", [] () -> ui::TextBox& { return ui::form<FormWBconfig>().TextBOW; }, "-9250", "Check BOW!"},
};

INSTANTIATE_TEST_SUITE_P(Boxes, ConfigurationSave, ::testing::ValuesIn(configRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
