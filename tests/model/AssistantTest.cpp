// The assistant's answers about a board: Play's question for each count of the givens, what
// Check counts and marks, the hint's rungs and their reset at a change, and a board no answer
// changes.
#include "model/Assistant.h"
#include "model/BoardGrid.h"
#include "model/BoardWnd.h"
#include "platform/Keys.h"
#include "solve/Step.h"
#include "solve/StepText.h"
#include "solve/Units.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// A published puzzle with one solution, and that solution.
const char kPuzzle[] =
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079";
const char kSolution[] =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

std::array<int, 81> Digits(const std::string& str)
{
    std::array<int, 81> digits{};
    for (std::size_t n = 0; n < 81; ++n)
    {
        digits[n] = str[n] >= '1' && str[n] <= '9' ? str[n] - '0' : 0;
    }
    return digits;
}

// The puzzle's givens on a board, in setup or, with bPlay, in play from them.
void Load(CBoardWnd& board, const std::string& strGivens, bool bPlay)
{
    board.NewFromGivens(Digits(strGivens));
    if (bPlay)
    {
        board.RestartPlay();
    }
}

void Place(CBoardWnd& board, int n, int d)
{
    int b = 0, c = 0;
    CBoardWnd::ColRowToBoxCell(n % 9, n / 9, &b, &c);
    board.PushUndo();
    board.PlaceDigit(b, c, d - 1);
}

void Strike(CBoardWnd& board, int n, int d)
{
    int b = 0, c = 0;
    CBoardWnd::ColRowToBoxCell(n % 9, n / 9, &b, &c);
    board.PushUndo();
    board.SetCandidate(b, c, d - 1, 0);
}

int Right(int n)
{
    return kSolution[n] - '0';
}

solve::CDigits Solution()
{
    solve::CDigits digits{};
    for (std::size_t n = 0; n < 81; ++n)
    {
        digits[n] = static_cast<std::uint8_t>(kSolution[n] - '0');
    }
    return digits;
}

// An empty cell of the puzzle, and a digit its row, column and box allow that is not its own.
struct CWrong
{
    int n;
    int d;
};
CWrong WrongButAllowed(const CBoardWnd& board, int nFrom)
{
    const solve::CGrid grid = GridOf(board);
    for (int n = nFrom; n < 81; ++n)
    {
        if (grid.GetDigit(n) != 0)
        {
            continue;
        }
        for (int d = 1; d <= 9; ++d)
        {
            if (d != Right(n) && (grid.RuleCandidates(n) & solve::DigitBit(d)) != 0)
            {
                return {n, d};
            }
        }
    }
    return {-1, 0};
}
} // namespace

TEST(Assistant, PlayAsksOnlyAboutGivensWithNoSolutionOrSeveral)
{
    // Row 1 holds 1 to 8 and column 9 a 9 lower down: row 1, column 9 can take nothing. No digit
    // stands twice.
    std::string strNone(81, '.');
    for (int x = 0; x < 8; ++x)
    {
        strNone[static_cast<std::size_t>(x)] = static_cast<char>('1' + x);
    }
    strNone[9 * 4 + 8] = '9';
    struct Row
    {
        const char* pszName;
        std::string strGivens;
        solve::ECount eCount;
        const char* pszQuestion;
    } rows[] = {
        {"one solution", kPuzzle, solve::ECount::Unique, ""},
        {"no solution", strNone, solve::ECount::None,
         "This puzzle has no solution. Play it anyway?"},
        {"empty board", std::string(81, '.'), solve::ECount::Several,
         "This puzzle has more than one solution. Play it anyway?"},
    };
    for (const Row& row : rows)
    {
        CBoardWnd board;
        Load(board, row.strGivens, false);
        const solve::CCount count = CountGivens(board);
        EXPECT_EQ(count.m_eCount, row.eCount) << row.pszName;
        EXPECT_EQ(PlayQuestion(count.m_eCount), row.pszQuestion) << row.pszName;
    }
    // An undecided count plays without a question.
    EXPECT_EQ(PlayQuestion(solve::ECount::Unknown), "");
    // Where the likely typo is, once known, stands between the finding and the question.
    EXPECT_EQ(PlayQuestion(solve::ECount::None,
                           "Without the 9 in row 1, column 6 the puzzle has one solution."),
              "This puzzle has no solution. Without the 9 in row 1, column 6 the puzzle has one "
              "solution. Play it anyway?");
    // Return must not start a puzzle that cannot be finished: No is the default there alone.
    EXPECT_TRUE(PlayQuestionDefaultsToNo(solve::ECount::None));
    EXPECT_FALSE(PlayQuestionDefaultsToNo(solve::ECount::Several));
}

