// Ends from outside that end the whole process, driven on a program of its own started as the
// program starts (tests/ending_program): the desktop's session asking it to keep its data at a
// log-out, the SIGTERM a log-out sends, and a display that goes away, whose windowing system
// then ends the program by exit(1). Each keeps the field elevation typed since the last save.
#include "programfolder.h"

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>

#include <csignal>
#include <string>
#include <vector>

namespace {

enum class End { SessionSaveRequest, SessionSigterm, LostDisplay };

struct EndRow {
    const char* name;
    End end;
    int exitCode;  // what the program ends with
};

void PrintTo(const EndRow& r, std::ostream* os) { *os << r.name; }

// Far above what a start or an end takes on a busy machine: it only ends a test that hangs.
constexpr int kBoundMs = 120000;

class ProgramEndedFromOutside : public ProgramFolder, public ::testing::WithParamInterface<EndRow> {
public:
    // Line n of the settings file as it stands.
    std::string settingsLine(int n) const
    {
        const std::string bytes = settingsBytes();
        std::size_t start = 0;
        for (int i = 1; i < n && start != std::string::npos; ++i) {
            start = bytes.find("\r\n", start);
            if (start != std::string::npos) start += 2;
        }
        if (start == std::string::npos) return "<missing>";
        return bytes.substr(start, bytes.find("\r\n", start) - start);
    }
};

// A line the program wrote on its output, or nothing when it ended (or hung) first.
bool SaysReady(QProcess& program)
{
    QByteArray out;
    while (!out.contains("ready\n")) {
        if (!program.waitForReadyRead(kBoundMs)) return false;
        out += program.readAllStandardOutput();
    }
    return true;
}

TEST_P(ProgramEndedFromOutside, SavesTheFieldElevationTyped)
{
    const EndRow& row = GetParam();
    ASSERT_NE(settingsLine(18), "\"8888\"");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    QProcess display;
    if (row.end == End::LostDisplay) {
        // A display of its own, which the test takes away; the server says its number once ready.
        display.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                               QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        ASSERT_TRUE(display.waitForStarted(kBoundMs)) << "Xvfb (package xvfb) could not be started";
        QByteArray number;
        while (!number.contains('\n') && display.waitForReadyRead(kBoundMs)) number += display.readAllStandardOutput();
        ASSERT_TRUE(number.contains('\n')) << "Xvfb named no display";
        env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":") + QString::fromLatin1(number.trimmed()));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    } else {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }
    QProcess program;
    program.setProcessEnvironment(env);
    QStringList arguments{QString::fromStdString(folder.string())};
    if (row.end == End::SessionSaveRequest) arguments << QStringLiteral("session");
    program.start(QStringLiteral(TAVRIN_ENDING_PROGRAM), arguments);
    ASSERT_TRUE(program.waitForStarted(kBoundMs));
    ASSERT_TRUE(SaysReady(program)) << program.readAllStandardError().toStdString();
    switch (row.end) {
    case End::SessionSaveRequest: break;  // the program is asked from within, as the session asks
    case End::SessionSigterm: ASSERT_EQ(::kill(static_cast<pid_t>(program.processId()), SIGTERM), 0); break;
    case End::LostDisplay:
        display.kill();
        ASSERT_TRUE(display.waitForFinished(kBoundMs));
        break;
    }
    ASSERT_TRUE(program.waitForFinished(kBoundMs)) << "the program did not end";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << program.readAllStandardError().toStdString();
    EXPECT_EQ(program.exitCode(), row.exitCode) << program.readAllStandardError().toStdString();
    EXPECT_EQ(settingsLine(18), "\"8888\"") << "the field elevation typed was not saved";
}

INSTANTIATE_TEST_SUITE_P(Ends, ProgramEndedFromOutside,
                         ::testing::Values(EndRow{"SessionSaveRequest", End::SessionSaveRequest, 0},
                                           EndRow{"SessionSigterm", End::SessionSigterm, 0},
                                           EndRow{"LostDisplay", End::LostDisplay, 1}),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
