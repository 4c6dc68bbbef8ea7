// Counting the solutions of a puzzle, and solving it: a bitmask search with singles propagation,
// deterministic, and bounded by a work budget so that every input answers within milliseconds.
#pragma once

#include "solve/Grid.h"

#include <cstdint>
#include <optional>

namespace solve
{
enum class ECount
{
    None,    // the givens have no solution
    Unique,  // exactly one solution, in m_solution
    Several, // at least two
    Unknown  // the work budget ran out first; callers must not take it for any of the others
};

struct CCount
{
    ECount m_eCount = ECount::Unknown;
    // The solutions found, up to the limit asked for.
    int m_nFound = 0;
    // The first solution found (all zero when none was): the solution when m_eCount is Unique.
    CDigits m_solution{};
    // The work spent, in the budget's units; for benchmarks and tests.
    std::int64_t m_nWork = 0;
};

// The work budget, in propagation passes of the search. The hardest published puzzles need at
// most a few thousand; hostile inputs (puzzles of a few givens whose contradiction or second
// solution lies deep) were measured at up to 140 ns a pass on a desktop machine, so the budget
// ends any count within about 15 ms.
constexpr std::int64_t kWorkBudget = 100000;

// Counts the solutions of the digits of givens (candidates and given flags are ignored) up to
// nLimit (at least 2; smaller values count to 2). Givens that break the rules have none.
CCount CountSolutions(const CGrid& givens, int nLimit = 2);

// The first solution the search finds, whether or not there are more; nothing when there is none
// or the work budget ran out first.
std::optional<CDigits> Solve(const CGrid& givens);
} // namespace solve
