// When the recovery copy is written and removed: a change seen on a tick, one write per wait.
#include "app/RecoveryKeeper.h"

#include "app/RecoveryStore.h"
#include "model/BoardWnd.h"

CRecoveryKeeper::CRecoveryKeeper(CRecoveryStore& store, const CBoardWnd& board)
    : m_store(store), m_board(board)
{
}

std::string CRecoveryKeeper::StateKey() const
{
    // About a thousand bytes, made every 100 ms: far cheaper than the copy itself.
    std::string strKey;
    strKey.reserve(81 * 21 + 16 + m_board.GetFileName().size());
    for (int b = 0; b < 9; ++b)
    {
        for (const CCell& cell : m_board.GetBox(b).m_cells)
        {
            strKey += static_cast<char>(cell.m_nDigit);
            strKey += static_cast<char>(cell.m_bGiven);
            for (const BOOL bCandidate : cell.m_bCandidate)
            {
                strKey += static_cast<char>(bCandidate);
            }
        }
    }
    // The player's colours and savepoints are in the copy as well.
    const CBoardColours& colours = m_board.GetColours();
    strKey.append(colours.cells.begin(), colours.cells.end());
    for (const auto& candidates : colours.candidates)
    {
        strKey.append(candidates.begin(), candidates.end());
    }
    for (const CSavepoint& savepoint : m_board.GetSavepoints())
    {
        strKey += std::to_string(savepoint.nNumber) + ',';
    }
    strKey += std::to_string(m_board.GetMode());
    strKey += m_board.IsModified() ? 'M' : 'S';
    strKey += m_board.GetFileName();
    return strKey;
}

void CRecoveryKeeper::OnTick()
{
    if (m_bFrozen)
    {
        return;
    }
    if (!m_board.IsModified())
    {
        // Saved, completed, or undone back to the state last saved: nothing is left to lose.
        if (m_bHaveCopy)
        {
            Discard();
        }
        m_nTicksLeft = -1;
        return;
    }
    if (StateKey() == m_strKeptKey)
    {
        m_nTicksLeft = -1; // changed back to what the copy holds, or needs none
        return;
    }
    if (m_nTicksLeft < 0)
    {
        m_nTicksLeft = kWriteDelayTicks;
    }
    else if (--m_nTicksLeft == 0)
    {
        Write();
    }
}

void CRecoveryKeeper::WriteNow(bool bWait)
{
    if (m_bFrozen)
    {
        return;
    }
    if (!m_board.IsModified())
    {
        if (m_bHaveCopy)
        {
            Discard();
        }
    }
    else if (m_bHaveCopy || StateKey() != m_strKeptKey)
    {
        // Written even when the copy holds these cells: the clock has gone on since.
        Write();
    }
    if (bWait)
    {
        m_store.Flush();
    }
}

void CRecoveryKeeper::Discard()
{
    if (m_bFrozen)
    {
        return;
    }
    m_store.Remove();
    m_bHaveCopy = false;
    m_strKeptKey = StateKey();
    m_nTicksLeft = -1;
}

void CRecoveryKeeper::Adopted()
{
    m_bHaveCopy = true;
    m_strKeptKey.clear();
    m_nTicksLeft = -1;
}

void CRecoveryKeeper::Flush()
{
    m_store.Flush();
}

void CRecoveryKeeper::Write()
{
    m_store.Write(m_board.RecoveryCopyBytes());
    m_bHaveCopy = true;
    m_strKeptKey = StateKey();
    m_nTicksLeft = -1;
    ++m_nWrites;
}
