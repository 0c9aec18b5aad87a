/*
 * Blocks on the board answer a hit by charging up or by making something. The shared base receives
 * the hit through onLayerUnderDetonation, uses the cell's layer count as the charge, and calls
 * create once that count reaches the configured level. Two kinds pay into an aim on the spot. The
 * flying kinds queue a delayed action instead, which picks random target cells, changes the board
 * there through deliver and plans a flight for the presentation. The features at the end allocate
 * the flight state in init, and the rules copy its number when they are constructed, so init has
 * to come first.
 */
#include "match3/features/layers/Creators.h"

#include <cmath>

#include "match3/features/layers/LayerRules.h"
#include "match3/features/layers/Layers_AlgorithmExtension.h"

namespace zovav {

namespace {

/// A block that no hit breaks and every hit charges or sets to work.
class Creator_AlgorithmExtension : public Layers_AlgorithmExtension {
public:
    using Layers_AlgorithmExtension::Layers_AlgorithmExtension;

protected:
    // Runs while the charge is still full; the caller takes the layers off afterwards.
    virtual void create(const Hit& hit) = 0;

private:
    // With createOnLayer 3 and stepsBeforeCreation 3, a block at 1 goes to 2, then to 3, and the
    // third hit creates and takes 2 layers off, back to 1. The count must stay above 0 after a
    // creation, because detonateLayer ignores a cell without layers and the block would stop
    // answering.
    void onLayerUnderDetonation(const Hit& hit) final {
        if (isMainLevelFinished()) {
            return;
        }
        const StandartLayers::Creation& creation = config().creation;
        const int charge = getLayers(hit.cell);
        if (charge < creation.createOnLayer) {
            addLayerSinglePoint(hit.delay, hit.info, hit.point);
        } else if (charge == creation.createOnLayer) {
            create(hit);
            // Even a removal of no layers is planned: it is how the presentation learns of the hit.
            removeLayerIternal(hit.delay, hit.info, hit.point, creation.stepsBeforeCreation - 1);
        }
    }
};

/// Pays one unit of its aim.
class DirectFruitCreator_AlgorithmExtension final : public Creator_AlgorithmExtension {
public:
    using Creator_AlgorithmExtension::Creator_AlgorithmExtension;

private:
    void create(const Hit& hit) override { collectAim(hit.delay, hit.info, hit.point); }
};

/// The same, and all of them leave the board once the aim is complete.
class BirdCreator_AlgorithmExtension final : public Creator_AlgorithmExtension {
public:
    using Creator_AlgorithmExtension::Creator_AlgorithmExtension;

private:
    void create(const Hit& hit) override {
        collectAim(hit.delay, hit.info, hit.point);
        // The aim is asked only after this hit has paid its unit, so the hit that completes it
        // also clears the board.
        if (!core().aims.hasRemainingAim(kind().aimInfo->taskType)) {
            // The hit block is among these points. The discharge that follows in
            // onLayerUnderDetonation then finds no layers there and returns without planning
            // anything.
            for (const Point point : findLayerPoints()) {
                removeLayerIternal(hit.delay, hit.info, point, getLayers(table().at(point)));
            }
        }
    }
};

/// Sends something to random cells once the detonation is over, or as soon afterwards as a cell can take it.
class FlyingCreator_AlgorithmExtension : public Creator_AlgorithmExtension {
public:
    explicit FlyingCreator_AlgorithmExtension(const CreatorFeature& kind)
        : Creator_AlgorithmExtension(kind), flyState_(kind.stateFlyPerformFly) {}

protected:
    virtual bool canReceive(const Cell& cell) const = 0;
    /// Puts the product into the cell at `delay`, and returns the argument of its flight.
    virtual std::any deliver(int delay, FigureDetonation& info, Point from, Point to) = 0;

private:
    static constexpr int StartDelay = 50;
    static constexpr float OneCellFlyTime = 100.0f;

    void create(const Hit& hit) final {
        // The hit's point is copied into the action because the hit is only a reference here and
        // the action runs later.
        core().detonation.addDelayedAction([this, from = hit.point] { return send(from); });
    }

    // Returns false when no cell qualifies, which leaves the creation to be tried again later.
    bool send(Point from) {
        BoardPoints candidates = table().findPoints([this](const Cell& cell) { return canReceive(cell); });
        // With a quantity of 3 and two free cells, two flights start and the third is dropped, not
        // postponed. The limit also guarantees that pick never draws from an empty list.
        const int count = std::min(config().creation.quantity, static_cast<int>(candidates.size()));
        for (int i = 0; i < count; ++i) {
            const Point to = random().pick(candidates);
            // The candidates are gathered once, before the first flight, so a drawn cell has to be
            // taken out by hand or two products could go to it.
            candidates.erase(std::ranges::find(candidates, to));
            fly(from, to);
        }
        return count > 0;
    }

