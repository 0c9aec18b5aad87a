/*
 * Gives meaning to the text of attributes: fills in braces, works out expressions, tests
 * conditions and counts out loops. Values are kept as text and read as numbers where an expression
 * needs them. A name is sought in the scope itself and then outward, so the turns made from a
 * scope see its variables as well as their own. Faults in the text are thrown as
 * std::invalid_argument, without a place; Library adds file and line while it reads declarations.
 */
#include "art/Scope.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>

#include "Files.h"

namespace zovav {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

/// A value in [0, 1) that depends on the seed alone, so that scattered flowers stay where they are.
double noise(double seed) {
    // Seeds count in sixteenths: 1 and 1.01 both round to 16 and give the same value, while 1.1
    // rounds to 18. The steps of SplitMix64 then scatter neighbouring seeds.
    auto bits = static_cast<uint64_t>(std::llround(seed * 16)) + 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
}

const std::map<std::string_view, double (*)(double)> kFunctions = {
    {"sin", [](double degrees) { return std::sin(degrees * kRadiansPerDegree); }},
    {"cos", [](double degrees) { return std::cos(degrees * kRadiansPerDegree); }},
    {"floor", [](double value) { return std::floor(value); }},
    {"abs", [](double value) { return std::abs(value); }},
    {"rand", noise},
};

/// Recursive descent over comparisons, sums and products. True is 1, so `*` and `+` serve as "and" and "or".
class Expression {
public:
    Expression(std::string_view text, const Scope& scope) : text_(text), rest_(text), scope_(scope) {}

    double value() {
        const double result = comparison();
        // Text left over is an error, as the 3 in "2 3", and so is a result that is not finite, as
        // that of 1 / 0.
        if (!rest_.empty() || !std::isfinite(result)) {
            fail();
        }
        return result;
    }

private:
    [[noreturn]] void fail() const { throw std::invalid_argument(fmt::format("bad expression '{}'", text_)); }

    bool take(std::string_view token) {
        // Spaces go even when the token does not follow, which lets operand start on a word and
        // value find nothing after trailing spaces.
        rest_.remove_prefix(std::min(rest_.find_first_not_of(' '), rest_.size()));
        const bool found = rest_.starts_with(token);
        rest_.remove_prefix(found ? token.size() : 0);
        return found;
    }

    double comparison() {
        const double left = sum();
        // Tried before ">", which would match the first half and leave the "=" behind.
        if (take(">=")) {
            return left >= sum();
        }
        if (take(">")) {
            return left > sum();
        }
        if (take("==")) {
            return left == sum();
        }
        return take("!=") ? left != sum() : left;
    }

    double sum() {
        double result = product();
        while (true) {
            if (take("+")) {
                result += product();
            } else if (take("-")) {
                result -= product();
            } else {
                return result;
            }
        }
    }

    double product() {
        double result = operand();
        while (true) {
            if (take("*")) {
                result *= operand();
            } else if (take("/")) {
                result /= operand();
            } else if (take("%")) {
                // The remainder keeps the sign of the left side: -7 % 3 is -1.
                result = std::fmod(result, operand());
            } else {
                return result;
            }
        }
    }

    double operand() {
        if (take("-")) {
            return -operand();
        }
        if (take("(")) {
            // Brackets take a whole comparison, so (size > 2) * 5 is 5 or 0.
            const double inner = comparison();
            if (!take(")")) {
                fail();
            }
            return inner;
        }
        const std::string_view word = rest_.substr(0, rest_.find_first_of(" +-*/%()>=!"));
        rest_.remove_prefix(word.size());
        if (word.empty()) {
            fail();
        }
        // A function takes just the next operand: sin 30 * 2 is (sin 30) * 2. Functions are looked
        // up first, so here they hide variables of the same name.
        if (const auto function = kFunctions.find(word); function != kFunctions.end()) {
            return function->second(operand());
        }
        if (const std::string* variable = scope_.find(word)) {
            return parseNumber(*variable);
        }
        if (std::isalpha(static_cast<unsigned char>(word.front()))) {
            throw std::invalid_argument(fmt::format("unknown variable '{}'", word));
        }
        return parseNumber(word);
    }

