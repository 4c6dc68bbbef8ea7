// Painting through a recording context: what each mode draws, colours, fonts, centring, order,
// the font-size search and its cache.
#include "model/BoardWnd.h"
#include "platform/Keys.h"
#include "support/FakePort.h"
#include "support/RecordingDC.h"
#include "support/SolvedGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr COLORREF kTint = RGB(204, 255, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kGrey = RGB(128, 128, 128);
constexpr COLORREF kBlack = RGB(0, 0, 0);

void PlaceSolution(CBoardWnd& board, int nFrom = 0)
{
    for (int n = nFrom; n < 81; ++n)
    {
        int b = 0, c = 0;
        CBoardWnd::ColRowToBoxCell(n % 9, n / 9, &b, &c);
        board.PlaceDigit(b, c, solved_grid::IndexOf(n));
    }
}

std::shared_ptr<CRecording> Paint(CBoardWnd& board, int cx = 378, int cy = 378, int nDpi = 96)
{
    CRecordingDC dc(std::make_shared<CRecording>(), nDpi);
    board.DrawBoard(&dc, 0, 0, cx, cy);
    return std::make_shared<CRecording>(dc.Recording());
}

// The cell (b, c) a recorded text or line starts in, through the geometry of the last paint.
std::pair<int, int> CellAt(const CBoardWnd& board, int x, int y)
{
    int b = -1, c = -1, k = -1;
    board.HitTest(POINT{x, y}, &b, &c, &k);
    return {b, c};
}

// How many ops of a kind the cell (b, c) drew: those that follow its rectangle.
int CountDrawnBy(const CBoardWnd& board, const CRecording& rec, CRecordedOp::EKind eKind, int b,
                 int c)
{
    int n = 0;
    bool bInCell = false;
    for (const CRecordedOp& op : rec.ops)
    {
        if (op.eKind == CRecordedOp::Rect)
        {
            bInCell = CellAt(board, op.x1, op.y1) == std::make_pair(b, c);
        }
        else if (op.eKind == eKind && bInCell)
        {
            ++n;
        }
    }
    return n;
}

int CountTextsIn(const CBoardWnd& board, const CRecording& rec, int b, int c)
{
    return CountDrawnBy(board, rec, CRecordedOp::Text, b, c);
}

int CountLinesIn(const CBoardWnd& board, const CRecording& rec, int b, int c)
{
    return CountDrawnBy(board, rec, CRecordedOp::Line, b, c);
}

int FreshFitFontSize(int nDpi, int cx, int cy)
{
    CBoardWnd board;
    CRecordingDC dc(std::make_shared<CRecording>(), nDpi);
    return board.FitFontSize(&dc, "Arial", cx, cy);
}
} // namespace

TEST(Paint, SetupShowsOnlyTheHighlightedEmptyCellsGrid)
{
    CBoardWnd board;
    auto rec = Paint(board);
    EXPECT_EQ(rec->Count(CRecordedOp::Rect), 81);
    EXPECT_EQ(rec->Count(CRecordedOp::Line), 0);
    EXPECT_EQ(rec->Count(CRecordedOp::Text), 0);

    board.PlaceDigit(0, 0, 4); // a given 5: candidate 5 goes from box 0, row 0 and column 0
    board.SetHover(0, 4);
    rec = Paint(board);
    EXPECT_EQ(rec->Count(CRecordedOp::Line), 8);
    EXPECT_EQ(CountLinesIn(board, *rec, 0, 4), 8);
    // The given 5 and the highlighted cell's eight remaining candidates.
    EXPECT_EQ(rec->Count(CRecordedOp::Text), 9);
    EXPECT_EQ(CountTextsIn(board, *rec, 0, 4), 8);
    for (const CRecordedOp& op : rec->Of(CRecordedOp::Text))
    {
        if (CellAt(board, op.x1, op.y1) == std::make_pair(0, 4))
        {
            EXPECT_NE(op.str, "5"); // struck by the given in its box
            EXPECT_EQ(op.crColour, kGrey);
            EXPECT_FALSE(op.bBold);
        }
    }

    // A highlighted cell that holds a digit shows the digit, not a grid.
    board.SetHover(0, 0);
    rec = Paint(board);
    EXPECT_EQ(rec->Count(CRecordedOp::Line), 0);
    ASSERT_EQ(rec->Count(CRecordedOp::Text), 1);
    EXPECT_EQ(rec->Of(CRecordedOp::Text)[0].str, "5");

    board.SetHover(-1, -1);
    rec = Paint(board);
    EXPECT_EQ(rec->Count(CRecordedOp::Line), 0);
    EXPECT_EQ(rec->Count(CRecordedOp::Text), 1);
}

