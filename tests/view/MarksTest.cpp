// What the board points out: the assistant's marks, the picked digit's highlight and the dead
// ends, as painted (tints, error outlines, candidate frames) and as named for screen readers;
// what drops them and what never carries them; their colours' contrasts in both looks.
#include "model/BoardWnd.h"
#include "support/Contrast.h"
#include "support/RecordingDC.h"
#include "view/BoardStyle.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr int kSide = 378; // cells of 42 pixels, slots of 14

int CellNumber(int x, int y)
{
    return 9 * y + x;
}

void Place(CBoardWnd& board, int x, int y, int d)
{
    int b = 0, c = 0;
    CBoardWnd::ColRowToBoxCell(x, y, &b, &c);
    board.PlaceDigit(b, c, d - 1);
}

void Strike(CBoardWnd& board, int x, int y, int d)
{
    int b = 0, c = 0;
    CBoardWnd::ColRowToBoxCell(x, y, &b, &c);
    board.SetCandidate(b, c, d - 1, 0);
}

struct CPainted
{
    std::vector<COLORREF> backgrounds; // by cell number
    std::vector<CRecordedOp> bars;     // the rectangles drawn after the 81 cells
};

CPainted Paint(CBoardWnd& board)
{
    CRecordingDC dc(std::make_shared<CRecording>(), 96);
    board.DrawBoard(&dc, 0, 0, kSide, kSide);
    const std::vector<CRecordedOp> rects = dc.Recording().Of(CRecordedOp::Rect);
    CPainted painted;
    painted.backgrounds.resize(81);
    for (int k = 0; k < 81; ++k)
    {
        painted.backgrounds[static_cast<std::size_t>(CBoardWnd::CellOf(k / 9, k % 9))] =
            rects[static_cast<std::size_t>(k)].crFill;
    }
    painted.bars.assign(rects.begin() + 81, rects.end());
    return painted;
}

// The bars of colour cr that lie within the rectangle.
int BarsWithin(const CPainted& painted, COLORREF cr, int left, int top, int right, int bottom)
{
    int n = 0;
    for (const CRecordedOp& bar : painted.bars)
    {
        if (bar.crFill == cr && bar.x1 >= left && bar.y1 >= top && bar.x2 <= right &&
            bar.y2 <= bottom)
        {
            ++n;
        }
    }
    return n;
}

int BarsOf(const CPainted& painted, COLORREF cr)
{
    return BarsWithin(painted, cr, 0, 0, kSide, kSide);
}

// An outline of colour cr round the cell at (x, y): four bars inside it.
bool OutlinedIn(const CPainted& painted, COLORREF cr, int x, int y)
{
    return BarsWithin(painted, cr, 42 * x, 42 * y, 42 * x + 42, 42 * y + 42) == 4;
}

// The error outline round the cell at (x, y).
bool OutlinedAsError(const CPainted& painted, int x, int y)
{
    return OutlinedIn(painted, CBoardStyle::Standard().crErrorOutline, x, y);
}

COLORREF BoxBackground(int n)
{
    const int nBox = 3 * (n / 27) + (n % 9) / 3;
    return nBox % 2 == 0 ? CBoardStyle::Standard().crTint : CBoardStyle::Standard().crPlain;
}
} // namespace

TEST(DeadEnds, FoundFromTheRulesAlone)
{
    CBoardWnd board;
    board.SetMode(MODE_PLAY);
    // Row 1 loses every place for 5 by hand strikes; row 2, column 1 loses every candidate.
    for (int x = 0; x < 9; ++x)
    {
        Strike(board, x, 0, 5);
    }
    for (int d = 1; d <= 9; ++d)
    {
        Strike(board, 0, 1, d);
    }
    EXPECT_EQ(board.NoPlaceDigits(0), 1u << 4);
    EXPECT_EQ(board.NoPlaceDigits(9), 0u); // column 1 still shows 5 lower down
    EXPECT_TRUE(board.HasNoCandidates(CellNumber(0, 1)));
    EXPECT_FALSE(board.HasNoCandidates(CellNumber(1, 1)));
    // A digit placed in a unit has its place; a filled cell is no empty cell without candidates.
    Place(board, 4, 0, 5);
    EXPECT_EQ(board.NoPlaceDigits(0), 0u);
    EXPECT_FALSE(board.HasNoCandidates(CellNumber(4, 0)));
}

