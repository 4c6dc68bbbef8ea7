// CCell: the elementary operations on one cell.
#include "model/Cell.h"

#include "model/Modes.h"

#include <algorithm>
#include <iterator>

void CCell::Reset()
{
    m_nDigit = 0;
    m_bGiven = 0;
    m_bHighlight = 0;
    ShowAllCandidates();
}

void CCell::ClearIfNotGiven()
{
    if (!m_bGiven)
    {
        Reset();
    }
}

void CCell::SetDigit(int i, int nMode)
{
    m_bHighlight = 0;
    m_nDigit = i + 1;
    if (nMode == MODE_SETUP)
    {
        m_bGiven = 1;
    }
}

void CCell::ShowAllCandidates()
{
    std::fill(std::begin(m_bCandidate), std::end(m_bCandidate), 1);
}

void CCell::CopyFrom(const CCell& src)
{
    m_nDigit = src.m_nDigit;
    m_bGiven = src.m_bGiven;
    m_bHighlight = 0;
    std::copy(std::begin(src.m_bCandidate), std::end(src.m_bCandidate), std::begin(m_bCandidate));
}

void CCell::EnterChar(char ch, int nMode)
{
    if (ch >= '1' && ch <= '9')
    {
        // A digit whose candidate is struck is refused; one that is still possible replaces
        // whatever the cell holds, and keeps the given flag outside setup mode.
        const int d = ch - '0';
        if (m_bCandidate[d - 1])
        {
            m_nDigit = d;
            if (nMode == MODE_SETUP)
            {
                m_bGiven = 1;
            }
        }
    }
    else if (ch == '.')
    {
        m_nDigit = 0;
        m_bGiven = 0;
    }
}

bool CCell::SameStateAs(const CCell& other) const
{
    return m_nDigit == other.m_nDigit && m_bGiven == other.m_bGiven &&
           std::equal(std::begin(m_bCandidate), std::end(m_bCandidate),
                      std::begin(other.m_bCandidate));
}
