#!/usr/bin/python3
"""The assistant's client in the real-window run: reads Cellwick through AT-SPI, as a screen
reader does, and works it with xdotool keys.

  assistant.py levels OUT   New puzzle at each level, by the Board menu's keys: every puzzle
                            has exactly one solution (qqwing says so, given the puzzle that
                            Copy puzzle puts on the clipboard) and is in play at 0:00
  assistant.py hints OUT    a new Medium puzzle played through by hints alone: Ctrl+H until
                            the third rung, read from the hint pane, carried out by keys; the
                            first step of several cells read whole in the panel; each
                            step true for qqwing's solution, a single whenever the board has
                            one; the end compared with qqwing's solution
  assistant.py check OUT    Check (Ctrl+K) counts a wrong digit and a struck candidate that
                            belongs, marks them, says "No mistakes so far." once both are undone,
                            each answer whole in the panel under the board and no box; a hint
                            on the board with the mistake says so
  assistant.py chain OUT    a puzzle of our generator pasted and played by hints, each step true
                            for qqwing's solution, up to the first chain: its third rung in the
                            hint pane ends with the chain's notation, it and the first step of
                            several cells are read whole in the panel under the board at the
                            window's starting size, its cells' names say their
                            candidates in the chain, and the board shows it (chain.png: pixels
                            of the chain's colour, rings and lines, in the board's area)

Run by stages-assistant.sh, on the display and the session bus where Cellwick runs with its
accessibility on. Screenshots of a hint's third rung, of a Check and of a chain go to OUT
(hint.png, check.png, chain.png: the main window alone). Prints what it did; exits 1 on the first failure.
"""
import collections
import re
import subprocess
import sys
import time

import pyatspi

from boardmodel import peers
from clienttool import check, find, find_app, outcome, say, xdotool
from clienttool import wait_for as wait_every
from hintwalk import (CHAIN_PUZZLE, heading_of, is_third_rung, parse_step, qqwing_solution,
                      technique_of, walk_to_chain)

USUAL_HINT = "Left-click to select, Right-click to toggle"
NAME = re.compile(r"Row (\d), column (\d)[:,] (.*)")


def wait_for(what, seconds, message):
    # The waits follow keys sent in quick runs, a whole puzzle's worth: they look more often.
    return wait_every(what, seconds, message, every=0.05)


def run(*args, text_in=None):
    return subprocess.run(args, input=text_in, capture_output=True, text=True,
                          check=True).stdout


