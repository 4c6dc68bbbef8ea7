// Reading a puzzle or a position from the text forms players trade, and writing the pencil-mark
// grid and the .sdk file.
#include "storage/PositionText.h"

#include "model/BoardWnd.h"
#include "platform/Text.h"
#include "solve/Units.h"
#include "storage/PositionTextParts.h"

#include <algorithm>
#include <cstdio>

using position_text::CLine;
using position_text::CRead;

namespace
{
// Both '0' and '.' stand for an empty cell. Each character is one cell, so "12" is two cells here,
// while ReadPencilMarks takes it as one cell with two candidates.
bool IsCellChar(char ch)
{
    return (ch >= '0' && ch <= '9') || ch == '.';
}

// Left out between the cells of the one-line and grid forms: blanks and the lines of the grids
// people draw round them.
bool IsLeftOut(char ch)
{
    // A '.' is not in this list because it is a cell. Nor is '=', so an '=' passes only on a line
    // that IsFrameLine drops and is refused as a stray character elsewhere.
    return position_text::IsBlank(ch) || ch == '|' || ch == '-' || ch == '+' || ch == '*' ||
           ch == ':' || ch == '\'';
}

// A line of a frame alone (".-----+-----.", "|---+---|", "======"): frame characters and at
// least one dash or equals sign, no cell. Its dots are corners, not empty cells.
bool IsFrameLine(const std::string& strText, const CLine& line)
{
    // The dash or equals sign decides: "........." has none and stays a row of nine empty cells,
    // while ".---.---." is dropped whole, so its dots never reach the cell count.
    bool bRule = false;
    for (std::size_t k = line.nStart; k < line.nEnd; ++k)
    {
        const char ch = strText[k];
        if (ch == '-' || ch == '=')
        {
            bRule = true;
        }
        else if (!position_text::IsBlank(ch) && ch != '|' && ch != '+' && ch != '*' && ch != ':' &&
                 ch != '\'' && ch != '.')
        {
            return false;
        }
    }
    return bRule;
}

// One cell of the stream with its place in the text, kept so that a refusal can point at the exact
// line and column. Columns count from 1, in bytes.
struct CStreamCell
{
    char ch;
    int nLine;
    int nColumn;
};

// "it has 80 cells, a puzzle has 81; cell 80, the last, is at line 9, column 17", the form
// being the one whose count lies nearest.
std::string WrongCount(const std::vector<CStreamCell>& cells)
{
    // The caller has already dealt with exactly 81, 162 and 729 cells, so the count here is either
    // below nWanted or above it, never equal. The cut-offs at 120 and 400 choose the form: 100
    // cells are measured against 81, 161 against 162 and 728 against 729.
    const int nCount = static_cast<int>(cells.size());
    int nWanted = 81;
    std::string strCount;
    if (nCount >= 400)
    {
        nWanted = 729;
        strCount =
            TrN("PuzzleText", "it has %n cells, a grid of candidates has 729", nullptr, nCount);
    }
    else if (nCount >= 120)
    {
        nWanted = 162;
        strCount = TrN("PuzzleText", "it has %n cells, a puzzle and its position have 162", nullptr,
                       nCount);
    }
    else if (nCount == 0)
    {
        // Returns at once, because with no cells there is no last cell for the code below to name.
        return Tr("PuzzleText", "it has no cells, a puzzle has 81");
    }
    else if (nCount == 1)
    {
        strCount = Tr("PuzzleText", "it has 1 cell, a puzzle has 81");
    }
    else
    {
        strCount = TrN("PuzzleText", "it has %n cells, a puzzle has 81", nullptr, nCount);
    }
    if (nCount < nWanted)
    {
        const CStreamCell& last = cells.back();
        return FormatText(Tr("PuzzleText", "%1; cell %2, the last, is at line %3, column %4"),
                          {strCount, std::to_string(nCount), std::to_string(last.nLine),
                           std::to_string(last.nColumn)});
    }
    // Indexes count from 0, so cells[nWanted] is the first cell beyond the form: with 83 cells,
    // cells[81] is the 82nd, and the message calls it cell 82.
    const CStreamCell& extra = cells[static_cast<std::size_t>(nWanted)];
    return FormatText(Tr("PuzzleText", "%1; cell %2, one too many, is at line %3, column %4"),
                      {strCount, std::to_string(nWanted + 1), std::to_string(extra.nLine),
                       std::to_string(extra.nColumn)});
}

// A grid of nine rows of cells where one row is long or short names that row's line.
bool ShortOrLongRow(const std::vector<CStreamCell>& cells, std::string* pReason)
{
    // Cells arrive in reading order, so a change of line number starts a new row. Lines without
    // cells add no row, which keeps frames and comments from being counted.
    std::vector<std::pair<int, int>> rows; // line, cells on it
    for (const CStreamCell& cell : cells)
    {
        if (rows.empty() || rows.back().first != cell.nLine)
        {
            rows.emplace_back(cell.nLine, 0);
        }
        ++rows.back().second;
    }
    // With any other number of rows no single row can be blamed, and WrongCount gives the reason
    // instead. This also covers a puzzle written on one line, which is one row.
    if (rows.size() != 9)
    {
        return false;
    }
    // The first row that is off is the one named: rows of 9, 8 and seven more of 9 make 80 cells,
    // and the second row's line is reported with its 8.
    for (const auto& [nLine, nCells] : rows)
    {
        if (nCells != 9)
        {
            *pReason = position_text::RowLineCount(nLine, nCells);
            return true;
        }
    }
    return false;
}

// The one-line and grid forms and the 162- and 729-character forms.
CRead ReadCellStream(const std::string& strText, const std::vector<CLine>& lines)
{
    // All lines are gathered into one stream first, and only its length decides the form: 81, 162
    // or 729 cells. Line breaks therefore carry no meaning for a text that is accepted; they
    // matter only for the reasons given on refusal.
    std::vector<CStreamCell> cells;
    for (const CLine& line : lines)
    {
        if (IsFrameLine(strText, line))
        {
            continue;
        }
        for (std::size_t k = line.nStart; k < line.nEnd; ++k)
        {
            const char ch = strText[k];
            const int nColumn = static_cast<int>(k - line.nStart) + 1;
            if (IsCellChar(ch))
            {
                cells.push_back({ch, line.nNumber, nColumn});
            }
            else if (!IsLeftOut(ch))
            {
                return CRead::Refused(PUZZLE_TEXT_NO_PUZZLE,
                                      DescribeStrayCharacter(strText, k, line.nNumber, nColumn));
            }
        }
    }
    CRead read;
    // Turns both marks of an empty cell, '0' and '.', into 0.
    auto digitOf = [](char ch) { return ch >= '1' && ch <= '9' ? ch - '0' : 0; };
    if (cells.size() == 81)
    {
        read.eForm = EPositionForm::Givens;
        for (std::size_t n = 0; n < 81; ++n)
        {
            read.position.m_digits[n] = digitOf(cells[n].ch);
            read.position.m_givens[n] = read.position.m_digits[n] != 0;
            read.lines[n] = cells[n].nLine;
        }
        return read;
    }
    if (cells.size() == 162)
    {
        read.eForm = EPositionForm::Position162;
        // The first 81 cells are the givens and the next 81 the position, so cell n is compared
        // with cell 81 + n. A given has to appear again with the same digit; a digit found only in
        // the second half is one the player placed.
        for (std::size_t n = 0; n < 81; ++n)
        {
            const int nGiven = digitOf(cells[n].ch);
            const int nDigit = digitOf(cells[81 + n].ch);
            // The line of the second half is kept, since the digits come from there and Complete
            // names these lines when two of them clash.
            read.lines[n] = cells[81 + n].nLine;
            if (nGiven != 0 && nGiven != nDigit)
            {
                const std::string strWhere = position_text::CellName(static_cast<int>(n));
                const std::string strText2 =
                    nDigit == 0
                        ? FormatText(Tr("PuzzleText", "the given %1 at %2 is missing from the "
                                                      "position (line %3, column %4)"),
                                     {std::to_string(nGiven), strWhere,
                                      std::to_string(cells[81 + n].nLine),
                                      std::to_string(cells[81 + n].nColumn)})
                        : FormatText(Tr("PuzzleText", "the given %1 at %2 is a %3 in the "
                                                      "position (line %4, column %5)"),
                                     {std::to_string(nGiven), strWhere, std::to_string(nDigit),
                                      std::to_string(cells[81 + n].nLine),
                                      std::to_string(cells[81 + n].nColumn)});
                return CRead::Refused(PUZZLE_TEXT_BREAKS_RULES, strText2);
            }
            read.position.m_digits[n] = nDigit;
            read.position.m_givens[n] = nGiven != 0;
            // One placed digit is enough to make this a position in play. If both halves hold the
            // same digits it stays a puzzle not yet started.
            read.position.m_bInPlay = read.position.m_bInPlay || (nDigit != 0 && nGiven == 0);
        }
        // The form carries no candidates, so Complete works them out from the digits.
        read.bRuleCandidates = true;
        return read;
    }
    if (cells.size() == 729)
    {
        read.eForm = EPositionForm::Candidates729;
        read.position.m_bInPlay = true;
        for (std::size_t n = 0; n < 81; ++n)
        {
            std::uint16_t mask = 0;
            for (std::size_t k = 0; k < 9; ++k)
            {
                // Each cell takes nine characters, and place k may hold only the digit k + 1 or an
                // empty mark. The group "1.3......" sets bits 0 and 2, a mask of 5; "3........" is
                // refused, because the 3 stands in the place of the 1.
                const CStreamCell& cell = cells[9 * n + k];
                if (cell.ch == static_cast<char>('1' + k))
                {
                    mask = static_cast<std::uint16_t>(mask | (1u << k));
                }
                else if (cell.ch != '.' && cell.ch != '0')
                {
                    return CRead::Refused(
                        PUZZLE_TEXT_NO_PUZZLE,
                        FormatText(Tr("PuzzleText", "the %1 at line %2, column %3 stands where "
                                                    "the candidate %4 of %5 or a '.' belongs"),
                                   {std::string(1, cell.ch), std::to_string(cell.nLine),
                                    std::to_string(cell.nColumn), std::to_string(k + 1),
                                    position_text::CellName(static_cast<int>(n))}));
                }
            }
            read.lines[n] = cells[9 * n].nLine;
            // A group with a single candidate becomes a filled cell here, so the digits are known
            // before Complete checks the candidates against them.
            position_text::SetCell(read.position, static_cast<int>(n), mask);
        }
        return read;
    }
    // A row of the wrong length is the more precise reason, so it is tried before the plain count.
    std::string strReason;
    if (!ShortOrLongRow(cells, &strReason))
    {
        strReason = WrongCount(cells);
    }
    return CRead::Refused(PUZZLE_TEXT_NO_PUZZLE, strReason);
}

// Whether a one-line text is one of HoDoKu's: a ':' anywhere, or a '+' right before a digit.
bool IsHoDoKu(const std::string& strText, const CLine& line)
{
    // Asked only of a text with one line left. A grid over several lines may use ':' and '+' in
    // its frame, where they say nothing about the form.
    for (std::size_t k = line.nStart; k < line.nEnd; ++k)
    {
        const char ch = strText[k];
        if (ch == ':')
        {
            return true;
        }
        if (ch == '+' && k + 1 < line.nEnd && strText[k + 1] >= '1' && strText[k + 1] <= '9')
        {
            return true;
        }
    }
    return false;
}

// HoDoKu's position string <cells>[:<struck>[:...]] or library line
// :<code>:<candidates>:<cells>:<struck>:...
CRead ReadHoDoKu(const std::string& strText, const CLine& line)
{
    // The fields, with where each starts in the text.
    std::vector<std::pair<std::size_t, std::size_t>> fields; // start, end
    // The blanks at both ends are cut first, so that an indented library line still begins with
    // its ':' and gives an empty first field.
    std::size_t nFrom = line.nStart;
    while (nFrom < line.nEnd && position_text::IsBlank(strText[nFrom]))
    {
        ++nFrom;
    }
    std::size_t nTo = line.nEnd;
    while (nTo > nFrom && position_text::IsBlank(strText[nTo - 1]))
    {
        --nTo;
    }
    // The end of the text closes a field just as a ':' does, so the loop runs one step past the
    // last character and the last field is added even when it is empty. The test for the end comes
    // before strText[k] is read.
    for (std::size_t k = nFrom;; ++k)
    {
        if (k == nTo || strText[k] == ':')
        {
            fields.emplace_back(nFrom, k);
            nFrom = k + 1;
        }
        if (k == nTo)
        {
            break;
        }
    }
    // A leading ':' leaves the first field empty, which marks the library line. Its fields are
    // then 0 empty, 1 code, 2 candidates, 3 cells and 4 struck; in the position string the cells
    // are field 0 and the struck candidates field 1.
    const bool bLibrary = fields.front().first == fields.front().second;
    const std::size_t nCellsField = bLibrary ? 3 : 0;
    auto column = [&](std::size_t k) { return static_cast<int>(k - line.nStart) + 1; };
    if (fields.size() <= nCellsField)
    {
        return CRead::Refused(
            PUZZLE_TEXT_NO_PUZZLE,
            FormatText(Tr("PuzzleText", "the line %1 has %2 fields of HoDoKu's library form, "
                                        "which has its cells in the fourth"),
                       {std::to_string(line.nNumber), std::to_string(fields.size())}));
    }

    CRead read;
    read.eForm = EPositionForm::HoDoKu;
    read.bRuleCandidates = true;
    read.lines.fill(line.nNumber);
    int nCells = 0;
    bool bPlaced = false;
    const auto [nCellsStart, nCellsEnd] = fields[nCellsField];
    for (std::size_t k = nCellsStart; k < nCellsEnd; ++k)
    {
        const char ch = strText[k];
        if (ch == '+')
        {
            // A '+' has to be followed by a digit within the cells field. This refuses "+." and
            // "++", and lets the digit's own step look back one character to learn that it was
            // placed.
            if (k + 1 >= nCellsEnd || strText[k + 1] < '1' || strText[k + 1] > '9')
            {
                return CRead::Refused(
                    PUZZLE_TEXT_NO_PUZZLE,
                    FormatText(Tr("PuzzleText", "the '+' at line %1, column %2 stands before no "
                                                "digit"),
                               {std::to_string(line.nNumber), std::to_string(column(k))}));
            }
            bPlaced = true;
            continue;
        }
        if (!IsCellChar(ch))
        {
            return CRead::Refused(PUZZLE_TEXT_NO_PUZZLE,
                                  DescribeStrayCharacter(strText, k, line.nNumber, column(k)));
        }
        // Cells past the 81st are counted but not stored: the arrays end there, and the full count
        // is needed for the message below.
        if (nCells < 81)
        {
            const int d = ch >= '1' && ch <= '9' ? ch - '0' : 0;
            read.position.m_digits[static_cast<std::size_t>(nCells)] = d;
            // A digit is a given unless a '+' stands right before it: in "4+7" the 4 is a given
            // and the 7 is placed. At the first character of the field there is nothing of the
            // field to look back at.
            read.position.m_givens[static_cast<std::size_t>(nCells)] =
                d != 0 && (k == nCellsStart || strText[k - 1] != '+');
        }
        ++nCells;
    }
    if (nCells != 81)
    {
        const std::string strCount =
            nCells == 1 ? Tr("PuzzleText", "it has 1 cell, a puzzle has 81")
                        : TrN("PuzzleText", "it has %n cells, a puzzle has 81", nullptr, nCells);
        return CRead::Refused(
            PUZZLE_TEXT_NO_PUZZLE,
            FormatText(Tr("PuzzleText", "%1 (line %2, columns %3 to %4)"),
                       {strCount, std::to_string(line.nNumber), std::to_string(column(nCellsStart)),
                        std::to_string(column(std::max(nCellsStart + 1, nCellsEnd)) - 1)}));
    }
    read.position.m_bInPlay = bPlaced;
    if (fields.size() > nCellsField + 1)
    {
        const auto [nStart, nEnd] = fields[nCellsField + 1];
        std::size_t k = nStart;
        while (k < nEnd)
        {
            if (position_text::IsBlank(strText[k]))
            {
                ++k;
                continue;
            }
            std::size_t nWordEnd = k;
            while (nWordEnd < nEnd && !position_text::IsBlank(strText[nWordEnd]))
            {
                ++nWordEnd;
            }
            const std::string strWord = strText.substr(k, nWordEnd - k);
            const bool bTriple =
                strWord.size() == 3 && std::all_of(strWord.begin(), strWord.end(),
                                                   [](char ch) { return ch >= '1' && ch <= '9'; });
            if (!bTriple)
            {
                return CRead::Refused(
                    PUZZLE_TEXT_NO_PUZZLE,
                    FormatText(Tr("PuzzleText", "\"%1\" at line %2, column %3 is no struck "
                                                "candidate, which is a digit, a row and a "
                                                "column, as 523"),
                               {strWord, std::to_string(line.nNumber), std::to_string(column(k))}));
            }
            // The word is digit, row, column: "523" strikes the 5 from row 2, column 3, stored as
            // digit 5 and cell 9 * 1 + 2 = 11. The strikes are only collected here; Complete
            // applies them once it has worked out the candidates they are taken from.
            read.struck.push_back({strWord[0] - '0', 9 * (strWord[1] - '1') + (strWord[2] - '1')});
            // A struck candidate counts as progress, so a string without any '+' is still in play.
            // NewFromPosition would otherwise start it from the digits alone and lose the strikes.
            read.position.m_bInPlay = true;
            k = nWordEnd;
        }
    }
    return read;
}
} // namespace

