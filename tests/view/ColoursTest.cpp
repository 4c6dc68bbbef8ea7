// The player's colours on the board: painted as the cell's background and behind a candidate in
// every look, under the marks and hidden while paused; named for screen readers ("coloured
// green"); given by the middle button (a candidate, or with Shift the cell) and by the keys P and
// K, whose refusals say why.
#include "InputFixture.h"
#include "support/RecordingDC.h"
#include "view/BoardStyle.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
constexpr int kSide = 378; // cells of 42 pixels, slots of 14

struct CLook
{
    const char* pszName;
    bool bDark;
    bool bHighContrast;
};
const CLook kLooks[] = {{"light", false, false},
                        {"light, high contrast", false, true},
                        {"dark", true, false},
                        {"dark, high contrast", true, true}};

std::vector<CRecordedOp> Paint(CBoardWnd& board)
{
    CRecordingDC dc(std::make_shared<CRecording>(), 96);
    board.DrawBoard(&dc, 0, 0, kSide, kSide);
    return dc.Recording().ops;
}

// The fill of the cell at column x, row y: the cells are the board's first 81 rectangles, box by
// box.
COLORREF CellFill(const std::vector<CRecordedOp>& ops, int x, int y)
{
    std::vector<CRecordedOp> rects;
    for (const CRecordedOp& op : ops)
    {
        if (op.eKind == CRecordedOp::Rect)
        {
            rects.push_back(op);
        }
    }
    const int b = 3 * (y / 3) + x / 3;
    const int c = 3 * (y % 3) + x % 3;
    return rects[static_cast<std::size_t>(9 * b + c)].crFill;
}

// Whether a bar of cr fills the slot of candidate i at column x, row y, and the candidate's digit
// is written over it afterwards.
bool SlotColoured(const std::vector<CRecordedOp>& ops, int x, int y, int i, COLORREF cr)
{
    const int left = 42 * x + 14 * (i % 3);
    const int top = 42 * y + 14 * (i / 3);
    for (std::size_t k = 81; k < ops.size(); ++k)
    {
        const CRecordedOp& op = ops[k];
        if (op.eKind == CRecordedOp::Rect && op.crFill == cr && op.x1 > left && op.y1 > top &&
            op.x2 < left + 14 && op.y2 < top + 14)
        {
            for (std::size_t j = k + 1; j < ops.size(); ++j)
            {
                if (ops[j].eKind == CRecordedOp::Text && ops[j].str == std::to_string(i + 1) &&
                    ops[j].x1 >= left && ops[j].x1 < left + 14)
                {
                    return true;
                }
            }
        }
    }
    return false;
}

class ColoursFixture : public InputFixture
{
};
} // namespace

TEST_F(ColoursFixture, PaintedInEveryLookUnderTheMarks)
{
    Mode(MODE_PLAY);
    Put(0, 0, 5);
    // Candidate 2 of (4, 4) coloured blue, the cell (4, 4) green, the filled cell (0, 0) pink.
    ASSERT_TRUE(m_board.ColourCell(BoxOf(4, 4), CellOf(4, 4), COLOUR_GREEN).IsChanged());
    ASSERT_TRUE(m_board.ColourCandidate(BoxOf(4, 4), CellOf(4, 4), 1, COLOUR_BLUE).IsChanged());
    ASSERT_TRUE(m_board.ColourCell(BoxOf(0, 0), CellOf(0, 0), COLOUR_PINK).IsChanged());
    for (const CLook& look : kLooks)
    {
        m_board.SetDark(look.bDark);
        m_board.SetHighContrast(look.bHighContrast);
        const CBoardStyle& style = CBoardStyle::Get(
            look.bDark ? EBoardShade::Dark : EBoardShade::Light, look.bHighContrast);
        const std::vector<CRecordedOp> ops = Paint(m_board);
        EXPECT_EQ(CellFill(ops, 4, 4), style.crGreen) << look.pszName;
        EXPECT_EQ(CellFill(ops, 0, 0), style.crPink) << look.pszName;
        EXPECT_EQ(CellFill(ops, 5, 4), style.crTint) << look.pszName;
        EXPECT_TRUE(SlotColoured(ops, 4, 4, 1, style.crBlue)) << look.pszName;
        EXPECT_FALSE(SlotColoured(ops, 4, 4, 0, style.crBlue)) << look.pszName;
    }
    m_board.SetDark(false);
    m_board.SetHighContrast(false);
    const CBoardStyle& style = CBoardStyle::Standard();

    // The picked digit's highlight takes the cell's tint over its colour, while it is on.
    m_board.SetHighlightDigit(2);
    EXPECT_EQ(CellFill(Paint(m_board), 4, 4), style.crHighlightTint);
    m_board.SetHighlightDigit(0);
    // A struck candidate shows no colour; paused, nothing shows.
    ASSERT_TRUE(m_board.StrikeOrRestore(BoxOf(4, 4), CellOf(4, 4), 1).IsChanged());
    EXPECT_FALSE(SlotColoured(Paint(m_board), 4, 4, 1, style.crBlue));
    ASSERT_TRUE(m_board.StrikeOrRestore(BoxOf(4, 4), CellOf(4, 4), 1).IsChanged());
    Mode(MODE_PAUSED);
    const std::vector<CRecordedOp> paused = Paint(m_board);
    EXPECT_EQ(CellFill(paused, 4, 4), style.crTint);
    EXPECT_FALSE(SlotColoured(paused, 4, 4, 1, style.crBlue));
}

