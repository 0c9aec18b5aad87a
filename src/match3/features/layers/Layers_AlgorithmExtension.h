#pragma once

#include "match3/features/KindRules.h"
#include "match3/features/layers/StandartLayers.h"

namespace zovav {

/// The plain rules of a layer kind: a hit takes one layer, and a cell's last layer counts for the aim.
class Layers_AlgorithmExtension : public KindRules {
public:
    explicit Layers_AlgorithmExtension(const StandartLayers& kind) : KindRules(kind), kind_(kind) {}

    /// The game's rules for an earlier-registered layer kind; null if the level does not use it.
    static Layers_AlgorithmExtension* find(const Algorithm& algorithm, std::string_view featureName);

    void registerHooks(AlgorithmHooks& hooks) override;

    int getLayers(const Cell& cell) const { return cell.getLayer(kind_.layerId()); }
    /// Whether a spreading layer of this kind may settle on the cell.
    bool canPlaceNewLayer(const Cell& cell) const { return cell.canCellEverDetonate() && getLayers(cell) == 0; }

    void addLayerSinglePoint(int delay, FigureDetonation& info, Point point);
    /// Removes layers without asking whether a hit could.
    void removeLayerSinglePoint(int delay, FigureDetonation& info, Point point, int layers, bool animate = true);
    /// Clears the kind from every cell that is connected to the point.
    void removeFigure(int delay, FigureDetonation& info, Point point, bool isMarkedProcessed);

protected:
    /// Sees every hit on the kind, also those that take nothing.
    virtual void onLayerUnderDetonation(const Hit& /*hit*/) {}
    virtual void onMultiLayerUnderDetonation(const Hit& /*hit*/, MultiLayer& /*piece*/) {}
    virtual bool canLayerDetonate(const Hit& /*hit*/) const { return true; }
    virtual void onLayerRemoved(const Hit& /*hit*/, int /*remainingLayers*/) {}
    virtual bool shouldDecreaseAim(int remainingLayers) const;

    // Removals that the solver is not told of.
    void removeLayerIternal(int delay, FigureDetonation& info, Point point, int layers, bool animate = true);
    void removeMultiLayerIternal(int delay, FigureDetonation& info, Point point, MultiLayer& piece, int layers);
    void reportLayerChange(int diff) const;

    /// The cells that hold the kind, in board order.
    BoardPoints findLayerPoints() const;
    /// The point itself, and every cell that can be reached from it through cells that hold the kind.
    BoardPoints getFigureByPoint(Point point) const;
    MultiLayer* getPiece(const Cell& cell) const { return cell.getMultiLayer(kind_.layerId()); }

    const StandartLayers& kind() const { return kind_; }
    const StandartLayers::Config& config() const { return kind_.config; }

private:
    bool detonateLayer(const Hit& hit);
    bool detonateMultiLayer(const Hit& hit);
    bool acceptsHit(const Hit& hit) const;
    Layers_DetonationInfo describeChange(int diff, bool animate) const;

    bool hasLayer(Point point) const;
    void refreshMutableLayer(int delay, FigureDetonation& info, Point point) const;
    void onUpdateMutableLayers(int delay, FigureDetonation& info, Point point, int oldLayers) const;
    void planInitialMutableLayers(int delay);

    const StandartLayers& kind_;
    bool initialMutableLayersUpdated_ = false;
};

} // namespace zovav
