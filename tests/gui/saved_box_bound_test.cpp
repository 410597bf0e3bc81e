// Every box whose text is saved to a file holds at most what the file's reader takes back,
// whichever way the text gets in; the step that writes the file either writes one that reads
// back whole at the next start, or is refused with a message naming the box, the file left as
// it was. The boxes are listed from the program's own tables: the settings file's layout, the
// cabin file's lines, the station lists of the configuration window and the worksheet's lines.
// Each is filled three ways: two pastes of 3000 characters, a paste of a megabyte from the
// box's right-click menu, and 2100 double quotes (each written twice, so that the box's bound
// alone does not keep the line within the reader's).
#include "typed_entry_support.h"

#include "airports/airport_worksheet.h"
#include "core/case_items.h"
#include "core/outside_text.h"
#include "core/settingsfile.h"
#include "windows/airports/frmarptdb.h"
#include "windows/ui/paste.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

enum class Fill { TwoPastesOf3000, MenuPasteOfAMegabyte, Quotes2100 };

// The families of boxes, each saved together by one step of the pilot's.
enum class Family {
    TakeoffSettings,  // the takeoff window's boxes: File > Exit writes the settings file
    LandingSettings,
    EnrouteSettings,
    AirportSearch,    // the airport data window's search box: Search, then File > Exit
    Cabin,            // the weight-and-balance window's boxes: File > Exit writes the cabin file
    CabinDefinition,  // the configuration window's boxes: Save writes the cabin file
    Worksheet,        // the takeoff case's airport boxes: File > Save As writes a worksheet
};

