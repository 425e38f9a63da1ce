// Paint's colours and tools, and the controller's paint canvas.
#pragma once

namespace rd {

struct PaintSettings {
    bool operator==(const PaintSettings&) const = default;
    int pricol = 0;           // primary colour (black)
    int secol = 16777215;     // secondary colour (white)
    int paintool = 0;         // tool 0..15
    int paintool2 = 0;        // tool option 0..2
    int pricolm = 0;
    int secolm = 10;
    int width = 4;
    int detcol = 0;
    int JXPdrawing = 0;
    int JXPdrawX1 = -1;
    int JXPdrawY1 = -1;
    int JXPdrawX2 = 0;
    int JXPdrawY2 = 0;
    int surface = 0;          // canvas surface id, 0 none yet; the reset leaves it alone
};

}  // namespace rd
