#!/usr/bin/python3
"""Screen analysis and window requests for the real-window run; standard library only.

  xtool.py board SHOT.ppm [dark]        -> "LEFT TOP WIDTH HEIGHT" of the board in the picture (of
                                           the dark board with "dark")
  xtool.py shade SHOT.ppm               -> "light", "dark", "both" or "none": which boards the
                                           picture shows, by the tints of their corner boxes
  xtool.py count SHOT.ppm X Y W H KIND  -> number of pixels of KIND (black, ink, cursor) in the
                                           rectangle
  xtool.py cells SHOT.ppm X Y SW SH KIND -> the 81 cells' counts of KIND, row by row, for the board
                                           at X,Y with slots SW x SH (outlines left out)
  xtool.py toolbar SHOT.ppm BOARD_TOP   -> centre x of each toolbar button, left to right
  xtool.py close WINDOW_ID              -> asks the window to close, as its close box would
  xtool.py slots SHOT.ppm X Y SW SH     -> the 729 candidate slots' ink counts, row by row, each
                                           taken 3 pixels inside its slot (the cursor frame and
                                           the lines stay out): what the board shows, cell by cell
  xtool.py sud FILE MODE PUZZLE BOARD [STRIKES]
                                        -> checks a saved puzzle file against the expected board;
                                           with STRIKES ("ROW,COL,DIGIT;..." or "-" for none)
                                           every empty cell's candidates too: those its row,
                                           column and box allow, less the strikes
  xtool.py field FILE SECTION KEY       -> the value of KEY in [SECTION] of a saved puzzle file
  xtool.py solve PUZZLE                 -> the solution and the number of solutions (0, 1 or 2+)
  xtool.py strike PUZZLE                -> "ROW COLUMN DIGIT" of a candidate to strike by hand
                                           once the puzzle's naked singles are placed
  xtool.py pencilmarks PUZZLE ROW COLUMN DIGIT
                                        -> the pencil-mark grid of that position, the candidate
                                           struck
  xtool.py gridcells FILE               -> the 81 cells of the pencil-mark grid in FILE
"""
import ctypes
import re
import sys

CYAN = (204, 255, 255)
DARK_TINT = (18, 52, 60)  # the dark look's corner boxes
WHITE = (255, 255, 255)
CURSOR = (0, 0, 160)  # the keyboard cursor's frame


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    fields = []
    pos = 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos) + 1
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    if fields[0] != b"P6" or int(fields[3]) != 255:
        raise SystemExit(f"{path}: not an 8-bit binary PPM")
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[pos + 1:pos + 1 + 3 * width * height]


def pixel(img, x, y):
    width, _, px = img
    i = 3 * (y * width + x)
    return px[i], px[i + 1], px[i + 2]


def board(img, tint=CYAN):
    """The board is the only large area in the tint of its corner boxes: take the bounding box of
    long horizontal runs of that tint, then snap it to the 27-slot grid that the layout keeps."""
    width, height, _ = img
    min_x = min_y = 10 ** 9
    max_x = max_y = -1
    for y in range(height):
        run = 0
        for x in range(width + 1):
            if x < width and pixel(img, x, y) == tint:
                run += 1
                continue
            if run >= 20:
                min_x, max_x = min(min_x, x - run), max(max_x, x - 1)
                min_y, max_y = min(min_y, y), max(max_y, y)
            run = 0
    if max_x < 0:
        raise SystemExit("no board found in the picture")
    # The 2-pixel cell outlines eat about one pixel at each outer edge of the tinted area.
    left, top = min_x - 1, min_y - 1
    slot_w = round((max_x - min_x + 3) / 27)
    slot_h = round((max_y - min_y + 3) / 27)
    return left, top, 27 * slot_w, 27 * slot_h


def has_run(img, rgb, length=20):
    """Whether the picture holds a row of length pixels of colour rgb; quick, for polling."""
    _, _, data = img
    needle = bytes(rgb) * length
    pos = data.find(needle)
    while pos >= 0:
        if pos % 3 == 0:
            return True
        pos = data.find(needle, pos + 1)
    return False


def shade(img):
    light, dark = has_run(img, CYAN), has_run(img, DARK_TINT)
    return "both" if light and dark else "light" if light else "dark" if dark else "none"


def count(img, x0, y0, w, h, kind):
    n = 0
    for y in range(y0, y0 + h):
        for x in range(x0, x0 + w):
            r, g, b = pixel(img, x, y)
            if kind == "black" and r < 40 and g < 40 and b < 40:
                n += 1
            elif kind == "ink" and (r, g, b) not in (CYAN, WHITE):
                n += 1
            elif kind == "cursor" and (r, g, b) == CURSOR:
                n += 1
    return n


def cells(img, left, top, slot_w, slot_h, kind):
    """One count per cell, each taken 3 pixels inside the cell so that the outlines stay out."""
    return [count(img, left + 3 * c * slot_w + 3, top + 3 * r * slot_h + 3,
                  3 * slot_w - 6, 3 * slot_h - 6, kind)
            for r in range(9) for c in range(9)]


