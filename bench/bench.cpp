/*
 * Runs the registered measurements whose names contain the filter, each in a forked child, and
 * turns the outcome into the exit status. Registration fills a map before main starts; main prints
 * the heading and forks, and the child calls the measurement, whose reports print rows and set a
 * flag. That flag lives in the child's memory, so only its exit status tells the parent of a
 * missed target.
 */
#include "bench.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>

#include "platform/core/memoryBudget.h"
#include "platform/desktop/toolkit.h"
#include "support/window/virtualDisplay.h"

namespace brimlake {
namespace {

std::map<std::string, void (*)()>& benchmarks() {
    // Made on first use, because registrations run while other files' statics are initialised, in
    // no fixed order between files. The map also sorts the table by name.
    static std::map<std::string, void (*)()> all;
    return all;
}

bool missedTarget = false;

void printRow(const std::string& figure, const std::string& measured, const std::string& target,
              const std::string& verdict) {
    fmt::print("{:<68} {:>16} {:>18}  {}\n", figure, measured, target, verdict);
    // The child leaves through _Exit, which flushes nothing, and a row still buffered at a fork
    // could be printed twice.
    std::fflush(stdout);
}

[[noreturn]] void measureAndExit(const std::string& name, void (*measure)()) {
    const Toolkit toolkit;
    try {
        measure();
    } catch (const std::exception& failure) {
        printRow(name, "", "", fmt::format("FAILED: {}", failure.what()));
        missedTarget = true;
    }
    // Skips destructors and exit handlers, so the child does not tear down the display that it
    // inherited from main.
    std::_Exit(missedTarget ? EXIT_FAILURE : EXIT_SUCCESS);
}

// In a child, so that one measurement's memory, caches or crash cannot colour the next.
bool meetsTargets(const std::string& name, void (*measure)()) {
    const pid_t child = fork();
    if (child == 0) measureAndExit(name, measure);
    int status = 0;
    if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status)) return WEXITSTATUS(status) == 0;
    printRow(name, "", "", "CRASHED");
    return false;
}

}  // namespace

bool registerBenchmark(const char* name, void (*measure)()) {
    return benchmarks().emplace(name, measure).second;
}

void report(const std::string& figure, double measured, const Target& target) {
    const bool isUpper = target.bound == Target::Bound::upper;
    const bool met = isUpper ? measured <= target.limit : measured >= target.limit;
    missedTarget = missedTarget || !met;
    // From 1000 on, three significant digits would turn 1234 into 1.23e+03.
    printRow(figure, fmt::format(fmt::runtime(measured < 1000 ? "{:.3g} {}" : "{:.0f} {}"), measured, target.unit),
             fmt::format("{} {:g} {}", isUpper ? "≤" : "≥", target.limit, target.unit), met ? "met" : "MISSED");
}

double elapsedMs(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    // An even count gives the upper of the middle two: index 3 of 6. With no values, at() throws.
    return values.at(values.size() / 2);
}

double medianOf(int runs, const std::function<double()>& measure) {
    std::vector<double> values(runs);
    std::ranges::generate(values, measure);
    return median(values);
}

double medianMs(int runs, const std::function<void()>& work) {
    return medianOf(runs, [&] { return elapsedMs(work); });
}

double residentMiB(int process) {
    return static_cast<double>(residentBytes(process)) / (1024 * 1024);
}

}  // namespace brimlake

int main(int argc, char** argv) {
    using namespace brimlake;
    const std::string filter = argc > 1 ? argv[1] : "";
    const VirtualDisplay display;
    display.useInThisProcess();
    printRow("figure", "measured", "target", "");
    bool allMet = true;
    for (const auto& [name, measure] : benchmarks()) {
        // The call stands before allMet, so a miss does not stop later benchmarks from running.
        if (name.find(filter) != std::string::npos) allMet = meetsTargets(name, measure) && allMet;
    }
    return allMet ? EXIT_SUCCESS : EXIT_FAILURE;
}
