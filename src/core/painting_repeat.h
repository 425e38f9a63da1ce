// A frame whose painting would paint exactly what the last painting did needs
// none: the screen keeps the last frame's calls up to the end of the layers
// (Canvas::repeat_layers) and only the pointer, the marks and the overlay are
// drawn over them again. That holds when
//  - the state the painters begin from is the same as the last painting's
//    but for the values that change by themselves (core/watched.h), and the
//    surfaces hold what they held then (Canvas::surfaces_key),
//  - every read the last painting made of those gives the same answer now
//    (the same value, the same side of a bound, the pointer inside the same
//    boxes; the time of day the same), and it did nothing that cannot be left
//    out (platform/paint_reads.h),
//  - that painting left the state and the surfaces as it found them but for
//    what painters report anew every frame (the tooltip armed, the pointer's
//    shape), which a frame taken again reports as it did, and the drawing
//    state (the current colour, alpha, font and alignment) it began from is
//    the same.
// Then the painters, which read only the state and those values, would make the
// same calls and leave the same state. Deciding it costs a comparison of the
// state and noting a painting a copy of it; a painting is noted only where
// the next frame is likely to be the same again (after a frame whose layers
// were alike), not in a frame that changes after frames taken again.
#pragma once
#include <optional>
#include <string>
#include "core/editions.h"
#include "core/state.h"
#include "platform/canvas.h"
#include "platform/paint_reads.h"

namespace rd {

struct Game;

class PaintingRepeat {
public:
    // Before painting: whether this frame may take the last painting again.
    bool may_repeat(Game& g);
    // After it was taken again: the drawing state as that painting left it.
    void repeated(Game& g);

    // The painters' run, noted for later frames when they may repeat it.
    class Painting {
    public:
        explicit Painting(Game& g);
        ~Painting();
        Painting(const Painting&) = delete;
        Painting& operator=(const Painting&) = delete;

    private:
        Game& g_;
        bool noted_;
        std::optional<PaintReads::Recording> recording_;
    };

private:
    struct Pen {
        int colour = 0;
        double alpha = 1;
        std::string font;
        HAlign halign = HAlign::Left;
        bool operator==(const Pen&) const = default;
    };
    static Pen pen_of(const Canvas& c);
    // What painters report anew every frame, over what the frame reset.
    struct Reports {
        int tooltip = 0, tooltip_x = 0, tooltip_y = 0;
        std::string tooltip_text;
        int busy = 0;
        bool operator==(const Reports&) const = default;
    };
    static Reports reports_of(const ControllerState& s);
    static void put_reports(const Reports& r, ControllerState& s);
    // The state the last noted painting began from, by everything but the
    // values that change by themselves: those are taken from `g`.
    bool same_start(const Game& g);
    bool reads_hold(const Game& g) const;

    ControllerState start_;        // the state the last noted painting began from
    const EditionRoles* start_edition_ = nullptr;
    int start_slot_ = -1;
    uint64_t start_surfaces_ = 0;  // what the surfaces held (a press may draw on one)
    Pen pen_before_, pen_after_;
    Reports reports_after_;
    PaintReads reads_;
    bool known_ = false;   // start_ and reads_ hold a painting that left the state as it found it
    bool start_held_ = false;  // this frame began where start_ says (may_repeat found it so)
    bool noted_last_ = false, noted_before_last_ = false;  // the last two paintings were noted
    bool after_repeat_ = false;  // the last frame took the painting before it again
    bool settling_ = false;      // the last frame changed the state right after one taken again
};

}  // namespace rd
