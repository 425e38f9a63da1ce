#include "ed95/windows/flows/waiting_variants.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <vector>

#include "core/game.h"
#include "ed95/shell/command_bank.h"
#include "ed95/windows/content.h"

namespace rd {

namespace {

// clang-format off
constexpr std::array<int, 9> kFlowQuestions = {
    7, 8, 9,     // the copy: "Insert Disk", "Copying Files...", "Printer Name"
    18, 19, 20,  // the defragmenter: done, "Select Drive", "Are you sure?"
    21,          // the online network's desktop icon
    22, 23,      // the connection wizard: leaving it, installing its files
};
// clang-format on

// The waiting commands live in the host's third sub-state as a text of
// numbers, oldest first, so they survive as the window's other state does.
std::vector<int> waiting(const Game& g) {
    std::vector<int> out;
    const std::string& s = g.MULTIP3[kDialogHost].str();
    const char* p = s.data();
    const char* end = p + s.size();
    while (p < end) {
        int n = 0;
        const auto [next, ec] = std::from_chars(p, end, n);
        if (ec != std::errc()) break;
        out.push_back(n);
        p = next;
        while (p < end && *p == ' ') ++p;
    }
    return out;
}

void store(Game& g, const std::vector<int>& list) {
    std::string s;
    for (int n : list) {
        if (!s.empty()) s += ' ';
        s += std::to_string(n);
    }
    g.MULTIP3[kDialogHost].set(s);
}

}  // namespace

bool is_flow_question(int variant) {
    return std::find(kFlowQuestions.begin(), kFlowQuestions.end(), variant) != kFlowQuestions.end();
}

bool request_must_wait(const Game& g, int variant) {
    const Value& shown = g.MULTIP[kDialogHost];
    return is_listed(g, kDialogHost) && shown.is_num() && is_flow_question(shown.inum()) && !shown.equals(variant);
}

void wait_for_host(Game& g, int n) {
    std::vector<int> list = waiting(g);
    std::erase(list, n);
    list.push_back(n);
    store(g, list);
}

bool request_waiting(const Game& g, int n) {
    const std::vector<int> list = waiting(g);
    return std::find(list.begin(), list.end(), n) != list.end();
}

int newest_waiting_request(const Game& g) {
    if (g.MULTIP3[kDialogHost].str().empty()) return 0;
    const std::vector<int> list = waiting(g);
    return list.empty() ? 0 : list.back();
}

int take_waiting_request(Game& g) {
    const int n = newest_waiting_request(g);
    if (n != 0) {
        std::vector<int> list = waiting(g);
        list.pop_back();
        store(g, list);
    }
    return n;
}

}  // namespace rd
