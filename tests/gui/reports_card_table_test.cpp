// A case's card, whatever state the case is in, prints the entries the window shows and, for
// results, exactly what the window shows beside them: the label and result boxes of a Go that
// read those entries, with the Details' findings where the label sends the pilot there or a
// note says which figure set the result; a line saying nothing was computed where nothing was for them
// (edited since the Go, restored at start, cleared). Each row is checked on the save/print
// window's box, the .txt and .rtf saved from it and the printed text.
#include "reports_window_support.h"
#include "reports/report_notice.h"

#include "requests/landing_request.h"
#include "requests/takeoff_request.h"
#include "windows/landing/formdetails.h"
#include "windows/ui/navigator.h"

#include <QRegularExpression>

#include <functional>
#include <ostream>

namespace {

Form1T& takeoffWindow() { return ui::form<Form1T>(); }
Form1L& landingWindow() { return ui::form<Form1L>(); }
Form1E& enrouteWindow() { return ui::form<Form1E>(); }

void takeoffGo(const Items& items, runway::Condition condition = runway::Dry, const char* depth = "")
{
    Form1T& t = takeoffWindow();
    t.runwayList(1).setListIndex(condition);
    t.depthBox(1).setText(depth);
    typeCase(t.inputs(1), items);
    t.CommandGo1.click();
}

void landingGo(const Items& items)
{
    Form1L& l = landingWindow();
    typeCase(l.inputs(1), items);
    l.CommandGo1.click();
}

void enrouteGo(const char* altitude, const char* oat, const char* altimeter, const char* weight)
{
    Form1E& e = enrouteWindow();
    const char* texts[] = {"", altitude, oat, altimeter, weight};
    for (int k = 1; k <= 4; ++k) e.Text1(k).setText(QString::fromLatin1(texts[k]));
    e.CommandGo1.click();
}

// Runs `go` with the window's computation followed by `after` on the engine record.
template <class Calc>
void withEngineAfter(Calc& calc, const std::function<void(perf::Engine&)>& after, const std::function<void()>& go)
{
    const auto real = calc;
    calc = [real, after](perf::Engine& e) {
        real(e);
        after(e);
    };
    go();
    calc = real;
}

// The pilot leaves the window for another and comes back: the window left is closed and built
// again, with the entries the settings file kept.
void switchAwayAndBack(MainWindow window, MainWindow other)
{
    ui::navigator().switchTo(window, other);
    ui::navigator().switchTo(other, window);
}

// Field elevation 8000 ft, 9000 ft of runway, 30 degC, wind 270/10: climb limited.
const Items ClimbLimited = {{1, "8000"}, {3, "9000"}, {8, "30"}, {9, "270"}, {10, "10"}};

// Results, or the line that nothing was computed for the entries shown.
enum class Shows { Results, NotComputed };

struct CardRow {
    const char* name;
    const char* window;         // "Takeoff", "Landing" or "Enroute"
    std::function<void()> steps;
    Shows shows;
    bool details = false;       // the card carries the Details' findings
    int column = 1;
};
void PrintTo(const CardRow& r, std::ostream* os) { *os << r.name; }

const CardRow cardRows[] = {
    // ---- takeoff
    {"takeoff_computed_bleed_on", "Takeoff",
     [] {
         takeoffWindow().Option1Bld2.setValue(true);
         takeoffGo({{1, "1000"}, {3, "6000"}, {8, "15"}});
     },
     Shows::Results},
    // The wet runway's field length stands for the compacted snow's: the card says so.
    {"takeoff_computed_compacted_snow_with_the_wet_runway_note", "Takeoff",
     [] { takeoffGo({{3, "6000"}}, runway::CompactedSnow); }, Shows::Results, true},
    {"takeoff_edited", "Takeoff",
     [] {
         takeoffGo({});
         takeoffWindow().inputs(1)(3).setText("3000");
         takeoffWindow().inputs(1)(8).setText("45");
     },
     Shows::NotComputed},
    {"takeoff_refused_with_empty_boxes", "Takeoff", [] { takeoffGo({{1, ""}, {8, ""}, {3, "100"}}); }, Shows::Results},
    {"takeoff_off_chart", "Takeoff", [] { takeoffGo({{3, "4000"}}, runway::Slush, "0.5"); }, Shows::Results, true},
    {"takeoff_please_see_details", "Takeoff",
     [] {
         withEngineAfter(takeoff::WindowCalculator(), [](perf::Engine& e) { e.Seg1Gradient = -0.2; },
                         [] { takeoffGo({}); });
     },
     Shows::Results, true},
    {"takeoff_restored_at_start", "Takeoff",
     [] {
         AppState& s = App();
         s.TOInputText[2] = {"", "2000", "90", "6562", "0", "0", "0", "29.92", "-2", "90", "5", "0", "0", "0", "0", "12000"};
         s.TORwyCond[2] = runway::Slush;
         s.TODepthText[2] = "0.25";
         takeoffWindow().fillFromState();
     },
     Shows::NotComputed, false, 2},
    {"takeoff_cleared", "Takeoff",
     [] {
         takeoffGo({});
         takeoffWindow().CommandClear1.click();
     },
     Shows::NotComputed},
    {"takeoff_switched_away_and_back", "Takeoff",
     [] {
         takeoffWindow().OptionFlaps1.setValue(true);
         takeoffGo(ClimbLimited);
         switchAwayAndBack(MainWindow::Takeoff, MainWindow::Landing);
     },
     Shows::Results, true},
    // The fault list comes back red, the label empty.
    {"takeoff_refused_switched_away_and_back", "Takeoff",
     [] {
         takeoffGo({{8, "999"}});
         switchAwayAndBack(MainWindow::Takeoff, MainWindow::Landing);
     },
     Shows::Results},
    {"takeoff_edited_switched_away_and_back", "Takeoff",
     [] {
         takeoffGo(ClimbLimited);
         takeoffWindow().inputs(1)(8).setText("25");
         switchAwayAndBack(MainWindow::Takeoff, MainWindow::WB);
     },
     Shows::NotComputed},
    // Cases 2 and 3 print their cards through the same lines as case 1.
    {"takeoff_case_3_never_computed", "Takeoff", [] {}, Shows::NotComputed, false, 3},
    {"takeoff_case_3_refused_with_an_empty_box", "Takeoff",
     [] {
         typeCase(takeoffWindow().inputs(3), {{1, ""}, {3, "5280.7"}});
         takeoffWindow().CommandGo3.click();
     },
     Shows::Results, false, 3},
    {"takeoff_case_2_refused_after_a_go", "Takeoff",
     [] {
         typeCase(takeoffWindow().inputs(2), {{3, "7311"}, {8, "17"}});
         takeoffWindow().CommandGo2.click();
         takeoffWindow().inputs(2)(8).setText("999");
         takeoffWindow().CommandGo2.click();
     },
     Shows::Results, false, 2},
    // ---- landing
    {"landing_computed", "Landing", [] { landingGo({{1, "5000"}, {3, "6000"}}); }, Shows::Results},
    {"landing_edited", "Landing",
     [] {
         landingGo({});
         landingWindow().inputs(1)(3).setText("3000");
     },
     Shows::NotComputed},
    {"landing_refused_with_empty_boxes", "Landing", [] { landingGo({{1, ""}, {8, ""}, {3, "100"}}); }, Shows::Results},
    {"landing_off_chart", "Landing",
     [] {
         withEngineAfter(landing::WindowCalculator(), [](perf::Engine& e) { e.OffChart = -1; },
                         [] { landingGo({}); });
     },
     Shows::Results},
    // The factored distance is longer than the runway: the card gives the details' verdict.
    {"landing_please_see_details", "Landing",
     [] { landingGo({{1, "1250"}, {8, "5"}, {3, "3000"}, {15, "11000"}}); }, Shows::Results, true},
    {"landing_restored_at_start", "Landing",
     [] {
         AppState& s = App();
         s.LandInputText[2] = {"", "1900", "260", "6562", "0", "0", "0", "29.92", "-2", "260", "5", "0", "0", "0", "0", "11000"};
         s.LandRwyCond[2] = runway::Slush;
         s.LandSpGravityText[2] = "0.5";
         landingWindow().fillFromState();
     },
     Shows::NotComputed, false, 2},
    {"landing_cleared", "Landing",
     [] {
         landingGo({});
         landingWindow().CommandClear1.click();
     },
     Shows::NotComputed},
    {"landing_switched_away_and_back", "Landing",
     [] {
         landingGo({{1, "1250"}, {8, "5"}, {3, "3000"}, {15, "11000"}});
         switchAwayAndBack(MainWindow::Landing, MainWindow::Takeoff);
     },
     Shows::Results, true},
    {"landing_case_3_never_computed", "Landing", [] {}, Shows::NotComputed, false, 3},
    {"landing_case_3_refused_with_an_empty_box", "Landing",
     [] {
         typeCase(landingWindow().inputs(3), {{8, ""}, {3, "4711.3"}});
         landingWindow().CommandGo3.click();
     },
     Shows::Results, false, 3},
    {"landing_case_2_refused_after_a_go", "Landing",
     [] {
         typeCase(landingWindow().inputs(2), {{3, "6433"}, {15, "11260"}});
         landingWindow().CommandGo2.click();
         landingWindow().inputs(2)(8).setText("999");
         landingWindow().CommandGo2.click();
     },
     Shows::Results, false, 2},
    // The configuration menu takes the results off the window, and so off the card.
    {"landing_passenger_configuration_chosen", "Landing",
     [] {
         landingGo({{1, "5000"}, {3, "6000"}});
         landingWindow().mnuConfig1.click();
     },
     Shows::NotComputed},
    // ---- enroute: no chart limit or details of its own
    {"enroute_computed", "Enroute", [] { enrouteGo("15000", "-10", "1013", "11000"); }, Shows::Results},
    {"enroute_edited", "Enroute",
     [] {
         enrouteGo("15000", "-10", "1013", "11000");
         enrouteWindow().Text1(4).setText("12000");
     },
     Shows::NotComputed},
    {"enroute_refused_with_empty_boxes", "Enroute",
     [] {
         enrouteGo("15000", "-10", "1013", "11000");
         enrouteGo("15000", "", "1013", "");
     },
     Shows::Results},
    {"enroute_switched_away_and_back", "Enroute",
     [] {
         enrouteGo("15000", "-10", "1013", "11000");
         switchAwayAndBack(MainWindow::Enroute, MainWindow::Takeoff);
     },
     Shows::Results},
    {"enroute_refused_switched_away_and_back", "Enroute",
     [] {
         enrouteGo("15000", "99", "1013", "11000");
         switchAwayAndBack(MainWindow::Enroute, MainWindow::Landing);
     },
     Shows::Results},
    {"enroute_restored_at_start", "Enroute",
     [] {
         App().EnrouteText = {"", "12000", "-5", "29.92", "10500"};
         enrouteWindow().fillFromState();
     },
     Shows::NotComputed},
    {"enroute_cleared", "Enroute",
     [] {
         enrouteGo("15000", "-10", "1013", "11000");
         enrouteWindow().CommandClear1.click();
     },
     Shows::NotComputed},
};

const QString NotComputed = QString::fromLatin1(reports::NotComputedLine);

QStringList linesOf(const QString& text) { return text.split(QStringLiteral("\r\n")); }

// The entry a card prints after the label that starts with `stem`: the text after the label's
// dots and blanks, unit included; "<none>" when no line has the label.
QString entryOf(const QStringList& card, const QString& stem)
{
    for (const QString& line : card) {
        if (!line.startsWith(stem)) continue;
        qsizetype i = stem.size();
        while (i < line.size() && (line[i] == '.' || line[i] == ' ')) ++i;
        return line.mid(i);
    }
    return QStringLiteral("<none>");
}

// A box's text as the card prints it: the text itself, then only a unit (no further figure).
void expectEntry(const QStringList& card, const QString& stem, const QString& box)
{
    const QString entry = entryOf(card, stem);
    EXPECT_TRUE(entry.startsWith(box) && !entry.mid(box.size()).contains(QRegularExpression("[0-9]")))
        << stem.toStdString() << ": box \"" << box.toStdString() << "\", card \"" << entry.toStdString() << "\"\n"
        << card.join("\n").toStdString();
}

// Every line a result box shows, but the header naming the aircraft, is on the card.
void expectBoxLines(const QStringList& card, const QString& box)
{
    for (const QString& line : linesOf(box))
        if (!line.trimmed().isEmpty() && !line.contains(QStringLiteral("9A-TVR"))) {
            EXPECT_TRUE(card.contains(line)) << line.toStdString() << "\n" << card.join("\n").toStdString();
        }
}

// The other way round: every line the card prints among `printed` is one the window shows in
// `shown`, so that no card prints a figure the window does not.
void expectShown(const QStringList& printed, const QString& shown)
{
    const QStringList lines = linesOf(shown);
    for (const QString& line : printed)
        if (!line.trimmed().isEmpty() && line != "Output:" && line != "Details:") {
            EXPECT_TRUE(lines.contains(line)) << "printed, not shown: " << line.toStdString() << "\n"
                                              << shown.toStdString();
        }
}

const QString NoComputedResult = QStringLiteral("No computed result for this case.");

// The lines from the first one that starts with `from` to the end.
QStringList linesFrom(const QStringList& card, const QString& from)
{
    for (qsizetype i = 0; i < card.size(); ++i)
        if (card[i].startsWith(from)) return card.mid(i);
    return {};
}

// What a case card prints after its entries and options (the empty line that ends them): the
// verdict line, where there is one, and the results or the line that nothing was computed.
QStringList resultsOf(const QStringList& card)
{
    const QStringList after = linesFrom(card, QStringLiteral("Chart Values:"));
    const qsizetype end = after.indexOf(QString());
    return end < 0 ? QStringList{} : after.mid(end + 1);
}

class CardTable : public ReportsWindowTest, public ::testing::WithParamInterface<CardRow> {
public:
    cases::CaseForm& caseWindow(const std::string& window)
    {
        if (window == "Takeoff") return takeoffWindow();
        return landingWindow();
    }
    // What the Details window says of the case on screen, without its title line.
    QStringList detailsShown(cases::CaseMenuBar& menus)
    {
        menus.mnuDetails.click();
        const QStringList lines = linesOf(ui::form<FormDetails>().RTBoxDetails.text());
        ui::form<FormDetails>().unload();
        return lines.mid(1);
    }
};

TEST_P(CardTable, PrintsTheEntriesShownAndOnlyTheirResults)
{
    const CardRow& r = GetParam();
    App().ColumnNo = r.column;
    r.steps();
    App().ColumnNo = r.column;
    const bool enroute = std::string(r.window) == "Enroute";

    if (enroute) {
        Form1E& e = enrouteWindow();
        for (const QStringList& card : everyReport(r.window)) {
            const char* stems[] = {"", "Enroute Altitude", "OAT", "Alimeter Setting", "Aircraft Weight"};
            for (int k = 1; k <= 4; ++k) expectEntry(card, stems[k], e.Text1(k).text());
            EXPECT_TRUE(card.contains(e.OptionEAI2.value() ? "Ice Vanes Extended" : "Ice Vanes Retracted"));
            const QStringList after = linesFrom(card, QStringLiteral("Ice Vanes")).mid(1);
            if (r.shows == Shows::Results) {
                expectBoxLines(card, e.TextOutputA.text());
                expectShown(after, e.TextOutputA.text());
            } else {
                for (const QString& line : after) EXPECT_TRUE(line.isEmpty() || line == NotComputed) << line.toStdString();
            }
            EXPECT_EQ(after.contains(NotComputed), r.shows == Shows::NotComputed) << card.join("\n").toStdString();
            EXPECT_TRUE(card.filter(QRegularExpression(QStringLiteral("^---"))).isEmpty()) << card.join("\n").toStdString();
        }
        return;
    }

    const bool takeoffCard = std::string(r.window) == "Takeoff";
    cases::CaseForm& w = caseWindow(r.window);
    const int n = r.column;
    QStringList details;
    if (r.details) {
        ASSERT_EQ(n, 1) << "the Details window speaks of the case on screen";
        details = takeoffCard ? detailsShown(takeoffWindow()) : detailsShown(landingWindow());
    }
    for (const QStringList& card : everyReport(r.window)) {
        const std::pair<int, const char*> rows[] = {
            {1, "Field Elevation"}, {3, "Runway Length"}, {7, "Altimeter Setting"}, {8, "Temperature"}, {10, "Wind Speed"}};
        for (const auto& [k, stem] : rows) expectEntry(card, stem, w.inputs(n)(k).text());
        EXPECT_EQ(entryOf(card, "Runway Condition"), w.runwayList(n).text()) << card.join("\n").toStdString();
        if (takeoffCard) {
            // Bleed air changes every figure: each card says which way it was set.
            const bool bleedOn = takeoffWindow().configControls(n).bleedOn->value();
            EXPECT_TRUE(card.contains(bleedOn ? "A/C & Bleed Air ON" : "A/C & Bleed Air OFF") ||
                        card.contains(bleedOn ? "A/C & Bleed: Air ON" : "A/C & Bleed: Air OFF"))
                << card.join("\n").toStdString();
        }
        const QStringList results = resultsOf(card);
        ASSERT_FALSE(results.isEmpty()) << card.join("\n").toStdString();
        // The verdict line is the label's, and only where the label says something: a refused
        // or uncomputed case has no verdict, and no empty line of hyphens stands for one.
        const QString caption = w.warningLabel(n).caption();
        const bool verdict = r.shows == Shows::Results && !caption.isEmpty();
        EXPECT_EQ(!results.filter(QRegularExpression(QStringLiteral("^---"))).isEmpty(), verdict)
            << card.join("\n").toStdString();
        if (verdict) {
            EXPECT_EQ(results[0], "--- " + caption + " ----");
        }
        if (r.shows == Shows::Results) {
            expectBoxLines(card, w.resultBoxA(n).text());
            expectBoxLines(card, w.resultBoxB(n).text());
            // ...and nothing the window and Details do not show.
            expectShown(results.mid(verdict ? 1 : 0), w.resultBoxA(n).text() + "\r\n" + w.resultBoxB(n).text() +
                                                          "\r\n" + QString::fromStdString(w.detailsText(n)));
        } else {
            for (const QString& line : results)
                EXPECT_TRUE(line.isEmpty() || line == "Output:" || line == NotComputed) << line.toStdString();
            EXPECT_TRUE(results.contains(NotComputed));
        }
        const QStringList carried = linesFrom(card, QStringLiteral("Details:"));
        EXPECT_EQ(!carried.isEmpty(), r.details) << card.join("\n").toStdString();
        // The case's Details account, whichever case is on screen: none beside the card's line
        // that nothing was computed.
        const QString account = QString::fromStdString(w.detailsText(n));
        if (r.shows == Shows::NotComputed || r.details) {
            EXPECT_EQ(account.endsWith(NoComputedResult), r.shows == Shows::NotComputed) << account.toStdString();
        }
        for (const QString& line : details) {
            if (!line.isEmpty()) {
                EXPECT_TRUE(carried.contains(line)) << line.toStdString() << "\n" << card.join("\n").toStdString();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(States, CardTable, ::testing::ValuesIn(cardRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
