// Puzzle text: the forms that read, each kind of refusal with its reason, the order in which
// problems are reported, writing the givens, and a new board made from a pasted puzzle.
#include "model/BoardWnd.h"
#include "storage/PositionText.h"
#include "support/PuzzleSample.h"
#include "support/ScratchDir.h"
#include "support/SolvedGrid.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace
{
using puzzle_sample::Grid;
using puzzle_sample::kMask;
using puzzle_sample::OneLine;

std::array<int, 81> Digits(const std::string& strOneLine)
{
    std::array<int, 81> digits{};
    for (int n = 0; n < 81; ++n)
    {
        const char ch = strOneLine[static_cast<std::size_t>(n)];
        digits[static_cast<std::size_t>(n)] = ch >= '1' && ch <= '9' ? ch - '0' : 0;
    }
    return digits;
}

// The one-line puzzle with the cell at column x, row y set to ch.
std::string With(std::string str, int x, int y, char ch)
{
    str[static_cast<std::size_t>(9 * y + x)] = ch;
    return str;
}
} // namespace

TEST(PuzzleText, FormsThatRead)
{
    const std::string strPuzzle = OneLine();
    std::string strZeros = strPuzzle;
    for (char& ch : strZeros)
    {
        ch = ch == '.' ? '0' : ch;
    }
    std::string strMixed = strPuzzle;
    for (std::size_t n = 0; n < strMixed.size(); n += 2)
    {
        strMixed[n] = strMixed[n] == '.' ? '0' : strMixed[n];
    }
    const struct
    {
        const char* pszName;
        std::string strText;
    } rows[] = {
        {"one line", strPuzzle},
        {"one line and a line break", strPuzzle + "\r\n"},
        {"'0' for empty", strZeros},
        {"'0' and '.' mixed", strMixed},
        {"nine lines", Grid(strPuzzle, false)},
        {"grid with separators", Grid(strPuzzle, true)},
        {"grid with CR LF", Grid(strPuzzle, true, "\r\n")},
        {"grid with tabs and a frame",
         "+-------+-------+-------+\n\t" + Grid(strPuzzle, true) + "+-------+-------+-------+"},
    };
    for (const auto& row : rows)
    {
        const CPositionText parsed = ParsePosition(row.strText);
        EXPECT_EQ(parsed.m_nResult, PUZZLE_TEXT_OK) << row.pszName << ": " << parsed.m_strReason;
        EXPECT_EQ(parsed.m_strReason, "") << row.pszName;
        EXPECT_EQ(parsed.m_position.m_digits, Digits(strPuzzle)) << row.pszName;
    }
}

