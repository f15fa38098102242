#pragma once

#include <cstddef>

// Memory for coroutine frames: freed blocks are kept by size class and handed out again, so that
// starting a timed sequence in steady state does not touch the heap. Main thread only. Under
// AddressSanitizer it forwards to the heap, so that every use after free is still caught.
namespace MgFramePool {
void* Allocate(std::size_t size);
void Free(void* p, std::size_t size) noexcept;
}  // namespace MgFramePool
