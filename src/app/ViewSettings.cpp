// The board's look and the window's size and place between runs, through the settings.
#include "app/ViewSettings.h"

#include "app/Settings.h"

#include <QDataStream>
#include <QRect>

#include <algorithm>
#include <iterator>

namespace
{
const char* const kHighContrastKey = "View/HighContrast";
const char* const kAppearanceKey = "View/Appearance";
const char* const kWindowGeometryKey = "Window/Geometry";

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

namespace
{
// Whether bytes hold the whole of a geometry as QWidget::saveGeometry writes it (versions 1 to
// 3: a magic number, the version, the frame and normal rectangles, the screen, the maximised
// and full-screen flags, then the screen's width and the rectangle itself). restoreGeometry
// reads a geometry cut short without noticing, and gives the window no size at all.
bool IsWholeGeometry(const QByteArray& bytes)
{
    QDataStream stream(bytes);
    stream.setVersion(QDataStream::Qt_4_0);
    quint32 nMagic = 0;
    quint16 nMajor = 0;
    quint16 nMinor = 0;
    stream >> nMagic >> nMajor >> nMinor;
    if (nMagic != 0x1D9D0CB || nMajor < 1 || nMajor > 3)
    {
        return false;
    }
    QRect frame;
    QRect normal;
    qint32 nScreen = 0;
    quint8 nMaximized = 0;
    quint8 nFullScreen = 0;
    stream >> frame >> normal >> nScreen >> nMaximized >> nFullScreen;
    bool bValid = normal.isValid();
    if (nMajor > 1)
    {
        qint32 nScreenWidth = 0;
        stream >> nScreenWidth;
    }
    if (nMajor > 2)
    {
        QRect geometry;
        stream >> geometry;
        bValid = bValid && geometry.isValid();
    }
    return bValid && stream.status() == QDataStream::Ok;
}
} // namespace

QByteArray LoadWindowGeometry()
{
    const QVariant value = CSettings().Value(kWindowGeometryKey);
    if (value.typeId() != QMetaType::QByteArray || !IsWholeGeometry(value.toByteArray()))
    {
        return QByteArray();
    }
    return value.toByteArray();
}

bool SaveWindowGeometry(const QByteArray& geometry)
{
    return KeepSetting(kWindowGeometryKey, geometry, nullptr);
}
