#!/usr/bin/python3
"""Reads every window of a running program over the accessibility bus, as a screen reader does,
and names each control a reader would misread.

The program must run with QT_ACCESSIBILITY=1 and QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 on the
session bus this script is given (see the README's window checks for the whole run); the
enroute window, which opens only at start, is read when the program starts on it. The script opens each window through the menus'
accessible actions, reads it, and closes it with one of its own buttons or Escape:
  the window it starts on, takeoff, options, save/print, airport data, help, the terms, about,
  landing, weight and balance and its cabin configuration, and every message a step leaves.
What it checks in each:
  - the window is a frame or a dialog, named by its caption;
  - every control a reader can reach (showing and focusable) has a name;
  - an option is a radio button, and exactly one of a group a reader reaches is checked;
  - a colour swatch is a push button named by its colours, with a Press action.
It prints one line per window and one per fault, and ends with status 1 when a fault was found,
2 when a window did not open.

Usage: /usr/bin/python3 tools/accessibility_bus_check.py [--app tavrin770] [--timeout 10]
"""
import argparse
import sys
import time

import pyatspi

WINDOW_ROLES = {pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG}
MESSAGE_ROLES = WINDOW_ROLES | {pyatspi.ROLE_ALERT}  # a message box reads as an alert
CLOSE_BUTTONS = ("Cancel", "No", "Close", "Done", "OK", "Ok", "Exit", "Return", "Quit")


def actions(obj):
    try:
        a = obj.queryAction()
    except NotImplementedError:
        return []
    return [a.getName(i) for i in range(a.nActions)]


def press(obj, preferred=("Press", "Click", "click", "press", "Toggle")):
    a = obj.queryAction()
    names = [a.getName(i) for i in range(a.nActions)]
    index = next((names.index(p) for p in preferred if p in names), 0)
    try:
        a.doAction(index)
    except Exception:  # an action that opens a modal question answers only once it is answered
        pass


def children(obj):
    for i in range(obj.childCount):
        c = obj.getChildAtIndex(i)
        if c is not None:
            yield c


def descendants(obj, depth=0):
    if depth > 30:
        return
    for c in children(obj):
        yield c
        yield from descendants(c, depth + 1)


def showing(obj):
    return obj.getState().contains(pyatspi.STATE_SHOWING)


