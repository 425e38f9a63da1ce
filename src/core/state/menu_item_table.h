// The rows of the menu being laid out, rebuilt by an edition's menu table on
// every call: text ("-" a separator, "" no row), enabled flag, command, the
// right column (a shortcut, or ">" for a row that opens a cascade) and icon
// (a frame of the edition's small icons, -2 a mark, -1 none).
#pragma once
#include <string>

#include "core/fixed_array.h"

namespace rd {

constexpr int kMenuRows = 101;

struct MenuItemTable {
    bool operator==(const MenuItemTable&) const = default;
    FixedArray<std::string, kMenuRows> JXPMDTXT;
    FixedArray<int, kMenuRows> JXPMDACT;
    FixedArray<int, kMenuRows> JXPMDGTO;
    FixedArray<std::string, kMenuRows> JXPMDSCT;
    FixedArray<int, kMenuRows> JXPMDI;

    MenuItemTable() { clear(); }

    // Every row back to no row: text "", enabled, command 0, no shortcut, no icon.
    void clear() {
        JXPMDTXT.fill("");
        JXPMDACT.fill(1);
        JXPMDGTO.fill(0);
        JXPMDSCT.fill("");
        JXPMDI.fill(-1);
    }
};

}  // namespace rd
