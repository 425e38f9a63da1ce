// The 3.1 and NT 4.0 Clock's options.
#pragma once

namespace rd {

struct ClockSettings {
    bool operator==(const ClockSettings&) const = default;
    int J31clockm = 0;        // 0 digital, 1 analog
    int J31clocksd = 1;       // date shown
    int J31clockss = 1;       // seconds shown
};

}  // namespace rd
