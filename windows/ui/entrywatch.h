#pragma once
// A result stands only beside the entries it was computed from. A window hands the watch each
// control its Go reads; whenever one of them changes, whoever changed it (the pilot typing,
// pasting, clicking or choosing, a worksheet, an airport pick, a transfer, a hand-over), the
// watch asks the window to take the results of that case off the screen. The window's own
// writes to those controls (its set-up, the settings it loads, a Go writing back what its
// checks left, Clear) run inside a Refresh and take nothing off: they change no entry the
// results stand beside. A window with one set of entries watches them as case 1.

#include "windows/ui/controls.h"

#include <functional>

namespace ui {

class EntryWatch {
public:
    // `takeOff(column)` takes case `column`'s results off the screen.
    explicit EntryWatch(std::function<void(int column)> takeOff);
    EntryWatch(const EntryWatch&) = delete;
    EntryWatch& operator=(const EntryWatch&) = delete;

    // The watch runs as the control's change watcher: after its own change handler (a box's
    // change, a list's, option's or check box's click), whichever handler the window assigns
    // to it before or after.
    void watch(Control& control, int column);

    // Whether a Refresh lives.
    bool refreshing() const { return m_refreshing > 0; }

    // While one lives, the window itself writes its entries.
    class Refresh {
    public:
        explicit Refresh(EntryWatch& watch) : m_watch(watch) { ++m_watch.m_refreshing; }
        ~Refresh() { --m_watch.m_refreshing; }
        Refresh(const Refresh&) = delete;
        Refresh& operator=(const Refresh&) = delete;

    private:
        EntryWatch& m_watch;
    };

private:
    // An entry of case `column` changed: outside a refresh, its results go.
    void changed(int column) const;

    std::function<void(int)> m_takeOff;
    int m_refreshing = 0;
};

}  // namespace ui
