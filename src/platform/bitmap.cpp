#include "platform/bitmap.h"

#include <algorithm>
#include <cstring>

namespace rd {

Bitmap::Bitmap(int w, int h, uint32_t fill) { resize(w, h, fill); }

void Bitmap::resize(int w, int h, uint32_t fill) {
    w_ = std::max(0, w);
    h_ = std::max(0, h);
    px_.assign(static_cast<size_t>(w_) * static_cast<size_t>(h_), fill);
}

void Bitmap::reshape(int w, int h) {
    w_ = std::max(0, w);
    h_ = std::max(0, h);
    px_.resize(static_cast<size_t>(w_) * static_cast<size_t>(h_));
}

void Bitmap::fill(uint32_t argb) {
    if (px_.empty()) return;
    // One row by hand, the others copied from it: the library copy is the
    // fastest store there is, whatever the optimiser makes of a fill loop.
    std::fill_n(px_.data(), w_, argb);
    for (int y = 1; y < h_; ++y) std::memcpy(row(y), row(0), static_cast<size_t>(w_) * sizeof(uint32_t));
}

}  // namespace rd
