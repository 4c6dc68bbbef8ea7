// The high-contrast look through a recording context: the lines between boxes and round the
// board, widths that follow the resolution, the contrast of every text against the cell it is
// drawn in, givens told apart from placed digits, and a look that no snapshot or file carries.
#include "model/BoardWnd.h"
#include "platform/Keys.h"
#include "support/Contrast.h"
#include "support/FakePort.h"
#include "support/RecordingDC.h"
#include "support/ScratchDir.h"
#include "support/SolvedGrid.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
constexpr COLORREF kTint = RGB(204, 255, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

CRecording Paint(CBoardWnd& board, int nDpi = 96, int cx = 378, int cy = 378)
{
    CRecordingDC dc(std::make_shared<CRecording>(), nDpi);
    board.DrawBoard(&dc, 0, 0, cx, cy);
    return dc.Recording();
}

// The rectangles drawn after the 81 cells: the lines of the look and the cursor frame.
std::vector<CRecordedOp> BarsAfterTheCells(const CRecording& rec)
{
    const std::vector<CRecordedOp> rects = rec.Of(CRecordedOp::Rect);
    return rects.size() > 81 ? std::vector<CRecordedOp>(rects.begin() + 81, rects.end())
                             : std::vector<CRecordedOp>();
}

// A board in play: givens in the first row, a few digits placed, a candidate struck by hand.
void SetUpPlay(CBoardWnd& board)
{
    for (int x = 0; x < 9; ++x)
    {
        int b = 0, c = 0;
        CBoardWnd::ColRowToBoxCell(x, 0, &b, &c);
        board.PlaceDigit(b, c, solved_grid::IndexAt(x, 0));
    }
    board.SetMode(MODE_PLAY);
    for (int x : {0, 4, 8})
    {
        int b = 0, c = 0;
        CBoardWnd::ColRowToBoxCell(x, 4, &b, &c);
        board.PlaceDigit(b, c, solved_grid::IndexAt(x, 4));
    }
    board.SetCandidate(8, 8, 0, 0);
}

// Each text with the fill of the cell it was drawn in (the rectangle drawn last before it).
struct CTextOnCell
{
    CRecordedOp text;
    COLORREF crCell;
};

std::vector<CTextOnCell> TextsOnCells(const CRecording& rec)
{
    std::vector<CTextOnCell> texts;
    COLORREF crCell = 0;
    for (const CRecordedOp& op : rec.ops)
    {
        if (op.eKind == CRecordedOp::Rect)
        {
            crCell = op.crFill;
        }
        else if (op.eKind == CRecordedOp::Text)
        {
            texts.push_back({op, crCell});
        }
    }
    return texts;
}

std::string ReadAll(const std::string& strPath)
{
    std::ifstream in(strPath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
} // namespace

// Black bars centred on the edges between boxes and a rim inside the board's edge, drawn over
// every cell; at least 3 pixels at the screen's 96 dpi, and as much wider as the resolution is
// finer, so that a printed page keeps the proportions. The standard look draws none.
TEST(HighContrast, LinesBetweenBoxesAndRoundTheBoard)
{
    struct Case
    {
        int nDpi;
        int nLine; // between boxes
        int nRim;
    } cases[] = {{96, 4, 3}, {192, 8, 6}, {600, 25, 19}};
    for (const Case& test : cases)
    {
        CBoardWnd board;
        SetUpPlay(board);
        EXPECT_TRUE(BarsAfterTheCells(Paint(board, test.nDpi)).empty()) << "standard look";

        board.SetHighContrast(true);
        const CRecording rec = Paint(board, test.nDpi, 378, 351); // boxes 126 x 117
        const std::vector<CRecordedOp> bars = BarsAfterTheCells(rec);
        ASSERT_EQ(bars.size(), 8u) << test.nDpi;
        // Nothing of a cell is drawn after the bars.
        EXPECT_EQ(rec.ops.back().eKind, CRecordedOp::Rect);
        int nVertical = 0, nHorizontal = 0, nRim = 0;
        for (const CRecordedOp& bar : bars)
        {
            EXPECT_EQ(bar.crFill, kBlack);
            EXPECT_EQ(bar.crColour, kBlack);
            EXPECT_EQ(bar.nPenWidth, 1); // the outline stays inside the filled bar
            const int w = bar.x2 - bar.x1;
            const int h = bar.y2 - bar.y1;
            const double dMidX = (bar.x1 + bar.x2) / 2.0;
            const double dMidY = (bar.y1 + bar.y2) / 2.0;
            if (w == test.nLine && h == 351 &&
                (std::abs(dMidX - 126) <= 0.5 || std::abs(dMidX - 252) <= 0.5))
            {
                ++nVertical;
            }
            else if (h == test.nLine && w == 378 &&
                     (std::abs(dMidY - 117) <= 0.5 || std::abs(dMidY - 234) <= 0.5))
            {
                ++nHorizontal;
            }
            else
            {
                // A rim bar: flush with one edge of the board, nRim deep.
                const bool bTopOrBottom =
                    w == 378 && h == test.nRim && (bar.y1 == 0 || bar.y2 == 351);
                const bool bSide = (w == test.nRim) && (bar.x1 == 0 || bar.x2 == 378) &&
                                   bar.y1 == test.nRim && bar.y2 == 351 - test.nRim;
                EXPECT_TRUE(bTopOrBottom || bSide)
                    << test.nDpi << ": " << bar.x1 << "," << bar.y1 << " " << w << "x" << h;
                ++nRim;
            }
        }
        EXPECT_EQ(nVertical, 2) << test.nDpi;
        EXPECT_EQ(nHorizontal, 2) << test.nDpi;
        EXPECT_EQ(nRim, 4) << test.nDpi;
    }
}

TEST(HighContrast, CursorFrameStaysOnTopOfTheLines)
{
    CBoardWnd board;
    board.SetHighContrast(true);
    board.UpdateGeometry(0, 0, 378, 378);
    board.OnKeyDown(VK_RIGHT, 1, 0);
    const std::vector<CRecordedOp> bars = BarsAfterTheCells(Paint(board));
    ASSERT_EQ(bars.size(), 8u + 4u);
    for (std::size_t n = 0; n < 8; ++n)
    {
        EXPECT_EQ(bars[n].crFill, kBlack);
    }
    for (std::size_t n = 8; n < bars.size(); ++n)
    {
        EXPECT_NE(bars[n].crFill, kBlack) << "the frame comes last";
    }
}

TEST(HighContrast, BoardsTooSmallForASlotDrawNoLines)
{
    CBoardWnd board;
    board.SetHighContrast(true);
    EXPECT_TRUE(BarsAfterTheCells(Paint(board, 96, 0, 0)).empty());
    EXPECT_TRUE(BarsAfterTheCells(Paint(board, 96, 26, 26)).empty());
}

// Every text of the look, in every mode that shows text, against the fill of its own cell:
// candidates at least 4.5:1, digits and stars at least 7:1. The standard look falls short for
// its grey candidates and givens, which is why this look exists.
TEST(HighContrast, EveryTextMeetsItsContrastOnItsCell)
{
    for (bool bHighContrast : {false, true})
    {
        double dWorstCandidate = 21;
        double dWorstDigit = 21;
        int nCandidates = 0;
        int nDigits = 0;
        for (int nMode : {MODE_PLAY, MODE_PAUSED, MODE_COMPLETE})
        {
            CBoardWnd board;
            SetUpPlay(board);
            board.SetMode(nMode);
            board.SetHighContrast(bHighContrast);
            Paint(board); // the font search; the next paint makes only the drawing's fonts
            const CRecording rec = Paint(board);
            const std::vector<CRecordedOp> fonts = rec.Of(CRecordedOp::CreateFont);
            ASSERT_EQ(fonts.size(), bHighContrast ? 3u : 2u);
            const int nCandidateFont = fonts[0].nFontId;
            for (const CTextOnCell& t : TextsOnCells(rec))
            {
                ASSERT_TRUE(t.crCell == kTint || t.crCell == kWhite);
                const double dRatio = contrast::Ratio(t.text.crColour, t.crCell);
                if (t.text.nFontId == nCandidateFont)
                {
                    ++nCandidates;
                    dWorstCandidate = std::min(dWorstCandidate, dRatio);
                }
                else
                {
                    ++nDigits;
                    dWorstDigit = std::min(dWorstDigit, dRatio);
                }
            }
        }
        EXPECT_GT(nCandidates, 100);
        EXPECT_GT(nDigits, 81 + 12);
        if (bHighContrast)
        {
            EXPECT_GE(dWorstCandidate, 4.5);
            EXPECT_GE(dWorstDigit, 7.0);
        }
        else
        {
            EXPECT_LT(dWorstCandidate, 4.5);
            EXPECT_LT(dWorstDigit, 7.0);
        }
    }
}

// Givens and placed digits differ in weight as well as in colour, so that a greyscale print
// still tells them apart; neither is the fainter one. Both share the fitted digit size.
TEST(HighContrast, GivensAndPlacedDigitsDifferByWeight)
{
    CBoardWnd board;
    SetUpPlay(board);
    board.SetHighContrast(true);
    Paint(board);
    const CRecording rec = Paint(board);
    const std::vector<CRecordedOp> fonts = rec.Of(CRecordedOp::CreateFont);
    ASSERT_EQ(fonts.size(), 3u);
    EXPECT_FALSE(fonts[0].bBold); // candidates
    EXPECT_TRUE(fonts[1].bBold);  // givens (and the pause star)
    EXPECT_FALSE(fonts[2].bBold); // placed digits
    EXPECT_EQ(fonts[2].nFontSize, fonts[1].nFontSize);

    int nGivens = 0, nPlaced = 0;
    for (const CRecordedOp& text : rec.Of(CRecordedOp::Text))
    {
        int b = -1, c = -1, k = -1;
        ASSERT_TRUE(board.HitTest(POINT{text.x1 + 1, text.y1 + 1}, &b, &c, &k));
        if (board.GetDigit(b, c) == 0)
        {
            continue;
        }
        const CCell& cell = board.GetBox(b).m_cells[c];
        if (cell.m_bGiven)
        {
            ++nGivens;
            EXPECT_EQ(text.nFontId, fonts[1].nFontId);
            EXPECT_EQ(text.crColour, kBlack);
        }
        else
        {
            ++nPlaced;
            EXPECT_EQ(text.nFontId, fonts[2].nFontId);
            EXPECT_NE(text.crColour, kBlack);
            EXPECT_GE(contrast::Ratio(text.crColour, kTint), 7.0);
        }
    }
    EXPECT_EQ(nGivens, 9);
    EXPECT_EQ(nPlaced, 3);

    // The star of a paused board is black and bold.
    board.SetMode(MODE_PAUSED);
    for (const CRecordedOp& text : Paint(board).Of(CRecordedOp::Text))
    {
        EXPECT_EQ(text.str, "*");
        EXPECT_EQ(text.crColour, kBlack);
        EXPECT_TRUE(text.bBold);
    }
}

// Outlines and candidate grid lines dark enough to read (3:1 and more, the guideline for lines
// that carry meaning) and as wide as the resolution asks; the standard look keeps its pixel
// widths on any target.
TEST(HighContrast, OutlinesAndGridLines)
{
    for (int nDpi : {96, 192})
    {
        for (bool bHighContrast : {false, true})
        {
            CBoardWnd board;
            board.SetMode(MODE_PLAY);
            board.SetHighContrast(bHighContrast);
            const CRecording rec = Paint(board, nDpi);
            const int nScale = bHighContrast ? nDpi / 96 : 1;
            const std::vector<CRecordedOp> rects = rec.Of(CRecordedOp::Rect);
            ASSERT_GE(rects.size(), 81u);
            for (std::size_t n = 0; n < 81; ++n)
            {
                EXPECT_EQ(rects[n].nPenWidth, 2 * nScale);
                EXPECT_GE(contrast::Ratio(rects[n].crColour, rects[n].crFill), 3.0);
                if (bHighContrast)
                {
                    EXPECT_GE(contrast::Ratio(rects[n].crColour, rects[n].crFill), 5.0);
                }
            }
            const std::vector<CRecordedOp> lines = rec.Of(CRecordedOp::Line);
            ASSERT_EQ(lines.size(), 81u * 8u);
            for (const CRecordedOp& line : lines)
            {
                EXPECT_EQ(line.nPenWidth, nScale);
                EXPECT_EQ(line.crColour, rects[0].crColour);
            }
        }
    }
}

// The look belongs to the window, not to the puzzle: undo, redo, a snapshot, New, Restart
// play and files neither carry it nor change it, and a file is the same byte for byte.
TEST(HighContrast, NoSnapshotOrFileCarriesTheLook)
{
    CBoardWnd board;
    SetUpPlay(board);
    board.SetHighContrast(true);
    board.PushUndo();
    board.PlaceDigit(8, 8, 8);
    board.PopUndo();
    EXPECT_TRUE(board.IsHighContrast());
    board.PopRedo();
    EXPECT_TRUE(board.IsHighContrast());

    CBoardWnd copy;
    copy.CopyFrom(board);
    EXPECT_FALSE(copy.IsHighContrast());
    EXPECT_TRUE(copy.SameStateAs(board));

    const CScratchDir dir("cellwick-look");
    const std::string strHigh = dir.Path("high.SUD");
    const std::string strPlain = dir.Path("plain.SUD");
    ASSERT_TRUE(board.SaveToFile(strHigh));
    board.SetHighContrast(false);
    ASSERT_TRUE(board.SaveToFile(strPlain));
    EXPECT_EQ(ReadAll(strHigh), ReadAll(strPlain));
    EXPECT_FALSE(ReadAll(strHigh).empty());

    copy.SetHighContrast(true);
    ASSERT_TRUE(copy.LoadFromFile(strPlain));
    EXPECT_TRUE(copy.IsHighContrast());
    copy.RestartPlay();
    EXPECT_TRUE(copy.IsHighContrast());
    copy.Reset();
    EXPECT_TRUE(copy.IsHighContrast());
}

TEST(HighContrast, SwitchingRepaintsOnlyOnAChange)
{
    CFakePort port;
    CBoardWnd board;
    board.SetPort(&port);
    board.SetHighContrast(false);
    EXPECT_EQ(port.m_nInvalidations, 0);
    board.SetHighContrast(true);
    EXPECT_EQ(port.m_nInvalidations, 1);
    EXPECT_TRUE(port.m_bLastErase);
    board.SetHighContrast(true);
    EXPECT_EQ(port.m_nInvalidations, 1);
    board.SetHighContrast(false);
    EXPECT_EQ(port.m_nInvalidations, 2);
    board.SetPort(nullptr);
}
