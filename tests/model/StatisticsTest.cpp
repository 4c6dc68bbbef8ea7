// The figures of Statistics from a table of games, the streaks of days, the best-time message,
// the chart's lines, the CSV export and the game's bookkeeping from its start to its record.
#include "model/Statistics.h"
#include "model/GameTracker.h"
#include "solve/Generate.h"
#include "solve/Grade.h"

#include <gtest/gtest.h>

namespace
{
// 2024-03-09 (a Saturday) as a local day; offsets are an hour east of UTC.
const std::int64_t kDay = DaysFromCivil(2024, 3, 9);
constexpr int kOffset = 3600;

// A game that ended on local day nDay at hh:mm local time.
CGameRecord Game(const char* pszLevel, EGameEnd eEnd, std::uint32_t nSeconds, std::int64_t nDay,
                 int hh = 12, int mm = 0)
{
    CGameRecord game;
    game.m_strPuzzle = std::string(81, '0');
    game.m_strLevel = pszLevel;
    game.m_eEnd = eEnd;
    game.m_nTimeMs = nSeconds * 1000;
    game.m_nUtcOffset = kOffset;
    game.m_nEndedAt = nDay * 86400 + hh * 3600 + mm * 60 - kOffset;
    return game;
}

constexpr EGameEnd kUp = EGameEnd::GaveUp;
constexpr EGameEnd kHelped = EGameEnd::Solved;
constexpr EGameEnd kClean = EGameEnd::SolvedWithoutHelp;
} // namespace

TEST(Statistics, FiguresPerLevelFromATableOfGames)
{
    std::vector<CGameRecord> games = {
        Game("Hard", kClean, 600, kDay - 3),  Game("Hard", kUp, 100, kDay - 3),
        Game("Easy", kHelped, 200, kDay - 2), Game("Hard", kHelped, 400, kDay - 2),
        Game("Hard", kClean, 500, kDay - 1),  Game("Hard", kClean, 900, kDay, 9),
        Game("Diabolical", kUp, 3000, kDay), // a level of a later build
    };
    const CStatistics stats = ComputeStatistics(games, kDay);
    EXPECT_EQ(stats.nPlayed, 7);
    ASSERT_EQ(stats.levels.size(), 3u);
    // The levels of Grade.h first, in their order; the unknown one after.
    EXPECT_EQ(stats.levels[0].strLevel, "Easy");
    EXPECT_EQ(stats.levels[1].strLevel, "Hard");
    EXPECT_EQ(stats.levels[2].strLevel, "Diabolical");

    const CLevelFigures& hard = stats.levels[1];
    EXPECT_EQ(hard.nPlayed, 5);
    EXPECT_EQ(hard.nSolved, 4);
    EXPECT_EQ(hard.nSolvedWithoutHelp, 3);
    EXPECT_EQ(hard.best, 400000u);   // the given-up 100 s is no time
    EXPECT_EQ(hard.median, 550000u); // 400 500 | 600 900
    EXPECT_EQ(hard.last, 900000u);
    const CLevelFigures& easy = stats.levels[0];
    EXPECT_EQ(easy.median, 200000u);
    const CLevelFigures& later = stats.levels[2];
    EXPECT_EQ(later.nPlayed, 1);
    EXPECT_FALSE(later.best);
    EXPECT_FALSE(later.median);
    EXPECT_FALSE(later.last);
    EXPECT_EQ(LevelNameOfKey("Diabolical"), "Diabolical");
    EXPECT_EQ(LevelNameOfKey("Hard"), "Hard");

    // The median of an odd count is the middle one.
    games.push_back(Game("Hard", kHelped, 100, kDay, 10));
    EXPECT_EQ(ComputeStatistics(games, kDay).levels[1].median, 500000u);
    EXPECT_EQ(ComputeStatistics(games, kDay).levels[1].last, 100000u);

    // No games: every level of the engine, with nothing in it.
    const CStatistics none = ComputeStatistics({}, kDay);
    ASSERT_EQ(none.levels.size(), static_cast<std::size_t>(solve::kLevelCount));
    EXPECT_EQ(none.levels[0].nPlayed, 0);
    EXPECT_EQ(none.solved.nCurrent, 0);
}

