#include "platform/paint_reads.h"

#include <algorithm>

namespace rd {

PaintReads::Recording::Recording(PaintReads& log) : outer_(active_) {
    log.clear();
    active_ = &log;
}

PaintReads::Recording::~Recording() { active_ = outer_; }

void PaintReads::clear() {
    whole_.clear();
    at_most_.clear();
    pointer_in_.clear();
    read_time_ = false;
    unrepeatable_ = false;
}

void PaintReads::read_whole(const int* at, int value) {
    // The first read of a value is the one that must come again: a painter
    // that changes it afterwards changes the state, which is compared whole.
    if (std::none_of(whole_.begin(), whole_.end(), [&](const Whole& w) { return w.at == at; }))
        whole_.push_back({at, value});
}

void PaintReads::read_time(const DateTime& t) {
    if (read_time_) return;
    read_time_ = true;
    time_ = t;
}

}  // namespace rd
