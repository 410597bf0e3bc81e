#include "windows/ui/printer.h"

#include "core/storage/filereason.h"

#include "windows/ui/fonts.h"
#include "windows/ui/richtextbox.h"
#include "windows/ui/seams.h"

#include "core/storage/atomicfile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QThread>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <dlfcn.h>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

namespace ui {

namespace {

// The job's pages, drawn on the printer or on the PDF writer; `resolution` in dots per inch.
using PaintJob = std::function<void(QPagedPaintDevice& device, int resolution)>;

// The system's print server, reached through its client library where the system has one: the
// state of a printer's queue, and jobs handed to it with their names, whose acceptance it says.
class PrintServer final : public PrintQueue {
public:
    // The server's client, or none where the system has no such library.
    static const PrintServer* get()
    {
        static const std::optional<PrintServer> server = open();
        return server ? &*server : nullptr;
    }

    // The printer the user or the server chose as the default; none when neither did, or the
    // one chosen is gone: then no printer is taken without the pilot's word.
    std::optional<QString> defaultPrinter() const override
    {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull() || info.printerName().isEmpty()) return std::nullopt;
        return info.printerName();
    }

    QStringList printers() const override { return QPrinterInfo::availablePrinterNames(); }

    // The user's own default (the LPDEST or PRINTER variable, or the Default line of the
    // printing options, the user's or the system's), when the server has no printer of that
    // name.
    std::optional<QString> missingDefault() const override
    {
        QString named;
        for (const char* variable : {"LPDEST", "PRINTER"}) {
            named = QString::fromLocal8Bit(qgetenv(variable)).trimmed();
            if (!named.isEmpty()) break;
        }
        const QStringList files = {QDir::homePath() + QStringLiteral("/.cups/lpoptions"),
                                   QStringLiteral("/etc/cups/lpoptions")};
        for (const QString& path : files) {
            if (!named.isEmpty()) break;
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly)) continue;
            // A few lines of options; nothing longer is read.
            for (const QByteArray& line : f.read(64 * 1024).split('\n')) {
                const QList<QByteArray> words = line.simplified().split(' ');
                if (words.size() >= 2 && words[0].compare("Default", Qt::CaseInsensitive) == 0) {
                    named = QString::fromUtf8(words[1]);
                    break;
                }
            }
        }
        named = named.section(QLatin1Char('/'), 0, 0);  // "office/duplex": the printer office
        if (named.isEmpty() || printers().contains(named)) return std::nullopt;
        return named;
    }

    std::string unreachable() const override
    {
        constexpr int kCupsGetDefault = 0x4001;
        void* request = newRequest(kCupsGetDefault);
        if (!request) return "no request could be made";
        void* response = doRequest(nullptr, request, "/");
        if (response) {
            ippDelete(response);
            return {};
        }
        return lastErrorString();
    }

    std::optional<QPageSize> pageSize(const QString& printer) const override
    {
        // The paper the user chose for the printer, else the queue's own default.
        const QByteArray name = printer.toUtf8();
        if (Dest* dest = getNamedDest(nullptr, name.constData(), nullptr)) {
            const char* media = getOption("media", dest->numOptions, dest->options);
            const QString chosen = QString::fromUtf8(media ? media : "");
            freeDests(1, dest);
            if (const std::optional<QPageSize> size = PageSizeOfMedia(chosen)) return size;
        }
        return PageSizeOfMedia(QString::fromStdString(printerAttribute(name, "media-default")));
    }

    void pauseBeforeAsking(int ms) const override { QThread::msleep(static_cast<unsigned long>(std::max(0, ms))); }

    void check(const QString& printer) const override
    {
        const QByteArray name = printer.toUtf8();
        Dest* dest = getNamedDest(nullptr, name.constData(), nullptr);
        if (!dest) {
            throw PrinterQueueError("The print server does not know the printer " + name.toStdString() + ": " +
                                    lastErrorString());
        }
        auto option = [&](const char* key) {
            const char* v = getOption(key, dest->numOptions, dest->options);
            return std::string(v ? v : "");
        };
        const std::string accepting = option("printer-is-accepting-jobs");
        const std::string state = option("printer-state");
        const std::string reasons = option("printer-state-reasons");
        freeDests(1, dest);
        const std::string why = reasons.empty() || reasons == "none" ? std::string() : " (" + reasons + ")";
        if (accepting == "false" || accepting == "0")
            throw PrinterQueueError("The printer " + name.toStdString() + " is not accepting jobs" + why +
                                    "; nothing was printed.");
        if (state == "5")
            throw PrinterQueueError("The printer " + name.toStdString() + " is stopped" + why +
                                    "; a job would wait in its queue, so nothing was sent.");
    }

    int submit(const QString& printer, const QString& jobName, const QByteArray& pdf) const override
    {
        QTemporaryFile file(QDir::tempPath() + QStringLiteral("/tavrin-print-XXXXXX.pdf"));
        if (!file.open() || file.write(pdf) != pdf.size() || !file.flush())
            throw PrinterError("The job could not be prepared: " + file.errorString().toStdString());
        const QByteArray name = printer.toUtf8(), title = jobName.toUtf8();
        const QByteArray path = QFile::encodeName(file.fileName());
        const int id = printFile(name.constData(), path.constData(), title.constData(), 0, nullptr);
        if (id <= 0)
            throw PrinterQueueError("The printer " + name.toStdString() + " did not accept the job: " +
                                    lastErrorString() + "; nothing was printed.");
        return id;
    }

    JobState jobState(const QString& printer, int job) const override
    {
        const QByteArray name = printer.toUtf8();
        JobState state;
        Job* jobs = nullptr;
        const int count = getJobs(&jobs, name.constData(), 0, -1);  // every job of the queue, ended ones too
        for (int i = 0; i < count; ++i) {
            if (jobs[i].id != job) continue;
            switch (jobs[i].state) {
            case 3: state.kind = JobState::Pending; break;
            case 4: state.kind = JobState::Held; break;
            case 5: state.kind = JobState::Processing; break;
            case 6: state.kind = JobState::Stopped; break;
            case 7: state.kind = JobState::Canceled; break;
            case 8: state.kind = JobState::Aborted; break;
            case 9: state.kind = JobState::Completed; break;
            default: break;
            }
        }
        if (jobs) freeJobs(count, jobs);
        // What the server says of the printer now ("The printer may not exist or is
        // unavailable at this time."), which the destination's options do not carry.
        state.printerMessage = printerAttribute(name, "printer-state-message");
        return state;
    }


