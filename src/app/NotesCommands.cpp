// The main window's savepoints and colours: Board › Savepoint, Back to savepoint ▸ (its last
// savepoint and the list of all), Colour ▸ and Clear colours.
#include "app/MainDlg.h"

#include <QAction>

namespace
{
// The property that marks the items of the savepoints' list, made anew as the menu opens.
const char* const kSavepointItem = "cellwickSavepoint";
} // namespace

bool CMainDlg::CanTakeSavepoint() const
{
    return m_board.GetMode() == MODE_PLAY;
}

void CMainDlg::OnBoardSavepoint()
{
    const CMoveResult result = m_board.TakeSavepoint();
    if (!result.IsChanged())
    {
        // The command is greyed out of play, so this is the board's limit: say it.
        //: Said when going back to a savepoint changes nothing; %1 says why.
        ShowHintText(
            tr("Unchanged, %1").arg(QString::fromStdString(result.GetWhy())).toStdString());
        return;
    }
    const int nNumber = m_board.GetSavepoints().back().nNumber;
    // No cell changed: the board posted nothing, and the window brings itself into line.
    UpdateCommandStates();
    UpdateTitle();
    //: Said in the hint pane once a savepoint is taken; %1 is its number.
    ShowHintText(tr("Savepoint %1 taken").arg(nNumber).toStdString());
}

bool CMainDlg::CanGoBackToSavepoint() const
{
    return m_board.GetMode() == MODE_PLAY && !m_board.GetSavepoints().empty();
}

void CMainDlg::OnBoardBackToSavepoint(int k)
{
    const CMoveResult result = m_board.BackToSavepoint(k);
    const std::vector<CSavepoint>& savepoints = m_board.GetSavepoints();
    if (result.IsChanged())
    {
        // After the board's notice of the change, which gives the hint pane its usual text back.
        //: Said in the hint pane once the board is back at a savepoint; %1 is its number.
        const std::string strText =
            tr("Back at savepoint %1").arg(savepoints[std::size_t(k)].nNumber).toStdString();
        QMetaObject::invokeMethod(
            this, [this, strText]() { ShowHintText(strText); }, Qt::QueuedConnection);
    }
    else if (!result.GetWhy().empty())
    {
        //: Said when going back to a savepoint changes nothing; %1 says why.
        ShowHintText(
            tr("Unchanged, %1").arg(QString::fromStdString(result.GetWhy())).toStdString());
    }
}

void CMainDlg::OnBoardBackToLastSavepoint()
{
    OnBoardBackToSavepoint(static_cast<int>(m_board.GetSavepoints().size()) - 1);
}

void CMainDlg::FillSavepointMenu(QMenu& menu)
{
    for (QAction* pAction : menu.actions())
    {
        if (pAction->property(kSavepointItem).isValid())
        {
            menu.removeAction(pAction);
            pAction->deleteLater();
        }
    }
    const std::vector<CSavepoint>& savepoints = m_board.GetSavepoints();
    if (savepoints.empty())
    {
        return;
    }
    QAction* pSeparator = menu.addSeparator();
    pSeparator->setProperty(kSavepointItem, -1);
    const bool bEnabled = CanGoBackToSavepoint();
    for (std::size_t k = 0; k < savepoints.size(); ++k)
    {
        //: An item of Board › Back to savepoint; %1 is the savepoint's number.
        QAction* pAction = menu.addAction(tr("Savepoint %1").arg(savepoints[k].nNumber));
        pAction->setProperty(kSavepointItem, static_cast<int>(k));
        pAction->setEnabled(bEnabled);
        connect(pAction, &QAction::triggered, this,
                [this, k]()
                {
                    if (CanGoBackToSavepoint())
                    {
                        OnBoardBackToSavepoint(static_cast<int>(k));
                    }
                });
    }
}

bool CMainDlg::CanClearColours() const
{
    return m_board.TakesMoves() && !m_board.GetColours().IsEmpty();
}

void CMainDlg::OnBoardClearColours()
{
    m_board.ClearColours();
}
