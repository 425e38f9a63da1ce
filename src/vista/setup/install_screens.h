// The Vista installation as the controller draws it (level 7): the black
// "Windows is loading files..." screen, the Install Windows dialog's pages over
// the setup's light bands, "Installing Windows..." with its five stages, the
// restart notice and the wait before the first start. Its buttons answer the
// raw pointer from one table and are drawn where they answer.
#pragma once
#include "core/fixed_screen.h"
#include "vista/setup/steps.h"

namespace rd {

struct Game;

// clang-format off
// The installation's own moves (FixedButton::move).
inline constexpr int kToggleLicence = 1;  // the accept box: multipurposes 0 or 1
inline constexpr int kLicenceNext   = 2;  // Next only once the terms are accepted

inline constexpr Rect kInstallNextVista = {348, 279, 408, 297};
inline constexpr Rect kInstallNowButton = {180, 153, 300, 183};
inline constexpr Rect kLicenceBoxVista  = {78, 251, 90, 263};
inline constexpr Rect kCustomBandVista  = {86, 163, 394, 203};

inline constexpr FixedButton kVistaInstallButtons[] = {
    {.level = kInstallLevelVista, .step = kLanguageVista,     .box = kInstallNextVista, .to = kInstallNowVista},
    {.level = kInstallLevelVista, .step = kInstallNowVista,   .box = kInstallNowButton, .to = kProductKeyVista},
    {.level = kInstallLevelVista, .step = kProductKeyVista,   .box = kInstallNextVista, .to = kLicenceVista},
    {.level = kInstallLevelVista, .step = kLicenceVista,      .box = kLicenceBoxVista,  .move = kToggleLicence},
    {.level = kInstallLevelVista, .step = kLicenceVista,      .box = kInstallNextVista, .move = kLicenceNext, .to = kInstallTypeVista},
    {.level = kInstallLevelVista, .step = kInstallTypeVista,  .box = kCustomBandVista,  .to = kDiskVista},
    {.level = kInstallLevelVista, .step = kDiskVista,         .box = kInstallNextVista, .to = kInstallingVista},
};
// clang-format on

// A left press on an installation page.
void press_vista_install(Game& g);

void paint_vista_install(Game& g);

// "Expanding files" as a percentage at step clock `clock` of the installing
// step: 0 until that stage starts, 100 from its end.
int expanding_percent(int clock);

}  // namespace rd
