// The start folder of the puzzle file dialogs, with the last one used kept in the settings. The
// folders are the system's bytes throughout, so that one whose name is not UTF-8 still counts.
#include "app/StartFolder.h"

#include "app/Settings.h"
#include "platform/Paths.h"
#include "platform/qt/FilePath.h"

#include <QDir>
#include <QStandardPaths>

namespace
{
constexpr const char* kLastFolderKey = "Dialogs/LastFolder";

// The folder of strFile, a puzzle file's path, made absolute.
std::string FolderOfFile(const std::string& strFile)
{
    return AbsolutePath(FolderOfPath(strFile));
}
} // namespace

std::string DialogStartFolder(const std::string& strBoardFile)
{
    if (!strBoardFile.empty())
    {
        const std::string strFolder = FolderOfFile(strBoardFile);
        if (IsFolderPath(strFolder))
        {
            return strFolder;
        }
    }
    const std::string strLast = CSettings().Path(kLastFolderKey);
    if (!strLast.empty() && strLast[0] == '/' && IsFolderPath(strLast))
    {
        return strLast;
    }
    const std::string strDocuments =
        PathFromQString(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    if (IsFolderPath(strDocuments))
    {
        return AbsolutePath(strDocuments);
    }
    return PathFromQString(QDir::homePath());
}

void RememberDialogFolder(const std::string& strFile)
{
    CSettings().SetPath(kLastFolderKey, FolderOfFile(strFile));
}
