/*
 * Feeds a game one input frame at a time. The helpers queue events into next and call frame(),
 * which puts the releases owed from the frame before in front of them, runs the game and resets
 * next. Several queue() calls before one frame() therefore reach the game together.
 */
#include "support/harness.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/frame.h"
#include "core/pointer.h"
#include "core/small_objects.h"

namespace rd::test {

namespace {

constexpr int kStartupFrameLimit = 60;

}  // namespace

Harness::Harness(uint64_t seed) : g(seed) {
    g.files.set_dir(workdir);
    g.catalogue = editions.slots();
    g.clock.set_fixed(make_date(1995, 8, 24, 12, 0, 0));
    // The limit ends the loop after 60 frames if the main room is never reached, so a stuck
    // start-up can't hang the test.
    for (int i = 0; i < kStartupFrameLimit && !in_main_room(g); ++i) frame();
    // One frame in the main room, so the controller has begun.
    frame();
}

void Harness::frame() {
    // A press lasts one frame: its release opens the next one.
    next.events.insert(next.events.begin(), releases_.begin(), releases_.end());
    // Emptied after the copy above and refilled from this frame's presses, so each press gets one
    // release, at the place it was pressed even if the pointer has moved since.
    releases_.clear();
    for (const InputEvent& e : next.events)
        if (e.kind == InputKind::Press)
            releases_.push_back(pointer_event(InputKind::Release, e.x, e.y, e.button));
    if (whole_frames) g.cv.redraw_whole();
    game_frame(g, next);
    ++frames_run;
    next.left_held = next.right_held = false;
    next.events.clear();
}

void Harness::frames(int n) {
    for (int i = 0; i < n; ++i) frame();
}

void Harness::queue(InputEvent e) {
    // Key and text events leave the pointer where it was.
    if (e.kind != InputKind::Key && e.kind != InputKind::Text) {
        next.x = e.x;
        next.y = e.y;
    }
    if (e.kind == InputKind::Press) (e.button == Button::Left ? next.left_held : next.right_held) = true;
    next.events.push_back(std::move(e));
}

void Harness::move(int x, int y) {
    queue(pointer_event(InputKind::Move, x, y));
    frame();
}

void Harness::press(int x, int y) {
    queue(pointer_event(InputKind::Press, x, y, Button::Left));
    frame();
}

// No Press is queued, so no release follows. frame() drops the held flag, so a longer hold needs a
// call for each frame.
void Harness::hold(int x, int y) {
    queue(pointer_event(InputKind::Move, x, y));
    next.left_held = true;
    frame();
}

void Harness::right(int x, int y) {
    queue(pointer_event(InputKind::Press, x, y, Button::Right));
    frame();
}

void Harness::tap(int x, int y) {
    queue(pointer_event(InputKind::Tap, x, y));
    frame();
}

void Harness::click(int x, int y) { press(x, y - kPointerTipDrop); }

void Harness::key(Key k) {
    queue(key_event(k));
    frame();
}

void Harness::type(std::string_view text) {
    queue(text_event(std::string(text)));
    frame();
}

bool Harness::start(std::string_view edition, StartMode mode) {
    std::string error;
    const bool ok = start_edition_by_name(g, edition, mode, error);
    EXPECT_TRUE(ok) << error;
    return ok;
}

void Harness::start(const EditionRoles& roles, StartMode mode, std::string_view slot) {
    const int k = editions.set(slot, &roles);
    g.catalogue = editions.slots();
    start_edition(g, k, mode);
}

}  // namespace rd::test
