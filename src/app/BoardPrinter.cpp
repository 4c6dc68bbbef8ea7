// Printing the board through the same painting code as the screen, onto a QPrinter page.
#include "app/BoardPrinter.h"

#include "model/BoardWnd.h"
#include "model/Modes.h"
#include "platform/qt/QtDC.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRect>

#include <algorithm>

namespace
{
// Point size of the header line.
constexpr int HEADER_POINTS = 9;

// Why a painter could not begin on printer, as precisely as the printer lets us tell.
QString BeginFailureReason(const QPrinter& printer)
{
    if (printer.outputFormat() == QPrinter::PdfFormat)
    {
        const QString strFile = printer.outputFileName();
        if (strFile.isEmpty())
        {
            return QCoreApplication::translate("BoardPrinter", "no output file was chosen.");
        }
        // Ask the file system for the reason without truncating a file that is already there,
        // and leave no empty file behind.
        const bool bExisted = QFileInfo::exists(strFile);
        QFile file(strFile);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        {
            return QCoreApplication::translate("BoardPrinter",
                                               "the file \"%1\" cannot be written (%2).")
                .arg(strFile, file.errorString());
        }
        file.close();
        if (!bExisted)
        {
            file.remove();
        }
        return QCoreApplication::translate("BoardPrinter",
                                           "the file \"%1\" could not be opened for printing.")
            .arg(strFile);
    }
    if (printer.printerName().isEmpty())
    {
        return QCoreApplication::translate("BoardPrinter", "no printer is available.");
    }
    return QCoreApplication::translate("BoardPrinter",
                                       "the printer \"%1\" could not start a print job.")
        .arg(printer.printerName());
}
} // namespace

QString PrintFailureMessage(const QString& strReason)
{
    return QCoreApplication::translate("BoardPrinter", "Cellwick could not print the board: %1")
        .arg(strReason);
}

bool PrintBoard(const CBoardWnd& board, QPrinter& printer, QString* pError)
{
    // Print a windowless copy in play mode: digits and candidates show whatever the board's
    // mode, pause stars never, and the live board is left exactly as it was. The copy takes
    // the board's high-contrast choice, which no snapshot carries, but always the light shade:
    // paper is white, and a dark board would print as a slab of ink.
    CBoardWnd copy;
    copy.CopyFrom(board);
    copy.SetMode(MODE_PLAY);
    copy.SetHighContrast(board.IsHighContrast());
    copy.SetDark(false);

    printer.setFromTo(1, 1);
    if (printer.docName().isEmpty())
    {
        printer.setDocName(QCoreApplication::translate("BoardPrinter", "Cellwick board"));
    }

    QPainter painter;
    if (!painter.begin(&printer))
    {
        if (pError != nullptr)
        {
            *pError = BeginFailureReason(printer);
        }
        return false;
    }

    // The painter's origin is the top left of the printable area, in device pixels.
    const int nDpiY = printer.logicalDpiY();
    const int nWidth = printer.width();
    const int nHeight = printer.height();

    QFont headerFont(QStringLiteral("Arial"));
    headerFont.setStyleHint(QFont::SansSerif);
    headerFont.setPixelSize(std::max(1, HEADER_POINTS * nDpiY / 72));
    const QFontMetrics metrics(headerFont, &printer);
    const int nHeaderHeight = metrics.height() + nDpiY / 6; // the line and a gap of 1/6 inch

    const int nSide = std::max(0, std::min(nWidth, nHeight - nHeaderHeight)) / 27 * 27;
    const int nLeft = (nWidth - nSide) / 2;
    const int nTop = nHeaderHeight;

    painter.setFont(headerFont);
    painter.setPen(Qt::black);
    const QRect headerRect(nLeft, 0, nSide, metrics.height());
    painter.drawText(headerRect, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Cellwick"));
    painter.drawText(headerRect, Qt::AlignRight | Qt::AlignVCenter,
                     QLocale().toString(QDate::currentDate(), QLocale::LongFormat));

    {
        CQtDC dc(painter, nDpiY);
        copy.DrawBoard(&dc, nLeft, nTop, nSide, nSide);
    }

    if (!painter.end())
    {
        if (pError != nullptr)
        {
            *pError =
                QCoreApplication::translate("BoardPrinter", "the page could not be finished.");
        }
        return false;
    }
    return true;
}

bool RunPrintCommand(QWidget* pOwner, const CBoardWnd& board, QPrinter& printer,
                     const PrintErrorReporter& reportError)
{
    QPrintDialog dialog(&printer, pOwner);
    dialog.setWindowTitle(QCoreApplication::translate("BoardPrinter", "Print"));
    // The board is one page: page ranges, current page and selection make no sense here.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setMinMax(1, 1);
    if (dialog.exec() != QDialog::Accepted)
    {
        return false;
    }

    QString strReason;
    if (!PrintBoard(board, printer, &strReason))
    {
        if (reportError)
        {
            reportError(PrintFailureMessage(strReason));
        }
        return false;
    }
    return true;
}
