#include "platform/sprites.h"

#include <algorithm>

#include "platform/canvas.h"
#include "platform/fonts.h"

namespace rd {

int wrap_frame(int frame, int count) {
    if (count <= 0) return 0;
    const int m = frame % count;
    return m < 0 ? m + count : m;
}

void SpriteBank::add(SpriteDef def) {
    def.frames = std::max(1, def.frames);
    def.w = std::max(1, def.w);
    def.h = std::max(1, def.h);
    Entry e;
    e.cache.resize(static_cast<size_t>(def.frames));
    std::string key = def.name;
    e.def = std::move(def);
    sprites_.insert_or_assign(std::move(key), std::move(e));
}

bool SpriteBank::has(std::string_view name) const { return sprites_.find(name) != sprites_.end(); }

const SpriteDef* SpriteBank::find(std::string_view name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : &it->second.def;
}

const Bitmap* SpriteBank::frame(std::string_view name, int frame, FontTable& fonts) {
    const SpriteDef* def = nullptr;
    return this->frame(name, frame, fonts, def);
}

const Bitmap* SpriteBank::frame(std::string_view name, int frame, FontTable& fonts, const SpriteDef*& def) {
    auto it = sprites_.find(name);
    def = nullptr;
    if (it == sprites_.end()) return nullptr;
    Entry& e = it->second;  // map nodes stay put, so painters may draw other sprites
    def = &e.def;
    const int f = wrap_frame(frame, e.def.frames);
    auto& slot = e.cache[static_cast<size_t>(f)];
    if (!slot) {
        Canvas c(*this, fonts, e.def.w, e.def.h);
        c.clear_transparent();
        if (e.def.paint) e.def.paint(c, f);
        slot = std::make_unique<Bitmap>(std::move(c.screen()));
    }
    return slot.get();
}

std::vector<std::string> SpriteBank::names() const {
    std::vector<std::string> out;
    out.reserve(sprites_.size());
    for (const auto& [name, e] : sprites_) out.push_back(name);
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace rd
