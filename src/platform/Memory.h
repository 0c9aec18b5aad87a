#pragma once

namespace zovav {

/// Makes the allocator hand blocks as large as pictures back to the system as soon as they are freed.
void returnLargeBlocksWhenFreed();

/// Has every thread share one of two pools of small blocks, where each would keep a pool of its own. Before the
/// first threads start.
void shareFewAllocatorPools();

/// Hands back to the system the freed memory that lies between blocks still in use. It takes a few milliseconds.
void returnFreedMemory();

} // namespace zovav
