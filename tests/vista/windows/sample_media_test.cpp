// The sample media folders' faces: Sample Music's rows with a selection and
// a hover shown at once, each of its two windows with its own selection, its
// rows' reach when maximised and its texts kept within their columns;
// Sample Media's tiles drawn where their presses land; Recorded TV's row
// that answers no pointer and its rules down the list.
#include "vista/windows/sample_media.h"

#include <gtest/gtest.h>

#include "core/game.h"
#include "support/harness.h"
#include "vista/booted_vista.h"
#include "support/pixels.h"
#include "vista/shell/command_bank.h"
#include "vista/shell/folder_clicks.h"
#include "vista/shell/lifecycle.h"
#include "vista/windows/sample_media_texts.h"

namespace rd::test {
namespace {

constexpr int kOpenSampleMusic = 30, kOpenMusicSampleMusic = 13, kOpenSampleMedia = 29, kOpenRecordedTv = 28;
// The highlight's fill, seen just inside its outline.
constexpr int kSelectedFill = 16644593, kHoverFill = 16710647, kBackground = 16579836, kColumnRule = 14802910;

struct VistaSampleMediaFaces : BootedVista {
    int at(int w, int x, int y) const { return colour_at(g.cv.screen(), g.W31PX[w] + x, g.W31PY[w] + y); }
    void tip_on(int w, int x, int y) { h.move(g.W31PX[w] + x, g.W31PY[w] + y - 7); }
    void click(int w, int x, int y) { h.click(g.W31PX[w] + x, g.W31PY[w] + y); }
    // The look of Sample Music's row c, at the highlight's inner corner.
    int row_look(int w, int c) const { return at(w, 108, 77 + 16 * c + 2); }
};

TEST_F(VistaSampleMediaFaces, ASelectedRowAndAnotherHoveredRowShowAtOnce) {
    open(kOpenSampleMusic);
    const int w = kSampleMusicVista;
    click(w, 250, 91 + 16 * 3 - 8);
    ASSERT_EQ(g.MULTIP[w].inum(), 3);
    tip_on(w, 250, 91 + 16 * 5 - 8);
    EXPECT_EQ(row_look(w, 3), kSelectedFill);
    EXPECT_EQ(row_look(w, 5), kHoverFill);
    EXPECT_EQ(row_look(w, 4), kBackground);
    tip_on(w, 250, 91 + 16 * 3 - 8);
    EXPECT_EQ(row_look(w, 3), kSelectedFill) << "the selected row under the pointer keeps its look";
    EXPECT_EQ(row_look(w, 5), kBackground);
}

TEST_F(VistaSampleMediaFaces, EachSampleMusicWindowShowsItsOwnSelection) {
    open(kOpenMusicSampleMusic);
    click(kMusicSampleMusicVista, 250, 91 + 16 * 2 - 8);
    open(kOpenSampleMusic);
    click(kSampleMusicVista, 250, 91 + 16 * 4 - 8);
    EXPECT_EQ(g.MULTIP[kMusicSampleMusicVista].inum(), 2);
    EXPECT_EQ(g.MULTIP[kSampleMusicVista].inum(), 4);
    tip_on(kSampleMusicVista, 450, 320);
    EXPECT_EQ(row_look(kSampleMusicVista, 4), kSelectedFill);
    EXPECT_EQ(row_look(kSampleMusicVista, 2), kBackground);
    open(kOpenMusicSampleMusic);
    EXPECT_EQ(row_look(kMusicSampleMusicVista, 2), kSelectedFill);
    EXPECT_EQ(row_look(kMusicSampleMusicVista, 4), kBackground);
}

// Maximised, the count follows the foot while the rows keep their places,
// and a row answers a press past the right end of its highlight.
TEST_F(VistaSampleMediaFaces, MaximisedARowAnswersPastItsHighlight) {
    open(kOpenSampleMusic);
    const int w = kSampleMusicVista;
    JVIPROGCLOSER(g, w, 3);
    tip_on(w, 250, 320);
    ASSERT_EQ(g.W31SX[w], 488);
    click(w, 478, 91 + 16 * 6 - 8);
    EXPECT_EQ(g.MULTIP[w].inum(), 6) << "the hit box reaches x 480";
    tip_on(w, 250, 320);
    EXPECT_EQ(row_look(w, 6), kSelectedFill);
    EXPECT_NE(at(w, 476, 77 + 16 * 6 + 8), kSelectedFill) << "the highlight ends at x 474";
    EXPECT_EQ(g.MULTIP[w].inum(), 6);
}

TEST_F(VistaSampleMediaFaces, EveryRecordingLightsUpAndIsSelectedWhereItIsDrawn) {
    open(kOpenSampleMedia);
    const int w = kSampleMediaVista;
    for (const FolderItem& it : kFolderItems) {
        if (it.w != w) continue;
        tip_on(w, 450, 320);
        const int before = at(w, it.box.x1 + 1, it.box.y1 + 1);
        const int cx = (it.box.x1 + it.box.x2) / 2, cy = it.box.y1 + 10;
        tip_on(w, cx, cy);
        EXPECT_NE(at(w, it.box.x1 + 1, it.box.y1 + 1), before) << "tile " << it.item << " lights up";
        click(w, cx, cy);
        EXPECT_EQ(g.MULTIP[w].inum(), it.item);
        tip_on(w, 450, 320);
        EXPECT_EQ(at(w, it.box.x1 + 1, it.box.y1 + 1), kSelectedFill) << "selected away from the pointer";
    }
}

TEST_F(VistaSampleMediaFaces, RecordedTvsRowAnswersNoPointerAndItsRulesRunDownTheList) {
    open(kOpenRecordedTv);
    const int w = kRecordedTvVista;
    tip_on(w, 450, 320);
    const int away = at(w, 180, 96);
    tip_on(w, 250, 100);
    EXPECT_EQ(at(w, 180, 96), away);
    for (int x : {206, 294, 351, 404}) EXPECT_EQ(at(w, x, 250), kColumnRule) << x;
}

// Each stored text lies within its column: a title up to the sorted
// column's right edge, the others up to the next rule; the rows go in the
// order of their titles.
TEST_F(VistaSampleMediaFaces, TheTracksTextsFitTheirColumnsInTitleOrder) {
    Canvas& c = g.cv;
    c.set_font("sans7");
    std::string_view last;
    for (const SampleTrack& t : kSampleTracks) {
        EXPECT_LE(132 + c.text_width(t.title), 206) << t.title;
        EXPECT_LE(212 + c.text_width(t.artist), 274) << t.artist;
        EXPECT_LE(279 + c.text_width(t.album), 331) << t.album;
        EXPECT_LE(336 + c.text_width(t.number), 354) << t.number;
        EXPECT_LE(363 + c.text_width(t.genre), 411) << t.genre;
        EXPECT_LT(last, t.title);
        last = t.title;
    }
}

}  // namespace
}  // namespace rd::test
