// An install replaces the runways the cases were written from: every case of both windows that
// holds an end of the edition replaced is filled again from the same end of the installed one,
// or, where that edition has no such end, its length becomes "unknown" so that Go asks for it.
#include "airport_window_support.h"
#include "edited_edition.h"

#include "core/storage/atomicfile.h"
#include "windows/airports/cddrives.h"
#include "windows/airports/frmdbupdate.h"

#include <QStringList>

namespace {

namespace fs = std::filesystem;

class RunwaysAfterAnInstall : public AirportWindowTest {
protected:
    void SetUp() override
    {
        AirportWindowTest::SetUp();
        airports::setCdDrives(&drives);
        const fs::path cd = folder / "cd";
        fs::create_directories(cd);
        // DSPL 05/23 longer and its end 23 displaced farther; 04/22 gone; KTST as it was.
        for (const auto& [name, bytes] : CdFiles(EditionWithDspl("6100", "4000"))) WriteFileAtomically(cd / name, bytes);
        drives.roots['D'] = cd;
    }
    void TearDown() override
    {
        airports::setCdDrives(nullptr);
        AirportWindowTest::TearDown();
    }

    // Case n of the window FormInUse names filled by a pick of the end at `position`, then Done.
    void pick(int n, const char* identifier, int position)
    {
        App().ColumnNo = n;
        FrmArptDB& w = search(QString::fromLatin1(identifier));
        w.Combo1.setListIndex(position);
        w.CmndDone.click();
        ui::flushUnloadedForms();
    }