bool CPosition::operator==(const CPosition& other) const
{
    // Masks are compared for filled cells too, so both sides must keep the same value there;
    // Complete sets it to 0.
    return m_digits == other.m_digits && m_givens == other.m_givens &&
           m_candidates == other.m_candidates && m_bInPlay == other.m_bInPlay;
}

CPositionText ParsePosition(const std::string& strText, int nFirstLine)
{
    // A no-break space is two bytes in UTF-8, and IsBlank looks at one. The text is replaced
    // before any line is split, so that all offsets refer to the same string; the second call
    // finds none left and goes on.
    if (strText.find("\xC2\xA0") != std::string::npos)
    {
        return ParsePosition(position_text::WithPlainSpaces(strText), nFirstLine);
    }
    // Lines are numbered before any are dropped, so the numbers in the reasons still match the
    // text as the user sees it, counted from nFirstLine.
    std::vector<CLine> lines = position_text::SplitLines(strText, nFirstLine);
    position_text::KeepPuzzleLines(strText, &lines);

    CRead read;
    // The order of the tests matters. HoDoKu's form is tried first for a single line, then pencil
    // marks, whose groups the cell stream would break up into separate cells. The cell stream
    // comes last and takes whatever is left, so it also gives the reason for text in no known
    // form.
    if (lines.empty())
    {
        read = CRead::Refused(PUZZLE_TEXT_NO_PUZZLE, Tr("PuzzleText", "the text is empty"));
    }
    else if (lines.size() == 1 && IsHoDoKu(strText, lines.front()))
    {
        read = ReadHoDoKu(strText, lines.front());
    }
    else if (position_text::LooksLikePencilMarks(strText, lines))
    {
        read = position_text::ReadPencilMarks(strText, lines);
    }
    else
    {
        read = ReadCellStream(strText, lines);
    }
    if (read.nResult == PUZZLE_TEXT_OK)
    {
        // Complete can turn an accepted read into a refusal, which is why the result is tested
        // again below before the position is handed out.
        position_text::Complete(&read);
    }

    CPositionText result;
    result.m_nResult = read.nResult;
    result.m_strReason = read.strReason;
    if (read.nResult == PUZZLE_TEXT_OK)
    {
        result.m_eForm = read.eForm;
        result.m_position = read.position;
    }
    return result;
}

