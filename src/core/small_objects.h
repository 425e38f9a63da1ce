// The small objects beside the controller: the start-up objects that size the
// display and enter the main room, the fades that cover the screen during
// phase changes, the looping fade and its text, and the click marks.
#pragma once
#include "platform/objects.h"

namespace rd {

struct Game;

// Rooms in the order they are kept; the game is played in room0, which the
// start-up objects enter after the first two rooms.
constexpr int kMainRoom = 0;
constexpr int kDisplayRoom = 1;
constexpr int kStartRoom = 2;

// Drawing order of the objects (larger depth draws earlier): click marks, then
// the fades over them, then the debug menu over everything.
constexpr int kMarkDepth = 0;
constexpr int kFadeDepth = -100;
constexpr int kDebugDepth = -200;

// Builds the rooms and places the display start-up object: the first frame of
// the game calls it.
void begin_startup(Game& g);
bool in_main_room(const Game& g);

// Display start-up object: sizes the views of every room after the first, the
// screen to 480x420, and moves on to the next room.
class DisplayStartup : public Object {
public:
    explicit DisplayStartup(Game& g) : g_(g) {}
    void on_create() override;

private:
    Game& g_;
};

// reward_goto: ten frames after its creation it makes room0 360 high and enters it.
class RewardGoto : public Object {
public:
    explicit RewardGoto(Game& g) : g_(g) {}
    void on_create() override;
    void on_alarm(int index) override;

private:
    Game& g_;
};

// A picture over the whole screen at the object's alpha.
class ScreenCover : public Object {
public:
    explicit ScreenCover(Game& g) : g_(g) {}
    void on_draw(Canvas& c) override;

protected:
    Game& g_;
};

// fadeeffect: opaque, then lighter every ten frames, gone after 50.
class FadeOut : public ScreenCover {
public:
    explicit FadeOut(Game& g);
    void on_step() override;
    int fade = 0;
};

// fadeeffect2: darker every ten counts (two a frame) until opaque after 20
// frames; then it stays until the next phase begins.
class FadeIn : public ScreenCover {
public:
    explicit FadeIn(Game& g);
    void on_step() override;
    int fade = 50;
};

// J10miscfading: the two frames of bckgndjc alternate faintly after a long fade from opaque.
class MiscFading : public ScreenCover {
public:
    explicit MiscFading(Game& g);
    void on_step() override;
    double fade = 1.0;
    int sum = 0;  // phase 0..3
};

// J10misctext: its own picture, until level 10.
class MiscText : public Object {
public:
    explicit MiscText(Game& g);
    void on_step() override;

private:
    Game& g_;
};

// newm1 (growing ring, grows = true) and newm2 (a dot): fade out in ten frames,
// removed in the eleventh.
class ClickMark : public Object {
public:
    ClickMark(int x, int y, bool grows);
    void on_step() override;

private:
    bool grows_;
    int age_ = 0;
};

void spawn_fade_out(Game& g);
void spawn_fade_in(Game& g);
void spawn_misc_fading(Game& g);
void spawn_misc_text(Game& g);
void spawn_click_mark(Game& g, int x, int y, bool grows);

}  // namespace rd
