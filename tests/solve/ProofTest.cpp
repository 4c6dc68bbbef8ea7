// Proofs that a digit cannot stand in a cell or that a candidate belongs there: a small board per
// way a proof can end, with its texts, and on boards of real puzzles every proof checked fact by
// fact, each by its own rule, against a board replayed from the facts alone.
#include "solve/Proof.h"
#include "Fixture.h"
#include "solve/Count.h"
#include "solve/ProofText.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>

using namespace solve;
using fixture::Cell;

namespace
{
// The board a proof's facts leave, kept apart from the search's own bookkeeping.
struct CReplay
{
    // Invariant: a filled cell has mask 0 in candidates, and an empty cell's mask holds the digits
    // still open there. Mask 0 alone therefore doesn't mean a dead cell, and the digit must be
    // looked at as well.
    CDigits digits{};
    std::array<CMask, kCellCount> candidates{};

    explicit CReplay(const CGrid& base)
    {
        for (int n = 0; n < kCellCount; ++n)
        {
            digits[n] = static_cast<std::uint8_t>(base.GetDigit(n));
            // A mark the base still shows but a peer's digit forbids is dropped here, so later
            // tests for a last digit or last place count just what the rules allow.
            candidates[n] =
                digits[n] != 0 ? 0
                               : static_cast<CMask>(base.GetCandidates(n) & base.RuleCandidates(n));
        }
    }
    bool Shows(int n, int d) const { return digits[n] == 0 && (candidates[n] & DigitBit(d)) != 0; }
    // Tells a unit that is done with d from one that has lost it: in both, Places(u, d) is empty,
    // but only the second is a contradiction.
    bool Holds(int u, int d) const
    {
        for (int n : kUnits[u])
        {
            if (digits[n] == d)
            {
                return true;
            }
        }
        return false;
    }
    // The cells come in the order of kUnits[u]. FactHolds compares the list with a one-cell list,
    // so a second place or no place at all makes a LastPlace fact fail.
    std::vector<int> Places(int u, int d) const
    {
        std::vector<int> places;
        for (int n : kUnits[u])
        {
            if (Shows(n, d))
            {
                places.push_back(n);
            }
        }
        return places;
    }
    // Checks nothing itself: FactHolds or the premise test must have accepted the move first. A
    // peer whose last candidate goes here stays empty with mask 0, which is the state an EmptyCell
    // ending looks for.
    void Place(int n, int d)
    {
        digits[n] = static_cast<std::uint8_t>(d);
        candidates[n] = 0;
        for (int m : kPeers[n])
        {
            candidates[m] &= static_cast<CMask>(~DigitBit(d));
        }
    }
    // Hands the technique finder the replayed masks rather than fresh rule candidates, so strikes
    // made by earlier facts still count when the next step is looked for.
    CGrid Grid() const
    {
        CGrid grid;
        for (int n = 0; n < kCellCount; ++n)
        {
            grid.SetDigit(n, digits[n], false);
            grid.SetCandidates(n, candidates[n]);
        }
        return grid;
    }
};

bool InUnit(int u, int n)
{
    return std::find(kUnits[u].begin(), kUnits[u].end(), n) != kUnits[u].end();
}

// Whether fact k holds by its rule on the replayed board.
::testing::AssertionResult FactHolds(const CReplay& board, const CProof& proof, std::size_t k)
{
    const CProofFact& fact = proof.m_facts[k];
    const int n = fact.m_candidate.m_nCell;
    const int d = fact.m_candidate.m_nDigit;
    // A fact may rest on earlier facts alone, the premise at index 0 included, which rules out
    // circular reasoning. An empty list passes: a fact can follow from the board as it stood.
    for (int nReason : fact.m_reasons)
    {
        if (nReason < 0 || static_cast<std::size_t>(nReason) >= k)
        {
            return ::testing::AssertionFailure() << "fact " << k << " rests on a later one";
        }
    }
    switch (fact.m_eRule)
    {
    case EProofRule::LastDigit:
        // The mask must equal the one bit, not merely contain it. With 5 placed in row 3, column
        // 4, a cell of that row showing 5 and 7 is left with exactly the bit of 7, so 7 passes;
        // while it showed both, neither would.
        if (board.digits[n] != 0 || board.candidates[n] != DigitBit(d))
        {
            return ::testing::AssertionFailure() << "fact " << k << ": not the cell's last digit";
        }
        break;
    case EProofRule::LastPlace:
        if (!InUnit(fact.m_nUnit, n) || board.Holds(fact.m_nUnit, d) ||
            board.Places(fact.m_nUnit, d) != std::vector<int>{n})
        {
            return ::testing::AssertionFailure() << "fact " << k << ": not the unit's last place";
        }
        break;
    case EProofRule::Step:
    {
        // A step is checked by finding it again: the finder runs on the replayed board with the
        // limit kProofHardestStep and must return the same technique, strikes and placement. A
        // different step fails the check even if it is sound, so the replay must match the
        // search's board at this point.
        const std::optional<CStep> step = FindTechniqueStep(board.Grid(), kProofHardestStep);
        if (!step || step->m_eTechnique != fact.m_step.m_eTechnique ||
            step->m_strikes != fact.m_step.m_strikes ||
            step->m_nPlaceCell != fact.m_step.m_nPlaceCell ||
            step->m_nPlaceDigit != fact.m_step.m_nPlaceDigit)
        {
            return ::testing::AssertionFailure() << "fact " << k << ": not the board's step";
        }
        break;
    }
    // ProofHolds starts its loop at fact 1, so a premise met here is an extra one, an assumption
    // that nothing supports.
    case EProofRule::Premise:
        return ::testing::AssertionFailure() << "a second premise at " << k;
    }
    return ::testing::AssertionSuccess();
}

// Must run after FactHolds on the same fact: once the digit is placed, the cell is no longer empty
// and the unit already holds it, so both single rules would fail.
void Apply(CReplay& board, const CProofFact& fact)
{
    if (fact.m_eRule != EProofRule::Step)
    {
        board.Place(fact.m_candidate.m_nCell, fact.m_candidate.m_nDigit);
        return;
    }
    if (fact.m_step.IsPlacement())
    {
        board.Place(fact.m_step.m_nPlaceCell, fact.m_step.m_nPlaceDigit);
    }
    // Strikes clear bits without filling any cell, so a step can leave a cell or a unit with
    // nothing, and that is where a proof may end.
    for (const CCandidate& strike : fact.m_step.m_strikes)
    {
        board.candidates[strike.m_nCell] &= static_cast<CMask>(~DigitBit(strike.m_nDigit));
    }
}

// The proof replayed on base: the premise as it says, each fact by its rule on the board the
// facts before it leave (a fact whose candidate an earlier one took is checked, then left out,
// as the search leaves it out), and the contradiction there.
::testing::AssertionResult ProofHolds(const CGrid& base, const CProof& proof)
{
    CReplay board(base);
    const CProofFact& premise = proof.Premise();
    const int n0 = premise.m_candidate.m_nCell;
    const int d0 = premise.m_candidate.m_nDigit;
    // A premise taken as true must be a candidate the board shows. One taken as false needs only
    // an empty cell, since striking a digit that isn't shown changes nothing.
    if (premise.m_eRule != EProofRule::Premise || !premise.m_reasons.empty() ||
        board.digits[n0] != 0 || (premise.m_bTrue && !board.Shows(n0, d0)))
    {
        return ::testing::AssertionFailure() << "the premise is not one of the board";
    }
    if (premise.m_bTrue)
    {
        board.Place(n0, d0);
    }
    else
    {
        board.candidates[n0] &= static_cast<CMask>(~DigitBit(d0));
    }
    for (std::size_t k = 1; k < proof.m_facts.size(); ++k)
    {
        ::testing::AssertionResult holds = FactHolds(board, proof, k);
        if (!holds)
        {
            return holds;
        }
        Apply(board, proof.m_facts[k]);
    }
    const CProofEndInfo& end = proof.m_end;
    // Unlike a fact, the end may rest on any fact, the last included, so the bound is the number
    // of facts.
    for (int nReason : end.m_reasons)
    {
        if (nReason < 0 || static_cast<std::size_t>(nReason) >= proof.m_facts.size())
        {
            return ::testing::AssertionFailure() << "the end rests on no fact of the proof";
        }
    }
    // An empty cell counts only if no digit stands in it, for a filled cell has mask 0 too. For a
    // unit, the digit must be neither placed in it nor possible in any of its cells.
    if (end.m_eKind == EProofEnd::EmptyCell
            ? board.digits[end.m_nCell] != 0 || board.candidates[end.m_nCell] != 0
            : board.Holds(end.m_nUnit, end.m_nDigit) ||
                  !board.Places(end.m_nUnit, end.m_nDigit).empty())
    {
        return ::testing::AssertionFailure() << "no contradiction where the proof ends";
    }
    return ::testing::AssertionSuccess();
}

// One row of the table: the board, the premise (bTrue places it, otherwise it is struck), the kind
// of ending, and the exact texts expected at the rungs Where and Step.
struct CCase
{
    const char* pszName;
    std::function<CGrid()> board;
    CCandidate premise;
    bool bTrue;
    EProofEnd eEnd;
    const char* pszWhere;
    const char* pszWhy;
};

// Boards start with every candidate shown, so a contradiction can come only from the few cells
// narrowed here. Units count from 0 and cells from 1: RowUnit(2) is row 3 and BoxUnit(7) is box 8.
std::vector<CCase> Cases()
{
    using fixture::CBoard;
    return {
        {"a digit loses its last place",
         [] { return CBoard().OnlyIn(7, RowUnit(2), {Cell(3, 4)}).Grid(); },
         {Cell(3, 4), 5},
         true,
         EProofEnd::EmptyUnit,
         "Row 3, column 4 cannot be 5. Look at row 3.",
         "Row 3, column 4 cannot be 5. With 5 there, 7 has no place left in row 3."},
        {"a unit loses the candidate struck",
         [] { return CBoard().OnlyIn(7, RowUnit(1), {Cell(2, 5)}).Grid(); },
         {Cell(2, 5), 7},
         false,
         EProofEnd::EmptyUnit,
         "7 belongs in row 2, column 5. Look at row 2.",
         "7 belongs in row 2, column 5. Without it, row 2 has no place left for 7."},
        {"a cell loses its last digit",
         [] { return CBoard().Show(Cell(4, 4), "6").Grid(); },
         {Cell(4, 4), 6},
         false,
         EProofEnd::EmptyCell,
         "6 belongs in row 4, column 4. Look at row 4, column 4.",
         "6 belongs in row 4, column 4. Without it, row 4, column 4 has no digit left."},
        {"a single, then no place",
         [] {
             // The 5 in row 3, column 4 leaves column 6 of that row just 7. That 7 strikes column
             // 6, which holds both places of 7 in box 8.
             return CBoard()
                 .Show(Cell(3, 6), "57")
                 .OnlyIn(7, BoxUnit(7), {Cell(7, 6), Cell(8, 6)})
                 .Grid();
         },
         {Cell(3, 4), 5},
         true,
         EProofEnd::EmptyUnit,
         "Row 3, column 4 cannot be 5. Look at box 8.",
         "Row 3, column 4 cannot be 5. With 5 there, row 3, column 6 can only be 7. So 7 has no "
         "place left in box 8."},
        {"two singles of one digit: the first leaves the second's cell empty",
         [] { return CBoard().Show(Cell(1, 2), "35").Show(Cell(2, 3), "35").Grid(); },
         {Cell(1, 1), 5},
         true,
         EProofEnd::EmptyCell,
         "Row 1, column 1 cannot be 5. Look at row 2, column 3.",
         "Row 1, column 1 cannot be 5. With 5 there, row 1, column 2 can only be 3. So row 2, "
         "column 3 has no digit left."},
        {"two last places in one cell: the first leaves the second's unit empty",
         []
         {
             // The 5 fills one of two cells shared by 7 in row 1 and 8 in box 1, so both digits
             // now need row 1, column 2. Placing 7 there takes the last place of 8.
             return CBoard()
                 .Show(Cell(1, 1), "578")
                 .Show(Cell(1, 2), "789")
                 .OnlyIn(7, RowUnit(0), {Cell(1, 1), Cell(1, 2)})
                 .OnlyIn(8, BoxUnit(0), {Cell(1, 1), Cell(1, 2)})
                 .Grid();
         },
         {Cell(1, 1), 5},
         true,
         EProofEnd::EmptyUnit,
         "Row 1, column 1 cannot be 5. Look at box 1.",
         "Row 1, column 1 cannot be 5. With 5 there, the only place left for 7 in row 1 is row 1, "
         "column 2. So 8 has no place left in box 1."},
        {"a fact of the board as it stands",
         [] { return CBoard().Show(Cell(9, 1), "1").Show(Cell(9, 5), "13").Grid(); },
         {Cell(5, 5), 3},
         true,
         EProofEnd::EmptyCell,
         "Row 5, column 5 cannot be 3. Look at row 9, column 5.",
         "Row 5, column 5 cannot be 3. As the board stands, row 9, column 1 can only be 1. With 3 "
         "there, row 9, column 5 has no digit left."},
        {"a step where the singles give out",
         []
         {
             // The 9 takes one of three places of 4 in box 1. The other two lie in row 2, so 4 is
             // struck from the rest of that row, including both places it had in box 2.
             return CBoard()
                 .OnlyIn(4, BoxUnit(1), {Cell(2, 4), Cell(2, 5)})
                 .OnlyIn(4, BoxUnit(0), {Cell(2, 1), Cell(2, 2), Cell(1, 3)})
                 .Grid();
         },
         {Cell(1, 3), 9},
         true,
         EProofEnd::EmptyUnit,
         "Row 1, column 3 cannot be 9. Look at box 2.",
         "Row 1, column 3 cannot be 9. With 9 there, a step follows. Pointing pair in box 1. 4 is "
         "struck from row 2, columns 4, 5, 7, 8 and 9. So 4 has no place left in box 2."},
    };
}
} // namespace

