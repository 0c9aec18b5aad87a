#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/core/Singleton.h"
#include "framework/text/TranslationStorage.h"

/// Marks a literal as a translation key where it is only stored; `Translation::_` translates it later.
#define TRANSLATABLE(text) text

namespace zovav {

/// Chooses the language and turns English texts, which are their own keys, into it.
class Translation : public Singleton<Translation> {
public:
    using Values = std::initializer_list<std::pair<std::string_view, std::string_view>>;

    /// The text of `key` in the active language; the key itself while loading, or when it has no translation.
    static std::string _(std::string_view key);

    /// Also fills in the placeholders: `_("Level {number}", {{"number", std::to_string(level)}})`.
    static std::string _(std::string_view key, Values values);

    /// Stores the player's choice, which wins over the device's language.
    static void saveLanguage(std::string_view code);

    /// Chooses the language anew. Texts read as their keys until `getLoadingTask()` has run again.
    static void resetLanguage();

    const std::string& language() const { return language_; }
    bool isInitDone() const { return initDone_; }

    void setSupportedLanguages(std::vector<std::string> codes);
    void setLanguageSynonims(std::map<std::string, std::string> synonyms);

    /// Chooses the language, loads its texts and marks translation ready.
    std::shared_ptr<LoadingTask> getLoadingTask();

private:
    void init();
    bool isSupported(std::string_view code) const;

    std::vector<std::string> supportedLanguages_;
    std::map<std::string, std::string> languageSynonyms_;
    std::string language_ = "en";
    bool initDone_ = false;
    TranslationStorage storage_;
};

} // namespace zovav
