// Puzzle files: exact bytes, round trips, what odd and broken files load as, and failed saves
// and loads that must leave the file and the board as they were.
#include "StorageTestUtil.h"

#include "model/BoardWnd.h"
#include "storage/Profile.h"

#include <gtest/gtest.h>

#include <climits>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <random>
#include <sys/resource.h>

namespace
{
// The board of the format's example: the given 5 top left, struck from itself and its peers,
// 1 minute 23.4 seconds into play.
void MakeExampleBoard(CBoardWnd& board)
{
    // The mode decides what PlaceDigit leaves behind: a digit placed in setup is a given, one
    // placed in play is not. So the digit goes in before the switch to play.
    board.SetMode(MODE_SETUP);
    // PlaceDigit counts digits from 0, while m_nDigit and the file count from 1 and use 0 for an
    // empty cell. Index 4 is therefore the digit 5.
    board.PlaceDigit(0, 0, 4);
    board.SetMode(MODE_PLAY);
    board.SetTime(83400);
}

// A board that play can reach: digits only where the rules allow them (givens and placed ones),
// candidates struck at random, and any mode but complete, which needs a full board.
void MakeRandomBoard(CBoardWnd& board, std::mt19937& rng)
{
    for (int b = 0; b < 9; ++b)
    {
        for (int c = 0; c < 9; ++c)
        {
            const int i = static_cast<int>(rng() % 9);
            // The draw comes first, so about a third of the cells try one random digit. A cell
            // that is taken or a digit that breaks the rules is skipped, not retried.
            if (rng() % 3 == 0 && board.GetDigit(b, c) == 0 && board.CanPlace(b, c, i))
            {
                // Switching at random before each digit mixes givens with placed digits on the
                // same board.
                board.SetMode(rng() % 2 ? MODE_SETUP : MODE_PLAY);
                board.PlaceDigit(b, c, i);
            }
        }
    }
    for (int b = 0; b < 9; ++b)
    {
        for (int c = 0; c < 9; ++c)
        {
            for (int i = 0; i < 9; ++i)
            {
                if (rng() % 2 == 0)
                {
                    board.SetCandidate(b, c, i, 0);
                }
            }
        }
    }
    // The mode is set last because the placing loop leaves it at whatever the last digit needed.
    // The remainder is 0, 1 or 2, which are setup, play and paused.
    board.SetMode(static_cast<int>(rng() % 3));
    // The full 32-bit range is used, so about half of the boards have a time above 2147483647,
    // which is saved as negative text.
    board.SetTime(static_cast<std::uint32_t>(rng()));
}

// Cells are addressed by box and by cell within the box, not by row and column. Counting from 0,
// the row is b / 3 * 3 + c / 3 and the column b % 3 * 3 + c % 3, so (3,3) is row 4, column 0 and
// shares a column with (0,0).
const CCell& Cell(const CBoardWnd& board, int b, int c)
{
    return board.GetBox(b).m_cells[c];
}

// Gives the candidates in the form of the file's VISIBLE value, one character per digit from 1 to
// 9. A cell with just the 5 struck reads "111101111".
std::string Visible(const CCell& cell)
{
    std::string str;
    for (BOOL bCandidate : cell.m_bCandidate)
    {
        str += bCandidate ? '1' : '0';
    }
    return str;
}

// The time needs its own check because SameStateAs passes over it: the "only GENERAL" case below
// expects a board at 5000 to equal one whose time was never set.
bool IsEmptySetupBoard(const CBoardWnd& board)
{
    return board.SameStateAs(CBoardWnd{}) && board.GetTime() == 0;
}

// Counts ch at the very start or straight after a line feed, so a '[' inside a line does not
// count. Lines that end in a bare carriage return would not be told apart.
int CountLinesStartingWith(const std::string& bytes, char ch)
{
    int n = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i)
    {
        if (bytes[i] == ch && (i == 0 || bytes[i - 1] == '\n'))
        {
            ++n;
        }
    }
    return n;
}

// A board with state that a load must leave alone, and a way to see that it did.
struct CBusyBoard
{
    CBoardWnd board;

    // The order matters. The hover is set after the mouse move, so hover (4,4) and pointer (8,8)
    // end up different and can be checked apart. The last strike comes after both undo steps, so
    // it adds none and the count stays 2. Tests rely on these values: undo count 2, hover (4,4),
    // time 83400.
    CBusyBoard()
    {
        MakeExampleBoard(board);
        board.UpdateGeometry(0, 0, 270, 270);
        board.OnMouseMove(0, POINT{265, 265}); // pointer over box 8, cell 8
        board.SetMode(MODE_SETUP);
        board.SetHover(4, 4);
        board.PushUndo();
        board.PushUndo();
        board.SetCandidate(1, 1, 1, 0);
    }
};
} // namespace

