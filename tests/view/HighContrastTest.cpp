// The board's looks through a recording context: the lines between boxes and round the board
// in the high-contrast and the dark looks, widths that follow the resolution, the contrast of
// every text against the cell it is drawn in, givens told apart from placed digits, and a look
// that no snapshot or file carries.
#include "model/BoardWnd.h"
#include "platform/Keys.h"
#include "support/Contrast.h"
#include "support/FakePort.h"
#include "support/RecordingDC.h"
#include "support/ScratchDir.h"
#include "support/SolvedGrid.h"
#include "view/BoardStyle.h"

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

struct CLook
{
    const char* pszName;
    bool bDark;
    bool bHighContrast;
};

const CLook kLooks[] = {
    {"light", false, false},
    {"light, high contrast", false, true},
    {"dark", true, false},
    {"dark, high contrast", true, true},
};

const CBoardStyle& StyleOf(const CLook& look)
{
    return CBoardStyle::Get(look.bDark ? EBoardShade::Dark : EBoardShade::Light,
                            look.bHighContrast);
}

void SetLook(CBoardWnd& board, const CLook& look)
{
    board.SetDark(look.bDark);
    board.SetHighContrast(look.bHighContrast);
}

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

// Bars centred on the edges between boxes and a rim inside the board's edge, drawn over every
// cell in the look's line colour (black in the light high-contrast look, white in the dark one;
// the dark look draws lighter grey bars between boxes and no rim); at least 3 pixels at the
// screen's 96 dpi, and as much wider as the resolution is finer, so that a printed page keeps
// the proportions. The light look draws none.
TEST(HighContrast, LinesBetweenBoxesAndRoundTheBoard)
{
    struct Case
    {
        int nDpi;
        int nLine; // between boxes, in the high-contrast looks
        int nRim;
        int nDarkLine; // between boxes, in the dark look
    } cases[] = {{96, 4, 3, 3}, {192, 8, 6, 6}, {600, 25, 19, 19}};
    for (const Case& test : cases)
    {
        CBoardWnd board;
        SetUpPlay(board);
        EXPECT_TRUE(BarsAfterTheCells(Paint(board, test.nDpi)).empty()) << "standard look";

        for (const CLook& look : kLooks)
        {
            if (!look.bDark && !look.bHighContrast)
            {
                continue;
            }
            SetLook(board, look);
            const int nLine = look.bHighContrast ? test.nLine : test.nDarkLine;
            const int nRimWidth = look.bHighContrast ? test.nRim : 0;
            const COLORREF crLine =
                look.bHighContrast ? (look.bDark ? kWhite : kBlack) : StyleOf(look).crBoxLine;
            const CRecording rec = Paint(board, test.nDpi, 378, 351); // boxes 126 x 117
            const std::vector<CRecordedOp> bars = BarsAfterTheCells(rec);
            ASSERT_EQ(bars.size(), nRimWidth > 0 ? 8u : 4u) << test.nDpi << " " << look.pszName;
            // Nothing of a cell is drawn after the bars.
            EXPECT_EQ(rec.ops.back().eKind, CRecordedOp::Rect);
            int nVertical = 0, nHorizontal = 0, nRim = 0;
            for (const CRecordedOp& bar : bars)
            {
                EXPECT_EQ(bar.crFill, crLine);
                EXPECT_EQ(bar.crColour, crLine);
                EXPECT_EQ(bar.nPenWidth, 1); // the outline stays inside the filled bar
                const int w = bar.x2 - bar.x1;
                const int h = bar.y2 - bar.y1;
                const double dMidX = (bar.x1 + bar.x2) / 2.0;
                const double dMidY = (bar.y1 + bar.y2) / 2.0;
                if (w == nLine && h == 351 &&
                    (std::abs(dMidX - 126) <= 0.5 || std::abs(dMidX - 252) <= 0.5))
                {
                    ++nVertical;
                }
                else if (h == nLine && w == 378 &&
                         (std::abs(dMidY - 117) <= 0.5 || std::abs(dMidY - 234) <= 0.5))
                {
                    ++nHorizontal;
                }
                else
                {
                    // A rim bar: flush with one edge of the board, nRim deep.
                    const bool bTopOrBottom =
                        w == 378 && h == nRimWidth && (bar.y1 == 0 || bar.y2 == 351);
                    const bool bSide = (w == nRimWidth) && (bar.x1 == 0 || bar.x2 == 378) &&
                                       bar.y1 == nRimWidth && bar.y2 == 351 - nRimWidth;
                    EXPECT_TRUE(bTopOrBottom || bSide)
                        << test.nDpi << " " << look.pszName << ": " << bar.x1 << "," << bar.y1
                        << " " << w << "x" << h;
                    ++nRim;
                }
            }
            EXPECT_EQ(nVertical, 2) << test.nDpi << " " << look.pszName;
            EXPECT_EQ(nHorizontal, 2) << test.nDpi << " " << look.pszName;
            EXPECT_EQ(nRim, nRimWidth > 0 ? 4 : 0) << test.nDpi << " " << look.pszName;
        }
    }
}

