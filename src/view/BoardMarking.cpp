// CBoardWnd's marks for the player: the assistant's marks, the picked digit's highlight and the
// dead ends, which cells they tint and what is drawn over the cells for them.
#include "model/BoardWnd.h"
#include "solve/Units.h"
#include "view/BoardStyle.h"

#include <algorithm>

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
