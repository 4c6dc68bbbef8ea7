// The Qt host of a window: which handler each Qt event reaches, with which arguments, how often;
// keys and their codes; the paint with and without a background fill; repaint requests; posted
// messages; child windows and their lifetime.
#include "platform/qt/WndHost.h"
#include "platform/Keys.h"

#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QWindow>
#include <QtTest>

#include <memory>
#include <string>
#include <vector>

namespace
{
// A window that writes down every handler call, e.g. "key 46 1 0", "char 55 1 0".
class CRecordingWnd : public CWnd
{
public:
    // Calls are kept in the order they arrived, so comparing the whole list checks order and
    // number as well as content.
    std::vector<std::string> m_calls;
    BOOL m_bErases = 0;     // what OnEraseBkgnd answers
    bool m_bPaints = false; // OnPaint fills (2, 2)-(6, 6) in red through the port's context
    // Holds the result of the latest OnPaint: whether BeginPaint gave a context while the host was
    // painting.
    bool m_bHadContext = false;

    void OnPaint() override
    {
        Note("paint");
        // The context belongs to this handler and is released when it returns.
        const std::unique_ptr<CDC> pDC = GetPort()->BeginPaint();
        m_bHadContext = pDC != nullptr;
        if (pDC && m_bPaints)
        {
            pDC->Rectangle(2, 2, 6, 6, RGB(255, 0, 0), RGB(255, 0, 0), 1);
        }
    }
    // A nonzero answer tells the host that the window covers its own background, so the host
    // leaves the pixels alone.
    BOOL OnEraseBkgnd(CDC* pDC) override
    {
        Note(pDC != nullptr ? "erase" : "erase without a context");
        return m_bErases;
    }
    void OnLButtonDown(UINT nFlags, POINT point) override { Note("left", nFlags, point); }
    void OnRButtonDown(UINT nFlags, POINT point) override { Note("right", nFlags, point); }
    void OnMouseMove(UINT nFlags, POINT point) override { Note("move", nFlags, point); }
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override
    {
        Note("key " + std::to_string(nChar) + " " + std::to_string(nRepCnt) + " " +
             std::to_string(nFlags));
    }
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) override
    {
        Note("char " + std::to_string(nChar) + " " + std::to_string(nRepCnt) + " " +
             std::to_string(nFlags));
    }
    void OnSetFocus(CWnd*) override { Note("focus in"); }
    void OnKillFocus(CWnd*) override { Note("focus out"); }
    void OnSize(UINT nType, int cx, int cy) override
    {
        Note("size " + std::to_string(nType) + " " + std::to_string(cx) + "x" + std::to_string(cy));
    }
    // The message is only recorded and not handed to the base class, so a test sees exactly what
    // the host delivered.
    LRESULT WindowProc(UINT nMsg, WPARAM wParam, LPARAM lParam) override
    {
        Note("message " + std::to_string(nMsg) + " " + std::to_string(wParam) + " " +
             std::to_string(lParam));
        return 0;
    }

    // The calls that start with prefix.
    std::vector<std::string> Calls(const std::string& strPrefix) const
    {
        std::vector<std::string> result;
        for (const std::string& strCall : m_calls)
        {
            // A call shorter than the prefix compares unequal, so it is skipped. A prefix also
            // matches longer names: "erase" would pick up "erase without a context" too, and the
            // comparison with plain "erase" would then fail.
            if (strCall.compare(0, strPrefix.size(), strPrefix) == 0)
            {
                result.push_back(strCall);
            }
        }
        return result;
    }

private:
    void Note(const std::string& strCall) { m_calls.push_back(strCall); }
    void Note(const char* pszWhat, UINT nFlags, POINT point)
    {
        // Gives entries such as "move 0 12,13": name, flags, then x and y.
        Note(std::string(pszWhat) + " " + std::to_string(nFlags) + " " + std::to_string(point.x) +
             "," + std::to_string(point.y));
    }
};

// QStringList lets QCOMPARE show the texts that differ when a test fails.
QStringList Listed(const std::vector<std::string>& calls)
{
    QStringList list;
    for (const std::string& strCall : calls)
    {
        list << QString::fromStdString(strCall);
    }
    return list;
}

// Must build the same text as OnKeyDown in CRecordingWnd; Key('5', 1, 0) gives "key 53 1 0". If
// one format changes, the other has to follow.
std::string Key(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    return "key " + std::to_string(nChar) + " " + std::to_string(nRepCnt) + " " +
           std::to_string(nFlags);
}

// The counterpart for OnChar, bound to that handler's format in the same way.
std::string Char(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    return "char " + std::to_string(nChar) + " " + std::to_string(nRepCnt) + " " +
           std::to_string(nFlags);
}

