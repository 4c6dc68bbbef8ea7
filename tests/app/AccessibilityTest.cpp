// What screen readers get through Qt's accessibility interfaces: the main window as a frame named
// by its title and described by the mode, the board as 81 named cells in every mode, focus and
// name events after keys and mouse moves, the announcements that say what each change did
// (carried by the focus of a new spoken object, which is what Orca speaks), the status panes
// with the clock heard once a minute, the toolbar buttons' names and shortcuts, and the board's
// keyboard back after a menu item chosen through accessibility actions.
#include "MainDlgFixture.h"

#include "about/AboutDlg.h"
#include "app/Announcer.h"
#include "app/BoardAccessible.h"
#include "app/Commands.h"
#include "support/ScratchDir.h"

#include <QAccessible>
#include <QFile>
#include <QKeySequence>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

using fixture::CWindow;
using fixture::DeliverPosted;

namespace
{
// An event as a reader gets it: what it is about and that object's name at delivery.
struct CHeard
{
    QAccessible::Event eType;
    QObject* pObject;
    int nChild;
    QString strName;
};

// The main window with every accessibility event it sends written down.
struct CListenedWindow : CWindow
{
    std::vector<CHeard> heard;

    CListenedWindow()
    {
        dlg().GetAccessibility().SetEventTap(
            [this](QAccessibleEvent& event)
            {
                QAccessibleInterface* pIface = event.accessibleInterface();
                heard.push_back({event.type(), event.object(), event.child(),
                                 pIface != nullptr ? pIface->text(QAccessible::Name) : QString()});
            });
    }

    QAccessibleInterface* Table() { return QAccessible::queryAccessibleInterface(Host()); }
    CWndHost* Host() { return dlg().GetBoardHost(); }
    QAccessibleInterface* Cell(int x, int y) { return Table()->child(9 * y + x); }
    QString Name(int x, int y) { return Cell(x, y)->text(QAccessible::Name); }

    std::vector<QString> Names()
    {
        std::vector<QString> names;
        for (int i = 0; i < 81; ++i)
        {
            names.push_back(Table()->child(i)->text(QAccessible::Name));
        }
        return names;
    }

    // The texts announced, in order (the names of the spoken objects as they took the focus),
    // and forgets every event.
    std::vector<QString> Announced()
    {
        // A text the board posts is announced after one more turn of the event loop.
        DeliverPosted();
        DeliverPosted();
        std::vector<QString> texts;
        for (const CHeard& event : heard)
        {
            // A spoken text's focus: anything's but a cell's.
            if (event.eType == QAccessible::Focus && event.pObject != Host())
            {
                texts.push_back(event.strName);
            }
        }
        heard.clear();
        return texts;
    }

    void Type(const QString& strText)
    {
        QTest::keyClicks(Host(), strText);
        DeliverPosted();
    }

    // The cells of the board's events of one type, in order, and forgets every event.
    std::vector<int> Take(QAccessible::Event eType)
    {
        std::vector<int> cells;
        for (const CHeard& event : heard)
        {
            if (event.pObject == Host() && event.eType == eType)
            {
                cells.push_back(event.nChild);
            }
        }
        heard.clear();
        return cells;
    }

    std::vector<CHeard> TakeAbout(QObject* pObject)
    {
        std::vector<CHeard> events;
        for (const CHeard& event : heard)
        {
            if (event.pObject == pObject)
            {
                events.push_back(event);
            }
        }
        heard.clear();
        return events;
    }

    void Key(int nKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(Host(), static_cast<Qt::Key>(nKey), modifiers);
        DeliverPosted();
    }

    void ShowWithFocus()
    {
        dlg().show();
        QVERIFY(QTest::qWaitForWindowActive(&dlg()));
        QTRY_VERIFY(Host()->hasFocus());
        DeliverPosted();
    }

