// Where a hint's chain is drawn: a ring round each node's candidates and a line for each link,
// routed clear of the digits the board shows. Plain geometry, in slot units: the board is 27
// slots each way, slot (x, y) covering [x, x + 1) x [y, y + 1), so that a candidate's centre is
// the middle of its slot; the painter scales it to the board's pixels.
#pragma once

#include "solve/Step.h"

#include <array>
#include <cstdint>
#include <vector>

namespace chain_route
{
// A ring round a candidate is a rounded square a little larger than its slot (half a side of
// kRingHalf, corners of radius kRingCorner), so that its pen lies in the gap between the digit
// and the digits of the next slots: the digits fill most of their slots, and a circle round the
// digit's corners would run over its neighbours.
constexpr double kRingHalf = 0.57;
constexpr double kRingCorner = 0.35;

struct CSlotPoint
{
    double m_dX = 0;
    double m_dY = 0;
};

// A ring round the slots from the first to the last, in one row or one column of slots: a
// candidate's one slot, or a group's candidates, which line up, as one long ring.
struct CRing
{
    int m_nFirstX = 0;
    int m_nFirstY = 0;
    int m_nLastX = 0;
    int m_nLastY = 0;
};

// A link's line, from the ring of its first node to the ring of its second.
struct CLine
{
    std::vector<CSlotPoint> m_points;
    bool m_bStrong = true;
    // Shown digits it passes over (none when a way round was found), for the tests.
    int m_nCrossed = 0;
};

// What the board shows, which the lines keep clear of: the candidates of each cell (bit i: the
// digit i + 1; none for a filled cell), the cells that hold a digit, and the size of a slot and
// the lines' width in pixels, which say how much room a digit takes (its glyph is a share of
// its slot, or of its cell, and a line's edge and smoothing a pixel or two beyond it).
struct CShown
{
    std::array<std::uint16_t, 81> m_candidates{};
    std::array<bool, 81> m_filled{};
    int m_nSlotPixels = 14;
    int m_nPenPixels = 2;

    bool operator==(const CShown& other) const
    {
        return m_candidates == other.m_candidates && m_filled == other.m_filled &&
               m_nSlotPixels == other.m_nSlotPixels && m_nPenPixels == other.m_nPenPixels;
    }
};

struct CRoute
{
    std::vector<CRing> m_rings;
    // The cells of the almost locked sets among the nodes: each set is one node.
    std::vector<int> m_setCells;
    std::vector<CLine> m_lines;
    CShown m_shown; // what it was routed round
};

// The slot of the candidate nDigit of cell n.
CSlotPoint SlotCentre(int n, int nDigit);

// The rings and lines of the chain. A link goes between the nearest candidates of its nodes, as
// a straight line when that crosses no digit shown, else as the gentlest curve (a quadratic arc
// to either side) that crosses the fewest; either way it ends where it leaves the rings, and
// never runs inside them. A link with a node that has no candidate is left out.
CRoute RouteChain(const std::vector<solve::CNode>& nodes, const std::vector<solve::CLink>& links,
                  const CShown& shown);
} // namespace chain_route
