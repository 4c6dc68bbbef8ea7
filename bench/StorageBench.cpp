// Speed of saving and loading a full puzzle file, and the time and peak memory of loading the
// largest file a load accepts (16 MiB) when it is no puzzle, and of refusing a larger one.
#include "model/BoardWnd.h"
#include "platform/WholeFile.h"
#include "support/ScratchDir.h"
#include "support/SolvedGrid.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <malloc.h>
#include <new>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
void FillBoard(CBoardWnd& board)
{
    board.SetMode(MODE_SETUP);
    for (int y = 0; y < 9; ++y)
    {
        for (int x = 0; x < 9; ++x)
        {
            int b = 0, c = 0;
            CBoardWnd::ColRowToBoxCell(x, y, &b, &c);
            board.PlaceDigit(b, c, solved_grid::IndexAt(x, y));
            board.SetMode(y < 4 ? MODE_SETUP : MODE_PLAY);
        }
    }
    board.SetTime(123456);
}

// Every allocation of the C++ heap is counted, so that a benchmark can tell the most memory that
// the code it measures held at once.
std::atomic<std::size_t> g_nLive{0};
std::atomic<std::size_t> g_nPeak{0};

// Loads the file, which must be refused, once per iteration, and reports the file's size in MiB
// and the most heap memory a load held at once beyond what was held before, in MiB and as a
// multiple of the file's size.
void MeasureRefusedLoads(benchmark::State& state, const std::string& strPath,
                         const char* pszWhenLoaded)
{
    struct stat st = {};
    ::stat(strPath.c_str(), &st);
    CBoardWnd board;
    std::string strError;
    const std::size_t nBefore = g_nLive.load();
    g_nPeak = nBefore;
    for (auto _ : state)
    {
        if (board.LoadFromFile(strPath, &strError, true))
        {
            state.SkipWithError(pszWhenLoaded);
            break;
        }
    }
    const double dFileMiB = static_cast<double>(st.st_size) / (1024.0 * 1024.0);
    const double dPeakMiB = static_cast<double>(g_nPeak.load() - nBefore) / (1024.0 * 1024.0);
    state.counters["file_MiB"] = dFileMiB;
    state.counters["peak_heap_MiB"] = dPeakMiB;
    state.counters["peak_per_file_size"] = dFileMiB > 0 ? dPeakMiB / dFileMiB : 0.0;
}

void WriteFile(const std::string& strPath, const std::string& strBlock, std::size_t nSize)
{
    std::ofstream out(strPath, std::ios::binary | std::ios::trunc);
    for (std::size_t n = 0; n < nSize; n += strBlock.size())
    {
        out.write(strBlock.data(),
                  static_cast<std::streamsize>(std::min(strBlock.size(), nSize - n)));
    }
}

void BM_SaveFullBoard(benchmark::State& state)
{
    CScratchDir scratch("cellwick-bn");
    const std::string strPath = scratch.Path("full.SUD");
    CBoardWnd board;
    FillBoard(board);
    for (auto _ : state)
    {
        if (!board.SaveToFile(strPath))
        {
            state.SkipWithError("save failed");
            break;
        }
    }
}
BENCHMARK(BM_SaveFullBoard)->Unit(benchmark::kMicrosecond);

