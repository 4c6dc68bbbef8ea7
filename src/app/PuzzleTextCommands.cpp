// The main window's puzzle text commands: Copy puzzle puts the givens on the clipboard as one
// line, Paste puzzle makes a new setup board from a puzzle on the clipboard.
#include "app/MainDlg.h"
#include "storage/PuzzleText.h"

#include <QClipboard>
#include <QGuiApplication>

void CMainDlg::OnBoardCopy()
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(FormatPuzzleText(m_board)));
}

void CMainDlg::OnBoardPaste()
{
    // Read and checked before the save prompt: a clipboard that holds no usable puzzle never
    // costs the player a question, and the board stays as it was.
    const CPuzzleText puzzle = ParsePuzzleText(QGuiApplication::clipboard()->text().toStdString());
    if (puzzle.m_nResult != PUZZLE_TEXT_OK)
    {
        const QString strReason = QString::fromStdString(puzzle.m_strReason);
        const QString strText = puzzle.m_nResult == PUZZLE_TEXT_BREAKS_RULES
                                    ? tr("The puzzle breaks the rules: %1").arg(strReason)
                                    : tr("The clipboard holds no puzzle: %1").arg(strReason);
        Prompt().MessageBox(strText.toStdString(), tr("Paste puzzle").toStdString(),
                            MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (!QuerySaveBoard())
    {
        return;
    }
    // A new board in setup mode, unsaved, with no file and no history; the player presses Play.
    GiveUpGame(m_board.GetTime());
    m_board.NewFromGivens(puzzle.m_digits);
    ShowReplacedBoard();
}
