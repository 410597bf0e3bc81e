// A job handed to the print server is said as what became of it: sent, being sent, held in the
// queue, waiting for a printer that cannot be reached, or failed there; never "sent to the
// printer" before the server has finished it. The server is a stand-in playing the queue's answers.
#include "tests/fakes/fakes.h"
#include "windows/ui/printer.h"

#include <gtest/gtest.h>

#include <QTextDocument>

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
    JobState jobState(const QString&, int) const override { return answer; }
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
    {"sending_to_a_printer_switched_off", {S::Processing, kOff},
     "\"TAKEOFF - 1, For OK-TVR\" is waiting in the queue of the printer office71 (job 2) and may not have "
     "printed. The printer says: \"printer may not exist or is unavailable\".",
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
