#!/usr/bin/python3
"""The run under Orca: plays Cellwick by keys and checks what Orca says after each key.

  orca.py SPOKEN [--german | --probe "KEY KEY ..." | --statistics DB FROM]
                                            (run by orca.sh, on the display where Cellwick
                                             and Orca run)

SPOKEN is the file that speech-dispatcher's capture module appends each utterance to, as
"<time>\t<text>". The run types the givens of a published puzzle, starts play, strikes and puts
back a candidate, tries refused keys, places, deletes, undoes and redoes, pauses, asks the
board's questions, leaves the board for a menu and comes back (also after a second menu opened
by its Alt key while the menu bar was still active), solves the puzzle, closes the
"Done" box, pastes a puzzle and plays it by the hints Orca reads out to the first chain, whose
third rung Orca must say with its notation, and exits. On the way it plays by ear as a blind
player does: setup cells name the digits they allow, G row column moves the cursor, an arrow at
the edge says so, D then 0 changes nothing, a wrong digit is found by Check, visited with N and explained by Why?,
a hint is followed to its cell, Where Am I reads the cursor cell after an announcement, the
menus say their items' states and submenus, Save and the digit highlight are confirmed, and the
help is read by headings and paragraphs and closed with Escape. After each key it waits for Orca
to speak and compares every utterance with what a model of the board says should be heard:
Orca's echo of the key itself is allowed before it, anything else fails the run, and so does any
punctuation Orca speaks aloud ("colon", "left paren", a quote) outside a chain's notation. It
writes the transcript of the game and the delay from each key to its speech (median and worst).
With --german the same is heard of Cellwick in German (a shorter table, GERMAN). With --probe it
only presses the keys given and prints what Orca says. With --statistics it opens Board >
Statistics... by keys over the history of games in the records database DB, hearing SPOKEN from
its byte FROM on, and checks that Orca reads the summary and the figures by level cell by cell,
each under its header and each time in words, as records.py works them out.
"""
import os
import re
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from boardmodel import MODE_WORDS, PUZZLE, SOLUTION, Model, walk  # noqa: E402
from clienttool import Failure, check, say, xdotool  # noqa: E402
from hintwalk import (CHAIN_PUZZLE, NOTATION, is_third_rung, qqwing_solution,  # noqa: E402
                      walk_to_chain)


def normal(text):
    """Speech as compared: Orca ends an utterance with a full stop, which is no part of what
    Cellwick says."""
    return re.sub(r"\s+", " ", text).strip().rstrip(".").strip()


# What speech-dispatcher makes of the punctuation Orca speaks at its default level, English and
# German: no text of Cellwick's may come out with one of them.
SPOKEN_PUNCTUATION = re.compile(
    r"\b(colon|semi|left paren|right paren|quote|left quote|right quote|double low quote|"
    r"greater|Doppelpunkt|Semikolon|Klammer auf|Klammer zu|Anführungszeichen)\b", re.I)


def quiet(what, texts):
    """Fails when a text has punctuation spoken aloud."""
    for text in texts:
        check(not SPOKEN_PUNCTUATION.search(text),
              f"after {what}: Orca spoke punctuation aloud: {text!r}")


def written(text):
    """What Orca said, with the punctuation that speech-dispatcher spells out for a hint's texts
    written again: "X dash chain", and a chain's notation "left paren(9 right paren)r1c9 equals
    r5c9 dash r5c3" for "(9)r1c9=r5c9-r5c3"."""
    for spoken, mark in (("left paren(", "("), (" right paren)", ")"), (" equals ", "="),
                         (" dash ", "-"), ("left bracket[", "["), (" right bracket]", "]"),
                         ("left brace{", "{"), (" right brace}", "}"), (" plus ", "+")):
        text = text.replace(spoken, mark)
    return re.sub(r"\s+", " ", text).strip()


# Orca's echo of a key (its default key echo speaks printable keys, modifiers and action keys).
ECHO = {"ctrl": "left control", "shift": "left shift", "alt": "left alt", "Delete": "delete",
        "BackSpace": "backspace", "Escape": "escape", "Return": "return", "Tab": "tab",
        "KP_Enter": "return"}


# The same echoes as Orca says them in German.
ECHO_DE = {"ctrl": "Steuerung links", "shift": "Umschalt links", "alt": "Alt links",
           "Delete": "Löschen", "BackSpace": "Löschen", "Escape": "Escape", "Return": "Enter",
           "Tab": "Tab", "KP_Enter": "Enter"}


def echoes(key):
    words = set()
    for part in key.split("+"):
        words.add(ECHO.get(part, part).lower())
        words.add(ECHO_DE.get(part, part).lower())
    return words


# Orca's own words for what it reads (the roles come from AT-SPI's translations), by the
# language Orca speaks.
ROLES = {
    "en": {"frame": "frame", "table cell": "table cell", "heading": "heading",
           "push button": "push button"},
    "de": {"frame": "Rahmen", "table cell": "Tabellenzelle", "heading": "Überschrift",
           "push button": "Druckknopf"},
}


class Ear:
    """Reads what Orca said from the capture file, as (time, text) pairs."""

    def __init__(self, path):
        self.file = open(path, encoding="utf-8", errors="replace")
        self.pending = ""

    def read(self):
        out = []
        data = self.file.read()
        if data:
            self.pending += data
            *lines, self.pending = self.pending.split("\n")
            for line in lines:
                stamp, _, text = line.partition("\t")
                out.append((float(stamp), text))
        return out

    def listen(self, until, longest=5.0, quiet=0.35):
        """Collects utterances until until(heard) holds and nothing more came for quiet seconds,
        or for longest seconds at most."""
        start = time.time()
        heard = []
        last = start
        while True:
            new = self.read()
            if new:
                heard += new
                last = time.time()
            now = time.time()
            if until(heard) and now - last >= quiet:
                return heard
            if now - start >= longest:
                return heard
            time.sleep(0.01)


