/*
 * Paints sprite frames on demand, sorts each picture by how it can be drawn, and caches it
 * together with turned and stretched copies made from it. Each use stamps a cache slot with the
 * current frame number, and keep_within_budget advances that number and drops the pictures left
 * unused longest. Slots must be filled and emptied through keep and drop, which hold the byte
 * count in step. A returned picture lasts only until its slot is dropped, so it must not be held
 * across keep_within_budget or a new add of that sprite.
 */
#include "platform/sprites.h"

#include <algorithm>
#include <cstring>

#include "platform/canvas.h"
#include "platform/fonts.h"

namespace rd {

// Built pictures of every edition together reach about 65 MB, and random play
// restarts into other editions; a frame of the busiest scene uses far less.
const size_t SpriteBank::kBudgetBytes = size_t{4} << 20;

// The remainder takes the sign of the frame, so negatives are shifted up: with 4 frames, 5 gives 1
// and -1 gives 3.
int wrap_frame(int frame, int count) {
    if (count <= 0) return 0;
    const int m = frame % count;
    return m < 0 ? m + count : m;
}

// One opaque colour throughout gives Uniform; otherwise pixels that are all fully opaque or fully
// clear give Spans; any partial alpha leaves the default fill. A wholly transparent picture is
// Spans without runs.
SpriteFrame classify_frame(Bitmap pixels) {
    SpriteFrame f;
    const int w = pixels.width(), h = pixels.height();
    const uint32_t* px = pixels.data();
    const size_t n = static_cast<size_t>(w) * static_cast<size_t>(h);
    const bool blended = std::any_of(px, px + n, [](uint32_t p) {
        const uint32_t a = p >> 24;
        return a != 0 && a != 255;
    });
    if (n > 0 && (px[0] >> 24) == 255 && std::all_of(px, px + n, [&](uint32_t p) { return p == px[0]; })) {
        f.fill = FrameFill::Uniform;
        f.colour = px[0];
    } else if (!blended) {
        f.fill = FrameFill::Spans;
        // One entry more than there are rows, so the runs of row y are those from row_start[y] up
        // to row_start[y + 1], the last row included.
        f.row_start.reserve(static_cast<size_t>(h) + 1);
        for (int y = 0; y < h; ++y) {
            f.row_start.push_back(static_cast<uint32_t>(f.runs.size()));
            const uint32_t* row = pixels.row(y);
            for (int x = 0; x < w;) {
                if ((row[x] >> 24) == 0) {
                    ++x;
                    continue;
                }
                const int start = x;
                while (x < w && (row[x] >> 24) != 0) ++x;
                // x2 is one past the run: alphas 0, 255, 255, 0, 255 give the runs 1 to 3 and 4 to
                // 5.
                f.runs.push_back({.x1 = static_cast<uint16_t>(start), .x2 = static_cast<uint16_t>(x)});
            }
        }
        f.row_start.push_back(static_cast<uint32_t>(f.runs.size()));
    }
    // Kept apart from the fill, since an opaque picture of several colours is Spans and solid at
    // once.
    f.solid = n > 0 && std::all_of(px, px + n, [](uint32_t p) { return (p >> 24) == 255; });
    f.pixels = std::move(pixels);
    return f;
}

// Sizes and frame count are raised to at least 1, so wrap_frame always yields a valid index into
// the three caches, which are sized here once.
void SpriteBank::add(SpriteDef def) {
    def.frames = std::max(1, def.frames);
    def.w = std::max(1, def.w);
    def.h = std::max(1, def.h);
    Entry e;
    e.cache.resize(static_cast<size_t>(def.frames));
    e.turned.resize(static_cast<size_t>(def.frames));
    e.stretched.resize(static_cast<size_t>(def.frames));
    std::string key = def.name;
    e.def = std::move(def);
    // Overwriting the entry would free its pictures but leave their bytes counted, so each is
    // dropped first.
    if (auto old = sprites_.find(key); old != sprites_.end()) {
        for (Kept& k : old->second.cache) drop(k);
        for (Kept& k : old->second.turned) drop(k);
        for (std::vector<Stretch>& sizes : old->second.stretched)
            for (Stretch& st : sizes) drop(st.kept);
    }
    // A sprite added again replaces the old one in its map node, so what the
    // remembered slots point at stays valid.
    sprites_.insert_or_assign(std::move(key), std::move(e));
}

bool SpriteBank::has(std::string_view name) const { return sprites_.find(name) != sprites_.end(); }

const SpriteDef* SpriteBank::find(std::string_view name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : &it->second.def;
}

// Looks a name up by the address of its text before searching the map. The text is compared too,
// because a buffer may since hold another name of the same length. Misses are not remembered, so a
// sprite added later is found.
SpriteBank::Entry* SpriteBank::entry(std::string_view name) {
    // The low bits of an address are alignment; the bits above them pick the slot.
    Remembered& slot = remembered_[(reinterpret_cast<uintptr_t>(name.data()) >> 3) % kRememberedSlots];
    if (slot.at == name.data() && slot.size == name.size() && slot.entry &&
        std::memcmp(slot.entry->def.name.data(), name.data(), name.size()) == 0)
        return slot.entry;
    auto it = sprites_.find(name);
    if (it == sprites_.end()) return nullptr;
    slot = {.at = name.data(), .size = name.size(), .entry = &it->second};
    return slot.entry;
}

const Bitmap* SpriteBank::frame(std::string_view name, int frame, FontTable& fonts) {
    const SpriteDef* def = nullptr;
    const SpriteFrame* f = built(name, frame, fonts, def);
    return f ? &f->pixels : nullptr;
}

namespace {

// keep adds this and drop subtracts it, so a kept picture must not change size in between.
size_t bytes_of(const SpriteFrame& f) {
    return sizeof(SpriteFrame) + static_cast<size_t>(f.pixels.width()) * static_cast<size_t>(f.pixels.height()) * 4 +
           f.runs.capacity() * sizeof(PixelRun) + f.row_start.capacity() * sizeof(uint32_t);
}

}  // namespace

// Stamps even an empty slot, which then returns null; stretched relies on this to date a size it
// has only remembered.
const SpriteFrame* SpriteBank::use(Kept& k) {
    k.used = frames_;
    return k.frame.get();
}

void SpriteBank::keep(Kept& k, SpriteFrame f) {
    drop(k);
    k.frame = std::make_unique<SpriteFrame>(std::move(f));
    bytes_kept_ += bytes_of(*k.frame);
}

void SpriteBank::drop(Kept& k) {
    if (!k.frame) return;
    bytes_kept_ -= bytes_of(*k.frame);
    k.frame.reset();
}

// Leaves def null for an unknown name. The slot stays empty until the painter returns, so a
// painter may draw other sprites but must not draw its own frame, which would recurse without end.
const SpriteFrame* SpriteBank::built(std::string_view name, int frame, FontTable& fonts, const SpriteDef*& def) {
    Entry* e = entry(name);
    def = nullptr;
    if (!e) return nullptr;
    def = &e->def;  // map nodes stay put, so painters may draw other sprites
    const int f = wrap_frame(frame, e->def.frames);
    Kept& slot = e->cache[static_cast<size_t>(f)];
    if (!slot.frame) {
        Canvas c(*this, fonts, e->def.w, e->def.h);
        c.clear_transparent();
        if (e->def.paint) e->def.paint(c, f);
        keep(slot, classify_frame(std::move(c.screen())));
    }
    return use(slot);
}

// A quarter turn anticlockwise, so width and height swap: the right column becomes the top row.
// From a 3 by 2 picture, out(0, 0) takes src(2, 0) and out(1, 2) takes src(0, 1).
const SpriteFrame* SpriteBank::turned(std::string_view name, int frame, FontTable& fonts, const SpriteDef*& def) {
    const SpriteFrame* upright = built(name, frame, fonts, def);
    if (!upright) return nullptr;
    Kept& slot = entry(name)->turned[static_cast<size_t>(wrap_frame(frame, def->frames))];
    if (!slot.frame) {
        const Bitmap& src = upright->pixels;
        const int w = src.width(), h = src.height();
        Bitmap out(h, w);
        for (int y = 0; y < w; ++y)
            for (int x = 0; x < h; ++x) out.at(x, y) = src.at(w - 1 - y, x);
        keep(slot, classify_frame(std::move(out)));
    }
    return use(slot);
}

// Null does not only mean an unknown sprite: it is also the answer for an empty or too large size
// and for the first request of a size, so callers need another way to draw.
const SpriteFrame* SpriteBank::stretched(std::string_view name, int frame, int w, int h, FontTable& fonts) {
    // Kept pictures stay small, a few sizes of a frame at most.
    constexpr int64_t kMostKept = 256 * 256;
    const SpriteDef* def = nullptr;
    const SpriteFrame* upright = built(name, frame, fonts, def);
    // Multiplied in 64 bits, so large sizes cannot overflow and slip under the limit.
    if (!upright || w <= 0 || h <= 0 || int64_t{w} * h > kMostKept) return nullptr;
    std::vector<Stretch>& sizes = entry(name)->stretched[static_cast<size_t>(wrap_frame(frame, def->frames))];
    const auto at = std::find_if(sizes.begin(), sizes.end(), [&](const Stretch& s) { return s.w == w && s.h == h; });
    if (at == sizes.end()) {
        // A size first asked for is only remembered: one that changes every
        // frame (a window being resized) is never worth stretching twice.
        Stretch* slot = nullptr;
        if (sizes.size() < kStretchSizes) {
            slot = &sizes.emplace_back();
        } else {
            // All places are taken, so the size asked for longest ago gives way.
            slot = &*std::min_element(sizes.begin(), sizes.end(),
                                      [](const Stretch& a, const Stretch& b) { return a.kept.used < b.kept.used; });
            drop(slot->kept);
        }
        slot->w = w;
        slot->h = h;
        // Without this stamp the new size would look oldest and be the next one replaced.
        use(slot->kept);
        return nullptr;
    }
    // Also true when the budget dropped the picture; its size is still remembered, so it is
    // rebuilt at once.
    if (!at->kept.frame) {
        const Bitmap& src = upright->pixels;
        Bitmap out(w, h);
        for (int y = 0; y < h; ++y) {
            const uint32_t* s = src.row(stretched_source(y, src.height(), h));
            uint32_t* d = out.row(y);
            for (int x = 0; x < w; ++x) d[x] = s[stretched_source(x, src.width(), w)];
        }
        keep(at->kept, classify_frame(std::move(out)));
    }
    return use(at->kept);
}

// Meant to run once a frame, after drawing. The counter moves on even when nothing needs dropping,
// or the stamps would not age.
void SpriteBank::keep_within_budget() {
    const uint64_t this_frame = frames_++;
    // A budget of 4 MiB is exceeded first and then cut to 3 MiB. Pictures used in the frame just
    // ended are spared, so the total may stay above the goal.
    if (bytes_kept_ <= budget_) return;
    // Dropped down to three quarters of the budget, so a scene that keeps
    // showing new pictures does not sort the cache every frame.
    const size_t goal = budget_ / 4 * 3;
    std::vector<Kept*> droppable;
    for (auto& [name, e] : sprites_) {
        for (Kept& k : e.cache)
            if (k.frame && k.used != this_frame) droppable.push_back(&k);
        for (Kept& k : e.turned)
            if (k.frame && k.used != this_frame) droppable.push_back(&k);
        for (std::vector<Stretch>& sizes : e.stretched)
            for (Stretch& s : sizes)
                if (s.kept.frame && s.kept.used != this_frame) droppable.push_back(&s.kept);
    }
    std::sort(droppable.begin(), droppable.end(), [](const Kept* a, const Kept* b) { return a->used < b->used; });
    for (Kept* k : droppable) {
        if (bytes_kept_ <= goal) break;
        drop(*k);
    }
}

std::vector<std::string> SpriteBank::names() const {
    std::vector<std::string> out;
    out.reserve(sprites_.size());
    for (const auto& [name, e] : sprites_) out.push_back(name);
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace rd
