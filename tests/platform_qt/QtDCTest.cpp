// The QPainter context's fonts and text cache: it knows its own fonts from other kinds' without
// asking for their type, and cached texts and extents follow the font, colour and ratio they
// were made with, never a font's address. Its round outlines and free lines: where their pixels
// fall, and the dashes of a dashed line.
#include "platform/qt/QtDC.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <algorithm>

namespace
{
// A font of some other kind of context.
class CForeignFont : public CFont
{
};

// Height of the inked rows of an image, and its darkest channel value.
struct CInk
{
    int nRows = 0;
    int nDarkest = 255;
};

CInk InkOf(const QImage& image)
{
    CInk ink;
    for (int y = 0; y < image.height(); ++y)
    {
        bool bRow = false;
        for (int x = 0; x < image.width(); ++x)
        {
            const QColor c = image.pixelColor(x, y);
            if (c != QColor(Qt::white))
            {
                bRow = true;
                ink.nDarkest = std::min({ink.nDarkest, c.red(), c.green(), c.blue()});
            }
        }
        ink.nRows += bRow ? 1 : 0;
    }
    return ink;
}

// "8" drawn at (5, 5) in a new font of nPointSize tenths at 96 dpi, in the colour cr, with the
// extent the context measured and the one Qt gives for that font.
struct CEight
{
    QImage image;
    CSize extent;
    CSize expected;
};

CEight DrawEight(int nPointSize, COLORREF cr)
{
    CEight eight{QImage(120, 120, QImage::Format_RGB32), {}, {}};
    eight.image.fill(Qt::white);
    QPainter painter(&eight.image);
    CQtDC dc(painter, 96);
    const auto pFont = dc.CreatePointFont(nPointSize, "Arial", true);
    const CFontSelection selection(dc, pFont.get());
    eight.extent = dc.GetTextExtent("8");
    const QFontMetrics metrics(CQtDC::QFontOf(*pFont), &eight.image);
    eight.expected = CSize{metrics.horizontalAdvance(QStringLiteral("8")), metrics.height()};
    dc.SetBkModeTransparent();
    dc.SetTextColor(cr);
    dc.TextOut(5, 5, "8");
    return eight;
}
} // namespace

