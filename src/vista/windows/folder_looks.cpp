#include "vista/windows/folder_looks.h"

#include "core/game.h"

namespace rd {

namespace {

// A set of column headers, each divider a rule with a white line on each side.
struct Columns {
    std::span<const ColumnHeader> headers;
    std::span<const int> dividers;
};

// clang-format off
constexpr ColumnHeader kDriveHeaders[]   = {{"Name", 115}, {"Type", 212}, {"Total Size", 299}, {"Free Space", 370}};
constexpr ColumnHeader kFileHeaders[]    = {{"Name", 115}, {"Date modified", 266}, {"Type", 358}, {"Size", 436}};
constexpr ColumnHeader kSearchHeaders[]  = {{"Name", 115}, {"Date modified", 266}, {"Type", 358}, {"Folder", 436}};
constexpr ColumnHeader kMusicHeaders[]   = {{"Name", 115}, {"Artists", 212}, {"Album", 279}, {"#", 346}, {"Genre", 370}};
constexpr ColumnHeader kPictureHeaders[] = {{"Name", 115}, {"Date taken", 212}, {"Tags", 279}, {"Size", 346}, {"Rating", 394}};
constexpr int kFourColumns[]    = {206, 293, 364, 435};
constexpr int kFileColumns[]    = {260, 352, 430};
constexpr int kMusicColumns[]   = {206, 273, 340, 364, 435};
constexpr int kPictureColumns[] = {206, 273, 340, 388, 450};

constexpr Columns kDrives   = {kDriveHeaders, kFourColumns};
constexpr Columns kFiles    = {kFileHeaders, kFileColumns};
constexpr Columns kSearches = {kSearchHeaders, kFileColumns};
constexpr Columns kMusic    = {kMusicHeaders, kMusicColumns};
constexpr Columns kPictures = {kPictureHeaders, kPictureColumns};

// The big folder's frames: empty, with photographs, with a note, with a film.
constexpr int kPlainFolder = 0, kPicturesFolder = 1, kMusicFolder = 2, kVideosFolder = 3;
constexpr int kComputerPicture = 3;

struct FolderLook {
    int w;
    const Columns& columns;
    PaneThumbnail thumbnail;
};
constexpr PaneThumbnail folder(int frame) { return {.sprite = "JVIfolderbig1", .frame = frame}; }
constexpr FolderLook kLooks[] = {
    {0,  kDrives,   {.sprite = "JVIdrive1", .frame = kComputerPicture}},  // Computer
    {10, kFiles,    folder(kPlainFolder)},      // Local Disk (C:)
    {11, kFiles,    folder(kPlainFolder)},      // Documents
    {12, kPictures, folder(kPicturesFolder)},   // Pictures
    {13, kPictures, folder(kPicturesFolder)},   // Sample Pictures
    {14, kMusic,    folder(kMusicFolder)},      // Music
    {16, kSearches, folder(kPlainFolder)},      // Recently Changed
    {17, kSearches, folder(kPlainFolder)},      // Searches
    {18, kSearches, folder(kPlainFolder)},      // Recent Documents
    {19, kSearches, folder(kPlainFolder)},      // Recent E-mail
    {20, kMusic,    folder(kMusicFolder)},      // Recent Music
    {21, kPictures, folder(kPicturesFolder)},   // Recent Pictures and Videos
    {22, kSearches, folder(kPlainFolder)},      // Shared By Me
    {23, kFiles,    folder(kPlainFolder)},      // Public
    {24, kFiles,    folder(kPlainFolder)},      // Public Documents
    {25, kFiles,    folder(kPlainFolder)},      // Public Downloads
    {26, kMusic,    folder(kMusicFolder)},      // Public Music
    {27, kPictures, folder(kPicturesFolder)},   // Public Pictures
    {28, kPictures, folder(kVideosFolder)},     // Public Videos
    {29, kPictures, folder(kVideosFolder)},     // Sample Videos
};

// Which picture a folder that opens a window shows.
struct Contents {
    int w;
    int frame;
};
constexpr Contents kContents[] = {{13, kPicturesFolder}, {15, kMusicFolder}, {32, kMusicFolder}, {29, kVideosFolder}};
// clang-format on

const FolderLook* look_of(int w) {
    for (const FolderLook& l : kLooks)
        if (l.w == w) return &l;
    return nullptr;
}

}  // namespace

std::span<const ColumnHeader> folder_columns(int w) {
    const FolderLook* l = look_of(w);
    return l ? l->columns.headers : std::span<const ColumnHeader>();
}

void draw_folder_columns(Game& g) {
    if (const FolderLook* l = look_of(g.window)) draw_column_headers(g, {.headers = l->columns.headers, .edged = l->columns.dividers});
}

PaneThumbnail folder_thumbnail(int w) {
    const FolderLook* l = look_of(w);
    return l ? l->thumbnail : folder(kPlainFolder);
}

int folder_picture_frame(int w) {
    for (const Contents& c : kContents)
        if (c.w == w) return c.frame;
    return kPlainFolder;
}

}  // namespace rd
