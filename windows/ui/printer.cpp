#include "windows/ui/printer.h"

#include "windows/ui/fonts.h"
#include "windows/ui/seams.h"

#include "core/atomicfile.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>

namespace ui {

namespace {

// The job's pages, drawn on the printer or on the PDF writer; `resolution` in dots per inch.
using PaintJob = std::function<void(QPagedPaintDevice& device, int resolution)>;

class DesktopPrinter final : public Printer {
public:
    PrintOutcome printText(const TextJob& job) override
    {
        return print([&job](QPagedPaintDevice& device, int resolution) {
            QPainter painter;
            if (!painter.begin(&device)) throw PrinterError("The printer cannot start the job");
            FontSpec spec;
            spec.name = job.fontName;
            spec.size = job.fontSize;
            painter.setFont(QFont(toQFont(spec), &device));
            const QFontMetricsF m(painter.font(), &device);
            const QRectF page = device.pageLayout().paintRectPixels(resolution);
            const auto fits = [&m, &page](const QString& piece) { return m.horizontalAdvance(piece) <= page.width(); };
            double y = m.ascent();
            for (const QString& line : job.lines) {
                for (const QString& piece : WrapPrintedLine(line, fits)) {
                    if (y + m.descent() > page.height()) {
                        if (!device.newPage()) throw PrinterError("The printer cannot start a new page");
                        y = m.ascent();
                    }
                    painter.drawText(QPointF(0, y), piece);
                    y += m.lineSpacing();
                }
            }
            if (!painter.end()) throw PrinterError("The printer refused the job");
        });
    }

    PrintOutcome printImage(const QImage& image) override
    {
        return print([&image](QPagedPaintDevice& device, int resolution) {
            QPainter painter;
            if (!painter.begin(&device)) throw PrinterError("The printer cannot start the job");
            // The window at its size on screen, shrunk only when it is wider or taller than the page.
            const QRectF page = device.pageLayout().paintRectPixels(resolution);
            const double screenScale = resolution / 96.0;
            const double scale =
                std::min({screenScale, page.width() / image.width(), page.height() / image.height()});
            painter.drawImage(QRectF(0, 0, image.width() * scale, image.height() * scale), image);
            if (!painter.end()) throw PrinterError("The printer refused the job");
        });
    }

    PrintOutcome printDocument(const QTextDocument& document) override
    {
        return print([&document](QPagedPaintDevice& device, int) { document.print(&device); });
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
            if (msgBox(QStringLiteral("File Already Exists!\r\n") + name + QStringLiteral("\r\nDo You Want to Replace It?"),
                       vbYesNo + vbQuestion, QStringLiteral("Print to File")) == vbYes)
                return name;
        }
    }

    // The job on the default printer, or in a PDF file the user names when there is none.
    static PrintOutcome print(const PaintJob& paint)
    {
        QPrinter p(QPrinter::HighResolution);
        if (!QPrinterInfo::defaultPrinter().isNull() || !QPrinterInfo::availablePrinters().isEmpty()) {
            if (p.isValid()) {
                paint(p, p.resolution());
                if (p.printerState() == QPrinter::Error) throw PrinterError("The printer refused the job");
                return PrintOutcome::Printed;
            }
        }
        const std::optional<QString> name = pdfFileName();
        if (!name) return PrintOutcome::Cancelled;
        // The PDF is made in memory, on the pages a PDF printer has, and written by the
        // program itself: the PDF output of the printer reports no failed write, and would
        // leave an empty or cut file on a full disk as if the job had been printed.
        p.setOutputFormat(QPrinter::PdfFormat);
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&pdf);
            writer.setResolution(p.resolution());
            writer.setPageLayout(p.pageLayout());
            paint(writer, writer.resolution());
        }
        try {
            WriteFileAtomically(std::filesystem::path(name->toStdString()), pdf.data().toStdString());
        } catch (const FileWriteError& e) {
            throw PrintFileError(e.what(), e.writeRefused());
        }
        return PrintOutcome::Printed;
    }
};

Printer* g_printer = nullptr;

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

QString PrintFailureMessage(const PrinterError& failure, const QString& printerMessage)
{
    const auto* file = dynamic_cast<const PrintFileError*>(&failure);
    if (!file) return printerMessage;
    return QStringLiteral("Printing Error\r\n") +
           (file->writeRefused() ? QStringLiteral("Your drive may be set to Read Only!\r\n") : QString()) +
           QStringLiteral("The file was not written: ") + QString::fromStdString(file->what()) + QStringLiteral(".");
}

PrintOutcome RecordingPrinter::printText(const TextJob& job)
{
    if (failing) throw PrinterError("No printer");
    jobs.push_back({Job::Text, job, {}, {}});
    return PrintOutcome::Printed;
}

PrintOutcome RecordingPrinter::printImage(const QImage& image)
{
    if (failing) throw PrinterError("No printer");
    jobs.push_back({Job::Image, {}, image, {}});
    return PrintOutcome::Printed;
}

PrintOutcome RecordingPrinter::printDocument(const QTextDocument& document)
{
    if (failing) throw PrinterError("No printer");
    QString text;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
        if (b != document.begin()) text += QStringLiteral("\r\n");
        text += b.text();
    }
    jobs.push_back({Job::Document, {}, {}, text});
    return PrintOutcome::Printed;
}

}  // namespace ui
