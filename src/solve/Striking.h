// Why a candidate is struck: the simplest step that strikes it from the board as it stands, or
// the step that a walk from the board, simplest first, strikes it with later. What Why struck?
// tells a player who struck candidates by hand.
#pragma once

#include "solve/Count.h"
#include "solve/Grid.h"
#include "solve/Step.h"

#include <optional>

namespace solve
{
// Whether step takes candidate off the board: strikes it, places another digit in its cell, or
// places its digit in a cell that sees it.
bool StepStrikes(const CStep& step, const CCandidate& candidate);

// The techniques up to this one are asked for every step they find on the board (each a fraction
// of a millisecond); those after it, the almost locked sets and forcing, take up to seconds a
// step on a hard board, and are asked for their first step only, as a hint asks them.
constexpr ETechnique kStrikingEveryStep = ETechnique::GroupedAic;

// The simplest step of the techniques up to eHardest that strikes candidate from grid as it
// stands, the candidate shown there (the caller puts back a candidate the player struck). Of the
// steps of one technique, any that strikes it (of one after kStrikingEveryStep, only its first);
// a step of one that the board shows only once another step of the same technique is made is
// not taken. eCount as for FindTechniqueStep.
std::optional<CStep> FindStepStriking(const CGrid& grid, const CCandidate& candidate,
                                      ECount eCount = ECount::Unknown,
                                      ETechnique eHardest = kLastTechnique);

// The step that strikes candidate in the walk from grid that makes the simplest step again and
// again (the step no technique finds on the board now: the technique a player needs later), or
// nothing when the walk stops first or takes more than nMaxSteps steps. Both give up with
// nothing under a cancelled scope of solve/Cancel.h.
std::optional<CStep> FindLaterStepStriking(const CGrid& grid, const CCandidate& candidate,
                                           ECount eCount = ECount::Unknown, int nMaxSteps = 200);
} // namespace solve