TEST(Paint, PlayShowsGridsCandidatesAndDigits)
{
    CBoardWnd board;
    board.PlaceDigit(0, 0, 4); // given 5
    board.SetMode(MODE_PLAY);
    board.PlaceDigit(8, 8, 6); // placed 7
    for (int i = 0; i < 9; ++i)
    {
        board.SetCandidate(4, 4, i, 0); // every candidate of the centre cell struck
    }
    const auto rec = Paint(board);

    EXPECT_EQ(rec->Count(CRecordedOp::Line), 79 * 8);
    EXPECT_EQ(CountLinesIn(board, *rec, 4, 4), 8);
    EXPECT_EQ(CountTextsIn(board, *rec, 4, 4), 0);

    int nCandidates = 0;
    for (int b = 0; b < 9; ++b)
    {
        for (int c = 0; c < 9; ++c)
        {
            for (int i = 0; i < 9; ++i)
            {
                nCandidates += board.GetDigit(b, c) == 0 ? board.GetCandidate(b, c, i) : 0;
            }
        }
    }
    const CRecordedOp given = rec->Of(CRecordedOp::Text).front(); // box 0, cell 0 comes first
    EXPECT_EQ(given.str, "5");
    EXPECT_EQ(given.crColour, kGrey);
    EXPECT_TRUE(given.bBold);
    const CRecordedOp placed = rec->Of(CRecordedOp::Text).back(); // box 8, cell 8 comes last
    EXPECT_EQ(placed.str, "7");
    EXPECT_EQ(placed.crColour, kBlack);
    EXPECT_TRUE(placed.bBold);
    EXPECT_EQ(rec->Count(CRecordedOp::Text), nCandidates + 2);
    // The drawing's own fonts are the last two made: candidate font, then digit font.
    const auto fonts = rec->Of(CRecordedOp::CreateFont);
    ASSERT_GE(fonts.size(), 2u);
    const int nCandidateFont = fonts[fonts.size() - 2].nFontId;
    const int nDigitFont = fonts[fonts.size() - 1].nFontId;
    EXPECT_EQ(given.nFontId, nDigitFont);
    EXPECT_EQ(placed.nFontId, nDigitFont);
    const auto texts = rec->Of(CRecordedOp::Text);
    for (std::size_t n = 1; n + 1 < texts.size(); ++n)
    {
        EXPECT_EQ(texts[n].nFontId, nCandidateFont) << texts[n].str;
        EXPECT_EQ(texts[n].crColour, kGrey) << texts[n].str;
        const auto [b, c] = CellAt(board, texts[n].x1, texts[n].y1);
        EXPECT_EQ(board.GetDigit(b, c), 0);
        EXPECT_TRUE(board.GetCandidate(b, c, std::stoi(texts[n].str) - 1));
    }
}

TEST(Paint, PausedShowsABlackBoldStarInEveryCell)
{
    CBoardWnd board;
    board.PlaceDigit(0, 0, 4);
    board.SetMode(MODE_PLAY);
    board.PlaceDigit(4, 4, 2);
    board.SetMode(MODE_PAUSED);
    const auto rec = Paint(board);
    EXPECT_EQ(rec->Count(CRecordedOp::Line), 0);
    ASSERT_EQ(rec->Count(CRecordedOp::Text), 81);
    for (const CRecordedOp& op : rec->Of(CRecordedOp::Text))
    {
        EXPECT_EQ(op.str, "*");
        EXPECT_EQ(op.crColour, kBlack);
        EXPECT_TRUE(op.bBold);
    }
}

