// The step texts: places, lists, results and the three rungs, each from a translatable template
// so that a translation can order the words as its language needs.
#include "solve/StepText.h"

#include "platform/Text.h"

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

std::string CellList(const std::vector<int>& cells)
{
    std::vector<std::string> items;
    for (int n : cells)
    {
        items.push_back(CellName(n));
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

std::string PlaceOf(const CStep& step)
{
    switch (StepPlaceOf(step.m_eTechnique))
    {
    case EStepPlace::Units:
        return UnitList(step.m_units);
    case EStepPlace::Cells:
        return CellList(step.m_cells);
    case EStepPlace::Digit:
        break;
    }
    return DigitList(step.m_digits);
}

// The technique's name as a step's text begins: "Hidden single", "Pointing triple".
std::string StepName(const CStep& step)
{
    const bool bTriple = step.m_cells.size() == 3;
    switch (step.m_eTechnique)
    {
    case ETechnique::NakedSingle:
        return Tr("Hint", "Naked single");
    case ETechnique::HiddenSingleBox:
    case ETechnique::HiddenSingleRow:
    case ETechnique::HiddenSingleColumn:
        return Tr("Hint", "Hidden single");
    case ETechnique::Pointing:
        return bTriple ? Tr("Hint", "Pointing triple") : Tr("Hint", "Pointing pair");
    case ETechnique::Claiming:
        return bTriple ? Tr("Hint", "Claiming triple") : Tr("Hint", "Claiming pair");
    default:
        break;
    }
    return TechniqueName(step.m_eTechnique);
}

// "7 goes in row 5, column 4" or "4 and 7 are struck from row 1, column 3; 7 is struck from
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
        str = str.empty() ? strClause : FormatText(Tr("Hint", "%1; %2"), {str, strClause});
    }
    return str;
}
} // namespace

EStepPlace StepPlaceOf(ETechnique eTechnique)
{
    switch (eTechnique)
    {
    case ETechnique::TwoStringKite:
    case ETechnique::XYWing:
    case ETechnique::XYZWing:
    case ETechnique::WWing:
    case ETechnique::XChain:
    case ETechnique::XYChain:
        return EStepPlace::Cells;
    case ETechnique::SimpleColouring:
        return EStepPlace::Digit;
    default:
        return EStepPlace::Units;
    }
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

std::string StepText(const CStep& step, ERung eRung)
{
    const bool bDigit = StepPlaceOf(step.m_eTechnique) == EStepPlace::Digit;
    const std::string strPlace = PlaceOf(step);
    switch (eRung)
    {
    case ERung::Where:
        return FormatText(bDigit ? Tr("Hint", "Look at the %1s.") : Tr("Hint", "Look at %1."),
                          {strPlace});
    case ERung::Technique:
        return FormatText(bDigit ? Tr("Hint", "%1 with the %2s.") : Tr("Hint", "%1 in %2."),
                          {StepName(step), strPlace});
    case ERung::Step:
        break;
    }
    return FormatText(bDigit ? Tr("Hint", "%1 with the %2s: %3.") : Tr("Hint", "%1 in %2: %3."),
                      {StepName(step), strPlace, ResultOf(step)});
}

std::string TechniqueName(ETechnique eTechnique)
{
    switch (eTechnique)
    {
    case ETechnique::NakedSingle:
        return Tr("Technique", "Naked single");
    case ETechnique::HiddenSingleBox:
        return Tr("Technique", "Hidden single in a box");
    case ETechnique::HiddenSingleRow:
        return Tr("Technique", "Hidden single in a row");
    case ETechnique::HiddenSingleColumn:
        return Tr("Technique", "Hidden single in a column");
    case ETechnique::Pointing:
        return Tr("Technique", "Pointing");
    case ETechnique::Claiming:
        return Tr("Technique", "Claiming");
    case ETechnique::NakedPair:
        return Tr("Technique", "Naked pair");
    case ETechnique::HiddenPair:
        return Tr("Technique", "Hidden pair");
    case ETechnique::NakedTriple:
        return Tr("Technique", "Naked triple");
    case ETechnique::HiddenTriple:
        return Tr("Technique", "Hidden triple");
    case ETechnique::XWing:
        return Tr("Technique", "X-wing");
    case ETechnique::NakedQuad:
        return Tr("Technique", "Naked quad");
    case ETechnique::HiddenQuad:
        return Tr("Technique", "Hidden quad");
    case ETechnique::Skyscraper:
        return Tr("Technique", "Skyscraper");
    case ETechnique::TwoStringKite:
        return Tr("Technique", "Two-string kite");
    case ETechnique::Swordfish:
        return Tr("Technique", "Swordfish");
    case ETechnique::XYWing:
        return Tr("Technique", "XY-wing");
    case ETechnique::XYZWing:
        return Tr("Technique", "XYZ-wing");
    case ETechnique::WWing:
        return Tr("Technique", "W-wing");
    case ETechnique::SimpleColouring:
        return Tr("Technique", "Simple colouring");
    case ETechnique::Jellyfish:
        return Tr("Technique", "Jellyfish");
    case ETechnique::XChain:
        return Tr("Technique", "X-chain");
    case ETechnique::XYChain:
        break;
    }
    return Tr("Technique", "XY-chain");
}
} // namespace solve
