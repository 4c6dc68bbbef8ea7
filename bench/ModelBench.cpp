// Speed of the model's hot paths and the memory one undo snapshot takes.
#include "model/BoardWnd.h"
#include "support/SolvedBoard.h"
#include "support/SolvedGrid.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <malloc.h>

namespace
{
void BM_PlaceDigit(benchmark::State& state)
{
    CBoardWnd board;
    board.SetMode(MODE_PLAY);
    int n = 0;
    for (auto _ : state)
    {
        // The box moves on with every step and the cell after every nine, so n = 10 puts digit
        // index 1 in cell 1 of box 1; from n = 81 on, the same 81 calls repeat.
        board.PlaceDigit(n % 9, (n / 9) % 9, n % 9);
        ++n;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlaceDigit);

void BM_RecomputeCandidatesFullBoard(benchmark::State& state)
{
    CBoardWnd board;
    board.SetMode(MODE_PLAY);
    solved_grid::PlaceAll(board);
    for (auto _ : state)
    {
        board.RecomputeCandidates();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RecomputeCandidatesFullBoard);

void BM_PushPopUndo(benchmark::State& state)
{
    CBoardWnd board;
    solved_grid::PlaceAll(board);
    for (auto _ : state)
    {
        // Pairing each push with a pop keeps the history from growing with the iteration count.
        board.PushUndo();
        board.PopUndo();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PushPopUndo);

// Heap bytes per snapshot, measured over a deep history.
void BM_SnapshotMemory(benchmark::State& state)
{
    constexpr int kDepth = 10000;
    for (auto _ : state)
    {
        CBoardWnd board;
        // Read after the board is built, so that the board's own allocations stay out of the
        // difference.
        const std::size_t before = mallinfo2().uordblks;
        for (int i = 0; i < kDepth; ++i)
        {
            board.PushUndo();
        }
        const std::size_t after = mallinfo2().uordblks;
        // Growth of 5,000,000 bytes would give 500 per snapshot. Assignment, not addition, means
        // the last iteration's figure is the one reported.
        state.counters["bytes_per_snapshot"] =
            static_cast<double>(after - before) / static_cast<double>(kDepth);
        state.counters["sizeof_board"] = static_cast<double>(sizeof(CBoardWnd));
    }
}
BENCHMARK(BM_SnapshotMemory)->Iterations(3)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
