// Speed of the solving engine: counting to two, solving, grading and hints, one puzzle
// per iteration from the file named by CELLWICK_PUZZLES (one puzzle of 81 characters a line,
// '.' or '0' empty) or a built-in set, and generating a puzzle of each level.
//
//   build/bench/solve_bench --benchmark_counters_tabular=true
//   CELLWICK_PUZZLES=expert.txt build/bench/solve_bench --benchmark_filter=CountSolutions
//   build/bench/solve_bench --per-puzzle-times     (each puzzle's count, for a side-by-side)
//   build/bench/solve_bench --generated-puzzles N  (N puzzles of each level, seeds 1 to N)
//   CELLWICK_PUZZLES=../shared/data/hard-10000.sdm build/bench/solve_bench --walk
//       (each puzzle walked from its givens by hints alone: the reach, every step's time, the
//       walks' times, the levels, the ratings and the techniques, any false step, and the
//       lengths of the steps' texts, rung by rung and technique by technique)
//   CELLWICK_PUZZLES=tests/data/solve/classic.txt build/bench/solve_bench --cancel
//       (the same walks; each step slower than 20 ms asked again on a thread of its own and
//       cancelled halfway: how long the engine takes to give up once cancelled)
//   build/bench/solve_bench --hunt ROUNDS [STEPS [SEED]]  (inputs that make counting slowest)
//
// Besides the mean per iteration, each benchmark reports the median, the 95th percentile and
// the largest time of one call, from a separate timed pass over the puzzles (one call each,
// the fastest of three), so that the figures can be set beside another program's per-puzzle
// times.
#include "BenchMain.h"
#include "solve/Cancel.h"
#include "solve/Count.h"
#include "solve/Generate.h"
#include "solve/Grade.h"
#include "solve/Step.h"
#include "solve/StepText.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <time.h>

namespace
{
using namespace solve;

// Twelve of qqwing's expert puzzles (tests/data/solve/qqwing.txt) and the hardest published
// ones (tests/data/solve/classic.txt).
const char* const kBuiltIn[] = {
    "8.6..1......6...4.9...85.1...9.3.7.....5.....13...9...6.1.9......8..4.9...47..58.",
    "..32.8.........84....465..7.4..7...995.....24.86...7.5......5......94..8...7...9.",
    "7.8...5......97.4..........487......2.........96.1...8...7....2....596.4.2164...9",
    "5..4....8.63...9..8.9...1.56.5...81.....3.6.7.3...1...7........956........8.6.5.4",
    "..62175.....4....1....9....1.9.5..245.......684.1......5.62......7...8.2......45.",
    ".....97....9.14..6..1...49.....4..35..6.7..1......5.6..687.1..3....5......48.6...",
    ".....865..........798...1...3...6..7...1..5....697..3.2.5..98..8..3.......9....1.",
    ".5...69.3..3.4...54.8...2.....32.......5....4.72.6.....67..93....4.....6.3.......",
    ".........65..4...8....2.9152.....1.4......293..9.......826.....3...524..1.4.9..6.",
    "..9..84...2.6..8.16..49.37..687.....1.7.......3...1...794.......1.....2.....36...",
    "87.6..4.........62.1..34...5.......6...7..8.34.316.7..6...72...........814.......",
    ".......5..7..3.2......2.7.8...3.....6.8....315....1..6.4....67...32.7.......6...5",
    "1....7.9..3..2...8..96..5....53..9...1..8...26....4...3......1..4......7..7...3..",
    "8..........36......7..9.2...5...7.......457.....1...3...1....68..85...1..9....4..",
    "1.......2.9.4...5...6...7...5.9.3.......7.......85..4.7.....6...3...9.8...2.....1",
    ".......39.....1..5..3.5.8....8.9...6.7...2...1..4.......9.8..5..2....6..4..7.....",
    ".......12........3..23..4....18....5.6..7.8.......9.....85.....9...4.5..47...6...",
    "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......",
    "..............3.85..1.2.......5.7.....4...1...9.......5......73..2.1........4...9",
};

const std::vector<CGrid>& Puzzles()
{
    static const std::vector<CGrid> puzzles = []
    {
        std::vector<CGrid> grids;
        if (const char* pszFile = std::getenv("CELLWICK_PUZZLES"))
        {
            std::ifstream file(pszFile);
            std::string strLine;
            while (std::getline(file, strLine))
            {
                if (std::optional<CGrid> grid = CGrid::FromString(strLine.substr(0, 81)))
                {
                    grids.push_back(*grid);
                }
            }
            if (grids.empty())
            {
                std::fprintf(stderr, "solve_bench: no puzzle in %s\n", pszFile);
                std::exit(1);
            }
        }
        else
        {
            for (const char* psz : kBuiltIn)
            {
                grids.push_back(*CGrid::FromString(psz));
            }
        }
        return grids;
    }();
    return puzzles;
}

// The puzzles' counts, whose solutions the hints take, and whose word the techniques that rest
// on one solution need.
const std::vector<CCount>& Counts()
{
    static const std::vector<CCount> counts = []
    {
        std::vector<CCount> all;
        for (const CGrid& grid : Puzzles())
        {
            all.push_back(CountSolutions(grid));
        }
        return all;
    }();
    return counts;
}

const CDigits& SolutionOf(std::size_t k)
{
    return Counts()[k].m_solution;
}

double Percentile(std::vector<double> samples, double fraction)
{
    std::sort(samples.begin(), samples.end());
    const auto k = static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1));
    return samples[k];
}

