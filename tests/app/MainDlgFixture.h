// Helpers for driving the main window in Qt tests: clicks on candidate slots, the board's
// solution pattern, posted-message delivery and the state of toolbar and status line.
#pragma once

#include "app/Ids.h"
#include "app/MainDlg.h"
#include "model/Assistant.h"
#include "support/ScriptedPrompt.h"
#include "support/SolvedGrid.h"

#include <QCoreApplication>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <array>
#include <memory>
#include <string>

namespace fixture
{
// A valid solved grid: digit index (0-8) at column x, row y.
inline int SolutionIndex(int x, int y)
{
    return solved_grid::IndexAt(x, y);
}

inline void DeliverPosted()
{
    QCoreApplication::sendPostedEvents();
}

// Two clicks of button at the points first and second of target (a shown widget), as quick as
// a window system sends them: press, release, press, release, 10 ms apart, through Qt's own
// input handling, which makes the second press a double click when the points are close.
inline void QuickPair(QWidget* pTarget, Qt::MouseButton button, QPoint first, QPoint second)
{
    QWindow* pWindow = pTarget->window()->windowHandle();
    auto send = [&](QPoint point, QEvent::Type type, Qt::MouseButtons state)
    {
        const QPoint local = pWindow->mapFromGlobal(pTarget->mapToGlobal(point));
        QTest::lastMouseTimestamp += 10;
        qt_handleMouseEvent(pWindow, local, pWindow->mapToGlobal(local), state, button, type,
                            Qt::NoModifier, QTest::lastMouseTimestamp);
    };
    send(first, QEvent::MouseButtonPress, button);
    send(first, QEvent::MouseButtonRelease, Qt::NoButton);
    send(second, QEvent::MouseButtonPress, button);
    send(second, QEvent::MouseButtonRelease, Qt::NoButton);
    // As QTest does after a release, so that the next click of a test is no double click.
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
    QCoreApplication::processEvents();
}

// A command as its rows and messages name it: its menu path in English without the mnemonics
// ("Board > New puzzle > Easy"), or "toolbar" and its caption for a button of no menu.
inline QByteArray CommandName(const CCommand& command)
{
    const auto plain = [](const char* pszText) { return QByteArray(pszText).replace('&', ""); };
    if (command.eMenu == ECommandMenu::None)
    {
        return "toolbar " + plain(command.pszCaption);
    }
    QByteArray name = plain(command.pszMenuText);
    for (const CCommandMenu* pMenu = FindCommandMenu(command.eMenu); pMenu != nullptr;
         pMenu = FindCommandMenu(pMenu->eParent))
    {
        name = plain(pMenu->pszTitle) + " > " + name;
    }
    return name;
}

// Play's question about givens with no solution or several, answered Yes: most tests play
// boards of a few givens, and are about something else.
inline void PlayAnyway(CScriptedPrompt& prompt)
{
    prompt.AnswerAlways(PlayQuestion(solve::ECount::None), IDYES);
    prompt.AnswerAlways(PlayQuestion(solve::ECount::Several), IDYES);
}

// The main window with a scripted prompt and its clock left to the test. Play's question about
// the givens is answered Yes (PlayAnyway) unless a test forgets the standing answers.
struct CWindow
{
    CScriptedPrompt prompt;
    std::unique_ptr<CMainDlg> pDlg;

    CWindow() : pDlg((PlayAnyway(prompt), std::make_unique<CMainDlg>(&prompt, false))) { Layout(); }

    CMainDlg& dlg() { return *pDlg; }
    CBoardWnd& board() { return pDlg->GetBoard(); }

    // Sizes the board as its paint does, so that clicks hit slots before anything is drawn.
    void Layout()
    {
        const CWndHost* pHost = pDlg->GetBoardHost();
        board().UpdateGeometry(0, 0, pHost->width(), pHost->height());
    }

    QPoint SlotPoint(int x, int y, int k) const
    {
        const CWndHost* pHost = pDlg->GetBoardHost();
        const int cw = pHost->width() / 27;
        const int ch = pHost->height() / 27;
        return QPoint((3 * x + k % 3) * cw + cw / 2, (3 * y + k / 3) * ch + ch / 2);
    }

    void Click(Qt::MouseButton button, int x, int y, int k)
    {
        QTest::mouseClick(pDlg->GetBoardHost(), button, Qt::NoModifier, SlotPoint(x, y, k));
        DeliverPosted();
    }

    void Move(int x, int y) { QTest::mouseMove(pDlg->GetBoardHost(), SlotPoint(x, y, 4)); }

    // Places the solution's digit at (x, y) with a left click.
    void Place(int x, int y) { Click(Qt::LeftButton, x, y, SolutionIndex(x, y)); }

    // Fills every cell but (lastX, lastY) with the solution, by clicks in the current mode.
    void FillAllBut(int lastX, int lastY)
    {
        for (int y = 0; y < 9; ++y)
        {
            for (int x = 0; x < 9; ++x)
            {
                if (x != lastX || y != lastY)
                {
                    Place(x, y);
                }
            }
        }
    }

    void Command(UINT nID)
    {
        pDlg->OnCommand(nID);
        DeliverPosted();
    }

    void Ticks(int n)
    {
        for (int i = 0; i < n; ++i)
        {
            pDlg->OnTimer(IDT_CLOCK);
        }
    }

    bool Enabled(UINT nID) { return pDlg->GetToolBar().IsButtonEnabled(nID); }
    bool Pressed(UINT nID) { return pDlg->GetToolBar().IsButtonPressed(nID); }
    std::string ModePane() { return pDlg->GetPaneText(0); }
    std::string HintPane() { return pDlg->GetPaneText(1); }

    // The Board menu's Undo and Restart play items as they are when the menu opens.
    bool MenuEnabled(UINT nID)
    {
        emit pDlg->GetBoardMenu().aboutToShow();
        return pDlg->GetMenuAction(nID)->isEnabled();
    }
};

// A published puzzle with one solution.
inline constexpr char kPuzzle[] =
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079";

// Shown and active, so that the board takes the keys.
inline void ShowActive(CWindow& w)
{
    w.dlg().show();
    QVERIFY(QTest::qWaitForWindowActive(&w.dlg()));
}

// The givens of strPuzzle on the window's board in setup, as Paste puzzle leaves them.
inline void LoadSetup(CWindow& w, const std::string& strPuzzle)
{
    std::array<int, 81> digits{};
    for (std::size_t n = 0; n < 81; ++n)
    {
        digits[n] = strPuzzle[n] >= '1' && strPuzzle[n] <= '9' ? strPuzzle[n] - '0' : 0;
    }
    w.board().NewFromGivens(digits);
    w.dlg().SetPlayMode(MODE_SETUP);
}

// kPuzzle in play.
inline void LoadPlay(CWindow& w)
{
    LoadSetup(w, kPuzzle);
    w.Command(ID_MODE_PLAY);
    QCOMPARE(w.board().GetMode(), MODE_PLAY);
}

// The cursor to cell n by keys, then a key there.
inline void KeyAt(CWindow& w, int n, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(&w.dlg(), Qt::Key_Home, Qt::ControlModifier);
    for (int i = 0; i < n % 9; ++i)
    {
        QTest::keyClick(&w.dlg(), Qt::Key_Right);
    }
    for (int i = 0; i < n / 9; ++i)
    {
        QTest::keyClick(&w.dlg(), Qt::Key_Down);
    }
    QTest::keyClick(&w.dlg(), key, modifiers);
    DeliverPosted();
}

inline Qt::Key DigitKey(int d)
{
    return static_cast<Qt::Key>(Qt::Key_0 + d);
}
} // namespace fixture
