/*
 * Measures, converts and shortens the texts the game shows. Some helpers also leave their result
 * in a global field of Game, so a later call overwrites the earlier one. The case and fitting code
 * walks UTF-8 by whole code points, while the "#" helpers work on single bytes.
 */
#include "core/text_helpers.h"
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include "core/game.h"
#include "platform/canvas.h"
#include "platform/utf8.h"

namespace rd {

std::string reducestring(Game& g, std::string_view text) {
    const long n = static_cast<long>(text.size());
    // With a closing "#" both it and the character before it go: "ab#" has n = 3 and keeps 1,
    // giving "a". An empty text or a lone "#" makes kept negative, which becomes an empty result.
    const long kept = (n > 0 && text.back() == '#') ? n - 2 : n - 1;
    g.global.rdcstr = kept > 0 ? std::string(text.substr(0, static_cast<size_t>(kept))) : std::string();
    return g.global.rdcstr;
}

int stkchk(Game& g) {
    int count = 0;
    // Counts an escaped "\#" as well, unlike countsharp.
    for (char c : g.global.strscr) count += c == '#';
    g.global.nlc = count;
    return count;
}

int countsharp(Game& g, std::string_view text) {
    int lines = 1;
    for (size_t i = 0; i < text.size(); ++i) {
        // The test for i == 0 comes first so that text[i - 1] is never read before the start.
        // "a\#b#c" gives 2: the escaped "#" is skipped and the other one breaks the line.
        if (text[i] == '#' && (i == 0 || text[i - 1] != '\\')) ++lines;
    }
    g.global.sharps = lines;
    return lines;
}

void screenblueadd(Game& g) { g.errorblue += 1; }

std::string number_text(double n) {
    // The bound of 1e15 keeps the conversion to long long in range. Infinities, NaN and larger
    // whole numbers go to to_chars instead.
    if (std::isfinite(n) && n == std::floor(n) && std::fabs(n) < 1e15) {
        return std::to_string(static_cast<long long>(n));
    }
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, n);
    return std::string(buf, res.ptr);
}

std::string lower_case(std::string_view text) {
    std::string s(text);
    // The parameter is unsigned because tolower is undefined for negative values other than EOF,
    // which bytes above 0x7F would be where char is signed.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

namespace {

// Runs of small letters and what their capitals lie off: every character of
// a run, or (step 2) every other one from its first, where small and capital
// letters alternate.
struct CaseRun {
    char32_t first, last;
    int step;
    // Added to the small letter's code to get its capital, so it is negative where the capital
    // lies lower.
    int to_capital;
};
// clang-format off
constexpr CaseRun kCaseRuns[] = {
    {.first = 0x61,  .last = 0x7A,  .step = 1, .to_capital = -0x20},   // a-z
    {.first = 0xB5,  .last = 0xB5,  .step = 1, .to_capital = 0x2E7},   // micro sign: Greek Mu
    {.first = 0xE0,  .last = 0xF6,  .step = 1, .to_capital = -0x20},   // à-ö
    {.first = 0xF8,  .last = 0xFE,  .step = 1, .to_capital = -0x20},   // ø-þ
    {.first = 0xFF,  .last = 0xFF,  .step = 1, .to_capital = 0x79},    // ÿ
    {.first = 0x101, .last = 0x12F, .step = 2, .to_capital = -1},      // ā-į
    {.first = 0x131, .last = 0x131, .step = 1, .to_capital = -0xE8},   // dotless i
    {.first = 0x133, .last = 0x137, .step = 2, .to_capital = -1},      // ĳ-ķ
    {.first = 0x13A, .last = 0x148, .step = 2, .to_capital = -1},      // ĺ-ň
    {.first = 0x14B, .last = 0x177, .step = 2, .to_capital = -1},      // ŋ-ŷ
    {.first = 0x17A, .last = 0x17E, .step = 2, .to_capital = -1},      // ź-ž
    {.first = 0x17F, .last = 0x17F, .step = 1, .to_capital = -0x12C},  // long s
    {.first = 0x3AC, .last = 0x3AC, .step = 1, .to_capital = -0x26},   // ά
    {.first = 0x3AD, .last = 0x3AF, .step = 1, .to_capital = -0x25},   // έ-ί
    {.first = 0x3B1, .last = 0x3C1, .step = 1, .to_capital = -0x20},   // α-ρ
    {.first = 0x3C2, .last = 0x3C2, .step = 1, .to_capital = -0x1F},   // final sigma
    {.first = 0x3C3, .last = 0x3CB, .step = 1, .to_capital = -0x20},   // σ-ϋ
    {.first = 0x3CC, .last = 0x3CC, .step = 1, .to_capital = -0x40},   // ό
    {.first = 0x3CD, .last = 0x3CE, .step = 1, .to_capital = -0x3F},   // ύ-ώ
    {.first = 0x430, .last = 0x44F, .step = 1, .to_capital = -0x20},   // а-я
    {.first = 0x450, .last = 0x45F, .step = 1, .to_capital = -0x50},   // ѐ-џ
};
// clang-format on

char32_t capital_of(char32_t c) {
    // With step 2 only even distances from first match: 0x103 lies 2 from 0x101 and becomes 0x102,
    // while 0x102 lies 1 away, is already a capital and stays. The sum is taken in int because
    // most offsets are negative.
    for (const CaseRun& r : kCaseRuns)
        if (c >= r.first && c <= r.last && (c - r.first) % static_cast<char32_t>(r.step) == 0)
            return static_cast<char32_t>(static_cast<int>(c) + r.to_capital);
    return c;
}

}  // namespace

std::string upper_case(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        const size_t start = i;
        const char32_t c = next_code_point(text, i);
        if (c == kMalformedUtf8) out.append(text.substr(start, i - start));
        else append_utf8(out, capital_of(c));
    }
    return out;
}

std::string cut_to_fit(Canvas& cv, std::string_view text, int room, std::string_view before, std::string_view after) {
    std::string line;
    // Measures the complete line, before and after included, although only the cut text is
    // returned. The line buffer is reused between calls.
    const auto fits = [&](std::string_view shown, std::string_view tail) {
        line.assign(before).append(shown).append(tail).append(after);
        return cv.text_width(line) <= room;
    };
    // Tried without dots first, as a text may fit whole and yet be too wide with "..." added.
    if (fits(text, {})) return std::string(text);
    if (!fits({}, "...")) return {};
    size_t kept = 0;
    for (size_t i = 0; i < text.size();) {
        size_t next = i;
        next_code_point(text, next);
        // Takes the backslash and its "#" in one step, since a cut between them would leave a
        // stray backslash before the dots.
        if (text[i] == '\\' && next < text.size() && text[next] == '#') ++next;
        // Stops at the first prefix that is too wide; kept still marks the end of the last one
        // that fitted.
        if (!fits(text.substr(0, next), "...")) break;
        kept = i = next;
    }
    return std::string(text.substr(0, kept)) + "...";
}

}  // namespace rd
