// Start-up: the main window is built and its first frame prepared while the splash screen is up,
// and stays hidden until the splash has closed.
#include "about/AboutDlg.h"
#include "app/MainDlg.h"
#include "app/PuzzleApp.h"
#include "support/ScriptedPrompt.h"

#include <QApplication>
#include <QWindow>
#include <QtTest>

#include <functional>
#include <memory>

namespace
{
// Sees every event of the application before its receiver does.
class CEventWatch : public QObject
{
public:
    explicit CEventWatch(std::function<void(QObject*, QEvent*)> onEvent)
        : m_onEvent(std::move(onEvent))
    {
        qApp->installEventFilter(this);
    }
    ~CEventWatch() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        m_onEvent(pWatched, pEvent);
        return false;
    }

private:
    std::function<void(QObject*, QEvent*)> m_onEvent;
};

// Whether any part of the main window is on the screen or on its way there.
bool IsShown(const CMainDlg& dlg)
{
    const QWindow* pWindow = dlg.windowHandle();
    return dlg.isVisible() || dlg.testAttribute(Qt::WA_Mapped) ||
           (pWindow != nullptr && (pWindow->isVisible() || pWindow->isExposed()));
}
} // namespace

class StartupTest : public QObject
{
    Q_OBJECT

private slots:
    void mainWindowIsReadyAndHiddenWhenTheSplashCloses()
    {
        CScriptedPrompt prompt;
        // Before the watch, so that the watch has gone when the window goes.
        std::unique_ptr<CMainDlg> pDlg;
        const CAboutDlg* pSplash = nullptr; // the splash, once it has painted
        bool bSplashOpen = false;
        CMainDlg* pBuilt = nullptr;
        int nBuilt = 0;
        bool bBuiltAfterSplashPainted = false;
        int nChecks = 0;     // events seen while both windows existed and the splash was open
        int nShownEarly = 0; // of those, the ones at which the main window was shown in any way
        int nBoardPaints = 0;

        const CEventWatch watch(
            [&](QObject* pWatched, QEvent* pEvent)
            {
                if (const auto* pAbout = qobject_cast<const CAboutDlg*>(pWatched))
                {
                    if (pEvent->type() == QEvent::Paint && pAbout->IsSplash())
                    {
                        pSplash = pAbout;
                    }
                    if (pEvent->type() == QEvent::Hide)
                    {
                        bSplashOpen = false;
                    }
                    if (pEvent->type() == QEvent::Show)
                    {
                        bSplashOpen = true;
                    }
                }
                if (pBuilt == nullptr)
                {
                    return;
                }
                if (bSplashOpen)
                {
                    ++nChecks;
                    const bool bShowEvent = pWatched == pBuilt && pEvent->type() == QEvent::Show;
                    if (bShowEvent || IsShown(*pBuilt))
                    {
                        ++nShownEarly;
                    }
                }
                else if (pWatched == pBuilt->GetBoardHost() && pEvent->type() == QEvent::Paint)
                {
                    ++nBoardPaints;
                }
            });

        pDlg = CPuzzleApp::RunSplash(300,
                                     [&]()
                                     {
                                         ++nBuilt;
                                         bBuiltAfterSplashPainted =
                                             pSplash != nullptr && bSplashOpen;
                                         auto pNew = std::make_unique<CMainDlg>(&prompt, false);
                                         pBuilt = pNew.get();
                                         return pNew;
                                     });

        // Made once, inside the splash's loop, after the splash had painted.
        QCOMPARE(nBuilt, 1);
        QVERIFY(bBuiltAfterSplashPainted);
        QCOMPARE(pDlg.get(), pBuilt);
        QVERIFY(!bSplashOpen);
        QVERIFY(nChecks > 0);
        QCOMPARE(nShownEarly, 0);
        QVERIFY(!IsShown(*pDlg));

        // The board's fonts were fitted while the splash was up, for the size the window
        // shows it at: its first paint on the screen searches no font size.
        const int nSearches = pDlg->GetBoard().GetFontSearchCount();
        QVERIFY(nSearches > 0);
        pDlg->show();
        QVERIFY(QTest::qWaitForWindowExposed(pDlg.get()));
        QTRY_VERIFY(nBoardPaints > 0);
        QCOMPARE(pDlg->GetBoard().GetFontSearchCount(), nSearches);
    }
};

QTEST_MAIN(StartupTest)
#include "StartupTest.moc"
