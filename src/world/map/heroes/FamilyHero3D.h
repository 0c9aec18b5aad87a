#pragma once

#include "shell/skeletal/Animator.h"
#include "world/map/heroes/Hero3D.h"

#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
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

    /// Clothes drawn over the torso, in both its views, and the arms: the pictures
    /// "heroes/<who>-torso-<material>-front" and the like, on a look layer of their own.
    struct Outfit {
        std::string_view layer;
        std::string_view who;

        /// None for the empty material, the clothes the puppet is drawn in.
        Animator::Look look(std::string_view material) const;
    };

    /// Attributes: the prop fields, each naming a template.
    void configure(Attributes& attributes) override;
    /// The template of a prop field, empty when the character's template left it out.
    std::string prop(std::string_view field) const;

    /// What `wear` last put on; empty for the clothes the puppet is drawn in.
    const std::string& heroMaterial() const { return material_; }

protected:
    /// The names of the prop fields that `configure` reads.
    virtual std::span<const std::string_view> propFields() const = 0;
    void addPoses(std::span<const TimedPose> poses);
    /// A look of the parts' pictures, or none to go back to the drawn one.
    void setLookLayer(std::string_view layer, Animator::Look look);
    /// Nothing changes on a character without a puppet.
    void wear(const Outfit& outfit, std::string_view material);
    /// Acts that each put clothes of one material on at once: an act's id, then its material.
    void addOutfitActions(const Outfit& outfit,
                          std::initializer_list<std::pair<std::string_view, std::string_view>> materials);

    HeroActionPtr play(const std::string& animation, std::string_view propField, float fade) const;
    HeroActionPtr pose(const std::string& animation, std::string_view propField, float fade, float hold) const;
    static HeroActionPtr list(std::vector<HeroActionPtr> steps);

private:
    std::map<std::string, std::string, std::less<>> props_;
    std::string material_;
};

} // namespace zovav
