// Fuzz target over the solving engine: the bytes pick a solved grid (one grid rearranged in
// ways that keep it solved), the givens taken from it, and a game of moves on the board (right
// placements, strikes, the engine's own steps, now and then a mistake). On every board reached:
// every step offered is true for the grid, a single is offered whenever one is on the board,
// mistakes are exactly those there are, and the count, the grade and the steps agree.
#include "solve/Check.h"
#include "solve/Count.h"
#include "solve/Grade.h"
#include "solve/Step.h"
#include "solve/StepText.h"
#include "support/SolveReference.h"
#include "support/SolvedGrid.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <optional>

using namespace solve;
using solve_reference::HasSingle;
using solve_reference::MistakesOf;
using solve_reference::Shows;

namespace
{
void Check(bool bOk, const char* pszWhat)
{
    if (!bOk)
    {
        std::fprintf(stderr, "solve_fuzz: %s\n", pszWhat);
        std::abort();
    }
}

class CBytes
{
public:
    CBytes(const std::uint8_t* pData, std::size_t nSize) : m_pData(pData), m_nSize(nSize) {}
    bool Empty() const { return m_nAt >= m_nSize; }
    unsigned Next() { return m_nAt < m_nSize ? m_pData[m_nAt++] : 0u; }

private:
    const std::uint8_t* m_pData;
    std::size_t m_nSize;
    std::size_t m_nAt = 0;
};

// A permutation of 0..n-1 of a chute or a whole from the bytes.
template <std::size_t N> std::array<int, N> Permutation(CBytes& bytes)
{
    std::array<int, N> order;
    std::iota(order.begin(), order.end(), 0);
    for (std::size_t k = N - 1; k > 0; --k)
    {
        std::swap(order[k], order[bytes.Next() % (k + 1)]);
    }
    return order;
}

// The solved grid rearranged: digits relabelled, bands and the rows in each band, stacks and
// the columns in each, and a transposition; every one of them keeps a grid solved.
CDigits SolvedGridFrom(CBytes& bytes)
{
    const auto digits = Permutation<9>(bytes);
    const auto bands = Permutation<3>(bytes);
    const auto stacks = Permutation<3>(bytes);
    std::array<std::array<int, 3>, 3> rows{};
    std::array<std::array<int, 3>, 3> columns{};
    for (int k = 0; k < 3; ++k)
    {
        rows[static_cast<std::size_t>(k)] = Permutation<3>(bytes);
        columns[static_cast<std::size_t>(k)] = Permutation<3>(bytes);
    }
    const bool bTranspose = (bytes.Next() & 1) != 0;
    CDigits grid{};
    for (int y = 0; y < 9; ++y)
    {
        for (int x = 0; x < 9; ++x)
        {
            const int y0 = 3 * bands[static_cast<std::size_t>(y / 3)] +
                           rows[static_cast<std::size_t>(y / 3)][static_cast<std::size_t>(y % 3)];
            const int x0 =
                3 * stacks[static_cast<std::size_t>(x / 3)] +
                columns[static_cast<std::size_t>(x / 3)][static_cast<std::size_t>(x % 3)];
            const int d = bTranspose ? solved_grid::DigitAt(y0, x0) : solved_grid::DigitAt(x0, y0);
            grid[static_cast<std::size_t>(CellAt(x, y))] =
                static_cast<std::uint8_t>(digits[static_cast<std::size_t>(d - 1)] + 1);
        }
    }
    return grid;
}

void CheckStep(const CStep& step, const CGrid& grid, const CDigits& solution)
{
    if (step.IsPlacement())
    {
        Check(step.m_strikes.empty(), "a placement that also strikes");
        Check(Shows(grid, step.m_nPlaceCell, step.m_nPlaceDigit), "a placement not shown");
        Check(solution[static_cast<std::size_t>(step.m_nPlaceCell)] == step.m_nPlaceDigit,
              "a placement that is not the solution's");
    }
    else
    {
        Check(!step.m_strikes.empty(), "a step that strikes nothing");
        for (const CCandidate& strike : step.m_strikes)
        {
            Check(Shows(grid, strike.m_nCell, strike.m_nDigit), "a strike of a hidden candidate");
            Check(solution[static_cast<std::size_t>(strike.m_nCell)] != strike.m_nDigit,
                  "a strike of the solution's digit");
        }
    }
    for (ERung eRung : {ERung::Where, ERung::Technique, ERung::Step})
    {
        const std::string strText = StepText(step, eRung);
        Check(!strText.empty() && strText.back() == '.', "a step text without its full stop");
    }
}

// The board, which the game keeps free of mistakes; every technique on its own as well. eCount
// is the count of the puzzle's solutions: the techniques that rest on one take part when it is
// Unique.
void CheckBoard(const CGrid& grid, const CDigits& solution, bool bEveryTechnique, ECount eCount)
{
    const CHint hint = FindStep(grid, solution, eCount);
    Check(hint.m_eResult != EHint::Mistake, "a mistake reported on a board without one");
    Check(FindDeadEnds(grid).IsEmpty(), "a dead end on a board without a mistake");
    Check((hint.m_eResult == EHint::Solved) == grid.IsFull(), "solved when not full");
    if (hint.m_eResult == EHint::Step)
    {
        CheckStep(hint.m_step, grid, solution);
    }
    Check((hint.m_eResult == EHint::Step &&
           hint.m_step.m_eTechnique <= ETechnique::HiddenSingleColumn) == HasSingle(grid),
          "a single on the board but not offered, or a single offered that is not there");
    for (int k = 0; bEveryTechnique && k < kTechniqueCount; ++k)
    {
        if (const std::optional<CStep> step = FindStepOf(grid, static_cast<ETechnique>(k), eCount))
        {
            Check(step->m_eTechnique == static_cast<ETechnique>(k), "another technique's step");
            CheckStep(*step, grid, solution);
        }
    }
}

// The puzzle: its count, and the grader against the steps taken one by one; the count.
ECount CheckPuzzle(const CGrid& puzzle, const CDigits& solution)
{
    const CCount count = CountSolutions(puzzle);
    Check(count.m_nWork <= kWorkBudget + 1, "the count overran its budget");
    Check(count.m_eCount != ECount::None, "no solution found for a puzzle that has one");
    if (count.m_eCount == ECount::Unique)
    {
        Check(count.m_solution == solution, "the one solution is not the grid's");
    }
    const CGrade grade = Grade(puzzle, ELevel::Diabolical, count.m_eCount);
    CGrid grid = puzzle;
    int nSteps = 0;
    for (std::optional<CStep> step = FindTechniqueStep(grid, kLastTechnique, count.m_eCount); step;
         step = FindTechniqueStep(grid, kLastTechnique, count.m_eCount))
    {
        Check(!step->m_bUniqueness || count.m_eCount == ECount::Unique,
              "a step that rests on one solution, on a puzzle not known to have one");
        CheckStep(*step, grid, solution);
        ApplyStep(grid, *step);
        ++nSteps;
    }
    if (count.m_eCount == ECount::Several)
    {
        // Never finished by true steps: Beyond at once.
        Check(grade.m_eLevel == ELevel::Beyond && grade.m_nSteps == 0,
              "a puzzle of several solutions graded by steps");
        Check(!grid.IsFull(), "true steps finished a puzzle of several solutions");
        return count.m_eCount;
    }
    Check(nSteps == grade.m_nSteps && grid == grade.m_end, "the grader took other steps");
    Check(grid.IsFull() == (grade.m_eLevel != ELevel::Beyond), "the grader and the steps differ");
    return count.m_eCount;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t nSize)
{
    CBytes bytes(pData, nSize);
    const CDigits solution = SolvedGridFrom(bytes);
    // The givens: a bit each, read from the next bytes (missing bytes give none).
    CDigits givens{};
    for (int n = 0; n < kCellCount; n += 8)
    {
        const unsigned bits = bytes.Next();
        for (int k = 0; k < 8 && n + k < kCellCount; ++k)
        {
            if ((bits >> k) & 1u)
            {
                givens[static_cast<std::size_t>(n + k)] = solution[static_cast<std::size_t>(n + k)];
            }
        }
    }
    const CGrid puzzle(givens);
    const ECount eCount = CheckPuzzle(puzzle, solution);

    CGrid grid = puzzle;
    // A move that changes nothing leaves a board already checked, and a board on which the
    // engine found no step has none the next time either: the engine is deterministic. Asking
    // again would only repeat the slowest search there is (every forcing net tried, none found)
    // and leave the fuzzer no time for new inputs.
    std::optional<CGrid> checked;
    std::optional<CGrid> stuck;
    for (int nMove = 0; nMove < 100 && !bytes.Empty(); ++nMove)
    {
        if (!checked || !(*checked == grid))
        {
            CheckBoard(grid, solution, nMove == 0, eCount);
            checked = grid;
        }
        const int n = static_cast<int>(bytes.Next() % kCellCount);
        const unsigned action = bytes.Next();
        const int d = static_cast<int>(action % 9) + 1;
        switch ((action / 9) % 8)
        {
        case 0:
        case 1:
        case 2: // the engine's step
            if (stuck && *stuck == grid)
            {
                break;
            }
            if (std::optional<CStep> step = FindTechniqueStep(grid, kLastTechnique, eCount))
            {
                ApplyStep(grid, *step);
            }
            else
            {
                stuck = grid;
            }
            break;
        case 3: // the right digit
            if (grid.GetDigit(n) == 0)
            {
                grid.Place(n, solution[static_cast<std::size_t>(n)]);
            }
            break;
        case 4:
        case 5: // a strike of a wrong candidate
            if (d != solution[static_cast<std::size_t>(n)])
            {
                grid.Strike(n, d);
            }
            break;
        default: // a mistake, reported as such, then taken back
        {
            CGrid wrong = grid;
            if (wrong.GetDigit(n) == 0)
            {
                if ((action & 1) != 0 && Shows(wrong, n, d))
                {
                    wrong.Place(n, d);
                }
                else
                {
                    wrong.Strike(n, d);
                }
            }
            const std::vector<CMistake> expected = MistakesOf(wrong, solution);
            Check(FindMistakes(wrong, solution) == expected, "the mistakes are not those there");
            const CHint hint = FindStep(wrong, solution, eCount);
            Check((hint.m_eResult == EHint::Mistake) == !expected.empty() &&
                      hint.m_mistakes == expected,
                  "a hint on a board with mistakes");
            break;
        }
        }
    }
    CheckBoard(grid, solution, true, eCount);
    return 0;
}