def window_ids(pattern):
    return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", pattern],
                          capture_output=True, text=True).stdout.split()


class Run:
    def __init__(self, spoken, language="en"):
        self.ear = Ear(spoken)
        self.roles = ROLES[language]
        self.model = Model()
        self.delays = []
        self.transcript = []

    def start(self):
        end = time.time() + 30
        ids = []
        while not ids:
            check(time.time() < end, "no main window Cellwick")
            ids = window_ids("^Cellwick$")
            time.sleep(0.2)
        # The main window is mapped once the splash has gone and takes the keyboard (here
        # without a window manager, the run gives it, as one would).
        ready = lambda h: any("Row 1, column 1" in t for _, t in h)  # noqa: E731
        heard = self.ear.listen(ready, longest=3.0)
        if not ready(heard):
            xdotool("windowfocus", "--sync", ids[0])
            heard += self.ear.listen(ready)
        texts = [normal(t) for _, t in heard]
        self.transcript.append(("(window gets the keyboard)", texts))
        # The application's window, its mode, then the cursor cell; not the mouse hint.
        check(texts[-3:] == ["Cellwick frame", "Setup", self.model.name(0)],
              f"on activation Orca said {texts}")
        quiet("the start", texts)
        check(not any("click" in t for t in texts), f"the mouse hint was read: {texts}")
        say(f"heard: {texts}")

    def key(self, key, expected, what=None, activates=False):
        """Presses key and checks that Orca says exactly expected (a list of texts, after any
        echo of the key), the first within the delay recorded. A key that gives the main window
        the keyboard back from another window of Cellwick's (activates) first makes Orca read the
        window's title, not its mode again."""
        expected = [normal(t) for t in expected if t]
        allowed = echoes(key)
        t0 = time.time()
        if key.startswith("windowfocus "):
            xdotool("windowfocus", "--sync", key.split()[1])
        else:
            xdotool("key", key)

        def arrived(heard):
            said = [normal(t) for _, t in heard if normal(t).lower() not in allowed]
            return len(said) >= len(expected) and (not expected or said[-1] == expected[-1])

        heard = self.ear.listen(arrived, quiet=0.25 if expected else 0.5)
        said = [(s, normal(t)) for s, t in heard if normal(t).lower() not in allowed]
        if activates:
            check(said and re.fullmatch(r"(.+, )?Cellwick " + self.roles["frame"], said[0][1]),
                  f"after {what or key}: Orca said {[t for _, t in said]}, not the window's name "
                  "first")
            said = said[1:]
        texts = [t for _, t in said]
        self.transcript.append((what or key, [normal(t) for _, t in heard]))
        check(texts == expected, f"after {what or key}: Orca said {texts}, expected {expected}")
        quiet(what or key, texts)
        if said:
            self.delays.append(said[0][0] - t0)
        return texts

    def key_either(self, key, choices, what):
        """Presses key and checks that Orca says one of choices (lists of texts, after any echo
        of the key); returns the one said."""
        allowed = echoes(key)
        choices = [[normal(t) for t in choice] for choice in choices]
        xdotool("key", key)

        def arrived(heard):
            said = [normal(t) for _, t in heard if normal(t).lower() not in allowed]
            return said in choices

        heard = self.ear.listen(arrived, quiet=0.25)
        said = [normal(t) for _, t in heard if normal(t).lower() not in allowed]
        self.transcript.append((what, [normal(t) for _, t in heard]))
        check(said in choices, f"after {what}: Orca said {said}, expected one of {choices}")
        return said

    # ---- moves and edits, as the model says they sound ----

    def move(self, key):
        """A cursor key: the new cell by its focus, or at the edge, that it is the edge."""
        before = self.model.cursor
        said = self.model.move(key)
        expected = [self.model.name(self.model.cursor)] if self.model.cursor != before else [said]
        self.key(key, expected)

    def go(self, row, column):
        """G, then the row and the column: the cell, by its focus or, where the cursor stood
        already, by the board. Orca echoes each key."""
        before = self.model.cursor
        said = self.model.go(row, column)
        self.key("g", [], "g (go to)")
        self.key(str(row), [], f"{row} (the row)")
        self.key(str(column), [said or self.model.name(self.model.cursor)],
                 f"{column} (the column: g {row} {column})")
        check(self.model.cursor != before or said, "go moved nowhere")

    def edit(self, key, change):
        """A key that changes the board or is refused; a change is one undo step."""
        before = self.model.copy()
        said = change()
        if not said.startswith("Unchanged"):
            self.undo_steps.append(before)
            self.redo_steps.clear()
        self.key(key, [said])

    def digit(self, d):
        self.edit(str(d), lambda: self.model.type_digit(d))

    def strike(self, d):
        self.edit(f"ctrl+{d}", lambda: self.model.strike(d))

    def delete(self, key="Delete"):
        self.edit(key, self.model.delete)

    @staticmethod
    def changed_cell(old, new):
        """What Undo or Redo says: the cell whose digit (or else candidates) changed, in its new
        state, and the new mode when it changed."""
        cells = [i for i in range(81) if old.digits[i] != new.digits[i]]
        cells = cells or [i for i in range(81) if old.cands[i] != new.cands[i]]
        said = [new.name(cells[0])] if len(cells) == 1 else []
        if old.mode != new.mode:
            said.append(MODE_WORDS[new.mode])
        return ". ".join(said)

    def why_struck(self, d):
        """W on the cursor cell, where d, not the solution's digit, is struck: Orca says the
        teacher's answer as the hint pane shows it. The answer's marks go at the next change."""
        xdotool("key", "w")
        right = f"{d} is struck rightly"
        heard = self.ear.listen(lambda h: any(normal(t).startswith(right) for _, t in h),
                                longest=5.0)
        texts = [normal(t) for _, t in heard if normal(t).lower() not in echoes("w")]
        self.transcript.append(("w", texts))
        check(any(t.startswith(right) for t in texts), f"Why struck?: Orca said {texts}")

    def undo(self):
        old = self.model
        self.model = self.undo_steps.pop()
        self.model.cursor = old.cursor
        self.redo_steps.append(old)
        self.key("ctrl+z", [self.changed_cell(old, self.model)])

    def redo(self):
        old = self.model
        self.model = self.redo_steps.pop()
        self.model.cursor = old.cursor
        self.undo_steps.append(old)
        self.key("ctrl+y", [self.changed_cell(old, self.model)])

    def mode(self, key, mode):
        said = self.model.set_mode(mode)
        if mode == "play":
            # Play starts afresh: nothing before it can be undone.
            self.undo_steps.clear()
            self.redo_steps.clear()
        self.key(key, [said])

    def open_menu(self, title="Board", first="New"):
        """Opens the Board menu by keys, as a person does: Alt to the menu bar ("Board"), Return
        to open it (its first item, "New", and its shortcut). Under a screen reader Qt 6.4 holds
        each key until the reader has seen it, for 100 ms at most; when the reader answers later
        (busy with a menu opening), Qt hands on the keys it holds and then pairs each later
        answer with the next key, so keys arrive one late until another timeout. A person would
        press Alt again; the run presses Shift (which does nothing) to let a held key through,
        and tries again. Neither Alt nor Return changes the board when it misses."""
        texts = []
        for attempt in range(6):
            if attempt:
                xdotool("key", "Shift_L")
                xdotool("key", "Shift_L")
                self.ear.listen(lambda h: False, longest=1.5)
            xdotool("key", "Alt_L")
            heard = self.ear.listen(lambda h: any(normal(t) == title for _, t in h),
                                    longest=1.5)
            texts = [normal(t) for _, t in heard]
            self.transcript.append(("Alt", texts))
            if title not in texts:
                continue
            xdotool("key", "Return")
            heard = self.ear.listen(lambda h: any(normal(t).startswith(first) for _, t in h),
                                    longest=1.5)
            texts = [normal(t) for _, t in heard]
            self.transcript.append(("Return", texts))
            if any(t.startswith(first) for t in texts):
                return texts
        raise Failure(f"the {title} menu did not open by keys (Orca said {texts})")

    def open_by_alt_key(self, key, first):
        """Opens a menu by its Alt key (key), which Orca reads by the item it opens on (a text that
        begins with first, a text or a tuple of texts). A key that Qt holds for the reader and hands on late (see
        open_menu) is let through by Shift; the menu then opens late, and is not opened twice."""
        texts = []
        for attempt in range(6):
            if attempt:
                xdotool("key", "Shift_L")
                xdotool("key", "Shift_L")
                heard = self.ear.listen(lambda h: False, longest=1.5)
                texts = [normal(t) for _, t in heard]
                self.transcript.append(("Shift", texts))
                if any(t.startswith(first) for t in texts):
                    return texts
            xdotool("key", key)
            heard = self.ear.listen(lambda h: any(normal(t).startswith(first) for _, t in h),
                                    longest=1.5)
            texts = [normal(t) for _, t in heard if normal(t).lower() not in echoes(key)]
            self.transcript.append((key, texts))
            if any(t.startswith(first) for t in texts):
                return texts
        raise Failure(f"{key} opened no menu (Orca said {texts})")

    def play(self):
        self.undo_steps, self.redo_steps = [], []
        self.start()

        # Setup: each given typed over its cell; refused givens say why; one taken back.
        walk(self.move, lambda i: self.digit(int(PUZZLE[i])) if PUZZLE[i] != "0" else None)
        self.move("ctrl+Home")
        self.digit(5)  # already there
        self.move("Right")
        self.move("Right")
        self.digit(3)  # in the row
        self.digit(4)
        self.delete()
        self.undo()
        self.redo()
        self.setup_by_ear()

        self.mode("F5", "play")
        m = self.model
        # Row 1, column 3: a wrong candidate struck and put back, refused digits, a wrong digit
        # placed, undone and redone, then deleted; a given stays.
        wrong = next(d for d in sorted(m.cands[2]) if str(d) != SOLUTION[2])
        self.strike(wrong)
        self.digit(wrong)  # struck here
        self.why_struck(wrong)
        self.strike(wrong)
        self.digit(5)  # in the row
        self.digit(wrong)
        self.digit(wrong)  # the cell holds a digit
        self.undo()
        self.redo()
        self.delete("BackSpace")
        # Colours by keys, heard as "coloured ...": the cell green, a candidate blue, the cell's
        # colour off again.
        shown = min(self.model.cands[self.model.cursor])
        self.key("p", [])
        self.edit("1", lambda: self.model.colour_cell(1))
        self.key("k", [])
        self.key(str(shown), [])
        self.edit("2", lambda: self.model.colour_candidate(shown, 2))
        self.key("p", [])
        self.edit("1", lambda: self.model.colour_cell(1))
        self.move("Left")
        self.delete()  # a given
        self.strike(3)  # on a given: the cell holds a digit

        # The questions change nothing.
        self.key("r", [self.model.unit("r")])
        self.key("c", [self.model.unit("c")])
        self.key("b", [self.model.unit("b")])
        self.key("d", [])
        self.key("5", [self.model.count(5)], "d 5")
        self.xkey_m()
        self.check_and_hint()

        # Pause hides the board; a digit is refused; Play goes on.
        self.mode("F6", "paused")
        self.move("Right")
        self.digit(1)
        self.key("r", [self.model.unit("r")])
        self.mode("F5", "play")

        # A menu and back: the cursor cell first.
        said = self.open_menu()
        check(said[-1] == "New Ctrl plus N", f"the first menu item is read as {said[-1]!r}")
        self.key("Escape", ["Board"], "Escape (closes the menu)")
        self.key("Escape", [self.model.name(self.model.cursor)], "Escape (back to the board)")
        # Again, with a second menu opened by its Alt key while the menu bar is still active:
        # the two Escapes out of it give the board the keyboard back as well.
        self.open_menu()
        self.key("Escape", ["Board"], "Escape (closes the menu)")
        # The Mode menu opens on its first item that can be chosen now.
        said = self.open_by_alt_key("alt+m", ("Setup", "Play", "Pause"))
        check(said[-1].startswith(("Setup", "Play", "Pause")),
              f"the Mode menu's item is read as {said[-1]!r}")
        cell = self.model.name(self.model.cursor)
        said = self.key_either("Escape", (["Mode"], [cell]), "Escape (closes the Mode menu)")
        # (A key Qt held for the reader may come twice, the bar then left at once.)
        if said == ["Mode"]:
            self.key("Escape", [cell], "Escape (back to the board)")
        # The board answers, with no Tab first.
        self.move("Right")
        self.move("Left")
        self.menus_by_ear()
        self.save_by_ear()

        # The solution, cell by cell; the last digit completes the board.
        last = max(i for i in range(81) if PUZZLE[i] == "0")
        walk(self.move, lambda i: self.finish(i) if i == last else
             self.digit(int(SOLUTION[i])) if PUZZLE[i] == "0" else None)
        say(f"{len(self.delays)} utterances timed")

        # Undo takes the last digit back and the board back to play; Redo completes it again,
        # without a second "Done" box.
        self.undo()
        self.redo()
        self.help_by_ear()

        self.chain_hint()

        # Exit; if the program asks to save the board, No.
        xdotool("key", "ctrl+q")
        heard = self.ear.listen(lambda h: any("Shall I save" in t for _, t in h), longest=2.0)
        texts = [normal(t) for _, t in heard]
        self.transcript.append(("ctrl+q", texts))
        if any("Shall I save this board first" in t for t in texts):
            xdotool("key", "alt+n")

    # ---- by ear: what a blind player hears beyond the moves ----

    def main_window(self):
        ids = window_ids("^(.+ - )?Cellwick$")
        check(ids, "no main window")
        return ids[0]

    def back_to_the_board(self, what, expected):
        """A window manager would give the main window the keyboard back when a box or the help
        closes; here the run does. Orca then reads the window's title and the cursor cell, not
        the mode again."""
        self.key(f"windowfocus {self.main_window()}", expected, what, activates=True)

    def setup_by_ear(self):
        """In setup: G and a row and a column go to a cell, which names the digits it allows; an
        arrow at the edge says so; D then 0 reads nothing and changes nothing."""
        self.go(3, 5)
        check(", allows " in self.model.name(self.model.cursor), "a setup cell names no digits")
        self.go(3, 5)  # already there: the board names it
        self.go(1, 1)
        self.move("Up")  # the edge
        before = self.model.copy()
        self.key("d", [])
        self.key("0", [], "0 (after d: nothing)")
        check(self.model.digits == before.digits, "the model changed")
        # The board holds what it held: the cell names the same given as before.
        self.move("Right")
        self.move("Left")
        self.go(1, 3)  # where play goes on

    def where_am_i(self):
        """Orca's Where Am I, once what Cellwick said has been spoken: the cursor cell."""
        time.sleep(1.8)
        self.key("KP_Enter", ["frame", "table cell", self.model.name(self.model.cursor)],
                 "KP_Enter (Where Am I)")

    def check_and_hint(self):
        """A mistake found by Check, visited by N and taken back; then a hint climbed to its step
        and followed: the step's cell reached by G and its digit placed."""
        m = self.model
        i = next(j for j in range(81) if not m.digits[j] and
                 any(str(d) != SOLUTION[j] for d in m.cands[j]))
        row, column = divmod(i, 9)
        self.go(row + 1, column + 1)
        wrong = next(d for d in sorted(m.cands[i]) if str(d) != SOLUTION[i])
        self.digit(wrong)
        # The answer is spoken from the panel under the board: no box, the board keeps the
        # keyboard.
        m.marks[i] = ", marked wrong"
        self.key("ctrl+k", [f"The {wrong} in row {row + 1}, column {column + 1} is wrong."],
                 "ctrl+k (Check)")
        self.key("n", [m.name(i)], "n (the next marked cell: the only one, here)")
        self.key("r", [m.unit("r")], "r (the row, the wrong digit marked)")
        self.where_am_i()
        # Board > Why? by its key: the rung where the contradiction lies, spoken as a hint's.
        xdotool("key", "ctrl+shift+k")
        heard = self.ear.listen(lambda h: any(normal(t).lower() not in echoes("ctrl+shift+k")
                                              for _, t in h))
        texts = [normal(t) for _, t in heard if normal(t).lower() not in echoes("ctrl+shift+k")]
        self.transcript.append(("ctrl+shift+k (Why?)", texts))
        claim = normal(f"Row {row + 1}, column {column + 1} cannot be {wrong}.")
        check(len(texts) == 1 and texts[0].startswith(claim), f"Why?: Orca said {texts}")
        quiet("ctrl+shift+k", texts)
        self.delete()

        # The hint's three rungs, spoken as they come; the third names the step.
        rungs = []
        for rung in range(3):
            xdotool("key", "ctrl+h")
            t0 = time.time()
            heard = self.ear.listen(lambda h: any(normal(t) not in ("left control", "h")
                                                  for _, t in h))
            texts = [normal(t) for _, t in heard if normal(t) not in ("left control", "h")]
            self.transcript.append((f"ctrl+h (rung {rung + 1})", texts))
            check(len(texts) == 1, f"rung {rung + 1} of the hint: Orca said {texts}")
            quiet("ctrl+h", texts)
            self.delays.append(heard[-1][0] - t0)
            rungs.append(texts[0])
        check(rungs[0].startswith("Look at "), f"the first rung: {rungs[0]!r}")
        place = re.search(r"(\d) goes in row (\d), column (\d)", rungs[2])
        check(place is not None, f"the third rung places no digit: {rungs[2]!r}")
        digit, row, column = (int(g) for g in place.groups())
        cell = 9 * (row - 1) + column - 1
        check(SOLUTION[cell] == str(digit), f"the hint's step is wrong: {rungs[2]!r}")
        m.marks[cell] = f", in the hint for {digit}"
        self.go(row, column)
        self.digit(digit)
        say(f"heard: a mistake found by Check, and the hint {rungs[2]!r} followed")

    def alt_digit(self, digit, expected):
        """Alt and a digit: View > Highlight digit, confirmed. A key Qt held for the reader may let
        Alt through alone (see open_menu), which makes the menu bar active ("Board"): Shift lets
        the held key through, and the highlight then comes after the cell the board has again."""
        key = f"alt+{digit}"
        heard_it = lambda t: t == expected or t.endswith(". " + expected)  # noqa: E731
        for attempt in range(6):
            if attempt:
                xdotool("key", "Shift_L")
                xdotool("key", "Shift_L")
                heard = self.ear.listen(lambda h: False, longest=1.5)
                texts = [normal(t) for _, t in heard if normal(t) != "left shift"]
                self.transcript.append(("Shift", texts))
                if any(heard_it(t) for t in texts):
                    return
                if texts[-1:] == ["Board"]:
                    xdotool("key", "Escape")
                    self.ear.listen(lambda h: False, longest=1.0)
            xdotool("key", key)
            heard = self.ear.listen(lambda h: any(heard_it(normal(t)) or normal(t) == "Board"
                                                  for _, t in h), longest=2.0)
            texts = [normal(t) for _, t in heard if normal(t).lower() not in echoes(key)]
            self.transcript.append((key, texts))
            quiet(key, texts)
            if any(heard_it(t) for t in texts):
                # After the bar was active for a moment, the cell comes first, with it.
                check(len(texts) == 1 or texts[:-1] == ["Board"],
                      f"after {key}: Orca said {texts}")
                return
        raise Failure(f"{key} was not heard as {expected!r}")

    def menus_by_ear(self):
        """The menus say their items' states and which item opens a submenu; the digit
        highlight is confirmed."""
        cell = self.model.name(self.model.cursor)
        self.open_menu()
        self.key("Down", ["New puzzle, submenu"], "Down (Board menu)")
        self.key("Right", ["Easy"], "Right (opens New puzzle)")
        self.key("Down", ["Medium checked"], "Down (New puzzle)")
        # Orca 43 may say nothing of the item the closed submenu leaves the Board menu on.
        self.key_either("Escape", ([], ["New puzzle, submenu"]), "Escape (closes New puzzle)")
        self.key("Escape", ["Board"], "Escape (closes the Board menu)")
        self.key("Escape", [cell], "Escape (back to the board)")
        said = self.open_by_alt_key("alt+v", "High contrast")
        check(said[-1] == "High contrast, off", f"View's first item is read as {said[-1]!r}")
        said = self.key_either("Escape", (["View"], [cell]), "Escape (closes the View menu)")
        if said == ["View"]:
            self.key("Escape", [cell], "Escape (back to the board)")
        self.alt_digit(5, "Highlighting 5")
        self.alt_digit(0, "No highlight")

    def save_by_ear(self):
        """Ctrl+S on a board without a file: the file dialog, a name typed, Return; back on the
        board the save is said by the board's name."""
        xdotool("key", "ctrl+s")
        # Qt's file dialog is read as Qt makes it (its labels end in colons): not Cellwick's.
        heard = self.ear.listen(lambda h: False, longest=2.5)
        self.transcript.append(("ctrl+s (the save dialog)", [normal(t) for _, t in heard]))
        xdotool("type", os.path.join(os.environ["HOME"], "practice.SUD"))
        xdotool("key", "Return")
        heard = self.ear.listen(lambda h: False, longest=1.5)
        self.transcript.append(("the name typed, Return", [normal(t) for _, t in heard]))
        self.back_to_the_board("back from the save dialog",
                               [self.model.name(self.model.cursor) + ". Saved practice"])

    def help_by_ear(self):
        """F1: the help by headings and paragraphs; Escape closes it."""
        self.key("F1", ["Cellwick Help", "Overview heading"], "F1 (the help, Overview)")
        self.key("Down", ["Cellwick keeps the bookkeeping of a Sudoku puzzle for you, the way you "
                          "would on paper. It does not solve puzzles, you do the thinking, "
                          "Cellwick does the writing and the erasing"], "Down (the help)")
        self.key("h", ["Setting up a puzzle heading"], "h (the next heading)")
        self.key("Down", ["Cellwick starts in setup mode with an empty board, Board, New gives "
                          "you a fresh one at any time. The mode pane of the status line reads "
                          "Setup"], "Down (the help)")
        self.key("shift+h", ["Setting up a puzzle heading"], "shift+h (the previous heading)")
        self.key("Escape", [], "Escape (closes the help)")
        self.back_to_the_board("back from the help", [self.model.name(self.model.cursor)])

    def chain_hint(self):
        """A puzzle pasted and played by hints to its first chain, reading each hint from what
        Orca says (the model follows the game no further): Orca speaks each rung as the hint
        pane shows it, the chain's third rung with its sentence and its notation."""
        xclip = subprocess.Popen(["xclip", "-selection", "clipboard", "-quiet", "-i"],
                                 stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL, text=True)
        xclip.stdin.write(CHAIN_PUZZLE + "\n")
        xclip.stdin.close()
        try:
            end = time.time() + 20
            while subprocess.run(["xclip", "-selection", "clipboard", "-o"], capture_output=True,
                                 text=True).stdout.strip() != CHAIN_PUZZLE:
                check(time.time() < end, "the clipboard holds no puzzle")
                time.sleep(0.1)
            # A solved board has nothing to save; should it have, No lets it go.
            xdotool("key", "ctrl+v")
            heard = self.ear.listen(lambda h: any("Setup" in t or "Shall I save" in t
                                                  for _, t in h), longest=5.0)
            texts = [normal(t) for _, t in heard]
            self.transcript.append(("ctrl+v", texts))
            if any("Shall I save" in t for t in texts):
                xdotool("key", "alt+n")
                heard = self.ear.listen(lambda h: any("Setup" in t for _, t in h), longest=5.0)
                texts = [normal(t) for _, t in heard]
                self.transcript.append(("alt+n (No)", texts))
            check(any(t.startswith("Setup") for t in texts), f"after the paste: Orca said {texts}")
        finally:
            xclip.terminate()
        solution = qqwing_solution(CHAIN_PUZZLE)
        ids = window_ids("^Cellwick$")
        check(ids, "no main window after the paste")
        xdotool("windowfocus", "--sync", ids[0])
        texts = self.press_and_hear("F5", "Playing")
        self.transcript.append(("F5", texts))

        def hint(rung):
            xdotool("key", "ctrl+h")
            heard = self.ear.listen(lambda h: any(rung(normal(t)) for _, t in h), longest=10.0)
            texts = [normal(t) for _, t in heard if normal(t).lower() not in echoes("ctrl+h")]
            self.transcript.append(("ctrl+h", texts))
            said = [t for t in texts if rung(t)]
            check(len(said) == 1, f"after Ctrl+H: Orca said {texts}")
            return said[0]

        heard_rungs = []

        def third_rung():
            heard_rungs[:] = [hint(lambda t: t.startswith("Look at ")),
                              hint(lambda t: not is_third_rung(t) and not t.startswith("Look at ")),
                              hint(is_third_rung)]
            # Orca ends an utterance with a full stop that normal() takes off.
            return written(heard_rungs[2]) + "."

        def carry_out(actions, text):
            for kind, i, d in actions:
                r, c = divmod(i, 9)
                xdotool("key", "--delay", "15", "ctrl+Home", *(["Right"] * c), *(["Down"] * r),
                        str(d) if kind == "place" else f"ctrl+{d}")
                heard = self.ear.listen(lambda h: False, longest=0.8)
                self.transcript.append((f"{kind} {d} in cell {i}", [normal(t) for _, t in heard]))

        text, steps = walk_to_chain(third_rung, carry_out, solution)
        check(NOTATION.search(text) is not None, f"the chain was heard as {text!r}")
        say(f"heard after {steps} steps: Ctrl+H -> {heard_rungs}")
        say(f"which is, written: {text!r}")

    def xkey_m(self):
        """M: the mode and the playing time, which the run reads off the answer."""
        xdotool("key", "m")
        t0 = time.time()
        heard = self.ear.listen(lambda h: any(normal(t).startswith("Playing,") for _, t in h))
        texts = [normal(t) for _, t in heard if normal(t).lower() != "m"]
        self.transcript.append(("m", texts))
        check(len(texts) == 1 and re.fullmatch(r"Playing, ((\d+ minutes? )?\d+ seconds?)",
                                               texts[0]), f"after m: Orca said {texts}")
        self.delays.append(heard[-1][0] - t0)

    def press_and_hear(self, key, text):
        xdotool("key", key)
        heard = self.ear.listen(lambda h: any(text in t for _, t in h))
        texts = [normal(t) for _, t in heard]
        check(any(text in t for t in texts), f"after {key}: Orca said {texts}, not {text!r}")
        return texts

    def finish(self, i):
        """The last digit: the cell and the completion, then the "Done" box, read by Orca, and
        back to the board when it closes."""
        self.undo_steps.append(self.model.copy())
        self.redo_steps.clear()
        said = self.model.type_digit(int(SOLUTION[i]))
        check(self.model.mode == "complete", "the model did not complete")
        t0 = time.time()
        texts = self.press_and_hear(SOLUTION[i], "You solved it in")
        self.transcript.append((SOLUTION[i] + " (the last digit)", texts))
        # The "Done" box takes the focus at once; Orca then skips the announcement of the last
        # digit, which it had not spoken yet, for the newer focus, and says the box. The cell is
        # read when the box closes.
        box = [t for t in texts if t not in (SOLUTION[i], normal(said))]
        check(box[:2] == ["alert Done"] + [box[1]] and
              re.fullmatch(r"You solved it in \d+ minutes and \d+ seconds!"
                           r"(\s+A (first|new) best time for \w+, [^:]+)?", box[1]) and
              "colon" not in box[1] and
              box[2:] == ["OK push button"], f"the last digit: Orca said {texts}")
        quiet("the last digit", texts)
        self.key("Return", [], "Return (closes Done)")
        self.back_to_the_board("the main window gets the keyboard back",
                               [self.model.name(self.model.cursor)])

    def report(self, out, note=None):
        """The transcript (key, tab, what was heard); note, when given, also gets the delays
        from key to speech and the transcript under them, for a reader of the run's figures."""
        lines = [f"{key}\t{' | '.join(texts)}\n" for key, texts in self.transcript]
        with open(out, "w", encoding="utf-8") as f:
            f.writelines(lines)
        if not self.delays:
            return
        delays = (f"delay from key to speech: median {statistics.median(self.delays):.3f} s, "
                  f"worst {max(self.delays):.3f} s, over {len(self.delays)} keys")
        say(delays)
        if note:
            with open(note, "w", encoding="utf-8") as f:
                f.write("A game of Cellwick by ear under Orca, its speech captured: a setup typed, "
                        "a mistake found by Check, a hint followed, the puzzle solved.\n")
                f.write(delays + "\n\nkey\twhat Orca said\n")
                f.writelines(lines)