struct Row {
    const char* name;
    Family family;
    Fill fill;
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

// A box of a family: where it is now (its window may be created anew), what a message names
// it by, and how the text it holds is found again after the step (at the next start, or in the
// worksheet opened into another case).
struct SavedBox {
    std::function<ui::TextBox&()> box;
    std::string naming;
    std::function<ui::TextBox&()> readBack;
};

std::string caseItemNaming(item::Id k, const char* window, int n)
{
    const item::Traits& t = item::traitsOf(k);
    return "\"" + std::string(*t.caption ? t.caption : t.faultLine) + "\" of " + window + " case " + std::to_string(n);
}

// The settings file's boxes of a window, from its layout: every line a window shows as a box.
std::vector<SavedBox> settingsBoxes(MainWindow window)
{
    std::vector<SavedBox> boxes;
    auto caseForm = [window]() -> cases::CaseForm& {
        if (window == MainWindow::Takeoff) return ui::form<Form1T>();
        return ui::form<Form1L>();
    };
    const char* windowName = window == MainWindow::Takeoff ? "takeoff" : "landing";
    for (const settings::Row& r : settings::layout()) {
        if (r.window != window || !r.place) continue;
        for (int i = 0; i < r.count; ++i) {
            SavedBox b;
            if (window == MainWindow::Enroute) {
                // Lines 155 to 157 are the first three boxes, line 160 the weight.
                if (r.kind != settings::Kind::NumberText) continue;
                const int k = r.first == 160 ? 4 : r.first - 154;
                b.box = [k]() -> ui::TextBox& { return ui::form<Form1E>().Text1(k); };
                const char* labels[] = {"Enroute Altitude", "OAT", "Altimeter Setting", "Weight"};
                b.naming = labels[k - 1];
            } else if (r.count == item::Count) {
                const int n = (r.first - (window == MainWindow::Takeoff ? 18 : 88)) / item::Count + 1;
                const item::Id k = item::fromNumber(i + 1);
                b.box = [caseForm, n, k]() -> ui::TextBox& { return caseForm().inputs(n)(k); };
                b.naming = caseItemNaming(k, windowName, n);
            } else if (r.kind == settings::Kind::BoxNumber) {
                const int n = (r.first - (window == MainWindow::Takeoff ? 72 : 139)) / 2;
                b.box = [caseForm, n]() -> ui::TextBox& { return caseForm().depthBox(n); };
                b.naming = std::string(window == MainWindow::Takeoff ? "contaminant depth" : "specific gravity") +
                           " box of " + windowName + " case " + std::to_string(n);
            } else if (r.kind == settings::Kind::Text && r.count == 3) {
                const int n = i + 1;
                b.box = [caseForm, n]() -> ui::TextBox& { return caseForm().TextInfo(n); };
                b.naming = std::string("airport line of ") + windowName + " case " + std::to_string(n);
            } else {
                continue;  // an option, a list or a tick
            }
            b.readBack = b.box;
            boxes.push_back(b);
        }
    }
    return boxes;
}

// The cabin file's boxes of the weight-and-balance window, in its line order.
std::vector<SavedBox> cabinBoxes()
{
    std::vector<SavedBox> boxes;
    auto add = [&boxes](std::function<ui::TextBox&()> box, std::string naming) {
        boxes.push_back({box, std::move(naming), box});
    };
    add([]() -> ui::TextBox& { return ui::form<Form1WB>().TextBOW; }, "B.O.W. box");
    add([]() -> ui::TextBox& { return ui::form<Form1WB>().TextBOWarm; }, "B.O.W. arm box");
    for (int i = 1; i <= MaxSeats; ++i)
        add([i]() -> ui::TextBox& { return ui::form<Form1WB>().TextSeat1(i); }, "weight box of seat station " + std::to_string(i));
    for (int j = 1; j <= MaxBaggs; ++j)
        add([j]() -> ui::TextBox& { return ui::form<Form1WB>().TextBagg1(j); },
            "weight box of baggage station " + std::to_string(j));
    add([]() -> ui::TextBox& { return ui::form<Form1WB>().TextFuel1; }, "\"Fuel - Ramp\"");
    add([]() -> ui::TextBox& { return ui::form<Form1WB>().TextFuel2; }, "\"Taxi Fuel Burned\"");
    add([]() -> ui::TextBox& { return ui::form<Form1WB>().TextFuel3; }, "\"Trip Fuel Burned\"");
    return boxes;
}

// The configuration window's boxes: the B.O.W., the counts and every station's name and arm.
// A name saved comes back as the weight-and-balance window's station label; the other boxes
// hold figures the window refuses by name when they are none.
std::vector<SavedBox> definitionBoxes()
{
    std::vector<SavedBox> boxes;
    auto config = []() -> FormWBconfig& { return ui::form<FormWBconfig>(); };
    boxes.push_back({[config]() -> ui::TextBox& { return config().TextBOW; }, "Check BOW!", nullptr});
    boxes.push_back({[config]() -> ui::TextBox& { return config().TextBOWarm; }, "Check BOW Arm!", nullptr});
    boxes.push_back({[config]() -> ui::TextBox& { return config().Text2; }, "Number of Seats", nullptr});
    boxes.push_back({[config]() -> ui::TextBox& { return config().Text1; }, "Number of Baggage Areas", nullptr});
    for (int i = 1; i <= MaxSeats; ++i) {
        boxes.push_back({[config, i]() -> ui::TextBox& { return config().NameSeat1(i); },
                         "name of seat station " + std::to_string(i), nullptr});
        boxes.push_back({[config, i]() -> ui::TextBox& { return config().TextSeat1(i); }, "Seat Arm #" + std::to_string(i),
                         nullptr});
    }
    for (int j = 1; j <= MaxBaggs; ++j) {
        boxes.push_back({[config, j]() -> ui::TextBox& { return config().NameBagg1(j); },
                         "name of baggage station " + std::to_string(j), nullptr});
        boxes.push_back({[config, j]() -> ui::TextBox& { return config().TextBagg1(j); },
                         "Baggage Arm #" + std::to_string(j), nullptr});
    }
    return boxes;
}

// The worksheet's boxes of takeoff case 1, in its line order; each is read back in case 2.
std::vector<SavedBox> worksheetBoxes()
{
    std::vector<SavedBox> boxes;
    boxes.push_back({[]() -> ui::TextBox& { return ui::form<Form1T>().TextInfo(1); }, "airport line",
                     []() -> ui::TextBox& { return ui::form<Form1T>().TextInfo(2); }});
    for (item::Id k : {item::FieldElev, item::RwyHeading, item::RwyLength, item::Stopway, item::Clearway, item::RwySlope,
                       item::SIDGradient, item::SIDAltitude, item::ObsHeight, item::ObsDist}) {
        const item::Traits& t = item::traitsOf(k);
        boxes.push_back({[k]() -> ui::TextBox& { return ui::form<Form1T>().inputs(1)(k); },
                         "\"" + std::string(*t.caption ? t.caption : t.faultLine) + "\"",
                         [k]() -> ui::TextBox& { return ui::form<Form1T>().inputs(2)(k); }});
    }
    return boxes;
}

// Whether `said` names `naming`, and not a longer name beginning with it ("seat station 1"
// is not "seat station 12").
bool names(const QString& said, const std::string& naming)
{
    const QString n = QString::fromStdString(naming);
    for (qsizetype at = said.indexOf(n); at >= 0; at = said.indexOf(n, at + 1)) {
        const qsizetype after = at + n.size();
        if (after >= said.size() || !said.at(after).isDigit()) return true;
    }
    return false;
}

void paste(QLineEdit* line, const QString& text, bool byMenu)
{
    QApplication::clipboard()->setText(text);
    if (byMenu) {
        const std::unique_ptr<QMenu> menu(static_cast<ui::PastingLineEdit*>(line)->contextMenu());
        for (QAction* a : menu->actions())
            if (a->objectName() == QLatin1String("paste")) a->trigger();
        return;
    }
    // As the desktop sends Ctrl+V: the key with the control character it types.
    QTest::sendKeyEvent(QTest::Click, line, Qt::Key_V, QString(QChar(0x16)), Qt::ControlModifier);
}

class SavedBoxBound : public TypedEntry, public ::testing::WithParamInterface<Row> {
protected:
    void TearDown() override
    {
        ui::resetProgramEnded();
        TypedEntry::TearDown();
    }

