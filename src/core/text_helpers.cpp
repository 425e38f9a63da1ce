#include "core/text_helpers.h"
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include "core/game.h"

namespace rd {

std::string reducestring(Game& g, std::string_view text) {
    const long n = static_cast<long>(text.size());
    const long kept = (n > 0 && text.back() == '#') ? n - 2 : n - 1;
    g.global.rdcstr = kept > 0 ? std::string(text.substr(0, static_cast<size_t>(kept))) : std::string();
    return g.global.rdcstr;
}

int stkchk(Game& g) {
    int count = 0;
    for (char c : g.global.strscr) count += c == '#';
    g.global.nlc = count;
    return count;
}

int countsharp(Game& g, std::string_view text) {
    int lines = 1;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '#' && (i == 0 || text[i - 1] != '\\')) ++lines;
    }
    g.global.sharps = lines;
    return lines;
}

void screenblueadd(Game& g) { g.errorblue += 1; }

std::string number_text(double n) {
    if (std::isfinite(n) && n == std::floor(n) && std::fabs(n) < 1e15) {
        return std::to_string(static_cast<long long>(n));
    }
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, n);
    return std::string(buf, res.ptr);
}

std::string lower_case(std::string_view text) {
    std::string s(text);
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace rd
