// CBoardWnd's cell descriptions: the accessible name of each cell, as a screen reader reads it.
#include "model/BoardWnd.h"
#include "platform/Text.h"

std::string CBoardWnd::DescribeCell(int x, int y) const
{
    int b = 0;
    int c = 0;
    ColRowToBoxCell(x, y, &b, &c);
    const CCell& cell = m_boxes[b].m_cells[c];
    const std::string strRow = std::to_string(y + 1);
    const std::string strColumn = std::to_string(x + 1);
    // Paused hides the whole board, as the stars do on screen.
    if (m_nMode == MODE_PAUSED)
    {
        return FormatText(Tr("CBoardWnd", "Row %1, column %2: hidden"), {strRow, strColumn});
    }
    if (cell.m_nDigit != 0)
    {
        const std::string strDigit = std::to_string(cell.m_nDigit);
        return FormatText(cell.m_bGiven ? Tr("CBoardWnd", "Row %1, column %2: %3, given")
                                        : Tr("CBoardWnd", "Row %1, column %2: %3"),
                          {strRow, strColumn, strDigit});
    }
    // Only play shows candidates; setup shows them just under the pointer, so none are named.
    if (m_nMode != MODE_PLAY)
    {
        return FormatText(Tr("CBoardWnd", "Row %1, column %2: empty"), {strRow, strColumn});
    }
    std::string strCandidates;
    for (int i = 0; i < 9; ++i)
    {
        if (cell.m_bCandidate[i])
        {
            strCandidates += (strCandidates.empty() ? "" : " ") + std::to_string(i + 1);
        }
    }
    if (strCandidates.empty())
    {
        return FormatText(Tr("CBoardWnd", "Row %1, column %2: empty, no candidates"),
                          {strRow, strColumn});
    }
    return FormatText(Tr("CBoardWnd", "Row %1, column %2: empty, candidates %3"),
                      {strRow, strColumn, strCandidates});
}
