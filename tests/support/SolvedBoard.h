// The solved grid placed on a board, for the tests and benchmarks that need a full board.
#pragma once

#include "model/BoardWnd.h"
#include "support/SolvedGrid.h"

namespace solved_grid
{
// Places every digit of the solved grid, row by row, in the board's present mode (givens in
// setup mode).
inline void PlaceAll(CBoardWnd& board)
{
    for (int y = 0; y < 9; ++y)
    {
        for (int x = 0; x < 9; ++x)
        {
            int b = 0;
            int c = 0;
            CBoardWnd::ColRowToBoxCell(x, y, &b, &c);
            board.PlaceDigit(b, c, IndexAt(x, y));
        }
    }
}
} // namespace solved_grid