class QtDCTest : public QObject
{
    Q_OBJECT

private slots:
    void foreignFontFallsBackToThePaintersFont()
    {
        QImage image(200, 100, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        const QFont painterFont(QStringLiteral("Liberation Serif"), 40);
        painter.setFont(painterFont);
        const QFontMetrics painterMetrics(painterFont, &image);
        CQtDC dc(painter, 96);
        const CForeignFont foreign{};
        QCOMPARE(CQtDC::QFontOf(foreign), QFont());

        const auto pOwn = dc.CreatePointFont(90, "Arial", false); // 12 pixels
        {
            const CFontSelection selection(dc, &foreign);
            const CSize extent = dc.GetTextExtent("18");
            QCOMPARE(extent.cx, painterMetrics.horizontalAdvance(QStringLiteral("18")));
            QCOMPARE(extent.cy, painterMetrics.height());
            dc.SetBkModeTransparent();
            dc.TextOut(10, 10, "8"); // in the painter's font, wherever it lands
        }
        QVERIFY(InkOf(image).nRows > 20); // the painter's 40-point font, not a 12-pixel one
        {
            // The context's own fonts, even one of another context, are still its own.
            CQtDC other(painter, 600);
            const auto pOther = other.CreatePointFont(120, "Arial", false);
            QCOMPARE(CQtDC::QFontOf(*pOther).pixelSize(), 100);
            const CFontSelection selection(dc, pOwn.get());
            QCOMPARE(dc.GetTextExtent("18").cy, QFontMetrics(CQtDC::QFontOf(*pOwn)).height());
        }
    }

    // Fonts made and freed one after the other often share an address; what was cached for one
    // must not answer for the next.
    void cacheFollowsTheFontNotItsAddress()
    {
        const CEight small = DrawEight(90, RGB(0, 0, 0));
        const CEight large = DrawEight(600, RGB(0, 0, 0));
        const CEight smallAgain = DrawEight(90, RGB(0, 0, 0));
        for (const CEight* pEight : {&small, &large, &smallAgain})
        {
            QCOMPARE(pEight->extent, pEight->expected);
        }
        QVERIFY(large.extent.cy > 4 * small.extent.cy);
        QVERIFY(InkOf(large.image).nRows > 4 * InkOf(small.image).nRows);
        QCOMPARE(InkOf(smallAgain.image).nRows, InkOf(small.image).nRows);
    }

    void cacheKeepsColoursApart()
    {
        const CInk grey = InkOf(DrawEight(300, RGB(128, 128, 128)).image);
        const CInk black = InkOf(DrawEight(300, RGB(0, 0, 0)).image);
        const CInk greyAgain = InkOf(DrawEight(300, RGB(128, 128, 128)).image);
        QVERIFY(grey.nDarkest >= 120);
        QVERIFY(black.nDarkest <= 10);
        QCOMPARE(greyAgain.nDarkest, grey.nDarkest);
        QCOMPARE(black.nRows, grey.nRows);
    }

    // A ring's stroke lies inside its rectangle and leaves its middle and its corners alone.
    void roundRectIsAnOutlineInsideItsRectangle()
    {
        QImage image(60, 60, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            CQtDC dc(painter, 96);
            dc.RoundRect(10, 10, 40, 30, 15, 10, RGB(255, 0, 0), 2); // an ellipse
        }
        auto red = [&image](int x, int y)
        {
            const QColor c = image.pixelColor(x, y);
            return c.red() > 200 && c.green() < 120 && c.blue() < 120;
        };
        for (int x = 0; x < 60; ++x)
        {
            for (int y = 0; y < 60; ++y)
            {
                if (x < 10 || x >= 40 || y < 10 || y >= 30)
                {
                    QVERIFY2(image.pixelColor(x, y) == QColor(Qt::white),
                             qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
                }
            }
        }
        // Its four extremes, the middles of the sides, and not the centre or a corner.
        QVERIFY(red(25, 10) && red(25, 29) && red(10, 20) && red(39, 20));
        QCOMPARE(image.pixelColor(25, 20), QColor(Qt::white));
        QCOMPARE(image.pixelColor(11, 11), QColor(Qt::white));
    }

    // A solid line covers its whole length; a dashed one is dashes of three pen widths and gaps
    // of two, the last gap or dash cut where the line ends.
    void polylinesSolidAndDashed()
    {
        QImage image(140, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            CQtDC dc(painter, 96);
            dc.Polyline({{10, 10}, {110, 10}}, RGB(0, 0, 255), 2, false);
            dc.Polyline({{10, 30}, {60, 30}, {110, 30}}, RGB(0, 0, 255), 2, true);
            dc.Polyline({{5, 5}}, RGB(255, 0, 0), 2, false); // one point: nothing
        }
        auto blue = [&image](int x, int y)
        { return image.pixelColor(x, y).blue() > 200 && image.pixelColor(x, y).red() < 60; };
        for (int x = 10; x < 110; ++x)
        {
            QVERIFY2(blue(x, 9) && blue(x, 10), qPrintable(QString::number(x)));
        }
        QVERIFY(!blue(8, 10) && !blue(111, 10) && !blue(50, 12));
        // The dashed line's runs along its middle row: 6 on, 4 off, across the corner at 60.
        std::vector<int> runs;
        bool bOn = true;
        int nRun = 0;
        for (int x = 10; x < 110; ++x)
        {
            const bool bHere = blue(x, 29);
            if (bHere != bOn)
            {
                runs.push_back(nRun);
                bOn = bHere;
                nRun = 0;
            }
            ++nRun;
        }
        runs.push_back(nRun);
        QCOMPARE(runs.size(), std::size_t{20});
        for (std::size_t k = 0; k < runs.size(); ++k)
        {
            QVERIFY2(std::abs(runs[k] - (k % 2 == 0 ? 6 : 4)) <= 1,
                     qPrintable(QStringLiteral("run %1 is %2").arg(k).arg(runs[k])));
        }
        QCOMPARE(image.pixelColor(5, 5), QColor(Qt::white));
    }
};

QTEST_MAIN(QtDCTest)
#include "QtDCTest.moc"
