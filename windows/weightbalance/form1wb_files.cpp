// The weight-and-balance window and the configuration file of the cabin configuration in use.
#include "windows/weightbalance/form1wb.h"

#include "core/appstate.h"
#include "core/storage/atomicfile.h"
#include "core/storage/filereason.h"
#include "core/numbers.h"
#include "core/storage/programfile.h"
#include "core/saved_lines.h"
#include "core/storage/system_words.h"
#include "weightbalance/wb_files.h"
#include "windows/ui/seams.h"
#include "windows/ui/stdtext.h"
#include "windows/weightbalance/formwbconfig.h"

#include <QWidget>

#include <algorithm>
#include <cerrno>
#include <cstring>

using ui::q;
using ui::u;

std::optional<std::filesystem::path> CurrentConfigFile()
{
    const AppState& s = App();
    const auto name = wb::ConfigFileName(s.ConfigName);
    if (!name) return std::nullopt;
    return ProgramFolderFile(s.AppPath, *name);
}

std::optional<std::filesystem::path> CurrentConfigFileToWrite()
{
    const AppState& s = App();
    const auto name = wb::ConfigFileName(s.ConfigName);
    if (!name) return std::nullopt;
    return ProgramFolderFileToWrite(s.AppPath, *name);
}

bool Form1WB::SaveCurrentSettings()
{
    const std::optional<QString> failure = WriteCurrentSettings();
    if (failure) ui::msgBox(*failure);
    return !failure;
}

std::optional<wb::LineWriter> Form1WB::cabinFileLines() const
{
    // Only a cabin that names no file has none to write; which spelling of it the folder holds
    // is for the write to find.
    if (!wb::ConfigFileName(App().ConfigName)) return std::nullopt;
    // What the window shows of a file it could not read, or of one that is missing, is not the
    // cabin's data: the file stays as it is (or absent) for the user to mend, or to write on
    // purpose from the configuration window.
    if (m_cabinFault != CabinFault::None) return std::nullopt;
    const AppState& s = App();
    wb::LineWriter w(wb::CabinLineEntry);
    w.text(u(TextBOW.text()));
    w.text(u(TextBOWarm.text()));
    for (int i = 1; i <= MaxSeats; ++i) w.text(u(TextSeat1(i).text()));
    for (int i = 1; i <= MaxSeats; ++i) w.text(u(LabelSeat1(i).caption()));
    // An arm line that could not be read keeps its text; the arm in use is not its value.
    for (int i = 1; i <= MaxSeats; ++i) {
        if (m_unreadSeatArm[i]) w.text(*m_unreadSeatArm[i]);
        else w.number(s.SeatArm[i]);
    }
    for (int j = 1; j <= MaxBaggs; ++j) w.text(u(TextBagg1(j).text()));
    for (int j = 1; j <= MaxBaggs; ++j) w.text(u(LabelBagg1(j).caption()));
    for (int j = 1; j <= MaxBaggs; ++j) {
        if (m_unreadBaggArm[j]) w.text(*m_unreadBaggArm[j]);
        else w.number(s.BaggArm[j]);
    }
    for (const ui::TextBox* t : {&TextFuel1, &TextFuel2, &TextFuel3}) w.text(u(t->text()));
    w.count(s.NumSeats);
    w.count(s.NumBaggs);
    return w;
}

std::optional<QString> Form1WB::CabinWriteRefusal() const
{
    const auto path = CurrentConfigFile();
    const auto lines = cabinFileLines();
    if (!path || !lines) return std::nullopt;
    if (const std::optional<std::string> refused = lines->refusal(path->filename().string())) return q(*refused);
    return std::nullopt;
}

std::optional<QString> Form1WB::WriteCurrentSettings(bool* fileKept, int* code)
{
    const auto path = CurrentConfigFileToWrite();
    const auto w = cabinFileLines();
    if (!path || !w) return std::nullopt;
    try {
        w->writeTo(*path);
    } catch (const FileWriteError& e) {
        // The loading on the screen is kept for another try. The old file stays whole, unless
        // it was written in place and could not be put back: then the error says what it holds.
        if (fileKept) *fileKept = e.fileKept();
        if (code) *code = e.code();
        return CabinUnsavedMessage(*path, e);
    }
    return std::nullopt;
}

namespace {

// The cabin whose unread file the user was last told of (its file, or the configuration that
// names none); told once until its file reads whole.
std::string& toldUnread()
{
    static std::string told;
    return told;
}

}  // namespace

QString Form1WB::CabinUnsavedMessage(const std::filesystem::path& path, const FileWriteError& failure)
{
    // A line the file's reader would refuse was not written: the refusal names the file and box.
    if (dynamic_cast<const SavedLineRefused*>(&failure)) return QString::fromUtf8(failure.what());
    return "Unable to save the cabin configuration file " + q(path.filename().string()) + "!\r\n" +
           QString::fromUtf8(failure.what());
}

