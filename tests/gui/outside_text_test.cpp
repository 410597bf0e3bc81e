// Every kind of text that comes from outside the program, sent at a megabyte: what enters
// is bounded where it enters, so no window, message, card or report lays out more than
// the bound. Each row returns the texts the program keeps of it to show.
#include "airport_window_support.h"

#include "airports/airport_reader.h"
#include "airports/airport_worksheet.h"
#include "airports/record_codec.h"
#include "core/storage/atomicfile.h"
#include "core/installation.h"
#include "core/outside_text.h"
#include "core/settingsfile.h"
#include "windows/airports/transfer.h"
#include "windows/startup/formhelp1.h"
#include "windows/ui/richtextbox.h"

#include <QLineEdit>
#include <QTcpServer>
#include <QTcpSocket>

#include <fstream>
#include <functional>
#include <ostream>
#include <string>

namespace {

constexpr std::size_t kMegabyte = 1'000'000;
const QString kCut(static_cast<qsizetype>(kMaxOutsideTextChars), QLatin1Char('X'));

// A server that answers every request with the bytes given, then closes.
class RawServer {
public:
    explicit RawServer(std::string answer) : m_answer(std::move(answer))
    {
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            while (QTcpSocket* s = m_server.nextPendingConnection()) {
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    if (!s->readAll().contains("\r\n")) return;
                    s->write(QByteArray::fromStdString(m_answer));
                    s->flush();
                    s->disconnectFromHost();
                });
                QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
        m_server.listen(QHostAddress::LocalHost, 0);
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/Osam87.ini").arg(m_server.serverPort()); }

private:
    QTcpServer m_server;
    std::string m_answer;
};

QStringList ReasonOf(const std::string& answer)
{
    RawServer server(answer);
    const airports::FetchResult r = airports::FetchUrl(server.url(), {30'000, 600'000, 10'000'000});
    return {r.reason};
}

std::string Stored(const std::string& plain)
{
    std::string stored = "\r\n";
    for (const char c : plain) stored += static_cast<char>(static_cast<unsigned char>(c) + airports::kCodeShift);
    return stored + "\r\n";
}

// An installed edition (older or hand-made, which no install checked) with one airport and
// one runway record, each with a field of `name`.
void InstallOversizedRecords(const std::filesystem::path& folder, const std::string& airportName,
                             const std::string& runwayField)
{
    std::ofstream(folder / "Dvbhp1.hlp", std::ios::binary | std::ios::app)
        << Stored("small_airport,91502,KLNG,2025-01-01,CO,US,Longtown," + airportName + ",,,,,5000,10E,,,,,,,,,,");
    std::ofstream(folder / "Dvbhp2.hlp", std::ios::binary | std::ios::app)
        << Stored("91502,KLNG,5000,100,16," + runwayField + ",,,,,34,,,,,,,,,,,,,,,,");
    std::ofstream(folder / "DBdatumc.txt", std::ios::binary | std::ios::trunc) << "20250101\r\n";
}

QStringList Fields(const auto& fields)
{
    QStringList shown;
    for (const std::string& f : fields) shown << QString::fromStdString(f);
    return shown;
}

QStringList HelpShown(const std::filesystem::path& folder, const std::string& topicBytes)
{
    WriteFileAtomically(folder / "dvbh03.hlp", topicBytes);
    FormHelp1& f = ui::form<FormHelp1>();
    f.show();
    f.Command3.click();
    return f.RTBox1.text().split(QStringLiteral("\r\n"));
}

struct OutsideRow {
    const char* name;
    std::function<QStringList(const std::filesystem::path& folder)> kept;
    bool cutKept;   // the text is kept cut to the bound; otherwise it is refused, saying why
};

void PrintTo(const OutsideRow& r, std::ostream* os) { *os << r.name; }

class OutsideText : public AirportWindowTest, public ::testing::WithParamInterface<OutsideRow> {};

TEST_P(OutsideText, EntersBoundedAtAMegabyte)
{
    const OutsideRow& r = GetParam();
    const QStringList kept = r.kept(folder);
    ASSERT_FALSE(kept.isEmpty());
    for (const QString& text : kept) EXPECT_LE(static_cast<std::size_t>(text.size()), kMaxOutsideTextChars);
    EXPECT_EQ(kept.contains(kCut), r.cutKept) << "the text's first characters, to the bound";
}

const OutsideRow outsideRows[] = {
    {"server_reason_phrase",
     [](const std::filesystem::path&) {
         return ReasonOf("HTTP/1.1 500 " + std::string(kMegabyte, 'X') + "\r\nContent-Length: 0\r\n\r\n");
     },
     true},
    {"server_reason_phrase_of_a_redirect_without_an_address",
     [](const std::filesystem::path&) {
         return ReasonOf("HTTP/1.1 302 " + std::string(kMegabyte, 'X') + "\r\nContent-Length: 0\r\n\r\n");
     },
     true},
    {"airport_field_of_the_installed_database",
     [](const std::filesystem::path& folder) {
         InstallOversizedRecords(folder, std::string(kMegabyte, 'X'), "ASP");
         airports::AirportReader reader(folder);
         reader.FirstSearch("KLNG");
         return Fields(reader.AirportFields);
     },
     true},
    {"runway_field_of_the_installed_database",
     [](const std::filesystem::path& folder) {
         InstallOversizedRecords(folder, "Longtown Field", std::string(kMegabyte, 'X'));
         airports::AirportReader reader(folder);
         reader.FirstSearch("KLNG");
         EXPECT_EQ(reader.RunwayCount, 1);
         return Fields(reader.RunwayTable[1]);
     },
     true},
    // A worksheet is read whole or not at all: a value longer than its box holds is refused
    // with the file, which Open says, and nothing of it enters a box.
    {"airport_worksheet_line",
     [](const std::filesystem::path& folder) {
         takeoff::Worksheet w;
         w[0] = std::string(kMegabyte, 'X');
         EXPECT_FALSE(takeoff::ParseWorksheet(takeoff::FormatWorksheet(w)).has_value());
         WriteFileAtomically(folder / "long.a3c", takeoff::FormatWorksheet(w));
         std::string refusal;
         EXPECT_FALSE(takeoff::OpenWorksheet(folder / "long.a3c", &refusal).has_value());
         return QStringList{QString::fromStdString(refusal)};
     },
     false},
    // A file of the user's with a line past the bound is refused whole, saying which line: a
    // file cut would be another.
    {"installation_file_line",
     [](const std::filesystem::path& folder) {
         WriteFileAtomically(folder / "Installation.ini", "AircraftIdent=9A-TVR\r\nOwnerNotice=" +
                                                              std::string(kMegabyte, 'X') + "\r\n");
         const Installation i = ReadInstallation(folder);
         EXPECT_EQ(i.ReadFailure, "line 2 is longer than 4096 characters");
         return QStringList{QString::fromStdString(i.AircraftIdent), QString::fromStdString(i.OwnerNotice)};
     },
     false},
    // A help topic past a bound is refused whole, saying why: a topic cut would read as
    // another.
    {"help_topic",
     [](const std::filesystem::path& folder) {
         return HelpShown(folder, "{\\rtf1 " + std::string(kMegabyte, 'X') + "}");
     },
     false},
    {"help_topic_paragraph_under_the_topic_bound",
     [](const std::filesystem::path& folder) {
         return HelpShown(folder, "{\\rtf1 " + std::string(kMegabyte / 4, 'X') + "}");
     },
     false},
};

INSTANTIATE_TEST_SUITE_P(Kinds, OutsideText, ::testing::ValuesIn(outsideRows),
                         [](const ::testing::TestParamInfo<OutsideRow>& i) { return std::string(i.param.name); });

// A pick of an airport whose installed name is 5000 characters fills the airport line with as
// much as the line holds, and the settings file written from it reads back whole.
TEST_F(AirportWindowTest, LongestInstalledNamePickedFitsTheAirportLine)
{
    InstallOversizedRecords(folder, std::string(5000, 'N'), "ASP");
    Form1T& t = ui::form<Form1T>();
    FrmArptDB& w = search(QStringLiteral("KLNG"));
    w.Combo1.setListIndex(0);
    const QString line = t.TextInfo(1).text();
    EXPECT_TRUE(line.startsWith(QStringLiteral("KLNG"))) << line.left(40).toStdString();
    EXPECT_EQ(static_cast<std::size_t>(line.size()), kMaxSavedTextChars);
    EXPECT_EQ(qobject_cast<QLineEdit*>(t.TextInfo(1).widget())->text(), line) << "the box shows what it holds";
    // The shipped settings with this airport line written and read again.
    AppState s;
    const auto shipped = ReadFileBytes(std::filesystem::path(TAVRIN_SOURCE_DIR) / "data" / "Pendo51p.ini");
    ASSERT_TRUE(shipped);
    settings::load(settings::parse(*shipped, "Pendo51p.ini"), s);
    s.TOAirportLine[1] = line.toStdString();
    const settings::Values read = settings::parse(settings::write(s), "Pendo51p.ini");
    EXPECT_EQ(read[149].text, line.toStdString());
}

// A cut never leaves half a character: a megabyte of two-byte characters is cut to the
// bound's count of whole characters.
TEST(OutsideTextBound, CutsWholeCharacters)
{
    std::string text;
    for (std::size_t i = 0; i < kMegabyte / 2; ++i) text += "\xC3\xA9";
    const std::string cut = BoundOutsideText(text);
    EXPECT_EQ(cut.size(), 2 * kMaxOutsideTextChars);
    EXPECT_EQ(QString::fromUtf8(cut).size(), static_cast<qsizetype>(kMaxOutsideTextChars));
    EXPECT_EQ(BoundOutsideText("short"), "short");
    EXPECT_EQ(ui::BoundOutsideText(QString::fromUtf8(text)).size(), static_cast<qsizetype>(kMaxOutsideTextChars));
}

}  // namespace
