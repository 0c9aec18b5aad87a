#include "drive/Script.h"

#include <charconv>
#include <cmath>

#include <fmt/core.h>

namespace zovav {
namespace {

template <class Number>
Number parseNumber(std::string_view word) {
    Number value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
        throw ScriptFailure(fmt::format("'{}' is not a number of the right kind", word));
    }
    return value;
}

/// Reads up to the closing quote, and leaves `line` just past it.
std::string takeQuoted(std::string_view& line) {
    std::string word;
    for (std::size_t index = 1; index < line.size(); ++index) {
        if (line[index] == '"') {
            line.remove_prefix(index + 1);
            return word;
        }
        if (line[index] == '\\' && ++index < line.size()) {
            word += line[index] == 'n' ? '\n' : line[index];
        } else if (index < line.size()) {
            word += line[index];
        }
    }
    throw ScriptFailure("a quote is not closed");
}

} // namespace

Arguments Arguments::parse(std::string_view line) {
    constexpr std::string_view kSpaces = " \t\r";
    Arguments arguments;
    while (true) {
        line.remove_prefix(std::min(line.find_first_not_of(kSpaces), line.size()));
        if (line.empty() || line.front() == '#') {
            return arguments;
        }
        if (line.front() == '"') {
            arguments.words_.push_back(takeQuoted(line));
        } else {
            arguments.words_.emplace_back(line.substr(0, line.find_first_of(kSpaces)));
            line.remove_prefix(arguments.words_.back().size());
        }
    }
}

const std::string& Arguments::text(std::size_t index) const {
    if (index >= words_.size()) {
        throw ScriptFailure("an argument is missing");
    }
    return words_[index];
}

int Arguments::integer(std::size_t index) const {
    return parseNumber<int>(text(index));
}

float Arguments::number(std::size_t index) const {
    return parseNumber<float>(text(index));
}

bool Arguments::flag(std::size_t index) const {
    if (text(index) != "on" && text(index) != "off") {
        throw ScriptFailure(fmt::format("'{}' is neither on nor off", text(index)));
    }
    return text(index) == "on";
}

std::int64_t Arguments::duration(std::size_t index) const {
    constexpr std::pair<char, double> kUnits[] = {{'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86400}};
    std::string_view word = text(index);
    double secondsPerUnit = 1;
    for (const auto& [suffix, seconds] : kUnits) {
        if (word.ends_with(suffix)) {
            word.remove_suffix(1);
            secondsPerUnit = seconds;
            break;
        }
    }
    return std::llround(parseNumber<double>(word) * secondsPerUnit * 1000);
}

Arguments Arguments::from(std::size_t index) const {
    Arguments rest;
    rest.words_.assign(words_.begin() + static_cast<std::ptrdiff_t>(std::min(index, size())), words_.end());
    return rest;
}

} // namespace zovav
