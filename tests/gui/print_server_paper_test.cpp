// What the desktop printer does with the print server before and after a job: the printer
// chosen (the pilot chooses where the default one is gone or none is chosen), why a job goes
// to a file (the server cannot be reached, or has no printer), the queue's own paper, what
// became of the job asked again while the server has not finished it; and how a text card lies
// on its page, every row on one line. The server is a stand-in playing a real queue's answers.
#include "tests/fakes/fakes.h"
#include "reports/report_composer.h"
#include "windows/ui/printer.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>
#include <regex>

namespace {

// A print queue that answers from its public fields, which each test sets, and counts what it is
// asked. The counting fields are mutable because every override is const and the tests read them
// afterwards.
class PlayedServer final : public ui::PrintQueue {
public:
    // The default is also the only printer in `all`, so with nothing changed a job goes straight
    // to office71 without a question.
    std::optional<QString> defaultName = QStringLiteral("office71");
    QStringList all = {QStringLiteral("office71")};
    // The name of a default printer that no longer exists; the choice prompt names it, as in "The
    // default printer hall3 no longer exists."
    std::optional<QString> missing;
    // An empty cause with no printers is expected to give "No printer is set up", and a non-empty
    // one gives "No print server answers".
    std::string cause;                      // why it cannot be reached
    // Left empty, the queue names no paper; JobIsMadeOnTheQueuesPaper sets it from a media name.
    std::optional<QPageSize> paper;
    std::deque<JobState> states;            // answered in turn; the last one stays
    // Every printer that submit was called with, in order; it stays empty when the job goes to a
    // file or is cancelled.
    mutable std::vector<QString> submittedTo;
    // Holds only the last job's bytes, because each submit overwrites it; MediaBox reads the page
    // size from it.
    mutable QByteArray pdf;
    // Counts the calls to jobState; the tests compare it with the row's expected number of asks.
    mutable int asked = 0;
    // Counts pauses without waiting, so even kJobStateAsks asks finish at once; the tests expect
    // one pause between each two asks.
    mutable int pauses = 0;

    std::optional<QString> defaultPrinter() const override { return defaultName; }
    void check(const QString&) const override {}
    // Records the printer and the bytes, and answers with job number 7, which every expected
    // notice names as "(job 7)".
    int submit(const QString& printer, const QString&, const QByteArray& bytes) const override
    {
        submittedTo.push_back(printer);
        pdf = bytes;
        return 7;
    }
    // Hands out the front state and drops it only while more than one is left, so the last state
    // repeats for every later ask: {Pending, Processing, Completed} answers Pending, Processing,
    // Completed, Completed, and so on. The const_cast is needed because the override is const and
    // the deque is not mutable; the deque must hold at least one state, which SetUp sees to.
    JobState jobState(const QString&, int) const override
    {
        ++asked;
        auto& s = const_cast<std::deque<JobState>&>(states);
        const JobState now = s.front();
        if (s.size() > 1) s.pop_front();
        return now;
    }
    QStringList printers() const override { return all; }
    std::optional<QString> missingDefault() const override { return missing; }
    std::string unreachable() const override { return cause; }
    std::optional<QPageSize> pageSize(const QString&) const override { return paper; }
    // Only counts the call, so no test waits between asks.
    void pauseBeforeAsking(int) const override { ++pauses; }
};

using S = ui::PrintQueue::JobState;

// Installs the fixture's server as the global print queue for each test and removes it afterwards,
// so the queue never points at a destroyed server.
class PrintServerUse : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every test starts with a job the server finishes on the first ask; the parameterised
        // tests replace this sequence.
        server.states = {S{S::Completed, ""}};
        ui::setPrintQueue(&server);
    }
    // Clears the queue before `server` is destroyed along with the fixture.
    void TearDown() override { ui::setPrintQueue(nullptr); }
    // The card's title and its only line are the same text; the title is the part the expected
    // notices quote.
    ui::PrintOutcome printCard()
    {
        const ui::TextJob job{QStringLiteral("Landing - 1, For OK-TVR"), QStringLiteral("Courier New"), 10,
                              {QStringLiteral("Landing - 1, For OK-TVR")}};
        return ui::printer().printText(job);
    }
    PlayedServer server;
    // Its dialogs record the messages and choices shown and answer from choiceAnswers and
    // fileNames, which the tests fill in.
    ui::FakeDesktop desktop;
    // A temporary folder for the PDF file a job may be saved to; it goes away with the fixture.
    QTemporaryDir folder;
};

