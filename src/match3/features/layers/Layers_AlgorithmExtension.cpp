/*
 * Hits, additions and removals of a layer kind are carried out on the board and recorded for the
 * presentation. A calculator installed by registerHooks passes each hit to the single-cell or the
 * multi-cell path, which first lets a subclass see it and then decides whether a layer goes. The
 * board changes at once, while the delays only place the planned states in time. Aims are handled
 * inside the removal, but the solver is told separately by the calculator or by the public
 * methods, so a subclass that uses the internal removals has to consider that itself.
 */
#include "match3/features/layers/Layers_AlgorithmExtension.h"

namespace zovav {

namespace {

/// In the order of the bits of `MutableLayerSprites`.
constexpr Point kSides[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};

} // namespace

// The name must belong to a registered layer kind, because StandartLayers::get does not return an
// empty result.
Layers_AlgorithmExtension* Layers_AlgorithmExtension::find(const Algorithm& algorithm, std::string_view featureName) {
    return algorithm.getExtension<Layers_AlgorithmExtension>(StandartLayers::get(featureName).extensionId);
}

void Layers_AlgorithmExtension::registerHooks(AlgorithmHooks& hooks) {
    const LayerInfo& rules = config().layerInfo;
    auto& calculators = rules.isTopLayer ? hooks.calculatorTopLayers : hooks.calculatorBottomLayers;
    calculators.push_back(calculator([this, &rules](const Hit& hit) -> std::optional<LayerDetonationResult> {
        if (rules.isMultiLayer ? detonateMultiLayer(hit) : detonateLayer(hit)) {
            // The internal removals do not tell the solver, so it is done here, once per
            // successful hit, which takes exactly one layer.
            reportLayerChange(-1);
            return LayerDetonationResult{rules.layerId};
        }
        // Tells the caller that this kind lost nothing to the hit, even if a subclass reacted to
        // it.
        return std::nullopt;
    }));
    if (rules.hasMutableLayers) {
        hooks.hooksBeforeAnimationStart.push_back([this](int delay) { planInitialMutableLayers(delay); });
    }
}

// noDetonation refuses all hits; otherwise a direct hit is accepted and one from a neighbouring
// cell needs allowNeighboorDetonation.
bool Layers_AlgorithmExtension::acceptsHit(const Hit& hit) const {
    return !config().noDetonation && (!hit.isNeighbour || config().layerInfo.allowNeighboorDetonation);
}

bool Layers_AlgorithmExtension::detonateLayer(const Hit& hit) {
    if (getLayers(hit.cell) == 0) {
        return false;
    }
    // Comes before the acceptance test so that kinds with noDetonation, which lose nothing to a
    // hit, can still react to it.
    onLayerUnderDetonation(hit);
    if (!acceptsHit(hit) || !canLayerDetonate(hit)) {
        return false;
    }
    removeLayerIternal(hit.delay, hit.info, hit.point, 1);
    onLayerRemoved(hit, getLayers(hit.cell));
    return true;
}

bool Layers_AlgorithmExtension::detonateMultiLayer(const Hit& hit) {
    MultiLayer* piece = getPiece(hit.cell);
    if (!piece) {
        return false;
    }
    onMultiLayerUnderDetonation(hit, *piece);
    // A piece covers several cells and may be struck on more than one of them by one detonation.
    // The remembered id lets only the first accepted hit take a layer: a blast over four of its
    // cells costs it 1, not 4.
    if (!acceptsHit(hit) || piece->layers <= 0 || piece->lastDetonationId == hit.info.detonationId) {
        return false;
    }
    removeMultiLayerIternal(hit.delay, hit.info, hit.point, *piece, 1);
    piece->lastDetonationId = hit.info.detonationId;
    return true;
}

// A cell with 3 layers counts once by default, when the last one goes, or three times with
// decreaseAimOnEveryLayer if they go one at a time. Several layers removed in one call count once.
bool Layers_AlgorithmExtension::shouldDecreaseAim(int remainingLayers) const {
    return config().decreaseAim && (remainingLayers == 0 || config().decreaseAimOnEveryLayer);
}

void Layers_AlgorithmExtension::addLayerSinglePoint(int delay, FigureDetonation& info, Point point) {
    Cell& cell = table().at(point);
    // Read before the layer is added: the aim grows only with a cell's first layer, and
    // onUpdateMutableLayers compares the old count with the new one.
    const int oldLayers = getLayers(cell);
    info.plan(kind_.stateAddLayer, point, config().createDuration, delay, 0, describeChange(1, true));
    if (oldLayers == 0 && config().incrementAimOnCreate) {
        core().aims.onAimIsCreated(delay, info, point, kind_.aimInfo->taskType);
    }
    cell.addLayerQuantity(kind_.layerId(), 1);
    onUpdateMutableLayers(delay, info, point, oldLayers);
    reportLayerChange(1);
}

// The solver is told the number asked for, so layers must not exceed what the cell holds.
void Layers_AlgorithmExtension::removeLayerSinglePoint(int delay, FigureDetonation& info, Point point, int layers,
                                                       bool animate) {
    removeLayerIternal(delay, info, point, layers, animate);
    reportLayerChange(-layers);
}

void Layers_AlgorithmExtension::removeLayerIternal(int delay, FigureDetonation& info, Point point, int layers,
                                                   bool animate) {
    Cell& cell = table().at(point);
    const int oldLayers = getLayers(cell);
    if (oldLayers == 0) {
        return;
    }
    // Everything planned below, including the aim and the joined pictures, starts after this extra
    // wait.
    delay += config().detonationAdditionalDelay;
    const int remainingLayers = cell.removeLayerQuantity(kind_.layerId(), layers);
    info.plan(kind_.stateRemoveLayer, point, config().removeDuration, delay, 0, describeChange(-layers, animate));
    if (shouldDecreaseAim(remainingLayers)) {
        collectAim(delay, info, point);
    }
    onUpdateMutableLayers(delay, info, point, oldLayers);
}

void Layers_AlgorithmExtension::removeMultiLayerIternal(int delay, FigureDetonation& info, Point point,
                                                        MultiLayer& piece, int layers) {
    if (piece.layers <= 0) {
        return;
    }
    delay += config().detonationAdditionalDelay;
    piece.layers = std::max(0, piece.layers - layers);
    // Only the presentation's part is skipped when nothing is recorded; the piece and the aim
    // change either way.
    if (info.isRecording()) {
        Layers_DetonationInfo change = describeChange(-layers, true);
        change.multiLayer = piece;
        info.plan(kind_.stateRemoveMultiLayer, point, config().removeDuration, delay, 0, std::move(change));
        for (const Point covered : std::span(piece.points).subspan(1)) {
            info.plan(kind_.stateRemoveMultiLayer, covered, config().removeDuration, delay);
        }
    }
    if (piece.layers == 0) {
        for (const Point covered : piece.points) {
            table().at(covered).destroyMultiLayer(kind_.layerId());
        }
    }
    if (shouldDecreaseAim(piece.layers)) {
        collectAim(delay, info, point);
    }
}

void Layers_AlgorithmExtension::removeFigure(int delay, FigureDetonation& info, Point point, bool isMarkedProcessed) {
    // The connected cells are all collected before the first is cleared, as clearing during the
    // search would cut off the cells behind it.
    for (const Point member : getFigureByPoint(point)) {
        // The starting point belongs to the figure even without a layer, so its count has to be
        // checked.
        if (const int layers = getLayers(table().at(member)); layers > 0) {
            removeLayerSinglePoint(delay, info, member, layers);
            if (isMarkedProcessed) {
                info.markProcessed(member);
            }
        }
    }
}

void Layers_AlgorithmExtension::reportLayerChange(int diff) const {
    core().solver.onLayerChanged(config().layerInfo, diff);
}

Layers_DetonationInfo Layers_AlgorithmExtension::describeChange(int diff, bool animate) const {
    return {.layerId = kind_.layerId(),
            .layerDiff = diff,
            .showDetonationEffect = config().showDetonationEffect,
            .animate = animate};
}

BoardPoints Layers_AlgorithmExtension::findLayerPoints() const {
    return table().findPoints([this](const Cell& cell) { return getLayers(cell) > 0; });
}

BoardPoints Layers_AlgorithmExtension::getFigureByPoint(Point point) const {
    BoardPoints figure{point};
    // The list is also the queue of the search: cells found are appended and visited in turn, and
    // the contains test keeps a cell from entering twice, which ends the loop. The index stays
    // valid while the list grows.
    for (std::size_t i = 0; i < figure.size(); ++i) {
        for (const Point neighbour : table().getCellNeighboursPoints(figure[i])) {
            if (hasLayer(neighbour) && !figure.contains(neighbour)) {
                figure.push_back(neighbour);
            }
        }
    }
    return figure;
}

bool Layers_AlgorithmExtension::hasLayer(Point point) const {
    // getCell gives null outside the board, so callers can ask about neighbours of edge cells
    // without a check of their own.
    const Cell* cell = table().getCell(point);
    return cell && getLayers(*cell) > 0;
}

void Layers_AlgorithmExtension::refreshMutableLayer(int delay, FigureDetonation& info, Point point) const {
    if (!hasLayer(point)) {
        return;
    }
    int mask = 0;
    for (int side = 0; side < std::ssize(kSides); ++side) {
        // Each neighbour with the layer sets its bit. Neighbours above and to the left give 1 + 8
        // = 9, which is Sprite_NW.
        mask |= hasLayer(point + kSides[side]) ? 1 << side : 0;
    }
    info.plan(kind_.updateMutableTypeState, point, 0, delay, 0, static_cast<MutableLayerSprites>(mask));
}

void Layers_AlgorithmExtension::onUpdateMutableLayers(int delay, FigureDetonation& info, Point point,
                                                      int oldLayers) const {
    if (!config().layerInfo.hasMutableLayers || !info.isRecording()) {
        return;
    }
    refreshMutableLayer(delay, info, point);
    // Neighbours only care whether the layer is there, not how thick it is. Going from 2 layers to
    // 1 refreshes this cell alone; going from 1 to 0 refreshes the four around it, while the cell
    // itself is skipped for having no layer.
    if (hasLayer(point) != (oldLayers > 0)) {
        for (const Point side : {Point{1, 0}, Point{-1, 0}, Point{0, 1}, Point{0, -1}}) {
            refreshMutableLayer(delay, info, point + side);
        }
    }
}

void Layers_AlgorithmExtension::planInitialMutableLayers(int delay) {
    // The hook may run again before later animations, but the starting pictures are planned only
    // the first time; after that onUpdateMutableLayers keeps them current.
    if (std::exchange(initialMutableLayersUpdated_, true)) {
        return;
    }
    FigureDetonation info = FigureDetonation::createEmpty(algorithm());
    for (const Point point : findLayerPoints()) {
        refreshMutableLayer(delay, info, point);
    }
    core().calculateDetonation.sendToAnimation(info);
}

} // namespace zovav
