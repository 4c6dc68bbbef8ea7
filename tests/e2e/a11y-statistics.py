#!/usr/bin/python3
"""The screen-reader run's client for Board > Statistics: reads the dialog through AT-SPI, as a
screen reader does, and holds every figure to what the records database says.

  a11y-statistics.py DB    (run by a11y.sh, on the display and session bus where Cellwick runs,
                            DB being the records database that Cellwick keeps)

Chooses Board > Statistics... through AT-SPI actions, finds the dialog, and checks: the summary
names the number of games; each of the three tables (the figures by level, the chart's best times
by day, the last games) offers the table interface with a header over every column, and each of
its cells, found by row and column, is a table cell whose name is the figure the database gives
(records.py works them out apart from the program), a time said in words as "7 minutes 42
seconds" (a reader would speak the colon of "7:42") and no time as "none"; the chart is named and
described; the tabs are chosen by their actions. Then it closes the dialog and ends Cellwick with
Board > Exit. Prints what it heard; exits 1 on the first failure, with the reason.
"""
import os
import sys

import pyatspi

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from clienttool import check, find, find_app, outcome, say, wait_for  # noqa: E402
from records import figures, said  # noqa: E402

DB = sys.argv[1] if len(sys.argv) > 1 else ""


def spoken(cell):
    """A cell of records.figures as a screen reader should be given it."""
    return said(cell) if cell is None or isinstance(cell, int) else cell


class Run:
    def choose(self, *path):
        """Menu items chosen by their actions alone, as voice control does."""
        for depth, name in enumerate(path):
            def item():
                return pyatspi.findDescendant(self.app, lambda o: (
                    o.name == name and o.getRoleName().endswith("menu item") and
                    o.getState().contains(pyatspi.STATE_SHOWING)))

            found = wait_for(item, 20, f"no menu item {name!r} showing")
            action = found.queryAction()
            names = [action.getName(k) for k in range(action.nActions)]
            wanted = "Press" if depth == len(path) - 1 else "ShowMenu"
            check(wanted in names, f"menu item {name!r} offers {names}, not {wanted}")
            check(action.doAction(names.index(wanted)), f"{name!r} would not {wanted}")

    def window(self, name):
        for k in range(self.app.childCount):
            window = self.app.getChildAtIndex(k)
            if window is not None and window.name == name:
                return window
        return None

    def table(self, name, headers, rows):
        """The table of this name: its headers, and every cell by row and column."""
        found = wait_for(lambda: find(self.dialog, "table", name), 20, f"no table {name!r}")
        check("Table" in pyatspi.listInterfaces(found), f"the table {name!r} has no table interface")
        table = found.queryTable()
        heard = [table.getColumnHeader(c).name if table.getColumnHeader(c) else None
                 for c in range(table.nColumns)]
        check(heard == headers, f"{name!r}: headers {heard}, expected {headers}")
        check(table.nRows == len(rows), f"{name!r}: {table.nRows} rows, the records hold {len(rows)}")
        for r, row in enumerate(rows):
            cells = [table.getAccessibleAt(r, c) for c in range(table.nColumns)]
            check(all(cell is not None and cell.getRoleName() == "table cell" for cell in cells),
                  f"{name!r}: row {r} is not all table cells")
            names = [cell.name for cell in cells]
            expected = [spoken(c) for c in row]
            check(names == expected, f"{name!r}, row {r}: {names}, expected {expected}")
            check(not any(":" in n for n in names[1:] if n), f"{name!r}, row {r}: a colon in {names}")
        say(f"heard: table {name!r}, {table.nRows} rows under {heard}; row 1 {names_of(table, 0)}")

    def tab(self, name, shows):
        """Chooses the tab of this name by its action; then the object named shows, no page tab,
        is showing."""
        tab = wait_for(lambda: find(self.dialog, "page tab", name), 20, f"no tab {name!r}")
        action = tab.queryAction()
        check(action.nActions > 0 and action.doAction(0), f"the tab {name!r} would not act")
        wait_for(lambda: pyatspi.findDescendant(self.dialog, lambda o: (
            o.name == shows and o.getRoleName() != "page tab" and
            o.getState().contains(pyatspi.STATE_SHOWING))), 20,
            f"the tab {name!r} shows no {shows!r}")

    def play(self):
        self.app = wait_for(lambda: find_app("Cellwick"), 30, "no application Cellwick on the bus")
        wait_for(lambda: self.window("Cellwick"), 30, "no main window")
        # After the splash: a menu chosen while the splash is up would open over it.
        wait_for(lambda: self.window("About Cellwick") is None, 30, "the splash stays")
        expected = figures(DB)
        self.choose("Board", "Statistics...")
        self.dialog = wait_for(lambda: self.window("Statistics"), 20, "no dialog Statistics")
        def summary_read():
            # "Reading the records..." until the records' thread has answered.
            label = find(self.dialog, "label")
            return label if label is not None and "games played" in label.name else None

        summary = wait_for(summary_read, 20, "no summary of the games")
        check(summary.name.startswith(f"{expected['played']} games played. Streak of days") and
              ":" not in summary.name,
              f"summary {summary.name!r}, the records hold {expected['played']} games")
        say(f"heard: dialog 'Statistics', label {summary.name!r}")

        self.tab("Levels", "Figures by level")
        self.table("Figures by level",
                   ["Level", "Played", "Solved", "Without help", "Best", "Median", "Last"],
                   expected["levels"])
        self.tab("Solve times", "Chart of solve times")
        chart = pyatspi.findDescendant(self.dialog, lambda o: o.name == "Chart of solve times")
        check(chart is not None, "no object named 'Chart of solve times'")
        check(chart.description == "The best time of each day per level. The table below "
              "holds the same figures.", f"the chart says {chart.description!r}")
        check(chart.getState().contains(pyatspi.STATE_FOCUSABLE), "the chart cannot be focused")
        say(f"heard: {chart.getRoleName()} {chart.name!r} {chart.description!r}")
        self.table("Best solve times by day", ["Day"] + expected["chart_levels"], expected["days"])
        self.tab("Last games", "Last games")
        last = expected["last"]
        games = wait_for(lambda: find(self.dialog, "table", "Last games"), 20, "no table of games")
        table = games.queryTable()
        heard = [table.getColumnHeader(c).name for c in range(table.nColumns)]
        check(heard == ["Ended", "Level", "Time", "Result", "Help used"], f"headers {heard}")
        check(table.nRows == len(last), f"last games: {table.nRows} rows, expected {len(last)}")
        for r, row in enumerate(last):
            names = [table.getAccessibleAt(r, c).name for c in range(1, table.nColumns)]
            check(names == [spoken(c) for c in row], f"last games, row {r}: {names}, expected "
                  f"{[spoken(c) for c in row]}")
        say(f"heard: table 'Last games', {table.nRows} rows; row 1 {names_of(table, 0)}")

        close = find(self.dialog, "push button", "Close")
        check(close is not None and close.queryAction().doAction(0), "no Close button that acts")
        wait_for(lambda: self.window("Statistics") is None or
                 not self.window("Statistics").getState().contains(pyatspi.STATE_SHOWING),
                 20, "the dialog stayed open")
        self.choose("Board", "Exit")
        wait_for(lambda: find_app("Cellwick") is None, 20, "Cellwick is still running after Exit")
        say("heard: Statistics closed, Cellwick gone")


def names_of(table, r):
    return [table.getAccessibleAt(r, c).name for c in range(table.nColumns)]


def main():
    return outcome(lambda: Run().play())


if __name__ == "__main__":
    sys.exit(main())
