// CBoardWnd's cell descriptions: the accessible name of each cell, as a screen reader reads it.
#include "model/BoardWnd.h"

std::string CBoardWnd::DescribeCell(int x, int y) const
{
    int b = 0;
    int c = 0;
    ColRowToBoxCell(x, y, &b, &c);
    const CCell& cell = m_boxes[b].m_cells[c];
    std::string str = "Row " + std::to_string(y + 1) + ", column " + std::to_string(x + 1) + ": ";
    // Paused hides the whole board, as the stars do on screen.
    if (m_nMode == MODE_PAUSED)
    {
        return str + "hidden";
    }
    if (cell.m_nDigit != 0)
    {
        str += std::to_string(cell.m_nDigit);
        return cell.m_bGiven ? str + ", given" : str;
    }
    str += "empty";
    // Only play shows candidates; setup shows them just under the pointer, so none are named.
    if (m_nMode != MODE_PLAY)
    {
        return str;
    }
    std::string strCandidates;
    for (int i = 0; i < 9; ++i)
    {
        if (cell.m_bCandidate[i])
        {
            strCandidates += (strCandidates.empty() ? "" : " ") + std::to_string(i + 1);
        }
    }
    return str + (strCandidates.empty() ? ", no candidates" : ", candidates " + strCandidates);
}
