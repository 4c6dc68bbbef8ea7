// The techniques that rest on the puzzle having exactly one solution: unique rectangles (types 1
// to 6), the hidden rectangle, the avoidable rectangle and BUG+1. Four cells on two rows, two
// columns and two boxes, none a given, can never end as a, b, a, b round the rectangle: the a
// and b could swap and give a second solution. The table offers these only where the caller
// knows the givens to have one.
#include "solve/Techniques.h"

#include <algorithm>
#include <vector>

namespace solve
{
namespace
{
// A rectangle: corners m_corner[0] at (r1, c1), [1] at (r1, c2), [2] at (r2, c1), [3] at
// (r2, c2); corners k and 3 - k are opposite, k and k ^ 1 share a row, k and k ^ 2 a column.
struct CRectangle
{
    int m_r1 = 0;
    int m_r2 = 0;
    int m_c1 = 0;
    int m_c2 = 0;
    int m_corner[4] = {};
};

// Calls visit with every rectangle of cells that lies in exactly two boxes, until it returns
// true.
template <typename TVisit> bool ForEachRectangle(TVisit visit)
{
    CRectangle rect;
    for (rect.m_r1 = 0; rect.m_r1 < 9; ++rect.m_r1)
    {
        for (rect.m_r2 = rect.m_r1 + 1; rect.m_r2 < 9; ++rect.m_r2)
        {
            for (rect.m_c1 = 0; rect.m_c1 < 9; ++rect.m_c1)
            {
                for (rect.m_c2 = rect.m_c1 + 1; rect.m_c2 < 9; ++rect.m_c2)
                {
                    const bool bOneBand = rect.m_r1 / 3 == rect.m_r2 / 3;
                    const bool bOneStack = rect.m_c1 / 3 == rect.m_c2 / 3;
                    if (bOneBand == bOneStack)
                    {
                        continue;
                    }
                    rect.m_corner[0] = CellAt(rect.m_c1, rect.m_r1);
                    rect.m_corner[1] = CellAt(rect.m_c2, rect.m_r1);
                    rect.m_corner[2] = CellAt(rect.m_c1, rect.m_r2);
                    rect.m_corner[3] = CellAt(rect.m_c2, rect.m_r2);
                    if (visit(rect))
                    {
                        return true;
                    }
                }
            }
        }
    }
    return false;
}

// Calls visit with every rectangle of four empty cells that all show the two digits of ab, one
// of them (at least) only those, until it returns true. Every unique rectangle and the hidden
// one have such a corner, and it names a and b.
template <typename TVisit> bool ForEachUniqueRectangle(const CView& view, TVisit visit)
{
    return ForEachRectangle(
        [&](const CRectangle& rect)
        {
            CMask common = kAllDigits;
            CMask ab = 0;
            for (int n : rect.m_corner)
            {
                common &= view.Candidates(n);
                ab = ab == 0 && CountDigits(view.Candidates(n)) == 2 ? view.Candidates(n) : ab;
            }
            return ab != 0 && (common & ab) == ab && visit(rect, ab);
        });
}

void FillRectangle(CStep& step, const CRectangle& rect, CMask digits)
{
    step.m_units = {RowUnit(rect.m_r1), RowUnit(rect.m_r2), ColumnUnit(rect.m_c1),
                    ColumnUnit(rect.m_c2)};
    step.m_cells = {rect.m_corner[0], rect.m_corner[1], rect.m_corner[2], rect.m_corner[3]};
    step.m_digits = digits;
}

// Adds unit u to the units the step names, unless it is one already (a column of the
// rectangle).
void AddUnit(CStep& step, int u)
{
    if (std::find(step.m_units.begin(), step.m_units.end(), u) == step.m_units.end())
    {
        step.m_units.push_back(u);
    }
}

// The units both cells lie in.
std::vector<int> SharedUnits(int a, int b)
{
    std::vector<int> units;
    if (RowOf(a) == RowOf(b))
    {
        units.push_back(RowUnit(RowOf(a)));
    }
    if (ColumnOf(a) == ColumnOf(b))
    {
        units.push_back(ColumnUnit(ColumnOf(a)));
    }
    if (BoxOf(a) == BoxOf(b))
    {
        units.push_back(BoxUnit(BoxOf(a)));
    }
    return units;
}

// The corners that show exactly a and b, as a mask of the corner numbers.
int BivalueCorners(const CView& view, const CRectangle& rect, CMask ab)
{
    int nMask = 0;
    for (int k = 0; k < 4; ++k)
    {
        nMask |= view.Candidates(rect.m_corner[k]) == ab ? 1 << k : 0;
    }
    return nMask;
}

// The two corners other than the floor's two (a row or a column of the rectangle), and whether
// the floor is one: the corners k and k ^ nSide with nSide 1 (a row) or 2 (a column).
bool SideOf(int nFloor, int* pSide, int* pRoof1, int* pRoof2)
{
    for (int nFirst : {0, 1, 2})
    {
        for (int nSide : {1, 2})
        {
            const int nOther = nFirst ^ nSide;
            if (nOther > nFirst && nFloor == ((1 << nFirst) | (1 << nOther)))
            {
                *pSide = nSide;
                // The roof: the side across from the floor.
                const int nAcross = nSide == 1 ? 2 : 1;
                *pRoof1 = nFirst ^ nAcross;
                *pRoof2 = nOther ^ nAcross;
                return true;
            }
        }
    }
    return false;
}

// Where two corners of a side show only a and b (the floor): the cells *pP and *pQ of the two
// corners across from them (the roof).
bool RoofOf(const CView& view, const CRectangle& rect, CMask ab, int* pP, int* pQ)
{
    int nSide = 0;
    int nRoof1 = 0;
    int nRoof2 = 0;
    if (!SideOf(BivalueCorners(view, rect, ab), &nSide, &nRoof1, &nRoof2))
    {
        return false;
    }
    *pP = rect.m_corner[nRoof1];
    *pQ = rect.m_corner[nRoof2];
    return true;
}
} // namespace

bool FindUniqueRectangle1(const CView& view, CStep& step)
{
    // Three corners show only a and b: the fourth must hold neither.
    return ForEachUniqueRectangle(
        view,
        [&](const CRectangle& rect, CMask ab)
        {
            const int nBivalue = BivalueCorners(view, rect, ab);
            if (CountDigits(static_cast<CMask>(nBivalue)) != 3)
            {
                return false;
            }
            const int n = rect.m_corner[__builtin_ctz(~nBivalue & 15)];
            step.m_strikes = {{n, LowestDigit(ab)}, {n, 31 - __builtin_clz(ab) + 1}};
            FillRectangle(step, rect, ab);
            return true;
        });
}

bool FindUniqueRectangle2(const CView& view, CStep& step)
{
    // Two corners of a side show only a and b, the two across from them a, b and the same one
    // more digit c: one of those two holds c, and a cell that sees both does not.
    return ForEachUniqueRectangle(
        view,
        [&](const CRectangle& rect, CMask ab)
        {
            int p = 0;
            int q = 0;
            if (!RoofOf(view, rect, ab, &p, &q))
            {
                return false;
            }
            const CMask extra = static_cast<CMask>(view.Candidates(p) & ~ab);
            if (CountDigits(extra) != 1 || view.Candidates(q) != view.Candidates(p))
            {
                return false;
            }
            step.m_strikes.clear();
            if (!StrikeSeenByAll(view, {p, q}, LowestDigit(extra), step))
            {
                return false;
            }
            FillRectangle(step, rect, static_cast<CMask>(ab | extra));
            return true;
        });
}

bool FindUniqueRectangle3(const CView& view, CStep& step)
{
    // Two corners of a side show only a and b; one of the two across holds one of their other
    // digits E, as if one cell of E stood in each unit the two share. With cells of that unit
    // whose digits and E make as many digits as cells (one more for that cell), those digits
    // go from the rest of the unit.
    return ForEachUniqueRectangle(
        view,
        [&](const CRectangle& rect, CMask ab)
        {
            int p = 0;
            int q = 0;
            if (!RoofOf(view, rect, ab, &p, &q))
            {
                return false;
            }
            const CMask extra = static_cast<CMask>((view.Candidates(p) | view.Candidates(q)) & ~ab);
            for (int u : SharedUnits(p, q))
            {
                std::vector<int> others;
                for (int n : kUnits[u])
                {
                    if (n != p && n != q && CountDigits(view.Candidates(n)) >= 2)
                    {
                        others.push_back(n);
                    }
                }
                for (int nSize = 1; nSize <= 3; ++nSize)
                {
                    const bool bFound = ForEachChoice(
                        static_cast<int>(others.size()), nSize,
                        [&](const int* pick)
                        {
                            CMask digits = extra;
                            for (int k = 0; k < nSize; ++k)
                            {
                                digits |= view.Candidates(others[pick[k]]);
                            }
                            if (CountDigits(digits) != nSize + 1)
                            {
                                return false;
                            }
                            step.m_strikes.clear();
                            for (int n : kUnits[u])
                            {
                                bool bInSubset = n == p || n == q;
                                for (int k = 0; k < nSize; ++k)
                                {
                                    bInSubset = bInSubset || n == others[pick[k]];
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
                            FillRectangle(step, rect, static_cast<CMask>(ab | digits));
                            for (int k = 0; k < nSize; ++k)
                            {
                                step.m_cells.push_back(others[pick[k]]);
                            }
                            AddUnit(step, u);
                            return true;
                        });
                    if (bFound)
                    {
                        return true;
                    }
                }
            }
            return false;
        });
}

bool FindUniqueRectangle4(const CView& view, CStep& step)
{
    // Two corners of a side show only a and b; where the two across are the only places of a
    // in a unit they share, one holds a and neither can hold b.
    return ForEachUniqueRectangle(view,
                                  [&](const CRectangle& rect, CMask ab)
                                  {
                                      int p = 0;
                                      int q = 0;
                                      if (!RoofOf(view, rect, ab, &p, &q))
                                      {
                                          return false;
                                      }
                                      for (int a : {LowestDigit(ab), 31 - __builtin_clz(ab) + 1})
                                      {
                                          const int b =
                                              LowestDigit(static_cast<CMask>(ab & ~DigitBit(a)));
                                          for (int u : SharedUnits(p, q))
                                          {
                                              if (CountDigits(view.Places(u, a)) != 2)
                                              {
                                                  continue;
                                              }
                                              step.m_strikes = {{p, b}, {q, b}};
                                              FillRectangle(step, rect, ab);
                                              AddUnit(step, u);
                                              return true;
                                          }
                                      }
                                      return false;
                                  });
}

bool FindUniqueRectangle5(const CView& view, CStep& step)
{
    // Two opposite corners, or three, show a, b and the same one more digit c, the others only
    // a and b: one of them holds c, and a cell that sees them all does not.
    return ForEachUniqueRectangle(
        view,
        [&](const CRectangle& rect, CMask ab)
        {
            const int nBivalue = BivalueCorners(view, rect, ab);
            const int nExtra = ~nBivalue & 15;
            // Two on a side are type 2.
            if (nExtra != 6 && nExtra != 9 && CountDigits(static_cast<CMask>(nExtra)) != 3)
            {
                return false;
            }
            std::vector<int> corners;
            CMask extra = 0;
            for (int k = 0; k < 4; ++k)
            {
                if ((nExtra & (1 << k)) != 0)
                {
                    corners.push_back(rect.m_corner[k]);
                    extra |= static_cast<CMask>(view.Candidates(rect.m_corner[k]) & ~ab);
                }
            }
            if (CountDigits(extra) != 1 ||
                std::any_of(corners.begin(), corners.end(),
                            [&](int n) { return view.Candidates(n) != (ab | extra); }))
            {
                return false;
            }
            const int c = LowestDigit(extra);
            step.m_strikes.clear();
            for (int n = 0; n < kCellCount; ++n)
            {
                if (view.Has(n, c) &&
                    std::all_of(corners.begin(), corners.end(), [n](int m) { return Sees(n, m); }))
                {
                    step.m_strikes.push_back({n, c});
                }
            }
            if (step.m_strikes.empty())
            {
                return false;
            }
            FillRectangle(step, rect, static_cast<CMask>(ab | extra));
            return true;
        });
}

bool FindUniqueRectangle6(const CView& view, CStep& step)
{
    // Two opposite corners show only a and b, and a stands only in the rectangle's columns in
    // both its rows (or in its rows in both columns): a is in two opposite corners, and were it
    // in the other two, the first two would hold b: so the other two do not hold a.
    return ForEachUniqueRectangle(
        view,
        [&](const CRectangle& rect, CMask ab)
        {
            const int nBivalue = BivalueCorners(view, rect, ab);
            for (int nFloor : {9, 6})
            {
                if (nBivalue != nFloor)
                {
                    continue;
                }
                const int p = rect.m_corner[nFloor == 9 ? 1 : 0];
                const int q = rect.m_corner[nFloor == 9 ? 2 : 3];
                for (int a : {LowestDigit(ab), 31 - __builtin_clz(ab) + 1})
                {
                    const CMask columns = static_cast<CMask>((1u << rect.m_c1) | (1u << rect.m_c2));
                    const CMask rows = static_cast<CMask>((1u << rect.m_r1) | (1u << rect.m_r2));
                    const bool bRows = view.Places(RowUnit(rect.m_r1), a) == columns &&
                                       view.Places(RowUnit(rect.m_r2), a) == columns;
                    const bool bColumns = view.Places(ColumnUnit(rect.m_c1), a) == rows &&
                                          view.Places(ColumnUnit(rect.m_c2), a) == rows;
                    if (bRows || bColumns)
                    {
                        step.m_strikes = {{p, a}, {q, a}};
                        FillRectangle(step, rect, ab);
                        return true;
                    }
                }
            }
            return false;
        });
}

bool FindHiddenRectangle(const CView& view, CStep& step)
{
    // One corner shows only a and b; where the opposite corner's row and column have a only in
    // the rectangle, that corner holding b would put a in the two others and b in the first.
    return ForEachUniqueRectangle(
        view,
        [&](const CRectangle& rect, CMask ab)
        {
            for (int k = 0; k < 4; ++k)
            {
                const int nCorner = rect.m_corner[k];
                const int nOpposite = rect.m_corner[3 - k];
                if (view.Candidates(nCorner) != ab || view.Candidates(nOpposite) == ab)
                {
                    continue;
                }
                // Bivalue corners besides the first make it a unique rectangle of a type
                // before.
                if (CountDigits(static_cast<CMask>(BivalueCorners(view, rect, ab))) != 1)
                {
                    continue;
                }
                const CMask columns = static_cast<CMask>((1u << rect.m_c1) | (1u << rect.m_c2));
                const CMask rows = static_cast<CMask>((1u << rect.m_r1) | (1u << rect.m_r2));
                for (int a : {LowestDigit(ab), 31 - __builtin_clz(ab) + 1})
                {
                    const int b = LowestDigit(static_cast<CMask>(ab & ~DigitBit(a)));
                    if (view.Places(RowUnit(RowOf(nOpposite)), a) == columns &&
                        view.Places(ColumnUnit(ColumnOf(nOpposite)), a) == rows)
                    {
                        step.m_strikes = {{nOpposite, b}};
                        FillRectangle(step, rect, ab);
                        return true;
                    }
                }
            }
            return false;
        });
}

bool FindAvoidableRectangle(const CView& view, CStep& step)
{
    // Corners filled by the player (not givens) count as their digit: x in one corner and y in
    // the two beside it forbid x in the fourth; x and y filled on one side, the two across
    // showing only y and z, and x and z, forbid z in a cell that sees both of those.
    return ForEachRectangle(
        [&](const CRectangle& rect)
        {
            int nFilled = 0;
            for (int k = 0; k < 4; ++k)
            {
                const int n = rect.m_corner[k];
                if (view.m_givens[n])
                {
                    return false;
                }
                nFilled |= view.m_digits[n] != 0 ? 1 << k : 0;
            }
            const auto digit = [&](int k)
            { return static_cast<int>(view.m_digits[rect.m_corner[k]]); };
            if (CountDigits(static_cast<CMask>(nFilled)) == 3)
            {
                const int k = __builtin_ctz(~nFilled & 15);
                const int x = digit(3 - k);
                const int y = digit(k ^ 1);
                if (digit(k ^ 2) != y || x == y || !view.Has(rect.m_corner[k], x))
                {
                    return false;
                }
                step.m_strikes = {{rect.m_corner[k], x}};
                FillRectangle(step, rect, static_cast<CMask>(DigitBit(x) | DigitBit(y)));
                return true;
            }
            int nSide = 0;
            int nRoof1 = 0;
            int nRoof2 = 0;
            if (!SideOf(nFilled, &nSide, &nRoof1, &nRoof2))
            {
                return false;
            }
            // The corner across from each filled one must not take the other filled digit.
            const int nFloor1 = nRoof1 ^ (nSide == 1 ? 2 : 1);
            const int nFloor2 = nRoof2 ^ (nSide == 1 ? 2 : 1);
            const int x = digit(nFloor1);
            const int y = digit(nFloor2);
            const int p = rect.m_corner[nRoof1];
            const int q = rect.m_corner[nRoof2];
            const CMask extraP = static_cast<CMask>(view.Candidates(p) & ~DigitBit(y));
            if (x == y || CountDigits(view.Candidates(p)) != 2 || !view.Has(p, y) ||
                CountDigits(view.Candidates(q)) != 2 || !view.Has(q, x) ||
                view.Candidates(q) != (extraP | DigitBit(x)) || extraP == DigitBit(x))
            {
                return false;
            }
            step.m_strikes.clear();
            if (!StrikeSeenByAll(view, {p, q}, LowestDigit(extraP), step))
            {
                return false;
            }
            FillRectangle(step, rect, static_cast<CMask>(DigitBit(x) | DigitBit(y) | extraP));
            return true;
        });
}

bool FindBugPlusOne(const CView& view, CStep& step)
{
    // Every empty cell shows two digits but one, which shows three, and every digit has two
    // places or none in each unit but in that cell's units: without the one digit of that cell
    // that has three places in its units, the board would be a pattern of two solutions.
    int nThree = -1;
    for (int n = 0; n < kCellCount; ++n)
    {
        const int nCount = CountDigits(view.Candidates(n));
        if (view.m_digits[n] != 0 || nCount == 2)
        {
            continue;
        }
        if (nCount != 3 || nThree >= 0)
        {
            return false;
        }
        nThree = n;
    }
    if (nThree < 0)
    {
        return false;
    }
    int nDigit = 0;
    for (int u = 0; u < kUnitCount; ++u)
    {
        const bool bOwn = u == RowUnit(RowOf(nThree)) || u == ColumnUnit(ColumnOf(nThree)) ||
                          u == BoxUnit(BoxOf(nThree));
        for (int d = 1; d <= 9; ++d)
        {
            const int nPlaces = CountDigits(view.Places(u, d));
            if (nPlaces == 0 || nPlaces == 2)
            {
                continue;
            }
            if (nPlaces != 3 || !bOwn || !view.Has(nThree, d) || (nDigit != 0 && nDigit != d))
            {
                return false;
            }
            nDigit = d;
        }
    }
    if (nDigit == 0)
    {
        return false;
    }
    step.m_units = {BoxUnit(BoxOf(nThree))};
    step.m_cells = {nThree};
    step.m_digits = view.Candidates(nThree);
    step.m_nPlaceCell = nThree;
    step.m_nPlaceDigit = nDigit;
    return true;
}
} // namespace solve
