#pragma once
// The process's peak resident memory, as Linux reports it in /proc/self/status, for benchmarks that
// state what a workload costs in memory: in kibibytes since the last ResetPeak; 0 where the kernel
// does not say.
#include <fstream>
#include <string>

namespace bench {

inline long long StatusKiB(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field + ":", 0) == 0) return std::stoll(line.substr(field.size() + 1));
    return 0;
}

inline long long PeakResidentKiB() { return StatusKiB("VmHWM"); }

// Starts the peak over from what is resident now (Linux 4.0 and later), so each workload's peak is
// its own and not that of whatever ran before it in the process.
inline void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

}  // namespace bench
