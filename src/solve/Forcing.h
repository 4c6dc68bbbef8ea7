// Forcing chains and nets: every way a cell, a unit's places of a digit or one candidate can
// go leads to the same conclusion (verity), or one way leads to a contradiction. Internal to the
// engine.
#pragma once

#include "solve/Propagation.h"

#include <vector>

namespace solve
{
enum class EForcingKind
{
    Contradiction, // the premise leads to a contradiction: its candidate is false (or true)
    Cell,          // each digit of a cell leads to the conclusion
    Unit,          // each place of a digit in a unit leads to it
    Digit          // the candidate true and the candidate false both lead to it
};

struct CForcing
{
    EForcingKind m_eKind = EForcingKind::Contradiction;
    // The premises, one per branch: each a literal.
    std::vector<int> m_premises;
    // The literals concluded: for a contradiction, the opposite of its premise; for a verity,
    // every candidate its branches all strike as shortly as the first, or one placement.
    std::vector<int> m_conclusions;
    int m_nCell = -1; // of a cell's forcing
    int m_nUnit = -1; // of a unit's forcing, with m_nDigit
    int m_nDigit = 0;
    // A measure of its length, in links: a verity's branches' to its conclusion, summed; twice
    // a contradiction's longest line (it always has two lines or more that meet). A nested
    // net's: the facts its text tells, a nested one as five, times 1000, plus its depth.
    int m_nCost = 0;
    // Its longest branch, in links: of two as long in all, the one more even reads better.
    int m_nLongest = 0;
};

// The shortest forcing of the view with propagation eMode.
bool FindForcing(const CView& view, EPropagation eMode, CForcing& found);

// Each branch's explanation: the facts from its premise to the conclusion, or to its
// contradiction.
std::vector<CBranch> ExplainForcing(const CView& view, EPropagation eMode, const CForcing& forcing);
} // namespace solve
