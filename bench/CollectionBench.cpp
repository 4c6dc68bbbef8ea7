// Opening a collection of 50,000 puzzles: reading the file, the list's window up and painted
// (with its grading thread started), and grading one puzzle. The puzzles are those of the file
// CELLWICK_PUZZLES names (one a line; a few thousand are enough: each is repeated with its digits
// renamed up to 50,000), else puzzles of Cellwick's own generator.
#include "BenchMain.h"
#include "app/CollectionDlg.h"
#include "solve/Generate.h"
#include "storage/PuzzleCollection.h"
#include "support/ScratchDir.h"

#include <QApplication>
#include <QTableView>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace
{
constexpr int kPuzzles = 50000;

// The 50,000 lines, each 81 characters and CR LF, as an .sdm file holds them.
const std::string& CollectionText()
{
    static const std::string text = []
    {
        std::vector<std::string> puzzles;
        if (const char* pszFile = std::getenv("CELLWICK_PUZZLES"))
        {
            std::ifstream file(pszFile);
            std::string strLine;
            while (std::getline(file, strLine))
            {
                if (strLine.size() >= 81)
                {
                    puzzles.push_back(strLine.substr(0, 81));
                }
            }
        }
        for (std::uint64_t nSeed = 1; puzzles.size() < 20; ++nSeed)
        {
            puzzles.push_back(solve::Generate(solve::ELevel::Hard, nSeed)->m_givens.ToString());
        }
        std::string str;
        str.reserve(static_cast<std::size_t>(kPuzzles) * 83);
        for (int n = 0; n < kPuzzles; ++n)
        {
            std::string strPuzzle = puzzles[static_cast<std::size_t>(n) % puzzles.size()];
            const int k = static_cast<int>((static_cast<std::size_t>(n) / puzzles.size()) % 9);
            for (char& ch : strPuzzle)
            {
                ch = ch >= '1' && ch <= '9' ? static_cast<char>('1' + (ch - '1' + k) % 9) : '0';
            }
            str += strPuzzle + "\r\n";
        }
        return str;
    }();
    return text;
}

const std::string& CollectionFile()
{
    static const CScratchDir dir("cellwick-collection-bench");
    static const std::string strPath = [&]
    {
        const std::string strFile = dir.Path("collection.sdm");
        std::ofstream(strFile, std::ios::binary) << CollectionText();
        return strFile;
    }();
    return strPath;
}

std::shared_ptr<const CPuzzleCollection> ReadCollection()
{
    CPuzzleSource source;
    std::string strError;
    if (ReadPuzzleFile(CollectionFile(), &source, &strError) != EPuzzleFile::Puzzles ||
        source.m_eKind != CPuzzleSource::EKind::Collection)
    {
        std::fprintf(stderr, "collection_bench: %s\n", strError.c_str());
        std::exit(1);
    }
    return std::make_shared<const CPuzzleCollection>(std::move(source.m_collection));
}

// Open's part of the file: one read, the lines found; no puzzle is read yet.
void BM_ReadCollectionFile(benchmark::State& state)
{
    CollectionFile();
    for (auto _ : state)
    {
        const auto pCollection = ReadCollection();
        benchmark::DoNotOptimize(pCollection->GetCount());
    }
    state.counters["puzzles"] = kPuzzles;
    state.counters["MB"] = static_cast<double>(CollectionText().size()) / 1e6;
}
BENCHMARK(BM_ReadCollectionFile)->Unit(benchmark::kMillisecond);

// From the file's name to its list on the screen, painted: the read, the dialog with its model
// of 50,000 rows and its grading thread, the first paint of the rows on screen.
void BM_OpenCollectionList(benchmark::State& state)
{
    CollectionFile();
    for (auto _ : state)
    {
        const auto pCollection = ReadCollection();
        CCollectionDlg dialog(pCollection, QStringLiteral("bench"), 0);
        dialog.show();
        dialog.GetView().viewport()->repaint();
        QApplication::processEvents();
        benchmark::DoNotOptimize(dialog.GetChosen());
        dialog.hide();
    }
    state.counters["puzzles"] = kPuzzles;
}
BENCHMARK(BM_OpenCollectionList)->Unit(benchmark::kMillisecond);

// One puzzle's grade, as the list's thread makes it: read, count the solutions, grade.
void BM_GradePuzzle(benchmark::State& state)
{
    const auto pCollection = ReadCollection();
    int n = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(GradePuzzle(*pCollection, n));
        n = (n + 1) % 200;
    }
}
BENCHMARK(BM_GradePuzzle)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    DefaultToOffscreen();
    QApplication app(argc, argv);
    return RunBenchmarks(argc, argv);
}
