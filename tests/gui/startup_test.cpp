// The start-up road: terms of use, splash screen and the first main window, on a clock that
// moves only when the test moves it.
#include "programfolder.h"

#include "windows/weightbalance/form1wb.h"
#include "windows/app/application.h"
#include "windows/app/appcasewindows.h"
#include "windows/app/appservices.h"
#include "windows/app/navigator.h"
#include "windows/enroute/form1e.h"
#include "windows/reports/formprint.h"
#include "windows/landing/form1l.h"
#include "windows/landing/formdetails.h"
#include "windows/presentation/services.h"
#include "windows/startup/agreement.h"
#include "windows/startup/formhelp1.h"
#include "windows/startup/formlicence.h"
#include "windows/startup/formsplash.h"
#include "windows/startup/formsplash2.h"
#include "windows/takeoff/form1t.h"
#include "windows/ui/geometry.h"
#include "tests/support/system_words.h"

#include <QImage>
#include <QTest>

#include <algorithm>
#include <functional>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// The four main windows the start can open first; visible() maps each one to its form type.
enum class Window { Takeoff, Landing, WeightBalance, Enroute };

// Each enumerator has its own case, so the trailing false is reached only by a value outside the
// four.
bool visible(Window w)
{
    switch (w) {
    case Window::Takeoff: return ui::formVisible<Form1T>();
    case Window::Landing: return ui::formVisible<Form1L>();
    case Window::WeightBalance: return ui::formVisible<Form1WB>();
    case Window::Enroute: return ui::formVisible<Form1E>();
    }
    return false;
}

int visibleMainWindows()
{
    // Each visible() result adds 0 or 1, so a count of 1 means exactly one main window is up and 0
    // means none.
    int n = 0;
    for (Window w : {Window::Takeoff, Window::Landing, Window::WeightBalance, Window::Enroute}) n += visible(w);
    return n;
}

struct FirstWindowCase {
    const char* name;
    const char* formInUse;
    Window opened;
};

// Google Test calls this to print a parameter, so failures name the row instead of dumping its
// bytes.
void PrintTo(const FirstWindowCase& c, std::ostream* os) { *os << c.name; }

class SplashOpens : public ProgramFolder, public ::testing::WithParamInterface<FirstWindowCase> {};

TEST_P(SplashOpens, TheWindowNamedByFormInUseOnItsSecondTick)
{
    // With this line the start skips the terms and goes straight to the splash; tests that leave
    // it unset see FormLicence first.
    setLine(2, "#FALSE#");
    // The name is written with its quotes, so an empty formInUse becomes a quoted empty string,
    // not a missing value.
    setLine(4, std::string("\"") + GetParam().formInUse + "\"");
    Main(folder.string());
    ASSERT_TRUE(ui::formVisible<FormSplash>());
    EXPECT_EQ(visibleMainWindows(), 0);

    desktop.clock.advance(200);  // first tick: nothing opens, the splash stays
    EXPECT_TRUE(ui::formVisible<FormSplash>());
    // 200 + 332 = 532 ms, one short of 533, so this checks that nothing opens a millisecond early.
    desktop.clock.advance(332);
    EXPECT_EQ(visibleMainWindows(), 0);
    desktop.clock.advance(1);  // 533 ms after the splash screen loaded
    EXPECT_TRUE(visible(GetParam().opened));
    EXPECT_EQ(visibleMainWindows(), 1);
    // The splash is unloaded, not merely hidden, once the main window appears.
    EXPECT_FALSE(ui::formLoaded<FormSplash>());
}

// The last two rows show that only an exact, case-sensitive match picks a window: "takeoff" in
// lower case and the empty name both end on the enroute window.
INSTANTIATE_TEST_SUITE_P(
    Startup, SplashOpens,
    ::testing::Values(FirstWindowCase{"takeoff", "Takeoff", Window::Takeoff},
                      FirstWindowCase{"landing", "Landing", Window::Landing},
                      FirstWindowCase{"weight_and_balance", "WB", Window::WeightBalance},
                      FirstWindowCase{"enroute", "Enroute", Window::Enroute},
                      FirstWindowCase{"lower_case_name_is_not_takeoff", "takeoff", Window::Enroute},
                      FirstWindowCase{"empty_name", "", Window::Enroute}),
    [](const auto& info) { return std::string(info.param.name); });