TEST(PuzzleSave, ExampleBoardGivesTheExactFile)
{
    CScratchDir dir;
    const std::string strPath = dir.Path("example.SUD");
    CBoardWnd board;
    MakeExampleBoard(board);
    // Without this, the check after the save that the board is unmodified would prove nothing.
    ASSERT_TRUE(board.IsModified());

    std::string strError;
    ASSERT_TRUE(board.SaveToFile(strPath, &strError)) << strError;
    const std::string bytes = ReadBytes(strPath);
    EXPECT_EQ(bytes, ReadBytes(CELLWICK_TEST_DATA_DIR "/example.SUD"));
    // One GENERAL section and 81 cell sections make 82. MODE and TIME plus three keys for each of
    // the 81 cells make 2 + 243 = 245 equals signs.
    EXPECT_EQ(CountLinesStartingWith(bytes, '['), 82);
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '='), 245);
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'),
              std::count(bytes.begin(), bytes.end(), '\r'));
    EXPECT_FALSE(board.IsModified());
    EXPECT_EQ(board.GetFileName(), strPath);
    // The folder holds just the saved file, so a temporary file left behind by the save would fail
    // here.
    EXPECT_EQ(dir.List().size(), 1u);
}

TEST(PuzzleSave, SameBytesAsTheProfileFunctionsWritingIntoAnEmptyFile)
{
    // Each run draws a new seed and prints it. To repeat a failing run, put the printed number in
    // place of the random one.
    const unsigned nSeed = std::random_device{}();
    std::printf("PuzzleSave seed %u\n", nSeed);
    std::mt19937 rng(nSeed);
    CBoardWnd board;
    MakeRandomBoard(board, rng);
    // As a signed 32-bit number this is 2147483649 - 4294967296 = -2147483647, the text looked for
    // at the end of the test.
    board.SetTime(0x80000001u); // written as a negative number

    CScratchDir dir;
    const std::string strSaved = dir.Path("saved.SUD");
    ASSERT_TRUE(board.SaveToFile(strSaved));

    // The old way: 245 profile writes, each rewriting the file.
    const std::string strWritten = dir.Path("written.SUD");
    CProfile profile(strWritten);
    // The comparison is byte for byte, so these writes must follow the order of the saved file:
    // MODE, TIME, then the boxes from 0 to 8.
    profile.WriteInt("GENERAL", "MODE", board.GetMode());
    profile.WriteInt("GENERAL", "TIME", static_cast<int>(board.GetTime()));
    for (int b = 0; b < 9; ++b)
    {
        board.GetBox(b).SaveToProfile(profile, b);
    }
    EXPECT_EQ(ReadBytes(strSaved), ReadBytes(strWritten)) << "seed " << nSeed;
    // Pins the text itself, since the two ways of writing could agree with each other and both be
    // wrong.
    EXPECT_NE(ReadBytes(strSaved).find("TIME=-2147483647\r\n"), std::string::npos);
}

TEST(PuzzleSave, OverAnExistingFileKeepsNothingOfIt)
{
    CScratchDir dir;
    const std::string strPath = dir.Path("old.SUD");
    // The old file has a key and a section that a puzzle does not use. A save that merged its
    // values into the file would keep OWNER and NOTES.
    WriteBytes(strPath, "[GENERAL]\r\nMODE=3\r\nOWNER=someone\r\n[NOTES]\r\nx=1\r\n");
    // An unusual set of permissions, which a newly created file would hardly get by default, so
    // finding it after the save shows that it was carried over.
    ASSERT_EQ(::chmod(strPath.c_str(), 0604), 0);
    CBoardWnd board;
    MakeExampleBoard(board);
    ASSERT_TRUE(board.SaveToFile(strPath));
    EXPECT_EQ(ReadBytes(strPath), ReadBytes(CELLWICK_TEST_DATA_DIR "/example.SUD"));
    struct stat st = {};
    ASSERT_EQ(::stat(strPath.c_str(), &st), 0);
    // The mask drops the file type bits of st_mode and leaves the permission bits.
    EXPECT_EQ(st.st_mode & 07777, 0604u);
}