# Cellwick in German, by ear: keys and what Orca says after each (beside its echo of the key), a
# board with one given. Orca's own words (its key echo, the roles "Rahmen", "Überschrift") are
# German too.
EMPTY_DE = "leer, erlaubt 1 2 3 4 5 6 7 8 9"
GERMAN = [
    ("5", ["Zeile 1, Spalte 1, 5, Vorgabe"]),
    ("Right", ["Zeile 1, Spalte 2, leer, erlaubt 1 2 3 4 6 7 8 9"]),
    ("5", ["Unverändert, die 5 steht schon in dieser Zeile"]),
    ("Left", ["Zeile 1, Spalte 1, 5, Vorgabe"]),
    ("Left", ["Rand des Spielfelds"]),
    ("r", ["Zeile 1. 5 Vorgabe, leer, leer, leer, leer, leer, leer, leer, leer"]),
    ("g", []),
    ("3", []),
    ("5", ["Zeile 3, Spalte 5, " + EMPTY_DE]),
    ("d", []),
    ("0", []),
    ("m", ["Eingabe"]),
    ("WHERE", ["Rahmen", "Tabellenzelle", "Zeile 3, Spalte 5, " + EMPTY_DE]),
    # Check's answer is spoken from the panel: no box, and the board keeps the keyboard.
    ("ctrl+k", ["Dieses Rätsel hat mehr als eine Lösung."]),
    ("MENU", ["Neu Strg plus N"]),
    ("Down", ["Neues Rätsel, Untermenü"]),
    ("Escape", ["Spielfeld"]),
    ("Escape", ["Zeile 3, Spalte 5, " + EMPTY_DE]),
    ("F1", ["Cellwick-Hilfe", "Überblick Überschrift"]),
    ("Down", ["Cellwick führt für Sie Buch über ein Sudoku-Rätsel, so wie Sie es auf Papier täten. "
              "Es löst keine Rätsel, Sie denken, Cellwick schreibt und radiert"]),
    ("h", ["Ein Rätsel eingeben Überschrift"]),
    ("Escape", []),
    ("BACK", ["Zeile 3, Spalte 5, " + EMPTY_DE]),
]


