/*
 * Handles a piece that covers a rectangle of cells but exists as one real fruit in its main cell.
 * Reading the level gives the parts to the placed pieces that fit and drops the rest. At the start
 * of play the rules fill the other covered cells with placeholder fruits, and on collection they
 * empty the whole rectangle.
 */
#include "match3/features/movers/GiantMoveDownFeature.h"

#include "match3/features/movers/ExitPiece_AlgorithmExtension.h"

namespace zovav {

namespace {

class GiantMoveDown_AlgorithmExtension final : public ExitPiece_AlgorithmExtension {
public:
    explicit GiantMoveDown_AlgorithmExtension(const GiantMoveDownFeature& kind)
        : ExitPiece_AlgorithmExtension(kind, kind.fruitType, kind.parts.width), parts_(kind.parts) {}

    void registerHooks(AlgorithmHooks& hooks) override {
        ExitPiece_AlgorithmExtension::registerHooks(hooks);
        // Ahead of the other kinds, which would otherwise put starting pieces where the giant then swallows them.
        hooks.hooksPredefinedFruitsAdded.insert(hooks.hooksPredefinedFruitsAdded.begin(), [this] {
            for (const Point point : findPieces()) {
                initMinorPoints(point);
            }
        });
    }

private:
    void initMinorPoints(Point mainPoint) const {
        table().forEachMultiCell(mainPoint, parts_, [this](Point, Cell* cell, Point offset, bool isMainPoint) {
            // The main cell keeps the real fruit. The placeholders have type None, so holdsPiece
            // does not match them and findPieces yields one point for a giant, not one for each
            // covered cell.
            if (!isMainPoint) {
                cell->fruit = algorithm().createFruit(StandartFruitColor::Special, FruitType::None);
                cell->fruit->multiFruitCenter = offset;
            }
        });
    }

    void onCollected(Point mainPoint) override {
        // The base class has emptied the main cell by now, and resetting it again changes nothing.
        // The other cells need this, or their placeholders would stay on the board.
        table().forEachMultiCell(mainPoint, parts_, [](Point, Cell* cell, Point, bool) { cell->fruit.reset(); });
    }

    MultiFruitParts parts_;
};

// The rectangle starts at the placed point and grows right and up. With 2 × 2 parts at (3, 4), the
// point (4, 5) is covered, while (5, 4) has offset 2 in x and is not. A fruit without parts covers
// nothing.
bool isCoveredBy(const FruitPoint& placed, Point point) {
    const std::optional<MultiFruitParts>& parts = placed.fruit.multiFruitParts;
    const Point offset = point - placed.point;
    return parts && offset.x >= 0 && offset.x < parts->width && offset.y >= 0 && offset.y < parts->height;
}

} // namespace

GiantMoveDownFeature::GiantMoveDownFeature(std::string_view name, MultiFruitParts shape, float scale)
    : KindFeature(name, name), fruitType(FruitType::getId()), parts(shape), fruitScale(scale) {}

void GiantMoveDownFeature::init() {
    Fruit::registerConditionalType(fruitType);
}

bool GiantMoveDownFeature::readLevelInfo(LevelInfo& level) const {
    for (FruitPoint& placed : level.coreInfo.fruits) {
        if (placed.fruit.type != fruitType) {
            continue;
        }
        // Parts are set while the list is still being walked, so an accepted giant blocks later
        // ones. Of two that overlap, the earlier in the list stays.
        if (fitsAt(level, placed.point)) {
            placed.fruit.multiFruitParts = parts;
        } else {
            level.reportSkipped("predefinedFruits",
                                fmt::format("{} that has no room at {}", featureName, placed.point.ToString()));
        }
    }
    // A giant still without parts is one that did not fit. Erasing waits until the loop above is
    // done, since it would invalidate the loop's iterators.
    std::erase_if(level.coreInfo.fruits, [this](const FruitPoint& placed) {
        return placed.fruit.type == fruitType && !placed.fruit.multiFruitParts;
    });
    // Asked after the erase, when the dropped pieces are no longer in the list.
    return isPredefined(level, fruitType);
}

bool GiantMoveDownFeature::fitsAt(LevelInfo& level, Point mainPoint) const {
    bool fits = true;
    level.table.forEachMultiCell(mainPoint, parts, [&](Point point, const Cell* cell, Point, bool) {
        const auto covers = [point](const FruitPoint& placed) { return isCoveredBy(placed, point); };
        // `cell` is tested before it is read, as the rectangle may reach past the board. One bad
        // cell settles the answer, and the leading `fits` skips the checks for the rest.
        fits = fits && cell && cell->showable && std::ranges::none_of(level.coreInfo.fruits, covers);
    });
    return fits;
}

std::unique_ptr<AlgorithmExtension> GiantMoveDownFeature::createRules() const {
    return std::make_unique<GiantMoveDown_AlgorithmExtension>(*this);
}

} // namespace zovav
