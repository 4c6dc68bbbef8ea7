// The figures of Board › Statistics, computed from the records of games: per level played,
// solved, solved without help, best, median and last time; the streaks of days with a solved
// puzzle; the solve times of each day for the chart; the best-time message of the Done box; the
// games as CSV. Plain functions over rows: no database, no window.
#pragma once

#include "storage/GameRecord.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct CLevelFigures
{
    std::string strLevel; // the level's key
    int nPlayed = 0;
    int nSolved = 0; // with or without help
    int nSolvedWithoutHelp = 0;
    // Over the solved games, in milliseconds: none before the first.
    std::optional<std::uint32_t> best;
    std::optional<std::uint32_t> median;
    std::optional<std::uint32_t> last; // the time of the solved game that ended last
};

struct CStreaks
{
    // Days in a row with a solved game, up to today; a streak that reached yesterday still
    // counts as current today, until today passes without one.
    int nCurrent = 0;
    int nLongest = 0;
};

struct CStatistics
{
    // The levels of solve/Grade.h in their order, then any other level the games name (one a
    // later Cellwick added), each only when it has a game; every level of Grade.h when none has.
    std::vector<CLevelFigures> levels;
    int nPlayed = 0;
    CStreaks solved; // any solved game
    CStreaks daily;  // the puzzle of the day solved, by the day it was the puzzle of
};

// The statistics of games on the local day nToday (days since 1970-01-01).
CStatistics ComputeStatistics(const std::vector<CGameRecord>& games, std::int64_t nToday);

// The streaks of a set of days (any order, repeats allowed) as of nToday.
CStreaks StreaksOfDays(std::vector<std::int64_t> days, std::int64_t nToday);

// One level's line of the chart: for each day with a solved game of the level, the best time
// of that day.
struct CDayTimes
{
    std::string strLevel;
    std::vector<std::pair<std::int64_t, std::uint32_t>> points; // day, milliseconds; by day
};
// The lines of the days nFirstDay to nLastDay, in the levels' order of ComputeStatistics; a
// level with no solved game in those days has no line.
std::vector<CDayTimes> SolveTimesByDay(const std::vector<CGameRecord>& games,
                                       std::int64_t nFirstDay, std::int64_t nLastDay);

// A playing time as the clock shows it: "7:42", "0:05", "1:02:03" from an hour on; whole
// seconds, the rest dropped.
std::string FormatPlayingTime(std::uint32_t nMs);
// The same as a screen reader says it, which would speak a colon as "colon": "7 minutes 42
// seconds", "5 seconds", "62 minutes 3 seconds".
std::string PlayingTimeSaid(std::uint32_t nMs);

// The Done box's line about the best time when a game of the level strLevel (a key) was solved in
// nMs, and the level's best before was previous (none: the level's first solved game): "A new best
// time for Hard: 7:42, 0:31 faster than before.", "A first best time for Hard: 7:42."; empty when
// it is no new best. Times count in whole seconds, as the clock shows them: a game no whole second
// faster is no new best.
std::string BestTimeText(const std::string& strLevel, std::uint32_t nMs,
                         std::optional<std::uint32_t> previous);
// The same line as a screen reader says it, without a colon: "A new best time for Hard, 7
// minutes 42 seconds, 31 seconds faster than before."; empty when BestTimeText is.
std::string BestTimeSaid(const std::string& strLevel, std::uint32_t nMs,
                         std::optional<std::uint32_t> previous);

// The level's name as the user reads it: LevelName of a level of Grade.h, else the key itself.
std::string LevelNameOfKey(const std::string& strLevel);

// The help a game used, in a few words: "none", "2 hints, 1 Check".
std::string HelpText(const CGameRecord& game);

// What the player is learning: the techniques that hints reached their second rung for, by the
// number of games they did so in, most first (of as many, the one asked most lately first), up to
// nMost of them.
struct CTechniqueAsked
{
    std::string strTechnique; // its key (solve::TechniqueKey)
    int nGames = 0;
};
std::vector<CTechniqueAsked> TechniquesAskedMost(const std::vector<CGameRecord>& games,
                                                 std::size_t nMost);

// Every game as comma-separated values with a header line, oldest first, for a spreadsheet:
// the local end time in ISO 8601 with its offset, the level key, the rating, the time in seconds,
// how it ended, the hints per rung, Checks, undos, the date of the puzzle of the day and the
// puzzle. Lines end with CR LF.
std::string RecordsCsv(const std::vector<CGameRecord>& games);
