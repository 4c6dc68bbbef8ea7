// CPuzzleMaker: makes a new puzzle on the engine's thread, so that the window answers meanwhile,
// and hands it back on the window's thread.
#pragma once

#include "solve/Generate.h"
#include "solve/Practice.h"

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

    // Makes a practice puzzle: solve::MakePractice on a few threads (as many as the machine has
    // cores, up to four) unless a test gives a stand-in; nothing when none is found.
    using CPracticeGenerator = std::function<std::optional<solve::CPractice>(
        solve::ETechnique eTechnique, std::uint64_t nSeed, const std::atomic<bool>* pCancel)>;
    void SetPracticeGenerator(CPracticeGenerator generator);

    // Starts making a puzzle of eLevel from nSeed.
    void Start(solve::ELevel eLevel, std::uint64_t nSeed);
    // Starts making a practice puzzle of eTechnique from nSeed: PracticeMade, or NotFound when
    // there is none, or Failed when the maker threw.
    void StartPractice(solve::ETechnique eTechnique, std::uint64_t nSeed);
    // Stops the puzzle being made and waits for its thread: nothing arrives from it.
    void Cancel();
    // From Start until Made or Failed is handled or the run is cancelled.
    bool IsRunning() const;

signals:
    void Made(const solve::CPuzzle& puzzle, std::uint64_t nSeed);
    // The generator gave nothing although nobody cancelled it (it ran out of memory, say).
    void Failed();
    void PracticeMade(const solve::CPractice& practice);
    void NotFound(solve::ETechnique eTechnique);

private:
    CEngineThread& m_engine;
    CGenerator m_generator;
    CPracticeGenerator m_practiceGenerator;
    unsigned m_nRun = 0; // the engine's number of the latest puzzle's run
};