def slots(img, left, top, slot_w, slot_h):
    return [count(img, left + x * slot_w + 3, top + y * slot_h + 3, slot_w - 6, slot_h - 6, "ink")
            for y in range(27) for x in range(27)]


def toolbar(img, board_top):
    """Button centres from the caption line. Above the board's top margin each button shows its
    caption over a nearly even face; a column crossing a caption has strong contrast within the
    caption band, while frame edges, a checked button's darker face and the face's gradient are
    each even down the band. Contrasting columns form one group per caption (greyed ones too)."""
    width, _, _ = img
    rows = range(max(0, board_top - 31), board_top - 15)

    def contrast(x):
        greys = [sum(pixel(img, x, y)) // 3 for y in rows]
        return max(greys) - min(greys)

    inked = [contrast(x) > 30 for x in range(width)]
    groups, start, gap, last = [], None, 0, 0
    for x, ink in enumerate(inked + [False] * 5):
        if ink:
            if start is None:
                start = x
            gap, last = 0, x
        elif start is not None:
            gap += 1
            if gap > 4:
                groups.append((start, last))
                start = None
    return [(a + b) // 2 for a, b in groups if b - a >= 12]


def close(window):
    """Sends WM_DELETE_WINDOW; with no window manager this is what a close box would do."""
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.c_void_p]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                    ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                    ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5),
                    ("pad", ctypes.c_long * 24)]

    display = x11.XOpenDisplay(None)
    if not display:
        raise SystemExit("cannot open the display")
    event = ClientMessage()
    event.type = 33  # ClientMessage
    event.window = window
    event.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
    event.format = 32
    event.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    event.data[1] = 0  # CurrentTime
    if not x11.XSendEvent(display, window, 0, 0, ctypes.byref(event)):
        raise SystemExit("XSendEvent failed")
    x11.XFlush(display)
    x11.XCloseDisplay(display)


