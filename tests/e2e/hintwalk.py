"""A walk of hints to a chain, for the real-window clients that read Cellwick (assistant.py and
a11y.py through AT-SPI, orca.py through Orca's speech): the puzzle, reading a third rung's
actions from its text, and the walk itself, which carries each step out by keys until the hint
is a chain."""
import re
import subprocess

from clienttool import check

# A Fiendish puzzle of our generator (seed 101) with one solution; a walk of hints from its
# givens meets an X-chain after a dozen steps (the one the chain pixel tests draw), whose links
# run the length of rows and columns.
CHAIN_PUZZLE = ".87.15...5.1...8..69.....5.2..9.46...6.....4...47.3..2.3.....64..5...2.8...14.37."


def qqwing_solution(puzzle):
    """The one solution of the puzzle, as Debian's qqwing finds it."""
    answer = subprocess.run(["qqwing", "--solve", "--count-solutions", "--one-line"],
                            input=puzzle + "\n", capture_output=True, text=True, check=True).stdout
    check("The solution to the puzzle is unique." in answer, f"qqwing on {puzzle}: {answer!r}")
    solution = answer.split("\n")[0].strip()
    check(re.fullmatch(r"[1-9]{81}", solution) is not None, f"qqwing solved {solution!r}")
    return solution

PLACE = re.compile(r"(\d) goes in row (\d), column (\d)")
STRIKE = re.compile(r"([\d, and]+?) (?:is|are) struck from (.*)")
CELL = re.compile(r"row (\d), column (\d)")
# The chain in the forum's notation, as a third rung ends with it: "The chain is
# (9)r1c9=r5c9-...", or "The loop is ..." of a loop.
NOTATION = re.compile(r"The (?:chain|loop) is ([0-9()rc=\-{}+,\[\] ]+)\.$")
# What a third rung may say after its result.
UNIQUENESS = " This rests on the puzzle having exactly one solution."


def is_third_rung(text):
    """Whether a hint's text is its third rung, the step: "Naked single in box 1. 6 goes in row 1,
    column 1." goes on after the technique's sentence; the first two rungs are one sentence."""
    return ". " in text.rstrip(".")


def is_chain(text):
    return NOTATION.search(text) is not None


def parse_step(text):
    """The actions of a third rung: ("place", cell, digit) or ("strike", cell, digit). A chain's
    sentence and notation after the result are left aside."""
    text = text.split(" The chain is ", 1)[0].replace(UNIQUENESS, "")
    check(is_third_rung(text) and text.endswith("."), f"not a step: {text!r}")
    # The technique and its place are the first sentence; the result's clauses the others.
    result = text.split(". ", 1)[1][:-1]
    match = PLACE.fullmatch(result)
    if match:
        d, r, c = (int(g) for g in match.groups())
        return [("place", 9 * (r - 1) + c - 1, d)]
    actions = []
    for clause in result.split(". "):
        match = STRIKE.fullmatch(clause)
        check(match is not None, f"no result in {text!r} ({clause!r})")
        digits = [int(d) for d in re.findall(r"\d", match.group(1))]
        for r, c in CELL.findall(match.group(2)):
            for d in digits:
                actions.append(("strike", 9 * (int(r) - 1) + int(c) - 1, d))
    return actions


def walk_to_chain(third_rung, carry_out, solution, steps=60):
    """Asks for hints until one is a chain: third_rung() presses Hint to the third rung and
    returns its text; carry_out(actions, text) carries a step out by keys and waits until the
    board shows it. Each step must be true for the solution. Returns the chain's text and the
    number of steps before it."""
    for step in range(steps):
        text = third_rung()
        check(not text.startswith("No step found") and not text.startswith("The board has"),
              f"step {step + 1}: {text!r}")
        if is_chain(text):
            return text, step
        actions = parse_step(text)
        for kind, i, d in actions:
            if kind == "place":
                check(int(solution[i]) == d, f"{text!r} places {d} in cell {i}")
            else:
                check(int(solution[i]) != d, f"{text!r} strikes the solution's {d}")
        carry_out(actions, text)
    check(False, f"{steps} hints and no chain")
    return None, steps
