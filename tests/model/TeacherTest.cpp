// The teacher's answers on the board of a published puzzle: Check's Why? in its two rungs for a
// wrong digit and for a struck candidate that belongs, Why struck? for each way a candidate is
// struck, the way through and its steps made, hints on a puzzle of several solutions, and the
// sentence about a likely typo.
#include "model/Teacher.h"
#include "model/Assistant.h"
#include "model/BoardGrid.h"
#include "model/BoardWnd.h"
#include "solve/StepText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

namespace
{
// A published puzzle with one solution, and that solution.
const char kPuzzle[] =
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079";
const char kSolution[] =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

// The cell at row r, column c, both from 1.
constexpr int Cell(int r, int c)
{
    // Zero-based and row by row: row 7, column 9 gives 9 * 6 + 9 - 1 = 62. Place and Strike undo
    // this with n % 9 for the column and n / 9 for the row.
    return 9 * (r - 1) + c - 1;
}

std::array<int, 81> Digits(const std::string& str)
{
    // The string must have at least 81 characters, because the loop reads that many without
    // checking its length. Any character outside 1 to 9 becomes 0, an empty cell.
    std::array<int, 81> digits{};
    for (std::size_t n = 0; n < 81; ++n)
    {
        digits[n] = str[n] >= '1' && str[n] <= '9' ? str[n] - '0' : 0;
    }
    return digits;
}

void Load(CBoardWnd& board, const std::string& strGivens)
{
    // The givens go in first and RestartPlay then takes the board out of setup. The mistake tests
    // depend on the second call: a board with givens alone gets an empty explanation.
    board.NewFromGivens(Digits(strGivens));
    board.RestartPlay();
}

void Place(CBoardWnd& board, int n, int d)
{
    // PlaceDigit wants a box, a cell in that box and a zero-based digit, so n is converted first
    // and d, from 1 to 9, is lowered by one. PushUndo comes before the change so that the snapshot
    // holds the board without the digit.
    int b = 0, c = 0;
    CBoardWnd::ColRowToBoxCell(n % 9, n / 9, &b, &c);
    board.PushUndo();
    board.PlaceDigit(b, c, d - 1);
}

void Strike(CBoardWnd& board, int n, int d)
{
    // Same conversion and order as in Place. The last argument, 0, turns the candidate off.
    int b = 0, c = 0;
    CBoardWnd::ColRowToBoxCell(n % 9, n / 9, &b, &c);
    board.PushUndo();
    board.SetCandidate(b, c, d - 1, 0);
}

// A move on the board: a digit placed (nDigit > 0) or a candidate struck (nDigit < 0).
struct CMove
{
    int n;
    int nDigit;
};

void Make(CBoardWnd& board, const std::vector<CMove>& moves)
{
    // Moves are made in list order, each with its own undo snapshot. {Cell(1, 3), -4} strikes 4
    // from row 1, column 3. A digit of 0 must not be used: it would take the strike branch and
    // become candidate index -1.
    for (const CMove& move : moves)
    {
        if (move.nDigit > 0)
        {
            Place(board, move.n, move.nDigit);
        }
        else
        {
            Strike(board, move.n, -move.nDigit);
        }
    }
}
} // namespace

