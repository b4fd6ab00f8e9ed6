/*
 * Replaces the global operators with malloc and free plus a counter; where `__SANITIZE_ADDRESS__`
 * is defined they drop out, and the count stays at 0.
 */
#include "bench/allocation_count.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::int64_t> allocations = 0;

}  // namespace

std::int64_t tilva::AllocationCount() { return allocations; }

// The sanitizers bring an allocator of their own.
#ifndef __SANITIZE_ADDRESS__

void* operator new(std::size_t size) {
  // Relaxed order is enough, as the counter orders no other memory.
  allocations.fetch_add(1, std::memory_order_relaxed);
  void* memory = std::malloc(size);
  if (memory == nullptr) throw std::bad_alloc();
  return memory;
}

void operator delete(void* memory) noexcept { std::free(memory); }

void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

#endif
