/*
 * Gives the standard pieces their sprites, colours and sounds, and holds the tweens with which
 * they appear, pulse and vanish. The callbacks for sprites and colours answer only for standard
 * fruits and return null or an empty optional for others. A piece brought in during play goes
 * through showFruit, which gets its sprite from the parent and then starts the entry that suits
 * its type; removal runs through runHideAnimation or a clip that ends by itself.
 */
#include "match3/presentation/standard/FruitEffects.h"

#include "match3/presentation/BasicAnimation.h"
#include "match3/presentation/assets/FruitSprites.h"
#include "shell/skeletal/UISkeletal.h"
#include "shell/tween/UTweenManager.h"

namespace zovav {
namespace {

using Tween = UTweenAction;
using Type = StandartFruitType;

constexpr float TIME_SCALE = 2;
constexpr float kFadeTime = 0.2952f;

bool isStandard(const Fruit& fruit) {
    return fruit.isNormal() || fruit.isSpecial() || fruit.type == Type::XFour;
}

} // namespace

void FruitEffects::init() {
    fruitSprites_ = &parent().getExtensionPrefab<FruitSprites>(FruitSprites::kName);
}

std::vector<FruitSound> FruitEffects::getCreateFruitSounds() {
    return {[this](const Fruit& fruit) { return getCreateFruitSound(fruit); }};
}

std::vector<FruitSpriteCreator> FruitEffects::getFruitCreators() {
    return {[this](const Fruit& fruit, Point point, DrawZone zone) {
        return isStandard(fruit) ? &createTableSprite(fruit, point, zone) : nullptr;
    }};
}

std::vector<GetFruitColor> FruitEffects::getFruitColors() {
    return {[this](const Fruit& fruit) { return isStandard(fruit) ? assets().getFruitColor(fruit) : std::nullopt; }};
}

std::string FruitEffects::getCreateFruitSound(const Fruit& fruit) const {
    switch (fruit.type) {
        case Type::Line: return assets().soundCreateStripes;
        case Type::Bomb: return assets().soundCreateBomb;
        case Type::Super: return assets().soundCreateSpecial;
        case Type::XFour: return assets().soundCreateXFour;
        default: return {};
    }
}

// A look that is a clip is fitted to the cell here. The idle clip follows when the first one has
// played; a plain picture has no valid clip, so the callback comes at once and idling starts
// without delay.
TableSprite& FruitEffects::createTableSprite(const Fruit& fruit, Point point, DrawZone zone) {
    const FeatureSprite look = assets().getFruitSpriteName(fruit);
    TableSprite& sprite = parent().createFruitTexture(look, point, fruit, ZOrder::FruitLayer, zone);
    if (look.isSkeletal()) {
        sprite.setSize(parent().cellSize());
    }
    sprite.playOnce(owned(this, [this, &sprite] { startIdleAnimation(sprite); }));
    return sprite;
}

// The sprite must have its fruit set, since it is read without a check. A fruit without a valid
// idle clip keeps its current look.
void FruitEffects::startIdleAnimation(TableSprite& sprite) {
    const SkeletalClip idle = assets().getFruitIdleAnimation(*sprite.fruit);
    if (idle.isValid() && !sprite.node().isDestroyed()) {
        sprite.setSpriteName(idle);
        sprite.setSize(parent().cellSize());
        sprite.playForever();
    }
}

// Null if the parent yields no sprite for the fruit, in which case no blink is shown either;
// callers have to check.
TableSprite* FruitEffects::showFruit(const Fruit& fruit, Point point) {
    TableSprite* sprite = parent().createFruit(fruit, point);
    if (!sprite) {
        return nullptr;
    }
    switch (fruit.type) {
        case Type::Bomb:
            showBlink(assets().bombBlink, point, ZOrder::EffectsLayer);
            runShowBombAnimation(sprite->node());
            break;
        case Type::Line:
        case Type::Super:
            showBlink(assets().stripeBlink, point,
                      fruit.type == Type::Super ? ZOrder::SuperFruitLayer : ZOrder::EffectsLayer);
            runShowLineOrSuperAnimation(sprite->node());
            break;
        case Type::XFour: runShowLineOrSuperAnimation(sprite->node()); break;
        default: runShowAnimation(sprite->node());
    }
    return sprite;
}

// Scaling from 0 to 0 serves as a pause of 0.23 s that lets the blink start first. Then the bomb
// jumps to 1.5 and settles at 1, after 0.54 s in all.
void FruitEffects::runShowBombAnimation(Node& node) {
    node.setScale(0);
    tween().runAction(node, Tween::ScaleTo(0.23f, 0)
                                .then(Tween::Ease(Easing::EaseOut, Tween::ScaleTo(0.09f, 1.5f)))
                                .then(Tween::ScaleTo(0.02f, 1.5f))
                                .then(Tween::Ease(Easing::EaseOut, Tween::ScaleTo(0.2f, 1))));
}

// Starts at once, without the bomb's pause, and is done after 0.335 s. The fade-in ends together
// with the first growth, so the overshoot is seen at full strength.
void FruitEffects::runShowLineOrSuperAnimation(Node& node) {
    node.setAlpha(0);
    node.setScale(0);
    tween().runAction(node, Tween::Ease(Easing::EaseOut, Tween::ScaleTo(0.095f, 1.55f))
                                .then(Tween::ScaleTo(0.035f, 1.55f))
                                .then(Tween::ScaleTo(0.205f, 1)));
    tween().runAction(node, Tween::FadeToWidget(0.095f, 1));
}

void FruitEffects::runShowAnimation(Node& node) {
    node.setAlpha(0);
    node.setScale(0.01f);
    tween().runAction(node, Tween::FadeToWidget(kFadeTime, 1));
    tween().runAction(node, Tween::ScaleTo(kFadeTime, 1));
}

// An entry or pulse still running would drive scale and alpha back up, so both are stopped first.
// The shrinking takes half of the fade's 0.2952 s, and the removal waits for the whole of it.
void FruitEffects::runHideAnimation(TableSprite& sprite) {
    Node& node = sprite.node();
    tween().stopAllActionsByField(node, Tween::Field::Scale);
    tween().stopAllActionsByField(node, Tween::Field::AlphaWidget);
    tween().runAction(node, Tween::ScaleTo(kFadeTime / 2, 0.01f));
    tween().runAction(node, Tween::FadeToWidget(kFadeTime, 0));
    tween().runAction(node, Tween::DelayTime(kFadeTime).then(Tween::RemoveFromParent()));
}

// Each beat lasts 0.6 s and the pulse has no end of its own: it goes on until the sprite's scale
// tweens are stopped, as runHideAnimation does.
void FruitEffects::higlightFruit(TableSprite& sprite) {
    tween().stopAllActionsByField(sprite.node(), Tween::Field::Scale);
    tween().runAction(sprite.node(), Tween::RepeatForever(Tween::ScaleTo(0.3f, 1.2f).then(Tween::ScaleTo(0.3f, 1))));
}

TableSprite& FruitEffects::createSpriteFromClip(const SkeletalClip& clip, glm::vec2 position, int depth) {
    TableSprite& sprite = parent().createForTable(clip, depth);
    parent().placeParticle(position, sprite);
    return sprite;
}

TableSprite& FruitEffects::showBlink(const SkeletalClip& clip, Point point, int depth, bool accelerated) {
    TableSprite& sprite = createSpriteFromClip(clip, parent().pointToPoint(point), depth);
    if (accelerated) {
        // Set before the clip starts, so that it plays at double speed from the beginning and the
        // sprite is removed correspondingly sooner.
        sprite.getSkeletalRenderer().setTimeScale(TIME_SCALE);
    }
    sprite.playAndRemove();
    return sprite;
}

} // namespace zovav