CPosition PositionOf(const CBoardWnd& board)
{
    // The way back from the board. Candidates are copied for empty cells only: the board may hold
    // flags for a filled cell as well, as NewFromPosition sets them, but a position does not carry
    // those.
    CPosition position;
    position.m_bInPlay = board.GetMode() != MODE_SETUP;
    for (int n = 0; n < solve::kCellCount; ++n)
    {
        const CCell& cell = board.CellAt(n);
        const auto k = static_cast<std::size_t>(n);
        const bool bDigit = cell.m_nDigit >= 1 && cell.m_nDigit <= 9;
        position.m_digits[k] = bDigit ? cell.m_nDigit : 0;
        position.m_givens[k] = bDigit && cell.m_bGiven;
        if (!bDigit)
        {
            for (int i = 0; i < 9; ++i)
            {
                if (cell.m_bCandidate[i])
                {
                    position.m_candidates[k] =
                        static_cast<std::uint16_t>(position.m_candidates[k] | (1u << i));
                }
            }
        }
    }
    return position;
}

std::string FormatPencilMarks(const CPosition& position)
{
    // All cell texts are made before anything is written, because each column is as wide as its
    // widest cell and that is known only at the end.
    std::array<std::string, 81> texts;
    std::array<std::size_t, 9> widths{};
    for (std::size_t n = 0; n < 81; ++n)
    {
        std::string& str = texts[n];
        if (position.m_digits[n] != 0)
        {
            str = std::string(1, static_cast<char>('0' + position.m_digits[n]));
        }
        else
        {
            for (int i = 0; i < 9; ++i)
            {
                if ((position.m_candidates[n] & (1u << i)) != 0)
                {
                    str += static_cast<char>('1' + i);
                }
            }
            if (str.empty())
            {
                // The '.' keeps an empty cell without candidates visible; ReadPencilMarks needs a
                // mark for each of the 81 cells.
                str = ".";
            }
        }
        widths[n % 9] = std::max(widths[n % 9], str.size());
    }
    // Each box: a blank, its three cells two blanks apart, a blank.
    auto rule = [&](char chCorner, char chJoin, char chEnd)
    {
        std::string str(1, chCorner);
        for (std::size_t b = 0; b < 3; ++b)
        {
            const std::size_t nWidth =
                widths[3 * b] + widths[3 * b + 1] + widths[3 * b + 2] + 2 * 2 + 2;
            str += std::string(nWidth, '-');
            str += b < 2 ? chJoin : chEnd;
        }
        return str + "\n";
    };
    std::string str = rule('.', '.', '.');
    for (std::size_t y = 0; y < 9; ++y)
    {
        if (y == 3 || y == 6)
        {
            str += rule(':', '+', ':');
        }
        std::string strLine = "|";
        for (std::size_t x = 0; x < 9; ++x)
        {
            const std::string& strCell = texts[9 * y + x];
            strLine += x % 3 == 0 ? " " : "  ";
            strLine += strCell + std::string(widths[x] - strCell.size(), ' ');
            if (x % 3 == 2)
            {
                strLine += " |";
            }
        }
        str += strLine + "\n";
    }
    return str + rule('\'', '\'', '\'');
}

