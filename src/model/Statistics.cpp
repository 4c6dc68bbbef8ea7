// The statistics of the records: counts and times per level, streaks of days, the chart's
// lines, the best-time message and the CSV export.
#include "model/Statistics.h"

#include "platform/Text.h"
#include "solve/Grade.h"

#include <algorithm>
#include <cstdio>

namespace
{
// The order of a level key: the levels of Grade.h first, in theirs; others after, by name.
int LevelRank(const std::string& strLevel)
{
    // The index of the first matching key is the rank, so the order of the engine's levels is the
    // sort order. A key that matches none gets kLevelCount, one past the last real rank, which
    // LevelNameOfKey relies on to tell an unknown level from a known one.
    for (int n = 0; n < solve::kLevelCount; ++n)
    {
        if (strLevel == solve::LevelKey(static_cast<solve::ELevel>(n)))
        {
            return n;
        }
    }
    return solve::kLevelCount;
}

bool LevelBefore(const std::string& a, const std::string& b)
{
    // Ranks decide first. The names matter only for equal ranks, which keeps two unknown levels,
    // both at kLevelCount, in a fixed order instead of treating them as the same.
    const int nA = LevelRank(a);
    const int nB = LevelRank(b);
    return nA != nB ? nA < nB : a < b;
}

std::string Seconds(std::uint32_t nMs)
{
    char sz[32];
    // Cuts to tenths without rounding: 462950 ms gives 462 and 950 / 100 = 9, so "462.9".
    std::snprintf(sz, sizeof sz, "%u.%u", nMs / 1000, nMs % 1000 / 100);
    return sz;
}

// A CSV field, quoted when it holds a comma, a quote or a line break.
std::string CsvField(const std::string& strValue)
{
    // These are the characters that would break a row into wrong fields or lines; a value without
    // them goes out unchanged.
    if (strValue.find_first_of(",\"\r\n") == std::string::npos)
    {
        return strValue;
    }
    std::string strQuoted = "\"";
    for (const char ch : strValue)
    {
        // A quote inside a quoted field is written twice, so that a reader doesn't take it for the
        // end of the field: a"b becomes "a""b".
        strQuoted += ch == '"' ? "\"\"" : std::string(1, ch);
    }
    return strQuoted + "\"";
}

std::string LocalTimeText(const CGameRecord& game)
{
    // The offset is added before the time is split, so the hours, minutes and seconds below are
    // the player's local ones and match the day from LocalDay.
    const std::int64_t nLocal = game.m_nEndedAt + game.m_nUtcOffset;
    const std::int64_t nDay = game.LocalDay();
    // What is left of the local time after its whole days. It has to lie in 0 to 86399 for the
    // hours to make sense, so LocalDay must count its days from this same shifted time.
    const std::int64_t nSecond = nLocal - nDay * 86400;
    // The sign is printed on its own, so the hours and minutes are taken from the size of the
    // offset: -12600 gives '-' and 12600, written "-03:30". Dividing the negative number would put
    // a minus sign into both parts.
    const int nOffset = game.m_nUtcOffset < 0 ? -game.m_nUtcOffset : game.m_nUtcOffset;
    char sz[64];
    std::snprintf(sz, sizeof sz, "T%02d:%02d:%02d%c%02d:%02d", static_cast<int>(nSecond / 3600),
                  static_cast<int>(nSecond / 60 % 60), static_cast<int>(nSecond % 60),
                  game.m_nUtcOffset < 0 ? '-' : '+', nOffset / 3600, nOffset / 60 % 60);
    return DayText(nDay) + sz;
}

const char* EndText(EGameEnd eEnd)
{
    // These words are the outcome column of the CSV and stay untranslated, so that a spreadsheet
    // reads the same in every language. SolvedWithoutHelp leaves the switch for the last return,
    // which gives the function a value on every path.
    switch (eEnd)
    {
    case EGameEnd::GaveUp:
        return "gave-up";
    case EGameEnd::Solved:
        return "solved";
    case EGameEnd::SolvedWithoutHelp:
        break;
    }
    return "solved-without-help";
}
} // namespace

