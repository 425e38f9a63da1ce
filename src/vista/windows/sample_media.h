// The Vista sample media folders' faces: Recorded TV with its one folder row
// and the rules running down its list, Sample Media with its three
// recordings as tiles, and Sample Music (two windows of one look, each with
// its own selection) with its eleven tracks as rows. Each is drawn from its
// window's press table, over the column headers and above the details pane.
#pragma once

namespace rd {

struct Game;

inline constexpr int kRecordedTvVista = 30, kSampleMediaVista = 31;
inline constexpr int kSampleMusicVista = 32, kMusicSampleMusicVista = 15;

void draw_recorded_tv_vista(Game& g);
void draw_sample_media_vista(Game& g);
void draw_sample_music_vista(Game& g);

}  // namespace rd