private:
    // A text attribute of the printer, asked of the server; "" when it gives none.
    std::string printerAttribute(const QByteArray& printer, const char* attributeName) const
    {
        constexpr int kGetPrinterAttributes = 0x000B, kTagOperation = 0x01, kTagUri = 0x45, kTagZero = 0x00;
        void* request = newRequest(kGetPrinterAttributes);
        if (!request) return {};
        const QByteArray uri = "ipp://localhost/printers/" + printer;
        addString(request, kTagOperation, kTagUri, "printer-uri", nullptr, uri.constData());
        void* response = doRequest(nullptr, request, "/");
        if (!response) return {};
        std::string message;
        if (void* attribute = findAttribute(response, attributeName, kTagZero))
            if (const char* text = getString(attribute, 0, nullptr)) message = text;
        ippDelete(response);
        return message;
    }

    struct Job {
        int id;
        char* dest;
        char* title;
        char* user;
        char* format;
        int state;
        int size;
        int priority;
        long completedTime, creationTime, processingTime;
    };
    struct Option {
        char* name;
        char* value;
    };
    struct Dest {
        char* name;
        char* instance;
        int isDefault;
        int numOptions;
        Option* options;
    };
    Dest* (*getNamedDest)(void*, const char*, const char*) = nullptr;
    void (*freeDests)(int, Dest*) = nullptr;
    const char* (*getOption)(const char*, int, Option*) = nullptr;
    int (*printFile)(const char*, const char*, const char*, int, Option*) = nullptr;
    const char* (*lastError)() = nullptr;
    int (*lastErrorCode)() = nullptr;
    int (*getJobs)(Job**, const char*, int, int) = nullptr;
    void (*freeJobs)(int, Job*) = nullptr;
    void* (*newRequest)(int) = nullptr;
    void* (*addString)(void*, int, int, const char*, const char*, const char*) = nullptr;
    void* (*doRequest)(void*, void*, const char*) = nullptr;
    void* (*findAttribute)(void*, const char*, int) = nullptr;
    const char* (*getString)(void*, int, const char**) = nullptr;
    void (*ippDelete)(void*) = nullptr;

    std::string lastErrorString() const
    {
        const char* e = lastError();
        return e && *e ? e : "no reason given";
    }

    static std::optional<PrintServer> open()
    {
        void* lib = ::dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!lib) return std::nullopt;
        PrintServer s;
        s.getNamedDest = reinterpret_cast<decltype(s.getNamedDest)>(::dlsym(lib, "cupsGetNamedDest"));
        s.freeDests = reinterpret_cast<decltype(s.freeDests)>(::dlsym(lib, "cupsFreeDests"));
        s.getOption = reinterpret_cast<decltype(s.getOption)>(::dlsym(lib, "cupsGetOption"));
        s.printFile = reinterpret_cast<decltype(s.printFile)>(::dlsym(lib, "cupsPrintFile"));
        s.lastError = reinterpret_cast<decltype(s.lastError)>(::dlsym(lib, "cupsLastErrorString"));
        s.lastErrorCode = reinterpret_cast<decltype(s.lastErrorCode)>(::dlsym(lib, "cupsLastError"));
        s.getJobs = reinterpret_cast<decltype(s.getJobs)>(::dlsym(lib, "cupsGetJobs"));
        s.freeJobs = reinterpret_cast<decltype(s.freeJobs)>(::dlsym(lib, "cupsFreeJobs"));
        s.newRequest = reinterpret_cast<decltype(s.newRequest)>(::dlsym(lib, "ippNewRequest"));
        s.addString = reinterpret_cast<decltype(s.addString)>(::dlsym(lib, "ippAddString"));
        s.doRequest = reinterpret_cast<decltype(s.doRequest)>(::dlsym(lib, "cupsDoRequest"));
        s.findAttribute = reinterpret_cast<decltype(s.findAttribute)>(::dlsym(lib, "ippFindAttribute"));
        s.getString = reinterpret_cast<decltype(s.getString)>(::dlsym(lib, "ippGetString"));
        s.ippDelete = reinterpret_cast<decltype(s.ippDelete)>(::dlsym(lib, "ippDelete"));
        if (!s.getNamedDest || !s.freeDests || !s.getOption || !s.printFile || !s.lastError || !s.lastErrorCode || !s.getJobs ||
            !s.freeJobs || !s.newRequest || !s.addString || !s.doRequest || !s.findAttribute || !s.getString ||
            !s.ippDelete)
            return std::nullopt;
        return s;
    }
};

