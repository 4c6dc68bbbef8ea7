// Counting the solutions of a puzzle, and solving it: a search over band masks whose propagation
// (singles, box-line interactions over bands and stacks, triads) decides every input tried
// within a millisecond or so (Search.h, SearchKernel.h); deterministic; a work budget stays as a
// guard against faults.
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
    Unknown  // the work budget ran out first, which no input is known to do (a guard against a
             // fault); callers must not take it for any of the others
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

// The work budget, in sweeps of the propagation (each a fixed amount of work, about 0.1 us on a
// desktop machine). No input is meant to reach it: the hardest published puzzles take at most
// about 1,500 sweeps, and the worst input that searching for one found (tests/data/solve/
// adversarial.txt, docs/engine.md) under 50,000; the budget, 20 times that and about 0.1 s,
// ends a count only if something is wrong.
constexpr std::int64_t kWorkBudget = 1000000;

// Counts the solutions of the digits of givens (candidates and given flags are ignored) up to
// nLimit (at least 2; smaller values count to 2). Givens that break the rules have none.
CCount CountSolutions(const CGrid& givens, int nLimit = 2);

// The first solution the search finds, whether or not there are more; nothing when there is none
// or the work budget ran out first.
std::optional<CDigits> Solve(const CGrid& givens);
} // namespace solve