// Sets the median, 95th percentile and largest of samples (microseconds) as counters.
void ReportSpread(benchmark::State& state, const std::vector<double>& samples)
{
    state.counters["median_us"] = Percentile(samples, 0.5);
    state.counters["p95_us"] = Percentile(samples, 0.95);
    state.counters["max_us"] = Percentile(samples, 1.0);
    state.counters["puzzles"] = static_cast<double>(samples.size());
}

// The time of one call of job on puzzle k, the fastest of three, in microseconds.
double TimeOne(const std::function<void(std::size_t)>& job, std::size_t k)
{
    double fBest = 1e300;
    for (int n = 0; n < 3; ++n)
    {
        const auto start = std::chrono::steady_clock::now();
        job(k);
        const auto end = std::chrono::steady_clock::now();
        fBest = std::min(fBest, std::chrono::duration<double, std::micro>(end - start).count());
    }
    return fBest;
}

// One puzzle per iteration, cycling through the set; then the spread of one call per puzzle.
void PerPuzzle(benchmark::State& state, const std::function<void(std::size_t)>& job)
{
    const std::size_t nPuzzles = Puzzles().size();
    Counts();
    std::size_t k = 0;
    for (auto _ : state)
    {
        job(k);
        k = k + 1 == nPuzzles ? 0 : k + 1;
    }
    std::vector<double> samples;
    for (std::size_t j = 0; j < nPuzzles; ++j)
    {
        samples.push_back(TimeOne(job, j));
    }
    ReportSpread(state, samples);
}

void CountSolutionsBench(benchmark::State& state)
{
    std::int64_t nUnknown = 0;
    PerPuzzle(state,
              [&](std::size_t k)
              {
                  const CCount count = CountSolutions(Puzzles()[k]);
                  nUnknown += count.m_eCount == ECount::Unknown ? 1 : 0;
                  benchmark::DoNotOptimize(count);
              });
    state.counters["out_of_budget"] = static_cast<double>(nUnknown);
}
BENCHMARK(CountSolutionsBench)->Name("CountSolutions");

// Sets the counters of the counts of boards: the most work (sweeps) one took, and how many the
// budget ended with "unknown" (none should).
void ReportCounts(benchmark::State& state, const std::vector<CGrid>& boards)
{
    std::int64_t nMostWork = 0;
    std::int64_t nUnknown = 0;
    for (const CGrid& grid : boards)
    {
        const CCount count = CountSolutions(grid);
        nMostWork = std::max(nMostWork, count.m_nWork);
        nUnknown += count.m_eCount == ECount::Unknown ? 1 : 0;
    }
    state.counters["most_sweeps"] = static_cast<double>(nMostWork);
    state.counters["unknown"] = static_cast<double>(nUnknown);
}