// A job the server has not begun, or is sending: what becomes of it is not known yet, whatever
// the server says of the printer (its message may be left over from an earlier job), so the
// job itself is asked after until it ends.
bool StillUnsaid(const PrintQueue::JobState& state)
{
    return state.kind == PrintQueue::JobState::Pending || state.kind == PrintQueue::JobState::Processing;
}

void follow(const QString& jobName, const QString& printer, int id);

// The job's font at `size` points on `device`.
QFont jobFont(const TextJob& job, double size, QPaintDevice& device)
{
    FontSpec spec;
    spec.name = job.fontName;
    spec.size = size;
    return QFont(toQFont(spec), &device);
}

class DesktopPrinter final : public Printer {
public:
    PrintOutcome printText(const TextJob& job) override
    {
        return print(job.name, [&job](QPagedPaintDevice& device, int resolution) {
            QPainter painter;
            if (!painter.begin(&device)) throw PrinterError("The printer cannot start the job");
            const QRectF page = PrintedArea(device, resolution);
            const TextLayout layout = LayOutText(job, device, page.width());
            painter.setFont(jobFont(job, layout.fontSize, device));
            const QFontMetricsF m(painter.font(), &device);
            double y = page.top() + m.ascent();
            for (const QString& piece : layout.pieces) {
                if (y + m.descent() > page.bottom()) {
                    if (!device.newPage()) throw PrinterError("The printer cannot start a new page");
                    y = page.top() + m.ascent();
                }
                painter.drawText(QPointF(page.left(), y), piece);
                y += m.lineSpacing();
            }
            if (!painter.end()) throw PrinterError("The printer refused the job");
        });
    }

