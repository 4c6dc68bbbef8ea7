// Speed of saving and loading a full puzzle file, and of loading a 100 MB file that is no
// puzzle, with the peak memory that load needs.
#include "model/BoardWnd.h"
#include "support/SolvedGrid.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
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

// A scratch folder from mkdtemp under $TMPDIR, removed at the end.
class CScratch
{
public:
    CScratch()
    {
        const char* pszTmp = std::getenv("TMPDIR");
        std::string strTemplate = std::string(pszTmp ? pszTmp : "/tmp") + "/cellwick-bn-XXXXXX";
        if (::mkdtemp(&strTemplate[0]) == nullptr)
        {
            std::abort();
        }
        m_strDir = strTemplate;
    }
    ~CScratch()
    {
        const std::string strCommand = "rm -rf '" + m_strDir + "'";
        if (std::system(strCommand.c_str()) != 0)
        {
            std::fprintf(stderr, "could not remove %s\n", m_strDir.c_str());
        }
    }
    std::string Path(const char* pszName) const { return m_strDir + "/" + pszName; }

private:
    std::string m_strDir;
};

// Timestamps of long ago, as a file chosen by the user has; a file changed a moment ago is
// read afresh on every value.
void MakeOld(const std::string& strPath)
{
    const struct timespec times[2] = {{1000000000, 0}, {1000000000, 0}};
    ::utimensat(AT_FDCWD, strPath.c_str(), times, 0);
}

void BM_SaveFullBoard(benchmark::State& state)
{
    CScratch scratch;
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

void BM_LoadFullBoard(benchmark::State& state)
{
    CScratch scratch;
    const std::string strPath = scratch.Path("full.SUD");
    CBoardWnd board;
    FillBoard(board);
    board.SaveToFile(strPath);
    MakeOld(strPath);
    CBoardWnd loaded;
    for (auto _ : state)
    {
        if (!loaded.LoadFromFile(strPath, nullptr, true))
        {
            state.SkipWithError("load failed");
            break;
        }
    }
}
BENCHMARK(BM_LoadFullBoard)->Unit(benchmark::kMicrosecond);

// 100 MB of text lines with a few section lines and many "=" lines, none of them a puzzle's.
void BM_LoadHundredMegabyteNonPuzzle(benchmark::State& state)
{
    CScratch scratch;
    const std::string strPath = scratch.Path("big.txt");
    {
        FILE* pFile = std::fopen(strPath.c_str(), "wb");
        const std::string strLine =
            "some text = of no puzzle at all, in a line of 64 bytes....\r\n";
        std::string strBlock;
        for (int i = 0; i < 1024; ++i)
        {
            strBlock += (i % 256 == 0) ? "[Section " + std::to_string(i) + "]\r\n" : strLine;
        }
        for (std::size_t n = 0; n < 100u * 1024 * 1024; n += strBlock.size())
        {
            std::fwrite(strBlock.data(), 1, strBlock.size(), pFile);
        }
        std::fclose(pFile);
    }
    MakeOld(strPath);
    CBoardWnd board;
    for (auto _ : state)
    {
        board.LoadFromFile(strPath);
    }
    struct stat st = {};
    ::stat(strPath.c_str(), &st);
    rusage usage = {};
    ::getrusage(RUSAGE_SELF, &usage);
    state.counters["file_MB"] = static_cast<double>(st.st_size) / (1024.0 * 1024.0);
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_LoadHundredMegabyteNonPuzzle)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

BENCHMARK_MAIN();