TEST(PuzzleSave, RoundTripRestoresEverythingStoredButNotHighlights)
{
    const unsigned nSeed = std::random_device{}();
    std::printf("RoundTrip seed %u\n", nSeed);
    std::mt19937 rng(nSeed);
    CScratchDir dir;
    for (int nRound = 0; nRound < 20; ++nRound)
    {
        CBoardWnd saved;
        MakeRandomBoard(saved, rng);
        // Hovering sets highlights on the board to be saved, so the check for zero highlights
        // after the load has something to catch.
        saved.SetHover(static_cast<int>(rng() % 9), static_cast<int>(rng() % 9));
        const std::string strPath = dir.Path("r" + std::to_string(nRound) + ".SUD");
        ASSERT_TRUE(saved.SaveToFile(strPath));

        CBoardWnd loaded;
        // The target starts with a different random board. Anything the load fails to overwrite
        // then shows up as a difference from the saved one.
        MakeRandomBoard(loaded, rng);
        ASSERT_TRUE(loaded.LoadFromFile(strPath));
        EXPECT_TRUE(loaded.SameStateAs(saved)) << "seed " << nSeed << " round " << nRound;
        EXPECT_EQ(loaded.GetTime(), saved.GetTime());
        EXPECT_EQ(loaded.GetFileName(), strPath);
        EXPECT_FALSE(loaded.IsModified());
        for (int b = 0; b < 9; ++b)
        {
            for (int c = 0; c < 9; ++c)
            {
                EXPECT_EQ(Cell(loaded, b, c).m_bHighlight, 0);
            }
        }
    }
}

// One row of the table. The bytes are a std::string because one case holds zero bytes, and the
// check is a std::function so that lambdas with and without captures fit the same field.
struct CLoadCase
{
    const char* pszName;
    std::string bytes;
    std::function<void(const CBoardWnd&)> check;
};

