// The QPainter context's fonts and text cache: it knows its own fonts from other kinds' without
// asking for their type, and cached texts and extents follow the font, colour and ratio they
// were made with, never a font's address.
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
};

QTEST_MAIN(QtDCTest)
#include "QtDCTest.moc"
