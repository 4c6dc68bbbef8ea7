// Cells and boxes: reset, typed characters, copying and clearing.
#include "model/Box.h"
#include "model/Modes.h"

#include <gtest/gtest.h>

namespace
{
CCell GivenFive()
{
    CCell cell;
    cell.SetDigit(4, MODE_SETUP);
    return cell;
}
} // namespace

TEST(Cell, ResetEmptiesEverything)
{
    CCell cell = GivenFive();
    cell.SetHighlight(1);
    cell.SetCandidate(2, 0);
    cell.Reset();
    EXPECT_TRUE(cell.SameStateAs(CCell{}));
    EXPECT_EQ(cell.m_bHighlight, 0);
    for (int i = 0; i < 9; ++i)
    {
        EXPECT_EQ(cell.GetCandidate(i), 1);
    }
}

TEST(Cell, SetDigitMakesGivensOnlyInSetup)
{
    struct Row
    {
        int nMode;
        BOOL bGiven;
    } rows[] = {{MODE_SETUP, 1}, {MODE_PLAY, 0}, {MODE_PAUSED, 0}, {MODE_COMPLETE, 0}};
    for (const Row& row : rows)
    {
        CCell cell;
        cell.SetHighlight(1);
        cell.SetCandidate(0, 0);
        cell.SetDigit(6, row.nMode);
        EXPECT_EQ(cell.GetDigit(), 7);
        EXPECT_EQ(cell.m_bGiven, row.bGiven) << "mode " << row.nMode;
        EXPECT_EQ(cell.m_bHighlight, 0);
        EXPECT_EQ(cell.GetCandidate(0), 0) << "candidates are left alone";
    }
}

TEST(Cell, FlagsHoldZeroOrOne)
{
    CCell cell;
    cell.SetCandidate(3, 42);
    cell.SetHighlight(-7);
    EXPECT_EQ(cell.GetCandidate(3), 1);
    EXPECT_EQ(cell.m_bHighlight, 1);
}

TEST(Cell, EnterCharTable)
{
    struct Row
    {
        const char* what;
        CCell start;
        char ch;
        int nMode;
        int nDigit;
        BOOL bGiven;
    };
    CCell struckFive;
    struckFive.SetCandidate(4, 0);
    CCell given5Cand3 = GivenFive(); // candidate 3 still set
    CCell highlighted;
    highlighted.SetHighlight(1);

    const Row rows[] = {
        {"struck digit is refused", struckFive, '5', MODE_PLAY, 0, 0},
        {"zero changes nothing", GivenFive(), '0', MODE_PLAY, 5, 1},
        {"letter changes nothing", GivenFive(), 'a', MODE_SETUP, 5, 1},
        {"dot clears a given", GivenFive(), '.', MODE_PLAY, 0, 0},
        {"dot on an empty cell", CCell{}, '.', MODE_SETUP, 0, 0},
        {"digit in setup is a given", CCell{}, '8', MODE_SETUP, 8, 1},
        {"digit in play is not", CCell{}, '8', MODE_PLAY, 8, 0},
        {"replaces a given, keeps the flag", given5Cand3, '3', MODE_PLAY, 3, 1},
        {"highlight is kept", highlighted, '2', MODE_PLAY, 2, 0},
    };
    for (const Row& row : rows)
    {
        CCell cell = row.start;
        cell.EnterChar(row.ch, row.nMode);
        EXPECT_EQ(cell.GetDigit(), row.nDigit) << row.what;
        EXPECT_EQ(cell.m_bGiven, row.bGiven) << row.what;
        EXPECT_EQ(cell.m_bHighlight, row.start.m_bHighlight) << row.what;
        for (int i = 0; i < 9; ++i)
        {
            EXPECT_EQ(cell.GetCandidate(i), row.start.GetCandidate(i)) << row.what;
        }
    }
}

TEST(Cell, CopyFromDropsTheHighlight)
{
    CCell src = GivenFive();
    src.SetHighlight(1);
    src.SetCandidate(8, 0);
    CCell dst;
    dst.SetHighlight(1);
    dst.CopyFrom(src);
    EXPECT_EQ(dst.GetDigit(), 5);
    EXPECT_EQ(dst.m_bGiven, 1);
    EXPECT_EQ(dst.GetCandidate(8), 0);
    EXPECT_EQ(dst.m_bHighlight, 0);
}

TEST(Cell, ClearIfNotGivenKeepsGivensWhole)
{
    CCell given = GivenFive();
    given.SetHighlight(1);
    given.SetCandidate(1, 0);
    const CCell before = given;
    given.ClearIfNotGiven();
    EXPECT_TRUE(given.SameStateAs(before));
    EXPECT_EQ(given.m_bHighlight, 1);

    CCell played;
    played.SetDigit(2, MODE_PLAY);
    played.SetHighlight(1);
    played.SetCandidate(1, 0);
    played.ClearIfNotGiven();
    EXPECT_TRUE(played.SameStateAs(CCell{}));
    EXPECT_EQ(played.m_bHighlight, 0);
}

TEST(Cell, SameStateAsComparesAllButTheHighlight)
{
    const CCell five = GivenFive();
    CCell other = five;
    other.SetHighlight(1);
    EXPECT_TRUE(other.SameStateAs(five));

    CCell placed;
    placed.SetDigit(4, MODE_PLAY);
    EXPECT_FALSE(placed.SameStateAs(five)) << "given flag";
    CCell six;
    six.SetDigit(5, MODE_SETUP);
    EXPECT_FALSE(six.SameStateAs(five)) << "digit";
    for (int i = 0; i < 9; ++i)
    {
        CCell struck = five;
        struck.SetCandidate(i, !five.GetCandidate(i));
        EXPECT_FALSE(struck.SameStateAs(five)) << "candidate " << i;
    }
}

TEST(Box, IsFullAndHasDigitAt)
{
    CBox box;
    for (int c = 0; c < 8; ++c)
    {
        box.SetDigit(c, c, MODE_PLAY);
    }
    EXPECT_FALSE(box.IsFull());
    box.SetDigit(8, 0, MODE_PLAY); // repeats are not looked at
    EXPECT_TRUE(box.IsFull());
    EXPECT_TRUE(box.HasDigitAt(3, 3));
    EXPECT_FALSE(box.HasDigitAt(3, 4));
}
