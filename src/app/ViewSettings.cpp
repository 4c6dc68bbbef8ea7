// The board's look between runs, through QSettings.
#include "app/ViewSettings.h"

#include <QSettings>

#include <algorithm>
#include <iterator>

namespace
{
const char* const kHighContrastKey = "View/HighContrast";
const char* const kAppearanceKey = "View/Appearance";

// The appearance's words in the settings file, where a person may read and edit them.
const struct
{
    EAppearance eAppearance;
    const char* pszValue;
} kAppearances[] = {
    {EAppearance::FollowDesktop, "desktop"},
    {EAppearance::Light, "light"},
    {EAppearance::Dark, "dark"},
};

QSettings::Status Save(const char* pszKey, const QVariant& value, QString* pFile)
{
    QSettings settings(QStringLiteral("Cellwick"), QStringLiteral("Cellwick"));
    settings.setValue(QLatin1String(pszKey), value);
    // Written now, not when the program ends, so that a failure can still be told.
    settings.sync();
    if (settings.status() != QSettings::NoError && pFile != nullptr)
    {
        *pFile = settings.fileName();
    }
    return settings.status();
}
} // namespace

bool LoadHighContrast()
{
    const QSettings settings(QStringLiteral("Cellwick"), QStringLiteral("Cellwick"));
    return settings.value(QLatin1String(kHighContrastKey), false).toBool();
}

bool SaveHighContrast(bool bHighContrast, QString* pFile)
{
    return Save(kHighContrastKey, bHighContrast, pFile) == QSettings::NoError;
}

EAppearance LoadAppearance()
{
    const QSettings settings(QStringLiteral("Cellwick"), QStringLiteral("Cellwick"));
    const QString strValue = settings.value(QLatin1String(kAppearanceKey)).toString();
    for (const auto& appearance : kAppearances)
    {
        if (strValue.compare(QLatin1String(appearance.pszValue), Qt::CaseInsensitive) == 0)
        {
            return appearance.eAppearance;
        }
    }
    return EAppearance::FollowDesktop;
}

bool SaveAppearance(EAppearance eAppearance, QString* pFile)
{
    const auto it = std::find_if(std::begin(kAppearances), std::end(kAppearances),
                                 [eAppearance](const auto& appearance)
                                 { return appearance.eAppearance == eAppearance; });
    return Save(kAppearanceKey, QLatin1String(it->pszValue), pFile) == QSettings::NoError;
}
