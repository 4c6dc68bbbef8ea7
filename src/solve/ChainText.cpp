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

// A net's facts in the order they follow, those of one depth together: "r1c1=5 => r1c7<>5,
// r2c8<>5 => r3c8=5"; a nested fact with its own net in brackets.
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
        std::string strGroup;
        for (std::size_t k = 0; k < facts.size(); ++k)
        {
            if (depth[k] != nDepth)
            {
                continue;
            }
            std::string strFact = FactNotation(facts[k].m_candidate, facts[k].m_bTrue);
            if (facts[k].m_eRule == EFactRule::Nested && !facts[k].m_nested.empty())
            {
                // The inner net, and the contradiction it ends in where its last facts do not
                // show it.
                std::string strInner = NetNotation(facts[k].m_nested, facts[k].m_nestedEnd);
                if (facts[k].m_nestedEnd.m_eKind != EBranchEnd::BothWays)
                {
                    strInner = FormatText(Tr("Hint", "%1, so %2"),
                                          {strInner, ContradictionText(facts[k].m_nestedEnd)});
                }
                strFact += " (" + strInner + ")";
            }
            strGroup += (strGroup.empty() ? "" : ", ") + strFact;
        }
        if (!strGroup.empty())
        {
            str += (str.empty() ? "" : " => ") + strGroup;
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
