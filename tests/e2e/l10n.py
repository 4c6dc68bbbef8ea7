#!/usr/bin/python3
"""The language run's client: reads Cellwick's menus and toolbar through AT-SPI.

  l10n.py SAVE FILE             the menus and buttons of the running Cellwick, as JSON, to FILE
  l10n.py CHECK LANGUAGE FILE   the same, held to the English ones of FILE: no menu title
                                English, and no item or button English but those that are the
                                same word in the language or have no word (a digit)

Run by l10n.sh on the display and session bus where Cellwick runs. Exits 1 with the reason.
"""
import json
import re
import sys

import pyatspi

from clienttool import Failure, wait_for

# Items whose word is the same in English and the language.
# Orange: the colour, in the Colour submenu, is Orange in German and French too. BUG+1, Sue de
# Coq and ALS-XZ, in the Practice submenu: techniques named as players everywhere name them;
# French players keep Death blossom's English name too.
TECHNIQUE_NAMES = {"BUG+1", "Sue de Coq", "ALS-XZ"}
SAME_WORD = {"de": {"Pause", "Orange"} | TECHNIQUE_NAMES,
             "fr": {"Pause", "Orange", "Death blossom"} | TECHNIQUE_NAMES}


def children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def main_window():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in children(desktop):
        if app is None or app.name != "Cellwick":
            continue
        for window in children(app):
            if window.name == "Cellwick" and pyatspi.findDescendant(
                    window, lambda o: o.getRoleName() == "menu bar"):
                return window
    return None


def read_menu(menu):
    """A menu's items, top to bottom: the names, a submenu as [title, items]."""
    items = []
    for item in children(menu):
        role = item.getRoleName()
        if role == "separator":
            continue
        popup = [c for c in children(item) if c.getRoleName() in ("menu", "popup menu")]
        if role == "menu" or popup:
            items.append([item.name, read_menu(popup[0] if popup else item)])
        else:
            items.append(item.name)
    return items


def read_window(window):
    bar = pyatspi.findDescendant(window, lambda o: o.getRoleName() == "menu bar")
    menus = read_menu(bar)
    buttons = sorted(o.name for o in pyatspi.findAllDescendants(
        window, lambda o: o.getRoleName() in ("push button", "check box") and o.name))
    return {"menus": menus, "buttons": buttons}


def has_words(text):
    """Whether a text has a word to translate (a digit's item, "1", has none)."""
    return re.search(r"[^\W\d_]", text) is not None


def compare(language, got, english):
    same = SAME_WORD[language]
    problems = []

    def walk(items, english_items, where):
        if len(items) != len(english_items):
            problems.append(f"{where}: {len(items)} items, in English {len(english_items)}")
            return
        for item, english_item in zip(items, english_items):
            if isinstance(english_item, list):
                title, english_title = item[0], english_item[0]
                if not title or title == english_title:
                    problems.append(f"{where}: the menu title {title!r} is English")
                walk(item[1], english_item[1], f"{where} › {title}")
            elif not item or (item == english_item and item not in same and has_words(item)):
                problems.append(f"{where}: the item {item!r} is English")

    titles = [menu[0] for menu in got["menus"]]
    walk(got["menus"], english["menus"], "the menu bar")
    for button in got["buttons"]:
        if button in english["buttons"] and button not in same:
            problems.append(f"the toolbar button {button!r} is English")
    return titles, problems


def main(argv):
    window = wait_for(main_window, 30, "no window Cellwick with a menu bar on the bus")
    got = read_window(window)
    if argv[1] == "SAVE":
        with open(argv[2], "w", encoding="utf-8") as f:
            json.dump(got, f, ensure_ascii=False, indent=1)
        print(f"English: menus {[m[0] for m in got['menus']]}, buttons {got['buttons']}")
        return 0
    language = argv[2]
    with open(argv[3], encoding="utf-8") as f:
        english = json.load(f)
    titles, problems = compare(language, got, english)
    print(f"{language}: menus {titles}, buttons {got['buttons']}")
    for menu in got["menus"]:
        print(f"  {menu[0]}: {menu[1]}")
    for problem in problems:
        print(f"FAIL: {problem}")
    return 1 if problems else 0


if __name__ == "__main__":
    try:
        sys.exit(main(sys.argv))
    except Failure as failure:
        print(f"FAIL: {failure}")
        sys.exit(1)
