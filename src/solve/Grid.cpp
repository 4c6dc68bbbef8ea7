// The grid value: construction from givens and text, the player's moves and the rule
// candidates.
#include "solve/Grid.h"

namespace solve
{
CGrid::CGrid()
{
    m_candidates.fill(kAllDigits);
}

CGrid::CGrid(const CDigits& givens)
{
    for (std::size_t n = 0; n < givens.size(); ++n)
    {
        if (givens[n] >= 1 && givens[n] <= 9)
        {
            m_digits[n] = givens[n];
            m_givens[n] = true;
        }
    }
    ShowRuleCandidates();
}

std::optional<CGrid> CGrid::FromString(const std::string& strPuzzle)
{
    if (strPuzzle.size() != std::size_t{kCellCount})
    {
        return std::nullopt;
    }
    CDigits digits{};
    for (std::size_t n = 0; n < digits.size(); ++n)
    {
        const char ch = strPuzzle[n];
        if (ch >= '1' && ch <= '9')
        {
            digits[n] = static_cast<std::uint8_t>(ch - '0');
        }
        else if (ch != '.' && ch != '0')
        {
            return std::nullopt;
        }
    }
    return CGrid(digits);
}

void CGrid::SetDigit(int n, int nDigit, bool bGiven)
{
    m_digits[n] = static_cast<std::uint8_t>(nDigit >= 1 && nDigit <= 9 ? nDigit : 0);
    m_givens[n] = m_digits[n] != 0 && bGiven;
}

void CGrid::Place(int n, int nDigit)
{
    SetDigit(n, nDigit, false);
    const CMask bit = DigitBit(nDigit);
    m_candidates[n] &= ~bit;
    for (int m : kPeers[n])
    {
        m_candidates[m] &= ~bit;
    }
}

CMask CGrid::RuleCandidates(int n) const
{
    CMask seen = 0;
    for (int m : kPeers[n])
    {
        if (const int d = m_digits[m])
        {
            seen |= DigitBit(d);
        }
    }
    return static_cast<CMask>(kAllDigits & ~seen);
}

void CGrid::ShowRuleCandidates()
{
    // One pass over the units instead of 81 walks over the peers.
    std::array<CMask, kUnitCount> inUnit{};
    for (int u = 0; u < kUnitCount; ++u)
    {
        for (int m : kUnits[u])
        {
            if (const int d = m_digits[m])
            {
                inUnit[u] |= DigitBit(d);
            }
        }
    }
    for (int n = 0; n < kCellCount; ++n)
    {
        if (m_digits[n] != 0)
        {
            m_candidates[n] = 0;
            continue;
        }
        const CMask seen =
            inUnit[RowUnit(RowOf(n))] | inUnit[ColumnUnit(ColumnOf(n))] | inUnit[BoxUnit(BoxOf(n))];
        m_candidates[n] = static_cast<CMask>(kAllDigits & ~seen);
    }
}

CGrid CGrid::Givens() const
{
    CDigits digits{};
    for (std::size_t n = 0; n < digits.size(); ++n)
    {
        if (m_givens[n])
        {
            digits[n] = m_digits[n];
        }
    }
    return CGrid(digits);
}

int CGrid::CountEmpty() const
{
    int nEmpty = 0;
    for (std::uint8_t d : m_digits)
    {
        nEmpty += d == 0 ? 1 : 0;
    }
    return nEmpty;
}

bool CGrid::BreaksRules() const
{
    for (const CUnitCells& cells : kUnits)
    {
        CMask seen = 0;
        for (int m : cells)
        {
            if (const int d = m_digits[m])
            {
                if ((seen & DigitBit(d)) != 0)
                {
                    return true;
                }
                seen |= DigitBit(d);
            }
        }
    }
    return false;
}

std::string CGrid::ToString() const
{
    std::string str(kCellCount, '.');
    for (std::size_t n = 0; n < str.size(); ++n)
    {
        if (m_digits[n] != 0)
        {
            str[n] = static_cast<char>('0' + m_digits[n]);
        }
    }
    return str;
}

bool CGrid::operator==(const CGrid& other) const
{
    if (m_digits != other.m_digits || m_givens != other.m_givens)
    {
        return false;
    }
    // Candidates of filled cells mean nothing.
    for (std::size_t n = 0; n < m_digits.size(); ++n)
    {
        if (m_digits[n] == 0 && m_candidates[n] != other.m_candidates[n])
        {
            return false;
        }
    }
    return true;
}
} // namespace solve
