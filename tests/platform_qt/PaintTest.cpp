// The board drawn through the QPainter context into images: real pixels at device pixel ratio
// 1 and 2, the keyboard cursor's frame, and the context's own font, text and rectangle rules.
#include "model/BoardWnd.h"
#include "platform/Keys.h"
#include "platform/qt/QtDC.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <cstdlib>

namespace
{
const QColor kTint(204, 255, 255);
const QColor kWhite(255, 255, 255);
const QColor kGrey(128, 128, 128);
const QColor kSentinel(255, 0, 255);
constexpr int kBoard = 378; // cells 42, slots 14
constexpr int kCell = 42;
constexpr int kSlot = 14;

// The board drawn at (0, 0) with its full size into an image of logical size size x size.
QImage Render(CBoardWnd& board, int nRatio, int nSize = kBoard)
{
    QImage image(nSize * nRatio, nSize * nRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(nRatio);
    image.fill(kSentinel);
    QPainter painter(&image);
    CQtDC dc(painter, 96);
    board.DrawBoard(&dc, 0, 0, nSize, nSize);
    return image;
}

// Reads the image in logical pixels: the top left device pixel of each logical one.
QColor At(const QImage& image, int x, int y)
{
    const int r = static_cast<int>(image.devicePixelRatio());
    return image.pixelColor(x * r, y * r);
}

// The device-pixel box of the pixels in a logical rectangle that are not the background.
struct CInk
{
    int nCount = 0;
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    int nDarkest = 255; // smallest channel value seen among ink pixels
    double CentreX() const { return (left + right + 1) / 2.0; }
    double CentreY() const { return (top + bottom + 1) / 2.0; }
};

CInk InkIn(const QImage& image, int x, int y, int w, int h, const QColor& background)
{
    const int r = static_cast<int>(image.devicePixelRatio());
    CInk ink;
    for (int py = y * r; py < (y + h) * r; ++py)
    {
        for (int px = x * r; px < (x + w) * r; ++px)
        {
            const QColor c = image.pixelColor(px, py);
            if (c == background)
            {
                continue;
            }
            ++ink.nCount;
            ink.left = std::min(ink.left, px);
            ink.right = std::max(ink.right, px);
            ink.top = std::min(ink.top, py);
            ink.bottom = std::max(ink.bottom, py);
            ink.nDarkest = std::min({ink.nDarkest, c.red(), c.green(), c.blue()});
        }
    }
    return ink;
}

// Interior of a cell, clear of its outline (which reaches one pixel into it).
CInk CellInk(const QImage& image, int b, int c, const QColor& background)
{
    const int x = (b % 3) * 3 * kCell + (c % 3) * kCell;
    const int y = (b / 3) * 3 * kCell + (c / 3) * kCell;
    return InkIn(image, x + 2, y + 2, kCell - 4, kCell - 4, background);
}

// Interior of candidate slot k of a cell, clear of the grid lines.
CInk SlotInk(const QImage& image, int b, int c, int k, const QColor& background)
{
    const int x = (b % 3) * 3 * kCell + (c % 3) * kCell + (k % 3) * kSlot;
    const int y = (b / 3) * 3 * kCell + (c / 3) * kCell + (k / 3) * kSlot;
    return InkIn(image, x + 2, y + 2, kSlot - 3, kSlot - 3, background);
}
} // namespace

class PaintTest : public QObject
{
    Q_OBJECT

private slots:
    void ratios_data()
    {
        QTest::addColumn<int>("ratio");
        QTest::newRow("ratio 1") << 1;
        QTest::newRow("ratio 2") << 2;
    }

