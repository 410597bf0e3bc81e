// A named pipe in place of each file the program folder ships (the folder's own list, every
// file the build puts there): the start refuses it at once through the program's one opening
// for reading and never waits for a writer; the program still comes up, or ends saying why.
// A text box's own opening of a picture its text names goes through the same gate.
#include "programfolder.h"

#include "tests/support/pipe_watch.h"
#include "windows/app/application.h"
#include "windows/enroute/form1e.h"
#include "windows/landing/form1l.h"
#include "windows/startup/formlicence.h"
#include "windows/takeoff/form1t.h"
#include "windows/ui/paste.h"
#include "windows/ui/seams.h"
#include "windows/weightbalance/form1wb.h"

#include <QApplication>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>

namespace {

namespace fs = std::filesystem;

void settle()
{
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// What the build copies into the program folder: data/ less the chart sources.
std::vector<fs::path> shippedFiles()
{
    const fs::path data = fs::path(TAVRIN_SOURCE_DIR) / "data";
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(data)) {
        const fs::path rel = fs::relative(e.path(), data);
        if (*rel.begin() == "charts" || !e.is_regular_file()) continue;
        files.push_back(rel);
    }
    std::sort(files.begin(), files.end());
    return files;
}

class StartFilePipes : public ProgramFolder {};

TEST_F(StartFilePipes, APipeInPlaceOfAnyShippedFileIsNeverWaitedOn)
{
    const std::vector<fs::path> files = shippedFiles();
    ASSERT_GT(files.size(), 10u);
    for (const fs::path& piped : files) {
        SCOPED_TRACE(piped.string());
        fs::remove_all(folder);
        for (const fs::path& f : files) {
            fs::create_directories((folder / f).parent_path());
            fs::copy_file(fs::path(TAVRIN_SOURCE_DIR) / "data" / f, folder / f);
        }
        setLine(2, "#FALSE#");
        fs::remove(folder / piped);
        {
            const PipeWatch watch({folder / piped});
            ui::resetProgramEnded();
            Main(folder.string());
            desktop.clock.advance(533);
            settle();
            EXPECT_FALSE(watch.released()) << "the start waited on the pipe " << piped;
            const bool shown = ui::formVisible<Form1T>() || ui::formVisible<Form1L>() || ui::formVisible<Form1E>() ||
                               ui::formVisible<Form1WB>() || ui::formVisible<FormLicence>();
            EXPECT_TRUE(shown || (ui::programEnded() && !desktop.dialogs.messages.empty()))
                << "neither a window nor a word about " << piped;
        }
        ui::discardAllForms();
        ui::flushUnloadedForms();
        ui::resetProgramEnded();
        desktop.dialogs.messages.clear();
        App() = AppState{};
    }
}

// A picture a text box's document names is read through the same opening: markup in a report
// opened or pasted as rich text cannot hold the program on a pipe.
TEST_F(StartFilePipes, APictureATextBoxNamesIsReadThroughTheGate)
{
    const fs::path pipe = folder / "picture.png";
    const PipeWatch watch({pipe});
    for (const QString& src : {QString::fromStdString(pipe.string()),
                               QUrl::fromLocalFile(QString::fromStdString(pipe.string())).toString()}) {
        ui::PastingTextEdit box;
        box.setHtml(QStringLiteral("<p>before <img src=\"%1\"> after</p>").arg(src));
        box.document()->setTextWidth(400);
        EXPECT_GT(box.document()->size().height(), 0);
    }
    EXPECT_FALSE(watch.released());
}

}  // namespace