TEST(PuzzleText, RefusalsAndTheirReasons)
{
    const std::string strPuzzle = OneLine();
    const struct
    {
        const char* pszName;
        std::string strText;
        int nResult;
        const char* pszReason;
    } rows[] = {
        {"empty", "", PUZZLE_TEXT_NO_PUZZLE, "the text is empty"},
        {"blanks", "  \r\n\t \n", PUZZLE_TEXT_NO_PUZZLE, "the text is empty"},
        {"grid characters only", "---+---\n|", PUZZLE_TEXT_NO_PUZZLE,
         "it has no cells, a puzzle has 81"},
        {"one cell", "5", PUZZLE_TEXT_NO_PUZZLE,
         "it has 1 cell, a puzzle has 81; cell 1, the last, is at line 1, column 1"},
        {"80 cells", strPuzzle.substr(1), PUZZLE_TEXT_NO_PUZZLE,
         "it has 80 cells, a puzzle has 81; cell 80, the last, is at line 1, column 80"},
        {"82 cells", strPuzzle + "0", PUZZLE_TEXT_NO_PUZZLE,
         "it has 82 cells, a puzzle has 81; cell 82, one too many, is at line 1, column 82"},
        {"a letter", Grid(With(strPuzzle, 2, 1, 'x'), false), PUZZLE_TEXT_NO_PUZZLE,
         "it holds the character \"x\" (U+0078) at line 2, column 5"},
        {"a letter before a wrong count", "12x", PUZZLE_TEXT_NO_PUZZLE,
         "it holds the character \"x\" (U+0078) at line 1, column 3"},
        {"a line break in CR LF counts once", "1\r\n2\r\n?", PUZZLE_TEXT_NO_PUZZLE,
         "it holds the character \"?\" (U+003F) at line 3, column 1"},
        {"a two-byte character", strPuzzle.substr(0, 9) + "\xC3\xA9" + strPuzzle.substr(9),
         PUZZLE_TEXT_NO_PUZZLE,
         "it holds the character \"\xC3\xA9\" (U+00E9) at line 1, column 10"},
        {"a three-byte character", "\n\n 5\xE2\x82\xAC", PUZZLE_TEXT_NO_PUZZLE,
         "it holds the character \"\xE2\x82\xAC\" (U+20AC) at line 3, column 3"},
        {"a four-byte character", "\xF0\x9F\x98\x80", PUZZLE_TEXT_NO_PUZZLE,
         "it holds the character \"\xF0\x9F\x98\x80\" (U+1F600) at line 1, column 1"},
        // A no-break space is a blank (a grid copied from a web page has them); another
        // character beyond ASCII is named by its code.
        {"a middle dot",
         "1\xC2\xB7"
         "2",
         PUZZLE_TEXT_NO_PUZZLE, "it holds the character \"\xC2\xB7\" (U+00B7) at line 1, column 2"},
        {"a control character", "1\a", PUZZLE_TEXT_NO_PUZZLE,
         "it holds the control character U+0007 at line 1, column 2"},
        {"a byte that is not UTF-8", "1234\xFF", PUZZLE_TEXT_NO_PUZZLE,
         "it holds the byte 0xFF, which is not UTF-8 text, at line 1, column 5"},
        {"a cut-off character", "12\xC3", PUZZLE_TEXT_NO_PUZZLE,
         "it holds the byte 0xC3, which is not UTF-8 text, at line 1, column 3"},
        {"an overlong form", "\xC0\xAE", PUZZLE_TEXT_NO_PUZZLE,
         "it holds the byte 0xC0, which is not UTF-8 text, at line 1, column 1"},
        {"a surrogate", "\xED\xA0\x80", PUZZLE_TEXT_NO_PUZZLE,
         "it holds the byte 0xED, which is not UTF-8 text, at line 1, column 1"},
        // Each clash repeats a given of the puzzle:
        // row 3 has a 6 in column 8; column 4 and box 2 have none.
        {"a row clash", With(strPuzzle, 3, 2, '6'), PUZZLE_TEXT_BREAKS_RULES,
         "6 appears twice in row 3 (row 3, column 4 at line 1 and row 3, column 8 at line 1)"},
        // Column 7 has a 2 in row 7; row 1 and box 3 have none.
        {"a column clash", With(strPuzzle, 6, 0, '2'), PUZZLE_TEXT_BREAKS_RULES,
         "2 appears twice in column 7 (row 1, column 7 at line 1 and row 7, column 7 at line 1)"},
        // Box 5 has a 6 at column 5, row 4; row 5 and column 6 have none.
        {"a box clash", With(strPuzzle, 5, 4, '6'), PUZZLE_TEXT_BREAKS_RULES,
         "6 appears twice in box 5 (row 4, column 5 at line 1 and row 5, column 6 at line 1)"},
        // Two clashes at once: rows are reported before columns, columns before boxes.
        // Row 9 and column 1 both have a 7 already.
        {"rows before columns", With(strPuzzle, 0, 8, '7'), PUZZLE_TEXT_BREAKS_RULES,
         "7 appears twice in row 9 (row 9, column 1 at line 1 and row 9, column 8 at line 1)"},
        // Column 3 and box 1 both have an 8 at row 3; row 1 has none.
        {"columns before boxes", With(strPuzzle, 2, 0, '8'), PUZZLE_TEXT_BREAKS_RULES,
         "8 appears twice in column 3 (row 1, column 3 at line 1 and row 3, column 3 at line 1)"},
        // The first unit in order wins: row 2 before row 9.
        {"the first row", With(With(strPuzzle, 0, 8, '7'), 1, 1, '9'), PUZZLE_TEXT_BREAKS_RULES,
         "9 appears twice in row 2 (row 2, column 2 at line 1 and row 2, column 5 at line 1)"},
    };
    for (const auto& row : rows)
    {
        const CPositionText parsed = ParsePosition(row.strText);
        EXPECT_EQ(parsed.m_nResult, row.nResult) << row.pszName;
        EXPECT_EQ(parsed.m_strReason, row.pszReason) << row.pszName;
        EXPECT_EQ(parsed.m_position, CPosition{}) << row.pszName;
    }
}

