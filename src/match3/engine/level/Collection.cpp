/*
 * Keeps the levels as JSON text and turns one into a `LevelInfo` on its first request, after which
 * the same shared object is returned. The text has to be in place before that request, because its
 * outcome is remembered, null included.
 */
#include "match3/engine/level/Collection.h"

#include "match3/engine/level/LevelInfo.h"
#include "platform/Log.h"

namespace zovav {

namespace {

// Only a `LevelError` becomes null; other exceptions reach the caller.
std::shared_ptr<LevelInfo> parseLevel(int levelId, std::string_view text, int collectionId) {
    try {
        return std::make_shared<LevelInfo>(levelId, LevelInfo::parseJSON(levelId, text), collectionId);
    } catch (const LevelError& error) {
        Log::error("{}", error.what());
        return nullptr;
    }
}

} // namespace

std::string CollectionShort::resourcePath() const {
    return fmt::format("collections/json/col{}", id);
}

void Collection::fromJSON(const JSONObject& json) {
    const JSONObject levels = json.getObject("levels").value_or(JSONObject());
    for (int levelId = firstLevel; levelId <= lastLevel; ++levelId) {
        if (std::optional<std::string> text = levels.getString(std::to_string(levelId))) {
            levels_[levelId] = std::move(*text);
        }
    }
}

void Collection::setLevelJSON(int levelId, const JSONObject& json) {
    levels_[levelId] = json.ToString();
}

std::shared_ptr<LevelInfo> Collection::getLevel(int levelId) {
    // The entry is inserted as null before any parsing, so a missing or damaged level is tried and
    // logged once, not on each call.
    const auto [entry, isNew] = levelInfos_.try_emplace(levelId);
    if (isNew) {
        if (const auto text = levels_.find(levelId); text != levels_.end()) {
            entry->second = parseLevel(levelId, text->second, id);
        } else {
            Log::warning("Missing level={}", levelId);
        }
    }
    return entry->second;
}

} // namespace zovav
