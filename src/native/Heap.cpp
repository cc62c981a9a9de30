/*
 * On glibc, fixes the mmap threshold, which also stops the allocator from raising it by itself.
 */
#include "native/Heap.h"

#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace nuvo {

void returnLargeBlocksToSystem()
{
#ifdef __GLIBC__
    constexpr int LARGE_BLOCK = 512 * 1024;
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
#endif
}

} // namespace nuvo
