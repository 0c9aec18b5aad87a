#pragma once

#include "match3/features/KindRules.h"
#include "match3/features/fruits/StandartLayerFruit.h"

namespace zovav {

/// The plain rules of a layered fruit: a hit takes one layer and goes no further, and the last layer counts for the
/// aim.
class CustomLayerFruit_AlgorithmExtension : public KindRules {
public:
    explicit CustomLayerFruit_AlgorithmExtension(const StandartLayerFruit& kind) : KindRules(kind), kind_(kind) {}

    void init() override;
    void registerHooks(AlgorithmHooks& hooks) override;

protected:
    // These are asked only about cells that hold the kind.
    virtual bool canLayerFruitDetonate(const Hit& /*hit*/) { return true; }
    virtual void performLayerDetonation(const Hit& hit);
    virtual void removeFruit(int delay, FigureDetonation& info, Point point);
    /// The fruit at the point has lost a layer, but not its last.
    virtual void onLayerRemoved(Point /*point*/) {}

    // The point must hold the kind.
    void addLayerSinglePoint(int delay, FigureDetonation& info, Point point);
    void removeLayerSinglePoint(int delay, FigureDetonation& info, Point point);
    void setLayerSinglePoint(int delay, FigureDetonation& info, Point point, int layers);
    void reportLayerChange(LayerFruitChangeType type, int quantity) const;

    bool isValidFruitInCell(const Cell& cell) const { return cell.fruit && cell.fruit->type == kind_.fruitType; }
    int getFruitLayers(const Cell& cell) const { return kind_.convertLineDirectionToLayer(cell.fruit->lineDirection); }
    /// The cells that hold the kind, in board order.
    BoardPoints findFruitPoints() const;

    const StandartLayerFruit& kind() const { return kind_; }
    int maxLayer() const { return kind_.config.maxLayer; }

private:
    Fruit createFruitWithLayers(int layers) const;
    void changeFruitLayers(int delay, FigureDetonation& info, Point point, int layers, LayerFruitProcessingType mode);
    std::optional<Fruit> randomFruitCreator() const;
    int countLayersOnBoard() const;

    const StandartLayerFruit& kind_;
    std::vector<float> appearProbability_;
};

} // namespace zovav
