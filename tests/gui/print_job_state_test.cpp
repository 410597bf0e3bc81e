// A job handed to the print server is said as what became of it: sent, being sent, held in the
// queue, waiting for a printer that cannot be reached, or failed there; never "sent to the
// printer" before the server has finished it. The server is a stand-in playing the queue's answers.
#include "tests/fakes/fakes.h"
#include "windows/ui/printer.h"

#include <gtest/gtest.h>

namespace {

class PlayedQueue final : public ui::PrintQueue {
public:
    JobState answer;
    mutable int submitted = 0;
    std::optional<QString> defaultPrinter() const override { return QStringLiteral("office71"); }
    void check(const QString&) const override {}
    int submit(const QString&, const QString&, const QByteArray& pdf) const override
    {
        if (!pdf.startsWith("%PDF")) throw ui::PrinterQueueError("no PDF");
        ++submitted;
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

}  // namespace
