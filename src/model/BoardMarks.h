// CBoardMarks: what the assistant marks on the board for the player to see: the cells Check
// found wrong, the place a hint points at, and the cells and candidates of the step it gives,
// with the chain the step rests on.
#pragma once

#include "solve/Step.h"

#include <array>
#include <cstdint>
#include <vector>

// Marks of the moment: the board shows them until its cells or its mode change next, and then
// drops them. They are not part of the puzzle: no undo step, snapshot, file or print has them.
struct CBoardMarks
{
    // Flags of a cell; cells are numbered row by row from the top left (solve/Units.h).
    enum : std::uint8_t
    {
        kWrongDigit = 1,    // Check: the cell's digit is not the solution's
        kStruckBelongs = 2, // Check: a candidate struck by hand belongs in the cell
        kHintPlace = 4,     // the place the first rungs of a hint name
        kHintStep = 8,      // a cell of the step that the third rung gives
    };
    std::array<std::uint8_t, 81> m_cells{};
    // The candidates that the third rung's step places or strikes, per cell (bit i: digit i + 1).
    std::array<std::uint16_t, 81> m_candidates{};
    // The struck candidates that Check found to belong, per cell (bit i: digit i + 1): what a
    // screen reader says of a cell marked kStruckBelongs.
    std::array<std::uint16_t, 81> m_belonging{};
    // The rung of the hint shown, 1 to 3; 0 while no hint is.
    int m_nHintRung = 0;
    // The chain of the third rung's step, as the engine gives it (solve/Step.h): its nodes and
    // the links between them, drawn over the board; empty for a step that is no chain.
    std::vector<solve::CNode> m_chainNodes;
    std::vector<solve::CLink> m_chainLinks;

    bool IsEmpty() const { return *this == CBoardMarks(); }
    bool Has(int n, std::uint8_t nFlag) const { return (m_cells[n] & nFlag) != 0; }
    void Add(int n, std::uint8_t nFlag) { m_cells[n] |= nFlag; }

    bool operator==(const CBoardMarks& other) const
    {
        return m_cells == other.m_cells && m_candidates == other.m_candidates &&
               m_belonging == other.m_belonging && m_nHintRung == other.m_nHintRung &&
               m_chainNodes == other.m_chainNodes && m_chainLinks == other.m_chainLinks;
    }
    bool operator!=(const CBoardMarks& other) const { return !(*this == other); }
};