TEST(Assistant, CheckNamesTheFirstCellsWithAMistakeAndCountsTheRest)
{
    CBoardWnd board;
    Load(board, kPuzzle, true);
    EXPECT_EQ(CheckBoard(board).m_strText, "No mistakes so far.");
    EXPECT_TRUE(CheckBoard(board).m_marks.IsEmpty());

    // One right digit, one wrong one, one candidate struck that belongs (in a third cell).
    Place(board, 2, Right(2));
    const CWrong wrong = WrongButAllowed(board, 0);
    ASSERT_GE(wrong.n, 0);
    Place(board, wrong.n, wrong.d);
    int nStruck = -1;
    for (int n = 80; n >= 0 && nStruck < 0; --n)
    {
        if (GridOf(board).GetDigit(n) == 0 && board.CellAt(n).GetCandidate(Right(n) - 1) &&
            n != wrong.n)
        {
            nStruck = n;
        }
    }
    ASSERT_GE(nStruck, 0);
    Strike(board, nStruck, Right(nStruck));

    // Each cell's sentence, in reading order: the order the cells are visited in.
    auto wrongSaid = [](int n, int d)
    { return "The " + std::to_string(d) + " in " + solve::CellName(n) + " is wrong."; };
    auto struckSaid = [](int n) {
        return "In " + solve::CellName(n) + " the struck " + std::to_string(Right(n)) + " belongs.";
    };
    ASSERT_LT(wrong.n, nStruck);
    CAssistantAnswer answer = CheckBoard(board);
    EXPECT_EQ(answer.m_strText, wrongSaid(wrong.n, wrong.d) + " " + struckSaid(nStruck));
    for (int n = 0; n < 81; ++n)
    {
        const std::uint8_t nExpected = n == wrong.n   ? CBoardMarks::kWrongDigit
                                       : n == nStruck ? CBoardMarks::kStruckBelongs
                                                      : 0;
        EXPECT_EQ(answer.m_marks.m_cells[static_cast<std::size_t>(n)], nExpected) << "cell " << n;
        // The struck digit that belongs, for a reader to name.
        EXPECT_EQ(answer.m_marks.m_belonging[static_cast<std::size_t>(n)],
                  n == nStruck ? 1u << (Right(n) - 1) : 0u)
            << "cell " << n;
    }

    // Past three cells, the rest are counted: every one is marked.
    std::vector<int> struck = {nStruck};
    for (int n = 0; n < 81 && struck.size() < 4; ++n)
    {
        if (GridOf(board).GetDigit(n) == 0 && board.CellAt(n).GetCandidate(Right(n) - 1) &&
            n != wrong.n)
        {
            Strike(board, n, Right(n));
            struck.push_back(n);
        }
    }
    ASSERT_EQ(struck.size(), 4u);
    std::vector<int> cells = struck;
    cells.push_back(wrong.n);
    std::sort(cells.begin(), cells.end());
    // The wrong digit's cell comes where reading order puts it among the struck ones.
    std::vector<std::string> expected;
    for (std::size_t k = 0; k < 3; ++k)
    {
        expected.push_back(cells[k] == wrong.n ? wrongSaid(wrong.n, wrong.d)
                                               : struckSaid(cells[k]));
    }
    answer = CheckBoard(board);
    EXPECT_EQ(answer.m_strText,
              expected[0] + " " + expected[1] + " " + expected[2] + " And 2 more.");
    int nMarked = 0;
    for (std::uint8_t nFlags : answer.m_marks.m_cells)
    {
        nMarked += nFlags != 0 ? 1 : 0;
    }
    EXPECT_EQ(nMarked, 5);

    // All undone, step by step: nothing is wrong any more.
    for (int i = 0; i < 5; ++i)
    {
        board.PopUndo();
    }
    EXPECT_EQ(CheckBoard(board).m_strText, "No mistakes so far.");
    // Finding nothing, Check keeps the marks the board shows: those of a hint stay.
    board.SetMarks(NextHint(board).m_marks);
    ASSERT_NE(board.GetMarks().m_nHintRung, 0);
    EXPECT_EQ(CheckBoard(board).m_marks, board.GetMarks());
    // Check changes nothing on the board.
    CBoardWnd before;
    before.CopyFrom(board);
    CheckBoard(board);
    EXPECT_TRUE(board.SameStateAs(before));
}

