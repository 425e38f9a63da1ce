/*
 * Takes the game through its start-up rooms and runs the short-lived objects drawn over the
 * picture: fades, a text and click marks. begin_startup spawns DisplayStartup, which sizes the
 * views and enters the next room; entering the start room spawns RewardGoto, whose alarm leads to
 * the main room. The fades keep a count that on_step turns into an alpha, and ScreenCover draws
 * with it. Several of them watch global.level to learn when to remove themselves.
 */
#include "core/small_objects.h"

#include "core/game.h"

namespace rd {

namespace {

constexpr int kStartupW = 480;   // view, screen and window of the start-up rooms
constexpr int kStartupH = 420;
constexpr int kMainRoomH = 360;
constexpr int kRewardFrames = 10;

constexpr double kFadeImageSpeed = -10;
constexpr int kMarkFrames = 10;  // a mark is gone in the frame after its tenth
constexpr double kMarkStep = 0.1;
constexpr double kLoopStep = 0.007;

void enter_room(Game& g, int index) {
    g.rooms.go_to(index);
    if (index == kStartRoom) g.objects.spawn<RewardGoto>(g);
}

}  // namespace

void begin_startup(Game& g) {
    // clang-format off
    g.rooms.add({.name = "room0",   .width = kStartupW, .height = kStartupH, .view = {}});
    // DisplayStartup enters the room one past the current one, so the order of these calls decides
    // where start-up goes next.
    g.rooms.add({.name = "display", .width = kStartupW, .height = kStartupH, .view = {}});
    g.rooms.add({.name = "start",   .width = kStartupW, .height = kStartupH, .view = {}});
    // clang-format on
    g.rooms.go_to(kDisplayRoom);
    g.objects.spawn<DisplayStartup>(g);
}

// The count comes first, so the answer is false while there are no rooms and no index is asked
// for.
bool in_main_room(const Game& g) { return g.rooms.count() > 0 && g.rooms.index() == kMainRoom; }

// ---------------------------------------------------------------- start-up

void DisplayStartup::on_create() {
    // An odd width would be made even; 480 is even already.
    constexpr int w = kStartupW - kStartupW % 2;
    // Starts at 1, so the first room keeps the view it was added with. Rooms added after this runs
    // do not get this view.
    for (int i = 1; i < g_.rooms.count(); ++i) g_.rooms.at(i).view = {.x = 0, .y = 0, .w = w, .h = kStartupH, .enabled = true};
    g_.cv.resize_screen(w, kStartupH);
    enter_room(g_, g_.rooms.index() + 1);
    destroy();
}

void RewardGoto::on_create() { alarm[0] = kRewardFrames; }

void RewardGoto::on_alarm(int) {
    Room& main = g_.rooms.at(kMainRoom);
    main.height = kMainRoomH;
    main.view.h = kMainRoomH;
    enter_room(g_, kMainRoom);
    destroy();
}

// ---------------------------------------------------------------- fades

void ScreenCover::on_draw(Canvas& c) {
    // MiscFading can step slightly below zero, so a negative alpha has to count as clear too.
    if (alpha <= 0) return;
    c.sprite_stretched(sprite, frame, 0, 0, c.width(), c.height(), 16777215, alpha);
}

FadeOut::FadeOut(Game& g) : ScreenCover(g) {
    sprite = "fadeeffect";
    image_speed = kFadeImageSpeed;
    depth = kFadeDepth;
}

// The cover goes from opaque to clear, so the picture beneath it comes into view. Alpha drops by a
// fifth every ten counts: 9 gives 1.0, 10 gives 0.8, 49 gives 0.2, and 50 removes the object.
void FadeOut::on_step() {
    ++fade;
    if (fade >= 50) {
        alpha = 0;
        destroy();
        return;
    }
    alpha = fade < 10 ? 1.0 : fade < 20 ? 0.8 : fade < 30 ? 0.6 : fade < 40 ? 0.4 : 0.2;
}

FadeIn::FadeIn(Game& g) : ScreenCover(g) {
    sprite = "fadeeffect";
    image_speed = kFadeImageSpeed;
    alpha = 0;
    depth = kFadeDepth;
}

void FadeIn::on_step() {
    // Once opaque the count has no further use; it stops at 0 instead of running on.
    if (fade > 0) fade -= 2;
    // The count runs down, so the cover thickens: 50 is clear, 48 gives 0.2, 40 gives 0.4 and 10
    // is opaque.
    alpha = fade > 49 ? 0.0 : fade > 40 ? 0.2 : fade > 30 ? 0.4 : fade > 20 ? 0.6 : fade > 10 ? 0.8 : 1.0;
    if (alpha < 1.0) return;
    const int level = g_.global.level;
    const double step = g_.global._fileloader;
    const EditionRoles* e = g_.edition;
    // The edition and its hook may each be null. The hook is called on every step once the cover
    // is opaque, even at a level that ends the fade by itself.
    const bool edition_ends = e && e->ends_fade_in && e->ends_fade_in(g_);
    // Until one of these holds, the cover stays opaque over the screen; at level 10 a negative
    // step keeps it there.
    if (level == 1 || level == 5 || edition_ends || (level == 10 && step >= 0)) destroy();
}

MiscFading::MiscFading(Game& g) : ScreenCover(g) {
    sprite = "bckgndjc";
    image_speed = kFadeImageSpeed;
    alpha = fade;
    depth = kFadeDepth;
}

void MiscFading::on_step() {
    if (g_.global.level == 10) {
        destroy();
        return;
    }
    // A loop of four phases: down to 0, up to 0.2, down to 0, up to 0.5. The frame is switched
    // only when fade has reached zero, where nothing is drawn, so the change is not seen. A rise
    // overshoots its limit by less than one step; 0 to 0.2 takes about 29 steps.
    switch (sum) {
        case 0:
            if (fade > 0) fade -= kLoopStep;
            if (fade <= 0) {
                sum = 1;
                frame = 1;
            }
            break;
        case 1:
            if (fade < 0.2) fade += kLoopStep;
            else sum = 2;
            break;
        case 2:
            if (fade > 0) fade -= kLoopStep;
            else {
                sum = 3;
                frame = 0;
            }
            break;
        default:
            if (fade < 0.5) fade += kLoopStep;
            else sum = 0;
            break;
    }
    alpha = fade;
}

MiscText::MiscText(Game& g) : g_(g) {
    sprite = "J10misctext";
    depth = kFadeDepth;
}

void MiscText::on_step() {
    if (g_.global.level == 10) destroy();
}

// ---------------------------------------------------------------- click marks

ClickMark::ClickMark(int px, int py, bool grows) : grows_(grows) {
    sprite = grows ? "newm1" : "newm2";
    x = px;
    y = py;
    depth = kMarkDepth;
    if (grows) xscale = yscale = kMarkStep;
}

void ClickMark::on_step() {
    ++age_;
    if (age_ > kMarkFrames) {
        destroy();
        return;
    }
    // Counted from the age, not summed, so the tenth frame is exactly clear.
    alpha = 1.0 - kMarkStep * age_;
    // Carries on from the constructor's 0.1: age 1 gives 0.2, and age 9, the last visible one,
    // gives full size.
    if (grows_) xscale = yscale = kMarkStep * (1 + age_);
}

void spawn_fade_out(Game& g) { g.objects.spawn<FadeOut>(g); }
void spawn_fade_in(Game& g) { g.objects.spawn<FadeIn>(g); }
void spawn_misc_fading(Game& g) { g.objects.spawn<MiscFading>(g); }

void spawn_misc_text(Game& g) {
    MiscText& t = g.objects.spawn<MiscText>(g);
    // centred low on the screen, under where a logo would stand
    t.x = (g.cv.width() - g.cv.sprite_width("J10misctext")) / 2;
    // Multiplied before dividing to keep the integer result: 360 gives 240. The place is worked
    // out once, so a later resize does not move the text.
    t.y = g.cv.height() * 2 / 3;
}

void spawn_click_mark(Game& g, int x, int y, bool grows) { g.objects.spawn<ClickMark>(x, y, grows); }

}  // namespace rd
