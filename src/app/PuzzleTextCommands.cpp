// The main window's puzzle text commands: Copy puzzle puts the givens on the clipboard as one
// line, Copy position the board as a pencil-mark grid; Paste puzzle makes a new board from a
// puzzle or a position on the clipboard, or offers the list of a collection.
#include "app/MainDlg.h"
#include "storage/PositionText.h"
#include "storage/PuzzleCollection.h"

#include <QClipboard>
#include <QGuiApplication>

void CMainDlg::OnBoardCopy()
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(FormatPuzzleText(m_board)));
}

void CMainDlg::OnBoardCopyPosition()
{
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(FormatPencilMarks(PositionOf(m_board))));
}

void CMainDlg::OnBoardPaste()
{
    // Read and checked before the save prompt: a clipboard that holds no usable puzzle never
    // costs the player a question, and the board stays as it was.
    CPuzzleSource source = ReadPuzzles(QGuiApplication::clipboard()->text().toStdString());
    if (source.m_eKind == CPuzzleSource::EKind::Refused)
    {
        const QString strReason = QString::fromStdString(source.m_puzzle.m_strReason);
        const QString strText = source.m_puzzle.m_nResult == PUZZLE_TEXT_BREAKS_RULES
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
    if (source.m_eKind == CPuzzleSource::EKind::Collection)
    {
        //: The title of the list of the puzzles pasted.
        OpenCollection(std::move(source.m_collection), tr("the clipboard"));
        return;
    }
    // Unsaved: the puzzle exists nowhere else yet.
    ShowPuzzleFromText(source.m_puzzle, true);
}