TEST(PuzzleLoad, OddFilesLoadAsTheFormatSays)
{
    const std::string strExample = ReadBytes(CELLWICK_TEST_DATA_DIR "/example.SUD");
    auto checkEmpty = [](const CBoardWnd& board) { EXPECT_TRUE(IsEmptySetupBoard(board)); };
    // Builds a case with a single cell section, using its text as the case name too. The check
    // runs after this lambda has returned, so it captures by value; the copied pointers stay valid
    // because they point to string literals.
    auto cell00 = [](const char* pszBody, int nDigit, int nGiven, const char* pszVisible)
    {
        return CLoadCase{pszBody, std::string("[DIGIT(0,0)]\r\n") + pszBody,
                         [=](const CBoardWnd& board)
                         {
                             EXPECT_EQ(Cell(board, 0, 0).m_nDigit, nDigit);
                             EXPECT_EQ(Cell(board, 0, 0).m_bGiven, nGiven);
                             EXPECT_EQ(Visible(Cell(board, 0, 0)), pszVisible);
                         }};
    };
    // The cell cases fix these rules: a SELECTED outside 1 to 9 leaves the cell empty and drops
    // GIVEN, a GIVEN other than 0 counts as 1, and trailing letters after a number are ignored. In
    // VISIBLE just '1' shows a candidate, missing characters count as struck, and without the key
    // everything is shown. The binary case passes its length, 12, because its first byte is zero
    // and would otherwise end the string at once.
    const CLoadCase kCases[] = {
        {"empty file", "", checkEmpty},
        {"binary junk", std::string("\x00\xff[\x01]=\n\n\r==\x7f", 12), checkEmpty},
        {"no puzzle sections", "[OTHER]\r\nMODE=2\r\n", checkEmpty},
        {"only GENERAL", "[GENERAL]\r\nMODE=2\r\nTIME=5000\r\n",
         [](const CBoardWnd& board)
         {
             EXPECT_EQ(board.GetMode(), MODE_PAUSED);
             EXPECT_EQ(board.GetTime(), 5000u);
             CBoardWnd expected;
             expected.SetMode(MODE_PAUSED);
             EXPECT_TRUE(board.SameStateAs(expected));
         }},
        {"MODE=abc, TIME=-1", "[GENERAL]\r\nMODE=abc\r\nTIME=-1\r\n",
         [](const CBoardWnd& board)
         {
             // Text that is no number reads as 0, which is setup. The time is unsigned, so -1
             // wraps to 4294967296 - 1.
             EXPECT_EQ(board.GetMode(), MODE_SETUP);
             EXPECT_EQ(board.GetTime(), 4294967295u);
         }},
        {"TIME beyond 31 bits as unsigned text", "[GENERAL]\r\nTIME=4294967295\r\n",
         [](const CBoardWnd& board) { EXPECT_EQ(board.GetTime(), 4294967295u); }},
        {"partial: the example in setup, cut in the middle of DIGIT(4,4)",
         "[GENERAL]\r\nMODE=0" +
             strExample.substr(strExample.find("\r\nTIME="),
                               strExample.find("[DIGIT(4,4)]") + 20 - strExample.find("\r\nTIME=")),
         [](const CBoardWnd& board)
         {
             // The text runs to 20 characters past the start of [DIGIT(4,4)]: 12 for the header, 2
             // for the line end and 6 of the next line. The cells before it are whole, and this
             // one has no usable value.
             EXPECT_EQ(board.GetMode(), MODE_SETUP);
             EXPECT_EQ(board.GetTime(), 83400u);
             EXPECT_EQ(Cell(board, 0, 0).m_nDigit, 5);
             EXPECT_EQ(Visible(Cell(board, 3, 3)), "111101111");
             // Past the cut: the default, all shown, but for the 5 of DIGIT(0,0) in its
             // column, which setup strikes there as it loads.
             EXPECT_EQ(Visible(Cell(board, 6, 0)), "111101111");
             // Shares no row, column or box with (0,0), so the 5 is not struck here.
             EXPECT_EQ(Visible(Cell(board, 8, 8)), "111111111");
             EXPECT_EQ(Cell(board, 4, 4).m_nDigit, 0);
         }},
        cell00("SELECTED=7\r\n", 7, 0, "111111111"),
        cell00("SELECTED=7\r\nGIVEN=5\r\n", 7, 1, "111111111"),
        cell00("SELECTED=0\r\nGIVEN=1\r\n", 0, 0, "111111111"),
        cell00("SELECTED=10\r\nGIVEN=1\r\n", 0, 0, "111111111"),
        cell00("SELECTED=-1\r\nGIVEN=1\r\n", 0, 0, "111111111"),
        cell00("SELECTED=2147483647\r\nGIVEN=1\r\n", 0, 0, "111111111"),
        cell00("SELECTED=9x\r\nGIVEN=-3\r\n", 9, 1, "111111111"),
        cell00("VISIBLE=011111111\r\n", 0, 0, "011111111"),
        cell00("VISIBLE=1x1111111\r\n", 0, 0, "101111111"),
        cell00("VISIBLE=111111111000\r\n", 0, 0, "111111111"),
        cell00("VISIBLE=1111\r\n", 0, 0, "111100000"),
        cell00("VISIBLE=\r\n", 0, 0, "000000000"),
        cell00("VISIBLE=\"110011001\"\r\n", 0, 0, "110011001"),
        {"a VISIBLE of 200 characters is read for its first nine",
         "[DIGIT(0,0)]\r\nVISIBLE=10" + std::string(198, '1') + "\r\n",
         [](const CBoardWnd& board) { EXPECT_EQ(Visible(Cell(board, 0, 0)), "101111111"); }},
        {"lower-case names",
         "[digit(0,0)]\r\nselected=3\r\n[general]\r\ntime=7\r\n[digit(8,8)]\r\nvisible=0\r\n",
         [](const CBoardWnd& board)
         {
             EXPECT_EQ(Cell(board, 0, 0).m_nDigit, 3);
             EXPECT_EQ(board.GetTime(), 7u);
             // One '0' is enough to strike all nine candidates, since the characters that are
             // missing count as struck too.
             EXPECT_EQ(Visible(Cell(board, 8, 8)), "000000000");
         }},
        {"lower-case mode", "[general]\r\nmode=1\r\n",
         [](const CBoardWnd& board) { EXPECT_EQ(board.GetMode(), MODE_PLAY); }},
    };
    for (const CLoadCase& test : kCases)
    {
        SCOPED_TRACE(test.pszName);
        CScratchDir dir;
        const std::string strPath = dir.Path("case.SUD");
        WriteBytes(strPath, test.bytes);
        CBoardWnd board;
        // Starts from a filled board in play with a time, so that a value the file does not
        // mention must be reset to its default rather than left over.
        MakeExampleBoard(board);
        // No puzzle is required here, which is why the empty file, the junk and the foreign
        // section also load with success.
        ASSERT_TRUE(board.LoadFromFile(strPath));
        EXPECT_FALSE(board.IsModified());
        EXPECT_EQ(board.GetFileName(), strPath);
        test.check(board);
    }
}

TEST(PuzzleLoad, HandWrittenWindowsFileInEveryLineEnd)
{
    // Mixes what people type by hand: a comment, blank lines, spaces inside brackets and around
    // names and values, either kind of quote, lower case, and cells out of order.
    const char* const kLines[] = {
        "; typed by hand",       "",
        "[ General ]",           "Mode = 0",
        "  Time = 61000  ",      "[digit(8,8)]",
        "Selected = \"4\"",      "given = 1",
        "visible = '000100000'", "",
        "[DIGIT(0,1)]",          "VISIBLE=110",
    };
    // A bare carriage return must end a line as well. If it did not, the whole file would be one
    // long line that starts with a semicolon.
    for (const char* pszEnd : {"\r\n", "\n", "\r"})
    {
        std::string bytes;
        for (const char* pszLine : kLines)
        {
            bytes += std::string(pszLine) + pszEnd;
        }
        CScratchDir dir;
        const std::string strPath = dir.Path("hand.SUD");
        WriteBytes(strPath, bytes);
        CBoardWnd board;
        ASSERT_TRUE(board.LoadFromFile(strPath, nullptr, true));
        EXPECT_EQ(board.GetMode(), MODE_SETUP);
        EXPECT_EQ(board.GetTime(), 61000u);
        EXPECT_EQ(Cell(board, 8, 8).m_nDigit, 4);
        EXPECT_EQ(Cell(board, 8, 8).m_bGiven, 1);
        EXPECT_EQ(Visible(Cell(board, 8, 8)), "000100000");
        EXPECT_EQ(Visible(Cell(board, 0, 1)), "110000000");
        // The file does not name this cell, and it is no peer of (8,8), whose 4 would otherwise be
        // struck here in setup.
        EXPECT_EQ(Visible(Cell(board, 4, 4)), "111111111");
    }
}