// ---- What became of the job

struct AskRow {
    const char* name;
    std::vector<S> states;
    int asked;          // how often the state was asked
    const char* said;   // the notice, or the failure
    // When true, printing must throw PrinterQueueError with `said` as its text; when false, it
    // must return Printed and show `said` as its only message.
    bool fails;
};
// Lets gtest print a row by its name rather than by its bytes.
void PrintTo(const AskRow& r, std::ostream* os) { *os << r.name; }

class JobStateAskedAgain : public PrintServerUse, public ::testing::WithParamInterface<AskRow> {};

TEST_P(JobStateAskedAgain, UntilTheServerSaysWhatBecameOfIt)
{
    const AskRow& r = GetParam();
    // Replaces the fixture's single Completed state with the row's sequence.
    server.states.assign(r.states.begin(), r.states.end());
    if (r.fails) {
        try {
            printCard();
            // Reached only if printCard returned instead of throwing.
            ADD_FAILURE() << "a job the backend ended is no job printed";
        } catch (const ui::PrinterQueueError& e) {
            EXPECT_EQ(std::string(e.what()), r.said);
        }
    } else {
        EXPECT_EQ(printCard(), ui::PrintOutcome::Printed);
        ASSERT_EQ(desktop.dialogs.messages.size(), 1u);
        EXPECT_EQ(desktop.dialogs.messages[0].prompt.toStdString(), r.said);
    }
    EXPECT_EQ(server.asked, r.asked);
    // There is one pause before each ask after the first: sent_after_a_while answers Pending,
    // Processing and then Completed, which gives 3 asks and 2 pauses.
    EXPECT_EQ(server.pauses, r.asked - 1);
}

// The printer's own message, carried by the last state of one row and quoted word for word in that
// row's expected notice.
const char* const kGone = "The printer may not exist or is unavailable at this time.";

