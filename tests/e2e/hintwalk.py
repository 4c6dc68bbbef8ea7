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
# Cells as a result names them, a run of one row or one column at a time: "row 1, column 2",
# "row 1, columns 7, 8 and 9", "rows 2 and 5, column 3".
CELLS = re.compile(r"rows? ([\d, and]+), columns? ([\d, and]+)")
# The chain in the forum's notation, as a chain's third rung ends with it after its sentence:
# "... The chain is (9)r1c9=r5c9-r5c3=r7c3.", "... The loop is (3=5)r1c1-...-r1c1.".
NOTATION = re.compile(r" The (?:chain|loop) is ([0-9()rc=\-,; ]+)\.$")
# What a step that rests on the puzzle having one solution says last.
UNIQUE = " This rests on the puzzle having exactly one solution."


def is_third_rung(text):
    """Whether a hint's text is its third rung: the second rung ("Hidden single in box 5.") is
    one sentence, the third goes on after it ("Hidden single in box 5. 7 goes in row 5, column
    4."). A text as Orca says it, without its last full stop, is told the same way."""
    return ". " in text


def heading_of(text):
    """The second rung a third rung goes on from: "Hidden single in box 5."."""
    return text.split(". ", 1)[0] + "."


def technique_of(text):
    """The technique's name a rung begins with: "Hidden single", "X-chain"."""
    return re.split(r" (?:in|with the|from|through) ", text, maxsplit=1)[0]


def is_chain(text):
    return NOTATION.search(text) is not None


def cells_of(text):
    """The cells a result names, runs of cells joined by ", " and " and ", as (row, column)."""
    cells = []
    for item in re.split(r"(?:, | and )(?=rows? )", text):
        match = CELLS.fullmatch(item)
        check(match is not None, f"no cells in {item!r} of {text!r}")
        for r in re.findall(r"\d", match.group(1)):
            for c in re.findall(r"\d", match.group(2)):
                cells.append((r, c))
    return cells


# Where a chain's sentence comes to its result: "... so at least one of the two is true and 9
# is struck from row 1, column 8.", "... so 5 goes in row 1, column 1.".
CHAIN_RESULT = re.compile(r"\b(?:so|and) ((?:\d(?:, | and ))*\d (?:is|are) struck from .*|"
                          r"\d goes in .*)$")
# A chain's notation as its third rung ends with it, of any kind.
ANY_NOTATION = re.compile(r" The (?:chain|loop|net) is .*$| The chains are .*$")


def parse_step(text):
    """The actions of a third rung: ("place", cell, digit) or ("strike", cell, digit). Its
    result follows the heading, a sentence for each set of digits struck from the same cells:
    "Naked pair in row 1. 4 is struck from row 1, column 9. 7 is struck from row 1, columns 1
    and 2."; a chain's comes at the end of the sentence that says why it holds, before the
    notation."""
    check(is_third_rung(text) and text.endswith("."), f"not a step: {text!r}")
    if text.endswith(UNIQUE):
        text = text[:-len(UNIQUE)]
    result = text.split(". ", 1)[1]
    if ANY_NOTATION.search(result):
        result = ANY_NOTATION.sub("", result)
        match = CHAIN_RESULT.search(result)
        check(match is not None, f"no result in the chain {text!r}")
        result = match.group(1)
    result = result[:-1]
    match = PLACE.fullmatch(result)
    if match:
        d, r, c = (int(g) for g in match.groups())
        return [("place", 9 * (r - 1) + c - 1, d)]
    actions = []
    for clause in result.split(". "):
        match = STRIKE.fullmatch(clause)
        check(match is not None, f"no result in {text!r} ({clause!r})")
        digits = [int(d) for d in re.findall(r"\d", match.group(1))]
        for r, c in cells_of(match.group(2)):
            for d in digits:
                actions.append(("strike", 9 * (int(r) - 1) + int(c) - 1, d))
    return actions


def walk_to_chain(third_rung, carry_out, solution, steps=60):
    """Asks for hints until one is a chain: third_rung() presses Hint to the third rung and
    returns its text; carry_out(actions, text) carries a step out by keys and waits until the
    board shows it. Each step must be true for the solution, the chain's too. Returns the
    chain's text and the number of steps before it."""
    for step in range(steps):
        text = third_rung()
        check(not text.startswith("No step found") and not text.startswith("The board has"),
              f"step {step + 1}: {text!r}")
        actions = parse_step(text)
        for kind, i, d in actions:
            if kind == "place":
                check(int(solution[i]) == d, f"{text!r} places {d} in cell {i}")
            else:
                check(int(solution[i]) != d, f"{text!r} strikes the solution's {d}")
        if is_chain(text):
            return text, step
        carry_out(actions, text)
    check(False, f"{steps} hints and no chain")
    return None, steps
