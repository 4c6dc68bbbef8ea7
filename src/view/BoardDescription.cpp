// CBoardWnd's words for screen readers: each cell's name, the answers to the questions a blind
// player asks (a row, a column, a box, the mode and time, a digit's count) and the word that a
// key changed nothing (the moves, model/BoardMoves.cpp, say why). No punctuation that a reader
// would speak aloud (no colon, no bracket, no quote), but commas and full stops.
#include "model/BoardWnd.h"
#include "platform/Text.h"
#include "solve/Units.h"

#include <algorithm>

namespace
{
// Puts the board's state into translated phrases for speech. DescribeCell joins a cell's place and
// contents with its marks, while the other descriptions answer for the pointer's row, column or
// box, the mode and time, or one digit. Spoken messages go through Say, which keeps the text in
// m_strSaid and sends a notification; TakeSaid then hands the text over and empties the member.
// While the board is paused, the descriptions of cells, units and digit counts give away none of
// its contents.
std::string Number(int n)
{
    return std::to_string(n);
}

// "5", "5 and 7", "1, 5 and 7" for the digits of a mask (bit i: the digit i + 1).
std::string DigitsSaid(unsigned nDigits)
{
    std::string str;
    // Counts down the digits still to come, so that the last one is joined with "and". The mask
    // must have no bits above bit 8: the loop never reaches them, and the count would not fall to
    // 0.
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
            // The text so far becomes the first part of the next phrase. Mask 0x51 (digits 1, 5
            // and 7) grows from "1" to "1, 5" to "1, 5 and 7".
            str = FormatText(nLeft == 0 ? Tr("Board", "%1 and %2") : Tr("Board", "%1, %2"),
                             {str, strDigit});
        }
    }
    return str;
}

// "1 4 7" for the candidates a cell shows: a list read quickly, one digit after the other.
std::string CandidatesSaid(const CCell& cell)
{
    std::string str;
    for (int i = 0; i < 9; ++i)
    {
        if (cell.GetCandidate(i))
        {
            str += (str.empty() ? "" : " ") + Number(i + 1);
        }
    }
    return str;
}

// "row 4", "column 2", "box 5" for unit u of solve/Units.h.
std::string UnitSaid(int u)
{
    // The remainder gives the number within the kind and the quotient the kind: unit 13 is column
    // 5, since 13 / 9 is 1 and 13 % 9 + 1 is 5.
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
    const CCellWords words = DescribeCellWords(x, y);
    return words.strHead + DescribeMarks(solve::CellAt(x, y)) + words.strTail;
}

std::string CBoardWnd::DescribeContents(int x, int y) const
{
    const CCellWords words = DescribeCellWords(x, y);
    return words.strHead + words.strTail;
}

