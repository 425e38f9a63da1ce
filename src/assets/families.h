// One registration function per family of sprites and per set of sounds; each
// lives in its own file and is listed once in assets.cpp, in the order here.
#pragma once
#include "platform/services.h"
#include "platform/sprites.h"

namespace rd {

// Sprites, by the folder of src/assets/ they are drawn in: an edition's own
// folder holds the pictures only that edition draws; a picture that several
// editions draw lies in a folder named for what it is, which no edition owns.

// The 95 edition (ed95/).
void register_win95_shortcut_sprites(SpriteBank& bank);              // J95shortcut
void register_win95_folder_pictures(SpriteBank& bank);               // J95wexp1, J95wexp2, J95activemp1
void register_win95_accessory_sprites(SpriteBank& bank);             // J95msbar1, J95paint*, JXPpaintcolor1
void register_win95_wizard_pictures(SpriteBank& bank);               // J95printstck1, J95msn1, J95getconn1
void register_win95_disk_tool_sprites(SpriteBank& bank);             // J95defrag1, mebarani1, J95cluster1
void register_win95_hourglass_sprites(SpriteBank& bank);             // J95hourglass
void register_dialogs95_welcome_sprites(SpriteBank& bank);           // J95welcome1, J95didu1, mebuttons1, meline1, J95tskbaropen
void register_dialogs95_system_sprites(SpriteBank& bank);            // J95pcp, J95pcd1, J95pcf1, J95pcf2, J95tskprop1
void register_win95_start_banner_sprites(SpriteBank& bank);          // J95startbanner1
void register_setup95_backdrop_sprites(SpriteBank& bank);            // J95setupbg, J95clouds, J95worldmap1
void register_setup95_picture_sprites(SpriteBank& bank);             // J95setupside1, J95setupicon1
void register_win95_program_wizard_pictures(SpriteBank& bank);       // J95imail1, J95inews1, J95nmeet1, J95mdmd1
void register_win95_accessory_pictures(SpriteBank& bank);            // J95imsplash1, J95hypsplash1, J95wsplash1, J95imgtool1, J95hyptool1, J95wtool1, J95dial1, J95mp1, J95cp1
void register_win95_internet_pictures(SpriteBank& bank);             // J95ieb1, J95ieg1, J95ieg2, J95ielog1, J95imailread1, J95newstab1, J95nplash1, J95netmbar1, J95netmicon1
void register_win95_display_pictures(SpriteBank& bank);              // J95disprop1, J95disprop2, J95scrstk1, J95app1, J95appcol1, J95appbold1, J95palette1, J95res1

// The 3.1 edition (win31/).
void register_win31_frame_sprites(SpriteBank& bank);                  // J31bar1, J31button1, J31chkm1
void register_win31_program_icon_sprites(SpriteBank& bank);           // J31icon1
void register_win31_calculator_sprites(SpriteBank& bank);             // J31calc
void register_win31_scroll_bar_sprites(SpriteBank& bank);             // J31scroll2, J31scrollb1, J31scrollb2
void register_win31_terminal_cursor_sprites(SpriteBank& bank);        // J31TerminalInput
void register_win31_logo_sprites(SpriteBank& bank);                   // J31logo
void register_win31_anti_virus_sprites(SpriteBank& bank);             // J31MSAVD1, J31MSAVR1, mebutton1
void register_win31_form_mark_sprites(SpriteBank& bank);              // J31RC1
void register_win31_undelete_sprites(SpriteBank& bank);               // J31Undel, J31buttonb1, J31MUF1, J31MUS1, J31MSAVmsg1
void register_win31_multimedia_sprites(SpriteBank& bank);             // J31MP, J31SR
void register_win31_character_map_sprites(SpriteBank& bank);          // J31charm

// The NT 4.0 edition (nt4/).
void register_nt4_small_icon_sprites(SpriteBank& bank);              // JNT4minicon1
void register_nt4_caret_sprites(SpriteBank& bank);                   // xpcursortext
void register_nt4_desktop_sprites(SpriteBank& bank);                 // JNT4desktopicon1, JNT4startbanner1
void register_nt4_text_setup_sprites(SpriteBank& bank);              // xpselpart1
void register_nt4_progress_fill_sprites(SpriteBank& bank);           // JNT4barani1
void register_nt4_spin_button_sprites(SpriteBank& bank);             // JNT4ddbutton0
void register_nt4_setup_side_sprites(SpriteBank& bank);              // JNT4stickers1
void register_nt4_setup_icon_sprites(SpriteBank& bank);              // JNT4newicon1, JNT4restartb1
void register_nt4_scroll_sprites(SpriteBank& bank);                  // JNT4ddbutton1, JNT4ddbck1
void register_nt4_check_box_sprites(SpriteBank& bank);               // JNT4chkbox1
void register_nt4_accessory_sprites(SpriteBank& bank);               // JNT4chat1, JNT4clipboard1, JNT4clipboardw1, JNT4clipboardw2, JNT4clipboardbar1, JNT4imagingbar1, JNT4wordpadt1, JNT4wordpadr1, JNT4charmap1, JNT4paint1
void register_nt4_program_sprites(SpriteBank& bank);                 // JNT4pinballsplash1, JNT4imagingsplash1, JNT4wordpadsplash1, JNT4pinballbck1, JNT4cdplayer1, JNT4mediaplayer1, JNT4soundrec1
void register_nt4_freecell_sprites(SpriteBank& bank);                // JNT4freecell1, JNT4cardplace1
void register_nt4_clock_sprites(SpriteBank& bank);                   // JNT4clockbckgnd1, JNT4reloj
void register_nt4_setup_help_sprites(SpriteBank& bank);              // JNT4helpbutton1, JNT4helpcontent1, JNT4txthelp1, JNT4help1..5, JNT4help7, JNT4dot1
void register_nt4_setup_heading_sprites(SpriteBank& bank);           // JNT4setuptxt1-3, 5-10
void register_nt4_property_sheet_sprites(SpriteBank& bank);          // JNT4timezone1, JNT4display1, JNT4dispt1, JNT4dispm1
void register_nt4_test_screen_sprites(SpriteBank& bank);             // JNT4testscreen1
void register_nt4_web_server_sprites(SpriteBank& bank);              // JNT4miis1, JNT4miisd1-3, JNT4barnew0
void register_nt4_help_sprites(SpriteBank& bank);                    // JNT4wscr1, JNT4shutdownhelp1, JNT4shtdwnh1-3, JNT4dot1, JNT4helpt1, JNT4onlineb1
void register_nt4_logon_sprites(SpriteBank& bank);                   // JNT4log1, JNT4logon1, JNT4logicon1, JNT4loghelp1, JNT4shutdown1

// The Vista edition (vista/).
void register_vista_menu_band_sprites(SpriteBank& bank);             // JVIwindow_menubck1
void register_vista_command_bar_sprites(SpriteBank& bank);           // JVIwindow_tbaricon1, JVImoremenu1, JVIwindow_newmore1, JVInavi1
void register_vista_start_menu_sprites(SpriteBank& bank);            // JVIstartmenu1, JVIstart_icons1, JVIstart_userpic1, JVIstart_userframe1, JVIstart_power1, JVIstart_search1
void register_vista_taskbar_button_sprites(SpriteBank& bank);        // JVIstatusbarapp1
void register_vista_widget_sprites(SpriteBank& bank);                // JVIselbck1, JVIwelc_sel_white1, JVIscrollhormid1, JVIscrollvermid1
void register_vista_window_frame_sprites(SpriteBank& bank);          // JVIwindow_bar1, JVIwindow_bar2, JVIwindow_barbody1, JVIwindow_barbody2, JVIwindow_border1, JVIwindow_bottom1, JVIwindow_button1
void register_vista_explorer_header_sprites(SpriteBank& bank);       // JVIwindow_bckfwd1, JVIwindow_bckonly1, JVItoolbar_icon1, JVIwindow_expbarbody1, JVIexplorer_fdetail1, JVIorderby1
void register_vista_background_sprites(SpriteBank& bank);            // JVIdesktopbg1
void register_vista_desktop_sprites(SpriteBank& bank);               // JVItaskbar1, JVIstartorb1, JVIdesktopbin1
void register_vista_welcome_center_sprites(SpriteBank& bank);      // JVIwelcbck1, JVIwelc_*, vistaavatar1, JVIchkbox1, JVInewmore_sel1, JVIwindow_color1, JVIwindow_scroll1
void register_vista_control_panel_sprites(SpriteBank& bank);       // JVICP1, JVIUAC1, JVIUACopt1, JVImypcdetbck1, JVIuserph1, JVIavatarg1
void register_vista_games_sprites(SpriteBank& bank);               // JVIbigicon2, JVIgamei1, JVIgamerating1, JVIesrb1, JVIexplorer_bottom1, JVIpcspecs1
void register_vista_notice_sprites(SpriteBank& bank);              // JVInoticeicon1, JVIdifficulty1
void register_vista_user_folder_sprites(SpriteBank& bank);         // JVImedicon1
void register_vista_media_sprites(SpriteBank& bank);               // JVIrecicon1, JVIrating1
void register_vista_browser_sprites(SpriteBank& bank);             // JVIietool1, JVIiepage1, JVIieonline1, JVIwindow_scrollend1
void register_vista_system_sprites(SpriteBank& bank);              // JVIgenuine1
void register_vista_dialog_sprites(SpriteBank& bank);              // JVIuacband1, JVIconnect1, JVIeasytransfer1
void register_vista_purble_place_sprites(SpriteBank& bank);        // JVIpurb_loading, JVIpurble_option1-4, JVIpurble_gexit1, JVIpurble_hint0, JVIpurble_hint1, JVIpurble_g0
void register_vista_inkball_sprites(SpriteBank& bank);             // JVIinkbck1, JVIinkbck0, JVIinkcuad0, JVIinkhole0
void register_vista_accessory_sprites(SpriteBank& bank);           // JVIwindow_scrollhor1, JVIwpt1, JVIpaintt1, JVIpaintt2, JVIpaintlienso1
void register_vista_help_viewer_sprites(SpriteBank& bank);         // JVIhelpbck1, JVIhelpbt1, JVIhelpmic1, JVIhelpicon1
void register_vista_media_center_sprites(SpriteBank& bank);        // JVIwmcwelc0, JVIwmcvideoerror1
void register_vista_windows_update_sprites(SpriteBank& bank);      // JVIupdbar1, JVIwupdi1, JVIwupdbom1
void register_vista_disk_properties_sprites(SpriteBank& bank);     // JVItab1, JVInewicon1, JXPhddclr1, JXPhddiagram1, JVIhddp1, JVIgroup1, JVIgroup2
void register_vista_folder_sprites(SpriteBank& bank);              // JVIfolderbig1, JVIfoldersmall1, JVIdrive1, JVIspacebar1, JVIsamplevid1
void register_vista_sample_photo_sprites(SpriteBank& bank);        // JVIsamplepic1
void register_vista_sidebar_sprites(SpriteBank& bank);               // JVIgadgetclock1, JVIclockhands1, JVIgadgetslides1, JVIgadgetfeed1
void register_vista_setup_sprites(SpriteBank& bank);                // JVIsetupbg1, JVIwelcomebg1, JVIlogo1, JVIbootbar1

// The server edition (server/).
void register_server_frame_sprites(SpriteBank& bank);                // J19button1, J19window_baricon1, J19sep1, J19mw1
void register_server_tool_face_sprites(SpriteBank& bank);            // J19we1, J19pw1, J19tsk1, J19ise1, J19ise2, J19adt1, J19cp1, J19rm1, J19multip1, J19multip2, J19ev1
void register_server_screen_sprites(SpriteBank& bank);               // J19setupbg1, J19logon1, J19beams1, J19usertile1, J19desktop1, J19logo1, J19taskicon1, J19tile1, J19dots1

// The 2000 edition (w2k/).
void register_w2k_title_bar_sprites(SpriteBank& bank);               // J2000ntwbar1
void register_w2k_wizard_sprites(SpriteBank& bank);                  // J2000stickers1, J2000logo1, J2000pleasew1, J2000installingicon1
void register_w2k_wait_box_sprites(SpriteBank& bank);                // J2000logon1, J2000lb1
void register_w2k_date_sprites(SpriteBank& bank);                    // J2000dyt1, J2000tz1
void register_w2k_desktop_sprites(SpriteBank& bank);                 // J2000desktopicon1, J2000startbutton1, J2000startbanner1

// The XP edition (xp/).
void register_xp_desktop_sprites(SpriteBank& bank);                  // JXPdesktop1, JXPrecycle1, JXPtaskbar1, JXPstart1
void register_xp_window_frame_sprites(SpriteBank& bank);             // JXPwindow_bar1, JXPwindow_barbody1, JXPwindow_border1, JXPwindow_bottom1, JXPwindow_button1, JXPwindow_body1
void register_xp_small_icon_sprites(SpriteBank& bank);               // JXPwindow_baricon1
void register_xp_taskbar_button_sprites(SpriteBank& bank);           // JXPstatusbarapp1
void register_xp_push_button_sprites(SpriteBank& bank);              // JXPbutton1, JXPbutton2
void register_xp_paint_tool_sprites(SpriteBank& bank);               // JXPpainttool1, JXPpaintopt1
void register_xp_program_sprites(SpriteBank& bank);                  // JXPmsnbuddy1, JXPwmplogo1, JXPwmpbutton1
void register_xp_wordpad_sprites(SpriteBank& bank);                  // JXPwordpadbar1
void register_xp_toolbar_sprites(SpriteBank& bank);                  // JXPwindow_toolsel1, JXPwindow_buttontool1, JXPwindow_dropdown1, JXPwindow_buttongo1, JXPwindow_barbutton1, JXPwindow_logo
void register_xp_task_pane_sprites(SpriteBank& bank);                // JXPwindow_navy1, JXPwindow_navybutton1, JXPwindow_navicon1, JXPwindow_plusicon1
void register_xp_search_companion_sprites(SpriteBank& bank);         // JXPsearchb1, JXPsearchb2, JXPsearchbt1, JXPsearchbth1, JXPsearchdog1
void register_xp_large_icon_sprites(SpriteBank& bank);               // JXPfoldericon1
void register_xp_start_menu_sprites(SpriteBank& bank);               // JXPstarticon1
void register_xp_setup_sprites(SpriteBank& bank);                    // JXPlogo1, JXPsetupbg1, JXPstagemark1, JXPwizicon1, JXPwarning1, JXPoption1
void register_xp_welcome_sprites(SpriteBank& bank);                  // JXPoobebg1, JXPlogonbg1, JXParrows1, JXPpowerbtn1, JXPoobeart1, JXPuserpic1

// What the classic editions (95, NT 4.0, 2000) share (classic/): the small,
// large and desktop icons, the caption buttons, small controls, Start flag,
// Start-menu icons and message-box icons, the 2000-style title bar, progress
// track, drop-down button and stop sign.
void register_classic_small_icon_sprites(SpriteBank& bank);          // J95window_baricon1
void register_classic_large_icon_sprites(SpriteBank& bank);          // J95newicon1
void register_classic_desktop_icon_sprites(SpriteBank& bank);        // J95desktopicon1
void register_classic_caption_button_sprites(SpriteBank& bank);      // J95bbar1
void register_classic_control_sprites(SpriteBank& bank);             // J95chkbox*, J95ddbutton*, J95statusend1
void register_classic_start_flag_sprites(SpriteBank& bank);          // J95startflag1
void register_classic_start_menu_icon_sprites(SpriteBank& bank);     // J95startmenuicons1
void register_classic_notice_sprites(SpriteBank& bank);              // J95notice
void register_classic_gradient_title_bar_sprites(SpriteBank& bank);  // J2000titlebar1
void register_classic_progress_track_sprites(SpriteBank& bank);      // J2000bar1
void register_classic_drop_button_sprites(SpriteBank& bank);         // J2000ddbutton1
void register_classic_stop_sign_sprites(SpriteBank& bank);           // J2000devices1 (2000's page pictures and the stop sign)

// Pictures editions of several looks draw: the window swatches (swatches/),
// the maximised clock (clock/), menu marks (menus/), cards (cards/), mines
// (mines/).
void register_window_swatch_sprites(SpriteBank& bank);               // J31windows_1, J95dialogtitle1
void register_maximised_clock_sprites(SpriteBank& bank);             // J31reloj
void register_menu_glyph_sprites(SpriteBank& bank);                  // JXPMMI1, J95moremenu1
void register_card_face_sprites(SpriteBank& bank);                   // JXPsolcardb1, JXPsolcardb2, JXPsolcardr1, JXPsolcardr2
void register_card_back_sprites(SpriteBank& bank);                   // J95solcardset1, JXPsolbck1
void register_mine_cell_sprites(SpriteBank& bank);                   // J31minet
void register_mine_face_sprites(SpriteBank& bank);                   // J31minec, J31minec2
void register_mine_counter_sprites(SpriteBank& bank);                // J31mined, J31minedm, JXPmine_num
void register_mine_frame_sprites(SpriteBank& bank);                  // JXPmine0, JXPmine1, JXPmine2, J31mine1
// The glass editions' small window icons (baricons/), the shield among them:
// Vista and the server edition draw them.
void register_glass_icon_sprites(SpriteBank& bank);                  // JVIwindow_baricon1

// The controller's own (controller/): pointer, firmware, setup media, overlay, fades, debug menu.
void register_pointer_sprites(SpriteBank& bank);                     // cursor_pointer
void register_firmware_sprites(SpriteBank& bank);                    // firmware_logo
void register_setup_media_sprites(SpriteBank& bank);                 // setup_media
void register_overlay_sprites(SpriteBank& bank);                     // mousepanel, kpanelj, newkb1, kbf1, NTconfig1, mouseicon, touchicon, kbicon
void register_fade_sprites(SpriteBank& bank);                        // fadeeffect, bckgndjc, J10misctext, newm1, newm2
void register_debug_sprites(SpriteBank& bank);                       // debugbuttons

// Sounds.
void register_edition_sounds(Audio& audio);                          // start, shut-down, click, critical stop, error

}  // namespace rd
