#!/usr/bin/python3
"""The teacher's client in the real-window run: reads Cellwick through AT-SPI, as a screen reader
does, and works it with xdotool keys (the window of assistant.py).

  teacher.py check OUT      a wrong digit on a new Medium puzzle, then Check: beside its answer
                            in the panel, the button Why? says where the contradiction lies and
                            then, Ctrl+Shift+K (Board > Why?), the proof, naming the cell and
                            the contradiction, in the panel with no box (why.png)
  teacher.py struck OUT     hints followed on a new Medium puzzle up to a hidden single; in its
                            cell another candidate and the single's own digit struck, then the
                            key W: the strike beside the single is right, by a single, and the
                            struck solution digit a mistake (struck.png)
  teacher.py practice OUT   Board > New puzzle > Practice > X-wing by keys: a puzzle that qqwing
                            says has one solution, started with digits placed, whose next hint is
                            an X-wing; Undo takes nothing back behind the start (practice.png)
  teacher.py steps OUT      on a new Medium puzzle, View > Steps...: the first step revealed is
                            shown in the hint pane and on the board (steps.png), and the hint's
                            second rung names it too

Run by stages-teacher.sh, on the display and the session bus where Cellwick runs with its
accessibility on. Prints what it did and the answers as shown; exits 1 on the first failure.
"""
import re
import sys
import time

import pyatspi

from assistant import USUAL_HINT, Window, wait_for
from clienttool import check, find, outcome, say, xdotool
from hintwalk import is_third_rung, parse_step

CELL_NAME = re.compile(r"[Rr]ow (\d), column (\d)")


def press(box, name, title):
    button = find(box, "push button", name)
    check(button is not None, f"the box {title} has no button {name}: "
          f"{[o.name for o in pyatspi.findAllDescendants(box, lambda o: o.getRoleName() == 'push button')]}")
    button.queryAction().doAction(0)


def new_medium(w):
    before = w.names()
    start = time.time()
    w.keys("ctrl+shift+n")
    box = None
    # A board with changes is asked about first: No throws them away.
    for _ in range(10):
        box = w.dialog("Save")
        if box or w.names() != before:
            break
        time.sleep(0.2)
    if box:
        press(box, "No", "Save")
    w.wait_new_board(before, start)
    return w.puzzle()


def check_why(w):
    givens, solution = new_medium(w)
    board = w.board()
    # The first empty cell that shows a candidate other than its solution's digit.
    cell, digit = next((i, d) for i, c in enumerate(board) if not c.digit
                       for d in sorted(c.cands) if d != int(solution[i]))
    w.to_cell(cell, str(digit))
    wait_for(lambda: w.board()[cell].digit == digit, 20, "the wrong digit is not on the board")
    r, c = divmod(cell, 9)
    claim = f"Row {r + 1}, column {c + 1} cannot be {digit}."
    w.keys("ctrl+k")
    text = w.hint_changed_from(USUAL_HINT)
    say(f"Check: {text!r}")
    # Why? beside the panel, pressed with the pointer: the where-rung comes in the panel.
    button = wait_for(w.why_button, 20, "Check offers no Why? beside the panel")
    place = button.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
    xdotool("mousemove", "--window", w.x_id, "--sync", str(place.x + 10),
            str(place.y + 10), "click", "1")
    where = w.hint_changed_from(text)
    say(f"Why? (where): {where!r}")
    check(where.startswith(claim + " Look at ") or where.startswith(claim + " The puzzle's one"),
          f"the first Why? says {where!r}")
    check(w.why_button() is not None, "no Why? offered for the proof")
    # The proof by Board > Why?'s key.
    w.keys("ctrl+shift+k")
    why = w.hint_changed_from(where)
    say(f"Why? (proof): {why!r}")
    check(why.startswith(claim), f"the proof does not begin with the claim: {why!r}")
    contradiction = ("has no place left in", "has no place left for", "has no digit left",
                     "no short chain from the board")
    check(any(phrase in why for phrase in contradiction), f"the proof names no contradiction: {why!r}")
    check(f"With {digit} there" in why, f"the proof does not start from the digit: {why!r}")
    w.check_panel_shows(why)
    wait_for(lambda: w.why_button() is None, 20, "Why? is still offered after the proof")
    check(not any(w.dialog(title) for title in ("Check", "Why?")), "Check's Why? opened a box")
    names = w.names()
    check(", marked wrong" in names[cell], f"cell {cell} is not marked wrong: {names[cell]!r}")
    time.sleep(0.3)
    w.shot("why")
    w.keys("ctrl+z")
    wait_for(lambda: w.board()[cell].digit == 0, 20, "Undo left the wrong digit")