    static std::vector<SavedBox> boxesOf(Family f)
    {
        switch (f) {
        case Family::TakeoffSettings: return settingsBoxes(MainWindow::Takeoff);
        case Family::LandingSettings: return settingsBoxes(MainWindow::Landing);
        case Family::EnrouteSettings: return settingsBoxes(MainWindow::Enroute);
        case Family::AirportSearch: {
            auto box = []() -> ui::TextBox& { return ui::form<FrmArptDB>().Text1; };
            return {{box, "search box of the airport data window", box}};
        }
        case Family::Cabin: return cabinBoxes();
        case Family::CabinDefinition: return definitionBoxes();
        case Family::Worksheet: return worksheetBoxes();
        }
        return {};
    }

    // Started with every station of the cabin in use, the family's window shown.
    void open(Family f)
    {
        Cabin cabin;
        cabin.numSeats = MaxSeats;
        cabin.numBaggs = MaxBaggs;
        writeCabin(cabin);
        start();
        const char* inUse = f == Family::LandingSettings  ? "Landing"
                            : f == Family::EnrouteSettings ? "Enroute"
                            : f == Family::Cabin || f == Family::CabinDefinition ? "WB"
                                                                                 : "Takeoff";
        App().FormInUse = inUse;
        window(inUse).show();
        if (f == Family::CabinDefinition) ui::form<Form1WB>().mnuWBconfig.click();
        if (f == Family::AirportSearch) ui::form<Form1T>().mnuAirportsData.click();
    }

    std::filesystem::path worksheet() const { return folder / "strip.a3c"; }

    // The file the family's step writes, as it is now.
    std::string fileBytes(Family f) const
    {
        if (f == Family::Cabin || f == Family::CabinDefinition) return configBytes();
        if (f == Family::Worksheet) return ReadFileBytes(worksheet()).value_or("(none)");
        return settingsBytes();
    }