CBoardWnd::CCellWords CBoardWnd::DescribeCellWords(int x, int y) const
{
    const int n = solve::CellAt(x, y);
    const CCell& cell = CellAt(n);
    const std::string strPlace =
        FormatText(Tr("Board", "Row %1, column %2"), {Number(y + 1), Number(x + 1)});
    // Paused hides the whole board, as the stars do on screen.
    if (m_nMode == MODE_PAUSED)
    {
        return {FormatText(Tr("Board", "%1, hidden"), {strPlace}), std::string()};
    }
    // The player's colours follow what the cell holds, as the screen shows them.
    const std::string strColour =
        m_colours.cells[n] == COLOUR_NONE
            ? std::string()
            : FormatText(Tr("Board", ", coloured %1"), {ColourName(m_colours.cells[n])});
    if (cell.HasDigit())
    {
        return {FormatText(cell.m_bGiven ? Tr("Board", "%1, %2, given") : Tr("Board", "%1, %2"),
                           {strPlace, Number(cell.GetDigit())}),
                strColour};
    }
    const std::string strHead = FormatText(Tr("Board", "%1, empty"), {strPlace});
    const std::string strCandidates = CandidatesSaid(cell);
    switch (m_nMode)
    {
    case MODE_PLAY:
    {
        std::string strCandidateColours;
        for (int i = 0; i < 9; ++i)
        {
            if (cell.GetCandidate(i) && m_colours.candidates[n][i] != COLOUR_NONE)
            {
                strCandidateColours +=
                    FormatText(Tr("Board", ", %1 coloured %2"),
                               {Number(i + 1), ColourName(m_colours.candidates[n][i])});
            }
        }
        return {strHead, (strCandidates.empty()
                              ? Tr("Board", ", no candidates")
                              : FormatText(Tr("Board", ", candidates %1"), {strCandidates})) +
                             strColour + strCandidateColours};
    }
    case MODE_SETUP:
        // The digits a given may still be there, which the eye sees under the pointer.
        return {strHead,
                (strCandidates.empty() ? Tr("Board", ", allows no digit")
                                       : FormatText(Tr("Board", ", allows %1"), {strCandidates})) +
                    strColour};
    default:
        return {strHead, strColour};
    }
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
    // Each cell as the eye tells it apart: a given from a placed digit, a digit Check marked.
    std::string strCells;
    for (const int m : solve::kUnits[u])
    {
        const CCell& cell = CellAt(m);
        std::string strCell = Tr("Board", "empty");
        if (cell.HasDigit() && cell.m_bGiven)
        {
            strCell = FormatText(Tr("Board", "%1 given"), {Number(cell.GetDigit())});
        }
        else if (cell.HasDigit() && m_marks.Has(m, CBoardMarks::kWrongDigit))
        {
            strCell = FormatText(Tr("Board", "%1 marked wrong"), {Number(cell.GetDigit())});
        }
        else if (cell.HasDigit())
        {
            strCell = Number(cell.GetDigit());
        }
        strCells += (strCells.empty() ? "" : ", ") + strCell;
    }
    return FormatText(Tr("Board", "%1. %2"), {strHead, strCells});
}

std::string CBoardWnd::DescribeModeAndTime() const
{
    switch (m_nMode)
    {
    case MODE_SETUP:
        return Tr("Board", "Setup");
    case MODE_PLAY:
        return FormatText(Tr("Board", "Playing, %1"), {DurationSaid(m_nTime)});
    case MODE_PAUSED:
        return FormatText(Tr("Board", "Paused, %1"), {DurationSaid(m_nTime)});
    case MODE_COMPLETE:
        return FormatText(Tr("Board", "Complete, %1"), {DurationSaid(m_nTime)});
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
    // Counts givens and the player's own digits alike; i is the digit minus one.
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
    // TrN fills in %n and picks the plural form, leaving %1 for FormatText to replace with the
    // digit.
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
    // An unknown mode gives an empty text here, where DescribeModeAndTime says "No mode".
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
    // Stored before the notification, so that a receiver calling TakeSaid in answer finds the new
    // text. A text not yet taken is replaced, not queued.
    m_strSaid = strText;
    Notify(WM_BOARDSAYS);
}

std::string CBoardWnd::TakeSaid()
{
    std::string strText;
    // The swap leaves the member empty, so each text is handed out once and a second call returns
    // nothing.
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
        const unsigned nDigits = m_marks.m_belonging[n];
        if (nDigits == 0)
        {
            str += Tr("Board", ", a struck candidate belongs here");
        }
        else
        {
            // Check finds one: the cell's solution digit.
            str += FormatText(Tr("Board", ", the struck %1 belongs here"), {DigitsSaid(nDigits)});
        }
    }
    // The place the first rungs tint, and the cells of the step with the candidates it frames.
    if (m_marks.Has(n, CBoardMarks::kHintPlace))
    {
        str += Tr("Board", ", where the hint looks");
    }
    if (m_marks.Has(n, CBoardMarks::kHintStep))
    {
        const unsigned nDigits = m_marks.m_candidates[n];
        str += nDigits == 0
                   ? Tr("Board", ", in the hint")
                   : FormatText(Tr("Board", ", in the hint for %1"), {DigitsSaid(nDigits)});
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
