/*
 * Keeps a table of named values, filled from built-in defaults and then changed by a user's file
 * or by set(). The defaults fix which names exist and which of them are numbers; later changes
 * replace values but add no name. Both sources go through one line parser, yet a default without a
 * value throws while a bad user line is logged and skipped.
 */
#include "platform/Settings.h"

#include "platform/Environment.h"
#include "platform/Log.h"
#include "platform/files/Files.h"

#include <charconv>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace zovav {

namespace {

constexpr const char* kDefaults =
#include "DefaultSettings.inc"
    ;

struct Line {
    int number = 0;
    std::string name;
    std::optional<std::string> value;
};

std::string trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

/// The lines that are neither blank nor a comment. One without "=" has no value.
std::vector<Line> splitLines(const std::string& text) {
    std::vector<Line> lines;
    std::istringstream stream(text);
    std::string raw;
    for (int number = 1; std::getline(stream, raw); ++number) {
        const std::string line = trimmed(raw);
        if (line.empty() || line.front() == '#') {
            continue;
        }
        // Only the first "=" splits, so "a = b=c" gives the value "b=c". "a =" has an empty value,
        // while "a" has none, and substr(0, npos) keeps it whole as the name.
        const auto equals = line.find('=');
        lines.push_back({number, trimmed(line.substr(0, equals)), std::nullopt});
        if (equals != std::string::npos) {
            lines.back().value = trimmed(line.substr(equals + 1));
        }
    }
    return lines;
}

// The whole text must be the number: "12x" stops early, "+5" and an empty text don't parse, and a
// number too large for int is an error.
std::optional<int> positiveNumber(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const bool isWhole = error == std::errc() && end == text.data() + text.size();
    return isWhole && number > 0 ? std::optional(number) : std::nullopt;
}

} // namespace

std::filesystem::path Settings::userFile() {
    return environment().configDir / "settings.conf";
}

Settings::Settings() {
    for (const Line& line : splitLines(kDefaults)) {
        // The default's form decides the kind: "30" makes a number, "0" and "1.5" a text.
        entries_[line.name] = {line.value.value(), positiveNumber(*line.value).has_value()};
    }
}

void Settings::overrideFrom(const std::filesystem::path& file) {
    const auto content = readFile(file);
    if (!content) {
        if (std::error_code error; std::filesystem::exists(file, error)) {
            Log::error("{}: the file cannot be read", file.string());
        }
        return;
    }
    // The reports never quote the line: a mistyped one may still hold a secret.
    for (const Line& line : splitLines(*content)) {
        const auto found = entries_.find(line.name);
        if (!line.value) {
            Log::error("{}:{}: expected \"name = value\"", file.string(), line.number);
        } else if (found == entries_.end()) {
            Log::error("{}:{}: there is no such setting", file.string(), line.number);
        } else if (found->second.isNumber && !positiveNumber(*line.value)) {
            Log::error("{}:{}: {} must be a whole number above 0", file.string(), line.number, line.name);
        } else {
            // Only the value changes, so the kind stays as the default set it. Of two lines with
            // the same name the later one wins.
            found->second.value = *line.value;
        }
    }
}

const Settings::Entry& Settings::entry(std::string_view name) const {
    const auto found = entries_.find(name);
    if (found == entries_.end()) {
        throw std::invalid_argument("Unknown setting " + std::string(name));
    }
    return found->second;
}

const std::string& Settings::text(std::string_view name) const {
    return entry(name).value;
}

int Settings::number(std::string_view name) const {
    // Throws std::bad_optional_access for a setting whose value isn't a positive whole number.
    return positiveNumber(text(name)).value();
}

void Settings::set(std::string_view name, std::string value) {
    // The right side is evaluated first, so entry() throws for an unknown name before operator[]
    // could insert it.
    entries_[std::string(name)] = {std::move(value), entry(name).isNumber};
}

Settings& settings() {
    static Settings instance;
    return instance;
}

} // namespace zovav
