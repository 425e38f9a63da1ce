// Drawing costs of the Canvas: the headless runner draws frames as fast as it
// can, so these are what bound it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "platform/canvas.h"

namespace rd {
namespace {

void paint_backdrop(Canvas& c, int) {
    // A picture with some texture, opaque.
    for (int y = 0; y < c.height(); ++y) {
        c.set_colour(make_colour(y * 4, 128, 255 - y * 4));
        c.line(0, y, c.width() - 1, y);
    }
}

// 4x4 of one colour, as the window looks' face and edge swatches.
void paint_swatch(Canvas& c, int) { c.clear(make_colour(192, 192, 192)); }

void paint_icon(Canvas& c, int) {
    // 32x32 with a transparent edge and a translucent shadow, like an icon.
    c.set_colour(make_colour(255, 255, 0));
    c.round_rect(2, 2, 27, 27, 4);
    c.set_colour(0);
    c.set_alpha(0.4);
    c.fill_box(28, 6, 3, 24);
}

struct Fixture {
    SpriteBank sprites;
    FontTable fonts;
    Canvas cv{sprites, fonts, 480, 360};
    Fixture() {
        sprites.add({.name = "backdrop", .frames = 1, .w = 120, .h = 90, .paint = paint_backdrop});
        sprites.add({.name = "icon", .frames = 1, .w = 32, .h = 32, .paint = paint_icon});
        sprites.add({.name = "swatch", .frames = 1, .w = 4, .h = 4, .paint = paint_swatch});
        cv.clear(0);
    }
};

// Stretches a sprite over the box x, y, w, h again and again.
void stretch_again(benchmark::State& state, const char* sprite, int x, int y, int w, int h) {
    Fixture f;
    for (auto _ : state) {
        f.cv.sprite_stretched(sprite, 0, x, y, w, h);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * w * h);
}

void BM_StretchedFullCanvas(benchmark::State& state) { stretch_again(state, "backdrop", 0, 0, 480, 360); }
BENCHMARK(BM_StretchedFullCanvas);

// A swatch stretched over a window's face: a fill, at the speed of one.
void BM_UniformSwatchStretched(benchmark::State& state) { stretch_again(state, "swatch", 20, 10, 440, 330); }
BENCHMARK(BM_UniformSwatchStretched);

void BM_ThousandShortTexts(benchmark::State& state) {
    Fixture f;
    f.cv.set_font("sans7");
    f.cv.set_colour(0);
    const std::string texts[] = {"My Computer", "Recycle Bin", "Start", "12:00 PM", "Network#Neighborhood"};
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) f.cv.text((i * 37) % 440, (i * 13) % 340, texts[i % 5]);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_ThousandShortTexts);

void BM_AlphaBlits(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i)
            f.cv.sprite_ext("icon", 0, (i * 29) % 448, (i * 17) % 328, 1, 1, 0, 16777215, 0.6);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_AlphaBlits);

void BM_OpaqueIconBlits(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) f.cv.sprite("icon", 0, (i * 29) % 448, (i * 17) % 328);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_OpaqueIconBlits);

void BM_TranslucentFullFill(benchmark::State& state) {
    Fixture f;
    f.cv.set_colour(8060928);
    f.cv.set_alpha(0.5);
    for (auto _ : state) {
        f.cv.fill_box(0, 0, 480, 360);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 480 * 360);
}
BENCHMARK(BM_TranslucentFullFill);

void BM_FullClear(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) {
        f.cv.clear(8421376);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 480 * 360);
}
BENCHMARK(BM_FullClear);

// One copy of the whole 480x420 view, what a front end does with every frame.
void BM_ViewCopy(benchmark::State& state) {
    const Bitmap view(480, 420, 0xFF008080u);
    Bitmap copy(480, 420);
    const size_t n = size_t{480} * 420;
    for (auto _ : state) {
        std::copy_n(view.data(), n, copy.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 480 * 420);
}
BENCHMARK(BM_ViewCopy);

}  // namespace
}  // namespace rd