def units():
    rows = [[9 * r + c for c in range(9)] for r in range(9)]
    columns = [[9 * r + c for r in range(9)] for c in range(9)]
    boxes = [[9 * (3 * (b // 3) + k // 3) + 3 * (b % 3) + k % 3 for k in range(9)]
             for b in range(9)]
    return rows + columns + boxes


class Cell:
    """What a cell's name says: its digit and whether it is a given, or its candidates."""

    def __init__(self, name):
        match = NAME.fullmatch(name)
        check(match is not None, f"a cell named {name!r}")
        self.name = name
        rest = match.group(3)
        self.digit = int(rest[0]) if rest[0].isdigit() else 0
        self.given = self.digit != 0 and rest[1:].startswith(", given")
        found = re.search(r"candidates ([\d ]+)", rest)
        self.cands = {int(d) for d in found.group(1).split()} if found else set()


class Window:
    def __init__(self, out):
        self.out = out
        self.app = wait_for(lambda: find_app("Cellwick"), 30,
                            "no application named Cellwick on the accessibility bus")

        # The board is the window's one table, of 81 cells; the splash screen comes first.
        def main_window():
            for i in range(self.app.childCount):
                window = self.app.getChildAtIndex(i)
                table = find(window, "table")
                if table is not None and table.childCount == 81:
                    return window
            return None

        self.window = wait_for(main_window, 30, "no window with a board of 81 cells")
        self.table = find(self.window, "table")
        bar = find(self.window, "status bar")
        check(bar is not None and bar.childCount == 2, "no status bar with two panes")
        self.mode_pane, self.hint_pane = bar.getChildAtIndex(0), bar.getChildAtIndex(1)
        self.cells = [self.table.getChildAtIndex(i) for i in range(81)]
        self.x_id = wait_for(lambda: run("xdotool", "search", "--onlyvisible", "--name",
                                         "^(.+ - )?Cellwick$").split()[0], 20,
                             "no X window Cellwick")

    # ---- reading ----

    def board(self):
        return [Cell(cell.name) for cell in self.cells]

    def names(self):
        return [cell.name for cell in self.cells]

    def dialog(self, title):
        for k in range(self.app.childCount):
            window = self.app.getChildAtIndex(k)
            if window is not None and window.name == title and window != self.window:
                return window
        return None

    def clipboard(self):
        return run("xclip", "-selection", "clipboard", "-o").strip()

    # ---- keys ----

    def focus(self):
        xdotool("windowfocus", "--sync", self.x_id)

    def keys(self, *keys):
        self.focus()
        xdotool("key", "--delay", "15", *keys)

    def to_cell(self, i, *then):
        r, c = divmod(i, 9)
        self.keys("ctrl+Home", *(["Right"] * c), *(["Down"] * r), *then)

    def cellwick_windows(self):
        count = 0
        for wid in run("xdotool", "search", "--onlyvisible", "--name", "").split():
            name = subprocess.run(["xdotool", "getwindowname", wid], capture_output=True,
                                  text=True).stdout.strip()
            count += re.fullmatch(r"(.+ - )?Cellwick", name) is not None
        return count

    def new_puzzle(self, key):
        """Board > New puzzle > the level of mnemonic key, by keys; returns the seconds it took
        from the key to the new board in play, as the reader hears it."""
        before = self.names()
        self.keys("alt+b")
        wait_for(lambda: self.cellwick_windows() >= 2, 20, "the Board menu did not open")
        # New puzzle is the second item; Right opens its submenu.
        self.keys("Down", "Right")
        wait_for(lambda: self.cellwick_windows() >= 3, 20, "the New puzzle submenu did not open")
        start = time.time()
        self.keys(key)
        return self.wait_new_board(before, start)

    def wait_new_board(self, before, start):
        wait_for(lambda: self.names() != before and self.mode_pane.name == "Playing - 0:00", 60,
                 f"no new board in play at 0:00; the mode pane says {self.mode_pane.name!r}")
        took = time.time() - start
        board = self.board()
        for i, cell in enumerate(board):
            check(cell.given == (cell.digit != 0), f"cell {i}: {cell.name!r} in a new puzzle")
            check(cell.digit or cell.cands, f"cell {i} shows no candidates: {cell.name!r}")
        check(self.window.description == "Playing",
              f"the window is described as {self.window.description!r}")
        return took

    def puzzle(self):
        """The givens through Copy puzzle, checked against the board, and qqwing's solution."""
        self.keys("ctrl+c")
        board = self.board()
        givens = "".join(str(c.digit) if c.given else "." for c in board)
        wait_for(lambda: self.clipboard() == givens, 20,
                 f"the clipboard holds {self.clipboard()!r}, the board {givens!r}")
        answer = run("qqwing", "--solve", "--count-solutions", "--one-line", text_in=givens + "\n")
        lines = answer.split("\n")
        check("The solution to the puzzle is unique." in answer,
              f"qqwing on {givens}: {answer!r}")
        solution = lines[0].strip()
        check(re.fullmatch(r"[1-9]{81}", solution) is not None, f"qqwing solved {solution!r}")
        return givens, solution

    def shot(self, name):
        geometry = dict(line.split("=") for line in
                        run("xdotool", "getwindowgeometry", "--shell", self.x_id).split())
        frame = f"{self.out}/{name}-screen.ppm"
        run("import", "-window", "root", "-depth", "8", f"ppm:{frame}")
        run("convert", frame, "-crop",
            f"{geometry['WIDTH']}x{geometry['HEIGHT']}+{geometry['X']}+{geometry['Y']}",
            "+repage", f"{self.out}/{name}.png")
        run("rm", "-f", frame)
        say(f"screenshot {self.out}/{name}.png")

    # ---- the hint pane ----

    def hint_changed_from(self, text):
        return wait_for(lambda: self.hint_pane.name if self.hint_pane.name != text else None, 20,
                        f"the hint pane still says {text!r}")

    def why_button(self):
        """Check's Why? beside the hint panel, while it is shown; None otherwise."""
        return pyatspi.findDescendant(
            self.window, lambda o: o.getRoleName() == "push button" and o.name == "Why?" and
            o.getState().contains(pyatspi.STATE_SHOWING))

    def panels(self):
        """The labels of the window outside its status bar: the hint panel under the board."""
        return pyatspi.findAllDescendants(
            self.window, lambda o: o.getRoleName() == "label" and
            o.parent is not None and o.parent.getRoleName() != "status bar")

    def check_panel_shows(self, text):
        """The hint panel under the board shows the text whole: its name is the text, and on
        the screen its lines of ink end above the panel's bottom edge, so none is cut and the
        eye reads it all with no pointer on it and no tool tip. Returns the panel's extents and
        its lines of text as painted."""
        flat = " ".join(text.split())
        panel = wait_for(lambda: next((o for o in self.panels() if " ".join(o.name.split()) ==
                                       flat), None), 20,
                         f"no panel says {text!r}; labels {[o.name for o in self.panels()]}")
        # Qt's bridge gives the places right but adds the window's own place to the sizes: the
        # panel's part of the window runs from its place to 10 pixels before the right edge and
        # to 5 pixels above the status bar.
        place = panel.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
        bar = self.hint_pane.parent.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
        time.sleep(0.3)
        self.shot("panel")
        window_width = int(run("identify", "-format", "%w", f"{self.out}/panel.png"))
        # Check's Why?, where it is offered, stands 5 pixels to the right of the panel.
        why = self.why_button()
        right = (why.queryComponent().getExtents(pyatspi.WINDOW_COORDS).x - 5 if why else
                 window_width - 10)
        box = Box(place.x, place.y, right - place.x, bar.y - 5 - place.y)
        check(box.width > 0 and box.height > 0, f"the panel with {text!r} has no area")
        rows = ink_rows(f"{self.out}/panel.png", f"{box.width}x{box.height}+{box.x}+{box.y}")
        lines = sum(1 for y in range(box.height) if rows[y] and (y == 0 or not rows[y - 1]))
        check(lines >= 1, f"the panel with {text!r} shows no text")
        check(not any(rows[-2:]), f"the text {text!r} runs into the panel's bottom edge: cut")
        return box, lines


# ---- the three parts ----


def levels(w):
    times = []
    for level, key in (("Easy", "e"), ("Medium", "m"), ("Hard", "h"), ("Fiendish", "f"),
                       ("Diabolical", "d")):
        took = w.new_puzzle(key)
        givens, _ = w.puzzle()
        count = sum(ch != "." for ch in givens)
        say(f"{level}: {givens}, {count} givens, one solution, in play at 0:00 "
            f"({took:.2f} s from the key as the reader heard it)")
        times.append(took)


def plain(name):
    """A cell's name without the marks of a hint: its place, its step and its chain."""
    name = re.sub(r", in the hint(?: for \d(?:(?:, | and )\d)*)?", "", name)
    return re.sub(r", [\d, and]+ in the chain", "", name.replace(", where the hint looks", ""))


def singles(board):
    """Whether the board shows a naked or a hidden single."""
    empty = [i for i, c in enumerate(board) if not c.digit]
    if any(len(board[i].cands) == 1 for i in empty):
        return True
    for unit in units():
        for d in range(1, 10):
            if any(board[i].digit == d for i in unit):
                continue
            if sum(d in board[i].cands for i in unit if not board[i].digit) == 1:
                return True
    return False


def hints(w):
    w.new_puzzle("m")
    givens, solution = w.puzzle()
    say(f"Medium puzzle {givens}, qqwing's solution {solution}")
    steps = placements = strikes = 0
    techniques = {}
    shot_strike = False
    several_shown = False
    while True:
        if w.dialog("Done"):
            break
        wait_for(lambda: w.hint_pane.name == USUAL_HINT, 20,
                 f"the hint pane says {w.hint_pane.name!r}, not its usual text")
        board = w.board()
        had_single = singles(board)
        if steps < 3:
            # Rung by rung: where, the technique, the step; a fourth press repeats the third.
            w.keys("ctrl+h")
            where = w.hint_changed_from(USUAL_HINT)
            check(where.startswith("Look at ") and where.endswith("."), f"rung 1: {where!r}")
            w.keys("ctrl+h")
            technique = w.hint_changed_from(where)
            check(not is_third_rung(technique) and technique.endswith("."),
                  f"rung 2: {technique!r}")
            w.keys("ctrl+h")
            text = w.hint_changed_from(technique)
            check(is_third_rung(text) and heading_of(text) == technique,
                  f"rung 3 {text!r} after {technique!r}")
            w.keys("ctrl+h")
            time.sleep(0.3)
            check(w.hint_pane.name == text, f"a fourth press said {w.hint_pane.name!r}")
            say(f"step {steps + 1}: {where!r} / {technique!r} / {text!r}")
            check([plain(n) for n in w.names()] == [plain(c.name) for c in board],
                  "a hint changed the board")
        else:
            w.keys("ctrl+h", "ctrl+h", "ctrl+h")
            text = wait_for(lambda: w.hint_pane.name if is_third_rung(w.hint_pane.name) else None,
                            20, f"no third rung; the hint pane says {w.hint_pane.name!r}")
        check(not text.startswith("The board has a mistake") and
              not text.startswith("No step found"), f"step {steps + 1}: {text!r}")
        technique = technique_of(text)
        techniques[technique] = techniques.get(technique, 0) + 1
        if had_single:
            check(technique in ("Naked single", "Hidden single"),
                  f"step {steps + 1}: the board has a single, the hint offers {text!r}")
        actions = parse_step(text)
        if len({i for _, i, _ in actions}) >= 2 and not several_shown:
            # At the starting size the pane cuts a step of several cells; the panel shows it.
            box, lines = w.check_panel_shows(text)
            several_shown = True
            say(f"step {steps + 1} of {len(actions)} cells read whole in the panel "
                f"{box.width}x{box.height}, {lines} line(s): {text!r}")
        # Every step true for the solution: a placement of its digit, strikes of other digits.
        for kind, i, d in actions:
            if kind == "place":
                check(int(solution[i]) == d, f"{text!r} places {d} where {solution[i]} goes")
            else:
                check(int(solution[i]) != d, f"{text!r} strikes {d}, the solution's digit")
                check(d in board[i].cands, f"{text!r} strikes {d}, not shown in cell {i}")
        if steps == 0 or (not shot_strike and actions[0][0] == "strike"):
            time.sleep(0.3)
            w.shot("hint")
            shot_strike = actions[0][0] == "strike"
        for kind, i, d in actions:
            w.to_cell(i, str(d) if kind == "place" else f"ctrl+{d}")
        # The board shows every action before the next hint is asked for.

        def carried_out():
            now = w.board()
            return all((now[i].digit == d) if kind == "place" else (d not in now[i].cands)
                       for kind, i, d in actions) and (w.dialog("Done") or
                                                       w.hint_pane.name == USUAL_HINT)

        wait_for(carried_out, 20, f"step {steps + 1} ({text!r}) is not on the board")
        steps += 1
        placements += sum(kind == "place" for kind, _, _ in actions)
        strikes += sum(kind == "strike" for kind, _, _ in actions)
        check(steps < 500, "500 hints and no end")
    box = w.dialog("Done")
    ok = find(box, "push button", "OK")
    check(ok is not None, "the Done box has no OK button")
    ok.queryAction().doAction(0)
    wait_for(lambda: not w.dialog("Done"), 20, "the Done box stayed open")
    final = "".join(str(c.digit) for c in w.board())
    check(final == solution, f"the board ended as {final}, qqwing says {solution}")
    check(w.mode_pane.name == "Complete", f"the mode pane says {w.mode_pane.name!r}")
    say(f"solved by {steps} hints ({placements} placements, {strikes} strikes): "
        f"{', '.join(f'{k} {n}' for k, n in sorted(techniques.items()))}; the board is "
        "qqwing's solution")


def check_answer(w, expected, why=False):
    """Check's answer in the hint panel whole and in the hint pane on one line, and no box; a
    mistake is offered Why? by a button beside the panel, nothing else is."""
    w.keys("ctrl+k")
    line = expected.replace("\n", " ")
    wait_for(lambda: w.hint_pane.name == line, 20,
             f"the hint pane says {w.hint_pane.name!r}, not Check's {line!r}")
    if why:
        wait_for(w.why_button, 20, "no button Why? beside the panel")
    else:
        time.sleep(0.3)
        check(w.why_button() is None, "Why? is offered with nothing to explain")
    w.check_panel_shows(expected)
    time.sleep(0.3)
    check(not any(w.dialog(title) for title in ("Check", "Why?")), "Check opened a box")


def cell_name(i):
    return f"row {i // 9 + 1}, column {i % 9 + 1}"


def check_mistakes(w):
    before = w.names()
    start = time.time()
    # Ctrl+Shift+N: the level chosen last, Medium.
    w.keys("ctrl+shift+n")
    w.wait_new_board(before, start)
    givens, solution = w.puzzle()
    # A wrong digit that leaves no dead end, so that the screenshot shows Check's marks alone.
    wrong = digit = None
    for i, cell in enumerate(w.board()):
        for d in sorted(cell.cands) if not cell.digit else []:
            if d == int(solution[i]):
                continue
            before = w.names()
            w.to_cell(i, str(d))
            wait_for(lambda: w.board()[i].digit == d, 20, "the wrong digit is not on the board")
            if not any("no place left" in n or "no candidates" in n for n in w.names()):
                wrong, digit = i, d
                break
            w.keys("ctrl+z")
            wait_for(lambda: w.names() == before, 20, "Undo did not take the digit back")
        if wrong is not None:
            break
    check(wrong is not None, "every wrong digit makes a dead end")
    w.keys("ctrl+h")
    text = w.hint_changed_from(USUAL_HINT)
    check(text == "The board has a mistake. Check, Ctrl+K, shows where.", f"hint: {text!r}")
    say(f"hint with a wrong digit at cell {wrong}: {text!r}")
    board = w.board()
    struck = next(i for i, c in enumerate(board) if not c.digit and i not in peers(wrong) and
                  int(solution[i]) in c.cands)
    w.to_cell(struck, f"ctrl+{solution[struck]}")
    wait_for(lambda: int(solution[struck]) not in w.board()[struck].cands, 20,
             "the struck candidate is still shown")
    # The cursor away from both, onto a given.
    w.to_cell(next(i for i, c in enumerate(board) if c.given and i not in (wrong, struck)))

    # Check names each cell, in reading order, and its digit.
    said = {wrong: f"The {digit} in {cell_name(wrong)} is wrong.",
            struck: f"In {cell_name(struck)} the struck {solution[struck]} belongs."}
    check_answer(w, " ".join(said[i] for i in sorted(said)), why=True)
    names = w.names()
    check(", marked wrong" in names[wrong], f"cell {wrong}: {names[wrong]!r}")
    belongs = f", the struck {solution[struck]} belongs here"
    check(belongs in names[struck], f"cell {struck}: {names[struck]!r}")
    check(sum(", marked wrong" in n or "belongs here" in n for n in names) == 2,
          "more cells marked")
    time.sleep(0.3)
    w.shot("check")
    say(f"Check: 1 wrong digit (cell {wrong}) and 1 struck candidate (cell {struck}), marked, "
        "in the panel under the board")

    # Both undone: the marks go with the first change, and nothing is wrong any more.
    w.keys("ctrl+z")
    wait_for(lambda: int(solution[struck]) in w.board()[struck].cands, 20, "Undo did nothing")
    check(not any("marked" in n or "belongs here" in n for n in w.names()), "marks after Undo")
    w.keys("ctrl+z")
    wait_for(lambda: w.board()[wrong].digit == 0, 20, "the second Undo did nothing")
    check_answer(w, "No mistakes so far.")
    say("Check after both Undos: 'No mistakes so far.'")


# The chain's colour in the light look (view/BoardStyle.cpp), as its rings and lines paint it.
CHAIN_COLOUR = "#008040"


Box = collections.namedtuple("Box", "x y width height")


def ink_rows(path, geometry):
    """For each row of the image's part WxH+X+Y, whether it holds dark pixels (text)."""
    width, rest = geometry.split("x", 1)
    height = int(rest.split("+", 1)[0])
    dump = run("convert", path, "-crop", geometry, "+repage", "-colorspace", "gray",
               "-threshold", "50%", "-negate", "-depth", "8", "txt:-")
    rows = [False] * height
    for line in dump.splitlines():
        match = re.match(r"(\d+),(\d+):.*gray\((\d+)", line)
        if match and int(match.group(3)) > 127:
            rows[int(match.group(2))] = True
    return rows


def colour_pixels(path, colour, geometry=None):
    """How many pixels of the image (or of its part WxH+X+Y) have exactly the colour."""
    args = ["convert", path]
    if geometry:
        args += ["-crop", geometry, "+repage"]
    histogram = run(*args, "-format", "%c", "histogram:info:-")
    count = 0
    for line in histogram.splitlines():
        match = re.match(r"\s*(\d+):.*(#[0-9A-Fa-f]{6})", line)
        if match and match.group(2).upper() == colour.upper():
            count += int(match.group(1))
    return count


def chain(w):
    # The board the last part left has nothing to save: Paste puzzle asks nothing.
    xclip = subprocess.Popen(["xclip", "-selection", "clipboard", "-quiet", "-i"],
                             stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL, text=True)
    xclip.stdin.write(CHAIN_PUZZLE + "\n")
    xclip.stdin.close()
    try:
        wait_for(lambda: w.clipboard() == CHAIN_PUZZLE, 20, "the clipboard holds no puzzle")
        w.keys("ctrl+v")
        wait_for(lambda: "".join(str(c.digit) if c.digit else "." for c in w.board()) ==
                 CHAIN_PUZZLE, 20, "the pasted puzzle is not on the board")
    finally:
        xclip.terminate()
    solution = qqwing_solution(CHAIN_PUZZLE)
    w.keys("F5")
    wait_for(lambda: w.mode_pane.name == "Playing - 0:00", 20,
             f"not in play: the mode pane says {w.mode_pane.name!r}")

    def third_rung():
        wait_for(lambda: w.hint_pane.name == USUAL_HINT, 20,
                 f"the hint pane says {w.hint_pane.name!r}, not its usual text")
        w.keys("ctrl+h", "ctrl+h", "ctrl+h")
        return wait_for(lambda: w.hint_pane.name if is_third_rung(w.hint_pane.name) else None, 20,
                        f"no third rung; the hint pane says {w.hint_pane.name!r}")

    moves = []

    several = []

    def carry_out(actions, text):
        if len({i for _, i, _ in actions}) >= 2 and not several:
            # At the starting size the pane cuts a step of several cells; the panel shows it.
            box, lines = w.check_panel_shows(text)
            several.append(text)
            say(f"a step of {len(actions)} cells read whole in the panel "
                f"{box.width}x{box.height}, {lines} line(s): {text!r}")
        for kind, i, d in actions:
            w.to_cell(i, str(d) if kind == "place" else f"ctrl+{d}")
            moves.append((kind, i, d))

        def shown():
            now = w.board()
            return all((now[i].digit == d) if kind == "place" else (d not in now[i].cands)
                       for kind, i, d in actions) and w.hint_pane.name == USUAL_HINT

        wait_for(shown, 20, f"{text!r} is not on the board")

    text, steps = walk_to_chain(third_rung, carry_out, solution)
    say(f"after {steps} steps, the chain: {text!r}")
    box, lines = w.check_panel_shows(text)
    check(lines >= 2, f"the chain's text {text!r} on {lines} line: not wrapped")
    say(f"the chain read whole in the panel {box.width}x{box.height}, {lines} lines, the pane "
        f"{w.hint_pane.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).width} wide")
    # What readers get is the pane's text: the step, its sentence and the notation.
    names = w.names()
    ringed = [n for n in names if " in the chain" in n]
    check(len(ringed) >= 4, f"{len(ringed)} cells name candidates in the chain: {ringed}")
    say(f"cells in the chain, e.g. {ringed[0]!r}")
    time.sleep(0.3)
    w.shot("chain")
    # The board's area of the window: the screenshot's own pixels, against the chain's colour.
    board = w.table.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
    on_board = colour_pixels(f"{w.out}/chain.png", CHAIN_COLOUR,
                             f"{board.width}x{board.height}+{board.x}+{board.y}")
    anywhere = colour_pixels(f"{w.out}/chain.png", CHAIN_COLOUR)
    say(f"chain.png: {on_board} pixels of the chain's colour {CHAIN_COLOUR} on the board, "
        f"{anywhere} in the window")
    check(on_board >= 300, f"the board shows {on_board} pixels of the chain's colour")
    check(anywhere == on_board, "the chain's colour outside the board")
    # The next change takes the chain away with the other marks; every move undone, the board
    # is the pasted puzzle again, with nothing to save.
    w.keys("ctrl+z")
    wait_for(lambda: not any(" in the chain" in n for n in w.names()), 20,
             "the chain is still named after a change")
    time.sleep(0.3)
    w.shot("chain-gone")
    gone = colour_pixels(f"{w.out}/chain-gone.png", CHAIN_COLOUR)
    check(gone == 0, f"{gone} pixels of the chain's colour after the change")
    w.keys(*["ctrl+z"] * (len(moves) - 1))
    wait_for(lambda: all(not c.digit or c.given for c in w.board()), 20,
             "Undo left digits placed")
    # A pasted puzzle has never been saved: Same level again asks first, and No leaves a new
    # puzzle with nothing to save, as the parts before left the board.
    before = w.names()
    start = time.time()
    w.keys("ctrl+shift+n")
    box = wait_for(lambda: w.dialog("Save"), 20, "no question before the new puzzle")
    no = find(box, "push button", "No")
    check(no is not None, "the question has no No")
    no.queryAction().doAction(0)
    w.wait_new_board(before, start)


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in ("levels", "hints", "check", "chain"):
        print(__doc__)
        return 2
    part = {"levels": levels, "hints": hints, "check": check_mistakes, "chain": chain}[
        sys.argv[1]]
    return outcome(lambda: part(Window(sys.argv[2])))


if __name__ == "__main__":
    sys.exit(main())
