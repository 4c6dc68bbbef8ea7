// The main window's View commands: the look of the board, kept between runs, and the board's
// shade following the window's palette; the message when a choice cannot be kept.
#include "app/MainDlg.h"

#include "app/ViewSettings.h"

void CMainDlg::OnViewHighContrast()
{
    const bool bHighContrast = !m_board.IsHighContrast();
    m_board.SetHighContrast(bHighContrast);
    UpdateCommandStates();
    m_pAccessibility->Announce(
        (bHighContrast ? tr("High contrast, on") : tr("High contrast, off")).toStdString());
    QString strFile;
    if (!SaveHighContrast(bHighContrast, &strFile))
    {
        SayNotKept(tr("Cellwick could not keep the high-contrast setting for its next start in "
                      "the file\n%1\n\nThe board keeps the look you chose until Cellwick ends."),
                   strFile, tr("High contrast"));
    }
}

bool CMainDlg::IsHighContrast() const
{
    return m_board.IsHighContrast();
}

void CMainDlg::OnViewAppearanceDesktop()
{
    SetAppearance(EAppearance::FollowDesktop);
}

void CMainDlg::OnViewAppearanceLight()
{
    SetAppearance(EAppearance::Light);
}

void CMainDlg::OnViewAppearanceDark()
{
    SetAppearance(EAppearance::Dark);
}

bool CMainDlg::IsAppearanceDesktop() const
{
    return m_eAppearance == EAppearance::FollowDesktop;
}

bool CMainDlg::IsAppearanceLight() const
{
    return m_eAppearance == EAppearance::Light;
}

bool CMainDlg::IsAppearanceDark() const
{
    return m_eAppearance == EAppearance::Dark;
}

void CMainDlg::SetAppearance(EAppearance eAppearance)
{
    m_eAppearance = eAppearance;
    ApplyAppearance();
    UpdateCommandStates();
    QString strFile;
    if (!SaveAppearance(eAppearance, &strFile))
    {
        SayNotKept(tr("Cellwick could not keep the appearance for its next start in the "
                      "file\n%1\n\nThe board keeps the look you chose until Cellwick ends."),
                   strFile, tr("Appearance"));
    }
}

void CMainDlg::SayNotKept(const QString& strText, const QString& strFile, const QString& strCaption)
{
    Prompt().MessageBox(strText.arg(strFile).toStdString(), strCaption.toStdString(),
                        MB_OK | MB_ICONEXCLAMATION);
}

void CMainDlg::ApplyAppearance()
{
    // The window's own palette: the desktop's, through the platform theme and the style, or a
    // style sheet's where one gives the window its colours.
    m_board.SetDark(ShadeFor(m_eAppearance, palette()) == EBoardShade::Dark);
}
