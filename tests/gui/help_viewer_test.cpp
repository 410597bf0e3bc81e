// The help viewer: it opens on Quick Start, each button shows its topic file, a topic that
// cannot be read leaves the notice in place, the window fits the screen and springs back to
// its smallest size, and the shipped topics read as rich text.
#include "programfolder.h"

#include "core/storage/atomicfile.h"
#include "core/rtf.h"
#include "windows/app/application.h"
#include "windows/startup/formhelp1.h"
#include "windows/takeoff/form1t.h"
#include "windows/ui/geometry.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>

#include <string>

namespace {

std::string topic(const std::string& title, const std::string& body)
{
    return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 {\\b " + title + "}\\par\r\n" + body + "\\par\r\n}";
}

class HelpViewer : public ProgramFolder {
protected:
    void SetUp() override
    {
        ProgramFolder::SetUp();
        App().AppPath = folder.string();
        for (int n = 1; n <= 7; ++n)
            writeTopic(n, topic("Topic " + std::to_string(n), "Text of topic " + std::to_string(n)));
    }

    void writeTopic(int n, const std::string& bytes)
    {
        WriteFileAtomically(folder / ("dvbh0" + std::to_string(n) + ".hlp"), bytes);
    }

    FormHelp1& shown()
    {
        FormHelp1& f = ui::form<FormHelp1>();
        f.show();
        return f;
    }

    static QString shownText(int n) { return QStringLiteral("Topic %1\r\nText of topic %1\r\n").arg(n); }

    // Drags the window's border to a size in twips.
    static void drag(FormHelp1& f, double widthTwips, double heightTwips)
    {
        f.window()->resize(ui::twipsToPixels(widthTwips), ui::twipsToPixels(heightTwips));
    }
};

TEST_F(HelpViewer, OpensOnQuickStartWithItsFormats)
{
    FormHelp1& f = shown();
    EXPECT_EQ(f.caption(), "Help Instructions");
    EXPECT_EQ(f.RTBox1.text(), shownText(1));
    const rtf::Document d = f.RTBox1.document();
    ASSERT_FALSE(d.runs.empty());
    EXPECT_TRUE(d.runs.front().bold);
    EXPECT_EQ(d.fontName, "Arial");
    EXPECT_TRUE(f.RTBox1.locked());
}

struct ButtonRow {
    const char* name;
    ui::CommandButton FormHelp1::*button;
    int topic;
    const char* caption;
    double left, width;
};

void PrintTo(const ButtonRow& r, std::ostream* os) { *os << r.name; }

class HelpButtons : public HelpViewer, public ::testing::WithParamInterface<ButtonRow> {};

TEST_P(HelpButtons, ShowTheirTopic)
{
    const ButtonRow& r = GetParam();
    FormHelp1& f = shown();
    ui::CommandButton& b = f.*r.button;
    EXPECT_EQ(b.caption(), r.caption);
    EXPECT_EQ(b.left(), r.left);
    EXPECT_EQ(b.width(), r.width);
    EXPECT_EQ(b.height(), 330);
    b.click();
    EXPECT_EQ(f.RTBox1.text(), shownText(r.topic));
}

const ButtonRow buttonRows[] = {
    {"quick_start", &FormHelp1::Command1, 1, "&Quick Start", 45, 1000},
    {"takeoff", &FormHelp1::Command2, 2, "&TAKEOFF", 1050, 1000},
    {"landing", &FormHelp1::Command3, 3, "&LANDING", 2055, 1000},
    {"weight_and_balance", &FormHelp1::Command4, 4, "&W && B", 3060, 1000},
    {"printing", &FormHelp1::Command5, 5, "&PRINTING", 4065, 1000},
    {"file_saving", &FormHelp1::Command6, 6, "&File Saving", 5065, 1000},
    {"airport_database_is_wider", &FormHelp1::Command7, 7, "&Airport Database", 6065, 1350},
};

INSTANTIATE_TEST_SUITE_P(Topics, HelpButtons, ::testing::ValuesIn(buttonRows),
                         [](const ::testing::TestParamInfo<ButtonRow>& i) { return std::string(i.param.name); });

TEST_F(HelpViewer, SameButtonReadsItsFileAgain)
{
    FormHelp1& f = shown();
    f.Command2.click();
    writeTopic(2, topic("Topic 2", "Changed"));
    f.Command2.click();
    EXPECT_EQ(f.RTBox1.text(), "Topic 2\r\nChanged\r\n");
}

