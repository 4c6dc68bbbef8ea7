// CPuzzleApp: starts the program: the command line, the splash screen, then the main window,
// run modally.
#pragma once

#include "platform/Types.h"
#include "platform/qt/Translations.h"

#include <QApplication>

#include <functional>
#include <memory>
#include <string>

class CMainDlg;

class CPuzzleApp
{
public:
    // argc and argv must outlive the object, as QApplication requires.
    CPuzzleApp(int& argc, char** argv);
    ~CPuzzleApp();
    CPuzzleApp(const CPuzzleApp&) = delete;
    CPuzzleApp& operator=(const CPuzzleApp&) = delete;

    // Reads the command line; unless it asked only for help or the version (or was wrong), the
    // splash screen until its time is up, then the main window with the file named there,
    // until the window closes. Returns FALSE: the program has nothing left to run and ends.
    BOOL InitInstance();
    // The program's exit status: 0, or 1 after a command line that could not be read.
    int GetExitCode() const { return m_nExitCode; }
    // The signal that ended the program (SIGTERM, SIGHUP, SIGINT), or 0. Once everything is
    // torn down, the program ends by that signal, as it would have without a handler.
    int GetEndSignal() const { return m_nEndSignal; }

    // The splash screen, modal, for nTimeout milliseconds. Once it has painted, the main window
    // is made (by makeMainDlg, a default CMainDlg when empty) and its first frame prepared while
    // the splash stays up, alone; the main window is returned hidden, ready to be run. Should
    // the splash never paint, the main window is made after it has closed.
    static std::unique_ptr<CMainDlg>
    RunSplash(UINT nTimeout, const std::function<std::unique_ptr<CMainDlg>()>& makeMainDlg = {});

private:
    // True to go on and show the program; otherwise it has printed what was asked for, or the
    // error and the usage, and set the exit status.
    bool ReadCommandLine();
    // Once the main window's modal run has shown it: offers back a board that a run which did
    // not close properly left, then opens the file named on the command line, as Open would.
    void StartMainDlg(CMainDlg& mainDlg);

    int& m_argc;
    char** m_argv;
    // The user's language, loaded with the first application object and installed into each,
    // before the command line is read; it outlives them.
    CTranslations m_translations;
    std::unique_ptr<QApplication> m_pApp; // made once the command line asks for a window
    std::string m_strFile;                // the puzzle file of the command line, or empty
    int m_nExitCode = 0;
    int m_nEndSignal = 0;
};
