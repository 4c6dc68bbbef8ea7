// CMoveResult: what a move of the board did: changed the board, as one undo step, or refused,
// and why.
#pragma once

#include <string>
#include <utility>

class CMoveResult
{
public:
    static CMoveResult Changed() { return CMoveResult(true, std::string()); }
    // strWhy is said after "Unchanged, " when a key made the move: "5 is struck here".
    static CMoveResult Refused(std::string strWhy) { return CMoveResult(false, std::move(strWhy)); }

    bool IsChanged() const { return m_bChanged; }
    // Why the move changed nothing; empty for a move that changed the board.
    const std::string& GetWhy() const { return m_strWhy; }

private:
    CMoveResult(bool bChanged, std::string strWhy)
        : m_bChanged(bChanged), m_strWhy(std::move(strWhy))
    {
    }

    bool m_bChanged;
    std::string m_strWhy;
};
