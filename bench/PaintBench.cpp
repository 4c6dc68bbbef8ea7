// Cost of painting the board into an image: a full repaint with the font-size cache cold and
// warm, and the bare drawing of boxes and cells with the fonts already made.
#include "model/BoardWnd.h"
#include "platform/qt/QtDC.h"
#include "support/SolvedGrid.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdlib>
#include <memory>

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

BENCHMARK(BM_RepaintCellsOnly)->Arg(378)->Arg(729)->Arg(1458)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RepaintCold)->Arg(378)->Arg(729)->Arg(1458)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RepaintWarm)->Arg(378)->Arg(729)->Arg(1458)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareDrawing)->Arg(378)->Arg(729)->Arg(1458)->Unit(benchmark::kMicrosecond);
} // namespace

int main(int argc, char** argv)
{
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
    {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
    {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
