// The assistant in the window, timed: from the New puzzle command to the new board in play and
// painted, per level, one puzzle per repetition (a seed of its own each), so that the median
// and the 95th percentile are those of single puzzles; and a press of Hint and of Check on a
// puzzle in play. QT_QPA_PLATFORM=offscreen unless set; the settings the commands keep go to a
// scratch folder, never the user's.
//
//   build/bench/assistant_bench --benchmark_filter=NewPuzzle
#include "BenchMain.h"
#include "app/Ids.h"
#include "app/MainDlg.h"
#include "support/ScratchDir.h"
#include "support/ScriptedPrompt.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

namespace
{
CScriptedPrompt* g_pPrompt = nullptr;
CMainDlg* g_pDlg = nullptr;
std::uint64_t g_nSeed = 1;

// The command given as a menu item gives it, then the window's own events until the puzzle is
// on the board, then the board painted once.
void MakePuzzle(solve::ELevel eLevel)
{
    const std::uint64_t nSeed = g_nSeed++;
    g_pDlg->SetPuzzleSeeds([nSeed]() { return nSeed; });
    g_pDlg->OnCommand(ID_BOARD_NEWPUZZLE_EASY + static_cast<UINT>(eLevel));
    while (g_pDlg->IsMakingPuzzle())
    {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    benchmark::DoNotOptimize(g_pDlg->GetBoardHost()->grab());
}

void BM_NewPuzzle(benchmark::State& state)
{
    const auto eLevel = static_cast<solve::ELevel>(state.range(0));
    state.SetLabel(solve::LevelName(eLevel));
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        MakePuzzle(eLevel);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

// The 95th percentile of the repetitions, each one puzzle.
double Percentile95(const std::vector<double>& values)
{
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    return sorted[std::min(sorted.size() - 1, sorted.size() * 95 / 100)];
}

void BM_Hint(benchmark::State& state)
{
    MakePuzzle(solve::ELevel::Medium);
    for (auto _ : state)
    {
        // The first press climbs from the place to the step; then the third rung again.
        g_pDlg->OnCommand(ID_BOARD_HINT);
    }
}

void BM_Check(benchmark::State& state)
{
    MakePuzzle(solve::ELevel::Medium);
    for (auto _ : state)
    {
        g_pDlg->OnCommand(ID_BOARD_CHECK);
        g_pPrompt->Clear();
    }
}

BENCHMARK(BM_NewPuzzle)
    ->DenseRange(0, 3)
    ->Iterations(1)
    ->Repetitions(41)
    ->UseManualTime()
    ->ComputeStatistics("p95", Percentile95)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Hint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Check)->Unit(benchmark::kMicrosecond);
} // namespace

int main(int argc, char** argv)
{
    DefaultToOffscreen();
    const CScratchDir settings;
    setenv("XDG_CONFIG_HOME", settings.Root().c_str(), 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
    {
        return 1;
    }
    {
        CScriptedPrompt prompt;
        CMainDlg dlg(&prompt, false);
        g_pPrompt = &prompt;
        g_pDlg = &dlg;
        benchmark::RunSpecifiedBenchmarks();
        g_pDlg = nullptr;
        g_pPrompt = nullptr;
    }
    benchmark::Shutdown();
    return 0;
}