    void fly(Point from, Point to) {
        const Point way = to - from;
        // Both ends of the flight are passed in, so the start takes into account what is already
        // planned for either cell.
        const int start = algorithm().taskPlanner.getMinDelayForPoints(std::array{from, to}, StartDelay);
        const float distance = std::sqrt(static_cast<float>(way.x * way.x + way.y * way.y));
        // Flight time grows with the straight-line distance: 3 cells across and 4 up make a
        // distance of 5 and a duration of 500.
        const int duration = static_cast<int>(distance * OneCellFlyTime);

        FigureDetonation info = FigureDetonation::createFromPoint(algorithm(), to);
        // The board changes here and now; start + duration only tells the presentation when the
        // product lands. This comes before the flight is planned because it also supplies the
        // flight's argument.
        std::any flight = deliver(start + duration, info, from, to);
        info.plan(flyState_, from, duration, start, 0, std::move(flight), false);
        core().calculateDetonation.sendToAnimation(info);
    }

    int flyState_;
};

class LayerCreator_AlgorithmExtension final : public FlyingCreator_AlgorithmExtension {
public:
    using FlyingCreator_AlgorithmExtension::FlyingCreator_AlgorithmExtension;

    // Looks the product's rules up once by name. Both canReceive and deliver work through them, so
    // this has to run before the first creation.
    void init() override { product_ = find(algorithm(), config().product); }

private:
    bool canReceive(const Cell& cell) const override { return product_->canPlaceNewLayer(cell); }

    std::any deliver(int delay, FigureDetonation& info, Point from, Point to) override {
        if (config().creation.deleteFruitBelow) {
            combos().removePointFruit(delay, info, to);
        }
        // Going through the product's own rules keeps its aim, its joined pictures and the
        // solver's layer count up to date, as for a layer that arrives in another way.
        product_->addLayerSinglePoint(delay, info, to);
        return LayerCreator_Task{from, to};
    }

    Layers_AlgorithmExtension* product_ = nullptr;
};

class FruitCreator_AlgorithmExtension final : public FlyingCreator_AlgorithmExtension {
public:
    using FlyingCreator_AlgorithmExtension::FlyingCreator_AlgorithmExtension;

    // The type stays None until this has run, and createProduct reads it for each fruit.
    void init() override { productType_ = Fruit::typeFromString(config().product); }

private:
    bool canReceive(const Cell& cell) const override { return cell.canClickCell() && cell.fruit->isNormal(); }

    std::any deliver(int delay, FigureDetonation& info, Point from, Point to) override {
        const Fruit fruit = createProduct();
        core().solver.onFruitCreated(fruit);
        combos().addCustomFruit(fruit, delay, info, to, table().at(to));
        // The flight gets a second fruit of its own; the one placed in the cell is the one
        // reported to the solver.
        return FruitCreator_Task{from, to, createProduct()};
    }

    Fruit createProduct() const { return algorithm().createFruit(StandartFruitColor::Special, productType_); }

    int productType_ = FruitType::None;
};

} // namespace

void CreatorFeature::init() {
    // The base has to come first, since it creates the stateId_ from which the flight's tag and
    // state are drawn.
    StandartLayers::init();
    stateFlyTag = stateId_.createTag();
    stateFlyPerformFly = stateId_.createState(stateFlyTag);
}

// The rules keep a reference to this feature, so it must outlive them.
std::unique_ptr<AlgorithmExtension> LayerCreatorFeature::createRules() const {
    return std::make_unique<LayerCreator_AlgorithmExtension>(*this);
}

std::unique_ptr<AlgorithmExtension> FruitCreatorFeature::createRules() const {
    return std::make_unique<FruitCreator_AlgorithmExtension>(*this);
}

std::unique_ptr<AlgorithmExtension> createDirectFruitCreatorRules(const StandartLayers& kind) {
    return std::make_unique<DirectFruitCreator_AlgorithmExtension>(kind);
}

std::unique_ptr<AlgorithmExtension> createBirdCreatorRules(const StandartLayers& kind) {
    return std::make_unique<BirdCreator_AlgorithmExtension>(kind);
}

} // namespace zovav
