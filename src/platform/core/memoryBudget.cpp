/*
 * Compares the resident memory of the process with what it was at construction, so memory freed
 * meanwhile makes room for more.
 */
#include "platform/core/memoryBudget.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <string>

namespace brimlake {

MemoryBudget::MemoryBudget(std::size_t mostBytes) : mostBytes(mostBytes), bytesAtStart_(residentBytes()) {}

MemoryBudget::~MemoryBudget() {
    malloc_trim(0);
}

bool MemoryBudget::isExceeded() const {
    return residentBytes() > bytesAtStart_ + mostBytes;
}

std::size_t residentBytes(int process) {
    std::size_t totalPages = 0;
    std::size_t residentPages = 0;
    // The first two fields of statm count pages; if it cannot be opened, both stay 0.
    std::ifstream("/proc/" + (process ? std::to_string(process) : "self") + "/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

}  // namespace brimlake
