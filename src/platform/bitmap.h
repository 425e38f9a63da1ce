// A plain 32-bit pixel buffer. Pixels are 0xAARRGGBB; the game's colour numbers
// (blue in the high byte) are converted by the Canvas, never here.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace rd {

class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int w, int h, uint32_t fill = 0);
    void resize(int w, int h, uint32_t fill = 0);
    // To that size, its pixels left as they fall: for a caller that fills them.
    void reshape(int w, int h);
    int width() const { return w_; }
    int height() const { return h_; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }
    uint32_t at(int x, int y) const { return px_[static_cast<size_t>(y) * w_ + x]; }
    uint32_t& at(int x, int y) { return px_[static_cast<size_t>(y) * w_ + x]; }
    uint32_t* row(int y) { return px_.data() + static_cast<size_t>(y) * w_; }
    const uint32_t* row(int y) const { return px_.data() + static_cast<size_t>(y) * w_; }
    const uint32_t* data() const { return px_.data(); }
    uint32_t* data() { return px_.data(); }
    void fill(uint32_t argb);

private:
    int w_ = 0, h_ = 0;
    std::vector<uint32_t> px_;
};

// 0xBBGGRR (the game's colour numbers) <-> opaque 0xAARRGGBB.
constexpr uint32_t argb_from_bgr(int bgr) {
    const uint32_t c = static_cast<uint32_t>(bgr) & 0xFFFFFFu;
    return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}
constexpr int bgr_from_argb(uint32_t argb) {
    return static_cast<int>(((argb & 0xFFu) << 16) | (argb & 0xFF00u) | ((argb >> 16) & 0xFFu));
}
// Builds a game colour number from its red, green and blue parts.
constexpr int make_colour(int r, int g, int b) { return r | (g << 8) | (b << 16); }

}  // namespace rd