TEST(Paint, CompleteShowsDigitsOnly)
{
    CBoardWnd board;
    PlaceSolution(board, 0);
    board.Reset();
    // Givens in the first row, the rest placed in play.
    for (int n = 0; n < 9; ++n)
    {
        int b = 0, c = 0;
        CBoardWnd::ColRowToBoxCell(n, 0, &b, &c);
        board.PlaceDigit(b, c, solved_grid::IndexOf(n));
    }
    board.SetMode(MODE_PLAY);
    PlaceSolution(board, 9);
    board.SetMode(MODE_COMPLETE);
    const auto rec = Paint(board);
    EXPECT_EQ(rec->Count(CRecordedOp::Line), 0);
    ASSERT_EQ(rec->Count(CRecordedOp::Text), 81);
    int nGrey = 0;
    for (const CRecordedOp& op : rec->Of(CRecordedOp::Text))
    {
        EXPECT_TRUE(op.bBold);
        const auto [b, c] = CellAt(board, op.x1, op.y1);
        EXPECT_EQ(op.str, std::to_string(board.GetDigit(b, c)));
        int x = 0, y = 0;
        CBoardWnd::BoxCellToColRow(b, c, &x, &y);
        EXPECT_EQ(op.crColour, y == 0 ? kGrey : kBlack) << x << "," << y;
        nGrey += op.crColour == kGrey ? 1 : 0;
    }
    EXPECT_EQ(nGrey, 9);
}

TEST(Paint, CellRectanglesTintsAndPens)
{
    CBoardWnd board;
    const auto rec = Paint(board, 378, 351); // cells 42 x 39, boxes 126 x 117
    const auto rects = rec->Of(CRecordedOp::Rect);
    ASSERT_EQ(rects.size(), 81u);
    for (int b = 0; b < 9; ++b)
    {
        for (int c = 0; c < 9; ++c)
        {
            const CRecordedOp& op = rects[static_cast<std::size_t>(b * 9 + c)];
            const int left = (b % 3) * 126 + (c % 3) * 42;
            const int top = (b / 3) * 117 + (c / 3) * 39;
            EXPECT_EQ(op.x1, left) << b << "," << c;
            EXPECT_EQ(op.y1, top) << b << "," << c;
            EXPECT_EQ(op.x2, left + 42);
            EXPECT_EQ(op.y2, top + 39);
            EXPECT_EQ(op.crFill, b % 2 == 0 ? kTint : kWhite) << "box " << b;
            EXPECT_EQ(op.crColour, kGrey);
            EXPECT_EQ(op.nPenWidth, 2);
        }
    }
}

TEST(Paint, BoardAtAnOriginIsOffsetAndHitTestFollows)
{
    CBoardWnd board;
    CRecordingDC dc;
    board.DrawBoard(&dc, 100, 50, 378, 378);
    const auto rects = dc.Recording().Of(CRecordedOp::Rect);
    EXPECT_EQ(rects.front().x1, 100);
    EXPECT_EQ(rects.front().y1, 50);
    EXPECT_EQ(rects.back().x2, 478);
    EXPECT_EQ(rects.back().y2, 428);
    int b = -1, c = -1, k = -1;
    EXPECT_FALSE(board.HitTest(POINT{99, 60}, &b, &c, &k));
    ASSERT_TRUE(board.HitTest(POINT{100, 50}, &b, &c, &k));
    EXPECT_EQ(b, 0);
}

TEST(Paint, CellOrderGridLinesAndCandidatePlaces)
{
    CBoardWnd board;
    board.SetMode(MODE_PLAY);
    for (int i = 1; i < 8; ++i)
    {
        board.SetCandidate(4, 4, i, 0); // candidates 1 and 9 remain in the centre cell
    }
    CRecordingDC dc;
    board.DrawBoard(&dc, 0, 0, 378, 378);
    // The centre cell is at (168, 168), 42 x 42, slots of 14.
    std::vector<CRecordedOp> cellOps;
    bool bInCell = false;
    for (const CRecordedOp& op : dc.Recording().ops)
    {
        if (op.eKind == CRecordedOp::Rect)
        {
            bInCell = op.x1 == 168 && op.y1 == 168;
        }
        if (bInCell && op.eKind != CRecordedOp::Measure)
        {
            cellOps.push_back(op);
        }
    }
    ASSERT_EQ(cellOps.size(), 1u + 8u + 2u);
    EXPECT_EQ(cellOps[0].eKind, CRecordedOp::Rect);
    for (int k = 0; k < 4; ++k)
    {
        const CRecordedOp& v = cellOps[static_cast<std::size_t>(1 + k)];
        EXPECT_EQ(v.eKind, CRecordedOp::Line);
        EXPECT_EQ(v.x1, 168 + 14 * k);
        EXPECT_EQ(v.x2, 168 + 14 * k);
        EXPECT_EQ(v.y1, 168);
        EXPECT_EQ(v.y2, 210);
        EXPECT_EQ(v.crColour, kGrey);
        EXPECT_EQ(v.nPenWidth, 1);
        const CRecordedOp& h = cellOps[static_cast<std::size_t>(5 + k)];
        EXPECT_EQ(h.eKind, CRecordedOp::Line);
        EXPECT_EQ(h.y1, 168 + 14 * k);
        EXPECT_EQ(h.y2, 168 + 14 * k);
        EXPECT_EQ(h.x1, 168);
        EXPECT_EQ(h.x2, 210);
        EXPECT_EQ(h.nPenWidth, 1);
    }
    const CRecordedOp& one = cellOps[9];
    const CRecordedOp& nine = cellOps[10];
    ASSERT_EQ(one.str, "1");
    ASSERT_EQ(nine.str, "9");
    // Centred in slot 0 (top left) and slot 8 (bottom right) by the fake's metrics.
    const int nEm = one.nFontSize * 96 / 720;
    const int tw = nEm * 50 / 100;
    const int th = nEm * 120 / 100;
    EXPECT_EQ(one.x1, 168 + (14 - tw) / 2);
    EXPECT_EQ(one.y1, 168 + (14 - th) / 2);
    EXPECT_EQ(nine.x1, 168 + 28 + (14 - tw) / 2);
    EXPECT_EQ(nine.y1, 168 + 28 + (14 - th) / 2);
    EXPECT_TRUE(one.bTransparent);
    EXPECT_FALSE(one.bBold);
}

