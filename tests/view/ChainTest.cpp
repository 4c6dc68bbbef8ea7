// A hint's chain on the board, as painted through the recording context: the ring of each node
// (a candidate's slot, a group's slots as one ring, an almost locked set's candidates with its
// cells framed alike), a line for each link from ring to ring, strong solid and weak dashed,
// straight where nothing shown lies between and bent round the digits where something does, in
// each look's colour and width; nothing while paused, in a copy, or after the next change. And
// the routes themselves, where no digit is clear of them.
#include "model/Assistant.h"
#include "model/BoardWnd.h"
#include "support/ChainSample.h"
#include "support/RecordingDC.h"
#include "view/BoardStyle.h"
#include "view/ChainRoute.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

namespace
{
constexpr int kSide = 378; // cells of 42 pixels, slots of 14

struct CChainOps
{
    std::vector<CRecordedOp> rings;  // the nodes' rings
    std::vector<CRecordedOp> frames; // the sets' cells
    std::vector<CRecordedOp> lines;
};

const CBoardStyle& StyleOf(const CBoardWnd& board, int nDpi = 96)
{
    static CBoardStyle style;
    style = CBoardStyle::Get(board.IsDark() ? EBoardShade::Dark : EBoardShade::Light,
                             board.IsHighContrast())
                .AtResolution(nDpi);
    return style;
}

// The round shapes and free lines a paint drew: only the chain draws them.
CChainOps PaintChain(CBoardWnd& board, int nDpi = 96, int nSide = kSide)
{
    CRecordingDC dc(std::make_shared<CRecording>(), nDpi);
    board.DrawBoard(&dc, 0, 0, nSide, nSide);
    CChainOps ops;
    for (const CRecordedOp& op : dc.Recording().ops)
    {
        if (op.eKind == CRecordedOp::Polyline)
        {
            ops.lines.push_back(op);
        }
        else if (op.eKind == CRecordedOp::RoundRect)
        {
            // A ring is a slot high (or wide, round a column's group); a set's frame a cell.
            (std::min(op.x2 - op.x1, op.y2 - op.y1) < 30 ? ops.rings : ops.frames).push_back(op);
        }
    }
    return ops;
}

CBoardWnd& ChainBoard()
{
    static CBoardWnd board;
    chain_sample::Load(board);
    board.SetMarks(StepMarks(chain_sample::Step()));
    return board;
}

struct CRectangle
{
    int left, top, right, bottom;
};

// The ring round slot (sx, sy) to slot (ex, ey) of 14-pixel slots: a pixel past them each way.
CRectangle Slots(int sx, int sy, int ex, int ey)
{
    return {14 * sx - 1, 14 * sy - 1, 14 * ex + 15, 14 * ey + 15};
}

bool Is(const CRecordedOp& op, const CRectangle& r)
{
    return op.x1 == r.left && op.y1 == r.top && op.x2 == r.right && op.y2 == r.bottom;
}

double Distance(const POINT& p, double x, double y)
{
    return std::hypot(p.x - x, p.y - y);
}

// Every pixel of the line, a point at each pixel's step between its corners.
std::vector<POINT> Trace(const std::vector<POINT>& points)
{
    std::vector<POINT> traced;
    for (std::size_t k = 1; k < points.size(); ++k)
    {
        const POINT a = points[k - 1];
        const POINT b = points[k];
        const int nSteps = std::max({1, std::abs(b.x - a.x), std::abs(b.y - a.y)});
        for (int s = 0; s <= nSteps; ++s)
        {
            traced.push_back({a.x + (b.x - a.x) * s / nSteps, a.y + (b.y - a.y) * s / nSteps});
        }
    }
    return traced;
}
} // namespace

TEST(Chain, TheThirdRungsMarksCarryTheStepsChain)
{
    const solve::CStep step = chain_sample::Step();
    const CBoardMarks marks = StepMarks(step);
    EXPECT_EQ(marks.m_nHintRung, 3);
    EXPECT_EQ(marks.m_chainNodes, step.m_nodes);
    EXPECT_EQ(marks.m_chainLinks, step.m_links);
    for (int n : step.m_cells)
    {
        EXPECT_TRUE(marks.Has(n, CBoardMarks::kHintStep)) << n;
    }
    EXPECT_EQ(marks.m_candidates[7], 1u << 3); // the 4 struck from row 1, column 8
    // A step that is no chain has none; marks that differ only in their chain differ.
    solve::CStep single;
    single.m_nPlaceCell = 40;
    single.m_nPlaceDigit = 5;
    EXPECT_TRUE(StepMarks(single).m_chainNodes.empty());
    CBoardMarks other = marks;
    other.m_chainLinks.back().m_eKind = solve::ELink::Weak;
    EXPECT_NE(other, marks);
}

