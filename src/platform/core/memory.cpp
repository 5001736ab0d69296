/*
 * Measures the process's private memory from Linux's page counts, and has the allocator release
 * free heap memory.
 */
#include "platform/core/memory.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>

namespace brambleroo {

double privateMebibytes() {
    double totalPages = 0;
    double residentPages = 0;
    double sharedPages = 0;
    // If the file cannot be read, the counts stay 0 and so does the result.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages >> sharedPages;
    return (residentPages - sharedPages) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

void reclaimMemory() {
    malloc_trim(0);
}

}  // namespace brambleroo
