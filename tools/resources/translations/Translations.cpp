/*
 * Checks the translation catalogues against the texts found in the project and writes them as
 * parallel JSON lists. writeLists takes the sorted keys from extractTranslationKeys, looks each
 * one up in every catalogue and passes it through checkedText, so that the same index means the
 * same text in every list. updateTranslations works the other way: it rewrites the catalogues to
 * match the current keys without judging the texts, and leaves gaps for the next build to report.
 */
#include "translations/Translations.h"

#include <algorithm>

#include <fmt/format.h>

#include "Build.h"
#include "framework/text/Languages.h"
#include "translations/FontCoverage.h"
#include "translations/PoFile.h"
#include "translations/TranslationKeys.h"

namespace zovav {

namespace {

/// The keys are the English texts, so this catalogue lists only the texts that differ from their key.
constexpr std::string_view kSourceLanguage = "en";

std::vector<Path> listFonts() {
    return {ZOVAV_MAIN_FONT, ZOVAV_FALLBACK_FONT};
}

std::vector<Path> listCatalogues(const Path& projectRoot) {
    return listFiles(projectRoot / "content/translations", ".po");
}

/// A catalogue of a language missing from the game's table would be built and never offered.
void checkIsALanguage(const Path& catalogue) {
    // The file name carries the language: `de.po` gives `de`.
    const std::string code = catalogue.stem().string();
    if (std::ranges::none_of(kLanguages, [&](const Language& language) { return language.code == code; })) {
        throw SourceError(catalogue, 1, fmt::format("the game has no language {}", code));
    }
}

std::map<std::string, PoEntry> readByKey(const Path& catalogue) {
    std::map<std::string, PoEntry> entries;
    for (const PoEntry& entry : readPoFile(catalogue)) {
        // readPoFile has already rejected repeated keys, so no entry is lost here.
        entries.emplace(entry.key, entry);
    }
    return entries;
}

// For "{name} has {count}" this gives {name} and {count}. Being a set, it ignores order and
// repetition, so a translation may move or repeat a placeholder. The results are views into
// `text`, which must outlive them.
std::set<std::string_view> placeholders(std::string_view text) {
    std::set<std::string_view> found;
    for (size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
        if (const size_t close = text.find('}', open); close != std::string_view::npos) {
            found.insert(text.substr(open, close + 1 - open));
        }
    }
    return found;
}

/// The text that the game gets for `key`: empty when there is no usable translation.
std::string checkedText(const Path& catalogue, const std::string& key, const PoEntry& entry,
                        const FontCoverage& fonts) {
    if (entry.text.empty() || entry.fuzzy) {
        if (catalogue.stem() != kSourceLanguage) {
            throw SourceError(catalogue, entry.line, fmt::format("{} has no translation", toStringLiteral(key)));
        }
        // In the English catalogue a gap is normal. The empty text still takes its place in the
        // list, or every later text would slip to the wrong key.
        return {};
    }
    if (placeholders(entry.text) != placeholders(key)) {
        throw SourceError(catalogue, entry.line,
                          fmt::format("the translation of {} must have exactly the placeholders [{}]",
                                      toStringLiteral(key), fmt::join(placeholders(key), " ")));
    }
    if (const std::optional<std::string> missing = fonts.firstMissing(entry.text)) {
        throw SourceError(catalogue, entry.line, fmt::format("the fonts lack {}", *missing));
    }
    return entry.text;
}

/// The game skips the first entry of a list, which names it.
void writeList(Outputs& outputs, const std::string& name, const std::vector<std::string>& values) {
    std::string json = "{\"values\": [\n" + toStringLiteral(name);
    for (const std::string& value : values) {
        json += ",\n" + toStringLiteral(value);
    }
    outputs.write("translations/" + name + ".json", json + "\n]}\n");
}

void writeLists(const Path& projectRoot, Outputs& outputs) {
    const FontCoverage fonts(listFonts());
    std::vector<std::string> keys;
    for (const auto& [key, references] : extractTranslationKeys(projectRoot)) {
        if (const std::optional<std::string> missing = fonts.firstMissing(key)) {
            // Keys are checked as well as translations, since they are themselves the English
            // texts. The message names the first file that uses the key.
            throw std::runtime_error(fmt::format("{}: the fonts lack {}", *references.begin(), *missing));
        }
        keys.push_back(key);
    }
    // Checked before anything is written, as the lists only make sense together.
    std::map<std::string, std::vector<std::string>> lists = {{"keys", keys}};
    for (const Path& catalogue : listCatalogues(projectRoot)) {
        checkIsALanguage(catalogue);
        std::map<std::string, PoEntry> entries = readByKey(catalogue);
        // Adding further lists to a std::map leaves this reference valid.
        std::vector<std::string>& texts = lists[catalogue.stem()];
        for (const std::string& key : keys) {
            // Goes by the keys, not by the catalogue, so entries that no source uses any more are
            // ignored.
            texts.push_back(checkedText(catalogue, key, entries[key], fonts));
        }
    }
    for (const auto& [name, values] : lists) {
        writeList(outputs, name, values);
    }
}

} // namespace

void buildTranslations(Build& build) {
    std::vector<Path> inputs = build.toolSources("translations/");
    // The fonts decide which characters pass the check, so they are inputs like the texts.
    std::ranges::copy(listFonts(), std::back_inserter(inputs));
    for (const char* folder : {"src", "content/screens", "content/translations"}) {
        std::ranges::copy(listFiles(build.projectDir() / folder), std::back_inserter(inputs));
    }
    build.run({{"translations", inputs, [&](Outputs& outputs) { writeLists(build.projectDir(), outputs); }}});
}

void updateTranslations(const Path& projectRoot) {
    const TranslationKeys keys = extractTranslationKeys(projectRoot);
    for (const Path& catalogue : listCatalogues(projectRoot)) {
        std::map<std::string, PoEntry> known = readByKey(catalogue);
        std::vector<PoEntry> entries;
        for (const auto& [key, references] : keys) {
            // A new key gets an empty entry, while a known one keeps its text, comments and fuzzy
            // flag. The references are replaced, so files that no longer use the key disappear.
            PoEntry& entry = known[key];
            entry.key = key;
            entry.references.assign(references.begin(), references.end());
            // The English catalogue takes in only keys that already have a text of their own;
            // other languages list every key, so that translators see the gaps.
            if (catalogue.stem() != kSourceLanguage || !entry.text.empty()) {
                entries.push_back(entry);
            }
        }
        // Entries come out in key order, and those whose key is gone were never copied, which is
        // how they are dropped.
        writeFile(catalogue, formatPoFile(catalogue.stem().string(), entries));
    }
}

} // namespace zovav
