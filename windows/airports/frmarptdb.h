#pragma once
// The airport data window: looks an airport up by its identifier, shows a report of the
// airport and its runways, and writes a picked runway end into the case shown in the
// takeoff or landing window that opened it (whichever FormInUse names). The opener stays
// disabled while this window is open; Done keeps what a pick wrote, Cancel puts back what
// the case held when the window opened. Both re-enable the opener and unload the window.

#include "airports/airport_reader.h"
#include "windows/airports/airport_report.h"
#include "windows/cases/casewindows.h"
#include "windows/ui/controls.h"
#include "windows/ui/form.h"
#include "windows/ui/richtextbox.h"

#include <QSize>
#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <string>

// The database reader and the per-end tables live for the whole run, also while the
// window is closed; the reader reads the database of the program folder (AppPath).
airports::AirportReader& AirportDatabase();
airports::RunwayEndTables& RunwayEnds();

// The runway end a case of `window` was written from, found again in the installed database
// (read by a reader of its own, so that the airport data window's search stays as it was), at
// the airport `shown`'s airport line names ("KSAN - San Diego Intl"): the end `shown` names by
// its designator (shown[6]) where it names one, else the end whose pick writes exactly `shown`'s
// elevation, heading, length, slope and line. `texts` is what a pick of the end found writes
// into a case of `window` now, `displaced` its threshold ("" for none), `designator` its name.
// None when the line names no airport by an identifier (no " - " after one); `found` false when
// the database cannot be read or has no such airport or end; `ambiguous` when ends that write
// the same figures keep different thresholds (the figures are the database's, the threshold not
// known). Where nothing is found, `missing` says why, so that the pilot is told what happened:
// the database unread, the airport gone, the end named gone, or, for a case that names no end,
// no end writing its figures; then `changedEnd` is the one end of the airport that `shown`'s
// heading, or failing that its length, still names (its figures are other now), else empty.
struct PickedEndFound {
    enum class Missing { Nothing, DatabaseUnread, Airport, End, Figures };
    bool found = false;
    bool ambiguous = false;
    QString displaced;
    QString designator;
    cases::AirportTexts texts{};
    Missing missing = Missing::Nothing;
    QString changedEnd;
};
// Each airport is searched once however many cases name it.
class PickedEndSearch {
public:
    std::optional<PickedEndFound> find(MainWindow window, const cases::AirportTexts& shown);

private:
    std::string m_identifier;
    std::unique_ptr<airports::AirportReader> m_db;
    airports::RunwayEndTables m_ends{};
    bool m_airportFound = false;
};

class FrmArptDB : public ui::Form {
public:
    FrmArptDB();
    void Form_Load() override;
    void Form_Resize() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

    ui::Label Label1{*this, "Label1", "Airport ID:"};
    ui::TextBox Text1{*this, "Text1"};
    ui::CommandButton CmndFind{*this, "CmndFind", "&Search"};
    ui::ComboBox Combo1{*this, "Combo1"};
    ui::CommandButton CmndDone{*this, "CmndDone", "&Done"};
    ui::CommandButton CmndCancel{*this, "CmndCancel", "&Cancel"};
    ui::RichTextBox RTBox1{*this, "RTBox1"};

    void CmndFind_Click();
    void CmndDone_Click();
    void CmndCancel_Click();
    void Combo1_Click();

    void RecalcHeight(int Izbor);
    void ObojiID();
    void UpdateCombo1();
    void DoThisRunway(int I);

    // The text the pick list shows while no end is chosen.
    QString combo1Text() const;

    // The reader's search with its window effects (wait pointer, report box emptied).
    void FirstSearch();

    // An install replaced the database: the report, the pick list and the tables a pick
    // reads are of the edition before it. The last search runs again on the installed one,
    // so that a pick never writes a replaced edition's runway into the case.
    void EditionInstalled();

private:
    void closeWindow(bool restoreCase);
    // The case window in use, which opened this window.
    ui::Form* opener() const;

    // A pick of another runway than the case holds: the case's SID and obstacle requirement
    // was entered for the runway replaced, so the pilot is asked whether to clear it.
    void askAboutRequirement(const cases::AirportTexts& picked, const QString& end, const QString& airport);
    // So is its weather (altimeter setting, temperature, wind), entered for the airport and
    // runway replaced: the pilot is asked whether to clear it, never left beside another
    // airport's name without a word.
    void askAboutWeather(const cases::AirportTexts& picked, const QString& end, const QString& airport);
    // Whether a pick replaces the runway the case holds (not the same one picked again, not a
    // refill from an installed edition, not a case that held no runway).
    bool replacesRunway(const cases::AirportTexts& picked) const;
    // Cancel, or a pick the installed edition lacks: the case as it was when the window opened.
    void putCaseBack();

    // The opener's case items 1, 2, 3, 6, its airport line and length note as they were when
    // this window opened, for Cancel.
    cases::AirportTexts SavedCaseItems;
    // Its SID and obstacle requirement then (the takeoff window's only).
    std::optional<cases::RunwayRequirement> m_savedRequirement;
    // Its weather then.
    std::optional<cases::WeatherTexts> m_savedWeather;
    QSize m_handledSize;   // pixels, the window size the resize rule last ran for
    bool m_closing = false;
    bool m_searched = false;  // a search's report and pick list are shown
    QString m_wholeSelected;  // the identifier box's text while all of it is selected, else empty
    QString m_textBefore;     // the identifier box's text before its last change
    // The runway end last written into the case: its airport's identifier and its name.
    struct PickedEnd {
        QString airport;
        QString end;
    };
    std::optional<PickedEnd> m_picked;
    // The end the case holds is filled again from an installed edition: the same runway, whose
    // SID and obstacle stay without a question.
    bool m_refilling = false;
};

// The identifier box's keys: the character the box takes for one typed (letters in capitals),
// or a null character for one it refuses, and the word that refuses it.
QChar IdentifierKey(QChar typed);
QString IdentifierKeyRefused(QChar typed);
