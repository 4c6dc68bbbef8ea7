"""The board as the screen-reader runs expect it: a model of their own, written from the rules the
keys follow, that says what each cell is called and what each key should make a reader hear.
Shared by a11y.py (an AT-SPI client) and orca.py (Orca itself); assistant.py takes its peers."""

# The published puzzle of the real-window run, and its one solution.
PUZZLE = "530070000600195000098000060800060003400803001700020006060000280000419005000080079"
SOLUTION = "534678912672195348198342567859761423426853791713924856961537284287419635345286179"

MODE_WORDS = {"setup": "Setup", "play": "Playing", "paused": "Paused", "complete": "Complete"}


def peers(i):
    r, c = divmod(i, 9)
    box = (r // 3, c // 3)
    return [j for j in range(81) if j != i and (j // 9 == r or j % 9 == c or
                                                (j // 27, j % 9 // 3) == box)]


def duration(seconds):
    minutes, seconds = divmod(seconds, 60)
    text = "1 second" if seconds == 1 else f"{seconds} seconds"
    if minutes:
        text = ("1 minute" if minutes == 1 else f"{minutes} minutes") + " " + text
    return text


def walk(move, visit):
    """Visits every cell once, row by row from the top left: move(key) takes the cursor there
    with Ctrl+Home, then Right, Down and Home, and visit(i) follows each arrival."""
    move("ctrl+Home")
    for i in range(81):
        visit(i)
        if i == 80:
            break
        if i % 9 == 8:
            move("Down")
            move("Home")
        else:
            move("Right")


# The colours' names by number, as the keys P and K take them.
COLOURS = {1: "green", 2: "blue", 3: "orange", 4: "grey", 5: "pink", 6: "yellow"}


class Model:
    """Digits, givens, candidates, mode and cursor, changed by the same rules the keys follow.
    Each key method changes the model and returns what a reader should hear ("" for a move,
    whose focus speaks the new cell)."""

    def __init__(self):
        self.digits = [0] * 81
        self.given = [False] * 81
        self.cands = [set(range(1, 10)) for _ in range(81)]
        self.mode = "setup"
        self.cursor = 0
        # What the board marks in a cell's name, before its candidates (", marked wrong"), as
        # the runs learn it from Check or a hint; the next change of the board drops it.
        self.marks = {}
        self.colours = [0] * 81                     # the cells' colours, 0 for none
        self.cand_colours = [{} for _ in range(81)]  # candidate -> colour

    def copy(self):
        other = Model()
        other.digits = list(self.digits)
        other.given = list(self.given)
        other.cands = [set(s) for s in self.cands]
        other.mode = self.mode
        other.cursor = self.cursor
        other.marks = dict(self.marks)
        other.colours = list(self.colours)
        other.cand_colours = [dict(c) for c in self.cand_colours]
        return other

    def name(self, i):
        r, c = divmod(i, 9)
        head = f"Row {r + 1}, column {c + 1}"
        if self.mode == "paused":
            return head + ", hidden"
        d = self.digits[i]
        marks = self.marks.get(i, "")
        colour = f", coloured {COLOURS[self.colours[i]]}" if self.colours[i] else ""
        if d:
            return f"{head}, {d}" + (", given" if self.given[i] else "") + marks + colour
        digits = " ".join(str(n) for n in sorted(self.cands[i]))
        if self.mode == "setup":
            # The digits a given may still be, as the eye sees them under the pointer.
            return (head + ", empty" + marks +
                    (", allows " + digits if digits else ", allows no digit") + colour)
        if self.mode != "play":
            return head + ", empty" + marks + colour
        # The marks, dead ends among them, before the candidates; the colours after them.
        marks += self.dead_ends(i)
        if not self.cands[i]:
            return head + ", empty" + marks + ", no candidates" + colour
        coloured = "".join(f", {n} coloured {COLOURS[self.cand_colours[i][n]]}"
                           for n in sorted(self.cands[i]) if self.cand_colours[i].get(n))
        return head + ", empty" + marks + ", candidates " + digits + colour + coloured

    def dead_ends(self, i):
        """The digits without a place left in the cell's row, column and box, as its name ends
        with them while dead ends are marked (they are, at first)."""
        r, c = divmod(i, 9)
        b = 3 * (r // 3) + c // 3
        units = (("row", r, [9 * r + k for k in range(9)]),
                 ("column", c, [9 * k + c for k in range(9)]),
                 ("box", b, [9 * (3 * (b // 3) + k // 3) + 3 * (b % 3) + k % 3 for k in range(9)]))
        said = ""
        for kind, n, cells in units:
            found = set()
            for j in cells:
                found |= {self.digits[j]} if self.digits[j] else self.cands[j]
            missing = [str(d) for d in range(1, 10) if d not in found]
            if missing:
                digits = missing[0] if len(missing) == 1 else \
                    ", ".join(missing[:-1]) + " and " + missing[-1]
                said += f", no place left for {digits} in {kind} {n + 1}"
        return said

    def names(self):
        return [self.name(i) for i in range(81)]

    def can_place(self, i, d):
        return all(self.digits[j] != d for j in peers(i) + [i])

    def recompute(self):
        for i in range(81):
            self.cands[i] = {d for d in range(1, 10) if self.can_place(i, d)}

    def why_not(self, i, d):
        r, c = divmod(i, 9)
        if self.digits[i] == d:
            return f"{d} is already here"
        for j in peers(i):
            if self.digits[j] == d and j // 9 == r:
                return f"{d} is already in this row"
        for j in peers(i):
            if self.digits[j] == d and j % 9 == c:
                return f"{d} is already in this column"
        if any(self.digits[j] == d for j in peers(i)):
            return f"{d} is already in this box"
        return f"{d} is struck here"

    def refused_by_mode(self):
        if self.mode == "paused":
            return "Unchanged, paused, press F5 to play on"
        return "Unchanged, the puzzle is complete"

    def move(self, key):
        """Moves the cursor; returns what is said beside the new cell's focus: "Edge of the
        board" for an arrow the edge stops."""
        r, c = divmod(self.cursor, 9)
        before = self.cursor
        if key == "Left":
            c = max(c - 1, 0)
        elif key == "Right":
            c = min(c + 1, 8)
        elif key == "Up":
            r = max(r - 1, 0)
        elif key == "Down":
            r = min(r + 1, 8)
        elif key == "Home":
            c = 0
        elif key == "End":
            c = 8
        elif key == "ctrl+Home":
            r, c = 0, 0
        elif key == "ctrl+End":
            r, c = 8, 8
        else:
            raise ValueError(key)
        self.cursor = 9 * r + c
        if self.cursor == before and key in ("Left", "Right", "Up", "Down"):
            return "Edge of the board"
        return ""

    def go(self, row, column):
        """G, row, column (1-9): the cursor there; the cell is said by the board itself when the
        cursor was there already."""
        before = self.cursor
        self.cursor = 9 * (row - 1) + column - 1
        return self.name(self.cursor) if self.cursor == before else ""

    def type_digit(self, d):
        i = self.cursor
        if self.mode in ("paused", "complete"):
            return self.refused_by_mode()
        if self.mode == "setup":
            if d not in self.cands[i]:
                return "Unchanged, " + self.why_not(i, d)
            self.digits[i], self.given[i] = d, True
            self.recompute()
            self.marks = {}
            return self.name(i)
        if self.digits[i]:
            return "Unchanged, " + ("givens stay in play" if self.given[i]
                                    else "the cell holds a digit")
        if d not in self.cands[i]:
            return "Unchanged, " + self.why_not(i, d)
        self.digits[i] = d
        for j in peers(i) + [i]:
            self.cands[j].discard(d)
        self.marks = {}
        said = self.name(i)
        if all(self.digits):
            self.mode = "complete"
            said += ". Complete"
        return said

    def strike(self, d):
        i = self.cursor
        if self.mode == "setup":
            return "Unchanged, candidates are struck in play"
        if self.mode != "play":
            return self.refused_by_mode()
        if self.digits[i]:
            return "Unchanged, the cell holds a digit"
        if d in self.cands[i]:
            self.cands[i].discard(d)
        elif self.can_place(i, d):
            self.cands[i].add(d)
        else:
            return "Unchanged, " + self.why_not(i, d)
        self.marks = {}
        return self.name(i)

    def colour_cell(self, colour):
        """P and a colour: the cursor cell takes it, or loses it when it has it."""
        i = self.cursor
        if self.mode not in ("setup", "play"):
            return self.refused_by_mode()
        self.colours[i] = 0 if self.colours[i] == colour else colour
        return self.name(i)

    def colour_candidate(self, d, colour):
        """K, a candidate and a colour: that candidate of the cursor cell, in play, while shown."""
        i = self.cursor
        if self.mode == "setup":
            return "Unchanged, candidates are coloured in play"
        if self.mode != "play":
            return self.refused_by_mode()
        if self.digits[i]:
            return "Unchanged, the cell holds a digit"
        if d not in self.cands[i]:
            return "Unchanged, " + self.why_not(i, d)
        if self.cand_colours[i].get(d) == colour:
            del self.cand_colours[i][d]
        else:
            self.cand_colours[i][d] = colour
        return self.name(i)

    def delete(self):
        i = self.cursor
        d = self.digits[i]
        if self.mode not in ("setup", "play"):
            return self.refused_by_mode()
        if not d:
            return "Unchanged, the cell is empty"
        if self.mode == "setup":
            self.digits[i], self.given[i] = 0, False
            self.recompute()
        elif self.given[i]:
            return "Unchanged, givens stay in play"
        else:
            self.digits[i] = 0
            for j in peers(i) + [i]:
                if self.can_place(j, d):
                    self.cands[j].add(d)
        self.marks = {}
        return self.name(i)

    def unit(self, kind):
        if self.mode == "paused":
            return "Hidden while paused"
        r, c = divmod(self.cursor, 9)
        if kind == "r":
            head, cells = f"Row {r + 1}", [9 * r + k for k in range(9)]
        elif kind == "c":
            head, cells = f"Column {c + 1}", [9 * k + c for k in range(9)]
        else:
            b = 3 * (r // 3) + c // 3
            head = f"Box {b + 1}"
            cells = [9 * (3 * (b // 3) + k // 3) + 3 * (b % 3) + k % 3 for k in range(9)]

        def said(j):
            if not self.digits[j]:
                return "empty"
            if self.given[j]:
                return f"{self.digits[j]} given"
            if ", marked wrong" in self.marks.get(j, ""):
                return f"{self.digits[j]} marked wrong"
            return str(self.digits[j])
        return head + ". " + ", ".join(said(j) for j in cells)

    def count(self, d):
        if self.mode == "paused":
            return "Hidden while paused"
        n = self.digits.count(d)
        if n == 0:
            return f"{d} is not placed yet"
        return f"{d} is placed once" if n == 1 else f"{d} is placed {n} times"

    def set_mode(self, mode):
        """A mode command (Setup, Play, Pause); what readers hear of it."""
        if mode == self.mode:
            return ""
        if self.mode == "setup" and mode == "play":
            self.recompute()
        self.mode = mode
        self.marks = {}
        return MODE_WORDS[mode]
