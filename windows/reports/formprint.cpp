#include "windows/reports/formprint.h"

#include "core/appstate.h"
#include "reports/report_composer.h"
#include "windows/reports/formfilesave.h"
#include "windows/reports/report_snapshot.h"
#include "windows/ui/navigator.h"
#include "windows/ui/printer.h"
#include "windows/ui/seams.h"

#include <QAbstractSlider>
#include <QColor>
#include <QFontMetrics>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <vector>

const char* const PrintingErrorMessage =
    "Printing Error\r\nMake sure your printer is\r\nturned on and properly connected";

namespace {

// The window in use, which opened this dialog, when it is loaded.
ui::Form* openerWindow()
{
    const std::optional<MainWindow> w = WindowInUse(App());
    return w ? ui::navigator().loadedMainWindow(*w) : nullptr;
}

// One print job; a printer that refuses it is reported, a job with nowhere to go (no
// printer and no file chosen) is dropped quietly.
template <class Job>
void printGuarded(const Job& job)
{
    try {
        job();
    } catch (const ui::PrinterError& e) {
        ui::msgBox(ui::PrintFailureMessage(e, QString::fromLatin1(PrintingErrorMessage)), ui::vbOKOnly);
    }
}

}  // namespace

namespace {

// The window's content whole: where a window scrolls a page of its controls (ui::PrintedWholePage)
// that is larger than the window shows (a long cabin, or a window made shorter, scrolled or
// not), each part of it is drawn whole at its place, so the paper holds what lies beyond the
// window's edges too. A scroll bar only moves the page and is left off then.
QImage wholeContent(QWidget* area)
{
    QRect all = area->rect();
    std::vector<QWidget*> parts;
    bool beyond = false;
    for (QWidget* child : area->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isVisibleTo(area) || child->isWindow() || qobject_cast<QAbstractSlider*>(child)) continue;
        parts.push_back(child);
        if (child->property(ui::PrintedWholePage).toBool() && !area->rect().contains(child->geometry())) {
            all |= child->geometry();
            beyond = true;
        }
    }
    if (!beyond) return area->grab().toImage();
    const qreal ratio = area->devicePixelRatioF();
    QImage page((QSizeF(all.size()) * ratio).toSize(), QImage::Format_RGB32);
    page.setDevicePixelRatio(ratio);
    page.fill(area->palette().color(area->backgroundRole()));
    QPainter painter(&page);
    for (QWidget* part : parts) painter.drawPixmap(part->geometry().topLeft() - all.topLeft(), part->grab());
    painter.end();
    return page;
}

}  // namespace

QImage DayPage(const QImage& night)
{
    QImage day = night.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < day.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(day.scanLine(y));
        for (int x = 0; x < day.width(); ++x) {
            float h = 0, s = 0, l = 0;
            QColor(row[x]).getHslF(&h, &s, &l);
            row[x] = QColor::fromHslF(h, s, 1.0f - l).rgb();
        }
    }
    return day;
}

