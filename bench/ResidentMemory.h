#pragma once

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
