// The settings file between the file, the shared state and the windows.
#include "programfolder.h"
#include "edited_edition.h"

#include "airports/airport_worksheet.h"
#include "core/storage/atomicfile.h"
#include "core/numbers.h"
#include "core/settingsfile.h"
#include "windows/weightbalance/form1wb.h"
#include "windows/airports/frmarptdb.h"
#include "windows/app/application.h"
#include "windows/cases/casewindows.h"
#include "windows/enroute/form1e.h"
#include "windows/landing/form1l.h"
#include "windows/startup/formlicence.h"
#include "windows/startup/formsplash.h"
#include "windows/takeoff/form1t.h"
#include "windows/ui/geometry.h"
#include "windows/ui/navigator.h"
#include "tests/support/enroute_texts.h"
#include "tests/support/faulty_files.h"

#include <QStringList>

#include <array>
#include <sys/stat.h>

namespace {

class Settings : public ProgramFolder {
protected:
    // Start-up without showing a first window: the fixed values, then the file.
    void start()
    {
        Main(folder.string());
        ASSERT_FALSE(ui::programEnded()) << lastMessage().toStdString();
    }
    // The program closed as at an exit, with fresh state: the next start() reads the file again.
    void closeProgram()
    {
        ui::discardAllForms();
        ui::resetProgramEnded();
        ui::flushUnloadedForms();
        App() = AppState{};
    }
    QString lastMessage() const
    {
        return desktop.dialogs.messages.empty() ? QString() : desktop.dialogs.messages.back().prompt;
    }
    // Lines 146 and 147 carry the station counts of the cabin in use and are never read back;
    // a save writes those of the shipped passenger cabin: ten seats, three baggage areas.
    void countsOfTheShippedCabin()
    {
        setLine(146, "10");
        setLine(147, "3");
    }
};

// A file with a value of its own on every line that is read back: what a save after a load
// must reproduce byte for byte.
void writeVariedFile(Settings& t)
{
    const std::vector<std::pair<int, std::string>> lines = {
        {2, "#FALSE#"}, {3, "2"}, {4, "\"Landing\""}, {5, "#TRUE#"}, {6, "12"}, {7, "1"},
        {8, "255"}, {9, "16777215"}, {10, "-2147483643"}, {11, "16711680"}, {12, "8421504"}, {13, "1"},
        {18, "\"1250\""}, {20, "\"5900\""}, {24, "\"29.92\""}, {25, "\"-5\""}, {32, "\"14500\""},
        {33, "\"Say \"\"hi\"\" there\""}, {62, "\"12000\""},
        {63, "2"}, {64, "1"}, {65, "2"}, {66, "1"}, {67, "0"}, {68, "1"}, {70, "1"}, {71, "0"}, {72, "1"},
        {73, "3"}, {74, "0.25"}, {75, "6"}, {76, "0.125"}, {77, "1"}, {78, "0.5"},
        {79, "1"}, {80, "0"}, {81, "1"}, {82, "1"}, {83, "0"}, {84, "0"}, {85, "1"}, {86, "1"}, {87, "1"},
        {88, "\"320\""}, {102, "\"13000\""}, {132, "\"x\""},
        {133, "2"}, {134, "1"}, {135, "2"}, {137, "2"}, {138, "1"}, {139, "0"},
        {140, "3"}, {141, "0.6"}, {142, "5"}, {143, "0"}, {144, "0"}, {145, "1.25"},
        {148, "6.9"}, {149, "\"EGLL London, Heathrow\""}, {154, "\"\""},
        {155, "\"15000\""}, {156, "\"-12.5\""}, {157, "\"1013\""}, {158, "1"}, {159, "\"LKPR\""},
        {160, "\"14200\""}, {161, "\"Config1\""}, {162, "#FALSE#"},
    };
    for (const auto& [n, v] : lines) t.setLine(n, v);
}

TEST_F(Settings, SaveLoadSaveGivesTheSameBytes)
{
    start();
    SaveSettings();
    const std::string first = settingsBytes();
    LoadSettings();
    SaveSettings();
    EXPECT_EQ(settingsBytes(), first);
}

TEST_F(Settings, EveryValueReadBackIsWrittenBackUnchanged)
{
    writeVariedFile(*this);
    countsOfTheShippedCabin();
    const std::string file = settingsBytes();
    start();
    SaveSettings();
    EXPECT_EQ(settingsBytes(), file);
}

// Files that a load followed by a save gives back byte for byte: the shipped file, and files
// that put the less common values of the layout on their lines (lines replaced in the shipped
// file).
struct RoundTripFile {
    const char* name;
    std::vector<std::pair<int, std::string>> lines;
};

void PrintTo(const RoundTripFile& f, std::ostream* os) { *os << f.name; }

class SettingsRoundTrip : public Settings, public ::testing::WithParamInterface<RoundTripFile> {};

TEST_P(SettingsRoundTrip, LoadThenSaveGivesTheSameBytes)
{
    for (const auto& [n, v] : GetParam().lines) setLine(n, v);
    countsOfTheShippedCabin();
    const std::string file = settingsBytes();
    start();
    SaveSettings();
    EXPECT_EQ(settingsBytes(), file);
}

const RoundTripFile roundTripFiles[] = {
    {"shipped_file", {}},
    {"boxes_that_hold_no_number",
     {{2, "#FALSE#"}, {20, "\"5,900\""}, {74, "\"0,4\""}, {76, "\"\""}, {78, "\"0.5in\""},
      {141, "\"0 6\""}, {145, "\"\""}, {155, "\"1:5\""}, {156, "\"\""}, {157, "\"29,92\""}, {160, "\"10 000\""}}},
    {"the_last_list_entries_and_options",
     {{3, "3"}, {63, "2"}, {64, "2"}, {65, "2"}, {66, "1"}, {67, "1"}, {68, "1"}, {70, "1"}, {71, "1"}, {72, "1"},
      {73, "6"}, {75, "6"}, {77, "6"}, {79, "0"}, {80, "0"}, {81, "0"}, {82, "0"}, {85, "0"}, {87, "0"},
      {133, "2"}, {134, "2"}, {135, "2"}, {137, "2"}, {138, "1"}, {139, "2"}, {140, "6"}, {142, "3"}, {143, "1.2"},
      {144, "6"}, {158, "1"}, {162, "#FALSE#"}}},
    {"texts_with_quotes_and_western_european_letters",
     {{4, "\"Enroute\""}, {18, "\"Say \"\"hi\"\"\""}, {62, "\"\"\"\""}, {100, "\"-5 \xBA" "C\""},
      {149, "\"EKCH K\xF8" "benhavn, Kastrup\""}, {153, "\"LEMD Madrid-Barajas \"\"T4\"\"\""},
      {159, "\"Z\xFC" "rich\""}, {148, "7.1"}}},
};

INSTANTIATE_TEST_SUITE_P(Files, SettingsRoundTrip, ::testing::ValuesIn(roundTripFiles),
                         [](const ::testing::TestParamInfo<RoundTripFile>& i) { return std::string(i.param.name); });

TEST_F(Settings, LoadFillsTheWindowsAndTheSharedState)
{
    writeVariedFile(*this);
    start();
    const AppState& s = App();
    Form1T& t = ui::form<Form1T>();
    Form1L& l = ui::form<Form1L>();
    Form1E& e = ui::form<Form1E>();
    EXPECT_EQ(t.Text1(1).text(), "1250");
    EXPECT_EQ(t.Text2(1).text(), "Say \"hi\" there");
    EXPECT_EQ(t.Text1(2).text(), "");
    EXPECT_TRUE(t.OptionFlaps2.value());
    EXPECT_TRUE(t.Option2Flaps1.value());
    EXPECT_TRUE(t.OptionEAI2.value());
    EXPECT_TRUE(t.Option2Bld1.value());
    EXPECT_EQ(s.TOBleed[1], 1);
    EXPECT_EQ(t.Combo2.listIndex(), 6);
    EXPECT_EQ(s.TORwyCond[2], 6);
    EXPECT_EQ(t.TextDepth1.text(), "0.25");
    EXPECT_EQ(t.CheckWeight(3).value(), 1);
    EXPECT_EQ(t.CheckObs2.value(), 1);
    EXPECT_TRUE(l.Option1Vref10.value());
    EXPECT_TRUE(l.OptionEAI3.value());
    EXPECT_TRUE(l.Option2EAI2.value());
    EXPECT_EQ(l.Combo1.listIndex(), 3);
    EXPECT_EQ(l.TextDepth3.text(), "1.25");
    EXPECT_EQ(t.TextInfo(1).text(), "EGLL London, Heathrow");
    EXPECT_DOUBLE_EQ(s.EnrouteOAT, -12.5);
    EXPECT_EQ(e.Text1(2).text(), "-12.5");
    EXPECT_TRUE(e.OptionEAI2.value());
    EXPECT_EQ(e.Text1(4).text(), "14200");
    EXPECT_DOUBLE_EQ(s.FuelDensity, 6.9);
    EXPECT_EQ(s.AirportSearchText, "LKPR");
    EXPECT_EQ(s.ColumnBackColor[2], -2147483643);
    EXPECT_EQ(s.ColumnIndex, 1);
    EXPECT_TRUE(s.NightView);
    EXPECT_EQ(s.SchemeFont, 12);
}

struct TermsShownDisplay {
    const char* name;
    const char* scheme;
    const char* back;
    const char* fore;
    int schemeAfter;
    std::int32_t backAfter, foreAfter;
};

void PrintTo(const TermsShownDisplay& r, std::ostream* os) { *os << r.name; }

class TermsShown : public Settings, public ::testing::WithParamInterface<TermsShownDisplay> {};

// While the terms of use are shown at each start, the scheme and colours the pilot saved are
// the ones in force and written back; only a line holding none the windows can show takes the
// start-up value.
TEST_P(TermsShown, SavedDisplayLinesStandAndUnreadableOnesTakeTheStartUpValues)
{
    const TermsShownDisplay& r = GetParam();
    setLine(6, r.scheme);
    setLine(8, r.back);
    setLine(9, r.fore);
    start();
    EXPECT_TRUE(App().ShowAgreement);
    EXPECT_EQ(App().SchemeFont, r.schemeAfter);
    EXPECT_EQ(App().ColumnBackColor[1], r.backAfter);
    EXPECT_EQ(App().ColumnForeColor[1], r.foreAfter);
    SaveSettings();
    const settings::Values v = settings::parse(settingsBytes(), "f");
    EXPECT_EQ(v[6].text, std::to_string(r.schemeAfter));
    EXPECT_EQ(v[8].text, std::to_string(r.backAfter));
    EXPECT_EQ(v[9].text, std::to_string(r.foreAfter));
}

INSTANTIATE_TEST_SUITE_P(
    Settings, TermsShown,
    ::testing::Values(TermsShownDisplay{"saved_large_and_colours_stand", "3", "255", "16777215", 3, 255, 16777215},
                      TermsShownDisplay{"no_scheme_takes_original_bold", "7", "255", "0", 10, 255, 0},
                      TermsShownDisplay{"colours_the_windows_cannot_draw_take_the_start_up_colours", "13", "-1",
                                        "\"x\"", 13, 0xB3C8C5, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// With the terms shown at each start: Large and a light-blue case 1 saved, then switches,
// paging and a restart keep them in the state, the windows and the next save.
TEST_F(Settings, WhileTermsAreShownTheSavedSchemeAndColoursSurviveSwitchPageAndRestart)
{
    constexpr std::int32_t lightBlue = 0xFFE0C0;
    start();
    ASSERT_TRUE(App().ShowAgreement);
    App().SchemeFont = scheme::Large;
    App().ColumnBackColor[1] = lightBlue;
    App().FormInUse = "Takeoff";
    SaveSettings();
    auto expectKept = [&](const char* after) {
        SCOPED_TRACE(after);
        EXPECT_EQ(App().SchemeFont, scheme::Large);
        EXPECT_EQ(App().ColumnBackColor[1], lightBlue);
        EXPECT_EQ(ui::form<Form1T>().Frame0.backColor(), lightBlue);
        EXPECT_EQ(ui::form<Form1L>().Frame0.backColor(), lightBlue);
    };
    ui::navigator().switchTo(MainWindow::Takeoff, MainWindow::Landing);
    expectKept("switch to landing");
    ui::navigator().switchTo(MainWindow::Landing, MainWindow::Takeoff);
    expectKept("switch back to takeoff");
    ui::form<Form1T>().Command2.click();
    ui::form<Form1T>().Command3.click();
    expectKept("paging");
    SaveSettings();
    const settings::Values v = settings::parse(settingsBytes(), "f");
    EXPECT_EQ(v[6].text, "3");
    EXPECT_EQ(v[8].text, std::to_string(lightBlue));

    ui::discardAllForms();
    ui::flushUnloadedForms();
    App() = AppState{};
    start();
    expectKept("restart");
}

TEST_F(Settings, BooleanLinesFiveAndLastGiveNightViewAndSidUnit)
{
    setLine(5, "#TRUE#");
    setLine(162, "#FALSE#");
    start();
    EXPECT_TRUE(App().NightView);
    EXPECT_FALSE(App().SIDGradientPercent);
    Form1T& t = ui::form<Form1T>();
    EXPECT_EQ(t.Label2(11).caption(), "Reqired SID Gradient (ft/Nm)");
    EXPECT_TRUE(t.mnuOptionsSIDftnm.checked());
    EXPECT_FALSE(t.mnuOptionsSIDperc.checked());
}

TEST_F(Settings, NeitherOptionSelectedKeepsTheStoredCode)
{
    setLine(63, "2");
    setLine(133, "2");
    start();
    Form1T& t = ui::form<Form1T>();
    t.OptionFlaps1.setValue(false);
    t.OptionFlaps2.setValue(false);
    Form1L& l = ui::form<Form1L>();
    l.Option1Vref.setValue(false);
    l.Option1Vref10.setValue(false);
    SaveSettings();
    const settings::Values v = settings::parse(settingsBytes(), "f");
    EXPECT_EQ(v[63].integer(), 2);
    EXPECT_EQ(v[133].integer(), 2);
}

TEST_F(Settings, ShownCaseIsWrittenFromTheColumnIndex)
{
    setLine(3, "2");
    start();
    EXPECT_EQ(App().ColumnIndex, 1);
    App().ColumnIndex = 2;
    SaveSettings();
    EXPECT_EQ(settings::parse(settingsBytes(), "f")[3].integer(), 3);
}

// An enroute box comes back from the settings file exactly as it was typed, so a text that
// is not one number is refused again after a restart rather than shown as its leading digits
// ("1:5" as 1, which passes); its variable keeps the number it held.
struct EnrouteTextRow {
    const char* name;
    int box;
    const char* typed;
};

void PrintTo(const EnrouteTextRow& r, std::ostream* os) { *os << r.name; }

class EnrouteTextsAfterRestart : public Settings, public ::testing::WithParamInterface<EnrouteTextRow> {};

TEST_P(EnrouteTextsAfterRestart, ComeBackAsTypedAndStayRefused)
{
    const EnrouteTextRow& r = GetParam();
    start();
    AppState& s = App();
    const std::array<double*, 5> variable{nullptr, &s.EnrouteAltitude, &s.EnrouteOAT, &s.EnrouteAltimeter,
                                          &s.EnrouteWeight};
    const std::array<const char*, 5> fault{"", "Altitude", "Outside Air Temperature", "Altimeter Setting",
                                           "Aircraft Weight (9000 lb to 12500 lb)"};
    const char* valid[] = {"", "8000", "5", "29.92", "10000"};
    Form1E& e = ui::form<Form1E>();
    for (int k = 1; k <= 4; ++k) e.Text1(k).setText(valid[k]);
    e.CommandGo1.click();
    ASSERT_EQ(*variable[r.box], Val(valid[r.box]));
    e.Text1(r.box).setText(r.typed);
    SaveSettings();

    // A restart: the window closed, fresh state, the file read again.
    e.unload();
    ui::resetProgramEnded();
    ui::flushUnloadedForms();
    App() = AppState{};
    start();
    Form1E& after = ui::form<Form1E>();
    EXPECT_EQ(after.Text1(r.box).text(), QString::fromLatin1(r.typed));
    EXPECT_EQ(*variable[r.box], 0) << "no number is taken from the text";
    for (int k = 1; k <= 4; ++k) {
        if (k == r.box) continue;
        EXPECT_EQ(after.Text1(k).text(), QString::fromLatin1(valid[k]));
    }
    after.CommandGo1.click();
    EXPECT_EQ(after.TextOutputA.text().toStdString(), "Please check the following:\r\n" + std::string(fault[r.box]) + "\r\n");
}

const EnrouteTextRow enrouteTextRows[] = {
    {"altitude_with_a_colon", 1, "1:5"},
    {"altitude_left_empty", 1, ""},
    {"temperature_with_a_decimal_comma", 2, "0,4"},
    {"altimeter_with_a_blank_inside", 3, "29 92"},
    {"altimeter_with_a_decimal_comma", 3, "29,92"},
    {"weight_with_a_colon", 4, "2:000"},
    {"weight_with_a_blank_inside", 4, "10 000"},
};

INSTANTIATE_TEST_SUITE_P(Boxes, EnrouteTextsAfterRestart, ::testing::ValuesIn(enrouteTextRows),
                         [](const ::testing::TestParamInfo<EnrouteTextRow>& i) { return std::string(i.param.name); });

// Whatever an enroute box holds, typed or pasted past the key filter, is saved by File > Exit
// so that the program starts again from it, shows it as it was and refuses it at Go when it is
// no number: a file the program wrote never keeps it from starting.
class EnrouteBoxesAtExit : public Settings, public ::testing::WithParamInterface<EnrouteText> {};

TEST_P(EnrouteBoxesAtExit, AreSavedAndTheProgramStartsFromThem)
{
    const QString typed = QString::fromStdString(GetParam().text());
    start();
    App().FormInUse = "Enroute";
    Form1E& e = ui::form<Form1E>();
    e.show();
    for (int k = 1; k <= 4; ++k) e.Text1(k).setText(typed);
    desktop.dialogs.messages.clear();
    e.MnuFileExit.action()->trigger();
    ASSERT_TRUE(ui::programEnded());
    EXPECT_TRUE(desktop.dialogs.messages.empty()) << lastMessage().toStdString();

    ui::resetProgramEnded();
    ui::flushUnloadedForms();
    App() = AppState{};
    start();
    Form1E& after = ui::form<Form1E>();
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(after.Text1(k).text(), typed) << "box " << k;
    if (IsOneNumber(typed.toStdString())) return;
    after.CommandGo1.click();
    EXPECT_TRUE(after.TextOutputA.text().startsWith("Please check the following:\r\nAltitude\r\n"))
        << after.TextOutputA.text().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Boxes, EnrouteBoxesAtExit, ::testing::ValuesIn(kHardEnrouteTexts),
                         [](const ::testing::TestParamInfo<EnrouteText>& i) { return std::string(i.param.name); });

// The takeoff depth and landing specific-gravity boxes keep a text that is not one number
// across a save and load (every window switch): it is neither replaced by the number stored
// before it nor read by its leading digits.
struct DepthBoxRow {
    const char* name;
    bool takeoff;
    int column;
    const char* typed;
    double stored = 0.3;  // what the box leaves stored: the number before it, or 0 for an empty takeoff box
};

void PrintTo(const DepthBoxRow& r, std::ostream* os) { *os << r.name; }

class DepthBoxesAfterReload : public Settings, public ::testing::WithParamInterface<DepthBoxRow> {};

TEST_P(DepthBoxesAfterReload, KeepTheirTextAndTheStoredNumber)
{
    const DepthBoxRow& r = GetParam();
    start();
    AppState& s = App();
    Form1T& t = ui::form<Form1T>();
    Form1L& l = ui::form<Form1L>();
    ui::TextBox& box = r.takeoff ? (r.column == 1 ? t.TextDepth1 : r.column == 2 ? t.TextDepth2 : t.TextDepth3)
                                 : (r.column == 1 ? l.TextDepth1 : r.column == 2 ? l.TextDepth2 : l.TextDepth3);
    double& stored = (r.takeoff ? s.TODepth : s.LandSpGravity)[r.column];
    box.setText("0.3");
    ASSERT_EQ(stored, 0.3);
    box.setText(r.typed);
    SaveSettings();
    LoadSettings();
    EXPECT_EQ(box.text(), QString::fromLatin1(r.typed));
    EXPECT_EQ(stored, r.stored);
    // A number still travels as a number.
    box.setText("0.35");
    SaveSettings();
    LoadSettings();
    EXPECT_EQ(box.text(), "0.35");
    EXPECT_EQ(stored, 0.35);
}

const DepthBoxRow depthBoxRows[] = {
    {"takeoff_depth_with_a_decimal_comma", true, 1, "0,4"},
    {"takeoff_depth_with_a_blank_inside", true, 2, "0 4"},
    {"takeoff_depth_left_empty_reads_0", true, 3, "", 0},
    {"landing_gravity_with_a_decimal_comma", false, 1, "0,6"},
    {"landing_gravity_with_its_unit", false, 3, "0.6sg"},
};

INSTANTIATE_TEST_SUITE_P(Boxes, DepthBoxesAfterReload, ::testing::ValuesIn(depthBoxRows),
                         [](const ::testing::TestParamInfo<DepthBoxRow>& i) { return std::string(i.param.name); });

TEST_F(Settings, EnrouteNumbersComeBackAsTyped)
{
    start();
    Form1E& e = ui::form<Form1E>();
    const char* typed[] = {"", "8000.0", "-5", "2992", " 10000"};
    for (int k = 1; k <= 4; ++k) e.Text1(k).setText(typed[k]);
    SaveSettings();
    LoadSettings();
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(ui::form<Form1E>().Text1(k).text(), typed[k]);
    EXPECT_EQ(App().EnrouteAltitude, 8000);
    EXPECT_EQ(App().EnrouteOAT, -5);
    EXPECT_EQ(App().EnrouteAltimeter, 2992);
    EXPECT_EQ(App().EnrouteWeight, 10000);
}

TEST_F(Settings, RunwayConditionOutsideTheListIsRefusedBeforeAnythingChanges)
{
    start();
    ui::form<Form1T>().Text1(1).setText("777");
    setLine(18, "\"1500\"");
    setLine(144, "9");
    const std::string before = settingsBytes();
    try {
        LoadSettings();
        FAIL() << "accepted";
    } catch (const settings::Error& e) {
        EXPECT_EQ(e.line(), 144);
    }
    EXPECT_EQ(ui::form<Form1T>().Text1(1).text(), "777");
    EXPECT_EQ(settingsBytes(), before);
}

TEST_F(Settings, FailedSaveLeavesTheOldFile)
{
    start();
    const std::string before = settingsBytes();
    ui::form<Form1T>().Text1(1).setText("999");
    Faults().setDiskSpace(100);  // the disk fills up while the file is written
    EXPECT_THROW(SaveSettings(), FileWriteError);
    EXPECT_EQ(settingsBytes(), before);
}

struct BrokenStart {
    const char* name;
    int line;        // 0: the file is missing, -1 cut in half, -2 unreadable, -3 a pipe,
                     // -4 a line past the last, -5 ten megabytes past the last line
    const char* value;
    const char* expectedInMessage;
    // What the message tells the pilot to do about it.
    const char* recovery = "replace it with the Pendo51p.ini of the data folder of the program's sources (the "
                           "entries and display choices saved in this one are then lost).";
};

void PrintTo(const BrokenStart& c, std::ostream* os) { *os << c.name; }

class StartWithBrokenFile : public Settings, public ::testing::WithParamInterface<BrokenStart> {};

TEST_P(StartWithBrokenFile, EndsWithAMessageNamingFileAndLineAndWritesNothing)
{
    const auto& c = GetParam();
    if (c.line == 0) std::filesystem::remove(settingsPath());
    else if (c.line == -3) {
        // A pipe nobody writes to: opening it to read would wait for good.
        std::filesystem::remove(settingsPath());
        ASSERT_EQ(::mkfifo(settingsPath().c_str(), 0600), 0);
    } else if (c.line == -2) {
        // Reading /proc/self/mem from its start fails as a failing disk does.
        std::filesystem::remove(settingsPath());
        std::filesystem::create_symlink("/proc/self/mem", settingsPath());
    } else if (c.line == -4) {
        WriteFileAtomically(settingsPath(), settingsBytes() + c.value + "\r\n");
    } else if (c.line == -5) {
        WriteFileAtomically(settingsPath(), settingsBytes() + std::string(10 << 20, '\x1A'));
    } else if (c.line < 0) {
        std::string bytes = settingsBytes();
        WriteFileAtomically(settingsPath(), bytes.substr(0, bytes.size() / 2));
    } else setLine(c.line, c.value);
    const bool existed = std::filesystem::exists(settingsPath());
    const std::string before = settingsBytes();

    Main(folder.string());

    EXPECT_TRUE(ui::programEnded());
    ASSERT_EQ(desktop.dialogs.messages.size(), 1u);
    const QString msg = desktop.dialogs.messages.front().prompt;
    EXPECT_TRUE(msg.contains(QString::fromStdString(settingsPath().string()))) << msg.toStdString();
    EXPECT_TRUE(msg.contains(c.expectedInMessage)) << msg.toStdString();
    EXPECT_TRUE(msg.contains(c.recovery)) << msg.toStdString();
    EXPECT_FALSE(ui::formLoaded<Form1T>());
    EXPECT_FALSE(ui::formLoaded<FormSplash>());
    EXPECT_FALSE(ui::formLoaded<FormLicence>());
    EXPECT_EQ(std::filesystem::exists(settingsPath()), existed);
    EXPECT_EQ(settingsBytes(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, StartWithBrokenFile,
    ::testing::Values(BrokenStart{"missing_file", 0, "", "missing",
                                  // Nothing is there to lose, and the program folder keeps no copy.
                                  "To start the program, copy the Pendo51p.ini of the data folder of the program's "
                                  "sources into the program folder (a build of the program puts it there when the "
                                  "folder has none)."},
                      BrokenStart{"short_file", -1, "", "ends before line"},
                      BrokenStart{"corrupt_boolean", 5, "maybe", "line 5", "correct line 5 of Pendo51p.ini"},
                      BrokenStart{"corrupt_depth", 76, "1,5", "line 76"},
                      BrokenStart{"read_error", -2, "", "cannot be read"},
                      // What stands there is no settings file: it holds no entries to keep.
                      BrokenStart{"named_pipe", -3, "", "cannot be read",
                                  "To start the program, move what stands under the name Pendo51p.ini out of the "
                                  "program folder (it is no settings file), and copy the Pendo51p.ini of the data "
                                  "folder of the program's sources into the program folder."},
                      BrokenStart{"case_outside_the_three", 3, "32767", "line 3: \"32767\" is not a case (1 to 3)",
                                  "correct line 3 of Pendo51p.ini in the program folder with a text editor, or "
                                  "replace it with the Pendo51p.ini of the data folder of the program's sources"},
                      BrokenStart{"flaps_option_outside_the_group", 63, "7", "line 63: \"7\" is not an option (1 or 2)"},
                      BrokenStart{"depth_beyond_the_double_range", 74, "1E999", "line 74"},
                      BrokenStart{"configuration_naming_no_cabin", 161, "\"Config9\"",
                                  "line 161: \"\"Config9\"\" is not a cabin configuration (\"Config1\" to \"Config4\")"},
                      BrokenStart{"a_line_past_the_last", -4, "\"extra\"",
                                  "line 163: \"\"extra\"\" lies past the last line (162); the file must end there."},
                      BrokenStart{"ten_megabytes_past_the_last_line", -5, "", "line 163: \"\\x1A\\x1A"},
                      BrokenStart{"text_after_a_closing_quote", 69, "\"Bleeds:\"x", "line 69: \"\"Bleeds:\"x\""},
                      BrokenStart{"fraction_in_a_whole_number_line", 79, "0.6",
                                  "line 79: \"0.6\" is not a whole number."}),
    [](const auto& info) { return std::string(info.param.name); });

// Empty lines after the last line, or the byte-order mark an editor saving as UTF-8 puts in
// front, hold nothing a save would lose: the file is read (its texts then as UTF-8), and the
// next save writes it without them.
TEST_F(Settings, EmptyLinesAfterTheLastAndAByteOrderMarkAreReadAndNotWrittenBack)
{
    countsOfTheShippedCabin();
    setLine(159, "\"Z\xFCrich\"");
    const std::string plain = settingsBytes();
    std::string utf8 = plain;
    utf8.replace(utf8.find("Z\xFCrich"), 6, "Z\xC3\xBCrich");
    const std::pair<const char*, std::string> rows[] = {{"empty lines after the last", plain + "\r\n\r\n \r\n"},
                                                        {"UTF-8 mark", "\xEF\xBB\xBF" + utf8}};
    for (const auto& [name, bytes] : rows) {
        SCOPED_TRACE(name);
        WriteFileAtomically(settingsPath(), bytes);
        start();
        EXPECT_EQ(App().AirportSearchText, "Z\xC3\xBCrich");
        SaveSettings();
        EXPECT_EQ(settingsBytes(), plain);
        ui::discardAllForms();
        ui::flushUnloadedForms();
        App() = AppState{};
    }
}

TEST_F(Settings, ConfigurationShowsInEveryWindowAndResetsTheResults)
{
    start();
    ui::form<Form1T>().TextOutputA2.setText("TAKEOFF - 2 ... results");
    App().ConfigName = "Config2";
    ApplyConfig(KeptResults::TakenOff);
    Form1WB& wb = ui::form<Form1WB>();
    EXPECT_TRUE(wb.mnuConfig2.checked());
    EXPECT_FALSE(wb.mnuConfig1.checked());
    EXPECT_TRUE(ui::form<Form1L>().mnuConfig2.checked());
    EXPECT_EQ(wb.LabelWhatConfig.caption(), "Cargo Configuration");
    EXPECT_EQ(ui::form<Form1T>().TextOutputA2.text(), "TAKEOFF - 2, For  OK-TVR\r\n\r\n");
    EXPECT_EQ(ui::form<Form1L>().TextOutputA3.text(), "LANDING - 3, For  OK-TVR\r\n\r\n");
    EXPECT_EQ(ui::form<Form1E>().TextOutputA.text(), "ENROUTE, For  OK-TVR\r\n\r\n");
    EXPECT_EQ(ui::form<Form1E>().LabelIdent1.caption(), "OK-TVR, Tavrin 770/770i, EU OPS (Subpart H)");

    App().ConfigName = "config1";  // not one of the four: check marks and label stay
    App().AircraftIdent.clear();
    ApplyConfig(KeptResults::TakenOff);
    EXPECT_TRUE(wb.mnuConfig2.checked());
    EXPECT_EQ(wb.LabelWhatConfig.caption(), "Cargo Configuration");
    EXPECT_EQ(ui::form<Form1T>().TextOutputA.text(), "TAKEOFF - 1, For  \r\n\r\n");
    EXPECT_EQ(ui::form<Form1T>().LabelIdent3.caption(), ", Tavrin 770/770i, EU OPS (Subpart H)");
}

TEST_F(Settings, WindowPositionBeyondSixteenBitsIsKept)
{
    start();
    App().FormTop = 40000;
    App().FormLeft = 70000;
    ui::form<Form1WB>().SameAsFormLoad();
    EXPECT_EQ(ui::form<Form1WB>().top(), 40000);
    EXPECT_EQ(ui::form<Form1WB>().left(), 70000);
}


// A stored position above the desktop's top (kept from a window whose title bar had gone off
// the screen) puts the window's frame at the top, so its title bar and menu bar stay reachable;
// the left side is kept.
enum class Placed { Takeoff, Landing, WeightAndBalance };

struct OffTopRow {
    const char* name;
    Placed window;
    int storedTop;
    double top;
};

void PrintTo(const OffTopRow& r, std::ostream* os) { *os << r.name; }

class WindowBelowTheDesktopTop : public Settings, public ::testing::WithParamInterface<OffTopRow> {};

TEST_P(WindowBelowTheDesktopTop, FramePlacedWithItsTitleBarOnTheScreen)
{
    const OffTopRow& row = GetParam();
    start();
    App().FormTop = row.storedTop;
    App().FormLeft = 4500;
    ui::Form* f = nullptr;
    switch (row.window) {
    case Placed::Takeoff: ui::form<Form1T>().show(); ui::form<Form1T>().SameAsFormLoad(); f = &ui::form<Form1T>(); break;
    case Placed::Landing: ui::form<Form1L>().show(); ui::form<Form1L>().SameAsFormLoad(); f = &ui::form<Form1L>(); break;
    case Placed::WeightAndBalance:
        ui::form<Form1WB>().show();
        ui::form<Form1WB>().SameAsFormLoad();
        f = &ui::form<Form1WB>();
        break;
    }
    EXPECT_EQ(f->top(), row.top);
    EXPECT_EQ(f->left(), 4500);
    EXPECT_EQ(f->window()->frameGeometry().top(), ui::twipsToPixels(row.top));
    EXPECT_EQ(f->window()->frameGeometry().left(), 300);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, WindowBelowTheDesktopTop,
    ::testing::Values(OffTopRow{"takeoff_a_title_bar_above", Placed::Takeoff, -300, 0},
                      OffTopRow{"landing_a_title_bar_above", Placed::Landing, -300, 0},
                      OffTopRow{"weight_and_balance_one_pixel_above", Placed::WeightAndBalance, -15, 0},
                      OffTopRow{"landing_far_above", Placed::Landing, -9000, 0},
                      OffTopRow{"takeoff_at_the_top_stays", Placed::Takeoff, 0, 0},
                      OffTopRow{"weight_and_balance_lower_stays", Placed::WeightAndBalance, 3000, 3000}),
    [](const auto& info) { return std::string(info.param.name); });

// The airport line of a pick names the runway figures it was written with, also after a restart:
// a figure typed over them takes the line off, and typed back puts it back; an entry that is no
// runway figure keeps it.
struct LineAfterRestartRow {
    const char* name;
    MainWindow window;
    std::vector<std::pair<int, const char*>> typed;   // after the restart, in turn
    const char* line;                                 // the airport line then
};
void PrintTo(const LineAfterRestartRow& r, std::ostream* os) { *os << r.name; }

class AirportLineAfterRestart : public Settings, public ::testing::WithParamInterface<LineAfterRestartRow> {};

TEST_P(AirportLineAfterRestart, GoesWithTheRunwayFiguresItWasWrittenWith)
{
    const LineAfterRestartRow& r = GetParam();
    start();
    const auto caseForm = [&r]() -> cases::CaseForm& {
        if (r.window == MainWindow::Landing) return ui::form<Form1L>();
        return ui::form<Form1T>();
    };
    App().ColumnNo = 2;
    SetWindowInUse(App(), r.window);
    cases::caseWindows().setAirportCaseInUse({"1843", "263", "6562", "0.3", "LSZS - Samedan Airport", ""});
    ASSERT_EQ(caseForm().TextInfo(2).text(), "LSZS - Samedan Airport");
    SaveSettings();

    // A restart: the windows closed, fresh state, the file read again.
    closeProgram();
    start();
    cases::CaseForm& after = caseForm();
    ASSERT_EQ(after.TextInfo(2).text(), "LSZS - Samedan Airport");
    ASSERT_EQ(after.inputs(2)(item::RwyLength).text(), "6562");
    for (const auto& [k, text] : r.typed) after.inputs(2)(k).setText(QString::fromLatin1(text));
    EXPECT_EQ(after.TextInfo(2).text(), QString::fromLatin1(r.line));
}

const LineAfterRestartRow lineAfterRestartRows[] = {
    // A takeoff length keeps it: it names the end whose threshold goes with the heading.
    {"takeoff_length_typed_over_keeps_it", MainWindow::Takeoff, {{item::RwyLength, "5904"}}, "LSZS - Samedan Airport"},
    {"takeoff_elevation_emptied", MainWindow::Takeoff, {{item::FieldElev, ""}}, cases::AirportLinePrompt},
    {"landing_heading_typed_over", MainWindow::Landing, {{item::RwyHeading, "83"}}, cases::AirportLinePrompt},
    {"landing_slope_typed_over", MainWindow::Landing, {{item::RwySlope, "-1.7"}}, cases::AirportLinePrompt},
    {"landing_length_typed_back", MainWindow::Landing, {{item::RwyLength, "5904"}, {item::RwyLength, "6562"}},
     "LSZS - Samedan Airport"},
    {"takeoff_temperature_keeps_it", MainWindow::Takeoff, {{item::OAT, "-7"}}, "LSZS - Samedan Airport"},
};

INSTANTIATE_TEST_SUITE_P(Edits, AirportLineAfterRestart, ::testing::ValuesIn(lineAfterRestartRows),
                         [](const ::testing::TestParamInfo<LineAfterRestartRow>& i) { return std::string(i.param.name); });

// The runway end a case was picked from, and its displaced threshold, which the settings file
// has no line for, are found again in the airport database after a restart: a landing case keeps
// its note, and a takeoff case hands the threshold on to a transfer and a worksheet as before the
// restart. Where the end cannot be found (no database, the end gone, or figures no end writes
// now) the case's length and threshold are unknown, so that Go asks for the length. DSPL 05/23 is
// 5972 ft, its end 23 displaced 3740 ft (6100 and 4000 in the edition installed between the runs,
// which has no 04/22); K80D's end 1218 ft; RMKS 16 922 ft on a runway of 730 ft.
enum class Between {
    Nothing,
    DatabaseRemoved,
    AnotherEditionInstalled,
    AnotherElevationTyped,
    LengthEmptied,
    LengthTypedOverThePick,   // before the settings are saved
};
struct EndAfterRestartRow {
    const char* name;
    MainWindow picked;           // case 2 of this window
    const char* identifier;
    int position;                // in the pick list
    Between between;             // done before the new start
    const char* landingLength;   // landing case 2 after the restart (a takeoff pick: after a transfer)
    const char* note;            // the note beside it
    const char* worksheetThreshold;  // a takeoff pick: the threshold a worksheet saved after the restart keeps
};
void PrintTo(const EndAfterRestartRow& r, std::ostream* os) { *os << r.name; }

class EndAfterRestart : public Settings, public ::testing::WithParamInterface<EndAfterRestartRow> {};

TEST_P(EndAfterRestart, KeepsTheThresholdOrSaysItIsUnknown)
{
    namespace fs = std::filesystem;
    const EndAfterRestartRow& r = GetParam();
    const fs::path fixture = fs::path(TAVRIN_SOURCE_DIR) / "tests" / "fixtures" / "airports";
    for (const char* f : {"Dvbhp1.hlp", "Dvbhp2.hlp", "DBdatumc.txt"}) fs::copy_file(fixture / f, folder / f);
    start();
    App().ColumnNo = 2;
    SetWindowInUse(App(), r.picked);
    cases::CaseForm& f = r.picked == MainWindow::Landing ? static_cast<cases::CaseForm&>(ui::form<Form1L>())
                                                         : static_cast<cases::CaseForm&>(ui::form<Form1T>());
    f.show();
    if (r.picked == MainWindow::Landing) ui::form<Form1L>().mnuAirportsData.click();
    else ui::form<Form1T>().mnuAirportsData.click();
    FrmArptDB& w = ui::form<FrmArptDB>();
    w.Text1.setText(QString::fromLatin1(r.identifier));
    w.CmndFind.click();
    w.Combo1.setListIndex(r.position);
    w.CmndDone.click();
    const QString picked = f.TextInfo(2).text();
    ASSERT_TRUE(picked.contains(" - ")) << picked.toStdString();
    if (r.between == Between::LengthTypedOverThePick) f.inputs(2)(item::RwyLength).setText("5800");
    SaveSettings();

    // A restart: the windows closed, fresh state, the file read again.
    closeProgram();
    if (r.between == Between::DatabaseRemoved)
        for (const char* name : {"Dvbhp1.hlp", "Dvbhp2.hlp", "DBdatumc.txt"}) fs::remove(folder / name);
    if (r.between == Between::AnotherEditionInstalled)
        for (const auto& [name, bytes] : InstalledFiles(EditionWithDspl("6100", "4000")))
            WriteFileAtomically(folder / name, bytes);
    start();
    if (r.between == Between::AnotherElevationTyped) {
        // Figures no end of the airport gives: the line names the airport, no end is found.
        cases::CaseForm& again = r.picked == MainWindow::Landing ? static_cast<cases::CaseForm&>(ui::form<Form1L>())
                                                                 : static_cast<cases::CaseForm&>(ui::form<Form1T>());
        again.inputs(2)(item::FieldElev).setText("123.4");
        again.TextInfo(2).setText(picked);
    }
    if (r.between == Between::LengthEmptied) {
        // No length with the line: no threshold to lose, and nothing to say about one.
        cases::CaseForm& again = r.picked == MainWindow::Landing ? static_cast<cases::CaseForm&>(ui::form<Form1L>())
                                                                 : static_cast<cases::CaseForm&>(ui::form<Form1T>());
        again.inputs(2)(item::RwyLength).setText("");
        again.TextInfo(2).setText(picked);
    }
    FindPickedEndsAgain();
    desktop.dialogs.messages.clear();
    App().ColumnNo = 2;

    Form1L& l = ui::form<Form1L>();
    Form1T& t = ui::form<Form1T>();
    if (r.picked == MainWindow::Takeoff) {
        // A worksheet saved from the takeoff case keeps the threshold, or says it is unknown.
        const fs::path worksheet = folder / "runway.a3c";
        desktop.dialogs.fileNames = {QString::fromStdString(worksheet.string())};
        SetWindowInUse(App(), MainWindow::Takeoff);
        t.mnuFileSave.click();
        std::string threshold = "<unread>";
        ASSERT_TRUE(takeoff::OpenWorksheet(worksheet, nullptr, nullptr, &threshold));
        EXPECT_EQ(threshold, r.worksheetThreshold);
        EXPECT_TRUE(desktop.dialogs.messages.empty());
        SetWindowInUse(App(), MainWindow::Landing);
        desktop.dialogs.answers = {ui::vbYes, ui::vbYes};
        l.CmndCopyTOdata2.click();
    }
    EXPECT_EQ(l.inputs(2)(item::RwyLength).text(), r.landingLength);
    EXPECT_EQ(l.lengthNote(2)->caption(), r.note);
}

const EndAfterRestartRow endAfterRestartRows[] = {
    {"landing_end_with_a_threshold", MainWindow::Landing, "DSPL", 1, Between::Nothing, "2232", "DTHR\r\n3740 ft", ""},
    {"landing_end_without_one", MainWindow::Landing, "DSPL", 0, Between::Nothing, "5972", "", ""},
    {"landing_threshold_not_shorter_than_the_runway", MainWindow::Landing, "RMKS", 4, Between::Nothing, "unknown",
     "DTHR\r\n922 ft", ""},
    {"landing_database_gone", MainWindow::Landing, "DSPL", 1, Between::DatabaseRemoved, "unknown", "DTHR\r\nunknown",
     ""},
    {"landing_end_changed", MainWindow::Landing, "DSPL", 1, Between::AnotherEditionInstalled, "unknown",
     "DTHR\r\nunknown", ""},
    {"landing_end_gone", MainWindow::Landing, "DSPL", 3, Between::AnotherEditionInstalled, "unknown",
     "DTHR\r\nunknown", ""},
    {"landing_end_unchanged_in_another_edition", MainWindow::Landing, "KTST", 0, Between::AnotherEditionInstalled,
     "5000", "", ""},
    {"landing_length_box_empty", MainWindow::Landing, "DSPL", 1, Between::LengthEmptied, "", "", ""},
    {"takeoff_end_with_a_threshold", MainWindow::Takeoff, "DSPL", 1, Between::Nothing, "2232", "DTHR\r\n3740 ft",
     "3740"},
    {"takeoff_airport_by_its_other_identifier_form", MainWindow::Takeoff, "80D", 0, Between::Nothing, "1185",
     "DTHR\r\n1218 ft", "1218"},
    {"takeoff_end_without_one", MainWindow::Takeoff, "DSPL", 0, Between::Nothing, "5972", "", ""},
    {"takeoff_database_gone", MainWindow::Takeoff, "DSPL", 1, Between::DatabaseRemoved, "unknown", "DTHR\r\nunknown",
     "unknown"},
    {"takeoff_end_changed", MainWindow::Takeoff, "DSPL", 1, Between::AnotherEditionInstalled, "unknown",
     "DTHR\r\nunknown", "unknown"},
    {"takeoff_end_unchanged_in_another_edition", MainWindow::Takeoff, "KTST", 0, Between::AnotherEditionInstalled,
     "5000", "", ""},
    {"takeoff_no_end_gives_the_figures", MainWindow::Takeoff, "DSPL", 1, Between::AnotherElevationTyped, "unknown",
     "DTHR\r\nunknown", "unknown"},
    // The settings keep the line with the length typed, not which end or threshold it was: the
    // length is unknown, never a whole runway handed on without its threshold.
    {"takeoff_length_typed_over_the_pick", MainWindow::Takeoff, "DSPL", 1, Between::LengthTypedOverThePick, "unknown",
     "DTHR\r\nunknown", "unknown"},
};

INSTANTIATE_TEST_SUITE_P(Picks, EndAfterRestart, ::testing::ValuesIn(endAfterRestartRows),
                         [](const ::testing::TestParamInfo<EndAfterRestartRow>& i) { return std::string(i.param.name); });

// An end that an edition installed between two runs gives with other figures, or no longer has, is
// said once, at the first start that finds it so, in words that tell which happened; later starts
// keep the length unknown, with its threshold, and say nothing more. Landing and takeoff case 2
// picked DSPL 23, case 3 DSPL 22 (gone from the edition installed).
TEST_F(Settings, ARunwayLostBetweenRunsIsSaidOnceAndStaysUnknown)
{
    namespace fs = std::filesystem;
    const fs::path fixture = fs::path(TAVRIN_SOURCE_DIR) / "tests" / "fixtures" / "airports";
    for (const char* f : {"Dvbhp1.hlp", "Dvbhp2.hlp", "DBdatumc.txt"}) fs::copy_file(fixture / f, folder / f);
    start();
    for (MainWindow window : {MainWindow::Takeoff, MainWindow::Landing}) {
        SetWindowInUse(App(), window);
        for (const auto& [n, position] : {std::pair{2, 1}, std::pair{3, 3}}) {
            App().ColumnNo = n;
            if (window == MainWindow::Landing) ui::form<Form1L>().mnuAirportsData.click();
            else ui::form<Form1T>().mnuAirportsData.click();
            FrmArptDB& w = ui::form<FrmArptDB>();
            w.Text1.setText("DSPL");
            w.CmndFind.click();
            w.Combo1.setListIndex(position);
            w.CmndDone.click();
            ui::flushUnloadedForms();
        }
    }
    for (const auto& [name, bytes] : InstalledFiles(EditionWithDspl("6100", "4000"))) WriteFileAtomically(folder / name, bytes);
    const auto restart = [this] {
        SaveSettings();
        closeProgram();
        start();
        desktop.dialogs.messages.clear();
        FindPickedEndsAgain();
        QStringList said;
        for (const auto& m : desktop.dialogs.messages) said << m.prompt;
        return said.join("|");
    };
    EXPECT_EQ(restart(),
              "The runways of these cases are now as the installed airport database gives them:\r\n"
              "Takeoff Case 2: the installed database gives runway 23 of DSPL with other figures than the case holds: "
              "its length is unknown until it is entered.\r\n"
              "Takeoff Case 3: no runway of DSPL in the installed database has the figures it holds: its length is "
              "unknown until it is entered.\r\n"
              "Landing Case 2: the installed database gives runway 23 of DSPL with other figures than the case holds: "
              "its length is unknown until it is entered.\r\n"
              "Landing Case 3: no runway of DSPL in the installed database has the figures it holds: its length is "
              "unknown until it is entered.");
    for (int start = 2; start <= 3; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        EXPECT_EQ(restart(), "");
        Form1T& t = ui::form<Form1T>();
        Form1L& l = ui::form<Form1L>();
        for (int n = 2; n <= 3; ++n) {
            EXPECT_EQ(t.inputs(n)(item::RwyLength).text(), "unknown");
            EXPECT_EQ(t.endThreshold(n), "unknown");
            EXPECT_EQ(l.inputs(n)(item::RwyLength).text(), "unknown");
            EXPECT_EQ(l.lengthNote(n)->caption(), "DTHR\r\nunknown");
            EXPECT_EQ(t.TextInfo(n).text(), "DSPL - Displaced Threshold Field");
        }
    }
}

}  // namespace