// A top-level widget as the main window would have, with a client host filling it and one
// child window hosted inside.
struct CHostedPair
{
    // Members are destroyed in reverse order, so child and parent go first and top, which owns the
    // hosts, goes last. The hosts therefore outlive their windows here, and must cope with that.
    QWidget top;
    CRecordingWnd parent;
    CRecordingWnd child;
    CWndHost* pClient; // owned by top
    // Stays null if CreateChild fails, so tests that use it should check it or expect a child to
    // exist.
    CWndHost* pChild = nullptr;

    // The host is built from parent and top, which are declared before it and so already exist.
    CHostedPair() : pClient(new CWndHost(parent, CWndHost::ERole::Client, &top))
    {
        top.resize(200, 150);
        pClient->setGeometry(0, 0, 200, 150);
        // The child's host becomes a child widget of pClient, so the parent must have its host
        // before this call. The rectangle is left, top, right, bottom: {10, 20, 110, 100} is a
        // widget 100 wide and 80 high at (10, 20).
        if (child.CreateChild(&parent, 77, CRect{10, 20, 110, 100}))
        {
            pChild = pClient->GetDlgItem(77);
        }
    }
};
} // namespace

// Most tests pair a recording window with a host, feed the host Qt events, and compare the
// recorded calls. Those that need focus or real mouse input show a widget first and wait for it.
class WndHostTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the key event's parts and the full list of calls expected. A key with a code
    // yields a key-down, and text yields one character call for each character, unless Ctrl or Alt
    // is held.
    void keysBecomeKeyDownThenChar_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("expected");
        // Turns a braced list into the QStringList that the expected column needs, as a table
        // cell's type must match its column.
        const auto calls = [](std::initializer_list<std::string> list) { return Listed(list); };
        QTest::newRow("digit") << int(Qt::Key_5) << 0 << "5" << 1
                               << calls({Key('5', 1, 0), Char('5', 1, 0)});
        // The key-down tells the keypad from the digit row, VK_NUMPAD0 + 3 against '3', while the
        // character is a plain '3' either way.
        QTest::newRow("keypad digit") << int(Qt::Key_3) << int(Qt::KeypadModifier) << "3" << 1
                                      << calls({Key(VK_NUMPAD0 + 3, 1, 0), Char('3', 1, 0)});
        // Delete has a key code but no text here, so no character call follows.
        QTest::newRow("Delete without text")
            << int(Qt::Key_Delete) << 0 << "" << 1 << calls({Key(VK_DELETE, 1, 0)});
        // The event does carry the text "5", so it is the modifier that holds back the character
        // call.
        QTest::newRow("Ctrl+digit types nothing") << int(Qt::Key_5) << int(Qt::ControlModifier)
                                                  << "5" << 1 << calls({Key('5', 1, MK_CONTROL)});
        QTest::newRow("Alt+letter types nothing")
            << int(Qt::Key_B) << int(Qt::AltModifier) << "b" << 1 << calls({Key('B', 1, MK_ALT)});
        // The key code is that of the letter, and Shift shows in the flags of both calls.
        QTest::newRow("Shift+letter") << int(Qt::Key_A) << int(Qt::ShiftModifier) << "A" << 1
                                      << calls({Key('A', 1, MK_SHIFT), Char('A', 1, MK_SHIFT)});
        QTest::newRow("arrow") << int(Qt::Key_Left) << 0 << "" << 1 << calls({Key(VK_LEFT, 1, 0)});
        QTest::newRow("F1") << int(Qt::Key_F1) << 0 << "" << 1 << calls({Key(VK_F1, 1, 0)});
        // Three repeats packed into one event arrive as one call with a repeat count of 3, not as
        // three calls.
        QTest::newRow("auto-repeat")
            << int(Qt::Key_Right) << 0 << "" << 3 << calls({Key(VK_RIGHT, 3, 0)});
        // A key with no code of its own skips the key-down, but its text must still arrive, or the
        // character would be lost.
        QTest::newRow("key without a code") << int(Qt::Key_Percent) << int(Qt::ShiftModifier) << "%"
                                            << 1 << calls({Char('%', 1, MK_SHIFT)});
        // One event can carry several characters; each gets its own call, in text order, here 0xE9
        // and then 0xE8.
        QTest::newRow("two characters")
            << int(Qt::Key_unknown) << 0 << QStringLiteral("\u00e9\u00e8") << 1
            << calls({Char(0xE9, 1, 0), Char(0xE8, 1, 0)});
    }

    void keysBecomeKeyDownThenChar()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(int, count);
        QFETCH(QStringList, expected);
        CRecordingWnd wnd;
        // A count above 1 also marks the event as auto-repeat, as in the row with 3.
        const QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text,
                              count > 1, static_cast<quint16>(count));
        SendKeyPress(wnd, event);
        // The whole record is compared, so an extra call of any kind fails the row too.
        QCOMPARE(Listed(wnd.m_calls), expected);
    }

    void aFocusedChildGetsEachKeyOnceAndKeepsIt()
    {
        CHostedPair pair;
        QVERIFY(pair.pChild != nullptr);
        // The child takes focus by click or Tab, while the client area never takes it from the
        // child that way.
        QCOMPARE(pair.pChild->focusPolicy(), Qt::StrongFocus);
        QCOMPARE(pair.pClient->focusPolicy(), Qt::NoFocus);
        pair.top.show();
        // A widget gets keyboard focus only in the active window, so the test waits for activation
        // before asking for focus.
        QVERIFY(QTest::qWaitForWindowActive(&pair.top));
        pair.pChild->setFocus();
        QTRY_VERIFY(pair.pChild->hasFocus());
        QCOMPARE(Listed(pair.child.Calls("focus")), QStringList{"focus in"});

        // keyClick sends a press and a release; a single key entry shows that the release adds no
        // second one.
        QTest::keyClick(pair.pChild, Qt::Key_7);
        QCOMPARE(Listed(pair.child.Calls("key")), Listed({Key('7', 1, 0)}));
        QCOMPARE(Listed(pair.child.Calls("char")), Listed({Char('7', 1, 0)}));
        // Qt offers an ignored key event to the parent widget, so empty lists here show that the
        // child's host accepted it.
        QVERIFY(pair.parent.Calls("key").empty());
        QVERIFY(pair.parent.Calls("char").empty());

        pair.pChild->clearFocus();
        QCOMPARE(Listed(pair.child.Calls("focus")), (QStringList{"focus in", "focus out"}));
    }

    void aClientAreaPassesItsKeysOn()
    {
        CRecordingWnd wnd;
        CWndHost host(wnd, CWndHost::ERole::Client, nullptr);
        // A QKeyEvent starts out accepted, so the host has to ignore it explicitly for the check
        // below to hold.
        QKeyEvent event(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QCoreApplication::sendEvent(&host, &event);
        QVERIFY(!event.isAccepted()); // on to the top-level window: Enter, Escape, menu keys
        // Passing the key on does not mean skipping the window: its handler is still called, once.
        QCOMPARE(Listed(wnd.Calls("key")), Listed({Key(VK_RETURN, 1, 0)}));
    }

    // Positions are in the coordinates of the widget hit. A press reports the pressed button and
    // the modifiers in its flags, while a move without buttons reports 0.
    void mouseButtonsAndMoves()
    {
        CHostedPair pair;
        pair.top.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pair.top));
        // Moves first: a pointer moved without buttons keeps the modifiers of the last press.
        QTest::mouseMove(pair.pChild, QPoint(12, 13));
        // The child's moves are its own; the client area hears of moves over itself only.
        QVERIFY(pair.parent.Calls("move").empty());
        // The point (150, 120) lies outside the child, which spans x 10 to 110 and y 20 to 100, so
        // this move belongs to the client area.
        QTest::mouseMove(pair.pClient, QPoint(150, 120));
        QTest::mousePress(pair.pChild, Qt::LeftButton, Qt::NoModifier, QPoint(5, 6));
        QTest::mouseRelease(pair.pChild, Qt::LeftButton, Qt::NoModifier, QPoint(5, 6));
        QTest::mousePress(pair.pChild, Qt::RightButton, Qt::ShiftModifier, QPoint(40, 30));
        QTest::mouseRelease(pair.pChild, Qt::RightButton, Qt::ShiftModifier, QPoint(40, 30));
        // One entry for a press and a release: the release must not call the press handler again.
        QCOMPARE(Listed(pair.child.Calls("left")),
                 QStringList{QStringLiteral("left %1 5,6").arg(MK_LBUTTON)});
        QCOMPARE(Listed(pair.child.Calls("right")),
                 QStringList{QStringLiteral("right %1 40,30").arg(MK_RBUTTON | MK_SHIFT)});
        // Only the presence of the move is checked, since the number of move events is not fixed.
        QVERIFY(Listed(pair.child.Calls("move")).contains(QStringLiteral("move 0 12,13")));
        QVERIFY(Listed(pair.parent.Calls("move")).contains(QStringLiteral("move 0 150,120")));
    }

    // A quick pair of clicks is two presses, whichever way it comes: through the window system
    // (the second press becomes Qt's double click) or as the widget's own events.
    void bothPressesOfADoubleClickArePresses_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("throughTheWindow");
        QTest::addColumn<QString>("expected");
        QTest::newRow("left, window")
            << int(Qt::LeftButton) << true << QStringLiteral("left %1 5,6").arg(MK_LBUTTON);
        QTest::newRow("right, window")
            << int(Qt::RightButton) << true << QStringLiteral("right %1 5,6").arg(MK_RBUTTON);
        QTest::newRow("left, widget")
            << int(Qt::LeftButton) << false << QStringLiteral("left %1 5,6").arg(MK_LBUTTON);
        QTest::newRow("right, widget")
            << int(Qt::RightButton) << false << QStringLiteral("right %1 5,6").arg(MK_RBUTTON);
    }

    void bothPressesOfADoubleClickArePresses()
    {
        QFETCH(int, button);
        QFETCH(bool, throughTheWindow);
        QFETCH(QString, expected);
        const auto eButton = static_cast<Qt::MouseButton>(button);
        CHostedPair pair;
        pair.top.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pair.top));
        if (throughTheWindow)
        {
            // Press, release, press, release at one spot, as quick as the window system sends
            // them: Qt makes the second press a double click.
            QWindow* pWindow = pair.top.windowHandle();
            // Going through global coordinates turns the child's (5, 6) into the window's own:
            // with the child at (10, 20) and the client at (0, 0) that is (15, 26).
            const QPoint point = pWindow->mapFromGlobal(pair.pChild->mapToGlobal(QPoint(5, 6)));
            QTest::mouseDClick(pWindow, eButton, Qt::NoModifier, point);
        }
        else
        {
            // Sent to the widget, the click is the first press and its release, and the double
            // click stands in for the second press.
            QTest::mouseClick(pair.pChild, eButton, Qt::NoModifier, QPoint(5, 6));
            QTest::mouseDClick(pair.pChild, eButton, Qt::NoModifier, QPoint(5, 6));
            QTest::mouseRelease(pair.pChild, eButton, Qt::NoModifier, QPoint(5, 6));
        }
        const char* pszPrefix = eButton == Qt::LeftButton ? "left" : "right";
        // Both entries must be equal and there must be exactly two, so a double click is neither
        // dropped nor counted twice.
        QCOMPARE(Listed(pair.child.Calls(pszPrefix)), (QStringList{expected, expected}));
        // An ignored mouse event would go up to the client area, so empty lists show that the
        // child kept both presses.
        QVERIFY(pair.parent.Calls("left").empty());
        QVERIFY(pair.parent.Calls("right").empty());
    }

    void paintFillsTheBackgroundUnlessTheWindowErasesIt_data()
    {
        QTest::addColumn<bool>("erases");
        QTest::newRow("kit fills") << false;
        QTest::newRow("window paints every pixel") << true;
    }

    void paintFillsTheBackgroundUnlessTheWindowErasesIt()
    {
        QFETCH(bool, erases);
        CRecordingWnd wnd;
        wnd.m_bErases = erases ? 1 : 0;
        wnd.m_bPaints = true;
        CWndHost host(wnd, CWndHost::ERole::Child, nullptr);
        host.resize(20, 20);
        // A window must therefore be ready for a null context, as OnPaint in CRecordingWnd is.
        QVERIFY(host.BeginPaint() == nullptr); // no context outside a paint

        // The image starts in a colour that the window does not draw, so a pixel still showing it
        // was left untouched.
        const QColor sentinel(255, 0, 255);
        QImage image(20, 20, QImage::Format_RGB32);
        image.fill(sentinel);
        // No render flags are given: the default ones make Qt draw the widget's background itself,
        // which would hide whether the host filled it.
        host.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        // The erase handler is asked once whichever way it answers, and it gets a context; without
        // one the entry would read differently.
        QCOMPARE(Listed(wnd.Calls("erase")), QStringList{"erase"});
        QCOMPARE(Listed(wnd.Calls("paint")), QStringList{"paint"});
        QVERIFY(wnd.m_bHadContext);
        QCOMPARE(image.pixelColor(3, 3), QColor(255, 0, 0)); // drawn through the port
        // The point (15, 15) is outside the red rectangle from (2, 2) to (6, 6), so it shows the
        // background alone: the palette's window colour when the host fills, the sentinel when the
        // window erases.
        const QColor corner = image.pixelColor(15, 15);
        QCOMPARE(corner, erases ? sentinel : host.palette().window().color());
    }

    void postedMessagesArriveLaterInTheirOrder()
    {
        CRecordingWnd wnd;
        CWndHost host(wnd, CWndHost::ERole::Client, nullptr);
        wnd.PostMessage(1925);
        // The negative value checks that the sign of lParam survives the trip through the queue.
        wnd.PostMessage(1926, 3, -4);
        wnd.PostMessage(1925);
        QVERIFY(wnd.Calls("message").empty()); // posted, not sent
        // Delivers the queue at once, without running an event loop. The repeated 1925 must come
        // twice: equal messages are not merged.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(Listed(wnd.Calls("message")),
                 (QStringList{"message 1925 0 0", "message 1926 3 -4", "message 1925 0 0"}));
    }

    void resizeReachesOnSize()
    {
        CRecordingWnd wnd;
        CWndHost host(wnd, CWndHost::ERole::Child, nullptr);
        // Qt delivers the resize of a hidden widget when it is shown, so the handler is checked
        // only after the wait for exposure.
        host.resize(81, 54);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        // The window system may add sizes of its own, so the test looks for this entry instead of
        // comparing the whole list.
        QVERIFY(Listed(wnd.Calls("size")).contains(QStringLiteral("size 0 81x54")));
        QCOMPARE(wnd.GetClientRect(), (CRect{0, 0, 81, 54}));
    }

    void repaintRequestsAreAnnouncedByTheHostOfAKnownWindow()
    {
        // Held by pointer so that the window can be destroyed while its host lives on.
        auto pWnd = std::make_unique<CRecordingWnd>();
        CWndHost host(*pWnd, CWndHost::ERole::Child, nullptr);
        QCOMPARE(host.GetWnd(), pWnd.get());
        QSignalSpy invalidated(&host, &CWndHost::Invalidated);
        pWnd->InvalidateRect(true);
        pWnd->InvalidateRect(false);
        // Each request gives one signal, whatever its erase argument, and two in a row are not
        // merged into one.
        QCOMPARE(invalidated.count(), 2);
        // Destroying the window must clear the host's pointer to it; otherwise the next event
        // would call into freed memory.
        pWnd.reset();
        QVERIFY(host.GetWnd() == nullptr);
    }

    void childWindowsAreFoundByIdAndOutliveNoOne()
    {
        // Held by pointer so that the hosts and windows it contains can be destroyed together,
        // after the checks on single ones.
        auto pPair = std::make_unique<CHostedPair>();
        QVERIFY(pPair->pChild != nullptr);
        QCOMPARE(pPair->pChild->parentWidget(), pPair->pClient);
        // Right and bottom become a size: 110 - 10 = 100 wide and 100 - 20 = 80 high.
        QCOMPARE(pPair->pChild->geometry(), QRect(10, 20, 100, 80));
        QCOMPARE(pPair->pChild->GetDlgCtrlID(), 77u);
        QCOMPARE(pPair->child.GetDlgCtrlID(), 77u);
        QVERIFY(pPair->child.GetPort() == pPair->pChild);
        // An unknown id gives null and does not fall back to some other child.
        QVERIFY(pPair->pClient->GetDlgItem(78) == nullptr);

        // A window that goes first leaves a host that calls nothing any more.
        QPointer<CWndHost> pHost = pPair->pChild;
        {
            CRecordingWnd shortLived;
            QVERIFY(shortLived.CreateChild(&pPair->parent, 79, CRect{0, 0, 10, 10}));
            CWndHost* pShort = pPair->pClient->GetDlgItem(79);
            QVERIFY(pShort != nullptr);
            // Left in the queue on purpose: the window is destroyed at the closing brace, before
            // the message is delivered.
            shortLived.PostMessage(1925);
            QVERIFY(shortLived.GetPort() != nullptr);
        }
        QCoreApplication::sendPostedEvents(); // to a host whose window is gone: nothing happens
        // The host with id 79 is still found after its window has gone, because it belongs to the
        // client widget. A click on it must reach no handler.
        QTest::mouseClick(pPair->pClient->GetDlgItem(79), Qt::LeftButton);

        // A host that goes first unbinds its window.
        delete pHost.data();
        // The window must drop its port when the host goes, or later calls would use a deleted
        // widget.
        QVERIFY(pPair->child.GetPort() == nullptr);
        QVERIFY(pPair->pClient->GetDlgItem(77) == nullptr);
        // A repaint request with no port must do nothing, since a window can outlive its host.
        pPair->child.InvalidateRect(); // without a window: nothing
    }
};

// Provides a main() with a QApplication, which widgets need before the first one is made.
QTEST_MAIN(WndHostTest)
#include "WndHostTest.moc"