    PrintOutcome printImage(const QImage& image, const QString& name) override
    {
        return print(name, [&image](QPagedPaintDevice& device, int resolution) {
            QPainter painter;
            if (!painter.begin(&device)) throw PrinterError("The printer cannot start the job");
            // The window at its size on screen, shrunk only when it is wider or taller than the page.
            const QRectF page = PrintedArea(device, resolution);
            const double screenScale = resolution / 96.0;
            const double scale =
                std::min({screenScale, page.width() / image.width(), page.height() / image.height()});
            painter.drawImage(QRectF(page.left(), page.top(), image.width() * scale, image.height() * scale), image);
            if (!painter.end()) throw PrinterError("The printer refused the job");
        });
    }

    PrintOutcome printDocument(const QTextDocument& document, const QString& name) override
    {
        return print(name, [&document](QPagedPaintDevice& device, int) { document.print(&device); });
    }

private:
    // The PDF file the user names for a job, or nothing when he names none. A name that does
    // not end in ".pdf" gets it, so the file opens as what it is: a dot inside the name
    // ("wb 14.12.2026") starts no extension of its own. The file dialog cannot ask about a
    // file it does not know will be written, so a file already there under the final name
    // is replaced only when the user says so; otherwise he names another.
    static std::optional<QString> pdfFileName()
    {
        for (;;) {
            const std::optional<QString> file = dialogs().saveFileName(
                QStringLiteral("Print to File"), QStringLiteral("PDF Files (*.pdf)|*.pdf"), QString());
            if (!file || file->isEmpty()) return std::nullopt;
            QString name = *file;
            if (!name.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) name += QStringLiteral(".pdf");
            std::error_code ec;
            if (!std::filesystem::exists(std::filesystem::symlink_status(std::filesystem::path(name.toStdString()), ec)))
                return name;
            if (askReplace(name, QStringLiteral("Print to File"))) return name;
        }
    }

