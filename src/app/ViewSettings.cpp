// The board's look between runs, through the settings.
#include "app/ViewSettings.h"

#include "app/Settings.h"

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
} // namespace

bool LoadHighContrast()
{
    return CSettings().Value(kHighContrastKey, false).toBool();
}

bool SaveHighContrast(bool bHighContrast, QString* pFile)
{
    return KeepSetting(kHighContrastKey, bHighContrast, pFile);
}

EAppearance LoadAppearance()
{
    const QString strValue = CSettings().Value(kAppearanceKey).toString();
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
    return KeepSetting(kAppearanceKey, QLatin1String(it->pszValue), pFile);
}
