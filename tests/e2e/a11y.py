#!/usr/bin/python3
"""The screen-reader run's client: reads and plays Cellwick through AT-SPI, as a screen reader.

  a11y.py [debug]    (run by a11y.sh, on the display and session bus where Cellwick runs;
                      "debug" also prints the events of every step)

Finds the application "Cellwick" on the accessibility bus, its main window (a frame described by
the mode), its board (81 cells, in a table without name or table interface), chooses menu items
through AT-SPI actions alone (after which the board must have the keyboard), and plays a whole
game with xdotool keys: givens in setup, Play and Pause through the toolbar
buttons' actions, a hint read from the status pane, strikes with Ctrl+digit, colours of a
cell and a candidate with P and K ("coloured green"), digits, Delete, the completion message,
Undo; then a pasted puzzle played by hints to its first chain, whose third rung is announced
with its notation; then Exit with its question. After
every key it checks, against a model of the board of its own, the name of every cell, that a
name event came for exactly the cells whose name changed, and that the focus followed the
cursor, and that every change was announced: a new object, the window's last child, named by
what a reader should say, took the readers' focus. Prints what it heard; exits 1 on the first
failure, with the reason.
"""
import re
import subprocess
import sys
import time

import os

import pyatspi
from gi.repository import GLib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from boardmodel import MODE_WORDS, PUZZLE, SOLUTION, Model, walk  # noqa: E402
from clienttool import check, find, find_app, outcome, say, wait_for, xdotool  # noqa: E402
from hintwalk import CHAIN_PUZZLE, NOTATION, qqwing_solution, walk_to_chain  # noqa: E402

CLOCK = re.compile(r"Playing - (\d+):(\d\d)")


def clock_seconds(text):
    match = CLOCK.fullmatch(text)
    return 60 * int(match.group(1)) + int(match.group(2))


DEBUG = len(sys.argv) > 1


# ---- what the client hears ----


class Ear:
    """Collects the events a screen reader would act on, with what their source says then."""

    TYPES = ("object:property-change:accessible-name",
             "object:property-change:accessible-description", "object:state-changed:focused",
             "focus:")

    def __init__(self):
        self.events = []
        self.context = GLib.MainContext.default()
        pyatspi.Registry.registerEventListener(self.heard, *self.TYPES)

    def heard(self, event):
        source = event.source
        try:
            role = source.getRoleName()
            # The status panes are the labels of the status bar (a message box has others).
            if role == "label" and source.parent.getRoleName() == "status bar":
                role = "pane"
            # What is announced is spoken by a new object, a child of the window, not a cell.
            if role == "table cell" and source.parent.getRoleName() == "frame":
                role = "announcement"
            entry = (event.type, role, source.getIndexInParent(), source.name,
                     source.description, event.detail1)
        except Exception as error:  # a source gone by now is worth a failure report
            entry = (event.type, "gone", -1, str(error), "", event.detail1)
        self.events.append(entry)

    def pump(self, seconds):
        end = time.time() + seconds
        while True:
            while self.context.pending():
                self.context.iteration(False)
            if time.time() >= end:
                return
            time.sleep(0.01)

    def take(self):
        self.pump(0)
        events, self.events = self.events, []
        return events


def announcements(events):
    """The texts announced: the names of the new objects that took the focus."""
    return [e[3] for e in events if e[1] == "announcement" and e[0].startswith("focus:")]


def cell_events(events, kind):
    if kind == "name":
        return [e[2] for e in events if e[1] == "table cell" and "accessible-name" in e[0]]
    return [e[2] for e in events if e[1] == "table cell" and e[0].startswith("focus:")]


# ---- the run ----