TEST(Assistant, CheckInSetupAndOnPuzzlesWithoutOneSolution)
{
    CBoardWnd board;
    Load(board, kPuzzle, false);
    EXPECT_EQ(CheckBoard(board).m_strText, "This puzzle has exactly one solution.");
    Load(board, std::string(81, '.'), false);
    EXPECT_EQ(CheckBoard(board).m_strText, "This puzzle has more than one solution.");
    // In play the same: a puzzle of several solutions has no mistakes to count.
    board.SetMode(MODE_PLAY);
    const CAssistantAnswer answer = CheckBoard(board);
    EXPECT_EQ(answer.m_strText, "This puzzle has more than one solution.");
    EXPECT_TRUE(answer.m_marks.IsEmpty());
}

TEST(Assistant, HintClimbsThreeRungsAndStartsAgainAfterAChange)
{
    CBoardWnd board;
    Load(board, kPuzzle, true);
    const solve::CHint hint = solve::FindStep(GridOf(board), Solution());
    ASSERT_EQ(hint.m_eResult, solve::EHint::Step);
    const solve::CStep& step = hint.m_step;
    CBoardWnd before;
    before.CopyFrom(board);

    // Each press shows the next rung; the board keeps the marks of the last one shown.
    const solve::ERung kRungs[] = {solve::ERung::Where, solve::ERung::Technique, solve::ERung::Step,
                                   solve::ERung::Step};
    for (int nPress = 0; nPress < 4; ++nPress)
    {
        const CAssistantAnswer answer = NextHint(board);
        EXPECT_EQ(answer.m_strText, solve::StepText(step, kRungs[nPress])) << "press " << nPress;
        EXPECT_EQ(answer.m_marks.m_nHintRung, std::min(nPress + 1, 3));
        board.SetMarks(answer.m_marks);
        EXPECT_TRUE(board.SameStateAs(before)) << "the hint changed the board";
    }

    // The third rung marks the step: its placement's cell and candidate.
    const CBoardMarks& marks = board.GetMarks();
    ASSERT_TRUE(step.IsPlacement()) << "the puzzle's first step is a single";
    EXPECT_TRUE(marks.Has(step.m_nPlaceCell, CBoardMarks::kHintStep));
    EXPECT_EQ(marks.m_candidates[static_cast<std::size_t>(step.m_nPlaceCell)],
              solve::DigitBit(step.m_nPlaceDigit));

    // A cursor move is no change; a placement, an undo and a mode change each are.
    board.OnKeyDown(VK_RIGHT, 1, 0);
    EXPECT_EQ(board.GetMarks().m_nHintRung, 3);
    auto restartsAtTheFirstRung = [&board](const char* pszAfter)
    {
        const CAssistantAnswer answer = NextHint(board);
        EXPECT_EQ(answer.m_marks.m_nHintRung, 1) << pszAfter;
        board.SetMarks(answer.m_marks);
    };
    Place(board, step.m_nPlaceCell, step.m_nPlaceDigit);
    EXPECT_TRUE(board.GetMarks().IsEmpty());
    restartsAtTheFirstRung("a placement");
    board.PopUndo();
    EXPECT_TRUE(board.GetMarks().IsEmpty());
    restartsAtTheFirstRung("an undo");
    board.SetMode(MODE_PAUSED);
    EXPECT_TRUE(board.GetMarks().IsEmpty());
}

TEST(Assistant, TheFirstRungsMarkThePlaceTheyName)
{
    CBoardWnd board;
    Load(board, kPuzzle, true);
    const solve::CStep step = solve::FindStep(GridOf(board), Solution()).m_step;
    ASSERT_EQ(solve::StepPlaceOf(step.m_eTechnique), solve::EStepPlace::Units);
    const CAssistantAnswer answer = NextHint(board);
    for (int n = 0; n < 81; ++n)
    {
        bool bInPlace = false;
        for (int u : step.m_units)
        {
            for (int m : solve::kUnits[static_cast<std::size_t>(u)])
            {
                bInPlace = bInPlace || m == n;
            }
        }
        EXPECT_EQ(answer.m_marks.Has(n, CBoardMarks::kHintPlace), bInPlace) << "cell " << n;
        EXPECT_FALSE(answer.m_marks.Has(n, CBoardMarks::kHintStep));
    }
}

