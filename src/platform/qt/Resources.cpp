// Registering the resource list compiled into the Qt library.
#include "platform/qt/Resources.h"

#include <QtGlobal>

// Outside any namespace: the registration function Q_INIT_RESOURCE declares is the library's.
void RegisterCellwickResources()
{
    static const bool bDone = []()
    {
        Q_INIT_RESOURCE(cellwick);
        return true;
    }();
    (void)bDone;
}
