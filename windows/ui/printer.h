#pragma once
// The printer, behind a small interface that tests replace: a text job (lines in one
// fixed-pitch font), the image of a window, and a rich-text document. Each call is one whole
// job. When no printer is installed the job goes to a PDF file that the user names through
// the file-dialog seam; the file is written whole or not at all, as the program's own files
// are, and a disk that refuses it is reported with its reason.

#include "core/storage/atomicfile.h"

#include <QByteArray>
#include <QImage>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

class QTextDocument;
class QPaintDevice;
class QPagedPaintDevice;

namespace ui {

// The printer could not take the job (no printer, a printer fault, a file that cannot be
// written).
class PrinterError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The job was made, but the file it goes to (no printer being installed) could not be
// written: what() names the file and the system's reason ("cannot write /media/x/report.pdf:
// No space left on device"); writeRefused() says that the drive or the folder's rights
// refused writing rather than the disk failing on the way.
class PrintFileError : public PrinterError {
public:
    // `code`: the errno value of the failed write (FileWriteError::code), 0 when none is known.
    PrintFileError(const std::string& what, int code) : PrinterError(what), m_code(code) {}
    bool writeRefused() const { return FileWriteError::IsWriteRefused(m_code); }
    int code() const { return m_code; }

private:
    int m_code = 0;
};

// The printer's queue refused the job, or would only have held it (a queue that takes no jobs,
// a stopped printer, a job the print server did not accept): what() says which printer and why,
// and nothing was printed.
class PrinterQueueError : public PrinterError {
public:
    using PrinterError::PrinterError;
};

// The message of a job that failed: for a file that could not be written, "Printing Error"
// with what was not written and the system's reason, as a failed save says it; for the
// printer itself, `printerMessage`, followed by what the queue said when it refused the job.
QString PrintFailureMessage(const PrinterError& failure, const QString& printerMessage);

enum class PrintOutcome {
    Printed,
    Cancelled,   // the user chose no file for a job that had no printer to go to
};

struct TextJob {
    QString name;   // the job's name in the printer's queue
    QString fontName;
    double fontSize = 10;
    QStringList lines;
    // Lines of up to this many characters print whole: where the page is too narrow for the
    // widest of them at fontSize, the whole job prints in a smaller font. A longer line (prose)
    // is broken at a blank (WrapPrintedLine) rather than making the font smaller still.
    int wholeColumns = 0;
};

// How a text job lies on its pages: the font size it prints in and its printed lines, a line
// that does not fit broken into pieces.
struct TextLayout {
    double fontSize = 10;
    QStringList pieces;
};
// The layout of `job` on `device` (its fonts, at its resolution) in a printed width of
// `width` device pixels: the job's font size, or the largest smaller one, in steps of a
// quarter point, at which the widest line of up to wholeColumns characters fits.
TextLayout LayOutText(const TextJob& job, QPaintDevice& device, double width);

// Where a job draws on a page, in the device's pixels at `resolution`: the part the printer
// prints, less 2 cm on every side.
QRectF PrintedArea(const QPagedPaintDevice& device, int resolution);

// The paper a print server's media name stands for: a self-describing name
// ("na_letter_8.5x11in", "iso_a4_210x297mm") or a common one ("Letter", "A4"); none for a name
// it does not know.
std::optional<QPageSize> PageSizeOfMedia(const QString& media);

// A printed line as it reaches a page whose width `fits` judges: the line itself when it fits,
// else pieces broken after the last blank that fits (a word longer than the page is broken
// where the page ends), each further piece starting under the line's first character, so
// that nothing is cut off at the edge of the paper and the line still reads as one.
QStringList WrapPrintedLine(const QString& line, const std::function<bool(const QString&)>& fits);

class Printer {
public:
    virtual ~Printer() = default;
    // `name`: the job's name in the printer's queue.
    virtual PrintOutcome printText(const TextJob& job) = 0;
    virtual PrintOutcome printImage(const QImage& image, const QString& name) = 0;
    virtual PrintOutcome printDocument(const QTextDocument& document, const QString& name) = 0;
};

// The system's print server, as the desktop printer uses it where there is one: the printer
// jobs go to, the state of its queue, the hand-over of a job and what became of the job.
// Tests install their own server to play what a real queue does (hold a job, let it wait, fail it).
class PrintQueue {
public:
    struct JobState {
        enum Kind { Pending, Held, Processing, Stopped, Canceled, Aborted, Completed, Unknown } kind = Unknown;
        std::string printerMessage;  // what the server says of the printer now ("" when nothing)
    };
    virtual ~PrintQueue() = default;
    // The printer a job goes to, or nothing when the server has none.
    virtual std::optional<QString> defaultPrinter() const = 0;
    // Throws PrinterQueueError when the printer's queue takes no jobs, or its printer is
    // stopped (a job would wait in the queue, unprinted).
    virtual void check(const QString& printer) const = 0;
    // Hands the job (a PDF) to the printer's queue; its job number. Throws PrinterQueueError
    // when the server does not accept it.
    virtual int submit(const QString& printer, const QString& jobName, const QByteArray& pdf) const = 0;
    // What became of the job once handed over.
    virtual JobState jobState(const QString& printer, int job) const = 0;
    // Every printer the server has, by name.
    virtual QStringList printers() const { return {}; }
    // The user's default printer when it is named (in the user's printing options) but the
    // server no longer has it; none otherwise.
    virtual std::optional<QString> missingDefault() const { return std::nullopt; }
    // Why the server could not be asked for a printer at all ("" when it answered).
    virtual std::string unreachable() const { return {}; }
    // The paper a printer's queue prints on by default; none when the server does not say.
    virtual std::optional<QPageSize> pageSize(const QString& printer) const
    {
        (void)printer;
        return std::nullopt;
    }
    // The pause before the state of a job is asked again.
    virtual void pauseBeforeAsking(int ms) const { (void)ms; }
};

// How often, and how far apart, the state of a job the server has not finished is asked again
// before the pilot is told what became of it: a job the printer's backend aborts, or a printer
// the server finds it cannot reach, shows within seconds.
inline constexpr int kJobStateAsks = 10;
inline constexpr int kJobStatePauseMs = 500;

// The print server the desktop printer hands jobs to: the system's where it has one, or none;
// a test's once it installs one (nullptr restores the system's).
const PrintQueue* printQueue();
void setPrintQueue(const PrintQueue* q);

// What the pilot is told of a job handed to a print server, by what became of it: sent to the
// printer (an information) once the server has finished it, being sent (an information) while
// the server sends it and says nothing against the printer, or held or waiting in the queue (a
// warning), a job the queue has not begun included. A job the server
// stopped, cancelled or aborted throws PrinterQueueError instead, as a job that did not print.
struct PrintedJobNotice {
    QString text;
    int style = 0;
};
PrintedJobNotice JobHandedOverNotice(const QString& jobName, const QString& printer, int job,
                                     const PrintQueue::JobState& state);

// The name a job goes under in the printer's queue and in what the pilot is told of it: the
// name wanted (a card's first line, a file name, a window's caption) on one line, cut to
// kMaxJobNameChars characters with "..." after it when longer, which a queue takes whole (a
// name of 100 kB makes the job fail). The desktop printer names every job so.
inline constexpr qsizetype kMaxJobNameChars = 80;
QString JobName(const QString& wanted);

// A job said as waiting or being sent is followed: the server is asked again every few seconds,
// for two minutes, and a job that then fails, is held, or waits on a printer the server cannot
// reach is said as such; a job it finished is followed no further. FollowPrintedJobs asks once
// (the program's timer calls it; tests call it themselves); the number of jobs still followed.
int FollowPrintedJobs();

// The installed printer; the desktop one until a test installs its own.
Printer& printer();
void setPrinter(Printer* p);   // nullptr restores the desktop one

// A printer that keeps every job it is given; with failing set it refuses them.
class RecordingPrinter final : public Printer {
public:
    struct Job {
        enum Kind { Text, Image, Document } kind;
        TextJob text;        // Text
        QImage image;        // Image
        QString plainText;   // Document: its characters, paragraphs joined by CR LF
        QString name;        // Image, Document: the job's name
    };
    std::vector<Job> jobs;
    bool failing = false;

    PrintOutcome printText(const TextJob& job) override;
    PrintOutcome printImage(const QImage& image, const QString& name) override;
    PrintOutcome printDocument(const QTextDocument& document, const QString& name) override;
};

// Installs a RecordingPrinter for the life of a test.
struct ScopedRecordingPrinter {
    RecordingPrinter printer;
    ScopedRecordingPrinter() { setPrinter(&printer); }
    ~ScopedRecordingPrinter() { setPrinter(nullptr); }
    ScopedRecordingPrinter(const ScopedRecordingPrinter&) = delete;
    ScopedRecordingPrinter& operator=(const ScopedRecordingPrinter&) = delete;
};

}  // namespace ui
