// CBoardWnd's cell descriptions: the accessible name of each cell, as a screen reader reads it.
#include "model/BoardWnd.h"

#include "platform/Text.h"
#include "solve/Units.h"

namespace
{
// "5", "5 and 7", "1, 5 and 7" for the digits of a mask (bit i: the digit i + 1).
std::string DigitsSaid(unsigned nDigits)
{
    std::string str;
    int nLeft = __builtin_popcount(nDigits);
    for (int i = 0; i < 9; ++i)
    {
        if ((nDigits & (1u << i)) == 0)
        {
            continue;
        }
        const std::string strDigit = std::to_string(i + 1);
        --nLeft;
        if (str.empty())
        {
            str = strDigit;
        }
        else
        {
            str = FormatText(nLeft == 0 ? Tr("Board", "%1 and %2") : Tr("Board", "%1, %2"),
                             {str, strDigit});
        }
    }
    return str;
}

// "row 4", "column 2", "box 5" for unit u of solve/Units.h.
std::string UnitSaid(int u)
{
    const std::string strNumber = std::to_string(u % 9 + 1);
    switch (u / 9)
    {
    case 0:
        return FormatText(Tr("Board", "row %1"), {strNumber});
    case 1:
        return FormatText(Tr("Board", "column %1"), {strNumber});
    default:
        return FormatText(Tr("Board", "box %1"), {strNumber});
    }
}
} // namespace

std::string CBoardWnd::DescribeCell(int x, int y) const
{
    return DescribeContents(x, y) + DescribeMarks(solve::CellAt(x, y));
}

std::string CBoardWnd::DescribeContents(int x, int y) const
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

std::string CBoardWnd::DescribeMarks(int n) const
{
    // The names say what the board shows: nothing while it is hidden.
    if (m_nMode == MODE_PAUSED)
    {
        return std::string();
    }
    std::string str;
    if (m_marks.Has(n, CBoardMarks::kWrongDigit))
    {
        str += Tr("Board", ", marked wrong");
    }
    if (m_marks.Has(n, CBoardMarks::kStruckBelongs))
    {
        str += Tr("Board", ", a struck candidate belongs here");
    }
    if (m_marks.Has(n, CBoardMarks::kHintStep))
    {
        str += Tr("Board", ", in the hint");
    }
    if (!CellAt(n).HasDigit())
    {
        // An empty cell with no candidate says so already ("empty, no candidates").
        for (int u : {solve::RowUnit(solve::RowOf(n)), solve::ColumnUnit(solve::ColumnOf(n)),
                      solve::BoxUnit(solve::BoxOf(n))})
        {
            const unsigned nDigits = DeadEndDigits(u);
            if (nDigits != 0)
            {
                str += FormatText(Tr("Board", ", no place left for %1 in %2"),
                                  {DigitsSaid(nDigits), UnitSaid(u)});
            }
        }
    }
    if (IsHighlighted(n))
    {
        str += Tr("Board", ", highlighted");
    }
    return str;
}