    // The status pane that shows text now.
    QLabel& Pane(const std::string& strText)
    {
        for (QLabel* pLabel : dlg().GetStatusBar().findChildren<QLabel*>())
        {
            if (pLabel->text().toStdString() == strText)
            {
                return *pLabel;
            }
        }
        qFatal("no pane shows %s", strText.c_str());
    }
};

int Index(int x, int y)
{
    return 9 * y + x;
}

QString CellText(int x, int y, const QString& strWhat)
{
    return QStringLiteral("Row %1, column %2, %3").arg(y + 1).arg(x + 1).arg(strWhat);
}

std::set<int> Changed(const std::vector<QString>& before, const std::vector<QString>& after)
{
    std::set<int> cells;
    for (int i = 0; i < 81; ++i)
    {
        if (before[i] != after[i])
        {
            cells.insert(i);
        }
    }
    return cells;
}

std::set<int> AsSet(const std::vector<int>& cells)
{
    return std::set<int>(cells.begin(), cells.end());
}
} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void boardIsEightyOneCellsInAFrame()
    {
        CListenedWindow w;
        // The main window is the application's window, named by its title, described by the
        // mode; its mouse hint is no part of what it says.
        QAccessibleInterface* pWindow = QAccessible::queryAccessibleInterface(&w.dlg());
        QCOMPARE(pWindow->role(), QAccessible::Window);
        QCOMPARE(pWindow->text(QAccessible::Name), QStringLiteral("Cellwick"));
        QCOMPARE(pWindow->text(QAccessible::Description), QStringLiteral("Setup"));

        // The board: a table without name, description or table interface (a reader would read
        // whole rows of one), holding the cells.
        QAccessibleInterface* pTable = w.Table();
        QVERIFY(pTable != nullptr && pTable->isValid());
        QCOMPARE(pTable->role(), QAccessible::Table);
        QVERIFY(pTable->text(QAccessible::Name).isEmpty());
        QVERIFY(pTable->text(QAccessible::Description).isEmpty());
        QVERIFY(pTable->tableInterface() == nullptr);
        QCOMPARE(pTable->childCount(), 81);
        QVERIFY(pTable->child(81) == nullptr);

        const QRect board(w.Host()->mapToGlobal(QPoint(0, 0)), w.Host()->size());
        std::set<QAccessibleInterface*> cells;
        for (int i = 0; i < 81; ++i)
        {
            QAccessibleInterface* pCell = pTable->child(i);
            QVERIFY(pCell != nullptr && pCell->isValid());
            QCOMPARE(pCell, pTable->child(i)); // one interface per cell, for its whole life
            cells.insert(pCell);
            QCOMPARE(pCell->role(), QAccessible::Cell);
            QCOMPARE(pCell->parent(), pTable);
            QCOMPARE(pTable->indexOfChild(pCell), i);
            QAccessibleTableCellInterface* pPlace = pCell->tableCellInterface();
            QVERIFY(pPlace != nullptr);
            QCOMPARE(pPlace->rowIndex(), i / 9);
            QCOMPARE(pPlace->columnIndex(), i % 9);
            QCOMPARE(pCell->text(QAccessible::Name),
                     CellText(i % 9, i / 9, "empty, allows 1 2 3 4 5 6 7 8 9"));
            // Cells lie on their squares of the board, where flat review and the pointer find
            // them.
            const QRect rect = pCell->rect();
            QVERIFY(!rect.isEmpty());
            QVERIFY(board.contains(rect));
            QCOMPARE(pTable->childAt(rect.center().x(), rect.center().y()), pCell);
        }
        QCOMPARE(cells.size(), std::size_t{81});
    }

    void cellNamesInEveryMode()
    {
        using solved_grid::DigitAt;
        CListenedWindow w;
        const QString strD42 = QString::number(DigitAt(4, 2));
        const QString strD05 = QString::number(DigitAt(0, 5));
        w.Place(4, 2); // a given
        QCOMPARE(w.Name(4, 2), CellText(4, 2, strD42 + ", given"));
        // Setup names the digits a given may still be, wherever the pointer is.
        QCOMPARE(w.Name(8, 8), CellText(8, 8, "empty, allows 1 2 3 4 5 6 7 8 9"));
        QStringList allowed;
        for (int d = 1; d <= 9; ++d)
        {
            if (d != DigitAt(4, 2))
            {
                allowed << QString::number(d);
            }
        }
        // A peer of the given allows all but its digit.
        QCOMPARE(w.Name(4, 0), CellText(4, 0, "empty, allows " + allowed.join(' ')));
        w.Move(8, 8);
        QCOMPARE(w.Name(8, 8), CellText(8, 8, "empty, allows 1 2 3 4 5 6 7 8 9"));

        w.Command(ID_MODE_PLAY);
        w.Place(0, 5); // a placed digit
        QCOMPARE(w.Name(4, 2), CellText(4, 2, strD42 + ", given"));
        QCOMPARE(w.Name(0, 5), CellText(0, 5, strD05));
        // Row 9, column 9 keeps 1, 4 and 7; row 1, column 7 none, by right clicks.
        for (int k : {1, 2, 4, 5, 7, 8})
        {
            w.Click(Qt::RightButton, 8, 8, k);
        }
        int b = 0, c = 0;
        CBoardWnd::ColRowToBoxCell(6, 0, &b, &c);
        for (int k = 0; k < 9; ++k)
        {
            if (w.board().GetCandidate(b, c, k))
            {
                w.Click(Qt::RightButton, 6, 0, k);
            }
        }
        QCOMPARE(w.Name(8, 8), CellText(8, 8, "empty, candidates 1 4 7"));
        QCOMPARE(w.Name(6, 0), CellText(6, 0, "empty, no candidates"));

        w.Command(ID_MODE_PAUSE);
        for (int i = 0; i < 81; ++i)
        {
            QCOMPARE(w.Table()->child(i)->text(QAccessible::Name),
                     CellText(i % 9, i / 9, "hidden"));
        }

        // Complete: every cell names its digit, givens as givens.
        CListenedWindow done;
        done.Place(4, 2);
        done.Command(ID_MODE_PLAY);
        done.FillAllBut(8, 8);
        done.Place(8, 8);
        QCOMPARE(done.board().GetMode(), MODE_COMPLETE);
        QCOMPARE(done.Name(4, 2), CellText(4, 2, strD42 + ", given"));
        QCOMPARE(done.Name(8, 8), CellText(8, 8, QString::number(DigitAt(8, 8))));

        // Setup on the completed board starts empty again.
        done.Command(ID_MODE_SETUP);
        QCOMPARE(done.Name(4, 2), CellText(4, 2, "empty, allows 1 2 3 4 5 6 7 8 9"));
    }

    void focusFollowsTheCursor()
    {
        CListenedWindow w;
        w.ShowWithFocus();
        // The board got the focus: readers are taken to the cursor cell, not left at the table.
        QCOMPARE(w.Take(QAccessible::Focus), std::vector<int>{0});
        QCOMPARE(w.Table()->focusChild(), w.Cell(0, 0));
        QVERIFY(w.Cell(0, 0)->state().focused);
        QVERIFY(w.Cell(0, 0)->state().focusable);

        struct CMove
        {
            int nKey;
            Qt::KeyboardModifiers modifiers;
            int x, y; // the cursor afterwards
        } moves[] = {
            {Qt::Key_Right, Qt::NoModifier, 1, 0},    {Qt::Key_Down, Qt::NoModifier, 1, 1},
            {Qt::Key_End, Qt::NoModifier, 8, 1},      {Qt::Key_Right, Qt::NoModifier, 8, 1},
            {Qt::Key_End, Qt::ControlModifier, 8, 8}, {Qt::Key_Home, Qt::NoModifier, 0, 8},
            {Qt::Key_Up, Qt::NoModifier, 0, 7},       {Qt::Key_Home, Qt::ControlModifier, 0, 0},
        };
        int nBefore = 0;
        for (const CMove& move : moves)
        {
            w.Key(move.nKey, move.modifiers);
            DeliverPosted(); // what the board says comes a turn later
            const int nNow = Index(move.x, move.y);
            // A key that leaves the cursor where it is (at the edge) moves no focus, and says so.
            const bool bStays = nNow == nBefore;
            const std::vector<CHeard> events = w.heard;
            QCOMPARE(w.Announced(),
                     bStays ? std::vector<QString>{"Edge of the board"} : std::vector<QString>{});
            w.heard = events;
            const std::vector<int> expected = bStays ? std::vector<int>{} : std::vector<int>{nNow};
            QCOMPARE(w.Take(QAccessible::Focus), expected);
            nBefore = nNow;
            QCOMPARE(w.Table()->focusChild(), w.Cell(move.x, move.y));
            for (int i = 0; i < 81; ++i)
            {
                QCOMPARE(w.Table()->child(i)->state().focused, i == nNow);
            }
        }
        QVERIFY(w.Take(QAccessible::NameChanged).empty()); // moving renames nothing

        // In play the pointer moves the cursor without a repaint; the focus still follows.
        w.Command(ID_MODE_PLAY);
        w.heard.clear();
        w.Move(5, 3);
        DeliverPosted();
        QCOMPARE(w.Take(QAccessible::Focus), std::vector<int>{Index(5, 3)});

        // Without the keyboard focus the board names no focused cell and sends no focus event;
        // when the focus comes back, the readers go to the cursor cell.
        w.Host()->clearFocus();
        DeliverPosted();
        w.Move(2, 6);
        DeliverPosted();
        QVERIFY(w.Take(QAccessible::Focus).empty());
        QVERIFY(w.Table()->focusChild() == nullptr);
        QVERIFY(!w.Cell(2, 6)->state().focused);
        w.Host()->setFocus();
        DeliverPosted();
        QCOMPARE(w.Take(QAccessible::Focus), std::vector<int>{Index(2, 6)});
    }

    void nameEventsForExactlyTheCellsAKeyChanged()
    {
        CListenedWindow w;
        w.ShowWithFocus();
        w.heard.clear();

        // Setup: a typed given and its removal rename that cell and its 20 peers, which no
        // longer allow the digit, and then allow it again.
        w.Key(Qt::Key_Right);
        std::vector<QString> before = w.Names();
        w.Key(Qt::Key_7);
        std::vector<int> renamed = w.Take(QAccessible::NameChanged);
        QCOMPARE(renamed.size(), std::size_t{21});
        QCOMPARE(AsSet(renamed), Changed(before, w.Names()));
        QCOMPARE(w.Name(1, 0), CellText(1, 0, "7, given"));
        w.Key(Qt::Key_Delete);
        QCOMPARE(AsSet(w.Take(QAccessible::NameChanged)), AsSet(renamed));
        QCOMPARE(w.Name(1, 0), CellText(1, 0, "empty, allows 1 2 3 4 5 6 7 8 9"));
        QVERIFY(w.Names() == before);
        w.Key(Qt::Key_5);
        w.heard.clear();

        // Play: every empty cell now names its candidates; the given's name stays.
        before = w.Names();
        w.Command(ID_MODE_PLAY);
        renamed = w.Take(QAccessible::NameChanged);
        QCOMPARE(renamed.size(), std::size_t{80});
        QCOMPARE(AsSet(renamed), Changed(before, w.Names()));
        QVERIFY(AsSet(renamed).count(1) == 0);

        // Ctrl+digit strikes the cursor cell's candidate and puts it back: that cell alone.
        w.Key(Qt::Key_Down);
        QCOMPARE(w.Name(1, 1), CellText(1, 1, "empty, candidates 1 2 3 4 6 7 8 9"));
        w.Key(Qt::Key_3, Qt::ControlModifier);
        QCOMPARE(w.Take(QAccessible::NameChanged), std::vector<int>{Index(1, 1)});
        QCOMPARE(w.Name(1, 1), CellText(1, 1, "empty, candidates 1 2 4 6 7 8 9"));
        w.Key(Qt::Key_3, Qt::ControlModifier);
        QCOMPARE(w.Take(QAccessible::NameChanged), std::vector<int>{Index(1, 1)});

        // A digit: the cell and each empty peer that still had that candidate.
        int b = 0, c = 0;
        CBoardWnd::ColRowToBoxCell(1, 1, &b, &c);
        std::set<int> expected{Index(1, 1)};
        for (int i = 0; i < 81; ++i)
        {
            int b2 = 0, c2 = 0;
            CBoardWnd::ColRowToBoxCell(i % 9, i / 9, &b2, &c2);
            const bool bPeer = i % 9 == 1 || i / 9 == 1 || b2 == b;
            if (bPeer && w.board().GetDigit(b2, c2) == 0 && w.board().GetCandidate(b2, c2, 2))
            {
                expected.insert(i);
            }
        }
        QCOMPARE(expected.size(), std::size_t{20}); // every peer, minus the given 5 in the column
        before = w.Names();
        w.Key(Qt::Key_3);
        renamed = w.Take(QAccessible::NameChanged);
        QCOMPARE(AsSet(renamed), expected);
        QCOMPARE(AsSet(renamed), Changed(before, w.Names()));
        QCOMPARE(renamed.size(), expected.size()); // once each
        QCOMPARE(w.Name(1, 1), CellText(1, 1, "3"));

        // Each reader gets the new name with the event.
        before = w.Names();
        w.Key(Qt::Key_Delete);
        bool bAllCurrent = true;
        for (const CHeard& event : w.heard)
        {
            bAllCurrent = bAllCurrent && (event.eType != QAccessible::NameChanged ||
                                          event.strName == w.Names()[event.nChild]);
        }
        QVERIFY(bAllCurrent);
        renamed = w.Take(QAccessible::NameChanged);
        QCOMPARE(AsSet(renamed), Changed(before, w.Names()));
        QVERIFY(AsSet(renamed).count(Index(1, 1)) == 1);
        QCOMPARE(w.Name(1, 1), CellText(1, 1, "empty, candidates 1 2 3 4 6 7 8 9"));

        // A refused digit (5 stands in the column) and Delete on an empty cell change nothing.
        w.Key(Qt::Key_5);
        w.Key(Qt::Key_Delete);
        QVERIFY(w.Take(QAccessible::NameChanged).empty());

        // Pause hides all 81; Play shows them again, as they were.
        before = w.Names();
        w.Command(ID_MODE_PAUSE);
        QCOMPARE(w.Take(QAccessible::NameChanged).size(), std::size_t{81});
        w.Command(ID_MODE_PLAY);
        QCOMPARE(w.Take(QAccessible::NameChanged).size(), std::size_t{81});
        QVERIFY(w.Names() == before);
    }

    void statusPanesAndTheClockOncePerMinute()
    {
        CListenedWindow w;
        QLabel& mode = w.Pane(w.ModePane());
        QLabel& hint = w.Pane(w.HintPane());
        auto nameOf = [](QLabel& pane)
        { return QAccessible::queryAccessibleInterface(&pane)->text(QAccessible::Name); };
        QCOMPARE(nameOf(mode), QStringLiteral("Setup"));
        QCOMPARE(nameOf(hint), QStringLiteral("Left-click to select, Right-click to remove"));
        w.heard.clear();

        w.Command(ID_MODE_PLAY);
        std::vector<CHeard> modeHeard = w.TakeAbout(&mode);
        QCOMPARE(modeHeard.size(), std::size_t{1});
        QCOMPARE(modeHeard[0].strName, QStringLiteral("Playing - 0:00"));
        // Undo comes back to the same mode at the same time: the panes say nothing new.
        w.Place(3, 3);
        w.Command(ID_BOARD_UNDO);
        for (const CHeard& event : w.heard)
        {
            QVERIFY(event.pObject != &mode && event.pObject != &hint);
        }
        w.heard.clear();
        w.Command(ID_MODE_PAUSE);
        w.Command(ID_MODE_PLAY);
        std::vector<CHeard> hintHeard = w.TakeAbout(&hint);
        QCOMPARE(hintHeard.size(), std::size_t{2});
        QCOMPARE(hintHeard[1].strName,
                 QStringLiteral("Left-click to select, Right-click to toggle"));

        // The pane shows every second; readers hear it once a minute of play.
        struct CMinute
        {
            int nTicks;
            const char* pszShown;
            const char* pszHeard;
        } minutes[] = {
            {10, "Playing - 0:01", "Playing - 0:00"}, {589, "Playing - 0:59", "Playing - 0:00"},
            {1, "Playing - 1:00", "Playing - 1:00"},  {599, "Playing - 1:59", "Playing - 1:00"},
            {1, "Playing - 2:00", "Playing - 2:00"},  {250, "Playing - 2:25", "Playing - 2:00"},
        };
        std::vector<QString> heardTimes;
        for (const CMinute& minute : minutes)
        {
            for (int i = 0; i < minute.nTicks; ++i)
            {
                w.Ticks(1);
                for (const CHeard& event : w.heard)
                {
                    if (event.pObject == &mode && event.eType == QAccessible::NameChanged)
                    {
                        heardTimes.push_back(event.strName);
                    }
                }
                w.heard.clear();
            }
            QCOMPARE(QString::fromStdString(w.ModePane()), QString::fromLatin1(minute.pszShown));
            QCOMPARE(nameOf(mode), QString::fromLatin1(minute.pszHeard));
        }
        QCOMPARE(heardTimes,
                 (std::vector<QString>{QStringLiteral("Playing - 1:00"), "Playing - 2:00"}));
        // Its own accessible name keeps the label quiet while the clock rewrites it.
        QVERIFY(!mode.accessibleName().isEmpty());

        // A change of mode is heard at once, with the time it shows.
        w.Command(ID_MODE_PAUSE);
        modeHeard = w.TakeAbout(&mode);
        QCOMPARE(modeHeard.size(), std::size_t{1});
        QCOMPARE(modeHeard[0].strName, QStringLiteral("Paused"));
        w.Command(ID_MODE_PLAY);
        QCOMPARE(nameOf(mode), QStringLiteral("Playing - 2:25"));
        // The next minute counts from there.
        w.Ticks(599);
        QCOMPARE(nameOf(mode), QStringLiteral("Playing - 2:25"));
        w.Ticks(1);
        QCOMPARE(nameOf(mode), QStringLiteral("Playing - 3:25"));
    }

    void everyChangeIsAnnouncedOnceInOneUtterance()
    {
        CListenedWindow w;
        w.ShowWithFocus();
        w.heard.clear();
        using V = std::vector<QString>;
        auto key = [&w](int nKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
        {
            w.Key(nKey, modifiers);
            return w.Announced();
        };
        // A move speaks the new cell through its focus alone.
        w.Key(Qt::Key_Right);
        QCOMPARE(w.Take(QAccessible::Focus), std::vector<int>{1});

        // Setup: a given, refusals with their reasons, a removal.
        QCOMPARE(key(Qt::Key_7), V{"Row 1, column 2, 7, given"});
        QCOMPARE(key(Qt::Key_7), V{"Unchanged, 7 is already here"});
        w.Key(Qt::Key_Down);
        QCOMPARE(key(Qt::Key_7), V{"Unchanged, 7 is already in this column"});
        QCOMPARE(key(Qt::Key_Delete), V{"Unchanged, the cell is empty"});
        w.Key(Qt::Key_Up);
        QCOMPARE(key(Qt::Key_Delete), V{"Row 1, column 2, empty, allows 1 2 3 4 5 6 7 8 9"});
        QCOMPARE(key(Qt::Key_5), V{"Row 1, column 2, 5, given"});

        // The mode, once, whatever the 80 cells that now show candidates.
        w.Command(ID_MODE_PLAY);
        QCOMPARE(w.Announced(), V{"Playing"});
        QCOMPARE(w.Host()->window()->accessibleDescription(), QStringLiteral("Playing"));
        w.Key(Qt::Key_Down);
        QCOMPARE(w.Announced(), V{});
        QCOMPARE(key(Qt::Key_3, Qt::ControlModifier),
                 V{"Row 2, column 2, empty, candidates 1 2 4 6 7 8 9"});
        QCOMPARE(key(Qt::Key_5), V{"Unchanged, 5 is already in this column"});
        QCOMPARE(key(Qt::Key_3), V{"Unchanged, 3 is struck here"});
        QCOMPARE(key(Qt::Key_5, Qt::ControlModifier), V{"Unchanged, 5 is already in this column"});
        QCOMPARE(key(Qt::Key_4), V{"Row 2, column 2, 4"});
        QCOMPARE(key(Qt::Key_4), V{"Unchanged, the cell holds a digit"});
        w.Key(Qt::Key_Up);
        QCOMPARE(key(Qt::Key_Delete), V{"Unchanged, givens stay in play"});

        // Undo and Redo name the cell they changed, though the cursor is elsewhere.
        w.Key(Qt::Key_Right);
        w.heard.clear();
        w.Command(ID_BOARD_UNDO);
        QCOMPARE(w.Announced(), V{"Row 2, column 2, empty, candidates 1 2 4 6 7 8 9"});
        w.Command(ID_BOARD_REDO);
        QCOMPARE(w.Announced(), V{"Row 2, column 2, 4"});

        // Questions change nothing and record no step.
        const int nUndo = w.board().GetUndoCount();
        w.Type(QStringLiteral("r"));
        QCOMPARE(w.Announced(),
                 V{"Row 1. empty, 5 given, empty, empty, empty, empty, empty, empty, empty"});
        w.Type(QStringLiteral("c"));
        QCOMPARE(w.Announced(), V{"Column 3. empty, empty, empty, empty, empty, empty, empty, "
                                  "empty, empty"});
        w.Type(QStringLiteral("B"));
        QCOMPARE(w.Announced(),
                 V{"Box 1. empty, 5 given, empty, empty, 4, empty, empty, empty, empty"});
        // G, a row and a column: the cursor goes there, and its cell is heard by its focus.
        w.Type(QStringLiteral("g22"));
        QCOMPARE(w.Announced(), V{});
        QCOMPARE(w.board().GetPointerBox(), 0);
        QCOMPARE(w.board().GetPointerCell(), 4);
        w.Type(QStringLiteral("g13"));
        w.Ticks(1234);
        w.Type(QStringLiteral("m"));
        QCOMPARE(w.Announced(), V{"Playing, 2 minutes 3 seconds"});
        w.Type(QStringLiteral("d"));
        QCOMPARE(w.Announced(), V{});
        w.Type(QStringLiteral("4"));
        QCOMPARE(w.Announced(), V{"4 is placed once"});
        w.Type(QStringLiteral("d9"));
        QCOMPARE(w.Announced(), V{"9 is not placed yet"});
        // D then a key that is no digit reads nothing and changes nothing: 0 leaves the 4.
        w.Key(Qt::Key_Left);
        w.Key(Qt::Key_Down);
        w.heard.clear();
        w.Type(QStringLiteral("d0"));
        QCOMPARE(w.Announced(), V{});
        QCOMPARE(w.board().GetDigit(0, 4), 4);
        QCOMPARE(w.board().GetUndoCount(), nUndo);
        QCOMPARE(w.board().GetDigit(0, 2), 0);

        w.Command(ID_MODE_PAUSE);
        QCOMPARE(w.Announced(), V{"Paused"});
        QCOMPARE(key(Qt::Key_5), V{"Unchanged, paused, press F5 to play on"});
        w.Type(QStringLiteral("m"));
        QCOMPARE(w.Announced(), V{"Paused, 2 minutes 3 seconds"});
        w.Command(ID_MODE_PLAY);
        QCOMPARE(w.Announced(), V{"Playing"});
        // A mode entered again says nothing: Setup's and Pause's toolbar states do not count.
        w.dlg().SetPlayMode(MODE_PLAY);
        DeliverPosted();
        QCOMPARE(w.Announced(), V{});
    }

    void announceSpeaksOnceThroughANewObjectEachTime()
    {
        CListenedWindow w;
        w.ShowWithFocus();
        w.heard.clear();
        CMainAccessibility& access = w.dlg().GetAccessibility();

        // Several texts in one turn are one utterance, in order; an empty text says nothing.
        access.Announce("Try row 3");
        access.Announce("");
        access.Announce("it has two 5s");
        QCOMPARE(w.Announced(), (std::vector<QString>{"Try row 3. it has two 5s"}));
        DeliverPosted();
        QCOMPARE(w.Announced(), std::vector<QString>{});

        // Each text is a new object, the window's last child while it is the latest; the one
        // before is gone, so a reader never takes the two for one, even when they say the same.
        QAccessibleInterface* pWindow = QAccessible::queryAccessibleInterface(&w.dlg());
        QAccessibleInterface* pSpoken = access.LastAnnouncement();
        QVERIFY(pSpoken != nullptr);
        const QAccessible::Id id = QAccessible::uniqueId(pSpoken);
        QCOMPARE(pSpoken->parent(), pWindow);
        QCOMPARE(pWindow->indexOfChild(pSpoken), pWindow->childCount() - 1);
        QCOMPARE(pWindow->child(pWindow->childCount() - 1), pSpoken);
        QVERIFY(pSpoken->state().focused && pSpoken->state().invisible);
        access.Announce("Try row 3. it has two 5s");
        DeliverPosted();
        QCOMPARE(w.Announced(), (std::vector<QString>{"Try row 3. it has two 5s"}));
        QVERIFY(QAccessible::accessibleInterface(id) == nullptr);
        QVERIFY(access.LastAnnouncement() != nullptr);

        // Once spoken, the object stands in for the cursor cell: named by it, so that a reader
        // reading where its focus is hears the cell, not the text again.
        QTest::qWait(CAnnouncer::kSpokenForMs + 100);
        QCOMPARE(access.LastAnnouncement()->text(QAccessible::Name),
                 w.Cell(0, 0)->text(QAccessible::Name));
        QVERIFY(std::any_of(w.heard.begin(), w.heard.end(),
                            [&access](const CHeard& event)
                            {
                                return event.eType == QAccessible::NameChanged &&
                                       event.pObject == access.LastAnnouncement()->object();
                            }));
        // A move focuses the cell again: the spoken object gives the focus up.
        w.Key(Qt::Key_Right);
        QVERIFY(!access.LastAnnouncement()->state().focused);
        QCOMPARE(w.Take(QAccessible::Focus), std::vector<int>{1});

        // While the board lacks the keyboard (a menu, a dialog) a text waits; when the keyboard
        // comes back, the cursor cell comes first, in the same utterance.
        w.Host()->clearFocus();
        DeliverPosted();
        access.Announce("Later");
        QCOMPARE(w.Announced(), std::vector<QString>{});
        w.Host()->setFocus();
        QCOMPARE(w.Announced(),
                 (std::vector<QString>{"Row 1, column 2, empty, allows 1 2 3 4 5 6 7 8 9. Later"}));
    }

    // Back from one of the window's own windows (a dialog, the question before a new board),
    // readers read the window by its title as it becomes active, and by its description, which
    // is empty until the window is typed into again: not the mode, which the player knows. The
    // change that waited follows with the cursor cell first, the new mode included. Back from a
    // menu the window was active all along (above, "Later"); back from another window, the
    // description is empty until the window is typed into, and the mode again then.
    void backFromAnotherWindowTheCellIsRead()
    {
        using V = std::vector<QString>;
        CListenedWindow w;
        w.ShowWithFocus();
        QWidget other;
        auto leave = [&]()
        {
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
            DeliverPosted();
        };
        auto comeBack = [&]()
        {
            w.dlg().activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&w.dlg()));
            QTRY_VERIFY(w.Host()->hasFocus());
        };
        QCOMPARE(w.Host()->window()->accessibleDescription(), QStringLiteral("Setup"));
        w.Key(Qt::Key_7);
        w.Key(Qt::Key_Right);
        leave();
        // While the other window is up, a client that asks hears the mode; the new mode too.
        QCOMPARE(w.Host()->window()->accessibleDescription(), QStringLiteral("Setup"));
        w.heard.clear();
        w.Command(ID_MODE_PLAY);
        QCOMPARE(w.Announced(), V{});
        QCOMPARE(w.Host()->window()->accessibleDescription(), QStringLiteral("Playing"));
        comeBack();
        QCOMPARE(w.Host()->window()->accessibleDescription(), QString());
        QCOMPARE(w.Announced(), (V{"Row 1, column 2, empty, candidates 1 2 3 4 5 6 8 9. Playing"}));
        // Typed into, the window is described by its mode again.
        w.Key(Qt::Key_Right);
        QCOMPARE(w.Host()->window()->accessibleDescription(), QStringLiteral("Playing"));

        // A new board in the same mode (Restart play, after its question): the cursor cell, and
        // the mode a new board is announced with.
        w.Key(Qt::Key_1);
        w.Key(Qt::Key_Left);
        w.Key(Qt::Key_2);
        w.Key(Qt::Key_Down);
        leave();
        w.heard.clear();
        w.prompt.AnswerBox(IDNO);
        w.Command(ID_BOARD_RESTART);
        QCOMPARE(w.board().GetDigit(0, 1), 0);
        QCOMPARE(w.Announced(), V{});
        comeBack();
        QCOMPARE(w.Announced(), V{"Row 2, column 2, empty, candidates 1 2 3 4 5 6 8 9. Playing"});
    }

    void completionAndItsUndoAreAnnounced()
    {
        using solved_grid::DigitAt;
        CListenedWindow w;
        w.Place(4, 2);
        w.Command(ID_MODE_PLAY);
        w.FillAllBut(8, 8);
        w.ShowWithFocus();
        w.Key(Qt::Key_End, Qt::ControlModifier);
        w.heard.clear();
        const QString strLast = QString::number(DigitAt(8, 8));
        w.Key(Qt::Key_0 + DigitAt(8, 8));
        QCOMPARE(w.board().GetMode(), MODE_COMPLETE);
        QCOMPARE(w.Announced(), std::vector<QString>{CellText(8, 8, strLast) + ". Complete"});
        w.Command(ID_BOARD_UNDO);
        QCOMPARE(w.Announced(), std::vector<QString>{
                                    CellText(8, 8, "empty, candidates " + strLast) + ". Playing"});
        // A new board: its mode and the cursor cell.
        w.Command(ID_BOARD_REDO);
        w.heard.clear();
        w.Command(ID_MODE_SETUP);
        QCOMPARE(w.Announced(),
                 std::vector<QString>{"Setup. Row 9, column 9, empty, allows 1 2 3 4 5 6 7 8 9"});
    }

    void menuItemsOfferTheirShortcuts()
    {
        CListenedWindow w;
        struct CItem
        {
            UINT nID;
            const char* pszName;
            const char* pszBinding; // mnemonic;path;accelerator, as GTK spells accelerators
        } items[] = {
            {ID_BOARD_NEW, "New", ";;<Control>n"},
            {ID_BOARD_SAVEAS, "Save As...", ";;<Control><Shift>s"},
            {ID_MODE_PLAY, "Play", ";;F5"},
            // A checkable item that is off says so (a reader says "checked" of one that is on);
            // of items that exclude each other, the checked state says which is chosen.
            {ID_MODE_SETUP, "Setup", ";;F2"},
            {ID_VIEW_HIGHLIGHT_NONE, "None", "n;;<Alt>0"},
            {ID_VIEW_HIGHLIGHT_NONE + 5, "5", "5;;<Alt>5"},
            {ID_VIEW_HIGHCONTRAST, "High contrast, off", "h;;"},
            {ID_HELP_ABOUT, "About", ""},
        };
        for (const CItem& item : items)
        {
            QAction* pAction = w.dlg().GetMenuAction(item.nID);
            QAccessibleInterface* pItem = QAccessible::queryAccessibleInterface(pAction);
            QVERIFY(pItem != nullptr);
            QCOMPARE(pItem->role(), QAccessible::MenuItem);
            QCOMPARE(pItem->text(QAccessible::Name), QString::fromLatin1(item.pszName));
            QAccessibleActionInterface* pPress = pItem->actionInterface();
            QVERIFY(pPress != nullptr);
            const QStringList bindings =
                pPress->keyBindingsForAction(QAccessibleActionInterface::pressAction());
            QCOMPARE(bindings.join(QLatin1Char(';')), QString::fromLatin1(item.pszBinding));
            QCOMPARE(pItem->parent()->object(), pAction->parent());
        }
        w.dlg().OnViewHighContrast();
        QCOMPARE(QAccessible::queryAccessibleInterface(w.dlg().GetMenuAction(ID_VIEW_HIGHCONTRAST))
                     ->text(QAccessible::Name),
                 QStringLiteral("High contrast"));
        w.dlg().OnViewHighContrast();

        // A submenu's item says so, holds the submenu, and opens it.
        QMenu& levels = w.dlg().GetMenu(ECommandMenu::BoardNewPuzzle);
        QAccessibleInterface* pBoard =
            QAccessible::queryAccessibleInterface(&w.dlg().GetBoardMenu());
        QAccessibleInterface* pSub = QAccessible::queryAccessibleInterface(levels.menuAction());
        QVERIFY(pSub != nullptr);
        QCOMPARE(pSub->text(QAccessible::Name), QStringLiteral("New puzzle, submenu"));
        QCOMPARE(pSub->parent(), pBoard);
        QCOMPARE(pBoard->child(pBoard->indexOfChild(pSub)), pSub);
        QCOMPARE(pSub->childCount(), 1);
        QCOMPARE(pSub->child(0)->object(), &levels);
        QCOMPARE(pSub->indexOfChild(pSub->child(0)), 0);
        QCOMPARE(pSub->actionInterface()->actionNames(),
                 QStringList{QAccessibleActionInterface::showMenuAction()});
        // The menu bar's popups are the bar's own items, named as Qt names them.
        QAccessibleInterface* pBar = QAccessible::queryAccessibleInterface(&w.dlg().GetMenuBar());
        QStringList titles;
        for (int i = 0; i < pBar->childCount(); ++i)
        {
            titles << pBar->child(i)->text(QAccessible::Name);
        }
        QCOMPARE(titles, (QStringList{"Board", "Mode", "View", "Help"}));
    }

    // Voice control and switch access choose a menu item through actions alone: each menu
    // opened by its ShowMenu action, then the item's Press. The menus close after it, and the
    // board has the keyboard again, as after a click.
    void aMenuItemChosenByActionsGivesTheBoardTheKeyboard()
    {
        CListenedWindow w;
        w.ShowWithFocus();
        const auto child = [](QAccessibleInterface* pParent, const QString& strName)
        {
            for (int i = 0; i < pParent->childCount(); ++i)
            {
                if (pParent->child(i)->text(QAccessible::Name) == strName)
                {
                    return pParent->child(i);
                }
            }
            qFatal("no item %s", qPrintable(strName));
        };
        const auto act = [](QAccessibleInterface* pItem, const QString& strAction)
        {
            QAccessibleActionInterface* pActions = pItem->actionInterface();
            QVERIFY(pActions != nullptr);
            QVERIFY2(pActions->actionNames().contains(strAction), qPrintable(strAction));
            pActions->doAction(strAction);
        };
        QAccessibleInterface* pView =
            child(QAccessible::queryAccessibleInterface(&w.dlg().GetMenuBar()), "View");
        act(pView, QAccessibleActionInterface::showMenuAction());
        QTRY_VERIFY(w.dlg().GetViewMenu().isVisible());
        QAccessibleInterface* pHighlight =
            child(QAccessible::queryAccessibleInterface(&w.dlg().GetViewMenu()),
                  "Highlight digit, submenu");
        act(pHighlight, QAccessibleActionInterface::showMenuAction());
        QMenu& digits = w.dlg().GetMenu(ECommandMenu::ViewHighlight);
        QTRY_VERIFY(digits.isVisible());
        QCOMPARE(QApplication::activePopupWidget(), &digits);
        act(child(QAccessible::queryAccessibleInterface(&digits), "5"),
            QAccessibleActionInterface::pressAction());
        DeliverPosted();
        QCOMPARE(w.board().GetHighlightDigit(), 5);
        QVERIFY(child(QAccessible::queryAccessibleInterface(&digits), "5")->state().checked);
        QVERIFY(!digits.isVisible());
        QVERIFY(!w.dlg().GetViewMenu().isVisible());
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
        QVERIFY(w.Host()->hasFocus());
    }

    // What a command does that the eye sees at once is said: the board saved, by its name; the
    // digit picked out; a look turned on or off.
    void everyActionIsConfirmed()
    {
        using V = std::vector<QString>;
        const CScratchDir dir;
        CListenedWindow w;
        w.ShowWithFocus();
        w.Key(Qt::Key_5);
        w.heard.clear();
        w.prompt.AnswerSave(dir.Path("my puzzle.SUD"));
        w.Command(ID_BOARD_SAVE);
        QCOMPARE(w.Announced(), V{"Saved my puzzle"});
        w.Key(Qt::Key_Right);
        w.Key(Qt::Key_7);
        w.Announced();
        QTest::keyClick(w.Host(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(w.Announced(), V{"Saved my puzzle"});
        // A save that fails is said by its box, and nothing is said saved.
        w.prompt.AnswerSave(dir.Path("no such folder/other.SUD"));
        w.Command(ID_BOARD_SAVEAS);
        QCOMPARE(w.Announced(), V{});
        QCOMPARE(w.prompt.m_asked.back().strCaption, std::string("Save"));

        QTest::keyClick(w.Host(), Qt::Key_5, Qt::AltModifier);
        QCOMPARE(w.Announced(), V{"Highlighting 5"});
        QTest::keyClick(w.Host(), Qt::Key_0, Qt::AltModifier);
        QCOMPARE(w.Announced(), V{"No highlight"});
        w.Command(ID_VIEW_HIGHCONTRAST);
        QCOMPARE(w.Announced(), V{"High contrast, on"});
        w.Command(ID_VIEW_HIGHCONTRAST);
        QCOMPARE(w.Announced(), V{"High contrast, off"});
        // Each look turned back, as the run's settings had it.
        for (int k = 0; k < 2; ++k)
        {
            w.Command(ID_VIEW_DEADENDS);
            QCOMPARE(w.Announced(), V{w.board().IsMarkingDeadEnds() ? "Mark dead ends, on"
                                                                    : "Mark dead ends, off"});
        }
    }

    // At every start a reader reads the splash: by its title, name and revision alone. The
    // About box of the Help menu reads whole, the way to the help said without a colon.
    void theSplashIsReadShortTheAboutBoxWhole()
    {
        InstallBoardAccessibleFactory();
        for (const bool bSplash : {true, false})
        {
            CAboutDlg box(bSplash, 3000, nullptr);
            box.show();
            QVERIFY(QTest::qWaitForWindowExposed(&box));
            QAccessibleInterface* pProduct =
                QAccessible::queryAccessibleInterface(box.GetProductPane());
            QAccessibleInterface* pContact =
                QAccessible::queryAccessibleInterface(box.GetContactPane());
            QVERIFY(pProduct->text(QAccessible::Name).contains(QStringLiteral("Revision 1.00")));
            QVERIFY(!pProduct->state().invisible);
            QCOMPARE(pContact->state().invisible, bSplash);
            const QString strContact = pContact->text(QAccessible::Name);
            QCOMPARE(strContact.isEmpty(), bSplash);
            QVERIFY(!strContact.contains(QLatin1Char(':')));
            QVERIFY(box.GetContactPane()->text().contains(QStringLiteral("Help is in")));
        }
    }

    void toolbarButtonsSayTheirCaptionsAndShortcuts()
    {
        CListenedWindow w;
        for (const CCommand* pCommand : GetToolBarCommands())
        {
            QAccessibleInterface* pButton = QAccessible::queryAccessibleInterface(
                w.dlg().GetToolBar().GetButton(pCommand->nID));
            QVERIFY(pButton != nullptr);
            QCOMPARE(pButton->text(QAccessible::Name), QString::fromLatin1(pCommand->pszCaption));
            QCOMPARE(pButton->text(QAccessible::Description),
                     QKeySequence(QString::fromLatin1(pCommand->pszShortcut))
                         .toString(QKeySequence::NativeText));
            QVERIFY(pButton->actionInterface() != nullptr);
        }
    }
};

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
