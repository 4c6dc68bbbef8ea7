// The assistant's settings, through the settings. The level is kept by its English name, so
// that a settings file stays readable and a new level never shifts the old ones.
#include "app/AssistantSettings.h"

#include "app/Settings.h"

namespace
{
const char* const kLevelKey = "Assistant/NewPuzzleLevel";
const char* const kDeadEndsKey = "Assistant/MarkDeadEnds";
// The levels a new puzzle can have: all but Beyond.
constexpr int kNewPuzzleLevels = static_cast<int>(solve::ELevel::Beyond);

QVariant Load(const char* pszKey, const QVariant& fallback)
{
    return CSettings().Value(pszKey, fallback);
}
} // namespace

solve::ELevel LoadNewPuzzleLevel()
{
    const QString strName = Load(kLevelKey, QString()).toString();
    for (int i = 0; i < kNewPuzzleLevels; ++i)
    {
        if (strName == QLatin1String(solve::LevelKey(static_cast<solve::ELevel>(i))))
        {
            return static_cast<solve::ELevel>(i);
        }
    }
    return solve::ELevel::Medium;
}

bool LoadMarkDeadEnds()
{
    return Load(kDeadEndsKey, true).toBool();
}

bool SaveNewPuzzleLevel(solve::ELevel eLevel, QString* pFile)
{
    const int i = static_cast<int>(eLevel);
    if (i < 0 || i >= kNewPuzzleLevels)
    {
        return true;
    }
    return KeepSetting(kLevelKey, QString::fromLatin1(solve::LevelKey(eLevel)), pFile);
}

bool SaveMarkDeadEnds(bool bMark, QString* pFile)
{
    return KeepSetting(kDeadEndsKey, bMark, pFile);
}
