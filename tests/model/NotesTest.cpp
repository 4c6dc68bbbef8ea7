// The player's notes as moves: colours of cells and candidates, each one undo step, refused
// with a reason where they do not apply; savepoints taken in play and gone back to at once, as
// one undo step that leaves the savepoints; what a fresh start clears.
#include "model/BoardWnd.h"
#include "support/SolvedGrid.h"

#include <gtest/gtest.h>

namespace
{
int Number(int x, int y)
{
    return 9 * y + x;
}

void Place(CBoardWnd& board, int x, int y)
{
    int b = 0;
    int c = 0;
    CBoardWnd::ColRowToBoxCell(x, y, &b, &c);
    ASSERT_TRUE(board.Place(b, c, solved_grid::IndexAt(x, y)).IsChanged());
}

// A board in play: the solved grid's first row and column given.
void MakePlaying(CBoardWnd& board)
{
    std::array<int, 81> givens{};
    for (int n = 0; n < 81; ++n)
    {
        givens[static_cast<std::size_t>(n)] =
            n / 9 == 0 || n % 9 == 0 ? solved_grid::kDigits[n] - '0' : 0;
    }
    board.NewFromGivens(givens);
    board.SetMode(MODE_PLAY);
}

std::pair<int, int> BoxCell(int x, int y)
{
    int b = 0;
    int c = 0;
    CBoardWnd::ColRowToBoxCell(x, y, &b, &c);
    return {b, c};
}
} // namespace

TEST(Colours, EachColourIsOneUndoStepAndTheSameColourTakesItOff)
{
    CBoardWnd board;
    MakePlaying(board);
    const auto [b, c] = BoxCell(4, 4);
    const int n = Number(4, 4);
    // A digit the cell still shows: the solution's.
    const int i = solved_grid::IndexAt(4, 4);

    ASSERT_TRUE(board.ColourCell(b, c, COLOUR_BLUE).IsChanged());
    EXPECT_EQ(board.GetCellColour(n), COLOUR_BLUE);
    EXPECT_EQ(board.GetUndoCount(), 1);
    EXPECT_TRUE(board.IsModified());
    ASSERT_TRUE(board.ColourCandidate(b, c, i, COLOUR_GREEN).IsChanged());
    EXPECT_EQ(board.GetCandidateColour(n, i), COLOUR_GREEN);
    ASSERT_TRUE(board.ColourCell(b, c, COLOUR_PINK).IsChanged());
    EXPECT_EQ(board.GetCellColour(n), COLOUR_PINK);
    // The same colour again takes it off.
    ASSERT_TRUE(board.ColourCandidate(b, c, i, COLOUR_GREEN).IsChanged());
    EXPECT_EQ(board.GetCandidateColour(n, i), COLOUR_NONE);
    EXPECT_EQ(board.GetUndoCount(), 4);

    board.PopUndo();
    EXPECT_EQ(board.GetCandidateColour(n, i), COLOUR_GREEN);
    board.PopUndo();
    EXPECT_EQ(board.GetCellColour(n), COLOUR_BLUE);
    board.PopRedo();
    EXPECT_EQ(board.GetCellColour(n), COLOUR_PINK);

    // A colour stays on its candidate while it is struck, and shows again when it is back.
    ASSERT_TRUE(board.StrikeOrRestore(b, c, i).IsChanged());
    EXPECT_EQ(board.GetCandidateColour(n, i), COLOUR_GREEN);
    ASSERT_TRUE(board.StrikeOrRestore(b, c, i).IsChanged());

    ASSERT_TRUE(board.ClearColours().IsChanged());
    EXPECT_TRUE(board.GetColours().IsEmpty());
    board.PopUndo();
    EXPECT_EQ(board.GetCellColour(n), COLOUR_PINK);
    EXPECT_EQ(board.GetCandidateColour(n, i), COLOUR_GREEN);
}

