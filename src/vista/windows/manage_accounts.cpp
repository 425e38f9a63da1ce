/*
 * Draws a static page of accounts and links from two constant tables. Tile parts are placed by one
 * left edge per account plus shared offsets, so another tile needs only a new row and room inside
 * the outline. Within a tile the order matters: highlight, frame, picture, then texts, each lying
 * over the one before.
 */
#include "vista/windows/manage_accounts.h"

#include <string_view>

#include "core/game.h"
#include "vista/look/widgets.h"

namespace rd {

namespace {

constexpr int kBlack = 0, kNavy = 8388608, kLinkBlue = 13985280, kOutline = 13421772;
// With a width of 171 the first tile covers x 72 to 242, and the second starts at 245, 2 px
// further on.
constexpr int kTileW = 171, kTileH = 58, kPicture = 36;

struct AccountTile {
    int x;  // the tile's left edge; its picture, frame and texts follow
    std::string_view picture;
    std::string_view name, detail;
};
// The first account is the machine's own, whatever name the first start chose.
// clang-format off
constexpr AccountTile kTiles[] = {
    {72,  "vistaavatar1", "Android", "Administrator"},
    {245, "JVIavatarg1",  "Guest",   "Guest account is off"},
};
// clang-format on
constexpr int kTileY = 86, kFrameDx = 8, kFrameY = 94, kPictureDx = 12, kPictureY = 98;
constexpr int kNameDx = 57, kNameY = 104, kDetailY = 116;

struct Line {
    int x, y;
    std::string_view text;
};
// clang-format off
constexpr Line kLinks[] = {
    {70, 230, "Create a new account"},
    {70, 242, "What is a user account?"},
    {86, 294, "Set up Parental Controls"},
    {70, 306, "Go to the main User Accounts page"},
};
// clang-format on

}  // namespace

void draw_manage_accounts_vista(Game& g) {
    Canvas& c = g.cv;
    const int px = g.W31PX[g.window], py = g.W31PY[g.window];
    c.set_halign(HAlign::Left);
    c.set_font("sans8");
    c.text_colour(px + 70, py + 64, "Choose the account you would like to change", kNavy);
    c.rect_colour(px + 70, py + 84, px + 419, py + 217, kOutline, true);
    for (const AccountTile& t : kTiles) {
        JVISEL1(g, px + t.x, py + kTileY, kHighlightHover, kTileW, kTileH);
        c.sprite("JVIuserph1", 0, px + t.x + kFrameDx, py + kFrameY);
        // The picture is scaled to 36 x 36 and starts 4 px in from the frame's corner both ways
        // (12 - 8 and 98 - 94).
        c.sprite_stretched(t.picture, 0, px + t.x + kPictureDx, py + kPictureY, kPicture, kPicture);
        // Set again for each tile, because the tile before it left the smaller detail font
        // selected.
        c.set_font("sans8");
        c.text_colour(px + t.x + kNameDx, py + kNameY, t.name, kBlack);
        c.set_font("sans7");
        c.text_colour(px + t.x + kNameDx, py + kDetailY, t.detail, kBlack);
    }
    c.set_font("sans7");
    for (const Line& l : kLinks) c.text_colour(px + l.x, py + l.y, l.text, kLinkBlue);
    c.set_font("sans7b");
    c.text_colour(px + 70, py + 278, "Additional things you can do", kBlack);
    // The icon stands at x 70, which is why the Parental Controls link beside it starts at 86
    // while the other links start at 70.
    c.sprite("JVIUACopt1", 0, px + 70, py + 292);
}

}  // namespace rd
