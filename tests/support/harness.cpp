#include "support/harness.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <string>
#include <system_error>

#include "core/frame.h"
#include "core/pointer.h"
#include "core/small_objects.h"

namespace rd::test {

namespace {

constexpr int kStartupFrameLimit = 60;

std::filesystem::path fresh_workdir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "retrodesk-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) ADD_FAILURE() << "no scratch folder for the test";
    return pattern;
}

}  // namespace

Harness::Harness(uint64_t seed) : workdir(fresh_workdir()), g(seed) {
    g.files.set_dir(workdir);
    g.catalogue = editions.slots();
    g.clock.set_fixed(make_date(1995, 8, 24, 12, 0, 0));
    for (int i = 0; i < kStartupFrameLimit && !in_main_room(g); ++i) frame();
    // One frame in the main room, so the controller has begun.
    frame();
}

Harness::~Harness() {
    std::error_code ignored;
    std::filesystem::remove_all(workdir, ignored);
}

void Harness::frame() {
    next.left_released = release_left_;
    next.right_released = release_right_;
    release_left_ = next.left_pressed;
    release_right_ = next.right_pressed;
    game_frame(g, next);
    next.left_pressed = next.right_pressed = next.tap = false;
    next.left_held = next.right_held = false;
    next.left_released = next.right_released = false;
    next.keys.clear();
    next.text.clear();
}

void Harness::frames(int n) {
    for (int i = 0; i < n; ++i) frame();
}

void Harness::move(int x, int y) {
    next.x = x;
    next.y = y;
    frame();
}

void Harness::press(int x, int y) {
    next.x = x;
    next.y = y;
    next.left_pressed = next.left_held = true;
    frame();
}

void Harness::hold(int x, int y) {
    next.x = x;
    next.y = y;
    next.left_held = true;
    frame();
}

void Harness::right(int x, int y) {
    next.x = x;
    next.y = y;
    next.right_pressed = next.right_held = true;
    frame();
}

void Harness::tap(int x, int y) {
    next.x = x;
    next.y = y;
    next.tap = true;
    frame();
}

void Harness::click(int x, int y) { press(x, y - kPointerTipDrop); }

void Harness::key(Key k) {
    next.keys.push_back(k);
    frame();
}

void Harness::type(std::string_view text) {
    next.text = std::string(text);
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