TEST(Chain, EveryNodeIsRingedAsOne)
{
    const CChainOps ops = PaintChain(ChainBoard());
    // A candidate's slot; the group of 4s in row 2, columns 7 to 9 as one ring round its three
    // slots; the set's two 3s each; the 3 of row 9, column 1.
    const CRectangle expected[] = {
        Slots(7, 0, 7, 0),   Slots(25, 0, 25, 0),   Slots(25, 2, 25, 2), Slots(18, 4, 24, 4),
        Slots(2, 21, 2, 21), Slots(20, 21, 20, 21), Slots(2, 24, 2, 24),
    };
    ASSERT_EQ(ops.rings.size(), std::size(expected));
    for (std::size_t k = 0; k < ops.rings.size(); ++k)
    {
        EXPECT_TRUE(Is(ops.rings[k], expected[k])) << "ring " << k;
        EXPECT_EQ(ops.rings[k].nRadiusX, 5);
        EXPECT_EQ(ops.rings[k].nRadiusY, 5);
    }
    // The set's cells, row 8, columns 1 and 7, framed alike over their 2-pixel outlines.
    ASSERT_EQ(ops.frames.size(), std::size_t{2});
    const int nCellLeft[] = {0, 6 * 42};
    for (std::size_t k = 0; k < 2; ++k)
    {
        const CRecordedOp& frame = ops.frames[k];
        EXPECT_EQ(frame.x1, nCellLeft[k] - 1);
        EXPECT_EQ(frame.x2, nCellLeft[k] + 43);
        EXPECT_EQ(frame.y1, 7 * 42 - 1);
        EXPECT_EQ(frame.y2, 8 * 42 + 1);
        EXPECT_EQ(frame.nPenWidth, 2);
        EXPECT_EQ(frame.crColour, StyleOf(ChainBoard()).crChain);
    }
}

TEST(Chain, LinksRunFromRingToRingStrongSolidWeakDashed)
{
    CBoardWnd& board = ChainBoard();
    const CChainOps ops = PaintChain(board);
    const solve::CStep step = chain_sample::Step();
    ASSERT_EQ(ops.lines.size(), step.m_links.size());
    // The ends of each link: the nearest candidates of its nodes, in pixels.
    const double ends[][4] = {
        {105, 7, 357, 7},    // 2 of r1c3 to 2 of r1c9
        {357, 7, 357, 35},   // 2 to 8 of r1c9
        {357, 35, 343, 63},  // 8 of r1c9 to the 4 of r2c9
        {301, 63, 287, 301}, // the 4 of r2c8 to the 3 of r8c7
        {35, 301, 35, 343},  // the 3 of r8c1 to the 3 of r9c1
    };
    for (std::size_t k = 0; k < ops.lines.size(); ++k)
    {
        const CRecordedOp& line = ops.lines[k];
        SCOPED_TRACE("link " + std::to_string(k));
        EXPECT_EQ(line.bDashed, step.m_links[k].m_eKind == solve::ELink::Weak);
        EXPECT_EQ(line.crColour, StyleOf(board).crChain);
        EXPECT_EQ(line.nPenWidth, 2);
        ASSERT_GE(line.points.size(), std::size_t{2});
        // It starts and ends on the rings: 8 pixels from the candidates' centres straight up,
        // down or across, up to 9.5 aslant, where the rings' corners round off.
        for (const auto& [p, dX, dY] : {std::tuple(line.points.front(), ends[k][0], ends[k][1]),
                                        std::tuple(line.points.back(), ends[k][2], ends[k][3])})
        {
            EXPECT_GE(Distance(p, dX, dY), 7.0);
            EXPECT_LE(Distance(p, dX, dY), 10.5);
        }
    }
    // The 2 and the 8 of r1c9 have nothing shown between them: a straight line.
    EXPECT_EQ(ops.lines[1].points.size(), std::size_t{2});
    // Straight, the line from r1c3 to r1c9 would run over the 1s and 2s shown along the top of
    // row 1: it bends.
    EXPECT_GT(ops.lines[0].points.size(), std::size_t{2});
}

