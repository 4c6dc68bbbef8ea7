// The main window's collections of puzzles: the list a file or a text of many puzzles offers,
// the puzzle chosen from it, and Next puzzle in the collection.
#include "app/MainDlg.h"

#include "app/CollectionDlg.h"
#include "storage/RecordsWriter.h"

void CMainDlg::ShowPuzzleFromText(const CPositionText& puzzle, bool bModified)
{
    // A new board, with no file and no history: a puzzle in setup, where the player presses
    // Play, or a position in play with exactly its candidates. The game it replaces is given up.
    GiveUpGame(m_board.GetTime());
    m_board.NewFromPosition(puzzle.m_position, bModified);
    ShowReplacedBoard();
}

void CMainDlg::OpenCollection(CPuzzleCollection collection, const QString& strTitle)
{
    m_pCollection = std::make_shared<const CPuzzleCollection>(std::move(collection));
    m_strCollectionTitle = m_pCollection->GetName().empty()
                               ? strTitle
                               : QString::fromStdString(m_pCollection->GetName());
    m_nCollectionPuzzle = -1;
    ChooseFromCollection(0);
}

void CMainDlg::ChooseFromCollection(int nSelected)
{
    // The records' games are read on the writer's thread, after the games queued before; the
    // list shows them when they come.
    std::shared_ptr<CPuzzleRecords> pRecords;
    if (m_pRecords)
    {
        pRecords = std::make_shared<CPuzzleRecords>();
        m_pRecords->LoadAll([pRecords](const CRecordsWriter::CGames& games)
                            { pRecords->Fill(games); });
    }
    int nChosen = -1;
    if (m_chooser)
    {
        nChosen = m_chooser(m_pCollection, m_strCollectionTitle, nSelected, pRecords);
    }
    else
    {
        CCollectionDlg dialog(m_pCollection, m_strCollectionTitle, nSelected, pRecords, this);
        if (dialog.exec() == QDialog::Accepted)
        {
            nChosen = dialog.GetChosen();
        }
    }
    if (nChosen >= 0)
    {
        PlayCollectionPuzzle(nChosen);
    }
    UpdateCommandStates();
}

bool CMainDlg::PlayCollectionPuzzle(int n)
{
    // The one after it comes next, whether this one can be played or not.
    m_nCollectionPuzzle = n;
    const CPositionText puzzle = m_pCollection->GetPuzzle(n);
    if (puzzle.m_nResult != PUZZLE_TEXT_OK)
    {
        const QString strReason = QString::fromStdString(puzzle.m_strReason);
        const QString strText =
            puzzle.m_nResult == PUZZLE_TEXT_BREAKS_RULES
                //: %1 is the puzzle's number in the collection, %2 the reason.
                ? tr("Puzzle %1 of the collection breaks the rules: %2").arg(n + 1).arg(strReason)
                : tr("Puzzle %1 of the collection is no puzzle: %2").arg(n + 1).arg(strReason);
        Prompt().MessageBox(strText.toStdString(), tr("Open").toStdString(),
                            MB_OK | MB_ICONEXCLAMATION);
        UpdateCommandStates();
        return false;
    }
    // Chosen from a list, the puzzle is played at once, as a new puzzle is; it is in its file,
    // so nothing is unsaved yet.
    GiveUpGame(m_board.GetTime());
    m_board.NewFromPosition(puzzle.m_position, false);
    if (m_board.GetMode() == MODE_SETUP)
    {
        m_board.RestartPlay();
    }
    ShowReplacedBoard();
    return true;
}

bool CMainDlg::CanPlayNextPuzzle() const
{
    return m_pCollection && m_nCollectionPuzzle + 1 < m_pCollection->GetCount();
}

void CMainDlg::OnBoardNextPuzzle()
{
    if (!CanPlayNextPuzzle() || !QuerySaveBoard())
    {
        return;
    }
    PlayCollectionPuzzle(m_nCollectionPuzzle + 1);
}
