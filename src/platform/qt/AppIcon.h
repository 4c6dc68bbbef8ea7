// The program icon, for the main window, the About box and the splash screen.
#pragma once

#include <QIcon>

// The icon in all its sizes, decoded on the first call and shared by the later ones while the
// application runs. Before a GUI application exists, and after it has gone, it is a null icon.
QIcon CellwickIcon();
