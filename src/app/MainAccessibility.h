// CMainAccessibility: keeps what screen readers hear of the main window in step with it.
#pragma once

#include <QAccessible>
#include <QObject>
#include <QPointer>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CAnnouncer;
class CBoardWnd;
class CPuzzleToolBar;
class CWndHost;
class QLabel;

// What screen readers hear of the main window. After every change of the board it tells them
// about each cell whose name changed (for their caches: Orca speaks none of these) and moves
// their focus with the cursor, which speaks the cursor cell. What a change did is announced:
// the one cell whose digit (or, for a strike, whose candidates) changed, the new mode when the
// mode changed, the board's answers and refusals, and whatever else Announce is given, in one
// utterance per change. It names the main window's accessible description after the mode,
// gives the status panes their spoken names (the clock's only once a minute) and the toolbar's
// buttons their shortcuts.
class CMainAccessibility : public QObject
{
    Q_OBJECT

public:
    // All but the board are widgets of window; the board must outlive this object.
    CMainAccessibility(QWidget& window, CBoardWnd& board, CWndHost& boardHost, QLabel& modePane,
                       CPuzzleToolBar& toolBar);
    ~CMainAccessibility() override;

    // Screen readers speak strText once, soon: after the change in progress, together with
    // what that change is announced by, and only while the board has the keyboard focus (a text
    // given while a menu or a dialog has it waits for the focus to come back, and follows the
    // cursor cell then). The keyboard focus does not move. An empty text says nothing.
    void Announce(const std::string& strText);

    // A status pane shows a new text: readers hear it at once.
    void PaneChanged(QLabel& pane);
    // The clock has rewritten the mode pane: readers hear the new time only when at least a
    // minute of playing time has passed since they last heard that pane.
    void ClockChanged();

    // Sees every accessibility event this object sends, in order, whether or not a reader
    // listens; while it is set, events are made even without one (for tests: Qt delivers no
    // events on platforms without an accessibility bridge). Null removes it.
    void SetEventTap(std::function<void(QAccessibleEvent&)> tap);
    // The object that spoke the latest announcement (null before the first), for tests.
    QAccessibleInterface* LastAnnouncement() const;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    bool IsListened() const;
    void Send(QAccessibleEvent& event, bool bQtSendsIt);
    // Compares the board with what the readers last heard, once the change in progress is done.
    void ScheduleCheck();
    void CheckBoard();
    // What the change since the last check is announced by, in the order spoken.
    std::vector<QString> DescribeChange(const std::vector<int>& renamed,
                                        const std::vector<int>& redigited);
    void SetSpokenName(QLabel& pane);
    // The window's accessible description: the mode, or nothing (see the .cpp).
    void DescribeWindow();

    QPointer<QWidget> m_pWindow;
    CBoardWnd& m_board;
    QPointer<CWndHost> m_pBoardHost;
    QLabel& m_modePane;
    std::unique_ptr<CAnnouncer> m_pAnnouncer;
    std::function<void(QAccessibleEvent&)> m_tap;

    std::array<std::string, 81> m_names; // the cell names the readers last heard
    // What the cells held then, their names without the marks they showed: a change of the board
    // is told apart from marks that came or went (a Check's, a hint's, a dead end's, the
    // highlight's), which rename cells as well.
    std::array<std::string, 81> m_contents;
    std::array<int, 81> m_digits{};  // the digits when they last heard of them
    int m_nMode = 0;                 // the mode they last heard of
    std::vector<QString> m_pending;  // what they are to hear next, in order
    int m_nCursor = 0;               // the cell that has their focus while the board has it
    bool m_bAnnounceFocus = false;   // the board got the keyboard focus: focus the cursor
    bool m_bWindowActivated = false; // ... because the window became active again
    bool m_bCheckPending = false;
    // The window gave the keyboard to a window of its own (a dialog) and has not been typed
    // into since it got it back.
    bool m_bBackFromOwnWindow = false;
    std::uint32_t m_nSpokenTime = 0; // the playing time when readers last heard the mode pane
};