    // The job's pages as a PDF made in memory, on the pages the printer has.
    static QByteArray Pdf(const QPrinter& p, const PaintJob& paint)
    {
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&pdf);
            writer.setResolution(p.resolution());
            writer.setPageLayout(p.pageLayout());
            paint(writer, writer.resolution());
        }
        return pdf.data();
    }

    // Where the default printer is gone, or none is chosen, the pilot chooses among the
    // server's printers or a PDF file: the printer, none for the file, or nothing at all when
    // he cancels.
    static std::optional<std::optional<QString>> choosePrinter(const std::optional<QString>& missing,
                                                               const QStringList& printers)
    {
        const QString why = missing ? QStringLiteral("The default printer ") + *missing +
                                          QStringLiteral(" no longer exists.")
                                    : QStringLiteral("No default printer is chosen.");
        QStringList items = printers;
        items << QStringLiteral("A PDF file");
        const std::optional<int> chosen =
            dialogs().chooseItem(QStringLiteral("Print"), why + QStringLiteral("\r\nPrint on:"), items);
        if (!chosen) return std::nullopt;
        if (*chosen >= printers.size()) return std::optional<QString>();
        return std::optional<QString>(printers[*chosen]);
    }

    static void sayNoPrinter(const QString& why)
    {
        msgBox(why + QStringLiteral("\r\nThe job can be saved as a PDF file instead."), vbExclamation,
               QStringLiteral("Print"));
    }

    // The job on the default printer, or on one the pilot chooses, or in a PDF file the user
    // names when there is none.
    static PrintOutcome print(const QString& wantedName, const PaintJob& paint)
    {
        const QString jobName = JobName(wantedName);
        QPrinter p(QPrinter::HighResolution);
        // Where the print server can be asked, its queue is checked before the job and the job
        // is handed to it as a PDF, on the queue's paper, so that a queue that would refuse or
        // only hold the job is said, and so is a job it did not accept; what became of the job
        // is asked after, again for a few seconds while the server has not finished it, so that
        // one held or waiting in the queue, or failed there, is never said to be printing.
        if (const PrintQueue* server = printQueue()) {
            std::optional<QString> printerName = server->defaultPrinter();
            const QStringList printers = server->printers();
            const std::optional<QString> missing = server->missingDefault();
            if ((missing || !printerName) && !printers.isEmpty()) {
                const std::optional<std::optional<QString>> chosen = choosePrinter(missing, printers);
                if (!chosen) return PrintOutcome::Cancelled;
                printerName = *chosen;
            } else if (!printerName) {
                // Before the file dialog, the pilot is told why the card does not go to a printer.
                // The printing library's own reason ("Bad file descriptor") reads as a fault of
                // the program: the pilot is told what it means for him.
                const bool unreachable = !server->unreachable().empty();
                sayNoPrinter(unreachable ? QStringLiteral("No print server answers on this computer, so no printer "
                                                          "can be used.")
                                         : QStringLiteral("No printer is set up."));
            }
            if (printerName) {
                server->check(*printerName);
                p.setPrinterName(*printerName);
                if (const std::optional<QPageSize> paper = server->pageSize(*printerName)) p.setPageSize(*paper);
                const int id = server->submit(*printerName, jobName, Pdf(p, paint));
                PrintQueue::JobState state = server->jobState(*printerName, id);
                for (int ask = 1; ask < kJobStateAsks && StillUnsaid(state); ++ask) {
                    server->pauseBeforeAsking(kJobStatePauseMs);
                    state = server->jobState(*printerName, id);
                }
                const PrintedJobNotice notice = JobHandedOverNotice(jobName, *printerName, id, state);
                msgBox(notice.text, notice.style, QStringLiteral("Print"));
                if (StillUnsaid(state)) follow(jobName, *printerName, id);
                return PrintOutcome::Printed;
            }
        } else if (!QPrinterInfo::defaultPrinter().isNull() || !QPrinterInfo::availablePrinters().isEmpty()) {
            if (p.isValid()) {
                p.setDocName(jobName);
                paint(p, p.resolution());
                if (p.printerState() == QPrinter::Error) throw PrinterError("The printer refused the job");
                return PrintOutcome::Printed;
            }
        } else {
            sayNoPrinter(QStringLiteral("No printer is set up."));
        }
        const std::optional<QString> name = pdfFileName();
        if (!name) return PrintOutcome::Cancelled;
        // The PDF is made in memory, on the pages a PDF printer has, and written by the
        // program itself: the PDF output of the printer reports no failed write, and would
        // leave an empty or cut file on a full disk as if the job had been printed.
        p.setOutputFormat(QPrinter::PdfFormat);
        const QByteArray pdf = Pdf(p, paint);
        try {
            WriteFileAtomically(std::filesystem::path(name->toStdString()), pdf.toStdString());
        } catch (const FileWriteError& e) {
            throw PrintFileError(e.what(), e.code());
        }
        return PrintOutcome::Printed;
    }
};

Printer* g_printer = nullptr;
const PrintQueue* g_printQueue = nullptr;
bool g_printQueueSet = false;

// The jobs said as waiting or being sent, followed until the server says more of them; the
// queue they went to, since a job is asked of that one only.
struct FollowedJob {
    QString jobName, printer;
    int id = 0;
    int asksLeft = 0;
};
std::vector<FollowedJob> g_followed;
const PrintQueue* g_followedQueue = nullptr;
QPointer<QTimer> g_followTimer;
constexpr int kFollowEveryMs = 3000;
constexpr int kFollowAsks = 40;  // two minutes

void follow(const QString& jobName, const QString& printer, int id)
{
    if (printQueue() != g_followedQueue) g_followed.clear();
    g_followedQueue = printQueue();
    g_followed.push_back({jobName, printer, id, kFollowAsks});
    if (!QCoreApplication::instance()) return;
    if (!g_followTimer) {
        g_followTimer = new QTimer(QCoreApplication::instance());
        g_followTimer->setInterval(kFollowEveryMs);
        QObject::connect(g_followTimer, &QTimer::timeout, [] { FollowPrintedJobs(); });
    }
    g_followTimer->start();
}

