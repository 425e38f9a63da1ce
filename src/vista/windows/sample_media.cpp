/*
 * Draws three sample folders, each starting with the details pane and the column headers from the
 * shared Explorer helpers. Recorded TV is a fixed row, while Sample Media and Sample Music take
 * their boxes from the press tables and their selected item from the window's MULTIP value. Those
 * two work in two passes, highlights first and contents second, so that no highlight covers a
 * picture or a text. Items and rows count from 1, the arrays and sprite frames behind them from 0.
 */
#include "vista/windows/sample_media.h"

#include "core/game.h"
#include "vista/look/widgets.h"
#include "vista/shell/folder_clicks.h"
#include "vista/windows/explorer_layout.h"
#include "vista/windows/sample_media_texts.h"

namespace rd {

namespace {

constexpr int kBlack = 0, kRule = 14802910;
constexpr int kPaneThumbnail = 4, kFolderIcon = 6, kMusicFileIcon = 35;

struct Origin {
    int px, py;
};
Origin origin_of(const Game& g) { return {g.W31PX[g.window], g.W31PY[g.window]}; }

// clang-format off
constexpr ColumnHeader kRecordedHeaders[] = {{"Name", 115}, {"Date Modified", 212}, {"Type", 299}, {"Size", 356}};
constexpr int kRecordedEdged[] = {294, 351};
// Two neighbouring x values make one rule 2 px wide; the list below carries on only the first of
// them, 404.
constexpr int kRecordedDouble[] = {404, 405};
// The rules that run on down through the list, from the strip's foot to the details pane.
constexpr int kRecordedListRules[] = {206, 294, 351, 404};
// The list starts 93 px below the window's top and ends 45 px above its foot, so its rules grow
// with the window's height.
constexpr int kListTop = 93, kListBottomGap = 45;

struct RowText {
    int x;
    std::string_view text;
};
constexpr RowText kRecordedRow[] = {{132, "Sample Media"}, {212, "11/2/2008 7:37 PM"}, {299, "File Folder"}};
constexpr int kRecordedIconX = 112, kRecordedIconY = 95, kRecordedTextY = 97;

constexpr ColumnHeader kMediaHeaders[] = {{"Name", 115}, {"Date taken", 212}, {"Tags", 299}, {"Size", 356}, {"Rating", 413}};
constexpr int kMediaEdged[] = {294, 351, 404, 461};
// One x for each entry of kSampleRecordings, in the same order. The caption loop runs over the
// recordings, so a fourth recording needs a fourth place here.
constexpr int kMediaCaptionX[] = {131, 213, 302};
// The captions start right under the pictures: 99 + 56 = 155.
constexpr int kMediaTileSize = 80, kMediaPictureDx = 11, kMediaPictureY = 99, kMediaPictureSize = 56, kMediaCaptionY = 155;

// A bare # breaks the line in drawn text, so the number column's caption is escaped with a
// backslash.
constexpr ColumnHeader kMusicHeaders[] = {{"Name", 115}, {"Artist", 212}, {"Album", 279}, {"\\#", 336}, {"Genre", 363}, {"Rating", 416}};
constexpr int kMusicEdged[] = {274, 331, 354, 411};
constexpr int kMusicIconX = 112, kMusicIconDy = 4, kMusicTextDy = 6;
constexpr int kMusicHighlightX = 106, kMusicHighlightDy = 2, kMusicHighlightW = 368;
// Titles start 17 px right of their header at 115 to leave room for the file icon at 112; the
// other texts line up with their headers.
constexpr int kTitleX = 132, kArtistX = 212, kAlbumX = 279, kNumberX = 336, kGenreX = 363;
constexpr int kRatingX = 416, kRatingW = 59, kRatingH = 13;
// clang-format on

void text_at(Game& g, int x, int y, std::string_view s) {
    // Draws in the font and alignment set last, so callers choose both before the first text.
    const Origin o = origin_of(g);
    g.cv.text_colour(o.px + x, o.py + y, s, kBlack);
}

const RowList& sample_music_rows(int w) {
    for (const RowList& l : kRowLists)
        if (l.w == w) return l;
    // A window without a list of its own gets the first one, so the reference returned is valid as
    // long as kRowLists is not empty.
    return kRowLists[0];
}

}  // namespace

void draw_recorded_tv_vista(Game& g) {
    Canvas& c = g.cv;
    const Origin o = origin_of(g);
    draw_details_pane(g, kPaneThumbnail, "1 item");
    draw_column_headers(g, {.headers = kRecordedHeaders, .rules = kRecordedDouble, .edged = kRecordedEdged, .sorted_by_name = true});
    const int list_bottom = o.py + g.W31SY[g.window] - kListBottomGap;
    // Both x values are the same, which makes each rule 1 px wide.
    for (int x : kRecordedListRules) c.rect_colour(o.px + x, o.py + kListTop, o.px + x, list_bottom, kRule);
    c.sprite("JVIwindow_baricon1", kFolderIcon, o.px + kRecordedIconX, o.py + kRecordedIconY);
    c.set_font("sans7");
    c.set_halign(HAlign::Left);
    for (const RowText& t : kRecordedRow) text_at(g, t.x, kRecordedTextY, t.text);
}

void draw_sample_media_vista(Game& g) {
    Canvas& c = g.cv;
    const Origin o = origin_of(g);
    const int selected = g.MULTIP[g.window].inum();
    draw_details_pane(g, kPaneThumbnail, "3 items");
    draw_column_headers(g, {.headers = kMediaHeaders, .edged = kMediaEdged, .sorted_by_name = true});
    for (const FolderItem& it : kFolderItems) {
        // The table holds other windows' items too; only this window's are drawn.
        if (it.w != g.window) continue;
        // The highlight starts 1 px up and left of the press box. It is 80 px wide and the 56 px
        // picture starts 12 px into it, which leaves 12 px on the right as well.
        const int x = o.px + it.box.x1 - 1, y = o.py + it.box.y1 - 1;
        // Selection is tested first, so the selected tile keeps its look while the pointer is on
        // it.
        if (it.item == selected) JVISEL1(g, x, y, kHighlightSelected, kMediaTileSize, kMediaTileSize);
        else if (on_window_box(g, g.window, it.box)) JVISEL1(g, x, y, kHighlightHover, kMediaTileSize, kMediaTileSize);
    }
    for (const FolderItem& it : kFolderItems) {
        if (it.w != g.window) continue;
        c.sprite_stretched("JVIrecicon1", it.item - 1, o.px + it.box.x1 + kMediaPictureDx, o.py + kMediaPictureY,
                           kMediaPictureSize, kMediaPictureSize);
    }
    c.set_font("sans7");
    c.set_halign(HAlign::Left);
    for (size_t k = 0; k < kSampleRecordings.size(); ++k) text_at(g, kMediaCaptionX[k], kMediaCaptionY, kSampleRecordings[k]);
}

void draw_sample_music_vista(Game& g) {
    Canvas& c = g.cv;
    const int w = g.window;
    const Origin o = origin_of(g);
    const int selected = g.MULTIP[w].inum();
    const RowList& rows = sample_music_rows(w);
    draw_details_pane(g, kPaneThumbnail, "11 items");
    draw_column_headers(g, {.headers = kMusicHeaders, .edged = kMusicEdged, .sorted_by_name = true});
    for (int row = 1; row <= rows.rows; ++row) {
        // The same box places the highlight and is tested for the pointer, which keeps the lit row
        // and its hover area together.
        const Rect box = row_list_box(rows, row);
        const int y = o.py + box.y1 + kMusicHighlightDy;
        if (row == selected) JVISEL1(g, o.px + kMusicHighlightX, y, kHighlightSelected, kMusicHighlightW, kRowListPitch);
        else if (on_window_box(g, w, box)) JVISEL1(g, o.px + kMusicHighlightX, y, kHighlightHover, kMusicHighlightW, kRowListPitch);
    }
    c.set_font("sans7");
    c.set_halign(HAlign::Left);
    for (int row = 1; row <= rows.rows; ++row) {
        // Row 1 is track 0. The index is not checked, so the row list must not have more rows than
        // the eleven tracks.
        const SampleTrack& t = kSampleTracks[static_cast<size_t>(row - 1)];
        const int top = row_list_box(rows, row).y1;
        c.sprite("JVIwindow_baricon1", kMusicFileIcon, o.px + kMusicIconX, o.py + top + kMusicIconDy);
        c.sprite_stretched("JVIrating1", 0, o.px + kRatingX, o.py + top + kMusicIconDy, kRatingW, kRatingH);
        // Left without the window's origin, because text_at adds it; the sprites above add o.py
        // themselves.
        const int ty = top + kMusicTextDy;
        text_at(g, kTitleX, ty, t.title);
        text_at(g, kArtistX, ty, t.artist);
        text_at(g, kAlbumX, ty, t.album);
        text_at(g, kNumberX, ty, t.number);
        text_at(g, kGenreX, ty, t.genre);
    }
}

}  // namespace rd