TEST(Paint, CentringHalvesTowardsZero)
{
    // A text wider and taller than its rectangle starts before it by half the excess, rounded
    // towards zero: (10 - 15) / 2 is -2, not -3.
    CRecordingDC dc(std::make_shared<CRecording>(), 720);
    dc.m_widthPct['5'] = 150;
    dc.m_nHeightPct = 130;
    const auto pFont = dc.CreatePointFont(10, "Arial", true); // em 10: "5" is 15 x 13
    CCell cell;
    cell.m_nDigit = 5;
    cell.Draw(&dc, 100, 50, 10, 10, kWhite, pFont.get(), pFont.get(), MODE_PLAY);
    const auto texts = dc.Recording().Of(CRecordedOp::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].x1, 98);
    EXPECT_EQ(texts[0].y1, 49);

    // Odd slack: (42 - 15) / 2 = 13.
    CRecordingDC dc2(std::make_shared<CRecording>(), 720);
    dc2.m_widthPct['5'] = 150;
    const auto pFont2 = dc2.CreatePointFont(10, "Arial", true);
    cell.Draw(&dc2, 0, 0, 42, 41, kWhite, pFont2.get(), pFont2.get(), MODE_PLAY);
    const auto texts2 = dc2.Recording().Of(CRecordedOp::Text);
    ASSERT_EQ(texts2.size(), 1u);
    EXPECT_EQ(texts2[0].x1, 13);
    EXPECT_EQ(texts2[0].y1, 14); // (41 - 12) / 2
}

TEST(Paint, FontsAreFittedAtTheContextsResolutionAndSelectionIsRestored)
{
    for (int nDpi : {96, 192, 600})
    {
        CBoardWnd board;
        CRecordingDC dc(std::make_shared<CRecording>(), nDpi);
        board.DrawBoard(&dc, 0, 0, 729, 702); // slots 27 x 26, cells 81 x 78
        const auto fonts = dc.Recording().Of(CRecordedOp::CreateFont);
        ASSERT_GE(fonts.size(), 2u);
        const CRecordedOp& cand = fonts[fonts.size() - 2];
        const CRecordedOp& digit = fonts[fonts.size() - 1];
        EXPECT_EQ(cand.nFontSize, FreshFitFontSize(nDpi, 27, 26)) << nDpi;
        EXPECT_FALSE(cand.bBold);
        EXPECT_EQ(digit.nFontSize, FreshFitFontSize(nDpi, 81, 78)) << nDpi;
        EXPECT_TRUE(digit.bBold);
        for (const CRecordedOp& op : fonts)
        {
            EXPECT_EQ(op.str, "Arial");
        }
        EXPECT_EQ(dc.Selected(), nullptr);
    }
    // The resolution changes the size in tenths of a point, not the pixels it fits into.
    EXPECT_GT(FreshFitFontSize(96, 81, 78), FreshFitFontSize(600, 81, 78));
}

