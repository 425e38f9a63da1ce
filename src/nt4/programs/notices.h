// The notices the NT 4.0 programs answer with when their hardware or service
// is missing: Dial-Up Networking (window 17, not installed), Volume Control
// (window 30, no mixer) and the Sound Recorder's box (window 1, variant 38,
// no sound device). Each sets up its focus once; Volume Control's OK and the
// Sound Recorder box's OK close their windows, Dial-Up's buttons do nothing.
#pragma once

namespace rd {

struct Game;

// Window 1's variant for the Sound Recorder's box.
inline constexpr int kSoundDeviceBoxNt4 = 38;

// Contents of windows 17 and 30, and of window 1 while it is box 38.
void paint_dial_up_notice_nt4(Game& g);
void paint_volume_notice_nt4(Game& g);
void paint_sound_device_box_nt4(Game& g);

// The presses the desktop dispatcher hands the active window 30 or window 1.
void press_volume_notice_nt4(Game& g);
void press_sound_device_box_nt4(Game& g);

}  // namespace rd
