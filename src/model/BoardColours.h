// CBoardColours: the colours a player gives cells and single candidates, as colouring chains
// and patterns is done on paper; and CSavepoint, a snapshot of the board to go back to.
#pragma once

#include "model/Box.h"

#include <array>
#include <cstdint>
#include <string>

// The colours, 1 to kColourCount (0 none). Green and blue are the pair for colouring chains:
// the two that a candidate's conjugates take in turn.
enum : int
{
    COLOUR_NONE = 0,
    COLOUR_GREEN = 1,
    COLOUR_BLUE = 2,
    COLOUR_ORANGE = 3,
    COLOUR_GREY = 4,
    COLOUR_PINK = 5,
    COLOUR_YELLOW = 6,
};
constexpr int kColourCount = 6;

// The colour's name as screen readers say it after "coloured": "green", "blue", ...; empty for
// none.
std::string ColourName(int nColour);

// Cells numbered as solve/Units.h numbers them (n = 9 * row + column), candidates by digit
// index (0-8). A coloured candidate keeps its colour while it is struck, and shows it again
// when it comes back.
struct CBoardColours
{
    std::array<std::uint8_t, 81> cells{};
    std::array<std::array<std::uint8_t, 9>, 81> candidates{};

    bool IsEmpty() const;
    bool operator==(const CBoardColours& other) const
    {
        return cells == other.cells && candidates == other.candidates;
    }
    bool operator!=(const CBoardColours& other) const { return !(*this == other); }
};

// The most savepoints a board keeps: the file holds no more, so a board never takes more than it
// can keep.
constexpr int kMaxSavepoints = 1000;
// The highest number a savepoint takes, far below the largest int, so that counting on from a
// number a file gives cannot overflow; the file reads no higher one.
constexpr int kMaxSavepointNumber = 999999;

// A savepoint: the cells (digits, givens, candidates) and colours of the board when it was
// taken, and its number, which names it ("Savepoint 3").
struct CSavepoint
{
    int nNumber = 0;
    CBox boxes[9];
    CBoardColours colours;
};
