#pragma once
// Stand-ins for the desktop that tests install through the seams: message boxes that
// record what they were asked and answer from a script, a fixed screen, and a clock that
// moves only when the test advances it.

#include "windows/ui/seams.h"

#include <QStringList>
#include <QTimeZone>
#include <deque>
#include <functional>
#include <map>

namespace ui {

class ScriptedDialogs final : public Dialogs {
public:
    struct Shown {
        QString prompt;
        int style;
        QString title;
    };
    std::vector<Shown> messages;
    std::deque<int> answers;                       // next msgBox answers; vbOK when empty
    QStringList fileNames;  // next file-dialog answers; an empty name or none: cancelled
    QStringList fileDialogFilters;
    std::deque<int> fileTypes;  // next file types chosen in save dialogs; the first type when empty
    // Every choice asked (its prompt and items), and the next answers: an index, or -1 for
    // cancelled; cancelled when none is left.
    struct Choice {
        QString prompt;
        QStringList items;
    };
    std::vector<Choice> choices;
    std::deque<int> choiceAnswers;
    // What happens elsewhere while a message is on the screen (another copy of the program
    // at work, say); called with each message before it is answered.
    std::function<void(const QString& prompt)> onMessage;

    int msgBox(const QString& prompt, int style, const QString& title) override;
    std::optional<QString> openFileName(const QString& title, const QString& filter,
                                        const QString& initialDir) override;
    std::optional<QString> saveFileName(const QString& title, const QString& filter,
                                        const QString& initialDir, int* chosenType) override;
    std::optional<int> chooseItem(const QString& title, const QString& prompt, const QStringList& items) override;
};

class FixedScreen final : public ScreenMetrics {
public:
    double dpi = 96;
    double widthTwips = 1024 * 15.0;
    double heightTwips = 768 * 15.0;
    double workAreaTwips = 738 * 15.0;
    // Pixels: every screen's work area, when the desktop has several (else the one above).
    std::vector<QRect> areas;
    double logicalDpi() const override { return dpi; }
    double screenWidthTwips() const override { return widthTwips; }
    double screenHeightTwips() const override { return heightTwips; }
    double workAreaHeightTwips() const override { return workAreaTwips; }
    std::vector<QRect> workAreas() const override { return areas.empty() ? ScreenMetrics::workAreas() : areas; }
};

class ManualClock final : public Clock {
public:
    // Noon in UTC, which the program judges dates in: a start at local noon would fall on another
    // UTC day in the time zones more than twelve hours from it.
    QDateTime start = QDateTime(QDate(2026, 1, 15), QTime(12, 0), QTimeZone::utc());
    QDateTime now() const override { return start.addMSecs(m_elapsed); }
    qint64 elapsedMs() const override { return m_elapsed; }
    void arm(Timer& timer, int intervalMs) override { m_due[&timer] = m_elapsed + intervalMs; }
    void disarm(Timer& timer) override { m_due.erase(&timer); }
    // Moves time on by ms, ticking every armed timer that falls due on the way, in order.
    void advance(qint64 ms);
    qint64 elapsed() const { return m_elapsed; }
    bool armed(const Timer& timer) const { return m_due.count(const_cast<Timer*>(&timer)) != 0; }

private:
    qint64 m_elapsed = 0;
    std::map<Timer*, qint64> m_due;
};

// Installs the three stand-ins for the life of a test and restores the desktop after it.
struct FakeDesktop {
    ScriptedDialogs dialogs;
    FixedScreen screen;
    ManualClock clock;
    FakeDesktop();
    ~FakeDesktop();
    FakeDesktop(const FakeDesktop&) = delete;
    FakeDesktop& operator=(const FakeDesktop&) = delete;
};

}  // namespace ui