TEST(PuzzleLoad, MissingFileIsAnEmptyBoardUnlessAPuzzleIsRequired)
{
    CScratchDir dir;
    const std::string strPath = dir.Path("none.SUD");
    {
        CBoardWnd board;
        MakeExampleBoard(board);
        ASSERT_TRUE(board.LoadFromFile(strPath));
        EXPECT_TRUE(IsEmptySetupBoard(board));
        // The board takes the name even though there is no file yet.
        EXPECT_EQ(board.GetFileName(), strPath);
    }
    {
        CBusyBoard busy;
        CBoardWnd before;
        before.CopyFrom(busy.board);
        std::string strError;
        EXPECT_FALSE(busy.board.LoadFromFile(strPath, &strError, true));
        EXPECT_NE(strError.find(strPath), std::string::npos) << strError;
        EXPECT_TRUE(busy.board.SameStateAs(before));
    }
    // Neither of the two loads may create the file.
    EXPECT_FALSE(Exists(strPath));
}

TEST(PuzzleLoad, FailuresLeaveTheBoardUntouched)
{
    CScratchDir dir;
    const std::string strText = dir.Path("letter.txt");
    // The letter has an equals sign and a line in brackets, so it parses as sections and keys; it
    // fails because none of its sections belongs to a puzzle.
    WriteBytes(strText, "Dear reader,\nthis is no puzzle = none.\n[Chapter 1]\n");
    const std::string strOnlyCell = dir.Path("cell.SUD");
    WriteBytes(strOnlyCell, "[DIGIT(4,4)]\nSELECTED=2\n");

    struct CCase
    {
        std::string strPath;
        bool bRequire;
        const char* pszReason;
    };
    // The first two must fail even when no puzzle is required. /dev/null opens and reads as empty,
    // so without a check of the file type it would load as an empty board.
    const CCase kCases[] = {
        {dir.Root(), false, "Is a directory"},
        {"/dev/null", false, "not a regular file"},
        {strText, true, "holds no puzzle"},
    };
    for (const CCase& test : kCases)
    {
        SCOPED_TRACE(test.strPath);
        CBusyBoard busy;
        ASSERT_TRUE(busy.board.SaveToFile(dir.Path("busy.SUD")));
        busy.board.SetCandidate(2, 2, 2, 0); // modified again, with a file name
        CBoardWnd before;
        before.CopyFrom(busy.board);

        std::string strError;
        EXPECT_FALSE(busy.board.LoadFromFile(test.strPath, &strError, test.bRequire));
        EXPECT_NE(strError.find(test.pszReason), std::string::npos) << strError;
        EXPECT_TRUE(busy.board.SameStateAs(before));
        EXPECT_TRUE(busy.board.IsModified());
        EXPECT_EQ(busy.board.GetFileName(), dir.Path("busy.SUD"));
        // SameStateAs does not cover what follows, so each value is compared with what CBusyBoard
        // set up.
        EXPECT_EQ(busy.board.GetTime(), 83400u);
        EXPECT_EQ(busy.board.GetUndoCount(), 2);
        EXPECT_EQ(busy.board.GetHoverBox(), 4);
        EXPECT_EQ(Cell(busy.board, 4, 4).m_bHighlight, 1);
    }
    // The same text file is an empty board when nothing more is asked for; one cell is enough
    // to count as a puzzle.
    CBoardWnd board;
    EXPECT_TRUE(board.LoadFromFile(strText));
    EXPECT_TRUE(IsEmptySetupBoard(board));
    EXPECT_TRUE(board.LoadFromFile(strOnlyCell, nullptr, true));
    EXPECT_EQ(board.GetDigit(4, 4), 2);
}

