#pragma once

#include "shell/skeletal/Animator.h"
#include "world/map/heroes/Hero3D.h"

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zovav {

/// A character whose acts are mostly poses held for a while with a prop in the hand, the props being templates that
/// the character's own template names field by field.
class FamilyHero3D : public Hero3D {
public:
    /// Played with its cross-fade, held, then let go.
    struct TimedPose {
        std::string_view id;
        std::string_view animation;
        /// The field that names the prop's template; empty for empty hands.
        std::string_view prop;
        float fade;
        float hold;
        HeroActionType type = HeroActionType::NoRequirements;
    };

    /// Attributes: the prop fields, each naming a template.
    void configure(Attributes& attributes) override;
    /// The template of a prop field, empty when the character's template left it out.
    std::string prop(std::string_view field) const;

protected:
    /// The names of the prop fields that `configure` reads.
    virtual std::span<const std::string_view> propFields() const = 0;
    void addPoses(std::span<const TimedPose> poses);
    /// A look of the parts' pictures, or none to go back to the drawn one.
    void setLookLayer(std::string_view layer, Animator::Look look);

    HeroActionPtr play(const std::string& animation, std::string_view propField, float fade) const;
    HeroActionPtr pose(const std::string& animation, std::string_view propField, float fade, float hold) const;
    static HeroActionPtr list(std::vector<HeroActionPtr> steps);

private:
    std::map<std::string, std::string, std::less<>> props_;
};

} // namespace zovav