TEST(Paint, ZeroSizedBoardSearchesGiveNine)
{
    CBoardWnd board;
    CRecordingDC dc;
    board.DrawBoard(&dc, 0, 0, 0, 0);
    const auto fonts = dc.Recording().Of(CRecordedOp::CreateFont);
    ASSERT_GE(fonts.size(), 2u);
    EXPECT_EQ(fonts[fonts.size() - 2].nFontSize, 9);
    EXPECT_EQ(fonts[fonts.size() - 1].nFontSize, 9);
    for (const CRecordedOp& op : dc.Recording().Of(CRecordedOp::Rect))
    {
        EXPECT_EQ(op.x1, op.x2);
        EXPECT_EQ(op.y1, op.y2);
    }
}

// The search, against hand computations with the fake's metrics at 720 dpi (em = size).
TEST(FitFontSize, PassRule)
{
    struct Case
    {
        const char* name;
        int cx, cy;
        int nWidthAdd5; // extra width of "5"
        int nExpected;
        int nPasses;
    } cases[] = {
        // Width limit 95, height limit 9500. Passes at 10, 19, ..., 82; at 82 "1"-"4" fit
        // (86), "5" is 102 wide and stops it; "6"-"9" fit but add nothing: 86 - 1.
        {"middle digit fails", 100, 10000, 20, 85, 9},
        // Height limit 47, text height 1.2 em: 10, 19, 28, 37 fit, 46 fails at "1": 46 - 1.
        {"height limits", 100000, 50, 0, 45, 5},
        // Width limit 9 (width 0.5 em): fits until em 18; passes 10 -> 19 fails: 18.
        {"width limits", 10, 100000, 0, 18, 2},
        // Nothing fits a limit of 0: the first pass fails at once and gives 10 - 1.
        {"zero limits", 0, 0, 0, 9, 1},
    };
    for (const Case& test : cases)
    {
        CBoardWnd board;
        CRecordingDC dc(std::make_shared<CRecording>(), 720);
        if (test.nWidthAdd5 != 0)
        {
            dc.m_widthPct['5'] = 100;
            dc.m_widthAdd['5'] = test.nWidthAdd5;
            for (char ch = '1'; ch <= '9'; ++ch)
            {
                if (ch != '5')
                {
                    dc.m_widthPct[ch] = 100;
                }
            }
        }
        EXPECT_EQ(board.FitFontSize(&dc, "Arial", test.cx, test.cy), test.nExpected) << test.name;
        const auto fonts = dc.Recording().Of(CRecordedOp::CreateFont);
        const auto measures = dc.Recording().Of(CRecordedOp::Measure);
        ASSERT_EQ(fonts.size(), static_cast<std::size_t>(test.nPasses)) << test.name;
        ASSERT_EQ(measures.size(), static_cast<std::size_t>(9 * test.nPasses)) << test.name;
        for (std::size_t n = 0; n < measures.size(); ++n)
        {
            EXPECT_EQ(measures[n].str, std::to_string(n % 9 + 1));
            EXPECT_EQ(measures[n].nFontId, fonts[n / 9].nFontId); // measured in the probe
        }
        for (const CRecordedOp& font : fonts)
        {
            EXPECT_FALSE(font.bBold);
        }
        EXPECT_EQ(dc.Selected(), nullptr) << test.name;
        EXPECT_EQ(dc.LastFace(), "Arial");
    }
}

TEST(FitFontSize, StopsOnAContextThatMeasuresNothing)
{
    CBoardWnd board;
    CRecordingDC dc(std::make_shared<CRecording>(), 96);
    dc.m_nHeightPct = 0;
    for (char ch = '1'; ch <= '9'; ++ch)
    {
        dc.m_widthPct[ch] = 0;
    }
    const int nSize = board.FitFontSize(&dc, "Arial", 42, 42);
    EXPECT_GT(nSize, 9);
    EXPECT_LT(nSize, 100000);
}

namespace
{
// A context of another kind, whose digits are four times as wide as the recording one's.
class CWideDC : public CRecordingDC
{
public:
    CWideDC()
    {
        for (char ch = '1'; ch <= '9'; ++ch)
        {
            m_widthPct[ch] = 200;
        }
    }
};

int FontsCreated(CBoardWnd& board, CRecordingDC& dc, int cx, int cy)
{
    const int nBefore = dc.Recording().Count(CRecordedOp::CreateFont);
    board.DrawBoard(&dc, 0, 0, cx, cy);
    return dc.Recording().Count(CRecordedOp::CreateFont) - nBefore;
}
} // namespace

