// The texts players trade: every form read into the position it holds, the writers read back,
// each refusal naming the line and the cell, and the board a position makes.
#include "storage/PositionText.h"
#include "model/BoardWnd.h"
#include "support/PositionSample.h"
#include "support/SolvedBoard.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace
{
using position_sample::CellOf;

// What the sample board's cells read back as from a form without givens apart from placed
// digits (the pencil-mark grid, the 729 characters): every digit a given.
CPosition AllDigitsGiven(CPosition position)
{
    for (std::size_t n = 0; n < 81; ++n)
    {
        position.m_givens[n] = position.m_digits[n] != 0;
    }
    return position;
}

// Text lines joined with the line end.
std::string Lines(std::initializer_list<const char*> lines, const char* pszEnd = "\n")
{
    std::string str;
    for (const char* pszLine : lines)
    {
        str += std::string(pszLine) + pszEnd;
    }
    return str;
}

} // namespace

TEST(PositionText, EveryFormReadsThePositionItHolds)
{
    CBoardWnd board;
    position_sample::MakeBoard(board);
    const CPosition played = PositionOf(board);
    const CPosition fromGrid = AllDigitsGiven(played);
    CBoardWnd puzzle; // the givens alone: all .sdk and .ss keep
    std::array<int, 81> givens{};
    for (std::size_t n = 0; n < 81; ++n)
    {
        givens[n] = played.m_givens[n] ? played.m_digits[n] : 0;
    }
    puzzle.NewFromGivens(givens);
    std::string strSdk = "#AA player\n#DA puzzle of the tests\n";
    strSdk += FormatSdk(board);

    const struct
    {
        const char* pszName;
        std::string strText;
        EPositionForm eForm;
        CPosition expected;
    } rows[] = {
        {"pencil marks, the forum's frame", position_sample::PencilMarks(board, true, '.'),
         EPositionForm::PencilMarks, fromGrid},
        {"pencil marks, corners of stars and CR LF",
         position_sample::PencilMarks(board, true, '*', "\r\n"), EPositionForm::PencilMarks,
         fromGrid},
        {"pencil marks, no frame", position_sample::PencilMarks(board, false),
         EPositionForm::PencilMarks, fromGrid},
        // A grid copied from a web page has no-break spaces between its cells.
        {"pencil marks with no-break spaces",
         [&]
         {
             std::string str = position_sample::PencilMarks(board, true, '.');
             for (std::size_t k = str.find("  "); k != std::string::npos; k = str.find("  ", k))
             {
                 str.replace(k, 2, "\xC2\xA0");
             }
             return str;
         }(),
         EPositionForm::PencilMarks, fromGrid},
        {"pencil marks as Cellwick copies them", FormatPencilMarks(played),
         EPositionForm::PencilMarks, fromGrid},
        {"HoDoKu's position string", position_sample::HoDoKu(board, false), EPositionForm::HoDoKu,
         played},
        {"HoDoKu's library line", position_sample::HoDoKu(board, true), EPositionForm::HoDoKu,
         played},
        {"162 characters", position_sample::Position162(board), EPositionForm::Position162,
         // The form strikes nothing by hand: the candidates are the rules'.
         [&]
         {
             CPosition p = played;
             for (int n = 0; n < 81; ++n)
             {
                 if (p.m_digits[static_cast<std::size_t>(n)] == 0)
                 {
                     p.m_candidates[static_cast<std::size_t>(n)] =
                         static_cast<std::uint16_t>(position_sample::RuleCandidates(board, n));
                 }
             }
             return p;
         }()},
        {"729 characters", position_sample::Candidates729(board), EPositionForm::Candidates729,
         fromGrid},
        {"729 characters in nine lines with zeros",
         [&]
         {
             std::string str = position_sample::Candidates729(board);
             for (char& ch : str)
             {
                 ch = ch == '.' ? '0' : ch;
             }
             for (std::size_t k = 8; k > 0; --k)
             {
                 str.insert(81 * k, "\n");
             }
             return str;
         }(),
         EPositionForm::Candidates729, fromGrid},
        {".sdk with its comment lines", strSdk, EPositionForm::Givens, PositionOf(puzzle)},
        {".sdk with a [Puzzle] section", "[Puzzle]\n" + FormatSdk(board) + "[State]\n1234\n",
         EPositionForm::Givens, PositionOf(puzzle)},
        {".ss, Simple Sudoku's grid",
         [&]
         {
             const std::string strLine = FormatSdk(board);
             std::string str = "*-----------*\n";
             for (int y = 0; y < 9; ++y)
             {
                 if (y == 3 || y == 6)
                 {
                     str += "|---+---+---|\n";
                 }
                 const std::string strRow = strLine.substr(11 * static_cast<std::size_t>(y), 9);
                 str += "|" + strRow.substr(0, 3) + "|" + strRow.substr(3, 3) + "|" +
                        strRow.substr(6, 3) + "|\n";
             }
             return str + "*-----------*\n";
         }(),
         EPositionForm::Givens, PositionOf(puzzle)},
    };
    // The puzzle's board is in setup, so its position is no position in play.
    ASSERT_FALSE(PositionOf(puzzle).m_bInPlay);
    for (const auto& row : rows)
    {
        const CPositionText read = ParsePosition(row.strText);
        ASSERT_EQ(read.m_nResult, PUZZLE_TEXT_OK) << row.pszName << ": " << read.m_strReason;
        EXPECT_EQ(read.m_strReason, "") << row.pszName;
        EXPECT_EQ(read.m_eForm, row.eForm) << row.pszName;
        EXPECT_EQ(read.m_position.m_digits, row.expected.m_digits) << row.pszName;
        EXPECT_EQ(read.m_position.m_givens, row.expected.m_givens) << row.pszName;
        EXPECT_EQ(read.m_position.m_candidates, row.expected.m_candidates) << row.pszName;
        EXPECT_EQ(read.m_position.m_bInPlay, row.expected.m_bInPlay) << row.pszName;
    }
}

