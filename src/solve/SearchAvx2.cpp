// The counter's search built for AVX2: two digits a vector (see SearchKernel.h). This file is
// compiled with -mavx2 where the processor family has it; Search.cpp calls it only on a
// processor that has AVX2. It holds no code that runs at start-up.
#include "solve/SearchKernel.h"

namespace solve
{
#if defined(__AVX2__) && defined(__BMI__) && defined(__POPCNT__)
extern const bool kSearchAvx2Built = true;

void RunSearchAvx2(CSearchJob& job)
{
    kernel::RunBandSweep<kernel::CLanes<32>>(job);
}
#else
extern const bool kSearchAvx2Built = false;

void RunSearchAvx2(CSearchJob& job)
{
    kernel::RunBandSweep<kernel::CLanes<16>>(job);
}
#endif
} // namespace solve