CStreaks StreaksOfDays(std::vector<std::int64_t> days, std::int64_t nToday)
{
    // The run count below compares neighbours, so the days must be ascending and without repeats.
    // With 5, 6, 6, 7 the second 6 would start a new run and the longest would come out as 2
    // instead of 3.
    std::sort(days.begin(), days.end());
    days.erase(std::unique(days.begin(), days.end()), days.end());
    CStreaks streaks;
    int nRun = 0;
    for (std::size_t k = 0; k < days.size(); ++k)
    {
        // A day right after the one before it lengthens the run; a gap, or the first day, starts
        // again at 1. Days after nToday count towards the longest streak too.
        nRun = k > 0 && days[k] == days[k - 1] + 1 ? nRun + 1 : 1;
        streaks.nLongest = std::max(streaks.nLongest, nRun);
    }
    // The run that ends on the last day is current while that day is today or yesterday. A day
    // after today (a clock set back since) ends no streak.
    if (!days.empty())
    {
        // The first day after today, so last - 1 is the latest day that isn't in the future. When
        // last is begin there is no such day, and nCurrent stays 0.
        const auto last = std::upper_bound(days.begin(), days.end(), nToday);
        if (last != days.begin() && *(last - 1) >= nToday - 1)
        {
            int nCurrent = 1;
            // Walks back from that day while each earlier one is exactly a day before. Days 3, 4,
            // 6, 7, 8, 12 with today 9: last points at 12, 8 is yesterday and so still current,
            // and the walk takes 7 and 6 and stops at 4, giving 3.
            for (auto it = last - 1; it != days.begin() && *(it - 1) == *it - 1; --it)
            {
                ++nCurrent;
            }
            streaks.nCurrent = nCurrent;
        }
    }
    return streaks;
}

