/*
 * Selects the active language and answers text lookups from the storage. Loading runs in a fixed
 * order: init() sets language_, the storage loads that language, and only then does initDone_ let
 * lookups through. The supported codes and synonyms must be set before init() runs, because it
 * decides from them.
 */
#include "framework/text/Translation.h"

#include <algorithm>

#include "framework/loading/LoadingTasks.h"
#include "framework/storage/KeyValue.h"
#include "framework/text/Culture.h"
#include "platform/files/Preferences.h"

namespace zovav {

namespace {

constexpr const char* kLanguageKey = "om_lang";
constexpr const char* defaultLanguage = "en";

std::string deviceLanguage() {
    // A stored choice needs at least two characters; an empty or shorter one falls through to the
    // device's locale.
    if (const auto stored = KeyValue::raw().getText(kLanguageKey); stored && stored->get().size() > 1) {
        return stored->get();
    }
    const Culture culture = Culture::current();
    // Chinese is the one language whose code carries the script.
    return culture.name == "zh_CN" || culture.name == "zh_TW" ? culture.name : culture.language();
}

} // namespace

std::string Translation::_(std::string_view key) {
    const Translation& self = Instance();
    return self.initDone_ ? self.storage_.getTranslation(self.language_, key) : std::string(key);
}

std::string Translation::_(std::string_view key, Values values) {
    std::string text = _(key);
    for (const auto& [name, value] : values) {
        const std::string placeholder = '{' + std::string(name) + '}';
        // The search resumes behind the inserted value, so a value that contains its own
        // placeholder does not cause an endless loop. Pairs are applied in turn, so a later pair
        // also fills placeholders brought in by an earlier value.
        for (size_t at = text.find(placeholder); at != text.npos; at = text.find(placeholder, at + value.size())) {
            text.replace(at, placeholder.size(), value);
        }
    }
    return text;
}

// Only stores the code. language_ changes when init() next runs, for example through
// resetLanguage().
void Translation::saveLanguage(std::string_view code) {
    KeyValue::raw().setText(kLanguageKey, std::string(code));
}

void Translation::resetLanguage() {
    // The flag must be cleared first, since init() returns at once while it is set.
    Instance().initDone_ = false;
    Instance().init();
}

void Translation::setSupportedLanguages(std::vector<std::string> codes) {
    supportedLanguages_ = std::move(codes);
}

void Translation::setLanguageSynonims(std::map<std::string, std::string> synonyms) {
    languageSynonyms_ = std::move(synonyms);
}

// The middle step reads language_ inside its lambda, because init() settles it only in the step
// before.
LoadingTaskPtr Translation::getLoadingTask() {
    return LoadingTaskList::create({
        {LoadingTaskSimple::createSync([] { Instance().init(); }), 10},
        {LoadingTaskDelayed::create([] { return Instance().storage_.getLoadingTask(Instance().language_); }), 89},
        {LoadingTaskSimple::createSync([] { Instance().initDone_ = true; }), 1},
    });
}

void Translation::init() {
    if (initDone_) {
        return;
    }
    const std::string code = deviceLanguage();
    // The two-letter prefix is tried first, then the full code, then the synonyms. With the codes
    // in kLanguages, "pt_BR" gives "pt" and "zh_CN" matches in full, while "zh_TW" reaches "zh_CN"
    // as a synonym. A synonym's target is not checked against the supported codes.
    if (isSupported(code.substr(0, 2))) {
        language_ = code.substr(0, 2);
    } else if (isSupported(code)) {
        language_ = code;
    } else {
        const auto synonym = languageSynonyms_.find(code);
        language_ = synonym != languageSynonyms_.end() ? synonym->second : defaultLanguage;
    }
}

bool Translation::isSupported(std::string_view code) const {
    return std::ranges::count(supportedLanguages_, code) > 0;
}

} // namespace zovav
