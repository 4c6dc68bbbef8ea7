// The board's looks in real pixels at device pixel ratio 1 and 2: the width of the lines between
// boxes and round the board in the high-contrast and the dark looks, and the WCAG contrast of
// candidates, placed digits, givens and pause stars measured from the image against the
// background they sit on, in each of the four looks.
#include "model/BoardWnd.h"
#include "platform/qt/QtDC.h"
#include "support/BoardImage.h"
#include "support/Contrast.h"
#include "view/BoardStyle.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <optional>

namespace
{
const QColor kBlack(0, 0, 0);
using board_image::kBoard;
using board_image::Render;
constexpr int kCell = 42;
constexpr int kSlot = 14;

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
// cell's outline). The lines between boxes and the rim reach further in, but they are in the
// colour boxLine, which no candidate has, and are left out.
CPatch WorstCandidate(const QImage& image, int b, int c, QRgb boxLine = qRgb(0, 0, 0))
{
    CPatch worst;
    worst.dContrast = 21;
    for (int k = 0; k < 9; ++k)
    {
        const CPatch slot =
            Measure(image, CellLeft(b, c) + (k % 3) * kSlot + 1,
                    CellTop(b, c) + (k / 3) * kSlot + 1, kSlot - 2, kSlot - 2, boxLine);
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

QColor Colour(COLORREF cr)
{
    return QColor(GetRValue(cr), GetGValue(cr), GetBValue(cr));
}

// One of the four looks, as a test row names it.
struct CLook
{
    bool bDark;
    bool bHighContrast;

    const CBoardStyle& Style() const
    {
        return CBoardStyle::Get(bDark ? EBoardShade::Dark : EBoardShade::Light, bHighContrast);
    }
    QString Name() const
    {
        return QLatin1String(bDark ? "dark" : "light") +
               QLatin1String(bHighContrast ? ", high contrast" : "");
    }
    // The figures of the guideline hold in every look but the light standard one.
    bool MeetsTheGuideline() const { return bDark || bHighContrast; }
};

// The data rows of a case over looks and device pixel ratios: columns ratio, dark and
// highContrast, a row for each look at ratios 1 and 2.
void AddLookRows(std::initializer_list<CLook> looks)
{
    QTest::addColumn<int>("ratio");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("highContrast");
    for (const CLook& look : looks)
    {
        for (int ratio : {1, 2})
        {
            QTest::newRow(qPrintable(QStringLiteral("%1, ratio %2").arg(look.Name()).arg(ratio)))
                << ratio << look.bDark << look.bHighContrast;
        }
    }
}

// Givens 8 in a tinted box (4) and a white one (1), placed 8s likewise (boxes 2 and 3), and
// empty cells with candidates in a tinted (8) and a white box (7).
void SetUpBoard(CBoardWnd& board, const CLook& look)
{
    board.PlaceDigit(4, 4, 7);
    board.PlaceDigit(1, 4, 7);
    board.SetMode(MODE_PLAY);
    board.PlaceDigit(2, 4, 7);
    board.PlaceDigit(3, 4, 7);
    board.SetHighContrast(look.bHighContrast);
    board.SetDark(look.bDark);
}

// Boxes 4 (the given 8 and cells with candidates) and 2 (the placed 8) drawn by their own
// painting onto a mark's tint, as a hint or a picked digit will show them: box 4 at the image's
// left, box 2 at its right, with the fonts and the style of the board's own paint.
QImage RenderOnTint(CBoardWnd& board, const CBoardStyle& style, COLORREF crTint, int nRatio)
{
    const int nBox = kBoard / 3;
    QImage image(2 * nBox * nRatio, nBox * nRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(nRatio);
    image.fill(board_image::kSentinel);
    QPainter painter(&image);
    CQtDC dc(painter, 96);
    const int nCandidateSize = board.FitFontSize(&dc, "Arial", kSlot, kSlot);
    const int nDigitSize = board.FitFontSize(&dc, "Arial", kCell, kCell);
    const std::unique_ptr<CFont> pCandidate = dc.CreatePointFont(nCandidateSize, "Arial", false);
    const std::unique_ptr<CFont> pDigit = dc.CreatePointFont(nDigitSize, "Arial", true);
    const std::unique_ptr<CFont> pPlaced = dc.CreatePointFont(nDigitSize, "Arial", false);
    const CFont* pPlacedFont = style.bPlacedBold ? nullptr : pPlaced.get();
    board.GetBox(4).Draw(&dc, 0, 0, nBox, nBox, crTint, pCandidate.get(), pDigit.get(),
                         board.GetMode(), &style, pPlacedFont);
    board.GetBox(2).Draw(&dc, nBox, 0, nBox, nBox, crTint, pCandidate.get(), pDigit.get(),
                         board.GetMode(), &style, pPlacedFont);
    return image;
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

    // Lines 4 logical pixels wide across each edge between boxes, 3 inside the board's edge
    // (black on the light cells, white on the dark ones), and the dark look's 3 pixels between
    // boxes with no rim: at least 3 device pixels at ratio 1 and 6 at ratio 2, along their whole
    // length.
    void boxLines_data()
    {
        AddLookRows({CLook{false, true}, CLook{true, false}, CLook{true, true}});
    }
    void boxLines()
    {
        QFETCH(int, ratio);
        QFETCH(bool, dark);
        QFETCH(bool, highContrast);
        const CLook look{dark, highContrast};
        const QColor line = Colour(look.Style().crBoxLine);
        const int nLine = highContrast ? 4 : 3;
        const int nRim = highContrast ? 3 : 0;
        CBoardWnd board;
        board.SetHighContrast(highContrast);
        board.SetDark(dark);
        const QImage image = Render(board, ratio);
        const int r = ratio;
        // Along each line, at points clear of the lines that cross it.
        for (int along : {20, 60, 100, 150, 190, 230, 280, 320, 360})
        {
            for (int edge : {126, 252})
            {
                const int nAcross = RunThrough(image, edge * r, along * r, true, line);
                const int nDown = RunThrough(image, along * r, edge * r, false, line);
                QVERIFY2(nAcross >= 3 * r && nDown >= 3 * r,
                         qPrintable(QStringLiteral("edge %1 at %2: %3 and %4 device pixels")
                                        .arg(edge)
                                        .arg(along)
                                        .arg(nAcross)
                                        .arg(nDown)));
                QCOMPARE(nAcross, nLine * r);
                QCOMPARE(nDown, nLine * r);
                // Centred on the edge: the first line pixel half the width before it.
                QCOMPARE(image.pixelColor((edge - nLine / 2) * r, along * r), line);
                QVERIFY(image.pixelColor((edge - nLine / 2 - 1) * r + r - 1, along * r) != line);
            }
            QCOMPARE(RunThrough(image, 0, along * r, true, line), nRim * r);
            QCOMPARE(RunThrough(image, kBoard * r - 1, along * r, true, line), nRim * r);
            QCOMPARE(RunThrough(image, along * r, 0, false, line), nRim * r);
            QCOMPARE(RunThrough(image, along * r, kBoard * r - 1, false, line), nRim * r);
        }
        // Between two cells of one box the outline stays a 2-pixel line, not the box line's
        // colour, readable on the tint.
        const QColor outline = image.pixelColor(42 * r, 20 * r);
        QVERIFY(outline != line);
        QCOMPARE(outline, Colour(look.Style().crOutline));
        QVERIFY(contrast::Ratio(Luminance(outline), Luminance(Colour(look.Style().crTint))) >=
                (highContrast ? 4.5 : 3.0));
        QCOMPARE(RunThrough(image, 42 * r, 20 * r, true, outline), 2 * r);
    }

    // Contrast measured from the pixels: candidates at least 4.5:1, placed digits, givens and
    // pause stars at least 7:1, each on a tinted and on a plain box, in every look but the light
    // standard one, which is measured too and its figures printed beside the others.
    void textContrast_data()
    {
        AddLookRows(
            {CLook{false, false}, CLook{false, true}, CLook{true, false}, CLook{true, true}});
    }
    void textContrast()
    {
        QFETCH(int, ratio);
        QFETCH(bool, dark);
        QFETCH(bool, highContrast);
        const CLook look{dark, highContrast};
        const QColor tint = Colour(look.Style().crTint);
        const QColor plain = Colour(look.Style().crPlain);
        const QRgb boxLine = Colour(look.Style().crBoxLine).rgb();
        CBoardWnd board;
        SetUpBoard(board, look);
        const QImage image = Render(board, ratio);
        CBoardWnd paused;
        SetUpBoard(paused, look);
        paused.SetMode(MODE_PAUSED);
        const QImage stars = Render(paused, ratio);

        const struct
        {
            const char* pszKind;
            CPatch patch;
            QColor background;
            double dMinimum; // in the looks that meet the guideline
        } measured[] = {
            {"candidate", WorstCandidate(image, 8, 8, boxLine), tint, 4.5},
            {"candidate", WorstCandidate(image, 7, 8, boxLine), plain, 4.5},
            {"placed digit", CellText(image, 2, 4), tint, 7},
            {"placed digit", CellText(image, 3, 4), plain, 7},
            {"given", CellText(image, 4, 4), tint, 7},
            {"given", CellText(image, 1, 4), plain, 7},
            {"pause star", CellText(stars, 0, 0), tint, 7},
            {"pause star", CellText(stars, 1, 0), plain, 7},
        };
        for (const auto& m : measured)
        {
            const QString what =
                QStringLiteral("%1, %2 on %3, ratio %4: %5:1 (ink %6)")
                    .arg(look.Name(), QLatin1String(m.pszKind),
                         m.background == tint ? QStringLiteral("tint") : QStringLiteral("plain"))
                    .arg(ratio)
                    .arg(m.patch.dContrast, 0, 'f', 2)
                    .arg(m.patch.ink.name());
            qInfo("measured contrast, %s", qPrintable(what));
            QVERIFY2(m.patch.nInk > 0, qPrintable(what));
            QCOMPARE(m.patch.background, m.background);
            if (look.MeetsTheGuideline())
            {
                QVERIFY2(m.patch.dContrast >= m.dMinimum, qPrintable(what));
            }
        }
        if (!look.MeetsTheGuideline())
        {
            // The standard look's grey candidates and givens are what the others mend.
            QVERIFY(measured[0].patch.dContrast < 4.5);
            QVERIFY(measured[4].patch.dContrast < 7);
        }
    }

    // The marks' tints, measured in the pixels of cells painted on them: the same figures as on
    // the boxes in the looks that meet the guideline; the light look's grey candidates and
    // givens stay at 3:1 at least.
    void textContrastOnTheMarks_data() { textContrast_data(); }
    void textContrastOnTheMarks()
    {
        QFETCH(int, ratio);
        QFETCH(bool, dark);
        QFETCH(bool, highContrast);
        const CLook look{dark, highContrast};
        const CBoardStyle& style = look.Style();
        CBoardWnd board;
        SetUpBoard(board, look);
        for (const auto& [pszMark, crTint] :
             {std::pair{"hint", style.crHintTint}, std::pair{"highlight", style.crHighlightTint},
              std::pair{"dead end", style.crDeadEndTint}})
        {
            const QImage image = RenderOnTint(board, style, crTint, ratio);
            // Cell 0 of box 4 holds candidates, cell 4 the given; cell 4 of box 2 the placed 8.
            CPatch worstCandidate;
            worstCandidate.dContrast = 21;
            for (int k = 0; k < 9; ++k)
            {
                const CPatch slot =
                    Measure(image, (k % 3) * kSlot + 1, (k / 3) * kSlot + 1, kSlot - 2, kSlot - 2);
                if (slot.nInk > 0 && slot.dContrast < worstCandidate.dContrast)
                {
                    worstCandidate = slot;
                }
            }
            const struct
            {
                const char* pszKind;
                CPatch patch;
                double dMinimum;
            } measured[] = {
                {"candidate", worstCandidate, look.MeetsTheGuideline() ? 4.5 : 3.0},
                {"given", Measure(image, kCell + 3, kCell + 3, kCell - 6, kCell - 6),
                 look.MeetsTheGuideline() ? 7.0 : 3.0},
                {"placed digit",
                 Measure(image, 3 * kCell + kCell + 3, kCell + 3, kCell - 6, kCell - 6), 7.0},
            };
            for (const auto& m : measured)
            {
                const QString what =
                    QStringLiteral("%1, %2 on the %3 tint, ratio %4: %5:1 (ink %6)")
                        .arg(look.Name(), QLatin1String(m.pszKind), QLatin1String(pszMark))
                        .arg(ratio)
                        .arg(m.patch.dContrast, 0, 'f', 2)
                        .arg(m.patch.ink.name());
                qInfo("measured contrast, %s", qPrintable(what));
                QCOMPARE(m.patch.background, Colour(crTint));
                QVERIFY2(m.patch.nInk > 0, qPrintable(what));
                QVERIFY2(m.patch.dContrast >= m.dMinimum, qPrintable(what));
            }
        }
    }

    // Givens and placed digits are told apart by weight and by colour, not by a fainter ink:
    // the given 8 is bolder and in the given colour (black on the light cells), the placed 8
    // blue or pale blue, both well above 7:1.
    void givensAndPlacedDigitsDiffer_data()
    {
        AddLookRows({CLook{false, true}, CLook{true, false}, CLook{true, true}});
    }
    void givensAndPlacedDigitsDiffer()
    {
        QFETCH(int, ratio);
        QFETCH(bool, dark);
        QFETCH(bool, highContrast);
        const CLook look{dark, highContrast};
        CBoardWnd board;
        SetUpBoard(board, look);
        const QImage image = Render(board, ratio);
        for (const auto& [given, placed] :
             {std::pair{CellText(image, 4, 4), CellText(image, 2, 4)},
              std::pair{CellText(image, 1, 4), CellText(image, 3, 4)}})
        {
            QCOMPARE(given.ink, dark ? Colour(look.Style().crGiven) : kBlack);
            QVERIFY2(placed.ink.blue() - placed.ink.red() >= (dark ? 60 : 100),
                     qPrintable(placed.ink.name()));
            QVERIFY2(given.nInk > placed.nInk * 6 / 5, "the given is bold, the placed digit not");
            QVERIFY(given.dContrast >= 7 && placed.dContrast >= 7);
        }
    }
};

QTEST_MAIN(HighContrastPaintTest)
#include "HighContrastPaintTest.moc"
