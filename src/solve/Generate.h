// Making new puzzles of a requested level: seeded, deterministic for a seed and cancellable.
#pragma once

#include "solve/Grade.h"
#include "solve/Grid.h"

#include <atomic>
#include <cstdint>
#include <optional>

namespace solve
{
struct CPuzzle
{
    CGrid m_givens; // rule candidates shown
    CDigits m_solution{};
    CGrade m_grade;
    // The puzzles tried before this one, for the benchmarks.
    int m_nAttempts = 0;
};

// A puzzle with exactly one solution and the level eLevel, givens symmetric about the centre.
// The same seed gives the same puzzle. Nothing when *pCancel turns true (checked often, from
// any thread; null: never cancelled).
std::optional<CPuzzle> Generate(ELevel eLevel, std::uint64_t nSeed,
                                const std::atomic<bool>* pCancel = nullptr);
} // namespace solve
