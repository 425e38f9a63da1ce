// The busiest scene of every built edition, set up by the same script lines the
// headless runner reads (tests/data/scenes/busiest_<edition>.txt), then timed a
// frame at a time. Besides the time of a frame, each case reports its drawing
// alone and that drawing over one clear and over one copy of the view: the
// figures an edition's closing note gives. The view is drawn again only where a
// frame differs from the one before; the "/whole" cases draw every frame whole,
// as a frame where everything moves does. Run from the source folder, or set
// RETRODESK_TEST_DATA to the tests/data folder.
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

std::string scene_path(std::string_view edition) {
    const char* dir = std::getenv("RETRODESK_TEST_DATA");
    return std::string(dir ? dir : "tests/data") + "/scenes/busiest_" + std::string(edition) + ".txt";
}

double median_of(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

void BM_BusiestScene(benchmark::State& state, std::string edition, bool whole) {
    std::ifstream in(scene_path(edition));
    if (!in) {
        state.SkipWithError(("no busiest scene for edition " + edition + " at " + scene_path(edition)).c_str());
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
    for (auto _ : state) {
        if (whole) g.cv.redraw_whole();
        runner.run_timed_frames(1);
    }
    const double draw = median_of(runner.draw_us()), clear = measure_clear_us(g), copy = measure_copy_us(g);
    state.counters["frame_us"] = median_of(runner.frame_us());
    state.counters["draw_us"] = draw;
    state.counters["draw_per_clear"] = clear > 0 ? draw / clear : 0;
    state.counters["draw_per_copy"] = copy > 0 ? draw / copy : 0;
}

// One case for each edition that is built; an edition without its scene fails
// its case rather than passing unseen.
bool register_scenes() {
    const EditionCatalogue editions = edition_catalogue();
    for (const EditionSlot& slot : editions)
        if (edition_built(editions, slot.name))
            for (bool whole : {false, true})
                benchmark::RegisterBenchmark(
                    ("BM_BusiestScene/" + std::string(slot.name) + (whole ? "/whole" : "")).c_str(), BM_BusiestScene,
                    std::string(slot.name), whole)
                    ->Unit(benchmark::kMicrosecond);
    return true;
}
const bool kScenesRegistered = register_scenes();

}  // namespace
}  // namespace rd
