// Counting the program's calls of operator new is how a benchmark sees that a
// move allocates nothing. The allocation functions are process-wide by the
// language's own rules, so their counter is too; nothing else reads it.
//
// They live alone in this file: where a compiler sees a replaced operator new
// inline next to a delete, it may match the malloc inside the one against
// the operator delete of the other and warn of a mismatch that is not there.

#include "EditorScene.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<std::size_t> allocationCount{0};
}  // namespace

void* operator new(std::size_t size) {
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

std::size_t AllocationCount() {
    return allocationCount.load();
}