CStatistics ComputeStatistics(const std::vector<CGameRecord>& games, std::int64_t nToday)
{
    // What is gathered per level during the pass over the games: the times are kept for the
    // median, and the end and id of the latest solved game for choosing figures.last.
    struct CLevelWork
    {
        CLevelFigures figures;
        std::vector<std::uint32_t> times;
        std::int64_t nLastEnd = 0;
        std::int64_t nLastId = 0;
    };
    std::map<std::string, CLevelWork> work;
    std::vector<std::int64_t> solvedDays;
    std::vector<std::int64_t> dailyDays;
    CStatistics stats;
    for (const CGameRecord& game : games)
    {
        // The entry is made by the level's first game, even one given up, so a level without a
        // solved game is still listed, with its best, median and last left empty.
        CLevelWork& level = work[game.m_strLevel];
        ++level.figures.nPlayed;
        ++stats.nPlayed;
        if (!game.IsSolved())
        {
            continue;
        }
        ++level.figures.nSolved;
        level.figures.nSolvedWithoutHelp += game.m_eEnd == EGameEnd::SolvedWithoutHelp;
        level.times.push_back(game.m_nTimeMs);
        // The latest end wins, and of equal ends the higher id, so the result doesn't depend on
        // the order of games. The test for an empty last comes first because nLastEnd starts at 0,
        // which is no real end to compare with.
        if (!level.figures.last || game.m_nEndedAt > level.nLastEnd ||
            (game.m_nEndedAt == level.nLastEnd && game.m_nId > level.nLastId))
        {
            level.figures.last = game.m_nTimeMs;
            level.nLastEnd = game.m_nEndedAt;
            level.nLastId = game.m_nId;
        }
        solvedDays.push_back(game.LocalDay());
        std::int64_t nDaily = 0;
        // Only a date that parses counts. The day taken is the one the puzzle belongs to, not the
        // one it was solved on, so solving yesterday's puzzle today fills yesterday's place in the
        // daily streak.
        if (!game.m_strDaily.empty() && ParseDayText(game.m_strDaily, &nDaily))
        {
            dailyDays.push_back(nDaily);
        }
    }
    if (work.empty())
    {
        for (int n = 0; n < solve::kLevelCount; ++n)
        {
            // The index alone creates the entry; its zero figures and empty times then pass
            // through the loop below like any other level's.
            work[solve::LevelKey(static_cast<solve::ELevel>(n))];
        }
    }
    for (auto& [strLevel, level] : work)
    {
        level.figures.strLevel = strLevel;
        std::vector<std::uint32_t>& times = level.times;
        if (!times.empty())
        {
            const std::size_t nMiddle = times.size() / 2;
            // Puts the element of rank nMiddle in its place, with none larger before it, which is
            // all the median needs and cheaper than a full sort. Times 300, 100, 400, 200 have
            // nMiddle 2, and times[2] becomes 300.
            std::nth_element(times.begin(), times.begin() + static_cast<std::ptrdiff_t>(nMiddle),
                             times.end());
            std::uint32_t nMedian = times[nMiddle];
            if (times.size() % 2 == 0)
            {
                // The mean of the two middle times; the lower one is the largest below nMiddle.
                const std::uint32_t nLower = *std::max_element(
                    times.begin(), times.begin() + static_cast<std::ptrdiff_t>(nMiddle));
                // The sum is made in 64 bits, as two large 32-bit times could overflow. In the
                // example the lower middle time is 200, so the median is (200 + 300) / 2 = 250.
                nMedian = static_cast<std::uint32_t>((std::uint64_t{nLower} + nMedian) / 2);
            }
            level.figures.median = nMedian;
            level.figures.best = *std::min_element(times.begin(), times.end());
        }
        stats.levels.push_back(level.figures);
    }
    // The map gave the levels in the alphabetical order of their keys; this puts them in order of
    // rank.
    std::sort(stats.levels.begin(), stats.levels.end(),
              [](const CLevelFigures& a, const CLevelFigures& b)
              { return LevelBefore(a.strLevel, b.strLevel); });
    stats.solved = StreaksOfDays(std::move(solvedDays), nToday);
    stats.daily = StreaksOfDays(std::move(dailyDays), nToday);
    return stats;
}

std::vector<CDayTimes> SolveTimesByDay(const std::vector<CGameRecord>& games,
                                       std::int64_t nFirstDay, std::int64_t nLastDay)
{
    std::map<std::string, std::map<std::int64_t, std::uint32_t>> bests;
    for (const CGameRecord& game : games)
    {
        const std::int64_t nDay = game.LocalDay();
        // Both ends of the range are included. Skipping comes before the level's entry is made,
        // which is why a level with nothing solved in these days gets no line.
        if (!game.IsSolved() || nDay < nFirstDay || nDay > nLastDay)
        {
            continue;
        }
        auto& days = bests[game.m_strLevel];
        const auto it = days.find(nDay);
        // Keeps the smallest time of the day, so several games on one day make a single point.
        if (it == days.end() || game.m_nTimeMs < it->second)
        {
            days[nDay] = game.m_nTimeMs;
        }
    }
    std::vector<CDayTimes> lines;
    for (const auto& [strLevel, days] : bests)
    {
        // The inner map is ordered by day, so copying it gives the points in the order the chart
        // line expects.
        lines.push_back({strLevel, {days.begin(), days.end()}});
    }
    std::sort(lines.begin(), lines.end(),
              [](const CDayTimes& a, const CDayTimes& b)
              { return LevelBefore(a.strLevel, b.strLevel); });
    return lines;
}

