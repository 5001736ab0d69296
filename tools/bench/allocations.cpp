/*
 * Replaces the global `new` and `delete` to count allocations, while malloc and free still do the
 * work.
 */
#include "bench/allocations.h"

#include <cstdlib>
#include <new>

namespace {

// One counter per thread needs no lock and leaves out what other threads allocate.
thread_local std::int64_t count = 0;

}  // namespace

std::int64_t brambleroo::bench::allocationCount() {
    return count;
}

// The array and non-throwing forms pass through these.
void* operator new(std::size_t size) {
    ++count;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
