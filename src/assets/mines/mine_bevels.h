// The bevels of the mine game's pictures, as edges of the 95 colours: the
// raised body and its wells, the hidden cells, the counters' box and the face
// button. Light above and left with shadow below and right stands out; the
// colours swapped sink in.
#pragma once
#include "assets/pixel_art.h"
#include "platform/bevel.h"

namespace rd::mines {

inline constexpr BevelRing kRaisedRing = {.top_left = art::kWhite, .bottom_right = art::kShadow};
inline constexpr BevelRing kSunkenRing = {.top_left = art::kShadow, .bottom_right = art::kWhite};
inline constexpr BevelRing kOutline = {.top_left = art::kShadow, .bottom_right = art::kShadow};

// The body's raised edge, three rings deep, the shadow owning the corners ring
// by ring, so the colours meet on the diagonal.
inline constexpr Bevel kRaisedEdge = {.face = art::kFace, .rings = {{kRaisedRing, kRaisedRing, kRaisedRing}}};

// A well in the body, the shadow owning the corners.
inline constexpr Bevel kWell = {.rings = {{kSunkenRing, kSunkenRing}}, .corners = BevelCorners::TopLeft};

// A hidden cell: two rings standing out, the light owning the corners.
inline constexpr Bevel kHiddenCell = {.face = art::kFace, .rings = {{kRaisedRing, kRaisedRing}},
                                      .corners = BevelCorners::TopLeft};

// The counters' black box, one pixel deep, its two mixed corners left black.
inline constexpr Bevel kCounterBox = {.face = art::kBlack, .rings = {{kSunkenRing}}, .corners = BevelCorners::Face};

// The face button: a grey outline round two raised rings, or, pressed, the
// outline with a shadow inside its top and left and the face flat.
inline constexpr Bevel kFaceButton = {.face = art::kFace, .rings = {{kOutline, kRaisedRing, kRaisedRing}},
                                      .corners = BevelCorners::TopLeft};
inline constexpr Bevel kFaceButtonPressed = {.face = art::kFace,
                                             .rings = {{kOutline, {.top_left = art::kShadow}}},
                                             .corners = BevelCorners::TopLeft};

}  // namespace rd::mines
