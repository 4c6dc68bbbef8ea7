// CPuzzleApp: the command line, the splash screen, then the main window; the program ends when
// that closes.
#include "app/PuzzleApp.h"

#include "about/AboutDlg.h"
#include "app/BoardAccessible.h"
#include "app/CommandLine.h"
#include "app/MainDlg.h"
#include "app/RecoveryStore.h"
#include "app/UserData.h"
#include "platform/qt/EndSignals.h"
#include "platform/qt/FilePath.h"

#include <QCoreApplication>
#include <QSessionManager>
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
    // Before the splash, whose panes a reader may ask for at once.
    InstallBoardAccessibleFactory();
    CRecoveryStore recovery(CRecoveryStore::DefaultFolder());
    CMainDlg* pLive = nullptr;
    // Asked to end: the board's unsaved changes go to its recovery copy, and every modal loop
    // ends, the innermost first, each dialog answering as if cancelled (a save question keeps
    // the board, a file dialog chooses nothing): no one may be there to answer. Loops that
    // start after this end at once. The copy stays for the next start to offer.
    CEndSignals endSignals;
    QObject::connect(&endSignals, &CEndSignals::Received,
                     [this, &pLive](int nSignal)
                     {
                         m_nEndSignal = nSignal;
                         qCDebug(lcRecovery, "asked to end by signal %d", nSignal);
                         if (pLive != nullptr)
                         {
                             pLive->EndKeepingRecoveryCopy();
                         }
                         QCoreApplication::exit(0);
                     });
    // The main window is built while the splash is up, so that it shows as the splash goes.
    const std::unique_ptr<CMainDlg> pMainDlg =
        RunSplash(3000,
                  [&recovery, &pLive]()
                  {
                      auto pDlg = std::make_unique<CMainDlg>();
                      pDlg->RestoreWindowPlace();
                      pDlg->KeepRecoveryCopies(recovery);
                      pDlg->KeepRecords(PathFromQString(RecordsPath()));
                      pLive = pDlg.get();
                      return pDlg;
                  });
    if (m_nEndSignal == 0)
    {
        // The desktop session is ending: the copy goes to disk at once, whatever comes next.
        QObject::connect(qApp, &QGuiApplication::commitDataRequest, pMainDlg.get(),
                         [&mainDlg = *pMainDlg](QSessionManager&)
                         { mainDlg.WriteRecoveryCopyNow(); });
        StartMainDlg(*pMainDlg);
        pMainDlg->exec();
    }
    pLive = nullptr;
    return 0;
}

void CPuzzleApp::StartMainDlg(CMainDlg& mainDlg)
{
    // Once the main window's modal run has begun and shown it, so that the questions and a
    // failure's message stand over the window. The file opens as Open opens one, asking first
    // to save a board that was put back.
    QTimer::singleShot(0, &mainDlg,
                       [&mainDlg, strFile = m_strFile]()
                       {
                           mainDlg.OfferRecoveredBoard();
                           if (!strFile.empty())
                           {
                               mainDlg.OpenBoardFile(strFile);
                           }
                       });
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
