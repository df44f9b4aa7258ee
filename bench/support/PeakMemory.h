#pragma once
// The process's peak resident memory, which every benchmark reports beside its times.
#include <sys/resource.h>

inline double peakResidentMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB on Linux
}