TEST(Assistant, AHintOnAPuzzleWithOneSolutionMayRestOnItsUniqueness)
{
    // A position late in a game of one of qqwing's puzzles, each cell a given ("6!") or its
    // candidates: the one step there is a BUG+1, which holds only because the puzzle has one
    // solution.
    const char kPosition[] = "6! 34 2! 1! 34 8! 5! 7! 9! 1! 7! 45 6! 49 59 3! 8! 2! "
                             "9! 8! 35 25 27 357 1! 4! 6! 3! 49 49 7! 6! 1! 2! 5! 8! "
                             "2! 1! 8! 3! 5! 4! 6! 9! 7! 7! 5! 6! 9! 8! 2! 4! 3! 1! "
                             "4! 29 79 25 1! 57 8! 6! 3! 5! 23 37 8! 27 6! 9! 1! 4! "
                             "8! 6! 1! 4! 39 39 7! 2! 5!";
    std::vector<std::string> cells;
    std::istringstream words(kPosition);
    for (std::string strWord; words >> strWord;)
    {
        cells.push_back(strWord);
    }
    ASSERT_EQ(cells.size(), 81u);
    std::string strGivens;
    for (const std::string& strCell : cells)
    {
        strGivens += strCell.back() == '!' ? strCell[0] : '0';
    }
    CBoardWnd board;
    Load(board, strGivens, true);
    for (int n = 0; n < 81; ++n)
    {
        for (int d = 1; d <= 9 && cells[n].back() != '!'; ++d)
        {
            if (cells[n].find(static_cast<char>('0' + d)) == std::string::npos)
            {
                Strike(board, n, d);
            }
        }
    }
    ASSERT_EQ(CountGivens(board).m_eCount, solve::ECount::Unique);
    std::string strText;
    for (int nPress = 0; nPress < 3; ++nPress)
    {
        const CAssistantAnswer answer = NextHint(board);
        board.SetMarks(answer.m_marks);
        strText = answer.m_strText;
    }
    EXPECT_EQ(strText, "BUG+1 in box 2. 5 goes in row 3, column 6. This rests on the puzzle having "
                       "exactly one solution.");
}

TEST(Assistant, HintOnABoardWithAMistakeOrWithoutOneSolution)
{
    CBoardWnd board;
    Load(board, kPuzzle, true);
    const CWrong wrong = WrongButAllowed(board, 0);
    Place(board, wrong.n, wrong.d);
    CAssistantAnswer answer = NextHint(board);
    EXPECT_EQ(answer.m_strText, "The board has a mistake. Check, Ctrl+K, shows where.");
    EXPECT_TRUE(answer.m_marks.IsEmpty());
    // What Check marked stays through the hint that sends the player to it: a press of Hint is
    // no change of the board.
    const CAssistantAnswer check = CheckBoard(board);
    ASSERT_TRUE(check.m_marks.Has(wrong.n, CBoardMarks::kWrongDigit));
    board.SetMarks(check.m_marks);
    for (int nPress = 0; nPress < 2; ++nPress)
    {
        answer = NextHint(board);
        EXPECT_EQ(answer.m_strText, "The board has a mistake. Check, Ctrl+K, shows where.");
        EXPECT_EQ(answer.m_marks, check.m_marks) << "press " << nPress;
        board.SetMarks(answer.m_marks);
    }
    // A struck candidate that belongs is a mistake too.
    board.PopUndo();
    int n = 0;
    while (GridOf(board).GetDigit(n) != 0)
    {
        ++n;
    }
    Strike(board, n, Right(n));
    EXPECT_EQ(NextHint(board).m_strText, "The board has a mistake. Check, Ctrl+K, shows where.");
    // Its mark, with the digit a reader names, stays through the hint as well.
    board.SetMarks(CheckBoard(board).m_marks);
    ASSERT_NE(board.GetMarks().m_belonging[static_cast<std::size_t>(n)], 0);
    EXPECT_EQ(NextHint(board).m_marks, board.GetMarks());

    // An empty board has many solutions, and no step holds in all of them.
    Load(board, std::string(81, '.'), true);
    answer = NextHint(board);
    EXPECT_EQ(answer.m_strText,
              "No step holds in every solution from here. The puzzle is not yet unique.");
    EXPECT_TRUE(answer.m_marks.IsEmpty());
}
