#include "runtime/core/Memory.h"

#include <malloc.h>

namespace runtime::memory {

void giveBackLargeBlocks() {
    // A fixed threshold also keeps the heap's own trimming at its default.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
}

}  // namespace runtime::memory
