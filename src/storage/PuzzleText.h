// Puzzles as plain text, for paste and copy: reading the common one-line and grid forms, and
// writing the givens as one line.
#pragma once

#include <array>
#include <string>

class CBoardWnd;

// How a text read as a puzzle.
enum : int
{
    PUZZLE_TEXT_OK = 0,           // m_digits holds the puzzle
    PUZZLE_TEXT_NO_PUZZLE = 1,    // the text is no puzzle at all
    PUZZLE_TEXT_BREAKS_RULES = 2, // a puzzle, but a digit repeats in a row, column or box
};

struct CPuzzleText
{
    int m_nResult = PUZZLE_TEXT_OK;
    // Why the text was refused, for the caller's message, e.g. "it has 80 cells, a puzzle has
    // 81" or "5 appears twice in row 3"; empty for a puzzle.
    std::string m_strReason;
    // Row by row from the top left; 1-9 a given, 0 an empty cell.
    std::array<int, 81> m_digits{};
};

// Reads text as a puzzle: 81 cell characters, row by row from the top left, once spaces, tabs,
// line breaks and the grid characters '|', '-' and '+' are left out; '1'-'9' is a given, '0'
// and '.' an empty cell. So both the one-line form and the nine-line grid form, with or
// without separator lines, read.
//
// The first problem found is reported, in this order:
// 1. No puzzle, the text empty: nothing but spaces, tabs and line breaks.
// 2. No puzzle, another character: the first one in reading order, decoded as a whole UTF-8
//    character (or named as a byte that is not UTF-8), with its line and column, both from 1.
// 3. No puzzle, another number of cell characters than 81.
// 4. Breaks the rules: rows 1-9 from the top, then columns 1-9 from the left, then boxes 1-9
//    row by row; in the first unit that repeats a digit, the digit whose second occurrence
//    comes first in that unit's reading order.
CPuzzleText ParsePuzzleText(const std::string& strText);

// The first digit that repeats in a row, a column or a box of digits (row by row from the top
// left, 1-9 a digit, anything else an empty cell), in the order ParsePuzzleText reports it, as
// "5 appears twice in row 3"; empty when none does.
std::string FindDigitClash(const std::array<int, 81>& digits);

// The board's givens as one line of 81 characters, row by row, '.' for every other cell.
std::string FormatPuzzleText(const CBoardWnd& board);
