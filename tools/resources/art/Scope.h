#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zovav {

/// The variables that a place in a drawing can see, and the arithmetic over them. Faults throw `std::invalid_argument`.
class Scope {
public:
    explicit Scope(const Scope* outer = nullptr) : outer_(outer) {}

    void set(const std::string& name, std::string value) { variables_[name] = std::move(value); }
    const std::string* find(std::string_view name) const;

    /// Replaces each `{variable}` and `{expression}`, the innermost braces first.
    std::string substitute(std::string_view text) const;

    double evaluate(std::string_view expression) const;

    /// Tests "name is a b", "name not a b" or an expression.
    bool holds(std::string_view condition) const;

    /// One inner scope for each turn of "x,y in 1,2 3,4; i in 0..3". An empty loop has one turn.
    std::vector<Scope> turns(std::string_view loops) const;

private:
    const Scope* outer_;
    std::map<std::string, std::string, std::less<>> variables_;
};

double parseNumber(std::string_view text);

/// Numbers separated by spaces or commas, or only by a minus sign as in SVG paths.
std::vector<double> parseNumbers(std::string_view text);

} // namespace zovav
