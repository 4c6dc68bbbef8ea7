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
    // The main window is built while the splash is up, so that it shows as the splash goes.
    const std::unique_ptr<CMainDlg> pMainDlg = RunSplash(3000);
    pMainDlg->exec();
    return 0;
}

std::unique_ptr<CMainDlg>
CPuzzleApp::RunSplash(UINT nTimeout, const std::function<std::unique_ptr<CMainDlg>()>& makeMainDlg)
{
    const auto make = [&makeMainDlg]()
    { return makeMainDlg ? makeMainDlg() : std::make_unique<CMainDlg>(); };
    std::unique_ptr<CMainDlg> pMainDlg;
    {
        CAboutDlg splash(true, nTimeout, nullptr);
        // After the splash's first paint, so that the splash appears as soon as it can.
        QObject::connect(&splash, &CAboutDlg::FirstPainted, &splash,
                         [&]()
                         {
                             pMainDlg = make();
                             pMainDlg->PrepareFirstFrame();
                         });
        splash.exec();
    }
    if (!pMainDlg)
    {
        pMainDlg = make();
    }
    return pMainDlg;
}
