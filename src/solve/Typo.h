// Typed-in puzzles without a solution: the givens most likely mistyped, those whose removal (or
// else whose change to another digit) leaves exactly one solution.
#pragma once

#include "solve/Grid.h"

#include <atomic>
#include <optional>
#include <vector>

namespace solve
{
struct CTypo
{
    int m_nCell = 0;
    int m_nGiven = 0;   // the digit given there
    int m_nInstead = 0; // the digit that gives one solution in its place; 0: the cell empty

    bool operator==(const CTypo& other) const
    {
        return m_nCell == other.m_nCell && m_nGiven == other.m_nGiven &&
               m_nInstead == other.m_nInstead;
    }
};

// The givens of grid whose removal leaves a puzzle of exactly one solution, in cell order, then
// the changes of one of the other givens to another digit that do, by cell, then digit (a given
// whose removal gives one solution also gives it changed to that solution's digit: its removal
// says it). Meant for givens without a solution; a count that runs out of its work budget
// counts as none. Nothing once *pCancel turns true (null: never cancelled).
std::optional<std::vector<CTypo>> FindTypos(const CGrid& grid,
                                            const std::atomic<bool>* pCancel = nullptr);
} // namespace solve
