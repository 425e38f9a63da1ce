#include "platform/fonts.h"

#include <fcntl.h>
#include <ft2build.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <unordered_map>

namespace rd {

namespace {

#define WINE_FONTS "/usr/share/wine/fonts/"
#define DEJAVU_FONTS "/usr/share/fonts/truetype/dejavu/"


// The game's font names and the faces that stand in for them. Sizes follow the
// period rendering of the point sizes in the names (7 pt is 9 px); Tahoma and MS
// Sans Serif carry hand-tuned bitmaps at these sizes, so they render 1-bit.
// sans7 lines lie 10 px apart, as the painters lay them out.
// clang-format off
constexpr FontSpec kGameFonts[] = {
    {.name = "sans5b",   .file = WINE_FONTS "small_fonts.ttf",   .pixel_size = 11, .bold = true,  .mono = true,  .line_height = 0},
    {.name = "sans7",    .file = WINE_FONTS "tahoma.ttf",        .pixel_size = 9,  .bold = false, .mono = true,  .line_height = 10},
    {.name = "sans7b",   .file = WINE_FONTS "tahomabd.ttf",      .pixel_size = 9,  .bold = false, .mono = true,  .line_height = 10},
    {.name = "sans8",    .file = WINE_FONTS "tahoma.ttf",        .pixel_size = 11, .bold = false, .mono = true,  .line_height = 0},
    {.name = "sans8b",   .file = WINE_FONTS "tahomabd.ttf",      .pixel_size = 11, .bold = false, .mono = true,  .line_height = 0},
    {.name = "sans10",   .file = WINE_FONTS "tahoma.ttf",        .pixel_size = 13, .bold = false, .mono = true,  .line_height = 0},
    {.name = "sans10b",  .file = WINE_FONTS "tahoma.ttf",        .pixel_size = 13, .bold = true,  .mono = true,  .line_height = 0},
    {.name = "sans12",   .file = WINE_FONTS "tahoma.ttf",        .pixel_size = 16, .bold = false, .mono = true,  .line_height = 0},
    {.name = "sans20",   .file = WINE_FONTS "tahoma.ttf",        .pixel_size = 27, .bold = false, .mono = false, .line_height = 0},
    {.name = "sans25",   .file = WINE_FONTS "tahoma.ttf",        .pixel_size = 33, .bold = false, .mono = false, .line_height = 0},
    {.name = "msans5",   .file = WINE_FONTS "small_fonts.ttf",   .pixel_size = 11, .bold = false, .mono = true,  .line_height = 0},
    {.name = "msans6b",  .file = WINE_FONTS "small_fonts.ttf",   .pixel_size = 11, .bold = true,  .mono = true,  .line_height = 0},
    {.name = "msans7",   .file = WINE_FONTS "ms_sans_serif.ttf", .pixel_size = 13, .bold = false, .mono = true,  .line_height = 0},
    {.name = "msans7b",  .file = WINE_FONTS "ms_sans_serif.ttf", .pixel_size = 13, .bold = true,  .mono = true,  .line_height = 0},
    {.name = "msans9",   .file = WINE_FONTS "ms_sans_serif.ttf", .pixel_size = 13, .bold = false, .mono = true,  .line_height = 0},
    {.name = "msans10",  .file = WINE_FONTS "ms_sans_serif.ttf", .pixel_size = 16, .bold = false, .mono = true,  .line_height = 0},
    {.name = "msans10b", .file = WINE_FONTS "ms_sans_serif.ttf", .pixel_size = 16, .bold = true,  .mono = true,  .line_height = 0},
    {.name = "msans12",  .file = WINE_FONTS "ms_sans_serif.ttf", .pixel_size = 20, .bold = false, .mono = true,  .line_height = 0},
    {.name = "segoeui8", .file = DEJAVU_FONTS "DejaVuSans.ttf",  .pixel_size = 11, .bold = false, .mono = false, .line_height = 0},
    {.name = "segoeui9", .file = DEJAVU_FONTS "DejaVuSans.ttf",  .pixel_size = 12, .bold = false, .mono = false, .line_height = 0},
    // Vista's dialog face on its small desktop: the size its buttons and
    // property pages are laid out for, lines 10 px apart.
    {.name = "segoeui9vista", .file = WINE_FONTS "tahoma.ttf",   .pixel_size = 9,  .bold = false, .mono = true,  .line_height = 10},
    // The server's headings and its lock screen's clock.
    {.name = "segoeui14", .file = DEJAVU_FONTS "DejaVuSans.ttf",  .pixel_size = 19, .bold = false, .mono = false, .line_height = 0},
    {.name = "segoeuil27", .file = DEJAVU_FONTS "DejaVuSans-ExtraLight.ttf", .pixel_size = 36, .bold = false, .mono = false, .line_height = 0},
    {.name = "thm7",     .file = WINE_FONTS "tahoma.ttf",        .pixel_size = 9,  .bold = false, .mono = true,  .line_height = 0},
    {.name = "thm7b",    .file = WINE_FONTS "tahomabd.ttf",      .pixel_size = 9,  .bold = false, .mono = true,  .line_height = 0},
    {.name = "cor5",     .file = WINE_FONTS "tahoma.ttf",        .pixel_size = 9,  .bold = false, .mono = true,  .line_height = 0},
    {.name = "nsans8",   .file = DEJAVU_FONTS "DejaVuSans.ttf",  .pixel_size = 11, .bold = false, .mono = false, .line_height = 0},
    // The machine's text mode (firmware, boot loader): 6x14 cells, 80 columns;
    // the bold cut has the weight of the adapter's own characters.
    {.name = "vgatext",  .file = DEJAVU_FONTS "DejaVuSansMono-Bold.ttf", .pixel_size = 10, .bold = false, .mono = true, .line_height = 14},
    // The NT 4.0 text-mode setup on the 800x600 screen: 10x17 cells, 80 columns.
    {.name = "nt4text",  .file = DEJAVU_FONTS "DejaVuSansMono-Bold.ttf", .pixel_size = 16, .bold = false, .mono = true, .line_height = 17},
    // The NT 4.0 dialog face: msans7 with its page texts' lines 15 px apart.
    {.name = "msans7nt4", .file = WINE_FONTS "ms_sans_serif.ttf", .pixel_size = 13, .bold = false, .mono = true, .line_height = 15},
};
// clang-format on
static_assert(std::size(kGameFonts) == 30);

// The font files, each mapped once however many faces read it: several sizes
// of one face share its pages rather than each mapping the file anew.
class FontFiles {
public:
    explicit FontFiles(FT_Library lib) : lib_(lib) {}
    ~FontFiles() {
        for (const auto& [path, file] : files_)
            if (file.data) munmap(file.data, file.size);
    }
    FontFiles(const FontFiles&) = delete;
    FontFiles& operator=(const FontFiles&) = delete;

