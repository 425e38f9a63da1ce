// The bytes the program holds from the heap at this moment, as the allocator
// counts them (the sanitizers' allocator in a sanitizer build), so a long run
// can be checked for what it keeps without the noise of resident pages.
#pragma once
#include <cstddef>

namespace rd::test {

size_t heap_bytes_in_use();

}  // namespace rd::test
