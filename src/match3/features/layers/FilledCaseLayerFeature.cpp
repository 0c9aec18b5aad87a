/*
 * When the last layer of a case is hit away, a special fruit appears in its cell. The feature's
 * init resolves the configured product into a template fruit and allocates the state that
 * announces it. The rules copy both when they are constructed, so init must have run by then. On
 * the final hit they make a fresh fruit from the template, put it on the board and plan the state
 * with the fruit's id.
 */
#include "match3/features/layers/FilledCaseLayerFeature.h"

#include "match3/features/fruits/StandartLayerFruit.h"
#include "match3/features/layers/Layers_AlgorithmExtension.h"

namespace zovav {

namespace {

class FilledCaseLayer_AlgorithmExtension final : public Layers_AlgorithmExtension {
public:
    explicit FilledCaseLayer_AlgorithmExtension(const FilledCaseLayerFeature& kind)
        : Layers_AlgorithmExtension(kind), content_(kind.createFilledCaseFruit(0)),
          createFruitState_(kind.filledCaseCreateFruitState) {}

private:
    // Called by detonateLayer after the layer is gone. Removals through removeLayerSinglePoint or
    // removeFigure do not pass here, so they leave no fruit behind.
    void onLayerRemoved(const Hit& hit, int remainingLayers) override {
        // Only a giant piece that a level laid over the case can be in the cell, and it must stay whole.
        if (remainingLayers > 0 || hit.cell.fruit) {
            return;
        }
        // The template's id of 0 is not used; createFruit makes a new fruit from its colour, type
        // and direction.
        const Fruit fruit = algorithm().createFruit(content_.color, content_.type, content_.lineDirection);
        hit.cell.fruit = fruit;
        core().solver.onFruitCreated(fruit);
        hit.info.plan(createFruitState_, hit.point, 0, hit.delay, 0, fruit.id);
    }

    // A template with id 0, read each time a case of this kind breaks.
    Fruit content_;
    int createFruitState_;
};

} // namespace

void FilledCaseLayerFeature::init() {
    StandartLayers::init();
    filledCaseCreateFruitState = stateId_.createState(stateTag);
    // The product is looked up by name here, so its fruit kind has to be registered before this
    // init runs.
    const StandartLayerFruit& product = StandartLayerFruit::get(config.product);
    content_ = {0, StandartFruitColor::Special, product.fruitType, product.convertLayerToLineDirection(1)};
}

Fruit FilledCaseLayerFeature::createFilledCaseFruit(int fruitId) const {
    Fruit fruit = content_;
    fruit.id = fruitId;
    return fruit;
}

std::unique_ptr<AlgorithmExtension> FilledCaseLayerFeature::createRules() const {
    return std::make_unique<FilledCaseLayer_AlgorithmExtension>(*this);
}

} // namespace zovav
