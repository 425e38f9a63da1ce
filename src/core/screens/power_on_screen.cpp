// The firmware's self-test, shown at every power-on: the maker's logo line, the
// memory count rising to its total, the drives found one by one, "Starting ..."
// and a short pause before the boot manager. A press or Enter skips it.
#include <algorithm>
#include <iterator>
#include <string>

#include "core/game.h"
#include "core/screens/machine.h"
#include "core/screens/machine_screens.h"
#include "core/screens/text_mode.h"

namespace rd {

namespace {

constexpr const char* kLogoSprite = "firmware_logo";

// clang-format off
constexpr int kMemoryTotalK   = 524288;
constexpr int kMemoryStepK    = 8192;   // counted per frame
constexpr int kMemoryFrom     = 8;      // frame the count starts at
constexpr int kDrivesFrom     = kMemoryFrom + kMemoryTotalK / kMemoryStepK + 8;
constexpr int kDriveEvery     = 8;      // frames between two drives found
constexpr int kStartingAt     = kDrivesFrom + 5 * kDriveEvery + 10;
static_assert(kStartingAt + 20 <= kPowerOnFrames, "a short pause after \"Starting ...\"");

constexpr const char* kDriveLines[] = {
    "Primary Master   : KS-20A ATA Hard Disk, 20 GB",
    "Primary Slave    : None",
    "Secondary Master : KS-52X CD-ROM",
    "Secondary Slave  : None",
    "Floppy Drive A:  : 1.44M, 3.5 in.",
};
// clang-format on

constexpr int kTopRows = 2;  // the logo stands beside the first two rows

std::string memory_line(int t) {
    const int counted = t < kMemoryFrom ? 0 : std::min(kMemoryTotalK, (t - kMemoryFrom + 1) * kMemoryStepK);
    std::string n = std::to_string(counted);
    n.insert(0, n.size() < 7 ? 7 - n.size() : 0, ' ');
    return "Memory Test      : " + n + "K" + (counted == kMemoryTotalK ? " OK" : "");
}

}  // namespace

void paint_power_on(Game& g) {
    const int t = g.global._bios_time;
    begin_text_screen(g);

    g.cv.sprite(kLogoSprite, 0, text_x(1), text_y(0));
    text_at(g, 7, 0, "Kestrel PnP BIOS v4.20, Kestrel Systems, Inc.", kTextWhite);
    text_at(g, 7, 1, "Copyright (C) 1991-2003, Kestrel Systems, Inc.");

    int row = kTopRows + 2;
    text_at(g, 0, row++, "KS-8600 Main Board, Rev. 2.1");
    text_at(g, 0, row++, "Main Processor   : 1800MHz");
    text_at(g, 0, row++, memory_line(t));
    ++row;
    for (int i = 0; i < static_cast<int>(std::size(kDriveLines)); ++i)
        if (t >= kDrivesFrom + i * kDriveEvery) text_at(g, 0, row++, kDriveLines[i]);
    if (t >= kStartingAt) {
        ++row;
        text_at(g, 0, row++, "Starting ...");
    }
    text_cursor(g, 0, row, t);

    text_at(g, 0, kTextRows - 2, "Press ENTER to skip the self-test");
    text_at(g, 0, kTextRows - 1, "08/14/03-KS8600-2A69KK1BC-00");

    if (t >= kPowerOnFrames) show_boot_manager(g);
}

void press_power_on(Game& g) { show_boot_manager(g); }

void key_power_on(Game& g, Key k) {
    if (k == Key::Enter) show_boot_manager(g);
}

}  // namespace rd