namespace
{
// The sample board's pencil-mark grid without a frame, row k on line k, as lines of cells.
std::vector<std::vector<std::string>> SampleRows(const CBoardWnd& board)
{
    std::vector<std::vector<std::string>> rows;
    const std::string strGrid = position_sample::PencilMarks(board, false);
    std::size_t nStart = 0;
    for (std::size_t nEnd = strGrid.find('\n'); nEnd != std::string::npos;
         nStart = nEnd + 1, nEnd = strGrid.find('\n', nStart))
    {
        std::vector<std::string> cells;
        std::string strCell;
        for (char ch : strGrid.substr(nStart, nEnd - nStart) + " ")
        {
            if (ch == ' ')
            {
                if (!strCell.empty())
                {
                    cells.push_back(strCell);
                }
                strCell.clear();
            }
            else
            {
                strCell += ch;
            }
        }
        rows.push_back(cells);
    }
    return rows;
}

std::string Join(const std::vector<std::vector<std::string>>& rows, const char* pszLineEnd = "\n")
{
    std::string str;
    for (const auto& cells : rows)
    {
        for (std::size_t k = 0; k < cells.size(); ++k)
        {
            str += (k == 0 ? "" : " ") + cells[k];
        }
        str += pszLineEnd;
    }
    return str;
}

// The column (from 1) at which the k-th cell of a line joined by Join starts.
int ColumnOf(const std::vector<std::string>& cells, std::size_t k)
{
    int nColumn = 1;
    for (std::size_t j = 0; j < k; ++j)
    {
        nColumn += static_cast<int>(cells[j].size()) + 1;
    }
    return nColumn;
}

std::string Name(int n)
{
    return "row " + std::to_string(n / 9 + 1) + ", column " + std::to_string(n % 9 + 1);
}
} // namespace