TEST(Colours, RefusalsSayWhy)
{
    CBoardWnd board;
    MakePlaying(board);
    const auto [b, c] = BoxCell(4, 4);
    const auto [gb, gc] = BoxCell(0, 0); // a given
    // A digit struck by the givens of its row: the given at the row's start.
    const int nStruck = solved_grid::IndexAt(0, 4);
    const struct
    {
        const char* pszName;
        CMoveResult result;
        std::string strWhy;
    } rows[] = {
        {"no such colour", board.ColourCell(b, c, kColourCount + 1), "there is no such colour"},
        {"a candidate of a filled cell", board.ColourCandidate(gb, gc, 0, COLOUR_GREEN),
         "the cell holds a digit"},
        {"a struck candidate", board.ColourCandidate(b, c, nStruck, COLOUR_GREEN),
         std::to_string(nStruck + 1) + " is already in this row"},
        {"nothing to clear", board.ClearColours(), "no cell or candidate is coloured"},
    };
    for (const auto& row : rows)
    {
        EXPECT_FALSE(row.result.IsChanged()) << row.pszName;
        EXPECT_EQ(row.result.GetWhy(), row.strWhy) << row.pszName;
    }
    EXPECT_EQ(board.GetUndoCount(), 0);
    // A given takes a cell colour, as any cell does.
    EXPECT_TRUE(board.ColourCell(gb, gc, COLOUR_GREY).IsChanged());

    board.SetMode(MODE_PAUSED);
    EXPECT_EQ(board.ColourCell(b, c, COLOUR_GREEN).GetWhy(), "paused, press F5 to play on");
    board.SetMode(MODE_SETUP);
    EXPECT_EQ(board.ColourCandidate(b, c, 0, COLOUR_GREEN).GetWhy(),
              "candidates are coloured in play");
    EXPECT_TRUE(board.ColourCell(b, c, COLOUR_GREEN).IsChanged());
}

TEST(Colours, AFreshStartHasNone)
{
    CBoardWnd board;
    MakePlaying(board);
    const auto [b, c] = BoxCell(4, 4);
    ASSERT_TRUE(board.ColourCell(b, c, COLOUR_ORANGE).IsChanged());
    board.RestartPlay();
    EXPECT_TRUE(board.GetColours().IsEmpty());
    ASSERT_TRUE(board.ColourCell(b, c, COLOUR_ORANGE).IsChanged());
    board.Reset();
    EXPECT_TRUE(board.GetColours().IsEmpty());
    // A snapshot carries them, and the same cells with other colours are another state.
    MakePlaying(board);
    CBoardWnd before;
    before.CopyFrom(board);
    ASSERT_TRUE(board.ColourCell(b, c, COLOUR_ORANGE).IsChanged());
    EXPECT_FALSE(board.SameStateAs(before));
    CBoardWnd copy;
    copy.CopyFrom(board);
    EXPECT_EQ(copy.GetCellColour(Number(4, 4)), COLOUR_ORANGE);
}

// A savepoint taken before two placements and gone back to removes them and keeps what came
// before; going back is one undo step, and the savepoints stay through it.
TEST(Savepoints, GoingBackRemovesWhatCameAfterAndIsOneUndoStep)
{
    CBoardWnd board;
    MakePlaying(board);
    Place(board, 1, 1);
    const auto [b, c] = BoxCell(2, 2);
    ASSERT_TRUE(board.ColourCell(b, c, COLOUR_GREEN).IsChanged());
    CBoardWnd atSavepoint;
    atSavepoint.CopyFrom(board);
    const int nUndos = board.GetUndoCount();

    ASSERT_TRUE(board.TakeSavepoint().IsChanged());
    ASSERT_EQ(board.GetSavepoints().size(), 1u);
    EXPECT_EQ(board.GetSavepoints()[0].nNumber, 1);
    // No undo step: the cells are as they were.
    EXPECT_EQ(board.GetUndoCount(), nUndos);
    Place(board, 2, 1);
    Place(board, 3, 1);
    ASSERT_TRUE(board.ColourCell(b, c, COLOUR_BLUE).IsChanged());
    ASSERT_TRUE(board.TakeSavepoint().IsChanged());
    Place(board, 4, 1);

    ASSERT_TRUE(board.BackToSavepoint(0).IsChanged());
    EXPECT_EQ(board.GetDigit(BoxCell(1, 1).first, BoxCell(1, 1).second),
              solved_grid::DigitAt(1, 1));
    EXPECT_EQ(board.GetDigit(BoxCell(2, 1).first, BoxCell(2, 1).second), 0);
    EXPECT_EQ(board.GetDigit(BoxCell(3, 1).first, BoxCell(3, 1).second), 0);
    EXPECT_EQ(board.GetCellColour(Number(2, 2)), COLOUR_GREEN);
    // The cells and colours as they were then, in play still.
    for (int n = 0; n < 81; ++n)
    {
        EXPECT_TRUE(board.CellAt(n).SameStateAs(atSavepoint.CellAt(n))) << "cell " << n;
    }
    EXPECT_EQ(board.GetColours(), atSavepoint.GetColours());
    EXPECT_EQ(board.GetMode(), MODE_PLAY);
    // Both savepoints stay; Undo takes the going back away in one step.
    EXPECT_EQ(board.GetSavepoints().size(), 2u);
    board.PopUndo();
    EXPECT_EQ(board.GetDigit(BoxCell(4, 1).first, BoxCell(4, 1).second),
              solved_grid::DigitAt(4, 1));
    EXPECT_EQ(board.GetCellColour(Number(2, 2)), COLOUR_BLUE);
    EXPECT_EQ(board.GetSavepoints().size(), 2u);
    // The second savepoint: after the two placements, before the third.
    ASSERT_TRUE(board.BackToSavepoint(1).IsChanged());
    EXPECT_EQ(board.GetDigit(BoxCell(3, 1).first, BoxCell(3, 1).second),
              solved_grid::DigitAt(3, 1));
    EXPECT_EQ(board.GetDigit(BoxCell(4, 1).first, BoxCell(4, 1).second), 0);
    // Again: the board is as it was then already.
    EXPECT_EQ(board.BackToSavepoint(1).GetWhy(), "the board is as it was at savepoint 2");
}