def third_rung(w):
    wait_for(lambda: w.hint_pane.name == USUAL_HINT, 20,
             f"the hint pane says {w.hint_pane.name!r}, not its usual text")
    w.keys("ctrl+h", "ctrl+h", "ctrl+h")
    return wait_for(lambda: w.hint_pane.name if is_third_rung(w.hint_pane.name) else None, 20,
                    f"no third rung; the hint pane says {w.hint_pane.name!r}")


def carry_out(w, actions, text):
    for kind, i, d in actions:
        w.to_cell(i, str(d) if kind == "place" else f"ctrl+{d}")

    def shown():
        now = w.board()
        return all((now[i].digit == d) if kind == "place" else (d not in now[i].cands)
                   for kind, i, d in actions) and w.hint_pane.name == USUAL_HINT

    wait_for(shown, 20, f"{text!r} is not on the board")


def why_struck(w):
    givens, solution = new_medium(w)
    for step in range(80):
        text = third_rung(w)
        actions = parse_step(text)
        if text.startswith("Hidden single") and len(w.board()[actions[0][1]].cands) >= 2:
            break
        carry_out(w, actions, text)
    else:
        check(False, "80 steps and no hidden single in a cell of two candidates or more")
    _, cell, digit = actions[0]
    say(f"after {step} steps: {text!r}")
    other = min(d for d in w.board()[cell].cands if d != digit)
    w.to_cell(cell, f"ctrl+{other}", f"ctrl+{digit}")
    wait_for(lambda: not {other, digit} & w.board()[cell].cands, 20, "the strikes are not shown")
    w.keys("w")
    answer = wait_for(lambda: w.hint_pane.name if "struck" in w.hint_pane.name else None, 20,
                      f"Why struck? said nothing; the hint pane says {w.hint_pane.name!r}")
    say(f"Why struck? in row {cell // 9 + 1}, column {cell % 9 + 1}: {answer!r}")
    # One line a candidate, in digit order: the strike beside the single, the single's digit.
    lines = dict(re.findall(r"(\d) (is struck rightly\. .*?\.|belongs here\. .*?\.)(?= \d |$)",
                            answer))
    check(lines.get(str(other), "").startswith("is struck rightly. A ")
          and " single " in lines[str(other)],
          f"the strike of {other} beside the single is not called right by a single: {answer!r}")
    check(lines.get(str(digit)) == "belongs here. Striking it was a mistake.",
          f"the struck solution digit {digit} is not called a mistake: {answer!r}")
    time.sleep(0.3)
    w.shot("struck")
    w.keys("ctrl+z", "ctrl+z")
    wait_for(lambda: {other, digit} <= w.board()[cell].cands, 20, "Undo left the strikes")