// Inputs made to take long: Norvig's "impossible" puzzle (no solution, which plain searches
// take minutes to find out) and his "hard1" (several solutions, the second deep in the search).
// Both are decided: "no solution" and "several".
void CountHostileBench(benchmark::State& state)
{
    static const std::vector<CGrid> hostile = {
        *CGrid::FromString(
            ".....5.8....6.1.43..........1.5........1.6...3.......553.....61........4........."),
        *CGrid::FromString(
            ".....6....59.....82....8....45........3........6..3.54...325..6.................."),
    };
    std::size_t k = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(CountSolutions(hostile[k]));
        k = (k + 1) % 2;
    }
    std::vector<double> samples;
    for (const CGrid& grid : hostile)
    {
        samples.push_back(TimeOne([&](std::size_t) { CountSolutions(grid); }, 0));
    }
    ReportSpread(state, samples);
    ReportCounts(state, hostile);
    state.counters["none"] = CountSolutions(hostile[0]).m_eCount == ECount::None ? 1 : 0;
    state.counters["several"] = CountSolutions(hostile[1]).m_eCount == ECount::Several ? 1 : 0;
}
BENCHMARK(CountHostileBench)->Name("CountSolutions/hostile");

// The worst inputs that searching for them found (tests/data/solve/adversarial.txt; --hunt
// finds more): boards of 0-25 givens and spoilt hard puzzles that defeat the propagation.
const std::vector<CGrid>& AdversarialBoards()
{
    static const std::vector<CGrid> boards = []
    {
        std::vector<CGrid> all;
        std::ifstream file(CELLWICK_TEST_DATA_DIR "/solve/adversarial.txt");
        std::string strLine;
        while (std::getline(file, strLine))
        {
            if (std::optional<CGrid> grid = CGrid::FromString(strLine.substr(0, 81)))
            {
                all.push_back(*grid);
            }
        }
        return all;
    }();
    return boards;
}

void CountAdversarialBench(benchmark::State& state)
{
    const std::vector<CGrid>& boards = AdversarialBoards();
    std::size_t k = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(CountSolutions(boards[k]));
        k = k + 1 == boards.size() ? 0 : k + 1;
    }
    std::vector<double> samples;
    for (std::size_t j = 0; j < boards.size(); ++j)
    {
        samples.push_back(TimeOne([&](std::size_t) { CountSolutions(boards[j]); }, 0));
    }
    ReportSpread(state, samples);
    ReportCounts(state, boards);
}
BENCHMARK(CountAdversarialBench)->Name("CountSolutions/adversarial");

void SolveBench(benchmark::State& state)
{
    PerPuzzle(state, [](std::size_t k) { benchmark::DoNotOptimize(Solve(Puzzles()[k])); });
}
BENCHMARK(SolveBench)->Name("Solve");

void GradeBench(benchmark::State& state)
{
    PerPuzzle(state,
              [](std::size_t k) {
                  benchmark::DoNotOptimize(
                      Grade(Puzzles()[k], ELevel::Diabolical, Counts()[k].m_eCount));
              });
}
BENCHMARK(GradeBench)->Name("Grade");

// The hint a player gets on the untouched puzzle: the mistakes check and the simplest step.
void FirstHintBench(benchmark::State& state)
{
    PerPuzzle(
        state, [](std::size_t k)
        { benchmark::DoNotOptimize(FindStep(Puzzles()[k], SolutionOf(k), Counts()[k].m_eCount)); });
}
BENCHMARK(FirstHintBench)->Name("FirstHint");

// The hint where it takes longest: on each puzzle, the board the simplest steps lead to just
// before the first step of the puzzle's hardest technique (or where they stop, for a puzzle
// they cannot finish), so that every simpler technique is tried in vain first.
const std::vector<CGrid>& HardestBoards()
{
    static const std::vector<CGrid> boards = []
    {
        std::vector<CGrid> all;
        for (std::size_t k = 0; k < Puzzles().size(); ++k)
        {
            const CGrid& puzzle = Puzzles()[k];
            const ECount eCount = Counts()[k].m_eCount;
            const CGrade grade = Grade(puzzle, ELevel::Diabolical, eCount);
            CGrid grid = puzzle;
            while (const std::optional<CStep> step =
                       FindTechniqueStep(grid, kLastTechnique, eCount))
            {
                if (grade.m_eLevel != ELevel::Beyond && step->m_eTechnique == grade.m_eHardest)
                {
                    break;
                }
                ApplyStep(grid, *step);
            }
            all.push_back(grid);
        }
        return all;
    }();
    return boards;
}

