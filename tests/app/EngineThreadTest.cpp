// The engine's thread of the window: a result handed back queued, or at once when it comes
// within the wait; work replaced, cancelled (the engine's own flag tells it), waited for or
// throwing; and no thread left behind when the object goes.
#include "app/EngineThread.h"
#include "solve/Cancel.h"

#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace
{
using namespace std::chrono_literals;

// Work that runs until released or cancelled, and counts how it ended.
struct CHeldWork
{
    std::shared_ptr<std::atomic<bool>> pRelease = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<std::atomic<int>> pCancelled = std::make_shared<std::atomic<int>>(0);

    CEngineThread::CWork operator()(int& nHandedBack) const
    {
        return [pRelease = pRelease, pCancelled = pCancelled,
                &nHandedBack](const std::atomic<bool>& cancel) -> CEngineThread::CHandBack
        {
            while (!pRelease->load())
            {
                if (solve::IsCancelled())
                {
                    // The flag handed in is the one the engine's hook reads: a count off by a
                    // thousand says it is not.
                    *pCancelled += cancel.load() ? 1 : 1000;
                    return [&nHandedBack]() { nHandedBack += 100; };
                }
                std::this_thread::sleep_for(1ms);
            }
            return [&nHandedBack]() { ++nHandedBack; };
        };
    }
};
} // namespace

class EngineThreadTest : public QObject
{
    Q_OBJECT

private slots:
    void quickWorkIsHandedBackAtOnce()
    {
        CEngineThread engine;
        QSignalSpy ended(&engine, &CEngineThread::Ended);
        int nHandedBack = 0;
        const unsigned nRun = engine.Start([&nHandedBack](const std::atomic<bool>&)
                                           { return [&nHandedBack]() { ++nHandedBack; }; });
        QVERIFY(nRun != 0);
        QCOMPARE(engine.Running(), nRun);
        QVERIFY(engine.FinishWithin(5s));
        QCOMPARE(nHandedBack, 1);
        QVERIFY(!engine.IsRunning());
        QCOMPARE(ended.size(), 1);
        QCOMPARE(ended[0][0].toUInt(), nRun);
        QCOMPARE(ended[0][1].toBool(), false);
        // The queued hand-back finds it done, and does nothing.
        QTest::qWait(20);
        QCOMPARE(nHandedBack, 1);
        QCOMPARE(ended.size(), 1);
        QVERIFY(!engine.FinishWithin(1ms));
    }

    void slowWorkIsHandedBackQueued()
    {
        CEngineThread engine;
        int nHandedBack = 0;
        const CHeldWork held;
        engine.Start(held(nHandedBack));
        QVERIFY(!engine.FinishWithin(20ms));
        QVERIFY(engine.IsRunning());
        QCOMPARE(nHandedBack, 0);
        held.pRelease->store(true);
        QTRY_COMPARE(nHandedBack, 1);
        QVERIFY(!engine.IsRunning());
        QCOMPARE(held.pCancelled->load(), 0);
    }

    void replacedOrCancelledWorkHandsBackNothing()
    {
        CEngineThread engine;
        QSignalSpy ended(&engine, &CEngineThread::Ended);
        int nHandedBack = 0;
        const CHeldWork held;
        const unsigned nFirst = engine.Start(held(nHandedBack));
        const unsigned nSecond = engine.Start(held(nHandedBack));
        QVERIFY(nSecond != nFirst);
        QCOMPARE(held.pCancelled->load(), 1);
        engine.Cancel();
        QVERIFY(!engine.IsRunning());
        QCOMPARE(engine.Running(), 0u);
        QCOMPARE(held.pCancelled->load(), 2);
        QTest::qWait(20);
        QCOMPARE(nHandedBack, 0);
        QCOMPARE(ended.size(), 0);
        engine.Cancel(); // nothing running: nothing happens
    }

    void finishWaitsWithoutCancelling()
    {
        CEngineThread engine;
        int nHandedBack = 0;
        const CHeldWork held;
        engine.Start(held(nHandedBack));
        std::thread releaser(
            [pRelease = held.pRelease]()
            {
                std::this_thread::sleep_for(30ms);
                pRelease->store(true);
            });
        engine.Finish();
        releaser.join();
        QCOMPARE(nHandedBack, 1);
        QCOMPARE(held.pCancelled->load(), 0);
        QVERIFY(!engine.IsRunning());
    }

    void workThatThrowsEndsWithNothing()
    {
        CEngineThread engine;
        QSignalSpy ended(&engine, &CEngineThread::Ended);
        engine.Start([](const std::atomic<bool>&) -> CEngineThread::CHandBack
                     { throw std::bad_alloc(); });
        QTRY_COMPARE(ended.size(), 1);
        QCOMPARE(ended[0][1].toBool(), true);
        QVERIFY(!engine.IsRunning());
    }

    void noThreadOutlivesTheObject()
    {
        int nHandedBack = 0;
        const CHeldWork held;
        {
            CEngineThread engine;
            engine.Start(held(nHandedBack));
        }
        QCOMPARE(held.pCancelled->load(), 1);
        QTest::qWait(20);
        QCOMPARE(nHandedBack, 0);
    }
};

QTEST_MAIN(EngineThreadTest)
#include "EngineThreadTest.moc"