TEST(PuzzleText, FormatWritesTheGivensAndReadsBack)
{
    const std::string strPuzzle = OneLine();
    CBoardWnd board;
    board.NewFromGivens(Digits(strPuzzle));
    EXPECT_EQ(FormatPuzzleText(board), strPuzzle);

    // Placed digits are no part of the puzzle.
    board.SetMode(MODE_PLAY);
    int b = 0, c = 0;
    CBoardWnd::ColRowToBoxCell(2, 0, &b, &c);
    ASSERT_EQ(board.GetDigit(b, c), 0);
    board.PlaceDigit(b, c, solved_grid::IndexAt(2, 0));
    const std::string strText = FormatPuzzleText(board);
    EXPECT_EQ(strText, strPuzzle);

    const CPositionText parsed = ParsePosition(strText);
    ASSERT_EQ(parsed.m_nResult, PUZZLE_TEXT_OK);
    CBoardWnd again;
    again.NewFromGivens(parsed.m_position.m_digits);
    EXPECT_EQ(FormatPuzzleText(again), strPuzzle);
    EXPECT_EQ(FormatPuzzleText(CBoardWnd{}), std::string(81, '.'));
}

TEST(PuzzleText, NewFromGivensMakesANewSetupBoard)
{
    const CScratchDir dir("cellwick-text");
    const std::string strPath = dir.Path("old.SUD");

    // A board in play with a file name, a clock, history both ways, a hover and hand strikes.
    CBoardWnd board;
    board.PlaceDigit(8, 8, 0);
    board.SetMode(MODE_PLAY);
    board.PushUndo();
    board.PlaceDigit(4, 4, 4);
    board.PushUndo();
    board.SetCandidate(0, 0, 0, 0);
    board.PopUndo();
    ASSERT_TRUE(board.SaveToFile(strPath));
    board.SetTime(4321);
    board.SetHover(0, 1);
    ASSERT_GT(board.GetRedoCount(), 0);

    board.NewFromGivens(Digits(OneLine()));

    EXPECT_EQ(board.GetMode(), MODE_SETUP);
    EXPECT_EQ(board.GetFileName(), "");
    EXPECT_EQ(board.GetTime(), 0u);
    EXPECT_EQ(board.GetUndoCount(), 0);
    EXPECT_EQ(board.GetRedoCount(), 0);
    EXPECT_EQ(board.GetHoverBox(), -1);
    EXPECT_TRUE(board.IsModified()) << "closing must offer to save the pasted puzzle";
    CBoardWnd expected; // the same givens entered by hand in setup
    for (int n = 0; n < 81; ++n)
    {
        int b = 0, c = 0;
        CBoardWnd::ColRowToBoxCell(n % 9, n / 9, &b, &c);
        EXPECT_EQ(board.GetBox(b).m_cells[c].m_bHighlight, 0);
        if (kMask[n] == 'x')
        {
            expected.PlaceDigit(b, c, solved_grid::IndexOf(n));
            EXPECT_EQ(board.GetBox(b).m_cells[c].m_bGiven, 1);
        }
    }
    EXPECT_TRUE(board.SameStateAs(expected)) << "givens and rebuilt candidates only";
}