def practice(w):
    before = w.names()
    # Board > New puzzle > Practice: the Board menu, its second item, the submenu's P.
    w.keys("alt+b")
    wait_for(lambda: w.cellwick_windows() >= 2, 20, "the Board menu did not open")
    w.keys("Down", "Right")
    wait_for(lambda: w.cellwick_windows() >= 3, 20, "the New puzzle submenu did not open")
    w.keys("p")
    wait_for(lambda: w.cellwick_windows() >= 4, 20, "the Practice submenu did not open")
    # X-wing is the seventh technique from Medium up: Pointing, Claiming, the pairs, the triples.
    start = time.time()
    w.keys(*["Down"] * 6, "Return")
    box = None
    for _ in range(10):
        box = w.dialog("Save")
        if box or w.names() != before:
            break
        time.sleep(0.2)
    if box:
        press(box, "No", "Save")
    wait_for(lambda: w.names() != before and w.mode_pane.name == "Playing - 0:00", 60,
             f"no practice puzzle in play; the mode pane says {w.mode_pane.name!r}")
    took = time.time() - start
    board = w.board()
    placed = sum(c.digit != 0 and not c.given for c in board)
    givens, solution = w.puzzle()
    say(f"practice X-wing: {givens}, one solution (qqwing), {placed} digits placed before the "
        f"X-wing, {took:.2f} s from the key")
    check(placed > 0, "the practice puzzle starts with no step made")
    for i, cell in enumerate(board):
        check(not cell.digit or cell.digit == int(solution[i]),
              f"cell {i} holds {cell.digit}, qqwing's solution {solution[i]}")
    # The practice's own line is in the pane; read before the key, since the hint may come at
    # once.
    wait_for(lambda: w.hint_pane.name.startswith("A puzzle to practise X-wing."), 20,
             f"the hint pane says {w.hint_pane.name!r}, not the practice's line")
    practising = w.hint_pane.name
    w.keys("ctrl+h")
    where = w.hint_changed_from(practising)
    w.keys("ctrl+h")
    technique = w.hint_changed_from(where)
    say(f"its hint: {where!r} / {technique!r}")
    check(re.match(r"X-wing (of \ds )?in ", technique) is not None,
          f"the practice puzzle's next step is {technique!r}")
    time.sleep(0.3)
    w.shot("practice")
    # Undo has nothing behind the start.
    names = w.names()
    w.keys("ctrl+z")
    time.sleep(0.5)
    check([c.digit for c in w.board()] == [c.digit for c in board], "Undo went behind the start")


def steps(w):
    # A new puzzle, with no hint asked: what the board shows of the step comes from Steps.
    new_medium(w)
    wait_for(lambda: w.hint_pane.name == USUAL_HINT, 20,
             f"the hint pane says {w.hint_pane.name!r}, not its usual text")
    w.keys("alt+v")
    wait_for(lambda: w.cellwick_windows() >= 2, 20, "the View menu did not open")
    w.keys("s")
    dialog = wait_for(lambda: w.dialog("Steps"), 20, "no window Steps")
    button = wait_for(lambda: find(dialog, "push button", "Next step"), 20, "no button Next step")
    wait_for(lambda: button.getState().contains(pyatspi.STATE_ENABLED), 60,
             "the steps were not found")
    button.queryAction().doAction(0)
    item = wait_for(lambda: find(dialog, "list item"), 20, "no step revealed")
    check(item.name.startswith("1. "), f"the first step is {item.name!r}")
    line = item.name[3:]
    say(f"Steps: the first step revealed: {item.name!r}")
    wait_for(lambda: w.hint_pane.name == line, 20,
             f"the chosen step is not in the hint pane: {w.hint_pane.name!r}")
    # Its place is tinted on the board as a hint's first rungs tint it (no cell's name says a
    # tint of place; the pane does): the screenshot shows it.
    time.sleep(0.3)
    w.shot("steps")
    close_button = find(dialog, "push button", "Close")
    check(close_button is not None, "the window Steps has no Close")
    close_button.queryAction().doAction(0)
    wait_for(lambda: not w.dialog("Steps") or
             not w.dialog("Steps").getState().contains(pyatspi.STATE_VISIBLE), 20,
             "the window Steps stayed open")
    # The hint names the same step: where, then the technique and place, as the list does.
    shown = w.hint_pane.name
    w.keys("ctrl+h")
    where = w.hint_changed_from(shown)
    w.keys("ctrl+h")
    hint = w.hint_changed_from(where)
    say(f"the hint then: {where!r} / {hint!r}")
    check(hint == line, f"the first step {line!r}, the hint's second rung {hint!r}")


def main():
    parts = {"check": check_why, "struck": why_struck, "practice": practice, "steps": steps}
    if len(sys.argv) != 3 or sys.argv[1] not in parts:
        print(__doc__)
        return 2
    return outcome(lambda: parts[sys.argv[1]](Window(sys.argv[2])))


if __name__ == "__main__":
    sys.exit(main())