    void tintsAndOutlines_data() { ratios_data(); }
    void tintsAndOutlines()
    {
        QFETCH(int, ratio);
        CBoardWnd board;
        const QImage image = Render(board, ratio);
        for (int b = 0; b < 9; ++b)
        {
            const int x = (b % 3) * 126 + 63;
            const int y = (b / 3) * 126 + 63;
            QCOMPARE(At(image, x, y), b % 2 == 0 ? kTint : kWhite);
        }
        // Between two cells a 2-pixel grey line, centred on the shared edge; at the board's
        // edge only its inner half shows. Every device pixel of the image is painted.
        const int r = ratio;
        for (int py = 0; py < kBoard * r; ++py)
        {
            for (int px = 0; px < kBoard * r; ++px)
            {
                QVERIFY(image.pixelColor(px, py) != kSentinel);
            }
        }
        for (int e : {42, 84, 126, 168, 336})
        {
            for (int dy = 0; dy < r; ++dy)
            {
                QCOMPARE(image.pixelColor((e - 1) * r, 20 * r + dy), kGrey);
                QCOMPARE(image.pixelColor((e + 1) * r - 1, 20 * r + dy), kGrey);
                QCOMPARE(image.pixelColor(20 * r + dy, (e - 1) * r), kGrey);
                QCOMPARE(image.pixelColor(20 * r + dy, (e + 1) * r - 1), kGrey);
            }
            QVERIFY(At(image, e - 2, 20) != kGrey);
            QVERIFY(At(image, e + 1, 20) != kGrey);
        }
        QCOMPARE(At(image, 0, 20), kGrey);
        QCOMPARE(At(image, 1, 20), kTint);
        QCOMPARE(At(image, kBoard - 1, 20), kGrey);
        QCOMPARE(At(image, kBoard - 2, 20), kTint);
        QCOMPARE(At(image, 20, kBoard - 1), kGrey);
    }

    void setupBlankExceptHighlight_data() { ratios_data(); }
    void setupBlankExceptHighlight()
    {
        QFETCH(int, ratio);
        CBoardWnd board;
        QCOMPARE(CellInk(Render(board, ratio), 4, 4, kTint).nCount, 0);
        board.SetHover(4, 4);
        const QImage image = Render(board, ratio);
        QVERIFY(CellInk(image, 4, 4, kTint).nCount > 0);
        QCOMPARE(CellInk(image, 4, 3, kTint).nCount, 0);
    }

    void digitsCentredBlackAndGrey_data() { ratios_data(); }
    void digitsCentredBlackAndGrey()
    {
        QFETCH(int, ratio);
        CBoardWnd board;
        board.PlaceDigit(4, 4, 7); // a given 8 in the centre cell
        board.SetMode(MODE_PLAY);
        board.PlaceDigit(1, 0, 7); // a placed 8 at row 0, column 3
        const QImage image = Render(board, ratio);
        const double cx = (126 + 42 + 21) * ratio; // centre of box 4, cell 4, device pixels
        const double cy = cx;

        const CInk given = CellInk(image, 4, 4, kTint);
        QVERIFY(given.nCount > 0);
        QVERIFY2(given.nDarkest >= 120, "a given is grey, never black");
        QVERIFY(std::abs(given.CentreX() - cx) <= 2.0 * ratio);
        QVERIFY(std::abs(given.CentreY() - cy) <= 2.0 * ratio);

        const CInk placed = CellInk(image, 1, 0, kWhite);
        QVERIFY(placed.nCount > 0);
        QVERIFY2(placed.nDarkest <= 10, "a placed digit is black");
        QVERIFY(std::abs(placed.CentreX() - (126 + 21) * ratio) <= 2.0 * ratio);
        QVERIFY(std::abs(placed.CentreY() - 21 * ratio) <= 2.0 * ratio);

        // Bold: more ink than the same digit in the normal weight of the same size.
        QImage plain(kCell * ratio, kCell * ratio, QImage::Format_RGB32);
        plain.setDevicePixelRatio(ratio);
        plain.fill(Qt::white);
        {
            QPainter painter(&plain);
            CQtDC dc(painter, 96);
            CBoardWnd sizer;
            const auto pFont =
                dc.CreatePointFont(sizer.FitFontSize(&dc, "Arial", kCell, kCell), "Arial", false);
            CCell cell;
            cell.m_nDigit = 8;
            cell.Draw(&dc, 0, 0, kCell, kCell, RGB(255, 255, 255), pFont.get(), pFont.get(),
                      MODE_PLAY);
        }
        const CInk normal = InkIn(plain, 2, 2, kCell - 4, kCell - 4, kWhite);
        QVERIFY(normal.nCount > 0);
        QVERIFY2(placed.nCount > normal.nCount * 6 / 5, "the digit font is bold");
    }

