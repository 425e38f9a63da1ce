/*
 * Runs through two constant tables of registering functions and hands each function the sprite
 * bank or the audio object it is to fill. The tables hold no pictures or sounds themselves: a
 * family adds its own sprites when called, as register_glass_icon_sprites adds the one sheet
 * JVIwindow_baricon1. Both loops go from the first row to the last, so table order is the order of
 * registration. Nothing here remembers that a run has taken place, so a second call with the same
 * bank calls every family on it again.
 */
#include "assets/assets.h"

#include "assets/families.h"

namespace rd {

namespace {

using SoundSet = void (*)(Audio&);

// Every family of sprites, one line each, in the order of families.h.
constexpr SpriteFamily kSpriteFamilies[] = {
    register_win95_shortcut_sprites,
    register_win95_folder_pictures,
    register_win95_accessory_sprites,
    register_win95_wizard_pictures,
    register_win95_disk_tool_sprites,
    register_win95_hourglass_sprites,
    register_dialogs95_welcome_sprites,
    register_dialogs95_system_sprites,
    register_win95_start_banner_sprites,
    register_setup95_backdrop_sprites,
    register_setup95_picture_sprites,
    register_win95_program_wizard_pictures,
    register_win95_accessory_pictures,
    register_win95_internet_pictures,
    register_win95_display_pictures,
    register_win31_frame_sprites,
    register_win31_program_icon_sprites,
    register_win31_calculator_sprites,
    register_win31_scroll_bar_sprites,
    register_win31_terminal_cursor_sprites,
    register_win31_logo_sprites,
    register_win31_anti_virus_sprites,
    register_win31_form_mark_sprites,
    register_win31_undelete_sprites,
    register_win31_multimedia_sprites,
    register_win31_character_map_sprites,
    register_nt4_small_icon_sprites,
    register_nt4_caret_sprites,
    register_nt4_desktop_sprites,
    register_nt4_text_setup_sprites,
    register_nt4_progress_fill_sprites,
    register_nt4_spin_button_sprites,
    register_nt4_setup_side_sprites,
    register_nt4_setup_icon_sprites,
    register_nt4_scroll_sprites,
    register_nt4_check_box_sprites,
    register_nt4_accessory_sprites,
    register_nt4_program_sprites,
    register_nt4_freecell_sprites,
    register_nt4_clock_sprites,
    register_nt4_setup_help_sprites,
    register_nt4_setup_heading_sprites,
    register_nt4_property_sheet_sprites,
    register_nt4_test_screen_sprites,
    register_nt4_web_server_sprites,
    register_nt4_help_sprites,
    register_nt4_logon_sprites,
    register_server_frame_sprites,
    register_server_tool_face_sprites,
    register_server_screen_sprites,
    register_w2k_title_bar_sprites,
    register_w2k_wizard_sprites,
    register_w2k_wait_box_sprites,
    register_w2k_date_sprites,
    register_w2k_desktop_sprites,
    register_xp_desktop_sprites,
    register_xp_window_frame_sprites,
    register_xp_small_icon_sprites,
    register_xp_taskbar_button_sprites,
    register_xp_push_button_sprites,
    register_xp_paint_tool_sprites,
    register_xp_program_sprites,
    register_xp_wordpad_sprites,
    register_xp_toolbar_sprites,
    register_xp_task_pane_sprites,
    register_xp_search_companion_sprites,
    register_xp_large_icon_sprites,
    register_xp_start_menu_sprites,
    register_xp_setup_sprites,
    register_xp_welcome_sprites,
    register_vista_menu_band_sprites,
    register_vista_command_bar_sprites,
    register_vista_start_menu_sprites,
    register_vista_widget_sprites,
    register_vista_taskbar_button_sprites,
    register_vista_window_frame_sprites,
    register_vista_explorer_header_sprites,
    register_vista_background_sprites,
    register_vista_desktop_sprites,
    register_vista_sidebar_sprites,
    register_vista_setup_sprites,
    register_vista_welcome_center_sprites,
    register_vista_control_panel_sprites,
    register_vista_games_sprites,
    register_vista_notice_sprites,
    register_vista_browser_sprites,
    register_vista_system_sprites,
    register_vista_dialog_sprites,
    register_vista_purble_place_sprites,
    register_vista_inkball_sprites,
    register_vista_accessory_sprites,
    register_vista_help_viewer_sprites,
    register_vista_media_center_sprites,
    register_vista_windows_update_sprites,
    register_vista_disk_properties_sprites,
    register_vista_folder_sprites,
    register_vista_sample_photo_sprites,
    register_vista_user_folder_sprites,
    register_vista_media_sprites,
    register_classic_small_icon_sprites,
    register_classic_large_icon_sprites,
    register_classic_desktop_icon_sprites,
    register_classic_caption_button_sprites,
    register_classic_control_sprites,
    register_classic_start_flag_sprites,
    register_classic_start_menu_icon_sprites,
    register_classic_notice_sprites,
    register_classic_gradient_title_bar_sprites,
    register_classic_progress_track_sprites,
    register_classic_drop_button_sprites,
    register_classic_stop_sign_sprites,
    register_window_swatch_sprites,
    register_maximised_clock_sprites,
    register_menu_glyph_sprites,
    register_card_face_sprites,
    register_card_back_sprites,
    register_mine_cell_sprites,
    register_mine_face_sprites,
    register_mine_counter_sprites,
    register_mine_frame_sprites,
    register_glass_icon_sprites,
    register_pointer_sprites,
    register_firmware_sprites,
    register_setup_media_sprites,
    register_overlay_sprites,
    register_fade_sprites,
    register_debug_sprites,
};

// Every set of sounds, one line each.
constexpr SoundSet kSoundSets[] = {
    register_edition_sounds,
};

}  // namespace

// Gives a read-only view of the table itself, not a copy, and registers nothing. The table is a
// constant with static storage, so the span stays valid for the whole run and may be kept. A
// caller can go through the families one at a time this way, where register_all_sprites would run
// them all into one bank.
std::span<const SpriteFamily> sprite_families() { return kSpriteFamilies; }

// The array takes its length from its rows, so adding a family means adding one line there and
// nothing here. A family that is declared in families.h but has no row is not called by this loop.
// The bank is passed by reference, so all families fill the caller's own bank.
void register_all_sprites(SpriteBank& bank) {
    for (SpriteFamily family : kSpriteFamilies) family(bank);
}

// Works as the sprite loop does, on the sound table. With its single row the loop makes one call,
// register_edition_sounds(audio); further sets would follow in the order of their rows.
void register_all_sounds(Audio& audio) {
    for (SoundSet set : kSoundSets) set(audio);
}

}  // namespace rd
