// The main window's View commands: the look of the board, kept between runs.
#include "app/MainDlg.h"

#include "app/ViewSettings.h"

void CMainDlg::OnViewHighContrast()
{
    const bool bHighContrast = !m_board.IsHighContrast();
    m_board.SetHighContrast(bHighContrast);
    UpdateCommandStates();
    QString strFile;
    if (!SaveHighContrast(bHighContrast, &strFile))
    {
        const std::string strText =
            "Cellwick could not keep the high-contrast setting for its next start in the file\n" +
            strFile.toStdString() + "\n\nThe board keeps the look you chose until Cellwick ends.";
        Prompt().MessageBox(strText, "High contrast", MB_OK | MB_ICONEXCLAMATION);
    }
}

bool CMainDlg::IsHighContrast() const
{
    return m_board.IsHighContrast();
}
