// CGameRecord: one game as the records keep it: the puzzle, its level, when and how it ended,
// how long it took and the help the player asked for.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// How a game ended (kept on disk as the words of RecordsDb.cpp).
enum class EGameEnd
{
    GaveUp = 0,            // a new board replaced the unfinished puzzle in play
    Solved = 1,            // solved with a hint or a Check on the way
    SolvedWithoutHelp = 2, // solved with neither
};

struct CGameRecord
{
    // The row's number in the database; 0 until the game is written.
    std::int64_t m_nId = 0;
    // The givens, row by row from the top left, "0" for an empty cell: 81 characters.
    std::string m_strPuzzle;
    // The level's key (solve::LevelKey, English, never translated); a key this build does not
    // know (a level a later Cellwick added) is kept as it is.
    std::string m_strLevel;
    // The engine's rating of the puzzle, where it gives one; -1 for none.
    int m_nRating = -1;
    // When the game ended: seconds since 1970 in UTC, and the offset of the player's local time
    // from UTC then, in seconds east, so that a game stays on the day the player saw it end
    // whatever the time zone later.
    std::int64_t m_nEndedAt = 0;
    int m_nUtcOffset = 0;
    // The playing time on the clock, in milliseconds.
    std::uint32_t m_nTimeMs = 0;
    // Hints asked, per rung: where to look, the technique, the step.
    std::array<int, 3> m_hints{};
    int m_nChecks = 0;
    int m_nUndos = 0;
    EGameEnd m_eEnd = EGameEnd::GaveUp;
    // For the puzzle of the day: its date, "YYYY-MM-DD"; empty for any other game.
    std::string m_strDaily;
    // The techniques for which a hint of the game reached its second rung, by their keys
    // (solve::TechniqueKey, English, never translated), in the order first asked, each once; a
    // key this build does not know (a technique a later Cellwick added) is kept as it is.
    std::vector<std::string> m_techniques;

    bool IsSolved() const { return m_eEnd != EGameEnd::GaveUp; }
    int HintCount() const { return m_hints[0] + m_hints[1] + m_hints[2]; }
    // The local day the game ended on, counted in days since 1970-01-01.
    std::int64_t LocalDay() const;

    bool operator==(const CGameRecord& other) const;
    bool operator!=(const CGameRecord& other) const { return !(*this == other); }
};

// Days since 1970-01-01 of a date, and back; the proleptic Gregorian calendar.
std::int64_t DaysFromCivil(int nYear, int nMonth, int nDay);
void CivilFromDays(std::int64_t nDays, int* pYear, int* pMonth, int* pDay);
// "YYYY-MM-DD" of a day.
std::string DayText(std::int64_t nDays);
// The day of "YYYY-MM-DD"; false for anything else.
bool ParseDayText(const std::string& strText, std::int64_t* pDays);
