#include "core/painting_repeat.h"

#include "core/game.h"

namespace rd {

namespace {

// The values that change by themselves: each painting's reads of them say
// what it depended on, so they are left out of the comparison of states.
void take_watched(const ControllerState& from, ControllerState& to) {
    to.global._posX = from.global._posX.peek();
    to.global._posY = from.global._posY.peek();
    to.global._bios_time = from.global._bios_time.peek();
    to._gif = from._gif.peek();
    to.minetime2 = from.minetime2.peek();
}

}  // namespace

PaintingRepeat::Reports PaintingRepeat::reports_of(const ControllerState& s) {
    return {.tooltip = s.nvdrwttvar,
            .tooltip_x = s.nvdrwttpx,
            .tooltip_y = s.nvdrwttpy,
            .tooltip_text = s.nvdrwttxt,
            .busy = s.global._busy};
}

void PaintingRepeat::put_reports(const Reports& r, ControllerState& s) {
    s.nvdrwttvar = r.tooltip;
    s.nvdrwttpx = r.tooltip_x;
    s.nvdrwttpy = r.tooltip_y;
    s.nvdrwttxt = r.tooltip_text;
    s.global._busy = r.busy;
}

PaintingRepeat::Pen PaintingRepeat::pen_of(const Canvas& c) {
    return {.colour = c.colour(), .alpha = c.alpha(), .font = c.font(), .halign = c.halign()};
}

bool PaintingRepeat::same_start(const Game& g) {
    if (g.edition != start_edition_ || g.edition_slot != start_slot_ || g.cv.surfaces_key() != start_surfaces_)
        return false;
    take_watched(g, start_);
    return static_cast<const ControllerState&>(g) == start_;
}

bool PaintingRepeat::reads_hold(const Game& g) const {
    if (!reads_.repeatable()) return false;
    for (const PaintReads::Whole& w : reads_.whole())
        if (*w.at != w.value) return false;
    for (const PaintReads::AtMost& a : reads_.at_most())
        if ((*a.at <= a.limit) != a.answer) return false;
    const int px = g.global._posX.peek(), py = g.global._posY.peek();
    for (const PaintReads::PointerIn& p : reads_.pointer_in())
        if (p.box.holds_strictly(px, py + p.drop) != p.answer) return false;
    const DateTime* time = reads_.time();
    return !time || g.clock.now() == *time;
}

bool PaintingRepeat::may_repeat(Game& g) {
    start_held_ = known_ && same_start(g);
    return start_held_ && pen_of(g.cv) == pen_before_ && reads_hold(g);
}

void PaintingRepeat::repeated(Game& g) {
    after_repeat_ = true;
    noted_last_ = noted_before_last_ = false;
    put_reports(reports_after_, g);
    Canvas& c = g.cv;
    c.set_colour(pen_after_.colour);
    c.set_alpha(pen_after_.alpha);
    c.set_font(pen_after_.font);
    c.set_halign(pen_after_.halign);
}

PaintingRepeat::Painting::Painting(Game& g) : g_(g) {
    PaintingRepeat& r = g.painting;
    // Noted where the next frame may well paint the same: from the state the
    // last noted painting began from; after a frame whose layers were alike,
    // unless it was taken again (then this frame changed the state: the
    // next one is noted instead, so a frame that changes pays nothing for
    // it); and right after a noted painting that changed the state (as one
    // that keeps a text as drawn does), once.
    noted_ = r.start_held_ || r.settling_ || (g.cv.layers_alike() && !r.after_repeat_) ||
             (r.noted_last_ && !r.noted_before_last_);
    r.settling_ = r.after_repeat_ && !noted_;
    r.after_repeat_ = false;
    r.noted_before_last_ = r.noted_last_;
    r.noted_last_ = noted_;
    r.known_ = false;
    if (!noted_) return;
    if (!r.start_held_) {
        r.start_ = g;
        r.start_edition_ = g.edition;
        r.start_slot_ = g.edition_slot;
        r.start_surfaces_ = g.cv.surfaces_key();
    }
    r.pen_before_ = pen_of(g.cv);
    recording_.emplace(r.reads_);
}

PaintingRepeat::Painting::~Painting() {
    recording_.reset();
    if (!noted_) return;
    PaintingRepeat& r = g_.painting;
    r.pen_after_ = pen_of(g_.cv);
    r.reports_after_ = reports_of(g_);
    if (!r.reads_.repeatable() || g_.edition != r.start_edition_ || g_.edition_slot != r.start_slot_ ||
        g_.cv.surfaces_key() != r.start_surfaces_)
        return;
    // The state as it began, but for what the painters reported.
    const Reports before = reports_of(r.start_);
    put_reports(r.reports_after_, r.start_);
    r.known_ = static_cast<const ControllerState&>(g_) == r.start_;
    put_reports(before, r.start_);
}

}  // namespace rd
