// A game driven through the same frame function the front ends call, with
// helpers that press, type and run frames. The harness starts past the
// start-up objects, in the main room, with a fixed seed, a fixed clock and a
// working folder of its own.
//
//   test::Harness h;
//   h.start("95", StartMode::Boot);   // or h.start(my_roles, ...) for a test double
//   h.editions.set("xp", &stand_in);   // the machine offers a stand-in for XP
//   h.click(100, 50);                  // the pointer's visible tip on (100, 50)
//   h.type("calc");
//   h.key(Key::Enter);
//   h.frames(50);
#pragma once
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "core/editions.h"
#include "core/game.h"
#include "platform/input.h"
#include "support/catalogue.h"
#include "support/scratch_folder.h"

namespace rd::test {

struct Harness {
    explicit Harness(uint64_t seed = 1);
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    // The game's working folder: a fresh one per harness, made before the first
    // frame, so no test reads or leaves a boot-manager file anywhere else.
    ScratchFolder scratch;
    const std::filesystem::path& workdir = scratch.path();
    Game g;
    // The editions g offers: the game's own until a test puts others in.
    Catalogue editions;
    // The input of the next frame; events are cleared after each frame, the
    // pointer position stays.
    InputFrame next;
    // Every frame drawn whole, none from the last frame's screen: what a
    // twin game keeping its screen is held to.
    bool whole_frames = false;
    // The frames run so far, for a long test to tell what it played.
    long frames_run = 0;

    void frame();                     // one frame with `next`
    void frames(int n);
    // Adds an event to `next` without running a frame, so that several share
    // one (a press also holds its button, and is let go in the frame after).
    void queue(InputEvent e);

    // Each of these runs one frame. Positions are the pointer position the
    // scripts see (global._posX, global._posY).
    void move(int x, int y);
    void press(int x, int y);         // left button down this frame, up the next
    void hold(int x, int y);          // left button held, no new press
    void right(int x, int y);
    void tap(int x, int y);
    // A left press with the drawn pointer's tip on x, y (the pointer 7 px
    // above): what a player aiming at a control on the screen does.
    void click(int x, int y);
    void key(Key k);
    void type(std::string_view text);

    // Starts an edition by name; false (test failure noted) when it is not built.
    bool start(std::string_view edition, StartMode mode);
    // Puts roles into the slot of that name in `editions`, which g then
    // offers, and starts them.
    void start(const EditionRoles& roles, StartMode mode, std::string_view slot = "95");

private:
    std::vector<InputEvent> releases_;  // for the frame after a press
};

}  // namespace rd::test
