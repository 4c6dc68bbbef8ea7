// The search: the portable build of the kernel, the choice between it and the AVX2 build, and
// the random order of branches for full grids.
#include "solve/Search.h"

#include "solve/SearchKernel.h"

namespace solve
{
namespace
{
bool ProcessorHasAvx2()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") &&
           __builtin_cpu_supports("popcnt");
#else
    return false;
#endif
}

ESearchPath FastestPath()
{
    static const ESearchPath ePath =
        kSearchAvx2Built && ProcessorHasAvx2() ? ESearchPath::Avx2 : ESearchPath::Portable;
    return ePath;
}

void ShuffleChoices(int* pFirst, int nCount, void* pContext)
{
    Shuffle(pFirst, static_cast<std::size_t>(nCount), *static_cast<std::mt19937_64*>(pContext));
}
} // namespace

bool IsSearchPathAvailable(ESearchPath ePath)
{
    return ePath == ESearchPath::Portable || FastestPath() == ESearchPath::Avx2;
}

CSearch::CSearch(int nLimit, std::int64_t nBudget)
    : m_nLimit(nLimit), m_nBudget(nBudget), m_ePath(FastestPath())
{
}

void CSearch::SetPath(ESearchPath ePath)
{
    if (IsSearchPathAvailable(ePath))
    {
        m_ePath = ePath;
    }
}

void CSearch::Run(const CDigits& givens)
{
    CSearchJob job;
    job.m_pGivens = givens.data();
    job.m_nLimit = m_nLimit;
    job.m_nBudget = m_nBudget;
    if (m_pRandom != nullptr)
    {
        job.m_pShuffle = &ShuffleChoices;
        job.m_pShuffleContext = m_pRandom;
    }
    if (m_ePath == ESearchPath::Avx2)
    {
        RunSearchAvx2(job);
    }
    else
    {
        kernel::RunBandSweep<kernel::CLanes<16>>(job);
    }
    m_nFound = job.m_nFound;
    m_bOutOfBudget = job.m_bOutOfBudget;
    m_nWork = job.m_nWork;
    for (int n = 0; n < kCellCount; ++n)
    {
        m_first[static_cast<std::size_t>(n)] = job.m_first[n];
    }
}
} // namespace solve
