// The user's data folder, found once for the recovery copies and the records alike.
#include "app/UserData.h"

#include <QStandardPaths>

QString UserDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString RecordsPath()
{
    return UserDataFolder() + QStringLiteral("/records.sqlite");
}
