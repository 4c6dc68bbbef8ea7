// Cost of painting the board into an image: the first paint of a new board in a fresh process,
// a full repaint with the font-size cache cold and warm, the bare drawing of boxes and cells
// with the fonts already made, and the program icon.
#include "BenchMain.h"
#include "model/BoardWnd.h"
#include "platform/qt/AppIcon.h"
#include "platform/qt/QtDC.h"
#include "support/SolvedGrid.h"

#include <benchmark/benchmark.h>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

extern char** environ;

namespace
{
// A board in play: some givens, some placed digits, some candidates struck by hand, so that
// every kind of cell content is drawn.
void Prepare(CBoardWnd& board)
{
    for (int n = 0; n < 81; n += 4)
    {
        int b = 0, c = 0;
        CBoardWnd::ColRowToBoxCell(n % 9, n / 9, &b, &c);
        board.PlaceDigit(b, c, solved_grid::IndexOf(n));
    }
    board.SetMode(MODE_PLAY);
    for (int n = 1; n < 81; n += 7)
    {
        int b = 0, c = 0;
        CBoardWnd::ColRowToBoxCell(n % 9, n / 9, &b, &c);
        if (board.GetDigit(b, c) == 0)
        {
            board.PlaceDigit(b, c, solved_grid::IndexOf(n));
        }
    }
    for (int b = 0; b < 9; ++b)
    {
        board.SetCandidate(b, 8, b, 0);
    }
}

QImage MakeImage(int nSize)
{
    QImage image(nSize, nSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

void BM_RepaintWarm(benchmark::State& state)
{
    const int nSize = static_cast<int>(state.range(0));
    CBoardWnd board;
    Prepare(board);
    QImage image = MakeImage(nSize);
    QPainter painter(&image);
    {
        CQtDC dc(painter, 96);
        board.DrawBoard(&dc, 0, 0, nSize, nSize); // fills the cache
    }
    for (auto _ : state)
    {
        CQtDC dc(painter, 96);
        board.DrawBoard(&dc, 0, 0, nSize, nSize);
    }
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
}

void BM_RepaintCold(benchmark::State& state)
{
    const int nSize = static_cast<int>(state.range(0));
    QImage image = MakeImage(nSize);
    QPainter painter(&image);
    for (auto _ : state)
    {
        state.PauseTiming();
        auto pBoard = std::make_unique<CBoardWnd>(); // a board that has searched nothing yet
        Prepare(*pBoard);
        state.ResumeTiming();
        CQtDC dc(painter, 96);
        pBoard->DrawBoard(&dc, 0, 0, nSize, nSize);
    }
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
}

// What a repaint costs beyond the search: the box and cell drawing with the fonts made once.
void BM_BareDrawing(benchmark::State& state)
{
    const int nSize = static_cast<int>(state.range(0));
    CBoardWnd board;
    Prepare(board);
    QImage image = MakeImage(nSize);
    QPainter painter(&image);
    CQtDC dc(painter, 96);
    board.UpdateGeometry(0, 0, nSize, nSize);
    const int nCand = nSize / 27;
    const int nCandidateSize = board.FitFontSize(&dc, "Arial", nCand, nCand);
    const int nDigitSize = board.FitFontSize(&dc, "Arial", 3 * nCand, 3 * nCand);
    const auto pCandidateFont = dc.CreatePointFont(nCandidateSize, "Arial", false);
    const auto pDigitFont = dc.CreatePointFont(nDigitSize, "Arial", true);
    const int nBox = 9 * nCand;
    for (auto _ : state)
    {
        for (int i = 0; i < 9; ++i)
        {
            board.GetBox(i).Draw(&dc, (i % 3) * nBox, (i / 3) * nBox, nBox, nBox,
                                 i % 2 == 0 ? RGB(204, 255, 255) : RGB(255, 255, 255),
                                 pCandidateFont.get(), pDigitFont.get(), MODE_PLAY);
        }
    }
    benchmark::DoNotOptimize(image.constBits());
}

// The floor that the target's fill rate sets: a repaint that draws only the 81 filled and
// outlined cells (an empty board in the complete state shows nothing else).
void BM_RepaintCellsOnly(benchmark::State& state)
{
    const int nSize = static_cast<int>(state.range(0));
    CBoardWnd board;
    board.SetMode(MODE_COMPLETE);
    QImage image = MakeImage(nSize);
    QPainter painter(&image);
    for (auto _ : state)
    {
        CQtDC dc(painter, 96);
        board.DrawBoard(&dc, 0, 0, nSize, nSize);
    }
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
}

// The first paint of a new board, as the main window's first paint does it: nothing measured,
// no font of the board's face loaded yet. Qt keeps font engines for the life of the process and
// offers no public way to drop them, so each sample is a new process (this program run with
// kChildFlag) that paints once and reports the time of that paint alone.
const char kChildFlag[] = "--first-paint-child";

// The child's part: a process whose font database is ready, as the widgets around the board
// make it before the board first paints, but which has made no font of the board's face.
int RunFirstPaintChild(int argc, char** argv)
{
    const int cx = argc > 2 ? std::atoi(argv[2]) : 480;
    const int cy = argc > 3 ? std::atoi(argv[3]) : 478;
    QGuiApplication app(argc, argv);
    benchmark::DoNotOptimize(QFontMetrics(QGuiApplication::font()).height());
    QImage image(cx, cy, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    CBoardWnd board;
    const auto start = std::chrono::steady_clock::now();
    {
        CQtDC dc(painter, 96);
        board.DrawBoard(&dc, 0, 0, cx, cy);
    }
    const auto elapsed = std::chrono::steady_clock::now() - start;
    painter.end();
    std::printf("%lld\n",
                static_cast<long long>(
                    std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count()));
    return 0;
}

// Runs this program as a first-paint child and returns the nanoseconds it reports, or -1.
long long SpawnFirstPaint(int cx, int cy)
{
    std::array<char, 4096> exe{};
    const ssize_t nLength = readlink("/proc/self/exe", exe.data(), exe.size() - 1);
    int fds[2];
    if (nLength <= 0 || pipe(fds) != 0)
    {
        return -1;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::string strFlag = kChildFlag, strCx = std::to_string(cx), strCy = std::to_string(cy);
    std::vector<char*> args{exe.data(), strFlag.data(), strCx.data(), strCy.data(), nullptr};
    pid_t pid = 0;
    const int nError = posix_spawn(&pid, exe.data(), &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    std::string strOut;
    char buffer[256];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
    {
        strOut.append(buffer, static_cast<std::size_t>(n));
    }
    close(fds[0]);
    int nStatus = 0;
    if (nError != 0 || waitpid(pid, &nStatus, 0) != pid || !WIFEXITED(nStatus) ||
        WEXITSTATUS(nStatus) != 0)
    {
        return -1;
    }
    return std::atoll(strOut.c_str());
}

void BM_FirstPaintCold(benchmark::State& state)
{
    const int cx = static_cast<int>(state.range(0));
    const int cy = static_cast<int>(state.range(1));
    for (auto _ : state)
    {
        const long long nNanoseconds = SpawnFirstPaint(cx, cy);
        if (nNanoseconds < 0)
        {
            state.SkipWithError("the first-paint child failed");
            break;
        }
        state.SetIterationTime(static_cast<double>(nNanoseconds) * 1e-9);
    }
}

// The program icon as the main window and the About box ask for it.
void BM_CellwickIcon(benchmark::State& state)
{
    for (auto _ : state)
    {
        const QIcon icon = CellwickIcon();
        benchmark::DoNotOptimize(icon.cacheKey());
    }
}

BENCHMARK(BM_FirstPaintCold)
    ->Args({480, 478})
    ->UseManualTime()
    ->Iterations(40)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CellwickIcon)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RepaintCellsOnly)->Arg(378)->Arg(729)->Arg(1458)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RepaintCold)->Arg(378)->Arg(729)->Arg(1458)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RepaintWarm)->Arg(378)->Arg(729)->Arg(1458)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareDrawing)->Arg(378)->Arg(729)->Arg(1458)->Unit(benchmark::kMicrosecond);
} // namespace

int main(int argc, char** argv)
{
    DefaultToOffscreen();
    if (argc > 1 && std::strcmp(argv[1], kChildFlag) == 0)
    {
        return RunFirstPaintChild(argc, argv);
    }
    QGuiApplication app(argc, argv);
    return RunBenchmarks(argc, argv);
}
