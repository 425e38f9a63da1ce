/*
 * Draws the help window with one fixed article. The window's position and size are read once into
 * a Frame that every step uses. The bands, buttons and white text area go down first, the scroll
 * bar over the area's right edge next, and the texts last, since each step paints over the one
 * before. Line breaks and positions are set by hand, so the article does not wrap or scroll.
 */
#include "vista/windows/help_viewer.h"

#include <iterator>
#include <string_view>

#include "core/game.h"
#include "vista/look/widgets.h"
#include "vista/shell/window_boxes.h"

namespace rd {

namespace {

// clang-format off
constexpr int kWhite = 16777215, kBlack = 0, kLinkBlue = 13985280, kHintGrey = 8421504, kTitleColour = 8553241;
constexpr int kButtonSize = 22, kButtonY = 25;
// The index of a position is also the frame of its picture, so changing the order here changes
// which picture stands where.
constexpr int kButtonX[] = {8, 37, 180, 209, 238, 267};  // back, forward, home, print, browse, ask
// Must equal the number of lines in the topic list of the article, and the pitch must equal that
// font's line height, or the bullets drift from their topics.
constexpr int kTopics = 13, kTopicPitch = 10;
constexpr int kBulletFrame = 2;  // the black bullet of the menu glyphs

// The article's texts, each where the viewer lays it out in its pane.
struct ArticleText {
    const char* font;
    int colour;
    int x, y;
    std::string_view text;
};
// Entries depend on each other's line counts at 10 px a line. The three indented lines from 165
// end at 195, where the next paragraph begins. That paragraph's seventh line is left empty by "##"
// and falls at 195 + 60 = 255, the row of the bold "Search folders" heading. Adding or removing a
// line means moving what follows.
constexpr ArticleText kArticle[] = {
    {"sans8b", kTitleColour, 14, 84, "What's new in Windows Vista Home Premium"},
    {"sans7",  kBlack, 14, 104,
     "Find what you need with new search,#get online and share on a network,#keep your devices in sync, and keep#your files in order with less effort."},
    {"sans7b", kBlack, 203, 104, "In this article"},
    {"sans7",  kLinkBlue, 222, 116,
     "Searching and organizing#Internet Explorer#Networking#Sync Center#Windows Mail#Windows Calendar#"
     "Photo Gallery#Media Player#Media Center#Games#Security#Backup and Restore#Ease of Access"},
    {"sans7b", kBlack, 14, 152, "Searching and organizing"},
    {"sans7",  kBlack, 40, 165,
     "Every folder has a Search box in#its top right corner. Type a word#there to look inside that folder."},
    {"sans7",  kBlack, 14, 195,
     "As you type, the folder shows only#the files whose names, tags or text#hold what you typed, so the list gets#"
     "shorter with every letter. To search#everywhere at once, use the Search#box on the Start menu.##"
     "A search you run often can be kept as a search folder. Open it#"
     "again later and it shows the files that match at that moment."},
    {"sans7b", kBlack, 14, 255, "Search folders"},
};
// clang-format on

struct Frame {
    int px, py, sx, sy;
};

void bands_and_buttons(Game& g, const Frame& f) {
    Canvas& c = g.cv;
    c.sprite_stretched("JVIhelpbck1", 0, f.px + 4, f.py + 22, f.sx - 8, 54);
    c.sprite_stretched("JVIhelpbck1", 0, f.px + 4, f.py + f.sy - 30, f.sx - 8, 26);
    for (int k = 0; k < static_cast<int>(std::size(kButtonX)); ++k)
        c.sprite_stretched("JVIhelpbt1", k, f.px + kButtonX[k], f.py + kButtonY, kButtonSize, kButtonSize);
    c.sprite("JVImoremenu1", 1, f.px + 340, f.py + 35);
    c.sprite("JVImoremenu1", 1, f.px + f.sx - 13, f.py + f.sy - 13);
    c.sprite("JVIhelpmic1", 0, f.px + 8, f.py + f.sy - 27);
    c.sprite("JVIwindow_baricon1", 0, f.px + f.sx - 82, f.py + f.sy - 19);
    JVITXTAREA(g, f.px + 63, f.py + 53, 233, 18, kTextBoxGreyGreen);
    c.sprite("JVItoolbar_icon1", 1, f.px + 280, f.py + 55);
    // The area starts at 76 and is sy - 106 high, so it ends at sy - 30, exactly where the lower
    // band begins. The bullets below have to follow it, or the white would cover them.
    JVITXTAREA(g, f.px + 4, f.py + 76, f.sx - 9, f.sy - 106, kTextBoxWhite);
    for (int k = 0; k < kTopics; ++k) c.sprite("JXPMMI1", kBulletFrame, f.px + 213, f.py + 117 + kTopicPitch * k);
}

// The arrow buttons show their faces while the pointer is on the bar's strip.
void scroll_bar(Game& g, const Frame& f) {
    Canvas& c = g.cv;
    c.sprite_stretched("JVIwindow_color1", 0, f.px + f.sx - 15, f.py + 77, 11, f.sy - 107);
    // kSX and kSY take the place in this box that f.sx and f.sy have in the drawing.
    if (on_window_box(g, g.window, {kSX - 16, 74, kSX - 4, kSY - 33})) {
        JVISCRL(g, f.px + f.sx - 16, f.py + 76, kScrollArrowFace, 11, 10);
        JVISCRL(g, f.px + f.sx - 16, f.py + f.sy - 41, kScrollArrowFace, 11, 10);
    }
    // The arrows are drawn with or without the pointer, and after the faces so that these do not
    // hide them.
    c.sprite("JVIwindow_scroll1", 1, f.px + f.sx - 13, f.py + 78);
    c.sprite("JVIwindow_scroll1", 0, f.px + f.sx - 13, f.py + f.sy - 37);
    // The thumb has a fixed place and length, starting where the upper button ends: 76 + 10 = 86.
    JVISCRL(g, f.px + f.sx - 16, f.py + 86, kScrollVerticalThumb, 11, 50);
}

void texts(Game& g, const Frame& f) {
    Canvas& c = g.cv;
    c.set_halign(HAlign::Left);
    c.set_font("sans7");
    c.text_colour(f.px + 291, f.py + 33, "Ask", kWhite);
    // Placed by the measured width of "Ask", so the font must already be set. A width of 15 would
    // put it at 291 + 15 + 3 = 309.
    c.text_colour(f.px + 291 + c.text_width("Ask") + 3, f.py + 33, "Options", kWhite);
    c.text_colour(f.px + 28, f.py + f.sy - 22, "Ask someone or expand your search", kWhite);
    c.text_colour(f.px + f.sx - 63, f.py + f.sy - 15, "Offline Help", kWhite);
    c.text_colour(f.px + 67, f.py + 58, "Search Help", kHintGrey);
    // The picture ends at x 39, and the article lines beside it start at 40.
    c.sprite_stretched("JVIhelpicon1", 0, f.px + 14, f.py + 165, 25, 25);
    for (const ArticleText& t : kArticle) {
        c.set_font(t.font);
        c.text_colour(f.px + t.x, f.py + t.y, t.text, t.colour);
    }
}

}  // namespace

void draw_help_viewer_vista(Game& g) {
    const int w = g.window;
    const Frame f = {g.W31PX[w], g.W31PY[w], g.W31SX[w], g.W31SY[w]};
    bands_and_buttons(g, f);
    scroll_bar(g, f);
    texts(g, f);
}

}  // namespace rd
