#include "windows/airports/frmarptdb.h"

#include "airports/dbupdate_files.h"
#include "core/appstate.h"
#include "core/codepage.h"
#include "core/numbers.h"
#include "windows/cases/casewindows.h"
#include "windows/cases/runway_length.h"
#include "windows/ui/control.h"
#include "windows/ui/geometry.h"
#include "windows/ui/navigator.h"
#include "windows/ui/seams.h"
#include "windows/ui/boxkeys.h"

#include <QComboBox>
#include <QCursor>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr double kMinWidth = 9150;
constexpr double kReportTop = 585;
constexpr double kMinHeight = kReportTop + 1500;  // the search row and a few lines of the report

// A window too short for the report box leaves the box empty-sized, never negative.
double BoxHeight(double twips) { return twips < 0 ? 0 : twips; }

QString FromDatabase(const std::string& stored) { return QString::fromStdString(Cp1252ToUtf8(stored)); }

// The wait pointer over a window while a search reads the database.
class WaitPointer {
public:
    explicit WaitPointer(QWidget* w) : m_w(w) { m_w->setCursor(Qt::WaitCursor); }
    ~WaitPointer() { m_w->unsetCursor(); }
    WaitPointer(const WaitPointer&) = delete;
    WaitPointer& operator=(const WaitPointer&) = delete;

private:
    QWidget* m_w;
};

}  // namespace

airports::AirportReader& AirportDatabase()
{
    // One reader for the run; made again only when the program folder changes (tests).
    static std::unique_ptr<airports::AirportReader> reader;
    static std::string folder;
    if (!reader || folder != App().AppPath) {
        folder = App().AppPath;
        reader = std::make_unique<airports::AirportReader>(folder);
    }
    return *reader;
}

airports::RunwayEndTables& RunwayEnds()
{
    static airports::RunwayEndTables ends;
    return ends;
}

