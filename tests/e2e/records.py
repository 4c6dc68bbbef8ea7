#!/usr/bin/python3
"""The records of games for the real-window runs: a history of games written into the records
database Cellwick made, and the figures Statistics must show for a database, worked out here
apart from the program from the rows themselves.

  records.py seed DB     writes eight weeks of games ending yesterday into DB (made by Cellwick:
                         the program's own schema), for the chart and the tables to show
  records.py show DB     prints the figures of DB as Statistics should show them

The history is the same on every run (a fixed seed); its days are counted back from the local
day of the run, so the chart's last 90 days hold all of it.
"""
import random
import sqlite3
import sys
import time

# The levels in the order Statistics lists them.
LEVELS = ["Easy", "Medium", "Hard", "Fiendish", "Diabolical", "Beyond"]
# A puzzle of Debian's qqwing (the real-window runs' own); the figures do not depend on it.
PUZZLE = "530070000600195000098000060800060003400803001700020006060000280000419005000080079"
DAYS_SHOWN = 90  # the days the chart and its table cover, ending today
LAST_GAMES = 100  # the games the list of the last games shows


def clock(ms):
    """A playing time as the clock shows it: 7:42, 1:02:03; a dash for none."""
    if ms is None:
        return "\u2013"
    s = ms // 1000
    if s >= 3600:
        return f"{s // 3600}:{s // 60 % 60:02d}:{s % 60:02d}"
    return f"{s // 60}:{s % 60:02d}"


def said(ms):
    """The same as a screen reader is given it: 7 minutes 42 seconds, 1 minute 1 second, 5
    seconds; "none" for none."""
    if ms is None:
        return "none"
    s = ms // 1000
    seconds = "1 second" if s % 60 == 1 else f"{s % 60} seconds"
    if s < 60:
        return seconds
    return ("1 minute" if s // 60 == 1 else f"{s // 60} minutes") + " " + seconds


def local_day(ended_at, offset):
    return (ended_at + offset) // 86400


def seed(path):
    """Eight weeks of games, one to four a day on most days: times that fall as the player learns,
    some games with help, some given up, and Today's puzzle now and then."""
    rng = random.Random(30)
    now = int(time.time())
    rows = []
    for days_ago in range(56, 0, -1):
        if rng.random() < 0.15:
            continue  # a day without a game: the streaks break there
        for level, minutes in (("Easy", 5), ("Medium", 9), ("Hard", 16), ("Fiendish", 28)):
            if rng.random() < 0.45:
                continue
            learnt = 1 - 0.4 * (56 - days_ago) / 56
            ms = int(minutes * 60000 * learnt * rng.uniform(0.75, 1.3))
            outcome = rng.choice(["solved-without-help"] * 3 + ["solved", "gave-up"])
            hints = [rng.randint(1, 3), rng.randint(0, 2), 0] if outcome == "solved" else [0, 0, 0]
            ended_at = now - days_ago * 86400 + rng.randint(-3000, 3000)
            offset = time.localtime(ended_at).tm_gmtoff
            day = local_day(ended_at, offset)
            daily = (time.strftime("%Y-%m-%d", time.gmtime(day * 86400))
                     if level == "Medium" and rng.random() < 0.5 else None)
            rows.append((PUZZLE, level, None, ended_at, offset, ms, *hints, rng.randint(0, 1),
                         rng.randint(0, 6), outcome, daily))
    db = sqlite3.connect(path, timeout=10)
    with db:
        db.executemany(
            "INSERT INTO games (puzzle, level, rating, ended_at, utc_offset, time_ms, hints_place,"
            " hints_technique, hints_step, checks, undos, outcome, daily)"
            " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", rows)
    db.close()
    return len(rows)


def games(path):
    """Every game, oldest first, as dictionaries."""
    db = sqlite3.connect(path, timeout=10)
    db.row_factory = sqlite3.Row
    rows = [dict(r) for r in db.execute(
        "SELECT id, level, ended_at, utc_offset, time_ms, hints_place, hints_technique,"
        " hints_step, checks, outcome FROM games ORDER BY ended_at, id")]
    db.close()
    return rows


def solved(game):
    return game["outcome"] != "gave-up"


def level_rank(level):
    return (LEVELS.index(level), "") if level in LEVELS else (len(LEVELS), level)


def figures(path):
    """What Statistics shows for the database at path, as of the local day now: the number of
    games and the rows of its three tables, each time in milliseconds (None for none; clock and
    said give its texts), the rest as shown."""
    rows = games(path)
    today = local_day(int(time.time()), time.localtime().tm_gmtoff)
    levels = sorted({g["level"] for g in rows} or LEVELS, key=level_rank)
    by_level = []
    for level in levels:
        played = [g for g in rows if g["level"] == level]
        won = [g for g in played if solved(g)]
        times = sorted(g["time_ms"] for g in won)
        best = median = last = None
        if times:
            n = len(times)
            middle = times[n // 2] if n % 2 else (times[n // 2 - 1] + times[n // 2]) // 2
            best, median, last = times[0], middle, won[-1]["time_ms"]
        by_level.append([level, str(len(played)), str(len(won)),
                         str(sum(g["outcome"] == "solved-without-help" for g in won)),
                         best, median, last])
    # The chart's table: a column per level with a solved game in the days shown, a row per day
    # with one, newest first; each the day's best time of the level.
    shown = [g for g in rows if solved(g) and
             today - DAYS_SHOWN < local_day(g["ended_at"], g["utc_offset"]) <= today]
    chart_levels = sorted({g["level"] for g in shown}, key=level_rank)
    best_of = {}
    for g in shown:
        key = (local_day(g["ended_at"], g["utc_offset"]), g["level"])
        best_of[key] = min(best_of.get(key, g["time_ms"]), g["time_ms"])
    days = sorted({day for day, _ in best_of}, reverse=True)
    by_day = [[time.strftime("%Y-%m-%d", time.gmtime(day * 86400))] +
              [best_of.get((day, level)) for level in chart_levels] for day in days]
    last_games = []
    for g in reversed(rows[-LAST_GAMES:]):
        hints = g["hints_place"] + g["hints_technique"] + g["hints_step"]
        help_used = []
        if hints:
            help_used.append("1 hint" if hints == 1 else f"{hints} hints")
        if g["checks"]:
            help_used.append("1 Check" if g["checks"] == 1 else f"{g['checks']} Checks")
        result = {"gave-up": "Gave up", "solved": "Solved",
                  "solved-without-help": "Solved without help"}[g["outcome"]]
        last_games.append([g["level"], g["time_ms"], result,
                           ", ".join(help_used) or "none"])
    return {"played": len(rows), "levels": by_level, "chart_levels": chart_levels,
            "days": by_day, "last": last_games}


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "seed":
        print(f"records: {seed(sys.argv[2])} games written to {sys.argv[2]}")
        return 0
    if len(sys.argv) == 3 and sys.argv[1] == "show":
        for key, value in figures(sys.argv[2]).items():
            if isinstance(value, list):
                value = [[clock(c) if c is None or isinstance(c, int) else c for c in row]
                         for row in value] if value and isinstance(value[0], list) else value
            print(key, value)
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main())
