// The font-size search with real fonts: the near-answer search that the board uses on the
// QPainter context gives the size of the search by passes for slots from nothing to large, at
// screen and printer resolutions.
#include "view/FontSearch.h"
#include "model/BoardWnd.h"
#include "platform/qt/QtDC.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <utility>
#include <vector>

namespace
{
std::vector<std::pair<int, int>> SlotSizes()
{
    std::vector<std::pair<int, int>> sizes;
    for (int n : {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,  12,  13,  14,  15,  16, 17,
                  18, 20, 22, 26, 27, 33, 42, 51, 54, 64, 81, 100, 128, 153, 200, 243, 300})
    {
        sizes.emplace_back(n, n);
    }
    // Cells and slots of boards that are not square, and slots far from square.
    for (const auto& slot : {std::pair{17, 14},
                             {51, 42},
                             {14, 17},
                             {42, 51},
                             {200, 30},
                             {30, 200},
                             {1, 60},
                             {60, 1},
                             {0, 40},
                             {40, 0}})
    {
        sizes.push_back(slot);
    }
    return sizes;
}
} // namespace

class FontSearchTest : public QObject
{
    Q_OBJECT

private slots:
    void sameSizeAsTheSearchByPasses_data()
    {
        QTest::addColumn<int>("dpi");
        for (int nDpi : {72, 96, 120, 144, 192, 300, 600})
        {
            QTest::addRow("%d dpi", nDpi) << nDpi;
        }
    }

    void sameSizeAsTheSearchByPasses()
    {
        QFETCH(int, dpi);
        QImage image(8, 8, QImage::Format_RGB32);
        QPainter painter(&image);
        CQtDC dc(painter, dpi);
        QVERIFY(dc.HasMonotonicTextExtents());
        int nLast = 0;
        for (const auto& [cx, cy] : SlotSizes())
        {
            const QByteArray slot = QByteArray::number(cx) + " x " + QByteArray::number(cy);
            const int nReference = SearchFontSizeByPasses(dc, "Arial", cx, cy);
            QVERIFY2(SearchFontSizeNearAnswer(dc, "Arial", cx, cy) == nReference, slot);
            CBoardWnd board; // nothing fitted yet
            QVERIFY2(board.FitFontSize(&dc, "Arial", cx, cy) == nReference, slot);
            if (cx == cy)
            {
                QVERIFY2(nReference >= nLast, slot); // a larger slot never gets a smaller font
                nLast = nReference;
            }
        }
        // A slot too small for any digit gives the search's floor, a large one a large font.
        QCOMPARE(SearchFontSizeByPasses(dc, "Arial", 0, 0), 9);
        QVERIFY(nLast > 9);
    }

    // The whole board, as it is painted, fits the same fonts as the search by passes would.
    void boardFontsAtScreenSizes()
    {
        for (int nBoard : {0, 27, 243, 378, 459, 729, 1458})
        {
            QImage image(nBoard + 1, nBoard + 1, QImage::Format_RGB32);
            QPainter painter(&image);
            CQtDC dc(painter, 96);
            CBoardWnd board;
            board.DrawBoard(&dc, 0, 0, nBoard, nBoard);
            const int nSlot = nBoard / 27;
            QCOMPARE(board.FitFontSize(&dc, "Arial", nSlot, nSlot),
                     SearchFontSizeByPasses(dc, "Arial", nSlot, nSlot));
            QCOMPARE(board.FitFontSize(&dc, "Arial", 3 * nSlot, 3 * nSlot),
                     SearchFontSizeByPasses(dc, "Arial", 3 * nSlot, 3 * nSlot));
        }
    }
};

QTEST_MAIN(FontSearchTest)
#include "FontSearchTest.moc"
