/*
 * Paints the games list and the pane beside it. MULTIP holds the selected item number, which picks
 * both the lit tile and the contents of the right pane; a value matching no game leaves every tile
 * unselected and brings up the performance note. Press boxes come from the shared item table,
 * while names, captions and picture frames come from the local one, and the item number ties the
 * two together.
 */
#include "vista/windows/games.h"

#include <string>
#include <string_view>

#include "core/game.h"
#include "core/hit_test.h"
#include "vista/look/widgets.h"
#include "vista/shell/folder_clicks.h"
#include "vista/windows/explorer_layout.h"

namespace rd {

namespace {

constexpr int kBlack = 0, kNavy = 8388608, kRule = 14802910;
constexpr int kItemSize = 80, kPictureSize = 56, kThumbnail = 11;

// The games as drawn, by item (MULTIP[55]).
struct GameFace {
    int item;
    std::string_view name;
    int caption_x;
};
// Item numbers double as picture indexes, one lower: item 3 uses frame 2. The captions have their
// own x positions, so moving a press box does not move its name.
constexpr GameFace kGames[] = {
    {1, "Chess Titans", 18},
    {2, "InkBall", 112},
    {3, "Purble Place", 185},
};
constexpr int kCaptionY = 155, kPictureDx = 11, kPictureY = 99;

constexpr ColumnHeader kHeaders[] = {
    {"Name", 12}, {"Last Played", 53}, {"Product Version", 116}, {"Publisher", 195}, {"Developer", 249}, {"Rating", 308},
};
constexpr int kRules[] = {43, 106, 185, 239, 298, 341};

constexpr std::string_view kPerformance = "View this computer's#performance information.";
// The leading "#" starts a new line, because this text is appended to another one in both of its
// uses.
constexpr std::string_view kNotRated =
    "#Its performance#information has not#been created yet. It is#made with Performance#Information and Tools#in Control Panel.";

const FolderItem* item_of(int item) {
    for (const FolderItem& i : kFolderItems)
        if (i.w == kGamesVista && i.item == item) return &i;
    return nullptr;
}

void items(Game& g, int px, int py, int selected) {
    Canvas& c = g.cv;
    for (const GameFace& face : kGames) {
        const FolderItem* it = item_of(face.item);
        // A game without a press box gets no highlight or picture, though its caption is still
        // drawn.
        if (!it) continue;
        // The highlight starts one pixel up and left of the press box. The picture adds that pixel
        // back in x, but its y is fixed from the window's top.
        const int x = it->box.x1 - 1, y = it->box.y1 - 1;
        if (face.item == selected) JVISEL1(g, px + x, py + y, kHighlightSelected, kItemSize, kItemSize);
        else if (hit_drawn(g, it->box.moved(px, py))) JVISEL1(g, px + x, py + y, kHighlightHover, kItemSize, kItemSize);
        c.sprite_stretched("JVIbigicon2", face.item - 1, px + x + 1 + kPictureDx, py + kPictureY, kPictureSize, kPictureSize);
    }
}

void right_pane(Game& g, int px, int py, int sx, int selected) {
    Canvas& c = g.cv;
    const int x = px + sx - 123;
    const GameFace* chosen = nullptr;
    for (const GameFace& face : kGames)
        if (face.item == selected) chosen = &face;
    c.set_halign(HAlign::Left);
    if (!chosen) {
        c.sprite("JVIgamei1", 0, x, py + 97);
        c.set_font("sans7");
        c.text_colour(px + sx - 121, py + 215, std::string(kPerformance) + std::string(kNotRated), kNavy);
        return;
    }
    c.sprite_stretched("JVIbigicon2", chosen->item - 1, x, py + 73, 64, 64);
    c.sprite_stretched("JVIgamerating1", 1, px + sx - 118, py + 185, 16, 12);
    c.sprite_stretched("JVIgamerating1", 0, px + sx - 118, py + 205, 16, 12);
    c.sprite_stretched("JVIesrb1", 0, px + sx - 118, py + 275, 14, 20);
    c.set_font("sans7b");
    c.text_colour(px + sx - 100, py + 136, chosen->name, kNavy);
    c.text_colour(px + sx - 103, py + 274, "EVERYONE", kNavy);
    c.set_font("sans7");
    // The doubled "#" and the "#" that opens kNotRated leave blank lines under the two rating
    // labels. At 10 px a line they fall at 145 + 40 = 185 and 145 + 60 = 205, where the two rating
    // pictures stand.
    c.text_colour(px + sx - 121, py + 145,
                  "How well a game runs#depends on this#computer's rating.#"
                  "Game recommended rating:##Game required rating:#" + std::string(kNotRated),
                  kNavy);
}

}  // namespace

void draw_games_vista(Game& g) {
    Canvas& c = g.cv;
    const int w = g.window;
    const int px = g.W31PX[w], py = g.W31PY[w], sx = g.W31SX[w], sy = g.W31SY[w];
    const int selected = g.MULTIP[w].inum();
    draw_details_pane(g, kThumbnail, "3 items");
    items(g, px, py, selected);
    // A named array, because the strip only holds a view of it and it must outlive the call below.
    const int edged[] = {sx - 125};
    draw_column_headers(g, {.headers = kHeaders, .rules = kRules, .edged = edged});  // listed as installed: no sort column
    // Carries the divider at sx - 125 down from the headers to the details pane's rule.
    c.rect_colour(px + sx - 125, py + 93, px + sx - 125, py + sy - 45, kRule);
    c.sprite("JVIwindow_newmore1", 0, px + 346, py + 80);
    right_pane(g, px, py, sx, selected);
    c.set_font("sans7");
    // Captions come last so that no highlight or picture covers them.
    for (const GameFace& face : kGames) c.text_colour(px + face.caption_x, py + kCaptionY, face.name, kBlack);
}

}  // namespace rd
