// The process's own memory, as the memory benchmarks print it.
#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

namespace olmera::bench {

// Resident now, in MB.
inline double mb_rezidenti() {
    long pagini_totale = 0;
    long pagini_rezidente = 0;
    std::ifstream("/proc/self/statm") >> pagini_totale >> pagini_rezidente;
    return static_cast<double>(pagini_rezidente) * static_cast<double>(sysconf(_SC_PAGESIZE)) /
           (1024.0 * 1024.0);
}

// The peak resident so far, in MB.
inline double mb_varf() {
    rusage folosit{};
    getrusage(RUSAGE_SELF, &folosit);
    return static_cast<double>(folosit.ru_maxrss) / 1024.0;
}

}  // namespace olmera::bench
