#include "support/heap_in_use.h"

#if defined(__SANITIZE_ADDRESS__)
#define RETRODESK_HEAP_OF_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RETRODESK_HEAP_OF_SANITIZER 1
#endif
#endif

#ifdef RETRODESK_HEAP_OF_SANITIZER
// The sanitizer runtime's own count; declared here, as not every compiler
// installs the sanitizers' headers beside their runtime.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace rd::test {

size_t heap_bytes_in_use() {
#ifdef RETRODESK_HEAP_OF_SANITIZER
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;  // small blocks in use, and the large ones mapped apart
#endif
}

}  // namespace rd::test
