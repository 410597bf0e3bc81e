#include "windows/app/unkeptsettings.h"

#include "core/atomicfile.h"
#include "core/system_words.h"
#include "windows/app/application.h"
#include "windows/ui/seams.h"

#include <QString>

#include <cstring>
#include <string>
#include <utility>

namespace {

bool& told()
{
    static bool said = false;
    return said;
}

const char* const NotKept =
    "\r\n\r\nThe program works on, but nothing can be saved in its folder: changed settings and entries "
    "are not kept for the next start, and a weight-and-balance loading not once its window is left.";

}  // namespace

void TellAtStartIfSettingsCannotBeKept()
{
    told() = false;
    const std::string path = SettingsFilePath();
    try {
        if (const int err = WriteRefusal(path)) TellSettingsNotKept("cannot write " + path + ": " + SystemWords(err));
    } catch (const FileWriteError& e) {
        // A link another user made stands at its name: not followed, so nothing is saved.
        TellSettingsNotKept(e.what());
    }
}

void TellSettingsNotKept(const std::string& failure)
{
    if (std::exchange(told(), true)) return;
    ui::msgBox(QString::fromStdString(failure) + QString::fromLatin1(NotKept), ui::vbExclamation);
}
