/*
 * Shows pieces that lie on cells in counted layers, with a record in the cell for the count and
 * the current sprite. The creator lists make the first picture; later state changes reach
 * onLayerChange or onMutableTypeChange, which both replace the sprite through
 * swapRemovableTextures. Both ways meet in createLook, which picks the look by count and
 * neighbours and then places it. decorate() lets a derived kind add to a finished sprite. init()
 * must come first, as it sets the prefab and the template of the records.
 */
#include "match3/presentation/features/Layers_BasicAnimationExtension.h"

#include "match3/engine/plan/FeatureRecords.h"
#include "match3/engine/plan/StateChange.h"
#include "match3/presentation/BasicAnimation.h"
#include "match3/presentation/features/FeaturePrefabs.h"
#include "platform/Log.h"
#include "stage/draw/Sprite.h"
#include "stage/templates/Templates.h"
#include "stage/widgets/Label.h"

namespace zovav {

void Layers_BasicAnimationExtension::init() {
    prefab_ = &parent().getExtensionPrefab<Layers_Prefab>(kind_.featureName);
    // Binding prefab_ leaves a function of the count, the mutable flag and the neighbours, which
    // createLook calls through the record. The bound pointer must stay valid as long as such
    // records are in use.
    template_ = LayerTexture::createTemplate(std::bind_front(&Layers_Prefab::getSprite, prefab_), config().drawZone,
                                             config().drawOrder);
}

void Layers_BasicAnimationExtension::registerStateListeners(StateRouter& router) {
    // Two tags in the same zone: one for changes of the count, the other for changes of the joined
    // look.
    router.registerNewStateListener(kind_.stateZone, kind_.stateTag,
                                    [this](const StateChange& change) { onLayerChange(change); });
    router.registerNewStateListener(kind_.stateZone, kind_.mutableLayerStateTag,
                                    [this](const StateChange& change) { onMutableTypeChange(change); });
}

std::vector<LayerTextureCreator> Layers_BasicAnimationExtension::getLayerTexturesCreators() {
    // The same flag is tested the other way round in getMultiLayerTexturesCreators, so exactly one
    // of the two lists has a creator and a piece is not drawn twice.
    if (config().layerInfo.isMultiLayer) {
        return {};
    }
    return {[this](Point point, int layerId, int layers, bool preferStatic) -> std::optional<LayerTexture> {
        if (layerId != kind_.layerId()) {
            return std::nullopt;
        }
        return createLayerTextureForPlacing(point, getPlace(point), layers, preferStatic);
    }};
}

std::vector<MultiLayerTextureCreator> Layers_BasicAnimationExtension::getMultiLayerTexturesCreators() {
    if (!config().layerInfo.isMultiLayer) {
        return {};
    }
    return {[this](Point point, int layerId, const MultiLayer& piece, bool preferStatic) {
        return layerId == kind_.layerId() ? createMultiLayerTexture(point, piece, preferStatic) : std::nullopt;
    }};
}

Layers_BasicAnimationExtension::Place Layers_BasicAnimationExtension::getPlace(const MultiLayer& piece) {
    // The centre is the mean of the cells and the row is the lowest y. Cells (2,3), (3,3), (2,4)
    // and (3,4) give the centre (2.5, 3.5) and row 3. The piece must have at least one point, for
    // front() and for the division.
    Place place{{0, 0}, piece.points.front().y};
    for (const Point point : piece.points) {
        place.center += point.toVector();
        place.row = std::min(place.row, point.y);
    }
    place.center /= static_cast<float>(piece.points.size());
    return place;
}

std::optional<LayerTexture>
Layers_BasicAnimationExtension::createMultiLayerTexture(Point point, const MultiLayer& piece, bool preferStatic) {
    // The first point holds the record for the whole piece, and onLayerChange looks for it there.
    if (point != piece.points.front()) {
        return std::nullopt;
    }
    return createLayerTextureForPlacing(point, getPlace(piece), piece.layers, preferStatic);
}

LayerTexture Layers_BasicAnimationExtension::createLayerTextureForPlacing(Point point, Place place, int layers,
                                                                          bool preferStatic) {
    LayerTexture record = createRecord();
    // The count has to be set before createLook, which reads it from the record. The false below
    // marks a first placement and not a change.
    record.layers = layers;
    record.texture = &createLook(record, point, place, preferStatic);
    decorate(*record.texture, layers, false);
    return record;
}

TableSprite& Layers_BasicAnimationExtension::createLook(const LayerTexture& record, Point point, Place place,
                                                        bool preferStatic) {
    const auto variant = mutableLayerTypes_.find(point);
    // A cell for which no variant has been reported uses number 0.
    const int neighbours = variant == mutableLayerTypes_.end() ? 0 : static_cast<int>(variant->second);
    FeatureSprite look = record.spriteFunction(record.layers, config().layerInfo.hasMutableLayers, neighbours);
    // A still picture replaces the clip if the look has one; otherwise the clip stays, so that the
    // piece is not left without a look.
    if (preferStatic && look.sprite) {
        look = look.sprite;
    }
    TableSprite& sprite = parent().createSpriteOptimised(look, record.zone, record.order);
    placeTexture(sprite, place);
    return sprite;
}

void Layers_BasicAnimationExtension::placeTexture(TableSprite& sprite, Place place, int rotation) const {
    parent().placeAndRotateTextureOnTable(sprite, 0, rotation, place.center + config().moveLayerRelative);
    // The depth row comes from the place and not from the centre, which may lie between two rows.
    sprite.setDepthRowId(place.row);
    startLook(sprite, {config().layerScale, config().skeletalLayerScale}, prefab_->layerAnimationMode);
}

void Layers_BasicAnimationExtension::swapRemovableTextures(LayerTexture& record, Point point, Place place,
                                                           float duration, bool showNewImmediate) {
    // The old sprite has to be sent away before the record is pointed at the new one, since the
    // record is how it is reached here.
    shrinkAway(record.texture.get(), duration);
    TableSprite& sprite = createLook(record, point, place, false);
    record.texture = &sprite;
    if (!showNewImmediate) {
        fadeIn(sprite, duration);
    }
    // At 0 layers the sprite gets no decoration, so a label would not show a zero.
    if (record.layers > 0) {
        decorate(sprite, record.layers, true);
    }
}

LayerTexture* Layers_BasicAnimationExtension::findRecord(Point point) const {
    auto& records = parent().getFruitCell(point).layerTextures;
    // A lookup that adds nothing, so callers can tell a cell that has no record of this kind from
    // one that has.
    const auto found = records.find(kind_.layerId());
    return found == records.end() ? nullptr : &found->second;
}

LayerTexture& Layers_BasicAnimationExtension::getOrCreateRecord(Point point) {
    // An existing record is left as it is; a fresh one is stored only if the cell has none for
    // this layer id.
    return parent().getFruitCell(point).layerTextures.try_emplace(kind_.layerId(), createRecord()).first->second;
}

void Layers_BasicAnimationExtension::onLayerChange(const StateChange& change) {
    const auto* info = change.argumentAs<Layers_DetonationInfo>();
    if (!info) {
        return;
    }
    // Changes of a single cell use the cell of the change itself. For a larger piece the record is
    // at the piece's first point, which may be another cell.
    if (change.newState == kind_.stateAddLayer || change.newState == kind_.stateRemoveLayer) {
        processLayer(change, *info, change.point, getPlace(change.point));
    } else if (change.newState == kind_.stateRemoveMultiLayer) {
        const std::optional<MultiLayer>& piece = info->multiLayer;
        // Without the search for a record, processLayer would create a new one and draw a piece
        // where none was shown.
        if (piece && !piece->points.empty() && findRecord(piece->points.front())) {
            processLayer(change, *info, piece->points.front(), getPlace(*piece));
        } else {
            Log::error("No {} is shown at {}", kind_.featureName, change.point.ToString());
        }
    }
}

void Layers_BasicAnimationExtension::processLayer(const StateChange& change, const Layers_DetonationInfo& info,
                                                  Point point, Place place) {
    LayerTexture& record = getOrCreateRecord(point);
    // The change comes as a difference and the result is kept from falling below 0. It must be
    // stored before the swap, which picks the new look by it.
    record.layers = std::max(0, record.layers + info.layerDiff);
    swapRemovableTextures(record, point, place, change.durationTime(),
                          info.showNewImmediate || prefab_->showNewImmediate);

    const bool isAdded = change.newState == kind_.stateAddLayer;
    // Used for losses. From 3 layers to 2 this gives 3, the layer that went. If two go at once, 3
    // to 1, it gives 2, the lower of the two.
    const int lostLayer = record.layers + 1;
    playSound(isAdded ? prefab_->soundAddLayer : prefab_->getRemoveLayerSound(lostLayer));
    if (info.animate) {
        const SkeletalClip& effect =
            isAdded ? prefab_->addLayerAnimation : prefab_->getLayerDetonationAnimation(lostLayer);
        parent().playSkeletalParticleAndRemove(effect, parent().pointToPoint(place.center),
                                               config().skeletalLayerScale);
    }
}

void Layers_BasicAnimationExtension::onMutableTypeChange(const StateChange& change) {
    if (const auto* variant = change.argumentAs<MutableLayerSprites>()) {
        // The variant is stored first, because createLook looks it up by this point. The swap
        // takes no time and has no fade, so the joined look changes at once.
        mutableLayerTypes_[change.point] = *variant;
        swapRemovableTextures(getOrCreateRecord(change.point), change.point, getPlace(change.point), 0, true);
    }
}

void WallBomb_BasicAnimationExtension::decorate(TableSprite& sprite, int layers, bool isChange) {
    constexpr float kTickBounce = 0.25f;
    const std::string& timer = parent().getExtensionPrefab<WallBomb_Prefab>(config().featureName).timer;
    // Without a picture there is no width to scale the label by, so a look that has none gets no
    // label.
    const Sprite* picture = sprite.spriteName().sprite;
    Node* node = picture && !timer.empty() ? Templates::Instance().instantiate(timer, sprite.node()) : nullptr;
    if (Label* label = node ? node->findFirst<Label>() : nullptr) {
        // Brings the label to the picture's scale: if the layer is to be 80 wide and the picture
        // is 160, the scale is 0.5.
        node->setScale(toWidth(config().layerScale) / picture->size.x);
        node->setDepth(1);
        label->setNumber(layers);
    }
    // The bounce marks a change of the count; a sprite placed for the first time stays still.
    if (isChange) {
        sprite.bounce(kTickBounce);
    }
}

} // namespace zovav
