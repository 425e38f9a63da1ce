// A value of the machine that changes by itself from frame to frame (the
// pointer's place, the step clock, the caret's counter). Reading it while the
// painters run notes the read in the active paint log (platform/paint_reads.h),
// so a frame can tell whether painting again would paint the same; any read,
// by any code, is noted that way, so nothing can read it unnoticed.
//  - Read it as an int (it converts) when the value itself matters.
//  - at_most(limit) when only that test matters (a caret lit while the
//    counter is at most 10): the frames where the answer stays need no painting.
//  - The pointer is tested against boxes by the hit tests (core/hit_test.h),
//    which note the box and the answer.
//  - peek() reads it unnoted: only for code that notes its own test, or runs
//    outside the painters and whose effects lie in the state (the frame's own
//    bookkeeping, the registry).
#pragma once
#include "platform/paint_reads.h"

namespace rd {

class Watched {
public:
    constexpr explicit Watched(int v = 0) : v_(v) {}

    operator int() const {
        if (PaintReads* log = PaintReads::active()) log->read_whole(&v_, v_);
        return v_;
    }
    bool at_most(int limit) const {
        const bool answer = v_ <= limit;
        if (PaintReads* log = PaintReads::active()) log->read_at_most(&v_, limit, answer);
        return answer;
    }
    int peek() const { return v_; }

    Watched& operator=(int v) {
        v_ = v;
        return *this;
    }
    Watched& operator+=(int by) {
        v_ += by;
        return *this;
    }
    Watched& operator-=(int by) {
        v_ -= by;
        return *this;
    }
    Watched& operator++() {
        ++v_;
        return *this;
    }
    int operator++(int) { return v_++; }
    Watched& operator--() {
        --v_;
        return *this;
    }
    bool operator==(const Watched&) const = default;

private:
    int v_;
};



}  // namespace rd
