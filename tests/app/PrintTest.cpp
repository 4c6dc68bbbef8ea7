// Printing the board to PDF files, read back as pixels through pdftoppm: layout, content in
// every mode, the print dialog, and the failure when the output cannot be written.
#include "app/BoardPrinter.h"
#include "model/BoardWnd.h"
#include "model/Modes.h"
#include "support/ScratchDir.h"
#include "support/SolvedBoard.h"
#include "support/SolvedGrid.h"
#include "view/BoardStyle.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace
{
constexpr int kDpi = 100; // raster resolution of the rendered PDF pages

// Cells used by the fixture, as (box, cell).
constexpr int kGivenBox = 0, kGivenCell = 0;   // given 5 at column 0, row 0
constexpr int kPlacedBox = 4, kPlacedCell = 4; // placed 7 at column 4, row 4
constexpr int kStruckBox = 8, kStruckCell = 8; // empty, candidate 1 struck by hand

// A board in play mode with two givens, one placed digit and a hand-struck candidate.
void SetUpPlayBoard(CBoardWnd& board)
{
    board.SetMode(MODE_SETUP);
    board.PlaceDigit(kGivenBox, kGivenCell, 4); // 5
    board.PlaceDigit(2, 2, 8);                  // 9, column 8 row 2
    board.SetMode(MODE_PLAY);
    board.PlaceDigit(kPlacedBox, kPlacedCell, 6); // 7
    board.SetCandidate(kStruckBox, kStruckCell, 0, 0);
}

void ConfigurePdf(QPrinter& printer, const QString& strFile)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(strFile);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
}

