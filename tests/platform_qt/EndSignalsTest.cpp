// The end signals: a SIGHUP sent to the process reaches the user-interface thread as Received,
// through whatever event loop runs, and the process goes on for the program to end itself;
// signals that come together are one request, and one that comes later ends the process.
#include "platform/qt/EndSignals.h"

#include <QEventLoop>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <ctime>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
// Runs body in a child process, which ends with the status body returns unless a signal ends
// it; returns the child's wait status.
template <typename F> int InChild(F body)
{
    const pid_t pid = ::fork();
    if (pid == 0)
    {
        ::_exit(body());
    }
    int nStatus = -1;
    ::waitpid(pid, &nStatus, 0);
    return nStatus;
}

void Sleep(long nMs)
{
    timespec pause = {nMs / 1000, (nMs % 1000) * 1000 * 1000};
    while (::nanosleep(&pause, &pause) != 0)
    {
    }
}
} // namespace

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

    void signalsThatComeTogetherAreOneRequestAndALaterOneEndsTheProcess()
    {
        // A session that ends sends SIGTERM and SIGHUP at once: the program hears the first and
        // lives on to write what it must.
        const int nTogether = InChild(
            []()
            {
                CEndSignals endSignals;
                QSignalSpy received(&endSignals, &CEndSignals::Received);
                std::raise(SIGTERM);
                std::raise(SIGHUP);
                std::raise(SIGTERM);
                QEventLoop loop;
                QObject::connect(&endSignals, &CEndSignals::Received, &loop, &QEventLoop::quit);
                QTimer::singleShot(10000, &loop, &QEventLoop::quit);
                if (received.isEmpty())
                {
                    loop.exec();
                }
                QCoreApplication::processEvents();
                return received.size() == 1 && received.at(0).at(0).toInt() == SIGTERM ? 0 : 2;
            });
        QVERIFY2(WIFEXITED(nTogether), "the child was ended by a signal");
        QCOMPARE(WEXITSTATUS(nTogether), 0);

        // Asked again later, a program that has not ended goes as the signal would have it.
        const int nAgain = InChild(
            []()
            {
                CEndSignals endSignals;
                std::raise(SIGHUP);
                Sleep(1500);
                std::raise(SIGTERM);
                return 0;
            });
        QVERIFY(WIFSIGNALED(nAgain));
        QCOMPARE(WTERMSIG(nAgain), SIGTERM);
    }
};

QTEST_GUILESS_MAIN(EndSignalsTest)
#include "EndSignalsTest.moc"