class Run:
    def __init__(self):
        self.model = Model()
        self.ear = Ear()
        self.steps = 0
        self.heard_clock = None  # seconds of the clock the mode pane last said

    def find_window(self):
        app = wait_for(lambda: find_app("Cellwick"), 30,
                       "no application named Cellwick on the accessibility bus")
        say(f"heard: application {app.name!r}")

        def main_window():
            for i in range(app.childCount):
                window = app.getChildAtIndex(i)
                if window.name == "Cellwick" and find(window, "table"):
                    return window
            return None

        # The splash screen comes first, for three seconds.
        self.window = wait_for(main_window, 30, "no window Cellwick with a table")
        self.table = find(self.window, "table")
        say(f"heard: {self.window.getRoleName()} {self.window.name!r} "
            f"{self.window.description!r}, {self.table.getRoleName()} {self.table.name!r}")
        check(self.window.getRoleName() == "frame", f"the main window is a {self.window.getRoleName()}")
        bar = find(self.window, "status bar")
        check(bar is not None and bar.childCount == 2, "no status bar with two panes")
        self.mode_pane, self.hint_pane = bar.getChildAtIndex(0), bar.getChildAtIndex(1)

    def check_shape(self):
        table = self.table
        check(self.window.description == "Setup", f"window description {self.window.description!r}")
        check(table.name == "" and table.description == "", "the board has a name or description")
        # No table interface: Orca would read a whole row of a table at every change of row.
        check("Table" not in pyatspi.listInterfaces(table), "the board offers a table interface")
        check(table.childCount == 81, f"table with {table.childCount} children")
        self.cells = [table.getChildAtIndex(i) for i in range(81)]
        for i, cell in enumerate(self.cells):
            check(cell.getRoleName() == "table cell", f"child {i} is a {cell.getRoleName()}")
            check(cell.getIndexInParent() == i, f"child {i} says it is {cell.getIndexInParent()}")
            extents = cell.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            check(extents.width > 0 and extents.height > 0, f"child {i} has no extent")
        self.check_names("start")
        say(f"heard: 81 cells of role table cell, {self.cells[0].name!r} ... "
            f"{self.cells[80].name!r}")
        check(self.mode_pane.name == "Setup", f"mode pane {self.mode_pane.name!r}")
        check(self.hint_pane.name == "Left-click to select, Right-click to remove",
              f"hint pane {self.hint_pane.name!r}")
        for caption in ("Setup", "Play", "Pause", "Save", "Undo", "Print"):
            button = pyatspi.findDescendant(self.window, lambda o, c=caption: o.name == c and
                                            o.getRoleName() in ("push button", "check box"))
            check(button is not None, f"no toolbar button {caption}")
            say(f"heard: {button.getRoleName()} {caption!r} {button.description!r}")

    def check_names(self, what):
        expected = self.model.names()
        for i, cell in enumerate(self.cells):
            name = cell.name
            check(name == expected[i], f"after {what}: cell {i} is {name!r}, "
                  f"expected {expected[i]!r}")

    def activate(self):
        # The main window is built, and already on the bus, while the splash is still up; it is
        # mapped only once the splash has gone.
        ids = []

        def mapped():
            ids[:] = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Cellwick$"],
                                    capture_output=True, text=True).stdout.split()
            return bool(ids)

        wait_for(mapped, 20, "no X window Cellwick to focus")
        xdotool("windowfocus", "--sync", ids[0])

    def focus_window(self):
        self.activate()
        # The board has the keyboard: its cursor cell is the focused one.
        wait_for(lambda: self.cells[0].getState().contains(pyatspi.STATE_FOCUSED), 20,
                 "the cursor cell is not focused")
        self.ear.pump(0.5)
        self.ear.take()
        # The keyboard leaves for the menu and comes back: the reader is taken back to the
        # cursor cell, not left on the table.
        xdotool("key", "alt+b")
        wait_for(lambda: not self.cells[0].getState().contains(pyatspi.STATE_FOCUSED), 20,
                 "the menu did not take the focus")
        # The first Escape closes the popup, the second leaves the menu bar.
        xdotool("key", "Escape", "Escape")
        self.expect("the menu closing", focus=[self.model.cursor], changed=set(), announced="")

    def choose(self, *path):
        """Chooses a menu item through AT-SPI actions alone, as voice control and switch access
        do: each menu opened by its ShowMenu action, then the item's Press."""
        for depth, name in enumerate(path):
            last = depth == len(path) - 1

            def item():
                return pyatspi.findDescendant(self.app(), lambda o: (
                    o.name == name and o.getRoleName().endswith("menu item") and
                    o.getState().contains(pyatspi.STATE_SHOWING)))

            found = wait_for(item, 20, f"no menu item {name!r} showing in {' > '.join(path)}")
            action = found.queryAction()
            names = [action.getName(k) for k in range(action.nActions)]
            wanted = "Press" if last else "ShowMenu"
            check(wanted in names, f"menu item {name!r} offers {names}, not {wanted}")
            check(action.doAction(names.index(wanted)), f"{name!r} would not {wanted}")

    def menus_by_actions(self):
        """Board > New puzzle > Easy and then Board > New, each chosen through actions alone:
        after each the board has the keyboard again, and every menu is closed."""
        # A submenu's item says so in its name.
        self.choose("Board", "New puzzle, submenu", "Easy")
        wait_for(lambda: self.window.description == "Playing", 60,
                 "Board > New puzzle > Easy chosen by actions started no new puzzle")
        self.choose("Board", "New")
        wait_for(lambda: self.window.description == "Setup", 20,
                 "Board > New chosen by actions gave no empty board")
        wait_for(lambda: self.cells[self.model.cursor].name == self.model.name(self.model.cursor),
                 20, "the board is not empty after Board > New")
        self.ear.pump(0.5)
        self.ear.take()
        open_menus = [m.name for m in self.menus() if m.getState().contains(pyatspi.STATE_SHOWING)]
        check(not open_menus, f"menus still open after a command chosen by actions: {open_menus}")
        check(self.cells[self.model.cursor].getState().contains(pyatspi.STATE_FOCUSED),
              "the cursor cell lost the focus to a command chosen by actions")
        # The keys reach the board: an arrow, a digit, Delete, and back.
        self.move("Right")
        self.digit(1)
        self.delete()
        self.move("Left")
        say("heard: Board > New puzzle > Easy and Board > New chosen by actions; the board "
            "has the keyboard")

    def menus(self):
        """The popup menus of the application (each a window of its own)."""
        return [w for w in (self.app().getChildAtIndex(k) for k in range(self.app().childCount))
                if w is not None and w.getRoleName() == "menu"]

    def expect(self, what, focus, changed, panes=(), announced=None):
        """Waits for the events a step should cause, then checks them and every cell name.
        announced is the text the step should announce ("" for none, None for any one)."""
        def arrived(events):
            spoken = [e[3] for e in events if e[1] == "pane" and "accessible-name" in e[0]]
            return (set(cell_events(events, "name")) >= changed and
                    len(cell_events(events, "focus")) >= len(focus) and
                    (not announced or announcements(events)) and
                    all(text in spoken if text else any(CLOCK.fullmatch(t) for t in spoken)
                        for text in panes))

        deadline = time.time() + 10
        events = []
        while not arrived(events) and time.time() < deadline:
            self.ear.pump(0.02)
            events += self.ear.take()
        # Anything more that the step caused comes in shortly after; a step that should say
        # nothing gets longer to prove it.
        self.ear.pump(0.05 if changed or focus or panes or announced else 0.3)
        events += self.ear.take()
        if DEBUG:
            say(f"  {what}: {events}")
        heard = announcements(events)
        if announced is None:
            check(len(heard) == 1, f"after {what}: announced {heard}, expected one text")
        else:
            check(heard == ([announced] if announced else []),
                  f"after {what}: announced {heard}, expected {announced!r}")
        names = cell_events(events, "name")
        check(sorted(names) == sorted(changed),
              f"after {what}: name events for cells {sorted(names)}, expected exactly "
              f"{sorted(changed)}")
        check(cell_events(events, "focus") == focus,
              f"after {what}: focus events for cells {cell_events(events, 'focus')}, "
              f"expected {focus}")
        if focus:
            state = self.cells[focus[0]].getState()
            check(state.contains(pyatspi.STATE_FOCUSED), f"after {what}: focused cell lacks "
                  "the focused state")
        self.check_panes(what, events, panes)
        self.check_names(what)
        self.steps += 1
        return events

    def check_panes(self, what, events, expected):
        """The panes speak at once when the mode changes, the clock only once a minute.

        expected lists the pane texts the step must make heard; None stands for the clock's
        text at a change into play, whose time the client cannot know in advance."""
        spoken = [e[3] for e in events if e[1] == "pane" and "accessible-name" in e[0]]
        for text in expected:
            if text is None:
                text = next((t for t in spoken if CLOCK.fullmatch(t)), None)
                check(text is not None, f"after {what}: the mode pane did not say the time")
            check(text in spoken, f"after {what}: the panes did not say {text!r}; they said "
                  f"{spoken}")
            spoken.remove(text)
            if CLOCK.fullmatch(text):
                self.heard_clock = clock_seconds(text)
        for text in spoken:
            check(CLOCK.fullmatch(text) is not None, f"after {what}: a pane said {text!r}")
            seconds = clock_seconds(text)
            check(self.heard_clock is not None and seconds - self.heard_clock >= 60,
                  f"after {what}: the clock spoke again after less than a minute: {text!r}")
            self.heard_clock = seconds
            say(f"heard: mode pane {text!r}, a minute on")

    def key(self, key, apply, panes=()):
        before = self.model.names()
        cursor = self.model.cursor
        said = apply()
        changed = {i for i, (a, b) in enumerate(zip(before, self.model.names())) if a != b}
        focus = [self.model.cursor] if self.model.cursor != cursor else []
        xdotool("key", key)
        return self.expect(f"key {key}", focus, changed, panes, announced=said)

    def move(self, key):
        return self.key(key, lambda: self.model.move(key))

    def digit(self, d):
        return self.key(str(d), lambda: self.model.type_digit(d))

    def strike(self, d):
        return self.key(f"ctrl+{d}", lambda: self.model.strike(d))

    def colour(self, keys, apply):
        """A colour by keys, P or K and its digits, typed in one go."""
        before = self.model.names()
        said = apply()
        changed = {i for i, (a, b) in enumerate(zip(before, self.model.names())) if a != b}
        xdotool("key", *keys.split())
        return self.expect(f"keys {keys}", [], changed, announced=said)

    def hint(self):
        """Ctrl+H: the first rung of a hint, announced and shown in the hint pane, the board
        unchanged; the next change of the board takes the pane back to its usual text."""
        self.ear.take()
        xdotool("key", "ctrl+h")
        events = []
        deadline = time.time() + 10
        while time.time() < deadline and not announcements(events):
            self.ear.pump(0.02)
            events += self.ear.take()
        self.ear.pump(0.3)
        events += self.ear.take()
        heard = announcements(events)
        check(len(heard) == 1 and heard[0].startswith("Look at ") and heard[0].endswith("."),
              f"after Ctrl+H: announced {heard}, not where to look")
        spoken = [e[3] for e in events if e[1] == "pane" and "accessible-name" in e[0]]
        check(spoken == heard, f"after Ctrl+H: the panes said {spoken}")
        # The place the first rung names and tints: its cells say so, each before its candidates.
        place = re.fullmatch(r"Look at (row|column|box) (\d)\.", heard[0])
        if place:
            kind, k = place.group(1), int(place.group(2)) - 1
            cells = [i for i in range(81) if (divmod(i, 9)[0] if kind == "row" else
                                              i % 9 if kind == "column" else
                                              3 * (i // 27) + (i % 9) // 3) == k]
        elif re.fullmatch(r"Look at the \ds\.", heard[0]):
            # A digit's pattern: every empty cell that shows the digit as a candidate.
            d = int(heard[0][12])
            cells = [i for i in range(81) if not self.model.digits[i] and d in self.model.cands[i]]
        else:
            cells = [9 * (int(r) - 1) + int(c) - 1 for r, c in
                     re.findall(r"row (\d), column (\d)", heard[0])]
        check(cells, f"after Ctrl+H: no place in {heard[0]!r}")
        for i in cells:
            self.model.marks[i] = ", where the hint looks"
        check(set(cell_events(events, "name")) <= set(cells),
              f"a hint renamed cells outside its place: {cell_events(events, 'name')}")
        check(self.hint_pane.name == heard[0], f"the hint pane is {self.hint_pane.name!r}")
        self.check_names("Ctrl+H")
        self.steps += 1
        say(f"heard: Ctrl+H -> {heard[0]!r}, in the hint pane")
        d = min(self.model.cands[self.model.cursor])
        self.key(f"ctrl+{d}", lambda: self.model.strike(d),
                 ("Left-click to select, Right-click to toggle",))
        self.strike(d)

    def delete(self, key="Delete"):
        return self.key(key, self.model.delete)

    def press(self, caption, mode, panes, announced=None):
        """A toolbar button pressed through its action, as a reader's user would."""
        button = pyatspi.findDescendant(self.window, lambda o: o.name == caption and
                                        o.getRoleName() in ("push button", "check box"))
        check(button is not None, f"no button {caption}")
        before = self.model.names()
        if mode == "undo":
            self.model = self.undo_to
        else:
            self.model.mode = mode
        changed = {i for i, (a, b) in enumerate(zip(before, self.model.names())) if a != b}
        self.ear.take()
        action = button.queryAction()
        check(action.nActions > 0 and action.doAction(0), f"{caption} would not act")
        events = self.expect(f"{caption}", [], changed, panes, announced)
        mode_text = self.mode_pane.name
        check(panes[0] in (None, mode_text), f"after {caption}: mode pane {mode_text!r}")
        # The window's description is the mode in a word.
        word = MODE_WORDS[self.model.mode]
        check(self.window.description == word,
              f"after {caption}: window description {self.window.description!r}, not {word!r}")
        say(f"heard: {caption} -> announced {announcements(events)}, panes "
            f"{[mode_text, self.hint_pane.name]}, {len(changed)} cells renamed")

    def play(self):
        self.find_window()
        self.check_shape()
        self.focus_window()
        say(f"heard: focus {self.cells[0].name!r}")
        self.menus_by_actions()

        # Setup: every given typed over its cell.
        def give(i):
            if PUZZLE[i] != "0":
                self.digit(int(PUZZLE[i]))

        walk(self.move, give)
        say(f"heard: setup done, e.g. {self.cells[0].name!r}")
        self.move("End")
        self.move("ctrl+End")
        self.move("Up")

        self.model.recompute()
        self.press("Play", "play", ("Playing - 0:00", "Left-click to select, Right-click to toggle"),
                   "Playing")
        say(f"heard: {self.cells[2].name!r}")

        # Row 1, column 3: strike a candidate and put it back, a refused digit, a wrong one
        # placed and taken back with Delete and with Backspace.
        self.move("ctrl+Home")
        self.move("Right")
        self.move("Right")
        self.hint()
        wrong = next(d for d in sorted(self.model.cands[2]) if str(d) != SOLUTION[2])
        self.strike(wrong)
        say(f"heard: Ctrl+{wrong} -> {self.cells[2].name!r}")
        self.strike(wrong)
        # Colours by keys: the cell green, a candidate blue, heard as "coloured ..."; the same
        # colours again take them off.
        self.colour("p 1", lambda: self.model.colour_cell(1))
        check("coloured green" in self.cells[2].name, f"P 1: the cell is {self.cells[2].name!r}")
        self.colour(f"k {wrong} 2", lambda: self.model.colour_candidate(wrong, 2))
        say(f"heard: P 1, K {wrong} 2 -> {self.cells[2].name!r}")
        self.colour(f"k {wrong} 2", lambda: self.model.colour_candidate(wrong, 2))
        self.colour("p 1", lambda: self.model.colour_cell(1))
        refused = int(PUZZLE[0])
        events = self.digit(refused)
        check(not cell_events(events, "name"), "a refused digit renamed cells")
        events = self.digit(wrong)
        say(f"heard: {wrong} -> {self.cells[2].name!r} and "
            f"{len(cell_events(events, 'name')) - 1} peers renamed")
        self.delete()
        say(f"heard: Delete -> {self.cells[2].name!r}")
        self.digit(wrong)
        self.delete("BackSpace")

        self.press("Pause", "paused", ("Paused", "Press Play to Continue"), "Paused")
        self.press("Play", "play", (None, "Left-click to select, Right-click to toggle"),
                   "Playing")

        # The solution, cell by cell; the last digit completes the board.
        last = max(i for i in range(81) if PUZZLE[i] == "0")

        def solve(i):
            if PUZZLE[i] != "0":
                return
            if i == last:
                self.undo_to = self.model.copy()
                self.finish(i)
            else:
                self.digit(int(SOLUTION[i]))

        walk(self.move, solve)
        say(f"heard: {self.cells[80].name!r} ...")

        self.press("Undo", "undo", (None, "Left-click to select, Right-click to toggle"))
        say(f"heard: after Undo {self.cells[last].name!r}")
        self.chain_hint()
        self.exit()
        say(f"{self.steps} steps checked")

    def chain_hint(self):
        """A puzzle pasted and played by hints to its first chain, by keys (the model follows
        the game no further): each rung is announced as the hint pane shows it, the chain's
        third rung with its sentence and its notation; the cells name their candidates in the
        chain."""
        usual = "Left-click to select, Right-click to toggle"
        xclip = subprocess.Popen(["xclip", "-selection", "clipboard", "-quiet", "-i"],
                                 stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL, text=True)
        xclip.stdin.write(CHAIN_PUZZLE + "\n")
        xclip.stdin.close()
        try:
            wait_for(lambda: subprocess.run(["xclip", "-selection", "clipboard", "-o"],
                                            capture_output=True, text=True).stdout.strip() ==
                     CHAIN_PUZZLE, 20, "the clipboard holds no puzzle")
            xdotool("key", "ctrl+v")
            # The board in play has changes: Paste asks first, and No lets it go.
            box = wait_for(lambda: next((self.app().getChildAtIndex(k)
                                         for k in range(self.app().childCount)
                                         if self.app().getChildAtIndex(k).name == "Save"),
                                        None), 20, "no question before the paste")
            find(box, "push button", "No").queryAction().doAction(0)
            wait_for(lambda: "".join(c.name.split(", ")[2] if c.name.split(", ")[2].isdigit()
                                     else "." for c in self.cells) == CHAIN_PUZZLE, 20,
                     "the pasted puzzle is not on the board")
        finally:
            xclip.terminate()
        solution = qqwing_solution(CHAIN_PUZZLE)
        self.activate()
        xdotool("key", "F5")
        wait_for(lambda: self.mode_pane.name == "Playing - 0:00", 20,
                 f"not in play: {self.mode_pane.name!r}")

        def press_hint(before):
            self.ear.take()
            xdotool("key", "ctrl+h")
            events = []
            deadline = time.time() + 10
            while time.time() < deadline and not announcements(events):
                self.ear.pump(0.02)
                events += self.ear.take()
            heard = announcements(events)
            check(len(heard) == 1 and heard[0] != before,
                  f"after Ctrl+H: announced {heard} after {before!r}")
            wait_for(lambda: self.hint_pane.name == heard[0], 10,
                     f"heard {heard[0]!r}, the hint pane shows {self.hint_pane.name!r}")
            return heard[0]

        def third_rung():
            wait_for(lambda: self.hint_pane.name == usual, 20,
                     f"the hint pane says {self.hint_pane.name!r}")
            where = press_hint(usual)
            technique = press_hint(where)
            return press_hint(technique)

        def carry_out(actions, text):
            for kind, i, d in actions:
                r, c = divmod(i, 9)
                xdotool("key", "--delay", "15", "ctrl+Home", *(["Right"] * c), *(["Down"] * r),
                        str(d) if kind == "place" else f"ctrl+{d}")
            wait_for(lambda: self.hint_pane.name == usual, 20, f"{text!r} made no change")
            self.ear.pump(0.3)
            self.ear.take()

        text, steps = walk_to_chain(third_rung, carry_out, solution)
        check(NOTATION.search(text) is not None, f"the chain was heard as {text!r}")
        say(f"heard after {steps} steps: Ctrl+H -> {text!r}, in the hint pane")
        ringed = [cell.name for cell in self.cells if " in the chain" in cell.name]
        check(len(ringed) >= 4, f"{len(ringed)} cells name candidates in the chain")
        say(f"heard: e.g. {ringed[0]!r}")

    def exit(self):
        """Board > Exit by keys; the board is unsaved, so the program asks first."""
        app = self.app()
        xdotool("key", "alt+b")
        wait_for(lambda: pyatspi.findDescendant(
            self.window, lambda o: o.getRoleName() == "menu item" and o.name == "Exit" and
            o.getState().contains(pyatspi.STATE_SHOWING)), 20, "the Board menu did not open")
        # The menu opens on its first item; Up goes round to the last one.
        xdotool("key", "Up", "Return")

        def question():
            for k in range(app.childCount):
                window = app.getChildAtIndex(k)
                if window.name == "Save":
                    return window
            return None

        box = wait_for(question, 20, "no question Save before Exit")
        text = find(box, "label", "Shall I save this board first")
        check(text is not None, "the question is not \"Shall I save this board first\"")
        buttons = [find(box, "push button", name) for name in ("Yes", "No", "Cancel")]
        check(all(buttons), "the question lacks Yes, No or Cancel")
        say(f"heard: {box.getRoleName()} {box.name!r}: {text.name!r}, push buttons Yes No "
            f"Cancel")
        buttons[1].queryAction().doAction(0)
        wait_for(lambda: find_app("Cellwick") is None, 20, "Cellwick is still running after No")
        say("heard: Cellwick gone")

    def finish(self, i):
        before = self.model.names()
        self.model.type_digit(int(SOLUTION[i]))
        check(self.model.mode == "complete", "the model did not complete")
        changed = {j for j, (a, b) in enumerate(zip(before, self.model.names())) if a != b}
        xdotool("key", SOLUTION[i])
        self.expect("the last digit", [], changed, ("Complete", "Press setup to setup a new board"),
                    f"{self.model.name(i)}. Complete")
        check(self.window.description == "Complete",
              f"window says {self.window.description!r}")

        # The completion message is a standard message box: an alert that says the time.
        def alert():
            for k in range(self.app().childCount):
                window = self.app().getChildAtIndex(k)
                if window.name == "Done":
                    return window
            return None

        box = wait_for(alert, 20, "no message box Done")
        text = pyatspi.findDescendant(
            box, lambda o: o.getRoleName() == "label" and o.name.startswith("You solved it"))
        # A best time after it is said in words: a reader would speak the colons of "7:42".
        check(text is not None and re.fullmatch(r"You solved it in \d+ minutes and \d+ seconds!"
                                                r"(\n\nA (first|new) best time for \w+, [^:]+\.)?",
                                                text.name), "the message box has no time")
        ok = find(box, "push button", "OK")
        check(ok is not None, "the message box has no OK button")
        say(f"heard: {box.getRoleName()} {box.name!r}: {text.name!r}, push button 'OK'")
        self.ear.take()
        ok.queryAction().doAction(0)
        wait_for(lambda: not alert(), 20, "the message box stayed open")
        # The window manager gives the main window the keyboard back (here, with none, the
        # client does): the board has it again and the reader is back on the last cell.
        self.ear.pump(0.2)
        self.ear.take()
        self.activate()
        self.expect("closing the message box", [self.model.cursor], set(), announced="")
        say(f"heard: focus {self.cells[self.model.cursor].name!r}")

    def app(self):
        return self.window.parent


def main():
    return outcome(lambda: Run().play())


if __name__ == "__main__":
    sys.exit(main())