QString Form1WB::CabinUnreadMessage(const std::filesystem::path& path, CabinFault fault, const std::string& cause)
{
    const QString advice = " Enter the configuration under W&B Configuration and save it to use this cabin.";
    const QString unable = "Unable to read the cabin configuration file " + q(path.filename().string()) + "!\r\n";
    switch (fault) {
    case CabinFault::Missing: return unable + "The file is missing." + advice;
    case CabinFault::ReadError:
        // Only a read the disk failed is a device's error; a pipe, a folder, a device or a
        // link that leads nowhere in the file's place is said as what it is.
        if (!cause.empty() && cause != SystemWords(EIO))
            return unable + "It cannot be read: " + q(cause) + ". The file is kept as it is." + advice;
        return "Device I/O Error!\r\n" + unable + "The file is kept as it is." + advice;
    case CabinFault::Incomplete:
        if (!cause.empty()) return unable + q(cause) + " The file is kept as it is." + advice;
        break;
    case CabinFault::None:
    case CabinFault::NoFileName: break;
    }
    return unable + "The file is kept as it is." + advice;
}

QString Form1WB::NoCabinFileMessage(const std::string& configName)
{
    return "No cabin configuration file for the configuration \"" + q(configName) +
           "\"!\r\nChoose a configuration in the Options menu.";
}

QString Form1WB::CabinFaultMessage() const
{
    if (m_cabinFault == CabinFault::None) return QString();
    const auto path = CurrentConfigFile();
    if (!path) return NoCabinFileMessage(App().ConfigName);
    return CabinUnreadMessage(*path, m_cabinFault, m_cabinFaultCause);
}

std::optional<wb::Lines> Form1WB::ReadCabinFile()
{
    if (m_heldReading) return *m_heldReading;
    const auto path = CurrentConfigFile();
    std::optional<wb::Lines> lines;
    if (!path) {
        // No file is named: there is no cabin to read, to compute with or to write.
        m_cabinFault = CabinFault::NoFileName;
    } else {
        auto file = wb::ReadValueFile(*path, wb::ConfigLineCount);
        std::error_code ec;
        const auto fault = file ? wb::CabinFileFault(*file) : std::nullopt;
        m_cabinFaultCause = fault.value_or("");
        if (file && !fault) m_cabinFault = CabinFault::None;
        else if (!file && !std::filesystem::exists(*path, ec) && !ec) m_cabinFault = CabinFault::Missing;
        else if (!file) {
            m_cabinFault = CabinFault::ReadError;
            m_cabinFaultCause = ReadFailureReason(*path, kMaxFileBytes, true).value_or("");
        } else m_cabinFault = CabinFault::Incomplete;
        if (file) lines = std::move(file->lines);
    }
    const std::string told = path ? path->string() : "config:" + App().ConfigName;
    if (m_cabinFault == CabinFault::None) {
        if (toldUnread() == told) toldUnread().clear();
    } else if (toldUnread() != told) {
        toldUnread() = told;
        ui::msgBox(CabinFaultMessage());
    }
    return lines;
}

// The cabin's names, arms, counts and (for another cabin than the boxes hold) loads, each in
// the window's record and rows, whether or not a layout follows.
void Form1WB::LoadCurrentSettings()
{
    const auto lines = ReadCabinFile();
    if (!lines) return;
    takeCabin(wb::ReadCabinRecord(*lines));
}

void Form1WB::takeCabin(const wb::CabinRecord& cabin)
{
    if (loadsOfAnotherCabin()) showCabinLoads(cabin);
    showStationNames(cabin);
    takeArms(cabin);
    TakeCabinCounts(cabin);
}

namespace {

void showValue(ui::TextBox& box, const std::optional<std::string>& v)
{
    if (v) box.setText(q(*v));
}

}  // namespace

// The B.O.W., the weights and the fuel the file holds, each in its box.
void Form1WB::showCabinLoads(const wb::CabinRecord& cabin)
{
    showValue(TextBOW, cabin.bow);
    showValue(TextBOWarm, cabin.bowArm);
    ShowStationLoads(cabin);
}

void Form1WB::ShowSavedCabin(const wb::CabinRecord& cabin)
{
    showCabinLoads(cabin);
    showStationNames(cabin);
    takeArms(cabin);
    TakeCabinCounts(cabin);
}

void Form1WB::ShowStationLoads(const wb::CabinRecord& cabin)
{
    for (int i = 1; i <= MaxSeats; ++i) showValue(TextSeat1(i), cabin.seatWeight[i]);
    for (int j = 1; j <= MaxBaggs; ++j) showValue(TextBagg1(j), cabin.baggWeight[j]);
    showValue(TextFuel1, cabin.fuel[0]);
    showValue(TextFuel2, cabin.fuel[1]);
    showValue(TextFuel3, cabin.fuel[2]);
}

