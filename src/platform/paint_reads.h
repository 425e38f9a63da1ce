// What one painting of the screen read of the things that change from frame to
// frame by themselves: the pointer, the step clock, the caret's counter, the
// time of day. While a log is active (the painters are running), every such
// read notes itself here, as the value read or as the answer to the test made
// of it ("is the pointer inside this box"); anything a painting does that
// cannot simply be left out next time (drawing a random number, playing a
// sound, writing a file) marks the log unrepeatable.
// A later frame whose every read gives the same answer, and whose state is
// otherwise the same, paints the same: it need not paint at all.
#pragma once
#include <vector>
#include "platform/rect.h"
#include "platform/services.h"

namespace rd {

class PaintReads {
public:
    // The log being written now, or none.
    static PaintReads* active() { return active_; }

    // Makes `log` the active log (cleared first) for as long as it lives.
    class Recording {
    public:
        explicit Recording(PaintReads& log);
        ~Recording();
        Recording(const Recording&) = delete;
        Recording& operator=(const Recording&) = delete;

    private:
        PaintReads* outer_;
    };

    // A value read whole: the same value must be read again.
    struct Whole {
        const int* at;
        int value;
    };
    // A value tested against a bound: "at most limit" gave `answer`.
    struct AtMost {
        const int* at;
        int limit;
        bool answer;
    };
    // The pointer tested against a box, moved `drop` px down (Rect::holds_strictly).
    struct PointerIn {
        Rect box;
        int drop;
        bool answer;
    };

    void read_whole(const int* at, int value);
    void read_at_most(const int* at, int limit, bool answer) { at_most_.push_back({at, limit, answer}); }
    void read_pointer_in(const Rect& box, int drop, bool answer) { pointer_in_.push_back({box, drop, answer}); }
    void read_time(const DateTime& t);
    void unrepeatable() { unrepeatable_ = true; }

    // Notes the read when a log is active.
    static void note_unrepeatable() {
        if (active_) active_->unrepeatable();
    }

    bool repeatable() const { return !unrepeatable_; }
    const std::vector<Whole>& whole() const { return whole_; }
    const std::vector<AtMost>& at_most() const { return at_most_; }
    const std::vector<PointerIn>& pointer_in() const { return pointer_in_; }
    // The time of day the painting read first, if it read it.
    const DateTime* time() const { return read_time_ ? &time_ : nullptr; }

private:
    void clear();

    // Defined here with its constant start, so every reader reaches it
    // directly rather than through a per-thread initialising call.
    static inline thread_local PaintReads* active_ = nullptr;
    std::vector<Whole> whole_;
    std::vector<AtMost> at_most_;
    std::vector<PointerIn> pointer_in_;
    DateTime time_;
    bool read_time_ = false;
    bool unrepeatable_ = false;
};

}  // namespace rd