class Startup : public ProgramFolder {};

// Checks the splash's captions, its positions in twips and its 200 ms timer; the tail number
// caption keeps its trailing CRLF.
TEST_F(Startup, SplashShowsVersionAndIdentification)
{
    setLine(2, "#FALSE#");
    Main(folder.string());
    FormSplash& s = ui::form<FormSplash>();
    EXPECT_EQ(s.Label2.caption(), "Ver.  1.0.0");
    EXPECT_EQ(s.LabelTailNumber.caption(), "OK-TVR\r\n");
    EXPECT_DOUBLE_EQ(s.LabelTailNumber.top(), 1050);
    EXPECT_DOUBLE_EQ(s.width(), 7200);
    EXPECT_FALSE(s.picture().isNull());
    EXPECT_EQ(s.Timer1.interval(), 200);
}

TEST_F(Startup, TermsOfUseComeFirstWhileTheyAreToBeShown)
{
    Main(folder.string());
    EXPECT_TRUE(ui::formVisible<FormLicence>());
    EXPECT_FALSE(ui::formLoaded<FormSplash>());
    EXPECT_EQ(visibleMainWindows(), 0);
    // The four main windows exist, hidden, already.
    EXPECT_TRUE(ui::formLoaded<Form1T>() && ui::formLoaded<Form1L>() && ui::formLoaded<Form1E>() &&
                ui::formLoaded<Form1WB>());
}

// Command1 agrees; with Check1 clear ShowAgreement stays true, and the main window waits 1200 ms
// instead of 533: nothing at 1199 ms, the takeoff window at 1200 ms.
TEST_F(Startup, AgreeingWithTheBoxClearKeepsTheTermsAndWaitsLonger)
{
    Main(folder.string());
    ui::form<FormLicence>().Command1.click();
    EXPECT_FALSE(ui::formLoaded<FormLicence>());
    ASSERT_TRUE(ui::formVisible<FormSplash>());
    EXPECT_TRUE(App().ShowAgreement);
    desktop.clock.advance(1199);
    EXPECT_EQ(visibleMainWindows(), 0);
    desktop.clock.advance(1);
    EXPECT_TRUE(visible(Window::Takeoff));
}

TEST_F(Startup, AgreeingWithTheBoxTickedShowsTheSplashScreenNextTime)
{
    Main(folder.string());
    FormLicence& l = ui::form<FormLicence>();
    // A real mouse click, not setValue, so the path from the box's click to ShowAgreement is
    // exercised.
    QTest::mouseClick(l.Check1.widget(), Qt::LeftButton);
    EXPECT_FALSE(App().ShowAgreement);
    l.Command1.click();
    desktop.clock.advance(533);
    EXPECT_TRUE(visible(Window::Takeoff));

    // Saving, discarding and flushing every form, and resetting AppState stand for quitting; the
    // next Main reads the saved choice back from the folder.
    SaveSettings();
    ui::discardAllForms();
    ui::flushUnloadedForms();
    App() = AppState{};
    Main(folder.string());
    EXPECT_TRUE(ui::formVisible<FormSplash>());
    EXPECT_FALSE(ui::formLoaded<FormLicence>());
}

// Ticking and then clearing the box leaves ShowAgreement true, so the flag follows the box's last
// state, not the fact that it was touched.
TEST_F(Startup, TickingTwiceLeavesTheTermsToBeShown)
{
    Main(folder.string());
    FormLicence& l = ui::form<FormLicence>();
    l.Check1.setValue(1);
    l.Check1.setValue(0);
    EXPECT_TRUE(App().ShowAgreement);
}

// The settings bytes are taken before the start and compared after refusing; even with the box
// ticked, Command2 must leave the file byte for byte the same.
TEST_F(Startup, RefusingEndsTheProgramAndSavesNothing)
{
    const std::string before = settingsBytes();
    Main(folder.string());
    FormLicence& l = ui::form<FormLicence>();
    l.Check1.setValue(1);
    l.Command2.click();
    EXPECT_TRUE(ui::programEnded());
    EXPECT_FALSE(ui::formLoaded<FormSplash>());
    EXPECT_EQ(visibleMainWindows(), 0);
    EXPECT_EQ(settingsBytes(), before);
}

