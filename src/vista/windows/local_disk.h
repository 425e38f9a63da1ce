// The local disk (C:) as every Vista window that shows it counts it: its
// capacity and free space in bytes, and the whole gigabytes the Computer
// window's tiles and details pane show of them.
#pragma once
#include <cstdint>

namespace rd {

inline constexpr int64_t kLocalDiskCapacityBytes = 499'289'948'160;
inline constexpr int64_t kLocalDiskFreeBytes = 490'412'032'001;
inline constexpr int64_t kLocalDiskUsedBytes = 8'877'916'159;
static_assert(kLocalDiskUsedBytes + kLocalDiskFreeBytes == kLocalDiskCapacityBytes);

inline constexpr int64_t kGigabyte = int64_t{1} << 30;
inline constexpr int kLocalDiskCapacityGb = static_cast<int>(kLocalDiskCapacityBytes / kGigabyte);  // 465
inline constexpr int kLocalDiskFreeGb = static_cast<int>(kLocalDiskFreeBytes / kGigabyte);          // 456

// How many of a free-space bar's `width` pixels show the used part: at least
// one while anything is used.
constexpr int used_part(int width) {
    const int64_t px = (kLocalDiskUsedBytes * width + kLocalDiskCapacityBytes / 2) / kLocalDiskCapacityBytes;
    return px < 1 && kLocalDiskUsedBytes > 0 ? 1 : static_cast<int>(px);
}

}  // namespace rd
