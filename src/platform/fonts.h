// Fonts by the game's names (sans7, msans7b, segoeui9 ...), rendered with FreeType
// into cached glyph coverage. Bitmap period faces render mono; DejaVu stand-ins
// render anti-aliased. A character a face lacks is drawn from the stand-in face
// at the same size. Width and height are measured with the same load flags the
// glyphs are drawn with.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rd {

struct FontSpec {
    const char* name;       // the game's font name
    const char* file;       // font file path
    int pixel_size;         // FreeType pixel size
    bool bold;              // emboldened when the face has no bold file of its own
    bool mono;              // 1-bit rendering
    int line_height;        // distance between lines drawn with "#"
};

struct Glyph {
    int advance = 0;
    int left = 0, top = 0;  // bitmap offset from pen position and baseline
    int w = 0, h = 0;
    std::vector<uint8_t> coverage;  // w*h, 0..255
};

class Font {
public:
    virtual ~Font() = default;
    virtual const Glyph& glyph(char32_t c) = 0;
    virtual int ascent() const = 0;       // baseline offset from the top of a line
    virtual int line_height() const = 0;
};

class FontTable {
public:
    FontTable();  // the game's fonts, specs()
    // A table of one's own (tests, tools). A face whose file cannot be opened is
    // replaced by the fallback face; with no face at all, text measures by its
    // pixel size and draws nothing.
    explicit FontTable(std::vector<FontSpec> table, std::string fallback_regular = kFallbackRegular,
                       std::string fallback_bold = kFallbackBold);
    ~FontTable();
    FontTable(const FontTable&) = delete;
    FontTable& operator=(const FontTable&) = delete;
    // Unknown names fall back to sans7 (or the table's first font) so a missing
    // entry is visible, not fatal.
    Font& get(std::string_view name);
    bool has(std::string_view name) const;
    // Whether some face of the game draws the character: the period faces, or
    // the stand-in face that draws what they lack.
    bool draws(char32_t c);
    static const std::vector<FontSpec>& specs();

    static constexpr const char* kFallbackRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kFallbackBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace rd