void HardestHintBench(benchmark::State& state)
{
    HardestBoards();
    PerPuzzle(state,
              [](std::size_t k) {
                  benchmark::DoNotOptimize(
                      FindStep(HardestBoards()[k], SolutionOf(k), Counts()[k].m_eCount));
              });
}
BENCHMARK(HardestHintBench)->Name("FirstHint/hardest");

// One puzzle of the level per iteration, each from the next seed.
void GenerateBench(benchmark::State& state)
{
    const auto eLevel = static_cast<ELevel>(state.range(0));
    std::uint64_t nSeed = 1;
    std::vector<double> samples;
    double fAttempts = 0;
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        const std::optional<CPuzzle> puzzle = Generate(eLevel, nSeed++);
        const auto end = std::chrono::steady_clock::now();
        samples.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        fAttempts += puzzle ? puzzle->m_nAttempts + 1 : 0;
        benchmark::DoNotOptimize(puzzle);
    }
    ReportSpread(state, samples);
    state.counters.erase("puzzles");
    state.counters["attempts"] = fAttempts / static_cast<double>(samples.size());
    state.counters["median_ms"] = state.counters["median_us"] / 1000;
    state.counters["p95_ms"] = state.counters["p95_us"] / 1000;
    state.counters["max_ms"] = state.counters["max_us"] / 1000;
    for (const char* psz : {"median_us", "p95_us", "max_us"})
    {
        state.counters.erase(psz);
    }
}
BENCHMARK(GenerateBench)
    ->Name("Generate")
    ->ArgName("level")
    ->DenseRange(0, static_cast<int>(ELevel::Diabolical))
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond);

// Each puzzle's count time alone, one line each: the fastest of three calls, in microseconds.
int PrintPerPuzzleTimes()
{
    const auto job = [](std::size_t k) { benchmark::DoNotOptimize(CountSolutions(Puzzles()[k])); };
    for (std::size_t k = 0; k < Puzzles().size(); ++k)
    {
        std::printf("%s %.3f\n", Puzzles()[k].ToString().c_str(), TimeOne(job, k));
    }
    return 0;
}
// Searches for inputs that make the counter work longest: each of nRounds starts from digits
// strewn at random (0-25, breaking no rule) or, with CELLWICK_PUZZLES, from the next puzzle of
// the file, and tries nSteps changes (a digit added, taken away or changed, never breaking a
// rule, up to 25 givens or the start's), keeping each that costs at least as many sweeps.
// Prints each round's end: its sweeps, time, answer and board; then the worst. The same seed
// finds the same boards.
int Hunt(int nRounds, int nSteps, std::uint64_t nSeed)
{
    std::mt19937_64 random(nSeed);
    const auto breaksNoRule = [](const CDigits& digits, int n, int d)
    {
        for (int m : kPeers[static_cast<std::size_t>(n)])
        {
            if (digits[static_cast<std::size_t>(m)] == d)
            {
                return false;
            }
        }
        return true;
    };
    const auto work = [](const CDigits& digits) { return CountSolutions(CGrid(digits)).m_nWork; };
    const bool bFromFile = std::getenv("CELLWICK_PUZZLES") != nullptr;
    std::int64_t nWorst = -1;
    CDigits worst{};
    for (int nRound = 0; nRound < nRounds; ++nRound)
    {
        CDigits board{};
        if (bFromFile)
        {
            board = Puzzles()[static_cast<std::size_t>(nRound) % Puzzles().size()].GetDigits();
        }
        else
        {
            const int nTries = static_cast<int>(random() % 26);
            for (int k = 0; k < nTries; ++k)
            {
                const int n = static_cast<int>(random() % 81);
                const int d = static_cast<int>(random() % 9) + 1;
                if (board[static_cast<std::size_t>(n)] == 0 && breaksNoRule(board, n, d))
                {
                    board[static_cast<std::size_t>(n)] = static_cast<std::uint8_t>(d);
                }
            }
        }
        const auto givens = [](const CDigits& digits) { return 81 - CGrid(digits).CountEmpty(); };
        const int nMostGivens = std::max(25, givens(board));
        std::int64_t nBest = work(board);
        for (int nStep = 0; nStep < nSteps; ++nStep)
        {
            CDigits next = board;
            const auto n = static_cast<std::size_t>(random() % 81);
            const int d = static_cast<int>(random() % 10); // 0 takes the digit away
            if (d == next[n] || (d != 0 && next[n] == 0 && givens(next) >= nMostGivens))
            {
                continue;
            }
            next[n] = 0;
            if (d != 0 && !breaksNoRule(next, static_cast<int>(n), d))
            {
                continue;
            }
            next[n] = static_cast<std::uint8_t>(d);
            const std::int64_t nWork = work(next);
            if (nWork >= nBest)
            {
                nBest = nWork;
                board = next;
            }
        }
        const CGrid grid(board);
        const CCount count = CountSolutions(grid);
        const double fMicroseconds = TimeOne([&](std::size_t) { CountSolutions(grid); }, 0);
        const char* pszAnswer = count.m_eCount == ECount::None      ? "none"
                                : count.m_eCount == ECount::Unique  ? "unique"
                                : count.m_eCount == ECount::Several ? "several"
                                                                    : "UNKNOWN";
        std::printf("%s %lld sweeps %.1f us %s, %d givens\n", grid.ToString().c_str(),
                    static_cast<long long>(nBest), fMicroseconds, pszAnswer,
                    81 - grid.CountEmpty());
        std::fflush(stdout);
        if (nBest > nWorst)
        {
            nWorst = nBest;
            worst = board;
        }
    }
    std::printf("worst: %s %lld sweeps\n", CGrid(worst).ToString().c_str(),
                static_cast<long long>(nWorst));
    return 0;
}

