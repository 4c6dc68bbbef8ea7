// The board as screen readers see it: a table of 9 x 9 cells named by their contents.
#pragma once

#include <QAccessibleWidget>

#include <array>

class CBoardWnd;
class CWndHost;

// The board's window as an accessible table: name "Board", the description its host widget
// carries (the mode, set by the main window), one child of role cell per cell, row by row. The
// cursor cell is the focused child while the board has the keyboard focus.
class CBoardAccessible : public QAccessibleWidget, public QAccessibleTableInterface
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
    void* interface_cast(QAccessible::InterfaceType t) override;

    QAccessibleInterface* caption() const override;
    QAccessibleInterface* summary() const override;
    QAccessibleInterface* cellAt(int nRow, int nColumn) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int nColumn) const override;
    QString rowDescription(int nRow) const override;
    int selectedColumnCount() const override;
    int selectedRowCount() const override;
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override;
    QList<int> selectedRows() const override;
    bool isColumnSelected(int nColumn) const override;
    bool isRowSelected(int nRow) const override;
    bool selectRow(int nRow) override;
    bool selectColumn(int nColumn) override;
    bool unselectRow(int nRow) override;
    bool unselectColumn(int nColumn) override;
    void modelChange(QAccessibleTableModelChangeEvent* pEvent) override;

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

// Lets Qt's accessibility layer make a CBoardAccessible for every widget that hosts a board.
// Call it before such a widget is first shown; calling it again does nothing.
void InstallBoardAccessibleFactory();
