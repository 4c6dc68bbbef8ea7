#!/usr/bin/python3
"""Measures the board's look on a screenshot for the real-window run; standard library only.

  looktool.py lines SHOT.ppm X Y W H [R,G,B]
      -> "between=N rim=M": the narrowest run of black pixels (or of the colour R,G,B) across
         the edges between boxes, and across the board's rim, over a few rows and columns of
         each (0 when there is none)
  looktool.py contrast SHOT.ppm X Y W H DIGITS GIVENS [R,G,B]
      -> "candidate=C placed=P given=G": the lowest WCAG contrast of each kind of text on the
         board against the background it sits on. DIGITS and GIVENS are 81 characters row by
         row (0 for an empty cell, else the digit); empty cells are measured per candidate slot,
         leaving out the pixels of the lines between boxes (black, or R,G,B).
"""
import sys

from xtool import pixel, read_ppm


def luminance(rgb):
    def linear(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = rgb
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b)


def ratio(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def black(rgb):
    return max(rgb) < 40


def near(colour):
    """A test for pixels of colour, give or take the rounding of a screenshot."""
    return lambda rgb: all(abs(a - b) <= 8 for a, b in zip(rgb, colour))


def run(img, x, y, dx, dy, line=black):
    """Pixels of the line's colour through (x, y) along (dx, dy), both ways."""
    width, height, _ = img
    if not line(pixel(img, x, y)):
        return 0
    n = 1
    for sign in (1, -1):
        px, py = x + sign * dx, y + sign * dy
        while 0 <= px < width and 0 <= py < height and line(pixel(img, px, py)):
            n += 1
            px, py = px + sign * dx, py + sign * dy
    return n


def lines(img, left, top, w, h, line=black):
    slot_w, slot_h = w // 27, h // 27
    # Points along each line in the middle of a slot, away from the lines that cross it.
    rows = [top + (3 * k + 1) * slot_h + slot_h // 2 for k in range(0, 9, 2)]
    cols = [left + (3 * k + 1) * slot_w + slot_w // 2 for k in range(0, 9, 2)]
    between = []
    for k in (1, 2):
        between += [run(img, left + k * w // 3, y, 1, 0, line) for y in rows]
        between += [run(img, x, top + k * h // 3, 0, 1, line) for x in cols]
    rim = [run(img, left, y, 1, 0, line) for y in rows]
    rim += [run(img, left + w - 1, y, 1, 0, line) for y in rows]
    rim += [run(img, x, top, 0, 1, line) for x in cols]
    rim += [run(img, x, top + h - 1, 0, 1, line) for x in cols]
    return min(between), min(rim)


def patch_contrast(img, x0, y0, w, h, skip=None):
    """The contrast of the pixel that stands out most against the commonest colour, or None.
    Pixels of the colour skip are left out."""
    counts = {}
    for y in range(y0, y0 + h):
        for x in range(x0, x0 + w):
            rgb = pixel(img, x, y)
            if rgb != skip:
                counts[rgb] = counts.get(rgb, 0) + 1
    background = max(counts, key=counts.get)
    inks = [rgb for rgb in counts if rgb != background]
    return max(ratio(rgb, background) for rgb in inks) if inks else None


def contrast(img, left, top, w, h, digits, givens, box_line=(0, 0, 0)):
    slot_w, slot_h = w // 27, h // 27
    worst = {"candidate": 21.0, "placed": 21.0, "given": 21.0}
    for i in range(81):
        r, c = divmod(i, 9)
        x, y = left + 3 * c * slot_w, top + 3 * r * slot_h
        if digits[i] != "0":
            kind = "given" if givens[i] != "0" else "placed"
            # Inside the cell, clear of its outline and of any line between boxes.
            found = patch_contrast(img, x + 4, y + 4, 3 * slot_w - 8, 3 * slot_h - 8)
            if found is None:
                raise SystemExit(f"no digit in cell {i}")
            worst[kind] = min(worst[kind], found)
            continue
        # A slot's first pixel row and column hold grid lines and outlines, its last the next
        # cell's outline; the lines between boxes and the rim reach further in, but they are in
        # a colour of their own, which no candidate has in any look.
        for k in range(9):
            found = patch_contrast(img, x + (k % 3) * slot_w + 1, y + (k // 3) * slot_h + 1,
                                   slot_w - 2, slot_h - 2, skip=box_line)
            if found is not None:
                worst["candidate"] = min(worst["candidate"], found)
    return worst


def colour(text):
    return tuple(int(v) for v in text.split(","))


def main(argv):
    if len(argv) < 7:
        raise SystemExit(__doc__)
    img = read_ppm(argv[2])
    left, top, w, h = (int(v) for v in argv[3:7])
    if argv[1] == "lines" and len(argv) in (7, 8):
        line = near(colour(argv[7])) if len(argv) == 8 else black
        between, rim = lines(img, left, top, w, h, line)
        print(f"between={between} rim={rim}")
    elif argv[1] == "contrast" and len(argv) in (9, 10):
        box_line = colour(argv[9]) if len(argv) == 10 else (0, 0, 0)
        worst = contrast(img, left, top, w, h, argv[7], argv[8], box_line)
        print(" ".join(f"{kind}={value:.2f}" for kind, value in worst.items()))
    else:
        raise SystemExit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