TEST(Statistics, StreaksAcrossMidnightAndGapsInLocalTime)
{
    struct CCase
    {
        const char* pszName;
        std::vector<std::int64_t> days; // relative to kDay
        int nCurrent;
        int nLongest;
    };
    const CCase kCases[] = {
        {"none", {}, 0, 0},
        {"today only", {0}, 1, 1},
        {"yesterday still counts today", {-2, -1}, 2, 2},
        {"two days ago ends it", {-3, -2}, 0, 2},
        {"repeats count once", {0, 0, -1, -1, -1}, 2, 2},
        {"a gap of a day", {-5, -4, -3, -1, 0}, 2, 3},
        {"a day ahead of the clock", {0, 1}, 1, 2},
    };
    for (const CCase& test : kCases)
    {
        SCOPED_TRACE(test.pszName);
        std::vector<std::int64_t> days;
        for (const std::int64_t n : test.days)
        {
            days.push_back(kDay + n);
        }
        const CStreaks streaks = StreaksOfDays(days, kDay);
        EXPECT_EQ(streaks.nCurrent, test.nCurrent);
        EXPECT_EQ(streaks.nLongest, test.nLongest);
    }

    // 23:59 and 00:01 local time are two days, though one UTC day; 00:30 local is the day before
    // in UTC. A given-up game keeps no streak; the puzzle of the day counts by its own date.
    std::vector<CGameRecord> games = {
        Game("Easy", kClean, 60, kDay - 1, 23, 59),
        Game("Easy", kClean, 60, kDay, 0, 1),
        Game("Easy", kUp, 60, kDay + 1, 0, 30),
    };
    EXPECT_EQ(games[0].m_nEndedAt / 86400, games[1].m_nEndedAt / 86400);
    EXPECT_EQ(games[1].LocalDay(), kDay);
    EXPECT_EQ(games[2].LocalDay(), kDay + 1);
    EXPECT_EQ(ComputeStatistics(games, kDay).solved.nCurrent, 2);
    EXPECT_EQ(ComputeStatistics(games, kDay + 1).solved.nCurrent, 2);
    EXPECT_EQ(ComputeStatistics(games, kDay + 2).solved.nCurrent, 0);
    EXPECT_EQ(ComputeStatistics(games, kDay + 2).solved.nLongest, 2);

    games[0].m_strDaily = DayText(kDay - 1);
    games[1].m_strDaily = DayText(kDay);
    games[2].m_strDaily = DayText(kDay + 1);
    const CStatistics stats = ComputeStatistics(games, kDay + 1);
    EXPECT_EQ(stats.daily.nCurrent, 2);
    EXPECT_EQ(stats.daily.nLongest, 2);

    // West of UTC, a game at 20:00 local is the next day in UTC and stays on its local day.
    CGameRecord west = Game("Easy", kClean, 60, kDay, 20);
    west.m_nUtcOffset = -5 * 3600;
    west.m_nEndedAt = kDay * 86400 + 20 * 3600 + 5 * 3600;
    EXPECT_EQ(west.LocalDay(), kDay);
}

