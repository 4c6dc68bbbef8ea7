// The records of games: writing one game on the records' thread, and opening Statistics over
// 100,000 games (reading them, the figures, the dialog's tables and chart, and its first paint).
// Run: build/bench/records_bench --benchmark_counters_tabular=true
#include "BenchMain.h"

#include "app/StatisticsDlg.h"
#include "storage/RecordsDb.h"
#include "storage/RecordsWriter.h"
#include "support/ScratchDir.h"

#include <QApplication>
#include <QImage>
#include <QTabWidget>

#include <chrono>
#include <random>

namespace
{
constexpr int kGames = 100'000;
const char* const kLevels[] = {"Easy", "Medium", "Hard", "Fiendish", "Beyond"};

CGameRecord Game(std::mt19937& rng, std::int64_t nEndedAt)
{
    CGameRecord game;
    game.m_strPuzzle =
        "530070000600195000098000060800060003400803001700020006060000280000419005000080079";
    game.m_strLevel = kLevels[rng() % 5];
    game.m_nEndedAt = nEndedAt;
    game.m_nUtcOffset = 3600;
    game.m_nTimeMs = 60'000 + rng() % 3'000'000;
    game.m_eEnd = static_cast<EGameEnd>(rng() % 3);
    game.m_hints = {static_cast<int>(rng() % 2), 0, 0};
    return game;
}

// A records file of kGames games over the last years, ending now; made once per run.
const std::string& FullRecords()
{
    static CScratchDir dir("cellwick-records-bench");
    static const std::string strPath = [&]()
    {
        const std::string strFile = dir.Path("records.sqlite");
        CRecordsDb db(strFile);
        std::string strError;
        db.Open(&strError);
        std::mt19937 rng(30);
        std::vector<CGameRecord> games;
        const std::int64_t nNow = std::time(nullptr);
        for (int n = 0; n < kGames; ++n)
        {
            games.push_back(Game(rng, nNow - static_cast<std::int64_t>(kGames - n) * 900));
        }
        db.Insert(games, &strError);
        return strFile;
    }();
    return strPath;
}

// One game written, as the records' thread writes it: its transaction, on the disk when it
// returns (synchronous FULL), into a file that already holds 100,000.
void BM_RecordOneGame(benchmark::State& state)
{
    CRecordsDb db(FullRecords());
    std::string strError;
    db.Open(&strError);
    std::mt19937 rng(7);
    for (auto _ : state)
    {
        std::vector<CGameRecord> games{Game(rng, std::time(nullptr))};
        if (db.Insert(games, &strError) != ERecordsResult::Ok)
        {
            state.SkipWithError(strError.c_str());
            break;
        }
    }
}
BENCHMARK(BM_RecordOneGame)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same through the writer: queued by the window, written on the thread, waited for.
void BM_RecordThroughTheWriter(benchmark::State& state)
{
    CRecordsWriter writer(FullRecords(), nullptr);
    writer.Flush();
    std::mt19937 rng(8);
    for (auto _ : state)
    {
        writer.Record(Game(rng, std::time(nullptr)));
        writer.Flush();
    }
}
BENCHMARK(BM_RecordThroughTheWriter)->Unit(benchmark::kMillisecond)->UseRealTime();

// Statistics opened over 100,000 games: every game read on the records' thread, then the
// figures, tables and chart filled and the dialog painted once on the window's thread.
void BM_OpenStatistics(benchmark::State& state)
{
    CRecordsWriter writer(FullRecords(), nullptr);
    // Opened and checked once, as at the program's start.
    writer.LoadBestTimes([](std::map<std::string, std::uint32_t>) {});
    writer.Flush();
    double dRead = 0;
    double dShow = 0;
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        std::vector<CGameRecord> games;
        writer.LoadAll([&games](std::vector<CGameRecord> all) { games = std::move(all); });
        writer.Flush();
        const auto read = std::chrono::steady_clock::now();
        CStatisticsDlg dlg;
        dlg.SetGames(std::move(games), std::time(nullptr) / 86400);
        QImage image(dlg.size(), QImage::Format_ARGB32_Premultiplied);
        dlg.Tabs().setCurrentIndex(1);
        dlg.render(&image);
        const auto shown = std::chrono::steady_clock::now();
        dRead += std::chrono::duration<double, std::milli>(read - start).count();
        dShow += std::chrono::duration<double, std::milli>(shown - read).count();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["read_ms"] = dRead / static_cast<double>(state.iterations());
    state.counters["show_ms"] = dShow / static_cast<double>(state.iterations());
    state.counters["games"] = kGames;
}
BENCHMARK(BM_OpenStatistics)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace

int main(int argc, char** argv)
{
    DefaultToOffscreen();
    QApplication app(argc, argv);
    return RunBenchmarks(argc, argv);
}