TEST(Teacher, CheckSaysWhyWhereFirstThenTheProof)
{
    struct CCase
    {
        const char* pszName;
        std::vector<CMove> moves;
        const char* pszWhere;
        // The proofs can be followed by hand. In the second case row 1, column 3 starts with 1, 2
        // and 4. Striking 4, and 1 going to column 8, leave it 2. Row 1, column 9 starts with 2, 4
        // and 8, loses 4 to row 7, column 9 and 8 to row 1, column 6, and then loses 2 as well, so
        // nothing is left.
        const char* pszWhy;
    } cases[] = {
        {"a wrong digit",
         {{Cell(1, 3), 1}},
         "Row 1, column 3 cannot be 1. Look at column 8.",
         "Row 1, column 3 cannot be 1. With 1 there, 1 has no place left in column 8."},
        {"a struck candidate that belongs",
         {{Cell(1, 3), -4}},
         "4 belongs in row 1, column 3. Look at row 1, column 9.",
         "4 belongs in row 1, column 3. As the board stands, row 7, column 9 can only be 4. Also "
         "the only place left for 8 in column 6 is row 1, column 6. Also the only place left for "
         "1 in column 8 is row 1, column 8. Without it, row 1, column 3 can only be 2. So row 1, "
         "column 9 has no digit left."},
        {"a right digit and a wrong one: the proof rests on the right one",
         {{Cell(1, 8), 1}, {Cell(1, 3), 2}},
         "Row 1, column 3 cannot be 2. Look at row 1, column 9.",
         "Row 1, column 3 cannot be 2. As the board stands, row 7, column 9 can only be 4. Also "
         "the only place left for 8 in column 6 is row 1, column 6. With 2 there, row 1, column 9 "
         "has no digit left."},
        {"no mistake", {{Cell(1, 3), 4}}, "", ""},
    };
    for (const CCase& test : cases)
    {
        SCOPED_TRACE(test.pszName);
        // A new board for each case, so that no move or mark carries over to the next one.
        CBoardWnd board;
        Load(board, kPuzzle);
        Make(board, test.moves);
        board.SetMarks(CheckBoard(board).m_marks);
        const CAssistantAnswer where = ExplainMistakes(board, 1);
        const CAssistantAnswer why = ExplainMistakes(board, 2);
        EXPECT_EQ(where.m_strText, test.pszWhere);
        EXPECT_EQ(why.m_strText, test.pszWhy);
        // Check's marks stay on both rungs.
        for (int n = 0; n < 81; ++n)
        {
            // Only the two mistake bits are kept, so the comparisons below ask whether Check's
            // bits are still present and let an explanation add marks of its own. For a cell
            // without a mistake nCheck is 0 and both comparisons hold trivially.
            const std::uint8_t nCheck = CheckBoard(board).m_marks.m_cells[n] &
                                        (CBoardMarks::kWrongDigit | CBoardMarks::kStruckBelongs);
            EXPECT_EQ(where.m_marks.m_cells[n] & nCheck, nCheck);
            EXPECT_EQ(why.m_marks.m_cells[n] & nCheck, nCheck);
        }
    }
}

TEST(Teacher, CheckExplainsAFewMistakesAndCountsTheRest)
{
    CBoardWnd board;
    Load(board, kPuzzle);
    // Four struck candidates that belong.
    Make(board, {{Cell(1, 3), -4}, {Cell(1, 4), -6}, {Cell(1, 6), -8}, {Cell(1, 7), -9}});
    const CAssistantAnswer why = ExplainMistakes(board, 2);
    // Three line breaks make four lines: three mistakes explained and one line that counts the
    // fourth.
    EXPECT_EQ(std::count(why.m_strText.begin(), why.m_strText.end(), '\n'), 3);
    // Compares the first sentence only, so the wording of the proof after it is free to change. If
    // there were no full stop, npos + 1 would wrap to 0 and the empty substring would fail the
    // test.
    EXPECT_EQ(why.m_strText.substr(0, why.m_strText.find('.') + 1),
              "4 belongs in row 1, column 3.");
    EXPECT_NE(why.m_strText.find("\n1 more mistake is not explained here."), std::string::npos);
    // In setup there is nothing to explain.
    CBoardWnd setup;
    setup.NewFromGivens(Digits(kPuzzle));
    EXPECT_EQ(ExplainMistakes(setup, 2).m_strText, "");
}

