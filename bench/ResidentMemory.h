#pragma once

#include <benchmark/benchmark.h>

#include <fstream>
#include <unistd.h>

// The process's resident memory in bytes, for the soak benchmarks.
inline double ResidentBytes()
{
    std::ifstream statm("/proc/self/statm");
    long totalPages = 0;
    long residentPages = 0;
    statm >> totalPages >> residentPages;
    return static_cast<double>(residentPages) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

// A soak's figures: the resident memory after its warm-up and at its end,
// and how far it moved in between, in megabytes.
inline void ReportResidentGrowth(benchmark::State& state, double afterWarmUp, double atEnd)
{
    constexpr double kMegabyte = 1024.0 * 1024.0;
    state.counters["rss_after_1000_MB"] = afterWarmUp / kMegabyte;
    state.counters["rss_at_end_MB"] = atEnd / kMegabyte;
    state.counters["rss_growth_MB"] = (atEnd - afterWarmUp) / kMegabyte;
}