// The length of the longest start of `text`, from `least` characters on, that fits; `least`
// itself when even that does not. A start that fits is never longer than one that does not.
qsizetype longestFittingStart(const QString& text, qsizetype least, const std::function<bool(const QString&)>& fits)
{
    qsizetype lo = least, hi = text.size();
    while (lo < hi) {
        const qsizetype mid = (lo + hi + 1) / 2;
        if (fits(text.left(mid))) lo = mid;
        else hi = mid - 1;
    }
    return lo;
}

}  // namespace

QStringList WrapPrintedLine(const QString& line, const std::function<bool(const QString&)>& fits)
{
    const auto isBlank = [](QChar c) { return c == QLatin1Char(' '); };
    qsizetype indent = 0;
    while (indent < line.size() && isBlank(line[indent])) ++indent;
    QString lead = line.left(indent);
    QString rest = line;
    // A line indented so far that not one character fits after its blanks is printed from the
    // page's edge: its text would otherwise lie beyond the paper.
    if (!fits(lead + QLatin1Char('M'))) {
        lead.clear();
        rest = line.mid(indent);
    }
    qsizetype start = lead.size();  // where the text of `rest` starts after its blanks

    QStringList pieces;
    while (!fits(rest)) {
        const qsizetype n = longestFittingStart(rest, std::min<qsizetype>(start + 1, rest.size()), fits);
        // Break at the last blank that fits, the blanks themselves left out; a word with no
        // blank before it on the page is broken where the page ends.
        qsizetype cut = n;
        if (n < rest.size() && !isBlank(rest[n])) {
            qsizetype b = n - 1;
            while (b > start && !isBlank(rest[b])) --b;
            if (b > start) cut = b;
        }
        QString piece = rest.left(cut);
        while (!piece.isEmpty() && isBlank(piece.back())) piece.chop(1);
        pieces << piece;
        qsizetype next = cut;
        while (next < rest.size() && isBlank(rest[next])) ++next;
        if (next == rest.size()) return pieces;
        rest = lead + rest.mid(next);
        start = lead.size();
    }
    pieces << rest;
    return pieces;
}

Printer& printer()
{
    static DesktopPrinter desktop;
    return g_printer ? *g_printer : desktop;
}

void setPrinter(Printer* p) { g_printer = p; }

const PrintQueue* printQueue() { return g_printQueueSet ? g_printQueue : PrintServer::get(); }

void setPrintQueue(const PrintQueue* q)
{
    g_printQueue = q;
    g_printQueueSet = q != nullptr;
    g_followed.clear();
    if (g_followTimer) g_followTimer->stop();
}

int FollowPrintedJobs()
{
    // A message shown below runs the event loop, whose timer may ask again meanwhile.
    static bool asking = false;
    if (asking) return static_cast<int>(g_followed.size());
    const PrintQueue* server = printQueue();
    if (server != g_followedQueue) g_followed.clear();
    asking = true;
    std::vector<std::pair<QString, int>> toSay;  // said once every job is asked
    for (auto it = g_followed.begin(); it != g_followed.end();) {
        const PrintQueue::JobState state = server->jobState(it->printer, it->id);
        const bool lastAsk = --it->asksLeft <= 0;
        // The job was said as not yet printed: whatever became of it is said (printed, failed,
        // held, gone from the queue's list). One still sending after two minutes with nothing
        // said against the printer is a large job, not a lost one; one still not begun, or
        // sending to a printer the server has something to say of, is said again.
        const bool quiet = state.kind == PrintQueue::JobState::Processing && state.printerMessage.empty();
        if (StillUnsaid(state) && !lastAsk) {
            ++it;
            continue;
        }
        if (!quiet) {
            try {
                const PrintedJobNotice notice = JobHandedOverNotice(it->jobName, it->printer, it->id, state);
                toSay.emplace_back(notice.text, notice.style);
            } catch (const PrinterQueueError& e) {
                toSay.emplace_back(QStringLiteral("\"%1\" did not print.\r\n%2").arg(it->jobName, QString::fromUtf8(e.what())),
                                   vbExclamation);
            }
        }
        it = g_followed.erase(it);
    }
    if (g_followed.empty() && g_followTimer) g_followTimer->stop();
    for (const auto& [text, style] : toSay) msgBox(text, style, QStringLiteral("Print"));
    asking = false;
    return static_cast<int>(g_followed.size());
}

