// The game's bookkeeping: its states, the help counted within a game, and the record at its end.
#include "model/GameTracker.h"

#include "solve/Count.h"
#include "solve/Grade.h"
#include "solve/Grid.h"

#include <algorithm>
#include <utility>

void CGameTracker::Begin(std::string strPuzzle, std::string strLevel, std::string strDaily,
                         int nRating)
{
    // Replacing the whole record drops the counts and techniques of the game before; one still
    // running is discarded without a result.
    m_game = CGameRecord();
    m_game.m_strPuzzle = std::move(strPuzzle);
    m_game.m_strLevel = std::move(strLevel);
    m_game.m_strDaily = std::move(strDaily);
    m_game.m_nRating = nRating;
    m_nEarlierMs = 0;
    m_eState = EState::InGame;
}

void CGameTracker::Restart(std::uint32_t nTimeMs)
{
    if (m_eState == EState::InGame)
    {
        // The game goes on under the same record, so hints, checks and undos still count, and the
        // time is carried over: Restart(60000), then End with 30000, records 90000 ms.
        m_nEarlierMs += nTimeMs;
    }
    else if (m_eState == EState::Finished)
    {
        // A finished game starts anew with zero counts. Begin takes its strings by value, so these
        // copies outlive its reset of m_game.
        Begin(m_game.m_strPuzzle, m_game.m_strLevel, m_game.m_strDaily, m_game.m_nRating);
    }
}

void CGameTracker::SetLevel(std::string strLevel, int nRating)
{
    if (IsInGame())
    {
        m_game.m_strLevel = std::move(strLevel);
        m_game.m_nRating = nRating;
    }
}

void CGameTracker::Forget()
{
    m_eState = EState::None;
}

void CGameTracker::Hint(int nRung, const std::string& strTechnique)
{
    if (IsInGame() && nRung >= 1 && nRung <= 3)
    {
        // Rungs 1 to 3 map to slots 0 to 2; the range check above keeps the index in bounds.
        ++m_game.m_hints[static_cast<std::size_t>(nRung - 1)];
        std::vector<std::string>& techniques = m_game.m_techniques;
        // A technique is noted from rung 2 on, and once per game, in order of first use.
        if (nRung >= 2 && !strTechnique.empty() &&
            std::find(techniques.begin(), techniques.end(), strTechnique) == techniques.end())
        {
            techniques.push_back(strTechnique);
        }
    }
}

void CGameTracker::Check()
{
    if (IsInGame())
    {
        ++m_game.m_nChecks;
    }
}

void CGameTracker::Undo()
{
    if (IsInGame())
    {
        ++m_game.m_nUndos;
    }
}

std::optional<CGameRecord> CGameTracker::End(bool bSolved, std::uint32_t nTimeMs,
                                             std::int64_t nEndedAt, int nUtcOffset)
{
    if (!IsInGame())
    {
        return std::nullopt;
    }
    // Leaving InGame first means a second End yields nothing, so a game is recorded once.
    m_eState = EState::Finished;
    // The end values go into a copy; m_game keeps the puzzle data that Restart needs.
    CGameRecord game = m_game;
    game.m_nTimeMs = m_nEarlierMs + nTimeMs;
    game.m_nEndedAt = nEndedAt;
    game.m_nUtcOffset = nUtcOffset;
    // Undos are recorded but don't count as help.
    const bool bHelped = game.HintCount() != 0 || game.m_nChecks != 0;
    game.m_eEnd =
        !bSolved ? EGameEnd::GaveUp : (bHelped ? EGameEnd::Solved : EGameEnd::SolvedWithoutHelp);
    return game;
}

CGameGrade GradeOfPuzzle(const std::string& strPuzzle)
{
    // This result, with rating -1, stands for unreadable text, for a puzzle without exactly one
    // solution, and for one graded Beyond.
    CGameGrade grade{solve::LevelKey(solve::ELevel::Beyond), -1};
    const std::optional<solve::CGrid> grid = solve::CGrid::FromString(strPuzzle);
    if (!grid)
    {
        return grade;
    }
    // Told that the solution is unique, the grader may take the steps that rest on it, as it
    // does for the generator; else a pasted copy of a puzzle Cellwick made could grade harder
    // than the puzzle did when it was made.
    const solve::ECount eCount = solve::CountSolutions(*grid).m_eCount;
    const solve::CGrade found = solve::Grade(*grid, solve::ELevel::Diabolical, eCount);
    if (eCount == solve::ECount::Unique && found.m_eLevel != solve::ELevel::Beyond)
    {
        grade.strLevel = solve::LevelKey(found.m_eLevel);
        grade.nRating = found.m_nRating;
    }
    return grade;
}

std::string GradeLevelKey(const std::string& strPuzzle)
{
    return GradeOfPuzzle(strPuzzle).strLevel;
}
