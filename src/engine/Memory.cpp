/*
 * Adds up glibc's figures for ordinary and separately mapped heap blocks.
 */
#include "engine/Memory.h"

#include <malloc.h>

namespace engine {

double memoryInUse() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
}

} // namespace engine
