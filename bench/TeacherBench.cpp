// Speed of the teacher's questions: a proof for Check's Why?, the step that strikes a candidate
// for Why struck?, the typo search of a puzzle without a solution, and practice puzzles by
// technique.
//
//   build/bench/teacher_bench --benchmark_counters_tabular=true
//   build/bench/teacher_bench --practice RUNS THREADS   (seeds 1 to RUNS of every technique
//                                                       there is practice for: median, max)
//
// The puzzles are qqwing's (tests/data/solve/qqwing.txt), read from the source tree.
#include "BenchMain.h"
#include "solve/Count.h"
#include "solve/Practice.h"
#include "solve/Proof.h"
#include "solve/Striking.h"
#include "solve/TechniqueTable.h"
#include "solve/Typo.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace
{
using namespace solve;

struct CBoard
{
    CGrid m_grid; // a board some steps into the walk
    CDigits m_solution{};
};

// Each of qqwing's puzzles some steps into its walk of simplest steps.
const std::vector<CBoard>& Boards()
{
    static const std::vector<CBoard> boards = []
    {
        std::vector<CBoard> result;
        std::ifstream file(CELLWICK_SOURCE_DIR "/tests/data/solve/qqwing.txt");
        std::string strLine;
        std::mt19937 random(3);
        while (std::getline(file, strLine))
        {
            const std::optional<CGrid> puzzle = strLine.empty() || strLine[0] == '#'
                                                    ? std::nullopt
                                                    : CGrid::FromString(strLine.substr(0, 81));
            if (!puzzle)
            {
                continue;
            }
            CBoard board{*puzzle, CountSolutions(*puzzle).m_solution};
            for (int k = static_cast<int>(random() % 40); k > 0; --k)
            {
                const std::optional<CStep> step =
                    FindTechniqueStep(board.m_grid, kLastTechnique, ECount::Unique);
                if (!step)
                {
                    break;
                }
                ApplyStep(board.m_grid, *step);
            }
            result.push_back(board);
        }
        return result;
    }();
    return boards;
}

// A candidate of an empty cell of the board that is not the solution's, or none.
std::optional<CCandidate> WrongCandidate(const CBoard& board, std::mt19937& random)
{
    for (int nTry = 0; nTry < 81; ++nTry)
    {
        const int n = static_cast<int>(random() % kCellCount);
        const CMask wrong =
            static_cast<CMask>(board.m_grid.GetCandidates(n) & ~DigitBit(board.m_solution[n]));
        if (board.m_grid.GetDigit(n) == 0 && wrong != 0)
        {
            return CCandidate{n, LowestDigit(wrong)};
        }
    }
    return std::nullopt;
}

// Check's Why? for a wrong digit on the board's right digits.
void BM_ProveWrongDigit(benchmark::State& state)
{
    std::mt19937 random(1);
    std::size_t k = 0;
    for (auto _ : state)
    {
        const CBoard& board = Boards()[k++ % Boards().size()];
        CGrid base = board.m_grid.Givens();
        for (int n = 0; n < kCellCount; ++n)
        {
            if (board.m_grid.GetDigit(n) != 0)
            {
                base.SetDigit(n, board.m_grid.GetDigit(n), board.m_grid.IsGiven(n));
            }
        }
        base.ShowRuleCandidates();
        if (const std::optional<CCandidate> wrong = WrongCandidate(board, random))
        {
            benchmark::DoNotOptimize(ProveContradiction(base, *wrong, true));
        }
    }
}
BENCHMARK(BM_ProveWrongDigit);

// Why struck? for one candidate that is not the solution's: the step on the board, or the walk.
void BM_WhyStruck(benchmark::State& state)
{
    std::mt19937 random(2);
    std::size_t k = 0;
    for (auto _ : state)
    {
        const CBoard& board = Boards()[k++ % Boards().size()];
        if (const std::optional<CCandidate> wrong = WrongCandidate(board, random))
        {
            std::optional<CStep> step = FindStepStriking(board.m_grid, *wrong, ECount::Unique);
            if (!step)
            {
                step = FindLaterStepStriking(board.m_grid, *wrong, ECount::Unique);
            }
            benchmark::DoNotOptimize(step);
        }
    }
}
BENCHMARK(BM_WhyStruck)->Unit(benchmark::kMillisecond);

// The typo search of a puzzle of qqwing whose first changeable given is typed as another digit.
void BM_FindTypos(benchmark::State& state)
{
    std::vector<CGrid> typed;
    for (const CBoard& board : Boards())
    {
        CDigits digits = board.m_grid.Givens().GetDigits();
        for (int n = 0; n < kCellCount && typed.size() < 25; ++n)
        {
            if (digits[n] == 0)
            {
                continue;
            }
            const std::uint8_t d = digits[n];
            digits[n] = 0;
            const CMask allowed = CGrid(digits).RuleCandidates(n);
            digits[n] = static_cast<std::uint8_t>(
                LowestDigit(static_cast<CMask>(allowed & ~DigitBit(d)) | DigitBit(d)));
            if (digits[n] != d && CountSolutions(CGrid(digits)).m_eCount == ECount::None)
            {
                typed.push_back(CGrid(digits));
                break;
            }
            digits[n] = d;
        }
    }
    std::size_t k = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(FindTypos(typed[k++ % typed.size()]));
    }
}
BENCHMARK(BM_FindTypos)->Unit(benchmark::kMillisecond);

// Each technique there is practice for, seeds 1 to nRuns on nThreads: the median and the
// largest time of one puzzle, and the puzzles tried for one.
int PrintPractice(int nRuns, int nThreads)
{
    std::printf("practice puzzles, seeds 1 to %d, %d thread(s) each\n", nRuns, nThreads);
    std::printf("  %-40s %9s %9s %9s\n", "technique", "median s", "max s", "tries");
    for (ETechnique eTechnique : PracticeTechniques())
    {
        std::vector<double> times;
        long long nTries = 0;
        int nFailed = 0;
        for (int nSeed = 1; nSeed <= nRuns; ++nSeed)
        {
            const auto start = std::chrono::steady_clock::now();
            const std::optional<CPractice> practice =
                MakePractice(eTechnique, static_cast<std::uint64_t>(nSeed), nullptr, nThreads);
            times.push_back(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            nTries += practice ? practice->m_puzzle.m_nAttempts + 1 : 0;
            nFailed += practice ? 0 : 1;
        }
        std::sort(times.begin(), times.end());
        std::printf("  %-40s %9.3f %9.3f %9lld%s\n", TechniqueName(eTechnique).c_str(),
                    times[times.size() / 2], times.back(),
                    nFailed == nRuns ? 0 : nTries / (nRuns - nFailed),
                    nFailed == 0 ? ""
                                 : ("  none found in " + std::to_string(nFailed) + " of " +
                                    std::to_string(nRuns))
                                       .c_str());
        std::fflush(stdout);
    }
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    for (int k = 1; k < argc; ++k)
    {
        if (std::strcmp(argv[k], "--practice") == 0 && k + 1 < argc)
        {
            return PrintPractice(std::atoi(argv[k + 1]), k + 2 < argc ? std::atoi(argv[k + 2]) : 1);
        }
    }
    return RunBenchmarks(argc, argv);
}