TEST(FitFontSize, CacheSkipsTheSearchOnARepaint)
{
    CBoardWnd board;
    CRecordingDC dc;
    EXPECT_GT(FontsCreated(board, dc, 378, 378), 2);
    EXPECT_EQ(board.GetFontSearchCount(), 2); // the candidates' size and the digits'
    const auto firstFonts = dc.Recording().Of(CRecordedOp::CreateFont);

    const std::size_t nBefore = dc.Recording().ops.size();
    EXPECT_EQ(FontsCreated(board, dc, 378, 378), 2); // the two drawing fonts, no probes
    EXPECT_EQ(board.GetFontSearchCount(), 2);
    const auto fonts = dc.Recording().Of(CRecordedOp::CreateFont);
    EXPECT_EQ(fonts[fonts.size() - 2].nFontSize, firstFonts[firstFonts.size() - 2].nFontSize);
    EXPECT_EQ(fonts[fonts.size() - 1].nFontSize, firstFonts[firstFonts.size() - 1].nFontSize);
    // No measurement happens before the first cell is drawn.
    EXPECT_EQ(dc.Recording().ops[nBefore].eKind, CRecordedOp::CreateFont);
    EXPECT_EQ(dc.Recording().ops[nBefore + 2].eKind, CRecordedOp::Rect);

    // A new size, a new resolution and a new kind of context each search again.
    EXPECT_GT(FontsCreated(board, dc, 729, 729), 2);
    CRecordingDC printer(std::make_shared<CRecording>(), 600);
    EXPECT_GT(FontsCreated(board, printer, 378, 378), 2);
    CWideDC wide;
    EXPECT_GT(FontsCreated(board, wide, 378, 378), 2);
    EXPECT_EQ(board.GetFontSearchCount(), 8);
    const auto wideFonts = wide.Recording().Of(CRecordedOp::CreateFont);
    CBoardWnd fresh;
    CWideDC freshWide;
    EXPECT_EQ(wideFonts.back().nFontSize, fresh.FitFontSize(&freshWide, "Arial", 42, 42));
    EXPECT_NE(wideFonts.back().nFontSize, firstFonts.back().nFontSize);
}

TEST(FitFontSize, CacheKeepsTheMostRecentSizes)
{
    CBoardWnd board;
    CRecordingDC dc;
    // Each board size needs two entries (slot and cell); four sizes fill the cache.
    for (int n = 1; n <= 4; ++n)
    {
        EXPECT_GT(FontsCreated(board, dc, 27 * 10 * n, 27 * 10 * n), 2) << n;
    }
    EXPECT_EQ(FontsCreated(board, dc, 270, 270), 2);         // still there, and now the newest
    EXPECT_GT(FontsCreated(board, dc, 27 * 50, 27 * 50), 2); // pushes out the size 540
    EXPECT_EQ(FontsCreated(board, dc, 270, 270), 2);
    EXPECT_GT(FontsCreated(board, dc, 540, 540), 2);
    // Repainting the same size again and again keeps it found.
    for (int n = 0; n < 50; ++n)
    {
        ASSERT_EQ(FontsCreated(board, dc, 540, 540), 2);
    }
}

TEST(Paint, OnPaintDrawsTheClientAreaThroughThePort)
{
    CBoardWnd board;
    board.OnPaint(); // no window: nothing at all

    CFakePort port;
    port.m_size = CSize{378, 351};
    board.SetPort(&port);
    int b = -1, c = -1, k = -1;
    board.OnPaint(); // a port that has no context to give
    EXPECT_FALSE(board.HitTest(POINT{200, 100}, &b, &c, &k));

    auto pRecording = std::make_shared<CRecording>();
    port.m_makeDC = [pRecording]() { return std::make_unique<CRecordingDC>(pRecording); };
    board.OnPaint();
    const auto rects = pRecording->Of(CRecordedOp::Rect);
    ASSERT_EQ(rects.size(), 81u);
    EXPECT_EQ(rects.front().x1, 0);
    EXPECT_EQ(rects.front().y1, 0);
    EXPECT_EQ(rects.back().x2, 378);
    EXPECT_EQ(rects.back().y2, 351);
    ASSERT_TRUE(board.HitTest(POINT{200, 100}, &b, &c, &k));
    EXPECT_EQ(b, 1);
    EXPECT_EQ(c, 7);
    EXPECT_EQ(k, 5);
    board.SetPort(nullptr);
}

