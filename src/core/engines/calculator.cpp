// The pocket calculator. Its values are texts (display, pending operand,
// memory), read as numbers only for a computation and written back as text:
// whole numbers without a point, others rounded to two decimals. calcwrite is 1
// while an entry is being typed (digits go on with it) and 0 once an operator,
// a result or a stored value ends it (the next digit or "." begins a new one).
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include "core/engines/engines.h"
#include "core/game.h"

namespace rd {

namespace {

constexpr const char* kDivideByZero = "Cannot divide by zero.";
constexpr const char* kInvalidInput = "Invalid input for function.";
constexpr size_t kDisplayLimit = 13;
// Whole numbers up to this size are written out in full; beyond it the
// display would run far past its box, so they are written with an exponent.
constexpr double kLongestWhole = 1e15;

bool is_message(const std::string& s) { return s == kDivideByZero || s == kInvalidInput; }
bool is_digit_key(const std::string& k) { return k.size() == 1 && k[0] >= '0' && k[0] <= '9'; }
bool is_operator_key(const std::string& k) { return k == "+" || k == "-" || k == "*" || k == "/"; }

// A text reads as the number it begins with ("7." is 7, "1.5.2" is 1.5).
double number_of(const std::string& s) { return std::strtod(s.c_str(), nullptr); }

std::string text_of(double v) {
    if (!std::isfinite(v)) return kInvalidInput;
    if (v == 0) v = 0;  // no "-0"
    char buf[64];
    if (std::fabs(v) >= kLongestWhole) std::snprintf(buf, sizeof buf, "%.2e", v);
    else if (v == std::floor(v)) std::snprintf(buf, sizeof buf, "%.0f", v);
    else std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

// A digit either begins a new entry (after an operator, "=", "SQRT", "1/x",
// "MS" or "M+", or on a fresh display) or goes on with the one being typed.
// A new entry has no decimal point of its own yet.
void type_digit(Game& g, const std::string& digit, bool display_full) {
    if (g.calcwrite == 0) {
        g.calcdigit = digit;
        g.calcdot = 0;
        g.calcwrite = 1;
    } else if (!display_full) {
        g.calcdigit = g.calcdigit == "0" ? digit : g.calcdigit + digit;
    }
}

// "." right after an operator or a result begins a new entry as "0.".
void type_point(Game& g) {
    if (g.calcwrite == 0) {
        g.calcdigit = "0.";
        g.calcdot = 1;
        g.calcwrite = 1;
    } else if (g.calcdot == 0) {
        g.calcdigit += ".";
        g.calcdot = 1;
    }
}

std::string result_of(const Game& g) {
    const double shown = number_of(g.calcdigit);
    const double first = number_of(g.calctemp);
    if (g.calcop == "+") return text_of(shown + first);
    if (g.calcop == "-") return text_of(first - shown);
    if (g.calcop == "*") return text_of(shown * first);
    if (g.calcop == "/") return shown == 0 ? kDivideByZero : text_of(first / shown);
    return g.calcdigit;
}

// "=" and an operator that follows a second operand carry out the pending
// operation; the result ends it, and the next digit begins a new entry.
void carry_out(Game& g) {
    g.calcdigit = result_of(g);
    g.calcwrite = 0;
    g.calcdot = 0;
    g.calctemp.clear();
}

// Square root and reciprocal end the entry and any pending operation.
void apply_function(Game& g, const std::string& result) {
    g.calcdigit = result;
    g.calcdot = 0;
    g.calctemp.clear();
    g.calcwrite = 0;
}

}  // namespace

void J31calculator(Game& g, const std::string& key) {
    // A message stays until the next key, which only clears it.
    if (is_message(g.calcdigit)) {
        g.calcdigit = "0";
        return;
    }
    const bool display_full = g.calcdigit.size() >= kDisplayLimit;
    if (is_digit_key(key)) {
        type_digit(g, key, display_full);
    } else if (is_operator_key(key)) {
        // Operations chain: "2 + 3 +" shows 5 and waits for the next operand.
        // An operator right after another one only replaces it.
        if (!g.calctemp.empty() && g.calcwrite == 1) {
            carry_out(g);
            if (is_message(g.calcdigit)) return;
        }
        g.calctemp = g.calcdigit;
        g.calcop = key;
        g.calcwrite = 0;
    } else if (key == "=") {
        // "=" always ends the entry, with or without an operation to carry out.
        if (!g.calctemp.empty()) carry_out(g);
        g.calcwrite = 0;
    } else if (key == "C") {
        g.calcdigit = "0";
        g.calctemp.clear();
        g.calcdot = 0;
    } else if (key == "CE") {
        g.calcdigit = "0";
        g.calcdot = 0;
    } else if (key == "BACK") {
        if (g.calcdigit.size() >= 2) g.calcdigit.pop_back();
        else g.calcdigit = "0";
    } else if (key == "SQRT") {
        const double v = number_of(g.calcdigit);
        apply_function(g, v < 0 ? kInvalidInput : text_of(std::sqrt(v)));
    } else if (key == "1/x") {
        const double v = number_of(g.calcdigit);
        apply_function(g, v == 0 ? kDivideByZero : text_of(1 / v));
    } else if (key == "+/-") {
        g.calcdigit = text_of(-1 * number_of(g.calcdigit));
    } else if (key == "MC") {
        g.calcM = "0";
        g.calcMdot = 0;
    } else if (key == "MR") {
        g.calcdigit = g.calcM;
        g.calcdot = g.calcMdot;
    } else if (key == "MS") {
        g.calcM = g.calcdigit;
        g.calcMdot = g.calcdot;
        g.calctemp = g.calcdigit;
        g.calcwrite = 0;
    } else if (key == "M+") {
        g.calcM = text_of(number_of(g.calcdigit) + number_of(g.calcM));
        g.calctemp = g.calcdigit;
        g.calcwrite = 0;
    } else if (key == ".") {
        type_point(g);
    }
}

}  // namespace rd