    // A face of the file, or null when there is no library or the file cannot be read.
    FT_Face open(const std::string& path) {
        if (!lib_) return nullptr;
        const File& file = map(path);
        FT_Face face = nullptr;
        if (!file.data || FT_New_Memory_Face(lib_, static_cast<const FT_Byte*>(file.data),
                                             static_cast<FT_Long>(file.size), 0, &face) != 0)
            return nullptr;
        return face;
    }

private:
    struct File {
        void* data = nullptr;
        size_t size = 0;
    };
    const File& map(const std::string& path) {
        auto [it, fresh] = files_.try_emplace(path);
        if (!fresh) return it->second;
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return it->second;
        struct stat st {};
        if (fstat(fd, &st) == 0 && st.st_size > 0) {
            void* data = mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (data != MAP_FAILED) it->second = {.data = data, .size = static_cast<size_t>(st.st_size)};
        }
        ::close(fd);
        return it->second;
    }

    FT_Library lib_;
    std::unordered_map<std::string, File> files_;
};

// One glyph table per font: ASCII in a flat array (the common case), the rest in a map.
class FtFont final : public Font {
public:
    FtFont(FontFiles* files, const FontSpec& spec, const std::string& fallback_regular,
           const std::string& fallback_bold)
        : spec_(spec), files_(files) {
        const std::string_view file = spec.file;
        const bool bold_cut = spec.bold || file.find("bd.ttf") != file.npos || file.find("Bold") != file.npos;
        stand_in_file_ = bold_cut ? fallback_bold : fallback_regular;
        if (files && !open(spec.file, spec.bold, spec.mono)) {
            // A missing period face falls back to DejaVu, drawn smooth.
            open(spec.bold ? fallback_bold : fallback_regular, false, false);
        }
        const TT_OS2* os2 = face_ ? static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face_, FT_SFNT_OS2)) : nullptr;
        if (face_ && FT_IS_SCALABLE(face_) && os2 && os2->usWinAscent > 0) {
            // The period system's line metrics (Windows ascent and descent), so
            // text sits where the painters' offsets expect it.
            const double scale = double(face_->size->metrics.y_ppem) / face_->units_per_EM;
            ascent_ = static_cast<int>(std::lround(os2->usWinAscent * scale));
            line_height_ = ascent_ + static_cast<int>(std::lround(os2->usWinDescent * scale));
        } else if (face_) {
            const FT_Size_Metrics& m = face_->size->metrics;
            ascent_ = static_cast<int>((m.ascender + 32) >> 6);
            line_height_ = static_cast<int>((m.height + 32) >> 6);
        } else {
            ascent_ = spec.pixel_size * 4 / 5;
            line_height_ = spec.pixel_size;
        }
        if (spec.line_height > 0) line_height_ = spec.line_height;
        ascent_ = std::min(ascent_, line_height_);
    }
    ~FtFont() override {
        if (stand_in_) FT_Done_Face(stand_in_);
        if (face_) FT_Done_Face(face_);
    }
    FtFont(const FtFont&) = delete;
    FtFont& operator=(const FtFont&) = delete;

