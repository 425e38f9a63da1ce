// The busiest scene of every built edition, set up by the same script lines the
// headless runner reads (tests/data/scenes/busiest_<edition>.txt), then timed a
// frame at a time. Besides the time of a frame, each case reports its drawing
// alone and that drawing over one clear and over one copy of the view: the
// figures an edition's closing note gives. The view is drawn again only where a
// frame differs from the one before; the "/whole" cases draw every frame whole.
// The companions of each scene end with input that changes the view on every
// frame: busiest_<edition>_dragged drags a window across the others,
// _menus opens and closes menus over them, _maximised brings two maximised
// windows to the front in turn, _pointer glides the pointer across them
// without holding anything. The input after a companion's last `wait` is
// queued again whenever the frames have taken it, for as long as the case
// runs. Run from the source folder, or
// set RETRODESK_TEST_DATA to the tests/data folder.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "app/headless.h"
#include "core/editions.h"
#include "core/frame.h"

namespace rd {
namespace {

std::string scene_path(std::string_view scene) {
    const char* dir = std::getenv("RETRODESK_TEST_DATA");
    return std::string(dir ? dir : "tests/data") + "/scenes/" + std::string(scene) + ".txt";
}

// The companions of an edition's busiest scene, by the end of their names.
constexpr std::string_view kScenes[] = {"", "_dragged", "_menus", "_maximised", "_pointer"};

double median_of(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

void BM_BusiestScene(benchmark::State& state, std::string edition, std::string scene, bool whole) {
    std::ifstream in(scene_path(scene));
    if (!in) {
        state.SkipWithError(("no scene " + scene + " for edition " + edition + " at " + scene_path(scene)).c_str());
        return;
    }
    std::stringstream text;
    text << in.rdbuf();
    const ParsedScript script = parse_script(text.str());
    if (script.error) {
        state.SkipWithError(("line " + std::to_string(script.error->line) + ": " + script.error->message).c_str());
        return;
    }
    // A fixed seed and clock, and a folder of its own for the boot-manager file.
    Game g(1);
    g.clock.set_fixed(make_date(1995, 8, 24, 12, 0, 0));
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("retrodesk-bench-" + edition);
    std::filesystem::create_directories(dir);
    g.files.set_dir(dir);
    HeadlessRunner runner(g, game_frame);
    std::ostringstream out;
    std::string error;
    int code = 0, line = 0;
    if (!runner.run_script(script.commands, out, error, code, line)) {
        state.SkipWithError(("line " + std::to_string(line) + ": " + error).c_str());
        return;
    }
    // The input after the last wait: what the timed frames take, again and again.
    const auto last_wait = std::find_if(script.commands.rbegin(), script.commands.rend(),
                                        [](const ScriptCommand& c) { return c.op == ScriptOp::Wait; });
    const std::vector<ScriptCommand> again(last_wait.base(), script.commands.end());
    for (auto _ : state) {
        if (runner.input_taken() && !again.empty()) {
            state.PauseTiming();
            runner.run_script(again, out, error, code, line);
            state.ResumeTiming();
        }
        if (whole) g.cv.redraw_whole();
        runner.run_timed_frames(1);
    }
    const double clear = measure_clear_us(g), copy = measure_copy_us(g);
    const auto per = [](double us, double by) { return by > 0 ? us / by : 0; };
    const double draw = median_of(runner.draw_us()), changed = median_of(runner.changed_draw_us());
    state.counters["frame_us"] = median_of(runner.frame_us());
    state.counters["draw_us"] = draw;
    state.counters["draw_per_clear"] = per(draw, clear);
    state.counters["draw_per_copy"] = per(draw, copy);
    state.counters["changed_draw_us"] = changed;
    state.counters["changed_per_clear"] = per(changed, clear);
    state.counters["changed_frames"] = static_cast<double>(runner.changed_frames());
}

// One case for each edition that is built; an edition without its scene fails
// its case rather than passing unseen.
bool register_scenes() {
    const EditionCatalogue editions = edition_catalogue();
    for (const EditionSlot& slot : editions) {
        if (!edition_built(editions, slot.name)) continue;
        for (std::string_view companion : kScenes) {
            const std::string scene = "busiest_" + std::string(slot.name) + std::string(companion);
            for (bool whole : {false, true})
                benchmark::RegisterBenchmark(("BM_BusiestScene/" + scene + (whole ? "/whole" : "")).c_str(),
                                             BM_BusiestScene, std::string(slot.name), scene, whole)
                    ->Unit(benchmark::kMicrosecond);
        }
    }
    return true;
}
const bool kScenesRegistered = register_scenes();

}  // namespace
}  // namespace rd
