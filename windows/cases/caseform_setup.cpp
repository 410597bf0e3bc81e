// A case window set up on load and on re-entry, and paged from case to case: its captions,
// runway-condition lists and the one place that decides which controls each case shows.

#include "windows/cases/caseform.h"

#include "core/identline.h"
#include "core/keptentries.h"
#include "core/numbers.h"
#include "core/runway_condition.h"
#include "requests/casestate.h"
#include "windows/presentation/scheme_dispatch.h"
#include "windows/presentation/services.h"
#include "windows/ui/stdtext.h"

#include <QComboBox>
#include <algorithm>

namespace cases {

namespace {

// The caption of row k: the spare row after the items is named as in the first case's labels.
QString rowCaption(int k)
{
    if (k > item::Count) return QStringLiteral("Label1(%1)").arg(k);
    return QString::fromLatin1(item::traitsOf(item::fromNumber(k)).caption);
}

using ui::q;

}  // namespace

void CaseForm::Form_Load() { setUp(false); }

void CaseForm::SameAsFormLoad() { setUp(true); }

// The load handler's steps; a re-initialisation (a switch to this window) puts the focus on
// the first item instead of only making it first in the tab order, and leaves each window's
// own rules to its hooks.
void CaseForm::setUp(bool reinitialise)
{
    const ui::EntryWatch::Refresh refresh(m_entries);
    AppState& s = App();
    move(s.FormLeft, s.FormTop);
    UpdateCombo1();
    UpdateCombo2();
    UpdateCombo3();
    for (int n = 1; n <= 3; ++n) {
        depthBox(n).setText(QString::fromStdString(NumText(storedDepthBoxValue(n))));
        resultBoxA(n).setText(emptyResultText(n));
        resultHeaderColour(n);
        resultBoxB(n).setText(QStringLiteral("\r\n"));
    }

    if (s.NightView) presentation::call(presentation::displayServices().doCommandInvertBlack);
    else showDayColoursOnLoad(reinitialise);

    if (CaseNumber(s.ColumnNo)) {
        s.ColumnIndex = s.ColumnNo - 1;
        setCaption(QString::fromLatin1(m_traits.captionHead) + QString::number(s.ColumnNo) + q(s.FormTitle[s.ColumnNo]));
    }
    // A case index out of range changes no frame.
    const int shown = s.ColumnIndex + 1;
    const bool shownValid = CaseNumber(shown).has_value();
    if (shownValid) {
        showCaseFrame(shown);
        inputs(shown)(item::FieldElev).setTabIndex(0);
    }

    DoSchemeFont();
    // The result boxes now hold the fonts the window shows: their lines are measured.
    m_loaded = true;
    keepResultLinesReadable();
    setWindowState(ui::vbNormal);
    // Where the window left stood, as far as the size this window takes lets it show whole.
    keepOnScreen();

    LabelNames();
    SetLabelIdent();
    for (int n = 1; n <= 3; ++n) placeClearButton(n);
    for (int n = 1; n <= 3; ++n) {
        for (int k = 1; k <= RowCount; ++k) inputs(n)(k).setAlignment(ui::AlignRight);
        hideSpareRows(n);
    }

    if (shownValid) {
        if (reinitialise) inputs(shown)(item::FieldElev).setFocus();
        else inputs(shown)(item::FieldElev).setTabIndex(0);
    }
    // The result boxes hold their headers again: the findings of the results gone go with them.
    m_details.reset();
    afterSetUp(reinitialise);
    if (m_selectColour)
        m_selectColour->setEnabled(presentation::displayServices().optionsDialogOffered);
    showWhatCasesRead();
}

void CaseForm::SetLabelIdent()
{
    const AppState& s = App();
    const QString caption = q(IdentLine(s.AircraftIdent, s.AircraftModel));
    for (int n = 1; n <= 3; ++n) {
        ui::Label& ident = identLabel(n);
        const ui::CommandButton& next = nextButton(n);
        ident.setCaption(caption);
        ident.setFont(msSansSerif(12, true));
        ident.setTop(0);
        ident.setWidth(6100);
        ident.setHeight(300);
        ident.setLeft(next.left() + next.width() + 50);
        ident.setBackColor(n == 1 ? 0x403D39 : 0x808080);
        ident.setForeColor(n == 1 ? 0xD8FBFC : 0xC0FFFF);
    }
}

void CaseForm::captionInputRows(const QString& sidGradientCaption)
{
    for (int n = 1; n <= 3; ++n)
        for (int k = 1; k <= RowCount; ++k)
            labels(n)(k).setCaption(k == item::SIDGradient ? sidGradientCaption : rowCaption(k));
}

void CaseForm::captionAntiIce(const QString& frameCaption)
{
    for (const AntiIceControls& a : m_antiIce) {
        a.frame->setCaption(frameCaption);
        a.off->setCaption(QStringLiteral("Off"));
        a.on->setCaption(QStringLiteral("On"));
    }
}

void CaseForm::placeClearButton(int column)
{
    ui::CommandButton& clear = clearButton(column);
    clear.setTop(0);
    clear.setLeft(identLabel(column).left() + identLabel(column).width() + 10);
    clear.setWidth(800);
}

// Every row after the items (the spare row) is hidden with its label.
void CaseForm::hideSpareRows(int column)
{
    for (int k = item::Count + 1; k <= RowCount; ++k) {
        labels(column)(k).setVisible(false);
        inputs(column)(k).setVisible(false);
    }
}

void CaseForm::showDepthBox(int column, bool shown)
{
    depthBox(column).setVisible(shown);
    unitLabel(column).setVisible(shown);
}

// A chosen entry is kept as the case's runway condition, which the settings file carries and
// every refill of the list chooses again; no entry chosen keeps the stored one. Both windows'
// Go read the stored condition (runwayCondition), which the list shows.
void CaseForm::runwayConditionChosen(int column)
{
    const runway::Condition chosen = runway::fromListIndex(runwayList(column).listIndex());
    runway::Condition& stored = storedRunwayCondition(column);
    if (chosen != runway::NotChosen) stored = chosen;
    showWhatCasesRead();
}

void CaseForm::showWhatCasesRead()
{
    for (int n = 1; n <= 3; ++n) {
        showDepthBox(n, ReadsDepthBox(storedRunwayCondition(n), m_traits.window));
        showRowsCaseReads(n);
    }
}

// The refilled list chooses the case's condition again: a list showing its placeholder beside
// a case kept on slush would be read as dry by the pilot. The choice runs the list's handler,
// which keeps the condition as it is; a code the list does not hold chooses nothing.
void CaseForm::fillRunwayList(int column)
{
    ui::ComboBox& list = runwayList(column);
    list.clear();  // no entry chosen; the list shows "Dry Runway" until a selection
    // Set up when the list's widget exists, so loading a hidden window creates none.
    list.withWidget("placeholderText", [](QWidget* w) {
        if (auto* box = qobject_cast<QComboBox*>(w)) box->setPlaceholderText(runway::listName(runway::Dry));
    });
    for (const runway::Traits& c : runway::Table) list.addItem(c.listName);
    const runway::Condition stored = storedRunwayCondition(column);
    const ui::EntryWatch::Refresh refresh(m_entries);  // the entry stays what it was
    if (const auto index = runway::listIndexOf(stored)) list.setListIndex(*index);
}

void CaseForm::UpdateCombo1() { fillRunwayList(1); }
void CaseForm::UpdateCombo2() { fillRunwayList(2); }
void CaseForm::UpdateCombo3() { fillRunwayList(3); }

void CaseForm::showCaseFrame(int column)
{
    for (int n = 1; n <= 3; ++n) {
        if (n == column) {
            caseFrame(n).move(0, 0);
            caseFrame(n).setVisible(true);
        } else {
            caseFrame(n).setVisible(false);
        }
    }
}

void CaseForm::PageButton_Click(ui::CommandButton& button)
{
    AppState& s = App();
    bool back = false;
    for (int n = 1; n <= 3; ++n) back = back || &button == &previousButton(n);
    s.ColumnIndex = std::clamp(s.ColumnIndex + (back ? -1 : 1), 0, 2);
    showCaseFrame(s.ColumnIndex + 1);
    s.ColumnNo = s.ColumnIndex + 1;
    setCaption(QString::fromLatin1(m_traits.captionHead) + QString::number(s.ColumnNo) + q(s.FormTitle[s.ColumnNo]));
    // The first and last case only show themselves again.
    if (&button == &previousButton(1) || &button == &nextButton(3)) return;

    const int t = s.ColumnNo;
    if (s.NightView) {
        presentation::call(presentation::displayServices().doCommandInvertBlack);
    } else {
        showPagedDayColours(t);
        // ">>" of the middle case shows its frame again and puts its first item first in the
        // tab order, as the set-up does.
        if (&button == &nextButton(2)) {
            caseFrame(t).setVisible(true);
            inputs(t)(item::FieldElev).setTabIndex(0);
        }
    }
    DoSchemeFont();
    LabelNames();
    SetLabelIdent();
    placeClearButton(t);
    hideSpareRows(t);
    afterPaging(t);
    keepFaultListsRed();
    // An open details window follows the case on screen.
    m_details.caseShown();
    shownCaseChanged();
    inputs(t)(item::FieldElev).setFocus();
}

}  // namespace cases
