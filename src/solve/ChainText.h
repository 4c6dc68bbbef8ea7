// The third rung of the texts of chains, loops, almost locked sets and forcing: after the second
// rung's words, a sentence a player can follow, and the chain in the forum's notation.
#pragma once

#include "solve/Step.h"

#include <string>

namespace solve
{
// What the step's third rung says after "Alternating inference chain from row 1, column 2 to
// row 3, column 8. " when the step is a chain (the W-wing, remote pairs, X- and XY-chains, loops,
// almost locked sets) or a forcing; its last full stop left to that template. Empty for the
// others.
std::string ChainStepText(const CStep& step);
} // namespace solve
