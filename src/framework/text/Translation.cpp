#include "framework/text/Translation.h"

#include <algorithm>

namespace zovav {

std::string Translation::_(std::string_view key) {
    const Translation& self = Instance();
    return self.initDone_ ? self.storage_.getTranslation(self.language_, key) : std::string(key);
}

std::string Translation::_(std::string_view key, Values values) {
    std::string text = _(key);
    for (const auto& [name, value] : values) {
        const std::string placeholder = '{' + std::string(name) + '}';
        for (size_t at = text.find(placeholder); at != text.npos; at = text.find(placeholder, at + value.size())) {
            text.replace(at, placeholder.size(), value);
        }
    }
    return text;
}

void Translation::setSupportedLanguages(std::vector<std::string> codes) {
    supportedLanguages_ = std::move(codes);
}

void Translation::setLanguageSynonims(std::map<std::string, std::string> synonyms) {
    languageSynonyms_ = std::move(synonyms);
}

bool Translation::isSupported(std::string_view code) const {
    return std::ranges::count(supportedLanguages_, code) > 0;
}

} // namespace zovav
