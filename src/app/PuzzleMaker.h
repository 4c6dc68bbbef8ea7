// CPuzzleMaker: makes a new puzzle on the engine's thread, so that the window answers meanwhile,
// and hands it back on the window's thread.
#pragma once

#include "solve/Generate.h"

#include <QObject>

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>

class CEngineThread;

// One puzzle at a time, as one piece of the engine thread's work: Start cancels whatever work
// the thread still runs (a puzzle still being made, whose result then never arrives). The
// result comes as the signal Made, queued to the thread that owns the engine thread, after its
// worker has ended; a cancelled run sends nothing.
class CPuzzleMaker : public QObject
{
    Q_OBJECT

public:
    // Makes the puzzle: solve::Generate unless a test gives a stand-in. It must return soon
    // once *pCancel is true (nothing then).
    using CGenerator = std::function<std::optional<solve::CPuzzle>(
        solve::ELevel eLevel, std::uint64_t nSeed, const std::atomic<bool>* pCancel)>;

    // engine must outlive this object.
    explicit CPuzzleMaker(CEngineThread& engine, QObject* pParent = nullptr);
    // Cancels the puzzle being made, whose hand-back would otherwise reach this object.
    ~CPuzzleMaker() override;
    CPuzzleMaker(const CPuzzleMaker&) = delete;
    CPuzzleMaker& operator=(const CPuzzleMaker&) = delete;

    void SetGenerator(CGenerator generator);

    // Starts making a puzzle of eLevel from nSeed.
    void Start(solve::ELevel eLevel, std::uint64_t nSeed);
    // Stops the puzzle being made and waits for its thread: nothing arrives from it.
    void Cancel();
    // From Start until Made or Failed is handled or the run is cancelled.
    bool IsRunning() const;

signals:
    void Made(const solve::CPuzzle& puzzle, std::uint64_t nSeed);
    // The generator gave nothing although nobody cancelled it (it ran out of memory, say).
    void Failed();

private:
    CEngineThread& m_engine;
    CGenerator m_generator;
    unsigned m_nRun = 0; // the engine's number of the latest puzzle's run
};