// N generated puzzles of each level from Easy to Diabolical, one a line: the level and the
// puzzle.
int PrintGeneratedPuzzles(int nCount)
{
    for (int nLevel = 0; nLevel <= static_cast<int>(ELevel::Diabolical); ++nLevel)
    {
        for (int nSeed = 1; nSeed <= nCount; ++nSeed)
        {
            const std::optional<CPuzzle> puzzle =
                Generate(static_cast<ELevel>(nLevel), static_cast<std::uint64_t>(nSeed));
            std::printf("%s %s\n", LevelName(static_cast<ELevel>(nLevel)).c_str(),
                        puzzle->m_givens.ToString().c_str());
        }
    }
    return 0;
}
// The processor time this thread has taken, in microseconds.
double ThreadCpuMicroseconds()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e6 + static_cast<double>(time.tv_nsec) / 1e3;
}

// Each puzzle walked from its givens as a player taking every hint would: FindStep (the mistakes
// checked, then the simplest step) on the board, the step applied, until the board is full or no
// step is found. Each call is timed once. The report: how many puzzles the hints finish, the
// spread of the step times and of the whole walks, the levels and ratings of the walks that
// finish, how often each technique was the hardest, and any step that was not true.
int PrintWalks()
{
    // Each step's and walk's time on the clock and on the thread's processor time: on a shared,
    // loaded machine the clock counts the time other programs took too, the processor time
    // what an idle machine would take.
    std::vector<double> steps;
    std::vector<double> walks;
    std::vector<double> cpuSteps;
    std::vector<double> cpuWalks;
    std::vector<int> levels(kLevelCount);
    std::map<int, int> ratings;
    std::vector<int> hardest(kTechniqueCount);
    std::vector<int> used(kTechniqueCount);
    int nReached = 0;
    int nFalse = 0;
    int nNotUnique = 0;
    double fSlowestStep = 0;
    std::string strSlowest;
    // The lengths of the texts, in characters (bytes of UTF-8): of each rung, and each
    // technique's longest third rung.
    std::vector<double> textLengths[3];
    std::vector<std::size_t> longest(kTechniqueCount);
    std::string strLongest;
    for (std::size_t k = 0; k < Puzzles().size(); ++k)
    {
        const CCount& count = Counts()[k];
        if (count.m_eCount != ECount::Unique)
        {
            ++nNotUnique;
            continue;
        }
        CGrid grid = Puzzles()[k];
        int nHardest = -1;
        int nRating = 0;
        double fWalk = 0;
        double fCpuWalk = 0;
        for (;;)
        {
            const auto start = std::chrono::steady_clock::now();
            const double fCpuStart = ThreadCpuMicroseconds();
            const CHint hint = FindStep(grid, count.m_solution, count.m_eCount);
            const double fCpu = ThreadCpuMicroseconds() - fCpuStart;
            const auto end = std::chrono::steady_clock::now();
            const double fStep = std::chrono::duration<double, std::micro>(end - start).count();
            steps.push_back(fStep);
            cpuSteps.push_back(fCpu);
            fWalk += fStep;
            fCpuWalk += fCpu;
            if (fStep > fSlowestStep)
            {
                fSlowestStep = fStep;
                strSlowest = grid.ToString();
            }
            if (hint.m_eResult != EHint::Step)
            {
                break;
            }
            const CStep& step = hint.m_step;
            bool bTrue =
                !step.IsPlacement() || count.m_solution[step.m_nPlaceCell] == step.m_nPlaceDigit;
            for (const CCandidate& strike : step.m_strikes)
            {
                bTrue = bTrue && count.m_solution[strike.m_nCell] != strike.m_nDigit;
            }
            nFalse += bTrue ? 0 : 1;
            const int nTechnique = static_cast<int>(step.m_eTechnique);
            ++used[nTechnique];
            nHardest = std::max(nHardest, nTechnique);
            nRating = std::max(nRating, RatingOf(step.m_eTechnique));
            for (int nRung = 1; nRung <= 3; ++nRung)
            {
                const std::string strText = StepText(step, static_cast<ERung>(nRung));
                textLengths[nRung - 1].push_back(static_cast<double>(strText.size()));
                if (nRung == 3 && strText.size() > longest[nTechnique])
                {
                    longest[nTechnique] = strText.size();
                    strLongest = strText.size() > strLongest.size() ? strText : strLongest;
                }
            }
            ApplyStep(grid, step);
        }
        walks.push_back(fWalk / 1000);
        cpuWalks.push_back(fCpuWalk / 1000);
        if (grid.IsFull())
        {
            ++nReached;
            const ELevel eLevel =
                nHardest < 0 ? ELevel::Easy : LevelOf(static_cast<ETechnique>(nHardest));
            ++levels[static_cast<int>(eLevel)];
            ++ratings[nRating];
            if (nHardest >= 0)
            {
                ++hardest[nHardest];
            }
        }
    }
    const auto nWalked = static_cast<int>(walks.size());
    std::printf("puzzles %zu, walked %d (%d without exactly one solution left out)\n",
                Puzzles().size(), nWalked, nNotUnique);
    std::printf("reached by hints alone: %d of %d (%.1f %%); false steps: %d\n", nReached, nWalked,
                100.0 * nReached / std::max(nWalked, 1), nFalse);
    std::printf("step: %zu steps, median %.3f ms, p95 %.3f ms, p99 %.3f ms, max %.3f ms\n",
                steps.size(), Percentile(steps, 0.5) / 1000, Percentile(steps, 0.95) / 1000,
                Percentile(steps, 0.99) / 1000, Percentile(steps, 1.0) / 1000);
    std::printf("  slowest step on %s\n", strSlowest.c_str());
    std::printf("walk: median %.1f ms, p95 %.1f ms, max %.1f ms\n", Percentile(walks, 0.5),
                Percentile(walks, 0.95), Percentile(walks, 1.0));
    std::printf("processor time: step median %.3f ms, p95 %.3f ms, p99 %.3f ms, max %.3f ms; "
                "walk median %.1f ms, p95 %.1f ms, max %.1f ms\n",
                Percentile(cpuSteps, 0.5) / 1000, Percentile(cpuSteps, 0.95) / 1000,
                Percentile(cpuSteps, 0.99) / 1000, Percentile(cpuSteps, 1.0) / 1000,
                Percentile(cpuWalks, 0.5), Percentile(cpuWalks, 0.95), Percentile(cpuWalks, 1.0));
    std::printf("levels of the walks that finish:");
    for (int nLevel = 0; nLevel + 1 < kLevelCount; ++nLevel)
    {
        std::printf(" %s %d", LevelName(static_cast<ELevel>(nLevel)).c_str(), levels[nLevel]);
    }
    std::printf("\nratings of the walks that finish:");
    for (const auto& [nRating, nCount] : ratings)
    {
        std::printf(" %s:%d", RatingText(nRating).c_str(), nCount);
    }
    std::printf("\ntechniques: steps taken, how often the hardest of a walk that finishes, and "
                "the longest third rung (characters)\n");
    for (int nTechnique = 0; nTechnique < kTechniqueCount; ++nTechnique)
    {
        std::printf("  %-40s %7d %6d %6zu\n",
                    TechniqueName(static_cast<ETechnique>(nTechnique)).c_str(), used[nTechnique],
                    hardest[nTechnique], longest[nTechnique]);
    }
    for (int nRung = 0; nRung < 3 && !textLengths[0].empty(); ++nRung)
    {
        std::printf("rung %d: median %.0f, p95 %.0f, max %.0f characters\n", nRung + 1,
                    Percentile(textLengths[nRung], 0.5), Percentile(textLengths[nRung], 0.95),
                    Percentile(textLengths[nRung], 1.0));
    }
    std::printf("longest text: %s\n", strLongest.c_str());
    return nFalse == 0 ? 0 : 1;
}
} // namespace

