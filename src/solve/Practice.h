// Practice by technique: a new puzzle whose simplest-first walk needs a technique, and the
// position just before its first step of it, the earlier steps made.
#pragma once

#include "solve/Generate.h"
#include "solve/Step.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

namespace solve
{
struct CPractice
{
    // The puzzle: givens (rule candidates shown), its one solution and its grade.
    CPuzzle m_puzzle;
    // The steps of the walk before the first step of the technique, and the board they leave:
    // the givens, the steps' digits (no givens) and the candidates they leave shown.
    std::vector<CStep> m_steps;
    CGrid m_start;
    // The step of the technique, the simplest step on m_start.
    CStep m_step;
};

// The techniques there is practice for: those from Medium up, in the table's order, but for
// the few the walk never comes to on a generated puzzle (NeverNeeded).
std::vector<ETechnique> PracticeTechniques();
bool NeverNeeded(ETechnique eTechnique);

// How many random puzzles MakePractice tries before it gives up. A few techniques are nearly
// never the simplest step left (those before them in the table do their work, as the X-chain
// does the multi-colouring's): after this many puzzles (about 0.3 ms each, on every thread
// given) none is found.
constexpr std::uint64_t kPracticeAttempts = 40000;

// A puzzle with exactly one solution whose walk of simplest steps needs eTechnique, and the
// position before its first step of it: no simpler technique helps there; nothing when none
// is found in kPracticeAttempts attempts. The same seed gives
// the same puzzle, on any number of threads: nThreads work on the attempts side by side (the
// one that calls among them). Nothing when *pCancel turns true (checked often, from any thread;
// null: never cancelled).
std::optional<CPractice> MakePractice(ETechnique eTechnique, std::uint64_t nSeed,
                                      const std::atomic<bool>* pCancel = nullptr, int nThreads = 1);
} // namespace solve