// No line runs over a digit the board shows, but the candidates it links: every pixel of it
// stays 4 pixels from a candidate's centre (a digit's core) and 10 from a filled cell's.
TEST(Chain, LinesKeepClearOfTheDigitsShown)
{
    CBoardWnd& board = ChainBoard();
    const CChainOps ops = PaintChain(board);
    const solve::CStep step = chain_sample::Step();
    for (std::size_t k = 0; k < ops.lines.size(); ++k)
    {
        std::vector<std::pair<int, int>> own; // cell, digit
        for (int nNode : {step.m_links[k].m_nFrom, step.m_links[k].m_nTo})
        {
            const solve::CNode& node = step.m_nodes[static_cast<std::size_t>(nNode)];
            for (int n : node.m_cells)
            {
                own.emplace_back(n, node.m_nDigit);
            }
        }
        for (const POINT& p : Trace(ops.lines[k].points))
        {
            ASSERT_TRUE(p.x >= 0 && p.y >= 0 && p.x < kSide && p.y < kSide) << "link " << k;
            for (int n = 0; n < 81; ++n)
            {
                const CCell& cell = board.CellAt(n);
                const int x0 = 42 * (n % 9);
                const int y0 = 42 * (n / 9);
                if (cell.HasDigit())
                {
                    ASSERT_GE(Distance(p, x0 + 21, y0 + 21), 10) << "link " << k << ", cell " << n;
                    continue;
                }
                for (int d = 1; d <= 9; ++d)
                {
                    if (cell.GetCandidate(d - 1) &&
                        std::find(own.begin(), own.end(), std::pair(n, d)) == own.end())
                    {
                        ASSERT_GE(
                            Distance(p, x0 + 14 * ((d - 1) % 3) + 7, y0 + 14 * ((d - 1) / 3) + 7),
                            4)
                            << "link " << k << ", cell " << n << ", digit " << d;
                    }
                }
            }
        }
    }
}

// What a screen reader hears of a cell says which of its candidates the chain rings.
TEST(Chain, CellNamesSayTheChainsCandidates)
{
    CBoardWnd& board = ChainBoard();
    // The marks come before the candidates.
    EXPECT_EQ(board.DescribeCell(8, 0),
              "Row 1, column 9, empty, in the hint, 2 and 8 in the chain, candidates 2 4 8");
    EXPECT_EQ(board.DescribeCell(7, 1),
              "Row 2, column 8, empty, in the hint, 4 in the chain, candidates 2 3 4");
    EXPECT_EQ(board.DescribeCell(6, 7),
              "Row 8, column 7, empty, in the hint, 3 in the chain, candidates 3 6");
    // The cell of the 4 the chain strikes is in the hint for 4, but none of its candidates is in
    // the chain.
    EXPECT_EQ(board.DescribeCell(7, 0),
              "Row 1, column 8, empty, in the hint for 4, candidates 1 2 4 9");
}

TEST(Chain, EveryLookHasItsColourAndWidth)
{
    CBoardWnd& board = ChainBoard();
    for (bool bDark : {false, true})
    {
        for (bool bHighContrast : {false, true})
        {
            board.SetDark(bDark);
            board.SetHighContrast(bHighContrast);
            for (int nDpi : {96, 192})
            {
                const CBoardStyle& style = StyleOf(board, nDpi);
                const CChainOps ops = PaintChain(board, nDpi);
                EXPECT_EQ(ops.rings.size(), std::size_t{7});
                EXPECT_EQ(ops.lines.size(), std::size_t{5});
                for (const auto* pOps : {&ops.rings, &ops.lines, &ops.frames})
                {
                    for (const CRecordedOp& op : *pOps)
                    {
                        EXPECT_EQ(op.crColour, style.crChain);
                    }
                }
                EXPECT_EQ(ops.lines[0].nPenWidth, style.nChainWidth);
                // The high-contrast and dark looks' lines grow with the resolution.
                EXPECT_EQ(style.nChainWidth, nDpi == 192 && (bDark || bHighContrast) ? 4 : 2);
            }
        }
    }
    board.SetDark(false);
    board.SetHighContrast(false);
}

TEST(Chain, NotWhilePausedNorInACopyNorAfterTheNextChange)
{
    CBoardWnd board;
    chain_sample::Load(board);
    board.SetMarks(StepMarks(chain_sample::Step()));
    ASSERT_EQ(PaintChain(board).lines.size(), std::size_t{5});
    // A copy (an undo step, a printed board) has no marks.
    CBoardWnd copy;
    copy.CopyFrom(board);
    const CChainOps copied = PaintChain(copy);
    EXPECT_TRUE(copied.lines.empty() && copied.rings.empty());
    // Paused hides the board, and a change of mode drops the marks; so does any change of the
    // cells.
    board.SetMode(MODE_PAUSED);
    EXPECT_TRUE(PaintChain(board).rings.empty());
    board.SetMode(MODE_PLAY);
    board.SetMarks(StepMarks(chain_sample::Step()));
    int b = 0, c = 0;
    CBoardWnd::ColRowToBoxCell(2, 0, &b, &c);
    board.SetCandidate(b, c, 3, 0); // the 4 of row 1, column 3 struck
    EXPECT_TRUE(board.GetMarks().IsEmpty());
    const CChainOps after = PaintChain(board);
    EXPECT_TRUE(after.lines.empty() && after.rings.empty() && after.frames.empty());
}