def german(run):
    """The German table, after the window gets the keyboard."""
    ids = []
    end = time.time() + 30
    while not ids:
        check(time.time() < end, "no main window Cellwick")
        ids = window_ids("^Cellwick$")
        time.sleep(0.2)
    ready = lambda h: any("Zeile 1, Spalte 1" in t for _, t in h)  # noqa: E731
    heard = run.ear.listen(ready, longest=3.0)
    if not ready(heard):
        xdotool("windowfocus", "--sync", ids[0])
        heard += run.ear.listen(ready)
    texts = [normal(t) for _, t in heard]
    run.transcript.append(("(window gets the keyboard)", texts))
    check(texts[-3:] == ["Cellwick Rahmen", "Eingabe", "Zeile 1, Spalte 1, " + EMPTY_DE],
          f"on activation Orca said {texts}")
    quiet("the start", texts)
    for key, expected in GERMAN:
        if key == "WHERE":
            time.sleep(1.8)
            run.key("KP_Enter", expected, "KP_Enter (Where Am I)")
        elif key == "BACK":
            run.back_to_the_board("back to the board", expected)
        elif key == "MENU":
            said = run.open_menu("Spielfeld", "Neu")
            check(said[-1] == expected[0], f"the first item is read as {said[-1]!r}")
        else:
            run.key(key, expected)
    say("heard: Cellwick in German, " + str(len(GERMAN)) + " keys")
    # Exit; the board has a given, so No to saving it (Nein, Alt+N).
    xdotool("key", "ctrl+q")
    heard = run.ear.listen(lambda h: any("Soll ich" in t for _, t in h), longest=2.0)
    texts = [normal(t) for _, t in heard]
    run.transcript.append(("ctrl+q", texts))
    quiet("ctrl+q", texts)
    if any("Soll ich dieses Spielfeld zuerst speichern" in t for t in texts):
        xdotool("key", "alt+n")