// A close request on the window is refused: the terms stay visible and the program keeps running.
TEST_F(Startup, TermsDialogIsLeftOnlyThroughItsButtons)
{
    Main(folder.string());
    ui::form<FormLicence>().window()->close();
    EXPECT_TRUE(ui::formVisible<FormLicence>());
    EXPECT_FALSE(ui::programEnded());
}

// FormLicence2 is the read-only view: it shows the same agreementText as FormLicence, with its box
// cleared and disabled, and Command3 unloads it.
TEST_F(Startup, ReadOnlyTermsShowTheSameTextWithTheChoicesDisabled)
{
    setLine(2, "#FALSE#");
    Main(folder.string());
    FormLicence2& view = ui::form<FormLicence2>();
    view.show();
    EXPECT_EQ(view.Text1.text(), agreementText());
    EXPECT_EQ(ui::form<FormLicence>().Text1.text(), view.Text1.text());
    EXPECT_EQ(view.Check1.value(), 0);
    EXPECT_FALSE(view.Check1.enabled());
    EXPECT_FALSE(view.Command1.enabled());
    EXPECT_EQ(view.Label5.caption(), "Ver: 1.0.0");
    EXPECT_DOUBLE_EQ(view.Text1.left(), 35);
    EXPECT_DOUBLE_EQ(view.Text1.top(), 1080);
    view.Command3.click();
    EXPECT_FALSE(ui::formLoaded<FormLicence2>());
}

TEST(Agreement, ThirteenParagraphsWithTheirSeparators)
{
    const QString text = agreementText();
    // No trailing newline, so the last piece of the split below is a paragraph, not an empty
    // string.
    EXPECT_FALSE(text.endsWith("\n"));
    EXPECT_EQ(text.count("\r\n\r\n"), 10);
    // Ten double breaks give 20 CRLFs, and two single breaks make 22.
    EXPECT_EQ(text.count("\r\n"), 22);  // ten empty lines plus two single breaks
    EXPECT_TRUE(text.contains("\"Yes, I Agree\""));
    // Paragraphs 10 and 12 begin right after 9 and 11.
    const QStringList paragraphs = text.split("\r\n");
    // 22 separators give 23 pieces: 13 paragraphs and the 10 empty lines between them.
    EXPECT_EQ(paragraphs.size(), 23);
    // Piece 17 starts a paragraph and piece 16 is not empty, so these two paragraphs are joined by
    // a single break with no blank line.
    EXPECT_TRUE(paragraphs[17].startsWith("IN NO EVENT"));
    EXPECT_FALSE(paragraphs[16].isEmpty());
}

// ui::form returns the same FormSplash2 on both calls, so showing it twice brings one window
// forward instead of opening a second.
TEST_F(Startup, AboutBoxIsOneWindowBroughtToTheFront)
{
    setLine(2, "#FALSE#");
    Main(folder.string());
    FormSplash2& about = ui::form<FormSplash2>();
    about.show();
    ui::form<FormSplash2>().show();
    EXPECT_EQ(&ui::form<FormSplash2>(), &about);
    EXPECT_EQ(about.Label2.caption(), "Ver.  1.0.0");
    EXPECT_DOUBLE_EQ(about.CommandOK.left(), 5400);
    EXPECT_DOUBLE_EQ(about.CommandOK.top(), 6150);
    about.CommandOK.click();
    EXPECT_FALSE(ui::formLoaded<FormSplash2>());
}

