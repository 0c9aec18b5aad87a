/*
 * Loads a list of keys and a list of texts per language, and pairs them by position into one
 * dictionary for each language. The keys are shared by the languages and loaded once. They have to
 * arrive before any texts, because the pairing reads them.
 */
#include "framework/text/TranslationStorage.h"

#include "framework/json/JsonResource.h"
#include "framework/loading/LoadingTasks.h"

namespace zovav {

namespace {

struct SingleLanguage : JSONSupport {
    std::vector<std::string> values;

    void fromJSON(const JSONObject& json) override { values = JSONArray::readString(json.getArray("values")); }
};

using OnLoaded = std::function<void(std::vector<std::string> values)>;

/// A resource that cannot be read gives an empty list, and stops the game at the end of the frame.
Routine loadStorage(std::string name, CallbackPercents percents, OnLoaded onLoaded) {
    const std::string resource = "translations/" + name;
    JsonResource::Result<SingleLanguage> result;
    co_await JsonResource::readResourceFromFileMultithreaded(resource, percents, result);
    // A missing result becomes an empty list, so the callback still runs and keys_ gets a value
    // that appendLanguage() can read.
    onLoaded(std::move(result.value).value_or(SingleLanguage()).values);
}

} // namespace

LoadingTaskPtr TranslationStorage::getLoadingTask(const std::string& language) {
    const auto loader = [this](const std::string& name, const OnLoaded& onLoaded) {
        // The inner lambda copies the name and the callback, because the coroutine is started
        // later, when the references may have ended.
        return LoadingTaskCoroutine::create(
            [=](CallbackPercents percents) { return loadStorage(name, std::move(percents), onLoaded); }, this);
    };

    std::vector<LoadingTaskPtr> tasks;
    // The keys go into the list ahead of the language. When both are loaded already, the list is
    // empty.
    if (!keys_) {
        tasks.push_back(loader(KEYS_FILE, [this](std::vector<std::string> keys) { keys_ = std::move(keys); }));
    }
    if (!loadedLanguages_.contains(language)) {
        tasks.push_back(loader(
            language, [this, language](const std::vector<std::string>& texts) { appendLanguage(language, texts); }));
    }
    return LoadingTaskList::createFromList(std::move(tasks));
}

void TranslationStorage::appendLanguage(const std::string& language, const std::vector<std::string>& texts) {
    // Throws if the keys have not been stored yet.
    const std::vector<std::string>& keys = keys_.value();
    // Creates the dictionary even when there are no texts, so getLoadingTask() counts the language
    // as loaded from here on.
    Dictionary& dictionary = loadedLanguages_[language];
    // The first entry of a list is its heading.
    for (size_t i = 1; i < std::min(keys.size(), texts.size()); ++i) {
        // Skipped pairs stay out of the dictionary, so getTranslation() falls back to the key and
        // does not return an empty text. Entries beyond the shorter list are left out in the same
        // way.
        if (!keys[i].empty() && !texts[i].empty()) {
            dictionary[keys[i]] = texts[i];
        }
    }
}

} // namespace zovav