TEST(Teacher, WhyStruckSaysForEachStrikeWhatStrikesItOrThatItWasAMistake)
{
    struct CCase
    {
        const char* pszName;
        int n;
        std::vector<CMove> moves;
        // The naked quad can be checked on the grid: in column 2, rows 4, 5, 6 and 9 hold only 1,
        // 2, 4 and 5 between them. Row 2 has 2, 4 and 7 and so loses 2 and 4, while row 8 has 2, 7
        // and 8 and loses only 2.
        const char* pszAnswer;
    } cases[] = {
        {"beside a hidden single, and the solution's digit",
         Cell(1, 6),
         {{Cell(1, 6), -6}, {Cell(1, 6), -8}},
         "6 is struck rightly. A hidden single in box 2 puts 8 here.\n"
         "8 belongs here. Striking it was a mistake."},
        {"a single in a cell that sees it, and a step not yet on the board",
         Cell(1, 3),
         {{Cell(1, 3), -1}, {Cell(1, 3), -2}},
         "1 is struck rightly. A hidden single in column 8 puts 1 in row 1, column 8.\n"
         "2 is struck rightly, but by a step not yet on the board. Naked single in box 3."},
        {"a step of a technique",
         Cell(2, 2),
         {{Cell(2, 2), -4}},
         "4 is struck rightly. Naked quad in column 2. 2 is struck from rows 2 and 8, column 2. 4 "
         "is struck from row 2, column 2."},
        {"nothing struck by hand",
         Cell(1, 3),
         {},
         "No candidate is struck by hand in row 1, column 3."},
        {"a digit",
         Cell(1, 1),
         {},
         "Row 1, column 1 holds a digit, so no candidate is struck there."},
    };
    for (const CCase& test : cases)
    {
        SCOPED_TRACE(test.pszName);
        CBoardWnd board;
        Load(board, kPuzzle);
        Make(board, test.moves);
        // The question must be built after the moves, since AnswerWhyStruck is given the question
        // and not the board. The test then chooses the cell itself.
        CWhyStruckQuestion question = WhyStruckQuestionOf(board);
        question.m_nCell = test.n;
        const CAssistantAnswer answer = AnswerWhyStruck(question);
        EXPECT_EQ(answer.m_strText, test.pszAnswer);
    }
}

TEST(Teacher, TheWayThroughGoesToTheEndAndKeepsInStepWithTheBoard)
{
    CBoardWnd board;
    Load(board, kPuzzle);
    // Counted once and reused for all three searches below: the moves made in this test add digits
    // but leave the givens as they are.
    const solve::CCount count = CountGivens(board);
    const std::optional<CWayThrough> way = FindWayThrough(GridOf(board), count);
    ASSERT_TRUE(way);
    EXPECT_TRUE(way->m_strText.empty());
    EXPECT_TRUE(way->m_bFinished);
    // The puzzle has 30 givens, which leaves 51 empty cells. Steps that only strike candidates can
    // make the way longer.
    ASSERT_GE(way->m_steps.size(), 51u); // at least one placement per empty cell
    // Its first step is the hint's: the same second rung and place.
    board.SetMarks(NextHint(board).m_marks);
    // The marks of one hint, set on the board, are what move NextHint on to the next rung. That is
    // why each answer's marks are set before the next call: the second answer must match m_strLine
    // and the third m_strStep.
    const CAssistantAnswer second = NextHint(board);
    EXPECT_EQ(way->m_steps.front().m_strLine, second.m_strText);
    EXPECT_EQ(way->m_steps.front().m_marks.m_cells, second.m_marks.m_cells);
    board.SetMarks(second.m_marks);
    EXPECT_EQ(way->m_steps.front().m_strStep, NextHint(board).m_strText);
    // Two steps revealed, the first made: one is still to be made.
    const std::vector<CWayStep> revealed(way->m_steps.begin(), way->m_steps.begin() + 2);
    const solve::CStep& first = way->m_steps.front().m_step;
    // Place needs a cell and a digit, which only a placement step supplies, so the test stops here
    // if the first step is a strike.
    ASSERT_TRUE(first.IsPlacement());
    Place(board, first.m_nPlaceCell, first.m_nPlaceDigit);
    EXPECT_EQ(StillRevealed(revealed, GridOf(board)), 1);
    const std::optional<CWayThrough> after = FindWayThrough(GridOf(board), count);
    ASSERT_TRUE(after);
    // Making the first step must not reroute the search: the new way is the old one without its
    // front, so it is one shorter and begins with the old second step.
    EXPECT_EQ(after->m_steps.size(), way->m_steps.size() - 1);
    EXPECT_EQ(after->m_steps.front().m_strLine, way->m_steps[1].m_strLine);
    // A mistake on the board: no way through, and why.
    Place(board, Cell(1, 3), 1);
    const std::optional<CWayThrough> wrong = FindWayThrough(GridOf(board), count);
    // A mistake still yields a result, not an empty optional. The reason is in m_strText and the
    // list of steps is empty.
    ASSERT_TRUE(wrong);
    EXPECT_TRUE(wrong->m_steps.empty());
    EXPECT_EQ(wrong->m_strText, "The board has a mistake: Check (Ctrl+K) shows where.");
}

