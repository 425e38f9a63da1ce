// The NT 4.0 windows of pictures along the logon and shut-down road:
// "Welcome" (window 5), "Windows NT Help" (6) with one of its three pop-up
// explanations over it (MULTIP[6] 1 to 3), "Help Topics: Windows NT Help"
// (8), showing the page MULTIP[8], and "Books Online" (9).
#pragma once

namespace rd {

struct Game;

void paint_welcome_nt4(Game& g);
void paint_nt_help_nt4(Game& g);
void paint_help_topics_nt4(Game& g);
void paint_books_online_nt4(Game& g);

}  // namespace rd
