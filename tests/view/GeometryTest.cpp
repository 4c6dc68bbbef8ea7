// Board geometry and the hit test: slot, cell and box sizes, worked examples, edges and misses.
#include "model/BoardWnd.h"

#include <gtest/gtest.h>

TEST(HitTest, Examples)
{
    struct Case
    {
        int cx, cy; // board size
        int x, y;   // point
        int b, c, k;
    } cases[] = {
        {378, 351, 200, 100, 1, 7, 5},
        {378, 351, 377, 350, 8, 8, 8},
        {378, 351, 0, 0, 0, 0, 0},
        {351, 351, 117, 10, 1, 0, 0},
        {351, 351, 116, 10, 0, 2, 2},
        {351, 351, 130, 10, 1, 0, 1},
        // Rows come from y and columns from x only: 14-pixel columns, 13-pixel rows.
        {378, 351, 13, 13, 0, 0, 3},
        {378, 351, 14, 12, 0, 0, 1},
        {378, 351, 41, 38, 0, 0, 8},
        {378, 351, 42, 39, 0, 4, 0},
        {378, 351, 126, 116, 1, 6, 6},
        {378, 351, 125, 117, 3, 2, 2},
    };
    for (const Case& t : cases)
    {
        CBoardWnd board;
        board.UpdateGeometry(0, 0, t.cx, t.cy);
        int b = -1, c = -1, k = -1;
        ASSERT_TRUE(board.HitTest(POINT{t.x, t.y}, &b, &c, &k)) << t.x << "," << t.y;
        EXPECT_EQ(b, t.b) << t.cx << "x" << t.cy << " at " << t.x << "," << t.y;
        EXPECT_EQ(c, t.c) << t.cx << "x" << t.cy << " at " << t.x << "," << t.y;
        EXPECT_EQ(k, t.k) << t.cx << "x" << t.cy << " at " << t.x << "," << t.y;
    }
}

TEST(HitTest, MissesLeaveTheOutputsAlone)
{
    struct Case
    {
        int left, top, cx, cy;
        int x, y;
    } cases[] = {
        {0, 0, 378, 351, 378, 10}, // right edge is outside
        {0, 0, 378, 351, 10, 351}, // bottom edge is outside
        {0, 0, 378, 351, -1, 10},   {0, 0, 378, 351, 10, -1},
        {10, 20, 378, 351, 9, 30}, // left of a board drawn at an origin
        {10, 20, 378, 351, 30, 19}, {10, 20, 378, 351, 388, 30},
        {0, 0, 380, 360, 378, 10}, // the strip beyond 27 slots of a size no multiple of 27
        {0, 0, 380, 360, 10, 351},  {0, 0, 0, 0, 0, 0}, // an empty board contains no point
        {0, 0, 20, 20, 5, 5},                           // slots of zero pixels
        {0, 0, 378, 20, 5, 5},      {0, 0, 20, 378, 5, 5},
    };
    for (const Case& t : cases)
    {
        CBoardWnd board;
        board.UpdateGeometry(t.left, t.top, t.cx, t.cy);
        int b = 11, c = 22, k = 33;
        EXPECT_FALSE(board.HitTest(POINT{t.x, t.y}, &b, &c, &k)) << t.x << "," << t.y;
        EXPECT_EQ(b, 11);
        EXPECT_EQ(c, 22);
        EXPECT_EQ(k, 33);
    }
}

TEST(HitTest, NothingIsOnTheBoardBeforeTheFirstDrawing)
{
    CBoardWnd board;
    int b = 11, c = 22, k = 33;
    for (POINT p : {POINT{0, 0}, POINT{5, 5}, POINT{200, 100}})
    {
        EXPECT_FALSE(board.HitTest(p, &b, &c, &k));
    }
    EXPECT_EQ(b, 11);
}

TEST(HitTest, OriginEdgesAndEveryPointInRange)
{
    CBoardWnd board;
    board.UpdateGeometry(10, 20, 378, 351);
    int b = -1, c = -1, k = -1;
    ASSERT_TRUE(board.HitTest(POINT{10, 20}, &b, &c, &k));
    EXPECT_EQ(b + c + k, 0);
    ASSERT_TRUE(board.HitTest(POINT{387, 370}, &b, &c, &k));
    EXPECT_EQ(b, 8);
    EXPECT_EQ(c, 8);
    EXPECT_EQ(k, 8);

    // On a board whose size is no multiple of 27 every answer stays within 0-8 and agrees
    // with the column and row of the slot under the point.
    board.UpdateGeometry(0, 0, 400, 300); // slots 14 x 11, strips of 22 and 3 pixels
    for (int y = 0; y < 300; y += 3)
    {
        for (int x = 0; x < 400; x += 3)
        {
            b = c = k = -1;
            const bool bHit = board.HitTest(POINT{x, y}, &b, &c, &k);
            const int col = x / 14;
            const int row = y / 11;
            ASSERT_EQ(bHit, col < 27 && row < 27) << x << "," << y;
            if (bHit)
            {
                EXPECT_EQ(b, (row / 9) * 3 + col / 9);
                EXPECT_EQ(c, ((row / 3) % 3) * 3 + (col / 3) % 3);
                EXPECT_EQ(k, (row % 3) * 3 + col % 3);
            }
        }
    }
}