TEST(ChainRoute, ShortLinksAndLinksThatCannotMissADigit)
{
    chain_route::CShown all;
    all.m_candidates.fill(0x1ff);
    // The 5 and the 6 of a cell that shows only these two (the strong link of a two-candidate
    // cell), whose rings overlap: a line that can be seen, bent out of them into the empty slots.
    chain_route::CShown pairOnly = all;
    pairOnly.m_candidates[40] = (1u << 4) | (1u << 5);
    const std::vector<solve::CNode> pair = {chain_sample::Candidate(40, 5),
                                            chain_sample::Candidate(40, 6)};
    chain_route::CRoute route =
        chain_route::RouteChain(pair, {{0, 1, solve::ELink::Strong}}, pairOnly);
    ASSERT_EQ(route.m_lines.size(), std::size_t{1});
    const std::vector<chain_route::CSlotPoint>& points = route.m_lines[0].m_points;
    double dLength = 0;
    for (std::size_t k = 1; k < points.size(); ++k)
    {
        dLength +=
            std::hypot(points[k].m_dX - points[k - 1].m_dX, points[k].m_dY - points[k - 1].m_dY);
    }
    EXPECT_GE(dLength, 0.35);
    EXPECT_EQ(route.m_lines[0].m_nCrossed, 0);
    // In a cell that shows all nine, the weak link of its 5 and 6 has no way that misses the 2,
    // 3, 8 or 9 beside them: their rings, side by side, say it alone.
    route = chain_route::RouteChain(pair, {{0, 1, solve::ELink::Weak}}, all);
    EXPECT_TRUE(route.m_lines.empty());
    EXPECT_EQ(route.m_rings.size(), std::size_t{2});
    // Across a board full of candidates every arc crosses some: the line threads the gaps
    // between the digits instead, no more than three times as long as the straight way.
    const std::vector<solve::CNode> corners = {chain_sample::Candidate(0, 1),
                                               chain_sample::Candidate(80, 9)};
    route = chain_route::RouteChain(corners, {{0, 1, solve::ELink::Weak}}, all);
    ASSERT_EQ(route.m_lines.size(), std::size_t{1});
    EXPECT_FALSE(route.m_lines[0].m_bStrong);
    EXPECT_EQ(route.m_lines[0].m_nCrossed, 0);
    double dWay = 0;
    const std::vector<chain_route::CSlotPoint>& way = route.m_lines[0].m_points;
    for (std::size_t k = 1; k < way.size(); ++k)
    {
        dWay += std::hypot(way[k].m_dX - way[k - 1].m_dX, way[k].m_dY - way[k - 1].m_dY);
    }
    EXPECT_LT(dWay, 3 * std::hypot(26.0, 26.0));
    // On an empty board's first row, with the row's other digits struck, straight is clear.
    chain_route::CShown sparse = all;
    for (int n = 1; n < 8; ++n)
    {
        sparse.m_candidates[static_cast<std::size_t>(n)] = 0;
    }
    sparse.m_candidates[0] = sparse.m_candidates[8] = 1u << 0;
    const std::vector<solve::CNode> row = {chain_sample::Candidate(0, 1),
                                           chain_sample::Candidate(8, 1)};
    route = chain_route::RouteChain(row, {{0, 1, solve::ELink::Strong}}, sparse);
    ASSERT_EQ(route.m_lines.size(), std::size_t{1});
    EXPECT_EQ(route.m_lines[0].m_points.size(), std::size_t{2});
    EXPECT_NEAR(route.m_lines[0].m_points.front().m_dX, 0.5 + chain_route::kRingHalf, 1e-6);
    EXPECT_NEAR(route.m_lines[0].m_points.back().m_dX, 24.5 - chain_route::kRingHalf, 1e-6);
    // Links to nodes that do not exist or have no candidate are left out.
    const std::vector<solve::CNode> odd = {chain_sample::Candidate(0, 1), solve::CNode{}};
    route = chain_route::RouteChain(odd, {{0, 1, solve::ELink::Strong}, {0, 5, solve::ELink::Weak}},
                                    all);
    EXPECT_TRUE(route.m_lines.empty());
    EXPECT_EQ(route.m_rings.size(), std::size_t{1});
}