TEST(Proof, EachWayAProofEndsHasItsProofAndTexts)
{
    for (const CCase& test : Cases())
    {
        SCOPED_TRACE(test.pszName);
        const CGrid base = test.board();
        const std::optional<CProof> proof = ProveContradiction(base, test.premise, test.bTrue);
        // An assertion, not an expectation, because the lines below dereference the proof; a
        // failure ends the test and skips the remaining cases.
        ASSERT_TRUE(proof);
        EXPECT_TRUE(ProofHolds(base, *proof));
        if (proof->m_facts.size() > 1)
        {
            // The check sees a proof with a fact missing.
            CProof gap = *proof;
            // Reasons aren't renumbered after the erase. In a proof of two facts, an end that
            // rests on fact 1 now names no fact; in a longer one, a later fact may also fail its
            // own rule on the changed board.
            gap.m_facts.erase(gap.m_facts.begin() + 1);
            EXPECT_FALSE(ProofHolds(base, gap));
        }
        EXPECT_EQ(proof->m_end.m_eKind, test.eEnd);
        EXPECT_EQ(ProofText(*proof, ERung::Where), test.pszWhere);
        EXPECT_EQ(ProofText(*proof, ERung::Step), test.pszWhy);
    }
}

TEST(Proof, APremiseTheBoardCannotTakeGetsNone)
{
    const CGrid base = fixture::CBoard().Show(Cell(1, 1), "12").Grid();
    // The digit is not shown there, or the cell is filled.
    EXPECT_FALSE(ProveContradiction(base, {Cell(1, 1), 5}, true));
    CGrid filled = base;
    filled.Place(Cell(1, 1), 1);
    // Even a premise taken as false is refused on a filled cell.
    EXPECT_FALSE(ProveContradiction(filled, {Cell(1, 1), 2}, false));
    // A premise that leads to nothing: an open board.
    EXPECT_FALSE(ProveContradiction(CGrid(), {Cell(5, 5), 5}, true));
}

