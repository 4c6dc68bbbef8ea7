// Collections: the files of many puzzles read in each of their forms, a text of one puzzle told
// from a collection, broken files refused with their line, a bad puzzle refused only when it is
// asked for, and the grades the list shows.
#include "storage/PuzzleCollection.h"
#include "solve/Generate.h"
#include "storage/PositionText.h"
#include "support/PositionSample.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Puzzles of the tests: the sample's hard puzzle with its digits renamed (d to d + k), each a
// valid puzzle of its own, as 81 characters with cEmpty for an empty cell.
std::string Renamed(int k, char cEmpty = '.')
{
    std::string str = position_sample::Puzzle().m_givens.ToString();
    for (char& ch : str)
    {
        ch = ch == '.' ? cEmpty : static_cast<char>('1' + (ch - '1' + k) % 9);
    }
    return str;
}

// The givens of a read puzzle as 81 characters, '.' for every other cell.
std::string Givens(const CPositionText& read)
{
    std::string str;
    for (std::size_t n = 0; n < 81; ++n)
    {
        const CPosition& position = read.m_position;
        str += position.m_givens[n] ? static_cast<char>('0' + position.m_digits[n]) : '.';
    }
    return str;
}

struct CExpected
{
    int nLine;
    std::string strGivens;
};

void ExpectCollection(const char* pszName, const std::string& strText,
                      const std::vector<CExpected>& expected, const std::string& strName = "")
{
    const CPuzzleSource source = ReadPuzzles(strText);
    ASSERT_EQ(source.m_eKind, CPuzzleSource::EKind::Collection)
        << pszName << ": " << source.m_puzzle.m_strReason;
    const CPuzzleCollection& collection = source.m_collection;
    ASSERT_EQ(collection.GetCount(), static_cast<int>(expected.size())) << pszName;
    EXPECT_EQ(collection.GetName(), strName) << pszName;
    for (int n = 0; n < collection.GetCount(); ++n)
    {
        const CPositionText read = collection.GetPuzzle(n);
        EXPECT_EQ(read.m_nResult, PUZZLE_TEXT_OK)
            << pszName << " " << n << ": " << read.m_strReason;
        EXPECT_EQ(collection.GetLine(n), expected[static_cast<std::size_t>(n)].nLine)
            << pszName << " " << n;
        EXPECT_EQ(Givens(read), expected[static_cast<std::size_t>(n)].strGivens)
            << pszName << " " << n;
    }
}
} // namespace

TEST(PuzzleCollection, EveryFormListsItsPuzzles)
{
    const std::string a = Renamed(0);
    const std::string b = Renamed(3);
    const std::string c = Renamed(7);
    ExpectCollection(".sdm, zeros for empty cells",
                     Renamed(0, '0') + "\r\n" + Renamed(3, '0') + "\r\n" + Renamed(7, '0') + "\r\n",
                     {{1, a}, {2, b}, {3, c}});
    ExpectCollection("text with comments, titles, ratings and blank lines",
                     "# three hard ones\n\nPuzzle 1\n" + a + "  SE 3.4\n  " + b + "\t# 2\n\n" + c +
                         ",hard\n",
                     {{4, a}, {5, b}, {7, c}});
    CBoardWnd board;
    position_sample::MakeBoard(board);
    ExpectCollection("HoDoKu's library and its position strings",
                     position_sample::HoDoKu(board, true) + "\n" + a + "\n" +
                         position_sample::HoDoKu(board, false) + "\n",
                     {{1, a}, {2, a}, {3, a}});
    ExpectCollection("OpenSudoku, as it exports",
                     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<opensudoku>\n"
                     "  <name>Hard &amp; renamed</name>\n"
                     "  <author>the tests</author>\n"
                     "  <!-- <game data=\"not a game\"/> -->\n"
                     "  <game data=\"" +
                         Renamed(0, '0') +
                         "\" />\n"
                         "  <game data='" +
                         Renamed(3, '0') + "'></game>\n  <game\n    data=\"" + Renamed(7, '0') +
                         "\"/>\n</opensudoku>\n",
                     {{6, a}, {7, b}, {8, c}}, "Hard & renamed");
    ExpectCollection("OpenSudoku's folders",
                     "\xEF\xBB\xBF<opensudoku version=\"2\"><folder name=\" Mine \" created=\"1\">"
                     "<game created=\"0\" data=\"" +
                         Renamed(0, '0') + "\"/>\n<game data=\"" + Renamed(3, '0') +
                         "\"/></folder></opensudoku>",
                     {{1, a}, {2, b}}, "Mine");
}

