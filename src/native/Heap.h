// How the process's heap treats large blocks.
#pragma once

namespace nuvo {

/// Has blocks of a picture's size go back to the system when they are freed. Left to itself the allocator soon serves
/// them from the heaps of the loading threads, which then grow ragged from one map to the next.
void returnLargeBlocksToSystem();

} // namespace nuvo
