/*
 * Keeps the features and the lookup tables built from them. Instance() creates the registry with
 * the core and the standard combinations, and addFeature appends further ones, merging their names
 * and level readers in that order. The level readers of the core therefore come first. Names
 * resolve through StringToInt in both directions, with a linear search that returns the earliest
 * match.
 */
#include "match3/engine/registry/FeatureManager.h"

#include "match3/engine/board/Cell.h"
#include "match3/engine/level/AimInfo.h"
#include "match3/engine/registry/CoreVevidOrare3Feature.h"
#include "match3/engine/standard/StandartCombinations.h"
#include "platform/Log.h"

#include <algorithm>
#include <stdexcept>

namespace zovav {

void StringToInt::addDictionary(const NameMap& names) {
    for (const auto& entry : names) {
        // Entries already added count too, so a name repeated within one list also keeps its first
        // id.
        if (!getValue(entry.first)) {
            names_.push_back(entry);
        }
    }
}

std::optional<int> StringToInt::getValue(std::string_view name) const {
    const auto found = std::ranges::find(names_, name, &NameMap::value_type::first);
    return found == names_.end() ? std::nullopt : std::optional(found->second);
}

std::optional<std::string> StringToInt::invertValue(int id) const {
    const auto found = std::ranges::find(names_, id, &NameMap::value_type::second);
    return found == names_.end() ? std::nullopt : std::optional(found->first);
}

FeatureManager& FeatureManager::Instance() {
    static FeatureManager registry;
    return registry;
}

FeatureManager::FeatureManager() {
    addFeature(std::make_unique<CoreVevidOrare3Feature>());
    addFeature(std::make_unique<StandartCombinations>());
}

void FeatureManager::addFeature(std::unique_ptr<Feature> newFeature) {
    Feature& feature = *features_.emplace_back(std::move(newFeature));
    // Read before init(), which may register a layer kind. With 4 kinds so far the next id is 5,
    // and finding kind 5 afterwards shows that this feature added it.
    const int nextLayerId = Cell::getLayerKindCount() + 1;
    feature.init();

    colorMapping.addDictionary(feature.getColorsMap());
    fruitTypeMapping.addDictionary(feature.getFruitTypeMap());
    fruitLineDirectionMapping.addDictionary(feature.getFruitLineDirectionMap());
    aimTaskTagMapping.addDictionary(feature.getAimTaskTagsMap());
    std::ranges::move(feature.getLevelReaders(), std::back_inserter(levelReaders_));

    if (const std::optional<std::string> id = feature.getId()) {
        // The pointer stays valid when features_ grows, since the vector moves only the owning
        // pointers.
        featuresIds_[*id] = &feature;
        if (Cell::getLayerInfo(nextLayerId) != nullptr) {
            layerMapping_.addDictionary({{*id, nextLayerId}});
        }
    }
}

const Feature* FeatureManager::findFeature(std::string_view featureId) const {
    const auto found = featuresIds_.find(featureId);
    return found == featuresIds_.end() ? nullptr : found->second;
}

void FeatureManager::enableFeature(LevelInfo& level, std::string_view featureId) const {
    const Feature* feature = findFeature(featureId);
    if (feature == nullptr) {
        throw std::logic_error(fmt::format("No feature is registered as {}", featureId));
    }
    feature->enableFeature(level);
}

int FeatureManager::getLayerId(std::string_view featureId) const {
    // Ids stored here are a kind count plus 1, which leaves 0 free to mean no layer.
    return layerMapping_.getValue(featureId).value_or(0);
}

std::optional<std::string> FeatureManager::getLayerName(int layerId) const {
    return layerMapping_.invertValue(layerId);
}

const AimInfo* FeatureManager::getTaskTypeByName(std::string_view name) const {
    const AimInfo* info = TaskType::find(name);
    if (info == nullptr) {
        Log::error("No task info={}", name);
    }
    return info;
}

} // namespace zovav