std::string FormatPlayingTime(std::uint32_t nMs)
{
    const std::uint32_t s = nMs / 1000;
    char sz[32];
    if (s >= 3600)
    {
        std::snprintf(sz, sizeof sz, "%u:%02u:%02u", s / 3600, s / 60 % 60, s % 60);
    }
    else
    {
        // Under an hour the minutes need no remainder by 60. 462950 ms is 462 whole seconds: 7
        // minutes and 42 seconds, "7:42".
        std::snprintf(sz, sizeof sz, "%u:%02u", s / 60, s % 60);
    }
    return sz;
}

std::string PlayingTimeSaid(std::uint32_t nMs)
{
    // The words the board uses when it tells the time (view/BoardDescription.cpp), so that both
    // say it alike and in the same plural forms.
    const int s = static_cast<int>(nMs / 1000);
    const int nMinutes = s / 60;
    const int nSeconds = s % 60;
    // One has its own text, and TrN gets only the other numbers, zero among them.
    const std::string strSeconds =
        nSeconds == 1 ? Tr("Board", "1 second") : TrN("Board", "%n seconds", nullptr, nSeconds);
    // The seconds stand alone below a minute, but from a minute on they are said even when zero:
    // 420000 ms is "7 minutes 0 seconds". Hours are not split off, so 3723 seconds are 62 minutes
    // and 3 seconds.
    if (nMinutes == 0)
    {
        return strSeconds;
    }
    const std::string strMinutes =
        nMinutes == 1 ? Tr("Board", "1 minute") : TrN("Board", "%n minutes", nullptr, nMinutes);
    return FormatText(Tr("Board", "%1 %2"), {strMinutes, strSeconds});
}

std::string LevelNameOfKey(const std::string& strLevel)
{
    const int nRank = LevelRank(strLevel);
    return nRank < solve::kLevelCount ? solve::LevelName(static_cast<solve::ELevel>(nRank))
                                      : strLevel;
}

namespace
{
// The Done box's line about a best time, as shown (bSaid false) or as a screen reader says it.
std::string BestTimeLine(const std::string& strLevel, std::uint32_t nMs,
                         std::optional<std::uint32_t> previous, bool bSaid)
{
    const std::string strName = LevelNameOfKey(strLevel);
    // One formatter for every time in the line, so the shown and the spoken form differ only in
    // wording, never in the decision whether there is a new best.
    const auto time = [bSaid](std::uint32_t n)
    { return bSaid ? PlayingTimeSaid(n) : FormatPlayingTime(n); };
    if (!previous)
    {
        //: %1 is the level ("Hard"), %2 the time ("7:42"): the level's first solved puzzle.
        const std::string strShown = Tr("Records", "A first best time for %1: %2.");
        //: The same, said by a screen reader, without a colon: %2 is "7 minutes 42 seconds".
        const std::string strSaid = Tr("Records", "A first best time for %1, %2.");
        return FormatText(bSaid ? strSaid : strShown, {strName, time(nMs)});
    }
    // Compared as the clock shows them: 462100 ms after a best of 462900 ms is 462 against 462, no
    // new best, and the line is empty.
    const std::uint32_t nNew = nMs / 1000;
    const std::uint32_t nOld = *previous / 1000;
    if (nNew >= nOld)
    {
        return std::string();
    }
    //: %1 is the level ("Hard"), %2 the new best time ("7:42"), %3 how much faster ("0:31").
    const std::string strShown =
        Tr("Records", "A new best time for %1: %2, %3 faster than before.");
    //: The same, said by a screen reader, without a colon: %2 is "7 minutes 42 seconds", %3 "31
    //: seconds".
    const std::string strSaid = Tr("Records", "A new best time for %1, %2, %3 faster than before.");
    // The gain is taken from the whole seconds, so that the times in the message add up. From
    // 493100 to 462900 ms the shown times are 8:13 and 7:42 and the gain 0:31, while the raw
    // difference of 30200 ms would read 0:30.
    return FormatText(bSaid ? strSaid : strShown, {strName, time(nMs), time((nOld - nNew) * 1000)});
}
} // namespace