TEST(Proof, ALongProofIsToldByItsFirstFactAndItsEnd)
{
    // Cells of two digits, each seeing the next: 1 in row 1, column 1 makes the next one 2, and
    // so on, until the two cells of row 8 that show 7 and 8 lose both.
    fixture::CBoard board;
    // The chain runs 2, 3, 4, 5, 6, 7 through the first six cells. Then 7 in row 8, column 8 makes
    // column 2 an 8, and column 5 has lost both its digits.
    board.Show(Cell(1, 9), "12").Show(Cell(9, 9), "23").Show(Cell(9, 1), "34");
    board.Show(Cell(2, 1), "45").Show(Cell(2, 8), "56").Show(Cell(8, 8), "67");
    board.Show(Cell(8, 2), "78").Show(Cell(8, 5), "78");
    const std::optional<CProof> proof = ProveContradiction(board.Grid(), {Cell(1, 1), 1}, true);
    ASSERT_TRUE(proof);
    EXPECT_TRUE(ProofHolds(board.Grid(), *proof));
    // The premise and seven singles. The text tells the first single in full and counts the other
    // 6.
    EXPECT_EQ(proof->m_facts.size(), 8u);
    EXPECT_EQ(ProofText(*proof, ERung::Step),
              "Row 1, column 1 cannot be 1. With 1 there, row 1, column 9 can only be 2. 6 more "
              "deductions follow, and then row 8, column 5 has no digit left.");
}