// The cursor frame comes after the lines of the look, in the look's own cursor colour: dark blue
// on the light cells, yellow on the dark ones.
TEST(HighContrast, CursorFrameStaysOnTopOfTheLines)
{
    for (const CLook& look : kLooks)
    {
        CBoardWnd board;
        SetLook(board, look);
        board.UpdateGeometry(0, 0, 378, 378);
        board.OnKeyDown(VK_RIGHT, 1, 0);
        const CBoardStyle& style = StyleOf(look);
        const std::vector<CRecordedOp> bars = BarsAfterTheCells(Paint(board));
        const std::size_t nLines = style.nBoxLineWidth == 0 ? 0 : style.nRimWidth == 0 ? 4 : 8;
        ASSERT_EQ(bars.size(), nLines + 4u) << look.pszName;
        for (std::size_t n = 0; n < nLines; ++n)
        {
            EXPECT_EQ(bars[n].crFill, style.crBoxLine) << look.pszName;
        }
        for (std::size_t n = nLines; n < bars.size(); ++n)
        {
            EXPECT_EQ(bars[n].crFill, style.crCursor) << look.pszName << ": the frame comes last";
        }
        EXPECT_NE(style.crCursor, style.crBoxLine);
    }
}

TEST(HighContrast, BoardsTooSmallForASlotDrawNoLines)
{
    CBoardWnd board;
    board.SetHighContrast(true);
    EXPECT_TRUE(BarsAfterTheCells(Paint(board, 96, 0, 0)).empty());
    EXPECT_TRUE(BarsAfterTheCells(Paint(board, 96, 26, 26)).empty());
}

// Every text of each look, in every mode that shows text, against the fill of its own cell:
// candidates at least 4.5:1, digits and stars at least 7:1. The light standard look falls short
// for its grey candidates and givens, which is why the high-contrast look exists.
TEST(HighContrast, EveryTextMeetsItsContrastOnItsCell)
{
    for (const CLook& look : kLooks)
    {
        const bool bGuideline = look.bDark || look.bHighContrast;
        const CBoardStyle& style = StyleOf(look);
        double dWorstCandidate = 21;
        double dWorstDigit = 21;
        int nCandidates = 0;
        int nDigits = 0;
        for (int nMode : {MODE_PLAY, MODE_PAUSED, MODE_COMPLETE})
        {
            CBoardWnd board;
            SetUpPlay(board);
            board.SetMode(nMode);
            SetLook(board, look);
            Paint(board); // the font search; the next paint makes only the drawing's fonts
            const CRecording rec = Paint(board);
            const std::vector<CRecordedOp> fonts = rec.Of(CRecordedOp::CreateFont);
            ASSERT_EQ(fonts.size(), bGuideline ? 3u : 2u);
            const int nCandidateFont = fonts[0].nFontId;
            for (const CTextOnCell& t : TextsOnCells(rec))
            {
                ASSERT_TRUE(t.crCell == style.crTint || t.crCell == style.crPlain);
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
        if (bGuideline)
        {
            EXPECT_GE(dWorstCandidate, 4.5) << look.pszName;
            EXPECT_GE(dWorstDigit, 7.0) << look.pszName;
        }
        else
        {
            EXPECT_LT(dWorstCandidate, 4.5);
            EXPECT_LT(dWorstDigit, 7.0);
        }
    }
}

// Givens and placed digits differ in weight as well as in colour, in every look but the light
// standard one, so that a greyscale print still tells them apart; neither is the fainter one.
// Both share the fitted digit size.
TEST(HighContrast, GivensAndPlacedDigitsDifferByWeight)
{
    for (const CLook& look : kLooks)
    {
        if (!look.bDark && !look.bHighContrast)
        {
            continue;
        }
        const CBoardStyle& style = StyleOf(look);
        CBoardWnd board;
        SetUpPlay(board);
        SetLook(board, look);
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
                EXPECT_EQ(text.crColour, look.bDark ? style.crGiven : kBlack);
            }
            else
            {
                ++nPlaced;
                EXPECT_EQ(text.nFontId, fonts[2].nFontId);
                EXPECT_NE(text.crColour, style.crGiven);
                EXPECT_GE(contrast::Ratio(text.crColour, style.crTint), 7.0);
                EXPECT_GE(contrast::Ratio(text.crColour, style.crPlain), 7.0);
            }
        }
        EXPECT_EQ(nGivens, 9) << look.pszName;
        EXPECT_EQ(nPlaced, 3) << look.pszName;

        // The star of a paused board is bold, in the look's star colour (black on light cells).
        board.SetMode(MODE_PAUSED);
        for (const CRecordedOp& text : Paint(board).Of(CRecordedOp::Text))
        {
            EXPECT_EQ(text.str, "*");
            EXPECT_EQ(text.crColour, look.bDark ? style.crStar : kBlack);
            EXPECT_TRUE(text.bBold);
        }
    }
}