def solve(puzzle):
    """Backtracking count of solutions, stopping at two: enough to prove a puzzle unique."""
    grid = [int(ch) for ch in puzzle]
    found = []

    def fits(i, d):
        r, c = divmod(i, 9)
        br, bc = r - r % 3, c - c % 3
        return all(grid[9 * r + k] != d and grid[9 * k + c] != d and
                   grid[9 * (br + k // 3) + bc + k % 3] != d for k in range(9))

    def search():
        try:
            i = grid.index(0)
        except ValueError:
            found.append("".join(map(str, grid)))
            return
        for d in range(1, 10):
            if len(found) >= 2:
                return
            if fits(i, d):
                grid[i] = d
                search()
                grid[i] = 0

    search()
    return (found[0] if found else "-"), min(len(found), 2)


def read_sud(path):
    """The sections of a saved puzzle file in file order, and whether every line ends in CR LF."""
    sections, order, current = {}, [], None
    with open(path, "rb") as f:
        raw = f.read()
    lines = raw.split(b"\n")
    crlf = raw.endswith(b"\n") and all(line.endswith(b"\r") for line in lines[:-1])
    for line in lines:
        line = line.decode("ascii").strip()
        if line.startswith("[") and line.endswith("]"):
            current = line[1:-1]
            order.append(current)
            sections[current] = {}
        elif "=" in line and current is not None:
            key, value = line.split("=", 1)
            sections[current][key] = value
    return sections, order, crlf


def allowed(board_digits, r, k):
    """The digits that no other cell of the cell's row, column and box holds."""
    taken = set()
    for n in range(81):
        rr, kk = divmod(n, 9)
        if (rr, kk) != (r, k) and (rr == r or kk == k or (rr // 3, kk // 3) == (r // 3, k // 3)):
            taken.add(board_digits[n])
    return {str(d) for d in range(1, 10)} - taken


def check_sud(path, mode, givens, board_digits, strikes=None):
    """Prints what differs between a saved puzzle file and the expected mode, givens and digits
    (81-character strings, row by row, 0 for empty), and with strikes the candidates of every
    empty cell; prints nothing when they agree."""
    struck = set()
    if strikes and strikes != "-":
        struck = {tuple(part.split(",")) for part in strikes.split(";")}
    sections, order, crlf = read_sud(path)
    problems = []
    if not crlf:
        problems.append("not every line ends in CR LF")
    if not sections.get("GENERAL", {}).get("TIME", "").isdigit():
        problems.append(f"TIME={sections.get('GENERAL', {}).get('TIME')} is not a count")
    expected_order = ["GENERAL"] + [f"DIGIT({b},{c})" for b in range(9) for c in range(9)]
    if order != expected_order:
        problems.append(f"sections {order[:3]}... are not GENERAL then DIGIT(0,0)..DIGIT(8,8)")
    if sections.get("GENERAL", {}).get("MODE") != str(mode):
        problems.append(f"MODE={sections.get('GENERAL', {}).get('MODE')} expected {mode}")
    for r in range(9):
        for k in range(9):
            name = f"DIGIT({3 * (r // 3) + k // 3},{3 * (r % 3) + k % 3})"
            cell = sections.get(name, {})
            want_digit = board_digits[9 * r + k]
            want_given = "1" if givens[9 * r + k] != "0" else "0"
            if cell.get("SELECTED") != want_digit or cell.get("GIVEN") != want_given:
                problems.append(f"{name} (row {r}, column {k}): SELECTED={cell.get('SELECTED')} "
                                f"GIVEN={cell.get('GIVEN')}, expected {want_digit} and {want_given}")
            visible = cell.get("VISIBLE", "")
            if len(visible) != 9 or set(visible) - {"0", "1"}:
                problems.append(f"{name}: VISIBLE={visible!r}")
            elif strikes is not None and want_digit == "0":
                want = "".join("1" if str(d) in allowed(board_digits, r, k)
                               and (str(r), str(k), str(d)) not in struck else "0"
                               for d in range(1, 10))
                if visible != want:
                    problems.append(f"{name} (row {r}, column {k}): VISIBLE={visible}, "
                                    f"expected {want}")
    print("\n".join(problems))


def rule_candidates(puzzle):
    """Each cell's candidates as the rules leave them ('.' or '0' an empty cell), as sets of
    digit characters; a filled cell's set is its digit alone."""
    digits = ["0" if ch in ".0" else ch for ch in puzzle]
    return [{digits[n]} if digits[n] != "0" else allowed(digits, n // 9, n % 9) for n in range(81)]


def with_singles(puzzle):
    """The puzzle with every naked single placed, as a player places them (again and again,
    until none is left): a pencil-mark grid writes an empty cell of one candidate as a digit."""
    digits = ["0" if ch in ".0" else ch for ch in puzzle]
    placed = True
    while placed:
        placed = False
        for n in range(81):
            if digits[n] == "0":
                cands = allowed(digits, n // 9, n % 9)
                if len(cands) == 1:
                    digits[n] = cands.pop()
                    placed = True
    return "".join(digits)


def strike_for(puzzle):
    """A candidate to strike by hand, as "row column digit" (from 0, 0 and 1): in the first empty
    cell that shows three candidates or more, the lowest one that is not its solution."""
    solution, count = solve(puzzle.replace(".", "0"))
    if count != 1:
        raise SystemExit("the puzzle has no single solution")
    puzzle = with_singles(puzzle)
    for n, cands in enumerate(rule_candidates(puzzle)):
        if puzzle[n] in ".0" and len(cands) >= 3:
            d = min(c for c in cands if c != solution[n])
            return f"{n // 9} {n % 9} {d}"
    raise SystemExit("no cell with three candidates")


def pencil_marks(puzzle, row, col, digit):
    """The pencil-mark grid of the puzzle with its naked singles placed and one candidate
    struck, framed as many players frame it (stars at the corners, bars and dashes), each cell
    padded to ten columns."""
    cells = rule_candidates(with_singles(puzzle))
    cells[9 * int(row) + int(col)].discard(str(digit))
    rule = "*" + "+".join(["-" * 32] * 3) + "*"
    lines = [rule]
    for r in range(9):
        if r in (3, 6):
            lines.append("|" + "+".join(["-" * 32] * 3) + "|")
        parts = []
        for b in range(3):
            parts.append(" " + "".join("".join(sorted(cells[9 * r + 3 * b + k])).ljust(10)
                                       for k in range(3)) + " ")
        lines.append("|" + "|".join(parts) + "|")
    lines.append(rule)
    return "\n".join(lines)


def grid_cells(path):
    """The 81 cells of a pencil-mark grid in a file, its groups of digits in reading order."""
    with open(path, encoding="utf-8") as f:
        return re.findall(r"[1-9]+", f.read())


def main(argv):
    if len(argv) < 3:
        raise SystemExit(__doc__)
    cmd = argv[1]
    if cmd == "close":
        close(int(argv[2]))
        return
    if cmd == "sud":
        check_sud(argv[2], argv[3], argv[4], argv[5], argv[6] if len(argv) > 6 else None)
        return
    if cmd == "field":
        print(read_sud(argv[2])[0].get(argv[3], {}).get(argv[4], ""))
        return
    if cmd == "solve":
        print(*solve(argv[2]))
        return
    if cmd == "strike":
        print(strike_for(argv[2]))
        return
    if cmd == "pencilmarks":
        print(pencil_marks(*argv[2:6]))
        return
    if cmd == "gridcells":
        print(*grid_cells(argv[2]))
        return
    img = read_ppm(argv[2])
    if cmd == "board":
        print(*board(img, DARK_TINT if argv[3:] == ["dark"] else CYAN))
    elif cmd == "shade":
        print(shade(img))
    elif cmd == "count":
        x, y, w, h = (int(v) for v in argv[3:7])
        print(count(img, x, y, w, h, argv[7]))
    elif cmd == "cells":
        left, top, slot_w, slot_h = (int(v) for v in argv[3:7])
        print(*cells(img, left, top, slot_w, slot_h, argv[7]))
    elif cmd == "slots":
        left, top, slot_w, slot_h = (int(v) for v in argv[3:7])
        print(*slots(img, left, top, slot_w, slot_h))
    elif cmd == "toolbar":
        print(*toolbar(img, int(argv[3])))
    else:
        raise SystemExit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
