// The main window's recovery copy: kept while the board has unsaved changes, written at once when
// the program is asked to end, and offered back at the next start after a run that did not close
// properly.
#include "app/MainDlg.h"

#include "app/RecoveryKeeper.h"
#include "app/RecoveryStore.h"
#include "platform/Text.h"
#include "platform/qt/FilePath.h"

#include <QDir>
#include <QFileInfo>

namespace
{
QString Display(const std::string& strPath)
{
    return QDir::toNativeSeparators(PathToQString(strPath));
}

// The question, naming the board (or none) and its clock, in words a screen reader says as
// they stand: the board's name rather than its file's path, the time without a colon.
std::string RestoreQuestion(const CBoardWnd& left)
{
    const QString strClock = QString::fromStdString(DurationSaid(left.GetTime()));
    QString strBoard;
    if (left.GetFileName().empty())
    {
        strBoard = CMainDlg::tr("It is an unsaved board, with %1 on the clock.").arg(strClock);
    }
    else
    {
        //: %1 is the board's name, its file's name without the extension; %2 the time on the
        //: clock ("8 minutes 15 seconds").
        strBoard =
            CMainDlg::tr("It is %1, with %2 on the clock.")
                .arg(QFileInfo(PathToQString(left.GetFileName())).completeBaseName(), strClock);
    }
    return (CMainDlg::tr(
                "Cellwick did not close properly. Restore the board you were working on?") +
            QStringLiteral("\n\n") + strBoard)
        .toStdString();
}

// The refusal, as Open refuses a file, and where the copy went.
std::string RefusedText(const std::string& strPath, const std::string& strError,
                        const std::string& strAside)
{
    const QString strWhere =
        strAside != strPath
            ? CMainDlg::tr("The copy has been put aside as\n%1").arg(Display(strAside))
            : CMainDlg::tr("The copy could not be put aside and stays where it is.");
    return CMainDlg::tr("Cellwick did not close properly, and could not open the copy it kept "
                        "of the board you were working on:\n%1\n\n%2\n\n%3")
        .arg(Display(strPath), QString::fromStdString(strError), strWhere)
        .toStdString();
}
} // namespace

void CMainDlg::KeepRecoveryCopies(CRecoveryStore& store)
{
    m_pRecovery = std::make_unique<CRecoveryKeeper>(store, m_board);
}

void CMainDlg::DiscardRecoveryCopy()
{
    if (m_pRecovery)
    {
        m_pRecovery->Discard();
    }
}

void CMainDlg::WriteRecoveryCopyNow()
{
    if (m_pRecovery)
    {
        m_pRecovery->WriteNow(true);
    }
}

void CMainDlg::EndKeepingRecoveryCopy()
{
    if (m_pRecovery)
    {
        m_pRecovery->WriteNow(true);
        m_pRecovery->Freeze();
    }
    // After the board, which matters more should the end come sooner.
    KeepWindowPlace();
}

void CMainDlg::OfferRecoveredBoard()
{
    if (!m_pRecovery)
    {
        return;
    }
    CRecoveryStore& store = m_pRecovery->GetStore();
    // The copies not asked about stay claimed until the question is answered, then wait for a
    // later start: one question per start.
    std::vector<CRecoveryStore::CLeftCopy> copies = store.ClaimLeftCopies();
    for (CRecoveryStore::CLeftCopy& copy : copies)
    {
        // Read before the question, which names what it holds, into a board of its own: a copy
        // that cannot be read never touches the live board.
        CBoardWnd left;
        std::string strError;
        if (!left.LoadRecoveryCopy(copy.strPath, &strError))
        {
            const std::string strAside = store.MoveAside(copy);
            Prompt().MessageBox(RefusedText(copy.strPath, strError, strAside),
                                tr("Restore").toStdString(), MB_OK | MB_ICONEXCLAMATION);
            continue;
        }
        const int nAnswer = Prompt().MessageBox(RestoreQuestion(left), tr("Restore").toStdString(),
                                                MB_YESNO | MB_ICONQUESTION);
        if (nAnswer == IDNO)
        {
            store.Discard(copy);
        }
        else if (nAnswer == IDYES && m_board.LoadRecoveryCopy(copy.strPath, &strError))
        {
            // The history stayed with the run that ended; a board in play comes back paused,
            // so that the clock waits for the player.
            m_board.ClearUndo();
            SetPlayMode(m_board.GetMode() == MODE_PLAY ? MODE_PAUSED : m_board.GetMode());
            BeginGameIfInPlay();
            update();
            if (store.Adopt(copy))
            {
                m_pRecovery->Adopted();
            }
        }
        else if (nAnswer == IDYES)
        {
            Prompt().MessageBox(RefusedText(copy.strPath, strError, copy.strPath),
                                tr("Restore").toStdString(), MB_OK | MB_ICONEXCLAMATION);
        }
        return;
    }
}
