// The search for the program's data files beside the executable and in the installed folder.
#include "platform/qt/DataFiles.h"

#include <QDir>
#include <QFileInfo>

// The build sets it to the data folder's path relative to the executable's install folder, so
// that a tree installed under any prefix (cmake --install --prefix) finds its own files.
#ifndef CELLWICK_DATA_DIR_FROM_BIN
#error "CELLWICK_DATA_DIR_FROM_BIN must name the data folder relative to the program's folder"
#endif

QStringList DataFolders(const QString& strExecutablePath)
{
    const QString strBeside = strExecutablePath.left(strExecutablePath.lastIndexOf('/') + 1);
    QString strInstalled =
        QDir::cleanPath((strBeside.isEmpty() ? QStringLiteral(".") : strBeside.chopped(1)) +
                        QStringLiteral("/" CELLWICK_DATA_DIR_FROM_BIN));
    if (!strInstalled.endsWith('/'))
    {
        strInstalled += '/';
    }
    return {strBeside, strInstalled};
}

QString FindDataFile(const QString& strExecutablePath, const QString& strName)
{
    const QStringList folders = DataFolders(strExecutablePath);
    for (const QString& strFolder : folders)
    {
        if (QFileInfo(strFolder + strName).isFile())
        {
            return strFolder + strName;
        }
    }
    return folders.last() + strName;
}