std::string FormatSdk(const CBoardWnd& board)
{
    std::string str;
    for (int y = 0; y < 9; ++y)
    {
        for (int x = 0; x < 9; ++x)
        {
            const CCell& cell = board.CellAt(solve::CellAt(x, y));
            // Only givens are written; a digit the player placed comes out as a '.', the same as
            // an empty cell.
            const bool bGiven = cell.m_bGiven && cell.m_nDigit >= 1 && cell.m_nDigit <= 9;
            str += bGiven ? static_cast<char>('0' + cell.m_nDigit) : '.';
        }
        str += "\r\n";
    }
    return str;
}

namespace position_text
{
CRead CRead::Refused(int nResult, std::string strReason)
{
    CRead read;
    read.nResult = nResult;
    read.strReason = std::move(strReason);
    return read;
}

bool IsBlank(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\f' || ch == '\v';
}

std::string WithPlainSpaces(std::string strText)
{
    // Two bytes become two blanks, so the text keeps its length and the offsets and columns stay
    // as they were. The search goes on after the replaced pair.
    for (std::size_t k = strText.find("\xC2\xA0"); k != std::string::npos;
         k = strText.find("\xC2\xA0", k + 2))
    {
        strText[k] = ' ';
        strText[k + 1] = ' ';
    }
    return strText;
}

std::vector<CLine> SplitLines(const std::string& strText, int nFirstLine)
{
    std::vector<CLine> lines;
    // Skips a UTF-8 byte order mark, which would otherwise be refused as a stray character. Column
    // 1 is then the first character after it.
    std::size_t nStart = strText.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    int nNumber = nFirstLine;
    for (std::size_t k = nStart;; ++k)
    {
        if (k == strText.size())
        {
            // Text after the last line end is a line of its own, but a text that ends in a line
            // end does not gain an empty one.
            if (k > nStart)
            {
                lines.push_back({nStart, k, nNumber});
            }
            break;
        }
        const char ch = strText[k];
        if (ch == '\r' || ch == '\n')
        {
            // Empty lines are kept for now, so that each takes its number. The range leaves out
            // the line end itself.
            lines.push_back({nStart, k, nNumber++});
            // "\r\n" is one line end; without this step the '\n' would close a second, empty line
            // and every later number would be too high. A '\r' or '\n' alone also ends a line.
            if (ch == '\r' && k + 1 < strText.size() && strText[k + 1] == '\n')
            {
                ++k;
            }
            nStart = k + 1;
        }
    }
    return lines;
}

void KeepPuzzleLines(const std::string& strText, std::vector<CLine>* pLines)
{
    auto firstChar = [&](const CLine& line)
    {
        std::size_t k = line.nStart;
        while (k < line.nEnd && IsBlank(strText[k]))
        {
            ++k;
        }
        return k;
    };
    auto isPuzzleHeader = [&](const CLine& line)
    {
        std::size_t k = firstChar(line);
        std::size_t nEnd = line.nEnd;
        while (nEnd > k && IsBlank(strText[nEnd - 1]))
        {
            --nEnd;
        }
        std::string str = strText.substr(k, nEnd - k);
        std::transform(str.begin(), str.end(), str.begin(),
                       [](char ch) { return ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch; });
        return str == "[puzzle]";
    };
    const auto itHeader = std::find_if(pLines->begin(), pLines->end(), isPuzzleHeader);
    std::vector<CLine> kept;
    // Without a [Puzzle] header the whole text counts as the puzzle. With one, nothing counts
    // until the header is reached.
    bool bInPuzzle = itHeader == pLines->end();
    for (auto it = pLines->begin(); it != pLines->end(); ++it)
    {
        if (it == itHeader)
        {
            bInPuzzle = true;
            continue;
        }
        const std::size_t k = firstChar(*it);
        // Any later line that opens with '[' ends the section, a second [Puzzle] included, since
        // only the first is the header. Without a header such a line is kept, and the reader gets
        // to refuse it.
        if (itHeader != pLines->end() && k < it->nEnd && strText[k] == '[')
        {
            bInPuzzle = false;
        }
        // Drops blank lines and '#' comments. A text of nothing else leaves the list empty, which
        // ParsePosition reports as empty text.
        if (bInPuzzle && k < it->nEnd && strText[k] != '#')
        {
            kept.push_back(*it);
        }
    }
    *pLines = std::move(kept);
}

std::string CellName(int n)
{
    return FormatText(
        Tr("PuzzleText", "row %1, column %2"),
        {std::to_string(solve::RowOf(n) + 1), std::to_string(solve::ColumnOf(n) + 1)});
}

std::string RowLineCount(int nLine, int nCells)
{
    const std::string strLine = std::to_string(nLine);
    return nCells == 1
               ? FormatText(Tr("PuzzleText", "line %1 has 1 cell, a row has 9"), {strLine})
               : FormatText(TrN("PuzzleText", "line %1 has %n cells, a row has 9", nullptr, nCells),
                            {strLine});
}

void SetCell(CPosition& position, int n, std::uint16_t mask)
{
    const auto k = static_cast<std::size_t>(n);
    // mask & (mask - 1) clears the lowest set bit, so it is 0 when one bit is set. Mask 16 gives
    // 16 & 15 = 0, and its four trailing zeros make the digit 5. The test for 0 comes first,
    // because an empty mask would pass as well and __builtin_ctz is undefined for 0.
    if (mask != 0 && (mask & (mask - 1)) == 0)
    {
        position.m_digits[k] = __builtin_ctz(mask) + 1;
        // The forms that come through here do not tell givens from placed digits, so each filled
        // cell is taken as a given.
        position.m_givens[k] = true;
        position.m_candidates[k] = 0;
    }
    else
    {
        position.m_digits[k] = 0;
        position.m_givens[k] = false;
        position.m_candidates[k] = mask;
    }
}

void Complete(CRead* pRead)
{
    CPosition& position = pRead->position;
    int nFirst = 0;
    int nSecond = 0;
    // Clashing digits are refused before any candidate is worked out, since the candidates are
    // derived from the digits.
    const std::string strClash = FindDigitClash(position.m_digits, &nFirst, &nSecond);
    if (!strClash.empty())
    {
        *pRead = CRead::Refused(
            PUZZLE_TEXT_BREAKS_RULES,
            FormatText(Tr("PuzzleText", "%1 (%2 at line %3 and %4 at line %5)"),
                       {strClash, CellName(nFirst),
                        std::to_string(pRead->lines[static_cast<std::size_t>(nFirst)]),
                        CellName(nSecond),
                        std::to_string(pRead->lines[static_cast<std::size_t>(nSecond)])}));
        return;
    }
    if (pRead->eForm == EPositionForm::Givens)
    {
        // A puzzle: every digit is a given, and setup shows what the rules leave.
        position.m_bInPlay = false;
        // Set before the loop, which reads it for each empty cell.
        pRead->bRuleCandidates = true;
    }
    for (int n = 0; n < solve::kCellCount; ++n)
    {
        const auto k = static_cast<std::size_t>(n);
        if (position.m_digits[k] != 0)
        {
            position.m_candidates[k] = 0;
            continue;
        }
        // Starts with all nine digits and removes those held by the cell's peers: a peer with a 3
        // clears bit 2, leaving 0x1fb.
        std::uint16_t ruled = 0x1ff;
        for (int m : solve::kPeers[k])
        {
            const int d = position.m_digits[static_cast<std::size_t>(m)];
            if (d != 0)
            {
                ruled = static_cast<std::uint16_t>(ruled & ~(1u << (d - 1)));
            }
        }
        if (pRead->bRuleCandidates)
        {
            position.m_candidates[k] = ruled;
            continue;
        }
        // Candidates read from the text may be fewer than the rules leave, but not more. If the
        // text shows 1, 2 and 3 (mask 7) and a peer holds a 2, forbidden is 2 and d is 2.
        const std::uint16_t forbidden =
            static_cast<std::uint16_t>(position.m_candidates[k] & ~ruled);
        if (forbidden != 0)
        {
            const int d = __builtin_ctz(forbidden) + 1;
            const auto& peers = solve::kPeers[k];
            // The search finds a peer, because the bit of d is missing from ruled only if one of
            // these peers holds d.
            const int m = *std::find_if(
                peers.begin(), peers.end(),
                [&](int p) { return position.m_digits[static_cast<std::size_t>(p)] == d; });
            *pRead = CRead::Refused(
                PUZZLE_TEXT_BREAKS_RULES,
                FormatText(
                    Tr("PuzzleText", "%1 shows the candidate %2, but %3 holds a %2 (line %4)"),
                    {CellName(n), std::to_string(d), CellName(m),
                     std::to_string(pRead->lines[k])}));
            return;
        }
    }
    // Runs last, as the loop above would overwrite the strikes. Striking a digit that is already
    // gone, or one in a filled cell, changes nothing.
    for (const auto& [d, n] : pRead->struck)
    {
        auto& mask = position.m_candidates[static_cast<std::size_t>(n)];
        mask = static_cast<std::uint16_t>(mask & ~(1u << (d - 1)));
    }
}
} // namespace position_text