// The version, the identification and the maker's line are black and red texts drawn
// straight onto the picture: where they stand, the picture must be light enough to read them.
TEST_F(Startup, SplashAndAboutTextsStandOnALightPartOfThePicture)
{
    setLine(2, "#FALSE#");
    Main(folder.string());
    FormSplash& splash = ui::form<FormSplash>();
    FormSplash2& about = ui::form<FormSplash2>();
    about.show();
    // One text drawn onto a window's picture: the window whose picture is sampled, the label
    // giving the top-left corner, and the height of the caption's first line.
    struct Text {
        const char* name;
        const ui::Form* window;
        const ui::Label* label;
        double heightTwips;  // the first line of the caption
    };
    // The maker line gets a taller strip, 450 twips against 350, for its first line.
    const Text texts[] = {{"splash version", &splash, &splash.Label2, 350},
                          {"splash identification", &splash, &splash.LabelTailNumber, 350},
                          {"about maker line", &about, &about.Label1, 450},
                          {"about version", &about, &about.Label2, 350},
                          {"about identification", &about, &about.LabelTailNumber, 350}};
    for (const Text& t : texts) {
        const QImage picture = t.window->picture().toImage();
        ASSERT_FALSE(picture.isNull()) << t.name;
        // Room for about fifteen characters from the label's left edge.
        const QRect under(ui::twipsToPixels(t.label->left()), ui::twipsToPixels(t.label->top()),
                          ui::twipsToPixels(2250), ui::twipsToPixels(t.heightTwips));
        // Gray runs from 0 for black to 255 for white; the loop keeps the lowest gray found
        // anywhere in the strip.
        int darkest = 255;
        for (int y = under.top(); y <= under.bottom(); ++y)
            for (int x = under.left(); x <= under.right(); ++x) darkest = std::min(darkest, qGray(picture.pixel(x, y)));
        // Even the darkest pixel under a caption must reach 170 on that scale, so black and red
        // text stays readable over it.
        EXPECT_GE(darkest, 170) << t.name;
    }
}

// The first OK leaves the takeoff window open, so the program goes on; the second comes after
// Form1T was hidden, and the program ends even with the read-only terms shown.
TEST_F(Startup, ClosingTheAboutBoxWithNoWindowLeftEndsTheProgram)
{
    setLine(2, "#FALSE#");
    Main(folder.string());
    desktop.clock.advance(533);
    ui::form<FormSplash2>().show();
    ui::form<FormSplash2>().CommandOK.click();
    EXPECT_FALSE(ui::programEnded());  // the takeoff window is still open

    ui::form<FormSplash2>().show();
    ui::form<Form1T>().hide();  // closed while the About box was open
    ui::form<FormLicence2>().show();
    ui::form<FormSplash2>().CommandOK.click();
    EXPECT_TRUE(ui::programEnded());
}

// These limits and the title are fixed for the run and come out the same with the fixture's
// settings file.
TEST_F(Startup, FixedValuesOfTheRun)
{
    Main(folder.string());
    const AppState& s = App();
    EXPECT_EQ(s.MaxRampWeight, 15100);
    EXPECT_EQ(s.MaxTOWeight, 15000);
    EXPECT_EQ(s.MaxLandWeight, 15000);
    EXPECT_EQ(s.MinTOWeight, 10000);
    EXPECT_EQ(s.MinLandWeight, 10000);
    EXPECT_EQ(s.MaxZFWeight, 12500);
    EXPECT_EQ(s.FormTitle[2], "     Tavrin T770     -Tavrin 770/770i-       Ondrell Flight Software");
    EXPECT_EQ(s.FormTop, 0);
}

TEST_F(Startup, SaveSettingsAndEndWritesTheFileThenEnds)
{
    setLine(2, "#FALSE#");
    Main(folder.string());
    // Text1(3) is set to 6200; after SaveSettingsAndEnd the settings file must hold that value in
    // quotes, and the program must have ended.
    ui::form<Form1T>().Text1(3).setText("6200");
    SaveSettingsAndEnd();
    EXPECT_TRUE(ui::programEnded());
    EXPECT_NE(settingsBytes().find("\"6200\""), std::string::npos);
}

// Windows that are sized but not placed open where the desktop puts new windows: nothing
// moves them (a window moved by code, even to 0,0, is kept there by the desktop).
struct UnplacedWindow {
    // Each row names a window, builds it with open(), and gives its expected size in the same
    // units as the splash width checked earlier.
    const char* name;
    std::function<ui::Form&()> open;
    double width, height;
};

void PrintTo(const UnplacedWindow& w, std::ostream* os) { *os << w.name; }

class UnplacedWindows : public ProgramFolder, public ::testing::WithParamInterface<UnplacedWindow> {};

