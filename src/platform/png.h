// PNG reading and writing of bitmaps (screenshots, sprite sheets, reference pictures).
#pragma once
#include <string>
#include "platform/bitmap.h"

namespace rd {

bool write_png(const std::string& path, const Bitmap& bmp);
bool read_png(const std::string& path, Bitmap& out);

}  // namespace rd
