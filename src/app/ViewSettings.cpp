// The board's look between runs, through the settings.
#include "app/ViewSettings.h"

#include "app/Settings.h"

namespace
{
const char* const kKey = "View/HighContrast";
} // namespace

bool LoadHighContrast()
{
    return CSettings().Value(kKey, false).toBool();
}

bool SaveHighContrast(bool bHighContrast, QString* pFile)
{
    if (CSettings().SetValue(kKey, bHighContrast))
    {
        return true;
    }
    if (pFile != nullptr)
    {
        *pFile = CSettings::FileName();
    }
    return false;
}
