// The end signals: a SIGHUP sent to the process reaches the user-interface thread as Received,
// through whatever event loop runs, and the process goes on for the program to end itself.
#include "platform/qt/EndSignals.h"

#include <QEventLoop>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <csignal>

class EndSignalsTest : public QObject
{
    Q_OBJECT

private slots:
    void aSignalArrivesInTheRunningLoop()
    {
        CEndSignals endSignals;
        QVERIFY(endSignals.IsWatching());
        QSignalSpy received(&endSignals, &CEndSignals::Received);
        // Raised once the loop runs, as a kill arrives at any moment: the notifier carries it into
        // a nested loop, as into a modal dialog's.
        QEventLoop nested;
        QObject::connect(&endSignals, &CEndSignals::Received, &nested, &QEventLoop::quit);
        QTimer::singleShot(0, [] { std::raise(SIGHUP); });
        QTimer::singleShot(10000, &nested, &QEventLoop::quit);
        nested.exec();
        QCOMPARE(received.size(), 1);
        QCOMPARE(received.at(0).at(0).toInt(), SIGHUP);
        // Only one watcher at a time: a second one watches nothing.
        CEndSignals second;
        QVERIFY(!second.IsWatching());
    }
};

QTEST_GUILESS_MAIN(EndSignalsTest)
#include "EndSignalsTest.moc"
