/*
 * Turns a tap on a map object into its reactions and tells the caller whether the tap was used.
 * `attach` copies the record's click settings into a component on the object's node; once started,
 * the component hooks itself to the transform's click signal, which leads to `onClick`. That runs
 * the squash, sound, effect, heroes' handler, building and fallback in that order. Effects are
 * separate nodes that remove themselves, either when their clips end or when their own tween is
 * done.
 */
#include "world/map/ClickAction.h"

#include "platform/Log.h"
#include "shell/resources/SoundManager.h"
#include "shell/skeletal/SkeletalRenderer.h"
#include "shell/tween/UTweenManager.h"
#include "stage/templates/Attributes.h"
#include "stage/templates/Templates.h"
#include "world/map/IsoTransform.h"
#include "world/map/Isometric.h"
#include "world/map/WorldRenderer.h"
#include "world/map/buildings/BuildingBase.h"
#include "world/map/config/MapConfig.h"

#include <algorithm>

namespace zovav {
namespace {

// Each half of the bounce takes this long, so a whole one lasts 0.3 seconds.
constexpr float kSquashTime = 0.15f;
/// Of the picture's height, how far the object sinks as it squashes.
constexpr float kSink = 0.06499994f;
/// However long its clips, a tap effect is gone by then.
constexpr float kEffectSeconds = 3;

/// Takes a tap effect away once its clips have played.
class EffectLifetime : public Component {
protected:
    // An effect without skeletal clips is not destroyed at once, since an empty list does not
    // count as finished; it stays until the age limit or until it removes itself.
    void onUpdate(float seconds) override {
        age_ += seconds;
        const std::vector<SkeletalRenderer*> clips = node().findAll<SkeletalRenderer>();
        const bool playing = std::ranges::any_of(clips, [](const SkeletalRenderer* clip) { return clip->isPlaying(); });
        if ((!clips.empty() && !playing) || age_ > kEffectSeconds) {
            node().destroy();
        }
    }

private:
    float age_ = 0;
};

} // namespace

// Uses `ensure`, so attaching again refills the component already there. The record is kept by
// pointer and must outlive the component.
ClickAction& ClickAction::attach(SerObject& object, IsoTransform& iso) {
    auto& action = iso.node().ensure<ClickAction>();
    action.myObj = &object;
    if (object.clickAction) {
        action.defaultAnimationAction = object.clickAction->defaultAnimationAction;
        action.customAnimationAction = object.clickAction->category();
        // An absent key becomes an empty string, which `onClick` takes as no sound or no effect.
        action.clickSound = object.clickAction->clickSound.value_or("");
        action.clickParticleSystem = object.clickAction->clickParticleSystem.value_or("");
    }
    iso.clickActionCache = &action;
    return action;
}

void ClickAction::onStart() {
    myIso_ = node().component<IsoTransform>();
    if (!myIso_) {
        Log::error("ISO transform missing at {}", node().name());
        return;
    }
    if (myIso_->colliderType == IsoTransform::ColliderType::NoCollider) {
        Log::error("Has Collider is false at {}", node().name());
    }
    // The signal may outlast this component, so it holds a handle and answers false once the
    // component is gone.
    myIso_->signalOnClick = [self = Handle<ClickAction>(this)] { return self && self->onClick(); };
}

bool ClickAction::onClick() {
    if (myObj && (myObj->is_black || myObj->isHiding)) {
        return false;
    }
    if (defaultAnimationAction) {
        performDefaultAnimation();
    }
    const MapConfig* config = MapConfig::Instance();
    if (config && !clickSound.empty()) {
        if (const std::string sound = config->clickSounds.getValue(clickSound); !sound.empty()) {
            SoundManager::playEffect(sound);
        }
    }
    if (config && !clickParticleSystem.empty()) {
        if (const std::string effect = config->particleSystems.getValue(clickParticleSystem); !effect.empty()) {
            // In front of the object, above everything of its own.
            if (Node* made = Templates::Instance().instantiate(effect, node())) {
                made->setPosition({0, 0});
                made->setDepth(1);
                // Guarantees an end even to a template that has no `TapEffect` on its root.
                made->add<EffectLifetime>();
            }
        }
    }
    if (customAnimationAction != ClickActionCategory::None && clickHandler && myObj) {
        clickHandler(*myObj, customAnimationAction);
    }
    // A building that answers `DeselectActiveBuilding` leaves the tap unhandled, as does having no
    // building.
    bool handled = building && building->onClick() != BuildingBase::AfterClickAction::DeselectActiveBuilding;
    // Called whatever the building answered; it can only turn the result to true.
    if (fallback && fallback()) {
        handled = true;
    }
    return handled;
}

void ClickAction::performDefaultAnimation() {
    IsoTransform* iso = myIso_ ? myIso_.get() : node().component<IsoTransform>();
    if (!iso) {
        return;
    }
    Node& target = node();
    WorldRenderer* renderer = myObj && myObj->parent ? WorldRenderer::of(*myObj->parent) : nullptr;
    UTweenManager& tweens = renderer ? renderer->tweenManager() : target.ensure<UTweenManager>();
    // A second tap may come in mid-bounce. The old tweens are stopped first, so that two do not
    // pull at the same scale and position.
    tweens.stopAllActionsByField(target, UTweenAction::Field::Scale);
    tweens.stopAllActionsByField(target, UTweenAction::Field::Position);
    tweens.stopAllActionsByTag(target, DefaultActionTag);

    // The rest position is worked out from the map position, not read from the node, or taps in
    // mid-bounce would make the object creep downwards.
    const glm::vec3 scene = Isometric::IsoToScreen(iso->Position());
    const glm::vec2 rest{scene.x, scene.y};
    const float height = iso->sprite ? target.size().y : 0;
    tweens.runAction(target,
                     UTweenAction::ScaleTo(kSquashTime, 1, 0.85f).then(UTweenAction::ScaleTo(kSquashTime, 1, 1)),
                     DefaultActionTag);
    // A picture 200 high sinks 13 units and comes back; without a sprite the height is 0 and the
    // object only squashes.
    tweens.runAction(target,
                     UTweenAction::MoveTo(kSquashTime, rest - glm::vec2(0, kSink * height))
                         .then(UTweenAction::MoveTo(kSquashTime, rest)),
                     DefaultActionTag);
}

void TapEffect::configure(Attributes& attributes) {
    attributes.read("duration", duration);
}

void TapEffect::onStart() {
    // A duration of 0 or less is raised to 0.05 seconds.
    const float seconds = std::max(duration, 0.05f);
    node().setScale({0.6f, 0.6f});
    runTween(node(), UTweenAction::ScaleTo(seconds, 1.4f));
    runTween(node(), UTweenAction::FadeToWidget(seconds, 0).then(UTweenAction::RemoveFromParent()));
}

} // namespace zovav
