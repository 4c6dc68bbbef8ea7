// CGameTracker: the bookkeeping of the game in play: when it begins and ends, and the help the
// player asks for on the way. It decides what counts as a game and that each counts once; the
// window tells it what happens, and writes the records it hands back.
#pragma once

#include "storage/GameRecord.h"

#include <cstdint>
#include <optional>
#include <string>

class CGameTracker
{
public:
    enum class EState
    {
        None,     // no game: setup, or a board that was never played here
        InGame,   // a puzzle in play (or paused) that has not ended
        Finished, // the game has ended and is counted; its board may still be shown and undone
    };

    // A game begins on the puzzle strPuzzle (81 characters, "0" for empty), in play. strLevel and
    // nRating are its level's key and rating when they are known (a puzzle Cellwick made, a game
    // played again), else empty and -1: SetLevel gives them once a grade has found them.
    // strDaily is the date of the puzzle of the day, or empty. Any game before it must have been
    // ended.
    void Begin(std::string strPuzzle, std::string strLevel = {}, std::string strDaily = {},
               int nRating = -1);
    // The level and rating of the game in play, found after it began (a grade off the window's
    // thread).
    void SetLevel(std::string strLevel, int nRating = -1);
    // Restart play: the puzzle starts again from its givens, the clock from 0:00. A game in play
    // goes on as the same game: the nTimeMs played before count in its time, and the help asked
    // before in its help, so that starting again neither gives a game up nor hides its help. A
    // game that has ended stays counted, and the restarted puzzle is a new game, of the same
    // level, rating and day.
    void Restart(std::uint32_t nTimeMs);
    // The board the game was on has gone without ending it (Setup, a board in setup): no game
    // from now on.
    void Forget();

    EState GetState() const { return m_eState; }
    bool IsInGame() const { return m_eState == EState::InGame; }
    const std::string& Puzzle() const { return m_game.m_strPuzzle; }
    const std::string& Level() const { return m_game.m_strLevel; }
    const std::string& Daily() const { return m_game.m_strDaily; }
    int Rating() const { return m_game.m_nRating; }

    // The help and steps back of the game in play; nothing outside one. nRung is 1 to 3; a hint
    // at rung 2 or 3 keeps its technique's key (solve::TechniqueKey; empty: none) in the game.
    void Hint(int nRung, const std::string& strTechnique = std::string());
    void Check();
    void Undo();

    // The game in play ends: solved (with or without help, as the counts say) or given up, after
    // nTimeMs on the clock, at nEndedAt (UTC seconds) with the local offset nUtcOffset. Its record
    // once; nothing when no game is in play, so that a game solved, undone and solved again, or
    // given up after it was solved, counts only the first time. The tracker is then Finished. A
    // game whose level is still unknown ends with an empty level: whoever records it grades it
    // first (GradeOfPuzzle), which can take seconds on the hardest puzzles.
    std::optional<CGameRecord> End(bool bSolved, std::uint32_t nTimeMs, std::int64_t nEndedAt,
                                   int nUtcOffset);

private:
    EState m_eState = EState::None;
    CGameRecord m_game;
    std::uint32_t m_nEarlierMs = 0; // played before the restarts of the game in play
};

// A puzzle's level key (solve::LevelKey) and rating as the engine grades it, knowing how many
// solutions its givens have, as the generator grades the puzzles it makes: "Beyond", with no
// rating (-1), for one its techniques cannot finish, that has no single solution or that is no
// puzzle.
struct CGameGrade
{
    std::string strLevel;
    int nRating = -1;
};
CGameGrade GradeOfPuzzle(const std::string& strPuzzle);
// The level key of GradeOfPuzzle.
std::string GradeLevelKey(const std::string& strPuzzle);
