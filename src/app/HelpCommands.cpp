// The main window's Help commands: the help file's topics and the About box.
#include "app/MainDlg.h"

#include "about/AboutDlg.h"
#include "about/Help.h"

namespace
{
constexpr const char* kHelpFile = "CELLWICK.HLP";
} // namespace

void CMainDlg::OnHelpOverview()
{
    ShowHelp(this, QString::fromLatin1(kHelpFile), HELP_CONTEXT, HELP_CONTEXT_OVERVIEW);
}

void CMainDlg::OnHelpTopics()
{
    ShowHelp(this, QString::fromLatin1(kHelpFile), HELP_CONTENTS, 0);
}

void CMainDlg::OnHelpWhatsNew()
{
    ShowHelp(this, QString::fromLatin1(kHelpFile), HELP_CONTEXT, HELP_CONTEXT_WHATSNEW);
}

void CMainDlg::OnHelpAbout()
{
    CAboutDlg about(false, 0, this);
    about.exec();
}