TEST(Statistics, BestTimeMessages)
{
    struct CCase
    {
        std::uint32_t nMs;
        std::optional<std::uint32_t> previous;
        const char* pszText;
        // As a screen reader says it: no colon, which it would speak.
        const char* pszSaid;
    };
    const CCase kCases[] = {
        {462000, 493000, "A new best time for Hard: 7:42, 0:31 faster than before.",
         "A new best time for Hard, 7 minutes 42 seconds, 31 seconds faster than before."},
        {462900, 493100, "A new best time for Hard: 7:42, 0:31 faster than before.",
         "A new best time for Hard, 7 minutes 42 seconds, 31 seconds faster than before."},
        // Not a whole second faster as the clock shows it: no new best.
        {462100, 462900, "", ""},
        {462000, 462000, "", ""},
        {500000, 462000, "", ""},
        {5000, 3'725'000, "A new best time for Hard: 0:05, 1:02:00 faster than before.",
         "A new best time for Hard, 5 seconds, 62 minutes 0 seconds faster than before."},
        {61000, std::nullopt, "A first best time for Hard: 1:01.",
         "A first best time for Hard, 1 minute 1 second."},
    };
    for (const CCase& test : kCases)
    {
        EXPECT_EQ(BestTimeText("Hard", test.nMs, test.previous), test.pszText);
        EXPECT_EQ(BestTimeSaid("Hard", test.nMs, test.previous), test.pszSaid);
    }
    EXPECT_EQ(FormatPlayingTime(0), "0:00");
    EXPECT_EQ(FormatPlayingTime(59999), "0:59");
    EXPECT_EQ(FormatPlayingTime(3'600'000), "1:00:00");
    EXPECT_EQ(FormatPlayingTime(6'000'000 - 1), "1:39:59");
}

TEST(Statistics, ChartLinesAndCsv)
{
    const std::vector<CGameRecord> games = {
        Game("Hard", kClean, 600, kDay - 40),     Game("Hard", kClean, 500, kDay - 2, 9),
        Game("Hard", kHelped, 450, kDay - 2, 18), Game("Hard", kUp, 10, kDay - 1),
        Game("Easy", kClean, 90, kDay),
    };
    const std::vector<CDayTimes> lines = SolveTimesByDay(games, kDay - 29, kDay);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].strLevel, "Easy");
    EXPECT_EQ(lines[1].strLevel, "Hard");
    // The day's best; the given-up game and the day before the range are left out.
    const std::vector<std::pair<std::int64_t, std::uint32_t>> hard = {{kDay - 2, 450000}};
    EXPECT_EQ(lines[1].points, hard);

    CGameRecord game = Game("Hard", kHelped, 462, kDay, 21, 7);
    game.m_nTimeMs += 900;
    game.m_hints = {2, 1, 0};
    game.m_nChecks = 1;
    game.m_nUndos = 4;
    game.m_nRating = 17;
    game.m_strDaily = "2024-03-09";
    CGameRecord odd = Game("a, \"quoted\" level", kUp, 1, kDay, 22);
    odd.m_nUtcOffset = -(9 * 3600 + 30 * 60);
    odd.m_nEndedAt = kDay * 86400 + 22 * 3600 - odd.m_nUtcOffset;
    EXPECT_EQ(RecordsCsv({game, odd}),
              "ended,level,rating,seconds,outcome,hints_place,hints_technique,hints_step,checks,"
              "undos,daily,puzzle\r\n"
              "2024-03-09T21:07:00+01:00,Hard,17,462.9,solved,2,1,0,1,4,2024-03-09," +
                  std::string(81, '0') +
                  "\r\n"
                  "2024-03-09T22:00:00-09:30,\"a, \"\"quoted\"\" level\",,1.0,gave-up,0,0,0,0,0,," +
                  std::string(81, '0') + "\r\n");
    EXPECT_EQ(HelpText(game), "3 hints, 1 Check");
    EXPECT_EQ(HelpText(odd), "none");
}

