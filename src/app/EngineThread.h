// CEngineThread: runs the solving engine's work for the window (a new puzzle, a hint, a grade) on
// a thread of its own, so that the window answers meanwhile, and hands the result back on the
// window's thread.
#pragma once

#include <QObject>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

// One piece of work at a time: Start cancels the work still running, whose result then never
// arrives. The work runs under a cancel scope of its own flag (solve/Cancel.h), so the engine's
// searches stop once it is cancelled. What it returns is run on the thread that owns this object,
// queued, after the worker thread has ended; cancelled work hands back nothing. No thread
// outlives the object: the destructor cancels and waits.
class CEngineThread : public QObject
{
    Q_OBJECT

public:
    // What to do with the result, on the window's thread (empty: nothing).
    using CHandBack = std::function<void()>;
    // The work, on the engine's thread. cancel is the flag that solve::IsCancelled() reads there,
    // for work that hands a flag on. It must not throw; whatever it throws ends it with nothing
    // handed back (Ended then says so).
    using CWork = std::function<CHandBack(const std::atomic<bool>& cancel)>;

    explicit CEngineThread(QObject* pParent = nullptr);
    ~CEngineThread() override;
    CEngineThread(const CEngineThread&) = delete;
    CEngineThread& operator=(const CEngineThread&) = delete;

    // Starts work and returns its number, which no other run of this object has.
    unsigned Start(CWork work);
    // Stops the work running, if any, and waits for its thread: nothing arrives from it.
    void Cancel();
    // Lets the work running end by itself and waits for it, then hands its result back at once.
    void Finish();
    // Waits up to wait for the work running to end; when it does, hands its result back at once,
    // before returning true. False when the work goes on (its result then comes queued, as
    // usual) or none runs.
    bool FinishWithin(std::chrono::milliseconds wait);
    // From Start until the result is handed back or the work is cancelled.
    bool IsRunning() const { return m_pRun != nullptr; }
    // The number of the work running, 0 when none is.
    unsigned Running() const;

signals:
    // Work nRun has ended and its result, if any, has been handed back; bThrew: it threw
    // instead of handing back. Not sent for cancelled work.
    void Ended(unsigned nRun, bool bThrew);

private:
    struct CRun;
    // Hands back the result of the run when it is still the one running (a copy of the pointer:
    // the member goes on the way).
    void Deliver(std::shared_ptr<CRun> pRun);

    std::thread m_thread;
    // Shared with the worker, which may still be writing its result while a new run starts.
    std::shared_ptr<CRun> m_pRun;
    unsigned m_nRuns = 0;
};
