// Hints on a puzzle whose givens have several solutions: the steps that hold in every solution
// that fits the board, and whether any solution fits it at all.
#pragma once

#include "solve/Grid.h"
#include "solve/Step.h"

#include <cstdint>

namespace solve
{
enum class EFit
{
    Fits,   // some solution of the rules fits the board's digits and shown candidates
    NoFit,  // none does: a digit or a strike is wrong for every solution
    Unknown // the work budget ran out first
};

// Whether a solution of the rules has the digits of grid and, in each empty cell, one of the
// candidates it shows. A search with singles, bounded by nBudget nodes (each a few
// microseconds).
EFit FitsSomeSolution(const CGrid& grid, std::int64_t nBudget = 200000);

enum class ECommon
{
    Step,   // m_step holds in every solution that fits the board
    NoFit,  // no solution fits the board
    NoStep, // no technique finds a step: the board leaves a choice between solutions
    Solved, // the board is full and breaks no rule
    Unknown // the search for a fitting solution ran out of work
};

struct CCommonStep
{
    ECommon m_eResult = ECommon::NoStep;
    CStep m_step;
};

// The next step on grid, whose puzzle has several solutions: the simplest step of the
// techniques that do not rest on the puzzle having one solution. Such a step follows from the
// rules and the board, so it holds in every solution that fits the board.
CCommonStep FindCommonStep(const CGrid& grid);
} // namespace solve
