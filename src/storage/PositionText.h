// Boards as the texts players trade: a puzzle or a position in play read from any of the common
// text forms (the one-line and grid forms of the givens, the forum's pencil-mark grid, HoDoKu's
// position strings, the 162- and 729-character forms, .sdk and .ss files), and the forum's
// pencil-mark grid and the .sdk file written from a board.
#pragma once

#include "storage/PuzzleText.h"

#include <array>
#include <cstdint>
#include <string>

class CBoardWnd;

// A board as a text gives it, cells numbered row by row from the top left (n = 9 * row +
// column): either a puzzle to set up (givens alone, every empty cell showing what the rules
// leave) or a position in play (digits placed besides the givens, or candidates struck).
struct CPosition
{
    std::array<int, 81> m_digits{};               // 0 empty, 1-9
    std::array<bool, 81> m_givens{};              // the digit is one of the puzzle's givens
    std::array<std::uint16_t, 81> m_candidates{}; // bit i: the digit i + 1 is shown (empty cells)
    bool m_bInPlay = false;

    bool operator==(const CPosition& other) const;
    bool operator!=(const CPosition& other) const { return !(*this == other); }
};

// The form a text was read in.
enum class EPositionForm
{
    Givens,        // 81 cells: the one-line and grid forms, .sdk, .ss, .sdm lines
    PencilMarks,   // the forum's grid: each cell its candidates, a single digit a filled cell
    HoDoKu,        // HoDoKu's position string or library line: '+' before a placed digit, struck
                   // candidates after a ':'
    Position162,   // 81 cells of givens, then 81 of the position (givens and placed digits)
    Candidates729, // nine characters a cell, the digit where it is a candidate, '.' or '0' not
};

struct CPositionText
{
    int m_nResult = PUZZLE_TEXT_OK;
    // Why the text was refused, naming the line and the cell, e.g. "6 appears twice in row 3
    // (line 3, row 3, column 4)"; empty for a board.
    std::string m_strReason;
    EPositionForm m_eForm = EPositionForm::Givens;
    CPosition m_position;
};

// Reads one puzzle or position from text, whichever of the forms above it is in; nFirstLine is
// the number of the text's first line in the messages (a line of a longer file). Lines whose
// first character that is not blank is '#' are comments (.sdk and .sdm files begin so); a line
// "[Puzzle]" starts the puzzle of an .sdk file, which ends at the next line that starts with
// "[". A position in play must follow the rules in full: no digit twice in a row, column or box,
// no candidate shown that a digit in its row, column or box forbids.
//
// The forms are told apart thus:
// - one line holding a ':', or a '+' before a digit: HoDoKu's position string
//   (<cells>[:<struck>...]) or library line (:<code>:<candidates>:<cells>:<struck>:...), struck
//   candidates written as a digit, a row and a column (523 for the 5 at row 2, column 3);
// - groups of digits, at least one of them of two or more, separated by blanks and the frame
//   characters | - . : + ' * and with no '0': the pencil-mark grid, 81 groups row by row, a
//   single digit a filled cell (a given: the grid does not tell givens and placed digits apart),
//   several the candidates of an empty cell, a lone '.' between blanks or bars an empty cell
//   with none;
// - otherwise the cell characters '1'-'9', '0' and '.' row by row, blanks and the frame
//   characters | - + * : ' left out and lines of frame characters alone passed over: 81 cells
//   are givens, 162 the givens and then the position, 729 the candidates.
CPositionText ParsePosition(const std::string& strText, int nFirstLine = 1);

// The board as a position: its digits and givens, the candidates of its empty cells; in play
// unless it is in setup.
CPosition PositionOf(const CBoardWnd& board);

// The forum's pencil-mark grid of a position: nine rows of nine cells framed as
// .-----.-----.-----.  | 1 23 4 | ... |  :-----+-----+-----:  '-----'-----'-----', each column as
// wide as its widest cell, a filled cell its digit, an empty cell its candidates in order (a
// lone '.' for none). ParsePosition reads it back with the same digits and candidates, every
// digit a given.
std::string FormatPencilMarks(const CPosition& position);

// The .sdk file of a board: its givens as nine lines of nine, '.' for every other cell.
std::string FormatSdk(const CBoardWnd& board);
