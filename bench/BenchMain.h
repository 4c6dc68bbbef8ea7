// What the benchmark programs with a main of their own share: Qt's offscreen platform unless
// the caller chose one, and Google Benchmark's own main (what BENCHMARK_MAIN runs) once the
// program's own options are read.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>

// A benchmark of painting or of the window needs no display.
inline void DefaultToOffscreen()
{
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
    {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
}

// Runs the benchmarks the command line selects; 1 when it holds an option no one knows.
inline int RunBenchmarks(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
    {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