    void pauseStars_data() { ratios_data(); }
    void pauseStars()
    {
        QFETCH(int, ratio);
        CBoardWnd board;
        board.PlaceDigit(0, 0, 2);
        board.SetMode(MODE_PAUSED);
        const QImage image = Render(board, ratio);
        for (int b = 0; b < 9; ++b)
        {
            for (int c = 0; c < 9; ++c)
            {
                const QColor background = b % 2 == 0 ? kTint : kWhite;
                const CInk star = CellInk(image, b, c, background);
                QVERIFY(star.nCount > 0);
                QVERIFY(star.nDarkest <= 10);
                // Horizontally centred; nothing in the corners where candidates or a
                // digit's ink would be.
                const int x0 = ((b % 3) * 3 * kCell + (c % 3) * kCell) * ratio;
                QVERIFY(std::abs(star.CentreX() - (x0 + 21 * ratio)) <= 2.0 * ratio);
                QCOMPARE(SlotInk(image, b, c, 0, background).nCount, 0);
                QCOMPARE(SlotInk(image, b, c, 8, background).nCount, 0);
            }
        }
    }

    void candidatePlaces_data() { ratios_data(); }
    void candidatePlaces()
    {
        QFETCH(int, ratio);
        CBoardWnd board;
        board.SetMode(MODE_PLAY);
        for (int i = 1; i < 8; ++i)
        {
            board.SetCandidate(4, 4, i, 0); // 1 and 9 remain
        }
        const QImage image = Render(board, ratio);
        const CInk one = SlotInk(image, 4, 4, 0, kTint);
        const CInk nine = SlotInk(image, 4, 4, 8, kTint);
        QVERIFY(one.nCount > 0);
        QVERIFY(nine.nCount > 0);
        QVERIFY(one.nDarkest >= 120); // grey candidates
        for (int k = 1; k < 8; ++k)
        {
            QCOMPARE(SlotInk(image, 4, 4, k, kTint).nCount, 0);
        }
        // The grid's inner lines are grey, 1 pixel wide.
        QCOMPARE(At(image, 168 + 14, 168 + 7), kGrey);
        QCOMPARE(At(image, 168 + 13, 168 + 7), kTint);
        QCOMPARE(At(image, 168 + 15, 168 + 7), kTint);
    }

    // After a cursor key a frame of at least 2 logical pixels, in one dark colour, lies on every
    // side of the cursor cell, at every device pixel; a mouse move over the board removes it.
    void cursorFrame_data() { ratios_data(); }
    void cursorFrame()
    {
        QFETCH(int, ratio);
        // In setup, where a cell away from the cursor and the mouse shows nothing but its tint.
        CBoardWnd board;
        board.UpdateGeometry(0, 0, kBoard, kBoard);
        board.OnKeyDown(VK_RIGHT, 1, 0); // to column 2, row 1
        board.OnKeyDown(VK_DOWN, 1, 0);  // and row 2: the cell at 42..84 both ways, in box 0
        const QImage image = Render(board, ratio);
        const QColor frame = At(image, 42, 42);
        QVERIFY2(frame != kTint && frame != kWhite && frame != kGrey, "a frame at the corner");
        QVERIFY2(qMax(frame.red(), frame.green()) < 80 && frame.blue() < 200,
                 "dark enough to read on both tints");
        // Every device pixel of two logical pixels inside each edge, and of one just outside.
        const struct
        {
            int x, y, w, h;
        } bands[] = {
            {42, 42, 42, 2}, // top, inside
            {42, 82, 42, 2}, // bottom, inside
            {42, 42, 2, 42}, // left, inside
            {82, 42, 2, 42}, // right, inside
            {41, 41, 44, 1}, // top, outside
            {41, 84, 44, 1}, // bottom, outside
        };
        for (const auto& band : bands)
        {
            QCOMPARE(InkIn(image, band.x, band.y, band.w, band.h, frame).nCount, 0);
        }
        // Nowhere else: with the frame's square painted over, no pixel has its colour.
        QImage outside = image.copy();
        outside.setDevicePixelRatio(ratio);
        {
            QPainter painter(&outside);
            painter.fillRect(QRect(40, 40, 46, 46), kSentinel);
        }
        QCOMPARE(InkIn(outside, 0, 0, kBoard, kBoard, frame).nCount,
                 kBoard * kBoard * ratio * ratio);

        // The first mouse move over the board: the frame is gone, the cell drawn as before.
        board.OnMouseMove(0, POINT{200, 300});
        const QImage after = Render(board, ratio);
        QCOMPARE(InkIn(after, 0, 0, kBoard, kBoard, frame).nCount, kBoard * kBoard * ratio * ratio);
        QCOMPARE(At(after, 42, 60), kGrey);
        QCOMPARE(At(after, 44, 60), kTint);
        QCOMPARE(At(after, 60, 44), kTint);
    }

