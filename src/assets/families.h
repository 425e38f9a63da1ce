// One registration function per family of sprites and per set of sounds; each
// lives in its own file and is listed once in assets.cpp.
#pragma once
#include "platform/services.h"
#include "platform/sprites.h"

namespace rd {

// Sprites, by the folder of src/assets/ they are drawn in.

// The 95 edition (ed95/).
void register_win95_swatch_sprites(SpriteBank& bank);          // J31windows_1, J95dialogtitle1
void register_win95_caption_button_sprites(SpriteBank& bank);  // J95bbar1
void register_win95_control_sprites(SpriteBank& bank);         // J95chkbox*, J95ddbutton*, J95statusend1
void register_win95_small_icon_sprites(SpriteBank& bank);     // J95window_baricon1
void register_win95_large_icon_sprites(SpriteBank& bank);     // J95newicon1, J95shortcut
void register_win95_folder_pictures(SpriteBank& bank);        // J95wexp1, J95wexp2, J95activemp1
void register_win95_accessory_sprites(SpriteBank& bank);      // J95msbar1, J95paint*, JXPpaintcolor1
void register_dialogs95_welcome_sprites(SpriteBank& bank);    // J95welcome1, J95didu1, mebuttons1, meline1, J95tskbaropen
void register_dialogs95_system_sprites(SpriteBank& bank);     // J95pcp, J95pcd1, J95pcf1, J95pcf2, J95tskprop1
void register_win95_desktop_icon_sprites(SpriteBank& bank);   // J95desktopicon1
void register_win95_taskbar_sprites(SpriteBank& bank);        // J95startflag1
void register_win95_start_menu_sprites(SpriteBank& bank);      // J95startbanner1, J95startmenuicons1
void register_setup95_backdrop_sprites(SpriteBank& bank);      // J95setupbg, J95clouds, J95worldmap1
void register_setup95_picture_sprites(SpriteBank& bank);       // J95setupside1, J95setupicon1

// The NT 4.0 edition (nt4/).
void register_nt4_small_icon_sprites(SpriteBank& bank);        // JNT4minicon1
void register_nt4_setup_title_bar_sprites(SpriteBank& bank);   // J2000titlebar1
void register_nt4_caret_sprites(SpriteBank& bank);             // xpcursortext
void register_nt4_text_setup_sprites(SpriteBank& bank);        // xpselpart1
void register_nt4_progress_bar_sprites(SpriteBank& bank);      // J2000bar1, JNT4barani1
void register_nt4_spin_button_sprites(SpriteBank& bank);       // JNT4ddbutton0
void register_nt4_setup_side_sprites(SpriteBank& bank);        // JNT4stickers1
void register_nt4_setup_icon_sprites(SpriteBank& bank);        // JNT4newicon1

// The controller's own (controller/): firmware, setup media, overlay, fades, pointer.
void register_pointer_sprites(SpriteBank& bank);               // cursor_pointer
void register_firmware_sprites(SpriteBank& bank);              // firmware_logo
void register_setup_media_sprites(SpriteBank& bank);           // setup_media
void register_overlay_sprites(SpriteBank& bank);               // mousepanel, kpanelj, newkb1, kbf1, NTconfig1, mouseicon, touchicon, kbicon
void register_fade_sprites(SpriteBank& bank);                  // fadeeffect, bckgndjc, J10misctext, newm1, newm2
void register_debug_sprites(SpriteBank& bank);                 // debugbuttons

// Families several editions draw: menu marks (menus/), cards (cards/), mines (mines/).
void register_menu_glyph_sprites(SpriteBank& bank);            // JXPMMI1
void register_card_face_sprites(SpriteBank& bank);             // JXPsolcardb1, JXPsolcardb2, JXPsolcardr1, JXPsolcardr2
void register_card_back_sprites(SpriteBank& bank);             // J95solcardset1, JXPsolbck1
void register_mine_cell_sprites(SpriteBank& bank);             // J31minet
void register_mine_face_sprites(SpriteBank& bank);             // J31minec, J31minec2
void register_mine_counter_sprites(SpriteBank& bank);          // J31mined, J31minedm, JXPmine_num
void register_mine_frame_sprites(SpriteBank& bank);            // JXPmine0, JXPmine1, JXPmine2, J31mine1

// Sounds.
void register_edition_sounds(Audio& audio);  // start, shut-down, click, critical stop, error

}  // namespace rd
