#pragma once
// Processes events until the first window shown has been painted. One pass of the event
// loop is not enough on X: the server's expose event, which the painting waits for, may
// arrive after the first pass has found nothing to do, and the count then ends before the
// window is drawn.

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace bench {

inline void processEventsUntilPainted()
{
    struct PaintSeen : QObject {
        bool seen = false;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            // A window is drawn whole, its children with it, in the same pass that delivers
            // its first paint event.
            if (e->type() == QEvent::Paint && o->isWidgetType()) seen = true;
            return false;
        }
    } paint;
    qApp->installEventFilter(&paint);
    QCoreApplication::processEvents();
    while (!paint.seen) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    qApp->removeEventFilter(&paint);
}

}  // namespace bench
