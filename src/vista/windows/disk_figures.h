// The one hard disk of the Vista machine, drive C:, as every window that
// tells its size shows it: the property sheet's space lines and its pie, and
// Computer's free-space bar. The texts are the system's own, written once as
// it shows them (the used-space texts keep the two spaces that line them up
// with the rows below); the byte counts are the same figures as numbers, for
// what is drawn to scale.
#pragma once
#include <cstdint>
#include <string_view>

namespace rd {

struct DiskFigures {
    int64_t used_bytes, free_bytes, capacity_bytes;
    std::string_view used_bytes_text, used_size_text;
    std::string_view free_bytes_text, free_size_text;
    std::string_view capacity_bytes_text, capacity_size_text;
};

// clang-format off
inline constexpr DiskFigures kDriveCVista = {
    .used_bytes          = 8'877'916'159,
    .free_bytes          = 490'412'032'001,
    .capacity_bytes      = 499'289'948'160,
    .used_bytes_text     = "  8,877,916,159 bytes",
    .used_size_text      = "  8.26 GB",
    .free_bytes_text     = "490,412,032,001 bytes",
    .free_size_text      = "456.74 GB",
    .capacity_bytes_text = "499,289,948,160 bytes",
    .capacity_size_text  = "465.00 GB",
};
// clang-format on
static_assert(kDriveCVista.used_bytes + kDriveCVista.free_bytes == kDriveCVista.capacity_bytes);

// The share of the disk in use, 0 to 1: the length of a bar's filled part.
constexpr double used_share(const DiskFigures& d) {
    return static_cast<double>(d.used_bytes) / static_cast<double>(d.capacity_bytes);
}

}  // namespace rd