TEST_P(UnplacedWindows, OpenWhereTheDesktopPutsNewWindows)
{
    // Only AppPath is set and Main is not run, so each form is built straight from open().
    App().AppPath = folder.string();
    ui::Form& f = GetParam().open();
    f.show();
    // Qt sets WA_Moved when code moves a window; it stays false only if nothing placed the window.
    EXPECT_FALSE(f.window()->testAttribute(Qt::WA_Moved));
    EXPECT_EQ(f.width(), GetParam().width);
    EXPECT_EQ(f.height(), GetParam().height);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, UnplacedWindows,
    ::testing::Values(UnplacedWindow{"splash", [] () -> ui::Form& { return ui::form<FormSplash>(); }, 7200, 7200},
                      UnplacedWindow{"about", [] () -> ui::Form& { return ui::form<FormSplash2>(); }, 7200, 7200},
                      UnplacedWindow{"help", [] () -> ui::Form& { return ui::form<FormHelp1>(); }, 8880, 8100},
                      UnplacedWindow{"terms_read_only", [] () -> ui::Form& { return ui::form<FormLicence2>(); }, 5670, 8445},
                      UnplacedWindow{"details", [] () -> ui::Form& { return ui::form<FormDetails>(); }, 9960, 5040},
                      UnplacedWindow{"printing_options", [] () -> ui::Form& { return ui::form<FormPrint>(); }, 3375, 2430}),
    [](const auto& info) { return std::string(info.param.name); });

// A window asking for the application's services or for the case windows before the
// application installed them is a wiring fault that must show, not a menu entry that silently
// does nothing.
TEST(ApplicationServices, AskedBeforeTheyAreInstalledIsAnError)
{
    // With both registrations cleared, asking for either throws std::logic_error; InstallNavigator
    // then installs applicationServices() and appCaseWindows() as the two instances.
    presentation::setAppServices(nullptr);
    cases::setCaseWindows(nullptr);
    EXPECT_THROW(presentation::appServices(), std::logic_error);
    EXPECT_THROW(cases::caseWindows(), std::logic_error);
    InstallNavigator();
    // Both sides are compared as pointers to the interface type, so the check holds whatever
    // base-class offset the cast applies.
    EXPECT_EQ(&presentation::appServices(), static_cast<presentation::AppServices*>(&applicationServices()));
    EXPECT_EQ(&cases::caseWindows(), static_cast<cases::CaseWindows*>(&appCaseWindows()));
}

}  // namespace

