// The setup chooser: the setup disks and CDs of every edition whose setup the
// game has built, each a picture with the edition's name under it. Choosing one (a
// press, or Enter on the highlighted one) boots the machine from it into that
// edition's setup. Below them, the input settings screen and the sound switch;
// Escape goes back to the boot manager when it has a system to offer.
//
// Scratch values: multipurposes the highlighted medium; mxp, myp the pointer
// of the previous frame.
#include <algorithm>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/pointer.h"
#include "core/screens/machine.h"
#include "core/screens/machine_screens.h"
#include "core/screens/text_mode.h"

namespace rd {

namespace {

constexpr const char* kMediaSprite = "setup_media";  // a frame for each slot's medium

// clang-format off
constexpr int kPerRow     = 4;
constexpr int kCellW      = 112;
constexpr int kCellH      = 128;
constexpr int kGridTop    = 40;
constexpr int kPictureW   = 80;
constexpr int kPictureH   = 80;
constexpr int kPictureTop = 4;    // in the cell
constexpr int kCaptionTop = kPictureTop + kPictureH + 6;

constexpr int kButtonRow  = 22;
constexpr int kFooterRow  = 24;

struct TextButton {
    int col, cols;
};
constexpr TextButton kSettingsButton = {.col = 16, .cols = 20};
constexpr TextButton kSoundButton    = {.col = 44, .cols = 20};
// clang-format on

struct Cell {
    int x, y;
};

// Rows of four, the last row centred under the others.
Cell cell_of(int i, int count) {
    const int row = i / kPerRow;
    const int in_row = std::min(kPerRow, count - row * kPerRow);
    const int left = (kTextScreenW - in_row * kCellW) / 2;
    return {.x = left + (i % kPerRow) * kCellW, .y = kGridTop + row * kCellH};
}

int medium_at_pointer(const Game& g) {
    const int x = pointer_tip_x(g), y = pointer_tip_y(g);
    const int count = static_cast<int>(offered_setup_media(g).size());
    for (int i = 0; i < count; ++i) {
        const Cell c = cell_of(i, count);
        if (x >= c.x && x < c.x + kCellW && y >= c.y && y < c.y + kCellH) return i;
    }
    return -1;
}

bool on_button(const Game& g, const TextButton& b) {
    const int x = pointer_tip_x(g), y = pointer_tip_y(g);
    return text_row_at(y) == kButtonRow && x >= text_x(b.col) && x < text_x(b.col + b.cols);
}

void paint_button(Game& g, const TextButton& b, std::string_view label) {
    const bool lit = on_button(g, b);
    if (lit) text_fill(g, b.col, kButtonRow, b.cols, kTextGrey);
    const int pad = (b.cols - static_cast<int>(label.size())) / 2;
    text_at(g, b.col, kButtonRow, "[", lit ? kTextBlack : kTextGrey);
    text_at(g, b.col + pad, kButtonRow, label, lit ? kTextBlack : kTextWhite);
    text_at(g, b.col + b.cols - 1, kButtonRow, "]", lit ? kTextBlack : kTextGrey);
}

void paint_medium(Game& g, const EditionSlot& edition, const Cell& c, bool lit) {
    const int px = c.x + (kCellW - kPictureW) / 2;
    g.cv.sprite(kMediaSprite, edition.medium, px, c.y + kPictureTop);
    if (lit) {
        g.cv.set_colour(kTextGrey);
        g.cv.rect(c.x + 2, c.y, c.x + kCellW - 3, c.y + kCellH - 4, true);
    }
    // The caption: one or two lines, each centred under the picture.
    std::string_view caption = edition.caption;
    int line_y = c.y + kCaptionTop;
    while (!caption.empty()) {
        const size_t cut = caption.find('#');
        const std::string_view line = caption.substr(0, cut);
        const int w = static_cast<int>(line.size()) * kTextCellW;
        const int lx = c.x + (kCellW - w) / 2;
        if (lit) {
            g.cv.set_colour(kTextGrey);
            g.cv.fill_box(lx - 2, line_y, w + 4, kTextCellH);
        }
        g.cv.set_font(kTextFont);
        g.cv.text_colour(lx, line_y, line, lit ? kTextBlack : kTextGrey);
        line_y += kTextCellH;
        caption = cut == std::string_view::npos ? std::string_view() : caption.substr(cut + 1);
    }
}

void follow_pointer(Game& g) {
    if (!pointer_moved(g)) return;
    const int i = medium_at_pointer(g);
    if (i >= 0) g.multipurposes = i;
}

void choose(Game& g, int i) {
    const std::vector<int> offered = offered_setup_media(g);
    if (i >= 0 && i < static_cast<int>(offered.size())) load_edition(g, offered[i], StartMode::Install);
}

// While the input settings screen lies over the chooser, its presses and keys
// are the overlay's.
bool covered(const Game& g) { return g.global.pause == 1; }

}  // namespace

std::vector<int> offered_setup_media(const Game& g) {
    std::vector<int> out;
    for (int k = 0; k < kEditionCount; ++k)
        if (edition_startable(g.catalogue, k, StartMode::Install)) out.push_back(k);
    return out;
}

void place_chooser_highlight(Game& g) {
    g.multipurposes = 0;
    remember_pointer(g);
}

void paint_setup_chooser(Game& g) {
    begin_text_screen(g);
    // The input settings screen is drawn over a dark screen, where its white
    // words read.
    if (covered(g)) {
        text_at(g, 4, kFooterRow, "Press the settings button to go back.", kTextDarkGrey);
        return;
    }
    follow_pointer(g);

    text_at(g, 4, 1, "Insert a setup disk or CD to start from:");
    const std::vector<int> offered = offered_setup_media(g);
    const int count = static_cast<int>(offered.size());
    if (count == 0) text_at(g, 4, 4, "No setup disk or CD was found.");
    for (int i = 0; i < count; ++i) paint_medium(g, g.catalogue[offered[i]], cell_of(i, count), i == g.multipurposes);

    paint_button(g, kSettingsButton, "Input settings");
    paint_button(g, kSoundButton, g.global.sounds == 1 ? "Sound: On" : "Sound: Off");
    text_at(g, 4, kFooterRow,
            boot_manager_has_systems(g) ? "ENTER=Start setup   ESC=Boot manager" : "ENTER=Start setup",
            kTextDarkGrey);
}

void press_setup_chooser(Game& g) {
    if (covered(g)) return;
    if (on_button(g, kSettingsButton)) {
        g.global.pause = 1;
        return;
    }
    if (on_button(g, kSoundButton)) {
        g.global.sounds = g.global.sounds == 1 ? 0 : 1;  // kept in the file at the frame's end
        return;
    }
    choose(g, medium_at_pointer(g));
}

void key_setup_chooser(Game& g, Key k) {
    if (covered(g)) return;
    const int last = static_cast<int>(offered_setup_media(g).size()) - 1;
    if (k == Key::Next && g.multipurposes < last) ++g.multipurposes;
    if (k == Key::Previous && g.multipurposes > 0) --g.multipurposes;
    if (k == Key::Enter) choose(g, g.multipurposes);
    if (k == Key::Escape && boot_manager_has_systems(g)) show_boot_manager(g);
}

}  // namespace rd
