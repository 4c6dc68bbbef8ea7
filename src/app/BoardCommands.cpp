// The main window's board commands: New, Restart play, Open, Save, Save As, Print, Undo, Redo
// and Exit, with the save question and the title that names the board's file.
#include "app/MainDlg.h"

#include "app/BoardPrinter.h"
#include "app/RecoveryKeeper.h"
#include "app/StartFolder.h"
#include "platform/WholeFile.h"
#include "platform/qt/FilePath.h"
#include "platform/qt/WaitCursor.h"
#include "storage/PositionText.h"
#include "storage/PuzzleCollection.h"

#include <QFileInfo>

namespace
{
// The name of the file at strPath as the title shows it.
QString ShownFileName(const std::string& strPath)
{
    return QFileInfo(PathToQString(strPath)).fileName();
}

// "Cellwick" for a board without a file; else the file's name, with the placeholder where Qt
// puts the mark of unsaved changes, and the program's name.
QString WindowTitle(const std::string& strFileName)
{
    if (strFileName.empty())
    {
        return QStringLiteral("Cellwick");
    }
    QString strName = ShownFileName(strFileName);
    // A "[*]" of the name itself is doubled, which Qt shows as it stands.
    strName.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    return strName + QStringLiteral("[*] - Cellwick");
}
} // namespace

void CMainDlg::UpdateTitle()
{
    const std::string strFileName = m_board.GetFileName();
    setWindowFilePath(PathToQString(strFileName));
    setWindowTitle(WindowTitle(strFileName));
    // After the title, so that the placeholder is there for the mark; a board without a file
    // shows no mark, its title having no place for one.
    setWindowModified(!strFileName.empty() && m_board.IsModified());
    // A reader reads the window by its accessible name as the window becomes active: the
    // board's name without the extension and the title's dash, which it would spell out
    // ("dot SUD dash Cellwick"). Without a file, the title.
    //: %1 is the board's name, its file's name without the extension.
    setAccessibleName(
        strFileName.empty()
            ? QString()
            : tr("%1, Cellwick").arg(QFileInfo(PathToQString(strFileName)).completeBaseName()));
}

bool CMainDlg::QuerySaveBoard()
{
    if (!m_board.IsModified())
    {
        return true;
    }
    const int nAnswer =
        Prompt().MessageBox(tr("Shall I save this board first").toStdString(),
                            tr("Save").toStdString(), MB_YESNOCANCEL | MB_ICONQUESTION);
    if (nAnswer == IDYES)
    {
        OnBoardSave();
        // A save that was cancelled or failed leaves the board modified: keep it then.
        return !m_board.IsModified();
    }
    if (nAnswer == IDNO)
    {
        DiscardRecoveryCopy();
        return true;
    }
    return false;
}

void CMainDlg::OnBoardNew()
{
    if (!QuerySaveBoard())
    {
        return;
    }
    GiveUpGame(m_board.GetTime());
    m_board.Reset();
    ShowReplacedBoard();
}

void CMainDlg::OnBoardRestart()
{
    if (!QuerySaveBoard())
    {
        return;
    }
    // The same puzzle again, with the clock at 0:00: still the game in play, which goes on with
    // the time and the help before (CGameTracker::Restart); after a game that ended, a new one.
    const bool bGoesOn = m_game.IsInGame();
    m_game.Restart(m_board.GetTime());
    m_board.RestartPlay();
    DiscardRecoveryCopy();
    if (m_game.GetState() == CGameTracker::EState::None)
    {
        BeginGameIfInPlay();
    }
    else if (!bGoesOn)
    {
        // The new game's level, when the one before had none yet.
        GradeGames();
    }
    SetPlayMode(m_board.GetMode());
    update();
}

void CMainDlg::OnBoardOpen()
{
    if (!QuerySaveBoard())
    {
        return;
    }
    std::string strPath;
    if (!Prompt().GetOpenFileName(DialogStartFolder(m_board.GetFileName()), &strPath))
    {
        return;
    }
    LoadBoard(strPath);
}

void CMainDlg::OpenBoardFile(const std::string& strPath)
{
    if (!QuerySaveBoard())
    {
        return;
    }
    LoadBoard(strPath);
}

void CMainDlg::LoadBoard(const std::string& strPath)
{
    auto refuse = [&](const std::string& strError)
    {
        const std::string strText = tr("Cellwick could not open the file\n%1\n\n%2")
                                        .arg(PathToQString(strPath), PathToQString(strError))
                                        .toStdString();
        Prompt().MessageBox(strText, tr("Open").toStdString(), MB_OK | MB_ICONEXCLAMATION);
    };
    // A file of the formats other programs write (a puzzle, a position, a collection) is read
    // as the clipboard is; a board file as a board.
    CPuzzleSource source;
    std::string strError;
    const EPuzzleFile eFile = ReadPuzzleFile(strPath, &source, &strError);
    if (eFile == EPuzzleFile::Failed)
    {
        refuse(strError);
        return;
    }
    if (eFile == EPuzzleFile::Puzzles)
    {
        RememberDialogFolder(strPath);
        if (source.m_eKind == CPuzzleSource::EKind::Collection)
        {
            OpenCollection(std::move(source.m_collection), ShownFileName(strPath));
        }
        else
        {
            ShowPuzzleFromText(source.m_puzzle, false);
        }
        return;
    }
    const std::uint32_t nOldTime = m_board.GetTime();
    m_board.ResetTime();
    if (!m_board.LoadFromFile(strPath, &strError, true))
    {
        m_board.SetTime(nOldTime);
        refuse(strError);
        return;
    }
    // The history belongs to the board that was replaced; undoing into it would put that
    // board under the opened file's name.
    m_board.ClearUndo();
    GiveUpGame(nOldTime);
    RememberDialogFolder(strPath);
    ShowReplacedBoard();
}