    void zeroBoardDrawsNothing()
    {
        CBoardWnd board;
        QImage image(20, 20, QImage::Format_RGB32);
        image.fill(kSentinel);
        {
            QPainter painter(&image);
            CQtDC dc(painter, 96);
            board.DrawBoard(&dc, 0, 0, 0, 0);
            board.DrawBoard(&dc, 5, 5, 0, 0);
        }
        QCOMPARE(InkIn(image, 0, 0, 20, 20, kSentinel).nCount, 0);
    }

    // The context's own rules.
    void fontRules()
    {
        QImage image(10, 10, QImage::Format_RGB32);
        QPainter painter(&image);
        CQtDC dc(painter, 96);
        const QFont bold = CQtDC::QFontOf(*dc.CreatePointFont(120, "Arial", true));
        QCOMPARE(bold.pixelSize(), 16); // 120 * 96 / 720
        QCOMPARE(bold.weight(), QFont::Bold);
        QVERIFY(!bold.kerning());
        QCOMPARE(QFontInfo(bold).family(), QStringLiteral("Liberation Sans"));
        const QFont normal = CQtDC::QFontOf(*dc.CreatePointFont(125, "Arial", false));
        QCOMPARE(normal.pixelSize(), 16); // 16.66 truncated
        QCOMPARE(normal.weight(), QFont::Normal);
        QCOMPARE(CQtDC::QFontOf(*dc.CreatePointFont(0, "Arial", false)).pixelSize(), 1);

        CQtDC printer(painter, 600);
        QCOMPARE(CQtDC::QFontOf(*printer.CreatePointFont(120, "Arial", false)).pixelSize(), 100);

        // Extents: height is ascent + descent, the width an advance.
        const auto pFont = dc.CreatePointFont(120, "Arial", false);
        const CFontSelection selection(dc, pFont.get());
        const QFontMetrics metrics(CQtDC::QFontOf(*pFont));
        const CSize extent = dc.GetTextExtent("18");
        QCOMPARE(extent.cx, metrics.horizontalAdvance(QStringLiteral("18")));
        QCOMPARE(extent.cy, metrics.ascent() + metrics.descent());
    }