// Rows whose `asked` is ui::kJobStateAsks expect the asking to stop at that limit while the job is
// still Pending or Processing, and the notice then says it is still being sent. Held is said after
// the first ask, and Aborted makes the print throw after the third.
INSTANTIATE_TEST_SUITE_P(
    Queue, JobStateAskedAgain,
    ::testing::Values(
        AskRow{"finished_at_once", {S{S::Completed, ""}}, 1,
               "\"Landing - 1, For OK-TVR\" was sent to the printer office71 (job 7).", false},
        AskRow{"aborted_by_the_backend_in_the_same_second",
               {S{S::Processing, ""}, S{S::Processing, ""}, S{S::Aborted, ""}}, 3,
               "The printer office71 aborted the job (job 7); nothing was printed.", true},
        // The printer's message says nothing of this job: the job is asked after to the last
        // ask, and said as being sent, with the printer's words beside it.
        AskRow{"first_job_to_a_printer_found_unreachable",
               {S{S::Pending, ""}, S{S::Processing, ""}, S{S::Processing, kGone}}, ui::kJobStateAsks,
               "\"Landing - 1, For OK-TVR\" is being sent to the printer office71 (job 7); the print server has not "
               "yet said that it printed. The printer says: \"The printer may not exist or is unavailable at this "
               "time.\".",
               false},
        AskRow{"sent_after_a_while", {S{S::Pending, ""}, S{S::Processing, ""}, S{S::Completed, ""}}, 3,
               "\"Landing - 1, For OK-TVR\" was sent to the printer office71 (job 7).", false},
        AskRow{"held_is_said_at_once", {S{S::Held, ""}}, 1,
               "\"Landing - 1, For OK-TVR\" is held in the queue of the printer office71 (job 7): it does not print "
               "until it is released there.",
               false},
        AskRow{"still_being_sent_after_every_ask", {S{S::Processing, ""}}, ui::kJobStateAsks,
               "\"Landing - 1, For OK-TVR\" is being sent to the printer office71 (job 7); the print server has not "
               "yet said that it printed.",
               false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The printer, or why none

struct ChoiceRow {
    const char* name;
    std::optional<QString> defaultName;
    std::optional<QString> missing;
    int answer;                      // -1 cancelled; the last item is the PDF file
    // Empty when nothing may be submitted, either because the pilot cancelled or because the job
    // went to the PDF file.
    std::optional<QString> printedOn;
    // Both lines of the prompt are joined with \r\n.
    const char* prompt;
};
void PrintTo(const ChoiceRow& r, std::ostream* os) { *os << r.name; }

class PrinterChosen : public PrintServerUse, public ::testing::WithParamInterface<ChoiceRow> {};

TEST_P(PrinterChosen, ByThePilotWhereNoDefaultStands)
{
    const ChoiceRow& r = GetParam();
    // Two printers make the answer index matter: 0 is archive, 1 is office71 and 2 is "A PDF
    // file", which comes last.
    server.all = {QStringLiteral("archive"), QStringLiteral("office71")};
    server.defaultName = r.defaultName;
    server.missing = r.missing;
    // Queues one answer for the one choice the test expects to be shown.
    desktop.dialogs.choiceAnswers = {r.answer};
    const QString pdf = folder.filePath(QStringLiteral("card.pdf"));
    // The name the file dialog gives back if the PDF item is chosen.
    desktop.dialogs.fileNames = {pdf};
    const ui::PrintOutcome outcome = printCard();
    ASSERT_EQ(desktop.dialogs.choices.size(), 1u);
    EXPECT_EQ(desktop.dialogs.choices[0].prompt.toStdString(), r.prompt);
    EXPECT_EQ(desktop.dialogs.choices[0].items,
              QStringList({QStringLiteral("archive"), QStringLiteral("office71"), QStringLiteral("A PDF file")}));
    if (r.printedOn) {
        ASSERT_EQ(server.submittedTo.size(), 1u);
        EXPECT_EQ(server.submittedTo[0], *r.printedOn);
    } else {
        EXPECT_TRUE(server.submittedTo.empty());
    }
    // Index 2 is the PDF item in the three-item list, so only that answer may leave a file behind.
    const bool toFile = r.answer == 2;
    EXPECT_EQ(QFile::exists(pdf), toFile);
    // Any answer of 0 or more, the PDF file included, counts as Printed.
    EXPECT_EQ(outcome, r.answer < 0 ? ui::PrintOutcome::Cancelled : ui::PrintOutcome::Printed);
}

INSTANTIATE_TEST_SUITE_P(
    Defaults, PrinterChosen,
    ::testing::Values(
        ChoiceRow{"default_gone_first_printer_chosen", std::nullopt, QStringLiteral("hall3"), 0,
                  QStringLiteral("archive"), "The default printer hall3 no longer exists.\r\nPrint on:"},
        // The server's default stands, but the user's own is gone: he is asked all the same.
        ChoiceRow{"users_default_gone_servers_stands", QStringLiteral("office71"), QStringLiteral("hall3"), 1,
                  QStringLiteral("office71"), "The default printer hall3 no longer exists.\r\nPrint on:"},
        ChoiceRow{"none_chosen_pdf_file", std::nullopt, std::nullopt, 2, std::nullopt,
                  "No default printer is chosen.\r\nPrint on:"},
        ChoiceRow{"cancelled_prints_nothing", std::nullopt, QStringLiteral("hall3"), -1, std::nullopt,
                  "The default printer hall3 no longer exists.\r\nPrint on:"}),
    [](const auto& info) { return std::string(info.param.name); });

// Uses the fixture's defaults: office71 is the default and the only printer, and no default is
// missing.
TEST_F(PrintServerUse, DefaultPrinterStandingIsUsedWithoutAQuestion)
{
    printCard();
    EXPECT_TRUE(desktop.dialogs.choices.empty());
    ASSERT_EQ(server.submittedTo.size(), 1u);
    EXPECT_EQ(server.submittedTo[0], "office71");
}

// One reason for having no printer, with the message the pilot must see for it.
struct NoPrinterRow {
    const char* name;
    std::string cause;
    const char* said;
};
void PrintTo(const NoPrinterRow& r, std::ostream* os) { *os << r.name; }

class NoPrinter : public PrintServerUse, public ::testing::WithParamInterface<NoPrinterRow> {};

// The pilot is told why before the file dialog opens, and the job goes to the file he names.
TEST_P(NoPrinter, IsSaidBeforeTheFileDialog)
{
    const NoPrinterRow& r = GetParam();
    // No default and no printers at all, so the file dialog is the only way out.
    server.defaultName.reset();
    server.all.clear();
    server.cause = r.cause;
    const QString pdf = folder.filePath(QStringLiteral("card.pdf"));
    desktop.dialogs.fileNames = {pdf};
    // Stays -1 if no message is shown, which fails the check below.
    int fileDialogsBefore = -1;
    // Records how many file dialogs had opened by the time the message appears; 0 proves the
    // message came first.
    desktop.dialogs.onMessage = [&](const QString&) {
        fileDialogsBefore = static_cast<int>(desktop.dialogs.fileDialogFilters.size());
    };
    EXPECT_EQ(printCard(), ui::PrintOutcome::Printed);
    ASSERT_EQ(desktop.dialogs.messages.size(), 1u);
    EXPECT_EQ(desktop.dialogs.messages[0].prompt.toStdString(), r.said);
    EXPECT_EQ(fileDialogsBefore, 0);
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_TRUE(server.submittedTo.empty());
}

// The only difference between the rows is the cause: a non-empty one means the server cannot be
// reached, and an empty one means it has no printer.
INSTANTIATE_TEST_SUITE_P(
    Causes, NoPrinter,
    ::testing::Values(NoPrinterRow{"server_unreachable", "Connection refused",
                                   "No print server answers on this computer, so no printer can be used.\r\n"
                                   "The job can be saved as a PDF file instead."},
                      NoPrinterRow{"server_without_printers", "",
                                   "No printer is set up.\r\nThe job can be saved as a PDF file instead."}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Paper

// The page box of a PDF's first page, in points.
std::string MediaBox(const QByteArray& pdf)
{
    std::smatch m;
    const std::string text = pdf.toStdString();
    // Matches the first "/MediaBox [0 0 w h]", allowing any whitespace; the static regex is built
    // only once.
    static const std::regex box(R"(/MediaBox\s*\[\s*0\s+0\s+([\d.]+)\s+([\d.]+)\s*\])");
    if (!std::regex_search(text, m, box)) return "none";
    // Rounds each side to whole points: Letter, 8.5 x 11 in at 72 pt per inch, gives 612 x 792,
    // and A4, 210 x 297 mm, gives 595.3 x 841.9, which becomes 595 x 842.
    return std::to_string(std::lround(std::stod(m[1]))) + " x " + std::to_string(std::lround(std::stod(m[2])));
}

// The second job on A4 right after the first on Letter shows that the paper is read for each job.
TEST_F(PrintServerUse, JobIsMadeOnTheQueuesPaper)
{
    server.paper = ui::PageSizeOfMedia(QStringLiteral("na_letter_8.5x11in"));
    printCard();
    EXPECT_EQ(MediaBox(server.pdf), "612 x 792");
    server.paper = ui::PageSizeOfMedia(QStringLiteral("iso_a4_210x297mm"));
    printCard();
    EXPECT_EQ(MediaBox(server.pdf), "595 x 842");
}

struct MediaRow {
    const char* media;
    // Empty when the name must give no paper at all.
    std::optional<QPageSize::PageSizeId> size;
};
// An empty media name would print as nothing, so it is shown as "empty".
void PrintTo(const MediaRow& r, std::ostream* os) { *os << (*r.media ? r.media : "empty"); }

class MediaNames : public ::testing::TestWithParam<MediaRow> {};

TEST_P(MediaNames, AreThePaperTheyName)
{
    const std::optional<QPageSize> size = ui::PageSizeOfMedia(QString::fromLatin1(GetParam().media));
    ASSERT_EQ(size.has_value(), GetParam().size.has_value());
    if (size) {
        EXPECT_EQ(size->id(), *GetParam().size);
    }
}

// Covers names of the form class_name_WxHunit, plain names in either case, a custom size that maps
// to Custom, and names that give no paper: an empty one, one without a size, and one with zero
// width.
INSTANTIATE_TEST_SUITE_P(Names, MediaNames,
                         ::testing::Values(MediaRow{"na_letter_8.5x11in", QPageSize::Letter},
                                           MediaRow{"iso_a4_210x297mm", QPageSize::A4},
                                           MediaRow{"na_legal_8.5x14in", QPageSize::Legal},
                                           MediaRow{"iso_a5_148x210mm", QPageSize::A5},
                                           MediaRow{"Letter", QPageSize::Letter}, MediaRow{"a4", QPageSize::A4},
                                           MediaRow{"custom_300x400mm", QPageSize::Custom},
                                           MediaRow{"", std::nullopt}, MediaRow{"roll", std::nullopt},
                                           MediaRow{"na_letter_0x11in", std::nullopt}));

// ---- A text card on its page

struct PageRow {
    const char* name;
    QPageSize::PageSizeId paper;
    // The margin the queue puts on every side, in points; 72 is one inch.
    double queueMarginPt;
};
void PrintTo(const PageRow& r, std::ostream* os) { *os << r.name; }

class CardOnThePage : public ::testing::TestWithParam<PageRow> {};

// The weight-and-balance card's table, whose aft limits start in column 71, and a details line
// of prose: every row prints whole on one line, in the largest font that lets it; the prose
// breaks at a blank and makes the font no smaller.
TEST_P(CardOnThePage, RowsStayWholeProseBreaks)
{
    const PageRow& r = GetParam();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    // A fine resolution, 1200 dots per inch, so measured widths are not coarsely rounded.
    writer.setResolution(1200);
    writer.setPageLayout(QPageLayout(QPageSize(r.paper), QPageLayout::Portrait,
                                     QMarginsF(r.queueMarginPt, r.queueMarginPt, r.queueMarginPt, r.queueMarginPt),
                                     QPageLayout::Point));
    ui::TextJob job;
    job.fontName = QString::fromLatin1(reports::PrintedReportFont);
    job.fontSize = reports::PrintedReportFontSize;
    // The number of leading columns that a row must keep on one line.
    job.wholeColumns = reports::PrintedReportRowColumns;
    // The spaces are counted so that "(Aft" starts at index 70, which is column 71: 14 + 8 + 6 + 6
    // + 8 + 14 + 14 = 70.
    const QString heading = QStringLiteral(" ") + QString(13, ' ') + QStringLiteral("(Weight)") + QString(6, ' ') +
                            QStringLiteral("(C.G.)") + QString(8, ' ') + QStringLiteral("(Fwd. CG Lim.)") +
                            QString(14, ' ') + QStringLiteral("(Aft CG Lim.)");
    ASSERT_EQ(heading.indexOf(QStringLiteral("(Aft")), 70);
    const QString row = QStringLiteral("Landing        14200         198.3         190.3                       208 ");
    const QString prose = QStringLiteral(
        "Landing Weight (12900 lb) is More than 12500 lb, the Most Cases 2 and 3 Take; Case 1 Takes up to the "
        "Maximum Landing Weight (15000 lb)");
    job.lines = {heading, row, prose};
    // The area left to print on once the queue's margins are taken off; only its width feeds the
    // layout.
    const QRectF page = ui::PrintedArea(writer, writer.resolution());
    const ui::TextLayout layout = ui::LayOutText(job, writer, page.width());
    // At least four pieces: the heading, the row, and the prose in at least two parts.
    ASSERT_GE(layout.pieces.size(), 4);
    EXPECT_EQ(layout.pieces[0], heading);
    EXPECT_EQ(layout.pieces[1], row);
    EXPECT_GT(layout.pieces.size(), 3) << "the prose breaks";
    EXPECT_LE(layout.fontSize, job.fontSize);
    // The largest quarter point at which a row of the widest a card has fits whole.
    if (layout.fontSize < job.fontSize) {
        job.fontSize = layout.fontSize + 0.25;
        // With no whole columns required, a line that is too wide breaks instead of shrinking the
        // font, so the break shows the larger size does not fit.
        job.wholeColumns = 0;
        job.lines = {prose.left(reports::PrintedReportRowColumns)};
        EXPECT_GT(ui::LayOutText(job, writer, page.width()).pieces.size(), 1);
    }
}

// A4 with no margins, Letter with one-inch margins, and A5 with 12 pt margins give three widths to
// fit within.
INSTANTIATE_TEST_SUITE_P(Pages, CardOnThePage,
                         ::testing::Values(PageRow{"a4_without_queue_margins", QPageSize::A4, 0},
                                           PageRow{"letter_with_inch_margins", QPageSize::Letter, 72},
                                           PageRow{"a5", QPageSize::A5, 12}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