TEST(PuzzleLoad, KeepsUndoHighlightsHoverAndPointer)
{
    CScratchDir dir;
    const std::string strPath = dir.Path("x.SUD");
    CBoardWnd other;
    other.SetMode(MODE_PLAY);
    // Digit index 0 is the digit 1, which is read back after the load to show that the new content
    // did arrive while the rest stayed.
    other.PlaceDigit(8, 8, 0);
    ASSERT_TRUE(other.SaveToFile(strPath));

    CBusyBoard busy;
    ASSERT_TRUE(busy.board.LoadFromFile(strPath));
    EXPECT_EQ(busy.board.GetUndoCount(), 2);
    EXPECT_EQ(busy.board.GetHoverBox(), 4);
    EXPECT_EQ(busy.board.GetHoverCell(), 4);
    // The file stores no highlights, so this one is still there because the load left it alone.
    EXPECT_EQ(Cell(busy.board, 4, 4).m_bHighlight, 1);
    EXPECT_EQ(busy.board.GetPointerBox(), 8);
    EXPECT_EQ(busy.board.GetPointerCell(), 8);
    EXPECT_EQ(busy.board.GetDigit(8, 8), 1);
    EXPECT_EQ(busy.board.GetMode(), MODE_PLAY);
}

namespace
{
// Runs a save under a file-size limit, as a full disk would stop it; root ignores permissions,
// but not this. The limit and the signal are put back afterwards.
bool SaveUnderSizeLimit(CBoardWnd& board, const std::string& strPath, std::string* pError)
{
    rlimit old = {};
    // EXPECT is used throughout because ASSERT returns without a value, which does not compile in
    // a function returning bool, and an early return would also leave the limit in force.
    EXPECT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    // The 81 cell headers alone take 81 * 14 = 1134 bytes with their line ends, so the write is
    // cut off partway. Lowering just the soft limit lets an unprivileged process raise it again.
    small.rlim_cur = 1000;
    // Passing the limit raises SIGXFSZ, which ends the process by default. Ignored, it makes the
    // write fail with "File too large" instead. It must be ignored before the limit is set and
    // until the limit is lifted.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool bOk = board.SaveToFile(strPath, pError);
    EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &old), 0);
    std::signal(SIGXFSZ, oldHandler);
    return bOk;
}
} // namespace

TEST(PuzzleSave, FailedSaveKeepsTheOldFileAndTheUnsavedBoard)
{
    CScratchDir dir;
    const std::string strOld = dir.Path("old.SUD");
    const std::string strOldBytes = "[GENERAL]\r\nMODE=2\r\nTIME=5000\r\n";
    WriteBytes(strOld, strOldBytes);
    const std::string strFile = dir.Path("plain");
    WriteBytes(strFile, "x");
    ASSERT_EQ(::mkdir(dir.Path("folder.SUD").c_str(), 0755), 0);

    struct CCase
    {
        const char* pszName;
        std::string strPath;
        const char* pszReason;
        // The way of saving is part of the case, so the save under the size limit goes through the
        // same checks as the plain ones.
        std::function<bool(CBoardWnd&, const std::string&, std::string*)> save;
    };
    auto plain = [](CBoardWnd& board, const std::string& strPath, std::string* pError)
    { return board.SaveToFile(strPath, pError); };
    // The reasons are the system's own error texts, so they depend on its wording.
    const CCase kCases[] = {
        {"disk full", strOld, "File too large", SaveUnderSizeLimit},
        {"folder is a file", strFile + "/new.SUD", "Not a directory", plain},
        {"target is a folder", dir.Path("folder.SUD"), "Is a directory", plain},
        {"no such folder", dir.Path("gone/new.SUD"), "No such file", plain},
    };
    for (const CCase& test : kCases)
    {
        SCOPED_TRACE(test.pszName);
        CBoardWnd board;
        // Gives the board a file name and a saved state first; the failed save must change neither
        // the name nor the modified flag set by the edits that follow.
        ASSERT_TRUE(board.SaveToFile(dir.Path("first.SUD")));
        MakeExampleBoard(board);
        ASSERT_TRUE(board.IsModified());
        const auto namesBefore = dir.List();

        std::string strError;
        EXPECT_FALSE(test.save(board, test.strPath, &strError));
        // Searching backwards from position 0 can match just at the start, so this tests that the
        // message begins with this text.
        EXPECT_EQ(strError.rfind("Could not write " + test.strPath + ": ", 0), 0u) << strError;
        EXPECT_NE(strError.find(test.pszReason), std::string::npos) << strError;
        EXPECT_EQ(ReadBytes(strOld), strOldBytes);
        EXPECT_EQ(dir.List().size(), namesBefore.size()); // no temporary file left
        EXPECT_TRUE(board.IsModified());
        EXPECT_EQ(board.GetFileName(), dir.Path("first.SUD"));
    }
}