class StatisticsRun(Run):
    """Board > Statistics... by keys, with a history of games in the records (DB): Orca reads the
    dialog's summary once, with its title, then the tabs, and the figures by level row by row and
    cell by cell, each under its column's header and each time in words; then Escape closes the
    dialog and the board has the keyboard again."""

    def __init__(self, spoken, db, start):
        super().__init__(spoken)
        self.db = db
        # What Orca said before this program started is the game run's.
        self.ear.file.seek(start)

    def hear(self, key, until, what=None, longest=5.0):
        """Presses key; what Orca said (but the key's echo) once until(texts) holds."""
        allowed = echoes(key)
        xdotool("key", key)
        heard = self.ear.listen(
            lambda h: until([normal(t) for _, t in h if normal(t).lower() not in allowed]),
            longest=longest)
        texts = [normal(t) for _, t in heard if normal(t).lower() not in allowed]
        self.transcript.append((what or key, texts))
        return texts

    def play(self):
        from records import figures, said as in_words
        shown = figures(self.db)
        self.start()
        self.open_menu()
        self.key("Up", ["Exit Ctrl plus Q"])
        texts = self.hear("Up", lambda t: bool(t))
        check(len(texts) == 1 and texts[0].startswith("Statistics"),
              f"the menu item above Exit is read as {texts}")
        summary = f"{shown['played']} games played."
        levels = [[in_words(c) if c is None or isinstance(c, int) else c for c in row]
                  for row in shown["levels"]]
        headers = ["Level", "Played", "Solved", "Without help", "Best", "Median", "Last"]
        columns = len(headers)
        # The dialog by its title and summary, once, and the keyboard on its tabs.
        texts = self.hear("Return", lambda t: any(x.startswith("Levels page tab") for x in t),
                          "Return (Statistics)")
        check(texts and texts[0].startswith("Statistics dialog") and summary in texts[0] and
              texts[-1].startswith("Levels page tab") and
              sum(x.count(summary) for x in texts) == 1,
              f"the Statistics dialog opened with {texts}, not its title, {summary!r} once and "
              "the tabs")
        check(not any("colon" in x for x in texts), f"a colon spoken in {texts}")
        say(f"heard: {texts}")

        # Tab into the figures by level: its name, its size and the row the keyboard is on.
        size = f"table with {len(levels)} rows {columns} columns"
        first = levels[0]
        texts = self.hear("Tab", lambda t: size in t and t[-len(first):] == first,
                          "Tab (the table)")
        check("Figures by level" in texts and size in texts and texts[-len(first):] == first,
              f"the figures by level were entered as {texts}, not by their name, {size!r} and "
              f"the first row {first}")
        say(f"heard: {texts}")

        # Down the rows: Orca reads each row whole, every figure as the records give it and
        # every time in words (a colon would be spoken); then along the last row cell by cell,
        # each under its column's header.
        for row in levels[1:]:
            texts = self.hear("Down", lambda t: len(t) >= len(row), f"Down (row {row[0]})")
            check(texts == row, f"the row of {row[0]} was read as {texts}, expected {row}")
        say(f"heard: {len(levels)} rows, the last as {texts}")
        xdotool("key", "Home")
        self.ear.listen(lambda h: bool(h), longest=2.0)
        for c in range(1, columns):
            texts = self.hear("Right", lambda t: bool(t), f"Right (column {c + 1})")
            cell = f"{headers[c]} column header {levels[-1][c]}"
            check(texts == [cell], f"column {c + 1} of {levels[-1][0]} was read as {texts}, "
                  f"expected {cell!r}")
        say(f"heard: along the row of {levels[-1][0]}, its last cell as {texts}")

        # Escape closes the dialog; a window manager would give the main window the keyboard
        # back, here the run does, and Orca reads the board's cell.
        self.hear("Escape", lambda t: False, "Escape (closes Statistics)", longest=1.0)
        end = time.time() + 10
        while window_ids("^Statistics$"):
            check(time.time() < end, "Escape did not close Statistics")
            time.sleep(0.2)
        ids = window_ids("^Cellwick$")
        check(ids, "no main window after Statistics")
        self.key(f"windowfocus {ids[0]}", [self.model.name(self.model.cursor)],
                 "the main window gets the keyboard back", activates=True)
        xdotool("key", "ctrl+q")
        heard = self.ear.listen(lambda h: False, longest=1.0)
        self.transcript.append(("ctrl+q", [normal(t) for _, t in heard]))