TEST(PuzzleCollection, OnePuzzleIsAPuzzleAndNoneIsReadWhole)
{
    // One puzzle line amid others is that puzzle, with the file's line numbers.
    CPuzzleSource source = ReadPuzzles("# today's\nSunday paper, page 12\n" + Renamed(1) + " x\n");
    ASSERT_EQ(source.m_eKind, CPuzzleSource::EKind::Puzzle) << source.m_puzzle.m_strReason;
    EXPECT_EQ(Givens(source.m_puzzle), Renamed(1));

    // A grid of nine lines, or a pencil-mark grid (whose frame lines may start with ':'), is
    // read as ParsePosition reads it.
    CBoardWnd board;
    position_sample::MakeBoard(board);
    for (const std::string& strGrid :
         {position_sample::PencilMarks(board, true), FormatPencilMarks(PositionOf(board))})
    {
        source = ReadPuzzles(strGrid);
        ASSERT_EQ(source.m_eKind, CPuzzleSource::EKind::Puzzle) << source.m_puzzle.m_strReason;
        EXPECT_EQ(source.m_puzzle.m_eForm, EPositionForm::PencilMarks);
    }
    // The 162 characters on two lines and the 729 on nine lines of 81 are one position, not a
    // collection of lines that each look like a puzzle (Paste and Open read them so).
    std::string str729 = position_sample::Candidates729(board);
    for (std::size_t k = 8; k > 0; --k)
    {
        str729.insert(81 * k, "\r\n");
    }
    std::string str162 = position_sample::Position162(board);
    str162.insert(81, "\n");
    const struct
    {
        std::string strText;
        EPositionForm eForm;
    } lined[] = {{str162, EPositionForm::Position162}, {str729, EPositionForm::Candidates729}};
    for (const auto& row : lined)
    {
        source = ReadPuzzles(row.strText);
        ASSERT_EQ(source.m_eKind, CPuzzleSource::EKind::Puzzle) << row.strText;
        EXPECT_EQ(source.m_puzzle.m_eForm, row.eForm);
    }
    // A collection copied from a web page: a no-break space before a puzzle's rating.
    source = ReadPuzzles(Renamed(0) + "\xC2\xA0" + "1.5\n" + Renamed(1) + "\xC2\xA0" + "2.0\n");
    ASSERT_EQ(source.m_eKind, CPuzzleSource::EKind::Collection) << source.m_puzzle.m_strReason;
    EXPECT_EQ(Givens(source.m_collection.GetPuzzle(1)), Renamed(1));
    // Two puzzles of their own stay two.
    EXPECT_EQ(ReadPuzzles(Renamed(0) + "\n" + Renamed(1) + "\n").m_eKind,
              CPuzzleSource::EKind::Collection);
    source = ReadPuzzles("<opensudoku><game data=\"" + Renamed(2, '0') + "\"/></opensudoku>");
    ASSERT_EQ(source.m_eKind, CPuzzleSource::EKind::Puzzle) << source.m_puzzle.m_strReason;
    EXPECT_EQ(Givens(source.m_puzzle), Renamed(2));

    // One bad puzzle line alone is refused with its reason and line.
    std::string strClash = Renamed(0);
    strClash[1] = strClash[0] != '.' ? strClash[0] : '1';
    strClash[0] = strClash[1];
    source = ReadPuzzles("\n\n" + strClash + "\n");
    EXPECT_EQ(source.m_eKind, CPuzzleSource::EKind::Refused);
    EXPECT_NE(source.m_puzzle.m_strReason.find("at line 3"), std::string::npos)
        << source.m_puzzle.m_strReason;
}

TEST(PuzzleCollection, BrokenFilesAreRefusedWithTheirLine)
{
    const std::string a = Renamed(0, '0');
    const struct
    {
        const char* pszName;
        std::string strText;
        const char* pszReason;
    } rows[] = {
        {"another XML", "<?xml version=\"1.0\"?>\n\n<puzzles><puzzle>" + a + "</puzzle></puzzles>",
         "it is XML, but no OpenSudoku collection: its first element is <puzzles>, at line 3"},
        {"no game", "<opensudoku>\n<name>Empty</name>\n</opensudoku>\n",
         "the OpenSudoku collection holds no game"},
        {"an end tag that does not match", "<opensudoku>\n<game data=\"" + a + "\">\n</name>",
         "the XML is broken at line 3"},
        {"cut short", "<opensudoku>\n<game data=\"" + a + "\"/>\n<game data=\"" + a,
         "the XML is broken at line 3"},
        {"no end", "<opensudoku>\n<game data=\"" + a + "\"/>\n", "the XML breaks off at line 3"},
        {"an unknown entity", "<opensudoku>\n<game data=\"&nbsp;" + a + "\"/></opensudoku>",
         "the XML is broken at line 2"},
        {"a second root", "<opensudoku/>\n<opensudoku/>", "the XML is broken at line 2"},
    };
    for (const auto& row : rows)
    {
        const CPuzzleSource source = ReadPuzzles(row.strText);
        EXPECT_EQ(source.m_eKind, CPuzzleSource::EKind::Refused) << row.pszName;
        EXPECT_EQ(source.m_puzzle.m_nResult, PUZZLE_TEXT_NO_PUZZLE) << row.pszName;
        EXPECT_EQ(source.m_puzzle.m_strReason, row.pszReason) << row.pszName;
    }
}

