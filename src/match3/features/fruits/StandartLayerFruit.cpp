/*
 * Registers the codes of one kind of layered fruit and turns them into names, level settings and
 * rules. init must run before any conversion between layers and line directions, because both
 * directions count from the first code it draws. A level's settings are written by readLevelInfo
 * and read back by getSettings under the same id.
 */
#include "match3/features/fruits/StandartLayerFruit.h"

#include "match3/engine/plan/StateId.h"
#include "match3/engine/registry/FeatureManager.h"
#include "match3/features/KindSettings.h"
#include "match3/features/fruits/CustomLayerFruit_AlgorithmExtension.h"

namespace zovav {

StandartLayerFruit::StandartLayerFruit(const Config& kindConfig)
    : KindFeature(kindConfig.featureName, kindConfig.aim), config(kindConfig) {}

const StandartLayerFruit& StandartLayerFruit::get(std::string_view featureName) {
    // The cast is to a reference, so a feature of another class throws std::bad_cast instead of
    // giving null.
    return dynamic_cast<const StandartLayerFruit&>(*FeatureManager::Instance().findFeature(featureName));
}

void StandartLayerFruit::init() {
    fruitType = FruitType::getId();

    StateId stateId = StateId::create();
    stateZone = stateId.zone();
    stateTag = stateId.createTag();
    stateChangeLayer = stateId.createState(stateTag);

    // The codes are handed out consecutively, so the first one tells them all.
    firstLineDirection_ = FruitLineDirection::getId();
    // Layer 0 took the code above, so a maxLayer of 2 reserves three codes in a row.
    for (int layers = 1; layers <= config.maxLayer; ++layers) {
        FruitLineDirection::getId();
    }
}

NameMap StandartLayerFruit::getFruitTypeMap() const {
    return {{std::string(featureName), fruitType}};
}

NameMap StandartLayerFruit::getFruitLineDirectionMap() const {
    NameMap names;
    for (int layers = 0; layers <= config.maxLayer; ++layers) {
        names.emplace_back(getLayerName(layers), convertLayerToLineDirection(layers));
    }
    return names;
}

std::string StandartLayerFruit::getLayerName(int layers) const {
    return std::string(featureName) + std::to_string(layers);
}

bool StandartLayerFruit::readLevelInfo(LevelInfo& level) const {
    if (!isPredefined(level, fruitType)) {
        return false;
    }
    Settings& settings = level.getExtensionInfo<Settings>(settingsId_);
    for (int layers = 1; layers <= config.maxLayer; ++layers) {
        const std::string key = getLayerName(layers);
        const std::optional<KindSettings> object = KindSettings::read(level, key);
        // A layer count without an entry still adds a zero, which keeps the value for n layers at
        // index n - 1.
        settings.layersProbability.push_back(object ? object->getFloat("probability") : 0.0f);
    }
    return true;
}

StandartLayerFruit::Settings StandartLayerFruit::getSettings(const LevelInfo& level) const {
    const auto* settings = level.findExtensionInfo<Settings>(settingsId_);
    return settings ? *settings : Settings{};
}

std::unique_ptr<AlgorithmExtension> StandartLayerFruit::createRules() const {
    if (config.algorithmCreator) {
        return config.algorithmCreator(*this);
    }
    // These rules keep a reference to this kind, so it must outlive them.
    return std::make_unique<CustomLayerFruit_AlgorithmExtension>(*this);
}

} // namespace zovav
