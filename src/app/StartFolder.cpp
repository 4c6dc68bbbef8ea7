// The start folder of the puzzle file dialogs, with the last one used kept in the settings.
#include "app/StartFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace
{
constexpr const char* kLastFolderKey = "Dialogs/LastFolder";

QSettings Settings()
{
    return QSettings(QStringLiteral("Cellwick"), QStringLiteral("Cellwick"));
}

bool IsFolder(const QString& strFolder)
{
    return !strFolder.isEmpty() && QFileInfo(strFolder).isDir();
}

std::string Absolute(const QString& strFolder)
{
    return QDir(strFolder).absolutePath().toStdString();
}
} // namespace

std::string DialogStartFolder(const std::string& strBoardFile)
{
    if (!strBoardFile.empty())
    {
        const QString strFolder = QFileInfo(QString::fromStdString(strBoardFile)).absolutePath();
        if (IsFolder(strFolder))
        {
            return Absolute(strFolder);
        }
    }
    const QString strLast = Settings().value(QString::fromLatin1(kLastFolderKey)).toString();
    if (IsFolder(strLast) && QDir::isAbsolutePath(strLast))
    {
        return Absolute(strLast);
    }
    const QString strDocuments =
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (IsFolder(strDocuments))
    {
        return Absolute(strDocuments);
    }
    return Absolute(QDir::homePath());
}

void RememberDialogFolder(const std::string& strFile)
{
    const QString strFolder = QFileInfo(QString::fromStdString(strFile)).absolutePath();
    Settings().setValue(QString::fromLatin1(kLastFolderKey), strFolder);
}
