#include "ed95/look/widgets.h"

#include "core/game.h"
#include "ed95/look/look95.h"

namespace rd {

namespace {

using namespace look95;

constexpr const char* kSizeGrip = "J95statusend1";
constexpr const char* kCaptionFont = "sans7";

void raised_box(Game& g, int x, int y, int w, int h) {
    swatch(g, kLightEdge, x, y, w, h);            // outer light, showing at the top and left
    swatch(g, kFace, x + 1, y + 1, w - 1, h - 1); // face
    swatch(g, kInnerLight, x + 1, y + 1, w - 2, 1);  // inner light, top
    swatch(g, kInnerLight, x + 1, y + 1, 1, h - 1);  // inner light, left
    swatch(g, kShadow, x + 1, y + h - 2, w - 2, 1);  // shadow, bottom
    swatch(g, kShadow, x + w - 2, y + 1, 1, h - 2);  // shadow, right
    swatch(g, kDarkEdge, x, y + h - 1, w, 1);        // dark shadow, bottom
    swatch(g, kDarkEdge, x + w - 1, y, 1, h);        // dark shadow, right
}

// The raised box with its edges swapped: dark outside at the top and left.
void pressed_box(Game& g, int x, int y, int w, int h) {
    swatch(g, kDarkEdge, x, y, w, h);              // dark shadow, showing at the top and left
    swatch(g, kInnerLight, x + 1, y + 1, w - 1, h - 1);  // body
    swatch(g, kShadow, x + 1, y + 1, w - 2, 1);    // shadow, top
    swatch(g, kShadow, x + 1, y + 1, 1, h - 1);    // shadow, left
    swatch(g, kInnerLight, x + 1, y + h - 2, w - 2, 1);  // inner light, bottom
    swatch(g, kInnerLight, x + w - 2, y + 1, 1, h - 2);  // inner light, right
    swatch(g, kLightEdge, x, y + h - 1, w, 1);     // outer light, bottom
    swatch(g, kLightEdge, x + w - 1, y, 1, h);     // outer light, right
}

void caption(Game& g, int x, int y, int enabled, std::string_view text, int dx, int dy, int colour) {
    g.cv.set_font(kCaptionFont);
    if (enabled == 1) {
        g.cv.set_colour(colour);
        if (!text.empty()) g.cv.text(x + dx, y + dy, text);
        return;
    }
    embossed_text(g, x + dx, y + dy, text);
}

// One-pixel outline of x..x+w-1, y..y+h-1.
void outline(Game& g, int x, int y, int w, int h, int colour) {
    g.cv.set_colour(colour);
    g.cv.rect(x, y, x + w - 1, y + h - 1, true);
}

}  // namespace

void J95BT(Game& g, int x, int y, int enabled, int w, int h, std::string_view text, int dx, int dy, int colour) {
    raised_box(g, x, y, w, h);
    caption(g, x, y, enabled, text, dx, dy, colour);
}

void J95BT2(Game& g, int x, int y, int enabled, int w, int h, std::string_view text, int dx, int dy, int colour) {
    pressed_box(g, x, y, w, h);
    caption(g, x, y, enabled, text, dx, dy, colour);
}

void embossed_text(Game& g, int x, int y, std::string_view text) {
    g.cv.set_colour(kWhite);
    g.cv.text(x + 1, y + 1, text);
    g.cv.set_colour(kGrey);
    g.cv.text(x, y, text);
}

void frame_bevel(Game& g, int x, int y, int w, int h) {
    swatch(g, kFace, x, y, w, h);                    // face
    swatch(g, kLightEdge, x + 1, y + 1, w - 2, 1);   // light, top
    swatch(g, kLightEdge, x + 1, y + 1, 1, h - 2);   // light, left
    swatch(g, kShadow, x + 1, y + h - 2, w - 2, 1);  // shadow, bottom
    swatch(g, kShadow, x + w - 2, y + 1, 1, h - 2);  // shadow, right
    swatch(g, kDarkEdge, x, y + h - 1, w, 1);        // dark shadow, bottom
    swatch(g, kDarkEdge, x + w - 1, y, 1, h);        // dark shadow, right
}

void J95CUAD(Game& g, int x, int y, int w, int h) { raised_box(g, x, y, w, h); }

void J95TAB(Game& g, int x, int y, int w, int h) {
    swatch(g, kLightEdge, x, y, w, h);               // outer light, top and left
    swatch(g, kFace, x + 1, y + 1, w - 1, h - 1);    // face, open at the bottom
    swatch(g, kInnerLight, x + 1, y + 1, w - 2, 1);  // inner light, top
    swatch(g, kInnerLight, x + 1, y + 1, 1, h - 1);  // inner light, left
    swatch(g, kShadow, x + w - 2, y + 1, 1, h - 2);  // shadow, right
    swatch(g, kDarkEdge, x + w - 1, y, 1, h);        // dark shadow, right
}

void J95TXTAREA(Game& g, int x, int y, int w, int h, int fill) {
    switch (fill) {
        case 0: g.cv.set_colour(kLightGrey); break;
        case 1: g.cv.set_colour(kWhite); break;
        case 2: g.cv.set_colour(kBlack); break;
        case 3: g.cv.set_colour(kGrey); break;
        case 4: g.cv.set_colour(g.JXPColoricon); break;
        default: break;  // whatever colour is in force
    }
    g.cv.fill_box(x, y, w, h);
    outline(g, x, y, w, h, kGrey);                  // shadow, outer top and left
    outline(g, x + 1, y + 1, w - 2, h - 2, kBlack); // dark shadow, inner top and left
    swatch(g, kFace, x + w - 2, y + 1, 1, h - 2);   // face, inner right
    swatch(g, kFace, x + 1, y + h - 2, w - 2, 1);   // face, inner bottom
    swatch(g, kLightEdge, x + w - 1, y, 1, h - 1);  // outer light, right
    swatch(g, kLightEdge, x, y + h - 1, w, 1);      // outer light, bottom
    g.cv.set_colour(kBlack);
}

void J2KTXTAREA(Game& g, int x, int y, int w, int h, int fill) { J95TXTAREA(g, x, y, w, h, fill); }

void J95TBAR(Game& g, int x, int y, int w, int h, int grip) {
    outline(g, x, y, w, h, kGrey);                  // shadow, all round
    swatch(g, kLightEdge, x + w - 1, y, 1, h - 1);  // outer light, right
    swatch(g, kLightEdge, x, y + h - 1, w, 1);      // outer light, bottom
    if (grip == 1) g.cv.sprite(kSizeGrip, 0, x + w - 13, y + h - 13);
    g.cv.set_colour(kGrey);
}

void J95BTSEL(Game& g, int x, int y, int w, int h) {
    g.cv.set_colour(kGrey);   // shadow, right and bottom
    g.cv.line(x + w - 1, y, x + w - 1, y + h - 1);
    g.cv.line(x, y + h - 1, x + w - 1, y + h - 1);
    g.cv.set_colour(kWhite);  // light, top and left, over the shadow's corners
    g.cv.line(x, y, x + w - 1, y);
    g.cv.line(x, y, x, y + h - 1);
}

void J95WICONSEL(Game& g, int i) { g.cv.set_colour(g.MULTIP[g.window].equals(i) ? kWhite : kBlack); }

}  // namespace rd
