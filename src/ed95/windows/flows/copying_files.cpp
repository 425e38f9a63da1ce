// Copying Files... (window 21), the progress window every installing flow
// starts: it counts 50 frames while its bar stands at 0 % and then asks for
// the disk it never finds (command 103). It has no caption buttons and its
// Cancel answers nothing: only the dialog host's boxes close it. So the count
// ends only once that question is up or waiting: a full window list refuses
// the box, and the copy then stays at its last frame and asks again.
#include "core/game.h"
#include "ed95/look/dialog_parts.h"
#include "ed95/shell/command_bank.h"
#include "ed95/shell/lifecycle.h"
#include "ed95/windows/content.h"
#include "ed95/windows/flows/flows.h"
#include "ed95/windows/flows/waiting_variants.h"

namespace rd {

namespace {

constexpr int kCopyFrames = 50;
constexpr int kCounting = 0, kCounted = 1;
constexpr int kInsertDiskCommand = 103;
constexpr int kInsertDiskVariant = 7;
constexpr int kCopyCommand = 42;

// clang-format off
constexpr DialogPiece kCopying[] = {
    {.kind = Piece::Text,       .x = 14,  .y = 35,  .text = "Source:##Scanning: ...##Destination:"},
    {.kind = Piece::WhiteField, .x = 14,  .y = 115, .w = 291, .h = 21},
    {.kind = Piece::Text,       .x = 154, .y = 121, .text = "0 %"},
    {.kind = Piece::Button,     .x = 122, .y = 150, .text = "Cancel", .w = 55},
};
// clang-format on

}  // namespace

bool copy_under_way(Game& g) {
    if (!is_listed(g, kCopyingFiles)) return false;
    J95PROGOPENER(g, kCopyingFiles);
    return true;
}

bool start_copy(Game& g, CopyPurpose purpose) {
    J95MCBANK(g, kCopyCommand);
    if (!is_listed(g, kCopyingFiles)) return false;
    g.MULTIP3[kCopyingFiles].set(static_cast<double>(purpose));
    return true;
}

void paint_copying_files(Game& g) {
    paint_pieces(g, kCopying);
    if (!g.MULTIP[kCopyingFiles].equals(kCounting)) return;
    const int frames = g.MULTIP2[kCopyingFiles].inum();
    if (frames < kCopyFrames) {
        g.MULTIP2[kCopyingFiles].set(static_cast<double>(frames + 1));
        return;
    }
    J95MCBANK(g, kInsertDiskCommand);
    const bool asked = is_listed(g, kDialogHost) && g.MULTIP[kDialogHost].equals(kInsertDiskVariant);
    if (!asked && !request_waiting(g, kInsertDiskCommand)) return;
    g.MULTIP2[kCopyingFiles].set(0.0);
    g.MULTIP[kCopyingFiles].set(static_cast<double>(kCounted));
}

}  // namespace rd
