#include "platform/Memory.h"

#include <malloc.h>

namespace zovav {

// Left to itself the allocator learns to keep blocks as large as whole textures, and never gives their memory back.
// Small pages and their decoded pixels come and go with every level, so they too are handed back at once.
void returnLargeBlocksWhenFreed() {
#ifdef M_MMAP_THRESHOLD
    mallopt(M_MMAP_THRESHOLD, 128 << 10);
    mallopt(M_TRIM_THRESHOLD, 4 << 20);
#endif
}

// The software renderer draws on a thread a core, each of which would otherwise hold megabytes freed long ago.
void shareFewAllocatorPools() {
#ifdef M_ARENA_MAX
    mallopt(M_ARENA_MAX, 2);
#endif
}

void returnFreedMemory() {
#ifdef M_MMAP_THRESHOLD
    malloc_trim(0);
#endif
}

} // namespace zovav