namespace
{
// Relative luminance of a colour, for the contrast of the cursor frame against the tints.
double Luminance(COLORREF cr)
{
    auto channel = [](int n)
    {
        const double v = n / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(GetRValue(cr)) + 0.7152 * channel(GetGValue(cr)) +
           0.0722 * channel(GetBValue(cr));
}

double Contrast(COLORREF a, COLORREF b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The rectangles a paint drew after the 81 cells.
std::vector<CRecordedOp> RectsAfterTheCells(const CRecording& rec)
{
    std::vector<CRecordedOp> rects = rec.Of(CRecordedOp::Rect);
    rects.erase(rects.begin(), rects.begin() + std::min<std::size_t>(81, rects.size()));
    return rects;
}
} // namespace

TEST(Paint, CursorFrameAfterACursorKeyAndNotAfterAMouseMove)
{
    CBoardWnd board;
    board.SetMode(MODE_PLAY);
    EXPECT_TRUE(RectsAfterTheCells(*Paint(board)).empty());

    struct Row
    {
        UINT nKey, nFlags;
        CRect bars[4]; // top, bottom, left, right
    } rows[] = {
        // From (0, 0) one step right and down: the cell at 42..84 (4 pixels over its edges).
        {VK_DOWN, 0, {{40, 40, 86, 44}, {40, 82, 86, 86}, {40, 44, 44, 82}, {82, 44, 86, 82}}},
        // The top left corner: the board's rim clips the outer half.
        {VK_HOME, MK_CONTROL, {{0, 0, 44, 2}, {0, 40, 44, 44}, {0, 2, 2, 40}, {40, 2, 44, 40}}},
        // The bottom right corner, at the far rim.
        {VK_END,
         MK_CONTROL,
         {{334, 334, 378, 338}, {334, 376, 378, 378}, {334, 338, 338, 376}, {376, 338, 378, 376}}},
    };
    board.OnKeyDown(VK_RIGHT, 1, 0);
    for (const Row& row : rows)
    {
        board.OnKeyDown(row.nKey, 1, row.nFlags);
        const auto rec = Paint(board);
        const std::vector<CRecordedOp> bars = RectsAfterTheCells(*rec);
        ASSERT_EQ(bars.size(), 4u) << row.nKey;
        for (int n = 0; n < 4; ++n)
        {
            const CRecordedOp& bar = bars[static_cast<std::size_t>(n)];
            EXPECT_EQ((CRect{bar.x1, bar.y1, bar.x2, bar.y2}), row.bars[n]) << row.nKey << " " << n;
            EXPECT_EQ(bar.crFill, bar.crColour) << "a solid bar";
            EXPECT_EQ(bar.crFill, bars[0].crFill) << "one colour";
        }
        // Readable on both tints, and unlike the grey lines and digits.
        EXPECT_GE(Contrast(bars[0].crFill, kTint), 7.0);
        EXPECT_GE(Contrast(bars[0].crFill, kWhite), 7.0);
        EXPECT_NE(bars[0].crFill, kGrey);
        EXPECT_NE(bars[0].crFill, kBlack);
    }

    // The cursor is no part of the board's state: a copy, as printing draws, has no frame.
    CBoardWnd copy;
    copy.CopyFrom(board);
    EXPECT_TRUE(RectsAfterTheCells(*Paint(copy)).empty());

    // A mouse move over the board takes the frame away.
    board.OnMouseMove(0, POINT{100, 100});
    EXPECT_TRUE(RectsAfterTheCells(*Paint(board)).empty());
    // It is drawn in every mode, at any board size.
    for (int nMode : {MODE_SETUP, MODE_PAUSED, MODE_COMPLETE})
    {
        board.SetMode(nMode);
        board.OnKeyDown(VK_LEFT, 1, 0);
        EXPECT_EQ(RectsAfterTheCells(*Paint(board, 270, 243)).size(), 4u) << nMode;
        board.OnMouseMove(0, POINT{nMode, 5});
    }
    // A board too small for cells draws no frame.
    board.OnKeyDown(VK_LEFT, 1, 0);
    EXPECT_TRUE(RectsAfterTheCells(*Paint(board, 20, 20)).empty());
}
