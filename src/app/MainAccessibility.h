// CMainAccessibility: keeps what screen readers hear of the main window in step with it.
#pragma once

#include <QAccessible>
#include <QObject>
#include <QPointer>

#include <array>
#include <cstdint>
#include <functional>
#include <string>

class CBoardWnd;
class CPuzzleToolBar;
class CWndHost;
class QLabel;

// After every change of the board it compares the 81 cell names with the last ones and tells
// the readers about each cell whose name changed, and moves their focus with the cursor. It
// gives the status panes and the board's table the texts the readers hear, the clock's only
// once a minute, and the toolbar's buttons their shortcuts.
class CMainAccessibility : public QObject
{
    Q_OBJECT

public:
    // All but the board are widgets of the same window; the board must outlive this object.
    CMainAccessibility(CBoardWnd& board, CWndHost& boardHost, QLabel& modePane,
                       CPuzzleToolBar& toolBar);

    // A status pane shows a new text: readers hear it at once. The board's table takes the mode
    // pane's text as its description.
    void PaneChanged(QLabel& pane);
    // The clock has rewritten the mode pane: readers hear the new time only when at least a
    // minute of playing time has passed since they last heard that pane.
    void ClockChanged();

    // Sees every accessibility event this object sends, in order, whether or not a reader
    // listens; while it is set, events are made even without one (for tests: Qt delivers no
    // events on platforms without an accessibility bridge). Null removes it.
    void SetEventTap(std::function<void(QAccessibleEvent&)> tap);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    bool IsListened() const;
    void Send(QAccessibleEvent& event, bool bQtSendsIt);
    // Compares the board with what the readers last heard, once the change in progress is done.
    void ScheduleCheck();
    void CheckBoard();
    void SetSpokenName(QLabel& pane);

    CBoardWnd& m_board;
    QPointer<CWndHost> m_pBoardHost;
    QLabel& m_modePane;
    std::function<void(QAccessibleEvent&)> m_tap;

    std::array<std::string, 81> m_names; // the cell names the readers last heard
    int m_nCursor = 0;                   // the cell that has their focus while the board has it
    bool m_bAnnounceFocus = false;       // the board got the keyboard focus: focus the cursor
    bool m_bCheckPending = false;
    std::uint32_t m_nSpokenTime = 0; // the playing time when readers last heard the mode pane
};
