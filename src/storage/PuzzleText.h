// Puzzles as plain text: what the readers of storage/PositionText.h share (how a text read, the
// digit that repeats, the character no puzzle holds), and the givens written as one line.
#pragma once

#include <array>
#include <string>

class CBoardWnd;

// How a text read as a puzzle.
enum : int
{
    PUZZLE_TEXT_OK = 0,           // the text holds a puzzle
    PUZZLE_TEXT_NO_PUZZLE = 1,    // the text is no puzzle at all
    PUZZLE_TEXT_BREAKS_RULES = 2, // a puzzle, but a digit repeats in a row, column or box, or
                                  // a candidate is shown that a digit forbids
};

// The first digit that repeats in a row, a column or a box of digits (row by row from the top
// left, 1-9 a digit, anything else an empty cell): rows 1-9 from the top, then columns 1-9 from
// the left, then boxes 1-9 row by row; in the first unit that repeats a digit, the digit whose
// second occurrence comes first in that unit's reading order, as "5 appears twice in row 3"; empty
// when none does. *pFirst and *pSecond (if given) are then the cells of the digit's first and
// second occurrence in that unit.
std::string FindDigitClash(const std::array<int, 81>& digits, int* pFirst = nullptr,
                           int* pSecond = nullptr);

// Names the character at strText[nPos], which no puzzle holds, as the user can find it in the
// text: "it holds the character "x" (U+0078) at line 2, column 5", the control character or the
// byte that is not UTF-8 named by its code.
std::string DescribeStrayCharacter(const std::string& strText, std::size_t nPos, int nLine,
                                   int nColumn);

// The board's givens as one line of 81 characters, row by row, '.' for every other cell.
std::string FormatPuzzleText(const CBoardWnd& board);