QChar IdentifierKey(QChar typed)
{
    // Only the letters A to Z and the digits, whatever the desktop's rules for capitals. The
    // dotted capital and the dotless small i of a Turkish keyboard (the key marked I types "ı")
    // are its I: refused, they left the rest of the identifier to find another airport
    // ("0İD7" searched as 0D7).
    const char16_t c = typed.unicode();
    if (c == u'\u0130' || c == u'\u0131') return QChar(u'I');
    if (c >= u'a' && c <= u'z') return QChar(static_cast<char16_t>(c - (u'a' - u'A')));
    if ((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')) return typed;
    return QChar();
}

QString IdentifierKeyRefused(QChar typed)
{
    return QStringLiteral("\"%1\" is not typed: an airport identifier holds only the letters A to Z and the digits 0 to 9")
        .arg(typed);
}

FrmArptDB::FrmArptDB() : ui::Form(QStringLiteral("FrmArptDB"))
{
    setWindowKind(ui::WindowKind::Sizable);
    // The title bar's one button is close, which is Cancel: neither minimise (the window it
    // disables would be left with nothing to use) nor maximise. A window system told of no
    // button at all offers every one, so the close button is named.
    window()->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setMinimumSize(kMinWidth, kMinHeight);
    setEscapeButton(&CmndCancel);
    move(0, 0, 9030, 7590);
    setCaption(QStringLiteral("     Airport Data"));

    const ui::FontSpec label{QStringLiteral("MS Sans Serif"), 9.75, true};
    Label1.move(60, 130, 1275, 315);
    Label1.setFont(label);
    Label1.setTransparent(true);
    Text1.move(1260, 75, 855, 375);
    Text1.setFont(ui::FontSpec{QStringLiteral("MS Sans Serif"), 9.75});
    CmndFind.move(2220, 75, 975, 375);
    CmndFind.setFont(ui::FontSpec{QStringLiteral("MS Sans Serif"), 8.25, true});
    Combo1.move(3300, 100, 1515, 315);
    CmndDone.move(4950, 75, 975, 375);
    CmndCancel.move(6700, 100, 915, 300);
    CmndCancel.setBackColor(static_cast<ui::Color>(0x00B5F2FF));
    RTBox1.move(15, kReportTop, 9000, 6495);
    RTBox1.setLocked(true);
    Text1.nameAfter(Label1);
    Combo1.setAccessibleName(QStringLiteral("Runway"));
    RTBox1.setAccessibleName(QStringLiteral("Airport Data"));

    CmndFind.onClick = [this] { CmndFind_Click(); };
    CmndDone.onClick = [this] { CmndDone_Click(); };
    CmndCancel.onClick = [this] { CmndCancel_Click(); };
    Combo1.onClick = [this] { Combo1_Click(); };
    // Enter in the identifier box searches, as Search does.
    ui::codeKeys(Text1, IdentifierKey, IdentifierKeyRefused, {[this] { CmndFind_Click(); }, nullptr, nullptr});
    // A refused key leaves a gap in the identifier, and the rest may be another airport's
    // ("0\u00C7D7" kept as 0D7 found Ada): the gap lasts until the pilot empties the box or
    // replaces its whole text, typing over it selected or pasting over it, as the box selects
    // it for retyping after every search. The text gone, its undo is gone too: an undo would
    // bring the gapped text back without its gap.
    // A key refused over the selected text is the first key of the identifier typed anew: the
    // gap stands in it, and the keys typed after it replace the text without ending the gap.
    Text1.onKeyPress = [this, take = Text1.onKeyPress](int& ascii) {
        const int typed = ascii;
        take(ascii);
        if (typed >= 0x20 && ascii == 0) m_wholeSelected.clear();
    };
    Text1.addChangeWatcher([this] {
        const QString before = std::exchange(m_textBefore, Text1.text());
        if (ui::refusedKeyWord(Text1).isEmpty()) return;
        const bool replaced = !m_wholeSelected.isEmpty() && m_wholeSelected == before;
        if (!Text1.text().isEmpty() && !replaced) return;
        m_wholeSelected.clear();
        Text1.setRefusedWord(QString());
        auto* line = static_cast<QLineEdit*>(Text1.widget());
        if (!line->isUndoAvailable() && !line->isRedoAvailable()) return;
        const QSignalBlocker quiet(line);
        line->setText(line->text());   // which leaves nothing to undo, the cursor at the end
    });
}

void FrmArptDB::Form_Load()
{
    setCaption(QStringLiteral(" Airport Data     ") +
               QStringLiteral("Check runway data against current charts before use"));
    static_cast<QComboBox*>(Combo1.widget())->setPlaceholderText(QStringLiteral("Select Runway"));
    Text1.setText(QString::fromStdString(App().AirportSearchText));
    // The box's text while the whole of it is selected, for the rule above. The line tells of a
    // selection after the change that took it away, so the watcher sees the selection typed over.
    auto* line = static_cast<QLineEdit*>(Text1.widget());
    const auto noteSelection = [this, line] {
        m_wholeSelected = line->hasSelectedText() && line->selectedText() == line->text() ? line->text() : QString();
    };
    QObject::connect(line, &QLineEdit::selectionChanged, line, noteSelection);
    QObject::connect(line, &QLineEdit::cursorPositionChanged, line, noteSelection);
    if (ui::Form* o = opener()) {
        move(o->left() + 500, o->top());
        setOwner(o);  // which it disables until Done or Cancel
    }
    RecalcHeight(0);
    const auto items = cases::caseWindows().airportCaseInUse();
    for (std::size_t i = 0; i < SavedCaseItems.size(); ++i) SavedCaseItems[i] = items ? (*items)[i] : QString();
    m_savedRequirement = cases::caseWindows().requirementInUse();
    m_savedWeather = cases::caseWindows().weatherInUse();
}

QString FrmArptDB::combo1Text() const
{
    return static_cast<const QComboBox*>(Combo1.widget())->placeholderText();
}

ui::Form* FrmArptDB::opener() const { return cases::caseWindows().caseWindowInUse(); }

void FrmArptDB::RecalcHeight(int Izbor)
{
    const double workArea = ui::screen().workAreaHeightTwips();
    setHeight(Izbor == 0 ? 7000 : workArea - top() - 400);
    Form_Resize();   // what the window does when its height changes
    RTBox1.setHeight(BoxHeight(static_cast<double>(static_cast<long long>(workArea - top() - kReportTop - 830))));
}

void FrmArptDB::Form_Resize()
{
    // Maximised by a desktop that offers it anyway, or minimised, the window keeps its own size
    // for the restore that follows.
    if (windowState() != ui::vbNormal) return;
    // A size already handled changes nothing (the desktop reports a size set by code once
    // more when it shows the window); a size the user gave the window is taken over.
    const QSize shown = window()->size();
    if (shown == m_handledSize) return;
    if (shown.height() != ui::twipsToPixels(height())) setHeight(ui::pixelsToTwips(shown.height()));
    if (shown.width() != ui::twipsToPixels(width())) setWidth(ui::pixelsToTwips(shown.width()));
    RTBox1.setHeight(BoxHeight(height() - kReportTop - 400));
    if (width() < kMinWidth) setWidth(kMinWidth);
    m_handledSize = window()->size();
}

void FrmArptDB::Form_QueryUnload(int& cancel, int unloadMode)
{
    // The close button is Cancel: the case gets back what a runway pick changed, and the
    // window closes through it.
    if (unloadMode == ui::vbFormControlMenu && !m_closing) {
        cancel = 1;
        CmndCancel_Click();
    }
}

void FrmArptDB::FirstSearch()
{
    const WaitPointer wait(window());
    AirportDatabase().FirstSearch(Utf8ToCp1252(Text1.text().toStdString()));
    RTBox1.setText(QString());
}

void FrmArptDB::CmndFind_Click()
{
    // A pasted identifier is taken as typed keys are: no blanks around it, each key as the
    // identifier box takes it; a character it refuses stays, so that nothing is found for it.
    if (const QString refused = ui::refusedKeyWord(Text1); !refused.isEmpty()) {
        RTBox1.setText(QString());
        // Nor is a runway of the airport searched before offered beside an empty report.
        Combo1.clear();
        static_cast<QComboBox*>(Combo1.widget())->setPlaceholderText(QStringLiteral("Select Runway"));
        ui::msgBox(QStringLiteral("Nothing was searched for \"") + Text1.text() + QStringLiteral("\": ") + refused +
                   QStringLiteral(". Empty the box and type the identifier again."));
        Text1.setFocus();
        Text1.selectAll();   // so that what is typed next replaces it, as after a search
        return;
    }
    QString typed = Text1.text().trimmed();
    for (QChar& c : typed)
        if (const QChar held = IdentifierKey(c); !held.isNull()) c = held;
    if (typed != Text1.text()) Text1.setText(typed);
    App().AirportSearchText = Text1.text().toStdString();
    m_searched = true;
    RTBox1.setText(QString());
    FirstSearch();
    airports::AirportReader& db = AirportDatabase();
    if (db.Fault != airports::DatabaseFault::None) {
        // A database that cannot be read is not an unknown airport: say so, show nothing.
        db.AirportNotFound = true;
        db.RunwayCount = 0;
        RTBox1.setText(QString());
        switch (db.Fault) {
        case airports::DatabaseFault::EditionMismatch:
            // Half replaced by another copy's install is not damaged.
            ui::msgBox(QString::fromLatin1(airports::AnotherCopyInstalling(App().AppPath)
                                               ? airports::kInstallRunningMessage
                                               : airports::kEditionMismatchMessage));
            break;
        case airports::DatabaseFault::AirportRecordCut:
            ui::msgBox(QString::fromLatin1(airports::kAirportRecordCutMessage));
            break;
        case airports::DatabaseFault::StampUnreadable:
            ui::msgBox(QString::fromStdString(airports::StampNotReadMessage(App().AppPath)));
            break;
        case airports::DatabaseFault::AirportFileUnreadable:
        case airports::DatabaseFault::RunwayFileUnreadable: {
            // A file that is there and cannot be read is told with its cause; one that is
            // missing is not found.
            const char* name = db.Fault == airports::DatabaseFault::AirportFileUnreadable ? airports::kAirportFileName
                                                                                         : airports::kRunwayFileName;
            std::error_code ec;
            const auto there = std::filesystem::symlink_status(airports::ProgramFile(App().AppPath, name), ec);
            ui::msgBox(there.type() == std::filesystem::file_type::not_found
                           ? QStringLiteral("File Not Found!")
                           : QString::fromStdString(airports::DatabaseFileNotReadMessage(App().AppPath, name)));
            break;
        }
        case airports::DatabaseFault::None: break;
        }
    } else if (db.AirportNotFound) {
        QString notFound = QStringLiteral("Database does not contain this item!");
        // Three letters are most often an airline timetable's code, which the search does not take.
        if (const std::string notice = airports::IdentifierNotice(typed.toStdString()); !notice.empty())
            notFound += QStringLiteral("\r\n") + QString::fromStdString(notice);
        RTBox1.setText(notFound);
    } else {
        RTBox1.setVisible(false);
        RecalcHeight(db.RunwayCount);
        RTBox1.setText(QString::fromStdString(airports::BuildAirportReport(db, RunwayEnds(), typed.toStdString())));
        RTBox1.setVisible(true);
    }
    ObojiID();
    UpdateCombo1();
    Text1.setFocus();
    Text1.selectAll();
}

void FrmArptDB::EditionInstalled()
{
    if (!m_searched) return;
    const std::optional<PickedEnd> picked = std::exchange(m_picked, std::nullopt);
    // The identifier whose report is shown, which may be another airport than the pick's.
    const QString shown = QString::fromStdString(App().AirportSearchText);
    auto searchFor = [this](const QString& identifier) {
        // The identifier searched before, put in place of what the box held: no key of it was refused.
        Text1.setText(identifier);
        Text1.setRefusedWord(QString());
        CmndFind_Click();
    };
    if (!picked) return searchFor(shown);
    // The case holds an end of the edition just replaced: it is filled again from the same
    // end of the same airport in the installed edition, or, when that edition has no such
    // end, put back as Cancel would; the pilot is told which.
    searchFor(picked->airport);
    const airports::AirportReader& db = AirportDatabase();
    const bool read = db.Fault == airports::DatabaseFault::None;
    const bool found = read && !db.AirportNotFound && FromDatabase(db.AirportFields[3]) == picked->airport;
    int at = -1;
    if (found)
        for (int i = 0; i < Combo1.listCount() && at < 0; ++i)
            if (Combo1.list(i) == picked->end) at = i;
    if (at >= 0) {
        m_refilling = true;
        Combo1.setListIndex(at);   // the pick, as the pilot's choice of the end makes it
        m_refilling = false;
        ui::msgBox(QStringLiteral("The case was filled again from runway %1 of %2 in the installed edition.")
                       .arg(picked->end, picked->airport));
    } else {
        putCaseBack();
        const QString missing =
            !read    ? QStringLiteral("The installed database could not be searched for %1").arg(picked->airport)
            : !found ? QStringLiteral("The installed edition has no airport %1").arg(picked->airport)
                     : QStringLiteral("The installed edition has no runway %1 at %2").arg(picked->end, picked->airport);
        ui::msgBox(missing + QStringLiteral(": the case was put back as it was when this window opened."));
    }
    // The report of the airport searched last is shown again, on the installed edition.
    if (read && shown != picked->airport) searchFor(shown);
}

void FrmArptDB::ObojiID()
{
    const airports::AirportReader& db = AirportDatabase();
    if (db.AirportNotFound) return;
    const QString id = FromDatabase(db.AirportFields[3]);
    const int at = static_cast<int>(RTBox1.text().indexOf(QStringLiteral("(") + id + QStringLiteral(")")));
    if (at < 0) return;
    RTBox1.setSelStart(at + 1);
    RTBox1.setSelLength(static_cast<int>(id.size()));
    RTBox1.setSelBold(true);
    RTBox1.setSelColor(static_cast<ui::Color>(0xFF0000));   // blue
    RTBox1.setSelLength(0);
}

void FrmArptDB::UpdateCombo1()
{
    Combo1.clear();
    static_cast<QComboBox*>(Combo1.widget())->setPlaceholderText(QStringLiteral("Select Runway"));
    const airports::AirportReader& db = AirportDatabase();
    for (int r = 1; r <= db.RunwayCount && r <= airports::kMaxRunways; ++r) {
        Combo1.addItem(FromDatabase(db.RunwayTable[static_cast<std::size_t>(r)][5]));
        Combo1.addItem(FromDatabase(db.RunwayTable[static_cast<std::size_t>(r)][12]));
    }
}

void FrmArptDB::Combo1_Click()
{
    const int count = AirportDatabase().RunwayCount;
    const int p = Combo1.listIndex();
    if (count > 0 && p >= 0 && p <= 2 * count - 1) DoThisRunway(p + 1);
}

namespace {

// What a pick of end I (1 to 2 * kMaxRunways) of the airport `db` found last writes into a case
// of `window`, by the end tables `ends` its report filled.
cases::AirportTexts pickTexts(const airports::AirportReader& db, const airports::RunwayEndTables& ends, int I,
                              MainWindow window)
{
    const int r = (I + 1) / 2;
    const auto& A = db.AirportFields;
    const auto& R = db.RunwayTable[static_cast<std::size_t>(r)];
    const auto e = static_cast<std::size_t>(I);
    // A figure the database lacks is left for the pilot, its box saying so, and Go asks for it.
    const QString unknown = QString::fromLatin1(airports::UnknownFigure);
    const QString heading =
        ends.EndHeadings[e] == airports::kNoEndHeading ? unknown : QString::fromStdString(NumText(ends.EndHeadings[e]));
    const QString slope = ends.SlopeKnown[e] ? QString::fromStdString(NumText(ends.EndSlopes[e])) : unknown;
    const QString runway = IsOneNumber(R[2]) ? FromDatabase(R[2]) : unknown;
    const QString elevation = IsOneNumber(A[13]) ? FromDatabase(A[13]) : unknown;
    const QString airportLine = FromDatabase(A[3]) + QStringLiteral(" - ") + FromDatabase(A[8]);
    // A landing on an end with a displaced threshold has the runway beyond it, a takeoff the
    // whole runway; the case keeps the threshold with the length, for the note beside the
    // length box, a transfer and a worksheet.
    const QString displaced = ends.EndDisplaced[e] > 0 ? QString::fromStdString(NumText(ends.EndDisplaced[e])) : QString();
    const QString length = cases::CaseLength(window, runway, displaced);
    const QString end = FromDatabase(R[I % 2 ? 5 : 12]);
    return {elevation, heading, length, slope, airportLine, displaced, end};
}

}  // namespace

std::optional<PickedEndFound> PickedEndSearch::find(MainWindow window, const cases::AirportTexts& shown)
{
    const QString line = shown[4];
    const qsizetype dash = line.indexOf(QStringLiteral(" - "));
    const QString identifier = dash > 0 ? line.left(dash) : QString();
    if (identifier.isEmpty() || identifier.contains(QLatin1Char(' '))) return std::nullopt;
    if (!m_db || m_identifier != identifier.toStdString()) {
        m_identifier = identifier.toStdString();
        m_db = std::make_unique<airports::AirportReader>(App().AppPath);
        m_airportFound = m_db->FirstSearch(Utf8ToCp1252(m_identifier)) == airports::DatabaseFault::None &&
                         !m_db->AirportNotFound;
        m_ends = {};
        if (m_airportFound) airports::BuildAirportReport(*m_db, m_ends);
    }
    PickedEndFound result;
    if (!m_airportFound) {
        result.missing = m_db->Fault == airports::DatabaseFault::None ? PickedEndFound::Missing::Airport
                                                                      : PickedEndFound::Missing::DatabaseUnread;
        return result;
    }
    const airports::AirportReader& db = *m_db;
    const QString& named = shown[6];
    const int ends = 2 * std::min<int>(db.RunwayCount, airports::kMaxRunways);
    bool first = true;
    for (int I = 1; I <= ends; ++I) {
        const cases::AirportTexts picked = pickTexts(db, m_ends, I, window);
        // An end picked in this run is the end of that name, whatever its figures are now.
        if (!named.isEmpty()) {
            if (picked[6] == named) return PickedEndFound{true, false, picked[5], picked[6], picked, {}, {}};
            continue;
        }
        if (!std::equal(picked.begin(), picked.begin() + 5, shown.begin())) continue;
        // Ends that write the same figures but keep another threshold leave it unknown.
        if (!first && picked[5] != result.displaced) return PickedEndFound{false, true, {}, {}, {}, {}, {}};
        if (!first && picked[6] != result.designator) result.designator.clear();
        if (first) result = {true, false, picked[5], picked[6], picked, {}, {}};
        first = false;
    }
    if (!named.isEmpty()) {
        result.missing = PickedEndFound::Missing::End;
        return result;
    }
    if (!first) {
        result.texts[6] = result.designator;
        return result;
    }
    // No end writes the case's figures. Which end they were written from is told by the heading
    // where one end of the airport has it, by the length among ends of that heading (or, where
    // none has it, among all): that end is in the installed edition with other figures. Where
    // neither tells one end, none is named.
    result.missing = PickedEndFound::Missing::Figures;
    const auto tells = [](const QString& figure) {
        return !figure.trimmed().isEmpty() && figure != QLatin1String(cases::UnknownFigure);
    };
    std::vector<cases::AirportTexts> candidates;
    for (int I = 1; I <= ends; ++I) {
        cases::AirportTexts picked = pickTexts(db, m_ends, I, window);
        if (tells(shown[1]) && picked[1] == shown[1]) candidates.push_back(std::move(picked));
    }
    const auto oneEnd = [](const std::vector<cases::AirportTexts>& of) {
        QString only;
        for (const cases::AirportTexts& e : of) {
            if (!only.isEmpty() && e[6] != only) return QString();
            only = e[6];
        }
        return only;
    };
    if (candidates.empty())
        for (int I = 1; I <= ends; ++I) candidates.push_back(pickTexts(db, m_ends, I, window));
    else if (const QString only = oneEnd(candidates); !only.isEmpty()) {
        result.changedEnd = only;
        return result;
    }
    if (tells(shown[2])) {
        std::vector<cases::AirportTexts> ofLength;
        for (const cases::AirportTexts& e : candidates)
            if (e[2] == shown[2]) ofLength.push_back(e);
        result.changedEnd = oneEnd(ofLength);
    }
    return result;
}

void FrmArptDB::DoThisRunway(int I)
{
    if (I < 1 || I > 2 * airports::kMaxRunways) return;
    if (!cases::caseWindows().airportCaseInUse()) return;
    const std::optional<MainWindow> window = WindowInUse(App());
    if (!window) return;
    const airports::AirportReader& db = AirportDatabase();
    const cases::AirportTexts picked = pickTexts(db, RunwayEnds(), I, *window);
    const QString& end = picked[6];
    const QString& airportLine = picked[4];
    askAboutRequirement(picked, end, airportLine);
    askAboutWeather(picked, end, airportLine);
    cases::caseWindows().setAirportCaseInUse(picked);
    m_picked = PickedEnd{FromDatabase(db.AirportFields[3]), end};
}

namespace {

bool holdsFigure(const QString& text) { return !text.trimmed().isEmpty() && text.trimmed() != QLatin1String("0"); }

// What a requirement holds, in the words of the window's rows; empty for none (boxes empty or
// 0, ticked or not: nothing is required).
QString requirementWords(const cases::RunwayRequirement& r)
{
    const auto& it = r.items;
    QStringList parts;
    if (holdsFigure(it[0]) || holdsFigure(it[1]))
        parts << QStringLiteral("SID Gradient %1 %2 to %3 ft")
                     .arg(it[0].trimmed(), App().SIDGradientPercent ? QStringLiteral("%") : QStringLiteral("ft/NM"),
                          it[1].trimmed());
    if (holdsFigure(it[2]) || holdsFigure(it[3]))
        parts << QStringLiteral("Obstacle %1 ft High at %2 ft").arg(it[2].trimmed(), it[3].trimmed());
    return parts.join(QStringLiteral(" and "));
}

}  // namespace

bool FrmArptDB::replacesRunway(const cases::AirportTexts& picked) const
{
    const std::optional<cases::AirportTexts> held = cases::caseWindows().airportCaseInUse();
    if (!held || m_refilling) return false;
    // Only a runway replaced takes what was entered for it along: a case that held none (the
    // entries typed first) or the same runway picked again keeps them without a question.
    const QString heldLine = (*held)[4] == QLatin1String(cases::AirportLinePrompt) ? QString() : (*held)[4];
    const bool heldRunway = !heldLine.trimmed().isEmpty() || holdsFigure((*held)[2]);
    bool same = heldLine == picked[4];
    for (std::size_t i = 0; i < 4; ++i) same = same && (*held)[i] == picked[i];
    return heldRunway && !same;
}

namespace {

// The runway a pick replaces, in the words of the questions.
QString replacedWords()
{
    const std::optional<cases::AirportTexts> held = cases::caseWindows().airportCaseInUse();
    const QString heldLine =
        !held || (*held)[4] == QLatin1String(cases::AirportLinePrompt) ? QString() : (*held)[4];
    return heldLine.trimmed().isEmpty() ? QStringLiteral("the runway the case held")
                                        : QStringLiteral("the runway of %1").arg(heldLine);
}

}  // namespace

void FrmArptDB::askAboutWeather(const cases::AirportTexts& picked, const QString& end, const QString& airport)
{
    const std::optional<cases::WeatherTexts> weather = cases::caseWindows().weatherInUse();
    if (!weather || !replacesRunway(picked)) return;
    const auto& w = *weather;
    if (std::all_of(w.begin(), w.end(), [](const QString& t) { return t.trimmed().isEmpty(); })) return;
    const QString words = QStringLiteral("weather (Altimeter %1, Temperature %2, Wind %3/%4)")
                              .arg(w[0].trimmed(), w[1].trimmed(), w[2].trimmed(), w[3].trimmed());
    if (ui::msgBox(QStringLiteral("Runway %1 of %2 replaces %3.\r\nThe case's %4 was entered for that runway.\r\n"
                                  "Clear it? (No: it is kept for runway %1.)")
                       .arg(end, airport, replacedWords(), words),
                   ui::vbYesNo + ui::vbQuestion, QStringLiteral("Weather")) == ui::vbYes)
        cases::caseWindows().setWeatherInUse({});
}

void FrmArptDB::askAboutRequirement(const cases::AirportTexts& picked, const QString& end, const QString& airport)
{
    const std::optional<cases::RunwayRequirement> requirement = cases::caseWindows().requirementInUse();
    if (!requirement || !replacesRunway(picked)) return;
    const QString words = requirementWords(*requirement);
    if (words.isEmpty()) return;
    const QString replaced = replacedWords();
    if (ui::msgBox(QStringLiteral("Runway %1 of %2 replaces %3.\r\nThe case's %4 was entered for that runway.\r\n"
                                  "Clear it? (No: it is kept for runway %1.)")
                       .arg(end, airport, replaced, words),
                   ui::vbYesNo + ui::vbQuestion, QStringLiteral("SID and Obstacle")) == ui::vbYes)
        cases::caseWindows().setRequirementInUse({});
}

void FrmArptDB::putCaseBack()
{
    cases::caseWindows().setAirportCaseInUse(SavedCaseItems);
    // An end the case held when this window opened may have other figures, or be gone, in an
    // edition installed since: the case put back is held against the installed database as a
    // start holds it (an end unchanged is neither written nor said again).
    const std::optional<MainWindow> window = WindowInUse(App());
    if (!SavedCaseItems[6].isEmpty() && (window == MainWindow::Takeoff || window == MainWindow::Landing) &&
        CaseNumber(App().ColumnNo))
        cases::caseWindows().runwayOpened(*window, App().ColumnNo);
    if (m_savedRequirement) cases::caseWindows().setRequirementInUse(*m_savedRequirement);
    // Only a weather the window cleared is put back: a box written takes the case's result off.
    if (m_savedWeather && cases::caseWindows().weatherInUse() != m_savedWeather)
        cases::caseWindows().setWeatherInUse(*m_savedWeather);
}

void FrmArptDB::CmndDone_Click() { closeWindow(false); }

void FrmArptDB::CmndCancel_Click() { closeWindow(true); }

void FrmArptDB::closeWindow(bool restoreCase)
{
    if (restoreCase) putCaseBack();
    ui::Form* o = opener();
    if (o) o->setEnabled(true);
    m_closing = true;
    unload();
    // Disabled, the opener lost its focus to its scroll area, where typed figures and Enter go
    // nowhere: it comes back in the first box of the case shown, the one a pick filled first.
    if (o) {
        if (ui::Control* box = ui::firstFocusOnOpening(o->controls())) box->setFocus();
        o->window()->activateWindow();
    }
}


