// The program icon, for the main window, the About box and the splash screen.
#pragma once

#include <QIcon>

QIcon CellwickIcon();
