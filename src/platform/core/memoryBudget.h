// A limit on how far the whole process may grow. Measuring the process covers every kind of object at once, also what
// the toolkit and the decoders hold.
#pragma once

#include <cstddef>

namespace brimlake {

class MemoryBudget {
public:
    explicit MemoryBudget(std::size_t mostBytes);
    MemoryBudget(const MemoryBudget&) = delete;
    MemoryBudget& operator=(const MemoryBudget&) = delete;
    // Hands freed memory back to the system, or the next budget would come on top of this one.
    ~MemoryBudget();

    // Costs some microseconds.
    bool isExceeded() const;

    // Beyond what the process had when the budget was made.
    std::size_t mostBytes;

private:
    std::size_t bytesAtStart_;
};

// Of a process, or of this one for 0. Nothing is known of one that has gone, and the answer is 0.
std::size_t residentBytes(int process = 0);

}  // namespace brimlake