void CMainDlg::ShowReplacedBoard()
{
    DiscardRecoveryCopy();
    BeginGameIfInPlay();
    // SetPlayMode repaints the board and brings the toolbar and the status line into line.
    SetPlayMode(m_board.GetMode());
    update();
    UpdateSteps();
}

bool CMainDlg::SaveBoardTo(const std::string& strPath)
{
    std::string strError;
    bool bSaved = false;
    {
        CWaitCursor wait;
        bSaved = m_board.SaveToFile(strPath, &strError);
    }
    if (!bSaved)
    {
        const std::string strText =
            tr("Cellwick could not save the board to the file\n%1\n\n%2\n\nThe board has not "
               "been saved.")
                .arg(PathToQString(strPath), PathToQString(strError))
                .toStdString();
        Prompt().MessageBox(strText, tr("Save").toStdString(), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    RememberDialogFolder(strPath);
    DiscardRecoveryCopy();
    UpdateTitle();
    // The eye sees the title lose its mark of changes; the ear hears the board's name, without
    // the extension a reader would spell out ("dot SUD").
    //: %1 is the board's name, its file's name without the extension.
    m_pAccessibility->Announce(
        tr("Saved %1").arg(QFileInfo(PathToQString(strPath)).completeBaseName()).toStdString());
    return true;
}

void CMainDlg::ExportGivens(const std::string& strPath)
{
    std::string strError;
    bool bSaved = false;
    {
        CWaitCursor wait;
        bSaved = ReplaceFileContents(strPath, FormatSdk(m_board), &strError);
    }
    if (!bSaved)
    {
        const std::string strText = tr("Cellwick could not save the puzzle to the file\n%1\n\n%2")
                                        .arg(PathToQString(strPath), PathToQString(strError))
                                        .toStdString();
        Prompt().MessageBox(strText, tr("Save").toStdString(), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    RememberDialogFolder(strPath);
    // The file holds the puzzle, not the board: where the board holds more, say what stays
    // unsaved.
    if (m_board.GetMode() != MODE_SETUP)
    {
        const std::string strText =
            tr("%1 holds the puzzle's givens, for other programs. Your digits, candidates and "
               "clock are kept only in a .SUD file: save the board as one to keep them.")
                .arg(ShownFileName(strPath))
                .toStdString();
        Prompt().MessageBox(strText, tr("Save").toStdString(), MB_OK | MB_ICONINFORMATION);
    }
}

void CMainDlg::OnBoardSaveAs()
{
    std::string strPath;
    if (!Prompt().GetSaveFileName(DialogStartFolder(m_board.GetFileName()), &strPath))
    {
        return;
    }
    // The .sdk type writes the givens for other programs; the board stays as it is, its file
    // and its unsaved changes included.
    const QString strName = PathToQString(strPath);
    if (strName.endsWith(QStringLiteral(".sdk"), Qt::CaseInsensitive))
    {
        ExportGivens(strPath);
        return;
    }
    SaveBoardTo(strPath);
}

void CMainDlg::OnBoardSave()
{
    const std::string strName = m_board.GetFileName();
    if (strName.empty())
    {
        OnBoardSaveAs();
        return;
    }
    // Another program, or Cellwick in another window, may have written the file since it was
    // opened or saved here; replacing it unasked would lose that work without a word.
    if (m_board.HasFileChangedOnDisk())
    {
        const std::string strText = tr("%1 has been changed by another program since you opened "
                                       "it. Replace it with this board?")
                                        .arg(ShownFileName(strName))
                                        .toStdString();
        if (Prompt().MessageBox(strText, tr("Save").toStdString(), MB_YESNO | MB_ICONQUESTION) !=
            IDYES)
        {
            return;
        }
    }
    SaveBoardTo(strName);
}

void CMainDlg::OnBoardPrint()
{
    if (m_pPrinter == nullptr)
    {
        m_pPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    }
    RunPrintCommand(this, m_board, *m_pPrinter,
                    [this](const QString& strMessage)
                    {
                        Prompt().MessageBox(strMessage.toStdString(), tr("Print").toStdString(),
                                            MB_OK | MB_ICONEXCLAMATION);
                    });
}

void CMainDlg::OnBoardUndo()
{
    if (m_board.GetUndoCount() == 0)
    {
        return;
    }
    m_board.PopUndo();
    m_game.Undo();
    SetPlayMode(m_board.GetMode());
}

void CMainDlg::OnBoardRedo()
{
    if (m_board.GetRedoCount() == 0)
    {
        return;
    }
    // The step comes back with the mode it left the board in, a completion included.
    m_board.PopRedo();
    SetPlayMode(m_board.GetMode());
}

void CMainDlg::OnBoardExit()
{
    // Before the question: a puzzle or a hint arriving while it is open would change the board
    // it asks about.
    CancelEngineWork();
    // The question may stand until the session ends or the program is killed; the board's
    // changes are on disk meanwhile.
    if (m_pRecovery)
    {
        m_pRecovery->WriteNow(false);
    }
    if (!QuerySaveBoard())
    {
        return;
    }
    // A clean exit: nothing is left to offer at the next start.
    DiscardRecoveryCopy();
    EndDialog(0);
}

void CMainDlg::OnClose()
{
    OnBoardExit();
}