TEST(PositionText, RefusalsNameTheLineAndTheCell)
{
    CBoardWnd board;
    position_sample::MakeBoard(board);
    const auto rows = SampleRows(board);
    const std::string strPuzzle = puzzle_sample::OneLine();

    auto shortRow = rows;
    shortRow[3].erase(shortRow[3].begin());
    auto tenRows = rows;
    tenRows.push_back(rows[8]);
    auto eightRows = rows;
    eightRows.pop_back();
    std::vector<std::vector<std::string>> oneLine(1);
    for (const auto& cells : rows)
    {
        oneLine[0].insert(oneLine[0].end(), cells.begin(), cells.end());
    }
    oneLine[0].pop_back();

    // Row 1 is 5 3 . . 7 . . . . in the puzzle: its first empty cell still open is column 5
    // of row 2 or so; find the first cell with candidates and the digits around it.
    std::size_t nOpenRow = 0;
    std::size_t nOpenCell = 0;
    for (std::size_t y = 0; y < 9 && nOpenRow == 0 && nOpenCell == 0; ++y)
    {
        for (std::size_t x = 0; x < 9; ++x)
        {
            if (rows[y][x].size() >= 2)
            {
                nOpenRow = y;
                nOpenCell = x;
                break;
            }
        }
    }
    const int nOpen = static_cast<int>(9 * nOpenRow + nOpenCell);
    auto twice = rows;
    twice[nOpenRow][nOpenCell] = rows[nOpenRow][nOpenCell].substr(0, 1) + rows[nOpenRow][nOpenCell];
    // A candidate that a digit of its row forbids: the row's first filled cell's digit.
    auto forbidden = rows;
    std::size_t nFilled = 0;
    while (rows[nOpenRow][nFilled].size() != 1)
    {
        ++nFilled;
    }
    const char chForbidden = rows[nOpenRow][nFilled][0];
    forbidden[nOpenRow][nOpenCell] += chForbidden;
    // The lowest cell holding the digit among the open cell's peers.
    int nHolder = -1;
    for (int m = 0; m < 81 && nHolder < 0; ++m)
    {
        const bool bPeer = m != nOpen && (m / 9 == nOpen / 9 || m % 9 == nOpen % 9 ||
                                          (m / 27 == nOpen / 27 && (m % 9) / 3 == (nOpen % 9) / 3));
        if (bPeer && board.CellAt(m).m_nDigit == chForbidden - '0')
        {
            nHolder = m;
        }
    }
    // A filled cell changed to the digit of an earlier filled cell of its row.
    auto clash = rows;
    std::size_t nSecond = nFilled + 1;
    while (rows[nOpenRow][nSecond].size() != 1)
    {
        ++nSecond;
    }
    clash[nOpenRow][nSecond] = std::string(1, chForbidden);
    auto stray = rows;
    stray[1][0] = "x";

    CBoardWnd solved;
    solved.SetMode(MODE_PLAY);
    solved_grid::PlaceAll(solved);
    std::string str162 = position_sample::Position162(board);
    const std::size_t nGiven = str162.find_first_not_of('.');
    str162[81 + nGiven] = str162[81 + nGiven] == '1' ? '2' : '1';
    std::string str729 = position_sample::Candidates729(board);
    str729[2] = '5';
    std::string str729Forbidden = position_sample::Candidates729(board);
    const std::size_t nSlot =
        9 * static_cast<std::size_t>(nOpen) + static_cast<std::size_t>(chForbidden - '1');
    str729Forbidden[nSlot] = chForbidden;
    const std::string strHoDoKu = position_sample::HoDoKu(board, false);
    const std::size_t nColon = strHoDoKu.find(':');

    const struct
    {
        const char* pszName;
        std::string strText;
        int nResult;
        std::string strReason;
    } cases[] = {
        {"empty", "", PUZZLE_TEXT_NO_PUZZLE, "the text is empty"},
        {"comments alone", "# a puzzle\n  #another\n\n", PUZZLE_TEXT_NO_PUZZLE,
         "the text is empty"},
        {"80 cells on a line", strPuzzle.substr(1), PUZZLE_TEXT_NO_PUZZLE,
         "it has 80 cells, a puzzle has 81; cell 80, the last, is at line 1, column 80"},
        {"82 cells on a line", strPuzzle + "1", PUZZLE_TEXT_NO_PUZZLE,
         "it has 82 cells, a puzzle has 81; cell 82, one too many, is at line 1, column 82"},
        {"a grid with a short row",
         [&]
         {
             std::string s = puzzle_sample::Grid(strPuzzle, false);
             std::size_t k = 0;
             for (int nLine = 0; nLine < 3; ++nLine)
             {
                 k = s.find('\n', k) + 1;
             }
             return s.erase(k, 2);
         }(),
         PUZZLE_TEXT_NO_PUZZLE, "line 4 has 8 cells, a row has 9"},
        {"a clash on one line",
         [&]
         {
             std::string s = strPuzzle;
             s[9 * 2 + 3] = '6';
             return s;
         }(),
         PUZZLE_TEXT_BREAKS_RULES,
         "6 appears twice in row 3 (row 3, column 4 at line 1 and row 3, column 8 at line 1)"},
        {"pencil marks, a short row", Join(shortRow), PUZZLE_TEXT_NO_PUZZLE,
         "line 4 has 8 cells, a row has 9"},
        {"pencil marks, a tenth row", Join(tenRows), PUZZLE_TEXT_NO_PUZZLE,
         "line 10 holds a tenth row of cells, a grid has nine"},
        {"pencil marks, eight rows", Join(eightRows), PUZZLE_TEXT_NO_PUZZLE,
         "the grid ends at line 8 after 8 rows of cells, it has nine"},
        {"pencil marks on one line, a cell short", Join(oneLine), PUZZLE_TEXT_NO_PUZZLE,
         "it has 80 cells, a grid has 81; the last is at line 1, column " +
             std::to_string(ColumnOf(oneLine[0], 79))},
        {"pencil marks, a candidate twice", Join(twice), PUZZLE_TEXT_NO_PUZZLE,
         "the candidates " + twice[nOpenRow][nOpenCell] + " of " + Name(nOpen) + " at line " +
             std::to_string(nOpenRow + 1) + ", column " +
             std::to_string(ColumnOf(twice[nOpenRow], nOpenCell)) + " hold the " +
             std::string(1, twice[nOpenRow][nOpenCell][0]) + " twice"},
        {"pencil marks, a candidate a digit forbids", Join(forbidden, "\r\n"),
         PUZZLE_TEXT_BREAKS_RULES,
         Name(nOpen) + " shows the candidate " + std::string(1, chForbidden) + ", but " +
             Name(nHolder) + " holds a " + std::string(1, chForbidden) + " (line " +
             std::to_string(nOpenRow + 1) + ")"},
        {"pencil marks, a digit twice in a row", Join(clash), PUZZLE_TEXT_BREAKS_RULES,
         std::string(1, chForbidden) + " appears twice in row " + std::to_string(nOpenRow + 1) +
             " (" + Name(static_cast<int>(9 * nOpenRow + nFilled)) + " at line " +
             std::to_string(nOpenRow + 1) + " and " +
             Name(static_cast<int>(9 * nOpenRow + nSecond)) + " at line " +
             std::to_string(nOpenRow + 1) + ")"},
        {"pencil marks, a letter", Join(stray), PUZZLE_TEXT_NO_PUZZLE,
         "it holds the character \"x\" (U+0078) at line 2, column 1"},
        {"HoDoKu, a '+' before no digit",
         strHoDoKu.substr(0, nColon) + "+" + strHoDoKu.substr(nColon), PUZZLE_TEXT_NO_PUZZLE,
         "the '+' at line 1, column " + std::to_string(nColon + 1) + " stands before no digit"},
        {"HoDoKu, a struck candidate of two digits", strHoDoKu + " 12", PUZZLE_TEXT_NO_PUZZLE,
         "\"12\" at line 1, column " + std::to_string(strHoDoKu.size() + 2) +
             " is no struck candidate, which is a digit, a row and a column, as 523"},
        {"HoDoKu, 80 cells", std::string(strHoDoKu).erase(strHoDoKu.find('.'), 1),
         PUZZLE_TEXT_NO_PUZZLE,
         "it has 80 cells, a puzzle has 81 (line 1, columns 1 to " + std::to_string(nColon - 1) +
             ")"},
        {"HoDoKu's library, no cells", ":0000:x", PUZZLE_TEXT_NO_PUZZLE,
         "the line 1 has 3 fields of HoDoKu's library form, which has its cells in the fourth"},
        {"162, a given changed in the position", str162, PUZZLE_TEXT_BREAKS_RULES,
         "the given " + std::string(1, str162[nGiven]) + " at " + Name(static_cast<int>(nGiven)) +
             " is a " + std::string(1, str162[81 + nGiven]) + " in the position (line 1, column " +
             std::to_string(82 + nGiven) + ")"},
        {"729, a digit out of its place", str729, PUZZLE_TEXT_NO_PUZZLE,
         "the 5 at line 1, column 3 stands where the candidate 3 of row 1, column 1 or a '.' "
         "belongs"},
        {"729, a candidate a digit forbids", str729Forbidden, PUZZLE_TEXT_BREAKS_RULES,
         Name(nOpen) + " shows the candidate " + std::string(1, chForbidden) + ", but " +
             Name(nHolder) + " holds a " + std::string(1, chForbidden) + " (line 1)"},
    };
    for (const auto& row : cases)
    {
        const CPositionText read = ParsePosition(row.strText);
        EXPECT_EQ(read.m_nResult, row.nResult) << row.pszName << ": " << read.m_strReason;
        EXPECT_EQ(read.m_strReason, row.strReason) << row.pszName;
        EXPECT_EQ(read.m_position, CPosition{}) << row.pszName;
    }
    // A line of the later file is counted from the first line given.
    EXPECT_EQ(ParsePosition(Join(shortRow), 40).m_strReason, "line 43 has 8 cells, a row has 9");
}

