// Converting the board, kept by box and cell, into the engine's grid, kept row by row.
#include "model/BoardGrid.h"

#include "model/BoardWnd.h"

solve::CGrid GridOf(const CBoardWnd& board)
{
    solve::CGrid grid;
    for (int n = 0; n < solve::kCellCount; ++n)
    {
        const CCell& cell = board.CellAt(n);
        grid.SetDigit(n, cell.GetDigit(), cell.m_bGiven != 0);
        solve::CMask mask = 0;
        if (!cell.HasDigit())
        {
            for (int i = 0; i < 9; ++i)
            {
                if (cell.GetCandidate(i))
                {
                    mask |= solve::DigitBit(i + 1);
                }
            }
        }
        grid.SetCandidates(n, mask);
    }
    return grid;
}
