/*
 * Scans the project for player-visible texts and maps each to the files that use it. C++ sources
 * are searched as plain text for marker calls, while templates are parsed as XML and filtered by
 * attribute name. Both routes turn a written \n into a real line break, so the same text gives the
 * same key wherever it stands, and extractTranslationKeys merges the results and drops keys
 * without letters.
 */
#include "translations/TranslationKeys.h"

#include <algorithm>
#include <cctype>

#include <pugixml.hpp>

#include "Files.h"
#include "translations/PoFile.h"

namespace zovav {

namespace {

// Each marker includes the opening bracket, so the text right after a match is the first argument.
constexpr std::string_view kMarkers[] = {"Translation::_(", "TRANSLATABLE("};

// Looks only at how the line begins. On the first line rfind finds nothing, and npos + 1 wraps to
// 0, the start of the file.
bool isInComment(std::string_view code, size_t offset) {
    const size_t lineStart = code.rfind('\n', offset) + 1;
    return code.substr(code.find_first_not_of(' ', lineStart)).starts_with("//");
}

// Moves `code` past white space as a side effect, which lets the caller's loop step from one
// adjacent literal to the next, even across lines.
bool startsWithLiteral(std::string_view& code) {
    code.remove_prefix(std::min(code.find_first_not_of(" \t\r\n"), code.size()));
    return code.starts_with('"');
}

std::vector<std::string> keysInCode(const Path& file) {
    const std::string code = readFile(file);
    std::vector<std::string> keys;
    for (const std::string_view marker : kMarkers) {
        for (size_t at = code.find(marker); at != std::string::npos; at = code.find(marker, at + 1)) {
            if (isInComment(code, at)) {
                continue;
            }
            // A long text is written as several adjacent literals.
            std::string key;
            for (auto rest = std::string_view(code).substr(at + marker.size()); startsWithLiteral(rest);) {
                const std::optional<std::string> piece = takeStringLiteral(rest);
                if (!piece) {
                    throw SourceError(file, lineAt(code, static_cast<std::ptrdiff_t>(at)),
                                      "a text may use only the escapes \\n \\t \\\" \\\\");
                }
                key += *piece;
            }
            // A marker followed by something other than a literal, such as a variable, gives an
            // empty key here; hasEnglishWords filters it out later.
            keys.push_back(key);
        }
    }
    return keys;
}

bool isTextAttribute(std::string_view name) {
    // Drops everything up to the last dot, so `button.text` counts as `text`. Without a dot
    // nothing is removed.
    name.remove_prefix(name.rfind('.') + 1);
    return name == "text" || name == "title" || name.ends_with("Text");
}

std::vector<std::string> keysInTemplate(const Path& file) {
    const std::string xml = readFile(file);
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_string(xml.c_str()); !result) {
        throw SourceError(file, lineAt(xml, result.offset), result.description());
    }
    std::vector<std::string> keys;
    for (const pugi::xpath_node& found : document.select_nodes("//@*")) {
        std::string key = found.attribute().value();
        // A value with a parameter in it is extracted where that parameter is set.
        if (!isTextAttribute(found.attribute().name()) || key.find('$') != std::string::npos) {
            continue;
        }
        // XML has no backslash escapes, so the two characters are still in the value and are
        // replaced by hand.
        for (size_t at = key.find("\\n"); at != std::string::npos; at = key.find("\\n", at)) {
            key.replace(at, 2, "\n");
        }
        keys.push_back(key);
    }
    return keys;
}

/// Numbers, signs and the names of languages in their own script read the same everywhere.
bool hasEnglishWords(std::string_view text) {
    // The parameter is unsigned because isalpha is undefined for negative values, which UTF-8
    // bytes can be as plain char.
    return std::ranges::any_of(text, [](unsigned char c) { return std::isalpha(c) != 0; });
}

} // namespace

TranslationKeys extractTranslationKeys(const Path& projectRoot) {
    TranslationKeys keys;
    const auto collect = [&](std::string_view folder, std::string_view extension, auto keysInFile) {
        for (const Path& file : listFiles(projectRoot / folder, extension)) {
            for (const std::string& key : keysInFile(file)) {
                if (hasEnglishWords(key)) {
                    keys[key].insert(file.lexically_relative(projectRoot).generic_string());
                }
            }
        }
    };
    collect("src", ".h", keysInCode);
    collect("src", ".cpp", keysInCode);
    collect("content/screens", ".xml", keysInTemplate);
    // The story's task titles, speakers' names and dialog lines are written the same way.
    collect("content/tasks", ".xml", keysInTemplate);
    return keys;
}

} // namespace zovav
