// A value that holds a number for one window and a text for another (a Run box's
// typed text lives in its window's MULTIP entry). No implicit conversions: a
// script says which it means.
#pragma once
#include <string>
#include <variant>

namespace rd {

class Value {
public:
    Value() = default;
    static Value of(double n) { Value v; v.v_ = n; return v; }
    static Value of(std::string s) { Value v; v.v_ = std::move(s); return v; }
    static Value of(const char* s) { return of(std::string(s)); }

    bool is_num() const { return std::holds_alternative<double>(v_); }
    bool is_text() const { return !is_num(); }
    // The number; a text reads as 0, so sums and number tests on an entry that
    // holds a window's typed text go on as if it held nothing.
    double num() const { return is_num() ? std::get<double>(v_) : 0.0; }
    int inum() const { return static_cast<int>(num()); }
    // The text; a number reads as "".
    const std::string& str() const;
    void set(double n) { v_ = n; }
    void set(std::string s) { v_ = std::move(s); }
    void set(const char* s) { v_ = std::string(s); }
    bool operator==(const Value&) const = default;
    bool equals(double n) const { return is_num() && std::get<double>(v_) == n; }
    bool equals(const std::string& s) const { return is_text() && std::get<std::string>(v_) == s; }

private:
    std::variant<double, std::string> v_{0.0};
};

inline const std::string& Value::str() const {
    static const std::string empty;
    return is_text() ? std::get<std::string>(v_) : empty;
}

}  // namespace rd
