// The program icon from the resources, decoded once for the life of the application.
#include "platform/qt/AppIcon.h"

#include "platform/qt/Resources.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <optional>

namespace
{
// The decoded icon. Its pixmaps must go while the application that made them still runs, so
// the application's shutdown drops it; an application made later decodes its own.
std::optional<QIcon>& CachedIcon()
{
    static std::optional<QIcon> icon;
    return icon;
}

void ReleaseIcon()
{
    CachedIcon().reset();
}

QIcon DecodeIcon()
{
    RegisterCellwickResources();
    QIcon icon;
    for (const int nSize : {16, 32, 48, 64, 128, 256})
    {
        icon.addFile(QStringLiteral(":/icons/cellwick-%1.png").arg(nSize), QSize(nSize, nSize));
    }
    return icon;
}
} // namespace

QIcon CellwickIcon()
{
    // Pictures exist only within a GUI application; without one there is no icon to give.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
    {
        return QIcon();
    }
    std::optional<QIcon>& icon = CachedIcon();
    if (!icon)
    {
        icon = DecodeIcon();
        qAddPostRoutine(ReleaseIcon);
    }
    return *icon;
}
