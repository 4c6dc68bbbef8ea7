// Where the program's data files (the help file, later its translations) are found: beside the
// executable, else in the installed data folder.
#pragma once

#include <QString>
#include <QStringList>

// The folders searched, in order, each ending in '/': the executable's own folder (the build
// tree, and a program unpacked into one folder), then the data folder that an install puts
// beside the executable's folder (from <prefix>/bin or <prefix>/games: <prefix>/share/cellwick).
// strExecutablePath is cut after its last '/'; without one the folders are relative.
QStringList DataFolders(const QString& strExecutablePath);

// The first of the DataFolders holding a regular file strName. When none does, the path in the
// installed data folder, so that a message names the place where the file belongs.
QString FindDataFile(const QString& strExecutablePath, const QString& strName);
