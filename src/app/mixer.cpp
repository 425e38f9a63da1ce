/*
 * Keeps a fixed set of voices, where null samples mark a free one: play fills a free or outranked
 * voice, and mix advances each and frees it at its end.
 */
#include "app/mixer.h"

#include <algorithm>
#include <utility>

namespace rd {

bool Mixer::play(SampleData samples, int priority) {
    if (!samples || samples->empty()) return false;
    Voice* target = nullptr;
    for (auto& v : voices_)
        if (!v.samples) {
            target = &v;
            break;
        }
    // With priorities 1, 2, 2, 3 playing, a new 1 is dropped, since it must beat the lowest and
    // not just match it; a new 2 replaces the 1.
    if (!target) {
        target = &voices_[0];
        for (auto& v : voices_)
            if (v.priority < target->priority || (v.priority == target->priority && v.order < target->order))
                target = &v;
        if (priority <= target->priority) return false;
    }
    *target = Voice{.samples = std::move(samples), .pos = 0, .priority = priority, .order = ++started_};
    return true;
}

void Mixer::mix(int16_t* out, int count) {
    // Summed in short blocks on the stack: the audio thread must not allocate.
    constexpr int kBlock = 256;
    for (int done = 0; done < count;) {
        const int len = std::min(kBlock, count - done);
        // Four 16-bit voices add up to at most 131072 in size, so the 32-bit sum cannot overflow
        // before it is clipped.
        std::array<int32_t, kBlock> sum{};
        for (auto& v : voices_) {
            if (!v.samples) continue;
            const auto& s = *v.samples;
            const size_t n = std::min(static_cast<size_t>(len), s.size() - v.pos);
            for (size_t i = 0; i < n; ++i) sum[i] += s[v.pos + i];
            v.pos += n;
            if (v.pos >= s.size()) v = Voice{};
        }
        for (int i = 0; i < len; ++i)
            out[done + i] = static_cast<int16_t>(std::clamp(sum[i], int32_t{-32768}, int32_t{32767}));
        done += len;
    }
}

int Mixer::playing() const {
    return static_cast<int>(
        std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.samples != nullptr; }));
}

}  // namespace rd