TEST_F(ColoursFixture, ScreenReadersHearThem)
{
    Mode(MODE_PLAY);
    Put(0, 0, 5);
    ASSERT_TRUE(m_board.ColourCell(BoxOf(0, 0), CellOf(0, 0), COLOUR_ORANGE).IsChanged());
    ASSERT_TRUE(m_board.ColourCell(BoxOf(1, 1), CellOf(1, 1), COLOUR_GREEN).IsChanged());
    ASSERT_TRUE(m_board.ColourCandidate(BoxOf(1, 1), CellOf(1, 1), 3, COLOUR_BLUE).IsChanged());
    ASSERT_TRUE(m_board.ColourCandidate(BoxOf(1, 1), CellOf(1, 1), 8, COLOUR_YELLOW).IsChanged());
    EXPECT_EQ(m_board.DescribeCell(0, 0), "Row 1, column 1, 5, coloured orange");
    EXPECT_EQ(m_board.DescribeCell(1, 1),
              "Row 2, column 2, empty, candidates 1 2 3 4 6 7 8 9, coloured green, 4 coloured "
              "blue, 9 coloured yellow");
    // A struck candidate's colour is not named, as it is not shown.
    ASSERT_TRUE(m_board.StrikeOrRestore(BoxOf(1, 1), CellOf(1, 1), 8).IsChanged());
    EXPECT_EQ(m_board.DescribeCell(1, 1),
              "Row 2, column 2, empty, candidates 1 2 3 4 6 7 8, coloured green, 4 coloured blue");
}

TEST_F(ColoursFixture, TheMiddleButtonAndTheKeysColour)
{
    Mode(MODE_PLAY);
    Put(0, 0, 5);
    // The middle button: the candidate under it, with the pen's colour.
    m_board.SetColourPen(COLOUR_PINK);
    m_board.OnMButtonDown(0, At(BoxOf(3, 3), CellOf(3, 3), 6));
    EXPECT_EQ(m_board.GetCandidateColour(9 * 3 + 3, 6), COLOUR_PINK);
    EXPECT_EQ(m_board.GetCellColour(9 * 3 + 3), COLOUR_NONE);
    // With Shift, or on a filled cell, the cell.
    m_board.OnMButtonDown(MK_SHIFT, At(BoxOf(3, 3), CellOf(3, 3), 6));
    EXPECT_EQ(m_board.GetCellColour(9 * 3 + 3), COLOUR_PINK);
    m_board.SetColourPen(COLOUR_GREY);
    m_board.OnMButtonDown(0, At(BoxOf(0, 0), CellOf(0, 0), 4));
    EXPECT_EQ(m_board.GetCellColour(0), COLOUR_GREY);
    // On a struck candidate's slot, the cell: there is no candidate to colour.
    m_board.OnMButtonDown(0, At(BoxOf(1, 0), CellOf(1, 0), 4));
    EXPECT_EQ(m_board.GetCellColour(1), COLOUR_GREY);
    EXPECT_EQ(m_board.GetUndoCount(), 4);

    // The keys act on the cursor cell: P and a colour, K, a candidate and a colour.
    MouseTo(5, 5);
    m_board.OnChar('p', 1, 0);
    m_board.OnChar('2', 1, 0);
    EXPECT_EQ(m_board.GetCellColour(9 * 5 + 5), COLOUR_BLUE);
    m_board.OnChar('K', 1, 0);
    m_board.OnChar('7', 1, 0);
    m_board.OnChar('1', 1, 0);
    EXPECT_EQ(m_board.GetCandidateColour(9 * 5 + 5, 6), COLOUR_GREEN);
    // The same again takes it off.
    m_board.OnChar('P', 1, 0);
    m_board.OnChar('2', 1, 0);
    EXPECT_EQ(m_board.GetCellColour(9 * 5 + 5), COLOUR_NONE);
    m_board.TakeSaid();
    // No colour 8: refused, and said.
    m_board.OnChar('P', 1, 0);
    m_board.OnChar('8', 1, 0);
    EXPECT_EQ(m_board.TakeSaid(), "Unchanged, there is no such colour");
    // A candidate a digit strikes takes no colour.
    MouseTo(0, 1);
    m_board.OnChar('K', 1, 0);
    m_board.OnChar('5', 1, 0);
    m_board.OnChar('1', 1, 0);
    EXPECT_EQ(m_board.TakeSaid(), "Unchanged, 5 is already in this column");
}
