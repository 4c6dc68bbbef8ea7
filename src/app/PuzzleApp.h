// CPuzzleApp: starts the program: the splash screen, then the main window, run modally.
#pragma once

#include <QApplication>

class CPuzzleApp
{
public:
    CPuzzleApp(int& argc, char** argv);
    // The splash screen until its time is up, then the main window until it closes; returns
    // the process exit code.
    int Run();

private:
    QApplication m_app;
};
