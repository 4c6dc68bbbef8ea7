// CPuzzleMaker: makes a new puzzle on a thread of its own, so that the window answers meanwhile,
// and hands it back on the window's thread.
#pragma once

#include "solve/Generate.h"

#include <QObject>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

// One puzzle at a time: Start cancels a puzzle still being made, whose result then never
// arrives. The result comes as the signal Made, queued to the thread that owns this object,
// after the worker thread has ended; a cancelled run sends nothing. No thread
// outlives the object: the destructor cancels and waits.
class CPuzzleMaker : public QObject
{
    Q_OBJECT

public:
    // Makes the puzzle: solve::Generate unless a test gives a stand-in. It must return soon
    // once *pCancel is true (nothing then).
    using CGenerator = std::function<std::optional<solve::CPuzzle>(
        solve::ELevel eLevel, std::uint64_t nSeed, const std::atomic<bool>* pCancel)>;

    explicit CPuzzleMaker(QObject* pParent = nullptr);
    ~CPuzzleMaker() override;
    CPuzzleMaker(const CPuzzleMaker&) = delete;
    CPuzzleMaker& operator=(const CPuzzleMaker&) = delete;

    void SetGenerator(CGenerator generator);

    // Starts making a puzzle of eLevel from nSeed.
    void Start(solve::ELevel eLevel, std::uint64_t nSeed);
    // Stops the puzzle being made and waits for its thread: nothing arrives from it.
    void Cancel();
    // From Start until Made is handled or the run is cancelled.
    bool IsRunning() const { return m_bRunning; }

signals:
    void Made(const solve::CPuzzle& puzzle, std::uint64_t nSeed);
    // The generator gave nothing although nobody cancelled it (it ran out of memory, say).
    void Failed();

private:
    void Finished(unsigned nRun, const std::optional<solve::CPuzzle>& puzzle, std::uint64_t nSeed);

    CGenerator m_generator;
    std::thread m_thread;
    // Shared with the worker, which may still be reading it while a new run starts.
    std::shared_ptr<std::atomic<bool>> m_pCancel;
    // Numbers the runs, so that a result queued just before a cancel is known as stale.
    unsigned m_nRun = 0;
    bool m_bRunning = false;
};
