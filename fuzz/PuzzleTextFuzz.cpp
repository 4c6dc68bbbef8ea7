// Fuzz target: any bytes as pasted text either read as a puzzle or a position that breaks no
// rule, and come back unchanged through a board and the forms Cellwick writes (the one-line
// givens, the pencil-mark grid), or are refused with a reason.
#include "model/BoardWnd.h"
#include "storage/PositionText.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

namespace
{
// The abort is what makes libFuzzer report the input as a crash and keep it.
void Check(bool bOk, const char* pszWhat)
{
    if (!bOk)
    {
        std::fprintf(stderr, "puzzle_text_fuzz: %s\n", pszWhat);
        std::abort();
    }
}

// Written without the program's tables: whether two cells share a row, a column or a box.
bool SeeEachOther(int n, int m)
{
    return n != m &&
           (n / 9 == m / 9 || n % 9 == m % 9 || (n / 27 == m / 27 && (n % 9) / 3 == (m % 9) / 3));
}

// A digit twice in a unit, or an empty cell showing a digit that a cell it sees holds.
bool BreaksRules(const CPosition& position)
{
    for (int n = 0; n < 81; ++n)
    {
        for (int m = 0; m < 81; ++m)
        {
            if (!SeeEachOther(n, m))
            {
                continue;
            }
            const int d = position.m_digits[static_cast<std::size_t>(m)];
            const int e = position.m_digits[static_cast<std::size_t>(n)];
            if (d != 0 &&
                (e == d || (e == 0 && (position.m_candidates[static_cast<std::size_t>(n)] &
                                       (1u << (d - 1))) != 0)))
            {
                return true;
            }
        }
    }
    return false;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t nSize)
{
    const std::string strText(reinterpret_cast<const char*>(pData), nSize);
    const CPositionText read = ParsePosition(strText);
    if (read.m_nResult != PUZZLE_TEXT_OK)
    {
        Check(read.m_nResult == PUZZLE_TEXT_NO_PUZZLE || read.m_nResult == PUZZLE_TEXT_BREAKS_RULES,
              "unknown result");
        Check(!read.m_strReason.empty(), "a refusal without a reason");
        Check(read.m_position == CPosition{}, "a refusal with a position");
        return 0;
    }
    const CPosition& position = read.m_position;
    Check(read.m_strReason.empty(), "a position with a reason");
    for (std::size_t n = 0; n < 81; ++n)
    {
        const int d = position.m_digits[n];
        Check(d >= 0 && d <= 9, "a digit out of range");
        Check(!position.m_givens[n] || d != 0, "a given without a digit");
        Check(d == 0 || position.m_candidates[n] == 0, "a filled cell with candidates");
        Check(position.m_candidates[n] <= 0x1ff, "a candidate out of range");
        Check(position.m_bInPlay || d == 0 || position.m_givens[n], "a puzzle with a placed digit");
    }
    Check(!BreaksRules(position), "a position that breaks the rules");

    CBoardWnd board;
    board.NewFromPosition(position);
    Check(board.GetMode() == (!position.m_bInPlay  ? MODE_SETUP
                              : board.IsComplete() ? MODE_COMPLETE
                                                   : MODE_PLAY),
          "the board's mode");
    const CPosition onBoard = PositionOf(board);
    Check(onBoard.m_digits == position.m_digits && onBoard.m_givens == position.m_givens,
          "the board holds other digits");
    Check(!position.m_bInPlay || onBoard.m_candidates == position.m_candidates,
          "the board shows other candidates");

    // Copy puzzle's line reads back as the givens.
    const std::string strLine = FormatPuzzleText(board);
    Check(strLine.size() == 81, "the one-line form is not 81 characters");
    const CPositionText givens = ParsePosition(strLine);
    Check(givens.m_nResult == PUZZLE_TEXT_OK, "the one-line form does not read back");
    for (std::size_t n = 0; n < 81; ++n)
    {
        Check(givens.m_position.m_digits[n] == (position.m_givens[n] ? position.m_digits[n] : 0),
              "the one-line form holds other givens");
    }

    // Copy position's grid reads back with the same digits and candidates, unless an empty cell
    // shows a single candidate, which the grid writes as a filled cell, or none shows two or
    // more, which leaves a grid of single digits and dots that reads as a puzzle's givens.
    bool bSingle = false;
    bool bCandidates = false;
    for (std::size_t n = 0; n < 81; ++n)
    {
        const auto mask = onBoard.m_candidates[n];
        bSingle = bSingle || (onBoard.m_digits[n] == 0 && mask != 0 && (mask & (mask - 1)) == 0);
        bCandidates = bCandidates || (onBoard.m_digits[n] == 0 && (mask & (mask - 1)) != 0);
    }
    const std::string strGrid = FormatPencilMarks(onBoard);
    const CPositionText grid = ParsePosition(strGrid);
    if (!bSingle && bCandidates)
    {
        Check(grid.m_nResult == PUZZLE_TEXT_OK, "the pencil-mark grid does not read back");
        Check(grid.m_position.m_digits == onBoard.m_digits &&
                  grid.m_position.m_candidates == onBoard.m_candidates,
              "the pencil-mark grid reads back otherwise");
    }
    for (int y = 0; y < 9; ++y)
    {
        for (int x = 0; x < 9; ++x)
        {
            Check(!board.DescribeCell(x, y).empty(), "a cell without a name");
        }
    }
    return 0;
}