void Form1WB::showStationNames(const wb::CabinRecord& cabin)
{
    // A long name is cut to the row's width; its label and box tell it whole when pointed at.
    auto name = [](ui::Label& label, ui::TextBox& box, const std::string& text) {
        label.setCaption(q(text));
        for (ui::Control* c : {static_cast<ui::Control*>(&label), static_cast<ui::Control*>(&box)})
            c->setToolTip(q(text));
    };
    for (int i = 1; i <= MaxSeats; ++i)
        if (cabin.seatName[i]) name(LabelSeat1(i), TextSeat1(i), *cabin.seatName[i]);
    for (int j = 1; j <= MaxBaggs; ++j)
        if (cabin.baggName[j]) name(LabelBagg1(j), TextBagg1(j), *cabin.baggName[j]);
}

// An arm is taken only from a line that is one number; another text is kept aside.
void Form1WB::takeArms(const wb::CabinRecord& cabin)
{
    AppState& s = App();
    auto arm = [](const std::optional<std::string>& v, double& target, std::optional<std::string>& unread) {
        if (!v) return;
        if (const auto n = wb::WholeTextNumber(*v)) {
            target = *n;
            unread.reset();
        } else {
            unread = *v;
        }
    };
    for (int i = 1; i <= MaxSeats; ++i) arm(cabin.seatArm[i], s.SeatArm[i], m_unreadSeatArm[i]);
    for (int j = 1; j <= MaxBaggs; ++j) arm(cabin.baggArm[j], s.BaggArm[j], m_unreadBaggArm[j]);
}

// The stations in use are the rows the window shows: the rows follow the counts at once, also
// while the window is maximized and no layout runs.
void Form1WB::TakeCabinCounts(const wb::CabinRecord& cabin)
{
    AppState& s = App();
    if (cabin.numSeats) s.NumSeats = *cabin.numSeats;
    if (cabin.numBaggs) s.NumBaggs = *cabin.numBaggs;
    m_loadsOf = s.ConfigName;
    ArrangeStations();
}

// The boxes hold the loads of the cabin in use (read from its file or typed since): a re-read
// of the same file keeps them, so nothing typed is lost; only another cabin brings its own.
bool Form1WB::loadsOfAnotherCabin() const { return !m_loadsOf || *m_loadsOf != App().ConfigName; }

// A missing or short file changes only what it holds; the rest stays as it was.
void Form1WB::SwitchWBtoNewTail()
{
    // The cabin's stations and arms are read again: earlier results are not for them.
    if (m_computedLoading) resultsGone(ResultsGone::CabinRead);
    showResultsOfLoading();
    // One reading serves this window and the configuration window its first re-reading creates
    // (and, within a set-up that holds it longer, the layout that follows).
    const auto lines = ReadCabinFile();
    m_heldReading = lines;
    struct Release {
        std::optional<std::optional<wb::Lines>>& held;
        bool keep;
        ~Release()
        {
            if (!keep) held.reset();
        }
    } release{m_heldReading, m_keepReadingForSetUp};
    FormWBconfig& config = ui::form<FormWBconfig>();
    if (!lines) return;
    const wb::CabinRecord cabin = wb::ReadCabinRecord(*lines);
    // The arms are the cabin's own from here on, whether or not a layout reads the file again:
    // a Go or a save in between must not use or write another cabin's.
    takeCabin(cabin);
    config.ShowCabinNames(cabin);
}

void Form1WB::SameAsFormLoad()
{
    const AppState& s = App();
    // The cabin file is read once for the whole set-up: the layout of a font scheme takes the
    // lines the new tail's reading read, as it would read them again a moment later.
    m_keepReadingForSetUp = true;
    struct Release {
        Form1WB& w;
        ~Release()
        {
            w.m_keepReadingForSetUp = false;
            w.m_heldReading.reset();
        }
    } release{*this};
    SwitchWBtoNewTail();
    setCaption(QStringLiteral("Weight & Balance") + q(s.FormTitle[1]));
    if (windowState() != ui::vbMaximized) move(s.FormLeft, s.FormTop);
    if (scheme::isFontScheme(s.SchemeFont)) MakeWBFormsMedium();
    m_loadedFrom = loadedFromNow();
}

Form1WB::LoadedFrom Form1WB::loadedFromNow() const
{
    const AppState& s = App();
    LoadedFrom now;
    if (const auto path = CurrentConfigFile()) {
        now.file = path->string();
        now.bytes = ReadPlainFileBytes(*path);
    }
    now.configName = s.ConfigName;
    now.title = s.FormTitle[1];
    now.left = s.FormLeft;
    now.top = s.FormTop;
    now.state = windowState();
    now.schemeFont = s.SchemeFont;
    now.numSeats = s.NumSeats;
    now.numBaggs = s.NumBaggs;
    now.seatArm = s.SeatArm;
    now.baggArm = s.BaggArm;
    now.configWindowLoaded = ui::formLoaded<FormWBconfig>();
    return now;
}

void Form1WB::SameAsFormLoadWhenChanged()
{
    if (!visible() && m_loadedFrom && *m_loadedFrom == loadedFromNow()) return;
    SameAsFormLoad();
}
