// Cell descriptions, the names a screen reader reads: every kind of cell in every mode.
#include "model/BoardWnd.h"

#include <gtest/gtest.h>

#include <string>

TEST(DescribeCell, EveryKindOfCellInEveryMode)
{
    // Row 3, column 5 is x 4, y 2; the other cells lie in different rows, columns and boxes.
    CBoardWnd board;
    int b = 0, c = 0;
    CBoardWnd::ColRowToBoxCell(4, 2, &b, &c);
    board.PlaceDigit(b, c, 6); // a given 7 at row 3, column 5
    board.SetMode(MODE_PLAY);
    CBoardWnd::ColRowToBoxCell(0, 5, &b, &c);
    board.PlaceDigit(b, c, 6); // a placed 7 at row 6, column 1
    // Row 9, column 9 keeps only 1, 4 and 7 (7 is possible there); row 1, column 7 keeps none.
    CBoardWnd::ColRowToBoxCell(8, 8, &b, &c);
    for (int i : {1, 2, 4, 5, 7, 8})
    {
        board.SetCandidate(b, c, i, 0);
    }
    CBoardWnd::ColRowToBoxCell(6, 0, &b, &c);
    for (int i = 0; i < 9; ++i)
    {
        board.SetCandidate(b, c, i, 0);
    }

    struct Row
    {
        int nMode;
        int x, y;
        const char* pszName;
    } rows[] = {
        {MODE_PLAY, 4, 2, "Row 3, column 5, 7, given"},
        {MODE_PLAY, 0, 5, "Row 6, column 1, 7"},
        {MODE_PLAY, 8, 8, "Row 9, column 9, empty, candidates 1 4 7"},
        {MODE_PLAY, 6, 0, "Row 1, column 7, empty, no candidates"},
        {MODE_PLAY, 4, 3, "Row 4, column 5, empty, candidates 1 2 3 4 5 6 8 9"},
        {MODE_SETUP, 4, 2, "Row 3, column 5, 7, given"},
        {MODE_SETUP, 0, 5, "Row 6, column 1, 7"},
        // Setup names the digits a given may still be, as the cell under the pointer shows.
        {MODE_SETUP, 8, 8, "Row 9, column 9, empty, allows 1 4 7"},
        {MODE_SETUP, 6, 0, "Row 1, column 7, empty, allows no digit"},
        {MODE_COMPLETE, 4, 2, "Row 3, column 5, 7, given"},
        {MODE_COMPLETE, 0, 5, "Row 6, column 1, 7"},
        {MODE_COMPLETE, 8, 8, "Row 9, column 9, empty"},
        {MODE_PAUSED, 4, 2, "Row 3, column 5, hidden"},
        {MODE_PAUSED, 0, 5, "Row 6, column 1, hidden"},
        {MODE_PAUSED, 8, 8, "Row 9, column 9, hidden"},
        {MODE_PAUSED, 6, 0, "Row 1, column 7, hidden"},
    };
    for (const Row& row : rows)
    {
        board.SetMode(row.nMode);
        EXPECT_EQ(board.DescribeCell(row.x, row.y), row.pszName) << "mode " << row.nMode;
    }

    // The hover highlight of setup shows candidates on screen; the name has them anyway, so
    // that the ear does not depend on where the pointer rests.
    board.SetMode(MODE_SETUP);
    CBoardWnd::ColRowToBoxCell(8, 8, &b, &c);
    board.SetHover(b, c);
    EXPECT_EQ(board.DescribeCell(8, 8), "Row 9, column 9, empty, allows 1 4 7");
}
