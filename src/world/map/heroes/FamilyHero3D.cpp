#include "world/map/heroes/FamilyHero3D.h"

#include "shell/skeletal/Animator.h"
#include "stage/templates/Attributes.h"

namespace zovav {

void FamilyHero3D::configure(Attributes& attributes) {
    for (const std::string_view field : propFields()) {
        if (std::string name; attributes.read(field, name)) {
            props_.insert_or_assign(std::string(field), std::move(name));
        }
    }
}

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

HeroActionPtr FamilyHero3D::play(const std::string& animation, std::string_view propField, float fade) const {
    const std::string held = prop(propField);
    if (held.empty()) {
        return std::make_shared<HeroAction_PlayAnimation>(animation, fade, false);
    }
    return std::make_shared<HeroAction_PlayAnimationWithObject>(animation, held, fade, false);
}

HeroActionPtr FamilyHero3D::pose(const std::string& animation, std::string_view propField, float fade,
                                 float hold) const {
    return HeroAction::appendWaitTime(play(animation, propField, fade), hold);
}

HeroActionPtr FamilyHero3D::list(std::vector<HeroActionPtr> steps) {
    return std::make_shared<HeroAction_List>(std::move(steps));
}

} // namespace zovav
