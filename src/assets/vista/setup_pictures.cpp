// The pictures of the Vista first start: the setup's background of soft
// light bands on blue-green (JVIsetupbg1), the Welcome screen's deep blue
// with its sweep of light (JVIwelcomebg1), the four-coloured flag in its
// glass disc (JVIlogo1) and the boot screen's bar with its running light
// (JVIbootbar1, frame 0 the trough, frame 1 the light).
#include <algorithm>
#include <cmath>

#include "assets/families.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

using namespace art;

constexpr int kW = 480, kH = 360, kLogoSize = 40, kBarW = 120, kBarH = 10, kLightW = 24;

int shade(double r, double g, double b) {
    return make_colour(static_cast<int>(std::clamp(r, 0.0, 255.0)), static_cast<int>(std::clamp(g, 0.0, 255.0)),
                       static_cast<int>(std::clamp(b, 0.0, 255.0)));
}

double glow(double distance, double width) { return std::exp(-(distance * distance) / (width * width)); }

// A pale blue-green sky with two wide bands of light sweeping up to the right.
void paint_setup_background(Canvas& c, int) {
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            const double t = static_cast<double>(y) / kH;
            const double curve = 250 - 0.42 * x + 18 * std::sin(x / 90.0);
            const double light = 0.8 * glow(y - curve, 46) + 0.5 * glow(y - curve + 70, 20);
            c.set_colour(shade(40 + 60 * t + 150 * light, 110 + 50 * t + 130 * light, 150 - 30 * t + 100 * light));
            c.pixel(x, y);
        }
    }
}

// Deep blue fading to a lighter blue below, one wide sweep of light across it.
void paint_welcome_background(Canvas& c, int) {
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            const double t = static_cast<double>(y) / kH;
            const double curve = 300 - 0.25 * x - 30 * std::sin(x / 120.0);
            const double light = 0.55 * glow(y - curve, 40) + 0.35 * glow(y - curve + 40, 8);
            c.set_colour(shade(10 + 20 * t + 110 * light, 40 + 60 * t + 160 * light, 90 + 90 * t + 160 * light));
            c.pixel(x, y);
        }
    }
}

// The flag's four panes, red, green, blue and yellow, waving in a glass disc.
void paint_logo(Canvas& c, int) {
    constexpr double kCentre = kLogoSize / 2.0 - 0.5;
    for (int y = 0; y < kLogoSize; ++y) {
        for (int x = 0; x < kLogoSize; ++x) {
            const double dx = x - kCentre, dy = y - kCentre;
            if (dx * dx + dy * dy > 19.5 * 19.5) continue;
            const double sheen = y < kCentre ? 0.35 * (1 - y / kCentre) : 0;
            c.set_colour(shade(20 + 200 * sheen, 50 + 190 * sheen, 110 + 140 * sheen));
            c.pixel(x, y);
        }
    }
    constexpr int kPane = 9, kGap = 1, kLeft = 11, kTop = 11;
    constexpr int kPaneColours[] = {make_colour(236, 64, 36), make_colour(100, 190, 40), make_colour(30, 140, 230),
                                    make_colour(250, 200, 20)};
    for (int k = 0; k < 4; ++k) {
        const int px = kLeft + (k % 2) * (kPane + kGap), py = kTop + (k / 2) * (kPane + kGap);
        for (int i = 0; i < kPane; ++i) {
            const int wave = static_cast<int>(std::lround(1.2 * std::sin((px + i) / 3.0)));
            box(c, px + i, py + wave, 1, kPane, kPaneColours[k]);
        }
    }
}

void paint_boot_bar(Canvas& c, int frame) {
    if (frame == 0) {
        box(c, 0, 0, kBarW, kBarH, make_colour(90, 90, 90));
        box(c, 1, 1, kBarW - 2, kBarH - 2, make_colour(8, 8, 8));
        return;
    }
    for (int x = 0; x < kLightW; ++x) {
        const double t = glow(x - kLightW / 2.0, kLightW / 3.0);
        for (int y = 0; y < kBarH - 4; ++y) {
            const double edge = y == 0 || y == kBarH - 5 ? 0.6 : 1.0;
            c.set_colour(shade(30 * t * edge, 230 * t * edge, 60 * t * edge));
            c.pixel(x, y);
        }
    }
}

}  // namespace

void register_vista_setup_sprites(SpriteBank& bank) {
    bank.add({.name = "JVIsetupbg1", .frames = 1, .w = kW, .h = kH, .paint = paint_setup_background});
    bank.add({.name = "JVIwelcomebg1", .frames = 1, .w = kW, .h = kH, .paint = paint_welcome_background});
    bank.add({.name = "JVIlogo1", .frames = 1, .w = kLogoSize, .h = kLogoSize, .paint = paint_logo});
    bank.add({.name = "JVIbootbar1", .frames = 2, .w = kBarW, .h = kBarH, .paint = paint_boot_bar});
}

}  // namespace rd