// The walks of PrintWalks, each step asked once as the window's thread would; a step that took
// longer than 20 ms is asked again on a thread of its own, as the engine's thread asks it, and
// cancelled after half its time. The report: how many were cancelled, how long each took from
// the cancel to its end (median, 95th percentile, largest), and whether any still answered.
int PrintCancels()
{
    constexpr double kSlowMicroseconds = 20000;
    std::vector<double> latencies;
    int nAnswered = 0;
    double fSlowest = 0;
    for (std::size_t k = 0; k < Puzzles().size(); ++k)
    {
        const CCount& count = Counts()[k];
        if (count.m_eCount != ECount::Unique)
        {
            continue;
        }
        CGrid grid = Puzzles()[k];
        for (;;)
        {
            const auto start = std::chrono::steady_clock::now();
            const CHint hint = FindStep(grid, count.m_solution, count.m_eCount);
            const double fStep =
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                    .count();
            fSlowest = std::max(fSlowest, fStep);
            if (fStep >= kSlowMicroseconds)
            {
                std::atomic<bool> bCancel{false};
                bool bStep = false;
                std::thread engine(
                    [&]
                    {
                        const CCancelScope scope(&bCancel);
                        bStep = FindStep(grid, count.m_solution, count.m_eCount).m_eResult ==
                                EHint::Step;
                    });
                std::this_thread::sleep_for(
                    std::chrono::microseconds(static_cast<std::int64_t>(fStep / 2)));
                const auto cancelled = std::chrono::steady_clock::now();
                bCancel = true;
                engine.join();
                latencies.push_back(std::chrono::duration<double, std::micro>(
                                        std::chrono::steady_clock::now() - cancelled)
                                        .count());
                nAnswered += bStep ? 1 : 0;
            }
            if (hint.m_eResult != EHint::Step)
            {
                break;
            }
            ApplyStep(grid, hint.m_step);
        }
    }
    std::printf("slowest step %.1f ms; %zu steps of %.0f ms or more cancelled halfway\n",
                fSlowest / 1000, latencies.size(), kSlowMicroseconds / 1000);
    if (!latencies.empty())
    {
        std::printf("from the cancel to the end: median %.2f ms, p95 %.2f ms, max %.2f ms; "
                    "%d answered all the same\n",
                    Percentile(latencies, 0.5) / 1000, Percentile(latencies, 0.95) / 1000,
                    Percentile(latencies, 1.0) / 1000, nAnswered);
    }
    return 0;
}

int main(int argc, char** argv)
{
    for (int k = 1; k < argc; ++k)
    {
        if (std::strcmp(argv[k], "--per-puzzle-times") == 0)
        {
            return PrintPerPuzzleTimes();
        }
        if (std::strcmp(argv[k], "--cancel") == 0)
        {
            return PrintCancels();
        }
        if (std::strcmp(argv[k], "--walk") == 0)
        {
            return PrintWalks();
        }
        if (std::strcmp(argv[k], "--generated-puzzles") == 0 && k + 1 < argc)
        {
            return PrintGeneratedPuzzles(std::atoi(argv[k + 1]));
        }
        if (std::strcmp(argv[k], "--hunt") == 0 && k + 1 < argc)
        {
            const int nRounds = std::atoi(argv[k + 1]);
            const int nSteps = k + 2 < argc ? std::atoi(argv[k + 2]) : 2000;
            const auto nSeed = k + 3 < argc ? std::strtoull(argv[k + 3], nullptr, 10) : 1u;
            return Hunt(nRounds, nSteps, nSeed);
        }
    }
    return RunBenchmarks(argc, argv);
}
