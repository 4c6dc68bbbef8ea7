// CEngineThread: the worker thread of the engine's work, its cancel flag, and the hand-back of
// its result, queued or at once.
#include "app/EngineThread.h"

#include "solve/Cancel.h"

#include <QMetaObject>

#include <condition_variable>
#include <mutex>
#include <utility>

// What one run shares with its worker: the flag that cancels it, and its result once it has one.
struct CEngineThread::CRun
{
    unsigned nRun = 0;
    std::atomic<bool> bCancel{false};
    std::mutex mutex;
    std::condition_variable ended;
    bool bEnded = false; // under mutex, like the two below
    bool bThrew = false;
    CHandBack handBack;
};

CEngineThread::CEngineThread(QObject* pParent) : QObject(pParent)
{
}

CEngineThread::~CEngineThread()
{
    Cancel();
}

unsigned CEngineThread::Start(CWork work)
{
    Cancel();
    auto pRun = std::make_shared<CRun>();
    pRun->nRun = ++m_nRuns;
    m_pRun = pRun;
    // The worker holds its own copies: nothing of this object is touched off its thread but the
    // queued call, which Qt drops if the object is gone by then (it never is: the destructor
    // waits for the thread).
    m_thread = std::thread(
        [this, pRun, work = std::move(work)]()
        {
            CHandBack handBack;
            bool bThrew = false;
            try
            {
                const solve::CCancelScope scope(&pRun->bCancel);
                handBack = work(pRun->bCancel);
            }
            catch (...)
            {
                // Out of memory, say: nothing to hand back, and the window says so.
                handBack = nullptr;
                bThrew = true;
            }
            {
                const std::lock_guard<std::mutex> lock(pRun->mutex);
                pRun->handBack = std::move(handBack);
                pRun->bThrew = bThrew;
                pRun->bEnded = true;
            }
            pRun->ended.notify_all();
            if (pRun->bCancel.load())
            {
                return;
            }
            QMetaObject::invokeMethod(
                this, [this, pRun]() { Deliver(pRun); }, Qt::QueuedConnection);
        });
    return pRun->nRun;
}

void CEngineThread::Cancel()
{
    if (m_pRun)
    {
        m_pRun->bCancel.store(true);
    }
    if (m_thread.joinable())
    {
        m_thread.join();
    }
    m_pRun.reset();
}

void CEngineThread::Finish()
{
    if (m_pRun)
    {
        Deliver(m_pRun);
    }
}

bool CEngineThread::FinishWithin(std::chrono::milliseconds wait)
{
    const std::shared_ptr<CRun> pRun = m_pRun;
    if (!pRun)
    {
        return false;
    }
    {
        std::unique_lock<std::mutex> lock(pRun->mutex);
        if (!pRun->ended.wait_for(lock, wait, [&pRun]() { return pRun->bEnded; }))
        {
            return false;
        }
    }
    Deliver(pRun);
    return true;
}

unsigned CEngineThread::Running() const
{
    return m_pRun ? m_pRun->nRun : 0;
}

void CEngineThread::Deliver(std::shared_ptr<CRun> pRun)
{
    // A run cancelled, replaced or handed back at once after its result was queued.
    if (pRun != m_pRun)
    {
        return;
    }
    if (m_thread.joinable())
    {
        m_thread.join();
    }
    m_pRun.reset();
    // The worker has ended: its result is no longer written.
    if (pRun->handBack)
    {
        pRun->handBack();
    }
    emit Ended(pRun->nRun, pRun->bThrew);
}