TEST(Teacher, HintsOnAPuzzleOfSeveralSolutionsOfferStepsCommonToAll)
{
    // The puzzle without its first two givens has several solutions.
    std::string strGivens = kPuzzle;
    strGivens[0] = '0';
    strGivens[1] = '0';
    CBoardWnd board;
    Load(board, strGivens);
    // Guards the premise: with one solution or none, the hint texts below would not apply.
    ASSERT_EQ(CountGivens(board).m_eCount, solve::ECount::Several);
    const CAssistantAnswer first = NextHint(board);
    EXPECT_EQ(
        first.m_strText,
        "Look at box 5. The puzzle is not yet unique, and this step holds in every solution.");
    EXPECT_EQ(first.m_marks.m_nHintRung, 1);
    // A board that no solution fits.
    Strike(board, Cell(5, 5), 5);
    // Row 5, column 5 sees 1, 3, 4 and 8 in its row and 2, 6, 7 and 9 in its column, so 5 was its
    // only candidate even without the two removed givens. With 5 struck the cell has no digit
    // left, and no solution can fit.
    EXPECT_EQ(NextHint(board).m_strText,
              "No solution of this puzzle fits the board. A digit or a strike is wrong, and as the "
              "puzzle has more than one solution, Check cannot say which.");
}

TEST(Teacher, TheTypoSentenceNamesTheGivensThatLeaveOneSolution)
{
    EXPECT_EQ(TypoText({}), "");
    // Each entry is a cell, the digit given there and its replacement. A replacement of 0 means
    // leaving the given out and is worded "Without"; any other digit is worded "With ... instead
    // of".
    EXPECT_EQ(TypoText({{Cell(1, 6), 9, 0}}),
              "Without the 9 in row 1, column 6 the puzzle has one solution.");
    EXPECT_EQ(TypoText({{Cell(1, 6), 9, 0}, {Cell(4, 2), 3, 7}}),
              "Without the 9 in row 1, column 6 the puzzle has one solution. With 7 instead of the "
              "3 in row 4, column 2 the puzzle has one solution.");
    // Five entries give three sentences and a count of the other two. Cells count from 0, so cell
    // 1 is row 1, column 2.
    EXPECT_EQ(TypoText({{1, 1, 0}, {2, 2, 0}, {3, 3, 0}, {4, 4, 0}, {5, 5, 0}}),
              "Without the 1 in row 1, column 2 the puzzle has one solution. Without the 2 in row "
              "1, column 3 the puzzle has one solution. Without the 3 in row 1, column 4 the "
              "puzzle has one solution. 2 more givens would do as well.");
}

TEST(Teacher, TheLikelyTypoInOneCallNamesTheMistypedGiven)
{
    const solve::CGrid puzzle = *solve::CGrid::FromString(kPuzzle);
    EXPECT_EQ(LikelyTypoText(puzzle), "");
    // The 3 of row 1, column 2 typed as another digit that leaves no solution.
    std::string strTyped;
    // Takes the lowest digit that leaves no solution and stops there, because strTyped is then no
    // longer empty. The test of typed comes before it is dereferenced, so a string that does not
    // parse is passed over.
    for (char d = '1'; d <= '9' && strTyped.empty(); ++d)
    {
        std::string str = kPuzzle;
        str[Cell(1, 2)] = d;
        const std::optional<solve::CGrid> typed = solve::CGrid::FromString(str);
        if (d != '3' && typed && solve::CountSolutions(*typed).m_eCount == solve::ECount::None)
        {
            strTyped = str;
        }
    }
    ASSERT_FALSE(strTyped.empty());
    SCOPED_TRACE(strTyped);
    const std::string strText = LikelyTypoText(*solve::CGrid::FromString(strTyped));
    // Searches for the end of the sentence only, so both wordings pass: leaving the mistyped digit
    // out, or putting another in its place.
    EXPECT_NE(strText.find("in row 1, column 2 the puzzle has one solution."), std::string::npos)
        << strText;
    // The flag is already set when the call starts. The same grid has just produced a sentence, so
    // the empty text here comes from the cancellation.
    const std::atomic<bool> cancel(true);
    EXPECT_EQ(LikelyTypoText(*solve::CGrid::FromString(strTyped), &cancel), "");
}