TEST(DeadEnds, MarkedInPlayWhileTurnedOn)
{
    CBoardWnd board;
    board.SetMode(MODE_PLAY);
    for (int x = 0; x < 9; ++x)
    {
        Strike(board, x, 0, 5);
    }
    for (int d = 1; d <= 9; ++d)
    {
        Strike(board, 0, 4, d);
    }
    // Off, as a board is until its owner turns the marks on (a printed copy shows none).
    CPainted painted = Paint(board);
    EXPECT_EQ(BarsOf(painted, CBoardStyle::Standard().crErrorOutline), 0);
    EXPECT_EQ(painted.backgrounds[0], BoxBackground(0));

    board.SetMarkDeadEnds(true);
    painted = Paint(board);
    for (int n = 0; n < 81; ++n)
    {
        const COLORREF crExpected =
            n < 9 ? CBoardStyle::Standard().crDeadEndTint : BoxBackground(n);
        EXPECT_EQ(painted.backgrounds[static_cast<std::size_t>(n)], crExpected) << "cell " << n;
    }
    // The dead end's outline is its own, not the red of a mistake Check found.
    EXPECT_TRUE(OutlinedIn(painted, CBoardStyle::Standard().crDeadEndOutline, 0, 4));
    EXPECT_EQ(BarsOf(painted, CBoardStyle::Standard().crDeadEndOutline), 4);
    EXPECT_EQ(BarsOf(painted, CBoardStyle::Standard().crErrorOutline), 0);
    // The mark comes before the candidates, which may be a long list.
    EXPECT_EQ(board.DescribeCell(3, 0),
              "Row 1, column 4, empty, no place left for 5 in row 1, candidates 1 2 3 4 6 7 8 9");
    EXPECT_EQ(board.DescribeCell(0, 4), "Row 5, column 1, empty, no candidates");

    // Only in play: setup and a paused board show none.
    for (int nMode : {MODE_SETUP, MODE_PAUSED})
    {
        board.SetMode(nMode);
        painted = Paint(board);
        EXPECT_EQ(BarsOf(painted, CBoardStyle::Standard().crDeadEndOutline), 0) << nMode;
        EXPECT_EQ(painted.backgrounds[0], BoxBackground(0)) << nMode;
    }
}

