/*
 * Recycles blocks through free lists, one for each power of two from 64 bytes to 8 KiB, and leaves
 * larger requests to the heap. A free block stores the list link in its own first bytes. Free
 * picks the list from `size`, which must therefore be the size given to Allocate.
 */
#include "platform/MgFramePool.h"

#include <array>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define MG_FRAME_POOL_OFF 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MG_FRAME_POOL_OFF 1
#endif
#endif

namespace {

#ifndef MG_FRAME_POOL_OFF
constexpr std::size_t kSmallest = 64;
constexpr std::size_t kClasses = 8;  // 64 B .. 8 KiB

struct FreeBlock {
    FreeBlock* next;
};

std::array<FreeBlock*, kClasses>& freeLists() {
    static std::array<FreeBlock*, kClasses> lists{};
    return lists;
}

int classOf(std::size_t size) {
    std::size_t block = kSmallest;
    for (std::size_t c = 0; c < kClasses; ++c, block <<= 1)
        if (size <= block) return static_cast<int>(c);
    return -1;
}
#endif

}  // namespace

void* MgFramePool::Allocate(std::size_t size) {
#ifndef MG_FRAME_POOL_OFF
    const int c = classOf(size);
    if (c >= 0) {
        FreeBlock*& head = freeLists()[c];
        if (head != nullptr) {
            FreeBlock* block = head;
            head = block->next;
            return block;
        }
        // Allocates the full class size, because the block may later serve a larger request: one
        // made for 100 bytes holds 128 and can be reused for 120.
        return ::operator new(kSmallest << c);
    }
#endif
    return ::operator new(size);
}

void MgFramePool::Free(void* p, std::size_t size) noexcept {
    if (p == nullptr) return;
#ifndef MG_FRAME_POOL_OFF
    const int c = classOf(size);
    if (c >= 0) {
        auto* block = static_cast<FreeBlock*>(p);
        block->next = freeLists()[c];
        freeLists()[c] = block;
        return;
    }
#endif
    ::operator delete(p, size);
}
