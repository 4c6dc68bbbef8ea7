// The step texts: places, lists, results and the three rungs, each from a translatable template
// so that a translation can order the words as its language needs.
#include "solve/StepText.h"

#include "platform/Text.h"
#include "solve/ChainText.h"

#include <algorithm>
#include <map>
#include <vector>

namespace solve
{
namespace
{
// "a", "a and b", "a, b and c".
std::string JoinList(const std::vector<std::string>& items)
{
    if (items.empty())
    {
        return std::string();
    }
    std::string str = items.back();
    if (items.size() >= 2)
    {
        str = FormatText(Tr("Hint", "%1 and %2"), {items[items.size() - 2], str});
    }
    for (std::size_t k = items.size() - 2; items.size() >= 3 && k-- > 0;)
    {
        str = FormatText(Tr("Hint", "%1, %2"), {items[k], str});
    }
    return str;
}

std::string Number(int n)
{
    return std::to_string(n);
}

// "4 and 7" for a mask of digits.
std::string DigitList(CMask digits)
{
    std::vector<std::string> items;
    for (CMask mask = digits; mask != 0; mask &= static_cast<CMask>(mask - 1))
    {
        items.push_back(Number(LowestDigit(mask)));
    }
    return JoinList(items);
}

// "row 1, column 2 and row 3, column 8", "row 1, columns 7, 8 and 9", "rows 2 and 5, column
// 3": the cells in the order given, those next to each other in one row, or else in one
// column, and in order along it, named together. A list of many struck cells reads half as
// long, and as a player finds them; a pattern's cells in the pattern's order (a wing's pivot
// first) stay one by one.
std::string CellList(const std::vector<int>& cells)
{
    std::vector<std::string> items;
    for (std::size_t k = 0; k < cells.size();)
    {
        const auto runOf = [&](auto lineOf)
        {
            std::size_t nEnd = k + 1;
            while (nEnd < cells.size() && lineOf(cells[nEnd]) == lineOf(cells[k]) &&
                   cells[nEnd] > cells[nEnd - 1])
            {
                ++nEnd;
            }
            return nEnd;
        };
        const std::size_t nRowEnd = runOf(RowOf);
        const std::size_t nColumnEnd = runOf(ColumnOf);
        std::vector<std::string> numbers;
        if (nRowEnd - k >= 2 && nRowEnd >= nColumnEnd)
        {
            for (std::size_t j = k; j < nRowEnd; ++j)
            {
                numbers.push_back(Number(ColumnOf(cells[j]) + 1));
            }
            items.push_back(FormatText(Tr("Hint", "row %1, columns %2"),
                                       {Number(RowOf(cells[k]) + 1), JoinList(numbers)}));
            k = nRowEnd;
        }
        else if (nColumnEnd - k >= 2)
        {
            for (std::size_t j = k; j < nColumnEnd; ++j)
            {
                numbers.push_back(Number(RowOf(cells[j]) + 1));
            }
            items.push_back(FormatText(Tr("Hint", "rows %1, column %2"),
                                       {JoinList(numbers), Number(ColumnOf(cells[k]) + 1)}));
            k = nColumnEnd;
        }
        else
        {
            items.push_back(CellName(cells[k]));
            ++k;
        }
    }
    return JoinList(items);
}

// "rows 2 and 7", "box 5", "row 2 and column 5": rows, then columns, then boxes.
std::string UnitList(const std::vector<int>& units)
{
    std::vector<int> sorted = units;
    std::sort(sorted.begin(), sorted.end());
    std::vector<std::string> groups;
    for (int nKind = 0; nKind < 3; ++nKind)
    {
        std::vector<std::string> numbers;
        for (int u : sorted)
        {
            if (u / 9 == nKind)
            {
                numbers.push_back(Number(u % 9 + 1));
            }
        }
        if (numbers.empty())
        {
            continue;
        }
        const bool bOne = numbers.size() == 1;
        const std::string strNumbers = JoinList(numbers);
        switch (nKind)
        {
        case 0:
            groups.push_back(
                FormatText(bOne ? Tr("Hint", "row %1") : Tr("Hint", "rows %1"), {strNumbers}));
            break;
        case 1:
            groups.push_back(FormatText(bOne ? Tr("Hint", "column %1") : Tr("Hint", "columns %1"),
                                        {strNumbers}));
            break;
        default:
            groups.push_back(
                FormatText(bOne ? Tr("Hint", "box %1") : Tr("Hint", "boxes %1"), {strNumbers}));
            break;
        }
    }
    return JoinList(groups);
}

// How the first two rungs name the place to look, short enough to take in at a glance: the
// units, the digits, a few cells; a chain by its two ends ("from row 1, column 1 to row 7,
// column 2"), a loop by where it starts ("through row 1, column 1"), and any other pattern of
// many cells by its first and how many more. The board marks every cell of it besides.
enum class EPlaceForm
{
    In,      // "X-wing in rows 2 and 7"
    With,    // "Simple colouring with the 7s"
    FromTo,  // "X-chain from row 1, column 1 to row 7, column 2"
    Through, // "Continuous nice loop through row 1, column 1"
};

struct CPlace
{
    EPlaceForm m_eForm = EPlaceForm::In;
    std::string m_strFirst;
    std::string m_strSecond; // the chain's other end
};

// Patterns of up to this many cells are named cell by cell.
constexpr std::size_t kCellsNamed = 3;

// A chain's end: its cells, or where they are more than two and not on one line (an almost
// locked set's places of a digit), the box that holds them.
std::string EndName(const std::vector<int>& cells)
{
    const auto oneLine = [&](auto lineOf)
    {
        return std::all_of(cells.begin(), cells.end(),
                           [&](int n) { return lineOf(n) == lineOf(cells.front()); });
    };
    if (cells.size() <= 2 || oneLine(RowOf) || oneLine(ColumnOf) || !oneLine(BoxOf))
    {
        return CellList(cells);
    }
    return UnitName(BoxUnit(BoxOf(cells.front())));
}

// Whether a chain's last link goes back to its first node.
bool IsLoop(const CStep& step)
{
    return !step.m_links.empty() && step.m_links.back().m_nTo == step.m_links.front().m_nFrom;
}

CPlace PlaceOf(const CStep& step)
{
    switch (StepPlaceOf(step.m_eTechnique))
    {
    case EStepPlace::Units:
        return {EPlaceForm::In, UnitList(step.m_units), std::string()};
    case EStepPlace::Digit:
        return {EPlaceForm::With, DigitList(step.m_digits), std::string()};
    case EStepPlace::Cells:
        break;
    }
    // A forcing: its premises' cells, or the unit whose places of a digit they are.
    if (!step.m_branches.empty())
    {
        if (step.m_cells.size() > kCellsNamed && !step.m_units.empty())
        {
            return {EPlaceForm::In, UnitName(step.m_units.front()), std::string()};
        }
        return {EPlaceForm::In, CellList(step.m_cells), std::string()};
    }
    if (step.m_eTechnique == ETechnique::DeathBlossom && !step.m_cells.empty())
    {
        // The stem, whose digits each petal answers.
        return {EPlaceForm::In, CellName(step.m_cells.front()), std::string()};
    }
    if (!step.m_links.empty())
    {
        const std::vector<int>& first = step.m_nodes[step.m_links.front().m_nFrom].m_cells;
        const std::vector<int>& last = step.m_nodes[step.m_links.back().m_nTo].m_cells;
        if (IsLoop(step))
        {
            return {EPlaceForm::Through, EndName(first), std::string()};
        }
        if (first != last)
        {
            return {EPlaceForm::FromTo, EndName(first), EndName(last)};
        }
        return {EPlaceForm::In, EndName(first), std::string()};
    }
    if (step.m_cells.size() <= kCellsNamed)
    {
        return {EPlaceForm::In, CellList(step.m_cells), std::string()};
    }
    // More than three cells, so English's plural always stands.
    const int nOthers = static_cast<int>(step.m_cells.size()) - 1;
    return {EPlaceForm::In,
            FormatText(TrN("Hint", "%1 and %n other cells", nullptr, nOthers),
                       {CellName(step.m_cells.front())}),
            std::string()};
}

// The technique's name as a step's text begins: "Hidden single", "Pointing triple".
std::string StepName(const CStep& step)
{
    const CTechnique& row = TechniqueOf(step.m_eTechnique);
    const char* pszName = row.m_stepNames[step.m_nVariant == 0 ? 0 : 1];
    return pszName != nullptr ? Tr("Hint", pszName) : TechniqueName(step.m_eTechnique);
}

// The cells of a chain's node as the forum writes them: "r1c2", "r1c23" for cells of one row,
// "r23c1" for cells of one column, "r1c23,r2c1" for others (row by row).
std::string CellsNotation(const std::vector<int>& cells)
{
    std::vector<int> sorted = cells;
    std::sort(sorted.begin(), sorted.end());
    const bool bOneColumn =
        sorted.size() > 1 &&
        std::all_of(sorted.begin(), sorted.end(),
                    [&](int n) { return ColumnOf(n) == ColumnOf(sorted.front()); });
    if (bOneColumn)
    {
        std::string str = "r";
        for (int n : sorted)
        {
            str += Number(RowOf(n) + 1);
        }
        return str + "c" + Number(ColumnOf(sorted.front()) + 1);
    }
    std::string str;
    for (std::size_t k = 0; k < sorted.size(); ++k)
    {
        if (k == 0 || RowOf(sorted[k]) != RowOf(sorted[k - 1]))
        {
            str += (k == 0 ? "r" : ",r") + Number(RowOf(sorted[k]) + 1) + "c";
        }
        str += Number(ColumnOf(sorted[k]) + 1);
    }
    return str;
}

// Where a node stands: its cells, or an almost locked set's whole set.
std::string NodeCells(const CNode& node)
{
    return CellsNotation(node.m_eKind == ENode::Set ? node.m_setCells : node.m_cells);
}

// Whether two nodes are two digits of one cell or one set, written together as "(5=3)r3c8".
bool SamePlace(const CNode& a, const CNode& b)
{
    return a.m_eKind == b.m_eKind && a.m_nDigit != b.m_nDigit &&
           (a.m_eKind == ENode::Set ? a.m_setCells == b.m_setCells
                                    : a.m_eKind == ENode::Candidate && a.m_cells == b.m_cells);
}

// "7 goes in row 5, column 4" or "4 and 7 are struck from row 1, column 3. 7 is struck from
// row 1, column 9": one clause per set of digits struck from the same cells.
std::string ResultOf(const CStep& step)
{
    if (step.IsPlacement())
    {
        return FormatText(Tr("Hint", "%1 goes in %2"),
                          {Number(step.m_nPlaceDigit), CellName(step.m_nPlaceCell)});
    }
    std::map<int, std::vector<int>> cellsOf;
    for (const CCandidate& strike : step.m_strikes)
    {
        cellsOf[strike.m_nDigit].push_back(strike.m_nCell);
    }
    // Digits struck from the same cells share a clause, in the order of their lowest digit.
    std::vector<std::pair<CMask, std::vector<int>>> clauses;
    for (auto& entry : cellsOf)
    {
        std::vector<int>& cells = entry.second;
        std::sort(cells.begin(), cells.end());
        auto it = std::find_if(clauses.begin(), clauses.end(),
                               [&](const auto& clause) { return clause.second == cells; });
        if (it == clauses.end())
        {
            clauses.emplace_back(DigitBit(entry.first), cells);
        }
        else
        {
            it->first |= DigitBit(entry.first);
        }
    }
    std::string str;
    for (const auto& [digits, cells] : clauses)
    {
        const std::string strClause =
            FormatText(CountDigits(digits) == 1 ? Tr("Hint", "%1 is struck from %2")
                                                : Tr("Hint", "%1 are struck from %2"),
                       {DigitList(digits), CellList(cells)});
        str = str.empty() ? strClause : FormatText(Tr("Hint", "%1. %2"), {str, strClause});
    }
    return str;
}
} // namespace

EStepPlace StepPlaceOf(ETechnique eTechnique)
{
    return TechniqueOf(eTechnique).m_ePlace;
}

std::string CellName(int n)
{
    return FormatText(Tr("Hint", "row %1, column %2"),
                      {Number(RowOf(n) + 1), Number(ColumnOf(n) + 1)});
}

std::string UnitName(int u)
{
    return UnitList({u});
}

namespace
{
// The second rung: the technique at its place; with the third rung's words after it when
// strBody is not empty, so that each rung goes on from the one before.
std::string Headed(const CStep& step, const CPlace& place, const std::string& strBody)
{
    const std::string strName = StepName(step);
    const bool bBody = !strBody.empty();
    switch (place.m_eForm)
    {
    case EPlaceForm::With:
        return bBody ? FormatText(Tr("Hint", "%1 with the %2s. %3."),
                                  {strName, place.m_strFirst, strBody})
                     : FormatText(Tr("Hint", "%1 with the %2s."), {strName, place.m_strFirst});
    case EPlaceForm::FromTo:
        return bBody ? FormatText(Tr("Hint", "%1 from %2 to %3. %4."),
                                  {strName, place.m_strFirst, place.m_strSecond, strBody})
                     : FormatText(Tr("Hint", "%1 from %2 to %3."),
                                  {strName, place.m_strFirst, place.m_strSecond});
    case EPlaceForm::Through:
        return bBody ? FormatText(Tr("Hint", "%1 through %2. %3."),
                                  {strName, place.m_strFirst, strBody})
                     : FormatText(Tr("Hint", "%1 through %2."), {strName, place.m_strFirst});
    case EPlaceForm::In:
        break;
    }
    return bBody ? FormatText(Tr("Hint", "%1 in %2. %3."), {strName, place.m_strFirst, strBody})
                 : FormatText(Tr("Hint", "%1 in %2."), {strName, place.m_strFirst});
}
} // namespace

std::string StepText(const CStep& step, ERung eRung)
{
    const CPlace place = PlaceOf(step);
    switch (eRung)
    {
    case ERung::Where:
        if (place.m_eForm == EPlaceForm::With)
        {
            return FormatText(Tr("Hint", "Look at the %1s."), {place.m_strFirst});
        }
        return FormatText(Tr("Hint", "Look at %1."),
                          {place.m_eForm == EPlaceForm::FromTo
                               ? JoinList({place.m_strFirst, place.m_strSecond})
                               : place.m_strFirst});
    case ERung::Technique:
        return Headed(step, place, std::string());
    case ERung::Step:
        break;
    }
    // Chains, almost locked sets and forcing say how their pattern works, and give the chain
    // in the forum's notation; the others their result.
    std::string strBody = ChainStepText(step);
    if (strBody.empty())
    {
        strBody = ResultOf(step);
    }
    std::string str = Headed(step, place, strBody);
    if (step.m_bUniqueness)
    {
        str = FormatText(Tr("Hint", "%1 This rests on the puzzle having exactly one solution."),
                         {str});
    }
    return str;
}

std::string ChainNotation(const CStep& step)
{
    // The chain's nodes in order: the first link's start, then each link's end. A link that
    // does not start where the one before it ended begins another piece, after "; ".
    std::string str;
    int nDigit = 0;
    const auto node = [&](int k) -> const CNode& { return step.m_nodes[step.m_links[k].m_nFrom]; };
    const auto end = [&](int k) -> const CNode& { return step.m_nodes[step.m_links[k].m_nTo]; };
    const auto symbol = [&](int k) { return step.m_links[k].m_eKind == ELink::Strong ? "=" : "-"; };
    const auto write = [&](const CNode& a)
    {
        str +=
            (a.m_nDigit != nDigit ? "(" + Number(a.m_nDigit) + ")" : std::string()) + NodeCells(a);
        nDigit = a.m_nDigit;
    };
    const int nLinks = static_cast<int>(step.m_links.size());
    // Whether the node before link k has been written already, as the end of the link before.
    bool bWritten = false;
    for (int k = 0; k < nLinks; ++k)
    {
        if (k > 0 && step.m_links[k].m_nFrom != step.m_links[k - 1].m_nTo)
        {
            str += "; ";
            nDigit = 0;
            bWritten = false;
        }
        if (!bWritten)
        {
            // A strong link within one cell or set is written as one: "(5=3)r3c8".
            if (step.m_links[k].m_eKind == ELink::Strong && SamePlace(node(k), end(k)))
            {
                str += "(" + Number(node(k).m_nDigit) + "=" + Number(end(k).m_nDigit) + ")" +
                       NodeCells(end(k));
                nDigit = end(k).m_nDigit;
                bWritten = true;
                continue;
            }
            write(node(k));
        }
        str += symbol(k);
        if (k + 1 < nLinks && step.m_links[k + 1].m_nFrom == step.m_links[k].m_nTo &&
            step.m_links[k + 1].m_eKind == ELink::Strong && SamePlace(end(k), end(k + 1)))
        {
            str += "(" + Number(end(k).m_nDigit) + "=" + Number(end(k + 1).m_nDigit) + ")" +
                   NodeCells(end(k + 1));
            nDigit = end(k + 1).m_nDigit;
            ++k;
            bWritten = true;
            continue;
        }
        write(end(k));
        bWritten = true;
    }
    return str;
}
std::string StepResultText(const CStep& step)
{
    return ResultOf(step);
}

std::string CellListText(const std::vector<int>& cells)
{
    return CellList(cells);
}
} // namespace solve
