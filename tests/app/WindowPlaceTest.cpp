// The main window's size and place kept between runs (a scratch settings folder here): the next
// start shows the window where and as large as the last one ended, through the layout, so the
// board is a multiple of 27 pixels each way; a place that no screen shows comes back on one; no
// place kept, or one that cannot be read, leaves the window as it first opens.
#include "MainDlgFixture.h"
#include "SettingsFixture.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QtTest>

using fixture::CWindow;

namespace
{
// A run of the window that the user leaves with Exit at rect (its client geometry).
void EndAt(const QRect& rect)
{
    CWindow w;
    w.dlg().show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.dlg()));
    w.dlg().setGeometry(rect);
    QTRY_COMPARE(w.dlg().geometry(), rect);
    w.Command(ID_BOARD_EXIT);
    QVERIFY(!w.dlg().isVisible());
}

// The board as the layout places it in the client area: 10 pixels in, below the toolbar, its
// width and height the largest multiples of 27 that leave the margins.
void VerifyLaidOut(CWindow& w)
{
    const CWndHost* pBoard = w.dlg().GetBoardHost();
    const CWndHost* pClient = w.dlg().GetClientArea();
    const int nBars = w.dlg().GetToolBar().height() + w.dlg().GetStatusBar().height();
    QCOMPARE(pBoard->width(), 27 * ((pClient->width() - 20) / 27));
    QCOMPARE(pBoard->height(), 27 * ((pClient->height() - nBars - 15) / 27));
    QCOMPARE(pBoard->pos(), QPoint(10, w.dlg().GetToolBar().height() + 10));
}
} // namespace

class WindowPlaceTest : public QObject
{
    Q_OBJECT

private:
    fixture::CScratchSettings m_settings;

private slots:
    void init() { m_settings.Clear(); }

    void keptFromOneRunToTheNext_data()
    {
        QTest::addColumn<QRect>("rect");
        QTest::newRow("larger, moved") << QRect(60, 40, 640, 520);
        QTest::newRow("no multiple of 27") << QRect(31, 57, 613, 509);
        QTest::newRow("the smallest size") << QRect(5, 30, 400, 450);
    }

    void keptFromOneRunToTheNext()
    {
        QFETCH(QRect, rect);
        EndAt(rect);
        CWindow w;
        w.dlg().RestoreWindowPlace();
        w.dlg().show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.dlg()));
        QTRY_COMPARE(w.dlg().geometry(), rect);
        VerifyLaidOut(w);
    }

    // Nothing kept, or what is kept is no saved geometry: the window opens as it always did.
    void nothingToRestore_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("no settings") << QByteArray();
        QTest::newRow("no geometry") << QByteArray("[View]\nHighContrast=false\n");
        QTest::newRow("text") << QByteArray("[Window]\nGeometry=wide\n");
        QTest::newRow("bytes of nothing") << QByteArray("[Window]\nGeometry=@ByteArray(xyz)\n");
        QTest::newRow("a geometry cut short")
            << QByteArray("[Window]\nGeometry=@ByteArray(\\x1\\xd9\\xd0\\xcb\\0\\x3\\0\\0)\n");
    }

    void nothingToRestore()
    {
        QFETCH(QByteArray, file);
        QSize first;
        {
            CWindow w;
            first = w.dlg().size();
        }
        if (!file.isEmpty())
        {
            QDir().mkpath(QFileInfo(m_settings.File()).path());
            QFile out(m_settings.File());
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(file);
        }
        CWindow w;
        w.dlg().RestoreWindowPlace();
        QCOMPARE(w.dlg().size(), first);
        w.dlg().show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.dlg()));
        VerifyLaidOut(w);
    }

    // A window that ended where no screen shows it now (a screen taken away since) comes back
    // on the screen, its size kept. (One partly on a screen stays where the user put it.)
    void aPlaceOffEveryScreenComesBackOnOne_data()
    {
        QTest::addColumn<QPoint>("place");
        QTest::newRow("right and below") << QPoint(5000, 4000);
        QTest::newRow("left and above") << QPoint(-3000, -2000);
        QTest::newRow("right of it") << QPoint(2000, 100);
    }

    void aPlaceOffEveryScreenComesBackOnOne()
    {
        QFETCH(QPoint, place);
        const QSize size(520, 500);
        EndAt(QRect(place, size));
        CWindow w;
        w.dlg().RestoreWindowPlace();
        w.dlg().show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.dlg()));
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QTRY_VERIFY2(screen.contains(w.dlg().geometry()),
                     qPrintable(QStringLiteral("window at %1,%2 %3x%4 on a screen of %5x%6")
                                    .arg(w.dlg().x())
                                    .arg(w.dlg().y())
                                    .arg(w.dlg().width())
                                    .arg(w.dlg().height())
                                    .arg(screen.width())
                                    .arg(screen.height())));
        QCOMPARE(w.dlg().size(), size);
        VerifyLaidOut(w);
    }

    // Settings that cannot be written keep no place, and the window still goes at Exit.
    void unwritableSettingsKeepNothingAndLoseNothing()
    {
        {
            const fixture::CUnwritableSettings unwritable(m_settings);
            EndAt(QRect(50, 50, 640, 560));
        }
        QVERIFY(!QFile::exists(m_settings.File()));
        CWindow w;
        const QSize first = w.dlg().size();
        w.dlg().RestoreWindowPlace();
        QCOMPARE(w.dlg().size(), first);
    }
};

QTEST_MAIN(WindowPlaceTest)
#include "WindowPlaceTest.moc"
