// Frames of the screen (begin_frame .. end_frame) are put on the screen only
// where their calls differ from the last frame's: whatever happens between and
// within them, the screen ends as the same calls drawn at once leave it.
#include <gtest/gtest.h>

#include <array>

#include "platform/canvas.h"
#include "support/pixels.h"

namespace rd {
namespace {

constexpr int kRed = make_colour(255, 0, 0);
constexpr int kBlue = make_colour(0, 0, 255);
constexpr int kWhite = 16777215;

// A frame's calls: a white screen, a red box, a translucent blue bar over it
// (shown darker if drawn twice), and a text whose place moves with `step`.
void draw_frame(Canvas& c, int step) {
    c.clear(kWhite);
    c.set_alpha(1);
    c.set_colour(kRed);
    c.fill_box(4, 4, 30, 20);
    c.set_alpha(0.5);
    c.set_colour(kBlue);
    c.fill_box(0, 10, 60, 6);
    c.set_alpha(1);
    c.set_colour(0);
    c.text(2 + step % 3, 26, "Hello");
}

struct FrameCase {
    const char* name;
    // Done on both canvases at the end of frame 2 (inside the frame on the kept one).
    void (*within)(Canvas& c);
    // Done on both canvases between frames 1 and 2.
    void (*between)(Canvas& c);
};

void nothing(Canvas&) {}

const FrameCase kFrameCases[] = {
    {"NothingElse", nothing, nothing},
    // A call outside a frame leaves pixels the last frame's calls do not know.
    {"DrawnOnBetweenFrames", nothing, [](Canvas& c) { c.rect_colour(0, 0, 63, 47, kBlue); }},
    // The screen changes size within the frame (as a text screen begins).
    {"ResizedWithinTheFrame", [](Canvas& c) { c.resize_screen(80, 40); }, nothing},
    // More calls than a frame notes: a picture drawn pixel by pixel.
    {"ManyCallsWithinTheFrame",
     [](Canvas& c) {
         c.set_colour(kBlue);
         for (int y = 0; y < 48; ++y)
             for (int x = y % 2; x < 64; x += 2)
                 for (int again = 0; again < 12; ++again) c.pixel(x, y);
     },
     nothing},
    // A translucent surface made and shown within the frame.
    {"SurfaceShownWithinTheFrame",
     [](Canvas& c) {
         const int sheet = c.surface_create(5, 5);
         c.surface_bitmap(sheet)->fill(0x80FF0000u);
         c.draw_surface(sheet, 20, 8);
     },
     nothing},
    // A surface shown, then made smaller and drawn on again and shown
    // elsewhere, as two painters that share one do in the same frame.
    {"SurfaceSharedWithinTheFrame",
     [](Canvas& c) {
         const int sheet = c.surface_create(9, 7);
         c.set_target(sheet);
         c.clear(kRed);
         c.reset_target();
         c.draw_surface(sheet, 20, 8);
         c.surface_resize(sheet, 4, 4);
         c.set_target(sheet);
         c.clear(kBlue);
         c.reset_target();
         c.draw_surface(sheet, 40, 30);
     },
     nothing},
    // The shown surface changed while another one is being drawn on.
    {"SurfaceChangedWhileAnotherIsTheTarget",
     [](Canvas& c) {
         const int shown = c.surface_create(9, 7), other = c.surface_create(5, 5);
         c.set_target(shown);
         c.clear(kRed);
         c.reset_target();
         c.draw_surface(shown, 20, 8);
         c.set_target(other);
         c.surface_resize(shown, 3, 3);
         c.clear(kBlue);
         c.reset_target();
         c.draw_surface(other, 40, 30);
     },
     nothing},
};

class CanvasFrames : public ::testing::TestWithParam<FrameCase> {
protected:
    SpriteBank sprites;
    FontTable fonts;
    Canvas kept{sprites, fonts, 64, 48}, at_once{sprites, fonts, 64, 48};
};

TEST_P(CanvasFrames, TheScreenEndsAsTheCallsDrawnAtOnce) {
    const FrameCase& c = GetParam();
    for (int step = 0; step < 4; ++step) {
        if (step == 2) {
            c.between(kept);
            c.between(at_once);
        }
        kept.begin_frame();
        draw_frame(kept, step);
        if (step == 2) c.within(kept);
        kept.end_frame();
        draw_frame(at_once, step);
        if (step == 2) c.within(at_once);
        ASSERT_EQ(kept.screen().width(), at_once.screen().width());
        ASSERT_EQ(kept.screen().height(), at_once.screen().height());
        int unlike = 0;
        for (int y = 0; y < kept.screen().height(); ++y)
            for (int x = 0; x < kept.screen().width(); ++x) unlike += kept.screen().at(x, y) != at_once.screen().at(x, y);
        EXPECT_EQ(unlike, 0) << "frame " << step;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CanvasFrames, ::testing::ValuesIn(kFrameCases),
                         [](const ::testing::TestParamInfo<FrameCase>& i) { return std::string(i.param.name); });

// Frames that do not clear the screen: what no large opaque fill paints keeps
// the screen's old pixels under the calls, so the frame draws those places
// again whole and the rest only where it changed, and is still exact.
struct PartFrameCase {
    const char* name;
    void (*draw)(Canvas& c, int step);
};

// A text whose place moves with `step`, over the left half's opaque fill.
void moving_text(Canvas& c, int step) {
    c.set_alpha(1);
    c.set_colour(0);
    c.text(2 + step % 3, 4, "Hi");
}

void left_half(Canvas& c) {
    c.set_alpha(1);
    c.set_colour(kRed);
    c.fill_box(0, 0, 32, 48);
}

// A bar across the screen, shown darker if drawn twice.
void translucent_bar(Canvas& c) {
    c.set_alpha(0.5);
    c.set_colour(kBlue);
    c.fill_box(0, 20, 64, 6);
}

const PartFrameCase kPartFrameCases[] = {
    // The right half only blended over: drawn twice it would show darker.
    {"BlendedOverTheUnpainted",
     [](Canvas& c, int step) {
         left_half(c);
         translucent_bar(c);
         moving_text(c, step);
     }},
    // The right half touched by no call.
    {"UntouchedHalf",
     [](Canvas& c, int step) {
         left_half(c);
         moving_text(c, step);
     }},
    // The right half painted by a picture without a clear pixel, stretched.
    {"OpaquePictureStretchedOverTheRest",
     [](Canvas& c, int step) {
         left_half(c);
         c.sprite_stretched("band", 0, 32, 0, 32, 48);
         translucent_bar(c);
         moving_text(c, step);
     }},
    // The right half painted by small opaque boxes, one per row.
    {"PaintedBySmallBoxes",
     [](Canvas& c, int step) {
         left_half(c);
         c.set_colour(kBlue);
         for (int y = 0; y < 48; ++y) c.fill_box(32, y, 32, 1);
         c.set_alpha(0.5);
         c.set_colour(kRed);
         c.fill_box(40, 20, 10, 6);
         moving_text(c, step);
     }},
};

class CanvasPartFrames : public ::testing::TestWithParam<PartFrameCase> {
protected:
    SpriteBank sprites;
    FontTable fonts;
    Canvas kept{sprites, fonts, 64, 48}, at_once{sprites, fonts, 64, 48};
    void SetUp() override {
        // A band of two colours, every pixel opaque.
        sprites.add({.name = "band", .frames = 1, .w = 1, .h = 4, .paint = [](Canvas& c, int) {
                         c.rect_colour(0, 0, 0, 1, kBlue);
                         c.rect_colour(0, 2, 0, 3, kWhite);
                     }});
    }
};

TEST_P(CanvasPartFrames, TheScreenEndsAsTheCallsDrawnAtOnce) {
    const PartFrameCase& c = GetParam();
    // The old screen shows through wherever nothing paints.
    for (Canvas* canvas : {&kept, &at_once}) canvas->screen().fill(0xFF00FF00u);
    for (int step = 0; step < 5; ++step) {
        // A mark on the left half, far from the moving text, put on the kept
        // screen by no call: the frame, drawn in part, leaves it.
        const uint32_t mark = 0xFF123456u;
        if (step == 3) kept.screen().at(20, 44) = mark;
        kept.begin_frame();
        c.draw(kept, step);
        kept.end_frame();
        c.draw(at_once, step);
        if (step == 3) {
            EXPECT_EQ(kept.screen().at(20, 44), mark);
            kept.screen().at(20, 44) = at_once.screen().at(20, 44);
            continue;
        }
        EXPECT_TRUE(test::same_pixels(kept.screen(), at_once.screen())) << "frame " << step;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CanvasPartFrames, ::testing::ValuesIn(kPartFrameCases),
                         [](const ::testing::TestParamInfo<PartFrameCase>& i) { return std::string(i.param.name); });

// Twin canvases: one keeps its screen between frames, the other draws the
// same calls at once (without layers).
class CanvasKeptFrames : public ::testing::Test {
protected:
    SpriteBank sprites;
    FontTable fonts;
    Canvas kept{sprites, fonts, 64, 48}, plain{sprites, fonts, 64, 48};

    // One frame of draw(canvas, layered) on both. With `marked`, a pixel is
    // first put at x, y on the kept screen by no call: the frame, drawn only
    // where it changed, must leave it. Then the screens match.
    template <class Draw>
    void frame(Draw draw, bool marked, int x, int y, int step) {
        constexpr uint32_t kMark = 0xFF123456u;
        if (marked) kept.screen().at(x, y) = kMark;
        kept.begin_frame();
        draw(kept, true);
        kept.end_frame();
        draw(plain, false);
        if (marked) {
            EXPECT_EQ(kept.screen().at(x, y), kMark) << "step " << step;
            kept.screen().at(x, y) = plain.screen().at(x, y);
        }
        EXPECT_TRUE(test::same_pixels(kept.screen(), plain.screen())) << "step " << step;
    }
};

// A surface shown every frame and drawn on between frames (as a paint
// program's sheet) is shown changed at once, and the frame is still drawn
// only where it changed.
TEST_F(CanvasKeptFrames, ASurfaceDrawnOnIsShownAgainAndTheRestKept) {
    for (Canvas* c : {&kept, &plain}) {
        const int sheet = c->surface_create(8, 8);
        c->set_target(sheet);
        c->clear(kWhite);
        c->reset_target();
    }
    for (int step = 0; step < 6; ++step) {
        for (Canvas* c : {&kept, &plain}) {
            if (step == 2) {
                c->set_target(1);
                c->set_colour(kRed);
                c->pixel(3, 3);
                c->reset_target();
            }
            if (step == 4) c->surface_bitmap(1)->at(5, 5) = argb_from_bgr(kBlue);
        }
        const auto draw = [](Canvas& c, bool) {
            c.clear(0);
            c.draw_surface(1, 10, 10);
        };
        frame(draw, step >= 3, 40, 40, step);
    }
    EXPECT_EQ(test::colour_at(kept.screen(), 13, 13), kRed);
    EXPECT_EQ(test::colour_at(kept.screen(), 15, 15), kBlue);
}

// One surface shared by two painters in every frame, each sizing it and
// drawing on it before showing it (as windows clipped through it do): a frame
// drawn as the last one puts nothing on the screen, and a bar moving across
// both places later shows each as it was drawn.
TEST_F(CanvasKeptFrames, ASurfaceSharedByTwoPaintersIsDrawnAgainOnlyWhereItChanged) {
    for (Canvas* c : {&kept, &plain}) c->surface_create(1, 1);
    const auto draw = [](Canvas& c, int step) {
        c.clear(kWhite);
        c.surface_resize(1, 12, 10);
        c.set_target(1);
        c.clear(kRed);
        c.set_colour(kBlue);
        c.fill_box(2, 2 + (step == 5), 3, 3);
        c.reset_target();
        c.draw_surface(1, 4, 4);
        c.surface_resize(1, 8, 8);
        c.set_target(1);
        c.clear(kBlue);
        c.reset_target();
        c.draw_surface(1, 30, 20);
        c.set_colour(0);
        if (step >= 3) c.fill_box(step * 5 - 12, 0, 2, 48);
    };
    uint64_t changes = 0;
    for (int step = 0; step < 9; ++step) {
        kept.begin_frame();
        draw(kept, step);
        kept.end_frame();
        draw(plain, step);
        if (step == 2) {
            EXPECT_EQ(kept.screen_changes(), changes) << "a frame drawn as the last one";
        }
        changes = kept.screen_changes();
        EXPECT_TRUE(test::same_pixels(kept.screen(), plain.screen())) << "step " << step;
    }
}

// Three painters share one surface, each sizing it and filling it with a
// colour of its own size before showing it in its own place; from frame to
// frame they swap what they show, show something new or the same twice. Each
// place shows what its painter drew there, whichever last frame's picture
// of the surface it may be taken from.
TEST_F(CanvasKeptFrames, ASharedSurfaceShowsWhatEachPainterDrewInWhateverOrder) {
    constexpr int kGreen = make_colour(0, 160, 0), kYellow = make_colour(250, 220, 0);
    struct Look {
        int colour, w, h;
    };
    constexpr Look kLooks[] = {{kRed, 12, 10}, {kGreen, 8, 8}, {kBlue, 10, 6}, {kYellow, 6, 12}};
    constexpr std::array<int, 3> kSteps[] = {
        {0, 1, 2}, {1, 0, 2}, {3, 1, 0}, {3, 1, 0}, {0, 0, 3}, {2, 3, 1}, {1, 2, 3}, {1, 2, 3},
    };
    for (Canvas* c : {&kept, &plain}) c->surface_create(1, 1);
    int step = 0;
    for (const std::array<int, 3>& shown : kSteps) {
        const auto draw = [&](Canvas& c, bool) {
            c.clear(kWhite);
            for (int place = 0; place < 3; ++place) {
                const Look& look = kLooks[shown[static_cast<size_t>(place)]];
                c.surface_resize(1, look.w, look.h);
                c.set_target(1);
                c.clear(look.colour);
                c.reset_target();
                c.draw_surface(1, 2 + place * 20, 4 + place * 10);
            }
        };
        frame(draw, false, 0, 0, step++);
    }
}

// Three overlapping boxes as layers, drawn in the order given: a layer
// brought to the front or sent back is drawn again where it was and is, and
// the rest of the screen is kept.
TEST_F(CanvasKeptFrames, LayersInAnotherOrderAreDrawnAgainWhereTheyMoved) {
    struct Box {
        int id, x, colour;
    };
    constexpr Box kBoxes[] = {{1, 4, kRed}, {2, 12, kBlue}, {3, 20, kWhite}};
    int step = 0;
    for (const std::array<int, 3>& order : {std::array{0, 1, 2}, std::array{0, 1, 2}, std::array{1, 2, 0},
                                            std::array{2, 0, 1}, std::array{2, 1, 0}, std::array{0, 1, 2}}) {
        const auto draw = [&](Canvas& c, bool layered) {
            c.clear(0);
            for (int k : order) {
                const Box& b = kBoxes[k];
                if (layered) c.begin_layer({.id = b.id, .key = 0}, {});
                c.set_colour(b.colour);
                c.fill_box(b.x, 4, 16, 16);
            }
            if (layered) c.end_layers();
        };
        frame(draw, step > 0, 50, 40, step);  // the mark away from the boxes
        ++step;
    }
}

// A window dragged over a band: its frame translucent about an opaque title
// bar and two panes side by side, the pointer drawn over it after the
// layers, to and fro, along and across, and partly off the screen's edges.
// Each frame shows what its calls drawn at once show, and the panes' pixels
// are moved on the screen rather than drawn again: a pixel marked on a pane
// moves with it.
TEST_F(CanvasKeptFrames, AWindowDraggedMovesItsFacesPixels) {
    constexpr int kGreen = make_colour(0, 160, 0);
    struct At {
        int x, y;
    };
    constexpr At kSteps[] = {{10, 8},  {10, 8},  {13, 10}, {16, 10}, {14, 10}, {11, 6},
                             {44, 30}, {47, 33}, {-6, 20}, {-3, 18}, {2, 2}};
    constexpr size_t kMarkedStep = 2;
    constexpr int kMarkX = 15, kMarkY = 20;  // on the face at the step before
    for (size_t step = 0; step < std::size(kSteps); ++step) {
        const At at = kSteps[step];
        const auto draw = [&](Canvas& c, bool layered) {
            c.clear(kWhite);
            if (layered) c.begin_layer({.id = 1, .key = 0}, {});
            c.set_colour(kBlue);
            c.fill_box(4, 30, 40, 10);
            if (layered) c.begin_layer({.id = 2, .key = 0, .x = at.x, .y = at.y}, {});
            c.set_alpha(0.5);
            c.set_colour(kRed);
            c.fill_box(at.x, at.y, 24, 20);
            c.set_alpha(1);
            c.set_colour(kBlue);
            c.fill_box(at.x + 2, at.y + 1, 20, 3);  // the title bar
            c.set_colour(kGreen);
            c.fill_box(at.x + 2, at.y + 4, 8, 14);
            c.set_colour(kWhite);
            c.fill_box(at.x + 10, at.y + 4, 12, 14);
            c.set_colour(0);
            c.line(at.x + 3, at.y + 5, at.x + 20, at.y + 16);
            if (layered) c.end_layers();
            c.fill_box(30, 12, 3, 5);
        };
        if (step != kMarkedStep) {
            frame(draw, false, 0, 0, static_cast<int>(step));
            continue;
        }
        constexpr uint32_t kMark = 0xFF123456u;
        kept.screen().at(kMarkX, kMarkY) = kMark;
        kept.begin_frame();
        draw(kept, true);
        kept.end_frame();
        draw(plain, false);
        const int dx = at.x - kSteps[step - 1].x, dy = at.y - kSteps[step - 1].y;
        EXPECT_EQ(kept.screen().at(kMarkX + dx, kMarkY + dy), kMark);
        kept.screen().at(kMarkX + dx, kMarkY + dy) = plain.screen().at(kMarkX + dx, kMarkY + dy);
        EXPECT_TRUE(test::same_pixels(kept.screen(), plain.screen())) << "step " << step;
    }
}

// A call that comes and goes in a layer (a caret blinking between a field
// and a label): only its place is drawn again, the rest of the layer is kept.
TEST_F(CanvasKeptFrames, ACallThatComesAndGoesIsDrawnAgainOnlyWhereItIs) {
    for (int step = 0; step < 6; ++step) {
        const bool caret = step % 2 == 1;
        const auto draw = [&](Canvas& c, bool layered) {
            c.clear(0);
            if (layered) c.begin_layer({.id = 1, .key = 0}, {});
            c.set_alpha(1);
            c.set_colour(kWhite);
            c.fill_box(0, 0, 64, 40);
            if (caret) {
                c.set_colour(kRed);
                c.fill_box(30, 4, 1, 10);
            }
            c.set_colour(kBlue);
            c.text(2, 20, "Label");
            if (layered) c.end_layers();
        };
        frame(draw, step > 0, 60, 36, step);  // the mark in the layer, away from the caret
    }
}

// Two layers: the back paints the screen white, the front a red box of the
// given width (with the same key whatever its width, or not drawn at all).
void layered_frame(Canvas& c, int front_w) {
    constexpr LayerName kBack{.id = 1, .key = 10}, kFront{.id = 2, .key = 20};
    c.clear(0);
    const LayerName later[] = {kFront};
    c.begin_layer(kBack, later);
    c.set_alpha(1);
    c.set_colour(kWhite);
    c.fill_box(0, 0, 64, 48);
    if (front_w > 0) {
        c.begin_layer(kFront, {});
        c.set_colour(kRed);
        c.fill_box(10, 10, front_w, 20);
    }
    c.end_layers();
}

// What the back layer skipped under the front one's last box is drawn after
// all when the front covers less, or does not come: the frame stays exact.
TEST(CanvasFramesLayers, ACoverTheLaterLayerBreaksIsDrawnInTheSameFrame) {
    SpriteBank sprites;
    FontTable fonts;
    Canvas kept{sprites, fonts, 64, 48}, plain{sprites, fonts, 64, 48};
    for (int front_w : {40, 40, 40, 12, 12, 0, 40, 40, 0}) {
        kept.begin_frame();
        layered_frame(kept, front_w);
        kept.end_frame();
        // The same calls with nothing skipped.
        plain.clear(0);
        plain.set_colour(kWhite);
        plain.fill_box(0, 0, 64, 48);
        plain.set_colour(kRed);
        if (front_w > 0) plain.fill_box(10, 10, front_w, 20);
        EXPECT_TRUE(test::same_pixels(kept.screen(), plain.screen())) << "front " << front_w;
    }
    EXPECT_EQ(kept.broken_covers(), 3);  // shrunk, then gone twice
}

// The screen counts the frames that put pixels on it: a frame whose calls
// are all as before puts none; a changed call, a call at once between
// frames and a first frame do.
TEST(CanvasScreenChanges, OnlyFramesThatDrawAgainChangeTheScreen) {
    SpriteBank sprites;
    FontTable fonts;
    Canvas c{sprites, fonts, 64, 48};
    struct Step {
        const char* what;
        int text_step;    // where the frame's text stands
        bool drawn_at_once;  // a call between the last frame and this one
        int changes;      // the screen's changes this step makes
    };
    constexpr Step kSteps[] = {
        {"the first frame", 0, false, 1},
        {"the same frame", 0, false, 0},
        {"the text moved", 1, false, 1},
        {"the same again", 1, false, 0},
        {"a call at once, then the same frame", 1, true, 2},
        {"the same once more", 1, false, 0},
    };
    for (const Step& s : kSteps) {
        const uint64_t before = c.screen_changes();
        if (s.drawn_at_once) c.pixel(1, 1);
        c.begin_frame();
        draw_frame(c, s.text_step);
        c.end_frame();
        EXPECT_EQ(c.screen_changes() - before, static_cast<uint64_t>(s.changes)) << s.what;
    }
}

}  // namespace
}  // namespace rd
