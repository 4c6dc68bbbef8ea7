// The proof texts: the claim, the facts and the contradiction, each from a translatable template
// so that a translation can order the words as its language needs.
#include "solve/ProofText.h"

#include "platform/Text.h"

#include <vector>

namespace solve
{
namespace
{
std::string Number(int n)
{
    return std::to_string(n);
}

// The place the contradiction lies in: its unit, or its cell.
std::string EndPlace(const CProofEndInfo& end)
{
    return end.m_eKind == EProofEnd::EmptyUnit ? UnitName(end.m_nUnit) : CellName(end.m_nCell);
}
} // namespace

std::string ProofClaimText(const CCandidate& premise, bool bTrue)
{
    const std::string strRow = Number(RowOf(premise.m_nCell) + 1);
    const std::string strColumn = Number(ColumnOf(premise.m_nCell) + 1);
    const std::string strDigit = Number(premise.m_nDigit);
    return bTrue ? FormatText(Tr("Proof", "Row %1, column %2 cannot be %3."),
                              {strRow, strColumn, strDigit})
                 : FormatText(Tr("Proof", "%1 belongs in row %2, column %3."),
                              {strDigit, strRow, strColumn});
}

std::string ProofFactText(const CProofFact& fact)
{
    const std::string strDigit = Number(fact.m_candidate.m_nDigit);
    switch (fact.m_eRule)
    {
    case EProofRule::LastDigit:
        return FormatText(Tr("Proof", "%1 can only be %2"),
                          {CellName(fact.m_candidate.m_nCell), strDigit});
    case EProofRule::LastPlace:
        return FormatText(Tr("Proof", "the only place left for %1 in %2 is %3"),
                          {strDigit, UnitName(fact.m_nUnit), CellName(fact.m_candidate.m_nCell)});
    case EProofRule::Step:
        return StepText(fact.m_step, ERung::Step);
    case EProofRule::Premise:
        break;
    }
    return std::string();
}

std::string ProofEndText(const CProof& proof)
{
    const CProofEndInfo& end = proof.m_end;
    if (end.m_eKind == EProofEnd::EmptyCell)
    {
        return FormatText(Tr("Proof", "%1 has no digit left"), {CellName(end.m_nCell)});
    }
    // The two ways the claims put it: the digit that loses its last place, the unit that loses
    // the digit taken out.
    const std::string strDigit = Number(end.m_nDigit);
    return proof.Premise().m_bTrue ? FormatText(Tr("Proof", "%1 has no place left in %2"),
                                                {strDigit, UnitName(end.m_nUnit)})
                                   : FormatText(Tr("Proof", "%1 has no place left for %2"),
                                                {UnitName(end.m_nUnit), strDigit});
}

std::string ProofText(const CProof& proof, ERung eRung)
{
    const CProofFact& premise = proof.Premise();
    const std::string strClaim = ProofClaimText(premise.m_candidate, premise.m_bTrue);
    if (eRung == ERung::Where)
    {
        return strClaim + " " + FormatText(Tr("Hint", "Look at %1."), {EndPlace(proof.m_end)});
    }
    // One sentence a fact: first the facts of the board as it stands, which do not rest on the
    // premise ("As the board stands, <fact>.", "Also <fact>."), then those that do ("With 5
    // there, <fact>." or "Without it, <fact>.", then "Then <fact>."), and "So <the
    // contradiction>."; a step of the techniques is its own text, a sentence already. A proof
    // longer than a player would follow is told by its first fact and its end.
    std::vector<const CProofFact*> board;
    std::vector<const CProofFact*> premised;
    std::vector<bool> bPremised(proof.m_facts.size(), false);
    bPremised[0] = true;
    for (std::size_t k = 1; k < proof.m_facts.size(); ++k)
    {
        const CProofFact& fact = proof.m_facts[k];
        for (int nReason : fact.m_reasons)
        {
            bPremised[k] = bPremised[k] || bPremised[static_cast<std::size_t>(nReason)];
        }
        (bPremised[k] ? premised : board).push_back(&fact);
    }
    std::string str = strClaim;
    const auto add = [&str](const std::string& strSentence) { str += " " + strSentence; };
    const std::string strDigit = Number(premise.m_candidate.m_nDigit);
    const std::string strEnd = ProofEndText(proof);
    const int nFacts = static_cast<int>(board.size() + premised.size());
    // A variable of its own: the translation tools read no expression as a count.
    const int nMore = nFacts - 1;
    if (nFacts > kProofTextFacts && premised.empty())
    {
        add(FormatText(Tr("Proof", "As the board stands, %1."), {ProofFactText(*board.front())}));
        add(TrN("Proof", "%n more deductions follow.", nullptr, nMore));
        add(FormatText(premise.m_bTrue ? Tr("Proof", "With %1 there, %2.")
                                       : Tr("Proof", "Without it, %2."),
                       {strDigit, strEnd}));
        return str;
    }
    if (nFacts > kProofTextFacts)
    {
        const CProofFact& fact = *premised.front();
        add(fact.m_eRule == EProofRule::Step
                ? FormatText(premise.m_bTrue ? Tr("Proof", "With %1 there, a step follows.")
                                             : Tr("Proof", "Without it, a step follows."),
                             {strDigit}) +
                      " " + ProofFactText(fact)
                : FormatText(premise.m_bTrue ? Tr("Proof", "With %1 there, %2.")
                                             : Tr("Proof", "Without it, %2."),
                             {strDigit, ProofFactText(fact)}));
        add(FormatText(TrN("Proof", "%n more deductions follow, and then %1.", nullptr, nMore),
                       {strEnd}));
        return str;
    }
    // A step rests on every fact before it, the premise among them: these are all singles.
    for (std::size_t k = 0; k < board.size(); ++k)
    {
        add(FormatText(k == 0 ? Tr("Proof", "As the board stands, %1.") : Tr("Proof", "Also %1."),
                       {ProofFactText(*board[k])}));
    }
    if (premised.empty())
    {
        add(FormatText(premise.m_bTrue ? Tr("Proof", "With %1 there, %2.")
                                       : Tr("Proof", "Without it, %2."),
                       {strDigit, strEnd}));
        return str;
    }
    for (std::size_t k = 0; k < premised.size(); ++k)
    {
        const CProofFact& fact = *premised[k];
        const bool bStep = fact.m_eRule == EProofRule::Step;
        if (k == 0)
        {
            add(bStep ? FormatText(premise.m_bTrue ? Tr("Proof", "With %1 there, a step follows.")
                                                   : Tr("Proof", "Without it, a step follows."),
                                   {strDigit})
                      : FormatText(premise.m_bTrue ? Tr("Proof", "With %1 there, %2.")
                                                   : Tr("Proof", "Without it, %2."),
                                   {strDigit, ProofFactText(fact)}));
            if (!bStep)
            {
                continue;
            }
        }
        add(bStep ? ProofFactText(fact)
                  : FormatText(Tr("Proof", "Then %1."), {ProofFactText(fact)}));
    }
    add(FormatText(Tr("Proof", "So %1."), {strEnd}));
    return str;
}
} // namespace solve