struct UnreadableRow {
    const char* name;
    bool present;
    std::string (*bytes)();  // built in the test: some rows are megabytes
    const char* why;         // what the box says of the reason
};

void PrintTo(const UnreadableRow& r, std::ostream* os) { *os << r.name; }

class HelpUnreadableTopic : public HelpViewer, public ::testing::WithParamInterface<UnreadableRow> {};

// A topic that cannot be shown is refused at once, saying why, and the program runs on.
TEST_P(HelpUnreadableTopic, SaysWhyAtOnce)
{
    const UnreadableRow& r = GetParam();
    std::filesystem::remove(folder / "dvbh05.hlp");
    if (r.present) writeTopic(5, r.bytes());
    FormHelp1& f = shown();
    f.Command5.click();
    const QString said = f.RTBox1.text();
    EXPECT_TRUE(said.startsWith(" The help topic dvbh05.hlp cannot be shown: ")) << said.toStdString();
    EXPECT_NE(said.indexOf(QString::fromLatin1(r.why)), -1) << said.toStdString();
    EXPECT_FALSE(ui::programEnded());
    f.Command1.click();
    EXPECT_EQ(f.RTBox1.text(), shownText(1)) << "the other topics still show";
}

std::string manyParagraphs()
{
    std::string t = "{\\rtf1\\ansi ";
    for (int i = 0; i < 200000; ++i) t += "Paragraph of help\\par ";
    return t + "}";
}

const UnreadableRow unreadableRows[] = {
    {"missing_file", false, [] { return std::string(); }, "cannot be read"},
    {"plain_text_file", true, [] { return std::string("Printing help"); }, "not a rich-text document"},
    {"rich_text_cut_off", true, [] { return std::string("{\\rtf1 {\\b Printing"); }, "breaks off"},
    {"empty_file", true, [] { return std::string(); }, "not a rich-text document"},
    {"paragraph_over_4096_characters", true,
     [] { return "{\\rtf1 " + std::string(5000, 'x') + "}"; }, "line too long"},
    {"two_hundred_thousand_paragraphs", true, manyParagraphs, "larger than 256 KB"},
    {"fifty_thousand_short_paragraphs", true,
     [] {
         std::string t = "{\\rtf1 ";
         for (int i = 0; i < 50000; ++i) t += "\\par ";
         return t + "}";
     },
     "more text than the box shows"},
    // Under the byte bound and the box's own line bound, yet far more paragraphs than a
    // topic holds: laying them out would hold the window for seconds.
    {"thirty_six_thousand_short_paragraphs", true,
     [] {
         std::string t = "{\\rtf1 ";
         for (int i = 0; i < 36000; ++i) t += "Aa\\par ";
         return t + "}";
     },
     "more text than the box shows"},
};

INSTANTIATE_TEST_SUITE_P(Topics, HelpUnreadableTopic, ::testing::ValuesIn(unreadableRows),
                         [](const ::testing::TestParamInfo<UnreadableRow>& i) { return std::string(i.param.name); });

// A topic of a few KB whose font sizes are many times the box's height (900 paragraphs of
// "\fs3000 word word word word word") is laid out no larger than at the largest font size: no
// character larger than that, and the whole topic no taller than with that size written. What
// is laid out, and so what it costs, is bounded by the characters, not by the sizes a file names.
TEST_F(HelpViewer, LargeFontSizesAreLaidOutAtTheLargest)
{
    const auto topicOfSize = [](int halfPoints) {
        std::string body = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\r\n";
        for (int i = 0; i < 900; ++i)
            body += "\\fs" + std::to_string(halfPoints) + " word word word word word\\par\r\n";
        return body + "}";
    };
    const std::string large = topicOfSize(3000);
    ASSERT_GT(large.size(), 33000u);
    ASSERT_LT(large.size(), MaxHelpTopicBytes);
    const auto laidOut = [&](const std::string& bytes) {
        writeTopic(1, bytes);
        FormHelp1& f = shown();
        QTextDocument* doc = f.RTBox1.editor()->document();
        double largest = 0;
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                largest = std::max(largest, it.fragment().charFormat().font().resolve(doc->defaultFont()).pointSizeF());
        const double height = doc->documentLayout()->documentSize().height();
        f.unload();
        return std::pair{largest, height};
    };
    const auto [largest, height] = laidOut(large);
    const auto [atTheBound, heightAtTheBound] = laidOut(topicOfSize(static_cast<int>(2 * rtf::MaxFontSize)));
    EXPECT_EQ(largest, rtf::MaxFontSize);
    EXPECT_EQ(atTheBound, rtf::MaxFontSize);
    EXPECT_EQ(height, heightAtTheBound);
    EXPECT_GT(height, 0);
}

