/*
 * Turns tables of poses and clothes into acts a character can be asked for. configure stores the
 * prop templates by field name, and the acts look them up when they are built, so a field left out
 * simply gives empty hands. Poses pass through pose and play, while clothes pass through wear,
 * which puts an Outfit's pictures on a look layer of the puppet.
 */
#include "world/map/heroes/FamilyHero3D.h"

#include "shell/skeletal/Animator.h"
#include "stage/templates/Attributes.h"

#include <fmt/format.h>

namespace zovav {

void FamilyHero3D::configure(Attributes& attributes) {
    for (const std::string_view field : propFields()) {
        if (std::string name; attributes.read(field, name)) {
            props_.insert_or_assign(std::string(field), std::move(name));
        }
    }
}

// An empty field name stands for no prop and is not looked up.
std::string FamilyHero3D::prop(std::string_view field) const {
    const auto found = field.empty() ? props_.end() : props_.find(field);
    return found == props_.end() ? std::string() : found->second;
}

void FamilyHero3D::addPoses(std::span<const TimedPose> poses) {
    for (const TimedPose& timed : poses) {
        action(
            std::string(timed.id),
            [this, timed](const HeroActionParameter&) {
                return pose(std::string(timed.animation), timed.prop, timed.fade, timed.hold);
            },
            timed.type);
    }
}

void FamilyHero3D::setLookLayer(std::string_view layer, Animator::Look look) {
    if (Animator* puppet = animator.get()) {
        puppet->setLook(std::string(layer), std::move(look));
    }
}

// For who "girl" and material "wet", the part "torso-front" gets "heroes/girl-torso-wet-front" and
// "armL" gets "heroes/girl-arm-wet-l".
Animator::Look FamilyHero3D::Outfit::look(std::string_view material) const {
    Animator::Look look;
    if (!material.empty()) {
        for (const std::string_view view : {"front", "back"}) {
            look[fmt::format("torso-{}", view)] = {fmt::format("heroes/{}-torso-{}-{}", who, material, view)};
        }
        look["armL"] = {fmt::format("heroes/{}-arm-{}-l", who, material)};
        look["armR"] = {fmt::format("heroes/{}-arm-{}-r", who, material)};
    }
    return look;
}

void FamilyHero3D::wear(const Outfit& outfit, std::string_view material) {
    // Leaves material_ untouched too, so heroMaterial does not report clothes that were never put
    // on.
    if (!animator) {
        return;
    }
    material_ = material;
    setLookLayer(outfit.layer, outfit.look(material));
}

void FamilyHero3D::addOutfitActions(const Outfit& outfit,
                                    std::initializer_list<std::pair<std::string_view, std::string_view>> materials) {
    for (const auto& [id, material] : materials) {
        action(
            std::string(id),
            [this, outfit, material = material](const HeroActionParameter&) {
                // Building the act changes nothing yet; the clothes change when it runs.
                return std::make_shared<HeroAction_ImmediateAction>(
                    [this, outfit, material] { wear(outfit, material); });
            },
            HeroActionType::NoRequirements);
    }
}

HeroActionPtr FamilyHero3D::play(const std::string& animation, std::string_view propField, float fade) const {
    const std::string held = prop(propField);
    if (held.empty()) {
        return std::make_shared<HeroAction_PlayAnimation>(animation, fade, false);
    }
    return std::make_shared<HeroAction_PlayAnimationWithObject>(animation, held, fade, false);
}

HeroActionPtr FamilyHero3D::pose(const std::string& animation, std::string_view propField, float fade,
                                 float hold) const {
    // The hold is a wait added after the play action, not part of the animation.
    return HeroAction::appendWaitTime(play(animation, propField, fade), hold);
}

HeroActionPtr FamilyHero3D::list(std::vector<HeroActionPtr> steps) {
    return std::make_shared<HeroAction_List>(std::move(steps));
}

} // namespace zovav
