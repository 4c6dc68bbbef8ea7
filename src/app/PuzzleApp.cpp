// CPuzzleApp: the command line, the splash screen, then the main window; the program ends when
// that closes.
#include "app/PuzzleApp.h"

#include "about/AboutDlg.h"
#include "app/CommandLine.h"
#include "app/MainDlg.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

namespace
{
std::vector<std::string> RawArguments(int argc, char** argv)
{
    return std::vector<std::string>(argv, argv + argc);
}

// Prints a command line's answer: help and version on standard output, errors on standard
// error. Returns whether the program goes on.
bool Answer(const CCommandLine& commandLine, int* pExitCode)
{
    switch (commandLine.m_eAction)
    {
    case CCommandLine::EAction::Run:
        return true;
    case CCommandLine::EAction::Print:
        std::fputs(commandLine.m_strOutput.c_str(), stdout);
        *pExitCode = 0;
        return false;
    case CCommandLine::EAction::Fail:
        std::fputs(commandLine.m_strOutput.c_str(), stderr);
        *pExitCode = 1;
        return false;
    }
    return false;
}
} // namespace

CPuzzleApp::CPuzzleApp(int& argc, char** argv) : m_argc(argc), m_argv(argv)
{
    QCoreApplication::setApplicationName(QString::fromLatin1(kProgramName));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kProgramVersion));
}

CPuzzleApp::~CPuzzleApp() = default;

bool CPuzzleApp::ReadCommandLine()
{
    // Help and the version need no display: a plain application object reads them, so that
    // they print in a terminal without any window system.
    {
        QCoreApplication core(m_argc, m_argv);
        // Before any text is made: the help and the errors are in the user's language too.
        m_translations.LoadForUser();
        m_translations.Install();
        const CCommandLine commandLine = ParseCommandLine(RawArguments(m_argc, m_argv));
        if (commandLine.m_eAction == CCommandLine::EAction::Print)
        {
            return Answer(commandLine, &m_nExitCode);
        }
    }
    // The window system's application takes its own options (-platform, -style, ...) out of
    // the list; what is left is ours, and anything we do not know is an error.
    m_pApp = std::make_unique<QApplication>(m_argc, m_argv);
    m_translations.Install();
    // The splash screen is the only window for a moment; its closing must not end the program.
    QApplication::setQuitOnLastWindowClosed(false);
    const CCommandLine commandLine = ParseCommandLine(RawArguments(m_argc, m_argv));
    m_strFile = commandLine.m_strFile;
    return Answer(commandLine, &m_nExitCode);
}

BOOL CPuzzleApp::InitInstance()
{
    if (!ReadCommandLine())
    {
        return 0;
    }
    // The main window is built while the splash is up, so that it shows as the splash goes.
    const std::unique_ptr<CMainDlg> pMainDlg = RunSplash(3000);
    OpenCommandLineFile(*pMainDlg);
    pMainDlg->exec();
    return 0;
}

void CPuzzleApp::OpenCommandLineFile(CMainDlg& mainDlg)
{
    if (m_strFile.empty())
    {
        return;
    }
    // Once the main window's modal run has begun and shown it, so that a failure's message
    // stands over the window and the board it leaves as it was.
    QTimer::singleShot(0, &mainDlg,
                       [&mainDlg, strFile = m_strFile]() { mainDlg.OpenBoardFile(strFile); });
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