TEST(PuzzleLoad, ReadsTheFileOnceWhateverItsDate)
{
    CScratchDir dir;
    const std::string strPath = dir.Path("dated.SUD");
    CBoardWnd saved;
    MakeExampleBoard(saved);
    ASSERT_TRUE(saved.SaveToFile(strPath));
    const std::time_t now = std::time(nullptr);
    // Just written, an hour ahead (a clock set wrong, a copy from elsewhere), long ago.
    for (const std::time_t t : {std::time_t{0}, now + 3600, now - 86400 * 365})
    {
        SCOPED_TRACE(t);
        // Zero stands for leaving the date as the save set it.
        if (t != 0)
        {
            // The first entry is the access time, the second the modification time.
            const struct timespec times[2] = {{t, 0}, {t, 0}};
            ASSERT_EQ(::utimensat(AT_FDCWD, strPath.c_str(), times, 0), 0);
        }
        CBoardWnd board;
        // The counters keep running, so the test takes the difference around the load.
        const CFileReadCounts before = FileReadCounts();
        std::string strError;
        ASSERT_TRUE(board.LoadFromFile(strPath, &strError, true)) << strError;
        const CFileReadCounts after = FileReadCounts();
        EXPECT_EQ(after.nOpens - before.nOpens, 1u);
        // Allows for one read that gets the content and another that finds the end of the file.
        EXPECT_LE(after.nReads - before.nReads, 2u);
        EXPECT_TRUE(board.SameStateAs(saved));
        EXPECT_EQ(board.GetTime(), 83400u);
    }
}

TEST(PuzzleLoad, FileOverSixteenMebibytesIsRefusedUnread)
{
    CScratchDir dir;
    const std::string strLarge = dir.Path("large.SUD");
    {
        // 17 MiB that begin like a puzzle, so only the size can refuse them.
        WriteBytes(strLarge, ReadBytes(CELLWICK_TEST_DATA_DIR "/example.SUD"));
        // Truncating to a larger size extends the file with zero bytes, without having to write 17
        // MiB.
        ASSERT_EQ(::truncate(strLarge.c_str(), 17 * 1024 * 1024), 0);
    }
    for (const bool bRequire : {true, false})
    {
        SCOPED_TRACE(bRequire);
        CBusyBoard busy;
        ASSERT_TRUE(busy.board.SaveToFile(dir.Path("busy.SUD")));
        busy.board.SetCandidate(2, 2, 2, 0);
        CBoardWnd before;
        before.CopyFrom(busy.board);
        const CFileReadCounts countsBefore = FileReadCounts();

        std::string strError;
        EXPECT_FALSE(busy.board.LoadFromFile(strLarge, &strError, bRequire));
        EXPECT_EQ(strError, strLarge + " is too large to be a puzzle file");
        // The refusal must come from the size alone, before a single read.
        EXPECT_EQ(FileReadCounts().nReads, countsBefore.nReads);
        EXPECT_TRUE(busy.board.SameStateAs(before));
        EXPECT_TRUE(busy.board.IsModified());
        EXPECT_EQ(busy.board.GetFileName(), dir.Path("busy.SUD"));
        EXPECT_EQ(busy.board.GetUndoCount(), 2);
    }

    // Exactly 16 MiB is read: here a hostile file of "[]" lines, which holds no puzzle.
    const std::string strLimit = dir.Path("limit.SUD");
    std::string bytes;
    // Each line has 3 bytes, and 16 MiB is 16777216, so the loop stops at 5592405 * 3 = 16777215
    // bytes. The append below adds the one line feed that is left.
    while (bytes.size() + 3 <= 16 * 1024 * 1024)
    {
        bytes += "[]\n";
    }
    bytes.append(16 * 1024 * 1024 - bytes.size(), '\n');
    WriteBytes(strLimit, bytes);
    CBoardWnd board;
    std::string strError;
    EXPECT_FALSE(board.LoadFromFile(strLimit, &strError, true));
    // This message, unlike the one about size, shows that a file of exactly the limit got past the
    // size check and was searched for a puzzle.
    EXPECT_EQ(strError, "The file " + strLimit + " holds no puzzle.");
    EXPECT_TRUE(board.LoadFromFile(strLimit));
    EXPECT_TRUE(IsEmptySetupBoard(board));
}