// What counts as a game, and that each counts once.
TEST(GameTracker, RecordsEachWayAGameEndsOnce)
{
    const std::string strPuzzle =
        "530070000600195000098000060800060003400803001700020006060000280000419005000080079";
    CGameTracker tracker;
    // No game in setup: help and the end count nothing.
    tracker.Check();
    EXPECT_FALSE(tracker.End(true, 1000, 0, 0));

    // Solved with neither hint nor Check: undos are no help.
    tracker.Begin(strPuzzle, "Medium");
    tracker.Undo();
    tracker.Undo();
    std::optional<CGameRecord> game = tracker.End(true, 83400, 1'700'000'000, 3600);
    ASSERT_TRUE(game);
    EXPECT_EQ(game->m_eEnd, EGameEnd::SolvedWithoutHelp);
    EXPECT_EQ(game->m_nUndos, 2);
    EXPECT_EQ(game->m_nTimeMs, 83400u);
    EXPECT_EQ(game->m_nEndedAt, 1'700'000'000);
    EXPECT_EQ(game->m_nUtcOffset, 3600);
    EXPECT_EQ(game->m_strPuzzle, strPuzzle);
    EXPECT_EQ(game->m_strLevel, "Medium");
    // Undone and solved again, or given up after that: counted already.
    EXPECT_EQ(tracker.GetState(), CGameTracker::EState::Finished);
    tracker.Undo();
    EXPECT_FALSE(tracker.End(true, 90000, 1'700'000'100, 3600));
    EXPECT_FALSE(tracker.End(false, 90000, 1'700'000'100, 3600));

    // Solved with help: hints per rung and Checks.
    tracker.Begin(strPuzzle, "", "2024-03-09");
    tracker.Hint(1);
    tracker.Hint(2);
    tracker.Hint(3);
    tracker.Hint(3);
    tracker.Hint(0); // no rung: a hint that found nothing to show
    tracker.Check();
    game = tracker.End(true, 1000, 1'700'000'200, 0);
    ASSERT_TRUE(game);
    EXPECT_EQ(game->m_eEnd, EGameEnd::Solved);
    EXPECT_EQ(game->m_hints, (std::array<int, 3>{1, 1, 2}));
    EXPECT_EQ(game->m_nChecks, 1);
    EXPECT_EQ(game->m_strDaily, "2024-03-09");
    // A puzzle that came without a level ends without one, for its recorder to grade.
    EXPECT_EQ(game->m_strLevel, "");
    EXPECT_EQ(GradeLevelKey(strPuzzle), "Easy");
    // Its level found while it is played: the record has it.
    tracker.Begin(strPuzzle, "");
    tracker.SetLevel("Easy");
    game = tracker.End(true, 1000, 1'700'000'250, 0);
    ASSERT_TRUE(game);
    EXPECT_EQ(game->m_strLevel, "Easy");
    tracker.SetLevel("Hard"); // no game in play: nothing to set

    // Given up, once.
    tracker.Begin(strPuzzle, "Hard");
    game = tracker.End(false, 5000, 1'700'000'300, 0);
    ASSERT_TRUE(game);
    EXPECT_EQ(game->m_eEnd, EGameEnd::GaveUp);
    EXPECT_FALSE(tracker.End(false, 5000, 1'700'000'300, 0));

    // A board that went back to setup: no game.
    tracker.Begin(strPuzzle, "Hard");
    tracker.Forget();
    EXPECT_FALSE(tracker.IsInGame());
    EXPECT_FALSE(tracker.End(false, 5000, 1'700'000'300, 0));
    EXPECT_EQ(GradeLevelKey("not a puzzle"), "Beyond");

    // Restart play: the same game goes on, with the time and the help before it.
    tracker.Begin(strPuzzle, "Easy", "", 12);
    tracker.Check();
    tracker.Restart(40000);
    EXPECT_TRUE(tracker.IsInGame());
    game = tracker.End(true, 2000, 1'700'000'400, 0);
    ASSERT_TRUE(game);
    EXPECT_EQ(game->m_nTimeMs, 42000u);
    EXPECT_EQ(game->m_eEnd, EGameEnd::Solved);
    EXPECT_EQ(game->m_nChecks, 1);
    EXPECT_EQ(game->m_nRating, 12);
    // After its end, a restart is a new game of the puzzle, its level and rating kept.
    tracker.Restart(2000);
    game = tracker.End(false, 500, 1'700'000'500, 0);
    ASSERT_TRUE(game);
    EXPECT_EQ(game->m_nTimeMs, 500u);
    EXPECT_EQ(game->m_nChecks, 0);
    EXPECT_EQ(game->m_strLevel, "Easy");
    EXPECT_EQ(game->m_nRating, 12);
}

// A puzzle without a level is graded as the generator grades the puzzles it makes, knowing that
// the givens have one solution: a copy of one of them gets the level and rating it was made with.
TEST(GameTracker, GradesAPuzzleAsTheGeneratorDid)
{
    // Of these, Fiendish 34 and 38 and Diabolical 9 and 23 grade harder when the grader does not
    // know that the solution is unique.
    const std::pair<solve::ELevel, std::uint64_t> kMade[] = {{solve::ELevel::Easy, 1},
                                                             {solve::ELevel::Fiendish, 34},
                                                             {solve::ELevel::Fiendish, 38},
                                                             {solve::ELevel::Diabolical, 9},
                                                             {solve::ELevel::Diabolical, 23}};
    for (const auto& [eLevel, nSeed] : kMade)
    {
        const std::optional<solve::CPuzzle> puzzle = solve::Generate(eLevel, nSeed);
        ASSERT_TRUE(puzzle);
        const CGameGrade grade = GradeOfPuzzle(puzzle->m_givens.ToString());
        EXPECT_EQ(grade.strLevel, solve::LevelKey(eLevel)) << nSeed;
        EXPECT_EQ(grade.nRating, puzzle->m_grade.m_nRating) << nSeed;
    }
    // Several solutions, or none: no level of the techniques, no rating.
    const CGameGrade open = GradeOfPuzzle(std::string(81, '.'));
    EXPECT_EQ(open.strLevel, "Beyond");
    EXPECT_EQ(open.nRating, -1);
    EXPECT_EQ(GradeOfPuzzle("55" + std::string(79, '.')).nRating, -1);
}

TEST(GameTracker, KeepsEachTechniqueAHintNamedOnceFromTheSecondRung)
{
    CGameTracker tracker;
    tracker.Begin(std::string(81, '0'), "Hard");
    tracker.Hint(1, "X-wing"); // the first rung names only the place
    tracker.Hint(2, "X-wing");
    tracker.Hint(3, "X-wing"); // the same technique once
    tracker.Hint(2, "Naked pair");
    tracker.Hint(2, ""); // an answer of no technique
    const std::optional<CGameRecord> game = tracker.End(true, 1000, 1'700'000'000, 0);
    ASSERT_TRUE(game);
    EXPECT_EQ(game->m_techniques, (std::vector<std::string>{"X-wing", "Naked pair"}));
    EXPECT_EQ(game->m_hints, (std::array<int, 3>{1, 3, 1}));
    // Outside a game nothing is kept.
    tracker.Hint(2, "Swordfish");
    tracker.Begin(std::string(81, '0'));
    EXPECT_TRUE(tracker.End(false, 1, 1'700'000'000, 0)->m_techniques.empty());
}

TEST(Statistics, TheTechniquesAskedAboutMostByGames)
{
    std::vector<CGameRecord> games(4);
    games[0].m_techniques = {"Pointing", "X-wing"};
    games[1].m_techniques = {"X-wing"};
    games[2].m_techniques = {"Naked pair", "Pointing"};
    games[3].m_techniques = {"Swordfish"};
    const std::vector<CTechniqueAsked> most = TechniquesAskedMost(games, 3);
    ASSERT_EQ(most.size(), 3u);
    // Two games each: the one asked most lately first; then the latest of one game.
    EXPECT_EQ(most[0].strTechnique, "Pointing");
    EXPECT_EQ(most[0].nGames, 2);
    EXPECT_EQ(most[1].strTechnique, "X-wing");
    EXPECT_EQ(most[1].nGames, 2);
    EXPECT_EQ(most[2].strTechnique, "Swordfish");
    EXPECT_EQ(most[2].nGames, 1);
    EXPECT_TRUE(TechniquesAskedMost({}, 3).empty());
}
