/*
 * Connects a kind of piece with the levels that use it. The level reader asks the derived class
 * whether the kind is used and, if so, leaves a record in the level. Rules are created only for a
 * level that has this record, so the readers must run before getAlgorithmExtensions().
 */
#include "match3/features/KindFeature.h"

#include <algorithm>

#include "match3/engine/AlgorithmExtension.h"
#include "match3/engine/level/LevelInfo.h"
#include "match3/engine/level/LevelJson.h"
#include "match3/engine/registry/FeatureManager.h"

namespace zovav {

namespace {

/// A level uses a kind when it holds this record for it.
struct InUse {};

} // namespace

// Settings and the record of use get separate slots, so storing settings does not by itself switch
// the kind on.
KindFeature::KindFeature(std::string_view name, std::string_view aim, std::string_view product)
    : featureName(name), aimInfo(aim.empty() ? nullptr : FeatureManager::Instance().getTaskTypeByName(aim)),
      extensionId(AlgorithmExtension::assignExtensionID()), settingsId_(LevelInfo::getExtensionID()),
      levelInfoId_(LevelInfo::getExtensionID()), product_(product) {}

std::vector<LevelReader> KindFeature::getLevelReaders() const {
    return {[this](LevelInfo& level, const JSONObject&) {
        if (readLevelInfo(level)) {
            enableFeature(level);
        }
    }};
}

AlgorithmExtensions KindFeature::getAlgorithmExtensions(const LevelInfo& level) const {
    AlgorithmExtensions extensions;
    if (level.hasExtensionInfo(levelInfoId_)) {
        extensions.push_back(createRules());
    }
    return extensions;
}

void KindFeature::enableFeature(LevelInfo& level) const {
    // The result is not needed: the call is made to leave the record that getAlgorithmExtensions()
    // looks for.
    level.getExtensionInfo<InUse>(levelInfoId_);
    if (!product_.empty()) {
        FeatureManager::Instance().enableFeature(level, product_);
    }
}

bool KindFeature::isPredefined(const LevelInfo& level, int fruitType) {
    // An entry counts even if a later one takes its cell: that lets a kind fall in without being there at the start.
    const std::optional<std::string> typeName = FeatureManager::Instance().fruitTypeMapping.invertValue(fruitType);
    const JSONArray entries = level.json().getArray("predefinedFruits").value_or(JSONArray());
    return std::ranges::any_of(entries, [&](const JSONType& element) {
        const auto* entry = std::get_if<JSONArray>(&element.root());
        const JSONType* description = entry ? entry->get(1) : nullptr;
        const auto* names = description ? std::get_if<JSONArray>(&description->root()) : nullptr;
        // An entry has the form [point, [.., type name, ..]], and one of another shape is passed
        // over. An entry whose point lies off the board does not count either.
        if (!names || names->Count() < 2 || names->getString(1) != typeName) {
            return false;
        }
        const std::optional<Point> point = readPoint(entry->get(0));
        return point && level.table.isOnBoard(*point);
    });
}

} // namespace zovav
