/*
 * Reads a clock in seconds and the resident memory of this process in megabytes, with the factors
 * that scale such figures.
 */
#pragma once

#include <ctime>
#include <fstream>

#include <unistd.h>

namespace bench {

inline constexpr double milli = 1e3;
inline constexpr double mega = 1e6;

inline double seconds_on(clockid_t clock) {
    constexpr double nano = 1e9;
    timespec now{};
    ::clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / nano;
}

inline double resident_megabytes() {
    // The file counts in pages, the total first, which is read only to get past it.
    double all_pages = 0;
    double resident_pages = 0;
    std::ifstream("/proc/self/statm") >> all_pages >> resident_pages;
    return resident_pages * static_cast<double>(::sysconf(_SC_PAGESIZE)) / mega;
}

}  // namespace bench