TEST(Savepoints, InPlayAloneAndGoneWithAFreshStart)
{
    CBoardWnd board;
    EXPECT_EQ(board.TakeSavepoint().GetWhy(), "savepoints are taken in play");
    MakePlaying(board);
    board.SetMode(MODE_PAUSED);
    EXPECT_EQ(board.TakeSavepoint().GetWhy(), "paused, press F5 to play on");
    board.SetMode(MODE_PLAY);
    EXPECT_EQ(board.BackToSavepoint(0).GetWhy(), "there is no such savepoint");
    // Taking one marks the board unsaved, and an Undo back to the state saved keeps it so: the
    // file does not hold the savepoint.
    board.SetMode(MODE_PLAY);
    Place(board, 1, 1);
    EXPECT_TRUE(board.IsModified());
    board.PopUndo();
    ASSERT_TRUE(board.TakeSavepoint().IsChanged());
    EXPECT_TRUE(board.IsModified());
    Place(board, 1, 1);
    board.PopUndo();
    EXPECT_TRUE(board.IsModified());
    // The numbers go on counting; a fresh start begins at 1 again.
    ASSERT_TRUE(board.TakeSavepoint().IsChanged());
    EXPECT_EQ(board.GetSavepoints().back().nNumber, 2);
    board.RestartPlay();
    EXPECT_TRUE(board.GetSavepoints().empty());
    ASSERT_TRUE(board.TakeSavepoint().IsChanged());
    EXPECT_EQ(board.GetSavepoints().back().nNumber, 1);
    board.Reset();
    EXPECT_TRUE(board.GetSavepoints().empty());
}

// Setup between a savepoint and going back to it changes the puzzle: going back would take the
// new givens away without a word (setup clears the history for the same reason), so it is
// refused until the givens are those of the savepoint again. The savepoint itself stays.
TEST(Savepoints, GoingBackIsRefusedWhileTheGivensDiffer)
{
    CBoardWnd board;
    MakePlaying(board);
    Place(board, 1, 1);
    ASSERT_TRUE(board.TakeSavepoint().IsChanged());
    Place(board, 2, 2);
    board.SetMode(MODE_SETUP);
    Place(board, 5, 5); // a new given
    board.SetMode(MODE_PLAY);
    const CMoveResult refused = board.BackToSavepoint(0);
    EXPECT_FALSE(refused.IsChanged());
    EXPECT_EQ(refused.GetWhy(), "savepoint 1 was taken of other givens");
    EXPECT_EQ(board.GetDigit(BoxCell(5, 5).first, BoxCell(5, 5).second),
              solved_grid::DigitAt(5, 5));
    EXPECT_EQ(board.GetSavepoints().size(), 1u);

    // The same givens again (the new given undone in setup): going back works.
    board.SetMode(MODE_SETUP);
    board.PopUndo();
    board.SetMode(MODE_PLAY);
    ASSERT_EQ(board.GetDigit(BoxCell(5, 5).first, BoxCell(5, 5).second), 0);
    ASSERT_TRUE(board.BackToSavepoint(0).IsChanged());
    EXPECT_EQ(board.GetDigit(BoxCell(2, 2).first, BoxCell(2, 2).second), 0);
    EXPECT_EQ(board.GetDigit(BoxCell(1, 1).first, BoxCell(1, 1).second),
              solved_grid::DigitAt(1, 1));
}
