// Cellwick's solution counter beside tdoku's, in one process on the same puzzles: both count to
// two solutions. Built only when CELLWICK_TDOKU_DIR names a folder holding tdoku's source
// (cmake -DCELLWICK_TDOKU_DIR=...); tdoku is compiled from it with its own flags (-O3
// -march=native) and is no part of the program.
//
//   build/bench/count_vs_tdoku FILE...                 the Google Benchmark runs, two per set
//   build/bench/count_vs_tdoku --side-by-side FILE...  each puzzle timed alone by both, summed up
//   build/bench/count_vs_tdoku --side-by-side --per-puzzle FILE...   and a line per puzzle
//   build/bench/count_vs_tdoku --portable ...   Cellwick's portable build instead of the fastest
//                                               the processor has
//   build/bench/count_vs_tdoku --once cellwick|tdoku FILE...   each puzzle counted once by one
//       of them, for an instruction count: valgrind --tool=callgrind build/bench/count_vs_tdoku
//       --once cellwick FILE (less the same with --once none, the reading of the files)
//
// A FILE holds one puzzle of 81 characters a line ('.' or '0' empty; the rest of a line and
// lines of other shapes are ignored). Without FILE the sets are the project's own: the expert
// puzzles of tests/data/solve/qqwing.txt and the hardest published ones of classic.txt.
//
// The side-by-side pass times each puzzle alone: a run of calls long enough for the clock
// (about 40 us), tdoku's and Cellwick's runs taken in turn seven times, the fastest run of each.
// It reports per set each counter's median and 95th percentile per puzzle, the median and the
// largest of the per-puzzle ratios (Cellwick's time over tdoku's), and the slowest puzzle for
// Cellwick. It stops with a message if the two ever disagree on a count.
#include "BenchMain.h"
#include "solve/Count.h"
#include "solve/Search.h"

#include <benchmark/benchmark.h>
#include <tdoku.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace
{
using namespace solve;

struct CPuzzleSet
{
    std::string m_strName;
    std::vector<CGrid> m_grids;
    // The same puzzles as tdoku reads them: '.' empty, ended by a zero.
    std::vector<std::string> m_texts;
};

CPuzzleSet ReadSet(const std::string& strFile, const std::string& strName,
                   const char* pszOnlyWith = nullptr)
{
    CPuzzleSet set;
    set.m_strName = strName;
    std::ifstream file(strFile);
    std::string strLine;
    while (std::getline(file, strLine))
    {
        if (pszOnlyWith != nullptr && strLine.find(pszOnlyWith) == std::string::npos)
        {
            continue;
        }
        if (std::optional<CGrid> grid = CGrid::FromString(strLine.substr(0, 81)))
        {
            set.m_grids.push_back(*grid);
            set.m_texts.push_back(grid->ToString());
        }
    }
    if (set.m_grids.empty())
    {
        std::fprintf(stderr, "count_vs_tdoku: no puzzle in %s\n", strFile.c_str());
        std::exit(1);
    }
    return set;
}

std::vector<CPuzzleSet> ReadSets(const std::vector<std::string>& files)
{
    std::vector<CPuzzleSet> sets;
    if (files.empty())
    {
        const std::string strData = CELLWICK_TEST_DATA_DIR "/solve/";
        sets.push_back(ReadSet(strData + "qqwing.txt", "qqwing-expert", " expert "));
        sets.push_back(ReadSet(strData + "classic.txt", "classic"));
    }
    for (const std::string& strFile : files)
    {
        const std::size_t nSlash = strFile.find_last_of('/');
        sets.push_back(
            ReadSet(strFile, nSlash == std::string::npos ? strFile : strFile.substr(nSlash + 1)));
    }
    return sets;
}

// Whether Cellwick counts with its portable build (--portable) rather than through
// CountSolutions, which takes the fastest build the processor has.
bool g_bPortable = false;

int CountCellwick(const CGrid& grid)
{
    if (g_bPortable)
    {
        CSearch search(2, kWorkBudget);
        search.SetPath(ESearchPath::Portable);
        search.Run(grid.GetDigits());
        return search.IsOutOfBudget() && search.GetFound() < 2 ? -1 : search.GetFound();
    }
    const CCount count = CountSolutions(grid);
    if (count.m_eCount == ECount::Unknown)
    {
        return -1;
    }
    return count.m_nFound;
}

int CountTdoku(const std::string& strPuzzle)
{
    char solution[81];
    std::size_t nGuesses = 0;
    return static_cast<int>(TdokuSolverDpllTriadSimd(strPuzzle.c_str(), 2, 0, solution, &nGuesses));
}

template <typename Job> double RunMicroseconds(const Job& job, int nRepeat)
{
    const auto start = std::chrono::steady_clock::now();
    for (int k = 0; k < nRepeat; ++k)
    {
        job();
    }
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::micro>(end - start).count() / nRepeat;
}

double Percentile(std::vector<double> samples, double fraction)
{
    std::sort(samples.begin(), samples.end());
    const auto k =
        static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1) + 0.5);
    return samples[k];
}

