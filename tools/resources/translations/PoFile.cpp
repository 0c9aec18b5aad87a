/*
 * Reads and writes gettext catalogues, with one pair of functions converting between raw text and
 * quoted literals in both directions. readPoFile goes line by line, gathers comments and flags for
 * the entry to come, and appends each literal to the field that the latest keyword opened. It then
 * drops the header and rejects duplicate keys. formatPoFile writes a fresh header and the entries
 * in the order given.
 */
#include "translations/PoFile.h"

#include <set>
#include <sstream>
#include <utility>

#include <fmt/core.h>

#include "Files.h"

namespace zovav {

namespace {

// Paired by position with the string below: the letter n at index 0 stands for the newline at
// index 0. A new escape must go into both at the same place.
constexpr std::string_view kEscapeLetters = "nt\"\\'";
constexpr std::string_view kEscapedCharacters = "\n\t\"\\'";

bool takePrefix(std::string_view& text, std::string_view prefix) {
    const bool found = text.starts_with(prefix);
    text.remove_prefix(found ? prefix.size() : 0);
    return found;
}

} // namespace

// `text` moves past the closing quote on success and stays untouched on failure. A line break
// before that quote, an unknown escape or a backslash at the very end all count as failure.
std::optional<std::string> takeStringLiteral(std::string_view& text) {
    if (!text.starts_with('"')) {
        return std::nullopt;
    }
    std::string value;
    for (size_t i = 1; i < text.size() && text[i] != '\n'; ++i) {
        if (text[i] == '"') {
            text.remove_prefix(i + 1);
            return value;
        }
        if (text[i] != '\\') {
            value += text[i];
            continue;
        }
        const size_t escape = ++i < text.size() ? kEscapeLetters.find(text[i]) : std::string_view::npos;
        if (escape == std::string_view::npos) {
            break;
        }
        value += kEscapedCharacters[escape];
    }
    return std::nullopt;
}

std::string toStringLiteral(std::string_view text) {
    std::string literal = "\"";
    for (const char c : text) {
        // An escaped apostrophe is accepted when reading but never written, because JSON has no
        // such escape.
        const size_t escape = c == '\'' ? std::string_view::npos : kEscapedCharacters.find(c);
        if (escape == std::string_view::npos) {
            literal += c;
        } else {
            literal += {'\\', kEscapeLetters[escape]};
        }
    }
    return literal + '"';
}

std::vector<PoEntry> readPoFile(const std::filesystem::path& file) {
    std::vector<PoEntry> entries;
    PoEntry next;
    std::string* field = nullptr;

    std::istringstream lines(readFile(file));
    std::string buffer;
    for (int number = 1; std::getline(lines, buffer); ++number) {
        std::string_view line = buffer;
        // On a blank line the search finds nothing, and adding 1 to npos wraps to 0, which leaves
        // an empty view.
        line = line.substr(0, line.find_last_not_of(" \t\r") + 1);
        if (line.empty() || line.starts_with('#')) {
            next.fuzzy |= line.starts_with("#,") && line.find("fuzzy") != std::string_view::npos;
            if (line.starts_with("# ")) {
                next.comments.emplace_back(line);
            }
            continue;
        }
        if (takePrefix(line, "msgid ")) {
            next.line = number;
            // Hands the gathered comments and fuzzy flag to the new entry and resets `next` for
            // the following one. `field` is set anew here, as growing the vector may move the
            // earlier entries.
            field = &entries.emplace_back(std::exchange(next, {})).key;
        } else if (!entries.empty() && field == &entries.back().key && takePrefix(line, "msgstr ")) {
            // Reached only while the latest key is open, so a second msgstr for an entry keeps its
            // keyword and fails as a malformed literal below.
            field = &entries.back().text;
        }
        const std::optional<std::string> piece = takeStringLiteral(line);
        if (!field || !piece || !line.empty()) {
            throw SourceError(file, number, "expected msgid, msgstr or a continued text in double quotes");
        }
        *field += *piece;
    }

    // The header is the entry with an empty key. It goes before `seen` is filled, because that set
    // holds views into the entries, which must not move afterwards.
    std::erase_if(entries, [](const PoEntry& entry) { return entry.key.empty(); });
    std::set<std::string_view> seen;
    for (const PoEntry& entry : entries) {
        if (!seen.insert(entry.key).second) {
            throw SourceError(file, entry.line, fmt::format("{} is listed twice", toStringLiteral(entry.key)));
        }
    }
    return entries;
}

std::string formatPoFile(std::string_view language, const std::vector<PoEntry>& entries) {
    std::string text = fmt::format("msgid \"\"\n"
                                   "msgstr \"\"\n"
                                   "\"Language: {}\\n\"\n"
                                   "\"Content-Type: text/plain; charset=UTF-8\\n\"\n",
                                   language);
    for (const PoEntry& entry : entries) {
        text += '\n';
        for (const std::string& comment : entry.comments) {
            text += comment + '\n';
        }
        for (const std::string& reference : entry.references) {
            text += "#: " + reference + '\n';
        }
        text += entry.fuzzy ? "#, fuzzy\n" : "";
        text += fmt::format("msgid {}\nmsgstr {}\n", toStringLiteral(entry.key), toStringLiteral(entry.text));
    }
    return text;
}

} // namespace zovav
