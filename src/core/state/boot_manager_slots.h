// The boot-manager file's slots as last read, and the slot the next write changes.
#pragma once
#include "core/fixed_array.h"

namespace rd {

constexpr int kBootSlots = 25;        // fields of the file
constexpr int kBootSlotsHeld = 31;    // room held, so a stray index never overruns

struct BootManagerGlobals {
    bool operator==(const BootManagerGlobals&) const = default;
    int ead = 0;                       // slot to write
    double eaw = 0;                    // value to write
    FixedArray<double, kBootSlotsHeld> datos;
};

}  // namespace rd
