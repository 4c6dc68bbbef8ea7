// Why a digit cannot stand in a cell, or why a candidate must stay there: the shortest chain of
// facts from that premise to a contradiction (a cell with no digit left, a digit with no place
// left in a unit), on a board whose digits and candidates are known to be right. What Check
// tells a player who cannot see their mistake. (Two facts that would put a digit twice in a
// unit, or two digits in a cell, are never the shortest way: the first of them leaves the
// other's cell or unit empty, which takes one fact less.)
#pragma once

#include "solve/Grid.h"
#include "solve/Step.h"

#include <optional>
#include <vector>

namespace solve
{
// How a fact of a proof follows from the board and the facts before it.
enum class EProofRule
{
    Premise,   // the digit stands in the cell (m_bTrue), or is taken out of it
    LastDigit, // the cell has no other digit left
    LastPlace, // the digit has no other place left in unit m_nUnit
    Step       // a step of the techniques (m_step) on the board the facts before it leave
};

struct CProofFact
{
    EProofRule m_eRule = EProofRule::Premise;
    // The digit that goes in the cell; for the premise, the candidate assumed true or false;
    // for a step, meaningless (m_step says what it does).
    CCandidate m_candidate;
    bool m_bTrue = true;
    int m_nUnit = -1;
    CStep m_step;
    // The facts before it that it rests on (indices into CProof::m_facts).
    std::vector<int> m_reasons;
};

// The contradiction a proof ends in.
enum class EProofEnd
{
    EmptyCell, // m_nCell has no digit left
    EmptyUnit  // m_nDigit has no place left in m_nUnit
};

struct CProofEndInfo
{
    EProofEnd m_eKind = EProofEnd::EmptyCell;
    int m_nCell = -1;
    int m_nUnit = -1;
    int m_nDigit = 0;
    // The facts it rests on.
    std::vector<int> m_reasons;
};

struct CProof
{
    // The premise first, then each fact after the facts it rests on; only facts the end needs.
    std::vector<CProofFact> m_facts;
    CProofEndInfo m_end;

    const CProofFact& Premise() const { return m_facts.front(); }
};

// The bounds of the search: the techniques a step of a proof may use (the singles of its facts
// come first; a step is taken only where no single is left), and how many such steps a proof
// may take. Each round of singles is a few thousand operations and a proof has at most one
// round per empty cell, so the search ends within milliseconds.
constexpr ETechnique kProofHardestStep = ETechnique::XYChain;
constexpr int kProofMaxSteps = 6;

// A proof that premise cannot be so: that the candidate cannot be true (bTrue) or cannot be
// false, on base, whose digits and shown candidates are the facts the proof may rest on (they
// must hold the solution: the caller gives the givens and the player's right digits, with the
// candidates no digit forbids). The premise's cell must be empty in base, and for bTrue show the
// digit. Of the contradictions that the fewest rounds of singles reach, the one that rests on the
// fewest facts; steps of the techniques only where singles give out. Nothing when none is found
// within the bounds.
std::optional<CProof> ProveContradiction(const CGrid& base, const CCandidate& premise, bool bTrue);
} // namespace solve
