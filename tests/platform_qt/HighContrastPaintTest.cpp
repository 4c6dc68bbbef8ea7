// The high-contrast look in real pixels at device pixel ratio 1 and 2: the width of the lines
// between boxes and round the board, and the WCAG contrast of candidates, placed digits, givens
// and pause stars measured from the image against the background they sit on.
#include "model/BoardWnd.h"
#include "platform/qt/QtDC.h"
#include "support/Contrast.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <map>
#include <optional>

namespace
{
const QColor kTint(204, 255, 255);
const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
constexpr int kBoard = 378; // boxes 126, cells 42, slots 14
constexpr int kCell = 42;
constexpr int kSlot = 14;

QImage Render(CBoardWnd& board, int nRatio)
{
    QImage image(kBoard * nRatio, kBoard * nRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(nRatio);
    image.fill(QColor(255, 0, 255));
    QPainter painter(&image);
    CQtDC dc(painter, 96);
    board.DrawBoard(&dc, 0, 0, kBoard, kBoard);
    return image;
}

double Luminance(const QColor& c)
{
    return contrast::Luminance(c.red(), c.green(), c.blue());
}

// What a rectangle of logical pixels shows: its background (the commonest colour), its ink
// (the pixel farthest in luminance from the background, as a glyph's stroke core is), the
// contrast between the two, and how many pixels differ from the background.
struct CPatch
{
    QColor background;
    QColor ink;
    double dContrast = 1;
    int nInk = 0;
};

CPatch Measure(const QImage& image, int x, int y, int w, int h,
               std::optional<QRgb> skip = std::nullopt)
{
    const int r = static_cast<int>(image.devicePixelRatio());
    std::map<QRgb, int> counts;
    for (int py = y * r; py < (y + h) * r; ++py)
    {
        for (int px = x * r; px < (x + w) * r; ++px)
        {
            const QRgb rgb = image.pixel(px, py);
            if (rgb != skip)
            {
                ++counts[rgb];
            }
        }
    }
    CPatch patch;
    const auto commonest =
        std::max_element(counts.begin(), counts.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
    patch.background = QColor(commonest->first);
    const double dBackground = Luminance(patch.background);
    for (const auto& [rgb, n] : counts)
    {
        if (rgb == commonest->first)
        {
            continue;
        }
        patch.nInk += n;
        const double dRatio = contrast::Ratio(Luminance(QColor(rgb)), dBackground);
        if (dRatio > patch.dContrast)
        {
            patch.dContrast = dRatio;
            patch.ink = QColor(rgb);
        }
    }
    return patch;
}

int CellLeft(int b, int c)
{
    return (b % 3) * 3 * kCell + (c % 3) * kCell;
}

int CellTop(int b, int c)
{
    return (b / 3) * 3 * kCell + (c / 3) * kCell;
}

// A cell's digit or star, inside its outline and clear of the lines between boxes.
CPatch CellText(const QImage& image, int b, int c)
{
    return Measure(image, CellLeft(b, c) + 3, CellTop(b, c) + 3, kCell - 6, kCell - 6);
}

// The candidate with the least contrast among the shown ones of a cell, each measured over its
// whole slot but the first row and column (grid lines and outlines) and the last (the next
// cell's outline). The lines between boxes and the rim reach further in, but they are black,
// which no candidate is.
CPatch WorstCandidate(const QImage& image, int b, int c)
{
    CPatch worst;
    worst.dContrast = 21;
    for (int k = 0; k < 9; ++k)
    {
        const CPatch slot =
            Measure(image, CellLeft(b, c) + (k % 3) * kSlot + 1,
                    CellTop(b, c) + (k / 3) * kSlot + 1, kSlot - 2, kSlot - 2, qRgb(0, 0, 0));
        if (slot.nInk > 0 && slot.dContrast < worst.dContrast)
        {
            worst = slot;
        }
    }
    return worst;
}

// The length of the run of pixels of colour along a row (or a column) of device pixels through
// device pixel (px, py).
int RunThrough(const QImage& image, int px, int py, bool bAlongRow, const QColor& colour)
{
    if (image.pixelColor(px, py) != colour)
    {
        return 0;
    }
    auto at = [&](int n) { return bAlongRow ? image.pixelColor(n, py) : image.pixelColor(px, n); };
    const int nLimit = bAlongRow ? image.width() : image.height();
    int from = bAlongRow ? px : py;
    int to = from;
    while (from > 0 && at(from - 1) == colour)
    {
        --from;
    }
    while (to + 1 < nLimit && at(to + 1) == colour)
    {
        ++to;
    }
    return to - from + 1;
}

// Givens 8 in a tinted box (4) and a white one (1), placed 8s likewise (boxes 2 and 3), and
// empty cells with candidates in a tinted (8) and a white box (7).
void SetUpBoard(CBoardWnd& board, bool bHighContrast)
{
    board.PlaceDigit(4, 4, 7);
    board.PlaceDigit(1, 4, 7);
    board.SetMode(MODE_PLAY);
    board.PlaceDigit(2, 4, 7);
    board.PlaceDigit(3, 4, 7);
    board.SetHighContrast(bHighContrast);
}

const char* Look(bool bHighContrast)
{
    return bHighContrast ? "high contrast" : "standard";
}
} // namespace

class HighContrastPaintTest : public QObject
{
    Q_OBJECT

private slots:
    void ratios_data()
    {
        QTest::addColumn<int>("ratio");
        QTest::newRow("ratio 1") << 1;
        QTest::newRow("ratio 2") << 2;
    }

    // Black lines 4 logical pixels wide across each edge between boxes, 3 inside the board's
    // edge: at least 3 device pixels at ratio 1 and 6 at ratio 2, along their whole length.
    void boxLines_data() { ratios_data(); }
    void boxLines()
    {
        QFETCH(int, ratio);
        CBoardWnd board;
        board.SetHighContrast(true);
        const QImage image = Render(board, ratio);
        const int r = ratio;
        // Along each line, at points clear of the lines that cross it.
        for (int along : {20, 60, 100, 150, 190, 230, 280, 320, 360})
        {
            for (int edge : {126, 252})
            {
                const int nAcross = RunThrough(image, edge * r, along * r, true, kBlack);
                const int nDown = RunThrough(image, along * r, edge * r, false, kBlack);
                QVERIFY2(nAcross >= 3 * r && nDown >= 3 * r,
                         qPrintable(QStringLiteral("edge %1 at %2: %3 and %4 device pixels")
                                        .arg(edge)
                                        .arg(along)
                                        .arg(nAcross)
                                        .arg(nDown)));
                QCOMPARE(nAcross, 4 * r);
                QCOMPARE(nDown, 4 * r);
                // Centred on the edge: two logical pixels on either side.
                QCOMPARE(image.pixelColor((edge - 2) * r, along * r), kBlack);
                QVERIFY(image.pixelColor((edge - 3) * r + r - 1, along * r) != kBlack);
            }
            QCOMPARE(RunThrough(image, 0, along * r, true, kBlack), 3 * r);
            QCOMPARE(RunThrough(image, kBoard * r - 1, along * r, true, kBlack), 3 * r);
            QCOMPARE(RunThrough(image, along * r, 0, false, kBlack), 3 * r);
            QCOMPARE(RunThrough(image, along * r, kBoard * r - 1, false, kBlack), 3 * r);
        }
        // Between two cells of one box the outline stays a 2-pixel line, dark grey, not black.
        const QColor outline = image.pixelColor(42 * r, 20 * r);
        QVERIFY(outline != kBlack);
        QVERIFY(contrast::Ratio(Luminance(outline), Luminance(kTint)) >= 4.5);
        QCOMPARE(RunThrough(image, 42 * r, 20 * r, true, outline), 2 * r);
    }

    // Contrast measured from the pixels: candidates at least 4.5:1, placed digits, givens and
    // pause stars at least 7:1, each on a tinted and on a white box. The standard look is
    // measured too, and its figures are printed beside the others.
    void textContrast_data()
    {
        QTest::addColumn<int>("ratio");
        QTest::addColumn<bool>("highContrast");
        QTest::newRow("standard, ratio 1") << 1 << false;
        QTest::newRow("standard, ratio 2") << 2 << false;
        QTest::newRow("high contrast, ratio 1") << 1 << true;
        QTest::newRow("high contrast, ratio 2") << 2 << true;
    }
    void textContrast()
    {
        QFETCH(int, ratio);
        QFETCH(bool, highContrast);
        CBoardWnd board;
        SetUpBoard(board, highContrast);
        const QImage image = Render(board, ratio);
        CBoardWnd paused;
        SetUpBoard(paused, highContrast);
        paused.SetMode(MODE_PAUSED);
        const QImage stars = Render(paused, ratio);

        const struct
        {
            const char* pszKind;
            CPatch patch;
            QColor background;
            double dMinimum; // in the high-contrast look
        } measured[] = {
            {"candidate", WorstCandidate(image, 8, 8), kTint, 4.5},
            {"candidate", WorstCandidate(image, 7, 8), kWhite, 4.5},
            {"placed digit", CellText(image, 2, 4), kTint, 7},
            {"placed digit", CellText(image, 3, 4), kWhite, 7},
            {"given", CellText(image, 4, 4), kTint, 7},
            {"given", CellText(image, 1, 4), kWhite, 7},
            {"pause star", CellText(stars, 0, 0), kTint, 7},
            {"pause star", CellText(stars, 1, 0), kWhite, 7},
        };
        for (const auto& m : measured)
        {
            const QString what =
                QStringLiteral("%1, %2 on %3, ratio %4: %5:1 (ink %6)")
                    .arg(QLatin1String(Look(highContrast)), QLatin1String(m.pszKind),
                         m.background == kTint ? QStringLiteral("tint") : QStringLiteral("white"))
                    .arg(ratio)
                    .arg(m.patch.dContrast, 0, 'f', 2)
                    .arg(m.patch.ink.name());
            qInfo("measured contrast, %s", qPrintable(what));
            QVERIFY2(m.patch.nInk > 0, qPrintable(what));
            QCOMPARE(m.patch.background, m.background);
            if (highContrast)
            {
                QVERIFY2(m.patch.dContrast >= m.dMinimum, qPrintable(what));
            }
        }
        if (!highContrast)
        {
            // The standard look's grey candidates and givens are what this look mends.
            QVERIFY(measured[0].patch.dContrast < 4.5);
            QVERIFY(measured[4].patch.dContrast < 7);
        }
    }

    // Givens and placed digits are told apart by weight and by colour, not by a fainter ink:
    // the given 8 is black and bolder, the placed 8 dark blue, both well above 7:1.
    void givensAndPlacedDigitsDiffer_data() { ratios_data(); }
    void givensAndPlacedDigitsDiffer()
    {
        QFETCH(int, ratio);
        CBoardWnd board;
        SetUpBoard(board, true);
        const QImage image = Render(board, ratio);
        for (const auto& [given, placed] :
             {std::pair{CellText(image, 4, 4), CellText(image, 2, 4)},
              std::pair{CellText(image, 1, 4), CellText(image, 3, 4)}})
        {
            QCOMPARE(given.ink, kBlack);
            QVERIFY2(placed.ink.blue() - placed.ink.red() >= 100, qPrintable(placed.ink.name()));
            QVERIFY2(given.nInk > placed.nInk * 6 / 5, "the given is bold, the placed digit not");
            QVERIFY(given.dContrast >= 7 && placed.dContrast >= 7);
        }
    }
};

QTEST_MAIN(HighContrastPaintTest)
#include "HighContrastPaintTest.moc"
