// The shapes of bevel the families draw, as the colour roles each edge takes.
// A pressed box is the raised one with its colours swapped, and a sunken field
// is a frame turned inside out; the drawing is draw_bevel's alone.
#pragma once
#include "look/look.h"
#include "platform/bevel.h"

namespace rd::bevels {

// A button or panel standing out of the face.
constexpr Bevel raised(const ColourRoles& r) {
    return {.face = r.face, .rings = {{{r.highlight, r.dark_shadow}, {r.light, r.shadow}}}};
}

// The same pushed in: every edge takes its opposite's colour.
constexpr Bevel pressed(const ColourRoles& r) {
    return {.face = r.face, .rings = {{{r.dark_shadow, r.highlight}, {r.shadow, r.light}}}};
}

// A tab: raised, with no bottom edge, so it opens onto the panel below it.
constexpr Bevel tab(const ColourRoles& r) {
    Bevel b = raised(r);
    b.open_bottom = true;
    return b;
}

// The frame of a window or a menu: the face outermost at the top and left.
constexpr Bevel window_frame(const ColourRoles& r) {
    return {.face = r.face, .rings = {{{r.face, r.dark_shadow}, {r.highlight, r.shadow}}}};
}

// The frame of a dialog box: the inner light outermost at the top and left.
constexpr Bevel dialog_frame(const ColourRoles& r) {
    return {.face = r.face, .rings = {{{r.light, r.dark_shadow}, {r.highlight, r.shadow}}}};
}

// A field sunk into the face, filled with `fill`.
constexpr Bevel sunken_field(const ColourRoles& r, int fill) {
    return {.face = fill, .rings = {{{r.shadow, r.highlight}, {r.dark_shadow, r.face}}}};
}

// A shallow well one pixel deep, its inside left alone: a status-bar pane, the clock's tray.
constexpr Bevel shallow_well(const ColourRoles& r) { return {.rings = {{{r.shadow, r.highlight}}}}; }

// The one-pixel ridge round a hot flat button; its light owns the corners.
constexpr Bevel ridge(const ColourRoles& r) {
    return {.rings = {{{r.highlight, r.shadow}}}, .corners = BevelCorners::TopLeft};
}

}  // namespace rd::bevels
