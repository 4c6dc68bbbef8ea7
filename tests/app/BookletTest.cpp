// Print puzzles...: the booklet's layout (1, 2, 4 or 6 a page), its pages printed to PDF and read
// back (the puzzles, then their solutions on the last pages), the puzzles made (new ones of a
// level, cancelled, or a collection's range with its levels and solutions), and the dialog.
#include "app/BookletPrinter.h"
#include "solve/Generate.h"
#include "support/ScratchDir.h"

#include <algorithm>

#include <QComboBox>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

namespace
{
// The pages of a PDF, as pdfinfo counts them.
int PageCount(const QString& strPdf)
{
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {strPdf});
    process.waitForFinished(30000);
    const QString strInfo = QString::fromUtf8(process.readAllStandardOutput());
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(strInfo);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// Page nPage (from 1) of a PDF as an image at 60 dpi.
QImage Page(const QString& strPdf, int nPage)
{
    const QString strPrefix = strPdf + QStringLiteral("-page");
    QProcess process;
    process.start(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                   QStringLiteral("-f"), QString::number(nPage), QStringLiteral("-l"),
                   QString::number(nPage), QStringLiteral("-singlefile"), strPdf, strPrefix});
    process.waitForFinished(30000);
    return QImage(strPrefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// The runs of true in bits, a gap of a few false ones inside a run, short runs left out.
std::vector<std::pair<int, int>> Runs(const std::vector<bool>& bits)
{
    std::vector<std::pair<int, int>> runs;
    for (int n = 0; n < static_cast<int>(bits.size()); ++n)
    {
        if (!bits[n])
        {
            continue;
        }
        if (!runs.empty() && n - runs.back().second <= 4)
        {
            runs.back().second = n;
        }
        else
        {
            runs.emplace_back(n, n);
        }
    }
    runs.erase(std::remove_if(runs.begin(), runs.end(),
                              [](const auto& run) { return run.second - run.first < 30; }),
               runs.end());
    return runs;
}

// The boards of a page: each board's boxes are tinted cyan in a chequer that reaches every row
// and column of it, and the page between boards is white, so the columns of the page holding the
// tint are the boards' columns and, in each, the rows holding it are its boards.
int Boards(const QImage& image)
{
    const QRgb tint = qRgb(204, 255, 255);
    auto tinted = [&](int x, int y)
    {
        const QRgb rgb = image.pixel(x, y);
        return std::abs(qRed(rgb) - qRed(tint)) < 12 && std::abs(qGreen(rgb) - qGreen(tint)) < 12 &&
               std::abs(qBlue(rgb) - qBlue(tint)) < 12;
    };
    std::vector<bool> columns(static_cast<std::size_t>(image.width()));
    for (int x = 0; x < image.width(); ++x)
    {
        for (int y = 0; y < image.height() && !columns[x]; ++y)
        {
            columns[x] = tinted(x, y);
        }
    }
    int nBoards = 0;
    for (const auto& [nLeft, nRight] : Runs(columns))
    {
        std::vector<bool> rows(static_cast<std::size_t>(image.height()));
        for (int y = 0; y < image.height(); ++y)
        {
            for (int x = nLeft; x <= nRight && !rows[y]; ++x)
            {
                rows[y] = tinted(x, y);
            }
        }
        nBoards += static_cast<int>(Runs(rows).size());
    }
    return nBoards;
}

std::vector<CBookletPuzzle> SomePuzzles(int n)
{
    std::uint64_t nSeed = 7;
    return MakeBooklet(
        solve::ELevel::Easy, n, [&nSeed]() { return nSeed++; }, nullptr);
}

void ToPdf(QPrinter& printer, const QString& strFile)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(strFile);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
}
} // namespace