// A recovery copy in its two halves: the bytes, made on the window's thread, then the write
// through the safe replace (flushed to disk), done on a thread of its own.
void BM_RecoveryCopyBytes(benchmark::State& state)
{
    CScratchDir scratch("cellwick-bn");
    CBoardWnd board;
    FillBoard(board);
    if (!board.SaveToFile(scratch.Path("a puzzle with a name of its own.SUD")))
    {
        state.SkipWithError("save failed");
        return;
    }
    std::size_t nBytes = 0;
    for (auto _ : state)
    {
        const std::string bytes = board.RecoveryCopyBytes();
        nBytes = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["bytes"] = static_cast<double>(nBytes);
}
BENCHMARK(BM_RecoveryCopyBytes)->Unit(benchmark::kMicrosecond);

void BM_RecoveryCopyWrite(benchmark::State& state)
{
    CScratchDir scratch("cellwick-bn");
    CBoardWnd board;
    FillBoard(board);
    const std::string bytes = board.RecoveryCopyBytes();
    const std::string strPath = scratch.Path("copy.SUD");
    for (auto _ : state)
    {
        std::string strError;
        if (!ReplaceFileContents(strPath, bytes, &strError))
        {
            state.SkipWithError(strError.c_str());
            break;
        }
    }
}
BENCHMARK(BM_RecoveryCopyWrite)->Unit(benchmark::kMillisecond)->UseRealTime();

// arg 0: a file dated now; 1: dated an hour ahead. Both must read the file once per load.
void BM_LoadFullBoard(benchmark::State& state)
{
    CScratchDir scratch("cellwick-bn");
    const std::string strPath = scratch.Path("full.SUD");
    CBoardWnd board;
    FillBoard(board);
    board.SaveToFile(strPath);
    if (state.range(0) == 1)
    {
        const std::time_t t = std::time(nullptr) + 3600;
        const struct timespec times[2] = {{t, 0}, {t, 0}};
        ::utimensat(AT_FDCWD, strPath.c_str(), times, 0);
    }
    CBoardWnd loaded;
    const CFileReadCounts before = FileReadCounts();
    for (auto _ : state)
    {
        if (!loaded.LoadFromFile(strPath, nullptr, true))
        {
            state.SkipWithError("load failed");
            break;
        }
    }
    const CFileReadCounts after = FileReadCounts();
    const auto nLoads = static_cast<double>(state.iterations());
    state.counters["opens_per_load"] = static_cast<double>(after.nOpens - before.nOpens) / nLoads;
    state.counters["reads_per_load"] = static_cast<double>(after.nReads - before.nReads) / nLoads;
}
BENCHMARK(BM_LoadFullBoard)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// 16 MiB that hold no puzzle, loaded as Open does. arg 0: text lines with a few section lines
// and many "=" lines; arg 1: "[]" lines, the most section lines a file can hold; arg 2: section
// lines of distinct names, about as many names as a file can hold.
void BM_LoadSixteenMebibyteNonPuzzle(benchmark::State& state)
{
    CScratchDir scratch("cellwick-bn");
    const std::string strPath = scratch.Path("big.txt");
    std::string strBlock;
    switch (state.range(0))
    {
    case 0:
        for (int i = 0; i < 1024; ++i)
        {
            strBlock += (i % 256 == 0)
                            ? "[Section " + std::to_string(i) + "]\r\n"
                            : "some text = of no puzzle at all, in a line of 64 bytes....\r\n";
        }
        break;
    case 1:
        strBlock = "[]\n";
        break;
    default:
    {
        // Every name differs: four characters of 62, 2.4 million names in all.
        const char kChars[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
        for (std::size_t n = 0; strBlock.size() + 7 <= kMaxProfileFileSize; ++n)
        {
            strBlock += '[';
            for (std::size_t k = n, i = 0; i < 4; ++i, k /= 62)
            {
                strBlock += kChars[k % 62];
            }
            strBlock += "]\n";
        }
        break;
    }
    }
    WriteFile(strPath, strBlock, kMaxProfileFileSize);
    MeasureRefusedLoads(state, strPath, "a file of no puzzle loaded");
}
BENCHMARK(BM_LoadSixteenMebibyteNonPuzzle)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// A file of 1 GiB (sparse, so it costs no disk) is refused before it is read.
void BM_RefuseOneGibibyteFile(benchmark::State& state)
{
    CScratchDir scratch("cellwick-bn");
    const std::string strPath = scratch.Path("huge.SUD");
    WriteFile(strPath, "[]\n", 3);
    if (::truncate(strPath.c_str(), 1024L * 1024 * 1024) != 0)
    {
        state.SkipWithError("truncate failed");
        return;
    }
    MeasureRefusedLoads(state, strPath, "a file of 1 GiB loaded");
}
BENCHMARK(BM_RefuseOneGibibyteFile)->Unit(benchmark::kMicrosecond);
} // namespace

// GCC takes the free() in these replacements for a mismatch with new, which they are not.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t nSize)
{
    void* p = std::malloc(nSize == 0 ? 1 : nSize);
    if (p == nullptr)
    {
        throw std::bad_alloc();
    }
    const std::size_t nLive = g_nLive += ::malloc_usable_size(p);
    std::size_t nPeak = g_nPeak.load();
    while (nLive > nPeak && !g_nPeak.compare_exchange_weak(nPeak, nLive))
    {
    }
    return p;
}

void* operator new[](std::size_t nSize)
{
    return operator new(nSize);
}

void operator delete(void* p) noexcept
{
    if (p != nullptr)
    {
        g_nLive -= ::malloc_usable_size(p);
        std::free(p);
    }
}

void operator delete[](void* p) noexcept
{
    operator delete(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    operator delete(p);
}

void operator delete[](void* p, std::size_t) noexcept
{
    operator delete(p);
}

BENCHMARK_MAIN();
