// The simulated drive C: that the MS-DOS Prompt lists and types. Pure data: no
// typed name ever reaches the machine's own file system.
#pragma once
#include <span>
#include <string_view>

namespace rd {

struct DriveEntry {
    std::string_view dir;       // directory holding the entry, "C:\" or "C:\WINDOWS"
    std::string_view name;      // 8.3 name without the dot
    std::string_view ext;
    bool is_dir;
    long size;                  // bytes of a binary file; text files count their text
    std::string_view date;      // mm-dd-yy
    std::string_view time;      // h:mma
    std::string_view text;      // contents of a text file, lines split by "\n"
};

std::span<const DriveEntry> drive_entries();

// When the directories were made, shown for "." and "..".
inline constexpr std::string_view kSetupDate = "08-24-95";
inline constexpr std::string_view kSetupTime = "12:00p";

inline constexpr std::string_view kVolumeSerial = "2E4F-1A07";
inline constexpr long kDriveBytesFree = 412336128;

}  // namespace rd
