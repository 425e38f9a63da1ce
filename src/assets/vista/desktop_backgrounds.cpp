// The six Vista desktop backgrounds (JVIdesktopbg1), one a frame, 480 x 360:
// 0 the first start's own, bands of green and blue light flowing up across a
// deep green-blue night; 1 the same light in blues and violets; 2 a sunset
// over dark hills; 3 soft rings of light on deep blue; 4 a green hill under a
// clear sky; 5 thin ribbons of light on black. All painted here, row by row.
#include <algorithm>
#include <cmath>

#include "assets/families.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

using namespace art;

constexpr int kW = 480, kH = 360;

struct Rgb {
    double r, g, b;
};

Rgb mix(const Rgb& a, const Rgb& b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Light added over a colour, each channel held at white.
Rgb add(const Rgb& a, const Rgb& light, double amount) {
    return {std::min(255.0, a.r + light.r * amount), std::min(255.0, a.g + light.g * amount), std::min(255.0, a.b + light.b * amount)};
}

int colour(const Rgb& c) { return make_colour(static_cast<int>(c.r), static_cast<int>(c.g), static_cast<int>(c.b)); }

// A soft band of light: 1 on the curve, fading with the distance over width.
double band(double distance, double width) { return std::exp(-(distance * distance) / (width * width)); }

// One band of light of the aurora backgrounds: its curve rises from the lower
// left to the upper right and waves as it goes.
struct LightBand {
    double base, slope, wave, period, phase, width;
    Rgb left, right;  // its colour at the left and right edges
    double strength;
};

struct Aurora {
    Rgb top, bottom;  // the night behind the light
    LightBand bands[4];
};
// clang-format off
constexpr Aurora kAuroras[] = {
    {{4, 26, 40}, {2, 52, 36}, {
        {300, -0.46, 22, 260, 0.0, 40, {110, 210, 60},  {40, 170, 220},  0.85},
        {276, -0.40, 14, 200, 1.3, 16, {200, 250, 150}, {140, 220, 255}, 0.55},
        {330, -0.52, 26, 320, 2.1, 70, {40, 140, 60},   {20, 90, 170},   0.60},
        {246, -0.32, 10, 150, 0.7, 5,  {230, 255, 220}, {200, 240, 255}, 0.45},
    }},
    {{6, 14, 46}, {20, 10, 60}, {
        {300, -0.46, 22, 260, 0.4, 40, {80, 120, 240},  {170, 90, 230},  0.85},
        {276, -0.40, 14, 200, 1.0, 16, {170, 200, 255}, {230, 180, 255}, 0.55},
        {330, -0.52, 26, 320, 2.6, 70, {40, 60, 150},   {80, 40, 140},   0.60},
        {246, -0.32, 10, 150, 1.9, 5,  {220, 235, 255}, {245, 225, 255}, 0.45},
    }},
};
// clang-format on

void paint_aurora(Canvas& c, const Aurora& a) {
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            Rgb p = mix(a.top, a.bottom, static_cast<double>(y) / kH);
            for (const LightBand& b : a.bands) {
                const double curve = b.base + b.slope * x + b.wave * std::sin(x / b.period * 6.2832 + b.phase);
                const double light = band(y - curve, b.width) * b.strength;
                p = add(p, mix(b.left, b.right, static_cast<double>(x) / kW), light);
            }
            c.set_colour(colour(p));
            c.pixel(x, y);
        }
}

// A sunset: an orange sky glowing round a low sun, two ranges of dark hills.
void paint_sunset(Canvas& c) {
    const Rgb high = {40, 40, 110}, low = {250, 150, 60};
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            Rgb p = mix(high, low, std::pow(static_cast<double>(y) / 230, 1.4));
            const double dx = x - 300, dy = y - 220;
            p = add(p, {255, 220, 150}, band(std::sqrt(dx * dx + dy * dy), 60) * 0.8);
            if (std::sqrt(dx * dx + dy * dy) < 16) p = {255, 246, 210};
            const double far = 226 + 16 * std::sin(x / 70.0) + 8 * std::sin(x / 23.0);
            const double near = 262 + 22 * std::sin(x / 110.0 + 2) + 6 * std::sin(x / 31.0);
            if (y > far) p = mix({90, 50, 60}, {60, 30, 40}, (y - far) / 60);
            if (y > near) p = mix({40, 20, 26}, {16, 8, 12}, (y - near) / 80);
            c.set_colour(colour(p));
            c.pixel(x, y);
        }
}

// Soft rings of light, as a lens sees lights out of focus, on deep blue.
void paint_rings(Canvas& c) {
    struct Ring {
        double x, y, r;
        Rgb light;
    };
    constexpr Ring kRings[] = {
        {90, 80, 46, {60, 140, 255}},  {210, 170, 70, {40, 200, 255}}, {360, 90, 38, {120, 110, 255}},
        {420, 250, 60, {40, 160, 220}}, {120, 270, 34, {90, 220, 255}}, {300, 300, 28, {160, 140, 255}},
    };
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            Rgb p = mix({2, 12, 40}, {4, 30, 80}, static_cast<double>(x + y) / (kW + kH));
            for (const Ring& r : kRings) {
                const double d = std::sqrt((x - r.x) * (x - r.x) + (y - r.y) * (y - r.y));
                p = add(p, r.light, (d < r.r ? 0.18 : 0) + band(d - r.r, 3) * 0.35);
            }
            c.set_colour(colour(p));
            c.pixel(x, y);
        }
}

// A green hill under a clear sky with a few soft clouds.
void paint_hill(Canvas& c) {
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            Rgb p = mix({40, 110, 210}, {170, 215, 250}, static_cast<double>(y) / 240);
            const double cloud = band(y - 70 - 10 * std::sin(x / 40.0), 14) * band(std::fmod(x + 480, 200) - 100, 60);
            p = mix(p, {250, 252, 255}, cloud * 0.8);
            const double hill = 240 - 50 * std::cos((x - 260) / 260.0);
            if (y > hill) p = mix({110, 190, 50}, {30, 110, 20}, (y - hill) / 140);
            c.set_colour(colour(p));
            c.pixel(x, y);
        }
}

// Thin ribbons of white and blue light twisting across black.
void paint_ribbons(Canvas& c) {
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            Rgb p = {0, 0, 0};
            for (int k = 0; k < 5; ++k) {
                const double curve = 180 + 70 * std::sin(x / (90.0 + 12 * k) + k * 0.9) - 20 * k + 40;
                p = add(p, k % 2 == 0 ? Rgb{140, 200, 255} : Rgb{230, 240, 255}, band(y - curve, 2.5 + k) * 0.8);
            }
            c.set_colour(colour(p));
            c.pixel(x, y);
        }
}

void paint_background(Canvas& c, int frame) {
    switch (frame) {
        case 0:
        case 1: paint_aurora(c, kAuroras[frame]); break;
        case 2: paint_sunset(c); break;
        case 3: paint_rings(c); break;
        case 4: paint_hill(c); break;
        default: paint_ribbons(c); break;
    }
}

}  // namespace

void register_vista_background_sprites(SpriteBank& bank) {
    bank.add({.name = "JVIdesktopbg1", .frames = 6, .w = kW, .h = kH, .paint = paint_background});
}

}  // namespace rd
