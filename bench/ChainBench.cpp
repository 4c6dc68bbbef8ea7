// Cost of routing a hint's chain on the board (view/ChainRoute), as its first paint after the
// hint pays it: every chain that a walk of hints meets on the hard test set and on the hardest
// published puzzles, one iteration routing them all, and the largest of them alone. Counters:
// the chains, their links, the lines drawn, the lines that had to cross a digit, and each
// chain's time alone (median, 95th percentile, largest).
#include "solve/Count.h"
#include "solve/Step.h"
#include "view/ChainRoute.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

namespace
{
struct CChain
{
    chain_route::CShown shown;
    std::vector<solve::CNode> nodes;
    std::vector<solve::CLink> links;
};

// The chains of the walks of hints from the givens of every puzzle of the files.
const std::vector<CChain>& Chains()
{
    static const std::vector<CChain> chains = []
    {
        std::vector<CChain> found;
        for (const char* pszFile : {CELLWICK_TEST_DATA_DIR "/solve/hard.txt",
                                    CELLWICK_TEST_DATA_DIR "/solve/classic.txt"})
        {
            std::ifstream file(pszFile);
            std::string strLine;
            while (std::getline(file, strLine))
            {
                const std::optional<solve::CGrid> puzzle =
                    strLine.size() >= 81 ? solve::CGrid::FromString(strLine.substr(0, 81))
                                         : std::nullopt;
                if (!puzzle)
                {
                    continue;
                }
                solve::CGrid grid = *puzzle;
                const solve::CCount count = solve::CountSolutions(grid.Givens());
                for (int nStep = 0; nStep < 400; ++nStep)
                {
                    const solve::CHint hint =
                        solve::FindStep(grid, count.m_solution, count.m_eCount);
                    if (hint.m_eResult != solve::EHint::Step)
                    {
                        break;
                    }
                    if (!hint.m_step.m_links.empty())
                    {
                        CChain chain;
                        for (int n = 0; n < solve::kCellCount; ++n)
                        {
                            const std::size_t k = static_cast<std::size_t>(n);
                            chain.shown.m_filled[k] = grid.GetDigit(n) != 0;
                            chain.shown.m_candidates[k] =
                                grid.GetDigit(n) != 0 ? 0 : grid.GetCandidates(n);
                        }
                        chain.nodes = hint.m_step.m_nodes;
                        chain.links = hint.m_step.m_links;
                        found.push_back(std::move(chain));
                    }
                    solve::ApplyStep(grid, hint.m_step);
                }
            }
        }
        return found;
    }();
    return chains;
}

chain_route::CRoute Route(const CChain& chain)
{
    return chain_route::RouteChain(chain.nodes, chain.links, chain.shown);
}

void BM_RouteEveryChain(benchmark::State& state)
{
    const std::vector<CChain>& chains = Chains();
    for (auto _ : state)
    {
        for (const CChain& chain : chains)
        {
            benchmark::DoNotOptimize(Route(chain));
        }
    }
    double dLinks = 0, dLines = 0, dOver = 0;
    std::vector<double> times;
    for (const CChain& chain : chains)
    {
        const auto start = std::chrono::steady_clock::now();
        const chain_route::CRoute route = Route(chain);
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
        dLinks += static_cast<double>(chain.links.size());
        dLines += static_cast<double>(route.m_lines.size());
        for (const chain_route::CLine& line : route.m_lines)
        {
            dOver += line.m_nCrossed > 0 ? 1 : 0;
        }
    }
    std::sort(times.begin(), times.end());
    state.counters["chains"] = static_cast<double>(chains.size());
    state.counters["links"] = dLinks;
    state.counters["lines"] = dLines;
    state.counters["over_a_digit"] = dOver;
    if (!times.empty())
    {
        state.counters["median_ms"] = times[times.size() / 2];
        state.counters["p95_ms"] = times[times.size() * 95 / 100];
        state.counters["max_ms"] = times.back();
    }
}
BENCHMARK(BM_RouteEveryChain)->Unit(benchmark::kMillisecond);

void BM_RouteLargestChain(benchmark::State& state)
{
    const std::vector<CChain>& chains = Chains();
    const auto largest = std::max_element(chains.begin(), chains.end(),
                                          [](const CChain& a, const CChain& b)
                                          { return a.links.size() < b.links.size(); });
    if (largest == chains.end())
    {
        state.SkipWithError("no chain in the walks");
        return;
    }
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(Route(*largest));
    }
    state.counters["links"] = static_cast<double>(largest->links.size());
}
BENCHMARK(BM_RouteLargestChain)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
