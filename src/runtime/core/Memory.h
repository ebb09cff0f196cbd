#pragma once

namespace runtime::memory {

// Every large block (a picture's pixels, an atlas, a texture) in a mapping of its own, given
// back to the system when it is freed. Otherwise the allocator raises its threshold to the
// largest block freed so far, and after the first atlas that lets its pixels go every picture
// comes from the heap, whose freed memory stays with the process (a fifth of a table's
// resident memory). Once, at the start of the process.
void giveBackLargeBlocks();

}  // namespace runtime::memory
