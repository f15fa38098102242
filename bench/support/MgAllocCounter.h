#pragma once

#include <cstdint>

// Counts every heap allocation of the process, so that a benchmark can report allocations per
// iteration. Linking bench/support replaces the global operator new.
namespace MgAllocCounter {
std::uint64_t Count();
}  // namespace MgAllocCounter
