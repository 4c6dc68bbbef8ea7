// CBoardWnd's words for screen readers: each cell's name, the answers to the questions a blind
// player asks (a row, a column, a box, the mode and time, a digit's count) and the word that a
// key changed nothing (the moves, model/BoardMoves.cpp, say why). No punctuation that a reader
// would speak aloud, but the commas of a list.
#include "model/BoardWnd.h"
#include "platform/Text.h"
#include "solve/Units.h"

#include <algorithm>

namespace
{
std::string Number(int n)
{
    return std::to_string(n);
}

// "3 minutes 12 seconds", "1 minute 1 second", "0 seconds".
std::string DurationText(std::uint32_t nTime)
{
    const int s = static_cast<int>(nTime / 1000);
    const int nMinutes = s / 60;
    const int nSeconds = s % 60;
    // The counts in the plural forms of the user's language (French says "0 seconde").
    const std::string strSeconds =
        nSeconds == 1 ? Tr("Board", "1 second") : TrN("Board", "%n seconds", nullptr, nSeconds);
    if (nMinutes == 0)
    {
        return strSeconds;
    }
    const std::string strMinutes =
        nMinutes == 1 ? Tr("Board", "1 minute") : TrN("Board", "%n minutes", nullptr, nMinutes);
    return FormatText(Tr("Board", "%1 %2"), {strMinutes, strSeconds});
}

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
    const int n = solve::CellAt(x, y);
    const CCell& cell = CellAt(n);
    const std::string strPlace =
        FormatText(Tr("Board", "Row %1, column %2"), {Number(y + 1), Number(x + 1)});
    // Paused hides the whole board, as the stars do on screen.
    if (m_nMode == MODE_PAUSED)
    {
        return FormatText(Tr("Board", "%1, hidden"), {strPlace});
    }
    // The player's colours follow what the cell holds, as the screen shows them.
    const std::string strColour =
        m_colours.cells[n] == COLOUR_NONE
            ? std::string()
            : FormatText(Tr("Board", ", coloured %1"), {ColourName(m_colours.cells[n])});
    if (cell.HasDigit())
    {
        return FormatText(cell.m_bGiven ? Tr("Board", "%1, %2, given") : Tr("Board", "%1, %2"),
                          {strPlace, Number(cell.GetDigit())}) +
               strColour;
    }
    // Only play shows candidates; setup shows them just under the pointer, so none are named.
    if (m_nMode != MODE_PLAY)
    {
        return FormatText(Tr("Board", "%1, empty"), {strPlace}) + strColour;
    }
    std::string strCandidates;
    std::string strCandidateColours;
    for (int i = 0; i < 9; ++i)
    {
        if (cell.GetCandidate(i))
        {
            strCandidates += (strCandidates.empty() ? "" : " ") + Number(i + 1);
            if (m_colours.candidates[n][i] != COLOUR_NONE)
            {
                strCandidateColours +=
                    FormatText(Tr("Board", ", %1 coloured %2"),
                               {Number(i + 1), ColourName(m_colours.candidates[n][i])});
            }
        }
    }
    if (strCandidates.empty())
    {
        return FormatText(Tr("Board", "%1, empty, no candidates"), {strPlace}) + strColour;
    }
    return FormatText(Tr("Board", "%1, empty, candidates %2"), {strPlace, strCandidates}) +
           strColour + strCandidateColours;
}

std::string CBoardWnd::DescribeUnit(EUnit eUnit) const
{
    if (m_nMode == MODE_PAUSED)
    {
        return Tr("Board", "Hidden while paused");
    }
    const int n = CellOf(m_nPointerBox, m_nPointerCell);
    int u = 0;
    std::string strHead;
    switch (eUnit)
    {
    case EUnit::Row:
        u = solve::RowUnit(solve::RowOf(n));
        strHead = FormatText(Tr("Board", "Row %1"), {Number(solve::RowOf(n) + 1)});
        break;
    case EUnit::Column:
        u = solve::ColumnUnit(solve::ColumnOf(n));
        strHead = FormatText(Tr("Board", "Column %1"), {Number(solve::ColumnOf(n) + 1)});
        break;
    case EUnit::Box:
        u = solve::BoxUnit(solve::BoxOf(n));
        strHead = FormatText(Tr("Board", "Box %1"), {Number(solve::BoxOf(n) + 1)});
        break;
    }
    std::string strCells;
    for (const int m : solve::kUnits[u])
    {
        const int d = CellAt(m).GetDigit();
        strCells += (strCells.empty() ? "" : ", ") + (d != 0 ? Number(d) : Tr("Board", "empty"));
    }
    return FormatText(Tr("Board", "%1: %2"), {strHead, strCells});
}

std::string CBoardWnd::DescribeModeAndTime() const
{
    switch (m_nMode)
    {
    case MODE_SETUP:
        return Tr("Board", "Setup");
    case MODE_PLAY:
        return FormatText(Tr("Board", "Playing, %1"), {DurationText(m_nTime)});
    case MODE_PAUSED:
        return FormatText(Tr("Board", "Paused, %1"), {DurationText(m_nTime)});
    case MODE_COMPLETE:
        return FormatText(Tr("Board", "Complete, %1"), {DurationText(m_nTime)});
    default:
        return Tr("Board", "No mode");
    }
}

std::string CBoardWnd::DescribeDigitCount(int i) const
{
    if (m_nMode == MODE_PAUSED)
    {
        return Tr("Board", "Hidden while paused");
    }
    int nCount = 0;
    for (int n = 0; n < solve::kCellCount; ++n)
    {
        nCount += CellAt(n).GetDigit() == i + 1 ? 1 : 0;
    }
    const std::string strDigit = Number(i + 1);
    if (nCount == 0)
    {
        return FormatText(Tr("Board", "%1 is not placed yet"), {strDigit});
    }
    if (nCount == 1)
    {
        return FormatText(Tr("Board", "%1 is placed once"), {strDigit});
    }
    return FormatText(TrN("Board", "%1 is placed %n times", nullptr, nCount), {strDigit});
}

std::string CBoardWnd::DescribeModeWord(int nMode)
{
    switch (nMode)
    {
    case MODE_SETUP:
        return Tr("Board", "Setup");
    case MODE_PLAY:
        return Tr("Board", "Playing");
    case MODE_PAUSED:
        return Tr("Board", "Paused");
    case MODE_COMPLETE:
        return Tr("Board", "Complete");
    default:
        return std::string();
    }
}

void CBoardWnd::Refuse(const std::string& strWhy)
{
    Say(FormatText(Tr("Board", "Unchanged, %1"), {strWhy}));
}

void CBoardWnd::Say(const std::string& strText)
{
    m_strSaid = strText;
    Notify(WM_BOARDSAYS);
}

std::string CBoardWnd::TakeSaid()
{
    std::string strText;
    strText.swap(m_strSaid);
    return strText;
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
    // The candidates of the hint's chain in this cell, as the rings round them show.
    unsigned nChain = 0;
    for (const solve::CNode& node : m_marks.m_chainNodes)
    {
        if (std::find(node.m_cells.begin(), node.m_cells.end(), n) != node.m_cells.end())
        {
            nChain |= 1u << (node.m_nDigit - 1);
        }
    }
    if (nChain != 0)
    {
        str += FormatText(Tr("Board", ", %1 in the chain"), {DigitsSaid(nChain)});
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
