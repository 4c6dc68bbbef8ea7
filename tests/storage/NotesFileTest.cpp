// Colours and savepoints in the puzzle file and the recovery copy: kept in sections of their own
// after the board's, which stay as they always were; read back whole; a file without them as
// before; a savepoint that breaks the rules refused.
#include "StorageTestUtil.h"

#include "model/BoardWnd.h"
#include "support/SolvedGrid.h"

#include <gtest/gtest.h>

namespace
{
std::pair<int, int> BoxCell(int x, int y)
{
    int b = 0;
    int c = 0;
    CBoardWnd::ColRowToBoxCell(x, y, &b, &c);
    return {b, c};
}

void Place(CBoardWnd& board, int x, int y)
{
    const auto [b, c] = BoxCell(x, y);
    ASSERT_TRUE(board.Place(b, c, solved_grid::IndexAt(x, y)).IsChanged());
}

// A board in play with colours on a cell and on candidates, and two savepoints, the board
// changed after each.
void MakeNotedBoard(CBoardWnd& board)
{
    std::array<int, 81> givens{};
    for (int n = 0; n < 81; ++n)
    {
        givens[static_cast<std::size_t>(n)] = n % 4 == 0 ? solved_grid::kDigits[n] - '0' : 0;
    }
    board.NewFromGivens(givens);
    board.SetMode(MODE_PLAY);
    const auto [b, c] = BoxCell(1, 0);
    ASSERT_TRUE(board.ColourCell(b, c, COLOUR_YELLOW).IsChanged());
    ASSERT_TRUE(board.ColourCandidate(b, c, solved_grid::IndexAt(1, 0), COLOUR_BLUE).IsChanged());
    ASSERT_TRUE(board.TakeSavepoint().IsChanged());
    Place(board, 1, 0);
    const auto [b8, c8] = BoxCell(8, 8);
    ASSERT_TRUE(board.ColourCell(b8, c8, COLOUR_GREEN).IsChanged());
    ASSERT_TRUE(board.TakeSavepoint().IsChanged());
    Place(board, 2, 0);
}

std::vector<std::string> SectionNames(const std::string& bytes)
{
    std::vector<std::string> names;
    std::size_t nStart = 0;
    while (nStart < bytes.size())
    {
        std::size_t nEnd = bytes.find("\r\n", nStart);
        nEnd = nEnd == std::string::npos ? bytes.size() : nEnd;
        if (bytes[nStart] == '[')
        {
            names.push_back(bytes.substr(nStart + 1, bytes.find(']', nStart) - nStart - 1));
        }
        nStart = nEnd + 2;
    }
    return names;
}
} // namespace

TEST(NotesFile, ColoursAndSavepointsComeBackAfterTheBoardsOwnSections)
{
    CScratchDir dir;
    const std::string strPath = dir.Path("noted.SUD");
    CBoardWnd board;
    MakeNotedBoard(board);
    ASSERT_TRUE(board.SaveToFile(strPath));
    const std::string bytes = ReadBytes(strPath);

    // The board's 82 sections first, exactly as a board without notes writes them.
    const std::vector<std::string> names = SectionNames(bytes);
    ASSERT_EQ(names.size(), 85u) << bytes.substr(0, 200);
    EXPECT_EQ(names[0], "GENERAL");
    EXPECT_EQ(names[81], "DIGIT(8,8)");
    EXPECT_EQ(names[82], "COLOURS");
    EXPECT_EQ(names[83], "SAVEPOINT1");
    EXPECT_EQ(names[84], "SAVEPOINT2");
    CBoardWnd plain;
    plain.CopyFrom(board);
    ASSERT_TRUE(plain.ClearColours().IsChanged());
    const std::string strPlainPath = dir.Path("plain.SUD");
    ASSERT_TRUE(plain.SaveToFile(strPlainPath));
    const std::string plainBytes = ReadBytes(strPlainPath);
    EXPECT_EQ(SectionNames(plainBytes).size(), 82u) << "no colours and no savepoints, no section";
    EXPECT_EQ(bytes.substr(0, plainBytes.size()), plainBytes);

    CBoardWnd loaded;
    std::string strError;
    ASSERT_TRUE(loaded.LoadFromFile(strPath, &strError, true)) << strError;
    EXPECT_TRUE(loaded.SameStateAs(board)) << "cells, colours and mode";
    EXPECT_EQ(loaded.GetColours(), board.GetColours());
    ASSERT_EQ(loaded.GetSavepoints().size(), 2u);
    for (std::size_t k = 0; k < 2; ++k)
    {
        const CSavepoint& a = loaded.GetSavepoints()[k];
        const CSavepoint& b = board.GetSavepoints()[k];
        EXPECT_EQ(a.nNumber, b.nNumber);
        EXPECT_EQ(a.colours, b.colours);
        for (int n = 0; n < 9; ++n)
        {
            for (int m = 0; m < 9; ++m)
            {
                EXPECT_TRUE(a.boxes[n].m_cells[m].SameStateAs(b.boxes[n].m_cells[m]));
            }
        }
    }
    // Going back works on the board read, and the numbers go on from the last.
    ASSERT_TRUE(loaded.BackToSavepoint(0).IsChanged());
    const auto [b, c] = BoxCell(1, 0);
    EXPECT_EQ(loaded.GetDigit(b, c), 0);
    EXPECT_EQ(loaded.GetCellColour(1), COLOUR_YELLOW);
    ASSERT_TRUE(loaded.TakeSavepoint().IsChanged());
    EXPECT_EQ(loaded.GetSavepoints().back().nNumber, 3);
}