// Outlines and candidate grid lines light or dark enough to read (3:1 and more, the guideline
// for lines that carry meaning; 5:1 in the high-contrast looks) and as wide as the resolution
// asks; the light standard look keeps its pixel widths on any target.
TEST(HighContrast, OutlinesAndGridLines)
{
    for (int nDpi : {96, 192})
    {
        for (const CLook& look : kLooks)
        {
            CBoardWnd board;
            board.SetMode(MODE_PLAY);
            SetLook(board, look);
            const CRecording rec = Paint(board, nDpi);
            const int nScale = look.bHighContrast || look.bDark ? nDpi / 96 : 1;
            const std::vector<CRecordedOp> rects = rec.Of(CRecordedOp::Rect);
            ASSERT_GE(rects.size(), 81u);
            for (std::size_t n = 0; n < 81; ++n)
            {
                EXPECT_EQ(rects[n].nPenWidth, 2 * nScale);
                EXPECT_GE(contrast::Ratio(rects[n].crColour, rects[n].crFill), 3.0) << look.pszName;
                if (look.bHighContrast)
                {
                    EXPECT_GE(contrast::Ratio(rects[n].crColour, rects[n].crFill), 5.0)
                        << look.pszName;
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
    board.SetDark(true);
    board.PushUndo();
    board.PlaceDigit(8, 8, 8);
    board.PopUndo();
    EXPECT_TRUE(board.IsHighContrast());
    EXPECT_TRUE(board.IsDark());
    board.PopRedo();
    EXPECT_TRUE(board.IsHighContrast());
    EXPECT_TRUE(board.IsDark());

    CBoardWnd copy;
    copy.CopyFrom(board);
    EXPECT_FALSE(copy.IsHighContrast());
    EXPECT_FALSE(copy.IsDark());
    EXPECT_TRUE(copy.SameStateAs(board));

    const CScratchDir dir("cellwick-look");
    const std::string strHigh = dir.Path("high.SUD");
    const std::string strPlain = dir.Path("plain.SUD");
    ASSERT_TRUE(board.SaveToFile(strHigh));
    board.SetHighContrast(false);
    board.SetDark(false);
    ASSERT_TRUE(board.SaveToFile(strPlain));
    EXPECT_EQ(ReadAll(strHigh), ReadAll(strPlain));
    EXPECT_FALSE(ReadAll(strHigh).empty());

    copy.SetHighContrast(true);
    copy.SetDark(true);
    ASSERT_TRUE(copy.LoadFromFile(strPlain));
    EXPECT_TRUE(copy.IsHighContrast());
    EXPECT_TRUE(copy.IsDark());
    copy.RestartPlay();
    EXPECT_TRUE(copy.IsHighContrast());
    EXPECT_TRUE(copy.IsDark());
    copy.Reset();
    EXPECT_TRUE(copy.IsHighContrast());
    EXPECT_TRUE(copy.IsDark());
}

// Either part of the look repaints the board when it changes, and only then.
TEST(HighContrast, SwitchingRepaintsOnlyOnAChange)
{
    CFakePort port;
    CBoardWnd board;
    board.SetPort(&port);
    board.SetHighContrast(false);
    board.SetDark(false);
    EXPECT_EQ(port.m_nInvalidations, 0);
    board.SetHighContrast(true);
    EXPECT_EQ(port.m_nInvalidations, 1);
    EXPECT_TRUE(port.m_bLastErase);
    board.SetHighContrast(true);
    EXPECT_EQ(port.m_nInvalidations, 1);
    board.SetHighContrast(false);
    EXPECT_EQ(port.m_nInvalidations, 2);
    board.SetDark(true);
    EXPECT_EQ(port.m_nInvalidations, 3);
    EXPECT_TRUE(port.m_bLastErase);
    board.SetDark(true);
    EXPECT_EQ(port.m_nInvalidations, 3);
    board.SetDark(false);
    EXPECT_EQ(port.m_nInvalidations, 4);
    board.SetPort(nullptr);
}
