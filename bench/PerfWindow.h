#pragma once
// Limits a profile to the measured part of a benchmark. Under
//   mkfifo /tmp/ctl && BL_PERF_CTL=/tmp/ctl perf record -D -1 --control fifo:/tmp/ctl ... PROGRAM
// the profiler starts paused and records only while a PerfWindow is alive. Without BL_PERF_CTL it
// does nothing.
#include <cstdlib>
#include <fstream>

namespace bl::bench {

class PerfWindow {
public:
    PerfWindow() { send("enable"); }
    ~PerfWindow() { send("disable"); }
    PerfWindow(const PerfWindow&) = delete;
    PerfWindow& operator=(const PerfWindow&) = delete;

private:
    static void send(const char* command) {
        if (const char* path = std::getenv("BL_PERF_CTL")) std::ofstream(path) << command << '\n' << std::flush;
    }
};

} // namespace bl::bench
