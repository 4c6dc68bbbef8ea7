// CPuzzleApp: the splash screen, then the main window; the program ends when that closes.
#include "app/PuzzleApp.h"

#include "about/AboutDlg.h"
#include "app/MainDlg.h"

CPuzzleApp::CPuzzleApp(int& argc, char** argv) : m_app(argc, argv)
{
    // The splash screen is the only window for a moment; its closing must not end the program.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setApplicationName(QStringLiteral("Cellwick"));
}

BOOL CPuzzleApp::InitInstance()
{
    {
        CAboutDlg splash(true, 3000, nullptr);
        splash.exec();
    }
    CMainDlg mainDlg;
    mainDlg.exec();
    return 0;
}
