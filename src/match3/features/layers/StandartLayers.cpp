/*
 * A layer kind is set up, read from a level and given its rules. Its init registers the layer with
 * the board's cells and allocates the states that the rules later plan. Level reading then fills
 * the table, either with counts per cell or with pieces that span several cells, and reports
 * whether it placed something. The rules come from the configured creator or, without one, are the
 * plain ones.
 */
#include "match3/features/layers/StandartLayers.h"

#include "match3/engine/registry/FeatureManager.h"
#include "match3/features/layers/Layers_AlgorithmExtension.h"

namespace zovav {

// The configuration's names are string views, so the text behind them must outlive the kind.
StandartLayers::StandartLayers(const Config& kindConfig)
    : KindFeature(kindConfig.featureName, kindConfig.aim, kindConfig.product), config(kindConfig) {}

const StandartLayers& StandartLayers::get(std::string_view featureName) {
    // A feature of that name that is not a layer kind makes the cast throw std::bad_cast.
    return dynamic_cast<const StandartLayers&>(*FeatureManager::Instance().findFeature(featureName));
}

void StandartLayers::init() {
    Cell::registerLayer(config.layerInfo);
    // Tags and states are drawn from this id, so a subclass that adds its own must call this init
    // first.
    stateId_ = StateId::create();
    stateZone = stateId_.zone();
    stateTag = stateId_.createTag();
    stateRemoveLayer = stateId_.createState(stateTag);
    stateAddLayer = stateId_.createState(stateTag);
    stateRemoveMultiLayer = stateId_.createState(stateTag);
    // The joined pictures get a tag of their own, which keeps their updates apart from the adding
    // and removing of layers.
    mutableLayerStateTag = stateId_.createTag();
    updateMutableTypeState = stateId_.createState(mutableLayerStateTag);
}

bool StandartLayers::readLevelInfo(LevelInfo& level) const {
    return config.layerInfo.isMultiLayer ? readMultiLayers(level, 1) : readLayers(level);
}

bool StandartLayers::readLayers(LevelInfo& level) const {
    bool hasLayers = false;
    level.iterateCellsInt(config.levelInfoField, [&](Cell& cell, int count, Point) {
        // The right side runs for each cell even once hasLayers is true; a short-circuiting ||
        // would stop adding layers after the first.
        hasLayers |= cell.addLayerQuantity(layerId(), count) > 0;
    });
    return hasLayers;
}

bool StandartLayers::readMultiLayers(LevelInfo& level, int minPoints) const {
    bool hasPieces = false;
    level.iteratePieces(config.levelInfoField, minPoints, [&](const PointList& points, int layers) {
        // A cell holds one piece of a kind, so the earlier piece would be left with a gap.
        for (const Point point : points) {
            if (level.table.at(point).getMultiLayer(layerId())) {
                level.reportSkipped(config.levelInfoField, "a second piece on " + point.ToString());
                // Leaves only this piece out; reading goes on with the next. As all points are
                // checked before anything is added, a rejected piece leaves nothing on the board.
                return;
            }
        }
        level.table.addMultiLayer(layerId(), points, layers);
        hasPieces = true;
    });
    return hasPieces;
}

std::unique_ptr<AlgorithmExtension> StandartLayers::createRules() const {
    if (config.algorithmCreator) {
        return config.algorithmCreator(*this);
    }
    return std::make_unique<Layers_AlgorithmExtension>(*this);
}

} // namespace zovav
