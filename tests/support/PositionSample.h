// A position in play, and the texts of it in the forms players trade, each
// written here by hand from the position's own cells (not by the program's writers), for the
// tests of the readers and of Paste and Open.
#pragma once

#include "model/BoardWnd.h"
#include "solve/Generate.h"
#include "storage/PositionText.h"
#include "support/PuzzleSample.h"

#include <string>

namespace position_sample
{
// A position in play on a hard puzzle of the generator: the givens, the solution's digits placed
// in the first two empty cells and the naked singles that follow, and two candidates struck by
// hand; every empty cell shows two candidates or more (a single one is a filled cell in a
// pencil-mark grid), and some cells stay empty.
inline const solve::CPuzzle& Puzzle()
{
    static const solve::CPuzzle puzzle = *solve::Generate(solve::ELevel::Hard, 20240611);
    return puzzle;
}

inline void MakeBoard(CBoardWnd& board)
{
    const solve::CPuzzle& puzzle = Puzzle();
    std::array<int, 81> digits{};
    for (std::size_t n = 0; n < 81; ++n)
    {
        digits[n] = puzzle.m_givens.GetDigit(static_cast<int>(n));
    }
    board.NewFromGivens(digits);
    board.SetMode(MODE_PLAY);
    int b = 0;
    int c = 0;
    for (int n = 0, nPlaced = 0; n < 81 && nPlaced < 2; ++n)
    {
        CBoardWnd::ColRowToBoxCell(n % 9, n / 9, &b, &c);
        if (board.GetDigit(b, c) == 0)
        {
            board.PlaceDigit(b, c, puzzle.m_solution[static_cast<std::size_t>(n)] - 1);
            ++nPlaced;
        }
    }
    // Every naked single placed as a player would.
    for (bool bPlaced = true; bPlaced;)
    {
        bPlaced = false;
        for (int n = 0; n < 81; ++n)
        {
            CBoardWnd::ColRowToBoxCell(n % 9, n / 9, &b, &c);
            int nShown = 0;
            int nLast = 0;
            for (int i = 0; i < 9; ++i)
            {
                if (board.GetCandidate(b, c, i))
                {
                    ++nShown;
                    nLast = i;
                }
            }
            if (board.GetDigit(b, c) == 0 && nShown == 1)
            {
                board.PlaceDigit(b, c, nLast);
                bPlaced = true;
            }
        }
    }
    // Struck where three candidates or more are left: the first such cells from row 1, column 9
    // and from row 9, column 1 on, in reading order.
    for (const int nFrom : {8, 72})
    {
        for (int k = 0; k < 81; ++k)
        {
            const int n = (nFrom + k) % 81;
            CBoardWnd::ColRowToBoxCell(n % 9, n / 9, &b, &c);
            int nShown = 0;
            for (int i = 0; i < 9; ++i)
            {
                nShown += board.GetCandidate(b, c, i) ? 1 : 0;
            }
            if (board.GetDigit(b, c) != 0 || nShown < 3)
            {
                continue;
            }
            for (int i = 0; i < 9; ++i)
            {
                // A candidate that is not the cell's solution, so the position stays solvable.
                if (board.GetCandidate(b, c, i) &&
                    i != puzzle.m_solution[static_cast<std::size_t>(n)] - 1)
                {
                    board.SetCandidate(b, c, i, 0);
                    break;
                }
            }
            break;
        }
    }
}

struct CCell
{
    int nDigit;
    bool bGiven;
    unsigned candidates; // bit i: the digit i + 1
};

inline CCell CellOf(const CBoardWnd& board, int n)
{
    const ::CCell& cell = board.CellAt(n);
    CCell result{cell.m_nDigit, cell.m_bGiven != 0, 0};
    for (int i = 0; i < 9; ++i)
    {
        result.candidates |= cell.m_bCandidate[i] ? 1u << i : 0u;
    }
    return result;
}

// The candidates the digits on board leave cell n.
inline unsigned RuleCandidates(const CBoardWnd& board, int n)
{
    unsigned mask = 0x1ff;
    for (int m = 0; m < 81; ++m)
    {
        const bool bPeer = m != n && (m / 9 == n / 9 || m % 9 == n % 9 ||
                                      (m / 27 == n / 27 && (m % 9) / 3 == (n % 9) / 3));
        if (bPeer && board.CellAt(m).m_nDigit != 0)
        {
            mask &= ~(1u << (board.CellAt(m).m_nDigit - 1));
        }
    }
    return mask;
}

// HoDoKu's position string: the cells, '+' before a placed digit, then ':' and the struck
// candidates as digit, row and column; with bLibrary, as a line of its library.
inline std::string HoDoKu(const CBoardWnd& board, bool bLibrary)
{
    std::string strCells;
    std::string strStruck;
    for (int n = 0; n < 81; ++n)
    {
        const CCell cell = CellOf(board, n);
        if (cell.nDigit != 0)
        {
            strCells += cell.bGiven ? "" : "+";
            strCells += static_cast<char>('0' + cell.nDigit);
            continue;
        }
        strCells += '.';
        const unsigned struck = RuleCandidates(board, n) & ~cell.candidates;
        for (int i = 0; i < 9; ++i)
        {
            if ((struck & (1u << i)) != 0)
            {
                strStruck += (strStruck.empty() ? "" : " ") + std::to_string(i + 1) +
                             std::to_string(n / 9 + 1) + std::to_string(n % 9 + 1);
            }
        }
    }
    return (bLibrary ? ":0000:x:" : "") + strCells + ":" + strStruck + (bLibrary ? "::" : "");
}

// 81 characters of givens, then 81 of the position.
inline std::string Position162(const CBoardWnd& board)
{
    std::string strGivens;
    std::string strPosition;
    for (int n = 0; n < 81; ++n)
    {
        const CCell cell = CellOf(board, n);
        strGivens += cell.bGiven ? static_cast<char>('0' + cell.nDigit) : '.';
        strPosition += cell.nDigit != 0 ? static_cast<char>('0' + cell.nDigit) : '.';
    }
    return strGivens + strPosition;
}

// Nine characters a cell: the digit where it is a candidate (a filled cell its own digit
// alone), else '.'.
inline std::string Candidates729(const CBoardWnd& board)
{
    std::string str;
    for (int n = 0; n < 81; ++n)
    {
        const CCell cell = CellOf(board, n);
        const unsigned mask = cell.nDigit != 0 ? 1u << (cell.nDigit - 1) : cell.candidates;
        for (int i = 0; i < 9; ++i)
        {
            str += (mask & (1u << i)) != 0 ? static_cast<char>('1' + i) : '.';
        }
    }
    return str;
}

// The pencil-mark grid of the board: cells as in Candidates729 but without the dots, in nine
// lines of nine groups framed as the forum's players draw it (bars and dashes, corners of
// cCorner), or, with bFrame false, nine lines of groups alone.
inline std::string PencilMarks(const CBoardWnd& board, bool bFrame, char cCorner = '+',
                               const char* pszLineEnd = "\n")
{
    std::string str;
    const std::string strRule = std::string(1, cCorner) + std::string(30, '-') + cCorner +
                                std::string(30, '-') + cCorner + std::string(30, '-') + cCorner +
                                pszLineEnd;
    if (bFrame)
    {
        str += strRule;
    }
    for (int y = 0; y < 9; ++y)
    {
        if (bFrame && (y == 3 || y == 6))
        {
            str += strRule;
        }
        for (int x = 0; x < 9; ++x)
        {
            if (bFrame && x % 3 == 0)
            {
                str += "| ";
            }
            const CCell cell = CellOf(board, 9 * y + x);
            std::string strCell;
            const unsigned mask = cell.nDigit != 0 ? 1u << (cell.nDigit - 1) : cell.candidates;
            for (int i = 0; i < 9; ++i)
            {
                strCell += (mask & (1u << i)) != 0 ? std::string(1, static_cast<char>('1' + i))
                                                   : std::string();
            }
            str += strCell + std::string(10 - strCell.size(), ' ');
        }
        str += bFrame ? std::string("|") + pszLineEnd : std::string(pszLineEnd);
    }
    if (bFrame)
    {
        str += strRule;
    }
    return str;
}
} // namespace position_sample