// The first page of a PDF as an image at kDpi, or a null image (with a failed check) if the
// rasteriser does not deliver one.
QImage Rasterise(const QString& strPdf)
{
    const QString strPrefix = strPdf + QStringLiteral(".raster");
    QProcess process;
    process.start(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-r"), QString::number(kDpi), QStringLiteral("-png"),
                   QStringLiteral("-singlefile"), strPdf, strPrefix});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
    {
        qWarning() << "pdftoppm failed:" << process.readAllStandardError();
        return QImage();
    }
    return QImage(strPrefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

bool IsTint(QRgb rgb)
{
    return std::abs(qRed(rgb) - 204) <= 3 && qGreen(rgb) >= 252 && qBlue(rgb) >= 252;
}

bool IsDark(QRgb rgb)
{
    return qRed(rgb) < 80 && qGreen(rgb) < 80 && qBlue(rgb) < 80;
}

// Grey ink of candidates and givens: a neutral mid grey, neither black nor the tints.
bool IsGrey(QRgb rgb)
{
    const int r = qRed(rgb);
    return r >= 90 && r <= 170 && std::abs(qGreen(rgb) - r) <= 12 && std::abs(qBlue(rgb) - r) <= 12;
}

// The bounding rectangle of the tinted pixels: the board, whose corner boxes are tinted.
QRect TintBounds(const QImage& image)
{
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y)
    {
        const auto* pLine = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
        {
            if (IsTint(pLine[x]))
            {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

int Count(const QImage& image, const QRect& rect, const std::function<bool(QRgb)>& test)
{
    int n = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
    {
        for (int x = rect.left(); x <= rect.right(); ++x)
        {
            n += test(image.pixel(x, y)) ? 1 : 0;
        }
    }
    return n;
}

// The inside of a cell or of one of its candidate slots, keeping clear of the grid lines.
QRect CellInner(const QRect& board, int b, int c)
{
    int x = 0;
    int y = 0;
    CBoardWnd::BoxCellToColRow(b, c, &x, &y);
    const double dCell = board.width() / 9.0;
    const int nMargin = static_cast<int>(dCell * 0.12);
    return QRect(board.left() + static_cast<int>(x * dCell) + nMargin,
                 board.top() + static_cast<int>(y * dCell) + nMargin,
                 static_cast<int>(dCell) - 2 * nMargin, static_cast<int>(dCell) - 2 * nMargin);
}

QRect SlotInner(const QRect& board, int b, int c, int k)
{
    int x = 0;
    int y = 0;
    CBoardWnd::BoxCellToColRow(b, c, &x, &y);
    const double dSlot = board.width() / 27.0;
    const int nMargin = static_cast<int>(dSlot * 0.15);
    return QRect(board.left() + static_cast<int>((x * 3 + k % 3) * dSlot) + nMargin,
                 board.top() + static_cast<int>((y * 3 + k / 3) * dSlot) + nMargin,
                 static_cast<int>(dSlot) - 2 * nMargin, static_cast<int>(dSlot) - 2 * nMargin);
}

// Presses OK (or Cancel) of the print dialog as soon as it is shown.
void AnswerPrintDialog(bool bAccept)
{
    QTimer::singleShot(
        0,
        [bAccept]()
        {
            auto* pDialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (pDialog == nullptr)
            {
                AnswerPrintDialog(bAccept); // not up yet: look again on the next turn
                return;
            }
            if (bAccept)
            {
                pDialog->accept();
            }
            else
            {
                pDialog->reject();
            }
        });
}
} // namespace

class CPrintTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty(),
                 "pdftoppm (poppler-utils) is needed to read the printed pages");
    }

    // A board in play mode: placed square and centred below a header, with the tints, the
    // grey given, the black placed digit, the candidates and the hand strike where they belong.
    void printsThePlayBoard()
    {
        const CScratchDir dir;
        CBoardWnd board;
        SetUpPlayBoard(board);
        QPrinter printer(QPrinter::HighResolution);
        ConfigurePdf(printer, QString::fromStdString(dir.Path("play.pdf")));
        QString strError;
        QVERIFY2(PrintBoard(board, printer, &strError), qPrintable(strError));

        const QImage image = Rasterise(printer.outputFileName());
        QVERIFY(!image.isNull());
        const QRect rBoard = TintBounds(image);
        QVERIFY(rBoard.isValid());

        // Square, the full width of the printable area (180 mm), centred across the page.
        const int nPrintable = static_cast<int>(180 / 25.4 * kDpi);
        QVERIFY2(std::abs(rBoard.width() - rBoard.height()) <= 3,
                 qPrintable(QStringLiteral("%1 x %2").arg(rBoard.width()).arg(rBoard.height())));
        QVERIFY(rBoard.width() >= nPrintable - 8 && rBoard.width() <= nPrintable + 2);
        QVERIFY(std::abs(rBoard.left() - (image.width() - 1 - rBoard.right())) <= 3);

        // The header: ink above the board, none in the top margin.
        const int nTopMargin = static_cast<int>(15 / 25.4 * kDpi);
        QVERIFY(rBoard.top() > nTopMargin);
        QVERIFY(Count(image, QRect(0, nTopMargin, image.width(), rBoard.top() - nTopMargin - 2),
                      IsDark) > 20);
        QCOMPARE(Count(image, QRect(0, 0, image.width(), nTopMargin - 2), IsDark), 0);

        // Box tints: corner and centre boxes tinted, edge boxes white.
        const int nBox = rBoard.width() / 3;
        const QPoint tinted(rBoard.left() + nBox * 2 + 4, rBoard.top() + 4);
        const QPoint white(rBoard.left() + nBox + 4, rBoard.top() + 4);
        QVERIFY(IsTint(image.pixel(tinted)));
        QCOMPARE(image.pixel(white), qRgb(255, 255, 255));

        // The placed digit is black; the given is grey and has no black.
        const QRect placed = CellInner(rBoard, kPlacedBox, kPlacedCell);
        QVERIFY(Count(image, placed, IsDark) > 30);
        const QRect given = CellInner(rBoard, kGivenBox, kGivenCell);
        QVERIFY(Count(image, given, IsGrey) > 30);
        QCOMPARE(Count(image, given, IsDark), 0);

        // The empty cell shows its candidates in grey, but not the one struck by hand, nor the
        // 9 that the given in its column strikes.
        QCOMPARE(Count(image, SlotInner(rBoard, kStruckBox, kStruckCell, 8), IsGrey), 0);
        for (int k = 1; k < 8; ++k)
        {
            QVERIFY2(Count(image, SlotInner(rBoard, kStruckBox, kStruckCell, k), IsGrey) > 5,
                     qPrintable(QStringLiteral("candidate %1").arg(k + 1)));
        }
        QCOMPARE(Count(image, SlotInner(rBoard, kStruckBox, kStruckCell, 0), IsGrey), 0);
        // 5 is given in box 0: struck from its peers, e.g. the cell to its right.
        QCOMPARE(Count(image, SlotInner(rBoard, 0, 1, 4), IsGrey), 0);
        QVERIFY(Count(image, SlotInner(rBoard, 0, 1, 3), IsGrey) > 5);
    }

    // A paused board prints exactly as in play mode (no stars), and keeps its mode.
    void pausedBoardPrintsAsPlay()
    {
        const CScratchDir dir;
        CBoardWnd board;
        SetUpPlayBoard(board);

        QPrinter playPrinter(QPrinter::HighResolution);
        ConfigurePdf(playPrinter, QString::fromStdString(dir.Path("play.pdf")));
        QVERIFY(PrintBoard(board, playPrinter));

        board.SetMode(MODE_PAUSED);
        QPrinter pausedPrinter(QPrinter::HighResolution);
        ConfigurePdf(pausedPrinter, QString::fromStdString(dir.Path("paused.pdf")));
        QVERIFY(PrintBoard(board, pausedPrinter));
        QCOMPARE(board.GetMode(), MODE_PAUSED);

        const QImage play = Rasterise(playPrinter.outputFileName());
        const QImage paused = Rasterise(pausedPrinter.outputFileName());
        QVERIFY(!play.isNull() && !paused.isNull());
        const QRect rBoard = TintBounds(play);
        QCOMPARE(TintBounds(paused), rBoard);
        // Compare the board only: the header's date may change between the two prints.
        QVERIFY(play.copy(rBoard) == paused.copy(rBoard));
        // And the paused print shows candidates, which a board of stars would not.
        QVERIFY(Count(paused, SlotInner(rBoard, kStruckBox, kStruckCell, 4), IsGrey) > 5);
    }

    // What the board points out on the screen is not printed: the digit picked out, Check's and
    // a hint's marks, the dead ends.
    void marksAreNotPrinted()
    {
        const CScratchDir dir;
        CBoardWnd board;
        SetUpPlayBoard(board);
        for (int i = 0; i < 9; ++i)
        {
            board.SetCandidate(4, 4, i, 0); // the centre cell: a dead end
        }
        QPrinter plainPrinter(QPrinter::HighResolution);
        ConfigurePdf(plainPrinter, QString::fromStdString(dir.Path("plain.pdf")));
        QVERIFY(PrintBoard(board, plainPrinter));

        board.SetHighlightDigit(3);
        board.SetMarkDeadEnds(true);
        CBoardMarks marks;
        marks.Add(CBoardWnd::CellOf(kPlacedBox, kPlacedCell), CBoardMarks::kWrongDigit);
        marks.Add(0, CBoardMarks::kHintStep);
        marks.m_candidates[0] = 1u << 2;
        marks.m_nHintRung = 3;
        board.SetMarks(marks);
        QPrinter markedPrinter(QPrinter::HighResolution);
        ConfigurePdf(markedPrinter, QString::fromStdString(dir.Path("marked.pdf")));
        QVERIFY(PrintBoard(board, markedPrinter));
        QCOMPARE(board.GetMarks(), marks); // printing leaves them on the screen

        const QImage plain = Rasterise(plainPrinter.outputFileName());
        const QImage marked = Rasterise(markedPrinter.outputFileName());
        QVERIFY(!plain.isNull() && !marked.isNull());
        const QRect rBoard = TintBounds(plain);
        QCOMPARE(TintBounds(marked), rBoard);
        QVERIFY(plain.copy(rBoard) == marked.copy(rBoard));
    }

    // The player's colours print: a coloured cell's background and a coloured candidate's slot
    // in their tints, on paper as on the screen.
    void coloursArePrinted()
    {
        const CScratchDir dir;
        CBoardWnd board;
        SetUpPlayBoard(board);
        // Box 6, cell 4 is empty in the sample; a candidate of it that is shown.
        QCOMPARE(board.GetDigit(6, 4), 0);
        int k = 0;
        while (!board.GetCandidate(6, 4, k))
        {
            ++k;
        }
        QVERIFY(board.ColourCell(0, 4, COLOUR_GREEN).IsChanged());
        QVERIFY(board.ColourCandidate(6, 4, k, COLOUR_ORANGE).IsChanged());
        QPrinter printer(QPrinter::HighResolution);
        ConfigurePdf(printer, QString::fromStdString(dir.Path("coloured.pdf")));
        QVERIFY(PrintBoard(board, printer));
        const QImage image = Rasterise(printer.outputFileName());
        QVERIFY(!image.isNull());
        const QRect rBoard = TintBounds(image);
        const CBoardStyle& style = CBoardStyle::Standard();
        auto near = [](QRgb rgb, COLORREF cr)
        {
            return std::abs(qRed(rgb) - GetRValue(cr)) <= 6 &&
                   std::abs(qGreen(rgb) - GetGValue(cr)) <= 6 &&
                   std::abs(qBlue(rgb) - GetBValue(cr)) <= 6;
        };
        const QRect rCell = CellInner(rBoard, 0, 4);
        QVERIFY(Count(image, rCell, [&](QRgb rgb) { return near(rgb, style.crGreen); }) >
                rCell.width() * rCell.height() / 2);
        const QRect rSlot = SlotInner(rBoard, 6, 4, k);
        QVERIFY(Count(image, rSlot, [&](QRgb rgb) { return near(rgb, style.crOrange); }) >
                rSlot.width() * rSlot.height() / 4);
    }

    // A complete board prints all 81 digits; its state is not touched by printing.
    void completeBoardPrintsItsDigits()
    {
        const CScratchDir dir;
        CBoardWnd board;
        board.SetMode(MODE_PLAY);
        solved_grid::PlaceAll(board);
        QVERIFY(board.IsComplete());
        board.SetMode(MODE_COMPLETE);
        CBoardWnd before;
        before.CopyFrom(board);

        QPrinter printer(QPrinter::HighResolution);
        ConfigurePdf(printer, QString::fromStdString(dir.Path("complete.pdf")));
        QVERIFY(PrintBoard(board, printer));
        QVERIFY(board.SameStateAs(before));

        const QImage image = Rasterise(printer.outputFileName());
        QVERIFY(!image.isNull());
        const QRect rBoard = TintBounds(image);
        for (int b = 0; b < 9; ++b)
        {
            for (int c = 0; c < 9; ++c)
            {
                QVERIFY2(Count(image, CellInner(rBoard, b, c), IsDark) > 30,
                         qPrintable(QStringLiteral("box %1 cell %2").arg(b).arg(c)));
            }
        }
    }

    // A board in the high-contrast look prints in it: heavy dark lines between the boxes and
    // round the board (about 1 mm on the page, as wide on paper as on the screen next to its
    // cells), the given in black, the placed digit in blue, dark candidates. The standard look
    // prints no line between boxes.
    void highContrastPrintsItsLook()
    {
        const CScratchDir dir;
        QImage images[2];
        for (bool bHighContrast : {false, true})
        {
            CBoardWnd board;
            SetUpPlayBoard(board);
            board.SetHighContrast(bHighContrast);
            QPrinter printer(QPrinter::HighResolution);
            ConfigurePdf(printer, QString::fromStdString(
                                      dir.Path(bHighContrast ? "high.pdf" : "plain.pdf")));
            QVERIFY(PrintBoard(board, printer));
            QCOMPARE(board.IsHighContrast(), bHighContrast);
            images[bHighContrast ? 1 : 0] = Rasterise(printer.outputFileName());
            QVERIFY(!images[bHighContrast ? 1 : 0].isNull());
        }
        // The tinted area is the board less its rim in the high-contrast look.
        const QRect rPlain = TintBounds(images[0]);
        const QRect rTint = TintBounds(images[1]);
        QVERIFY(rPlain.isValid() && rTint.isValid());
        const int nRim = rTint.left() - rPlain.left();
        QVERIFY2(nRim >= 2, qPrintable(QString::number(nRim)));
        QVERIFY(std::abs((rPlain.right() - rTint.right()) - nRim) <= 1);
        const QRect& rBoard = rPlain;

        // Dark pixels across the first edge between boxes, on a row clear of any text.
        const int y = rBoard.top() + nRim + 3;
        const int xEdge = rBoard.left() + rBoard.width() / 3;
        auto darkRun = [y, xEdge](const QImage& image)
        {
            int n = 0;
            for (int x = xEdge - 8; x <= xEdge + 8; ++x)
            {
                n += IsDark(image.pixel(x, y)) ? 1 : 0;
            }
            return n;
        };
        QCOMPARE(darkRun(images[0]), 0);
        const int nLine = darkRun(images[1]);
        QVERIFY2(nLine >= 3 && nLine <= 6, qPrintable(QString::number(nLine))); // ~4 at 100 dpi
        // The rim: dark from the board's edge inwards.
        QVERIFY(IsDark(images[1].pixel(rBoard.left() + 1, rBoard.center().y())));
        QVERIFY(IsDark(images[1].pixel(rBoard.right() - 1, rBoard.center().y())));

        auto isBlue = [](QRgb rgb) { return qBlue(rgb) - qRed(rgb) > 60 && qRed(rgb) < 80; };
        const QRect given = CellInner(rBoard, kGivenBox, kGivenCell);
        const QRect placed = CellInner(rBoard, kPlacedBox, kPlacedCell);
        QVERIFY(Count(images[1], given, IsDark) > 30);
        QCOMPARE(Count(images[1], given, isBlue), 0);
        QVERIFY(Count(images[1], placed, isBlue) > 30);
        QCOMPARE(Count(images[0], placed, isBlue), 0);
        // Candidates print dark, no longer grey.
        const QRect slot = SlotInner(rBoard, kStruckBox, kStruckCell, 4);
        QVERIFY(Count(images[1], slot, IsDark) > 3);
        QCOMPARE(Count(images[0], slot, IsDark), 0);
    }

    // A board shown dark prints in the light look, the same pixels as the light board, in
    // either contrast; the board on the screen stays dark.
    void darkBoardPrintsLight()
    {
        const CScratchDir dir;
        for (bool bHighContrast : {false, true})
        {
            QImage images[2];
            for (bool bDark : {false, true})
            {
                CBoardWnd board;
                SetUpPlayBoard(board);
                board.SetHighContrast(bHighContrast);
                board.SetDark(bDark);
                QPrinter printer(QPrinter::HighResolution);
                ConfigurePdf(printer,
                             QString::fromStdString(dir.Path(bDark ? "dark.pdf" : "light.pdf")));
                QVERIFY(PrintBoard(board, printer));
                QCOMPARE(board.IsDark(), bDark);
                images[bDark ? 1 : 0] = Rasterise(printer.outputFileName());
                QVERIFY(!images[bDark ? 1 : 0].isNull());
            }
            const QRect rBoard = TintBounds(images[0]);
            QVERIFY(rBoard.isValid());
            QCOMPARE(TintBounds(images[1]), rBoard);
            // The board only: the header's time may change between the two prints.
            QVERIFY(images[0].copy(rBoard) == images[1].copy(rBoard));
        }
    }

    // Output into a "folder" that is a file: printing cannot start, the reason names the file,
    // and nothing is left behind.
    void unwritableOutputReportsFailure()
    {
        const CScratchDir dir;
        const QString strBlocker = QString::fromStdString(dir.Path("not-a-folder"));
        {
            QFile blocker(strBlocker);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        const QString strOutput = strBlocker + QStringLiteral("/board.pdf");

        CBoardWnd board;
        SetUpPlayBoard(board);
        QPrinter printer(QPrinter::HighResolution);
        ConfigurePdf(printer, strOutput);
        QString strError;
        QVERIFY(!PrintBoard(board, printer, &strError));
        QVERIFY2(strError.contains(strOutput), qPrintable(strError));
        QVERIFY(!QFileInfo::exists(strOutput));
        QCOMPARE(QFileInfo(strBlocker).size(), 0);

        const QString strMessage = PrintFailureMessage(strError);
        QVERIFY(strMessage.startsWith(QStringLiteral("Cellwick could not print the board: ")));
        QVERIFY(strMessage.endsWith(strError));
    }

    // The print command: OK prints to the chosen file, Cancel prints nothing; neither reports
    // an error.
    void printCommandFollowsTheDialog()
    {
        const CScratchDir dir;
        CBoardWnd board;
        SetUpPlayBoard(board);
        QWidget owner;
        QStringList errors;
        const PrintErrorReporter report = [&errors](const QString& s) { errors << s; };

        QPrinter cancelled(QPrinter::HighResolution);
        ConfigurePdf(cancelled, QString::fromStdString(dir.Path("cancelled.pdf")));
        AnswerPrintDialog(false);
        QVERIFY(!RunPrintCommand(&owner, board, cancelled, report));
        QVERIFY(!QFileInfo::exists(cancelled.outputFileName()));

        QPrinter accepted(QPrinter::HighResolution);
        const QString strFile = QString::fromStdString(dir.Path("accepted.pdf"));
        ConfigurePdf(accepted, strFile);
        AnswerPrintDialog(true);
        QVERIFY(RunPrintCommand(&owner, board, accepted, report));
        QVERIFY(errors.isEmpty());
        QCOMPARE(accepted.outputFileName(), strFile);
        const QImage image = Rasterise(strFile);
        QVERIFY(!image.isNull());
        QVERIFY(TintBounds(image).isValid());
    }
};

QTEST_MAIN(CPrintTest)
#include "PrintTest.moc"