PrintedJobNotice JobHandedOverNotice(const QString& jobName, const QString& printer, int job,
                                     const PrintQueue::JobState& state)
{
    // The server's words about the printer come from outside: bounded here, where they enter.
    const QString about =
        state.printerMessage.empty()
            ? QString()
            : QStringLiteral(" The printer says: \"%1\".").arg(BoundOutsideText(QString::fromStdString(state.printerMessage)));
    const std::string failedAs = state.kind == PrintQueue::JobState::Stopped    ? "stopped"
                                 : state.kind == PrintQueue::JobState::Canceled ? "cancelled"
                                 : state.kind == PrintQueue::JobState::Aborted  ? "aborted"
                                                                                : "";
    if (!failedAs.empty())
        throw PrinterQueueError("The printer " + printer.toStdString() + " " + failedAs + " the job (job " +
                                std::to_string(job) + "); nothing was printed." + about.toStdString());
    switch (state.kind) {
    case PrintQueue::JobState::Held:
        return {QStringLiteral("\"%1\" is held in the queue of the printer %2 (job %3): it does not print until "
                               "it is released there.%4")
                    .arg(jobName, printer, QString::number(job), about),
                vbExclamation};
    case PrintQueue::JobState::Pending:
    case PrintQueue::JobState::Processing:
        // A job the queue has not begun on a printer the server has something to say of (one
        // it cannot reach, say) may wait there unprinted: said with what the server says.
        if (state.kind == PrintQueue::JobState::Pending && !state.printerMessage.empty())
            return {QStringLiteral("\"%1\" is waiting in the queue of the printer %2 (job %3) and may not have "
                                   "printed.%4")
                        .arg(jobName, printer, QString::number(job), about),
                    vbExclamation};
        // One being sent is being sent: what the server says of the printer (perhaps of an
        // earlier job) only adds its words.
        if (state.kind == PrintQueue::JobState::Processing && !state.printerMessage.empty())
            return {QStringLiteral("\"%1\" is being sent to the printer %2 (job %3); the print server has not yet "
                                   "said that it printed.%4")
                        .arg(jobName, printer, QString::number(job), about),
                    vbExclamation};
        // Nothing said of the printer yet proves nothing: the first job to a printer that
        // cannot be reached is pending, or already being sent, for seconds before the server
        // finds that out, and a job being sent to a printer that answers looks the same. Only
        // a job the server has finished was sent.
        if (state.kind == PrintQueue::JobState::Pending)
            return {QStringLiteral("\"%1\" is waiting in the queue of the printer %2 (job %3) and has not begun "
                                   "printing.")
                        .arg(jobName, printer, QString::number(job)),
                    vbExclamation};
        return {QStringLiteral("\"%1\" is being sent to the printer %2 (job %3); the print server has not yet said "
                               "that it printed.")
                    .arg(jobName, printer, QString::number(job)),
                vbInformation};
    case PrintQueue::JobState::Unknown:
        return {QStringLiteral("\"%1\" was handed to the printer %2 (job %3), but the print server does not say "
                               "what became of it.%4")
                    .arg(jobName, printer, QString::number(job), about),
                vbExclamation};
    default: break;
    }
    return {QStringLiteral("\"%1\" was sent to the printer %2 (job %3).").arg(jobName, printer, QString::number(job)),
            vbInformation};
}

QString JobName(const QString& wanted)
{
    QString name = wanted.simplified();
    if (name.size() <= kMaxJobNameChars) return name;
    qsizetype cut = kMaxJobNameChars;
    if (name[cut - 1].isHighSurrogate()) --cut;   // never half a character
    return name.left(cut) + QStringLiteral("...");
}

QRectF PrintedArea(const QPagedPaintDevice& device, int resolution)
{
    // The 2 cm the Save/Print window's documents leave on every side (the margin a document
    // printed without a page size of its own is given), so that the printed text and window
    // images keep clear of what many printers cannot print.
    const double margin = 2.0 / 2.54 * resolution;
    const QRectF page = device.pageLayout().paintRectPixels(resolution);
    return QRectF(margin, margin, std::max(1.0, page.width() - 2 * margin), std::max(1.0, page.height() - 2 * margin));
}

