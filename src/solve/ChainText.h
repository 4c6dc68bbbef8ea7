// The third rung of the texts of chains, loops, almost locked sets and forcing: after the second
// rung's words, a sentence a player can follow, and the chain in the forum's notation.
#pragma once

#include "solve/Step.h"

#include <string>

namespace solve
{
// What the step's third rung says after "Alternating inference chain in row 1, column 2, ...: "
// when its technique is one of these (its last full stop left to that template); empty for the
// others.
std::string ChainStepText(const CStep& step);
} // namespace solve