    // The step; true when it went through (the program ended, the window closed, the file saved).
    bool step(Family f)
    {
        desktop.dialogs.messages.clear();
        // Asked whether to end without saving: no, the pilot stays to mend the box.
        desktop.dialogs.answers = {ui::vbNo};
        switch (f) {
        case Family::TakeoffSettings: ui::form<Form1T>().mnuFileExit.click(); return ui::programEnded();
        case Family::LandingSettings: ui::form<Form1L>().mnuFileExit.click(); return ui::programEnded();
        case Family::EnrouteSettings: ui::form<Form1E>().MnuFileExit.click(); return ui::programEnded();
        case Family::AirportSearch:
            ui::form<FrmArptDB>().CmndFind.click();
            desktop.dialogs.messages.clear();
            ui::form<Form1T>().mnuFileExit.click();
            return ui::programEnded();
        case Family::Cabin: ui::form<Form1WB>().MnuFileExit.click(); return ui::programEnded();
        case Family::CabinDefinition:
            ui::form<FormWBconfig>().CommandDone.click();
            return !ui::formLoaded<FormWBconfig>();
        case Family::Worksheet:
            desktop.dialogs.fileNames = {QString::fromStdString(worksheet().string())};
            ui::form<Form1T>().mnuFileSave.click();
            return desktop.dialogs.messages.empty();
        }
        return false;
    }
};

TEST_P(SavedBoxBound, FileReadsBackWholeOrTheStepNamesTheBox)
{
    const Row& r = GetParam();
    open(r.family);
    const std::vector<SavedBox> boxes = boxesOf(r.family);
    ASSERT_FALSE(boxes.empty());

    const std::size_t bound = kMaxSavedTextChars;
    QString offered;
    switch (r.fill) {
    case Fill::TwoPastesOf3000: offered = QString(3000, QLatin1Char('7')); break;
    case Fill::MenuPasteOfAMegabyte: offered = QString(1 << 20, QLatin1Char('7')); break;
    case Fill::Quotes2100: offered = QString(2100, QLatin1Char('"')); break;
    }
    // What each box held before, and what it holds filled; a box the pilot cannot reach (one its
    // case does not use is disabled) takes nothing.
    std::vector<QString> before, filled;
    std::set<std::size_t> pending;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        ui::TextBox& box = boxes[i].box();
        before.push_back(box.text());
        auto* line = qobject_cast<QLineEdit*>(box.widget());
        ASSERT_NE(line, nullptr) << boxes[i].naming;
        if (box.enabled()) {
            box.setText(QString());
            paste(line, offered, r.fill == Fill::MenuPasteOfAMegabyte);
            if (r.fill == Fill::TwoPastesOf3000) paste(line, offered, false);
        }
        filled.push_back(box.text());
        if (!box.enabled()) {
            EXPECT_EQ(box.text(), before.back()) << boxes[i].naming;
            continue;
        }
        const std::size_t expected = r.fill == Fill::Quotes2100 ? 2100 : bound;
        EXPECT_EQ(static_cast<std::size_t>(box.text().size()), expected) << boxes[i].naming;
        EXPECT_EQ(static_cast<std::size_t>(line->text().size()), expected) << boxes[i].naming << ": the box shows it";
        pending.insert(i);
    }

    // The step, again after every refusal, the box it named put back as it was.
    const std::string fileBefore = fileBytes(r.family);
    std::set<std::size_t> refused;
    bool through = false;
    for (std::size_t tries = 0; tries <= boxes.size() && !through; ++tries) {
        through = step(r.family);
        if (through) break;
        ASSERT_FALSE(desktop.dialogs.messages.empty()) << "the step stopped without a word";
        const QString said = desktop.dialogs.messages.front().prompt;
        std::size_t named = boxes.size();
        for (std::size_t i : pending)
            if (names(said, boxes[i].naming)) named = i;
        ASSERT_LT(named, boxes.size()) << "no box filled is named: " << said.toStdString();
        EXPECT_EQ(fileBytes(r.family), fileBefore) << "the file is left as it was: " << boxes[named].naming;
        pending.erase(named);
        refused.insert(named);
        boxes[named].box().setText(before[named]);
    }
    ASSERT_TRUE(through) << "the step never went through";

