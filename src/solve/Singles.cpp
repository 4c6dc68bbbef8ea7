// Naked singles (a cell with one candidate) and hidden singles (a digit with one place in a
// unit).
#include "solve/Techniques.h"

namespace solve
{
bool FindNakedSingle(const CView& view, CStep& step)
{
    for (int n = 0; n < kCellCount; ++n)
    {
        const CMask mask = view.Candidates(n);
        if (view.m_digits[n] == 0 && CountDigits(mask) == 1)
        {
            // Its box is where to look: the cell itself would give the answer away.
            step.m_units = {BoxUnit(BoxOf(n))};
            step.m_cells = {n};
            step.m_digits = mask;
            step.m_nPlaceCell = n;
            step.m_nPlaceDigit = LowestDigit(mask);
            return true;
        }
    }
    return false;
}

bool FindHiddenSingle(const CView& view, int nFirstUnit, CStep& step)
{
    for (int u = nFirstUnit; u < nFirstUnit + 9; ++u)
    {
        for (int d = 1; d <= 9; ++d)
        {
            const CMask places = view.Places(u, d);
            if ((view.m_placed[u] & DigitBit(d)) == 0 && CountDigits(places) == 1)
            {
                const int n = UnitCell(u, __builtin_ctz(places));
                step.m_units = {u};
                step.m_cells = {n};
                step.m_digits = DigitBit(d);
                step.m_nPlaceCell = n;
                step.m_nPlaceDigit = d;
                return true;
            }
        }
    }
    return false;
}
} // namespace solve
