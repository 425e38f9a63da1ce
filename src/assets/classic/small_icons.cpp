// The classic small icons (16 x 16): 95's title bars, taskbar buttons, menu
// rows and list views all name a frame of J95window_baricon1, and NT 4.0's
// pictures borrow frames of it. Most frames are one of a
// few base pictures (folder, page, program window, drive ...) with a small
// mark over it that says which folder, document or program it is.
#include <array>
#include <string_view>

#include "assets/classic/icon_palette.h"
#include "assets/families.h"

namespace rd {

namespace {

using namespace art;

// Width and height of every frame, and the grid the base pictures are drawn on. Marks are smaller,
// and a mark's offset plus its size stays within 16, as in 7 + 9 for the magnifier.
constexpr int kIconSize = 16;

// clang-format off
// ---- Base pictures -------------------------------------------------------
constexpr std::string_view kComputer[] = {
    "..KKKKKKKKKKKK..",
    "..KWLLLLLLLLGK..",
    "..KLKKKKKKKKGK..",
    "..KLKcCccccKGK..",
    "..KLKCcccccKGK..",
    "..KLKccccccKGK..",
    "..KLKccccccKGK..",
    "..KLKKKKKKKKGK..",
    "..KLLLLLLLLEGK..",
    "..KGGGGGGGGGGK..",
    "..KKKKKKKKKKKK..",
    ".....KGGGGK.....",
    ".KKKKKKKKKKKKKK.",
    ".KWLLLLLLLLLLGK.",
    ".KLLLLLLLGGGLGK.",
    ".KKKKKKKKKKKKKK.",
};
// Seven frames share this folder (1, 2, 21, 22, 43, 44 and 51), so an edit here shows in all of
// them. Their marks start at column 5 or 6 and row 6 or 7, on the front panel and clear of the tab
// at the upper left.
constexpr std::string_view kFolderClosed[] = {
    "................",
    "................",
    "..KKKKK.........",
    ".KWFFFFK........",
    "KWFFFFFFKKKKKKK.",
    "KWWWWWWWWWWWWfK.",
    "KWFFFFFFFFFFFfK.",
    "KWFFFFFFFFFFFfK.",
    "KWFFFFFFFFFFFfK.",
    "KWFFFFFFFFFFFfK.",
    "KWFFFFFFFFFFFfK.",
    "KWFFFFFFFFFFFfK.",
    "KWFFFFFFFFFFFfK.",
    "KffffffffffffffK",
    "KKKKKKKKKKKKKKK.",
    "................",
};
// Frame 7, without a mark. The tab on rows 2 and 3 is cell for cell the closed folder's, so the
// two read as one folder in two states; change the tab in both.
constexpr std::string_view kFolderOpen[] = {
    "................",
    "................",
    "..KKKKK.........",
    ".KWFFFFK........",
    "KWFFFFFFKKKKKK..",
    "KWFFFFFFFFFFFfK.",
    "KWFFKKKKKKKKKKKK",
    "KWFKWWWWWWWWWWFK",
    "KWFKWFFFFFFFFFfK",
    "KWKWFFFFFFFFFFK.",
    "KWKWFFFFFFFFFfK.",
    "KKWFFFFFFFFFFfK.",
    "KKWFFFFFFFFFfK..",
    "KWFFFFFFFFFFfK..",
    "KKKKKKKKKKKKK...",
    "................",
};
// The drive starts at row 4, and the empty rows above it give the marks of frames 4 and 6 room.
// The blocks of frame 6 cover rows 0 to 5 and so hide parts of the drive's top two rows and
// nothing below.
constexpr std::string_view kDrive[] = {
    "................",
    "................",
    "................",
    "................",
    "...KKKKKKKKKKKK.",
    "..KWWWWWWWWWWLK.",
    ".KKKKKKKKKKKKKK.",
    ".KWWWWWWWWWWWLK.",
    ".KWLLLLLLLLLLGK.",
    ".KWLLLLLLLLLLGK.",
    ".KWLLLLLLLLEEGK.",
    ".KLGGGGGGGGGGGK.",
    ".KKKKKKKKKKKKKK.",
    "................",
    "................",
    "................",
};
// Frame 5 uses this full-size disk. Frames 50 and 60 show a disk on a window through the separate
// kDiskMark, so a change here does not reach them.
constexpr std::string_view kFloppy[] = {
    "................",
    "..KKKKKKKKKKKK..",
    "..KDDKLLLLLKDK..",
    "..KDDKLKKLLKDDK.",
    "..KDDKLKKLLKDDK.",
    "..KDDKLLLLLKDDK.",
    "..KDDDKKKKKDDDK.",
    "..KDDDDDDDDDDDK.",
    "..KDWWWWWWWWWDK.",
    "..KDWKKKKKKKWDK.",
    "..KDWWWWWWWWWDK.",
    "..KDWKKKKKKKWDK.",
    "..KDWWWWWWWWWDK.",
    "..KDWWWWWWWWWDK.",
    "..KKKKKKKKKKKKK.",
    "................",
};
// Seven frames (13, 14, 40, 46, 48, 52 and 59) draw on this page. Its blank inside is columns 3 to
// 12 and, below the folded corner, rows 4 to 13. A mark kept in there leaves the outline whole;
// the magnifier of frame 40 is the one that runs past it, to column and row 15.
constexpr std::string_view kPage[] = {
    "..KKKKKKKKK.....",
    "..KWWWWWWWKK....",
    "..KWWWWWWWKWK...",
    "..KWWWWWWWKKKK..",
    "..KWWWWWWWWWWK..",
    "..KWWWWWWWWWWK..",
    "..KWWWWWWWWWWK..",
    "..KWWWWWWWWWWK..",
    "..KWWWWWWWWWWK..",
    "..KWWWWWWWWWWK..",
    "..KWWWWWWWWWWK..",
    "..KWWWWWWWWWWK..",
    "..KWWWWWWWWWWK..",
    "..KWWWWWWWWWWK..",
    "..KKKKKKKKKKKK..",
    "................",
};
// A program's window: title bar and an empty client area.
constexpr std::string_view kProgramWindow[] = {
    "................",
    "KKKKKKKKKKKKKKKK",
    "KbbbbbbbbbbbbbbK",
    "KbbbbbbbbbbbLLLK",
    "KKKKKKKKKKKKKKKK",
    "KWWWWWWWWWWWWWWK",
    "KWWWWWWWWWWWWWWK",
    "KWWWWWWWWWWWWWWK",
    "KWWWWWWWWWWWWWWK",
    "KWWWWWWWWWWWWWWK",
    "KWWWWWWWWWWWWWWK",
    "KWWWWWWWWWWWWWWK",
    "KWWWWWWWWWWWWWWK",
    "KKKKKKKKKKKKKKKK",
    "................",
    "................",
};
// A plain program file: a window without a title (the look of DOS programs).
constexpr std::string_view kPlainProgram[] = {
    "................",
    "................",
    "KKKKKKKKKKKKKKKK",
    "KWWWWWWWWWWWWWWK",
    "KKKKKKKKKKKKKKKK",
    "KWWWWWWWWWWWWWWK",
    "KWWWWWWWWWWWWWWK",
    "KWWWWWWWWWWWWWWK",
    "KWWWWWWWWWWWWWWK",
    "KWWWWWWWWWWWWWWK",
    "KWWWWWWWWWWWWWWK",
    "KWWWWWWWWWWWWWWK",
    "KKKKKKKKKKKKKKKK",
    "................",
    "................",
    "................",
};
// The landscape at full size for frame 8. Frame 46 puts a reduced one, kLandscapeMark, on a page;
// that is a drawing of its own and not scaled from this, so the two are edited apart.
constexpr std::string_view kPicture[] = {
    "................",
    "KKKKKKKKKKKKKKKK",
    "KNNNNNNNNNNNNNNK",
    "KNCCCCCCCCCCYCNK",
    "KNCCCCCCCCCYYYNK",
    "KNCCCWCCCCCCYCNK",
    "KNCCWWWCCCCCCCNK",
    "KNCCCCCCCCeCCCNK",
    "KNCCCCCCCeeeCCNK",
    "KNCCCeCCeeeeeCNK",
    "KNCCeeeeeeeeeeNK",
    "KNeeeeeeeeeeeeNK",
    "KNNNNNNNNNNNNNNK",
    "KKKKKKKKKKKKKKKK",
    "................",
    "................",
};
// The keys keep a pitch of three pixels both ways: they start at columns 4, 7 and 10 and at rows
// 6, 9 and 12, two pixels each with one between. Shifting a single key breaks the grid visibly at
// this size.
constexpr std::string_view kCalculator[] = {
    "..KKKKKKKKKKKK..",
    "..KLLLLLLLLLLK..",
    "..KLKKKKKKKKLK..",
    "..KLKWWWWWKWLK..",
    "..KLKKKKKKKKLK..",
    "..KLLLLLLLLLLK..",
    "..KLKKLKKLKKLK..",
    "..KLKKLKKLRRLK..",
    "..KLLLLLLLLLLK..",
    "..KLKKLKKLKKLK..",
    "..KLKKLKKLRRLK..",
    "..KLLLLLLLLLLK..",
    "..KLKKLKKLKKLK..",
    "..KLKKLKKLRRLK..",
    "..KLLLLLLLLLLK..",
    "..KKKKKKKKKKKK..",
};
// The two lines on the dark area, rows 5 to 9 and 11 to 13, are cells of the picture itself, so
// nothing here depends on a font. Frame 47 does not use this table but kPlainProgram.
constexpr std::string_view kMsDos[] = {
    "................",
    "KKKKKKKKKKKKKKKK",
    "KbbbbbbbbbbbbbbK",
    "KKKKKKKKKKKKKKKK",
    "KKKKKKKKKKKKKKKK",
    "KKWKKKWKKWWWKKKK",
    "KKWWKWWKWKKKKKKK",
    "KKWKWKWKKWWKKKKK",
    "KKWKKKWKKKKWKKKK",
    "KKWKKKWKWWWKKKKK",
    "KKKKKKKKKKKKKKKK",
    "KKWWKKWWKKWWKKKK",
    "KKWKWWKKWKWKKKKK",
    "KKWWKKWWKKWWKKKK",
    "KKKKKKKKKKKKKKKK",
    "................",
};
// The ends of the handset and the top of the body share row 6, so the two parts cannot be moved
// apart without redrawing that row.
constexpr std::string_view kPhone[] = {
    "................",
    "................",
    "..KKKKKKKKKKKK..",
    ".KDDDDDDDDDDDDK.",
    "KDDKKKKKKKKKKDDK",
    "KDK..........KDK",
    ".K..KKKKKKK...K.",
    "...KLLLLLLLK....",
    "..KLLWLWLWLLK...",
    "..KLLLLLLLLLK...",
    ".KLLWLWLWLLLLK..",
    ".KLLLLLLLLLLLK..",
    ".KLLWLWLWLLLLK..",
    ".KGGGGGGGGGGGK..",
    ".KKKKKKKKKKKKK..",
    "................",
};
// Frames 12 and 25 lay the same brush at the same place and so look identical under two numbers,
// while frame 55 shows the palette bare. The brush covers columns and rows 8 to 15, so edits in
// that quarter show fully in frame 55 alone.
constexpr std::string_view kPalette[] = {
    "................",
    "....KKKKKKK.....",
    "..KKSSSSSSSKK...",
    ".KSSRRSSBBSSSK..",
    ".KSSRRSSBBSSSSK.",
    "KSYYSSSSSSSEESK.",
    "KSYYSSSSSSSEESK.",
    "KSSSSS..SSSSSSK.",
    "KSSSSK..KSSSSK..",
    "KSMMSSKKSSSSK...",
    ".KMMSSSSSSSK....",
    ".KSSSccSSSK.....",
    "..KKSccSKK......",
    "....KKKK........",
    "................",
    "................",
};
// Two objects in one table: a screen on rows 1 to 8 and a device at the lower left from row 9
// down. Frame 15 therefore needs no mark, but neither part can be reused by another frame.
constexpr std::string_view kTerminal[] = {
    "................",
    "...KKKKKKKKKK...",
    "...KLLLLLLLLK...",
    "...KLKKKKKKLK...",
    "...KLKEKKKKLK...",
    "...KLKKEEKKLK...",
    "...KLKKKKKKLK...",
    "...KLLLLLLLLK...",
    "...KKKKKKKKKK...",
    ".KKKKKK.........",
    "KrrrrrrK........",
    "KrKKKKrK........",
    ".KRRRRK.........",
    "KRRWWRRK........",
    "KRRRRRRK........",
    "KKKKKKKK........",
};
// Shared by frames 17 and 31, whose marks both run to column and row 15. The lower right of the
// globe is largely hidden in both, so detail that has to be seen belongs in the upper half.
constexpr std::string_view kGlobe[] = {
    "................",
    ".....KKKKKK.....",
    "...KKBBeeBBKK...",
    "..KBBBeeeBBBBK..",
    ".KBBBeeeeeBBBBK.",
    ".KBBBBeeeeBeeBK.",
    "KBBBBBBeeBeeeeBK",
    "KBBBBBBBBBeeeeBK",
    "KBeeBBBBBBBeeBBK",
    "KBeeeBBBBBBBBBBK",
    "KBeeeeBBBBBBBBBK",
    ".KBeeeBBBBBBBBK.",
    ".KBBeBBBBBeBBBK.",
    "..KBBBBBBeeBBK..",
    "...KKBBBBBBKK...",
    ".....KKKKKK.....",
};
// Frames 20 and 41 both point here, so the program and its window carry one picture. To tell them
// apart, one entry needs a mark or a table of its own.
constexpr std::string_view kBrowser[] = {
    "................",
    "......KKKK......",
    "....KKBBBBKK....",
    "...KBBBBBBBBK.YY",
    "..KBBBKKKKBBBKY.",
    "..KBBKWWWWKBBYK.",
    ".KBBKWWKKWWKYBBK",
    ".KBBKBBBBBBYKBBK",
    ".KBBKWWKKKYKBBBK",
    ".KBBKWWWWYWKBBBK",
    "..KBBKKKYKKBBBK.",
    "..KBBBBYBBBBBBK.",
    "...KBBYBBBBBBK..",
    "..YYKKBBBBKKK...",
    ".YY...KKKK......",
    "................",
};
// Full size, for frame 19. The mail folder of frame 51 uses kEnvelopeMark, half as wide and drawn
// separately, so the two have to be changed together if they are to match.
constexpr std::string_view kEnvelope[] = {
    "................",
    "................",
    "................",
    "KKKKKKKKKKKKKKKK",
    "KKWWWWWWWWWWWWKK",
    "KWKWWWWWWWWWWKWK",
    "KWWKWWWWWWWWKWWK",
    "KWWWKWWWWWWKWWWK",
    "KWWWWKWWWWKWWWWK",
    "KWWWWKKKKKKWWWWK",
    "KWWWKWWWWWWKWWWK",
    "KWWKWWWWWWWWKWWK",
    "KWKWWWWWWWWWWKWK",
    "KKKKKKKKKKKKKKKK",
    "................",
    "................",
};
// The printed lines stand on the odd rows 3 to 13 with a lighter row between them. At this size
// lines on neighbouring rows would merge into a bar.
constexpr std::string_view kNewspaper[] = {
    "................",
    "..KKKKKKKKKKKKK.",
    "..KWWWWWWWWWWWK.",
    "..KWKKKKKKKKKWK.",
    "..KWWWWWWWWWWWK.",
    "..KWbbbWKKKKWWK.",
    "..KWbbbWWWWWWWK.",
    "..KWbbbWKKKKWWK.",
    "..KWWWWWWWWWWWK.",
    "..KWKKKKKWKKKWK.",
    "..KWWWWWWWWWWWK.",
    "..KWKKKKWKKKKWK.",
    "..KWWWWWWWWWWWK.",
    "..KWKKKKKWKKKWK.",
    "..KKKKKKKKKKKKK.",
    "................",
};
// The ruled lines, on every second row from 4 to 12, belong to the table because frame 23 adds no
// mark. The text document of frame 13 gets its lines from kTextLinesMark instead.
constexpr std::string_view kNotepad[] = {
    "...K.K.K.K.K....",
    "..KKKKKKKKKKKK..",
    "..KcKcKcKcKcKK..",
    "..KWWWWWWWWWWK..",
    "..KWKKKKKKKKWK..",
    "..KWWWWWWWWWWK..",
    "..KWKKKKKKKWWK..",
    "..KWWWWWWWWWWK..",
    "..KWKKKKKKKKWK..",
    "..KWWWWWWWWWWK..",
    "..KWKKKKKWWWWK..",
    "..KWWWWWWWWWWK..",
    "..KWKKKKKKKKWK..",
    "..KWWWWWWWWWWK..",
    "..KKKKKKKKKKKK..",
    "................",
};
// The pencil slants across the sheet's right edge, so sheet and pencil share rows and are drawn as
// one table. The matching document, frame 14, is the plain page with kRichTextMark and has no
// pencil.
constexpr std::string_view kWordPad[] = {
    "...........KK...",
    "..KKKKKKKKKYYK..",
    "..KWWWWWWWKYYK..",
    "..KWBBBBBKYYK...",
    "..KWWWWWWKYYK...",
    "..KWKKKKKYYKK...",
    "..KWWWWWKYYKK...",
    "..KWKKKKKNKWK...",
    "..KWWWWWWKWWK...",
    "..KWKKKKKKKWK...",
    "..KWWWWWWWWWK...",
    "..KWRRRRKKKWK...",
    "..KWWWWWWWWWK...",
    "..KWKKKKKKKWK...",
    "..KKKKKKKKKKK...",
    "................",
};
// The blank inside is columns 4 to 11. Frames 27 and 28 set marks 7 wide at column 5, which fill
// columns 5 to 11 and end right beside the outline at 12; a wider mark at that offset would cut
// it.
constexpr std::string_view kCard[] = {
    "................",
    "...KKKKKKKKKK...",
    "...KWWWWWWWWK...",
    "...KWWWWWWWWK...",
    "...KWWWWWWWWK...",
    "...KWWWWWWWWK...",
    "...KWWWWWWWWK...",
    "...KWWWWWWWWK...",
    "...KWWWWWWWWK...",
    "...KWWWWWWWWK...",
    "...KWWWWWWWWK...",
    "...KWWWWWWWWK...",
    "...KWWWWWWWWK...",
    "...KWWWWWWWWK...",
    "...KKKKKKKKKK...",
    "................",
};
// The front card's inside is columns 6 to 12, just the 7 cells the spade of frame 30 is wide. The
// card's place and that entry's mark_x of 6 have to move together.
constexpr std::string_view kTwoCards[] = {
    "KKKKKKKKK.......",
    "KbBbBbBbK.......",
    "KBbBbBbBK.......",
    "KbBbBKKKKKKKKK..",
    "KBbBbKWWWWWWWK..",
    "KbBbBKWWWWWWWK..",
    "KBbBbKWWWWWWWK..",
    "KbBbBKWWWWWWWK..",
    "KBbBbKWWWWWWWK..",
    "KbBbBKWWWWWWWK..",
    "KKKKKKWWWWWWWK..",
    ".....KWWWWWWWK..",
    ".....KWWWWWWWK..",
    ".....KWWWWWWWK..",
    ".....KKKKKKKKK..",
    "................",
};
// Centred on column 7 and row 6 and 13 cells each way. The odd size gives a middle cell, which the
// spikes need as they are one pixel wide.
constexpr std::string_view kMine[] = {
    ".......K........",
    ".......K........",
    "...K..KKK..K....",
    "....KKKKKKK.....",
    "...KKWWKKKKK....",
    "...KKWWKKKKK....",
    ".KKKKKKKKKKKKK..",
    "...KKKKKKKKK....",
    "...KKKKKKKKK....",
    "....KKKKKKK.....",
    "...K..KKK..K....",
    ".......K........",
    ".......K........",
    "................",
    "................",
    "................",
};
// The left and right halves mirror each other about the line between columns 7 and 8, so an edit
// on one side needs its twin on the other or the reel looks lopsided.
constexpr std::string_view kFilmReel[] = {
    "................",
    ".....KKKKKK.....",
    "...KKGGGGGGKK...",
    "..KGGKKGGKKGGK..",
    "..KGKWWKKWWKGK..",
    ".KGGKWWKKWWKGGK.",
    ".KGGGKKGGKKGGGK.",
    ".KGKKGGKKGGKKGK.",
    ".KGKWWKKKKWWKGK.",
    ".KGKWWKGGKWWKGK.",
    ".KGGKKGGGGKKGGK.",
    "..KGGGKWWKGGGK..",
    "..KGGGKWWKGGGK..",
    "...KKGGKKGGKK...",
    ".....KKKKKK.....",
    "................",
};
// The round outline is the same as that of kGlobe and kStripedGlobe, 16 wide on rows 1 to 15,
// which keeps the round icons equal in size when they stand in one list.
constexpr std::string_view kCompactDisc[] = {
    "................",
    ".....KKKKKK.....",
    "...KKLLLLCCKK...",
    "..KLLLLLCCCCMK..",
    ".KLLLLLLCCCMMMK.",
    ".KWLLLLLCCMMMYK.",
    "KWWWLLKKKKMMYYYK",
    "KWWWWKLLLLKYYYYK",
    "KWWWWKLKKLKYYYEK",
    "KWWWWKLLLLKYYEEK",
    "KWWWWWKKKKLLEEEK",
    ".KWWWWWLLLLLLLK.",
    ".KWWWWWLLLLLLLK.",
    "..KWWWWLLLLLLK..",
    "...KKWWLLLLKK...",
    ".....KKKKKK.....",
};
// Three pictures of 4 columns stand between dividers at columns 0, 5, 10 and 15, which uses the
// width exactly: 3 x 4 + 4 = 16. The perforated rows 2 and 10 are the same string and should stay
// so.
constexpr std::string_view kFilmStrip[] = {
    "................",
    "KKKKKKKKKKKKKKKK",
    "KWKWKWKWKWKWKWKK",
    "KKKKKKKKKKKKKKKK",
    "KCCCCKCCCCKCCCCK",
    "KCYCCKCCYCKCCCYK",
    "KCCCCKCCCCKCCCCK",
    "KeeeeKeeeeKeeeeK",
    "KeeeeKeeeeKeeeeK",
    "KKKKKKKKKKKKKKKK",
    "KWKWKWKWKWKWKWKK",
    "KKKKKKKKKKKKKKKK",
    "................",
    "................",
    "................",
    "................",
};
// Symmetrical about the line between columns 7 and 8, so it can grow or shrink only by two columns
// at a time.
constexpr std::string_view kAol[] = {
    "................",
    ".......KK.......",
    "......KYYK......",
    "......KYYK......",
    ".....KYYYYK.....",
    ".....KYYYYK.....",
    "....KYYKKYYK....",
    "....KYYKKYYK....",
    "...KYYK..KYYK...",
    "...KBBK..KBBK...",
    "..KBBBKKKKBBBK..",
    "..KBBBBBBBBBBK..",
    ".KBBBBBBBBBBBBK.",
    ".KKKKKKKKKKKKKK.",
    "................",
    "................",
};
// The two inks alternate on every row from 2 to 14, one on the even and one on the odd rows.
// Adding or dropping a single row inside would put two equal bands together.
constexpr std::string_view kStripedGlobe[] = {
    "................",
    ".....KKKKKK.....",
    "...KKBBBBBBKK...",
    "..KWWWWWWWWWWK..",
    ".KBBBBBBBBBBBBK.",
    ".KWWWWWWWWWWWWK.",
    "KBBBBBBBBBBBBBBK",
    "KWWWWWWWWWWWWWWK",
    "KBBBBBBBBBBBBBBK",
    "KWWWWWWWWWWWWWWK",
    "KBBBBBBBBBBBBBBK",
    ".KWWWWWWWWWWWWK.",
    ".KBBBBBBBBBBBBK.",
    "..KWWWWWWWWWWK..",
    "...KKBBBBBBKK...",
    ".....KKKKKK.....",
};
// The letters are cells on rows 4 to 10, so frame 37 needs neither a font nor a mark.
constexpr std::string_view kCompuServe[] = {
    "................",
    "KKKKKKKKKKKKKKKK",
    "KBBBBBBBBBBBBBBK",
    "KBBBBBBBBBBBBBBK",
    "KBBWWWBBBBWWWBBK",
    "KBWBBBBBBWBBBBBK",
    "KBWBBBBBBWBBBBBK",
    "KBWBBBBBBBWWBBBK",
    "KBWBBBBBBBBBWBBK",
    "KBWBBBBBBBBBWBBK",
    "KBBWWWBBBWWWBBBK",
    "KBBBBBBBBBBBBBBK",
    "KBBBBBBBBBBBBBBK",
    "KKKKKKKKKKKKKKKK",
    "................",
    "................",
};
// Centred on column 7 and row 7, where the single W cell lies. Being 15 wide and 13 high, both
// odd, it has a true middle for its one-pixel points.
constexpr std::string_view kStarBurst[] = {
    "................",
    ".......K........",
    "......KYK.......",
    "..K...KYK...K...",
    "..KK.KYYYK.KK...",
    "...KKYYYYYKK....",
    ".KKYYYRRRYYYKK..",
    "KYYYYRRWRRYYYYK.",
    ".KKYYYRRRYYYKK..",
    "...KKYYYYYKK....",
    "..KK.KYYYK.KK...",
    "..K...KYK...K...",
    "......KYK.......",
    ".......K........",
    "................",
    "................",
};
// A small desktop in one table: a window on rows 3 to 7 and the bar on rows 10 to 12. The plain
// rows 8 and 9 keep the two apart.
constexpr std::string_view kTaskbar[] = {
    "................",
    "KKKKKKKKKKKKKKKK",
    "KccccccccccccccK",
    "KccKKKKKKKKccccK",
    "KccKbbbbbbKccccK",
    "KccKWWWWWWKccccK",
    "KccKWWWWWWKccccK",
    "KccKKKKKKKKccccK",
    "KccccccccccccccK",
    "KccccccccccccccK",
    "KWWWWWWWWWWWWWWK",
    "KLRELLLWWWWWLLLK",
    "KLBYLLLKKKKKLLLK",
    "KKKKKKKKKKKKKKKK",
    "................",
    "................",
};
// The bin steps in by one column on each side at row 9, from columns 2 to 13 to columns 3 to 12,
// which gives it its taper. The stripes have to follow that step.
constexpr std::string_view kRecycleBin[] = {
    "................",
    ".....KKKKKK.....",
    "..KKKLLLLLLKKK..",
    ".KWWWWWWWWWWWWK.",
    ".KKKKKKKKKKKKKK.",
    "..KWLGLGLGLGLK..",
    "..KWLGLGLGLGLK..",
    "..KWLGLeeGLGLK..",
    "..KWLGeLGeLGLK..",
    "...KWLGeeGLGK...",
    "...KWLGLGLGLK...",
    "...KWLGLGLGLK...",
    "...KWLGLGLGLK...",
    "....KKKKKKKK....",
    "................",
    "................",
};
// The blocks overlap, and each hidden edge is simply left out of the cells. Moving one block
// therefore means redrawing its neighbours too.
constexpr std::string_view kRegistry[] = {
    "................",
    ".....KKKKK......",
    "....KCCCCCK.....",
    "...KCCCCCKBK....",
    "...KKKKKKBBK....",
    "...KBBBBKBBK....",
    "...KBBBBKBK.....",
    "...KBBBBKKKKKK..",
    ".KKKKKKRRRRRRK..",
    "KRRRRRKKKKKKRK..",
    "KKKKKKKrrrrKRK..",
    "KrrrrKrrrrrKK...",
    "KrrrrKKKKKKK....",
    "KrrrrKr.........",
    "KKKKKK..........",
    "................",
};
// Centred on column 7. The socket's thread comes from two inks taking turns on rows 9 to 12.
constexpr std::string_view kLightBulb[] = {
    "................",
    ".....KKKKK......",
    "....KYYYYYK.....",
    "...KYYWWYYYK....",
    "...KYWWYYYYK....",
    "...KYWYYYYYK....",
    "...KYYYYYYYK....",
    "....KYYYYYK.....",
    ".....KYYYK......",
    ".....KLLLK......",
    ".....KGGGK......",
    ".....KLLLK......",
    ".....KGGGK......",
    "......KKK.......",
    "................",
    "................",
};
// The two drawers are the same five rows twice, rows 2 to 6 and 7 to 11, so a change to one drawer
// has to be repeated in the other.
constexpr std::string_view kFileCabinet[] = {
    "................",
    "...KKKKKKKKKK...",
    "...KWLLLLLLLGK..",
    "...KLKKKKKKLGK..",
    "...KLKFFFFKLGK..",
    "...KLLLKKLLLGK..",
    "...KGGGGGGGGGK..",
    "...KWLLLLLLLGK..",
    "...KLKKKKKKLGK..",
    "...KLKFFFFKLGK..",
    "...KLLLKKLLLGK..",
    "...KGGGGGGGGGK..",
    "...KKKKKKKKKKK..",
    "................",
    "................",
    "................",
};
// The sign on the cover, rows 3 to 9, is part of the table, with row 8 left plain to set its dot
// apart. Row 12 shows the edge of the pages below the cover.
constexpr std::string_view kHelpBook[] = {
    "................",
    "....KKKKKKKKKK..",
    "...KeeeeeeeeeK..",
    "..KeeeWWWeeeKK..",
    "..KeeWeeeWeeKK..",
    "..KeeeeeWeeeKK..",
    "..KeeeeWeeeeKK..",
    "..KeeeeWeeeeKK..",
    "..KeeeeeeeeeKK..",
    "..KeeeeWeeeeKK..",
    "..KeeeeeeeeeKK..",
    "..KKKKKKKKKKKK..",
    "..KWWWWWWWWWK...",
    "..KKKKKKKKKKK...",
    "................",
    "................",
};

// ---- Marks drawn over a base ---------------------------------------------
constexpr std::string_view kPrinterMark[] = {
    "..KKKKK...",
    "..KWWWK...",
    ".KKKKKKKK.",
    "KLLLLLLLLK",
    "KLLLLLLELK",
    "KGGGGGGGGK",
    ".KWWWWWWK.",
    ".KKKKKKKK.",
};
// Framed on all four sides, so that it reads as a panel of its own against the folder of frame 2,
// where it covers columns 5 to 13 and rows 6 to 13.
constexpr std::string_view kSliderMark[] = {
    "KKKKKKKKK",
    "KLLLLLLLK",
    "KLKLLLKLK",
    "KLKLRLKLK",
    "KRRRLLKLK",
    "KLKLLBBBK",
    "KLKLLLKLK",
    "KKKKKKKKK",
};
// Shared by frames 4 and 40 at different heights. At (7, 1) it covers rows 1 to 9 above and over
// the drive; at (7, 7) it ends on column and row 15, the last of the icon, so it cannot grow
// there.
constexpr std::string_view kMagnifierMark[] = {
    "..KKKK...",
    ".KCCWWK..",
    "KCCCCWWK.",
    "KCCCCCCK.",
    "KCCCCCCK.",
    ".KCCCCK..",
    "..KKKKNN.",
    "......NNN",
    ".......NN",
};
// The one mark placed against the top of the icon (mark_y 0), because the drive of frame 6 leaves
// its upper rows empty. It takes columns 6 to 14.
constexpr std::string_view kBlocksMark[] = {
    "KKKKKKKKK",
    "KBBRRBBEK",
    "KBBRRBBEK",
    "KEEBBRRBK",
    "KEEBBRRBK",
    "KKKKKKKKK",
};
// Lines on every second row, the last one shorter like the end of a paragraph. Placed at (4, 5) it
// puts them on rows 5, 7, 9 and 11 of the page.
constexpr std::string_view kTextLinesMark[] = {
    "KKKKKKK",
    ".......",
    "KKKKKK.",
    ".......",
    "KKKKKKK",
    ".......",
    "KKKK...",
};
// Same size and same offset as kTextLinesMark, so frames 13 and 14 differ in the ink and length of
// their lines alone.
constexpr std::string_view kRichTextMark[] = {
    "BBBBBB.",
    ".......",
    "KKKKKKK",
    ".......",
    "RRRRR..",
    ".......",
    "KKKKKKK",
};
// The widest rows are 12 cells, which at x 4 reach column 15, and 8 rows from y 8 reach row 15.
// The mark fills the lower right of frame 17 with no room to spare.
constexpr std::string_view kPeopleMark[] = {
    "..KKK.....",
    ".KSSSK.KKK",
    ".KSSSKKSSSK",
    "..KKK.KSSSK",
    ".KRRRK.KKK.",
    "KRRRRRKBBBK",
    "KRRRRKBBBBBK",
    "KKKKKKKKKKKK",
};
// A reduced window with a title row, for the program group of frame 21. At (5, 7) it covers
// columns 5 to 12 and rows 7 to 12 and leaves the folder's outline at column 14 visible.
constexpr std::string_view kSmallWindowMark[] = {
    "KKKKKKKK",
    "KbbbbbbK",
    "KKKKKKKK",
    "KWWWWWWK",
    "KWWWWWWK",
    "KKKKKKKK",
};
// 7 cells wide like the other card marks, so that it fits the card of frame 27 from column 5 on;
// its five rows end on row 9.
constexpr std::string_view kCrownMark[] = {
    "Y..Y..Y",
    "YY.Y.YY",
    "YYYYYYY",
    "RYYRYYR",
    "YYYYYYY",
};
// Starts at the same corner as the crown, which makes frames 27 and 28 look like a pair. It is one
// row taller and ends on row 10.
constexpr std::string_view kHeartMark[] = {
    ".RR.RR.",
    "RRRRRRR",
    "RRRRRRR",
    ".RRRRR.",
    "..RRR..",
    "...R...",
};
// Sized for the front card of kTwoCards, whose inside is 7 columns wide. On rows 5 to 12 it leaves
// one blank row above it and one below.
constexpr std::string_view kSpadeMark[] = {
    "...K...",
    "..KKK..",
    ".KKKKK.",
    "KKKKKKK",
    "KKKKKKK",
    ".K.K.K.",
    "...K...",
    "..KKK..",
};
// Set into the corner of frame 31: 9 + 7 and 8 + 8 both give 16, so the cord's end is on the
// icon's last row.
constexpr std::string_view kPlugMark[] = {
    "..K.K..",
    "..K.K..",
    ".KKKKK.",
    ".KLLLK.",
    ".KLLLK.",
    "..KKK..",
    "...K...",
    "...K...",
};
// The hands meet at column 3, row 4 of the mark. At (6, 6) on the folder of frame 43 the clock
// ends at column 13, one short of the folder's outline.
constexpr std::string_view kClockMark[] = {
    "..KKKK..",
    ".KWWWWK.",
    "KWWKWWWK",
    "KWWKWWWK",
    "KWWKKKWK",
    "KWWWWWWK",
    ".KWWWWK.",
    "..KKKK..",
};
// Used on two bases, the folder of frame 44 at (6, 6) and the window of frame 53 at (5, 6). The
// blank row and column between its four squares let the base show as a gap.
constexpr std::string_view kGroupMark[] = {
    "RRK.BBK",
    "RRK.BBK",
    "KKK.KKK",
    ".......",
    "EEK.YYK",
    "EEK.YYK",
    "KKK.KKK",
};
// Has an outline of its own because the page of frame 46 would otherwise run into the picture. It
// takes columns 4 to 11 and rows 5 to 11, within the page.
constexpr std::string_view kLandscapeMark[] = {
    "KKKKKKKK",
    "KCCCCYCK",
    "KCCCCCCK",
    "KCCeCCCK",
    "KCeeeCeK",
    "KeeeeeeK",
    "KKKKKKKK",
};
// Seven cells each way, so there is a middle cell for the hub, and both halves mirror about it. On
// the page of frame 48 it lies on columns 5 to 11.
constexpr std::string_view kGearMark[] = {
    "..K.K..",
    ".KGKGK.",
    "KGGGGGK",
    ".KGWGK.",
    "KGGGGGK",
    ".KGKGK.",
    "..K.K..",
};
// 10 cells wide, exactly the page's inside: at x 3 it covers columns 3 to 12. One more column
// would overwrite the right outline of frame 52.
constexpr std::string_view kFontMark[] = {
    "GGGGG.....",
    "..G.KKKKKK",
    "..G.K.KK.K",
    "..G...KK..",
    "......KK..",
    ".....KKKK.",
};
// Seven rows from y 5 fill rows 5 to 11, the whole client height of kPlainProgram, whose lower
// outline is row 12. A taller mark would break the window of frame 54.
constexpr std::string_view kPackageMark[] = {
    "..KKKKKK",
    ".KNNNNKK",
    "KKKKKKNK",
    "KNNYNKNK",
    "KNNYNKNK",
    "KNNYNKK.",
    "KKKKKK..",
};
// Drawn without an outline, on the blank client area of frame 56. Its six rows from y 6 end on row
// 11, just above the window's lower edge.
constexpr std::string_view kCheckMark[] = {
    "......e",
    ".....ee",
    "e...ee.",
    "ee.ee..",
    ".eee...",
    "..e....",
};
// Shared by frame 49, on a window at (5, 5), and frame 59, on a page at (4, 6). Seven rows suit
// both: they end on row 11 of the window and on row 12 of the page.
constexpr std::string_view kFlagMark[] = {
    "RRRKEEE",
    "RRRKEEE",
    "RRRKEEE",
    "KKKKKKK",
    "BBBKYYY",
    "BBBKYYY",
    "BBBKYYY",
};
// Frames 50 and 60 lay it on the same window and differ only in mark_x, 5 against 4. One pixel is
// all that separates the two icons, so keep the offsets apart.
constexpr std::string_view kDiskMark[] = {
    "KKKKKKK",
    "KbLLLbK",
    "KbLLLbK",
    "KbbbbbK",
    "KbWWWbK",
    "KbWWWbK",
    "KKKKKKK",
};
// Three entries on rows 0, 2 and 4, each a coloured bullet and a line. On frame 61 they fall on
// rows 6, 8 and 10, below the title bar that ends at row 4.
constexpr std::string_view kListMark[] = {
    "RK.KKKK",
    ".......",
    "EK.KKKK",
    ".......",
    "BK.KKKK",
};
// At (8, 8) its 8 by 8 cells end on the icon's last column and row. The handle points away from
// the palette's middle, and the tip comes down at column 8, over the paint.
constexpr std::string_view kBrushMark[] = {
    "......KK",
    ".....KNK",
    "....KNK.",
    "...KNK..",
    "..KLK...",
    ".KBBK...",
    "KBBK....",
    "KKK.....",
};
// A pointer with its tip at the upper left cell. On frame 45 that is (4, 5), the first client row
// of the window, and the tail ends on row 11, the last.
constexpr std::string_view kArrowMark[] = {
    "KKKKK...",
    "KWWWK...",
    "KWWK....",
    "KWKWK...",
    "KK.KWK..",
    "....KWK.",
    ".....KK.",
};
// Drawn small rather than scaled from kFolderClosed. At (8, 9) on the computer of frame 16 it
// covers rows 9 to 14 and reaches column 15, past the computer's own right edge.
constexpr std::string_view kSmallFolderMark[] = {
    "KKK.....",
    "KWFKKKKK",
    "KFFFFFFK",
    "KFFFFFFK",
    "KFFFFFfK",
    "KKKKKKKK",
};
// The same size and offset as kSmallWindowMark, so the folders of frames 51 and 21 carry their
// marks at one place and differ only in what is on them.
constexpr std::string_view kEnvelopeMark[] = {
    "KKKKKKKK",
    "KKWWWWKK",
    "KWKWWKWK",
    "KWWKKWWK",
    "KWWWWWWK",
    "KKKKKKKK",
};

// One frame described as data: a base picture and, for many frames, a mark at an offset. A new
// icon that combines existing pictures therefore costs one table entry and no painting code.
struct SmallIcon {
    // Painted at the icon's corner, and set in every entry of the table.
    Rows base;
    // Stays empty when the base alone is the icon, as for frame 22, the plain folder.
    Rows mark = {};
    // Where the mark's top left cell goes, counted from the icon's top left. It matters only when
    // there is a mark; frame 6 needs no shift down and gives 0 for mark_y.
    int mark_x = 0, mark_y = 0;
};

// The position in the table is the frame number by which other code asks for the icon, so entries
// must not be reordered or removed, and new ones go at the end with the size raised. With more
// entries than the size the code does not compile; with fewer, the remaining frames would have no
// base. Repeated pictures, such as frames 24, 58 and 62, are kept because each number is asked for
// separately.
constexpr std::array<SmallIcon, 66> kSmallIcons = {{
    {.base = kComputer},                                                        //  0 My Computer
    {.base = kFolderClosed, .mark = kPrinterMark,     .mark_x = 5, .mark_y = 7},  //  1 Printers
    {.base = kFolderClosed, .mark = kSliderMark,      .mark_x = 5, .mark_y = 6},  //  2 Control Panel
    {.base = kDrive},                                                           //  3 hard disk (C:)
    {.base = kDrive,        .mark = kMagnifierMark,   .mark_x = 7, .mark_y = 1},  //  4 ScanDisk
    {.base = kFloppy},                                                          //  5 3 1/2 floppy (A:)
    {.base = kDrive,        .mark = kBlocksMark,      .mark_x = 6, .mark_y = 0},  //  6 Disk Defragmenter
    {.base = kFolderOpen},                                                      //  7 folder window
    {.base = kPicture},                                                         //  8 Imaging
    {.base = kCalculator},                                                      //  9 Calculator
    {.base = kMsDos},                                                           // 10 MS-DOS Prompt
    {.base = kPhone},                                                           // 11 Phone Dialer
    {.base = kPalette,      .mark = kBrushMark,       .mark_x = 8, .mark_y = 8},  // 12 Paint window
    {.base = kPage,         .mark = kTextLinesMark,   .mark_x = 4, .mark_y = 5},  // 13 text document
    {.base = kPage,         .mark = kRichTextMark,    .mark_x = 4, .mark_y = 5},  // 14 WordPad document
    {.base = kTerminal},                                                        // 15 HyperTerminal connection
    {.base = kComputer,     .mark = kSmallFolderMark, .mark_x = 8, .mark_y = 9},  // 16 Windows Explorer
    {.base = kGlobe,        .mark = kPeopleMark,      .mark_x = 4, .mark_y = 8},  // 17 NetMeeting
    {.base = kNewspaper},                                                       // 18 Internet News
    {.base = kEnvelope},                                                        // 19 Internet Mail
    {.base = kBrowser},                                                         // 20 Internet Explorer
    {.base = kFolderClosed, .mark = kSmallWindowMark, .mark_x = 5, .mark_y = 7},  // 21 program group
    {.base = kFolderClosed},                                                    // 22 folder
    {.base = kNotepad},                                                         // 23 Notepad
    {.base = kProgramWindow},                                                   // 24 program
    {.base = kPalette,      .mark = kBrushMark,       .mark_x = 8, .mark_y = 8},  // 25 Paint
    {.base = kWordPad},                                                         // 26 WordPad
    {.base = kCard,         .mark = kCrownMark,       .mark_x = 5, .mark_y = 5},  // 27 FreeCell
    {.base = kCard,         .mark = kHeartMark,       .mark_x = 5, .mark_y = 5},  // 28 Hearts
    {.base = kMine},                                                            // 29 Minesweeper
    {.base = kTwoCards,     .mark = kSpadeMark,       .mark_x = 6, .mark_y = 5},  // 30 Solitaire
    {.base = kGlobe,        .mark = kPlugMark,        .mark_x = 9, .mark_y = 8},  // 31 Get on the Internet
    {.base = kFilmReel},                                                        // 32 ActiveMovie
    {.base = kCompactDisc},                                                     // 33 CD Player
    {.base = kFilmStrip},                                                       // 34 Media Player
    {.base = kAol},                                                             // 35 AOL
    {.base = kStripedGlobe},                                                    // 36 AT&T WorldNet
    {.base = kCompuServe},                                                      // 37 CompuServe
    {.base = kStarBurst},                                                       // 38 WOW! from CompuServe
    {.base = kTaskbar},                                                         // 39 Taskbar
    {.base = kPage,         .mark = kMagnifierMark,   .mark_x = 7, .mark_y = 7},  // 40 Find
    {.base = kBrowser},                                                         // 41 Internet Explorer window
    {.base = kRecycleBin},                                                      // 42 Recycle Bin
    {.base = kFolderClosed, .mark = kClockMark,       .mark_x = 6, .mark_y = 6},  // 43 History
    {.base = kFolderClosed, .mark = kGroupMark,       .mark_x = 6, .mark_y = 6},  // 44 program group file
    {.base = kPlainProgram, .mark = kArrowMark,       .mark_x = 4, .mark_y = 5},  // 45 accessibility status
    {.base = kPage,         .mark = kLandscapeMark,   .mark_x = 4, .mark_y = 5},  // 46 bitmap picture
    {.base = kPlainProgram},                                                    // 47 MS-DOS program
    {.base = kPage,         .mark = kGearMark,        .mark_x = 5, .mark_y = 6},  // 48 settings file
    {.base = kPlainProgram, .mark = kFlagMark,        .mark_x = 5, .mark_y = 5},  // 49 export program
    {.base = kPlainProgram, .mark = kDiskMark,        .mark_x = 5, .mark_y = 5},  // 50 file transfer
    {.base = kFolderClosed, .mark = kEnvelopeMark,    .mark_x = 5, .mark_y = 7},  // 51 mail folder
    {.base = kPage,         .mark = kFontMark,        .mark_x = 3, .mark_y = 6},  // 52 font viewer
    {.base = kProgramWindow, .mark = kGroupMark,      .mark_x = 5, .mark_y = 6},  // 53 Program Manager
    {.base = kPlainProgram, .mark = kPackageMark,     .mark_x = 4, .mark_y = 5},  // 54 Object Packager
    {.base = kPalette},                                                         // 55 Paintbrush
    {.base = kPlainProgram, .mark = kCheckMark,       .mark_x = 5, .mark_y = 6},  // 56 update check
    {.base = kRegistry},                                                        // 57 Registry Editor
    {.base = kProgramWindow},                                                   // 58 program window
    {.base = kPage,         .mark = kFlagMark,        .mark_x = 4, .mark_y = 6},  // 59 system file
    {.base = kPlainProgram, .mark = kDiskMark,        .mark_x = 4, .mark_y = 5},  // 60 setup program
    {.base = kProgramWindow, .mark = kListMark,       .mark_x = 4, .mark_y = 6},  // 61 system program
    {.base = kProgramWindow},                                                   // 62 program window
    {.base = kLightBulb},                                                       // 63 Welcome
    {.base = kFileCabinet},                                                     // 64 File Manager
    {.base = kHelpBook},                                                        // 65 Help
}};
// clang-format on

void paint_small_icon(Canvas& c, int frame) {
    // The frame is used directly as the index, so it has to be 0 to 65, the range that the
    // registration announces.
    const SmallIcon& icon = kSmallIcons[static_cast<size_t>(frame)];
    // The base goes first because it covers the area where the mark will lie; in the other order
    // the card of frame 27 would paint over its crown.
    picture(c, 0, 0, icon.base, kIcon95Inks);
    // For frame 2 this puts the 9 by 8 slider panel at (5, 6) over the folder. Frames without a
    // mark come through here too, with no rows to draw and the offset at (0, 0), so no separate
    // case is needed.
    picture(c, icon.mark_x, icon.mark_y, icon.mark, kIcon95Inks);
}

}  // namespace

// Offers the whole table to the bank as a single sprite with many frames, painted on request
// through paint_small_icon.
void register_classic_small_icon_sprites(SpriteBank& bank) {
    // The toolbar in program_art.cpp draws its icons from this sprite by the same literal name, so
    // a new name has to be changed there as well. The frame count comes from the table, which
    // keeps the two in step when an icon is added.
    bank.add({.name = "J95window_baricon1",
              .frames = static_cast<int>(kSmallIcons.size()),
              .w = kIconSize,
              .h = kIconSize,
              .paint = paint_small_icon});
}

}  // namespace rd
