// The forum's pencil-mark grid read as a position: each cell a group of digits, its candidates,
// or a single digit for a filled cell; blanks and the frame characters between them.
#include "platform/Text.h"
#include "storage/PositionTextParts.h"

namespace position_text
{
namespace
{
bool IsDigit(char ch)
{
    return ch >= '1' && ch <= '9';
}

// Between the cells of a grid: blanks and whatever players draw its lines with.
bool IsFrame(char ch)
{
    return IsBlank(ch) || ch == '|' || ch == '-' || ch == '.' || ch == ':' || ch == '+' ||
           ch == '\'' || ch == '*';
}

// What bounds a cell that shows no candidate, a lone '.': a blank, a bar or the line's end.
bool BoundsLoneDot(const std::string& strText, const CLine& line, std::size_t k)
{
    return k < line.nStart || k >= line.nEnd || IsBlank(strText[k]) || strText[k] == '|';
}

struct CToken
{
    std::size_t nStart;
    std::size_t nEnd; // a lone '.' is one character long
    int nLine;
    int nColumn;
};
} // namespace

bool LooksLikePencilMarks(const std::string& strText, const std::vector<CLine>& lines)
{
    bool bCandidates = false;
    for (const CLine& line : lines)
    {
        std::size_t nRun = 0;
        for (std::size_t k = line.nStart; k < line.nEnd; ++k)
        {
            const char ch = strText[k];
            if (ch == '0')
            {
                return false; // an empty cell of a puzzle
            }
            if (IsDigit(ch))
            {
                // A dot beside a digit is an empty cell of a puzzle, never a frame.
                if ((k > line.nStart && strText[k - 1] == '.') ||
                    (k + 1 < line.nEnd && strText[k + 1] == '.'))
                {
                    return false;
                }
                if (++nRun > 9)
                {
                    return false; // a row of a puzzle, or a puzzle on one line
                }
                bCandidates = bCandidates || nRun >= 2;
            }
            else
            {
                nRun = 0;
            }
        }
    }
    return bCandidates;
}

CRead ReadPencilMarks(const std::string& strText, const std::vector<CLine>& lines)
{
    std::vector<CToken> tokens;
    std::vector<std::pair<int, int>> rows; // line, cells on it
    for (const CLine& line : lines)
    {
        std::vector<CToken> lineTokens;
        bool bDigits = false;
        for (std::size_t k = line.nStart; k < line.nEnd;)
        {
            const char ch = strText[k];
            const int nColumn = static_cast<int>(k - line.nStart) + 1;
            if (IsDigit(ch))
            {
                std::size_t nEnd = k;
                while (nEnd < line.nEnd && IsDigit(strText[nEnd]))
                {
                    ++nEnd;
                }
                lineTokens.push_back({k, nEnd, line.nNumber, nColumn});
                bDigits = true;
                k = nEnd;
                continue;
            }
            if (ch == '.' && BoundsLoneDot(strText, line, k - 1) &&
                BoundsLoneDot(strText, line, k + 1))
            {
                lineTokens.push_back({k, k + 1, line.nNumber, nColumn});
            }
            else if (!IsFrame(ch))
            {
                return CRead::Refused(PUZZLE_TEXT_NO_PUZZLE,
                                      DescribeStrayCharacter(strText, k, line.nNumber, nColumn));
            }
            ++k;
        }
        // A line of dots and frame alone is a frame: its lone dots are corners.
        if (!bDigits)
        {
            continue;
        }
        rows.emplace_back(line.nNumber, static_cast<int>(lineTokens.size()));
        tokens.insert(tokens.end(), lineTokens.begin(), lineTokens.end());
    }

    if (tokens.size() != 81)
    {
        const int nCount = static_cast<int>(tokens.size());
        if (rows.size() > 1)
        {
            for (std::size_t r = 0; r < rows.size(); ++r)
            {
                if (rows[r].second != 9)
                {
                    return CRead::Refused(PUZZLE_TEXT_NO_PUZZLE,
                                          RowLineCount(rows[r].first, rows[r].second));
                }
                if (r == 9)
                {
                    return CRead::Refused(
                        PUZZLE_TEXT_NO_PUZZLE,
                        FormatText(Tr("PuzzleText", "line %1 holds a tenth row of cells, a grid "
                                                    "has nine"),
                                   {std::to_string(rows[r].first)}));
                }
            }
            const int nRows = static_cast<int>(rows.size());
            return CRead::Refused(
                PUZZLE_TEXT_NO_PUZZLE,
                FormatText(TrN("PuzzleText",
                               "the grid ends at line %1 after %n rows of cells, it has nine",
                               nullptr, nRows),
                           {std::to_string(rows.back().first)}));
        }
        const CToken& last = tokens.back();
        return CRead::Refused(
            PUZZLE_TEXT_NO_PUZZLE,
            FormatText(TrN("PuzzleText",
                           "it has %n cells, a grid has 81; the last is at line %1, column %2",
                           nullptr, nCount),
                       {std::to_string(last.nLine), std::to_string(last.nColumn)}));
    }

    CRead read;
    read.eForm = EPositionForm::PencilMarks;
    read.position.m_bInPlay = true;
    for (std::size_t n = 0; n < 81; ++n)
    {
        const CToken& token = tokens[n];
        std::uint16_t mask = 0;
        for (std::size_t k = token.nStart; k < token.nEnd; ++k)
        {
            const char ch = strText[k];
            if (ch == '.')
            {
                break;
            }
            const auto bit = static_cast<std::uint16_t>(1u << (ch - '1'));
            if ((mask & bit) != 0)
            {
                return CRead::Refused(
                    PUZZLE_TEXT_NO_PUZZLE,
                    FormatText(Tr("PuzzleText", "the candidates %1 of %2 at line %3, column %4 "
                                                "hold the %5 twice"),
                               {strText.substr(token.nStart, token.nEnd - token.nStart),
                                CellName(static_cast<int>(n)), std::to_string(token.nLine),
                                std::to_string(token.nColumn), std::string(1, ch)}));
            }
            mask = static_cast<std::uint16_t>(mask | bit);
        }
        read.lines[n] = token.nLine;
        SetCell(read.position, static_cast<int>(n), mask);
    }
    return read;
}
} // namespace position_text
