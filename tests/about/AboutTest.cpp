// The About box and the splash screen: panes, the OK button and the rules by which each closes.
#include "about/AboutDlg.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace
{
// Starts a clock when the dialog receives its show event, before the dialog handles it.
class CShowWatch : public QObject
{
public:
    CShowWatch(QWidget& widget, QElapsedTimer& clock) : m_clock(clock)
    {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* /*pWatched*/, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Show && !m_clock.isValid())
        {
            m_clock.start();
        }
        return false;
    }

private:
    QElapsedTimer& m_clock;
};

// Holds back a widget's paint events until it is opened (never, when nOpenAfter is negative),
// as a window system does that exposes a window late, and starts a clock at the first paint it
// lets through.
class CPaintGate : public QObject
{
public:
    CPaintGate(QWidget& widget, int nOpenAfter) : m_widget(widget)
    {
        widget.installEventFilter(this);
        if (nOpenAfter >= 0)
        {
            QTimer::singleShot(nOpenAfter, this,
                               [this]()
                               {
                                   m_bOpen = true;
                                   m_widget.update();
                               });
        }
    }
    QElapsedTimer m_firstPaint;

protected:
    bool eventFilter(QObject* /*pWatched*/, QEvent* pEvent) override
    {
        if (pEvent->type() != QEvent::Paint)
        {
            return false;
        }
        if (m_bOpen && !m_firstPaint.isValid())
        {
            m_firstPaint.start();
        }
        return !m_bOpen;
    }

private:
    QWidget& m_widget;
    bool m_bOpen = false;
};
} // namespace

class AboutTest : public QObject
{
    Q_OBJECT

private slots:
    void panesAndSize()
    {
        CAboutDlg dlg(false, 0, nullptr);
        QCOMPARE(dlg.windowTitle(), QStringLiteral("About Cellwick"));
        QCOMPARE(dlg.GetProductPane()->text(), QStringLiteral("\nCellwick\nRevision 1.00\n"));
        QVERIFY(!dlg.GetContactPane()->text().trimmed().isEmpty());
        for (const QLabel* pPane : {dlg.GetProductPane(), dlg.GetContactPane()})
        {
            QVERIFY(pPane->alignment() & Qt::AlignHCenter);
            QCOMPARE(pPane->frameShadow(), QFrame::Sunken);
        }
        const double dScale = dlg.screen()->logicalDotsPerInchY() / 96.0;
        QCOMPARE(dlg.size(), QSize(qRound(530 * dScale), qRound(271 * dScale)));
        QVERIFY(!dlg.windowIcon().isNull());
        // The drawn program icon from the resources, not a stand-in.
        QVERIFY(QFile::exists(QStringLiteral(":/icons/cellwick-32.png")));
        QCOMPARE(dlg.windowIcon().availableSizes().size(), 6);
    }

    void aboutBoxClosesOnlyByOkOrEnter()
    {
        CAboutDlg dlg(false, 0, nullptr);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        QVERIFY(dlg.GetOKButton()->isVisible());
        QTest::keyClick(&dlg, Qt::Key_Escape);
        QVERIFY(dlg.isVisible());
        dlg.close();
        QVERIFY(dlg.isVisible());
        QTest::qWait(50);
        QVERIFY(dlg.isVisible()); // no timer of its own
        QTest::keyClick(&dlg, Qt::Key_Return);
        QVERIFY(!dlg.isVisible());
        QCOMPARE(dlg.result(), 1);

        CAboutDlg again(false, 0, nullptr);
        again.show();
        QVERIFY(QTest::qWaitForWindowExposed(&again));
        QTest::mouseClick(again.GetOKButton(), Qt::LeftButton);
        QVERIFY(!again.isVisible());
        QCOMPARE(again.result(), 1);
    }

    void splashIgnoresTheUserAndClosesByItsTimer()
    {
        CAboutDlg dlg(true, 200, nullptr);
        QVERIFY(dlg.IsSplash());
        int nResult = -1;
        bool bOpenAfterKeys = false;
        QTimer::singleShot(0, &dlg,
                           [&]()
                           {
                               QTest::keyClick(&dlg, Qt::Key_Return);
                               QTest::keyClick(&dlg, Qt::Key_Escape);
                               dlg.close();
                               dlg.OnOK();
                               bOpenAfterKeys = dlg.isVisible();
                           });
        nResult = dlg.exec();
        QVERIFY(bOpenAfterKeys);
        QVERIFY(!dlg.GetOKButton()->isVisible());
        QCOMPARE(nResult, 0);
    }

    void splashStaysItsFullThreeSecondsFromWhenItIsShown()
    {
        // A lower bound only: the splash must not close early, counted from when it is shown,
        // however long before that it was made; how late it closes is no concern here.
        CAboutDlg dlg(true, 3000, nullptr);
        QTest::qWait(300);
        QElapsedTimer clock;
        CShowWatch watch(dlg, clock);
        QCOMPARE(dlg.exec(), 0);
        QVERIFY(clock.isValid());
        const qint64 nElapsed = clock.nsecsElapsed() / 1000000;
        QVERIFY2(nElapsed >= 3000, qPrintable(QStringLiteral("closed after %1 ms").arg(nElapsed)));
    }

    // The splash's time runs from its first paint, when it can first be seen: painted at once,
    // painted only after its time has passed since it was shown, or never painted (then it
    // still closes, a little later). Lower bounds only, and the order of events.
    void splashTimeCountsFromItsFirstPaint_data()
    {
        QTest::addColumn<int>("paintAfter"); // ms after construction; -1: never
        QTest::newRow("painted at once") << 0;
        QTest::newRow("painted late") << 400;
        QTest::newRow("never painted") << -1;
    }

    void splashTimeCountsFromItsFirstPaint()
    {
        QFETCH(int, paintAfter);
        constexpr int kTimeout = 100;
        CAboutDlg dlg(true, kTimeout, nullptr);
        CPaintGate gate(dlg, paintAfter);
        bool bPaintedSignal = false;
        bool bOpenWhenPainted = false;
        connect(&dlg, &CAboutDlg::FirstPainted, this,
                [&]()
                {
                    bPaintedSignal = true;
                    bOpenWhenPainted = dlg.isVisible();
                });
        QCOMPARE(dlg.exec(), 0);
        QCOMPARE(bPaintedSignal, paintAfter >= 0);
        if (paintAfter >= 0)
        {
            QVERIFY(bOpenWhenPainted);
            const qint64 nSeen = gate.m_firstPaint.nsecsElapsed() / 1000000;
            QVERIFY2(nSeen >= kTimeout, qPrintable(QStringLiteral("seen for %1 ms").arg(nSeen)));
        }
    }
};

QTEST_MAIN(AboutTest)
#include "AboutTest.moc"