    const Glyph& glyph(char32_t c) override {
        if (c < ascii_.size()) {
            if (!have_ascii_[c]) {
                ascii_[c] = render(c);
                have_ascii_[c] = true;
            }
            return ascii_[c];
        }
        auto it = others_.find(c);
        if (it == others_.end()) it = others_.emplace(c, render(c)).first;
        return it->second;
    }
    int ascent() const override { return ascent_; }
    int line_height() const override { return line_height_; }

private:
    bool open(const std::string& file, bool bold, bool mono) {
        FT_Face face = files_->open(file);
        if (!face) return false;
        if (!size_face(face)) {
            FT_Done_Face(face);
            return false;
        }
        face_ = face;
        synth_bold_ = bold;
        load_flags_ = FT_LOAD_RENDER | (mono ? FT_LOAD_TARGET_MONO : FT_LOAD_TARGET_NORMAL);
        return true;
    }

    // Outline faces take the pixel size; bitmap-only faces take their nearest strike.
    bool size_face(FT_Face face) const {
        if (FT_IS_SCALABLE(face)) return FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(spec_.pixel_size)) == 0;
        if (face->num_fixed_sizes <= 0) return false;
        int best = 0;
        long best_diff = -1;
        for (int i = 0; i < face->num_fixed_sizes; ++i) {
            const long ppem = (face->available_sizes[i].y_ppem + 32) >> 6;
            const long diff = std::labs(ppem - spec_.pixel_size);
            if (best_diff < 0 || diff < best_diff) best = i, best_diff = diff;
        }
        return FT_Select_Size(face, best) == 0;
    }

    // The stand-in face, opened the first time a character needs it, in the
    // cut of this font and at its size.
    FT_Face stand_in() {
        if (!stand_in_ && !stand_in_tried_ && files_) {
            stand_in_tried_ = true;
            if (FT_Face face = files_->open(stand_in_file_)) {
                if (size_face(face)) stand_in_ = face;
                else FT_Done_Face(face);
            }
        }
        return stand_in_;
    }

    Glyph render(char32_t c) {
        Glyph g;
        g.advance = std::max(1, (spec_.pixel_size + 1) / 2);
        if (!face_) return g;
        FT_Face face = face_;
        FT_UInt index = FT_Get_Char_Index(face_, c);
        bool synth_bold = synth_bold_;
        // A character the period face lacks is drawn from the stand-in face,
        // so that what the player typed shows; the face's own characters stay
        // exactly as they are.
        if (index == 0 && c >= 0x20) {
            if (FT_Face other = stand_in(); other && FT_Get_Char_Index(other, c) != 0) {
                face = other;
                index = FT_Get_Char_Index(other, c);
                synth_bold = false;
            }
        }
        if (FT_Load_Glyph(face, index, load_flags_) != 0) return g;
        const FT_GlyphSlot slot = face->glyph;
        g.advance = static_cast<int>((slot->advance.x + 32) >> 6);
        const FT_Bitmap& b = slot->bitmap;
        if (b.pixel_mode == FT_PIXEL_MODE_MONO || b.pixel_mode == FT_PIXEL_MODE_GRAY) {
            g.w = static_cast<int>(b.width);
            g.h = static_cast<int>(b.rows);
            g.left = slot->bitmap_left;
            g.top = slot->bitmap_top;
            g.coverage.resize(static_cast<size_t>(g.w) * g.h);
            for (int y = 0; y < g.h; ++y) {
                const uint8_t* row = b.buffer + static_cast<ptrdiff_t>(y) * b.pitch;
                uint8_t* out = g.coverage.data() + static_cast<size_t>(y) * g.w;
                for (int x = 0; x < g.w; ++x)
                    out[x] = b.pixel_mode == FT_PIXEL_MODE_MONO ? ((row[x >> 3] >> (7 - (x & 7))) & 1 ? 255 : 0)
                                                                : row[x];
            }
        }
        if (synth_bold) double_strike(g);
        return g;
    }

    // The period faces have no bold of their own: the classic one-pixel double strike.
    static void double_strike(Glyph& g) {
        ++g.advance;
        if (g.w == 0) return;
        const int w = g.w + 1;
        std::vector<uint8_t> out(static_cast<size_t>(w) * g.h, 0);
        for (int y = 0; y < g.h; ++y)
            for (int x = 0; x < w; ++x) {
                const uint8_t here = x < g.w ? g.coverage[static_cast<size_t>(y) * g.w + x] : 0;
                const uint8_t left = x > 0 ? g.coverage[static_cast<size_t>(y) * g.w + x - 1] : 0;
                out[static_cast<size_t>(y) * w + x] = std::max(here, left);
            }
        g.w = w;
        g.coverage = std::move(out);
    }

    FontSpec spec_;
    FontFiles* files_ = nullptr;
    FT_Face face_ = nullptr;
    std::string stand_in_file_;
    FT_Face stand_in_ = nullptr;
    bool stand_in_tried_ = false;
    bool synth_bold_ = false;
    FT_Int32 load_flags_ = FT_LOAD_RENDER;
    int ascent_ = 0, line_height_ = 0;
    std::array<Glyph, 128> ascii_{};
    std::array<bool, 128> have_ascii_{};
    std::unordered_map<char32_t, Glyph> others_;
};

struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};

}  // namespace

struct FontTable::Impl {
    std::vector<FontSpec> table;
    std::string fallback_regular, fallback_bold;
    FT_Library lib = nullptr;
    std::unique_ptr<FontFiles> files;  // outlives the faces, which read it
    std::unordered_map<std::string, std::unique_ptr<Font>, NameHash, std::equal_to<>> loaded;
    std::unique_ptr<Font> no_font;  // for a table with no fonts at all
    FT_Face check_face = nullptr;   // the stand-in face, asked which characters it has
    bool check_tried = false;

    const FontSpec* spec_named(std::string_view name) const {
        for (const auto& s : table)
            if (name == s.name) return &s;
        return nullptr;
    }
};

FontTable::FontTable() : FontTable(specs()) {}

FontTable::FontTable(std::vector<FontSpec> table, std::string fallback_regular, std::string fallback_bold)
    : impl_(std::make_unique<Impl>()) {
    impl_->table = std::move(table);
    impl_->fallback_regular = std::move(fallback_regular);
    impl_->fallback_bold = std::move(fallback_bold);
    if (FT_Init_FreeType(&impl_->lib) != 0) impl_->lib = nullptr;
    impl_->files = std::make_unique<FontFiles>(impl_->lib);
}

FontTable::~FontTable() {
    impl_->loaded.clear();  // faces go before the library
    impl_->no_font.reset();
    if (impl_->check_face) FT_Done_Face(impl_->check_face);
    if (impl_->lib) FT_Done_FreeType(impl_->lib);
}

bool FontTable::draws(char32_t c) {
    if (c < 0x20 || (c >= 0x7F && c < 0xA0)) return false;
    if (!impl_->check_face && !impl_->check_tried && impl_->lib) {
        impl_->check_tried = true;
        impl_->check_face = impl_->files->open(impl_->fallback_regular);
    }
    // Without the stand-in face the period faces' own set is what shows.
    if (!impl_->check_face) return c <= 0xFF;
    return FT_Get_Char_Index(impl_->check_face, c) != 0;
}

Font& FontTable::get(std::string_view name) {
    auto it = impl_->loaded.find(name);
    if (it != impl_->loaded.end()) return *it->second;
    const FontSpec* spec = impl_->spec_named(name);
    if (!spec) {
        if (impl_->spec_named("sans7")) return get("sans7");
        if (!impl_->table.empty()) return get(impl_->table.front().name);
        if (!impl_->no_font) {
            constexpr FontSpec kNone{
                .name = "", .file = "", .pixel_size = 11, .bold = false, .mono = true, .line_height = 0};
            impl_->no_font = std::make_unique<FtFont>(nullptr, kNone, "", "");
        }
        return *impl_->no_font;
    }
    auto font = std::make_unique<FtFont>(impl_->files.get(), *spec, impl_->fallback_regular, impl_->fallback_bold);
    Font& ref = *font;
    impl_->loaded.emplace(std::string(name), std::move(font));
    return ref;
}

bool FontTable::has(std::string_view name) const { return impl_->spec_named(name) != nullptr; }

const std::vector<FontSpec>& FontTable::specs() {
    static const std::vector<FontSpec> table(std::begin(kGameFonts), std::end(kGameFonts));
    return table;
}

}  // namespace rd
