/*
 * Carries a scripted run from its text to an exit code. run_headless parses the whole script and
 * checks its names and editions before any frame runs, then parses it again to feed a single
 * HeadlessRunner, whose queue and samples last for the whole run. Input commands only fill that
 * queue; it empties as frames run, by Wait or by the timed frames at the end. Failures come back
 * as a message and a code, and run_headless adds the script line or the option at fault.
 */
#include "app/headless.h"

#include <algorithm>
#include <chrono>
#include <iomanip>
#include "app/message_text.h"
#include "core/editions.h"
#include "core/registry.h"
#include "platform/png.h"

namespace rd {

namespace {

using Micro = std::chrono::duration<double, std::micro>;

// Works on its own copy, since nth_element reorders it. For an even count it averages the two
// middle values: with 4, 1, 3, 2, mid holds 3, the largest before it is 2, and the result is 2.5.
// An empty list gives 0.
double median(std::vector<double> v) {
    if (v.empty()) return 0;
    const auto mid = v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2);
    std::nth_element(v.begin(), mid, v.end());
    if (v.size() % 2 == 1) return *mid;
    return (*mid + *std::max_element(v.begin(), mid)) / 2;
}

// The median of timing one thing 31 times (handed the round's number).
template <class F>
double median_us(F&& once) {
    constexpr int kRounds = 31;
    std::vector<double> times;
    for (int i = 0; i < kRounds; ++i) {
        const auto start = std::chrono::steady_clock::now();
        once(i);
        // The clock is read before push_back runs, so growing the vector is not part of the time.
        times.push_back(Micro(std::chrono::steady_clock::now() - start).count());
    }
    return median(std::move(times));
}

// Why a name cannot be printed; empty when it can.
std::string name_error(const Game& g, std::string_view name) {
    const NameCheck check = check_state_name(g, name);
    switch (check.fit) {
        case NameFit::Readable: return "";
        case NameFit::Unknown: return "unknown name '" + message_word(name) + "'";
        case NameFit::BadIndex: return "'" + message_word(name) + "' " + check.why;
    }
    return "";
}

std::string at_line(const HeadlessRun& run, int line) { return message_file_name(run.script_name) + ":" + std::to_string(line) + ": "; }

// Finds what would fail later in one piece of the script: unknown names and
// editions that cannot be started as the script asks.
bool check_piece(const Game& g, const HeadlessRun& run, const std::vector<ScriptCommand>& piece, std::ostream& err) {
    for (const auto& c : piece) {
        if (c.op == ScriptOp::Print)
            for (const auto& name : c.names())
                if (const std::string why = name_error(g, name); !why.empty()) {
                    err << at_line(run, c.line) << why << "\n";
                    return false;
                }
        // The edition is tested with the same mode run_command will start it in; the two mappings
        // have to agree.
        if (c.op == ScriptOp::Install || c.op == ScriptOp::Boot) {
            const StartMode mode = c.op == ScriptOp::Install ? StartMode::Install : StartMode::Boot;
            if (const std::string why = edition_start_error(g.catalogue, c.text, mode); !why.empty()) {
                err << at_line(run, c.line) << why << "\n";
                return false;
            }
        }
    }
    return true;
}

// Finds what would fail later, before the first frame: a bad line first, as
// the script is read, then the names and editions it asks for.
bool check_before_running(const Game& g, const HeadlessRun& run, std::ostream& err) {
    if (const auto bad = parse_script_in_pieces(run.script, [](const std::vector<ScriptCommand>&) { return true; })) {
        err << at_line(run, bad->line) << bad->message << "\n";
        return false;
    }
    bool fits = true;
    parse_script_in_pieces(run.script, [&](const std::vector<ScriptCommand>& piece) {
        // The assignment keeps the answer for after the pass, and the same value tells the parser
        // whether to go on; a later piece would otherwise overwrite a failure.
        return fits = check_piece(g, run, piece, err);
    });
    if (!fits) return false;
    for (const auto& name : run.print)
        if (const std::string why = name_error(g, name); !why.empty()) {
            err << "--print: " << why << "\n";
            return false;
        }
    return true;
}

}  // namespace

// The null cost marks these frames as untimed: those run by Wait never enter the samples.
void HeadlessRunner::run_frames(int n) {
    for (int i = 0; i < n; ++i) frame_(g_, input_.next_frame(), nullptr);
}

void HeadlessRunner::TimedFrames::keep(double frame, double draw) {
    // Counted before the draw below, so the current frame is among those it chooses from. The
    // count goes on past the sample's size.
    ++timed;
    if (frame_us.size() < kTimedSample) {
        frame_us.push_back(frame);
        draw_us.push_back(draw);
        return;
    }
    // Reservoir sampling: the timed-th frame takes a place with chance kTimedSample / timed.
    const auto place = static_cast<size_t>(sampler() % static_cast<uint64_t>(timed));
    // The 8192nd frame draws a place from 0 to 8191 and is kept if it is below 4096, so half the
    // time. Both vectors are written at one place to keep the pair together.
    if (place < kTimedSample) {
        frame_us[place] = frame;
        draw_us[place] = draw;
    }
}

void HeadlessRunner::run_timed_frames(int n) {
    for (int i = 0; i < n; ++i) {
        // Taken before the clock starts, so the queue's work does not count towards the frame.
        const InputFrame in = input_.next_frame();
        FrameCost cost;
        const auto start = std::chrono::steady_clock::now();
        frame_(g_, in, &cost);
        const double frame_us = Micro(std::chrono::steady_clock::now() - start).count();
        (cost.changed ? changed_ : still_).keep(frame_us, cost.draw_us);
    }
}

