// A job handed to the print server is said as what became of it: sent, being sent, held in the
// queue, waiting for a printer that cannot be reached, or failed there; never "sent to the
// printer" before the server has finished it. The server is a stand-in playing the queue's answers.
#include "tests/fakes/fakes.h"
#include "windows/ui/printer.h"

#include <gtest/gtest.h>

#include <QTextDocument>

#include <algorithm>
#include <vector>

namespace {

class PlayedQueue final : public ui::PrintQueue {
public:
    JobState answer;
    mutable int submitted = 0;
    mutable QString submittedName;
    std::optional<QString> defaultPrinter() const override { return QStringLiteral("office71"); }
    void check(const QString&) const override {}
    int submit(const QString&, const QString& jobName, const QByteArray& pdf) const override
    {
        if (!pdf.startsWith("%PDF")) throw ui::PrinterQueueError("no PDF");
        ++submitted;
        submittedName = jobName;
        return 2;
    }
    JobState jobState(const QString&, int) const override
    {
        ++asked;
        if (!played.empty()) return played[std::min<std::size_t>(asked - 1, played.size() - 1)];
        return answer;
    }
    mutable int asked = 0;
    // Answers in turn, the last one repeated; none: `answer` every time.
    std::vector<JobState> played;
};

// A server that does not answer: it names no printer.
class SilentQueue final : public ui::PrintQueue {
public:
    std::optional<QString> defaultPrinter() const override { return std::nullopt; }
    void check(const QString&) const override {}
    int submit(const QString&, const QString&, const QByteArray&) const override { return 0; }
    JobState jobState(const QString&, int) const override { return {}; }
    std::string unreachable() const override { return silent ? "Bad file descriptor" : ""; }
    bool silent = false;
};

struct JobRow {
    const char* name;
    ui::PrintQueue::JobState state;
    const char* said;  // the message, or the failure's text when `fails`
    int style;
    bool fails;
};
void PrintTo(const JobRow& r, std::ostream* os) { *os << r.name; }

using S = ui::PrintQueue::JobState;
const char* const kOff = "printer may not exist or is unavailable";

const JobRow kRows[] = {
    // Being sent, with nothing said against the printer: so is the first job to a printer the
    // server has not yet found unreachable, so it is not said to be sent.
    {"being_sent", {S::Processing, ""},
     "\"TAKEOFF - 1, For OK-TVR\" is being sent to the printer office71 (job 2); the print server has not yet said "
     "that it printed.",
     ui::vbInformation, false},
    {"printed", {S::Completed, ""}, "\"TAKEOFF - 1, For OK-TVR\" was sent to the printer office71 (job 2).",
     ui::vbInformation, false},
    // The first job to a printer the server has not yet found unreachable: nothing is said of
    // the printer, and the job has not begun.
    {"pending_first_job", {S::Pending, ""},
     "\"TAKEOFF - 1, For OK-TVR\" is waiting in the queue of the printer office71 (job 2) and has not begun "
     "printing.",
     ui::vbExclamation, false},
    {"held", {S::Held, ""},
     "\"TAKEOFF - 1, For OK-TVR\" is held in the queue of the printer office71 (job 2): it does not print until it "
     "is released there.",
     ui::vbExclamation, false},
    {"waiting_for_a_printer_switched_off", {S::Pending, kOff},
     "\"TAKEOFF - 1, For OK-TVR\" is waiting in the queue of the printer office71 (job 2) and may not have "
     "printed. The printer says: \"printer may not exist or is unavailable\".",
     ui::vbExclamation, false},
    // A job the server has begun while it cannot reach the printer: it waits all the same.
    // A job being sent is said as being sent, whatever the server says of the printer: its
    // words only add to what is said of the job.
    {"sending_to_a_printer_switched_off", {S::Processing, kOff},
     "\"TAKEOFF - 1, For OK-TVR\" is being sent to the printer office71 (job 2); the print server has not yet said "
     "that it printed. The printer says: \"printer may not exist or is unavailable\".",
     ui::vbExclamation, false},
    {"not_found_in_the_queue", {S::Unknown, ""},
     "\"TAKEOFF - 1, For OK-TVR\" was handed to the printer office71 (job 2), but the print server does not say what "
     "became of it.",
     ui::vbExclamation, false},
    {"aborted", {S::Aborted, kOff},
     "The printer office71 aborted the job (job 2); nothing was printed. The printer says: \"printer may not exist "
     "or is unavailable\".",
     0, true},
    {"cancelled", {S::Canceled, ""}, "The printer office71 cancelled the job (job 2); nothing was printed.", 0, true},
    {"stopped", {S::Stopped, ""}, "The printer office71 stopped the job (job 2); nothing was printed.", 0, true},
};

class PrintJobState : public ::testing::TestWithParam<JobRow> {
protected:
    void SetUp() override { ui::setPrintQueue(&queue); }
    void TearDown() override { ui::setPrintQueue(nullptr); }
    PlayedQueue queue;
    ui::FakeDesktop desktop;
};

TEST_P(PrintJobState, IsSaidAsWhatBecameOfTheJob)
{
    const JobRow& r = GetParam();
    queue.answer = r.state;
    ui::TextJob job{QStringLiteral("TAKEOFF - 1, For OK-TVR"), QStringLiteral("Courier New"), 10, {"line"}};
    if (r.fails) {
        try {
            ui::printer().printText(job);
            ADD_FAILURE() << "a failed job is no job printed";
        } catch (const ui::PrinterQueueError& e) {
            EXPECT_EQ(std::string(e.what()), r.said);
        }
        EXPECT_TRUE(desktop.dialogs.messages.empty());
    } else {
        EXPECT_EQ(ui::printer().printText(job), ui::PrintOutcome::Printed);
        ASSERT_EQ(desktop.dialogs.messages.size(), 1u);
        EXPECT_EQ(desktop.dialogs.messages[0].prompt.toStdString(), r.said);
        EXPECT_EQ(desktop.dialogs.messages[0].style, r.style);
    }
    EXPECT_EQ(queue.submitted, 1);
}

INSTANTIATE_TEST_SUITE_P(Queue, PrintJobState, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

// A job said as not yet printed is asked after again, and what the server then says of it is
// said: a failure, a hold, a printer it cannot reach; a job finished, or still being sent after
// the last ask, needs no word, and one that never began is said again at the last ask.
struct FollowRow {
    const char* name;
    ui::PrintQueue::JobState first;  // as the job is handed over
    ui::PrintQueue::JobState later;  // at every later ask
    int asks;                        // asks made
    const char* said;                // the message after the first one, "" for none
    int style;
    int followedAfter;               // jobs still followed after the asks
};
void PrintTo(const FollowRow& r, std::ostream* os) { *os << r.name; }

const FollowRow kFollowRows[] = {
    {"aborted_once_the_printer_is_found_unreachable", {S::Pending, ""}, {S::Aborted, kOff}, 1,
     "\"TAKEOFF - 1, For OK-TVR\" did not print.\r\nThe printer office71 aborted the job (job 2); nothing was printed. "
     "The printer says: \"printer may not exist or is unavailable\".",
     ui::vbExclamation, 0},
    // The job is followed to its end, whatever the printer's message says meanwhile.
    {"sending_then_a_printer_message_still_followed", {S::Processing, ""}, {S::Processing, kOff}, 1, "", 0, 1},
    {"sending_with_a_printer_message_at_the_last_ask", {S::Processing, ""}, {S::Processing, kOff}, 40,
     "\"TAKEOFF - 1, For OK-TVR\" is being sent to the printer office71 (job 2); the print server has not yet said "
     "that it printed. The printer says: \"printer may not exist or is unavailable\".",
     ui::vbExclamation, 0},
    {"held_later", {S::Pending, ""}, {S::Held, ""}, 1,
     "\"TAKEOFF - 1, For OK-TVR\" is held in the queue of the printer office71 (job 2): it does not print until it "
     "is released there.",
     ui::vbExclamation, 0},
    {"printed_later", {S::Processing, ""}, {S::Completed, ""}, 1,
     "\"TAKEOFF - 1, For OK-TVR\" was sent to the printer office71 (job 2).", ui::vbInformation, 0},
    {"gone_from_the_queue_later", {S::Processing, ""}, {S::Unknown, ""}, 1,
     "\"TAKEOFF - 1, For OK-TVR\" was handed to the printer office71 (job 2), but the print server does not say what "
     "became of it.",
     ui::vbExclamation, 0},
    {"still_being_sent", {S::Processing, ""}, {S::Processing, ""}, 7, "", 0, 1},
    {"still_being_sent_at_the_last_ask", {S::Processing, ""}, {S::Processing, ""}, 40, "", 0, 0},
    {"never_begun_at_the_last_ask", {S::Pending, ""}, {S::Pending, ""}, 40,
     "\"TAKEOFF - 1, For OK-TVR\" is waiting in the queue of the printer office71 (job 2) and has not begun "
     "printing.",
     ui::vbExclamation, 0},
    // Said as waiting on a printer the server cannot reach: followed still, to its failure.
    {"said_waiting_then_aborted", {S::Pending, kOff}, {S::Aborted, kOff}, 3,
     "\"TAKEOFF - 1, For OK-TVR\" did not print.\r\nThe printer office71 aborted the job (job 2); nothing was printed. "
     "The printer says: \"printer may not exist or is unavailable\".",
     ui::vbExclamation, 0},
};

class PrintJobFollowed : public ::testing::TestWithParam<FollowRow> {
protected:
    void SetUp() override { ui::setPrintQueue(&queue); }
    void TearDown() override { ui::setPrintQueue(nullptr); }
    PlayedQueue queue;
    ui::FakeDesktop desktop;
};

TEST_P(PrintJobFollowed, IsSaidOnceTheServerSaysMore)
{
    const FollowRow& r = GetParam();
    queue.answer = r.first;
    ui::TextJob job{QStringLiteral("TAKEOFF - 1, For OK-TVR"), QStringLiteral("Courier New"), 10, {"line"}};
    ASSERT_EQ(ui::printer().printText(job), ui::PrintOutcome::Printed);
    ASSERT_EQ(desktop.dialogs.messages.size(), 1u);
    queue.answer = r.later;
    int followed = 0;
    for (int i = 0; i < r.asks; ++i) followed = ui::FollowPrintedJobs();
    EXPECT_EQ(followed, r.followedAfter);
    if (*r.said) {
        ASSERT_EQ(desktop.dialogs.messages.size(), 2u);
        EXPECT_EQ(desktop.dialogs.messages[1].prompt.toStdString(), r.said);
        EXPECT_EQ(desktop.dialogs.messages[1].style, r.style);
    } else {
        EXPECT_EQ(desktop.dialogs.messages.size(), 1u);
    }
    // Once said, or finished, the job is asked after no more.
    const int asked = queue.asked;
    ui::FollowPrintedJobs();
    EXPECT_EQ(queue.asked, asked + r.followedAfter);
}

INSTANTIATE_TEST_SUITE_P(Queue, PrintJobFollowed, ::testing::ValuesIn(kFollowRows),
                         [](const auto& info) { return std::string(info.param.name); });

// A printer whose backend failed an earlier job still carries that job's message: the next job
// is followed by its own state, to whatever the server makes of it, and the message only adds
// its words. Within the first few asks the outcome is said at once; later, when it comes.
struct StaleRow {
    const char* name;
    std::vector<ui::PrintQueue::JobState> played;
    bool fails;          // the print itself throws, the job aborted
    const char* first;   // the notice (or the failure) when the job is handed over
    int follows;         // asks of the following after it
    const char* later;   // what the following says, "" for nothing
};
void PrintTo(const StaleRow& r, std::ostream* os) { *os << r.name; }

const char* const kStale = "simulated failure";
const std::vector<ui::PrintQueue::JobState> kStaleAsks(ui::kJobStateAsks, S{S::Processing, kStale});

std::vector<ui::PrintQueue::JobState> then(std::vector<ui::PrintQueue::JobState> first, ui::PrintQueue::JobState last)
{
    first.push_back(last);
    return first;
}

const StaleRow kStaleRows[] = {
    {"stale_message_then_aborted_at_once", {{S::Processing, kStale}, {S::Aborted, kStale}}, true,
     "The printer office71 aborted the job (job 2); nothing was printed. The printer says: \"simulated failure\".",
     0, ""},
    {"stale_message_then_completed_at_once", {{S::Processing, kStale}, {S::Completed, kStale}}, false,
     "\"TAKEOFF - 1, For OK-TVR\" was sent to the printer office71 (job 2).", 0, ""},
    {"stale_message_then_aborted_later", then(kStaleAsks, {S::Aborted, kStale}), false,
     "\"TAKEOFF - 1, For OK-TVR\" is being sent to the printer office71 (job 2); the print server has not yet said "
     "that it printed. The printer says: \"simulated failure\".",
     1,
     "\"TAKEOFF - 1, For OK-TVR\" did not print.\r\nThe printer office71 aborted the job (job 2); nothing was printed. "
     "The printer says: \"simulated failure\"."},
    {"stale_message_then_completed_later", then(kStaleAsks, {S::Completed, kStale}), false,
     "\"TAKEOFF - 1, For OK-TVR\" is being sent to the printer office71 (job 2); the print server has not yet said "
     "that it printed. The printer says: \"simulated failure\".",
     1, "\"TAKEOFF - 1, For OK-TVR\" was sent to the printer office71 (job 2)."},
};

class PrintJobStaleMessage : public ::testing::TestWithParam<StaleRow> {
protected:
    void SetUp() override { ui::setPrintQueue(&queue); }
    void TearDown() override { ui::setPrintQueue(nullptr); }
    PlayedQueue queue;
    ui::FakeDesktop desktop;
};

TEST_P(PrintJobStaleMessage, FollowsTheJobItself)
{
    const StaleRow& r = GetParam();
    queue.played = r.played;
    ui::TextJob job{QStringLiteral("TAKEOFF - 1, For OK-TVR"), QStringLiteral("Courier New"), 10, {"line"}};
    if (r.fails) {
        try {
            ui::printer().printText(job);
            ADD_FAILURE() << "an aborted job is no job printed";
        } catch (const ui::PrinterQueueError& e) {
            EXPECT_EQ(std::string(e.what()), r.first);
        }
        EXPECT_TRUE(desktop.dialogs.messages.empty());
        EXPECT_EQ(ui::FollowPrintedJobs(), 0);
        return;
    }
    ASSERT_EQ(ui::printer().printText(job), ui::PrintOutcome::Printed);
    ASSERT_EQ(desktop.dialogs.messages.size(), 1u);
    EXPECT_EQ(desktop.dialogs.messages[0].prompt.toStdString(), r.first);
    int followed = 0;
    for (int i = 0; i < r.follows; ++i) followed = ui::FollowPrintedJobs();
    EXPECT_EQ(followed, 0);
    if (*r.later) {
        ASSERT_EQ(desktop.dialogs.messages.size(), 2u);
        EXPECT_EQ(desktop.dialogs.messages[1].prompt.toStdString(), r.later);
    } else {
        EXPECT_EQ(desktop.dialogs.messages.size(), 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(Queue, PrintJobStaleMessage, ::testing::ValuesIn(kStaleRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Another print server installed (a test's, the system's again) ends the following of jobs
// handed to the one before, which is never asked again.
TEST(PrintJobFollowedElsewhere, EndsWithTheServer)
{
    ui::FakeDesktop desktop;
    PlayedQueue queue;
    queue.answer = {S::Processing, ""};
    ui::setPrintQueue(&queue);
    ui::TextJob job{QStringLiteral("W&B"), QStringLiteral("Courier New"), 10, {"line"}};
    ASSERT_EQ(ui::printer().printText(job), ui::PrintOutcome::Printed);
    PlayedQueue other;
    ui::setPrintQueue(&other);
    const int asked = queue.asked;
    EXPECT_EQ(ui::FollowPrintedJobs(), 0);
    EXPECT_EQ(queue.asked, asked);
    ui::setPrintQueue(nullptr);
}

// A print server that does not answer names no printer; the pilot is told why before he is
// offered a PDF file, not left to take it for a printer removed, and so he is where the server
// answers with no printer.
TEST(PrintServerUnreachable, IsSaidBeforeThePdfFileIsOffered)
{
    for (const bool silent : {true, false}) {
        SCOPED_TRACE(silent ? "silent" : "answers");
        ui::FakeDesktop desktop;
        SilentQueue queue;
        queue.silent = silent;
        ui::setPrintQueue(&queue);
        ui::TextJob job{QStringLiteral("LANDING - 1"), QStringLiteral("Courier New"), 10, {"line"}};
        EXPECT_EQ(ui::printer().printText(job), ui::PrintOutcome::Cancelled);
        EXPECT_EQ(desktop.dialogs.fileDialogFilters.size(), 1);  // the PDF file was offered
        if (silent) {
            ASSERT_EQ(desktop.dialogs.messages.size(), 1u);
            EXPECT_EQ(desktop.dialogs.messages[0].prompt.toStdString(),
                      "No print server answers on this computer, so no printer can be used.\r\n"
                      "The job can be saved as a PDF file instead.");
        } else {
            ASSERT_EQ(desktop.dialogs.messages.size(), 1u);
            EXPECT_EQ(desktop.dialogs.messages[0].prompt.toStdString(),
                      "No printer is set up.\r\nThe job can be saved as a PDF file instead.");
        }
        EXPECT_EQ(desktop.dialogs.messages[0].style, ui::vbExclamation);
        ui::setPrintQueue(nullptr);
    }
}

// A job's name is the pilot's text (a card's first line, the file in use, a window's caption),
// and so are the printer's words: a "%1" or "%3" in them is said as it stands, in its place,
// in every notice, and a name of any length or lines goes to the queue on one bounded line.
struct NamedJobRow {
    const char* name;
    QString jobName;
    ui::PrintQueue::JobState state;
    QString queued;   // the name the queue is given
    QString said;
};
void PrintTo(const NamedJobRow& r, std::ostream* os) { *os << r.name; }

const QString kLongName = QString(100'000, QLatin1Char('A'));
const QString kBounded = QString(ui::kMaxJobNameChars, QLatin1Char('A')) + QStringLiteral("...");

const NamedJobRow kNamedRows[] = {
    {"printed_card_headed_with_a_percent_one", QStringLiteral("Fuel %1 plan"), {S::Completed, ""},
     QStringLiteral("Fuel %1 plan"), QStringLiteral("\"Fuel %1 plan\" was sent to the printer office71 (job 2).")},
    {"held_with_every_place_number", QStringLiteral("%3 %1 %2 %4"), {S::Held, ""}, QStringLiteral("%3 %1 %2 %4"),
     QStringLiteral("\"%3 %1 %2 %4\" is held in the queue of the printer office71 (job 2): it does not print until "
                    "it is released there.")},
    {"waiting_with_the_printers_words_holding_place_numbers", QStringLiteral("Card %3"), {S::Pending, "Toner %1 low %4"},
     QStringLiteral("Card %3"),
     QStringLiteral("\"Card %3\" is waiting in the queue of the printer office71 (job 2) and may not have printed. The "
                    "printer says: \"Toner %1 low %4\".")},
    {"pending", QStringLiteral("%1%2%3"), {S::Pending, ""}, QStringLiteral("%1%2%3"),
     QStringLiteral("\"%1%2%3\" is waiting in the queue of the printer office71 (job 2) and has not begun printing.")},
    {"being_sent", QStringLiteral("%2 %3"), {S::Processing, ""}, QStringLiteral("%2 %3"),
     QStringLiteral("\"%2 %3\" is being sent to the printer office71 (job 2); the print server has not yet said that "
                    "it printed.")},
    {"unknown_with_the_printers_words", QStringLiteral("%3"), {S::Unknown, "%1"}, QStringLiteral("%3"),
     QStringLiteral("\"%3\" was handed to the printer office71 (job 2), but the print server does not say what became "
                    "of it. The printer says: \"%1\".")},
    {"name_of_100_kB_is_cut", kLongName, {S::Completed, ""}, kBounded,
     QStringLiteral("\"%1\" was sent to the printer office71 (job 2).").arg(kBounded)},
    {"name_of_several_lines_is_one", QStringLiteral("  Fuel\r\n\tplan  %1 "), {S::Completed, ""},
     QStringLiteral("Fuel plan %1"), QStringLiteral("\"Fuel plan %1\" was sent to the printer office71 (job 2).")},
};

class NamedJob : public ::testing::TestWithParam<NamedJobRow> {
protected:
    void SetUp() override { ui::setPrintQueue(&queue); }
    void TearDown() override { ui::setPrintQueue(nullptr); }
    PlayedQueue queue;
    ui::FakeDesktop desktop;
};

TEST_P(NamedJob, IsSaidAndQueuedUnderItsNameAsItStands)
{
    const NamedJobRow& r = GetParam();
    queue.answer = r.state;
    for (int kind = 0; kind < 2; ++kind) {
        desktop.dialogs.messages.clear();
        if (kind == 0) {
            ui::TextJob job{r.jobName, QStringLiteral("Courier New"), 10, {"line"}};
            EXPECT_EQ(ui::printer().printText(job), ui::PrintOutcome::Printed);
        } else {
            QTextDocument document(QStringLiteral("card"));
            EXPECT_EQ(ui::printer().printDocument(document, r.jobName), ui::PrintOutcome::Printed);
        }
        EXPECT_EQ(queue.submittedName, r.queued);
        ASSERT_EQ(desktop.dialogs.messages.size(), 1u);
        EXPECT_EQ(desktop.dialogs.messages[0].prompt, r.said);
    }
}

INSTANTIATE_TEST_SUITE_P(Names, NamedJob, ::testing::ValuesIn(kNamedRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
