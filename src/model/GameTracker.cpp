// The game's bookkeeping: its states, the help counted within a game, and the record at its end.
#include "model/GameTracker.h"

#include "solve/Grade.h"
#include "solve/Grid.h"

#include <utility>

void CGameTracker::Begin(std::string strPuzzle, std::string strLevel, std::string strDaily)
{
    m_game = CGameRecord();
    m_game.m_strPuzzle = std::move(strPuzzle);
    m_game.m_strLevel = std::move(strLevel);
    m_game.m_strDaily = std::move(strDaily);
    m_eState = EState::InGame;
}

void CGameTracker::SetLevel(std::string strLevel)
{
    if (IsInGame())
    {
        m_game.m_strLevel = std::move(strLevel);
    }
}

void CGameTracker::Forget()
{
    m_eState = EState::None;
}

void CGameTracker::Hint(int nRung)
{
    if (IsInGame() && nRung >= 1 && nRung <= 3)
    {
        ++m_game.m_hints[static_cast<std::size_t>(nRung - 1)];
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
    m_eState = EState::Finished;
    CGameRecord game = m_game;
    game.m_nTimeMs = nTimeMs;
    game.m_nEndedAt = nEndedAt;
    game.m_nUtcOffset = nUtcOffset;
    const bool bHelped = game.HintCount() != 0 || game.m_nChecks != 0;
    game.m_eEnd =
        !bSolved ? EGameEnd::GaveUp : (bHelped ? EGameEnd::Solved : EGameEnd::SolvedWithoutHelp);
    return game;
}

std::string GradeLevelKey(const std::string& strPuzzle)
{
    const std::optional<solve::CGrid> grid = solve::CGrid::FromString(strPuzzle);
    if (!grid)
    {
        return solve::LevelKey(solve::ELevel::Beyond);
    }
    return solve::LevelKey(solve::Grade(*grid).m_eLevel);
}
