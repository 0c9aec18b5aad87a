#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zovav {

/// A language of the game. Each has a catalogue `content/translations/<code>.po`, which the resource build checks,
/// and a button in the language pop-up.
struct Language {
    std::string_view code;
    /// A device locale that chooses it.
    std::string_view locale;
};

/// English first: it is the fallback.
inline constexpr Language kLanguages[] = {
    {"en", "en_US"}, {"ru", "ru_RU"}, {"de", "de_DE"}, {"fr", "fr_FR"},    {"es", "es_ES"},
    {"pt", "pt_BR"}, {"it", "it_IT"}, {"ja", "ja_JP"}, {"zh_CN", "zh_CN"},
};

/// Device languages that the game reads as a close one of its own.
inline constexpr std::pair<std::string_view, std::string_view> kLanguageSynonyms[] = {
    {"ca", "es"},
    {"zh_TW", "zh_CN"},
    {"zh", "zh_CN"},
    {"uk", "ru"},
};

inline std::vector<std::string> languageCodes() {
    std::vector<std::string> codes;
    for (const Language& language : kLanguages) {
        codes.emplace_back(language.code);
    }
    return codes;
}

inline std::map<std::string, std::string> languageSynonyms() {
    std::map<std::string, std::string> synonyms;
    for (const auto& [from, to] : kLanguageSynonyms) {
        synonyms.emplace(from, to);
    }
    return synonyms;
}

} // namespace zovav