TEST(PositionText, TheWrittenGridHasItsFixedShape)
{
    // The solved grid with a rectangle of 6 and 7 emptied: rows 1 and 4, columns 4 and 5.
    CPosition position;
    for (std::size_t n = 0; n < 81; ++n)
    {
        const bool bOpen = (n / 9 == 0 || n / 9 == 3) && (n % 9 == 3 || n % 9 == 4);
        position.m_digits[n] = bOpen ? 0 : solved_grid::kDigits[n] - '0';
        position.m_givens[n] = !bOpen;
        position.m_candidates[n] = bOpen ? (1u << 5) | (1u << 6) : 0;
    }
    position.m_bInPlay = true;
    const std::string strExpected = Lines({
        ".---------.-----------.---------.",
        "| 5  3  4 | 67  67  8 | 9  1  2 |",
        "| 6  7  2 | 1   9   5 | 3  4  8 |",
        "| 1  9  8 | 3   4   2 | 5  6  7 |",
        ":---------+-----------+---------:",
        "| 8  5  9 | 67  67  1 | 4  2  3 |",
        "| 4  2  6 | 8   5   3 | 7  9  1 |",
        "| 7  1  3 | 9   2   4 | 8  5  6 |",
        ":---------+-----------+---------:",
        "| 9  6  1 | 5   3   7 | 2  8  4 |",
        "| 2  8  7 | 4   1   9 | 6  3  5 |",
        "| 3  4  5 | 2   8   6 | 1  7  9 |",
        "'---------'-----------'---------'",
    });
    EXPECT_EQ(FormatPencilMarks(position), strExpected);
    const CPositionText read = ParsePosition(strExpected);
    ASSERT_EQ(read.m_nResult, PUZZLE_TEXT_OK) << read.m_strReason;
    EXPECT_EQ(read.m_position, position);

    // A cell with no candidate left is a lone dot, and reads back as one.
    position.m_candidates[3] = 0;
    const std::string strDeadEnd = FormatPencilMarks(position);
    EXPECT_NE(strDeadEnd.find("| .   67  8 |"), std::string::npos) << strDeadEnd;
    EXPECT_EQ(ParsePosition(strDeadEnd).m_position, position);
}