TEST(Marks, PaintedAndNamedUntilTheNextChange)
{
    CBoardWnd board;
    Place(board, 0, 0, 1); // a given
    board.SetMode(MODE_PLAY);
    Place(board, 4, 4, 7);  // a placed digit
    Strike(board, 8, 8, 2); // the candidate Check finds belongs
    CBoardMarks marks;
    marks.Add(CellNumber(4, 4), CBoardMarks::kWrongDigit);
    marks.Add(CellNumber(8, 8), CBoardMarks::kStruckBelongs);
    marks.m_belonging[static_cast<std::size_t>(CellNumber(8, 8))] = 1u << 1; // the 2
    marks.Add(CellNumber(2, 6), CBoardMarks::kHintPlace);
    marks.Add(CellNumber(6, 2), CBoardMarks::kHintStep);
    marks.m_candidates[static_cast<std::size_t>(CellNumber(6, 2))] = 1u << 2; // the 3
    marks.Add(CellNumber(7, 2), CBoardMarks::kHintStep); // of the pattern, unchanged
    marks.m_nHintRung = 3;
    board.SetMarks(marks);

    const CBoardStyle& style = CBoardStyle::Standard();
    CPainted painted = Paint(board);
    EXPECT_TRUE(OutlinedAsError(painted, 4, 4));
    EXPECT_TRUE(OutlinedAsError(painted, 8, 8));
    EXPECT_EQ(BarsOf(painted, style.crErrorOutline), 8);
    EXPECT_EQ(painted.backgrounds[static_cast<std::size_t>(CellNumber(2, 6))], style.crHintTint);
    // The step's pattern in one tint, the cell it changes in another.
    EXPECT_EQ(painted.backgrounds[static_cast<std::size_t>(CellNumber(7, 2))], style.crHintTint);
    EXPECT_EQ(painted.backgrounds[static_cast<std::size_t>(CellNumber(6, 2))],
              style.crHintChangeTint);
    EXPECT_NE(style.crHintTint, style.crHintChangeTint);
    EXPECT_EQ(painted.backgrounds[static_cast<std::size_t>(CellNumber(5, 5))], BoxBackground(40));
    // The 3 of row 3, column 7 is framed: its slot is the top right one of the cell.
    EXPECT_EQ(BarsWithin(painted, style.crPlaced, 6 * 42 + 28, 2 * 42, 6 * 42 + 42, 2 * 42 + 14),
              4);

    EXPECT_EQ(board.DescribeCell(4, 4), "Row 5, column 5, 7, marked wrong");
    // Each mark before the candidates, naming the digits it is about.
    EXPECT_EQ(board.DescribeCell(8, 8),
              "Row 9, column 9, empty, the struck 2 belongs here, candidates 1 3 4 5 6 7 8 9");
    EXPECT_EQ(board.DescribeCell(6, 2),
              "Row 3, column 7, empty, in the hint for 3, candidates 1 2 3 4 5 6 7 8 9");
    // The place the first rungs tint is read as such.
    EXPECT_EQ(board.DescribeCell(2, 6),
              "Row 7, column 3, empty, where the hint looks, candidates 1 2 3 4 5 6 7 8 9");

    // A snapshot has none; the next change of the cells drops them all.
    CBoardWnd copy;
    copy.CopyFrom(board);
    EXPECT_TRUE(copy.GetMarks().IsEmpty());
    Strike(board, 1, 1, 9);
    EXPECT_TRUE(board.GetMarks().IsEmpty());
    painted = Paint(board);
    EXPECT_EQ(BarsOf(painted, style.crErrorOutline), 0);
    EXPECT_EQ(BarsOf(painted, style.crPlaced), 0);
    EXPECT_EQ(board.DescribeCell(4, 4), "Row 5, column 5, 7");

    // So does a change of the mode, but not setting the same mode again.
    board.SetMarks(marks);
    board.SetMode(MODE_PLAY);
    EXPECT_EQ(board.GetMarks(), marks);
    board.SetMode(MODE_PAUSED);
    EXPECT_TRUE(board.GetMarks().IsEmpty());
}

