#include "windows/ui/printer.h"

#include "windows/ui/fonts.h"
#include "windows/ui/seams.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <optional>

namespace ui {

namespace {

class DesktopPrinter final : public Printer {
public:
    PrintOutcome printText(const TextJob& job) override
    {
        QPrinter p(QPrinter::HighResolution);
        if (!prepare(p)) return PrintOutcome::Cancelled;
        QPainter painter;
        if (!painter.begin(&p)) throw PrinterError("The printer cannot start the job");
        FontSpec spec;
        spec.name = job.fontName;
        spec.size = job.fontSize;
        painter.setFont(QFont(toQFont(spec), &p));
        const QFontMetricsF m(painter.font(), &p);
        const QRectF page = p.pageLayout().paintRectPixels(p.resolution());
        double y = m.ascent();
        for (const QString& line : job.lines) {
            if (y + m.descent() > page.height()) {
                if (!p.newPage()) throw PrinterError("The printer cannot start a new page");
                y = m.ascent();
            }
            painter.drawText(QPointF(0, y), line);
            y += m.lineSpacing();
        }
        if (!painter.end()) throw PrinterError("The printer refused the job");
        return PrintOutcome::Printed;
    }

    PrintOutcome printImage(const QImage& image) override
    {
        QPrinter p(QPrinter::HighResolution);
        if (!prepare(p)) return PrintOutcome::Cancelled;
        QPainter painter;
        if (!painter.begin(&p)) throw PrinterError("The printer cannot start the job");
        // The window at its size on screen, shrunk only when it is wider or taller than the page.
        const QRectF page = p.pageLayout().paintRectPixels(p.resolution());
        const double screenScale = p.resolution() / 96.0;
        const double scale = std::min({screenScale, page.width() / image.width(), page.height() / image.height()});
        painter.drawImage(QRectF(0, 0, image.width() * scale, image.height() * scale), image);
        if (!painter.end()) throw PrinterError("The printer refused the job");
        return PrintOutcome::Printed;
    }

    PrintOutcome printDocument(const QTextDocument& document) override
    {
        QPrinter p(QPrinter::HighResolution);
        if (!prepare(p)) return PrintOutcome::Cancelled;
        document.print(&p);
        if (p.printerState() == QPrinter::Error) throw PrinterError("The printer refused the job");
        return PrintOutcome::Printed;
    }

private:
    // The default printer, or a PDF file the user names when there is none.
    static bool prepare(QPrinter& p)
    {
        if (!QPrinterInfo::defaultPrinter().isNull() || !QPrinterInfo::availablePrinters().isEmpty()) {
            if (p.isValid()) return true;
        }
        const std::optional<QString> file =
            dialogs().saveFileName(QStringLiteral("Print to File"), QStringLiteral("PDF Files (*.pdf)|*.pdf"), QString());
        if (!file || file->isEmpty()) return false;
        // A name that does not end in ".pdf" gets it, so the file opens as what it is: a dot
        // inside the name ("wb 14.12.2026") starts no extension of its own.
        QString name = *file;
        if (!name.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) name += QStringLiteral(".pdf");
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(name);
        return true;
    }
};

Printer* g_printer = nullptr;

}  // namespace

Printer& printer()
{
    static DesktopPrinter desktop;
    return g_printer ? *g_printer : desktop;
}

void setPrinter(Printer* p) { g_printer = p; }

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