    void textTopAtY_data() { ratios_data(); }
    void textTopAtY()
    {
        QFETCH(int, ratio);
        QImage image(100 * ratio, 100 * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        int nAscent = 0;
        {
            QPainter painter(&image);
            CQtDC dc(painter, 96);
            const auto pFont = dc.CreatePointFont(300, "Arial", true); // 40 pixels
            const CFontSelection selection(dc, pFont.get());
            nAscent = QFontMetrics(CQtDC::QFontOf(*pFont)).ascent();
            dc.SetBkModeTransparent();
            dc.SetTextColor(RGB(0, 0, 0));
            dc.TextOut(20, 30, "8");
        }
        const CInk ink = InkIn(image, 0, 0, 100, 100, kWhite);
        QVERIFY(ink.nCount > 0);
        // The digit's ink hangs from the top line at y, ending at the baseline y + ascent.
        QVERIFY(ink.top >= 30 * ratio);
        QVERIFY(ink.top <= (30 + nAscent / 3) * ratio);
        QVERIFY(std::abs(ink.bottom + 1 - (30 + nAscent) * ratio) <= ratio);
        QVERIFY(ink.left >= 20 * ratio);
    }

    void rectangleAndLinePixels_data() { ratios_data(); }
    void rectangleAndLinePixels()
    {
        QFETCH(int, ratio);
        QImage image(40 * ratio, 40 * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(kSentinel);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing, true); // the context turns it off
            CQtDC dc(painter, 96);
            dc.Rectangle(10, 10, 20, 20, RGB(255, 255, 255), RGB(0, 0, 0), 2);
            dc.Rectangle(25, 25, 30, 30, RGB(255, 255, 255), RGB(0, 0, 0), 1);
            dc.Line(30, 5, 35, 5, RGB(0, 0, 255), 1); // (30..34, 5)
            dc.Line(38, 8, 38, 3, RGB(0, 0, 255), 1); // (38, 4..8)
        }
        const QColor black(0, 0, 0);
        const QColor blue(0, 0, 255);
        // Width 2: pixels 9 and 10 on the left, 19 and 20 on the right; inside white.
        for (int v = 9; v <= 20; ++v)
        {
            QCOMPARE(At(image, v, 9), black);
            QCOMPARE(At(image, v, 20), black);
            QCOMPARE(At(image, 9, v), black);
            QCOMPARE(At(image, 20, v), black);
        }
        QCOMPARE(At(image, 10, 15), black);
        QCOMPARE(At(image, 11, 15), kWhite);
        QCOMPARE(At(image, 18, 15), kWhite);
        QCOMPARE(At(image, 8, 15), kSentinel);
        QCOMPARE(At(image, 21, 15), kSentinel);
        // Width 1: GDI's [left, right) outline.
        QCOMPARE(At(image, 25, 27), black);
        QCOMPARE(At(image, 29, 27), black);
        QCOMPARE(At(image, 26, 27), kWhite);
        QCOMPARE(At(image, 30, 27), kSentinel);
        QCOMPARE(At(image, 24, 27), kSentinel);
        for (int x = 30; x < 35; ++x)
        {
            QCOMPARE(At(image, x, 5), blue);
        }
        QCOMPARE(At(image, 35, 5), kSentinel);
        QCOMPARE(At(image, 30, 4), kSentinel);
        QCOMPARE(At(image, 30, 6), kSentinel);
        for (int y = 4; y <= 8; ++y)
        {
            QCOMPARE(At(image, 38, y), blue);
        }
        QCOMPARE(At(image, 38, 3), kSentinel);
        // Whole device pixels only, no blended edge.
        for (int py = 0; py < 40 * ratio; ++py)
        {
            for (int px = 0; px < 40 * ratio; ++px)
            {
                const QColor c = image.pixelColor(px, py);
                QVERIFY(c == kSentinel || c == black || c == kWhite || c == blue);
            }
        }
    }

    void painterStateIsRestored()
    {
        QImage image(10, 10, QImage::Format_RGB32);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setBackgroundMode(Qt::OpaqueMode);
        QFont font(QStringLiteral("Liberation Serif"), 7);
        painter.setFont(font);
        {
            CQtDC dc(painter, 96);
            const auto pFont = dc.CreatePointFont(200, "Arial", true);
            const CFontSelection selection(dc, pFont.get());
            dc.SetBkModeTransparent();
            dc.TextOut(0, 0, "1");
        }
        QVERIFY(painter.testRenderHint(QPainter::Antialiasing));
        QCOMPARE(painter.backgroundMode(), Qt::OpaqueMode);
        QCOMPARE(painter.font().family(), font.family());
    }
};

QTEST_MAIN(PaintTest)
#include "PaintTest.moc"