    airports::FolderDrives drives;
};

struct CaseAfter {
    MainWindow window;
    int column;
    const char* length;
    const char* threshold;   // the case keeps (endThreshold)
    const char* end;         // the designator its card names
};

TEST_F(RunwaysAfterAnInstall, EveryCaseOfBothWindowsFollowsTheInstalledEdition)
{
    Form1T& t = ui::form<Form1T>();
    Form1L& l = ui::form<Form1L>();
    for (const char* window : {"Takeoff", "Landing"}) {
        App().FormInUse = window;
        pick(1, "KTST", 0);   // 09: the same in both editions
        pick(2, "DSPL", 1);   // 23: changed
        pick(3, "DSPL", 3);   // 22: gone
    }
    ASSERT_EQ(l.inputs(2)(item::RwyLength).text(), QStringLiteral("2232"));
    desktop.dialogs.messages.clear();

    FrmDbUpdate& d = ui::form<FrmDbUpdate>();
    d.show();
    d.CmndFromCD.click();

    QStringList said;
    for (const auto& m : desktop.dialogs.messages) said << m.prompt;
    ASSERT_TRUE(said.contains(
        "The runways of these cases are now as the installed airport database gives them:\r\n"
        "Takeoff Case 2: runway 23 of DSPL is filled again as the installed database gives it.\r\n"
        "Takeoff Case 3: the installed database has no runway 22 at DSPL: its length is unknown until it is entered.\r\n"
        "Landing Case 2: runway 23 of DSPL is filled again as the installed database gives it.\r\n"
        "Landing Case 3: the installed database has no runway 22 at DSPL: its length is unknown until it is entered."))
        << said.join("|").toStdString();
    EXPECT_TRUE(said.back().startsWith("Your Database has been updated!")) << said.join("|").toStdString();

    const CaseAfter expected[] = {
        {MainWindow::Takeoff, 1, "5000", "", "09"},
        {MainWindow::Takeoff, 2, "6100", "4000", "23"},
        {MainWindow::Takeoff, 3, "unknown", "unknown", ""},
        {MainWindow::Landing, 1, "5000", "", "09"},
        {MainWindow::Landing, 2, "2100", "4000", "23"},
        {MainWindow::Landing, 3, "unknown", "unknown", ""},
    };
    for (const CaseAfter& c : expected) {
        cases::CaseForm& f = c.window == MainWindow::Takeoff ? static_cast<cases::CaseForm&>(t)
                                                             : static_cast<cases::CaseForm&>(l);
        SCOPED_TRACE((c.window == MainWindow::Takeoff ? "takeoff case " : "landing case ") + std::to_string(c.column));
        EXPECT_EQ(f.inputs(c.column)(item::RwyLength).text(), c.length);
        EXPECT_EQ(f.endThreshold(c.column), c.threshold);
        EXPECT_EQ(f.pickedRunwayEnd(c.column), c.end);
        EXPECT_EQ(f.TextInfo(c.column).text(),
                  c.column == 1 ? "KTST - Test Field" : "DSPL - Displaced Threshold Field");
    }
    EXPECT_EQ(l.lengthNote(2)->caption(), QStringLiteral("DTHR\r\n4000 ft"));
    EXPECT_EQ(l.lengthNote(3)->caption(), QStringLiteral("DTHR\r\nunknown"));

    // Go asks for the length of the runway gone.
    l.goButton(3).click();
    EXPECT_TRUE(l.resultBoxA(3).text().startsWith("Please check the following:"));
    EXPECT_TRUE(l.resultBoxA(3).text().contains("Runway Length")) << l.resultBoxA(3).text().toStdString();

    // A takeoff case filled again hands the installed threshold on.
    App().FormInUse = "Landing";
    App().ColumnNo = 2;
    desktop.dialogs.answers = {ui::vbYes};
    l.CmndCopyTOdata2.click();
    EXPECT_EQ(l.inputs(2)(item::RwyLength).text(), QStringLiteral("2100"));
    EXPECT_EQ(l.pickedRunwayEnd(2), QStringLiteral("23"));
}

// A length typed over a takeoff pick is the pilot's, the threshold it hands on the end's: an
// install makes that threshold the installed end's, or unknown where the end is gone.
TEST_F(RunwaysAfterAnInstall, ATakeoffLengthTypedOverAPickHandsOnTheInstalledThreshold)
{
    Form1T& t = ui::form<Form1T>();
    Form1L& l = ui::form<Form1L>();
    App().FormInUse = "Takeoff";
    pick(2, "DSPL", 1);   // 23: its threshold changes
    pick(3, "DSPL", 3);   // 22: gone
    const QString before = t.endThreshold(2);
    t.inputs(2)(item::RwyLength).setText("5800");
    t.inputs(3)(item::RwyLength).setText("3000");
    ASSERT_EQ(t.endThreshold(2), before);
    desktop.dialogs.messages.clear();

    FrmDbUpdate& d = ui::form<FrmDbUpdate>();
    d.show();
    d.CmndFromCD.click();

    QStringList said;
    for (const auto& m : desktop.dialogs.messages) said << m.prompt;
    EXPECT_TRUE(said.join("|").contains(
        "Takeoff Case 2: runway 23 of DSPL, under the length typed, has the displaced threshold the installed "
        "database gives (4000 ft).\r\n"
        "Takeoff Case 3: the installed database has no runway 22 at DSPL: the displaced threshold under the length "
        "typed is unknown."))
        << said.join("|").toStdString();
    EXPECT_EQ(t.inputs(2)(item::RwyLength).text(), QStringLiteral("5800"));
    EXPECT_EQ(t.inputs(3)(item::RwyLength).text(), QStringLiteral("3000"));
    EXPECT_EQ(t.endThreshold(2), QStringLiteral("4000"));
    EXPECT_EQ(t.endThreshold(3), QStringLiteral("unknown"));

    App().FormInUse = "Landing";
    App().ColumnNo = 2;
    desktop.dialogs.answers = {ui::vbYes};
    l.CmndCopyTOdata2.click();
    EXPECT_EQ(l.inputs(2)(item::RwyLength).text(), QStringLiteral("1800"));
    EXPECT_EQ(l.lengthNote(2)->caption(), QStringLiteral("DTHR\r\n4000 ft"));
}

// A worksheet keeps no runway end, but its airport and figures may name one: opened in either
// window, the case holds the installed edition's runway, and its card names the end where exactly
// one end of the installed edition writes its figures; where that edition gives the end other
// figures or has none like it, the length is unknown, and the pilot is told which it is. Saved
// from case 2 of the takeoff window, opened in case 1.
struct OpenedAfter {
    const char* name;
    const char* identifier;
    int position;
    bool installed;        // the CD's edition installed between the save and the open
    MainWindow openedIn;   // case 1 of this window
    const char* length;
    const char* threshold;
    const char* end;       // the designator its card names
    const char* said;      // what the pilot is told, after the case's name
};
void PrintTo(const OpenedAfter& r, std::ostream* os) { *os << r.name; }

class WorksheetOpenedAfterAnInstall : public RunwaysAfterAnInstall,
                                      public ::testing::WithParamInterface<OpenedAfter> {};

TEST_P(WorksheetOpenedAfterAnInstall, HoldsTheInstalledRunwayOrAnUnknownLength)
{
    const OpenedAfter& r = GetParam();
    Form1T& t = ui::form<Form1T>();
    App().FormInUse = "Takeoff";
    pick(2, r.identifier, r.position);
    const QString worksheet = QString::fromStdString((folder / "runway.a3c").string());
    desktop.dialogs.fileNames = {worksheet};
    t.mnuFileSave.click();

    if (r.installed) {
        FrmDbUpdate& d = ui::form<FrmDbUpdate>();
        d.show();
        d.CmndFromCD.click();
        ui::flushUnloadedForms();
    }
    desktop.dialogs.messages.clear();

    cases::CaseForm& f = r.openedIn == MainWindow::Takeoff ? static_cast<cases::CaseForm&>(t)
                                                           : static_cast<cases::CaseForm&>(ui::form<Form1L>());
    App().FormInUse = r.openedIn == MainWindow::Takeoff ? "Takeoff" : "Landing";
    App().ColumnNo = 1;
    desktop.dialogs.fileNames = {worksheet};
    if (r.openedIn == MainWindow::Takeoff) t.mnuFileOpen.click();
    else ui::form<Form1L>().mnuFileOpen.click();
    EXPECT_EQ(f.inputs(1)(item::RwyLength).text(), r.length);
    EXPECT_EQ(f.endThreshold(1), r.threshold);
    EXPECT_EQ(f.shownRequest(1).runwayEnd, r.end);
    QStringList said;
    for (const auto& m : desktop.dialogs.messages) said << m.prompt;
    const QString expected =
        *r.said ? QStringLiteral("The runways of these cases are now as the installed airport database gives them:\r\n") +
                      (r.openedIn == MainWindow::Takeoff ? "Takeoff" : "Landing") + " Case 1: " + r.said
                : QString();
    EXPECT_EQ(said.join("|"), expected);
}

const OpenedAfter openedAfterRows[] = {
    {"takeoff_end_unchanged", "KTST", 0, true, MainWindow::Takeoff, "5000", "", "09", ""},
    {"landing_end_unchanged", "KTST", 0, true, MainWindow::Landing, "5000", "", "09", ""},
    {"takeoff_end_with_a_threshold", "DSPL", 1, false, MainWindow::Takeoff, "5972", "3740", "23", ""},
    {"landing_end_with_a_threshold", "DSPL", 1, false, MainWindow::Landing, "2232", "3740", "23", ""},
    // KDEN 16L and 16R write the same figures: the card names neither.
    {"takeoff_two_ends_alike", "KDEN", 4, false, MainWindow::Takeoff, "12000", "", "", ""},
    {"landing_two_ends_alike", "KDEN", 4, false, MainWindow::Landing, "12000", "", "", ""},
    {"takeoff_end_changed", "DSPL", 1, true, MainWindow::Takeoff, "unknown", "unknown", "",
     "the installed database gives runway 23 of DSPL with other figures than the case holds: its length is unknown "
     "until it is entered."},
    {"landing_end_changed", "DSPL", 1, true, MainWindow::Landing, "unknown", "unknown", "",
     "the installed database gives runway 23 of DSPL with other figures than the case holds: its length is unknown "
     "until it is entered."},
    {"landing_end_gone", "DSPL", 3, true, MainWindow::Landing, "unknown", "unknown", "",
     "no runway of DSPL in the installed database has the figures it holds: its length is unknown until it is "
     "entered."},
};

INSTANTIATE_TEST_SUITE_P(Worksheets, WorksheetOpenedAfterAnInstall, ::testing::ValuesIn(openedAfterRows),
                         [](const ::testing::TestParamInfo<OpenedAfter>& i) { return std::string(i.param.name); });


// Cancel in an airport window left open across an install puts back the end the case held when
// the window opened as the installed edition gives it, or, where that edition has no such end,
// an unknown length: never the runway of the edition replaced. Case 2 of the window named holds
// the DSPL end picked; the window shows KTST when the edition is installed.
struct CancelAfter {
    const char* name;
    MainWindow window;
    int position;
    const char* length;
    const char* threshold;
    const char* end;
};
void PrintTo(const CancelAfter& r, std::ostream* os) { *os << r.name; }

class CancelAfterAnInstall : public RunwaysAfterAnInstall, public ::testing::WithParamInterface<CancelAfter> {};

TEST_P(CancelAfterAnInstall, PutsBackTheInstalledEnd)
{
    const CancelAfter& r = GetParam();
    App().FormInUse = r.window == MainWindow::Takeoff ? "Takeoff" : "Landing";
    pick(2, "DSPL", r.position);
    search("KTST");
    FrmDbUpdate& d = ui::form<FrmDbUpdate>();
    d.show();
    d.CmndFromCD.click();
    ui::flushUnloadedForms();
    ui::form<FrmArptDB>().CmndCancel.click();
    ui::flushUnloadedForms();

    cases::CaseForm& f = r.window == MainWindow::Takeoff ? static_cast<cases::CaseForm&>(ui::form<Form1T>())
                                                         : static_cast<cases::CaseForm&>(ui::form<Form1L>());
    EXPECT_EQ(f.inputs(2)(item::RwyLength).text(), r.length);
    EXPECT_EQ(f.endThreshold(2), r.threshold);
    EXPECT_EQ(f.pickedRunwayEnd(2), r.end);
    EXPECT_EQ(f.TextInfo(2).text(), QStringLiteral("DSPL - Displaced Threshold Field"));
    if (QString(r.length) == QLatin1String("unknown")) {
        f.goButton(2).click();
        EXPECT_TRUE(f.resultBoxA(2).text().contains("Runway Length")) << f.resultBoxA(2).text().toStdString();
    }
}

const CancelAfter cancelAfterRows[] = {
    {"takeoff_end_changed", MainWindow::Takeoff, 1, "6100", "4000", "23"},
    {"takeoff_end_gone", MainWindow::Takeoff, 3, "unknown", "unknown", ""},
    {"landing_end_changed", MainWindow::Landing, 1, "2100", "4000", "23"},
    {"landing_end_gone", MainWindow::Landing, 3, "unknown", "unknown", ""},
};

INSTANTIATE_TEST_SUITE_P(Windows, CancelAfterAnInstall, ::testing::ValuesIn(cancelAfterRows),
                         [](const ::testing::TestParamInfo<CancelAfter>& i) { return std::string(i.param.name); });

// A runway figure typed over a pick takes the airport line off, and typed back puts it back; an
// install between the two makes that runway one of the edition replaced: the figure typed back
// brings back neither the line, nor the end, nor its threshold (a takeoff case hands on an
// unknown one). Case 2 holds DSPL 23 (takeoff 5972 ft, threshold 3740 ft; landing 2232 ft), the
// figure is typed one foot, degree or percent off (or the airport line typed over).
struct TypedBack {
    const char* name;
    MainWindow window;
    int item;                // typed one unit off, and back; 0: the airport line typed over, and back
    const char* threshold;   // the case keeps, the figure typed back
};
void PrintTo(const TypedBack& r, std::ostream* os) { *os << r.name; }

class TypedBackAfterAnInstall : public RunwaysAfterAnInstall, public ::testing::WithParamInterface<TypedBack> {};

TEST_P(TypedBackAfterAnInstall, BringsBackNothingOfTheEditionReplaced)
{
    const TypedBack& r = GetParam();
    App().FormInUse = r.window == MainWindow::Takeoff ? "Takeoff" : "Landing";
    pick(2, "DSPL", 1);
    cases::CaseForm& f = r.window == MainWindow::Takeoff ? static_cast<cases::CaseForm&>(ui::form<Form1T>())
                                                         : static_cast<cases::CaseForm&>(ui::form<Form1L>());
    ui::TextBox& box = r.item == 0 ? f.TextInfo(2) : f.inputs(2)(r.item);
    const QString written = box.text();
    box.setText(r.item == 0 ? QStringLiteral("DSPL") : QString::number(written.toDouble() + 1));
    if (r.item != 0) {
        ASSERT_EQ(f.TextInfo(2).text(), QString::fromLatin1(cases::AirportLinePrompt));
    }
    FrmDbUpdate& d = ui::form<FrmDbUpdate>();
    d.show();
    d.CmndFromCD.click();
    ui::flushUnloadedForms();
    box.setText(written);

    if (r.item != 0) {
        EXPECT_EQ(f.TextInfo(2).text(), QString::fromLatin1(cases::AirportLinePrompt));
    }
    EXPECT_EQ(f.pickedRunwayEnd(2), QString());
    EXPECT_EQ(f.endThreshold(2), r.threshold);
    if (ui::Label* note = f.lengthNote(2)) {
        EXPECT_EQ(note->caption(), QString());
    }
    if (r.window == MainWindow::Takeoff) {
        // The landing case a transfer fills has no length beyond a threshold not known.
        Form1L& l = ui::form<Form1L>();
        App().FormInUse = "Landing";
        App().ColumnNo = 2;
        desktop.dialogs.answers = {ui::vbYes};
        l.CmndCopyTOdata2.click();
        EXPECT_EQ(l.inputs(2)(item::RwyLength).text(), QStringLiteral("unknown"));
    }
}

const TypedBack typedBackRows[] = {
    {"takeoff_heading", MainWindow::Takeoff, item::RwyHeading, "unknown"},
    {"takeoff_elevation", MainWindow::Takeoff, item::FieldElev, "unknown"},
    {"takeoff_slope", MainWindow::Takeoff, item::RwySlope, "unknown"},
    {"takeoff_airport_line", MainWindow::Takeoff, 0, "unknown"},
    {"landing_length", MainWindow::Landing, item::RwyLength, ""},
    {"landing_heading", MainWindow::Landing, item::RwyHeading, ""},
};

INSTANTIATE_TEST_SUITE_P(Figures, TypedBackAfterAnInstall, ::testing::ValuesIn(typedBackRows),
                         [](const ::testing::TestParamInfo<TypedBack>& i) { return std::string(i.param.name); });

}  // namespace
