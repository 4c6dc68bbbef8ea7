// Painting the board: tinted boxes, outlined cells, digits, stars and candidate grids, with
// fonts fitted to the cell and slot size, the lines between boxes of the high-contrast look,
// and the keyboard cursor's frame.
#include "model/BoardWnd.h"
#include "solve/Units.h"
#include "view/BoardStyle.h"
#include "view/FontSearch.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <typeinfo>

namespace
{
constexpr COLORREF kBlack = RGB(0, 0, 0);
// The cursor frame is four logical pixels wide over the cell's edge (at least two inside the
// board at its rim), in the look's cursor colour.
constexpr int kCursorOverhang = 2;
constexpr std::size_t kMaxFittedSizes = 8;
const char* const kFace = "Arial";

// Draws str centred in the rectangle in the selected font. The halving truncates towards zero,
// so a text wider than its rectangle starts left of it by half the excess, rounded inwards.
void DrawCentred(CDC& dc, int left, int top, int width, int height, const std::string& str)
{
    const CSize extent = dc.GetTextExtent(str);
    dc.TextOut(left + (width - extent.cx) / 2, top + (height - extent.cy) / 2, str);
}

// A solid bar of one colour: the rectangle filled and outlined in it.
void FillBar(CDC& dc, int left, int top, int right, int bottom, COLORREF cr)
{
    dc.Rectangle(left, top, right, bottom, cr, cr, 1);
}
} // namespace

void CBoardWnd::OnPaint()
{
    IWindowPort* pPort = GetPort();
    if (pPort == nullptr)
    {
        return;
    }
    const std::unique_ptr<CDC> pDC = pPort->BeginPaint();
    if (!pDC)
    {
        return;
    }
    const CRect rect = GetClientRect();
    DrawBoard(pDC.get(), 0, 0, rect.Width(), rect.Height());
}

BOOL CBoardWnd::OnEraseBkgnd(CDC* /*pDC*/)
{
    // The boxes cover the whole window, which its owner keeps a multiple of 27 pixels each way:
    // a background fill first would only be painted over.
    return 1;
}

void CBoardWnd::SetHighContrast(bool bHighContrast)
{
    if (bHighContrast != m_bHighContrast)
    {
        m_bHighContrast = bHighContrast;
        InvalidateRect(true);
    }
}

void CBoardWnd::SetDark(bool bDark)
{
    if (bDark != m_bDark)
    {
        m_bDark = bDark;
        InvalidateRect(true);
    }
}

void CBoardWnd::DrawBoard(CDC* pDC, int x, int y, int cx, int cy)
{
    if (pDC == nullptr)
    {
        return;
    }
    UpdateGeometry(x, y, cx, cy);
    const int nCandidateSize = FitFontSize(pDC, kFace, m_nCandWidth, m_nCandHeight);
    const int nDigitSize = FitFontSize(pDC, kFace, m_nCellWidth, m_nCellHeight);
    // Both fonts at the context's own resolution: on a printer page the digits must have the
    // size the search measured there, not the screen's.
    const std::unique_ptr<CFont> pCandidateFont =
        pDC->CreatePointFont(nCandidateSize, kFace, false);
    const std::unique_ptr<CFont> pDigitFont = pDC->CreatePointFont(nDigitSize, kFace, true);
    const CBoardStyle style =
        CBoardStyle::Get(m_bDark ? EBoardShade::Dark : EBoardShade::Light, m_bHighContrast)
            .AtResolution(pDC->GetLogPixelsY());
    // The fitted size was measured in the normal weight, so it fits placed digits drawn in it.
    const std::unique_ptr<CFont> pPlacedFont =
        style.bPlacedBold ? nullptr : pDC->CreatePointFont(nDigitSize, kFace, false);
    for (int i = 0; i < 9; ++i)
    {
        const COLORREF crBackground = (i % 2 == 0) ? style.crTint : style.crPlain;
        // The marks' tints take the place of the box's in the cells they mark.
        COLORREF backgrounds[9];
        for (int j = 0; j < 9; ++j)
        {
            backgrounds[j] = CellBackground(CellOf(i, j), style);
        }
        m_boxes[i].Draw(pDC, x + (i % 3) * m_nBoxWidth, y + (i / 3) * m_nBoxHeight, m_nBoxWidth,
                        m_nBoxHeight, crBackground, pCandidateFont.get(), pDigitFont.get(), m_nMode,
                        &style, pPlacedFont.get(), backgrounds);
    }
    DrawCandidateColours(*pDC, x, y, style, pCandidateFont.get());
    // Over the cells, so that no cell's outline breaks a line between boxes.
    DrawBoxLines(*pDC, x, y, style);
    // Over the lines, so that they hide no part of a mark.
    DrawMarks(*pDC, x, y, style);
    DrawChain(*pDC, x, y, style);
    if (m_bCursorFrame)
    {
        // Last, so that no later cell paints over the parts that reach into it.
        DrawCursorFrame(*pDC, x, y, style.crCursor);
    }
}