TEST(PuzzleCollection, GradesAndABadPuzzleAskedFor)
{
    std::string strClash = Renamed(0);
    strClash[1] = '5';
    strClash[0] = '5';
    // Three givens: far too few for one solution.
    const std::string strSeveral = "123" + std::string(78, '.');
    // An empty cell whose every digit a peer holds: the rules are kept, but no solution is.
    std::string strEasy = solved_grid::kDigits;
    strEasy[0] = '.';
    std::string strDead = "123456780" + std::string(72, '.');
    strDead[9 * 1 + 8] = '9';
    strDead[8] = '.';
    const std::string strText = Renamed(0) + "\n" + strEasy + "\n" + strClash + "\n" + strSeveral +
                                "\n" + strDead.substr(0, 81) + "\n";
    const CPuzzleSource source = ReadPuzzles(strText);
    ASSERT_EQ(source.m_eKind, CPuzzleSource::EKind::Collection);
    const CPuzzleCollection& collection = source.m_collection;
    ASSERT_EQ(collection.GetCount(), 5);

    const CPuzzleGrade hard = GradePuzzle(collection, 0);
    EXPECT_EQ(hard.m_eKind, CPuzzleGrade::EKind::Level);
    EXPECT_EQ(hard.m_eLevel, position_sample::Puzzle().m_grade.m_eLevel);
    EXPECT_EQ(GradeText(hard), solve::LevelName(hard.m_eLevel));
    const CPuzzleGrade easy = GradePuzzle(collection, 1);
    EXPECT_EQ(GradeText(easy), "Easy");
    const CPuzzleGrade clash = GradePuzzle(collection, 2);
    EXPECT_EQ(clash.m_eKind, CPuzzleGrade::EKind::Refused);
    EXPECT_EQ(GradeText(clash), "Breaks the rules");
    EXPECT_EQ(clash.m_strReason,
              "5 appears twice in row 1 (row 1, column 1 at line 3 and row 1, column 2 at line 3)");
    EXPECT_EQ(GradeText(GradePuzzle(collection, 3)), "Several solutions");
    EXPECT_EQ(GradeText(GradePuzzle(collection, 4)), "No solution");
    // Asked for, the bad puzzle says why with the file's line.
    EXPECT_EQ(collection.GetPuzzle(2).m_strReason, clash.m_strReason);

    // Puzzles Cellwick made, read back, have the levels they were made with, also these, which
    // grade harder when the grader is not told that the solution is unique.
    std::string strMade;
    const std::pair<solve::ELevel, std::uint64_t> kMade[] = {{solve::ELevel::Fiendish, 34},
                                                             {solve::ELevel::Fiendish, 38}};
    for (const auto& [eLevel, nSeed] : kMade)
    {
        strMade += solve::Generate(eLevel, nSeed)->m_givens.ToString() + "\n";
    }
    const CPuzzleSource made = ReadPuzzles(strMade);
    ASSERT_EQ(made.m_eKind, CPuzzleSource::EKind::Collection);
    for (int n = 0; n < 2; ++n)
    {
        EXPECT_EQ(GradePuzzle(made.m_collection, n).m_eLevel, kMade[n].first) << n;
    }
}

// A puzzle's line cut short or a cell too long keeps its place in the list, refused with its
// count when asked for: passed over, it went unnoticed and every puzzle after it took the
// number of the one before. Titles, frames of dots and words of other characters stay passed
// over.
TEST(PuzzleCollection, ADamagedLineKeepsItsPlace)
{
    const std::string strText = "My puzzles\n" + Renamed(0) + "\n" + Renamed(1).substr(1) +
                                " 1.5\n" + std::string(78, '.') + "\n" + Renamed(2) + "1\n" +
                                Renamed(3).substr(0, 40) + "x" + Renamed(3).substr(41) + "\n" +
                                Renamed(4) + "\n";
    const CPuzzleSource source = ReadPuzzles(strText);
    ASSERT_EQ(source.m_eKind, CPuzzleSource::EKind::Collection) << source.m_puzzle.m_strReason;
    const CPuzzleCollection& collection = source.m_collection;
    ASSERT_EQ(collection.GetCount(), 4);
    const struct
    {
        int nLine;
        int nResult;
        std::string strReason;
    } expected[] = {
        {2, PUZZLE_TEXT_OK, ""},
        {3, PUZZLE_TEXT_NO_PUZZLE,
         "it has 80 cells, a puzzle has 81; cell 80, the last, is at line 3, column 80"},
        {5, PUZZLE_TEXT_NO_PUZZLE,
         "it has 82 cells, a puzzle has 81; cell 82, one too many, is at line 5, column 82"},
        {7, PUZZLE_TEXT_OK, ""},
    };
    for (int n = 0; n < 4; ++n)
    {
        const auto& row = expected[n];
        const CPositionText read = collection.GetPuzzle(n);
        EXPECT_EQ(collection.GetLine(n), row.nLine) << n;
        EXPECT_EQ(read.m_nResult, row.nResult) << n;
        EXPECT_EQ(read.m_strReason, row.strReason) << n;
    }
    EXPECT_EQ(GradeText(GradePuzzle(collection, 1)), "No puzzle");
    EXPECT_EQ(Givens(collection.GetPuzzle(3)), Renamed(4));
}
