// The benchmarks' harness. Every .cpp file in bench/ registers measurements, and `./dev bench [filter]` prints one
// table of their figures beside the targets:
//
//     BENCHMARK(fallingCircles) {
//         Driver driver;
//         ...
//         report("500 falling circles, a frame", medianMs(120, [&] { driver.frames(1); }), atMost(3, "ms"));
//     }
//
// Each measurement has a process of its own. Use a `Driver` (support/driver.h) for logic, a `RealWindow`
// (support/window/realWindow.h) for frames a second and a `RunningProgram` for the built executable.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace brimlake {

struct Target {
    enum class Bound { upper, lower };

    Bound bound;
    double limit;
    std::string unit;
};

inline Target atMost(double limit, std::string unit) {
    return {Target::Bound::upper, limit, std::move(unit)};
}
inline Target atLeast(double limit, std::string unit) {
    return {Target::Bound::lower, limit, std::move(unit)};
}
// The loop never draws more than 60 frames a second, and a count over a few seconds may lose one at either end.
inline Target fullFrameRate() {
    return atLeast(59, "frames/s");
}

// Adds a row to the table.
void report(const std::string& figure, double measured, const Target& target);

double elapsedMs(const std::function<void()>& work);
// For a measurement with a set-up of its own: `medianOf(5, [] { prepare(); return elapsedMs(work); })`.
double medianOf(int runs, const std::function<double()>& measure);
double median(std::vector<double> values);
double medianMs(int runs, const std::function<void()>& work);

// The memory that a process holds now; this one by default.
double residentMiB(int process = 0);

bool registerBenchmark(const char* name, void (*measure)());

}  // namespace brimlake

#define BENCHMARK(name)                                                                     \
    static void name##Benchmark();                                                          \
    static const bool name##Known = ::brimlake::registerBenchmark(#name, &name##Benchmark); \
    static void name##Benchmark()
