/*
 * Converts between PNG files and bitmaps whose 32-bit pixels hold alpha in the top byte, then red,
 * green and blue. Both directions go through a buffer of RGBA bytes and return false on failure; a
 * failed read leaves the caller's bitmap untouched.
 */
#include "platform/png.h"

#include <png.h>

#include <cstring>
#include <vector>

namespace rd {

// The simplified libpng API takes byte-ordered RGBA, so the pixels are converted
// explicitly rather than relying on the machine's byte order.
bool write_png(const std::string& path, const Bitmap& bmp) {
    // Checked before the casts below, where a negative size would turn into a huge unsigned one.
    if (bmp.width() <= 0 || bmp.height() <= 0) return false;
    std::vector<uint8_t> rgba(static_cast<size_t>(bmp.width()) * bmp.height() * 4);
    uint8_t* out = rgba.data();
    const uint32_t* in = bmp.data();
    const size_t n = static_cast<size_t>(bmp.width()) * bmp.height();
    for (size_t i = 0; i < n; ++i) {
        // Pixel 0xFF102030 goes out as the bytes 10 20 30 FF.
        const uint32_t p = in[i];
        *out++ = static_cast<uint8_t>(p >> 16);
        *out++ = static_cast<uint8_t>(p >> 8);
        *out++ = static_cast<uint8_t>(p);
        *out++ = static_cast<uint8_t>(p >> 24);
    }
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    img.width = static_cast<png_uint_32>(bmp.width());
    img.height = static_cast<png_uint_32>(bmp.height());
    img.format = PNG_FORMAT_RGBA;
    // Screenshots are written in the middle of runs: speed matters more than size.
    img.flags = PNG_IMAGE_FLAG_FAST;
    // A row stride of 0 tells libpng that the rows are packed without gaps.
    const int ok = png_image_write_to_file(&img, path.c_str(), 0, rgba.data(), 0, nullptr);
    png_image_free(&img);
    return ok != 0;
}

bool read_png(const std::string& path, Bitmap& out) {
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&img, path.c_str())) return false;
    // Set after the header is read, which fills in the file's own format, and before
    // PNG_IMAGE_SIZE, which depends on it; libpng then converts grey or palette files to RGBA.
    img.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(img));
    if (!png_image_finish_read(&img, nullptr, rgba.data(), 0, nullptr)) {
        png_image_free(&img);
        return false;
    }
    out.resize(static_cast<int>(img.width), static_cast<int>(img.height));
    const uint8_t* in = rgba.data();
    uint32_t* px = out.data();
    const size_t n = static_cast<size_t>(img.width) * img.height;
    for (size_t i = 0; i < n; ++i, in += 4)
        px[i] = (uint32_t{in[3]} << 24) | (uint32_t{in[0]} << 16) | (uint32_t{in[1]} << 8) | in[2];
    png_image_free(&img);
    return true;
}

}  // namespace rd
