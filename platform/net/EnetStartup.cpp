#include "platform/net/EnetStartup.h"

#include <enet/enet.h>

#include <array>
#include <cstddef>
#include <cstdlib>
#include <vector>

namespace platform::net {
// Under AddressSanitizer ENet keeps malloc, so that every block misused after its release is
// caught.
#if !defined(__SANITIZE_ADDRESS__)
namespace {

// A busy server makes and frees thousands of ENet packets and commands in bursts (a relay's
// packets, a poll's received datagrams). The general allocator keeps only a few freed blocks of
// each size at hand, so most of these went its slow way; free lists of fixed sizes keep every
// freed block for the next one. Blocks carry their size class in front, so a block freed on
// another thread goes to that thread's list; larger blocks go straight to malloc.
constexpr std::array<std::size_t, 6> kClassBytes = {64, 128, 256, 512, 1024, 2048};
constexpr std::size_t kUnpooled = kClassBytes.size();
// Bytes each thread keeps at most in one size class's list; beyond them blocks are freed.
constexpr std::size_t kKeptBytesPerClass = 1 << 20;
// The header in front of a block: its size class, padded to keep the block's alignment.
constexpr std::size_t kHeaderBytes = alignof(std::max_align_t);

// Set once a thread's lists are gone (at its exit), after which its blocks go to malloc and free.
thread_local bool freeListsGone = false;

class FreeLists {
public:
    ~FreeLists() {
        for (std::vector<void*>& blocks : free_)
            for (void* block : blocks) std::free(block);
        freeListsGone = true;
    }

    void* Take(std::size_t sizeClass) {
        std::vector<void*>& blocks = free_[sizeClass];
        if (blocks.empty()) return std::malloc(kClassBytes[sizeClass]);
        void* block = blocks.back();
        blocks.pop_back();
        return block;
    }

    void Give(void* block, std::size_t sizeClass) {
        std::vector<void*>& blocks = free_[sizeClass];
        if (blocks.size() * kClassBytes[sizeClass] >= kKeptBytesPerClass) return std::free(block);
        blocks.push_back(block);
    }

private:
    // The freed blocks of each class as a stack of addresses, the last freed (the likeliest to
    // be in the cache) first; the blocks themselves are not read, so a cold one costs no wait.
    std::array<std::vector<void*>, kClassBytes.size()> free_;
};

thread_local FreeLists freeLists;

std::size_t SizeClassOf(std::size_t bytes) {
    std::size_t sizeClass = 0;
    while (sizeClass < kUnpooled && kClassBytes[sizeClass] < bytes) ++sizeClass;
    return sizeClass;
}

void* ENET_CALLBACK Allocate(std::size_t size) {
    const std::size_t sizeClass = freeListsGone ? kUnpooled : SizeClassOf(size + kHeaderBytes);
    void* block = sizeClass == kUnpooled ? std::malloc(size + kHeaderBytes)
                                         : freeLists.Take(sizeClass);
    if (!block) return nullptr;
    *static_cast<std::size_t*>(block) = sizeClass;
    return static_cast<std::byte*>(block) + kHeaderBytes;
}

void ENET_CALLBACK Release(void* memory) {
    if (!memory) return;
    void* block = static_cast<std::byte*>(memory) - kHeaderBytes;
    const std::size_t sizeClass = *static_cast<std::size_t*>(block);
    if (sizeClass == kUnpooled || freeListsGone) return std::free(block);
    freeLists.Give(block, sizeClass);
}

}  // namespace
#endif

// The allocator can only be chosen before ENet allocates anything: chosen once for the process.
bool StartEnet() {
    static const bool started = [] {
#if defined(__SANITIZE_ADDRESS__)
        return enet_initialize() == 0;
#else
        const ENetCallbacks pooled{&Allocate, &Release, nullptr};
        return enet_initialize_with_callbacks(ENET_VERSION, &pooled) == 0;
#endif
    }();
    return started;
}

}  // namespace platform::net
