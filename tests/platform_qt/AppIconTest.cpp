// The program icon across the application's life: none before it, decoded once while it runs,
// released with it, and decoded anew for an application made later. The program makes its
// applications itself, so it has its own main.
#include "platform/qt/AppIcon.h"

#include <QApplication>
#include <QPixmap>

#include <cstdio>

namespace
{
int g_nFailures = 0;

void Check(bool bOk, const char* pszWhat)
{
    std::printf("%s: %s\n", bOk ? "PASS" : "FAIL", pszWhat);
    g_nFailures += bOk ? 0 : 1;
}
} // namespace

int main(int argc, char** argv)
{
    Check(CellwickIcon().isNull(), "before the application exists the icon is null");

    qint64 nFirstRunKey = 0;
    for (int nRun = 0; nRun < 2; ++nRun)
    {
        QApplication app(argc, argv);
        const QIcon icon = CellwickIcon();
        Check(!icon.isNull(), "within the application there is an icon");
        Check(icon.availableSizes().size() == 6, "the icon has its six sizes");
        for (const int nSize : {16, 32, 48, 64, 128, 256})
        {
            const QPixmap pixmap = icon.pixmap(QSize(nSize, nSize));
            Check(!pixmap.isNull() && pixmap.size() == QSize(nSize, nSize),
                  "each size is a picture of that size");
        }
        Check(CellwickIcon().cacheKey() == icon.cacheKey(),
              "a later call shares the icon decoded by the first");
        if (nRun == 0)
        {
            nFirstRunKey = icon.cacheKey();
        }
        else
        {
            Check(icon.cacheKey() != nFirstRunKey,
                  "a later application decodes an icon of its own");
        }
    }
    Check(CellwickIcon().isNull(), "after the application has gone the icon is null");
    return g_nFailures == 0 ? 0 : 1;
}
