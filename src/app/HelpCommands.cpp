// The main window's Help commands: the help file's topics and the About box.
#include "app/MainDlg.h"

#include "about/AboutDlg.h"
#include "about/Help.h"

#include <QCoreApplication>

namespace
{
// The help in the user's language where Cellwick has it.
QString HelpFile()
{
    return HelpFileForLanguage(QCoreApplication::applicationFilePath());
}
} // namespace

void CMainDlg::OnHelpOverview()
{
    ShowHelp(this, HelpFile(), HELP_CONTEXT, HELP_CONTEXT_OVERVIEW);
}

void CMainDlg::OnHelpTopics()
{
    ShowHelp(this, HelpFile(), HELP_CONTENTS, 0);
}

void CMainDlg::OnHelpWhatsNew()
{
    ShowHelp(this, HelpFile(), HELP_CONTEXT, HELP_CONTEXT_WHATSNEW);
}

void CMainDlg::OnHelpAbout()
{
    CAboutDlg about(false, 0, this);
    about.exec();
}
