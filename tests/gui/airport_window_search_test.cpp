// Looking an airport up in the airport data window: the report, the pick list, the
// highlighted identifier, and the identifier box's keys.
#include "airport_window_support.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <vector>

namespace {

QString Repeat(QChar c, int n) { return QString(n, c); }

// The report of the test airport KTST: all airport lines, two runways, the first with
// both end elevations, TORA/TODA/ASDA and a 1 % slope, the second with one end lacking a
// true heading and both lacking elevations.
QString ExpectedKtstReport()
{
    const QString e = QStringLiteral("\r\n");
    const QString in = Repeat(QChar(0xBB), 12), out = Repeat(QChar(0xAB), 12);
    return QStringLiteral(" Airport Location:  (KTST)     Test Field") + e +
           " Effective Date:    2025-01-01" + e +
           " City, State:       Testville, CO" + e + e +
           " Airp. Elevation:   7820 ft" + e +
           " Mag. Variation:    10E (WMM 2026.0)" + e +
           " Airp. Latitude, (Lat. sec.):    39-13-23.5272N,  (141203.5272N)" + e +
           " Airp. Longitude, (Long. sec.):  106-52-08.4108W, (384728.4108W)" + e +
           " Traffic Pattern Altitude:       8820 ft" + e + e +
           "   --2 Runways-- " + e + e +
           " Fuel Available:    100LL, Jet A" + e +
           " Bottled Oxygen Type: HIGH" + e +
           " Bulk Oxygen Type:    LOW" + e + e +
           " NOTAM Service:     Yes" + e +
           " NOTAM Facility ID: DEN" + e +
           " UNICOM Frequency:  123.00" + e +
           " CTAF Frequency:    122.95" + e +
           QString(70, QLatin1Char('-')) + e +
           "Runway " + in + " 09/27 " + out + e +
           "       Length: 5000" + e +
           "       Width:  100" + e +
           "    Surface  Type(Condition): ASPHALT(Good) " + e + e +
           "     Runway 09" + e +
           "        Magn./True Heading:  75 / 85" + e +
           "        Runway Slope: 1 % (Up)" + e +
           "            TORA:  5000" + e +
           "            TODA:  5500" + e +
           "            ASDA:  5200" + e + e +
           "     Runway 27" + e +
           "        Magn./True Heading:  255 / 265" + e +
           "        Runway Slope: -1 % (Down)" + e +
           "            TORA:  4800" + e +
           "            TODA:  5000" + e +
           "Runway " + in + " 17/35 " + out + e +
           "       Length: 3000" + e +
           "       Width:  60" + e +
           "    Surface  Type(Condition): CONCRETE, TURF(Poor) " + e + e +
           "     Runway 17" + e +
           "        Runway Slope: " + e +
           "     Runway 35" + e +
           "        Magn./True Heading:  340 / 350" + e +
           "        Runway Slope: " + e;
}

QStringList PickList(const FrmArptDB& w)
{
    QStringList names;
    for (int i = 0; i < w.Combo1.listCount(); ++i) names << w.Combo1.list(i);
    return names;
}

using AirportSearch = AirportWindowTest;

TEST_F(AirportSearch, ReportOfAnAirportWithTwoRunways)
{
    FrmArptDB& w = search(QStringLiteral("KTST"));
    // The box keeps the text as composed (a final line end may be dropped by the box).
    QString shown = w.RTBox1.text();
    if (!shown.endsWith(QLatin1String("\r\n"))) shown += QLatin1String("\r\n");
    EXPECT_EQ(shown.toStdString(), ExpectedKtstReport().toStdString());
    EXPECT_EQ(PickList(w), (QStringList{"09", "27", "17", "35"}));
    EXPECT_EQ(App().AirportSearchText, "KTST");
}

TEST_F(AirportSearch, IdentifierIsBoldAndBlueAndNothingStaysSelected)
{
    FrmArptDB& w = search(QStringLiteral("KTST"));
    const int at = static_cast<int>(w.RTBox1.text().indexOf(QLatin1String("(KTST)"))) + 1;
    EXPECT_EQ(w.RTBox1.selStart(), at);
    EXPECT_EQ(w.RTBox1.selLength(), 0);
    w.RTBox1.setSelStart(at);
    w.RTBox1.setSelLength(4);
    EXPECT_TRUE(w.RTBox1.selBold());
    EXPECT_EQ(w.RTBox1.selColor(), static_cast<ui::Color>(0xFF0000));
    w.RTBox1.setSelStart(at + 4);
    w.RTBox1.setSelLength(1);
    EXPECT_FALSE(w.RTBox1.selBold()) << "the bracket after the identifier stays plain";
}

struct SearchRow {
    const char* name;
    const char* identifier;
    std::vector<const char*> reportHas;     // parts the report holds
    std::vector<const char*> reportLacks;   // and parts it must not hold
    QStringList pickList;
};

void PrintTo(const SearchRow& r, std::ostream* os) { *os << r.name; }

class AirportSearchCases : public AirportWindowTest, public ::testing::WithParamInterface<SearchRow> {};

TEST_P(AirportSearchCases, ReportAndPickList)
{
    const SearchRow& r = GetParam();
    FrmArptDB& w = search(QString::fromLatin1(r.identifier));
    const QString report = w.RTBox1.text();
    for (const char* part : r.reportHas) EXPECT_TRUE(report.contains(QString::fromUtf8(part))) << part;
    for (const char* part : r.reportLacks) EXPECT_FALSE(report.contains(QString::fromUtf8(part))) << part;
    EXPECT_EQ(PickList(w), r.pickList);
    EXPECT_EQ(w.combo1Text(), QStringLiteral("Select Runway"));
}

const SearchRow searchRows[] = {
    {"unknown_identifier_in_small_letters", "zzzz", {"Database does not contain this item!"}, {}, {}},
    {"unknown_identifier", "ZZZZ", {"Database does not contain this item!"}, {}, {}},
    {"one_runway", "ONL", {"\r\n\r\n --1 Runway-- \r\n\r\n Fuel"}, {"Traffic Pattern", "NOTAM"}, {"12", "30"}},
    {"no_runway_has_no_empty_line_before_it", "NORW",
     {"(Long. sec.):  , ()\r\n No Runway Information\r\n\r\n Fuel Available:    \r\n"}, {"Runway \u00BB"}, {}},
    {"airport_on_the_last_line", "LAST", {"(LAST)     Last Line Field", "15W"}, {}, {"05", "23"}},
    {"first_of_two_records_with_one_identifier", "DUP", {"First Duplicate", "       Length: 3000"}, {"Second"}, {"18", "36"}},
    {"five_character_frequency_unchanged", "FULL", {" UNICOM Frequency:  123.0\r\n", " CTAF Frequency:    122.9\r\n"}, {"123.0.00", "122.9.00"}, {}},
    {"apostrophe_kept_in_airport_dropped_in_runway", "ONL", {"O'Neill Municipal", "Runway 12\r\n", "ASPHALT"}, {"1'2"}, {"12", "30"}},
    {"end_without_heading_has_no_heading_line", "KTST", {"     Runway 17\r\n        Runway Slope: \r\n"}, {}, {"09", "27", "17", "35"}},
    {"ten_runways_at_most", "ELVN", {"   --10 Runways-- "}, {}, {"1", "19", "2", "20", "3", "21", "4", "22", "5", "23",
                                                             "6", "24", "7", "25", "8", "26", "9", "27", "10", "28"}},
};

INSTANTIATE_TEST_SUITE_P(Identifiers, AirportSearchCases, ::testing::ValuesIn(searchRows),
                         [](const ::testing::TestParamInfo<SearchRow>& i) { return std::string(i.param.name); });

TEST_F(AirportSearch, UnknownAirportAfterAKnownOneEmptiesThePickList)
{
    FrmArptDB& w = search(QStringLiteral("KTST"));
    ASSERT_EQ(w.Combo1.listCount(), 4);
    search(QStringLiteral("NOPE"));
    EXPECT_EQ(w.RTBox1.text(), QStringLiteral("Database does not contain this item!"));
    EXPECT_EQ(w.Combo1.listCount(), 0);
}

TEST_F(AirportSearch, MissingDatabaseIsReportedNotTakenForAnUnknownAirport)
{
    std::filesystem::remove(folder / "Dvbhp1.hlp");
    FrmArptDB& w = search(QStringLiteral("KTST"));
    ASSERT_EQ(desktop.dialogs.messages.size(), 1u);
    EXPECT_EQ(desktop.dialogs.messages[0].prompt, QStringLiteral("File Not Found!"));
    EXPECT_TRUE(w.RTBox1.text().isEmpty());
    EXPECT_EQ(w.Combo1.listCount(), 0);
}

TEST_F(AirportSearch, OpeningShowsTheLastIdentifierAndAnEmptyPickList)
{
    App().AirportSearchText = "ASE";
    FrmArptDB& w = openFromMenu();
    EXPECT_EQ(w.Text1.text(), QStringLiteral("ASE"));
    EXPECT_EQ(w.Combo1.listCount(), 0);
    EXPECT_EQ(w.combo1Text(), QStringLiteral("Select Runway"));
    EXPECT_TRUE(w.caption().startsWith(QLatin1String(" Airport Data     ")));
}

struct KeyRow {
    const char* name;
    int typed;
    int taken;   // 0: dropped
};

void PrintTo(const KeyRow& r, std::ostream* os) { *os << r.name; }

class IdentifierKeys : public ::testing::TestWithParam<KeyRow> {};

TEST_P(IdentifierKeys, FilterAndCapitals)
{
    EXPECT_EQ(IdentifierKey(GetParam().typed), GetParam().taken);
}

const KeyRow keyRows[] = {
    {"small_letter_becomes_capital", 'k', 'K'}, {"capital_passes", 'Z', 'Z'}, {"digit_passes", '7', '7'},
    {"backspace_passes", 8, 8},                 {"tab_dropped", 9, 0},        {"blank_dropped", ' ', 0},
    {"punctuation_dropped", '!', 0},            {"minus_dropped", '-', 0},    {"letter_beyond_ascii_dropped", 0xE9, 0},
};

INSTANTIATE_TEST_SUITE_P(Keys, IdentifierKeys, ::testing::ValuesIn(keyRows),
                         [](const ::testing::TestParamInfo<KeyRow>& i) { return std::string(i.param.name); });

TEST_F(AirportSearch, TypingAndEnterInTheIdentifierBox)
{
    FrmArptDB& w = openFromMenu();
    w.Text1.setText(QString());
    auto* line = static_cast<QLineEdit*>(w.Text1.widget());
    QTest::keyClicks(line, QStringLiteral("kse1!"));
    EXPECT_EQ(w.Text1.text(), QStringLiteral("KSE1"));
    QApplication::setActiveWindow(w.window());
    w.Text1.setFocus();
    QTest::keyClick(line, Qt::Key_Return);
    EXPECT_EQ(w.Text1.text(), QStringLiteral("KSE1"));
    EXPECT_TRUE(w.RTBox1.text().isEmpty()) << "Enter moves on without searching";
    EXPECT_TRUE(w.CmndFind.widget()->hasFocus());
}

// A pasted identifier reaches the box without the key filter: it is searched as typed keys
// would have left it, and the box and the kept search text show that.
struct PastedRow {
    const char* name;
    const char* pasted;
};

void PrintTo(const PastedRow& r, std::ostream* os) { *os << r.name; }

class PastedIdentifier : public AirportWindowTest, public ::testing::WithParamInterface<PastedRow> {};

TEST_P(PastedIdentifier, IsSearchedAsTyped)
{
    FrmArptDB& w = search(QString::fromLatin1(GetParam().pasted));
    EXPECT_TRUE(w.RTBox1.text().startsWith(QStringLiteral(" Airport Location:  (KTST)"))) << w.RTBox1.text().toStdString();
    EXPECT_EQ(w.Text1.text(), QStringLiteral("KTST"));
    EXPECT_EQ(App().AirportSearchText, "KTST");
    EXPECT_EQ(w.Combo1.listCount(), 4);
}

const PastedRow pastedRows[] = {
    {"small_letters_and_a_blank_after", "ktst "},
    {"blanks_and_a_tab_around", " \tKTST  "},
    {"mixed_letters_and_a_line_end", "kTsT\r\n"},
};

INSTANTIATE_TEST_SUITE_P(Pasted, PastedIdentifier, ::testing::ValuesIn(pastedRows),
                         [](const ::testing::TestParamInfo<PastedRow>& i) { return std::string(i.param.name); });

TEST_F(AirportSearch, AfterASearchTheIdentifierIsSelectedForRetyping)
{
    FrmArptDB& w = openFromMenu();
    QApplication::setActiveWindow(w.window());
    w.Text1.setText(QStringLiteral("KTST"));
    w.CmndFind.setFocus();
    w.CmndFind.click();
    auto* line = static_cast<QLineEdit*>(w.Text1.widget());
    EXPECT_TRUE(line->hasFocus());
    EXPECT_EQ(line->selectedText(), QStringLiteral("KTST"));
}

}  // namespace
