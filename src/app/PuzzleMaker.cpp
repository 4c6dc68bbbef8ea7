// CPuzzleMaker: the worker thread of a new puzzle and the queued hand-back of its result.
#include "app/PuzzleMaker.h"

#include <QMetaObject>

#include <utility>

CPuzzleMaker::CPuzzleMaker(QObject* pParent)
    : QObject(pParent),
      m_generator([](solve::ELevel eLevel, std::uint64_t nSeed, const std::atomic<bool>* pCancel)
                  { return solve::Generate(eLevel, nSeed, pCancel); })
{
}

CPuzzleMaker::~CPuzzleMaker()
{
    Cancel();
}

void CPuzzleMaker::SetGenerator(CGenerator generator)
{
    m_generator = std::move(generator);
}

void CPuzzleMaker::Start(solve::ELevel eLevel, std::uint64_t nSeed)
{
    Cancel();
    const unsigned nRun = ++m_nRun;
    m_pCancel = std::make_shared<std::atomic<bool>>(false);
    m_bRunning = true;
    // The worker holds its own copies: nothing of this object is touched off its thread but
    // the queued call, which Qt drops if the object is gone by then (it never is: the
    // destructor waits for the thread).
    m_thread = std::thread(
        [this, nRun, eLevel, nSeed, pCancel = m_pCancel, generator = m_generator]()
        {
            std::optional<solve::CPuzzle> puzzle;
            try
            {
                puzzle = generator(eLevel, nSeed, pCancel.get());
            }
            catch (...)
            {
                // Out of memory, say: no puzzle, and the board stays as it is.
                puzzle.reset();
            }
            if (pCancel->load())
            {
                return;
            }
            QMetaObject::invokeMethod(
                this, [this, nRun, puzzle, nSeed]() { Finished(nRun, puzzle, nSeed); },
                Qt::QueuedConnection);
        });
}

void CPuzzleMaker::Cancel()
{
    if (m_pCancel)
    {
        m_pCancel->store(true);
    }
    if (m_thread.joinable())
    {
        m_thread.join();
    }
    m_bRunning = false;
}

void CPuzzleMaker::Finished(unsigned nRun, const std::optional<solve::CPuzzle>& puzzle,
                            std::uint64_t nSeed)
{
    // A run cancelled (or replaced) after its result was queued.
    if (nRun != m_nRun || !m_bRunning)
    {
        return;
    }
    if (m_thread.joinable())
    {
        m_thread.join();
    }
    m_bRunning = false;
    if (puzzle)
    {
        emit Made(*puzzle, nSeed);
    }
    else
    {
        emit Failed();
    }
}