    // The boxes that were not refused read back whole: at the next start, or in another case.
    if (r.family == Family::Worksheet) {
        App().ColumnNo = 2;
        App().ColumnIndex = 1;
        desktop.dialogs.fileNames = {QString::fromStdString(worksheet().string())};
        ui::form<Form1T>().mnuFileOpen.click();
    } else {
        ui::discardAllForms();
        ui::flushUnloadedForms();
        ui::resetProgramEnded();
        App() = AppState{};
        start();
        if (r.family == Family::AirportSearch) ui::form<Form1T>().mnuAirportsData.click();
    }
    for (std::size_t i : pending) {
        const std::string& n = boxes[i].naming;
        if (!boxes[i].readBack) {
            // The configuration window's figure boxes hold no figure now, which its Save
            // refuses by name; a station name comes back as the weight-and-balance window's
            // label of the station.
            ASSERT_NE(n.find("name of "), std::string::npos) << n << " was saved holding no figure";
            const bool seat = n.find("seat") != std::string::npos;
            const int k = std::stoi(n.substr(n.rfind(' ') + 1));
            Form1WB& w = ui::form<Form1WB>();
            EXPECT_EQ((seat ? w.LabelSeat1(k) : w.LabelBagg1(k)).caption(), filled[i]) << n;
            continue;
        }
        EXPECT_EQ(boxes[i].readBack().text(), filled[i]) << n;
    }
    // A file that reads back whole is one the reader takes at the next start: the start above
    // said nothing of it.
    for (const auto& m : desktop.dialogs.messages)
        EXPECT_EQ(m.prompt.indexOf(QStringLiteral("longer than")), -1) << m.prompt.toStdString();
}

const Row rows[] = {
    {"takeoff_two_pastes", Family::TakeoffSettings, Fill::TwoPastesOf3000},
    {"takeoff_menu_megabyte", Family::TakeoffSettings, Fill::MenuPasteOfAMegabyte},
    {"takeoff_quotes", Family::TakeoffSettings, Fill::Quotes2100},
    {"landing_two_pastes", Family::LandingSettings, Fill::TwoPastesOf3000},
    {"landing_menu_megabyte", Family::LandingSettings, Fill::MenuPasteOfAMegabyte},
    {"landing_quotes", Family::LandingSettings, Fill::Quotes2100},
    {"enroute_two_pastes", Family::EnrouteSettings, Fill::TwoPastesOf3000},
    {"enroute_menu_megabyte", Family::EnrouteSettings, Fill::MenuPasteOfAMegabyte},
    {"enroute_quotes", Family::EnrouteSettings, Fill::Quotes2100},
    {"airport_search_two_pastes", Family::AirportSearch, Fill::TwoPastesOf3000},
    {"airport_search_menu_megabyte", Family::AirportSearch, Fill::MenuPasteOfAMegabyte},
    {"airport_search_quotes", Family::AirportSearch, Fill::Quotes2100},
    {"cabin_two_pastes", Family::Cabin, Fill::TwoPastesOf3000},
    {"cabin_menu_megabyte", Family::Cabin, Fill::MenuPasteOfAMegabyte},
    {"cabin_quotes", Family::Cabin, Fill::Quotes2100},
    {"configuration_two_pastes", Family::CabinDefinition, Fill::TwoPastesOf3000},
    {"configuration_menu_megabyte", Family::CabinDefinition, Fill::MenuPasteOfAMegabyte},
    {"configuration_quotes", Family::CabinDefinition, Fill::Quotes2100},
    {"worksheet_two_pastes", Family::Worksheet, Fill::TwoPastesOf3000},
    {"worksheet_menu_megabyte", Family::Worksheet, Fill::MenuPasteOfAMegabyte},
    {"worksheet_quotes", Family::Worksheet, Fill::Quotes2100},
};

INSTANTIATE_TEST_SUITE_P(EveryBoxSaved, SavedBoxBound, ::testing::ValuesIn(rows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