TEST_F(HelpViewer, ClosedAndOpenedAgainShowsQuickStart)
{
    FormHelp1& f = shown();
    f.Command3.click();
    f.CommandClose.click();
    EXPECT_FALSE(ui::formLoaded<FormHelp1>());
    EXPECT_EQ(shown().RTBox1.text(), shownText(1));
}

TEST_F(HelpViewer, ShowingItWhileOpenKeepsTheTopic)
{
    FormHelp1& f = shown();
    f.Command4.click();
    EXPECT_EQ(shown().RTBox1.text(), shownText(4));
    EXPECT_EQ(&shown(), &f);
}

struct ScreenRow {
    const char* name;
    double screenWidth, screenHeight;
    double workAreaHeight;  // the screen less its task bar
    double left, top;    // -1: where the system put it
    double width, height;
};

void PrintTo(const ScreenRow& r, std::ostream* os) { *os << r.name; }

class HelpScreenFit : public HelpViewer, public ::testing::WithParamInterface<ScreenRow> {};

TEST_P(HelpScreenFit, OpensInsideTheScreenAndNoSmallerThanItsButtons)
{
    const ScreenRow& r = GetParam();
    // The window's frame must fit too: a row gives the room the frame leaves for the window, and
    // the screen is that much larger. The frame is the desktop's, as shown round the viewer.
    FormHelp1& framed = shown();
    const QMargins m = framed.frameMargins();
    framed.unload();
    const double frameWidth = ui::pixelsToTwips(m.left() + m.right());
    const double frameHeight = ui::pixelsToTwips(m.top() + m.bottom());
    desktop.screen.widthTwips = r.screenWidth + frameWidth;
    desktop.screen.heightTwips = r.screenHeight + frameHeight;
    desktop.screen.workAreaTwips = r.workAreaHeight + frameHeight;
    FormHelp1& f = shown();
    EXPECT_EQ(f.width(), r.width);
    EXPECT_EQ(f.height(), r.height);
    if (r.left >= 0) {
        EXPECT_EQ(f.left(), r.left);
    }
    if (r.top >= 0) {
        EXPECT_EQ(f.top(), r.top);
    }
    EXPECT_EQ(f.RTBox1.left(), 30);
    EXPECT_EQ(f.RTBox1.top(), 500);
    EXPECT_EQ(f.RTBox1.width(), r.width - 200);
    EXPECT_EQ(f.RTBox1.height(), r.height - 930);
}

const ScreenRow screenRows[] = {
    {"large_screen_keeps_the_design_size", 15360, 11520, 10920, -1, -1, 8880, 8100},
    {"narrow_screen_left_edge_but_no_narrower_than_the_buttons", 8000, 11520, 10920, 0, -1, 8450, 8100},
    {"screen_just_wider_than_the_design_keeps_it", 8895, 11520, 10920, -1, -1, 8880, 8100},
    {"screen_just_narrower_than_the_design", 8865, 11520, 10920, 0, -1, 8450, 8100},
    // The height is 0.9 of the work area's, the screen less its task bar: 0.9 of the whole
    // screen's ran under the bar.
    {"low_screen_top_edge_at_90_percent_of_the_work_area", 15360, 6600, 6000, -1, 0, 8880, 5400},
    {"work_area_just_lower_than_the_design", 15360, 8700, 8085, -1, 0, 8880, 7276.5},
    {"very_low_screen_no_lower_than_4000", 15360, 4000, 3400, -1, 0, 8880, 4000},
};

INSTANTIATE_TEST_SUITE_P(Screens, HelpScreenFit, ::testing::ValuesIn(screenRows),
                         [](const ::testing::TestParamInfo<ScreenRow>& i) { return std::string(i.param.name); });

