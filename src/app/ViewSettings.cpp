// The board's look between runs, through QSettings.
#include "app/ViewSettings.h"

#include <QSettings>

namespace
{
const char* const kKey = "View/HighContrast";
} // namespace

bool LoadHighContrast()
{
    const QSettings settings(QStringLiteral("Cellwick"), QStringLiteral("Cellwick"));
    return settings.value(QLatin1String(kKey), false).toBool();
}

bool SaveHighContrast(bool bHighContrast, QString* pFile)
{
    QSettings settings(QStringLiteral("Cellwick"), QStringLiteral("Cellwick"));
    settings.setValue(QLatin1String(kKey), bHighContrast);
    // Written now, not when the program ends, so that a failure can still be told.
    settings.sync();
    if (settings.status() == QSettings::NoError)
    {
        return true;
    }
    if (pFile != nullptr)
    {
        *pFile = settings.fileName();
    }
    return false;
}