void CBoardWnd::NewFromPosition(const CPosition& position, bool bModified)
{
    if (!position.m_bInPlay)
    {
        // A puzzle not in play needs only its digits; its candidates and given flags are not
        // passed on.
        NewFromGivens(position.m_digits);
        if (!bModified)
        {
            MarkSaved();
        }
        return;
    }
    Reset();
    for (int n = 0; n < solve::kCellCount; ++n)
    {
        const auto k = static_cast<std::size_t>(n);
        CCell& cell = CellAt(n);
        const int d = position.m_digits[k];
        cell.m_nDigit = d >= 1 && d <= 9 ? d : 0;
        cell.m_bGiven = cell.m_nDigit != 0 && position.m_givens[k] ? 1 : 0;
        std::uint16_t mask = position.m_candidates[k];
        if (cell.m_nDigit != 0)
        {
            // What RecomputeCandidates leaves a filled cell: all that no digit forbids.
            mask = 0x1ff;
            // The peers are read from the position and not from the board, where the cells after n
            // are not filled in yet.
            for (int m : solve::kPeers[k])
            {
                const int p = position.m_digits[static_cast<std::size_t>(m)];
                if (p >= 1 && p <= 9)
                {
                    mask = static_cast<std::uint16_t>(mask & ~(1u << (p - 1)));
                }
            }
            mask = static_cast<std::uint16_t>(mask & ~(1u << (cell.m_nDigit - 1)));
        }
        for (int i = 0; i < 9; ++i)
        {
            cell.m_bCandidate[i] = (mask & (1u << i)) != 0 ? 1 : 0;
        }
    }
    // Has to follow the loop, since IsComplete can judge the board only once its cells are filled.
    m_nMode = IsComplete() ? MODE_COMPLETE : MODE_PLAY;
    m_nTime = 0;
    NewState();
    // A board that is already complete is marked as saved even when bModified is set.
    if (bModified && m_nMode != MODE_COMPLETE)
    {
        m_bModified = 1;
    }
    else
    {
        MarkSaved();
    }
    InvalidateRect(true);
}
