// ShowHelp: finds the help file beside the executable or in the installed data folder and opens
// the viewer at a topic.
#include "about/Help.h"

#include "platform/qt/DataFiles.h"
#include "platform/qt/HelpViewer.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace
{
bool ShowHelpAt(QWidget* pOwner, const QString& strPath, UINT nCommand, quint32 dwData)
{
    QString strAnchor;
    switch (nCommand)
    {
    case HELP_CONTEXT:
        strAnchor = QStringLiteral("context-%1").arg(dwData);
        break;
    case HELP_CONTENTS:
        strAnchor = QStringLiteral("contents");
        break;
    default:
        // An unknown command still opens the file, at its top, but shows no topic.
        break;
    }
    return CHelpViewer::ForOwner(pOwner)->ShowTopic(strPath, strAnchor);
}
} // namespace

QString HelpFileForLanguage(const QString& strExecutablePath)
{
    const QString strEnglish = QStringLiteral("CELLWICK.HLP");
    //: The help file in this language, which lies beside the English one: CELLWICK_ and the
    //: language's code.
    const QString strOwn = QCoreApplication::translate("Help", "CELLWICK.HLP");
    if (strOwn != strEnglish && QFileInfo(FindDataFile(strExecutablePath, strOwn)).isFile())
    {
        return strOwn;
    }
    return strEnglish;
}

QString HelpFilePath(const QString& strExecutablePath, const QString& strHelpFile)
{
    return FindDataFile(strExecutablePath, strHelpFile);
}

bool ShowHelp(QWidget* pOwner, const QString& strHelpFile, UINT nCommand, quint32 dwData)
{
    return ShowHelpAt(pOwner, HelpFilePath(QCoreApplication::applicationFilePath(), strHelpFile),
                      nCommand, dwData);
}

bool ShowHelpInFolder(QWidget* pOwner, const QString& strFolder, const QString& strHelpFile,
                      UINT nCommand, quint32 dwData)
{
    QString strDir = strFolder;
    if (!strDir.endsWith(QLatin1Char('/')))
    {
        strDir += QLatin1Char('/');
    }
    return ShowHelpAt(pOwner, strDir + strHelpFile, nCommand, dwData);
}
