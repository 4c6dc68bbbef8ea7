// The step finders of the techniques, each over one view of the shown candidates. Internal to
// the engine: the technique table (TechniqueTable.cpp) names them, Step.cpp tries them in order.
#pragma once

#include "solve/Grid.h"
#include "solve/Step.h"

#include <array>
#include <initializer_list>
#include <optional>

namespace solve
{
// The candidates as the finders read them, with each unit's places of each digit.
struct CView
{
    CDigits m_digits{};
    // The shown candidates a digit in the row, column or box does not forbid; 0 when filled.
    std::array<CMask, kCellCount> m_candidates{};
    // m_places[u][d - 1]: bit j is set when cell kUnits[u][j] shows the candidate d.
    std::array<std::array<CMask, 9>, kUnitCount> m_places{};
    // The digits placed in each unit.
    std::array<CMask, kUnitCount> m_placed{};
    // The puzzle's givens, and whether they are known to have exactly one solution: what the
    // techniques that rest on it need.
    std::array<bool, kCellCount> m_givens{};
    bool m_bUnique = false;

    // eCount: what the caller knows of the solutions of the givens of grid.
    explicit CView(const CGrid& grid, ECount eCount = ECount::Unknown);

    // Keep the view up to date with a move, as the grader does between its steps: Place fills
    // the empty cell n with d and strikes d from its peers; Strike takes candidate d out of n.
    void Place(int n, int d);
    void Strike(int n, int d);
    void Apply(const CStep& step);

    CMask Candidates(int n) const { return m_candidates[n]; }
    bool Has(int n, int d) const { return (Candidates(n) & DigitBit(d)) != 0; }
    CMask Places(int u, int d) const { return m_places[u][d - 1]; }
};

// Whether cells a and b are different and share a row, a column or a box.
constexpr bool Sees(int a, int b)
{
    return a != b && (RowOf(a) == RowOf(b) || ColumnOf(a) == ColumnOf(b) || BoxOf(a) == BoxOf(b));
}

// The cell at place j of unit u.
inline int UnitCell(int u, int j)
{
    return kUnits[u][j];
}

// The simplest step of the techniques up to eHardest (the technique table's order), or the step
// of technique eTechnique alone; the techniques that rest on uniqueness only where the view has
// it.
std::optional<CStep> FindInView(const CView& view, ETechnique eHardest);
std::optional<CStep> FindInViewOf(const CView& view, ETechnique eTechnique);

// The place of cell n within each of its units: its column in its row, its row in its column,
// 3 * row + column within its box.
constexpr int PlaceInRow(int n)
{
    return ColumnOf(n);
}
constexpr int PlaceInColumn(int n)
{
    return RowOf(n);
}
constexpr int PlaceInBox(int n)
{
    return 3 * (RowOf(n) % 3) + ColumnOf(n) % 3;
}

// Each finder fills step (technique, pattern, result) and returns true when it found one.
bool FindNakedSingle(const CView& view, CStep& step);
// A hidden single in the nine units from nFirstUnit on (the boxes, the rows or the columns).
bool FindHiddenSingle(const CView& view, int nFirstUnit, CStep& step);
bool FindPointing(const CView& view, CStep& step);
bool FindClaiming(const CView& view, CStep& step);
bool FindNakedSubset(const CView& view, int nSize, CStep& step);
bool FindHiddenSubset(const CView& view, int nSize, CStep& step);
bool FindFish(const CView& view, int nSize, CStep& step);
bool FindSkyscraper(const CView& view, CStep& step);
bool FindTwoStringKite(const CView& view, CStep& step);
bool FindXYWing(const CView& view, CStep& step);
bool FindXYZWing(const CView& view, CStep& step);
bool FindWWing(const CView& view, CStep& step);
bool FindSimpleColouring(const CView& view, CStep& step);
bool FindXChain(const CView& view, CStep& step);
bool FindXYChain(const CView& view, CStep& step);
bool FindEmptyRectangle(const CView& view, CStep& step);
bool FindFinnedFish(const CView& view, int nSize, CStep& step);
bool FindRemotePairs(const CView& view, CStep& step);
bool FindMultiColouring(const CView& view, CStep& step);
bool FindMedusa(const CView& view, CStep& step);
bool FindSueDeCoq(const CView& view, CStep& step);
// The techniques that rest on uniqueness (Uniqueness.cpp): each needs the view's m_bUnique, and
// the avoidable rectangle its givens.
bool FindUniqueRectangle1(const CView& view, CStep& step);
bool FindUniqueRectangle2(const CView& view, CStep& step);
bool FindUniqueRectangle3(const CView& view, CStep& step);
bool FindUniqueRectangle4(const CView& view, CStep& step);
bool FindUniqueRectangle5(const CView& view, CStep& step);
bool FindUniqueRectangle6(const CView& view, CStep& step);
bool FindHiddenRectangle(const CView& view, CStep& step);
bool FindAvoidableRectangle(const CView& view, CStep& step);
bool FindBugPlusOne(const CView& view, CStep& step);
// The alternating inference chains and nice loops (solve/Aic.cpp).
bool FindContinuousNiceLoop(const CView& view, CStep& step);
bool FindDiscontinuousNiceLoop(const CView& view, CStep& step);
bool FindAic(const CView& view, CStep& step);
bool FindGroupedContinuousNiceLoop(const CView& view, CStep& step);
bool FindGroupedDiscontinuousNiceLoop(const CView& view, CStep& step);
bool FindGroupedAic(const CView& view, CStep& step);
// The almost locked sets (solve/Als.cpp).
bool FindAlsXz(const CView& view, CStep& step);
bool FindAlsXyWing(const CView& view, CStep& step);
bool FindAlsChain(const CView& view, CStep& step);
bool FindAlsAic(const CView& view, CStep& step);
bool FindDeathBlossom(const CView& view, CStep& step);
// Forcing chains and nets (solve/Forcing.cpp).
bool FindForcingChain(const CView& view, CStep& step);
bool FindForcingNet(const CView& view, CStep& step);
bool FindNestedForcingNet(const CView& view, CStep& step);

// Strikes d from every cell that sees all the cells given (and is none of them).
bool StrikeSeenByAll(const CView& view, std::initializer_list<int> cells, int d, CStep& step);

// Sorts the strikes by cell and digit.
void SortStrikes(CStep& step);

// Calls visit with every choice of nSize (at most 4) of the indices 0 to nItems - 1, as an
// increasing array of nSize indices, in order, until visit returns true; returns whether it did.
template <typename TVisit> bool ForEachChoice(int nItems, int nSize, TVisit visit)
{
    int pick[4] = {0, 1, 2, 3};
    if (nSize > nItems)
    {
        return false;
    }
    for (;;)
    {
        if (visit(pick))
        {
            return true;
        }
        int k = nSize - 1;
        while (k >= 0 && pick[k] == nItems - nSize + k)
        {
            --k;
        }
        if (k < 0)
        {
            return false;
        }
        ++pick[k];
        for (int j = k + 1; j < nSize; ++j)
        {
            pick[j] = pick[j - 1] + 1;
        }
    }
}
} // namespace solve
