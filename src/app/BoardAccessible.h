// The board as screen readers see it: a table of 9 x 9 cells named by their contents.
#pragma once

#include <QAccessibleWidget>

#include <array>

class CBoardWnd;
class CWndHost;

// The board's window as screen readers see it: a table without a name of its own, whose 81
// children of role cell, row by row, are named by their contents. The cursor cell is the focused
// child while the board has the keyboard focus. It offers no table interface (no rows, columns
// or headers), so that readers read one cell per move, never a whole row (see the .cpp).
class CBoardAccessible : public QAccessibleWidget
{
public:
    explicit CBoardAccessible(CWndHost* pHost);
    ~CBoardAccessible() override;
    CBoardAccessible(const CBoardAccessible&) = delete;
    CBoardAccessible& operator=(const CBoardAccessible&) = delete;

    bool isValid() const override;
    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int nIndex) const override;
    int indexOfChild(const QAccessibleInterface* pChild) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    // The cell at column nColumn, row nRow (0-8), or null off the board.
    QAccessibleInterface* CellAt(int nRow, int nColumn) const;

private:
    CWndHost* Host() const;

    // Ids of the cells' interfaces, made on first use and owned by Qt's accessibility registry
    // until this table deletes them; 0 for a cell not made yet.
    mutable std::array<QAccessible::Id, 81> m_cellIds{};
};

// The board of a host widget, or null when the widget hosts no board (any more).
const CBoardWnd* HostedBoard(const QObject* pObject);
// The index of the board's cursor cell. A cell's index is its number in solve/Units.h, row by
// row from the top left, which is also its child index in the table.
int CursorIndex(const CBoardWnd& board);

// Lets Qt's accessibility layer make a CBoardAccessible for every widget that hosts a board, and
// read the main window (a dialog by design) as the application's window, a frame, and the
// menus' items with their shortcuts (MenuItemAccessible.h). Call it
// before such a widget is first shown; calling it again does nothing.
void InstallBoardAccessibleFactory();