TEST(PositionText, PlayedBoardsComeBackThroughTheGrid)
{
    // Boards reached by random play on the sample puzzle, each empty cell keeping two
    // candidates or more (a single one is a filled cell in a pencil-mark grid).
    const unsigned nSeed = std::random_device{}();
    std::mt19937 random(nSeed);
    for (int nBoard = 0; nBoard < 40; ++nBoard)
    {
        CBoardWnd board;
        position_sample::MakeBoard(board);
        for (int nMove = 0; nMove < 60; ++nMove)
        {
            CBoardWnd next;
            next.CopyFrom(board);
            const int n = static_cast<int>(random() % 81);
            const int i = static_cast<int>(random() % 9);
            int b = 0;
            int c = 0;
            CBoardWnd::ColRowToBoxCell(n % 9, n / 9, &b, &c);
            if (next.GetDigit(b, c) != 0 || !next.GetCandidate(b, c, i))
            {
                continue;
            }
            if (random() % 3 == 0)
            {
                next.PlaceDigit(b, c, i);
            }
            else
            {
                next.SetCandidate(b, c, i, 0);
            }
            bool bOpen = true;
            for (int m = 0; m < 81; ++m)
            {
                const auto cell = CellOf(next, m);
                bOpen = bOpen && (cell.nDigit != 0 || __builtin_popcount(cell.candidates) >= 2);
            }
            if (bOpen)
            {
                board.CopyFrom(next);
            }
        }
        const CPosition position = PositionOf(board);
        const std::string strGrid = FormatPencilMarks(position);
        const CPositionText read = ParsePosition(strGrid);
        ASSERT_EQ(read.m_nResult, PUZZLE_TEXT_OK)
            << "seed " << nSeed << ": " << read.m_strReason << "\n"
            << strGrid;
        EXPECT_EQ(read.m_position, AllDigitsGiven(position)) << "seed " << nSeed << "\n" << strGrid;
        CBoardWnd pasted;
        pasted.NewFromPosition(read.m_position);
        EXPECT_EQ(FormatPencilMarks(PositionOf(pasted)), strGrid) << "seed " << nSeed;
    }
}

