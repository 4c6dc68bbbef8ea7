// CBoardWnd's geometry: the board measured in candidate slots, 27 each way, and the hit test.
#include "model/BoardWnd.h"

void CBoardWnd::UpdateGeometry(int x, int y, int cx, int cy)
{
    m_nBoardLeft = x;
    m_nBoardTop = y;
    m_nBoardWidth = cx;
    m_nBoardHeight = cy;
    const int c = cx / 27;
    const int r = cy / 27;
    m_nBoxWidth = 9 * c;
    m_nBoxHeight = 9 * r;
    m_nCellWidth = 3 * c;
    m_nCellHeight = 3 * r;
    m_nCandWidth = c;
    m_nCandHeight = r;
}

bool CBoardWnd::HitTest(POINT point, int* pBox, int* pCell, int* pCandidate) const
{
    // Only the 27 x 27 slots count: the strip a size that is no multiple of 27 leaves over, and
    // any point while a slot is zero pixels wide or high, are off the board.
    if (m_nCandWidth <= 0 || m_nCandHeight <= 0)
    {
        return false;
    }
    const int px = point.x - m_nBoardLeft;
    const int py = point.y - m_nBoardTop;
    if (px < 0 || py < 0 || px >= m_nBoardWidth || py >= m_nBoardHeight ||
        px >= 27 * m_nCandWidth || py >= 27 * m_nCandHeight)
    {
        return false;
    }
    *pBox = (py / m_nBoxHeight) * 3 + px / m_nBoxWidth;
    *pCell = ((py % m_nBoxHeight) / m_nCellHeight) * 3 + (px % m_nBoxWidth) / m_nCellWidth;
    *pCandidate = ((py % m_nCellHeight) / m_nCandHeight) * 3 + (px % m_nCellWidth) / m_nCandWidth;
    return true;
}
