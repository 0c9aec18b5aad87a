/*
 * Draws the board and plays what happens on it. Extensions register listeners and providers for
 * sprites, sounds, colors and layer textures, and the first provider with an answer is used.
 * setTable has to come before init, the end callback and any state change, because it creates the
 * task queue; init then sizes the cells, lays out the zones and fills them. State changes are
 * queued, started together and routed to the listeners, while a running tag cancels outdated
 * hints.
 */
#include "match3/presentation/BasicAnimation.h"

#include <cmath>

#include "framework/util/Rounding.h"
#include "match3/engine/board/MultiLayer.h"
#include "match3/engine/level/LevelInfo.h"
#include "match3/presentation/effects/IdleEffects.h"
#include "match3/presentation/effects/TableShakingAnimation.h"
#include "match3/presentation/plan/TasksQueue.h"
#include "match3/presentation/table/TableRenderer.h"
#include "shell/resources/GlobalIconStorage.h"
#include "shell/tween/UTweenManager.h"
#include "stage/templates/Templates.h"
#include "stage/widgets/Panel.h"
#include "stage/widgets/SpriteWidget.h"

namespace zovav {
namespace {

/// Seconds before the first showing of a hint, and between showings.
constexpr float kHintDelay = 6;
constexpr float kHintInterval = 4;

constexpr int kPortalColors = 4;
/// The pictures of portals are drawn for cells of this size.
constexpr float kPortalArtCell = 103;

template <class Provider>
void append(std::vector<Provider>& list, const std::vector<Provider>& more) {
    list.insert(list.end(), more.begin(), more.end());
}

/// The answer of the first provider that has one.
template <class Result, class... Parameters, class... Arguments>
Result firstAnswer(const std::vector<std::function<Result(Parameters...)>>& providers, const Arguments&... arguments) {
    // Providers are asked in the order they were registered, so an earlier extension takes
    // precedence over a later one. If none answers, the result is an empty string, a null pointer
    // or an empty optional, depending on the type.
    for (const auto& provider : providers) {
        Result answer = provider(arguments...);
        // A string does not convert to bool, so an empty one stands for no answer.
        if constexpr (std::is_same_v<Result, std::string>) {
            if (!answer.empty()) {
                return answer;
            }
        } else if (answer) {
            return answer;
        }
    }
    return {};
}

} // namespace

BasicAnimation::BasicAnimation() = default;
BasicAnimation::~BasicAnimation() = default;

UTweenManager& BasicAnimation::tween() const {
    // Found or added on first use and then remembered, so it works before setTable and from const
    // methods.
    if (!tween_) {
        tween_ = &node().ensure<UTweenManager>();
    }
    return *tween_;
}

void BasicAnimation::registerExtensions(std::span<const Feature* const> features) {
    for (const Feature* feature : features) {
        for (auto& extension : getAnimationExtensions(*feature)) {
            addExtension(std::move(extension));
        }
    }
}

void BasicAnimation::addExtension(std::unique_ptr<BasicAnimationExtension> extension) {
    // The parent comes first, since init may already use the tweens. Listeners and providers are
    // fetched after init, when the extension has had the chance to prepare them.
    extension->setAnimation(*this);
    extension->init();
    extension->registerStateListeners(stateRouter_);
    append(soundsDetonation_, extension->getDetonateFruitSounds());
    append(animationsDetonation_, extension->getDetonateFruitAnimations());
    append(soundsCreation_, extension->getCreateFruitSounds());
    append(fruitSpriteCreators_, extension->getFruitCreators());
    append(fruitColors_, extension->getFruitColors());
    append(layerTextureCreators_, extension->getLayerTexturesCreators());
    append(multiLayerTextureCreators_, extension->getMultiLayerTexturesCreators());
    // Moved last, because `extension` is null afterwards and the calls above still need it.
    extensions_.push_back(std::move(extension));
}

Node& BasicAnimation::getExtensionNode(std::string_view name) {
    Node*& instance = activeExtensions_[std::string(name)];
    // `instance` refers to the slot in the map, so whatever is assigned below is remembered and
    // the next call with the same name returns the same node.
    if (!instance) {
        const std::string templateName = GlobalIconStorage::Instance().extensions->getExtensionPrefabObject(name);
        instance = templateName.empty() ? nullptr : Templates::Instance().instantiate(templateName, node());
    }
    // Catches both a name without a template and a template that yields no node, so callers get a
    // plain child instead.
    if (!instance) {
        instance = &node().addChild();
    }
    return *instance;
}

void BasicAnimation::setTable(const Table& table, const LevelInfo& level) {
    // The table and the level's portals are kept as pointers, so both must outlive their use here.
    table_ = &table;
    portals_ = &level.coreInfo.portals;
    taskQueue_ = std::make_unique<TasksQueue>(tween());
    taskQueue_->onStateChangeStart = [this](const StateChange& change) { stateRouter_.route(change); };
}

void BasicAnimation::setAnimationEndCallback(std::function<void()> callback) {
    taskQueue_->animationEndCallback = [this, callback = std::move(callback)] {
        // The flag is cleared and released sprites are dropped before the callback runs, so a
        // callback that starts the next animation finds this one finished.
        animationRunning_ = false;
        store_.removeReleased();
        callIfSet(callback);
    };
}

void BasicAnimation::init() {
    // contentSize_ holds the available area at this point and is replaced two lines below by the
    // size of the board itself. A cell size of 80 on a board of 7 × 8 cells makes it 560 × 640.
    // The lower bound of 1 keeps later divisions by the cell size valid.
    cellSize_ = std::max(1, std::min(contentSize_.width, contentSize_.height) / MAX_CELLS);
    fruitWidth_ = roundToInt(cellSize() * FRUITS_SIZE_MULTIPLIER);
    contentSize_ = {cellSize_ * table_->width(), cellSize_ * table_->height()};

    layOutZones();
    tableRenderer->createNormalTable(*table_, cellSize_, true);
    showPortals();
    table_->forEach([this](const Cell&, Point point) { fillCell(point); });
    combosHighlight_ = std::make_unique<ShowCombos>(*this);
}

void BasicAnimation::layOutZones() {
    // The pivot puts the zone's origin at the board's corner, and the offset of half the size
    // centers the board on its parent: a board of 560 × 640 is placed at (-280, -320).
    for (Node* zone : {&tableRenderer->node(), &*underZone_, &*fruitZone_, &*scoreZone_}) {
        zone->setPivot({0, 0});
        zone->setSize(contentSize());
        zone->setPosition(contentSize() / -2.0f);
    }
}

void BasicAnimation::fillCell(Point point) {
    const Cell& cell = table_->at(point);
    if (cell.fruit) {
        createFruit(*cell.fruit, point);
    }
    // Textures are kept by layer id. A layer that no provider draws leaves no entry behind.
    const auto keep = [&](int layerId, std::optional<LayerTexture> texture) {
        if (texture) {
            getFruitCell(point).layerTextures[layerId] = std::move(*texture);
        }
    };
    for (const Cell::CountedLayer& layer : cell.activeLayers()) {
        keep(layer.layerId, firstAnswer(layerTextureCreators_, point, layer.layerId, layer.count, true));
    }
    for (const int layerId : cell.getAllMultiLayers()) {
        keep(layerId, firstAnswer(multiLayerTextureCreators_, point, layerId, *cell.getMultiLayer(layerId), true));
    }
}

void BasicAnimation::showPortals() {
    const auto show = [this](const std::string& picture, Point cellAbove) {
        Node& mouth = fruitZone_->addChild();
        mouth.add<SpriteWidget>().setSprite(picture);
        mouth.setScale(cellSize() / kPortalArtCell);
        // Half a cell below the center of `cellAbove` is the edge between it and the cell
        // underneath.
        mouth.setPosition(pointToPoint(cellAbove.toVector() - glm::vec2(0, 0.5f)));
        mouth.setDepth(ZOrder::FlyLayer + TableSprite::kDepthPerRow * cellAbove.y);
    };
    int count = 0;
    for (const Portal& portal : *portals_) {
        // Both ends of a portal share a color. The numbers run from 1 to 4 and start again, so the
        // fifth portal gets 1.
        const int color = count++ % kPortalColors + 1;
        show(fmt::format("board/portal-in-{}", color), portal.entrance);
        // The exit passes the cell above it, which puts the mouth on the exit's upper edge: for an
        // exit at (2, 3) it is drawn at row 3.5. The entrance passes its own cell and gets the
        // mouth on its lower edge.
        show(fmt::format("board/portal-out-{}", color), portal.exit + Point(0, 1));
    }
}

void BasicAnimation::addStateChange(StateChange change) {
    // There is no queue before setTable or after onDestroy, and a change that arrives then is
    // dropped.
    if (taskQueue_) {
        taskQueue_->addStateChange(std::move(change));
    }
}

void BasicAnimation::startAnimation() {
    if (taskQueue_) {
        // Outdates a hint that is still waiting, so it cannot appear after the board has moved on.
        ++hintTag_;
        animationRunning_ = true;
        taskQueue_->startTasks();
    }
}

void BasicAnimation::onUpdate(float /*seconds*/) {
    // Sprites change rows while they move, so their depth is worked out again on each update.
    // Entries without a sprite are skipped.
    for (const auto& [id, sprite] : store_.sprites()) {
        if (sprite) {
            updateDepthRowId(*sprite);
        }
    }
}

void BasicAnimation::onDestroy() {
    stateRouter_.destroy();
    taskQueue_.reset();
}

void BasicAnimation::setHintInfo(const std::optional<GameMove>& move) {
    hintInfo_ = move;
    // A waiting call carries the old tag and will do nothing, so it cannot show a move that was
    // replaced or cleared.
    ++hintTag_;
}

void BasicAnimation::showHint() {
    if (hintInfo_) {
        // The tag is raised before it is passed, which cancels an earlier plan, so calling this
        // twice does not show hints twice as often. Showings come at 6, 10 and 14 seconds and so
        // on.
        planHint(++hintTag_, kHintDelay, kHintInterval);
    }
}

void BasicAnimation::planHint(int tag, float delay, float interval) {
    tween().delayTime(delay, [this, tag, interval] {
        // An equal tag also means that hintInfo_ has not changed since showHint found a value in
        // it, so it can be dereferenced. When the test fails nothing is planned again, and the
        // series ends.
        if (tag == hintTag_ && !animationRunning_) {
            ShowHint::show(*this, *hintInfo_);
            planHint(tag, interval, interval);
        }
    });
}

void BasicAnimation::showCombos() {
    // Created by init, so a call before that does nothing.
    if (combosHighlight_) {
        combosHighlight_->updateAnimations(figuresInfo_);
    }
}

void BasicAnimation::showBlockedCell(const ShowBlockedCellInfo& info) {
    ShowBlockedCell::show(*this, info);
}

void BasicAnimation::startLevelShaking() {
    node().ensure<TableShakingAnimation>().startShaking(tween());
}

void BasicAnimation::showShakingAnimationOfSomeFruits(TableSprite& sprite, float durationSide, float durationOriginal,
                                                      int times) {
    TableShakingAnimation::showShakingAnimationOfSomeFruits(tween(), sprite, durationSide, durationOriginal, times);
}

Node& BasicAnimation::getZone(DrawZone zone) const {
    if (zone == DrawZone::UnderZone) {
        return *underZone_;
    }
    // Any zone other than the under zone and the score zone falls back to the fruit zone.
    return zone == DrawZone::ScoreZone ? *scoreZone_ : *fruitZone_;
}

Point BasicAnimation::getTouchPoint(glm::vec2 position) const {
    const glm::vec2 cell = position / cellSize();
    // Rounds down instead of cutting off the fraction. A touch at -0.3 cells gives column -1,
    // outside the board, where a plain cast would give column 0.
    return {static_cast<int>(std::floor(cell.x)), static_cast<int>(std::floor(cell.y))};
}

// These two go by the score zone, which lies where the board does but never shakes.
glm::vec2 BasicAnimation::tablePointToRealWorldSpace(glm::vec2 cell) const {
    return scoreZone_->toWorld(pointToPoint(cell));
}

Point BasicAnimation::getCellAtWorldPosition(glm::vec2 world) const {
    return getTouchPoint(scoreZone_->toLocal(world));
}

glm::vec2 BasicAnimation::getTableCenterPoint() const {
    // Cell centers lie on whole numbers, so a board 8 cells wide has its middle at 3.5, between
    // columns 3 and 4.
    return glm::vec2(table_->width() - 1, table_->height() - 1) * 0.5f;
}

TableSprite* BasicAnimation::getTableSprite(int id) const {
    // A missing id is logged and not treated as fatal; the lookup's own answer is still returned.
    if (!store_.contains(id)) {
        Log::warning("No table sprite with ID={} DELAY: {}", id, taskQueue_ ? taskQueue_->lastStateDelay() : 0);
    }
    return store_.find(id);
}

TableSprite* BasicAnimation::getTableSpriteByPoint(Point point) const {
    const Cell* cell = table_->getCell(point);
    // A point without a cell or a cell without a fruit gives null without a warning, unlike a
    // fruit whose sprite is missing.
    return cell && cell->fruit ? getTableSprite(cell->fruit->id) : nullptr;
}

TableSprite& BasicAnimation::createSpriteOptimised(const FeatureSprite& look, DrawZone zone, int depth) {
    return TableSprite::create(getZone(zone), look, depth);
}

TableSprite& BasicAnimation::createForTable(const FeatureSprite& look, int depth, DrawZone zone) {
    TableSprite& sprite = createSpriteOptimised(look, zone, depth);
    sprite.setSize(cellSize());
    return sprite;
}

TableSprite& BasicAnimation::createFruitTexture(const FeatureSprite& look, Point point, const Fruit& fruit, int depth,
                                                DrawZone zone) {
    TableSprite& sprite = createSpriteOptimised(look, zone, depth);
    // The fruit and the position have to be set before updateDepthRowId, which takes the row from
    // the position and corrects it by the fruit's parts.
    sprite.fruit = fruit;
    setTableSprite(fruit.id, &sprite);
    placeTextureOnTableExtended(sprite, fruitWidth(), point.toVector());
    updateDepthRowId(sprite);
    return sprite;
}

TableSprite* BasicAnimation::createFruit(const Fruit& fruit, Point point, DrawZone zone) {
    // Null when no extension draws this fruit.
    return firstAnswer(fruitSpriteCreators_, fruit, point, zone);
}

TableSprite& BasicAnimation::createSpriteByTemplate(const LayerTexture& layerTexture, int layers) {
    return createSpriteOptimised(layerTexture.spriteFunction(layers, false, 0), layerTexture.zone, layerTexture.order);
}

void BasicAnimation::placeAndRotateTextureOnTable(TableSprite& sprite, float width, int rotation,
                                                  glm::vec2 cell) const {
    sprite.setSize(width);
    sprite.setOriginalRotation(rotation);
    sprite.node().setPosition(pointToPoint(cell));
}

void BasicAnimation::placeTextureOnTableExtended(TableSprite& sprite, float width, glm::vec2 cell) const {
    placeAndRotateTextureOnTable(sprite, width, 0, cell);
}

void BasicAnimation::placeParticle(glm::vec2 position, TableSprite& sprite, float scale) const {
    Node& node = sprite.node();
    node.setPosition(position);
    // Scales the size the sprite already has, so it must be sized beforehand, and cuts the result
    // to whole numbers. A sprite 80 wide with a scale of 1.5 becomes 120.
    sprite.setSize(std::trunc(node.width() * scale), std::trunc(node.height() * scale));
    updateDepthRowId(sprite);
}

void BasicAnimation::playSkeletalParticleAndRemove(const SkeletalClip& clip, glm::vec2 position, float layerScale) {
    if (clip.isValid()) {
        // Starts at the size of one cell, which `layerScale` then multiplies. It goes to the score
        // zone, which does not shake with the board.
        TableSprite& sprite = createForTable(clip, ZOrder::EffectsLayer, DrawZone::ScoreZone);
        placeParticle(position, sprite, layerScale);
        sprite.playAndRemove();
    }
}

void BasicAnimation::updateDepthRowId(TableSprite& sprite) const {
    float y = sprite.node().position().y;
    if (sprite.effect) {
        // Lifted, so that the effect behind it is not hidden by the row above.
        y += 2 * cellSize();
        updateDepthRowId(*sprite.effect, y);
    } else if (sprite.fruit && sprite.fruit->multiFruitParts) {
        // The center of a tall piece lies above its lowest row. For height 2 and a cell size of 80
        // this takes off 40, which brings y back to the center of the lowest row, so the piece is
        // sorted by the row it stands in.
        y -= 0.5f * cellSize() * static_cast<float>(sprite.fruit->multiFruitParts->height - 1);
    }
    updateDepthRowId(sprite, y);
}

void BasicAnimation::updateDepthRowId(TableSprite& sprite, float y) const {
    // Centers lie half a cell above a row's lower edge, hence the 0.5: with a cell size of 80, y =
    // 200 gives row 2. Sprites below the board count as row 0.
    sprite.setDepthRowId(std::max(0, roundToInt(y / cellSize() - 0.5f)));
}

std::string BasicAnimation::getDetonationSound(const Fruit& fruit) const {
    return firstAnswer(soundsDetonation_, fruit);
}

std::string BasicAnimation::getCreationSound(const Fruit& fruit) const {
    return firstAnswer(soundsCreation_, fruit);
}

SkeletalClip BasicAnimation::getDetonationClip(const Fruit& fruit) const {
    // A fruit that no extension has an animation for gets the clip of a default wrap.
    return firstAnswer(animationsDetonation_, fruit).value_or(SkeletalClipWrap()).clip;
}

std::optional<ScoreColor> BasicAnimation::getFruitColor(const Fruit& fruit) const {
    return firstAnswer(fruitColors_, fruit);
}

} // namespace zovav
