/*
 * Paints three windows, each built round one picture, through a single routine driven by constant
 * Face records. The public functions only pick a record; paint_face reads the window's place and
 * size from the game state and lays body, greys, caption, picture and labels over one another in
 * that order.
 */
#include "win31/programs/multimedia.h"

#include <span>
#include <string_view>

#include "core/game.h"
#include "look/scheme31.h"
#include "win31/programs/program_parts.h"
#include "win31/windows/window_frame.h"

namespace rd {

namespace {

constexpr int kGreySwatch = 6;
constexpr int kLabelY = 16;

struct Label { int x; std::string_view text; };

// Picture and label offsets are from the window's origin. labels is a view of a constant array,
// not a copy; an empty one also drops the dark line under the menu bar.
struct Face {
    int window;
    std::string_view title;
    int title_k;
    std::string_view picture;
    int picture_x, picture_y;
    bool grey_inside;          // the inside grey below the menu bar
    std::span<const Label> labels;
};

constexpr Label kMpLabels[] = {{5, "File"}, {32, "Device"}, {78, "Scale"}, {116, "Help"}};
constexpr Label kSrLabels[] = {{5, "File"}, {32, "Edit"}, {62, "Effects"}, {109, "Help"}};

// clang-format off
constexpr Face kMediaPlayer   = {kMediaPlayer31,   "Media Player",                30, "J31MP", 1, 30, false, kMpLabels};
constexpr Face kSoundRecorder = {kSoundRecorder31, "Sound Recorder - (Untitled)", 70, "J31SR", 9, 43, true,  kSrLabels};
constexpr Face kCharacterMap  = {kCharacterMap31,  "Character Map",               35, "J31charm", 1, 15, false, {}};
// clang-format on

void paint_face(Game& g, const Face& f) {
    const int w = f.window;
    g.window = w;
    if (g.W31MZ[w] != 0) return;
    const int x = g.W31PX[w], y = g.W31PY[w], sx = g.W31SX[w], sy = g.W31SY[w];
    paint_frame_body31(g, w);
    if (f.grey_inside) {
        // The second fill gives the top 29 rows the inside swatch again, so the grey remains from
        // y + 30 down. Both come before the caption, which they would otherwise cover.
        swatch31(g, kGreySwatch, x + 1, y + 1, sx - 2, sy - 2);
        swatch31(g, kInsideSwatch31, x + 1, y + 1, sx - 2, 29);
    }
    paint_frame_caption31(g, w);
    paint_window_title31(g, w, f.title, f.title_k);
    g.cv.sprite(f.picture, 0, x + f.picture_x, y + f.picture_y);
    if (!f.labels.empty()) swatch31(g, kDarkSwatch31, x + 1, y + 29, sx - 2, 1);
    g.cv.set_font(kTextFont31);
    g.cv.set_halign(HAlign::Left);
    for (const Label& l : f.labels) g.cv.text_colour(x + l.x, y + kLabelY, l.text, look31::kBlack);
}

}  // namespace

void paint_media_player31(Game& g) { paint_face(g, kMediaPlayer); }
void paint_sound_recorder31(Game& g) { paint_face(g, kSoundRecorder); }
void paint_character_map31(Game& g) { paint_face(g, kCharacterMap); }

}  // namespace rd
