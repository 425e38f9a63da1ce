// The headless runner: the game without a window or sound, as fast as it goes.
// The script's commands run first, from the game's first frame; then the given
// number of frames; then the screenshot, the printed values and the timings.
#pragma once
#include <functional>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>
#include "app/input_queue.h"
#include "app/script.h"
#include "core/frame.h"
#include "core/game.h"

namespace rd {

// One frame of the game; it fills in the cost it was handed (game_frame does).
using FrameFunction = std::function<void(Game&, const InputFrame&, FrameCost*)>;

// Exit codes of a run.
constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;    // a file could not be written
constexpr int kExitBadInput = 2;  // a bad command line, script line, name or edition

struct HeadlessRun {
    std::string script_name;                 // for messages: "file:line: ..."
    std::string script;                      // its text, checked and run a piece at a time
    int frames = 0;                          // after the script
    std::optional<std::string> screenshot;
    std::vector<std::string> print;
    bool bench = false;
};

class HeadlessRunner {
public:
    HeadlessRunner(Game& g, FrameFunction frame) : g_(g), frame_(std::move(frame)) {}

    void run_frames(int n);
    // Whether every input the script queued has been taken by a frame.
    bool input_taken() const { return input_.empty(); }
    // Runs n frames and keeps what they cost, for --bench, the still frames'
    // apart from those that changed the view: of each, every frame's while
    // there are at most kTimedSample, then a uniform sample of that many, so a
    // run of any length times in fixed space and its medians stay fair.
    void run_timed_frames(int n);
    static constexpr size_t kTimedSample = 4096;
    // One script command; false with a message (without the line) when it fails.
    bool run_command(const ScriptCommand& c, std::ostream& out, std::string& error, int& exit_code);
    // Every command in turn, stopping at the first that fails; failed_line says which.
    bool run_script(const std::vector<ScriptCommand>& script, std::ostream& out, std::string& error,
                    int& exit_code, int& failed_line);
    // NAME=VALUE lines; false naming the first unknown name.
    bool print_values(const std::vector<std::string>& names, std::ostream& out, std::string& error);

    // Of the still frames run_timed_frames ran (or the sample of them): the
    // whole frame, and its drawing, the two of one frame at the same place.
    const std::vector<double>& frame_us() const { return still_.frame_us; }
    const std::vector<double>& draw_us() const { return still_.draw_us; }
    // The same of the frames that changed the view, and how many there were.
    const std::vector<double>& changed_draw_us() const { return changed_.draw_us; }
    long changed_frames() const { return changed_.timed; }

private:
    struct TimedFrames {
        std::vector<double> frame_us;
        std::vector<double> draw_us;
        long timed = 0;               // frames timed so far
        std::mt19937_64 sampler{1};   // fixed: the same run keeps the same sample
        void keep(double frame, double draw);
    };

    Game& g_;
    FrameFunction frame_;
    InputQueue input_;
    TimedFrames still_, changed_;
};

int run_headless(Game& g, const HeadlessRun& run, const FrameFunction& frame, std::ostream& out,
                 std::ostream& err);

// Median times in microseconds to fill a canvas of the view's size once, and
// to copy the whole view once: the yardsticks of --bench.
double measure_clear_us(Game& g);
double measure_copy_us(const Game& g);

}  // namespace rd