QImage WindowPage(ui::Form& f)
{
    QWidget* area = f.clientWidget();
    // The night view draws light on black: on paper that is a black page, so it prints with its
    // lightness turned over, each colour keeping its hue.
    const QImage shown = App().NightView ? DayPage(wholeContent(area)) : wholeContent(area);
    QStringList lines;
    for (ui::Control* c : f.controls())
        if (const auto* box = dynamic_cast<const ui::TextBox*>(c)) lines << box->linesOutOfView();
    if (lines.isEmpty()) return shown;
    lines.prepend(QString::fromLatin1(OutOfViewHeading));

    const QFont font = area->font();
    const QFontMetrics metrics(font);
    const int lineHeight = metrics.lineSpacing();
    const int margin = lineHeight / 2;
    int width = shown.width();
    for (const QString& l : lines) width = std::max(width, metrics.horizontalAdvance(l) + 2 * margin);
    QImage page(width, shown.height() + 2 * margin + lineHeight * static_cast<int>(lines.size()),
                QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.drawImage(0, 0, shown);
    painter.setFont(font);
    painter.setPen(Qt::black);
    int y = shown.height() + margin + metrics.ascent();
    for (const QString& l : lines) {
        painter.drawText(margin, y, l);
        y += lineHeight;
    }
    return page;
}

namespace {

// The window is taken as the user works in it: the opener is disabled only while this dialog
// is up, and a disabled window draws its options and boxes greyed. It is enabled again right
// after the print in any case.
void printImageOf(ui::Form& f)
{
    f.setEnabled(true);
    const QImage image = WindowPage(f);
    // The job is named as the window is.
    const QString name = f.caption().simplified();
    printGuarded([&image, &name] { ui::printer().printImage(image, name); });
}

}  // namespace

FormPrint::FormPrint() : ui::Form(QStringLiteral("FormPrint")) {}

void FormPrint::Form_Load()
{
    setCaption(QStringLiteral("Printing Options"));
    setWindowKind(ui::WindowKind::FixedSingle);
    setEscapeButton(&CommandCancel);
    setWidth(3375);
    setHeight(2430);
    for (ui::Label* l : {&Label1, &Label2}) {
        l->setFontName(QStringLiteral("MS Sans Serif"));
        l->setFontSize(9.75);
    }
    Label1.move(165, 105, 1995, 255);
    CommandPrnGraph.move(2000, 70, 1215, 315);
    // Both print at once: a stray Enter on opening must not.
    CommandPrnGraph.setDestructive(true);
    Command1PrnText.setDestructive(true);
    Label2.move(165, 585, 2055, 255);
    Command1PrnText.move(2000, 550, 1155, 315);
    CommandCancel.move(1020, 1080, 1215, 315);
    CommandCancel.setBackColor(0x00DBEDF4);
    Command1.move(630, 1740, 2115, 315);

    CommandPrnGraph.onClick = [this] { CommandPrnGraph_Click(); };
    Command1PrnText.onClick = [this] { Command1PrnText_Click(); };
    Command1.onClick = [this] { Command1_Click(); };
    CommandCancel.onClick = [this] { CommandCancel_Click(); };
    // The window named by FormInUse is disabled while this dialog is open.
    setOwner(openerWindow());
}

void FormPrint::Form_Unload(int& cancel)
{
    (void)cancel;
    if (ui::Form* f = openerWindow()) f->setEnabled(true);
}

void FormPrint::releaseOpener()
{
    if (!WindowInUse(App())) return;
    if (ui::Form* f = openerWindow()) f->setEnabled(true);
    unload();
}

void FormPrint::CommandPrnGraph_Click()
{
    const std::optional<MainWindow> opener = WindowInUse(App());
    if (opener == MainWindow::Enroute) {
        // The enroute window takes no font scheme, so its image prints with every scheme.
        if (ui::Form* f = openerWindow()) printImageOf(*f);
        releaseOpener();
        return;
    }
    if (App().SchemeFont == scheme::LargeBold) {
        ui::msgBox(QStringLiteral("Size Large - Bold cannot print as a form\r\nPlease print as Text"), ui::vbOKOnly);
        return;
    }
    if (opener) {
        if (ui::Form* f = openerWindow()) printImageOf(*f);
        releaseOpener();
    }
}

void FormPrint::Command1PrnText_Click()
{
    const std::string report = reports::PrintedReport(App(), reports::ReadWindowsView());
    ui::TextJob job;
    job.fontName = QString::fromLatin1(reports::PrintedReportFont);
    job.fontSize = reports::PrintedReportFontSize;
    job.lines = QString::fromStdString(report).split(QStringLiteral("\r\n"));
    // Every row of a card prints on one line, the widest the weight-and-balance table's.
    job.wholeColumns = reports::PrintedReportRowColumns;
    if (!job.lines.isEmpty() && job.lines.back().isEmpty()) job.lines.removeLast();  // after the last line end
    // The job is named as the card is headed ("TAKEOFF - 1, For OK-TVR").
    for (const QString& line : job.lines)
        if (!line.trimmed().isEmpty()) {
            job.name = line.simplified();
            break;
        }
    printGuarded([&job] { ui::printer().printText(job); });
    releaseOpener();
}

void FormPrint::Command1_Click()
{
    FormFileSave& editor = ui::form<FormFileSave>();
    editor.ShowReport();
    // This dialog keeps its opener disabled until it is closed: the editor must not bury it.
    // Raising a window already shown is a request the desktop may refuse; a dialog of the
    // editor is kept above it by the desktop itself.
    if (editor.visible()) setOwner(&editor);
    show();
}

void FormPrint::CommandCancel_Click() { releaseOpener(); }