TextLayout LayOutText(const TextJob& job, QPaintDevice& device, double width)
{
    // The widest line that must print whole, cut to wholeColumns characters: longer ones are
    // prose and break.
    auto widest = [&job](const QFontMetricsF& m) {
        double w = 0;
        for (const QString& line : job.lines) {
            const QString kept = job.wholeColumns > 0 ? line.left(job.wholeColumns) : line;
            w = std::max(w, m.horizontalAdvance(kept));
        }
        return w;
    };
    // The font only grows smaller with the page; a page too narrow for a quarter point breaks
    // lines at that.
    constexpr double kStep = 0.25;
    TextLayout layout;
    layout.fontSize = job.fontSize;
    if (job.wholeColumns > 0) {
        while (layout.fontSize > kStep &&
               widest(QFontMetricsF(jobFont(job, layout.fontSize, device), &device)) > width)
            layout.fontSize -= kStep;
    }
    const QFontMetricsF m(jobFont(job, layout.fontSize, device), &device);
    const auto fits = [&m, width](const QString& piece) { return m.horizontalAdvance(piece) <= width; };
    for (const QString& line : job.lines) layout.pieces << WrapPrintedLine(line, fits);
    return layout;
}

std::optional<QPageSize> PageSizeOfMedia(const QString& media)
{
    const QString name = media.trimmed();
    if (name.isEmpty()) return std::nullopt;
    // A self-describing name ends in its size: "_8.5x11in", "_210x297mm".
    static const QRegularExpression sized(QStringLiteral("_(\\d+(?:\\.\\d+)?)x(\\d+(?:\\.\\d+)?)(in|mm)$"));
    const QRegularExpressionMatch m = sized.match(name);
    if (m.hasMatch()) {
        const QSizeF size(m.captured(1).toDouble(), m.captured(2).toDouble());
        if (size.width() <= 0 || size.height() <= 0) return std::nullopt;
        const QPageSize::Unit unit = m.captured(3) == QLatin1String("in") ? QPageSize::Inch : QPageSize::Millimeter;
        return QPageSize(size, unit, QString(), QPageSize::FuzzyMatch);
    }
    for (int id = 0; id <= static_cast<int>(QPageSize::LastPageSize); ++id) {
        const auto pageId = static_cast<QPageSize::PageSizeId>(id);
        if (pageId == QPageSize::Custom) continue;
        if (QPageSize::key(pageId).compare(name, Qt::CaseInsensitive) == 0) return QPageSize(pageId);
    }
    return std::nullopt;
}

QString PrintFailureMessage(const PrinterError& failure, const QString& printerMessage)
{
    if (dynamic_cast<const PrinterQueueError*>(&failure))
        return printerMessage + QStringLiteral("\r\n") + QString::fromStdString(failure.what());
    const auto* file = dynamic_cast<const PrintFileError*>(&failure);
    if (!file) return printerMessage;
    const std::string remedy = WriteRemedy(file->code(), {}, false);
    return QStringLiteral("Printing Error\r\n") + QString::fromStdString(WriteRefusedHeading(file->code())) +
           QStringLiteral("The file was not written: ") + QString::fromStdString(file->what()) + QStringLiteral(".") +
           (remedy.empty() ? QString() : QStringLiteral("\r\n") + QString::fromStdString(remedy));
}

PrintOutcome RecordingPrinter::printText(const TextJob& job)
{
    if (failing) throw PrinterError("No printer");
    jobs.push_back({Job::Text, job, {}, {}, {}});
    return PrintOutcome::Printed;
}

PrintOutcome RecordingPrinter::printImage(const QImage& image, const QString& name)
{
    if (failing) throw PrinterError("No printer");
    jobs.push_back({Job::Image, {}, image, {}, name});
    return PrintOutcome::Printed;
}

PrintOutcome RecordingPrinter::printDocument(const QTextDocument& document, const QString& name)
{
    if (failing) throw PrinterError("No printer");
    QString text;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
        if (b != document.begin()) text += QStringLiteral("\r\n");
        text += b.text();
    }
    jobs.push_back({Job::Document, {}, {}, text, name});
    return PrintOutcome::Printed;
}

}  // namespace ui