void CBoardWnd::DrawCandidateColours(CDC& dc, int x, int y, const CBoardStyle& style,
                                     const CFont* pCandidateFont) const
{
    // Candidates show in play alone, and so do their colours.
    if (m_nMode != MODE_PLAY || m_nCandWidth <= 0 || m_nCandHeight <= 0)
    {
        return;
    }
    const CFontSelection selection(dc, pCandidateFont);
    dc.SetBkModeTransparent();
    // Inside the slot's grid lines, so that the grid stays whole.
    const int nInset = std::max(1, style.nGridWidth);
    for (int n = 0; n < solve::kCellCount; ++n)
    {
        const CCell& cell = CellAt(n);
        if (cell.HasDigit())
        {
            continue;
        }
        for (int i = 0; i < 9; ++i)
        {
            const int nColour = m_colours.candidates[n][i];
            if (nColour == COLOUR_NONE || !cell.m_bCandidate[i])
            {
                continue;
            }
            // Where the cell's own drawing puts the slot: box, cell and slot each a third.
            const int nColumn = solve::ColumnOf(n);
            const int nRow = solve::RowOf(n);
            const int nCellWidth = m_nBoxWidth / 3;
            const int nCellHeight = m_nBoxHeight / 3;
            const int nSlotWidth = nCellWidth / 3;
            const int nSlotHeight = nCellHeight / 3;
            const int left =
                x + (nColumn / 3) * m_nBoxWidth + (nColumn % 3) * nCellWidth + (i % 3) * nSlotWidth;
            const int top =
                y + (nRow / 3) * m_nBoxHeight + (nRow % 3) * nCellHeight + (i / 3) * nSlotHeight;
            FillBar(dc, left + nInset, top + nInset, left + nSlotWidth - nInset,
                    top + nSlotHeight - nInset, style.ColourTint(nColour));
            dc.SetTextColor(style.crCandidate);
            DrawCentred(dc, left, top, nSlotWidth, nSlotHeight, std::to_string(i + 1));
        }
    }
    dc.SetTextColor(kBlack);
}

void CBoardWnd::DrawBoxLines(CDC& dc, int x, int y, const CBoardStyle& style) const
{
    if (m_nBoxWidth <= 0 || m_nBoxHeight <= 0)
    {
        return;
    }
    const int right = x + 3 * m_nBoxWidth;
    const int bottom = y + 3 * m_nBoxHeight;
    auto bar = [&dc, &style](int left, int top, int barRight, int barBottom)
    { FillBar(dc, left, top, barRight, barBottom, style.crBoxLine); };
    const int w = style.nBoxLineWidth;
    if (w > 0)
    {
        for (int k = 1; k < 3; ++k)
        {
            const int edgeX = x + k * m_nBoxWidth - w / 2;
            const int edgeY = y + k * m_nBoxHeight - w / 2;
            bar(edgeX, y, edgeX + w, bottom);
            bar(x, edgeY, right, edgeY + w);
        }
    }
    // The rim lies inside the board, which is all the window there is.
    const int r = std::min({style.nRimWidth, m_nBoxWidth, m_nBoxHeight});
    if (r > 0)
    {
        bar(x, y, right, y + r);
        bar(x, bottom - r, right, bottom);
        bar(x, y + r, x + r, bottom - r);
        bar(right - r, y + r, right, bottom - r);
    }
}

void CBoardWnd::DrawCursorFrame(CDC& dc, int x, int y, COLORREF crCursor) const
{
    if (m_nCellWidth <= 0 || m_nCellHeight <= 0)
    {
        return;
    }
    int cx = 0;
    int cy = 0;
    BoxCellToColRow(m_nPointerBox, m_nPointerCell, &cx, &cy);
    const int left = x + cx * m_nCellWidth;
    const int top = y + cy * m_nCellHeight;
    const int right = left + m_nCellWidth;
    const int bottom = top + m_nCellHeight;
    // Outside edge clipped to the board; inside edge no further in than the cell's middle.
    const int outerLeft = std::max(left - kCursorOverhang, x);
    const int outerTop = std::max(top - kCursorOverhang, y);
    const int outerRight = std::min(right + kCursorOverhang, x + 3 * m_nBoxWidth);
    const int outerBottom = std::min(bottom + kCursorOverhang, y + 3 * m_nBoxHeight);
    const int innerLeft = std::min(left + kCursorOverhang, left + m_nCellWidth / 2);
    const int innerTop = std::min(top + kCursorOverhang, top + m_nCellHeight / 2);
    const int innerRight = std::max(right - kCursorOverhang, innerLeft);
    const int innerBottom = std::max(bottom - kCursorOverhang, innerTop);
    FillBar(dc, outerLeft, outerTop, outerRight, innerTop, crCursor);
    FillBar(dc, outerLeft, innerBottom, outerRight, outerBottom, crCursor);
    FillBar(dc, outerLeft, innerTop, innerLeft, innerBottom, crCursor);
    FillBar(dc, innerRight, innerTop, outerRight, innerBottom, crCursor);
}