class Check:
    def __init__(self, app_name, timeout):
        self.app_name = app_name
        self.timeout = timeout
        self.faults = 0
        self.missing = 0

    def app(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for a in children(desktop):
            if a.name == self.app_name:
                return a
        return None

    def windows(self):
        a = self.app()
        return [w for w in children(a)] if a else []

    def wait_window(self, starts, before=()):
        """The showing window whose name holds one of `starts`, not among `before`."""
        end = time.time() + self.timeout
        while time.time() < end:
            for w in self.windows():
                if w.name and any(s.lower() in w.name.lower() for s in starts) and showing(w) and w not in before:
                    return w
            time.sleep(0.2)
        return None

    def main_window(self):
        for w in self.windows():
            if w.getRole() == pyatspi.ROLE_FRAME and showing(w) and w.getState().contains(pyatspi.STATE_ENABLED):
                for c in children(w):
                    if c.getRole() == pyatspi.ROLE_MENU_BAR:
                        return w
        return None

    def menu(self, window, path):
        """Chooses the menu entry `path` (names from the menu bar down) of `window`."""
        level = next(c for c in children(window) if c.getRole() == pyatspi.ROLE_MENU_BAR)
        item = None
        for name in path:
            entries = []
            for c in children(level):
                if c.getRole() == pyatspi.ROLE_MENU_ITEM:
                    entries.append(c)
                elif c.getRole() in (pyatspi.ROLE_MENU, pyatspi.ROLE_POPUP_MENU):  # the popup below an item
                    entries.extend(x for x in children(c) if x.getRole() == pyatspi.ROLE_MENU_ITEM)
            item = next((e for e in entries if e.name == name), None)
            if item is None:
                raise LookupError("no menu entry %r on the way to %s" % (name, " > ".join(path)))
            level = item
        press(item)

    def fault(self, window, text):
        self.faults += 1
        print("  FAULT [%s] %s" % (window, text))

    def read(self, label, w, roles=WINDOW_ROLES):
        """Checks window `w` (opened as `label`) and every control in it."""
        role = w.getRoleName()
        print("%s: %s %r" % (label, role, w.name))
        if w.getRole() not in roles:
            self.fault(label, "the window is a %s, not a frame or dialog" % role)
        if not w.name.strip():
            self.fault(label, "the window has no name")
        groups = {}
        for c in descendants(w):
            st = c.getState()
            reachable = st.contains(pyatspi.STATE_SHOWING) and st.contains(pyatspi.STATE_FOCUSABLE)
            r = c.getRole()
            if reachable and not c.name.strip():
                self.fault(label, "an unnamed %s a reader can reach, in %s %r (%d children)" % (
                    c.getRoleName(), c.parent.getRoleName(), c.parent.name, c.childCount))
            if r == pyatspi.ROLE_RADIO_BUTTON:
                parent = c.parent
                groups.setdefault(id(parent) if parent is None else parent, []).append(c)
            name = c.name.lower()
            if reachable and ("swatch" in name or ("color" in name and r != pyatspi.ROLE_PUSH_BUTTON
                                                   and r in (pyatspi.ROLE_LABEL, pyatspi.ROLE_FILLER))):
                self.fault(label, "swatch %r is a %s, not a push button" % (c.name, c.getRoleName()))
            if reachable and r == pyatspi.ROLE_PUSH_BUTTON and "color" in name:
                if "Press" not in actions(c):
                    self.fault(label, "swatch %r has no Press action" % c.name)
                if any(name.endswith(" %d" % k) for k in range(1, 16)) and " on " not in name and " with " not in name:
                    self.fault(label, "swatch %r is named by its number, not its colours" % c.name)
        # Qt 6.4 carries no "checkable" state to the bus (6.5 does), so an option reads as
        # exclusive by its group: of the options a reader can reach, exactly one is checked.
        for parent, buttons in groups.items():
            shown = [b for b in buttons if showing(b)]
            checked = [b.name for b in shown if b.getState().contains(pyatspi.STATE_CHECKED)]
            if len(checked) > 1:
                self.fault(label, "radio buttons checked together: %s" % ", ".join(checked))
            elif shown and not checked:
                self.fault(label, "no radio button of %s reads as checked" % ", ".join(repr(b.name) for b in shown))
        radios = sum(len(b) for b in groups.values())
        print("  %d controls, %d radio buttons in %d groups" % (sum(1 for _ in descendants(w)), radios, len(groups)))

    def close(self, w):
        buttons = {c.name: c for c in descendants(w) if c.getRole() == pyatspi.ROLE_PUSH_BUTTON and showing(c)}
        for name in CLOSE_BUTTONS:
            if name in buttons:
                press(buttons[name])
                return
        pyatspi.Registry.generateKeyboardEvent(9, None, pyatspi.KEY_PRESSRELEASE)  # Escape

    def visit(self, label, path, starts, close=True):
        """Opens `label` through the main window's menu `path`, reads it and closes it."""
        main = self.main_window()
        if main is None:
            print("%s: no main window to open it from" % label)
            self.missing += 1
            return None
        before = [w for w in self.windows() if showing(w)]
        self.menu(main, path)
        w = self.wait_window(starts, before)
        if w is None:
            print("%s: did not open (menu %s); showing: %s" % (label, " > ".join(path), ", ".join(
                "%s %r" % (x.getRoleName(), x.name) for x in self.windows() if showing(x))))
            self.missing += 1
            return None
        time.sleep(0.5)
        self.read(label, w)
        if close:
            self.close(w)
            time.sleep(0.8)
        self.answer_alerts(label)
        return w

    def answer_alerts(self, label):
        """Reads every message the step left showing and answers it."""
        time.sleep(0.5)
        for _ in range(5):
            alerts = [w for w in self.windows() if showing(w) and w.getRole() == pyatspi.ROLE_ALERT]
            if not alerts:
                return
            for a in alerts:
                self.read("message after " + label, a, MESSAGE_ROLES)
                self.close(a)
            time.sleep(0.8)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--app", default="tavrin770")
    parser.add_argument("--timeout", type=float, default=10)
    args = parser.parse_args()
    check = Check(args.app, args.timeout)
    first = check.wait_window(("Takeoff", "Landing", "Enroute", "Weight"))
    if first is None:
        print("the program shows no main window on the bus")
        return 2
    label = first.name.split(" Tavrin")[0].split(" - ")[0].strip().lower() or "main window"
    check.read(label, first)
    check.answer_alerts(label)
    # A start on another window (the enroute window opens only at start) goes on from takeoff.
    if not first.name.lower().startswith("takeoff"):
        check.visit("takeoff", ["Takeoff"], ("Takeoff",), close=False)
    # The dialogs of the case window first, then a switch to each other main window.
    check.visit("options", ["Options", "Colors and Text", "Select Size and Color"], ("Options",))
    check.visit("save/print", ["File", "Save Output / Print"], ("Save and Print",))
    check.visit("airport data", ["Airports", "Database"], ("Airport Data",))
    check.visit("help", ["Help", "Main Help"], ("Help",))
    check.visit("terms", ["Help", "View License"], ("License",))
    check.visit("about", ["Help", "About This Software"], ("About",))
    check.visit("landing", ["Landing"], ("Landing",), close=False)
    check.visit("weight and balance", ["Weight & Bal."], ("Weight & Balance",), close=False)
    check.visit("cabin configuration", ["W&B Configuration"], ("W&B Configuration",))
    check.visit("takeoff again", ["Takeoff"], ("Takeoff",), close=False)
    print("%d fault(s), %d window(s) not opened" % (check.faults, check.missing))
    if check.missing:
        return 2
    return 1 if check.faults else 0


if __name__ == "__main__":
    sys.exit(main())