class BookletTest : public QObject
{
    Q_OBJECT

private slots:
    void pagesHoldThePuzzlesThenTheSolutions_data()
    {
        QTest::addColumn<int>("perPage");
        QTest::addColumn<int>("puzzles");
        QTest::addColumn<int>("pages");
        QTest::newRow("1 a page") << 1 << 3 << 3 + 1;
        QTest::newRow("2 a page") << 2 << 5 << 3 + 1;
        QTest::newRow("4 a page") << 4 << 8 << 2 + 2;
        QTest::newRow("6 a page") << 6 << 7 << 2 + 2;
    }
    void pagesHoldThePuzzlesThenTheSolutions()
    {
        QFETCH(int, perPage);
        QFETCH(int, puzzles);
        QFETCH(int, pages);
        const QSize grid = BookletGrid(perPage);
        QCOMPARE(grid.width() * grid.height(), perPage);
        const CScratchDir dir;
        const QString strPdf = QString::fromStdString(dir.Path("booklet.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        ToPdf(printer, strPdf);
        const std::vector<CBookletPuzzle> booklet = SomePuzzles(puzzles);
        QCOMPARE(static_cast<int>(booklet.size()), puzzles);
        QString strError;
        QVERIFY2(PrintBooklet(booklet, perPage, false, printer, &strError), qPrintable(strError));
        QCOMPARE(PageCount(strPdf), pages);
        // A full first page, the puzzles' last page with what is left, a page of solutions.
        QCOMPARE(Boards(Page(strPdf, 1)), std::min(perPage, puzzles));
        const int nPuzzlePages = (puzzles + perPage - 1) / perPage;
        QCOMPARE(Boards(Page(strPdf, nPuzzlePages)), puzzles - (nPuzzlePages - 1) * perPage);
        QCOMPARE(Boards(Page(strPdf, nPuzzlePages + 1)), std::min(kSolutionsPerPage, puzzles));
    }

    void thePuzzlesAreMadeOrTakenFromTheCollection()
    {
        // New ones: of the level, each with its solution, numbered.
        const std::vector<CBookletPuzzle> made = SomePuzzles(3);
        QCOMPARE(made.size(), std::size_t{3});
        QCOMPARE(made[1].strTitle, QStringLiteral("2 - Easy"));
        for (const CBookletPuzzle& puzzle : made)
        {
            for (std::size_t n = 0; n < 81; ++n)
            {
                QVERIFY(puzzle.solution[n] >= 1 && puzzle.solution[n] <= 9);
                QVERIFY(puzzle.givens[n] == 0 || puzzle.givens[n] == puzzle.solution[n]);
            }
        }
        // Cancelled: none.
        std::atomic<bool> bCancel{true};
        std::uint64_t nSeed = 1;
        QVERIFY(MakeBooklet(
                    solve::ELevel::Hard, 3, [&]() { return nSeed++; }, &bCancel)
                    .empty());

        // From a collection: the range asked for, a bad puzzle left out, levels and solutions.
        std::string strText;
        for (const CBookletPuzzle& puzzle : made)
        {
            for (const std::uint8_t d : puzzle.givens)
            {
                strText += static_cast<char>('0' + d);
            }
            strText += "\n";
        }
        strText += "55" + std::string(79, '.') + "\n";
        CPuzzleSource source = ReadPuzzles(strText);
        QCOMPARE(source.m_eKind, CPuzzleSource::EKind::Collection);
        const std::vector<CBookletPuzzle> taken = BookletOfCollection(source.m_collection, 1, 3);
        QCOMPARE(taken.size(), std::size_t{2});
        QCOMPARE(taken[0].strTitle, QStringLiteral("Puzzle 2 - Easy"));
        QCOMPARE(taken[0].solution, made[1].solution);
        QCOMPARE(taken[1].strTitle, QStringLiteral("Puzzle 3 - Easy"));
        // Counted as they are taken (the last one's count is its number from the first), or
        // cancelled: none.
        std::atomic<int> nDone{0};
        QCOMPARE(BookletOfCollection(source.m_collection, 0, 3, nullptr, &nDone).size(),
                 std::size_t{3});
        QCOMPARE(nDone.load(), 3);
        QVERIFY(BookletOfCollection(source.m_collection, 0, 3, &bCancel, nullptr).empty());
        // Puzzles of Cellwick's are titled with the levels they were made with, also these two,
        // which grade harder when the grader is not told that the solution is unique.
        const CPuzzleSource ours =
            ReadPuzzles(solve::Generate(solve::ELevel::Fiendish, 34)->m_givens.ToString() + "\n" +
                        solve::Generate(solve::ELevel::Fiendish, 38)->m_givens.ToString() + "\n");
        QCOMPARE(ours.m_eKind, CPuzzleSource::EKind::Collection);
        const std::vector<CBookletPuzzle> titled = BookletOfCollection(ours.m_collection, 0, 1);
        QCOMPARE(titled.size(), std::size_t{2});
        QCOMPARE(titled[0].strTitle, QStringLiteral("Puzzle 1 - Fiendish"));
        QCOMPARE(titled[1].strTitle, QStringLiteral("Puzzle 2 - Fiendish"));
    }

    void theDialogSaysWhatToPrint()
    {
        CPrintPuzzlesDlg none(solve::ELevel::Hard, 0);
        QVERIFY(!none.GetFromCollection().isEnabled());
        QCOMPARE(none.GetLevel().currentText(), QStringLiteral("Hard"));
        none.GetCount().setValue(12);
        none.GetPerPage().setCurrentIndex(3);
        CBookletChoice choice = none.GetChoice();
        QVERIFY(!choice.bFromCollection);
        QCOMPARE(choice.eLevel, solve::ELevel::Hard);
        QCOMPARE(choice.nCount, 12);
        QCOMPARE(choice.nPerPage, 6);

        CPrintPuzzlesDlg some(solve::ELevel::Easy, 500);
        QVERIFY(some.GetFromCollection().isEnabled());
        some.GetFromCollection().setChecked(true);
        QVERIFY(!some.GetCount().isEnabled());
        some.GetFrom().setValue(100);
        // At most 200 from the first one.
        QCOMPARE(some.GetTo().maximum(), 299);
        some.GetTo().setValue(120);
        choice = some.GetChoice();
        QVERIFY(choice.bFromCollection);
        QCOMPARE(choice.nFrom, 99);
        QCOMPARE(choice.nTo, 119);
        QCOMPARE(choice.nPerPage, 4);
    }
};

QTEST_MAIN(BookletTest)
#include "BookletTest.moc"
