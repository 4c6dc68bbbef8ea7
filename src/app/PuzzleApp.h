// CPuzzleApp: starts the program: the splash screen, then the main window, run modally.
#pragma once

#include "platform/Types.h"

#include <QApplication>

class CPuzzleApp
{
public:
    CPuzzleApp(int& argc, char** argv);
    // The splash screen until its time is up, then the main window until it closes. Returns
    // FALSE: the program has nothing left to run and ends.
    BOOL InitInstance();

private:
    QApplication m_app;
};
