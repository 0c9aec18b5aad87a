/*
 * Draws attention to pieces on the board while nothing moves: wobbles for hints and blocked taps,
 * and lasting glows for combos. The wobbles keep no state. The glows are tracked by fruit id, and
 * each update compares the wanted ids with the lit ones.
 */
#include "match3/presentation/effects/IdleEffects.h"

#include "match3/presentation/BasicAnimation.h"
#include "match3/presentation/assets/FruitSprites.h"

namespace zovav {

void ShowHint::show(BasicAnimation& animation, const GameMove& hint) {
    for (const Point point : hint.detonate) {
        if (TableSprite* sprite = animation.getTableSpriteByPoint(point)) {
            animation.showShakingAnimationOfSomeFruits(*sprite, 0.08f, 0.16f, 4);
        }
    }
}

void ShowBlockedCell::show(BasicAnimation& animation, const ShowBlockedCellInfo& info) {
    using Type = ShowBlockedCellInfo::AnimationType;
    const auto wobble = [&animation](TableSprite* sprite) {
        if (sprite) {
            animation.showShakingAnimationOfSomeFruits(*sprite, 0.04f, 0.08f, 2);
        }
    };
    if (info.animationType == Type::Fruit || info.animationType == Type::FruitAndLayer) {
        wobble(animation.store().find(info.fruitId));
    }
    // Several layers can share a cell, so only those whose ids are listed wobble.
    if (info.animationType == Type::Layer || info.animationType == Type::FruitAndLayer) {
        for (const Point point : info.points) {
            for (const auto& [layerId, layer] : animation.getFruitCell(point).layerTextures) {
                if (std::ranges::count(info.layerIds, layerId) > 0) {
                    wobble(layer.texture.get());
                }
            }
        }
    }
}

// Changes only what differs, so glows that stay are not restarted. With 1 and 2 lit and 2 and 3
// wanted, 1 is cleared, 2 is left alone and 3 is lit.
void ShowCombos::updateAnimations(std::span<const HighlightFigureInfo> figures) {
    std::set<int> wanted;
    for (const HighlightFigureInfo& figure : figures) {
        if (figure.isMultiplePoint) {
            wanted.insert(figure.fruitIds.begin(), figure.fruitIds.end());
        }
    }
    // Walks a copy, because clearCombo erases from the set itself.
    for (const int fruitId : std::set(highlightedCombos_)) {
        if (wanted.erase(fruitId) == 0) {
            clearCombo(fruitId);
        }
    }
    for (const int fruitId : wanted) {
        createTableSprite(fruitId);
    }
}

void ShowCombos::createTableSprite(int fruitId) {
    TableSprite* sprite = animation_.getTableSprite(fruitId);
    if (!sprite) {
        return;
    }
    const auto& assets = animation_.getExtensionPrefab<FruitSprites>(FruitSprites::kName);
    TableSprite& glow = TableSprite::create(sprite->node(), assets.highlightCombo);
    glow.setSize(animation_.cellSize());
    glow.playForever();
    sprite->effect = &glow;
    animation_.updateDepthRowId(*sprite);
    // Recorded only once the glow exists, so a fruit without a sprite is tried again at the next
    // update.
    highlightedCombos_.insert(fruitId);
}

void ShowCombos::clearCombo(int fruitId) {
    // The id is forgotten even if the sprite has gone; an id that is not lit does nothing.
    TableSprite* sprite = highlightedCombos_.erase(fruitId) > 0 ? animation_.store().find(fruitId) : nullptr;
    if (sprite && sprite->effect) {
        sprite->effect->removeFromTable();
        sprite->effect.reset();
    }
}

} // namespace zovav
