// The texts of chains: what a chain's ends, a loop or a loop broken at one node give, with the
// chain in the forum's notation; each from a translatable template.
#include "solve/ChainText.h"

#include "platform/Text.h"
#include "solve/StepText.h"

#include <algorithm>

namespace solve
{
namespace
{
// "5 in row 1, column 2", "5 in one of row 1, column 2 and row 1, column 3".
std::string NodeText(const CNode& node)
{
    const std::string strDigit = std::to_string(node.m_nDigit);
    if (node.m_cells.size() == 1)
    {
        return FormatText(Tr("Hint", "%1 in %2"), {strDigit, CellName(node.m_cells.front())});
    }
    return FormatText(Tr("Hint", "%1 in one of %2"), {strDigit, CellListText(node.m_cells)});
}

const CNode& FirstNode(const CStep& step)
{
    return step.m_nodes[step.m_links.front().m_nFrom];
}

const CNode& LastNode(const CStep& step)
{
    return step.m_nodes[step.m_links.back().m_nTo];
}

// An open chain: its first node false makes, link by link, its last one true.
std::string OpenChainText(const CStep& step)
{
    return FormatText(Tr("Hint", "If %1 is false, the links make %2 true, so at least one of the "
                                 "two is true and %3. The chain is %4"),
                      {NodeText(FirstNode(step)), NodeText(LastNode(step)), StepResultText(step),
                       ChainNotation(step)});
}

// Cells of the same two digits, each seeing the next: they alternate along the chain, so its
// ends hold one digit each.
std::string RemotePairsText(const CStep& step)
{
    const CNode& first = FirstNode(step);
    const CMask other = static_cast<CMask>(step.m_digits & ~DigitBit(first.m_nDigit));
    return FormatText(Tr("Hint", "Each cell of the chain holds %1 or %2 and sees the next, so the "
                                 "two digits take turns along it and its ends hold one each, and "
                                 "%3. The chain is %4"),
                      {std::to_string(first.m_nDigit), std::to_string(LowestDigit(other)),
                       StepResultText(step), ChainNotation(step)});
}

std::string ContinuousLoopText(const CStep& step)
{
    return FormatText(Tr("Hint", "The loop closes, so each of its weak links has exactly one true "
                                 "end, and %1. The loop is %2"),
                      {StepResultText(step), ChainNotation(step)});
}

std::string DiscontinuousLoopText(const CStep& step)
{
    return FormatText(
        Tr("Hint", "If %1 were false, the loop would make it true, so %2. The loop is %3"),
        {NodeText(FirstNode(step)), StepResultText(step), ChainNotation(step)});
}
// A stem cell's every digit joined to a set that, without it, holds the digit struck.
std::string DeathBlossomText(const CStep& step)
{
    const CNode& stem = FirstNode(step);
    return FormatText(Tr("Hint", "Whichever digit %1 holds, the set its links join to that digit "
                                 "loses it and so holds %2, so %3. The chains are %4"),
                      {CellName(stem.m_cells.front()), std::to_string(LastNode(step).m_nDigit),
                       StepResultText(step), ChainNotation(step)});
}
// "r1c7" for a cell, "r1c7<>5" or "r3c8=5" for a fact, as the forum writes them.
std::string CellNotation(int n)
{
    return "r" + std::to_string(RowOf(n) + 1) + "c" + std::to_string(ColumnOf(n) + 1);
}

// "r4c27" for cells of one row, "r578c1" for cells of one column, "r4c2" for one.
std::string CellsNotationOf(std::vector<int> cells)
{
    std::sort(cells.begin(), cells.end());
    std::string strRows;
    std::string strColumns;
    for (int n : cells)
    {
        const std::string strRow = std::to_string(RowOf(n) + 1);
        const std::string strColumn = std::to_string(ColumnOf(n) + 1);
        strRows += strRows.find(strRow) == std::string::npos ? strRow : "";
        strColumns += strColumns.find(strColumn) == std::string::npos ? strColumn : "";
    }
    return "r" + strRows + "c" + strColumns;
}

std::string FactNotation(const CCandidate& candidate, bool bTrue)
{
    return CellNotation(candidate.m_nCell) + (bTrue ? "=" : "<>") +
           std::to_string(candidate.m_nDigit);
}

// The candidate a branch ends on as both true and false: its second way, the one not among
// the branch's facts.
bool SecondWay(const CBranch& branch)
{
    for (const CFact& fact : branch.m_facts)
    {
        if (fact.m_candidate == branch.m_end.m_candidate)
        {
            return !fact.m_bTrue;
        }
    }
    return true;
}

// A forcing chain's line from its premise to one of its facts, in the forum's notation, and a
// last node the branch ends on where it is not one of its facts.
std::string PathNotation(const CBranch& branch, int nFact, const CFact* pLast)
{
    std::vector<int> path;
    for (int k = nFact; k >= 0;
         k = branch.m_facts[k].m_reasons.empty() ? -1 : branch.m_facts[k].m_reasons.front())
    {
        path.push_back(k);
    }
    CStep chain;
    const auto add = [&](const CFact& fact)
    {
        CNode node;
        node.m_nDigit = fact.m_candidate.m_nDigit;
        node.m_cells = {fact.m_candidate.m_nCell};
        const int nNode = static_cast<int>(chain.m_nodes.size());
        chain.m_nodes.push_back(node);
        if (nNode > 0)
        {
            chain.m_links.push_back({nNode - 1, nNode, fact.m_bTrue ? ELink::Strong : ELink::Weak});
        }
    };
    for (auto it = path.rbegin(); it != path.rend(); ++it)
    {
        add(branch.m_facts[*it]);
    }
    if (pLast != nullptr)
    {
        add(*pLast);
    }
    return ChainNotation(chain);
}

// Each line of a forcing chain's branch, from the premise to each fact its end rests on.
std::string ChainsNotation(const CBranch& branch)
{
    std::string str;
    const auto append = [&](const std::string& strPiece)
    { str += (str.empty() ? "" : "; ") + strPiece; };
    if (branch.m_end.m_eKind == EBranchEnd::BothWays)
    {
        CFact last;
        last.m_candidate = branch.m_end.m_candidate;
        last.m_bTrue = SecondWay(branch);
        for (int nReason : branch.m_end.m_reasons)
        {
            const bool bOpposite = branch.m_facts[nReason].m_candidate == last.m_candidate;
            append(PathNotation(branch, nReason, bOpposite ? nullptr : &last));
        }
        return str;
    }
    for (int nReason : branch.m_end.m_reasons)
    {
        append(PathNotation(branch, nReason, nullptr));
    }
    return str;
}

std::string CandidateText(const CCandidate& candidate)
{
    return FormatText(Tr("Hint", "%1 in %2"),
                      {std::to_string(candidate.m_nDigit), CellName(candidate.m_nCell)});
}

// What a premise leads to when it is false: the contradiction its branch ends in.
std::string ContradictionText(const CBranchEndInfo& end)
{
    switch (end.m_eKind)
    {
    case EBranchEnd::BothWays:
        return FormatText(Tr("Hint", "%1 would be both true and false"),
                          {CandidateText(end.m_candidate)});
    case EBranchEnd::EmptyCell:
        return FormatText(Tr("Hint", "%1 would have no digit left"), {CellName(end.m_nCell)});
    case EBranchEnd::EmptyUnit:
        return FormatText(Tr("Hint", "%1 would have no place left for %2"),
                          {UnitName(end.m_nUnit), std::to_string(end.m_nDigit)});
    case EBranchEnd::Conclusion:
        break;
    }
    return std::string();
}

// "r9c3=5, r9c3<>5", "r2c1 empty", "no 6 in r3": a contradiction as the notation writes it.
std::string ContradictionNotation(const CBranchEndInfo& end)
{
    switch (end.m_eKind)
    {
    case EBranchEnd::BothWays:
        return FactNotation(end.m_candidate, true) + ", " + FactNotation(end.m_candidate, false);
    case EBranchEnd::EmptyCell:
        return FormatText(Tr("Hint", "%1 empty"), {CellNotation(end.m_nCell)});
    case EBranchEnd::EmptyUnit:
        break;
    case EBranchEnd::Conclusion:
        return std::string();
    }
    const char* const kKinds = "rcb";
    return FormatText(Tr("Hint", "no %1 in %2"),
                      {std::to_string(end.m_nDigit),
                       kKinds[end.m_nUnit / 9] + std::to_string(end.m_nUnit % 9 + 1)});
}

// Facts of one depth of a net written together as the forum does: a cell's struck digits as
// one ("r4c4<>68"), then one digit struck from cells of one row or one column ("r4c27<>3",
// "r578c1<>3"); placed digits one by one. Each group keeps the place of its first fact.
std::string FactGroupNotation(const std::vector<const CFact*>& facts)
{
    struct CItem
    {
        bool m_bTrue = false;
        std::vector<int> m_cells;
        CMask m_digits = 0;
        const CFact* m_pNested = nullptr; // a nested fact, written with its own net's summary
    };
    std::vector<CItem> items;
    for (const CFact* pFact : facts)
    {
        const int n = pFact->m_candidate.m_nCell;
        const CMask digit = DigitBit(pFact->m_candidate.m_nDigit);
        const bool bNested = pFact->m_eRule == EFactRule::Nested && !pFact->m_nested.empty();
        auto it = std::find_if(items.begin(), items.end(),
                               [&](const CItem& item)
                               {
                                   return !pFact->m_bTrue && !bNested && !item.m_bTrue &&
                                          item.m_pNested == nullptr &&
                                          item.m_cells == std::vector<int>{n};
                               });
        if (it != items.end())
        {
            it->m_digits |= digit;
            continue;
        }
        items.push_back({pFact->m_bTrue, {n}, digit, bNested ? pFact : nullptr});
    }
    // One digit struck from cells of one line.
    for (bool bRows : {true, false})
    {
        const auto lineOf = [bRows](int n) { return bRows ? RowOf(n) : ColumnOf(n); };
        for (std::size_t i = 0; i < items.size(); ++i)
        {
            CItem& first = items[i];
            if (first.m_bTrue || first.m_pNested != nullptr || CountDigits(first.m_digits) != 1)
            {
                continue;
            }
            for (std::size_t j = i + 1; j < items.size();)
            {
                const CItem& other = items[j];
                const bool bJoins =
                    !other.m_bTrue && other.m_pNested == nullptr &&
                    other.m_digits == first.m_digits && other.m_cells.size() == 1 &&
                    lineOf(other.m_cells.front()) == lineOf(first.m_cells.front()) &&
                    std::all_of(first.m_cells.begin(), first.m_cells.end(),
                                [&](int n) { return lineOf(n) == lineOf(other.m_cells.front()); });
                if (bJoins)
                {
                    first.m_cells.push_back(other.m_cells.front());
                    items.erase(items.begin() + static_cast<std::ptrdiff_t>(j));
                }
                else
                {
                    ++j;
                }
            }
        }
    }
    std::string str;
    for (const CItem& item : items)
    {
        std::string strItem = CellsNotationOf(item.m_cells);
        if (item.m_bTrue)
        {
            strItem += "=" + std::to_string(LowestDigit(item.m_digits));
        }
        else
        {
            strItem += "<>";
            for (CMask mask = item.m_digits; mask != 0; mask &= static_cast<CMask>(mask - 1))
            {
                strItem += std::to_string(LowestDigit(mask));
            }
        }
        if (item.m_pNested != nullptr)
        {
            // The inner net by its premise and the contradiction it ends in, in the notation:
            // a net of singles from one candidate that a player can follow on the board, where
            // writing each out would make the text many times as long (the step keeps them
            // whole, CFact::m_nested).
            const CFact& premise = item.m_pNested->m_nested.front();
            strItem += " (" + FactNotation(premise.m_candidate, premise.m_bTrue) + " => " +
                       ContradictionNotation(item.m_pNested->m_nestedEnd) + ")";
        }
        str += (str.empty() ? "" : ", ") + strItem;
    }
    return str;
}

// A net's facts in the order they follow, those of one depth together: "r1c1=5 => r1c7<>5,
// r2c8<>5 => r3c8=5"; a nested fact with the premise of its own net and how that ends.
std::string NetNotation(const std::vector<CFact>& facts, const CBranchEndInfo& end)
{
    std::vector<int> depth(facts.size(), 0);
    int nDeepest = 0;
    for (std::size_t k = 0; k < facts.size(); ++k)
    {
        for (int nReason : facts[k].m_reasons)
        {
            depth[k] = std::max(depth[k], depth[static_cast<std::size_t>(nReason)] + 1);
        }
        nDeepest = std::max(nDeepest, depth[k]);
    }
    std::string str;
    for (int nDepth = 0; nDepth <= nDeepest; ++nDepth)
    {
        std::vector<const CFact*> group;
        for (std::size_t k = 0; k < facts.size(); ++k)
        {
            if (depth[k] == nDepth)
            {
                group.push_back(&facts[k]);
            }
        }
        if (!group.empty())
        {
            str += (str.empty() ? "" : " => ") + FactGroupNotation(group);
        }
    }
    if (end.m_eKind == EBranchEnd::BothWays)
    {
        bool bSecond = true;
        for (const CFact& fact : facts)
        {
            if (fact.m_candidate == end.m_candidate)
            {
                bSecond = !fact.m_bTrue;
            }
        }
        str += " => " + FactNotation(end.m_candidate, bSecond);
    }
    return str;
}

std::string ForcingText(const CStep& step)
{
    const bool bChains = step.m_eTechnique == ETechnique::ForcingChain;
    std::string strNotation;
    for (const CBranch& branch : step.m_branches)
    {
        strNotation +=
            (strNotation.empty() ? "" : "; ") +
            (bChains ? ChainsNotation(branch) : NetNotation(branch.m_facts, branch.m_end));
    }
    strNotation = FormatText(
        bChains ? Tr("Hint", "The chains are %1") : Tr("Hint", "The net is %1"), {strNotation});
    const std::string strResult = StepResultText(step);
    const CFact& premise = step.m_branches.front().m_facts.front();
    if (step.m_branches.size() == 1)
    {
        return FormatText(premise.m_bTrue ? Tr("Hint", "If %1 were true, %2, so %3. %4")
                                          : Tr("Hint", "If %1 were false, %2, so %3. %4"),
                          {CandidateText(premise.m_candidate),
                           ContradictionText(step.m_branches.front().m_end), strResult,
                           strNotation});
    }
    const CFact& second = step.m_branches[1].m_facts.front();
    if (second.m_candidate == premise.m_candidate)
    {
        return FormatText(Tr("Hint", "Whether %1 is true or false, both branches lead to this, "
                                     "so %2. %3"),
                          {CandidateText(premise.m_candidate), strResult, strNotation});
    }
    if (second.m_candidate.m_nCell == premise.m_candidate.m_nCell)
    {
        return FormatText(Tr("Hint", "Whichever digit %1 holds, every branch leads to this, so %2. "
                                     "%3"),
                          {CellName(premise.m_candidate.m_nCell), strResult, strNotation});
    }
    return FormatText(Tr("Hint", "Wherever %1 goes in %2, every branch leads to this, so %3. %4"),
                      {std::to_string(premise.m_candidate.m_nDigit), UnitName(step.m_units.front()),
                       strResult, strNotation});
}
} // namespace

std::string ChainStepText(const CStep& step)
{
    if (!step.m_branches.empty())
    {
        return ForcingText(step);
    }
    if (step.m_links.empty())
    {
        return std::string();
    }
    switch (step.m_eTechnique)
    {
    case ETechnique::ContinuousNiceLoop:
    case ETechnique::GroupedContinuousNiceLoop:
        return ContinuousLoopText(step);
    case ETechnique::DiscontinuousNiceLoop:
    case ETechnique::GroupedDiscontinuousNiceLoop:
        return DiscontinuousLoopText(step);
    case ETechnique::RemotePairs:
        return RemotePairsText(step);
    case ETechnique::WWing:
    case ETechnique::XChain:
    case ETechnique::XYChain:
    case ETechnique::Aic:
    case ETechnique::GroupedAic:
    case ETechnique::AlsXyWing:
    case ETechnique::AlsChain:
    case ETechnique::AlsAic:
        return OpenChainText(step);
    case ETechnique::AlsXz:
        return step.m_nVariant == 0 ? OpenChainText(step) : ContinuousLoopText(step);
    case ETechnique::DeathBlossom:
        return DeathBlossomText(step);
    default:
        break;
    }
    return std::string();
}
} // namespace solve
