// The rich-text box: documents keep their bold, colours and sizes in the box, files load as
// rich or plain text and save both ways, and a selection found in the box's text marks
// exactly those characters.
#include "core/storage/atomicfile.h"
#include "tests/fakes/fakes.h"
#include "windows/ui/form.h"
#include "windows/ui/richtextbox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace rtf {
// Found by Google Test through argument-dependent lookup in namespace rtf, so a failed comparison
// of two documents prints the font, its size and every run rather than raw bytes.
void PrintTo(const Document& d, std::ostream* os)
{
    *os << "font '" << d.fontName << "' " << d.fontSize << "pt:";
    // Each run prints as [b colour size 'text'], with "b " only for a bold run.
    for (const Run& r : d.runs)
        *os << " [" << (r.bold ? "b " : "") << r.color << " " << r.fontSize << " '" << r.text << "']";
}
}  // namespace rtf

namespace {

using rtf::AutoColor;

// Two colours other than AutoColor, so a run given either one differs from a run left in the box's
// colour.
constexpr ui::Color Blue = ui::rgb(0, 0, 255);
constexpr ui::Color Teal = ui::rgb(0, 128, 128);

// A form holding one rich-text box at the origin, 6000 by 4000; the fixture reaches it only
// through ui::form<BoxForm>().
class BoxForm : public ui::Form {
public:
    BoxForm() : ui::Form("BoxForm") { box.move(0, 0, 6000, 4000); }
    ui::RichTextBox box{*this, "RichTextBox1"};
};

// Defaults give a plain run, not bold, in AutoColor at size 0, so a row names only what differs:
// run("Go", true) is bold and otherwise plain.
rtf::Run run(std::string text, bool bold = false, ui::Color color = AutoColor, double size = 0)
{
    rtf::Run r;
    r.text = std::move(text);
    r.bold = bold;
    r.color = color;
    r.fontSize = size;
    return r;
}

// A document in Arial at 10 unless a row names another font and size.
rtf::Document doc(std::vector<rtf::Run> runs, std::string font = "Arial", double size = 10)
{
    rtf::Document d;
    d.runs = std::move(runs);
    d.fontName = std::move(font);
    d.fontSize = size;
    return d;
}

class RichTextBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id in the folder name keeps test processes running at once from sharing
        // files; TearDown removes the folder.
        folder = std::filesystem::temp_directory_path() / ("tavrin_rtb_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override
    {
        ui::discardAllForms();
        ui::flushUnloadedForms();
        std::filesystem::remove_all(folder);
    }
    ui::RichTextBox& box() { return ui::form<BoxForm>().box; }

    std::filesystem::path folder;
    ui::FakeDesktop desktop;
};

struct DocRow {
    const char* name;
    rtf::Document doc;
};

void PrintTo(const DocRow& r, std::ostream* os) { *os << r.name; }

class RichTextBoxDocuments : public RichTextBoxTest, public ::testing::WithParamInterface<DocRow> {};

TEST_P(RichTextBoxDocuments, ComeBackAsTheyWereShown)
{
    const rtf::Document& d = GetParam().doc;
    box().setDocument(d);
    // The document read back must equal the one set, and text() must hold exactly its plain text.
    EXPECT_EQ(box().document(), d);
    EXPECT_EQ(box().text().toStdString(), rtf::PlainText(d));
    // And through RTF bytes into a second box.
    box().setTextRTF(box().textRTF());
    // The document must survive being written out by textRTF() and parsed back by setTextRTF()
    // unchanged.
    EXPECT_EQ(box().document(), d);
}

// Rows cover an empty paragraph, mixed bold, colour and size, non-ASCII characters given as UTF-8
// bytes in another font, and text ending on a paragraph end.
const DocRow docRows[] = {
    {"plain_paragraphs", doc({run("First line\r\nSecond line\r\n\r\nafter an empty one")})},
    {"bold_colour_and_size", doc({run("Title\r\n", true, Teal, 14), run("Press "), run("Go", true), run(" now", false, Blue)})},
    {"eight_bit_characters", doc({run("OAT 15 \xC2\xBA" "C, 5 \xE2\x82\xAC")}, "Courier New", 9)},
    {"ends_with_a_paragraph", doc({run("last line\r\n")})},
};

INSTANTIATE_TEST_SUITE_P(Documents, RichTextBoxDocuments, ::testing::ValuesIn(docRows),
                         [](const ::testing::TestParamInfo<DocRow>& i) { return std::string(i.param.name); });

TEST_F(RichTextBoxTest, PlainTextReplacesTheFormats)
{
    box().setDocument(doc({run("bold", true, Blue)}));
    box().setText("one\r\ntwo");
    // Plain text leaves one run, not bold, in AutoColor and in the box's own font, whatever
    // formats were there before.
    EXPECT_EQ(box().text(), "one\r\ntwo");
    const rtf::Document d = box().document();
    ASSERT_EQ(d.runs.size(), 1u);
    EXPECT_FALSE(d.runs[0].bold);
    EXPECT_EQ(d.runs[0].color, AutoColor);
    EXPECT_EQ(d.fontName, box().fontName().toStdString()) << "plain text takes the box's font";
}

TEST_F(RichTextBoxTest, LoadFileByItsContentUnlessATypeIsGiven)
{
    const auto rich = folder / "report.rtf";
    const auto plain = folder / "report.txt";
    WriteFileAtomically(rich, "{\\rtf1 {\\b Runway} 24\\par}");
    // The plain file holds the single byte 0xBA, not UTF-8.
    WriteFileAtomically(plain, "Runway 24\r\nOAT 15 \xBA" "C");

    box().loadFile(rich);
    EXPECT_EQ(box().document().runs.front(), run("Runway", true));
    box().loadFile(plain);
    // Read as 8-bit text, that byte comes back as the two UTF-8 bytes C2 BA.
    EXPECT_EQ(box().text(), QString::fromUtf8("Runway 24\r\nOAT 15 \xC2\xBA" "C"));
    box().loadFile(rich, ui::rtfText);
    // Given ui::rtfText, the rich file loads as its literal characters, control words included.
    EXPECT_EQ(box().text(), "{\\rtf1 {\\b Runway} 24\\par}");

    box().setText("kept");
    EXPECT_THROW(box().loadFile(plain, ui::rtfRTF), rtf::ParseError);
    EXPECT_THROW(box().loadFile(folder / "missing.rtf"), ui::RichTextFileError);
    // Neither failed load, the forced parse or the missing file, changes what the box held.
    EXPECT_EQ(box().text(), "kept");
}

TEST_F(RichTextBoxTest, SaveFileAsPlainBytesOrAsRichText)
{
    box().setDocument(doc({run("Runway", true), run(" 24\r\nOAT 15 \xC2\xBA" "C", false, Blue)}));
    const auto txt = folder / "out.txt";
    const auto rtfFile = folder / "out.rtf";
    box().saveFile(txt, ui::rtfText);
    // Saved as text, the bold and blue are dropped and the UTF-8 character is written back as its
    // single byte.
    EXPECT_EQ(ReadFileBytes(txt), std::optional<std::string>("Runway 24\r\nOAT 15 \xBA" "C"));
    box().saveFile(rtfFile);
    const rtf::Document saved = box().document();
    box().setText("");
    box().loadFile(rtfFile);
    // Saved without a type, the file is rich text and loads back to the same document.
    EXPECT_EQ(box().document(), saved);
}

// A selection placed by a position found in text() covers exactly those characters, also
// after the paragraph ends (two characters each, CR LF) before it.
TEST_F(RichTextBoxTest, SelectionFoundInTheTextIsMarkedBoldAndBlue)
{
    box().setText("AIRPORT REPORT\r\n\r\nZagreb (LDZA) Croatia\r\nEnd");
    // The +1 skips the "(": 14 characters of title, two CR LF pairs and "Zagreb " put "(" at 25,
    // so the selection starts at 26.
    const int at = box().text().indexOf("(LDZA)") + 1;
    box().setSelStart(at);
    box().setSelLength(4);
    EXPECT_EQ(box().selText(), "LDZA");
    box().setSelBold(true);
    box().setSelColor(Blue);
    EXPECT_TRUE(box().selBold());
    EXPECT_EQ(box().selColor(), Blue);
    box().setSelLength(0);
    // Collapsing the selection to length 0 keeps its start.
    EXPECT_EQ(box().selStart(), at);
    EXPECT_EQ(box().selLength(), 0);

    const rtf::Document d = box().document();
    // Marking splits the one plain run into three: before, marked, after.
    ASSERT_EQ(d.runs.size(), 3u);
    EXPECT_EQ(d.runs[0].text, "AIRPORT REPORT\r\n\r\nZagreb (");
    EXPECT_EQ(d.runs[1], run("LDZA", true, Blue));
    EXPECT_EQ(d.runs[2].text, ") Croatia\r\nEnd");
}

TEST_F(RichTextBoxTest, SelectionAcrossParagraphsAndBackToTheBoxColour)
{
    box().setDocument(doc({run("abc\r\ndef", true, Blue)}));
    box().setSelStart(1);
    box().setSelLength(5);  // "bc", CR LF, "d"
    EXPECT_EQ(box().selText(), "bc\r\nd");
    EXPECT_TRUE(box().selBold());
    // AutoColor takes the colour off the selection alone; the three runs all stay bold.
    box().setSelColor(AutoColor);
    EXPECT_EQ(box().selColor(), AutoColor);
    EXPECT_EQ(box().document(), doc({run("a", true, Blue), run("bc\r\nd", true), run("ef", true, Blue)}));
    box().setSelBold(false);
    EXPECT_FALSE(box().selBold());
    box().setSelStart(0);
    box().setSelLength(box().text().size());
    // With the middle run now regular, a selection of all the text reports not bold.
    EXPECT_FALSE(box().selBold()) << "a selection partly regular is not bold";
}

}  // namespace
