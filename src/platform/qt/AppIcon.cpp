// The program icon from the resources, with a drawn stand-in should they lack it.
#include "platform/qt/AppIcon.h"

#include <QFile>
#include <QPainter>
#include <QPixmap>

namespace
{
QPixmap DrawStandIn(int nSize)
{
    QPixmap pixmap(nSize, nSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const qreal cell = nSize / 3.0;
    for (int i = 0; i < 9; ++i)
    {
        const QRectF square((i % 3) * cell, (i / 3) * cell, cell, cell);
        painter.fillRect(square, (i % 2) ? QColor(255, 255, 255) : QColor(0, 200, 220));
    }
    painter.setPen(QPen(Qt::black, std::max(1.0, nSize / 32.0)));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(0.5, 0.5, nSize - 1.0, nSize - 1.0));
    return pixmap;
}
} // namespace

// The resources live in a static library, whose resources are not registered by themselves.
static void RegisterResources()
{
    static const bool bDone = []()
    {
        Q_INIT_RESOURCE(cellwick);
        return true;
    }();
    (void)bDone;
}

QIcon CellwickIcon()
{
    RegisterResources();
    static const int kSizes[] = {16, 32, 48, 64, 128, 256};
    QIcon icon;
    for (const int nSize : kSizes)
    {
        const QString path = QStringLiteral(":/icons/cellwick-%1.png").arg(nSize);
        if (QFile::exists(path))
        {
            icon.addFile(path, QSize(nSize, nSize));
        }
    }
    if (icon.isNull())
    {
        for (const int nSize : kSizes)
        {
            icon.addPixmap(DrawStandIn(nSize));
        }
    }
    return icon;
}
