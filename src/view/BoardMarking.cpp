// CBoardWnd's marks for the player: the assistant's marks, the picked digit's highlight and the
// dead ends, which cells they tint and what is drawn over the cells for them, a hint's chain
// included.
#include "model/BoardWnd.h"
#include "solve/Units.h"
#include "view/BoardStyle.h"
#include "view/ChainRoute.h"

#include <algorithm>
#include <cmath>

namespace
{
// The error outline lies inside the cell, next to its grey outline; the frame of a candidate
// inside its slot's grid lines, thin, so that it leaves the small digit room.
constexpr int kErrorOutlineWidth = 3;

// Four bars of width w along the inside of the rectangle.
void Frame(CDC& dc, int left, int top, int right, int bottom, int w, COLORREF cr)
{
    w = std::min({w, (right - left) / 2, (bottom - top) / 2});
    if (w <= 0)
    {
        return;
    }
    dc.Rectangle(left, top, right, top + w, cr, cr, 1);
    dc.Rectangle(left, bottom - w, right, bottom, cr, cr, 1);
    dc.Rectangle(left, top + w, left + w, bottom - w, cr, cr, 1);
    dc.Rectangle(right - w, top + w, right, bottom - w, cr, cr, 1);
}
} // namespace

void CBoardWnd::SetMarks(const CBoardMarks& marks)
{
    if (marks != m_marks)
    {
        m_marks = marks;
        m_pChainRoute.reset();
        InvalidateRect(true);
    }
}

void CBoardWnd::ClearMarks()
{
    SetMarks(CBoardMarks());
}

void CBoardWnd::SetHighlightDigit(int nDigit)
{
    if (nDigit != m_nHighlightDigit)
    {
        m_nHighlightDigit = nDigit;
        InvalidateRect(true);
    }
}

void CBoardWnd::SetMarkDeadEnds(bool bMark)
{
    if (bMark != m_bMarkDeadEnds)
    {
        m_bMarkDeadEnds = bMark;
        InvalidateRect(true);
    }
}

bool CBoardWnd::IsHighlighted(int n) const
{
    if (m_nHighlightDigit == 0 || m_nMode == MODE_PAUSED)
    {
        return false;
    }
    const CCell& cell = CellAt(n);
    if (cell.HasDigit())
    {
        return cell.GetDigit() == m_nHighlightDigit;
    }
    // Only a candidate the cell shows: setup shows them under the pointer alone.
    const bool bShowsCandidates =
        m_nMode == MODE_PLAY || (m_nMode == MODE_SETUP && cell.m_bHighlight);
    return bShowsCandidates && cell.m_bCandidate[m_nHighlightDigit - 1] != 0;
}

bool CBoardWnd::IsDeadEndCell(int n) const
{
    return m_bMarkDeadEnds && m_nMode == MODE_PLAY && HasNoCandidates(n);
}

unsigned CBoardWnd::DeadEndDigits(int u) const
{
    return m_bMarkDeadEnds && m_nMode == MODE_PLAY ? NoPlaceDigits(u) : 0;
}

COLORREF CBoardWnd::CellBackground(int n, const CBoardStyle& style) const
{
    const COLORREF crBox = solve::BoxOf(n) % 2 == 0 ? style.crTint : style.crPlain;
    if (m_nMode == MODE_PAUSED)
    {
        // Paused hides the board: no tint may tell where anything is.
        return crBox;
    }
    // A dead end first: it says the board can no longer be finished as it stands.
    if (DeadEndDigits(solve::RowUnit(solve::RowOf(n))) != 0 ||
        DeadEndDigits(solve::ColumnUnit(solve::ColumnOf(n))) != 0 ||
        DeadEndDigits(solve::BoxUnit(solve::BoxOf(n))) != 0)
    {
        return style.crDeadEndTint;
    }
    if (m_marks.Has(n, CBoardMarks::kHintPlace | CBoardMarks::kHintStep))
    {
        return style.crHintTint;
    }
    if (IsHighlighted(n))
    {
        return style.crHighlightTint;
    }
    // The player's colour, under the marks, which point out what changes from move to move.
    if (m_colours.cells[n] != COLOUR_NONE)
    {
        return style.ColourTint(m_colours.cells[n]);
    }
    return crBox;
}

void CBoardWnd::DrawMarks(CDC& dc, int x, int y, const CBoardStyle& style) const
{
    if (m_nCellWidth <= 0 || m_nCellHeight <= 0 || m_nMode == MODE_PAUSED)
    {
        return;
    }
    const int nSlotWidth = m_nCellWidth / 3;
    const int nSlotHeight = m_nCellHeight / 3;
    const int nFrame = std::max(1, style.nGridWidth);
    for (int n = 0; n < solve::kCellCount; ++n)
    {
        const int left = x + solve::ColumnOf(n) * m_nCellWidth;
        const int top = y + solve::RowOf(n) * m_nCellHeight;
        const unsigned nCandidates = m_marks.m_candidates[n];
        if (nCandidates != 0 && !CellAt(n).HasDigit())
        {
            for (int i = 0; i < 9; ++i)
            {
                if ((nCandidates & (1u << i)) != 0)
                {
                    const int slotLeft = left + (i % 3) * nSlotWidth;
                    const int slotTop = top + (i / 3) * nSlotHeight;
                    Frame(dc, slotLeft + 1, slotTop + 1, slotLeft + nSlotWidth - 1,
                          slotTop + nSlotHeight - 1, nFrame, style.crPlaced);
                }
            }
        }
        if (m_marks.Has(n, CBoardMarks::kWrongDigit | CBoardMarks::kStruckBelongs) ||
            IsDeadEndCell(n))
        {
            // Inside the cell's own outline, which stays grey round it, and clear of the
            // lines between boxes.
            const int inset = 1 + style.nBoxLineWidth / 2;
            Frame(dc, left + inset, top + inset, left + m_nCellWidth - inset,
                  top + m_nCellHeight - inset, kErrorOutlineWidth, style.crErrorOutline);
        }
    }
}

