// The engines shared by every edition's card game, mine game and calculator.
// Windows find what lies under the pointer (cards), pass their window number
// (mines) or a key text (calculator); the engines change the shared state that
// every edition's painter shows.
#pragma once
#include <array>
#include <string>
#include <string_view>

namespace rd {

struct Game;

// Card game (Klondike). Piles 1-7 tableau, 8-13 face-down cards of columns 2-7,
// 14-17 foundations, 18 stock and waste, 19 the held cards.
void JXPNGSOL(Game& g);                              // a new deal under the current options
void JXPSOLADD(Game& g, int pile, int row, int code);  // card of code 1..52 at (pile, row)
void JXPSOLCHECK(Game& g, int code);                 // shuffle step
void JXPSOLMOV(Game& g, int a, int b, int c, int d); // move (a, b) onto (c, d), or refuse
void JXPSOLCLR(Game& g, int column);                 // turn up the column's next face-down card
void JXPSOLDCK(Game& g);                             // a press on the stock
void JXPSOLVR(Game& g);                              // recycle an exhausted stock, if allowed
void JXPFWDCK(Game& g);                              // draw-one step of the stock
void JXPRESETDCK(Game& g);                           // re-point the waste after a card left it
void JXPSOLAUT(Game& g);                             // auto-play to the foundations
int JXPSOLAUTO2(Game& g, int foundation);            // top row of foundation 14..17, 0 empty
void JXPSOLBGN(Game& g);                             // mark the game begun
void JXPDSOL(Game& g, int rank, int suit, int x, int y);  // draw one card face
// The card of (pile, row) goes to the hand (pile 19) and, from a column, every
// card lying on it follows in its order; JXPSOLT, JXPSOLT2 keep where from.
void pick_up_cards(Game& g, int pile, int row);

// The pictures an edition's card faces are drawn with, by suit (clubs,
// spades, hearts, diamonds; frame rank - 1).
struct CardPictures {
    std::array<std::string_view, 4> faces = {"JXPsolcardb1", "JXPsolcardb2", "JXPsolcardr1", "JXPsolcardr2"};
};

// The status bar of card window w: its text (the score as the scoring shows
// it, then the time when timed); the win, noted (MULTIP[w] 1) once all four
// foundations reach their King; and the win run, run each frame the bar
// shows: true in the frame that announces the win (its bonus paid then),
// with a new deal in the 50th frame counting that one.
std::string card_status_text(const Game& g);
void note_card_win(Game& g, int w);
bool card_win_run(Game& g, int w);

// The options dialog: what a control shows checked (the pending value where
// one waits), a press on it (it only changes pending values), whether "Keep
// score" is greyed, and OK applying the pending values in their order, each
// option that changes the game dealing anew under the options stored so far.
enum class CardOption { DrawOne, DrawThree, Standard, Vegas, NoScore, Timed, StatusBar, Outline, KeepScore };
bool card_option_shown(const Game& g, CardOption c);
void choose_card_option(Game& g, CardOption c);
bool keep_score_greyed(const Game& g);
void apply_card_options(Game& g);
int shown_option(int pending, int option);           // the pending value, else the option (-1 none pending)
void apply_card_back(Game& g);                       // OK on the card backs: a pending back takes effect

// Mine game. How the field sits in the running edition's window: the
// presses' and the painter's vertical shifts (the client areas of the
// editions' windows start at different heights) and the field bound L.
struct MineFieldLayout {
    int press_dy = 0;
    int paint_dy = 0;
    int bound = 10;   // cells 1..L-1 each way
};
void JMINENG(Game& g, int mode);   // 0 new game for the running edition, 1 lay the mines again
void chkmine(Game& g);             // number the cells, count the mines into global.globalb
void JCLKMINE9X(Game& g, int w);   // left press at the pointer in mine window w
void JRCLKMINE9X(Game& g, int w);  // right press at the pointer in mine window w
void free(Game& g, int x, int y);  // open a cell and flood from it
void JWINMINE9X(Game& g);          // win test
void JDRWMINE9X(Game& g);          // draw the cells of the window in `window`

// The counters above the field: three places 13 px apart, digits of J31mined
// and the minus sign J31minedm. Values below -99 or above 999 stay at the
// nearest end (mines left may go negative, the time runs on past 999).
constexpr int kCounterMinus = -1;
std::array<int, 3> mine_counter_frames(double value);  // digit frames, kCounterMinus for "-"
void draw_mine_counter(Game& g, double value, int x, int y);

// The window in `window` as every edition draws it: its body, the mines-left
// counter, the time counter showing `time_shown`, the face button (frame of
// J31minec2) with the face (frame of J31minec), and the cells. The face
// stands at the window's middle, mine_face_centre.
void paint_mine_window(Game& g, double time_shown, int button_frame, int face_frame);
int mine_face_centre(const Game& g, int w);

// Calculator: one key ("0".."9", ".", "+", "-", "*", "/", "=", "C", "CE",
// "BACK", "MC", "MR", "MS", "M+", "SQRT", "1/x", "+/-").
void J31calculator(Game& g, const std::string& key);

}  // namespace rd