namespace {

// An installation file that is there but cannot be read is said at the start, with why, and
// not left to show as an empty identification in every card and caption.
struct InstallationRow {
    // make builds the broken file at the given path; why is the reason the message must give,
    // passed through InSystemWords because some reasons are system error texts.
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
    const char* why;
};
void PrintTo(const InstallationRow& r, std::ostream* os) { *os << r.name; }

class UnreadInstallation : public ProgramFolder, public ::testing::WithParamInterface<InstallationRow> {};

TEST_P(UnreadInstallation, IsSaidAtTheStart)
{
    // The shipped file is removed first, so each row's make can put a folder, a link or new bytes
    // under its name.
    setLine(2, "#FALSE#");
    const std::filesystem::path file = folder / "Installation.ini";
    std::filesystem::remove(file);
    GetParam().make(file);
    Main(folder.string());
    // Exactly one message, with the full sentence, and the splash still shows, so an unreadable
    // file is reported without stopping the start.
    ASSERT_EQ(desktop.dialogs.messages.size(), 1u);
    EXPECT_EQ(desktop.dialogs.messages[0].prompt.toStdString(),
              std::string("The installation file Installation.ini in the program folder cannot be read: ") +
                  InSystemWords(GetParam().why) +
                  ".\r\nUntil it is mended, cards and captions carry no aircraft identification or owner's notice, "
                  "and the airport database update has no server.");
    EXPECT_TRUE(ui::formVisible<FormSplash>()) << "the program goes on";
}

INSTANTIATE_TEST_SUITE_P(
    Startup, UnreadInstallation,
    ::testing::Values(
        InstallationRow{"folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); },
                        "it is not a plain file"},
        InstallationRow{"link_loop", [](const std::filesystem::path& p) { std::filesystem::create_symlink(p, p); },
                        "Too many levels of symbolic links"},
        InstallationRow{"read_error",
                        [](const std::filesystem::path& p) { std::filesystem::create_symlink("/proc/self/mem", p); },
                        "Input/output error"},
        InstallationRow{"utf16", [](const std::filesystem::path& p) {
                            // FF FE, then each ASCII character followed by a zero byte: the
                            // little-endian UTF-16 form of the line.
                            std::string bytes = "\xFF\xFE";
                            for (const char c : std::string("AircraftIdent=N770MY\r\n")) bytes += std::string{c, '\0'};
                            WriteFileAtomically(p, bytes);
                        },
                        "it is written in UTF-16, and the program reads it only as plain text (Windows-1252 or "
                        "UTF-8); save it so"}),
    [](const auto& info) { return std::string(info.param.name); });

// An installation file that gives no aircraft identification for a reason the pilot can put
// right is said at the start, with that reason; one that gives it, blanks around "=" or not,
// says nothing, and neither does a line that gives an empty one on purpose.
struct InstallationTextRow {
    const char* name;
    const char* file;       // the file's text; none: no file
    const char* ident;      // the identification the cards and captions carry
    const char* said;       // the start's message, from its start; none: nothing
};
void PrintTo(const InstallationTextRow& r, std::ostream* os) { *os << r.name; }

class InstallationText : public ProgramFolder, public ::testing::WithParamInterface<InstallationTextRow> {};

TEST_P(InstallationText, GivesTheIdentificationOrSaysWhyNot)
{
    // file, ident and said are read as the comments on the row's fields describe; a null file
    // means the test leaves no file at all.
    const InstallationTextRow& r = GetParam();
    setLine(2, "#FALSE#");
    std::filesystem::remove(folder / "Installation.ini");
    if (r.file) WriteFileAtomically(folder / "Installation.ini", r.file);
    Main(folder.string());
    EXPECT_EQ(App().AircraftIdent, r.ident);
    if (!r.said) {
        // The streamed message is evaluated only when the expectation fails, that is, when
        // messages is not empty, so element 0 exists.
        EXPECT_TRUE(desktop.dialogs.messages.empty()) << desktop.dialogs.messages[0].prompt.toStdString();
    } else {
        ASSERT_EQ(desktop.dialogs.messages.size(), 1u);
        std::string expected = r.said;
        // "<folder>" is 8 characters and is replaced by the fixture's folder path, as in the
        // missing row.
        if (const std::size_t at = expected.find("<folder>"); at != std::string::npos)
            expected.replace(at, 8, folder.string());
        // Only the first expected.size() characters are compared, so a row gives just the start of
        // the message.
        EXPECT_EQ(desktop.dialogs.messages[0].prompt.toStdString().substr(0, expected.size()), expected);
    }
    EXPECT_TRUE(ui::formVisible<FormSplash>()) << "the program goes on";
}

// Rows: no file at all; blanks and tabs around the "=" and the value trimmed; a UTF-8 byte-order
// mark dropped while the non-ASCII character is kept; no key line; the key in lower case, which
// counts as missing; and an empty value given on purpose, which is accepted silently.
INSTANTIATE_TEST_SUITE_P(
    Startup, InstallationText,
    ::testing::Values(
        InstallationTextRow{"missing", nullptr, "",
                            "The installation file Installation.ini is missing from the program folder <folder>.\r\n"
                            "Until it is there, cards and captions carry no aircraft identification or owner's "
                            "notice, and the airport database update has no server. Copy the Installation.ini of the "
                            "data folder of the program's sources into the program folder"},
        InstallationTextRow{"blanks_around_the_sign", "AircraftIdent = N770MY\r\nOwnerNotice\t=  Owner \r\n",
                            "N770MY", nullptr},
        InstallationTextRow{"utf8_with_its_mark", "\xEF\xBB\xBF" "AircraftIdent=\xC3\x9CN-770\r\n",
                            "\xC3\x9CN-770", nullptr},
        InstallationTextRow{"no_identification_line", "; the installation\r\nOwnerNotice=Owner\r\n", "",
                            "The installation file Installation.ini in the program folder has no AircraftIdent "
                            "line, so cards and captions carry no aircraft identification.\r\nAdd a line such as "
                            "AircraftIdent=N770MY to it"},
        InstallationTextRow{"key_in_another_case", "aircraftident=N770MY\r\n", "",
                            "The installation file Installation.ini in the program folder has no AircraftIdent "
                            "line"},
        InstallationTextRow{"identification_left_empty", "AircraftIdent=\r\n", "", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// An unreadable settings file is refused with a remedy that keeps its entries: the right to
// read it given back. The start runs in a process of its own, as a user other than root where
// the tests run as root, so that the file's mode 000 keeps it out. `own` says whether the file
// belongs to the user who starts the program or to root.
std::string SettingsRemedySaid(const std::filesystem::path& folder, bool own)
{
    // The settings file is made unreadable, a child process runs SettingsRecovery as another user,
    // and the text it returns comes back through a pipe.
    const std::filesystem::path file = folder / "Pendo51p.ini";
    // 65534 is used both as the user id and as the group id that the file and the child take.
    constexpr uid_t kNobody = 65534;
    // Only root can chown: own gives the file to the child's user, otherwise to root; when not run
    // as root the file stays the caller's own.
    if (::geteuid() == 0 && ::chown(file.c_str(), own ? kNobody : 0, own ? kNobody : 0) != 0) return "chown failed";
    // Mode 000 takes away every right, even from the owner.
    std::filesystem::permissions(file, std::filesystem::perms::none);
    int said[2];
    if (::pipe(said) != 0) return "pipe failed";
    // The forked child shares nothing with the test afterwards except the pipe, so its user switch
    // cannot touch the test process.
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(said[0]);
        // The group is set before the user, because once the process has left root it can no
        // longer change its group.
        if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(1);
        App().AppPath = folder.string();
        const std::string text = SettingsRecovery(0, true);
        // _exit leaves without running exit handlers or the test framework's teardown copied into
        // the child.
        if (::write(said[1], text.data(), text.size()) != static_cast<ssize_t>(text.size())) ::_exit(1);
        ::_exit(0);
    }
    ::close(said[1]);
    std::string text;
    char buf[512];
    // read returns 0 only after every write end is closed; the parent closed its own copy just
    // above, so EOF comes when the child exits, with an empty text if the child failed.
    for (ssize_t n; (n = ::read(said[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<std::size_t>(n));
    ::close(said[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Owner read and write are given back once the child is done, so later steps find the file
    // readable again.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    return text;
}

// Wraps the command in the sentence SettingsRecovery must produce; the rows differ only in the
// command.
std::string SettingsRemedy(const std::string& command)
{
    return "To start the program, give the user who runs it the right to read and write Pendo51p.ini (" + command +
           "); the entries and display choices saved in it are kept.";
}

TEST_F(Startup, AnUnreadableSettingsFileIsMendedWithoutLosingItsEntries)
{
    const std::filesystem::path file = folder / "Pendo51p.ini";
    // own is true, so the file belongs to the user who runs the start, and the remedy is a chmod
    // of the quoted path.
    EXPECT_EQ(SettingsRemedySaid(folder, true), SettingsRemedy("chmod u+rw '" + file.string() + "'"));
}

TEST_F(Startup, AnotherUsersUnreadableSettingsFileIsGivenToTheUser)
{
    // Handing the file to root and switching to another user both need root, so the test is
    // skipped otherwise.
    if (::geteuid() != 0) GTEST_SKIP() << "needs to switch users";
    const std::filesystem::path file = folder / "Pendo51p.ini";
    EXPECT_EQ(SettingsRemedySaid(folder, false), SettingsRemedy("sudo chown nobody '" + file.string() + "'"));
}

// What stands in the settings file's place and is no file holds no entries: it goes, and the
// shipped file takes its place.
TEST_F(Startup, ASettingsFileThatIsAFolderIsMovedAway)
{
    // A folder stands where the settings file should be; the start must say once to move it away
    // and copy the shipped file in.
    std::filesystem::remove(folder / "Pendo51p.ini");
    std::filesystem::create_directory(folder / "Pendo51p.ini");
    Main(folder.string());
    ASSERT_EQ(desktop.dialogs.messages.size(), 1u);
    const std::string said = desktop.dialogs.messages[0].prompt.toStdString();
    EXPECT_NE(said.find("To start the program, move what stands under the name Pendo51p.ini out of the program "
                        "folder (it is no settings file), and copy the Pendo51p.ini of the data folder"),
              std::string::npos)
        << said;
    // The message must not ask to correct a line, so a folder under that name is not taken for a
    // settings file with a bad line.
    EXPECT_EQ(said.find("correct line 0"), std::string::npos) << said;
}

}  // namespace