TEST(PuzzleLoad, NumbersBeyondThirtyTwoBitsAreNoNumbers)
{
    struct CCase
    {
        const char* pszFile;
        int nMode;
        std::uint32_t nTime;
        int nDigit; // of DIGIT(0,0)
        int nGiven;
    };
    // Cut to 32 bits, 4294967301 and -4294967291 would both be 5, and 4294967297 would be 1.
    // SELECTED and GIVEN count as 0 instead, while TIME does wrap, so the same 4294967297 gives a
    // time of 1.
    const CCase kCases[] = {
        // Wrapped, these would be the given 5 of the cell.
        {"[DIGIT(0,0)]\nSELECTED=4294967301\nGIVEN=1\n", 0, 0, 0, 0},
        {"[DIGIT(0,0)]\nSELECTED=-4294967291\nGIVEN=1\n", 0, 0, 0, 0},
        {"[DIGIT(0,0)]\nSELECTED=5\nGIVEN=4294967297\n", 0, 0, 5, 0},
        {"[DIGIT(0,0)]\nSELECTED=5\nGIVEN=99999999999999999999\n", 0, 0, 5, 0},
        // At the edge of the range, and long only by its zeros: numbers.
        {"[DIGIT(0,0)]\nSELECTED=0000000000000000005\nGIVEN=-2147483648\n", 0, 0, 5, 1},
        {"[DIGIT(0,0)]\nSELECTED=5\nGIVEN=2147483647\n", 0, 0, 5, 1},
        {"[DIGIT(0,0)]\nSELECTED=5\nGIVEN=2147483648\n", 0, 0, 5, 0},
        // A MODE beyond 32 bits is refused as one outside the modes is
        // (PuzzleLoad.BoardsThatBreakTheRulesAreRefused).
        // TIME keeps its wrap: other programs write times past 2^31 ms as unsigned text.
        {"[GENERAL]\nTIME=4294967297\n", 0, 1, 0, 0},
        {"[GENERAL]\nTIME=-1\n", 0, 4294967295u, 0, 0},
    };
    CScratchDir dir;
    const std::string strPath = dir.Path("n.SUD");
    for (const CCase& test : kCases)
    {
        SCOPED_TRACE(test.pszFile);
        WriteBytes(strPath, test.pszFile);
        CBoardWnd board;
        MakeExampleBoard(board);
        // A puzzle is required and still found, so a cell section counts as one even when its
        // number is unusable.
        ASSERT_TRUE(board.LoadFromFile(strPath, nullptr, true));
        EXPECT_EQ(board.GetMode(), test.nMode);
        EXPECT_EQ(board.GetTime(), test.nTime);
        EXPECT_EQ(Cell(board, 0, 0).m_nDigit, test.nDigit);
        EXPECT_EQ(Cell(board, 0, 0).m_bGiven, test.nGiven);
    }
}

TEST(PuzzleSave, ReadOnlyFileStaysAndTheBoardStaysUnsaved)
{
    CScratchDir dir;
    const std::string strPath = dir.Path("kept.SUD");
    const std::string strOld = "[GENERAL]\r\nMODE=2\r\n";
    WriteBytes(strPath, strOld);
    // The system would not stop every kind of save here: replacing a file by renaming needs write
    // permission on the folder alone, and root may write regardless. The refusal has to come from
    // looking at the file's own permissions.
    ASSERT_EQ(::chmod(strPath.c_str(), 0444), 0);

    CBoardWnd board;
    ASSERT_TRUE(board.SaveToFile(dir.Path("first.SUD")));
    MakeExampleBoard(board);
    const auto namesBefore = dir.List();
    std::string strError;
    EXPECT_FALSE(board.SaveToFile(strPath, &strError));
    EXPECT_EQ(strError, strPath + " is read-only");
    EXPECT_EQ(ReadBytes(strPath), strOld);
    struct stat st = {};
    ASSERT_EQ(::stat(strPath.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0444u);
    // Compares the names themselves, so a stray file would show even if another had gone.
    EXPECT_EQ(dir.List(), namesBefore);
    EXPECT_TRUE(board.IsModified());
    EXPECT_EQ(board.GetFileName(), dir.Path("first.SUD"));
}

TEST(PuzzleSave, DanglingLinkGetsTheFileItNames)
{
    CScratchDir dir;
    ASSERT_EQ(::mkdir(dir.Path("boards").c_str(), 0755), 0);
    const std::string strLink = dir.Path("current.SUD");
    // A relative target is resolved from the folder of the link, not from the working directory.
    // The folder boards exists but monday.SUD does not, so the save has to create it there.
    ASSERT_EQ(::symlink("boards/monday.SUD", strLink.c_str()), 0);

    CBoardWnd board;
    MakeExampleBoard(board);
    std::string strError;
    ASSERT_TRUE(board.SaveToFile(strLink, &strError)) << strError;
    struct stat st = {};
    // lstat looks at the link itself, where stat would follow it. If the save had put a regular
    // file in place of the link, the next check would fail.
    ASSERT_EQ(::lstat(strLink.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(ReadBytes(dir.Path("boards/monday.SUD")),
              ReadBytes(CELLWICK_TEST_DATA_DIR "/example.SUD"));
    // The board remembers the path it was given, not the one the link leads to.
    EXPECT_EQ(board.GetFileName(), strLink);
    EXPECT_FALSE(board.IsModified());

    CBoardWnd loaded;
    ASSERT_TRUE(loaded.LoadFromFile(strLink, nullptr, true));
    EXPECT_TRUE(loaded.SameStateAs(board));
}