void CBoardWnd::DrawChain(CDC& dc, int x, int y, const CBoardStyle& style) const
{
    if (m_marks.m_chainNodes.empty() || m_nCellWidth <= 0 || m_nCellHeight <= 0 ||
        m_nMode == MODE_PAUSED)
    {
        return;
    }
    chain_route::CShown shown;
    for (int n = 0; n < solve::kCellCount; ++n)
    {
        const CCell& cell = CellAt(n);
        shown.m_filled[static_cast<std::size_t>(n)] = cell.HasDigit();
        std::uint16_t nMask = 0;
        for (int i = 0; i < 9 && !cell.HasDigit(); ++i)
        {
            nMask = static_cast<std::uint16_t>(nMask | (cell.m_bCandidate[i] ? 1u << i : 0u));
        }
        shown.m_candidates[static_cast<std::size_t>(n)] = nMask;
    }
    const int w = std::max(1, style.nChainWidth);
    const int nSlotWidth = m_nCellWidth / 3;
    const int nSlotHeight = m_nCellHeight / 3;
    shown.m_nSlotPixels = std::min(nSlotWidth, nSlotHeight);
    shown.m_nPenPixels = w;
    // Routed once for the marks and what the board shows, not at every paint.
    if (!m_pChainRoute || !(m_pChainRoute->m_shown == shown))
    {
        m_pChainRoute = std::make_shared<const chain_route::CRoute>(
            chain_route::RouteChain(m_marks.m_chainNodes, m_marks.m_chainLinks, shown));
    }
    const chain_route::CRoute& route = *m_pChainRoute;
    // A slot's rectangle as the cells paint it, and a point of slot units in pixels.
    auto slotLeft = [&](int sx) { return x + (sx / 3) * m_nCellWidth + (sx % 3) * nSlotWidth; };
    auto slotTop = [&](int sy) { return y + (sy / 3) * m_nCellHeight + (sy % 3) * nSlotHeight; };
    auto pixel = [&](const chain_route::CSlotPoint& p)
    {
        return POINT{x + static_cast<int>(std::lround(p.m_dX * m_nCellWidth / 3.0)),
                     y + static_cast<int>(std::lround(p.m_dY * m_nCellHeight / 3.0))};
    };
    // An almost locked set is one node however many cells it has: its cells framed alike, in
    // the chain's colour over their own outlines (which keeps the frame off the digits), with
    // rounded corners that no cell outline, error outline or cursor has.
    const int nSetWidth = std::max(2, style.nOutlineWidth);
    for (int n : route.m_setCells)
    {
        const int left = x + solve::ColumnOf(n) * m_nCellWidth - nSetWidth / 2;
        const int top = y + solve::RowOf(n) * m_nCellHeight - nSetWidth / 2;
        dc.RoundRect(left, top, left + m_nCellWidth + nSetWidth, top + m_nCellHeight + nSetWidth,
                     nSlotWidth / 2, nSlotHeight / 2, style.crChain, nSetWidth);
    }
    for (const chain_route::CLine& line : route.m_lines)
    {
        std::vector<POINT> points;
        for (const chain_route::CSlotPoint& p : line.m_points)
        {
            points.push_back(pixel(p));
        }
        dc.Polyline(points, style.crChain, w, !line.m_bStrong);
    }
    // Each ring round its slots, reaching a little past them, so that the digits inside are
    // left clear (chain_route::kRingHalf and kRingCorner).
    auto slots = [](double d, int nSlot)
    { return std::max(1, static_cast<int>(std::lround(d * nSlot))); };
    const int nOverX = slots(chain_route::kRingHalf - 0.5, nSlotWidth);
    const int nOverY = slots(chain_route::kRingHalf - 0.5, nSlotHeight);
    const int nCornerX = slots(chain_route::kRingCorner, nSlotWidth);
    const int nCornerY = slots(chain_route::kRingCorner, nSlotHeight);
    for (const chain_route::CRing& ring : route.m_rings)
    {
        dc.RoundRect(slotLeft(ring.m_nFirstX) - nOverX, slotTop(ring.m_nFirstY) - nOverY,
                     slotLeft(ring.m_nLastX) + nSlotWidth + nOverX,
                     slotTop(ring.m_nLastY) + nSlotHeight + nOverY, nCornerX, nCornerY,
                     style.crChain, w);
    }
}
