// CPuzzleApp: starts the program: the splash screen, then the main window, run modally.
#pragma once

#include <QApplication>

class CPuzzleApp
{
public:
    CPuzzleApp(int& argc, char** argv);
    // Runs the program to its end and returns the process exit code.
    int Run();

private:
    QApplication m_app;
};