def probe(ear, keys):
    ids = []
    end = time.time() + 30
    while time.time() < end and not ids:
        ids = window_ids("^Cellwick$")
        time.sleep(0.2)
    time.sleep(1)
    xdotool("windowfocus", "--sync", ids[0])
    for _, text in ear.listen(lambda h: False, longest=2.0):
        print(f"  start: {text!r}")
    for key in keys:
        t0 = time.time()
        if key.startswith("sleep"):
            time.sleep(float(key[5:]))
            continue
        if key == "focusmain":
            xdotool("windowfocus", "--sync", window_ids("^Cellwick$")[0])
        elif key.startswith("type:"):
            xdotool("type", key[5:])
        elif key.startswith("nodelay:"):
            xdotool("key", "--delay", "0", key[8:])
        else:
            xdotool("key", key)
        heard = ear.listen(lambda h: bool(h), longest=2.0, quiet=0.6)
        print(f"{key}: " + " | ".join(f"{s - t0:.2f} {t!r}" for s, t in heard), flush=True)


def main():
    spoken = sys.argv[1]
    if len(sys.argv) > 3 and sys.argv[2] == "--probe":
        probe(Ear(spoken), sys.argv[3].split())
        return 0
    in_german = len(sys.argv) > 2 and sys.argv[2] == "--german"
    if len(sys.argv) > 3 and sys.argv[2] == "--statistics":
        run = StatisticsRun(spoken, sys.argv[3], int(sys.argv[4]))
    else:
        run = Run(spoken, "de" if in_german else "en")
    if in_german:
        run.ear.file.seek(0, os.SEEK_END)  # what the English run heard is behind
    try:
        if in_german:
            german(run)
        else:
            run.play()
    except Failure as failure:
        print(f"FAILED: {failure}", flush=True)
        return 1
    finally:
        folder = os.path.dirname(spoken)
        if in_german:
            run.report(os.path.join(folder, "transcript-de.txt"))
        elif isinstance(run, StatisticsRun):
            run.report(os.path.join(folder, "transcript-statistics.txt"))
        else:
            run.report(os.path.join(folder, "transcript.txt"), os.path.join(folder, "by-ear.txt"))
    print("passed", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