TEST(NotesFile, TheRecoveryCopyKeepsThem)
{
    CScratchDir dir;
    CBoardWnd board;
    MakeNotedBoard(board);
    const std::string strCopy = dir.Path("copy.SUD");
    WriteBytes(strCopy, board.RecoveryCopyBytes());
    CBoardWnd restored;
    std::string strError;
    ASSERT_TRUE(restored.LoadRecoveryCopy(strCopy, &strError)) << strError;
    EXPECT_EQ(restored.GetColours(), board.GetColours());
    EXPECT_EQ(restored.GetSavepoints().size(), 2u);
}

TEST(NotesFile, OddNotesReadAsNoneAndABadSavepointIsRefused)
{
    CScratchDir dir;
    const std::string strPath = dir.Path("odd.SUD");
    CBoardWnd board;
    MakeNotedBoard(board);
    ASSERT_TRUE(board.SaveToFile(strPath));
    std::string bytes = ReadBytes(strPath);

    // A colour that is none of the six, and a row of candidates' colours cut short, are none.
    std::string odd = bytes;
    const std::size_t nCells = odd.find("[COLOURS]\r\nCELLS=") + 17;
    odd[nCells + 1] = '9';
    const std::size_t nRow = odd.find("CANDIDATES1=", nCells) + 12;
    odd.erase(nRow + 9, 72);
    WriteBytes(strPath, odd);
    CBoardWnd loaded;
    std::string strError;
    ASSERT_TRUE(loaded.LoadFromFile(strPath, &strError, true)) << strError;
    EXPECT_EQ(loaded.GetCellColour(1), COLOUR_NONE);
    EXPECT_EQ(loaded.GetCandidateColour(1, solved_grid::IndexAt(1, 0)), COLOUR_NONE);

    // A savepoint with a digit twice in a row is refused, and the board stays as it was.
    std::string bad = bytes;
    const std::size_t nDigits = bad.find("[SAVEPOINT2]");
    const std::size_t nValue = bad.find("DIGITS=", nDigits) + 7;
    bad[nValue + 3] = bad[nValue];
    WriteBytes(strPath, bad);
    CBoardWnd before;
    before.CopyFrom(loaded);
    EXPECT_FALSE(loaded.LoadFromFile(strPath, &strError, true));
    EXPECT_EQ(strError, "Savepoint 2 of the board: The puzzle breaks the rules: " +
                            std::string(1, bad[nValue]) + " appears twice in row 1");
    EXPECT_TRUE(loaded.SameStateAs(before));
}

