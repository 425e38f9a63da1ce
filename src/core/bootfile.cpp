#include "core/bootfile.h"
#include <charconv>
#include <cmath>
#include <string>
#include "core/game.h"
#include "core/text_helpers.h"

namespace rd {

namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// A field as a number; anything that is not exactly one finite number reads as 0.
double field_value(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double n = 0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), n);
    if (text.empty() || res.ec != std::errc() || res.ptr != text.data() + text.size() || !std::isfinite(n)) {
        return 0;
    }
    return n;
}

}  // namespace

std::vector<double> split_boot_line(std::string_view line, int max_fields) {
    // An editor that marks its text as UTF-8 saves the mark first; it is no
    // part of the first field.
    if (line.starts_with(kUtf8ByteOrderMark)) line.remove_prefix(kUtf8ByteOrderMark.size());
    std::vector<double> fields;
    size_t start = 0;
    for (size_t i = 0; i < line.size() && static_cast<int>(fields.size()) < max_fields; ++i) {
        if (line[i] != '/') continue;
        fields.push_back(field_value(line.substr(start, i - start)));
        start = i + 1;
    }
    return fields;
}

void leerarchivo(Game& g) {
    const auto line = g.files.read_first_line(kBootFileName);
    if (!line) return;
    const auto fields = split_boot_line(*line, kBootSlots);
    for (size_t k = 0; k < fields.size(); ++k) g.global.datos[static_cast<int>(k)] = fields[k];
}

bool escribirarchivo(Game& g) {
    // A save that failed is not tried again until its wait is over: the file
    // is not even read, so a failing disk costs the frames nothing.
    if (g.files.put_off(kBootFileName)) return false;
    FixedArray<double, kBootSlotsHeld> slots;
    if (const auto line = g.files.read_first_line(kBootFileName)) {
        const auto fields = split_boot_line(*line, kBootSlots);
        for (size_t k = 0; k < fields.size(); ++k) slots[static_cast<int>(k)] = fields[k];
    }
    if (g.global.ead >= 0 && g.global.ead < kBootSlots) slots[g.global.ead] = g.global.eaw;
    std::string out;
    for (int k = 0; k < kBootSlots; ++k) out += number_text(slots[k]) + "/";
    return g.files.replace(kBootFileName, out, "the boot-manager file");
}

}  // namespace rd
