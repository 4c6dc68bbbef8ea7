#!/usr/bin/python3
"""A screen reader's ear for keys: an AT-SPI client that listens to every key, as Orca does.

  a11y-keys.py listen READY_FILE    (run by a11y-dialogs.sh on its display and session bus)
  a11y-keys.py choose ITEM          chooses Cellwick's menu item ITEM as a reader's user would,
                                    through the item's action, without a key

With such a listener Qt's accessibility bridge holds every key of the program back until the
registry has asked the listener, and sends it on after. The client takes no key for itself,
writes READY_FILE once it listens, and runs until it is ended.
"""
import sys

import pyatspi


def heard(_event):
    return False  # never consumes a key: the program gets it


def listen(ready_file):
    pyatspi.Registry.registerKeystrokeListener(
        heard, kind=(pyatspi.KEY_PRESSED_EVENT, pyatspi.KEY_RELEASED_EVENT),
        mask=pyatspi.allModifiers())
    pyatspi.Registry.registerEventListener(lambda _event: None, "window:activate")
    with open(ready_file, "w", encoding="utf-8") as ready:
        ready.write("listening\n")
    pyatspi.Registry.start()


def choose(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == "Cellwick":
            item = pyatspi.findDescendant(
                app, lambda o: o.getRoleName() == "menu item" and o.name == name)
            if item is not None:
                item.queryAction().doAction(0)
                return 0
    print(f"no menu item {name!r} of Cellwick", file=sys.stderr)
    return 1


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "listen":
        listen(sys.argv[2])
        return 0
    if len(sys.argv) == 3 and sys.argv[1] == "choose":
        return choose(sys.argv[2])
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main())