// A savepoint is written whole, so one that is not (a file cut short, a value edited by hand, a
// number that would overflow the next savepoint's) is refused with the value it lacks: read as
// empty cells it would put back a board without its givens. A savepoint with no empty cell is
// refused too: gone back to, it would play on for ever.
TEST(NotesFile, ADamagedOrFullSavepointIsRefusedAndTheBoardKept)
{
    CScratchDir dir;
    const std::string strPath = dir.Path("damaged.SUD");
    CBoardWnd board;
    MakeNotedBoard(board);
    ASSERT_TRUE(board.SaveToFile(strPath));
    const std::string bytes = ReadBytes(strPath);
    const std::size_t nSecond = bytes.find("[SAVEPOINT2]");
    ASSERT_NE(nSecond, std::string::npos);
    // The value of key strKey in the second savepoint, replaced by strValue.
    auto withValue = [&](const std::string& strKey, const std::string& strValue)
    {
        std::string edited = bytes;
        const std::size_t nKey = edited.find("\r\n" + strKey + "=", nSecond) + 3 + strKey.size();
        const std::size_t nEnd = edited.find("\r\n", nKey);
        return edited.replace(nKey, nEnd - nKey, strValue);
    };
    std::string strFull;
    for (int n = 0; n < 81; ++n)
    {
        strFull += solved_grid::kDigits[n];
    }
    const std::string strTail = "Savepoint 2 of the board: ";
    const struct
    {
        std::string strBytes;
        std::string strError;
    } cases[] = {
        {bytes.substr(0, bytes.find("VISIBLE4=", nSecond)),
         strTail + "the value VISIBLE4 is missing or damaged"},
        {bytes.substr(0, nSecond + 30), strTail + "the value DIGITS is missing or damaged"},
        {withValue("DIGITS", std::string(81, '0')), ""},
        {withValue("DIGITS", strFull.substr(0, 80)),
         strTail + "the value DIGITS is missing or damaged"},
        {withValue("GIVENS", std::string(80, '0') + "x"),
         strTail + "the value GIVENS is missing or damaged"},
        {withValue("NUMBER", "2147483647"), strTail + "the value NUMBER is missing or damaged"},
        {withValue("NUMBER", "1"), strTail + "the value NUMBER is missing or damaged"},
        {withValue("DIGITS", strFull), strTail + "no cell is empty, as none is in a board in play"},
    };
    const std::string strGood = dir.Path("good.SUD");
    WriteBytes(strGood, bytes);
    for (const auto& test : cases)
    {
        WriteBytes(strPath, test.strBytes);
        CBoardWnd loaded;
        std::string strError;
        ASSERT_TRUE(loaded.LoadFromFile(strGood, &strError, true)) << strError;
        const bool bLoaded = loaded.LoadFromFile(strPath, &strError, true);
        if (test.strError.empty())
        {
            // Empty cells with no candidates are a sound (if stuck) position.
            EXPECT_TRUE(bLoaded) << strError;
            continue;
        }
        EXPECT_FALSE(bLoaded);
        EXPECT_EQ(strError, test.strError);
        EXPECT_TRUE(loaded.SameStateAs(board)) << test.strError;
        EXPECT_EQ(loaded.GetSavepoints().size(), 2u) << test.strError;
    }
}

// The file keeps as many savepoints as a board takes, so none is lost between a save and an
// open; the board takes no more than that.
TEST(NotesFile, EverySavepointABoardTakesComesBack)
{
    CScratchDir dir;
    const std::string strPath = dir.Path("many.SUD");
    CBoardWnd board;
    MakeNotedBoard(board);
    while (static_cast<int>(board.GetSavepoints().size()) < kMaxSavepoints)
    {
        ASSERT_TRUE(board.TakeSavepoint().IsChanged());
    }
    const CMoveResult more = board.TakeSavepoint();
    EXPECT_FALSE(more.IsChanged());
    EXPECT_EQ(more.GetWhy(), "a board keeps at most 1000 savepoints");
    ASSERT_TRUE(board.SaveToFile(strPath));
    CBoardWnd loaded;
    std::string strError;
    ASSERT_TRUE(loaded.LoadFromFile(strPath, &strError, true)) << strError;
    ASSERT_EQ(loaded.GetSavepoints().size(), static_cast<std::size_t>(kMaxSavepoints));
    EXPECT_EQ(loaded.GetSavepoints().back().nNumber, kMaxSavepoints);

    // The highest number a file gives: no savepoint is numbered past it, which the file would
    // not read back.
    CBoardWnd two;
    MakeNotedBoard(two);
    ASSERT_TRUE(two.SaveToFile(strPath));
    const std::string bytes = ReadBytes(strPath);
    const std::size_t nKey = bytes.find("NUMBER=", bytes.find("[SAVEPOINT2]")) + 7;
    WriteBytes(strPath, bytes.substr(0, nKey) + std::to_string(kMaxSavepointNumber) +
                            bytes.substr(bytes.find("\r\n", nKey)));
    CBoardWnd highest;
    ASSERT_TRUE(highest.LoadFromFile(strPath, &strError, true)) << strError;
    EXPECT_EQ(highest.GetSavepoints().back().nNumber, kMaxSavepointNumber);
    EXPECT_EQ(highest.TakeSavepoint().GetWhy(), "savepoints are numbered up to 999999");
}