std::string BestTimeText(const std::string& strLevel, std::uint32_t nMs,
                         std::optional<std::uint32_t> previous)
{
    return BestTimeLine(strLevel, nMs, previous, false);
}

std::string BestTimeSaid(const std::string& strLevel, std::uint32_t nMs,
                         std::optional<std::uint32_t> previous)
{
    return BestTimeLine(strLevel, nMs, previous, true);
}

std::string HelpText(const CGameRecord& game)
{
    const int nHints = game.HintCount();
    std::string strText;
    if (nHints != 0)
    {
        strText =
            nHints == 1 ? Tr("Records", "1 hint") : TrN("Records", "%n hints", nullptr, nHints);
    }
    if (game.m_nChecks != 0)
    {
        // The comma is written only after a hint text, so Checks alone give "2 Checks". Undos are
        // not counted as help here.
        strText += (strText.empty() ? "" : ", ") +
                   (game.m_nChecks == 1 ? Tr("Records", "1 Check")
                                        : TrN("Records", "%n Checks", nullptr, game.m_nChecks));
    }
    return strText.empty() ? Tr("Records", "none") : strText;
}

std::string RecordsCsv(const std::vector<CGameRecord>& games)
{
    // The names must stay in the order in which the loop writes the fields, as nothing else ties a
    // column to its value.
    std::string strCsv = "ended,level,rating,seconds,outcome,hints_place,hints_technique,"
                         "hints_step,checks,undos,daily,puzzle\r\n";
    for (const CGameRecord& game : games)
    {
        // A rating below 0 means unknown and leaves its field empty. Only the stored texts go
        // through CsvField; the numbers, the time and the outcome words hold no comma or quote.
        // Rows keep the order of games, so the caller has to pass them oldest first.
        strCsv += LocalTimeText(game) + "," + CsvField(game.m_strLevel) + "," +
                  (game.m_nRating >= 0 ? std::to_string(game.m_nRating) : std::string()) + "," +
                  Seconds(game.m_nTimeMs) + "," + EndText(game.m_eEnd) + "," +
                  std::to_string(game.m_hints[0]) + "," + std::to_string(game.m_hints[1]) + "," +
                  std::to_string(game.m_hints[2]) + "," + std::to_string(game.m_nChecks) + "," +
                  std::to_string(game.m_nUndos) + "," + CsvField(game.m_strDaily) + "," +
                  CsvField(game.m_strPuzzle) + "\r\n";
    }
    return strCsv;
}

std::vector<CTechniqueAsked> TechniquesAskedMost(const std::vector<CGameRecord>& games,
                                                 std::size_t nMost)
{
    // Per technique: the games it was asked in, and the place of the last of them.
    std::map<std::string, std::pair<int, std::size_t>> counts;
    for (std::size_t k = 0; k < games.size(); ++k)
    {
        for (const std::string& strTechnique : games[k].m_techniques)
        {
            auto& count = counts[strTechnique];
            ++count.first;
            // Each later game overwrites the place, so it ends as the index of the last game
            // naming the technique. That means "most lately" only when games are ordered oldest
            // first.
            count.second = k;
        }
    }
    std::vector<std::pair<std::string, std::pair<int, std::size_t>>> sorted(counts.begin(),
                                                                            counts.end());
    std::sort(sorted.begin(), sorted.end(),
              [](const auto& a, const auto& b)
              {
                  // More games come first, and for equal numbers the higher index. Two techniques
                  // asked in 2 games each, last at places 5 and 9, come out with the one at 9 in
                  // front.
                  return a.second.first != b.second.first ? a.second.first > b.second.first
                                                          : a.second.second > b.second.second;
              });
    std::vector<CTechniqueAsked> most;
    for (std::size_t k = 0; k < sorted.size() && k < nMost; ++k)
    {
        most.push_back({sorted[k].first, sorted[k].second.first});
    }
    return most;
}
