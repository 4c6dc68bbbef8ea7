// Naked subsets (n cells of a unit holding only n digits) and hidden subsets (n digits of a
// unit with only n places), for pairs, triples and quads.
#include "solve/Techniques.h"

namespace solve
{
bool FindNakedSubset(const CView& view, int nSize, CStep& step)
{
    for (int u = 0; u < kUnitCount; ++u)
    {
        // The unit's empty cells of two to nSize candidates.
        int cells[9];
        int nCells = 0;
        for (int n : kUnits[u])
        {
            const int nCount = CountDigits(view.Candidates(n));
            if (view.m_digits[n] == 0 && nCount >= 2 && nCount <= nSize)
            {
                cells[nCells++] = n;
            }
        }
        const bool bFound =
            ForEachChoice(nCells, nSize,
                          [&](const int* pick)
                          {
                              CMask digits = 0;
                              for (int k = 0; k < nSize; ++k)
                              {
                                  digits |= view.Candidates(cells[pick[k]]);
                              }
                              if (CountDigits(digits) != nSize)
                              {
                                  return false;
                              }
                              step.m_strikes.clear();
                              for (int n : kUnits[u])
                              {
                                  bool bInSubset = false;
                                  for (int k = 0; k < nSize; ++k)
                                  {
                                      bInSubset = bInSubset || cells[pick[k]] == n;
                                  }
                                  for (CMask hit = static_cast<CMask>(view.Candidates(n) & digits);
                                       !bInSubset && hit != 0; hit &= static_cast<CMask>(hit - 1))
                                  {
                                      step.m_strikes.push_back({n, LowestDigit(hit)});
                                  }
                              }
                              if (step.m_strikes.empty())
                              {
                                  return false;
                              }
                              step.m_units = {u};
                              step.m_cells.clear();
                              for (int k = 0; k < nSize; ++k)
                              {
                                  step.m_cells.push_back(cells[pick[k]]);
                              }
                              step.m_digits = digits;
                              return true;
                          });
        if (bFound)
        {
            return true;
        }
    }
    return false;
}

bool FindHiddenSubset(const CView& view, int nSize, CStep& step)
{
    for (int u = 0; u < kUnitCount; ++u)
    {
        // The unit's digits still to place, with two to nSize places.
        int digits[9];
        int nDigits = 0;
        for (int d = 1; d <= 9; ++d)
        {
            const int nCount = CountDigits(view.Places(u, d));
            if ((view.m_placed[u] & DigitBit(d)) == 0 && nCount >= 2 && nCount <= nSize)
            {
                digits[nDigits++] = d;
            }
        }
        const bool bFound =
            ForEachChoice(nDigits, nSize,
                          [&](const int* pick)
                          {
                              CMask places = 0;
                              CMask subset = 0;
                              for (int k = 0; k < nSize; ++k)
                              {
                                  places |= view.Places(u, digits[pick[k]]);
                                  subset |= DigitBit(digits[pick[k]]);
                              }
                              if (CountDigits(places) != nSize)
                              {
                                  return false;
                              }
                              step.m_strikes.clear();
                              step.m_cells.clear();
                              for (CMask p = places; p != 0; p &= static_cast<CMask>(p - 1))
                              {
                                  const int n = UnitCell(u, __builtin_ctz(p));
                                  step.m_cells.push_back(n);
                                  for (CMask hit = static_cast<CMask>(view.Candidates(n) & ~subset);
                                       hit != 0; hit &= static_cast<CMask>(hit - 1))
                                  {
                                      step.m_strikes.push_back({n, LowestDigit(hit)});
                                  }
                              }
                              if (step.m_strikes.empty())
                              {
                                  return false;
                              }
                              step.m_units = {u};
                              step.m_digits = subset;
                              return true;
                          });
        if (bFound)
        {
            return true;
        }
    }
    return false;
}
} // namespace solve
