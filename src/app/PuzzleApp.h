// CPuzzleApp: starts the program: the splash screen, then the main window, run modally.
#pragma once

#include "platform/Types.h"

#include <QApplication>

#include <functional>
#include <memory>

class CMainDlg;

class CPuzzleApp
{
public:
    CPuzzleApp(int& argc, char** argv);
    // The splash screen until its time is up, then the main window until it closes. Returns
    // FALSE: the program has nothing left to run and ends.
    BOOL InitInstance();

    // The splash screen, modal, for nTimeout milliseconds. Once it has painted, the main window
    // is made (by makeMainDlg, a default CMainDlg when empty) and its first frame prepared while
    // the splash stays up, alone; the main window is returned hidden, ready to be run. Should
    // the splash never paint, the main window is made after it has closed.
    static std::unique_ptr<CMainDlg>
    RunSplash(UINT nTimeout, const std::function<std::unique_ptr<CMainDlg>()>& makeMainDlg = {});

private:
    QApplication m_app;
};