    std::string_view text_;
    std::string_view rest_;
    const Scope& scope_;
};

/// The values of a loop, with each "first..last" counted out.
std::vector<std::string> loopValues(const std::vector<std::string>& words) {
    std::vector<std::string> values;
    for (const std::string& word : words) {
        const size_t dots = word.find("..");
        if (dots == std::string::npos) {
            values.push_back(word);
            continue;
        }
        // Both ends are rounded and included: 1..3 gives 1, 2 and 3, while 3..1 gives nothing, and
        // a loop over that alone makes no turns.
        const auto last = std::lround(parseNumber(word.substr(dots + 2)));
        for (auto value = std::lround(parseNumber(word.substr(0, dots))); value <= last; ++value) {
            values.push_back(std::to_string(value));
        }
    }
    return values;
}

} // namespace

double parseNumber(std::string_view text) {
    const std::vector<double> numbers = parseNumbers(text);
    if (numbers.size() != 1) {
        throw std::invalid_argument(fmt::format("'{}' is not a number", text));
    }
    return numbers.front();
}

// Empty text gives an empty list, which Library relies on for a sprite without a border. "10px" is
// refused at the p, after the 10 has been read.
std::vector<double> parseNumbers(std::string_view text) {
    std::vector<double> numbers;
    const char* const end = text.data() + text.size();
    for (const char* next = text.data(); next != end;) {
        if (*next == ' ' || *next == ',') {
            ++next;
            continue;
        }
        const auto [stop, error] = std::from_chars(next, end, numbers.emplace_back());
        if (error != std::errc()) {
            throw std::invalid_argument(fmt::format("expected numbers, found '{}'", text));
        }
        next = stop;
    }
    return numbers;
}

const std::string* Scope::find(std::string_view name) const {
    if (const auto found = variables_.find(name); found != variables_.end()) {
        return &found->second;
    }
    return outer_ ? outer_->find(name) : nullptr;
}

std::string Scope::substitute(std::string_view text) const {
    std::string result(text);
    // Works from the last opening brace back, so inner braces are filled first: with i as 2,
    // {a{i}} becomes {a2}, then the value of a2.
    for (size_t open = result.rfind('{'); open != std::string::npos; open = result.rfind('{', open)) {
        const size_t close = result.find('}', open);
        if (close == std::string::npos) {
            throw std::invalid_argument(fmt::format("unclosed brace in '{}'", text));
        }
        const std::string inside = result.substr(open + 1, close - open - 1);
        // A variable's name on its own is replaced by its text, which need not be a number;
        // anything else is worked out and rounded to three decimals, 10 / 3 to 3.333.
        const std::string* variable = find(inside);
        // Adding zero turns a negative zero into a plain one.
        result.replace(open, close - open + 1,
                       variable ? *variable : fmt::format("{}", std::round(evaluate(inside) * 1000) / 1000 + 0.0));
    }
    return result;
}

double Scope::evaluate(std::string_view expression) const {
    return Expression(expression, *this).value();
}

bool Scope::holds(std::string_view condition) const {
    const std::vector<std::string> words = split(substitute(condition));
    if (words.size() < 3 || (words[1] != "is" && words[1] != "not")) {
        return evaluate(substitute(condition)) != 0;
    }
    // The first word is a variable's name and the later ones are values to compare: with shape as
    // round, "shape is square round" holds and "shape not square round" does not.
    const bool listed = std::find(words.begin() + 2, words.end(), substitute("{" + words[0] + "}")) != words.end();
    return listed == (words[1] == "is");
}

std::vector<Scope> Scope::turns(std::string_view loops) const {
    // With no loop to read, this one turn is the result. The turns refer to this scope, which must
    // outlive them and stay in place.
    std::vector<Scope> turns{Scope(this)};
    for (const std::string& loop : split(loops, ";")) {
        std::vector<Scope> nested;
        for (const Scope& turn : turns) {
            // Filled in for each turn, so a loop may depend on those before it: "i in 1..3; j in
            // 1..{i}" gives 1 + 2 + 3 = 6 turns.
            const std::vector<std::string> words = split(turn.substitute(loop));
            if (words.size() < 3 || words[1] != "in") {
                throw std::invalid_argument(fmt::format("expected 'name in values', found '{}'", loop));
            }
            const std::vector<std::string> names = split(words[0], ",");
            for (const std::string& tuple : loopValues({words.begin() + 2, words.end()})) {
                const std::vector<std::string> values = split(tuple, ",");
                if (values.size() != names.size()) {
                    throw std::invalid_argument(fmt::format("'{}' does not fit '{}'", tuple, words[0]));
                }
                Scope& next = nested.emplace_back(turn);
                for (size_t index = 0; index < names.size(); ++index) {
                    next.set(names[index], values[index]);
                }
            }
        }
        turns = std::move(nested);
    }
    return turns;
}

} // namespace zovav