// Lines for the names before a failing one have already been written to out.
bool HeadlessRunner::print_values(const std::vector<std::string>& names, std::ostream& out, std::string& error) {
    for (const auto& name : names) {
        const auto value = state_value_text(g_, name);
        if (!value) {
            error = name_error(g_, name);
            return false;
        }
        out << name << "=" << *value << "\n";
    }
    return true;
}

bool HeadlessRunner::run_command(const ScriptCommand& c, std::ostream& out, std::string& error, int& exit_code) {
    // Set first so that a failing command carries this code unless it picks another, as Shot does.
    // It is left so on success too: go by the returned bool, not the code.
    exit_code = kExitBadInput;
    const Button button = c.right ? Button::Right : Button::Left;
    switch (c.op) {
        // Input commands below run no frame, so a Shot or Print right after a Press, with no Wait
        // between, sees the game before it took the press.
        case ScriptOp::Wait: run_frames(c.frames); break;
        case ScriptOp::Move: input_.move(c.x, c.y); break;
        case ScriptOp::Glide: input_.glide(c.x, c.y, c.to_x, c.to_y, c.frames); break;
        case ScriptOp::Press:
            // The queue lets a button change once a frame, so from a button that is up the press
            // reaches one frame and the release a later one.
            input_.press(button, c.x, c.y);
            input_.release(button, c.x, c.y);
            break;
        case ScriptOp::Down: input_.press(Button::Left, c.x, c.y); break;
        // Up takes its place from the queue, not from the command, so a drag ends where the moves
        // queued before it lead.
        case ScriptOp::Up: input_.release(Button::Left, input_.queued_x(), input_.queued_y()); break;
        case ScriptOp::Key: input_.key(c.key); break;
        case ScriptOp::Type: input_.text(c.text); break;
        case ScriptOp::Shot:
            if (!write_png(c.text, g_.cv.screen())) {
                error = "cannot write '" + message_file_name(c.text) + "'";
                exit_code = kExitFailed;
                return false;
            }
            break;
        case ScriptOp::Print: return print_values(c.names(), out, error);
        case ScriptOp::Install:
        case ScriptOp::Boot:
            return start_edition_by_name(g_, c.text, c.op == ScriptOp::Install ? StartMode::Install : StartMode::Boot,
                                         error);
    }
    return true;
}

bool HeadlessRunner::run_script(const std::vector<ScriptCommand>& script, std::ostream& out, std::string& error,
                                int& exit_code, int& failed_line) {
    for (const auto& c : script) {
        if (!run_command(c, out, error, exit_code)) {
            failed_line = c.line;
            return false;
        }
    }
    // Needed because run_command leaves the bad-input code behind even when it succeeds.
    exit_code = kExitOk;
    return true;
}

double measure_clear_us(Game& g) {
    Canvas scratch(g.sprites, g.fonts, g.cv.screen().width(), g.cv.screen().height());
    // Clears a scratch canvas, so the game's view stays as it is. The colour differs each round
    // and stays in range: the last, i = 30, gives 240 and 15.
    return median_us([&](int i) { scratch.clear(make_colour(i * 8, 128, 255 - i * 8)); });
}

double measure_copy_us(const Game& g) {
    const Bitmap& view = g.cv.screen();
    Bitmap copy(view.width(), view.height());
    // Both sides are widened before multiplying, so the product is not worked out in int.
    const size_t n = static_cast<size_t>(view.width()) * static_cast<size_t>(view.height());
    return median_us([&](int) { std::copy_n(view.data(), n, copy.data()); });
}

int run_headless(Game& g, const HeadlessRun& run, const FrameFunction& frame, std::ostream& out,
                 std::ostream& err) {
    if (!check_before_running(g, run, err)) return kExitBadInput;
    HeadlessRunner runner(g, frame);
    {
        std::string error;
        int code = kExitOk, line = 0;
        bool ran = true;
        parse_script_in_pieces(run.script, [&](const std::vector<ScriptCommand>& piece) {
            return ran = runner.run_script(piece, out, error, code, line);
        });
        if (!ran) {
            err << at_line(run, line) << error << "\n";
            return code;
        }
    }
    // Input still queued when the script ends is taken by these frames; with 0 frames it never
    // reaches the game.
    runner.run_timed_frames(run.frames);

    if (run.screenshot && !write_png(*run.screenshot, g.cv.screen())) {
        err << "cannot write '" << message_file_name(*run.screenshot) << "'\n";
        return kExitFailed;
    }
    std::string error;
    // Can still fail although the names were checked: that was done against the game as it stood
    // before the script ran.
    if (!runner.print_values(run.print, out, error)) {
        err << "--print: " << error << "\n";
        return kExitBadInput;
    }
    if (run.bench) {
        // The first two medians cover the still frames alone, so if every timed frame changed the
        // view they print as 0.0.
        out << std::fixed << std::setprecision(1) << "frame_us=" << median(runner.frame_us()) << "\n"
            << "draw_us=" << median(runner.draw_us()) << "\n"
            << "changed_draw_us=" << median(runner.changed_draw_us()) << "\n"
            << "changed_frames=" << runner.changed_frames() << "\n"
            << "clear_us=" << measure_clear_us(g) << "\n"
            << "copy_us=" << measure_copy_us(g) << "\n";
        out << std::defaultfloat;
    }
    // The run went on as the game does, and its caller learns at the end that
    // what it changed may not all be saved (the reason was told when it happened).
    return g.files.failed_a_save() ? kExitFailed : kExitOk;
}

}  // namespace rd
