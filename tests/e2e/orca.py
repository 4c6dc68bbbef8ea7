#!/usr/bin/python3
"""The run under Orca: plays Cellwick by keys and checks what Orca says after each key.

  orca.py SPOKEN [--probe "KEY KEY ..."]    (run by orca.sh, on the display where Cellwick
                                             and Orca run)

SPOKEN is the file that speech-dispatcher's capture module appends each utterance to, as
"<time>\t<text>". The run types the givens of a published puzzle, starts play, strikes and puts
back a candidate, tries refused keys, places, deletes, undoes and redoes, pauses, asks the
board's questions, leaves the board for a menu and comes back (also after a second menu opened
by its Alt key while the menu bar was still active), solves the puzzle, closes the
"Done" box and exits. After each key it waits for Orca to speak and compares every utterance
with what a model of the board says should be heard: Orca's echo of the key itself is allowed
before it, anything else fails the run. It writes the transcript of the game and the delay from
each key to its speech (median and worst). With --probe it only presses the keys given and
prints what Orca says.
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


def normal(text):
    """Speech as compared: speech-dispatcher spells some punctuation out ("colon") and Orca ends
    an utterance with a full stop; neither is part of what Cellwick says."""
    text = text.replace(" colon:", ":")
    return re.sub(r"\s+", " ", text).strip().rstrip(".").strip()


# Orca's echo of a key (its default key echo speaks printable keys, modifiers and action keys).
ECHO = {"ctrl": "left control", "shift": "left shift", "alt": "left alt", "Delete": "delete",
        "BackSpace": "backspace", "Escape": "escape", "Return": "return", "Tab": "tab"}


def echoes(key):
    words = set()
    for part in key.split("+"):
        words.add(ECHO.get(part, part).lower())
    return words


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
    def __init__(self, spoken):
        self.ear = Ear(spoken)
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
        check(texts[-3:] == ["Cellwick frame", "Setup", "Row 1, column 1, empty"],
              f"on activation Orca said {texts}")
        check(not any("click" in t for t in texts), f"the mouse hint was read: {texts}")
        say(f"heard: {texts}")

    def key(self, key, expected, what=None, activates=False):
        """Presses key and checks that Orca says exactly expected (a list of texts, after any
        echo of the key), the first within the delay recorded. A key that gives the main window
        the keyboard back from another window (activates) may first make Orca read the window:
        its title and mode."""
        expected = [normal(t) for t in expected if t]
        if activates:
            window = ["Cellwick frame", MODE_WORDS[self.model.mode]]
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
        if activates and [t for _, t in said[:2]] == window:
            said = said[2:]
        texts = [t for _, t in said]
        self.transcript.append((what or key, [normal(t) for _, t in heard]))
        check(texts == expected, f"after {what or key}: Orca said {texts}, expected {expected}")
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
        before = self.model.cursor
        self.model.move(key)
        expected = [self.model.name(self.model.cursor)] if self.model.cursor != before else []
        self.key(key, expected)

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

    def open_menu(self):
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
            heard = self.ear.listen(lambda h: any(normal(t) == "Board" for _, t in h),
                                    longest=1.5)
            texts = [normal(t) for _, t in heard]
            self.transcript.append(("Alt", texts))
            if "Board" not in texts:
                continue
            xdotool("key", "Return")
            heard = self.ear.listen(lambda h: any(normal(t).startswith("New") for _, t in h),
                                    longest=1.5)
            texts = [normal(t) for _, t in heard]
            self.transcript.append(("Return", texts))
            if any(t.startswith("New") for t in texts):
                return texts
        raise Failure(f"the Board menu did not open by keys (Orca said {texts})")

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

        self.mode("F5", "play")
        m = self.model
        # Row 1, column 3: a wrong candidate struck and put back, refused digits, a wrong digit
        # placed, undone and redone, then deleted; a given stays.
        wrong = next(d for d in sorted(m.cands[2]) if str(d) != SOLUTION[2])
        self.strike(wrong)
        self.digit(wrong)  # struck here
        self.strike(wrong)
        self.digit(5)  # in the row
        self.digit(wrong)
        self.digit(wrong)  # the cell holds a digit
        self.undo()
        self.redo()
        self.delete("BackSpace")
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

        # The solution, cell by cell; the last digit completes the board.
        last = max(i for i in range(81) if PUZZLE[i] == "0")
        walk(self.move, lambda i: self.finish(i) if i == last else
             self.digit(int(SOLUTION[i])) if PUZZLE[i] == "0" else None)
        say(f"{len(self.delays)} utterances timed")

        # Undo takes the last digit back and the board back to play; Redo completes it again,
        # without a second "Done" box.
        self.undo()
        self.redo()

        # Exit; if the program asks to save the board, No.
        xdotool("key", "ctrl+q")
        heard = self.ear.listen(lambda h: any("Shall I save" in t for _, t in h), longest=2.0)
        texts = [normal(t) for _, t in heard]
        self.transcript.append(("ctrl+q", texts))
        if any("Shall I save this board first" in t for t in texts):
            xdotool("key", "alt+n")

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
                           r"(\s+A (first|new) best time for \w+: .+)?", box[1]) and
              box[2:] == ["OK push button"], f"the last digit: Orca said {texts}")
        self.key("Return", [], "Return (closes Done)")
        # A window manager would give the main window the keyboard back; here the run does.
        ids = window_ids("^Cellwick$")
        check(ids, "no main window after the Done box")
        self.key(f"windowfocus {ids[0]}", [self.model.name(self.model.cursor)],
                 "the main window gets the keyboard back", activates=True)

    def report(self, out):
        with open(out, "w", encoding="utf-8") as f:
            for key, texts in self.transcript:
                f.write(f"{key}\t{' | '.join(texts)}\n")
        if self.delays:
            say(f"delay from key to speech: median {statistics.median(self.delays):.3f} s, "
                f"worst {max(self.delays):.3f} s, over {len(self.delays)} keys")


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
        if key.startswith("nodelay:"):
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
    run = Run(spoken)
    try:
        run.play()
    except Failure as failure:
        print(f"FAILED: {failure}", flush=True)
        return 1
    finally:
        run.report(os.path.join(os.path.dirname(spoken), "transcript.txt"))
    print("passed", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