struct CSideBySide
{
    std::vector<double> m_cellwick; // microseconds per puzzle
    std::vector<double> m_tdoku;
    std::vector<double> m_ratios;
};

CSideBySide TimeSideBySide(const CPuzzleSet& set, bool bPerPuzzle)
{
    CSideBySide result;
    for (std::size_t k = 0; k < set.m_grids.size(); ++k)
    {
        const CGrid& grid = set.m_grids[k];
        const std::string& strText = set.m_texts[k];
        const int nCellwick = CountCellwick(grid);
        const int nTdoku = CountTdoku(strText);
        if (nCellwick != nTdoku)
        {
            std::fprintf(stderr, "count_vs_tdoku: %s: Cellwick counts %d, tdoku %d\n",
                         strText.c_str(), nCellwick, nTdoku);
            std::exit(1);
        }
        const auto cellwick = [&] { benchmark::DoNotOptimize(CountCellwick(grid)); };
        const auto tdoku = [&] { benchmark::DoNotOptimize(CountTdoku(strText)); };
        const double fOnce = std::max(RunMicroseconds(cellwick, 1), RunMicroseconds(tdoku, 1));
        const int nRepeat = std::clamp(static_cast<int>(40.0 / std::max(fOnce, 0.01)), 1, 2000);
        double fCellwick = 1e300;
        double fTdoku = 1e300;
        for (int nRound = 0; nRound < 7; ++nRound)
        {
            fTdoku = std::min(fTdoku, RunMicroseconds(tdoku, nRepeat));
            fCellwick = std::min(fCellwick, RunMicroseconds(cellwick, nRepeat));
        }
        result.m_cellwick.push_back(fCellwick);
        result.m_tdoku.push_back(fTdoku);
        result.m_ratios.push_back(fCellwick / fTdoku);
        if (bPerPuzzle)
        {
            std::printf("%s %d %10.3f %10.3f %6.2f\n", strText.c_str(), nCellwick, fCellwick,
                        fTdoku, fCellwick / fTdoku);
        }
    }
    return result;
}

