// The pictures of the 95 disk tools: the defragmenter's moving disk
// (J95defrag1, ten frames of a cluster being carried into place), the
// progress bar in 26 fillings (mebarani1: frame k shows k twenty-fifths), and
// the cells of its cluster map and legend (J95cluster1, one kind a frame).
#include <array>

#include "assets/classic/icon_palette.h"
#include "assets/families.h"

namespace rd {

namespace {

using namespace art;

// clang-format off
constexpr int kDiskW = 40, kDiskH = 40;
constexpr int kBarW = 192, kBarH = 14, kBarFrames = 26;
constexpr int kBlockW = 6, kBlockGap = 2;
constexpr int kCellW = 7, kCellH = 9;

// The cluster kinds, in the order of J95cluster1's frames.
constexpr std::array<int, 8> kClusterFill = {
    kWhite,                    // 0 free space
    kBlue,                     // 1 data that is not yet in place
    kNavy,                     // 2 optimized (defragmented) data
    kRed,                      // 3 data that will not be moved
    kBlack,                    // 4 bad (damaged) area of the disk
    kCyan,                     // 5 data that belongs at this location
    kGreen,                    // 6 data that is being read
    kMagenta,                  // 7 data that is being written
};
// clang-format on

constexpr int kMapColumns = 4, kMapRows = 3, kMapCells = kMapColumns * kMapRows;

// The disk's map of twelve clusters: frame f has carried f clusters to the
// front, the one being read shown green and the place it goes to magenta.
void paint_disk(Canvas& c, int frame) {
    // The drive's case behind the map.
    raised_box(c, 0, 22, kDiskW, 18);
    box(c, 4, 33, 22, 2, kBlack);
    box(c, 32, 33, 4, 2, kGreen);
    outlined(c, 4, 0, 32, 26, kWhite);
    for (int i = 0; i < kMapCells; ++i) {
        const int col = i % kMapColumns, row = i / kMapColumns;
        int kind = i < frame ? 2 : (i % 3 == 1 ? 0 : 1);
        if (i == frame) kind = 7;
        if (i == (frame + 5) % kMapCells && i > frame) kind = 6;
        box(c, 6 + col * 7, 2 + row * 8, 6, 7, kClusterFill[static_cast<size_t>(kind)]);
    }
}

// A sunken well with navy blocks over the first `frame` twenty-fifths.
void paint_bar(Canvas& c, int frame) {
    sunken_box(c, 0, 0, kBarW, kBarH, kFace);
    const int inner = kBarW - 4;
    const int filled = inner * frame / (kBarFrames - 1);
    for (int x = 0; x < filled; x += kBlockW + kBlockGap) {
        const int w = x + kBlockW <= filled ? kBlockW : filled - x;
        box(c, 2 + x, 2, w, kBarH - 4, kNavy);
    }
}

// A cell with a dark edge on its right and bottom, as the map separates them.
void paint_cell(Canvas& c, int frame) {
    box(c, 0, 0, kCellW, kCellH, kShadow);
    box(c, 0, 0, kCellW - 1, kCellH - 1, kClusterFill[static_cast<size_t>(frame)]);
    if (frame == 4) {  // a bad cluster is crossed out
        c.set_colour(kWhite);
        c.line(1, 1, kCellW - 3, kCellH - 3);
        c.line(kCellW - 3, 1, 1, kCellH - 3);
    }
}

}  // namespace

void register_win95_disk_tool_sprites(SpriteBank& bank) {
    // clang-format off
    bank.add({.name = "J95defrag1",  .frames = 10,          .w = kDiskW, .h = kDiskH, .paint = paint_disk});
    bank.add({.name = "mebarani1",   .frames = kBarFrames,  .w = kBarW,  .h = kBarH,  .paint = paint_bar});
    bank.add({.name = "J95cluster1", .frames = static_cast<int>(kClusterFill.size()), .w = kCellW, .h = kCellH, .paint = paint_cell});
    // clang-format on
}

}  // namespace rd