namespace
{
// The variable is read as a decimal number, and text that doesn't start with one gives seed 0.
// When it is unset, each run draws new boards.
unsigned SeedFromEnvironment()
{
    if (const char* text = std::getenv("CELLWICK_SEED"))
    {
        return static_cast<unsigned>(std::strtoul(text, nullptr, 10));
    }
    return std::random_device{}();
}
} // namespace

TEST(Proof, EveryProofOnBoardsOfRealPuzzlesHoldsFactByFact)
{
    const unsigned nSeed = SeedFromEnvironment();
    // Printed before any work, so a failing run can be repeated by setting the variable to this
    // number.
    std::printf("CELLWICK_SEED=%u\n", nSeed);
    std::mt19937 random(nSeed);
    int nTried = 0;
    int nProved = 0;
    for (const auto& row : fixture::ReadTable("qqwing.txt", ' '))
    {
        const CGrid puzzle = *CGrid::FromString(row[0]);
        const CDigits solution = CountSolutions(puzzle).m_solution;
        // The givens and some of the solution's other digits: a board a player might have,
        // mistakes aside.
        CDigits digits = puzzle.GetDigits();
        // 0 keeps the givens alone, 1 fills in the whole solution and so leaves no cell to try, 2
        // adds about half of the other digits and 3 about a third. The test for 0 must come first,
        // or the remainder below would divide by zero.
        const unsigned nKeep = random() % 4;
        for (int n = 0; n < kCellCount; ++n)
        {
            if (digits[n] == 0 && nKeep != 0 && random() % nKeep == 0)
            {
                digits[n] = solution[n];
            }
        }
        const CGrid base(digits);
        for (int n = 0; n < kCellCount; ++n)
        {
            // About one empty cell in four is tried.
            if (base.GetDigit(n) != 0 || random() % 4 != 0)
            {
                continue;
            }
            // A wrong digit that the rules allow there, and the solution's own taken out.
            for (int d = 1; d <= 9; ++d)
            {
                // If the solution has 4 in a cell where the rules allow 1, 2 and 4, the premises
                // are 1 true, 2 true and 4 false. Each contradicts the solution, so none can hold;
                // digits a peer forbids are skipped.
                const bool bWrong = d != solution[n] && (base.RuleCandidates(n) & DigitBit(d)) != 0;
                if (!bWrong && d != solution[n])
                {
                    continue;
                }
                SCOPED_TRACE(base.ToString() + " cell " + std::to_string(n) + " digit " +
                             std::to_string(d));
                ++nTried;
                const std::optional<CProof> proof = ProveContradiction(base, {n, d}, bWrong);
                // A missing proof isn't a failure by itself, as the search is bounded; it only
                // lowers the share tested at the end.
                if (proof)
                {
                    ++nProved;
                    EXPECT_TRUE(ProofHolds(base, *proof));
                    EXPECT_FALSE(ProofText(*proof, ERung::Step).empty());
                }
            }
        }
    }
    // Nearly every premise that is false for the solution leads to a contradiction within the
    // bounds; measured at about 98 % from the givens alone.
    EXPECT_GT(nProved, nTried * 9 / 10) << nProved << " of " << nTried;
}