int CBoardWnd::FitFontSize(CDC* pDC, const std::string& strFace, int cx, int cy)
{
    const int nDpi = pDC->GetLogPixelsY();
    const std::type_info* pEngine = &typeid(*pDC);
    const auto it = std::find_if(m_fittedSizes.begin(), m_fittedSizes.end(),
                                 [&](const CFittedSize& fitted)
                                 {
                                     return fitted.cx == cx && fitted.cy == cy &&
                                            fitted.nDpi == nDpi && *fitted.pEngine == *pEngine &&
                                            fitted.strFace == strFace;
                                 });
    if (it != m_fittedSizes.end())
    {
        // Most recently used last, so that the oldest entry is the one to go.
        const CFittedSize fitted = *it;
        m_fittedSizes.erase(it);
        m_fittedSizes.push_back(fitted);
        return fitted.nSize;
    }
    const int nSize = SearchFontSize(*pDC, strFace, cx, cy);
    ++m_nFontSearches;
    if (m_fittedSizes.size() >= kMaxFittedSizes)
    {
        m_fittedSizes.erase(m_fittedSizes.begin());
    }
    m_fittedSizes.push_back(CFittedSize{cx, cy, nDpi, strFace, pEngine, nSize});
    return nSize;
}

void CBox::Draw(CDC* pDC, int x, int y, int cx, int cy, COLORREF crBackground,
                const CFont* pCandidateFont, const CFont* pDigitFont, int nMode,
                const CBoardStyle* pStyle, const CFont* pPlacedFont,
                const COLORREF* pCellBackgrounds) const
{
    const int w = cx / 3;
    const int h = cy / 3;
    for (int j = 0; j < 9; ++j)
    {
        m_cells[j].Draw(pDC, x + (j % 3) * w, y + (j / 3) * h, w, h,
                        pCellBackgrounds != nullptr ? pCellBackgrounds[j] : crBackground,
                        pCandidateFont, pDigitFont, nMode, pStyle, pPlacedFont);
    }
}

void CCell::Draw(CDC* pDC, int x, int y, int cx, int cy, COLORREF crBackground,
                 const CFont* pCandidateFont, const CFont* pDigitFont, int nMode,
                 const CBoardStyle* pStyle, const CFont* pPlacedFont) const
{
    const CBoardStyle& style = pStyle != nullptr ? *pStyle : CBoardStyle::Standard();
    CDC& dc = *pDC;
    const int sw = cx / 3;
    const int sh = cy / 3;
    const CFontSelection candidateSelection(dc, pCandidateFont);
    dc.SetBkModeTransparent();
    dc.Rectangle(x, y, x + cx, y + cy, crBackground, style.crOutline, style.nOutlineWidth);

    if (m_nDigit == 0 && (nMode == MODE_PLAY || (nMode == MODE_SETUP && m_bHighlight)))
    {
        for (int k = 0; k <= 3; ++k)
        {
            dc.Line(x + k * sw, y, x + k * sw, y + cy, style.crGrid, style.nGridWidth);
        }
        for (int k = 0; k <= 3; ++k)
        {
            dc.Line(x, y + k * sh, x + cx, y + k * sh, style.crGrid, style.nGridWidth);
        }
        for (int k = 0; k < 9; ++k)
        {
            if (m_bCandidate[k])
            {
                dc.SetTextColor(style.crCandidate);
                DrawCentred(dc, x + (k % 3) * sw, y + (k / 3) * sh, sw, sh, std::to_string(k + 1));
                dc.SetTextColor(kBlack);
            }
        }
    }
    else if (nMode == MODE_PAUSED)
    {
        const CFontSelection digitSelection(dc, pDigitFont);
        dc.SetTextColor(style.crStar);
        DrawCentred(dc, x, y, cx, cy, "*");
        dc.SetTextColor(kBlack);
    }
    else if (m_nDigit != 0)
    {
        const CFont* pFont = m_bGiven || pPlacedFont == nullptr ? pDigitFont : pPlacedFont;
        const CFontSelection digitSelection(dc, pFont);
        dc.SetTextColor(m_bGiven ? style.crGiven : style.crPlaced);
        DrawCentred(dc, x, y, cx, cy, std::to_string(m_nDigit));
        dc.SetTextColor(kBlack);
    }
}