int PrintSideBySide(const std::vector<CPuzzleSet>& sets, bool bPerPuzzle)
{
    for (const CPuzzleSet& set : sets)
    {
        if (bPerPuzzle)
        {
            std::printf("%s: puzzle, solutions (2: two or more), Cellwick us, tdoku us, ratio\n",
                        set.m_strName.c_str());
        }
        const CSideBySide result = TimeSideBySide(set, bPerPuzzle);
        const auto worst = std::max_element(result.m_cellwick.begin(), result.m_cellwick.end());
        const auto nWorst = static_cast<std::size_t>(worst - result.m_cellwick.begin());
        std::printf("%s, %zu puzzles, us per puzzle (median / p95): Cellwick %.3f / %.3f, "
                    "tdoku %.3f / %.3f; ratio Cellwick/tdoku: median %.3f, p95 %.3f, largest "
                    "%.3f; slowest for Cellwick %.3f us (tdoku %.3f us) %s\n",
                    set.m_strName.c_str(), set.m_grids.size(), Percentile(result.m_cellwick, 0.5),
                    Percentile(result.m_cellwick, 0.95), Percentile(result.m_tdoku, 0.5),
                    Percentile(result.m_tdoku, 0.95), Percentile(result.m_ratios, 0.5),
                    Percentile(result.m_ratios, 0.95), Percentile(result.m_ratios, 1.0), *worst,
                    result.m_tdoku[nWorst], set.m_texts[nWorst].c_str());
    }
    return 0;
}

// One puzzle per iteration, cycling through the set, so that the branch predictors cannot
// learn one puzzle: the throughput view beside the side-by-side pass.
void RegisterBenchmarks(const std::vector<CPuzzleSet>& sets)
{
    for (const CPuzzleSet& set : sets)
    {
        benchmark::RegisterBenchmark(("Count/" + set.m_strName + "/cellwick").c_str(),
                                     [&set](benchmark::State& state)
                                     {
                                         std::size_t k = 0;
                                         for (auto _ : state)
                                         {
                                             benchmark::DoNotOptimize(
                                                 CountCellwick(set.m_grids[k]));
                                             k = k + 1 == set.m_grids.size() ? 0 : k + 1;
                                         }
                                     });
        benchmark::RegisterBenchmark(("Count/" + set.m_strName + "/tdoku").c_str(),
                                     [&set](benchmark::State& state)
                                     {
                                         std::size_t k = 0;
                                         for (auto _ : state)
                                         {
                                             benchmark::DoNotOptimize(CountTdoku(set.m_texts[k]));
                                             k = k + 1 == set.m_texts.size() ? 0 : k + 1;
                                         }
                                     });
    }
}
// Each puzzle of the sets counted once by one counter ("none": neither); prints the solutions
// found in all.
int CountOnce(const std::vector<CPuzzleSet>& sets, const std::string& strWho)
{
    long long nFound = 0;
    for (const CPuzzleSet& set : sets)
    {
        for (std::size_t k = 0; k < set.m_grids.size(); ++k)
        {
            nFound += strWho == "cellwick" ? CountCellwick(set.m_grids[k])
                      : strWho == "tdoku"  ? CountTdoku(set.m_texts[k])
                                           : 0;
        }
    }
    std::printf("%lld solutions\n", nFound);
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    bool bSideBySide = false;
    bool bPerPuzzle = false;
    std::string strOnce;
    std::vector<std::string> files;
    std::vector<char*> rest{argv[0]};
    for (int k = 1; k < argc; ++k)
    {
        if (std::strcmp(argv[k], "--side-by-side") == 0)
        {
            bSideBySide = true;
        }
        else if (std::strcmp(argv[k], "--per-puzzle") == 0)
        {
            bPerPuzzle = true;
        }
        else if (std::strcmp(argv[k], "--portable") == 0)
        {
            g_bPortable = true;
        }
        else if (std::strcmp(argv[k], "--once") == 0 && k + 1 < argc)
        {
            strOnce = argv[++k];
        }
        else if (std::strncmp(argv[k], "--", 2) == 0)
        {
            rest.push_back(argv[k]);
        }
        else
        {
            files.emplace_back(argv[k]);
        }
    }
    static const std::vector<CPuzzleSet> sets = ReadSets(files);
    if (!strOnce.empty())
    {
        return CountOnce(sets, strOnce);
    }
    if (bSideBySide)
    {
        return PrintSideBySide(sets, bPerPuzzle);
    }
    RegisterBenchmarks(sets);
    int nRest = static_cast<int>(rest.size());
    return RunBenchmarks(nRest, rest.data());
}
