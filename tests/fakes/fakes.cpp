#include "tests/fakes/fakes.h"

#include "windows/ui/controls.h"
#include "windows/ui/form.h"

namespace ui {

int ScriptedDialogs::msgBox(const QString& prompt, int style, const QString& title)
{
    messages.push_back({prompt, style, title});
    if (onMessage) onMessage(prompt);
    // An empty script answers vbOK, so a test scripts only the answers that matter.
    if (answers.empty()) return vbOK;
    const int a = answers.front();
    answers.pop_front();
    return a;
}

std::optional<QString> ScriptedDialogs::openFileName(const QString&, const QString& filter, const QString&)
{
    fileDialogFilters << filter;
    const QString f = fileNames.isEmpty() ? QString() : fileNames.takeFirst();
    // A scripted empty name is cancelled, the same as an exhausted list.
    if (f.isEmpty()) return std::nullopt;
    return f;
}

std::optional<QString> ScriptedDialogs::saveFileName(const QString& title, const QString& filter,
                                                     const QString& dir, int* chosenType)
{
    // Without a scripted type the first is chosen; the name comes from the queue openFileName
    // uses.
    int type = 1;
    if (!fileTypes.empty()) {
        type = fileTypes.front();
        fileTypes.pop_front();
    }
    if (chosenType) *chosenType = type;
    return openFileName(title, filter, dir);
}

std::optional<int> ScriptedDialogs::chooseItem(const QString&, const QString& prompt, const QStringList& items)
{
    choices.push_back({prompt, items});
    if (choiceAnswers.empty()) return std::nullopt;
    const int a = choiceAnswers.front();
    choiceAnswers.pop_front();
    // An out-of-range answer such as -1 is still consumed and reads as cancelled; with three
    // items, 3 cancels too.
    if (a < 0 || a >= items.size()) return std::nullopt;
    return a;
}

void ManualClock::advance(qint64 ms)
{
    const qint64 target = m_elapsed + ms;
    for (;;) {
        Timer* next = nullptr;
        // One past the target, so a timer due exactly at the target still ticks.
        qint64 when = target + 1;
        for (const auto& [t, due] : m_due) {
            if (due <= target && due < when) {
                next = t;
                when = due;
            }
        }
        if (!next) break;
        m_elapsed = when;
        // The timer runs again one interval later unless its handler re-arms or stops it.
        m_due[next] = when + next->interval();
        next->tick();
    }
    // Time ends at the target even when the last tick fell earlier.
    m_elapsed = target;
}

FakeDesktop::FakeDesktop()
{
    setDialogs(&dialogs);
    setScreen(&screen);
    setClock(&clock);
    resetProgramEnded();
}

FakeDesktop::~FakeDesktop()
{
    discardAllForms();
    flushUnloadedForms();
    setDialogs(nullptr);
    setScreen(nullptr);
    setClock(nullptr);
    resetProgramEnded();
}

}  // namespace ui
