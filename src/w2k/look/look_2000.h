// 2000's two looks, chosen by the phase at every draw: the started system
// (the first start's wizard at level 9 and the desktop at level 10) has the
// started look, every other phase the setup look (family/classic/
// setup_look.h). The started look differs in its title bars (J2000ntwbar1),
// its title font and its softer dark outer edge, which reaches one pixel past
// the frame's left and top.
#pragma once
#include "family/classic/setup_look.h"
#include "look/look.h"

namespace rd {

struct Game;

namespace look_2000 {

inline constexpr int kOuterEdge = 4604998;  // the started look's dark grey
inline constexpr int kDesktopBlue = 10841658; // behind the graphical setup, the wizards and the desktop

constexpr Look started(Look look) {
    look.roles.dark_shadow = kOuterEdge;
    look.title.sprite = "J2000ntwbar1";
    look.title.font = "thm7b";
    return look;
}
inline constexpr const Look& kSetupLook = look95::kSetupLook;
inline constexpr Look kStartedLook = started(kSetupLook);

const Look& look_of(const Game& g);

}  // namespace look_2000

}  // namespace rd
