// The user's data folder for Cellwick, where the recovery copies and the records of games live.
#pragma once

#include <QString>

// $XDG_DATA_HOME/Cellwick (~/.local/share/Cellwick when that is not set), as QStandardPaths'
// AppDataLocation finds it; not made here.
QString UserDataFolder();

// The records of games in it: records.sqlite.
QString RecordsPath();
