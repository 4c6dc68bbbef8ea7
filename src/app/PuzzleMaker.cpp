// CPuzzleMaker: a new puzzle as the engine thread's work, and its hand-back as a signal.
#include "app/PuzzleMaker.h"

#include "app/EngineThread.h"

#include <algorithm>
#include <thread>
#include <utility>

CPuzzleMaker::CPuzzleMaker(CEngineThread& engine, QObject* pParent)
    : QObject(pParent), m_engine(engine),
      m_generator([](solve::ELevel eLevel, std::uint64_t nSeed, const std::atomic<bool>* pCancel)
                  { return solve::Generate(eLevel, nSeed, pCancel); }),
      m_practiceGenerator(
          [](solve::ETechnique eTechnique, std::uint64_t nSeed, const std::atomic<bool>* pCancel)
          {
              // The rarer techniques take up to seconds alone; a few cores share the tries (the
              // same puzzle comes on any number of them).
              const int nCores = static_cast<int>(std::thread::hardware_concurrency());
              return solve::MakePractice(eTechnique, nSeed, pCancel, std::clamp(nCores, 1, 4));
          })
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
    m_nRun = m_engine.Start(
        [this, eLevel, nSeed,
         generator = m_generator](const std::atomic<bool>& cancel) -> CEngineThread::CHandBack
        {
            std::optional<solve::CPuzzle> puzzle;
            try
            {
                puzzle = generator(eLevel, nSeed, &cancel);
            }
            catch (...)
            {
                // Out of memory, say: no puzzle, and the board stays as it is.
                puzzle.reset();
            }
            // Handed back on the window's thread, where this object lives as long as the
            // engine thread: it is a member of the same window.
            return [this, puzzle, nSeed]()
            {
                if (puzzle)
                {
                    emit Made(*puzzle, nSeed);
                }
                else
                {
                    emit Failed();
                }
            };
        });
}

void CPuzzleMaker::SetPracticeGenerator(CPracticeGenerator generator)
{
    m_practiceGenerator = std::move(generator);
}

void CPuzzleMaker::StartPractice(solve::ETechnique eTechnique, std::uint64_t nSeed)
{
    m_nRun = m_engine.Start(
        [this, eTechnique, nSeed, generator = m_practiceGenerator](
            const std::atomic<bool>& cancel) -> CEngineThread::CHandBack
        {
            std::optional<solve::CPractice> practice;
            bool bThrew = false;
            try
            {
                practice = generator(eTechnique, nSeed, &cancel);
            }
            catch (...)
            {
                bThrew = true;
            }
            return [this, practice, eTechnique, bThrew]()
            {
                if (practice)
                {
                    emit PracticeMade(*practice);
                }
                else if (bThrew)
                {
                    emit Failed();
                }
                else
                {
                    emit NotFound(eTechnique);
                }
            };
        });
}

void CPuzzleMaker::Cancel()
{
    if (IsRunning())
    {
        m_engine.Cancel();
    }
}

bool CPuzzleMaker::IsRunning() const
{
    return m_nRun != 0 && m_engine.Running() == m_nRun;
}