TEST(Highlight, TintsEveryCellThatHoldsOrShowsTheDigit)
{
    CBoardWnd board;
    Place(board, 0, 0, 5); // a given 5: its row, column and box lose the candidate 5
    board.SetMode(MODE_PLAY);
    Strike(board, 8, 8, 5);
    board.SetHighlightDigit(5);
    const COLORREF crHighlight = CBoardStyle::Standard().crHighlightTint;
    auto expectHighlighted = [&board, crHighlight](const char* pszWhen, auto isHighlighted)
    {
        const CPainted painted = Paint(board);
        for (int n = 0; n < 81; ++n)
        {
            const bool bExpected = isHighlighted(n);
            EXPECT_EQ(painted.backgrounds[static_cast<std::size_t>(n)] == crHighlight, bExpected)
                << pszWhen << ", cell " << n;
            EXPECT_EQ(board.DescribeCell(n % 9, n / 9).find(", highlighted") != std::string::npos,
                      bExpected)
                << pszWhen << ", cell " << n;
        }
    };
    auto inPlay = [](int n)
    {
        const bool bPeerOfTheFive = n / 9 == 0 || n % 9 == 0 || (n / 9 < 3 && n % 9 < 3);
        return n == 0 || (!bPeerOfTheFive && n != 80);
    };
    expectHighlighted("in play", inPlay);
    // It stays through changes and in whatever the board shows; a digit placed is tinted.
    Place(board, 4, 4, 5);
    auto afterPlacing = [inPlay](int n)
    {
        const bool bPeerOfTheNewFive =
            n / 9 == 4 || n % 9 == 4 || (n / 9 / 3 == 1 && n % 9 / 3 == 1);
        return n == 40 || (inPlay(n) && !bPeerOfTheNewFive);
    };
    expectHighlighted("after a placement", afterPlacing);
    // Setup shows candidates under the pointer alone; a paused board shows nothing.
    board.SetMode(MODE_SETUP);
    expectHighlighted("in setup", [](int n) { return n == 0 || n == 40; });
    board.SetMode(MODE_PAUSED);
    expectHighlighted("paused", [](int) { return false; });
    // No snapshot or copy carries it.
    CBoardWnd copy;
    copy.CopyFrom(board);
    EXPECT_EQ(copy.GetHighlightDigit(), 0);
    EXPECT_EQ(board.GetHighlightDigit(), 5);
}

TEST(MarkColours, KeepTheirContrastsInEveryLook)
{
    for (EBoardShade eShade : {EBoardShade::Light, EBoardShade::Dark})
    {
        for (bool bHighContrast : {false, true})
        {
            const CBoardStyle& style = CBoardStyle::Get(eShade, bHighContrast);
            // The light standard look keeps its grey givens and candidates; every other look
            // promises 4.5:1 for candidates and 7:1 for digits.
            const bool bGrey = eShade == EBoardShade::Light && !bHighContrast;
            const std::string strLook =
                std::string(eShade == EBoardShade::Dark ? "dark" : "light") +
                (bHighContrast ? ", high contrast" : "");
            const COLORREF backgrounds[] = {style.crTint,          style.crPlain,
                                            style.crHintTint,      style.crHintChangeTint,
                                            style.crHighlightTint, style.crDeadEndTint};
            const COLORREF tints[] = {style.crHintTint, style.crHintChangeTint,
                                      style.crHighlightTint, style.crDeadEndTint};
            for (COLORREF cr : backgrounds)
            {
                EXPECT_GE(contrast::Ratio(style.crErrorOutline, cr), 3.0) << strLook;
                EXPECT_GE(contrast::Ratio(style.crDeadEndOutline, cr), 3.0) << strLook;
            }
            EXPECT_NE(style.crErrorOutline, style.crDeadEndOutline);
            for (COLORREF cr : tints)
            {
                EXPECT_GE(contrast::Ratio(style.crGiven, cr), bGrey ? 3.1 : 7.0) << strLook;
                EXPECT_GE(contrast::Ratio(style.crPlaced, cr), 7.0) << strLook;
                EXPECT_GE(contrast::Ratio(style.crCandidate, cr),
                          bGrey ? contrast::Ratio(style.crCandidate, style.crTint) - 0.5 : 4.5)
                    << strLook;
                // Each tint apart from the box tints it stands in for, and from the others.
                EXPECT_NE(cr, style.crTint);
                EXPECT_NE(cr, style.crPlain);
            }
            EXPECT_NE(style.crHintTint, style.crHighlightTint);
            EXPECT_NE(style.crHintTint, style.crDeadEndTint);
            EXPECT_NE(style.crHighlightTint, style.crDeadEndTint);
            for (COLORREF cr : {style.crHintTint, style.crHighlightTint, style.crDeadEndTint})
            {
                EXPECT_NE(style.crHintChangeTint, cr);
            }
        }
    }
}
