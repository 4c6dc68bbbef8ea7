// File paths between the program and Qt. Throughout the program a path in a std::string holds
// the bytes the system gave (from the command line, a dialog, a folder listing) and is handed to
// the system's calls as it stands, so that a name that is not UTF-8 still opens. Only at Qt's
// side is it a QString, made and taken back by these two, which decode and encode as QFile does
// for the system's own names: for showing a name, and for what Qt's dialogs return.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <string>

// A path's bytes as text to show or to give to Qt.
inline QString PathToQString(const std::string& strPath)
{
    return QFile::decodeName(QByteArray::fromStdString(strPath));
}

// The bytes of a path Qt gives as text.
inline std::string PathFromQString(const QString& strPath)
{
    return QFile::encodeName(strPath).toStdString();
}
