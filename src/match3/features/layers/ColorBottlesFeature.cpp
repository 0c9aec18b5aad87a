/*
 * Gives a rack of bottles its own state on the piece and takes one bottle per matching detonation.
 * init fills the counts from the rack's starting colours, and both ordinary hits and super fruits
 * end in performRemovingColor, which takes the bottle, plans its animation, counts the aim and
 * removes the piece once it is empty. Ordinary hits pass through processedLayers_ first, while
 * super fruits find their racks by colour and skip that list. The ray and shake hooks only plan
 * animations and leave the counts alone.
 */
#include "match3/features/layers/ColorBottlesFeature.h"

#include "match3/features/layers/Layers_AlgorithmExtension.h"

namespace zovav {

namespace {

/// Counted by colour, which keeps it small enough for a copy of the board to need no allocation.
struct ColorBottlesMultiLayerInfo {
    std::array<std::uint8_t, StandartFruitColor::Pink + 1> bottles{};

    // Lists a colour once per bottle, so two bottles of colour 1 and one of colour 3 give 1, 1, 3,
    // and a random pick from the list favours the colour with more bottles.
    SmallVector<int, 8> remainingColors() const {
        SmallVector<int, 8> colors;
        for (int color = 0; color < std::ssize(bottles); ++color) {
            std::fill_n(std::back_inserter(colors), bottles[color], color);
        }
        return colors;
    }
};

class ColorBottles_AlgorithmExtension final : public Layers_AlgorithmExtension {
public:
    explicit ColorBottles_AlgorithmExtension(const ColorBottlesFeature& kind)
        : Layers_AlgorithmExtension(kind), feature_(kind) {}

    void init() override {
        table().forEach([this](const Cell& cell, Point) {
            MultiLayer* piece = getPiece(cell);
            // A piece can cover several cells and is met at each of them, so the check for
            // existing info keeps its bottles from being counted again.
            if (piece && !piece->additionalInfo.has_value()) {
                auto& rack = piece->additionalInfo.emplace<ColorBottlesMultiLayerInfo>();
                for (const int color : feature_.rack.getStartingColors(piece->layers)) {
                    ++rack.bottles[color];
                }
            }
        });
    }

    void registerHooks(AlgorithmHooks& hooks) override {
        Layers_AlgorithmExtension::registerHooks(hooks);
        clearBeforeEveryRun(hooks, processedLayers_);
        hooks.getAdditionalPointsForSuperfruitDetonation.push_back(
            [this](int, FigureDetonation&, Point, Cell& cell) { return findRacksWith(cell.fruit->color); });
        hooks.rayAnimationCalculators.push_back([this](int delay, Point point, const Fruit& superFruit, int duration,
                                                       const SuperFruitDetonationInfo& superInfo,
                                                       FigureDetonation& info) {
            if (const MultiLayer* piece = getRackWith(superFruit.color, point)) {
                info.plan(feature_.createRayState, point, duration, delay, superFruit.id,
                          ColorBottlesDetonationInfo{superFruit.color, piece->id, superInfo});
            }
        });
        hooks.shakeAnimationCalculators.push_back([this](int delay, Point point, const Fruit& superFruit,
                                                         const SuperFruitDetonationInfo&, FigureDetonation& info) {
            if (const MultiLayer* piece = getRackWith(superFruit.color, point)) {
                info.plan(feature_.shakeBottleState, point, 0, delay, 0,
                          ColorBottlesDetonationInfo{superFruit.color, piece->id});
            }
        });
        hooks.calculatorLayerSuperfruit.push_back(
            [this](FigureDetonation& info, Point point, int delay, const Fruit& superFruit) {
                Cell& cell = table().at(point);
                if (MultiLayer* piece = getPiece(cell)) {
                    // The last argument marks this as a direct hit, not one from a neighbouring
                    // cell.
                    performRemovingColor({delay, info, point, cell, false}, *piece, superFruit.color);
                }
            });
    }

private:
    void onMultiLayerUnderDetonation(const Hit& hit, MultiLayer& piece) override {
        if (!processedLayers_.contains(piece.id)) {
            // Marked before the colour is compared, so a first hit whose colour the rack lacks
            // also uses up its turn in this run.
            processedLayers_.push_back(piece.id);
            performRemovingColor(hit, piece, hit.info.figure.mainColor);
        }
    }

    void performRemovingColor(const Hit& hit, MultiLayer& piece, int color) {
        ColorBottlesMultiLayerInfo& rack = *piece.info<ColorBottlesMultiLayerInfo>();
        if (color == StandartFruitColor::Special && !hit.isNeighbour && !rack.remainingColors().empty()) {
            // A direct hit of the special colour takes a random bottle; the rack is checked for
            // being empty first because there must be something to pick from.
            color = random().pick(rack.remainingColors());
        }
        if (rack.bottles[color] == 0) {
            return;
        }
        // A simulation reports the change but leaves the counts as they were, so the rack cannot
        // become empty below.
        if (isSimulation()) {
            reportLayerChange(-1);
        } else {
            --rack.bottles[color];
        }
        hit.info.plan(feature_.removeBottleState, hit.point, 0, hit.delay, 0,
                      ColorBottlesDetonationInfo{color, piece.id});
        collectAim(hit.delay, hit.info, hit.point);
        if (rack.remainingColors().empty()) {
            removeMultiLayerIternal(hit.delay, hit.info, hit.point, piece, piece.layers);
        }
    }

    const MultiLayer* getRackWith(int color, Point point) const {
        const MultiLayer* piece = getPiece(table().at(point));
        // The colour is used as an index, so it must lie within the array.
        return piece && piece->info<ColorBottlesMultiLayerInfo>()->bottles[color] > 0 ? piece : nullptr;
    }

    /// One point of every rack that holds the colour.
    PointList findRacksWith(int color) const {
        PointList points;
        SmallVector<int, 16> racks;
        table().forEach([&](const Cell&, Point point) {
            // The id tells pieces apart, so a rack across four cells gives only the first point
            // met.
            if (const MultiLayer* piece = getRackWith(color, point); piece && !racks.contains(piece->id)) {
                racks.push_back(piece->id);
                points.push_back(point);
            }
        });
        return points;
    }

    const ColorBottlesFeature& feature_;
    /// The racks that this move has reached: only the first hit on each counts.
    SmallVector<int, 16> processedLayers_;
};

} // namespace

std::vector<int> ColorBottlesFeature::Rack::getStartingColors(int layers) const {
    if (!isMonoColor()) {
        return colorsOrder;
    }
    const bool hasColor = layers >= 1 && layers <= std::ssize(layersColorsOrder);
    // With layersColorsOrder 5, 3 and six places, a layer count of 2 gives six bottles of colour
    // 3; a count outside the list gives colour 0 in every place.
    return std::vector<int>(bottlesPlaces.size(), hasColor ? layersColorsOrder[layers - 1] : 0);
}

void ColorBottlesFeature::init() {
    StandartLayers::init();
    removeBottleStateTag = stateId_.createTag();
    removeBottleState = stateId_.createState(removeBottleStateTag);
    shakeBottleState = stateId_.createState(removeBottleStateTag);
    createRayState = stateId_.createState(removeBottleStateTag);
}

std::unique_ptr<AlgorithmExtension> ColorBottlesFeature::createRules() const {
    return std::make_unique<ColorBottles_AlgorithmExtension>(*this);
}

} // namespace zovav
