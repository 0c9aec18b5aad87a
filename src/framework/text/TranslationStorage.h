#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/Object.h"

namespace zovav {

class LoadingTask;

/// The loaded languages. A language's resource lists its texts in the order of the keys resource.
class TranslationStorage : public Object {
public:
    /// Loads the keys and the language unless they are loaded already.
    std::shared_ptr<LoadingTask> getLoadingTask(const std::string& language);

    /// The text of `key`, or the key when the language has none for it.
    std::string getTranslation(std::string_view language, std::string_view key) const {
        if (const auto dictionary = loadedLanguages_.find(language); dictionary != loadedLanguages_.end()) {
            if (const auto text = dictionary->second.find(key); text != dictionary->second.end()) {
                return text->second;
            }
        }
        return std::string(key);
    }

private:
    static constexpr const char* KEYS_FILE = "keys";

    using Dictionary = std::map<std::string, std::string, std::less<>>;

    void appendLanguage(const std::string& language, const std::vector<std::string>& texts);

    std::optional<std::vector<std::string>> keys_;
    std::map<std::string, Dictionary, std::less<>> loadedLanguages_;
};

} // namespace zovav