TEST(PositionText, APositionMakesABoardInPlayWithExactlyItsCandidates)
{
    CBoardWnd board;
    position_sample::MakeBoard(board);
    const CPositionText read = ParsePosition(position_sample::HoDoKu(board, false));
    ASSERT_EQ(read.m_nResult, PUZZLE_TEXT_OK) << read.m_strReason;

    CBoardWnd pasted;
    pasted.PushUndo();
    pasted.SetTime(5000);
    pasted.NewFromPosition(read.m_position);
    EXPECT_EQ(pasted.GetMode(), MODE_PLAY);
    EXPECT_EQ(pasted.GetTime(), 0u);
    EXPECT_EQ(pasted.GetUndoCount(), 0);
    EXPECT_EQ(pasted.GetFileName(), "");
    EXPECT_TRUE(pasted.IsModified());
    for (int n = 0; n < 81; ++n)
    {
        const auto expected = CellOf(board, n);
        const auto cell = CellOf(pasted, n);
        EXPECT_EQ(cell.nDigit, expected.nDigit) << Name(n);
        EXPECT_EQ(cell.bGiven, expected.bGiven) << Name(n);
        // A filled cell keeps what its peers leave, as the board's own rebuilding does.
        EXPECT_EQ(cell.candidates,
                  expected.nDigit != 0
                      ? position_sample::RuleCandidates(board, n) & ~(1u << (expected.nDigit - 1))
                      : expected.candidates)
            << Name(n);
    }
    // Restart play keeps the givens alone: the placed digits were no part of the puzzle.
    pasted.RestartPlay();
    CBoardWnd restarted;
    restarted.CopyFrom(board);
    restarted.RestartPlay();
    EXPECT_TRUE(pasted.SameStateAs(restarted));

    // Unmodified when asked, and complete, never modified, when every cell is filled.
    pasted.NewFromPosition(read.m_position, false);
    EXPECT_FALSE(pasted.IsModified());
    CBoardWnd solved;
    solved.SetMode(MODE_PLAY);
    solved_grid::PlaceAll(solved);
    CPosition full = PositionOf(solved);
    pasted.NewFromPosition(full);
    EXPECT_EQ(pasted.GetMode(), MODE_COMPLETE);
    EXPECT_FALSE(pasted.IsModified());

    // A puzzle sets up as pasted givens do.
    CPositionText puzzle = ParsePosition(puzzle_sample::OneLine());
    ASSERT_EQ(puzzle.m_nResult, PUZZLE_TEXT_OK);
    pasted.NewFromPosition(puzzle.m_position);
    CBoardWnd expected;
    expected.NewFromGivens(puzzle.m_position.m_digits);
    EXPECT_TRUE(pasted.SameStateAs(expected));
}

TEST(PositionText, SdkHoldsTheGivens)
{
    CBoardWnd board;
    position_sample::MakeBoard(board);
    const std::string strSdk = FormatSdk(board);
    EXPECT_EQ(strSdk.size(), 9u * 11u);
    EXPECT_EQ(strSdk.substr(0, 11),
              position_sample::Puzzle().m_givens.ToString().substr(0, 9) + "\r\n");
    const CPositionText read = ParsePosition(strSdk);
    ASSERT_EQ(read.m_nResult, PUZZLE_TEXT_OK) << read.m_strReason;
    CBoardWnd opened;
    opened.NewFromPosition(read.m_position);
    CBoardWnd puzzle;
    std::array<int, 81> digits{};
    for (std::size_t n = 0; n < 81; ++n)
    {
        digits[n] = position_sample::Puzzle().m_givens.GetDigit(static_cast<int>(n));
    }
    puzzle.NewFromGivens(digits);
    EXPECT_TRUE(opened.SameStateAs(puzzle));
}
