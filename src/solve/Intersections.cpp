// Pointing (a box's places of a digit on one line clear the rest of the line), claiming (a
// line's places of a digit in one box clear the rest of the box), and Sue de Coq (the cells
// where a box and a line meet, sharing their digits with cells of each).
#include "solve/Techniques.h"

#include <algorithm>
#include <array>
#include <vector>

namespace solve
{
namespace
{
// Where the places of d in unit u (at least two) all lie in unit v of the kind given by
// unitOf, strikes d from v outside u. True when that struck anything.
template <typename TUnitOf>
bool StrikeFromOther(const CView& view, int u, int d, TUnitOf unitOf, CStep& step)
{
    const CMask places = view.Places(u, d);
    if (CountDigits(places) < 2)
    {
        return false;
    }
    const int v = unitOf(UnitCell(u, __builtin_ctz(places)));
    for (CMask p = places; p != 0; p &= static_cast<CMask>(p - 1))
    {
        const int n = UnitCell(u, __builtin_ctz(p));
        if (unitOf(n) != v)
        {
            return false;
        }
    }
    step.m_strikes.clear();
    for (int n : kUnits[v])
    {
        const bool bInU =
            u == RowUnit(RowOf(n)) || u == ColumnUnit(ColumnOf(n)) || u == BoxUnit(BoxOf(n));
        if (!bInU && view.Has(n, d))
        {
            step.m_strikes.push_back({n, d});
        }
    }
    if (step.m_strikes.empty())
    {
        return false;
    }
    step.m_units = {u};
    step.m_cells.clear();
    for (CMask p = places; p != 0; p &= static_cast<CMask>(p - 1))
    {
        step.m_cells.push_back(UnitCell(u, __builtin_ctz(p)));
    }
    step.m_digits = DigitBit(d);
    // A triple is named as such.
    step.m_nVariant = step.m_cells.size() == 3 ? 1 : 0;
    return true;
}
} // namespace

bool FindPointing(const CView& view, CStep& step)
{
    for (int b = 0; b < 9; ++b)
    {
        for (int d = 1; d <= 9; ++d)
        {
            if (StrikeFromOther(
                    view, BoxUnit(b), d, [](int n) { return RowUnit(RowOf(n)); }, step) ||
                StrikeFromOther(
                    view, BoxUnit(b), d, [](int n) { return ColumnUnit(ColumnOf(n)); }, step))
            {
                return true;
            }
        }
    }
    return false;
}

bool FindClaiming(const CView& view, CStep& step)
{
    for (int u = RowUnit(0); u < ColumnUnit(0) + 9; ++u)
    {
        for (int d = 1; d <= 9; ++d)
        {
            if (StrikeFromOther(
                    view, u, d, [](int n) { return BoxUnit(BoxOf(n)); }, step))
            {
                return true;
            }
        }
    }
    return false;
}

namespace
{
// One or two empty cells of a unit outside another, and the digits they show together.
struct CCellChoice
{
    int m_nCells = 0;
    int m_cells[2] = {};
    CMask m_digits = 0;
};

// Every choice of one or two of the empty cells of unit u that are not in unit v and show two
// digits or more; nChoices is how many there are.
int CellChoices(const CView& view, int u, int v, std::array<CCellChoice, 21>& choices)
{
    int cells[6];
    int nCells = 0;
    for (int n : kUnits[u])
    {
        const bool bInV =
            v == RowUnit(RowOf(n)) || v == ColumnUnit(ColumnOf(n)) || v == BoxUnit(BoxOf(n));
        if (!bInV && CountDigits(view.Candidates(n)) >= 2)
        {
            cells[nCells++] = n;
        }
    }
    int nChoices = 0;
    for (int i = 0; i < nCells; ++i)
    {
        choices[nChoices++] = {1, {cells[i], 0}, view.Candidates(cells[i])};
    }
    for (int i = 0; i < nCells; ++i)
    {
        for (int j = i + 1; j < nCells; ++j)
        {
            choices[nChoices++] = {
                2,
                {cells[i], cells[j]},
                static_cast<CMask>(view.Candidates(cells[i]) | view.Candidates(cells[j]))};
        }
    }
    return nChoices;
}

bool InChoice(const CCellChoice& choice, int n)
{
    return (choice.m_nCells >= 1 && choice.m_cells[0] == n) ||
           (choice.m_nCells == 2 && choice.m_cells[1] == n);
}
} // namespace

bool FindSueDeCoq(const CView& view, CStep& step)
{
    // Two or three empty cells where box b meets line l, with digits V, at least two more than
    // cells; one or two cells of the line outside the box (digits L) and of the box outside the
    // line (digits B), L and B apart, such that all the cells together hold just as many
    // digits. Each digit then stands once in them: those of L once in the line, those of B once
    // in the box, the others of V once where box and line meet.
    std::array<CCellChoice, 21> lineChoices;
    std::array<CCellChoice, 21> boxChoices;
    for (int b = 0; b < 9; ++b)
    {
        for (int k = 0; k < 6; ++k)
        {
            const int l = k < 3 ? RowUnit(3 * (b / 3) + k) : ColumnUnit(3 * (b % 3) + k - 3);
            int meet[3];
            int nEmpty = 0;
            for (int n : kUnits[BoxUnit(b)])
            {
                if ((l == RowUnit(RowOf(n)) || l == ColumnUnit(ColumnOf(n))) &&
                    view.Candidates(n) != 0)
                {
                    meet[nEmpty++] = n;
                }
            }
            if (nEmpty < 2)
            {
                continue;
            }
            const int nLine = CellChoices(view, l, BoxUnit(b), lineChoices);
            const int nBox = CellChoices(view, BoxUnit(b), l, boxChoices);
            // The choices of two or three meeting cells, as masks of meet's indices.
            for (int nPick = 3; nPick < (1 << nEmpty); ++nPick)
            {
                const int nMeet = CountDigits(static_cast<CMask>(nPick));
                CMask v = 0;
                for (int j = 0; j < nEmpty; ++j)
                {
                    v |= (nPick & (1 << j)) != 0 ? view.Candidates(meet[j]) : 0;
                }
                // At most two cells on each side: at most four digits more than cells.
                if (nMeet < 2 || CountDigits(v) < nMeet + 2 || CountDigits(v) > nMeet + 4)
                {
                    continue;
                }
                for (int a = 0; a < nLine; ++a)
                {
                    const CCellChoice& inLine = lineChoices[a];
                    const CMask withLine = static_cast<CMask>(v | inLine.m_digits);
                    if ((inLine.m_digits & v) == 0 ||
                        CountDigits(withLine) > nMeet + inLine.m_nCells + 2)
                    {
                        continue;
                    }
                    for (int c = 0; c < nBox; ++c)
                    {
                        const CCellChoice& inBox = boxChoices[c];
                        const CMask all = static_cast<CMask>(withLine | inBox.m_digits);
                        if ((inBox.m_digits & v) == 0 || (inBox.m_digits & inLine.m_digits) != 0 ||
                            CountDigits(all) != nMeet + inLine.m_nCells + inBox.m_nCells)
                        {
                            continue;
                        }
                        const auto inPattern = [&](int n)
                        {
                            for (int j = 0; j < nEmpty; ++j)
                            {
                                if ((nPick & (1 << j)) != 0 && meet[j] == n)
                                {
                                    return true;
                                }
                            }
                            return InChoice(inLine, n) || InChoice(inBox, n);
                        };
                        const CMask meetOnly =
                            static_cast<CMask>(all & ~inLine.m_digits & ~inBox.m_digits);
                        step.m_strikes.clear();
                        for (int u : {l, BoxUnit(b)})
                        {
                            const CMask gone = static_cast<CMask>(
                                meetOnly | (u == l ? inLine.m_digits : inBox.m_digits));
                            for (int n : kUnits[u])
                            {
                                for (CMask hit = static_cast<CMask>(view.Candidates(n) & gone);
                                     hit != 0 && !inPattern(n); hit &= static_cast<CMask>(hit - 1))
                                {
                                    step.m_strikes.push_back({n, LowestDigit(hit)});
                                }
                            }
                        }
                        if (step.m_strikes.empty())
                        {
                            continue;
                        }
                        step.m_units = {BoxUnit(b), l};
                        step.m_cells.clear();
                        for (int j = 0; j < nEmpty; ++j)
                        {
                            if ((nPick & (1 << j)) != 0)
                            {
                                step.m_cells.push_back(meet[j]);
                            }
                        }
                        for (const CCellChoice* pChoice : {&inLine, &inBox})
                        {
                            step.m_cells.insert(step.m_cells.end(), pChoice->m_cells,
                                                pChoice->m_cells + pChoice->m_nCells);
                        }
                        step.m_digits = all;
                        return true;
                    }
                }
            }
        }
    }
    return false;
}
} // namespace solve
