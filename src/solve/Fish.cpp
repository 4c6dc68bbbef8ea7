// Single-digit patterns over lines: the fish (X-wing, swordfish, jellyfish: n lines whose places
// of a digit lie on n cross lines) and their finned and sashimi forms, the skyscraper, the
// two-string kite and the empty rectangle.
#include "solve/Techniques.h"

#include <vector>

namespace solve
{
namespace
{
// The line units of one direction: rows (bColumns false) or columns.
int LineUnit(bool bColumns, int k)
{
    return bColumns ? ColumnUnit(k) : RowUnit(k);
}

bool FindFishOn(const CView& view, int nSize, int d, bool bColumns, CStep& step)
{
    // The base lines: two to nSize places of d.
    int lines[9];
    int nLines = 0;
    for (int k = 0; k < 9; ++k)
    {
        const int nCount = CountDigits(view.Places(LineUnit(bColumns, k), d));
        if (nCount >= 2 && nCount <= nSize)
        {
            lines[nLines++] = k;
        }
    }
    return ForEachChoice(nLines, nSize,
                         [&](const int* pick)
                         {
                             CMask cover = 0;
                             CMask base = 0;
                             for (int k = 0; k < nSize; ++k)
                             {
                                 cover |= view.Places(LineUnit(bColumns, lines[pick[k]]), d);
                                 base |= static_cast<CMask>(1u << lines[pick[k]]);
                             }
                             if (CountDigits(cover) != nSize)
                             {
                                 return false;
                             }
                             step.m_strikes.clear();
                             for (CMask c = cover; c != 0; c &= static_cast<CMask>(c - 1))
                             {
                                 const int v = LineUnit(!bColumns, __builtin_ctz(c));
                                 for (int j = 0; j < 9; ++j)
                                 {
                                     const int n = UnitCell(v, j);
                                     if ((base & (1u << j)) == 0 && view.Has(n, d))
                                     {
                                         step.m_strikes.push_back({n, d});
                                     }
                                 }
                             }
                             if (step.m_strikes.empty())
                             {
                                 return false;
                             }
                             step.m_units.clear();
                             step.m_cells.clear();
                             for (int k = 0; k < nSize; ++k)
                             {
                                 const int u = LineUnit(bColumns, lines[pick[k]]);
                                 step.m_units.push_back(u);
                                 for (CMask p = view.Places(u, d); p != 0;
                                      p &= static_cast<CMask>(p - 1))
                                 {
                                     step.m_cells.push_back(UnitCell(u, __builtin_ctz(p)));
                                 }
                             }
                             step.m_digits = DigitBit(d);
                             return true;
                         });
}

// The two cells of unit u holding d, when there are exactly two.
bool TwoPlaces(const CView& view, int u, int d, int* pA, int* pB)
{
    const CMask places = view.Places(u, d);
    if (CountDigits(places) != 2)
    {
        return false;
    }
    *pA = UnitCell(u, __builtin_ctz(places));
    *pB = UnitCell(u, 31 - __builtin_clz(places));
    return true;
}
} // namespace

bool FindFish(const CView& view, int nSize, CStep& step)
{
    for (int d = 1; d <= 9; ++d)
    {
        if (FindFishOn(view, nSize, d, false, step) || FindFishOn(view, nSize, d, true, step))
        {
            return true;
        }
    }
    return false;
}

bool FindSkyscraper(const CView& view, CStep& step)
{
    for (int d = 1; d <= 9; ++d)
    {
        for (bool bColumns : {false, true})
        {
            // Cells in a line are in order, so a cell's place across is its column (rows) or
            // its row (columns).
            const auto across = [bColumns](int n) { return bColumns ? RowOf(n) : ColumnOf(n); };
            for (int k1 = 0; k1 < 9; ++k1)
            {
                int a1 = 0;
                int b1 = 0;
                if (!TwoPlaces(view, LineUnit(bColumns, k1), d, &a1, &b1))
                {
                    continue;
                }
                for (int k2 = k1 + 1; k2 < 9; ++k2)
                {
                    int a2 = 0;
                    int b2 = 0;
                    if (!TwoPlaces(view, LineUnit(bColumns, k2), d, &a2, &b2))
                    {
                        continue;
                    }
                    // One end of each line on a common cross line (the base), the other two
                    // (the tops) on different ones: one of the tops holds d.
                    for (int nFlip = 0; nFlip < 4; ++nFlip)
                    {
                        const int base1 = nFlip & 1 ? b1 : a1;
                        const int top1 = nFlip & 1 ? a1 : b1;
                        const int base2 = nFlip & 2 ? b2 : a2;
                        const int top2 = nFlip & 2 ? a2 : b2;
                        if (across(base1) != across(base2) || across(top1) == across(top2))
                        {
                            continue;
                        }
                        step.m_strikes.clear();
                        if (StrikeSeenByAll(view, {top1, top2}, d, step))
                        {
                            step.m_units = {LineUnit(bColumns, k1), LineUnit(bColumns, k2)};
                            step.m_cells = {base1, top1, base2, top2};
                            step.m_digits = DigitBit(d);
                            return true;
                        }
                    }
                }
            }
        }
    }
    return false;
}

bool FindTwoStringKite(const CView& view, CStep& step)
{
    for (int d = 1; d <= 9; ++d)
    {
        for (int y = 0; y < 9; ++y)
        {
            int r[2];
            if (!TwoPlaces(view, RowUnit(y), d, &r[0], &r[1]))
            {
                continue;
            }
            for (int x = 0; x < 9; ++x)
            {
                int c[2];
                if (!TwoPlaces(view, ColumnUnit(x), d, &c[0], &c[1]))
                {
                    continue;
                }
                // A row end and a column end share a box (other cells, outside the crossing);
                // the row's other end or the column's other end holds d.
                for (int i = 0; i < 2; ++i)
                {
                    for (int j = 0; j < 2; ++j)
                    {
                        const int nRowEnd = r[1 - i];
                        const int nColumnEnd = c[1 - j];
                        if (r[i] == c[j] || BoxOf(r[i]) != BoxOf(c[j]) ||
                            BoxOf(nRowEnd) == BoxOf(r[i]) || BoxOf(nColumnEnd) == BoxOf(c[j]))
                        {
                            continue;
                        }
                        step.m_strikes.clear();
                        if (StrikeSeenByAll(view, {nRowEnd, nColumnEnd}, d, step))
                        {
                            step.m_units = {RowUnit(y), ColumnUnit(x)};
                            step.m_cells = {nRowEnd, r[i], c[j], nColumnEnd};
                            step.m_digits = DigitBit(d);
                            return true;
                        }
                    }
                }
            }
        }
    }
    return false;
}

bool FindEmptyRectangle(const CView& view, CStep& step)
{
    for (int d = 1; d <= 9; ++d)
    {
        for (int b = 0; b < 9; ++b)
        {
            const int u = BoxUnit(b);
            const CMask places = view.Places(u, d);
            if (CountDigits(places) < 2)
            {
                continue;
            }
            // The box's places of d all lie on row r or column c of the box (the cross), and
            // not all on one line: d is in the box's part of row r or in its part of column c.
            for (int j = 0; j < 9; ++j)
            {
                const int nCross = UnitCell(u, j);
                const int r = RowOf(nCross);
                const int c = ColumnOf(nCross);
                bool bCovered = true;
                bool bOffRow = false;
                bool bOffColumn = false;
                for (CMask p = places; p != 0; p &= static_cast<CMask>(p - 1))
                {
                    const int n = UnitCell(u, __builtin_ctz(p));
                    bCovered = bCovered && (RowOf(n) == r || ColumnOf(n) == c);
                    bOffRow = bOffRow || RowOf(n) != r;
                    bOffColumn = bOffColumn || ColumnOf(n) != c;
                }
                if (!bCovered || !bOffRow || !bOffColumn)
                {
                    continue;
                }
                // A column outside the box with d in two places, one on row r: if the other
                // one's row held d at column c, that end would not, the one on row r would,
                // and the box would have no place left. The same with rows and columns turned.
                for (bool bColumns : {true, false})
                {
                    for (int k = 0; k < 9; ++k)
                    {
                        const int v = LineUnit(bColumns, k);
                        int a = 0;
                        int e = 0;
                        if (!TwoPlaces(view, v, d, &a, &e))
                        {
                            continue;
                        }
                        for (auto [nNear, nFar] : {std::pair{a, e}, std::pair{e, a}})
                        {
                            // nNear on the cross's line through the box, outside the box;
                            // nFar outside the box's band; the target where nFar's line meets
                            // the cross's other line.
                            const bool bNearOnLine =
                                bColumns ? RowOf(nNear) == r : ColumnOf(nNear) == c;
                            if (!bNearOnLine || BoxOf(nNear) == b)
                            {
                                continue;
                            }
                            const int nTarget =
                                bColumns ? CellAt(c, RowOf(nFar)) : CellAt(ColumnOf(nFar), r);
                            if (BoxOf(nTarget) == b || nTarget == nFar || !view.Has(nTarget, d))
                            {
                                continue;
                            }
                            step.m_strikes = {{nTarget, d}};
                            step.m_units = {u, v};
                            step.m_cells.clear();
                            for (CMask p = places; p != 0; p &= static_cast<CMask>(p - 1))
                            {
                                step.m_cells.push_back(UnitCell(u, __builtin_ctz(p)));
                            }
                            step.m_cells.push_back(nNear);
                            step.m_cells.push_back(nFar);
                            step.m_digits = DigitBit(d);
                            return true;
                        }
                    }
                }
            }
        }
    }
    return false;
}

namespace
{
// A fish of nSize base lines whose places of d lie on nSize cross lines but for fins, all in
// one box: if no fin holds d the fish strikes d from the cross lines, if one does it strikes d
// from its box; so d goes from the cross lines' cells in the fins' box.
bool FindFinnedFishOn(const CView& view, int nSize, int d, bool bColumns, CStep& step)
{
    // The base lines: those whose places outside one box (at most three in it) can lie on
    // nSize cross lines.
    int lines[9];
    int nLines = 0;
    for (int k = 0; k < 9; ++k)
    {
        const int nCount = CountDigits(view.Places(LineUnit(bColumns, k), d));
        if (nCount >= 1 && nCount <= nSize + 3)
        {
            lines[nLines++] = k;
        }
    }
    // A cell's place across (its column for rows) and along (its row for rows).
    const auto across = [bColumns](int n) { return bColumns ? RowOf(n) : ColumnOf(n); };
    const auto along = [bColumns](int n) { return bColumns ? ColumnOf(n) : RowOf(n); };
    return ForEachChoice(
        nLines, nSize,
        [&](const int* pick)
        {
            CMask base = 0;
            for (int k = 0; k < nSize; ++k)
            {
                base |= static_cast<CMask>(1u << lines[pick[k]]);
            }
            // The fins' box: one that the base lines cross.
            for (int b = 0; b < 9; ++b)
            {
                // The cross lines that the places outside the box need, and the box's own
                // cross lines that may complete the cover.
                // A line's places are bits by their place across, as the box's cross lines.
                const int nBoxFirst = bColumns ? 3 * (b / 3) : 3 * (b % 3);
                const int nBoxAlong = bColumns ? 3 * (b % 3) : 3 * (b / 3);
                const CMask boxLines = static_cast<CMask>(7u << nBoxFirst);
                if ((base & (7u << nBoxAlong)) == 0)
                {
                    continue;
                }
                CMask outside = 0;
                for (int k = 0; k < nSize; ++k)
                {
                    const CMask places = view.Places(LineUnit(bColumns, lines[pick[k]]), d);
                    const bool bCrosses = lines[pick[k]] / 3 == nBoxAlong / 3;
                    outside |= bCrosses ? static_cast<CMask>(places & ~boxLines) : places;
                }
                if (CountDigits(outside) > nSize)
                {
                    continue;
                }
                // Every cover: the lines outside, and as many of the box's as it takes.
                for (CMask extra = 0; extra <= boxLines; ++extra)
                {
                    if ((extra & ~boxLines) != 0 || (extra & outside) != 0 ||
                        CountDigits(outside) + CountDigits(extra) != nSize)
                    {
                        continue;
                    }
                    const CMask cover = static_cast<CMask>(outside | extra);
                    // The body: the places on the cover; the fins: the others (all in box b).
                    // Each base line and each cover line holds some of the body.
                    CMask bodyLines = 0;
                    bool bEachBase = true;
                    bool bSashimi = false;
                    std::vector<int> cells;
                    bool bFin = false;
                    for (int k = 0; k < nSize; ++k)
                    {
                        const int u = LineUnit(bColumns, lines[pick[k]]);
                        int nBody = 0;
                        for (CMask p = view.Places(u, d); p != 0; p &= static_cast<CMask>(p - 1))
                        {
                            const int n = UnitCell(u, __builtin_ctz(p));
                            cells.push_back(n);
                            if ((cover & (1u << across(n))) != 0)
                            {
                                ++nBody;
                                bodyLines |= static_cast<CMask>(1u << across(n));
                            }
                            else
                            {
                                bFin = true;
                            }
                        }
                        bEachBase = bEachBase && nBody >= 1;
                        bSashimi = bSashimi || nBody == 1;
                    }
                    if (!bFin || !bEachBase || bodyLines != cover)
                    {
                        continue;
                    }
                    step.m_strikes.clear();
                    for (int n : kUnits[BoxUnit(b)])
                    {
                        if ((cover & (1u << across(n))) != 0 && (base & (1u << along(n))) == 0 &&
                            view.Has(n, d))
                        {
                            step.m_strikes.push_back({n, d});
                        }
                    }
                    if (step.m_strikes.empty())
                    {
                        continue;
                    }
                    step.m_units.clear();
                    for (int k = 0; k < nSize; ++k)
                    {
                        step.m_units.push_back(LineUnit(bColumns, lines[pick[k]]));
                    }
                    step.m_cells = cells;
                    step.m_digits = DigitBit(d);
                    step.m_nVariant = bSashimi ? 1 : 0;
                    return true;
                }
            }
            return false;
        });
}
} // namespace

bool FindFinnedFish(const CView& view, int nSize, CStep& step)
{
    for (int d = 1; d <= 9; ++d)
    {
        if (FindFinnedFishOn(view, nSize, d, false, step) ||
            FindFinnedFishOn(view, nSize, d, true, step))
        {
            return true;
        }
    }
    return false;
}
} // namespace solve
