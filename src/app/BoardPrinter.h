// Printing the board: one page with the board as play mode shows it, under a small header.
#pragma once

#include <QString>

#include <functional>

class CBoardWnd;
class QPrinter;
class QWidget;

// Receives the complete text of a failure message, ready to show in a message box.
using PrintErrorReporter = std::function<void(const QString& strMessage)>;

// Prints board onto one page of printer, which must already be set up (printer, file, page).
// The board is drawn as play mode shows it, in the board's look (standard or high contrast): a
// paused board prints its digits and candidates, a complete one its digits; highlights are left
// out, and board itself is not changed. The board is square, a multiple of 27 device pixels each
// way, as large as fits the printable area below a header with the program's name and the
// date, and centred horizontally.
// Returns false, with the reason in *pError when pError is given, when printing cannot start.
bool PrintBoard(const CBoardWnd& board, QPrinter& printer, QString* pError = nullptr);

// The message shown when printing cannot start: "Cellwick could not print the board: <reason>".
QString PrintFailureMessage(const QString& strReason);

// The Print command: shows the print dialog owned by pOwner (printing to a PDF file is always
// offered), prints on OK and, when printing cannot start, hands PrintFailureMessage(reason) to
// reportError. Returns true when the board was printed; false when the dialog was cancelled
// or printing failed. It uses and keeps printer's settings, so that a caller can remember them
// between prints.
bool RunPrintCommand(QWidget* pOwner, const CBoardWnd& board, QPrinter& printer,
                     const PrintErrorReporter& reportError);