TEST_F(HelpViewer, DraggedBorderSpringsBackAndTheBoxFollows)
{
    FormHelp1& f = shown();
    drag(f, 6000, 3000);
    // The window system stops the drag at the minimum it is told, the whole pixel nearest to
    // 8450 x 4000 twips; a drag below 4000 on the pixel grid springs back to 4000.
    const double lowest = std::max(4000.0, ui::pixelsToTwips(ui::twipsToPixels(4000)));
    EXPECT_EQ(f.width(), 8450);
    EXPECT_EQ(f.height(), lowest);
    EXPECT_EQ(f.RTBox1.width(), 8250);
    EXPECT_EQ(f.RTBox1.height(), lowest - 930);

    drag(f, 12000, 9000);
    EXPECT_EQ(f.width(), 12000);
    EXPECT_EQ(f.height(), 9000);
    EXPECT_EQ(f.RTBox1.width(), 11800);
    EXPECT_EQ(f.RTBox1.height(), 8070);
    EXPECT_EQ(f.RTBox1.rightMargin(), 7660) << "lines wrap at the same place whatever the width";
}

// The viewer opens with the focus in the topic and its caret shown, and the keys read it:
// PageDown scrolls the text down, PageUp back, without a click into the box first.
TEST_F(HelpViewer, OpensWithTheFocusInTheTopicAndPageDownScrollsIt)
{
    App().AppPath = std::string(TAVRIN_SOURCE_DIR) + "/data";
    FormHelp1& f = shown();
    QApplication::setActiveWindow(f.window());
    QApplication::processEvents();
    QTextEdit* text = f.RTBox1.editor();
    ASSERT_EQ(f.window()->focusWidget(), text);
    EXPECT_TRUE(text->textInteractionFlags() & Qt::TextSelectableByKeyboard) << "the caret is shown";
    QScrollBar* bar = text->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "Quick Start is longer than the box";
    ASSERT_EQ(bar->value(), 0);
    QTest::keyClick(text, Qt::Key_PageDown);
    const int down = bar->value();
    EXPECT_GT(down, 0);
    QTest::keyClick(text, Qt::Key_PageDown);
    EXPECT_GT(bar->value(), down);
    const int twoDown = bar->value();
    QTest::keyClick(text, Qt::Key_PageUp);
    EXPECT_LT(bar->value(), twoDown);
}

// The takeoff window's Help entry reaches the viewer once the program has started.
TEST_F(HelpViewer, TakeoffMainHelpOpensTheViewer)
{
    Main(folder.string());
    ASSERT_FALSE(ui::programEnded());
    Form1T& t = ui::form<Form1T>();
    t.show();
    ASSERT_TRUE(t.mnuHelpMainHelp.enabled());
    t.mnuHelpMainHelp.click();
    EXPECT_TRUE(ui::formVisible<FormHelp1>());
    EXPECT_TRUE(t.enabled());
}

// The topics that ship with the program read as rich text, each opening with its title.
TEST_F(HelpViewer, ShippedTopicsOpenWithTheirTitles)
{
    App().AppPath = std::string(TAVRIN_SOURCE_DIR) + "/data";
    const char* titles[] = {"Quick Start", "Takeoff", "Landing", "Weight & Balance", "Printing", "File Saving",
                            "Airport Database"};
    FormHelp1& f = shown();
    ui::CommandButton* buttons[] = {&f.Command1, &f.Command2, &f.Command3, &f.Command4,
                                    &f.Command5, &f.Command6, &f.Command7};
    for (int n = 0; n < 7; ++n) {
        buttons[n]->click();
        const rtf::Document d = f.RTBox1.document();
        ASSERT_FALSE(d.runs.empty()) << n + 1;
        EXPECT_TRUE(d.runs.front().bold) << n + 1;
        EXPECT_EQ(d.runs.front().text.substr(0, std::string(titles[n]).size()), titles[n]);
        EXPECT_GT(f.RTBox1.text().size(), 500) << n + 1;
    }
}

// Without a printer a printout goes to a PDF file; the printing topic says so, rather than
// that nothing is printed.
TEST_F(HelpViewer, PrintingTopicTellsWhereAPrintoutGoesWithoutAPrinter)
{
    App().AppPath = std::string(TAVRIN_SOURCE_DIR) + "/data";
    FormHelp1& f = shown();
    f.Command5.click();
    const QString text = f.RTBox1.text();
    EXPECT_TRUE(text.contains("no printer is installed, every printout goes to a PDF file")) << text.toStdString();
    EXPECT_TRUE(text.contains("adds \".pdf\"")) << text.toStdString();
}

}  // namespace
