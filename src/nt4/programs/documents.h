// The NT 4.0 programs shown as an empty document: Chat, the ClipBook Viewer,
// Imaging, Notepad, the Object Packager, Telnet and WordPad. Each is a still
// scene of its program, toolbars, panes and scroll bars drawn, nothing to
// scroll; their buttons show only the pressed look, and what is typed at
// them is kept nowhere (Chat's field shows its caret and no text).
#pragma once

namespace rd {

struct Game;

// Contents of windows 15, 18, 19, 20, 21, 24 and 25, from their corners.
void paint_chat_nt4(Game& g);
void paint_clipbook_nt4(Game& g);
void paint_imaging_nt4(Game& g);
void paint_notepad_nt4(Game& g);
void paint_packager_nt4(Game& g);
void paint_telnet_nt4(Game& g);
void paint_wordpad_nt4(Game& g);

}  // namespace rd
