// The texts of a proof (solve/Proof.h), in the rungs a hint climbs: first the claim and where to
// look, then the claim and why. Every text is made here, through translatable templates.
#pragma once

#include "solve/Proof.h"
#include "solve/StepText.h"

#include <string>

namespace solve
{
// What the proof shows, as a sentence: "Row 3, column 4 cannot be 5." for a premise that a digit
// stands in the cell, "7 belongs in row 2, column 5." for one that the candidate is out of it.
std::string ProofClaimText(const CCandidate& premise, bool bTrue);

// The facts after the premise a proof's text tells one by one; a longer proof is told by its
// first fact, how many more follow, and its end.
constexpr int kProofTextFacts = 6;

// ERung::Where: the claim and the place of the contradiction ("Row 3, column 4 cannot be 5.
// Look at row 3."); any other rung: the claim and the proof, a sentence a fact ("Row 3, column
// 4 cannot be 5. With 5 there, 7 has no place left in row 3.").
std::string ProofText(const CProof& proof, ERung eRung);

// The sentence of one fact of the proof after the premise, and of its end, as ProofText writes
// them without the words that join them ("row 2, column 6 can only be 3"; a step's own text).
std::string ProofFactText(const CProofFact& fact);
std::string ProofEndText(const CProof& proof);
} // namespace solve
