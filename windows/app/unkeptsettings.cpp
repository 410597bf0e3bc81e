/*
 * Warns the user when settings cannot be written to the program's folder. The start-up check
 * resets a shared flag, so TellSettingsNotKept speaks only for the first failure after it, while
 * TellLoadingNotKept speaks at every call.
 */
#include "windows/app/unkeptsettings.h"

#include "core/appstate.h"
#include "core/storage/atomicfile.h"
#include "core/storage/filereason.h"
#include "core/storage/system_words.h"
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
    // Cleared here so each start check can speak again, even if an earlier one already did.
    told() = false;
    const std::string path = SettingsFileToWrite();
    try {
        if (const int err = WriteRefusal(path))
            TellSettingsNotKept("cannot write " + path + ": " + SystemWords(err), err);
    } catch (const FileWriteError& e) {
        // A link another user made stands at its name: not followed, so nothing is saved.
        TellSettingsNotKept(e.what());
    }
}

namespace {

QString Remedy(int code)
{
    // An empty remedy adds nothing, so the message then ends with the NotKept text.
    const std::string remedy = WriteRemedy(code, App().AppPath, true);
    return remedy.empty() ? QString() : QStringLiteral("\r\n") + QString::fromStdString(remedy);
}

}  // namespace

void TellSettingsNotKept(const std::string& failure, int code)
{
    // exchange returns the old flag and sets it, so a later failure returns here unseen.
    if (std::exchange(told(), true)) return;
    ui::msgBox(QString::fromStdString(failure) + QString::fromLatin1(NotKept) + Remedy(code), ui::vbExclamation);
}

void TellLoadingNotKept(const std::string& failure, int code)
{
    ui::msgBox(QString::fromStdString(failure) +
                   QStringLiteral("\r\n\r\nThe weight-and-balance loading was not saved, and is lost once its "
                                  "window is left.") +
                   Remedy(code),
               ui::vbExclamation);
}
